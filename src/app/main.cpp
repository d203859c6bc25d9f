/*
 * Starts the desktop program: it creates the application object, then the platform and update
 * services as locals of main, and hands them to the windows that use them. The services are
 * declared before the windows, so they outlive them when main returns. The main window is started
 * and shown last, after which the event loop has control.
 */
#include "controls/programlook.h"
#include "engine/settingsstore.h"
#include "mainwindow/mainwindow.h"
#include "platform/processexit.h"
#include "platform/processstart.h"
#include "platform/registry.h"
#include "platform/ui/boxprompts.h"
#include "platform/ui/openfiledialog.h"
#include "platform/ui/popupmenu.h"
#include "platform/ui/soundplayer.h"
#include "platform/ui/webpages.h"
#include "programwindows.h"
#include "update/manifest.h"
#include "update/networkhttpclient.h"
#include "update/signedinstaller.h"
#include "update/updatechecker.h"
#include "update/updateserver.h"

#include <QApplication>
#include <QNetworkAccessManager>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    applyProgramLook();
    QApplication::setApplicationName(MasterQuery::AppName);
    BoxPrompts prompts;
    DetachedProcessStart processStart;
    ScreenOpenFileDialog openFileDialog;
    ScreenPopupMenuHost popupMenus;
    ImmediateProcessExit processExit;
    NetworkHttpClient updateClient;
    UpdateChecker updateCheck(updateClient, updateServerUrl(ManifestPath), publisherPublicKey());
    // Asks the checker at the moment of the call, so a version found after start-up is seen too.
    const auto offeredVersion = [&updateCheck] { return updateCheck.offeredVersion(); };
    SignedInstaller installerStart(publisherPublicKey(), offeredVersion, processStart);
    SystemRegistry registry;
    DesktopWebPages webPages;
    EffectSoundPlayer sound;
    QNetworkAccessManager downloadNetwork;
    ProgramWindows windows({prompts, popupMenus, processStart, openFileDialog, updateCheck,
        registry, webPages, sound, downloadNetwork, configuredUpdateServer(), offeredVersion});
    MainWindow window({prompts, processStart, openFileDialog, popupMenus, processExit,
        installerStart, updateCheck, windows});
    // The two need each other: MainWindow takes windows in its constructor, so the link back can
    // be made only now, and it is in place before start runs.
    windows.setMainWindow(window);
    window.start();
    window.show();
    // Closing the window ends the process through its shut-down; this is only reached
    // when the event loop ends some other way.
    const int code = QApplication::exec();
    MasterQuery::SyncSettings();
    return code;
}
