#include "engine/settingsstore.h"
#include "mainwindow/mainwindow.h"
#include "platform/installer.h"
#include "platform/processexit.h"
#include "platform/processstart.h"
#include "platform/ui/boxprompts.h"
#include "platform/ui/openfiledialog.h"
#include "platform/ui/popupmenu.h"
#include "programwindows.h"
#include "update/updatecheck.h"

#include <QApplication>

namespace {

// Until the update server is asked, no newer version is ever offered.
class NoUpdateCheck final : public UpdateCheck {
public:
    void ProxySwitch(bool, const QString &) override { }
    bool CheckForUpdate() override { return false; }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Fusion honours palette colours on buttons, tabs and check boxes on every desktop.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setApplicationName(MasterQuery::AppName);
    BoxPrompts prompts;
    DetachedProcessStart processStart;
    ScreenOpenFileDialog openFileDialog;
    ScreenPopupMenuHost popupMenus;
    ImmediateProcessExit processExit;
    UnverifiedInstaller installerVerifier;
    NoUpdateCheck updateCheck;
    ProgramWindows windows(popupMenus, prompts);
    MainWindow window({prompts, processStart, openFileDialog, popupMenus, processExit,
        installerVerifier, updateCheck, windows});
    windows.setMainWindow(window);
    window.start();
    window.show();
    // Closing the window ends the process through its shut-down; this is only reached
    // when the event loop ends some other way.
    const int code = QApplication::exec();
    MasterQuery::SyncSettings();
    return code;
}
