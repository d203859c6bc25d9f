#include "app/programwindows.h"
#include "common/fakeoutside.h"
#include "common/fakeregistry.h"
#include "engine/datafolder.h"
#include "engine/settingkeys.h"
#include "mainwindow/windowfixture.h"
#include "platform/processstart.h"
#include "update/manifest.h"
#include "update/networkhttpclient.h"
#include "update/scriptedhttpserver.h"
#include "update/signedinstaller.h"
#include "update/testsigner.h"
#include "update/updatechecker.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

const QString InstallerUrlPath = QStringLiteral("/downloads/Quake 4 Sentrel Setup.exe");

// The program's start-up against an update server on loopback that behaves as stock web
// servers do: an LF-ended manifest, text gzipped for a client that offers gzip. The offer is
// answered Yes as soon as it shows, the download runs in its window, and the installer, a
// shell script that leaves a marker, is really started only when its signature verifies.
class SelfUpdateTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        MasterQuery::saveSetting(SettingKeys::AutoUpdate, QStringLiteral("1"));
        QFile::remove(dataFilePath(InstallerFileName));
        QFile::remove(dataFilePath(InstallerFileName) + SignatureSuffix);
        server.gzipWhenOffered();
        server.route(ManifestPath, {200, "1.1.2\n"});
        server.route(InstallerUrlPath, {200, installer});
    }

    void answerTheOfferYes()
    {
        auto *timer = new QTimer(qApp);
        QObject::connect(timer, &QTimer::timeout, timer, [this, timer] {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && modal->objectName() == "frmUpdate") {
                offerCaption = modal->windowTitle();
                modal->findChild<QPushButton *>("cmdYes")->click();
                timer->deleteLater();
            }
        });
        timer->start(20);
    }

    void runStartUp()
    {
        NetworkHttpClient client;
        UpdateChecker check(client, server.url(ManifestPath), publisher.publicKeyBase64());
        const auto offered = [&check] { return check.offeredVersion(); };
        SignedInstaller signedInstaller(publisher.publicKeyBase64(), offered, realStart);
        ProgramWindows programWindows({prompts, popupMenus, processStart, openFileDialog, check,
            registry, webPages, sound, network, server.url(""), offered});
        MainWindow window({prompts, processStart, openFileDialog, popupMenus, processExit,
            signedInstaller, check, programWindows});
        programWindows.setMainWindow(window);
        answerTheOfferYes();
        window.start();
    }

    void TearDown() override
    {
        // The private folder outlives the program, as the installer runs after it ends.
        const QList<QByteArray> lines = marker().split('\n');
        if (lines.size() > 1 && lines[0].contains("/sentrel-installer-"))
            QDir(QFileInfo(QString::fromUtf8(lines[0])).absolutePath()).removeRecursively();
        WindowTest::TearDown();
    }

    QByteArray marker() const
    {
        QFile file(markerPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir markerFolder;
    QString markerPath = markerFolder.filePath("marker");
    // Writes its own path and the modes of itself and of its folder into the marker.
    QByteArray installer
        = "#!/bin/sh\n{ echo \"$0\"; stat -c %a \"$0\" \"$(dirname \"$0\")\"; } > '"
        + markerPath.toUtf8() + "'\n";
    ScriptedHttpServer server;
    TestSigner publisher;
    DetachedProcessStart realStart;
    QNetworkAccessManager network;
    FakeRegistry registry;
    FakeWebPages webPages;
    FakeSoundPlayer sound;
    QString offerCaption;
};

} // namespace

TEST_F(SelfUpdateTest, AGenuineInstallerIsReallyStartedFromAPrivateCopyAndEndsTheProgram)
{
    server.route(InstallerUrlPath + SignatureSuffix,
        {200, publisher.signatureFile(installer, "file:setup version:1.1.2")});
    runStartUp();
    EXPECT_EQ(offerCaption, "Quake 4 Sentrel Update Available");
    ASSERT_TRUE(QTest::qWaitFor([&] { return marker().endsWith("\n700\n700\n"); }, 5000))
        << marker().toStdString();
    EXPECT_FALSE(marker().startsWith(dataFilePath(InstallerFileName).toUtf8()));
    EXPECT_EQ(processExit.calls, 1);
    EXPECT_EQ(MasterQuery::setting(SettingKeys::AutoUpdate, ""), "1");
    // The verified download became the saved installer.
    QFile saved(dataFilePath(InstallerFileName));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), installer);
    EXPECT_FALSE(QFile::exists(downloadPath(dataFilePath(InstallerFileName))));
    for (const QByteArray &head : server.requestHeads)
        EXPECT_TRUE(head.contains("\r\nAccept-Encoding: identity")) << head.toStdString();
}

TEST_F(SelfUpdateTest, ForgedOrOlderInstallersStartNothingAndStartUpGoesOn)
{
    const TestSigner stranger;
    const struct {
        const char *name;
        QByteArray signature;
    } cases[] = {
        {"another key", stranger.signatureFile(installer, "file:setup version:1.1.2")},
        {"an older version", publisher.signatureFile(installer, "file:setup version:1.1.0")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        processExit.calls = 0;
        server.route(InstallerUrlPath + SignatureSuffix, {200, c.signature});
        runStartUp();
        QTest::qWait(300);
        EXPECT_TRUE(marker().isEmpty());
        EXPECT_EQ(processExit.calls, 0);
        EXPECT_FALSE(QFile::exists(dataFilePath(InstallerFileName)));
        EXPECT_FALSE(QFile::exists(downloadPath(dataFilePath(InstallerFileName))));
    }
}
