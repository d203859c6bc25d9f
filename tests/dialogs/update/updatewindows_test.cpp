/*
 * Drives the update offer and the download window as a user would, finding their widgets by object
 * name and clicking them. The base fixture resets two stored settings before a test; the derived
 * one adds a temporary folder, a scripted server, recorded prompts and a counter, which setup()
 * hands to the download window. Download tests script the routes first, build and show the window,
 * then run the event loop until it hides or the request arrives.
 */
#include "common/fakeprompts.h"
#include "controls/progressbar.h"
#include "dialogs/update/downloadwindow.h"
#include "dialogs/update/updateoffer.h"
#include "engine/settingkeys.h"
#include "engine/settingsstore.h"
#include "update/scriptedhttpserver.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class UpdateWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MasterQuery::saveSetting(SettingKeys::Language, "0");
        // This marker differs from both answers, "1" and "0", so a test can tell that nothing was
        // stored.
        MasterQuery::saveSetting(SettingKeys::AutoUpdate, "<unset>");
    }
};

const QByteArray installer = QByteArray("installer ").repeated(3000);

} // namespace

TEST_F(UpdateWindowsTest, OfferShowsBothVersionsAndYesOrNoStoreTheCheckBox)
{
    const struct {
        const char *button;
        bool ticked;
        const char *stored;
        int downloads;
    } cases[] = {{"cmdYes", true, "1", 1}, {"cmdYes", false, "0", 1}, {"cmdNo", true, "1", 0},
        {"cmdNo", false, "0", 0}};
    // SetUp() does not run between cases, but the expected values alternate 1, 0, 1, 0, so a click
    // that stores nothing fails on the value left by the case before.
    for (const auto &c : cases) {
        int downloads = 0;
        UpdateOffer offer("1.2.0", [&] { ++downloads; });
        offer.show();
        EXPECT_EQ(offer.windowTitle(), "Quake 4 Sentrel Update Available");
        EXPECT_EQ(offer.findChild<QLabel *>("lblCVersion2")->text(), "1.1.1");
        EXPECT_EQ(offer.findChild<QLabel *>("lblLVersion2")->text(), "1.2.0");
        auto *ask = offer.findChild<QCheckBox *>("chkAskAgain");
        // The box starts ticked even after the preceding case has stored "0".
        EXPECT_TRUE(ask->isChecked());
        ask->setChecked(c.ticked);
        QTest::mouseClick(offer.findChild<QPushButton *>(c.button), Qt::LeftButton);
        EXPECT_EQ(MasterQuery::setting(SettingKeys::AutoUpdate, ""), c.stored) << c.button;
        EXPECT_EQ(downloads, c.downloads) << c.button;
        EXPECT_FALSE(offer.isVisible()) << c.button;
    }
}

TEST_F(UpdateWindowsTest, ClosingTheOfferStoresNothing)
{
    UpdateOffer offer("1.2.0", [] {});
    offer.show();
    offer.close();
    EXPECT_EQ(MasterQuery::setting(SettingKeys::AutoUpdate, ""), "<unset>");
}

class DownloadWindowTest : public UpdateWindowsTest {
protected:
    DownloadWindow::Setup setup()
    {
        return {network, prompts, server.url(""), "1.2.0", installerPath, [this] { ++downloaded; }};
    }

    // Must stay above installerPath, whose initialiser calls it; members are initialised in order
    // of declaration.
    QTemporaryDir folder;
    QString installerPath = folder.filePath("Quake 4 Sentrel Setup.exe");
    ScriptedHttpServer server;
    QNetworkAccessManager network;
    FakePrompts prompts;
    int downloaded = 0;
};

TEST_F(DownloadWindowTest, DownloadsTheInstallerAndItsSignatureThenSetsTheFlag)
{
    server.route("/downloads/Quake 4 Sentrel Setup.exe", {200, installer});
    server.route("/downloads/Quake 4 Sentrel Setup.exe.minisig", {200, "signature lines"});
    DownloadWindow window(setup());
    EXPECT_EQ(window.windowTitle(), "Downloading Quake 4 Sentrel v1.2.0");
    window.show();
    // Read before the event loop gets to run, so no reply can have changed the label yet.
    EXPECT_EQ(window.findChild<QLabel *>("lblProgress")->text(), "Connecting to download site...");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 5000));
    EXPECT_EQ(downloaded, 1);
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_EQ(window.findChild<QLabel *>("lblProgress")->text(), "Complete");
    QFile saved(installerPath);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), installer);
    EXPECT_TRUE(QFile::exists(installerPath + ".minisig"));
}

TEST_F(DownloadWindowTest, AFailedDownloadShowsTheErrorAndSetsNothing)
{
    // The error reply has a body, so the last check also proves that an error page is not saved as
    // the installer.
    server.route("/downloads/Quake 4 Sentrel Setup.exe", {404, "<html>no</html>"});
    DownloadWindow window(setup());
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 5000));
    EXPECT_EQ(downloaded, 0);
    // An assertion, because the lines below index the first message.
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].text, "Error During Download");
    EXPECT_EQ(prompts.messages[0].title, "Quake 4 Sentrel Update");
    EXPECT_EQ(prompts.messages[0].icon, Prompts::Icon::Critical);
    EXPECT_FALSE(QFile::exists(installerPath));
}

TEST_F(DownloadWindowTest, CancelMidTransferShowsNoBoxAndWritesNothing)
{
    ScriptedHttpServer::Response stalled{200, installer};
    stalled.stall = true;
    server.route("/downloads/Quake 4 Sentrel Setup.exe", stalled);
    DownloadWindow window(setup());
    window.show();
    // Waits until the server has counted the request, so that the click cancels a transfer under
    // way and not one still to start.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests() == 1; }, 5000));
    QTest::mouseClick(window.findChild<QPushButton *>("cmdCancel"), Qt::LeftButton);
    // Gives late signals of the cancelled transfer time to arrive; without it a wrongly shown box
    // could be missed.
    QTest::qWait(100);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(downloaded, 0);
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_FALSE(QFile::exists(installerPath));
}
