#include "update/manifest.h"
#include "update/networkhttpclient.h"
#include "update/updatechecker.h"

#include "common/qstringprinter.h"
#include "scriptedhttpserver.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Short time-outs through the client's own limits, so a stalled server ends quickly.
const NetworkHttpClient::Limits TestLimits{300ms, 1500ms, 1024};

TEST(Manifest, VersionTable)
{
    struct Case {
        QByteArray body;
        bool newer;
    };
    const Case cases[] = {
        {"1.1.2", true},
        {"1.2.0", true},
        {"2.0.0", true},
        {"1.2.0\r\n", true},
        {"1.1.1", false},
        {"1.0.9", false},
        {"0.9.9", false},
        {"1.1.1\r\n", false},
        {"2.0", false}, // two parts, even with a greater major version
        {"12", false}, // too short to split
        {"1", false},
        {"1.1.x", false},
        {"1.1.2x", false},
        {"inf.0.0", false},
        {"+2.0.0", false},
        {" 2.0.0", true}, // blanks, tabs and line ends around the text are no part of it
        {"1.1.2\n", true},
        {"\t1.1.2 \r\n", true},
        {"1.1.1\n", false},
        {"1e1.0.0", false},
        {"1.1.-2", false},
        {"1.1. 2", false},
        {"1.1.2\n\n", true},
        {"1.1.2\nx", false},
        {" \n1\n ", false}, // too short once trimmed
        {"2.x.y", true}, // the major part alone decides
        {"1.1.2.7", true}, // further parts ignored
        {"", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.body.toStdString());
        EXPECT_EQ(judgeManifest(c.body, RunningVersion).newer, c.newer);
    }
}

TEST(Manifest, TheOfferedVersionIsTheThreeNumbersJoined)
{
    const struct {
        QByteArray body;
        QString offered;
    } cases[] = {
        {"1.2.0\n", "1.2.0"}, {"1.2.0\r\n", "1.2.0"}, {"01.02.003", "1.2.3"}, {"1.2.0.9", "1.2.0"},
        {"2.x.y", ""}, // offered, but names no version an installer can be signed for
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.body.toStdString());
        EXPECT_EQ(judgeManifest(c.body, RunningVersion).offeredVersion, c.offered);
    }
}

// The parts are reported apart from the verdict: "2.0" is not newer, yet its two parts are still
// there, while "12" yields no list at all.
TEST(Manifest, LatestVersionIsTheSplitBody)
{
    EXPECT_FALSE(judgeManifest("12", RunningVersion).latestVersion);
    EXPECT_EQ(
        judgeManifest("1.2.0\r\n", RunningVersion).latestVersion, (QStringList{"1", "2", "0"}));
    EXPECT_EQ(judgeManifest("2.0", RunningVersion).latestVersion, (QStringList{"2", "0"}));
}

// GoogleTest builds a new fixture for each test, so request counts start at zero and no proxy
// setting carries over.
class UpdateCheckerTest : public ::testing::Test {
protected:
    NetworkHttpClient client{TestLimits};
    ScriptedHttpServer server;
};

TEST_F(UpdateCheckerTest, AsksTheServerForTheManifest)
{
    server.answerEveryPath({200, "1.2.0"});
    UpdateChecker checker(client, server.url(ManifestPath), "key");
    EXPECT_TRUE(checker.CheckForUpdate());
    EXPECT_EQ(checker.LatestVersion(), (QStringList{"1", "2", "0"}));
    ASSERT_EQ(server.requestHeads.size(), 1);
    EXPECT_TRUE(server.requestHeads[0].startsWith("GET /downloads/sentrelupdate.txt HTTP/1.1"));
}

// As stock web servers do: a manifest written on Linux, gzipped for a client that offers
// gzip. The check asks for the stored bytes, and a revision-only update is offered.
TEST_F(UpdateCheckerTest, AnLfEndedManifestFromACompressingServerOffersTheRevision)
{
    server.gzipWhenOffered();
    server.answerEveryPath({200, "1.1.2\n"});
    UpdateChecker checker(client, server.url(ManifestPath), "key");
    EXPECT_TRUE(checker.CheckForUpdate());
    EXPECT_EQ(checker.offeredVersion(), "1.1.2");
    ASSERT_EQ(server.requestHeads.size(), 1);
    EXPECT_TRUE(server.requestHeads[0].contains("\r\nAccept-Encoding: identity"));
}

TEST_F(UpdateCheckerTest, WithoutAKeyNoUpdateIsOfferedAndNothingAsked)
{
    server.answerEveryPath({200, "2.0.0"});
    UpdateChecker checker(client, server.url(ManifestPath), QByteArray());
    EXPECT_FALSE(checker.CheckForUpdate());
    EXPECT_EQ(server.requests(), 0);
}

