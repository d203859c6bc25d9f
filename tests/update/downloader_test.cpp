#include "scriptedhttpserver.h"
#include "update/downloader.h"
#include "update/updaterequest.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// 14 bytes repeated 5,000 times give 70,000 bytes, against 120,000 in the old file, so a transfer
// that overwrote without truncating would leave a visible tail.
const QByteArray installer = QByteArray("new installer ").repeated(5000);

class DownloaderTest : public ::testing::Test {
protected:
    QByteArray fileContent() const
    {
        // The marker text keeps a missing file distinct from an empty one in a comparison.
        QFile file(savePath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    void writeOldFile()
    {
        QFile file(savePath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("an older and longer installer ").repeated(4000));
    }

    QTemporaryDir folder;
    QString savePath = folder.filePath("Quake 4 Sentrel Setup.exe");
    ScriptedHttpServer server;
    QNetworkAccessManager network;
    // The inactivity limit kept short through the downloader's own setting.
    Downloader downloader{network, nullptr, 300ms};
    QSignalSpy progress{&downloader, &Downloader::DownloadProgress};
    QSignalSpy errors{&downloader, &Downloader::DownloadError};
    QSignalSpy completions{&downloader, &Downloader::DownloadComplete};

    // Counts errors as well as completions, so a wait ends on either outcome instead of running
    // into its timeout.
    bool ended() const { return errors.size() + completions.size() > 0; }
};

} // namespace

TEST_F(DownloaderTest, AWholeTransferReplacesAnOlderLongerFile)
{
    writeOldFile();
    server.route("/downloads/setup.exe", {200, installer});
    downloader.BeginDownload(server.url("/downloads/setup.exe"), savePath);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended(); }, 5000));

    ASSERT_EQ(completions.size(), 1);
    EXPECT_EQ(completions[0][0].toLongLong(), installer.size());
    EXPECT_EQ(completions[0][1].toString(), savePath);
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(fileContent(), installer);
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.last()[0].toLongLong(), installer.size());
    EXPECT_EQ(progress.last()[1].toLongLong(), installer.size());
}

TEST_F(DownloaderTest, EveryFailedTransferRaisesTheErrorAndLeavesTheFileAlone)
{
    ScriptedHttpServer::Response noTotal{200, installer};
    noTotal.chunked = true;
    ScriptedHttpServer::Response closedEarly{200, installer};
    closedEarly.closeEarly = true;
    ScriptedHttpServer::Response overCap{200, "tiny"};
    // Only the stated length is over the limit, by one byte; the body itself is 4 bytes.
    overCap.statedLength = Downloader::MaxDownloadSize + 1;
    const struct {
        const char *name;
        ScriptedHttpServer::Response response;
    } cases[] = {
        {"no total", noTotal},
        {"404 with a body", {404, "<html>not found</html>"}},
        {"500", {500, installer}},
        {"closed early", closedEarly},
        {"cap exceeded", overCap},
    };
    for (const auto &c : cases) {
        writeOldFile();
        const QByteArray before = fileContent();
        // Signals left from the previous case would make ended() true before this transfer had
        // run.
        errors.clear();
        completions.clear();
        server.route("/f", c.response);
        downloader.BeginDownload(server.url("/f"), savePath);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ended(); }, 5000)) << c.name;
        // Leaves time for a second error or a late completion to show up before the counts are
        // checked.
        QTest::qWait(20);
        EXPECT_EQ(errors.size(), 1) << c.name;
        EXPECT_TRUE(completions.isEmpty()) << c.name;
        EXPECT_EQ(fileContent(), before) << c.name;
    }
}

// Stock web servers gzip text for a client that offers gzip, and Content-Length then counts
// the compressed bytes: the download asks for the stored ones instead.
TEST_F(DownloaderTest, ACompressingServerStillGivesThePublishersBytes)
{
    const QByteArray signature = "untrusted comment: signature from minisign secret key\n"
                                 "RUQAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA==\n";
    server.gzipWhenOffered();
    server.route("/s", {200, signature});
    downloader.BeginDownload(server.url("/s"), savePath);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended(); }, 5000));
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(fileContent(), signature);
    ASSERT_EQ(server.requestHeads.size(), 1);
    EXPECT_TRUE(server.requestHeads[0].contains("\r\nAccept-Encoding: identity"));
}

