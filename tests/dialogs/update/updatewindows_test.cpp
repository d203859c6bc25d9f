/*
 * Drives the update offer window and the installer download window through their real widgets and
 * compares visible texts, stored settings and files. The base fixture puts two settings into a
 * known state before each test, and the download fixture adds a temporary folder, a scripted local
 * server and a recorder for message boxes. A download test sets up its routes first, then shows
 * the window and runs the event loop until the window hides itself or the test cancels it. Both
 * windows report a result through a callback, which the tests count.
 */
#include "common/fakeprompts.h"
#include "controls/progressbar.h"
#include "dialogs/update/downloadwindow.h"
#include "dialogs/update/updateoffer.h"
#include "engine/settingkeys.h"
#include "engine/settingsstore.h"
#include "update/scriptedhttpserver.h"
#include "update/signedinstaller.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Settings outlive a single window, so each test starts from the values written here and not from
// what the previous test left.
class UpdateWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MasterQuery::saveSetting(SettingKeys::Language, "0");
        // The marker is neither "0" nor "1", so a test can tell a setting nobody wrote from one
        // stored with either answer.
        MasterQuery::saveSetting(SettingKeys::AutoUpdate, "<unset>");
    }
};

// Ten bytes repeated 3000 times give a body of 30000 bytes.
const QByteArray installer = QByteArray("installer ").repeated(3000);

} // namespace

TEST_F(UpdateWindowsTest, OfferShowsBothVersionsAndYesOrNoStoreTheCheckBox)
{
    // The button decides whether the download starts and the tick decides what is stored,
    // independently of each other: No with a tick still stores "1", and Yes without one stores "0"
    // yet starts one download.
    const struct {
        const char *button;
        bool ticked;
        const char *stored;
        int downloads;
    } cases[] = {{"cmdYes", true, "1", 1}, {"cmdYes", false, "0", 1}, {"cmdNo", true, "1", 0},
        {"cmdNo", false, "0", 0}};
    for (const auto &c : cases) {
        // Declared before the offer because the callback holds a reference to it, so the counter
        // has to outlive the window.
        int downloads = 0;
        UpdateOffer offer("1.2.0", [&] { ++downloads; });
        offer.show();
        EXPECT_EQ(offer.windowTitle(), "Quake 4 Sentrel Update Available");
        // The test passes in the new version alone; this one comes from the code under test, so
        // the expected text has to change together with it.
        EXPECT_EQ(offer.findChild<QLabel *>("lblCVersion2")->text(), "1.1.1");
        EXPECT_EQ(offer.findChild<QLabel *>("lblLVersion2")->text(), "1.2.0");
        auto *ask = offer.findChild<QCheckBox *>("chkAskAgain");
        // The box starts ticked although the stored setting is the marker. Setting it explicitly
        // afterwards makes each row independent of that start value.
        EXPECT_TRUE(ask->isChecked());
        ask->setChecked(c.ticked);
        QTest::mouseClick(offer.findChild<QPushButton *>(c.button), Qt::LeftButton);
        EXPECT_EQ(MasterQuery::setting(SettingKeys::AutoUpdate, ""), c.stored) << c.button;
        EXPECT_EQ(downloads, c.downloads) << c.button;
        EXPECT_FALSE(offer.isVisible()) << c.button;
    }
}

// A stored Language outside 0 to 6 selects no texts: both windows keep their design texts.
TEST_F(UpdateWindowsTest, ALanguageThatSelectsNoTextsShowsTheDesignTexts)
{
    MasterQuery::saveSetting(SettingKeys::Language, "9");
    UpdateOffer offer("1.2.0", [] {});
    EXPECT_EQ(offer.windowTitle(), "Quake 4 Sentrel Update Available");
    EXPECT_EQ(offer.findChild<QPushButton *>("cmdYes")->text(), "Yes");
    EXPECT_EQ(offer.findChild<QPushButton *>("cmdNo")->text(), "No");
    EXPECT_FALSE(offer.findChild<QLabel *>("lblUpdate")->text().isEmpty());
    EXPECT_FALSE(offer.findChild<QCheckBox *>("chkAskAgain")->text().isEmpty());
}

TEST_F(UpdateWindowsTest, ClosingTheOfferStoresNothing)
{
    UpdateOffer offer("1.2.0", [] {});
    offer.show();
    // Closing without a button is no answer: the marker has to survive, whereas a click on No
    // would have replaced it with "0" or "1".
    offer.close();
    EXPECT_EQ(MasterQuery::setting(SettingKeys::AutoUpdate, ""), "<unset>");
}