// A redirect is followed on the same scheme, host and port only.
TEST_F(UpdateCheckerTest, RedirectsStayOnTheServer)
{
    ScriptedHttpServer elsewhere;
    elsewhere.answerEveryPath({200, "9.9.9"});
    server.route("/moved.txt", {200, "1.2.0"});
    const QByteArray otherHost
        = QStringLiteral("http://localhost:%1/m").arg(server.port()).toUtf8();
    const struct {
        const char *name;
        QByteArray location;
        bool followed;
    } cases[] = {
        {"same server, relative", "/moved.txt", true},
        {"same server, absolute", server.url("/moved.txt").toEncoded(), true},
        {"another port", elsewhere.url("/m").toEncoded(), false},
        {"another host name", otherHost, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedHttpServer::Response redirect{302, "moved"};
        redirect.location = c.location;
        server.route(ManifestPath, redirect);
        UpdateChecker checker(client, server.url(ManifestPath), "key");
        EXPECT_EQ(checker.CheckForUpdate(), c.followed);
    }
    EXPECT_EQ(elsewhere.requests(), 0);
}

TEST_F(UpdateCheckerTest, FailuresAnswerFalse)
{
    struct Case {
        const char *name;
        int status;
        QByteArray body;
    };
    const Case cases[] = {
        {"not found", 404, "9.9.9"},
        {"server error", 500, "9.9.9"},
        {"a redirect without a target", 301, "9.9.9"},
        {"a 2 KiB body", 200, "9.9.9" + QByteArray(2048, ' ')},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.answerEveryPath({c.status, c.body});
        UpdateChecker checker(client, server.url(ManifestPath), "key");
        EXPECT_FALSE(checker.CheckForUpdate());
    }
}

// A server that sends nothing ends at the inactivity time-out, one that drips a byte at a
// time at the overall deadline; both answer false, and start-up goes on.
TEST(UpdateCheckerStall, StalledAndDrippingServersAnswerFalseWithinTheTimeOuts)
{
    for (const bool drip : {false, true}) {
        SCOPED_TRACE(drip ? "drip" : "stall");
        NetworkHttpClient client{TestLimits};
        ScriptedHttpServer server;
        ScriptedHttpServer::Response response;
        (drip ? response.trickle : response.silent) = true;
        server.answerEveryPath(response);
        UpdateChecker checker(client, server.url(ManifestPath), "key");
        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(checker.CheckForUpdate());
        EXPECT_LT(clock.elapsed(), 10000); // ended by the client's time-outs, not the test's
        EXPECT_EQ(server.requestHeads.size(), 1);
    }
}

TEST_F(UpdateCheckerTest, AnUnreachableServerAnswersFalse)
{
    quint16 deadPort = 0;
    {
        ScriptedHttpServer gone;
        deadPort = gone.port();
    }
    UpdateChecker checker(client,
        QUrl(QStringLiteral("http://127.0.0.1:%1/downloads/sentrelupdate.txt").arg(deadPort)),
        "key");
    EXPECT_FALSE(checker.CheckForUpdate());
}

TEST_F(UpdateCheckerTest, ProxySwitchRoutesThroughTheNamedProxyOrDirectly)
{
    // A dead proxy in the environment must not be used for "direct".
    qputenv("http_proxy", "http://127.0.0.1:1");
    server.answerEveryPath({200, "1.1.2"});
    const QUrl remote(QStringLiteral("http://update.invalid/downloads/sentrelupdate.txt"));

    UpdateChecker viaProxy(client, remote, "key");
    viaProxy.ProxySwitch(true, QStringLiteral("127.0.0.1:%1").arg(server.port()));
    EXPECT_EQ(client.proxy(), QStringLiteral("127.0.0.1:%1").arg(server.port()));
    EXPECT_TRUE(viaProxy.CheckForUpdate());
    ASSERT_EQ(server.requestHeads.size(), 1);
    EXPECT_TRUE(server.requestHeads[0].startsWith(
        "GET http://update.invalid/downloads/sentrelupdate.txt HTTP/1.1"));

    UpdateChecker direct(client, server.url(ManifestPath), "key");
    for (const auto &[isOn, proxy] :
        {std::pair{true, QString()}, std::pair{false, QStringLiteral("127.0.0.1:1")}}) {
        direct.ProxySwitch(isOn, proxy);
        EXPECT_EQ(client.proxy(), QString());
        EXPECT_TRUE(direct.CheckForUpdate());
    }
    EXPECT_EQ(server.requestHeads.size(), 3);
    EXPECT_TRUE(server.requestHeads[2].startsWith("GET /downloads/sentrelupdate.txt"));
    qunsetenv("http_proxy");
}

TEST_F(UpdateCheckerTest, ABadProxyTextAnswersFalse)
{
    server.answerEveryPath({200, "1.1.2"});
    UpdateChecker checker(client, server.url(ManifestPath), "key");
    for (const char *proxy : {"host:abc", "host:70000", "a b", "user@host:8080"}) {
        SCOPED_TRACE(proxy);
        checker.ProxySwitch(true, QString::fromLatin1(proxy));
        EXPECT_FALSE(checker.CheckForUpdate());
    }
    EXPECT_TRUE(server.requestHeads.isEmpty());
}

} // namespace
