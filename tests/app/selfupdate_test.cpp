/*
 * Runs the whole self-update from the manifest to the start of the installer, over real HTTP to a
 * scripted local server. The fixture serves a newer version and an installer, and each test adds
 * the signature file that decides the outcome. A start-up then runs to its end with the offer
 * accepted. What is checked afterwards is whether the installer was started and the program asked
 * to exit.
 */
#include "app/programwindows.h"
#include "common/fakeoutside.h"
#include "common/fakeregistry.h"
#include "engine/datafolder.h"
#include "engine/settingkeys.h"
#include "mainwindow/windowfixture.h"
#include "update/manifest.h"
#include "update/networkhttpclient.h"
#include "update/scriptedhttpserver.h"
#include "update/signedinstaller.h"
#include "update/testsigner.h"
#include "update/updatechecker.h"

#include <QApplication>
#include <QFile>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QTimer>

namespace {

// 18 bytes repeated 2000 times make 36000, far more than a manifest or signature needs.
const QByteArray installer = QByteArray("the new installer ").repeated(2000);

// The program's start-up against an update server on loopback: the offer is answered Yes
// as soon as it shows, the download runs in its window, and the installer is started only
// when its signature verifies for the offered version.
class SelfUpdateTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        MasterQuery::saveSetting(SettingKeys::AutoUpdate, QStringLiteral("1"));
        // An installer left by an earlier test would satisfy the check for its existence without a
        // download.
        QFile::remove(dataFilePath(InstallerFileName));
        // Newer than the running 1.1.1, so the start-up makes an offer.
        server.route(ManifestPath, {200, "1.2.0\r\n"});
        server.route("/downloads/Quake 4 Sentrel Setup.exe", {200, installer});
    }

    void answerTheOfferYes()
    {
        auto *timer = new QTimer(qApp);
        QObject::connect(timer, &QTimer::timeout, timer, [timer] {
            QWidget *modal = QApplication::activeModalWidget();
            // Other modal windows are left alone; the timer goes on polling until the offer itself
            // is up.
            if (modal && modal->objectName() == "frmUpdate") {
                modal->findChild<QPushButton *>("cmdYes")->click();
                timer->deleteLater();
            }
        });
        timer->start(20);
    }

    void runStartUp()
    {
        NetworkHttpClient client;
        UpdateChecker check(client, server.url(ManifestPath));
        // Asks the checker at each call, because the version is known only after the manifest was
        // fetched. The windows and the signature check share it and so speak of the same version.
        const auto offered = [&check] { return check.offeredVersion(); };
        SignedInstaller signedInstaller(publisher.publicKeyBase64(), offered);
        ProgramWindows programWindows({prompts, popupMenus, processStart, openFileDialog, check,
            registry, webPages, sound, network, server.url(""), offered});
        MainWindow window({prompts, processStart, openFileDialog, popupMenus, processExit,
            signedInstaller, check, programWindows});
        programWindows.setMainWindow(window);
        // Has to come before start(), which does not return while the offer waits for an answer.
        answerTheOfferYes();
        window.start();
    }

    ScriptedHttpServer server;
    TestSigner publisher;
    QNetworkAccessManager network;
    FakeRegistry registry;
    FakeWebPages webPages;
    FakeSoundPlayer sound;
};

} // namespace

TEST_F(SelfUpdateTest, AnInstallerSignedForTheOfferedVersionIsStartedAndEndsTheProgram)
{
    // The signed text names the same version as the manifest, 1.2.0, which is what lets the
    // installer through.
    server.route("/downloads/Quake 4 Sentrel Setup.exe.minisig",
        {200, publisher.signatureFile(installer, "file:setup version:1.2.0")});
    runStartUp();
    ASSERT_EQ(processStart.calls().size(), 1);
    EXPECT_EQ(processStart.calls()[0].program, dataFilePath(InstallerFileName));
    EXPECT_EQ(processExit.calls, 1);
    EXPECT_EQ(MasterQuery::setting(SettingKeys::AutoUpdate, ""), "1");
}

TEST_F(SelfUpdateTest, AnOlderGenuineInstallerIsNotStartedAndStartUpGoesOn)
{
    // The key and the installer's bytes are the same as in the accepted case; only the signed
    // version, 1.1.0, differs from the offered 1.2.0.
    server.route("/downloads/Quake 4 Sentrel Setup.exe.minisig",
        {200, publisher.signatureFile(installer, "file:setup version:1.1.0")});
    runStartUp();
    // The file is there, so the download succeeded and it was the signature check that held the
    // start back.
    EXPECT_TRUE(QFile::exists(dataFilePath(InstallerFileName)));
    EXPECT_TRUE(processStart.calls().isEmpty());
    EXPECT_EQ(processExit.calls, 0);
}