// Members are built in the order they are declared, so the folder has to stand before the path
// that is made from it. The temporary folder is removed with the fixture, and each test therefore
// begins without an installer.
class DownloadWindowTest : public UpdateWindowsTest {
protected:
    DownloadWindow::Setup setup()
    {
        // The callback just counts, which lets a test tell one completed download from none or
        // from a repeated report.
        return {network, prompts, server.url(""), "1.2.0", installerPath, [this] { ++downloaded; }};
    }

    QTemporaryDir folder;
    QString installerPath = folder.filePath("Quake 4 Sentrel Setup.exe");
    ScriptedHttpServer server;
    QNetworkAccessManager network;
    FakePrompts prompts;
    int downloaded = 0;
};

// The server gzips text for a client that offers gzip, as stock servers do; the window asks
// for the stored bytes, so what it saves is what the publisher signed. The saved installer
// stays until the start-up has verified the download.
TEST_F(DownloadWindowTest, DownloadsTheInstallerAndItsSignatureBesideTheSavedOneThenSetsTheFlag)
{
    // The older file has other content than the served one, so the last check can prove that the
    // download went to a different name.
    QFile older(installerPath);
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write("the saved installer");
    older.close();
    const QByteArray signature = "untrusted comment: text that compresses well well well\n";
    server.gzipWhenOffered();
    server.route("/downloads/Quake 4 Sentrel Setup.exe", {200, installer});
    server.route("/downloads/Quake 4 Sentrel Setup.exe.minisig", {200, signature});
    DownloadWindow window(setup());
    EXPECT_EQ(window.windowTitle(), "Downloading Quake 4 Sentrel v1.2.0");
    window.show();
    // Read before the event loop has run again, so no answer from the server can have replaced the
    // first text yet.
    EXPECT_EQ(window.findChild<QLabel *>("lblProgress")->text(), "Connecting to download site...");
    // The wait processes the network events and ends as soon as the window hides itself. It is an
    // assertion because the checks below mean nothing while a transfer is still running.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 5000));
    EXPECT_EQ(downloaded, 1);
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_EQ(window.findChild<QLabel *>("lblProgress")->text(), "Complete");
    const auto content = [](const QString &path) {
        QFile file(path);
        // The marker keeps a file that cannot be opened apart from one that is empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    };
    EXPECT_EQ(content(downloadPath(installerPath)), installer);
    EXPECT_EQ(content(downloadPath(installerPath) + ".minisig"), signature);
    EXPECT_EQ(content(installerPath), "the saved installer");
}

TEST_F(DownloadWindowTest, AFailedDownloadShowsTheErrorAndSetsNothing)
{
    // A Language outside 0 to 6 still gives the box and the window their design texts.
    MasterQuery::saveSetting(SettingKeys::Language, "7");
    // The error answer carries a body on purpose: the page text must not end up on disk as an
    // installer.
    server.route("/downloads/Quake 4 Sentrel Setup.exe", {404, "<html>no</html>"});
    DownloadWindow window(setup());
    EXPECT_EQ(window.windowTitle(), "Downloading Quake 4 Sentrel v1.2.0");
    EXPECT_EQ(window.findChild<QPushButton *>("cmdCancel")->text(), "Cancel");
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 5000));
    EXPECT_EQ(downloaded, 0);
    // An assertion, since the next lines index the first message.
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].text, "Error During Download");
    EXPECT_EQ(prompts.messages[0].title, "Quake 4 Sentrel Update");
    EXPECT_EQ(prompts.messages[0].icon, Prompts::Icon::Critical);
    EXPECT_FALSE(QFile::exists(installerPath));
    // Both names are checked, the final one and the one a download is written to, so no partial
    // file may stay either.
    EXPECT_FALSE(QFile::exists(downloadPath(installerPath)));
}

TEST_F(DownloadWindowTest, CancelMidTransferShowsNoBoxAndWritesNothing)
{
    ScriptedHttpServer::Response stalled{200, installer};
    // Keeps the answer from completing, so the cancel below cannot lose a race against a finished
    // download.
    stalled.stall = true;
    server.route("/downloads/Quake 4 Sentrel Setup.exe", stalled);
    DownloadWindow window(setup());
    window.show();
    // Waits until the request has reached the server; a click before that would test a cancel
    // without a transfer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests() == 1; }, 5000));
    QTest::mouseClick(window.findChild<QPushButton *>("cmdCancel"), Qt::LeftButton);
    // Leaves time for late events of the aborted transfer, which could otherwise bring up a box or
    // call the callback after the checks.
    QTest::qWait(100);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(downloaded, 0);
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_FALSE(QFile::exists(installerPath));
}
