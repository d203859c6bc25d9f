/*
 * Runs a downloader against a scripted HTTP server on loopback and checks its signals and the file
 * it leaves on disk. Each test scripts a response, begins the download and turns the event loop
 * until a signal spy, or the server's request count, shows the awaited state. The fixture is built
 * anew for each test, so only cases looped within one test share a downloader and its spies.
 */
#include "scriptedhttpserver.h"
#include "update/downloader.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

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

    // The order of these members matters: the path needs the folder, the downloader needs the
    // network manager, and the spies need the downloader.
    QTemporaryDir folder;
    QString savePath = folder.filePath("Quake 4 Sentrel Setup.exe");
    ScriptedHttpServer server;
    QNetworkAccessManager network;
    Downloader downloader{network};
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