// A stalled server ends at the inactivity limit.
TEST_F(DownloaderTest, AStalledServerEndsTheTransfer)
{
    ScriptedHttpServer::Response stalled{200, installer};
    stalled.stall = true;
    ScriptedHttpServer::Response silent{200, installer};
    silent.silent = true;
    for (const auto &[name, response] :
        {std::pair{"stalled", stalled}, std::pair{"silent", silent}}) {
        SCOPED_TRACE(name);
        errors.clear();
        server.route("/f", response);
        downloader.BeginDownload(server.url("/f"), savePath);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ended(); }, 3000));
        EXPECT_EQ(errors.size(), 1);
        EXPECT_TRUE(completions.isEmpty());
        EXPECT_FALSE(QFile::exists(savePath));
    }
}

// A stated size over the cap ends the transfer as soon as the headers arrive, long before
// the inactivity limit would.
TEST_F(DownloaderTest, AStatedSizeOverTheCapEndsTheTransferAtTheHeaders)
{
    Downloader patient{network};
    QSignalSpy patientErrors{&patient, &Downloader::DownloadError};
    ScriptedHttpServer::Response overCap{200, installer};
    overCap.stall = true;
    overCap.statedLength = Downloader::MaxDownloadSize + 1;
    server.route("/f", overCap);
    patient.BeginDownload(server.url("/f"), savePath);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !patientErrors.isEmpty(); }, 3000));
    EXPECT_FALSE(QFile::exists(savePath));
}

TEST_F(DownloaderTest, ARedirectOffTheServerIsNotFollowed)
{
    ScriptedHttpServer elsewhere;
    elsewhere.answerEveryPath({200, "another host's installer"});
    server.route("/here", {200, installer});
    const struct {
        const char *name;
        QByteArray location;
        bool followed;
    } cases[] = {
        {"same server", "/here", true},
        {"another port", elsewhere.url("/f").toEncoded(), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeOldFile();
        const QByteArray before = fileContent();
        errors.clear();
        completions.clear();
        ScriptedHttpServer::Response redirect{302, "moved"};
        redirect.location = c.location;
        server.route("/f", redirect);
        downloader.BeginDownload(server.url("/f"), savePath);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ended(); }, 5000));
        EXPECT_EQ(completions.size(), c.followed ? 1 : 0);
        EXPECT_EQ(fileContent(), c.followed ? installer : before);
    }
    EXPECT_EQ(elsewhere.requests(), 0);
}

TEST(UpdateRequest, SameOriginIsSameSchemeHostAndPort)
{
    const struct {
        const char *from;
        const char *to;
        bool same;
    } cases[] = {
        {"https://u.example/a", "https://u.example/b", true},
        {"https://u.example/a", "https://U.EXAMPLE:443/b", true},
        {"http://127.0.0.1/a", "http://127.0.0.1:80/b", true},
        {"https://u.example/a", "http://u.example/a", false},
        {"http://u.example/a", "https://u.example/a", false},
        {"https://u.example/a", "https://v.example/a", false},
        {"https://u.example/a", "https://u.example:8443/a", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(sameOrigin(QUrl(c.from), QUrl(c.to)), c.same) << c.from << " " << c.to;
}

TEST_F(DownloaderTest, AnUnwritableFolderRaisesTheError)
{
    server.route("/f", {200, installer});
    // The response is good, so the error can only come from the parent folder that does not exist.
    downloader.BeginDownload(server.url("/f"), folder.filePath("no such folder/setup.exe"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended(); }, 5000));
    EXPECT_EQ(errors.size(), 1);
    EXPECT_TRUE(completions.isEmpty());
}

TEST_F(DownloaderTest, AnAbandonedTransferRaisesNothingAndWritesNothing)
{
    ScriptedHttpServer::Response stalled{200, installer};
    stalled.stall = true;
    server.route("/f", stalled);
    downloader.BeginDownload(server.url("/f"), savePath);
    // Abandoning has to hit a transfer under way: the request must have reached the server, and
    // the pause after it lets the headers arrive.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests() == 1; }, 5000));
    QTest::qWait(50);
    downloader.abandon();
    QTest::qWait(100);
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(completions.isEmpty());
    EXPECT_FALSE(QFile::exists(savePath));
}
