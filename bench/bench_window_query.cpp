// A whole master query in the real main window (offscreen) against the loopback farm, from
// the click on "Query Masters" to "Done" in the status line: the engine's work plus the
// window's (lists, counters, progress bar, status, painting). Prints the same figures as
// bench_query and fails the same way.
#include "../tests/common/fakeupdatecheck.h"
#include "../tests/common/fakewindowopener.h"
#include "engine/settingkeys.h"
#include "engine/settingsstore.h"
#include "farmquerybench.h"
#include "listviews/listview.h"
#include "mainwindow/mainwindow.h"
#include "platform/installer.h"
#include "platform/processexit.h"
#include "platform/processstart.h"
#include "platform/ui/openfiledialog.h"
#include "platform/ui/popupmenu.h"
#include "query/queryengine.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

using namespace FarmQueryBench;

namespace {

// The benchmark checks for no update, so no installer is ever started.
class NoInstallerStart final : public InstallerStart {
public:
    bool startVerified(const QString &) override { return false; }
};

// Ends the whole run with exit code 1 when the window has no such control, since a click or a
// figure could not be had without it. The window keeps ownership of what is returned.
template<typename T> T &control(MainWindow &window, const char *name)
{
    T *found = window.findChild<T *>(QString::fromLatin1(name));
    if (!found) {
        std::printf("no control %s\n", name);
        std::exit(1);
    }
    return *found;
}

bool runScenario(MainWindow &window, const Scenario &scenario)
{
    const Farm farm(scenario);
    if (!farm.ready())
        return false;
    MasterQuery::saveSetting(SettingKeys::MasterServer, QString::fromLatin1(scenario.master));

    QueryEngine &engine = window.engine();
    const QString done = window.texts().DoneText;
    QEventLoop loop;
    // The window and its engine serve several scenarios while the loop is local to one, so the
    // connection is kept and cut by hand once the query has ended.
    const QMetaObject::Connection watch
        = QObject::connect(&engine, &QueryEngine::stateChanged, &loop, [&] {
              if (engine.state().lblStatus == done || !engine.queryRunning())
                  QTimer::singleShot(0, &loop, &QEventLoop::quit);
          });
    // The loop is the timer's context object, so a timeout left over from a quick query dies with
    // the loop and cannot end the next one.
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);

    const double cpuBefore = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QTimer::singleShot(0, &control<QPushButton>(window, "cmdGet"), &QPushButton::click);
    loop.exec();
    Outcome outcome;
    outcome.wallSeconds = static_cast<double>(wall.elapsed()) / 1000.0;
    outcome.cpuSeconds = cpuSeconds() - cpuBefore;
    QObject::disconnect(watch);
    // Status and row counts are read from the widgets and not from the engine, so a window that
    // failed to show the results is noticed.
    outcome.status = control<QLabel>(window, "lblStatus").text();
    outcome.serversShown = control<ListView>(window, "lstServerList").model().rowCount();
    outcome.playersShown = control<ListView>(window, "lstPlayerList").model().rowCount();
    outcome.replies = engine.stores().ltvServerList.rowCount();
    return report(scenario, outcome);
}

}

int main(int argc, char **argv)
{
    const ScratchFolders folders;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    MasterQuery::saveSetting(SettingKeys::AutoUpdate, QStringLiteral("0"));
    MasterQuery::saveSetting(SettingKeys::StartPort, QString::number(StartPort));

    NoPrompts prompts;
    DetachedProcessStart processStart;
    ScreenOpenFileDialog openFileDialog;
    ScreenPopupMenuHost popupMenus;
    ImmediateProcessExit processExit;
    NoInstallerStart installerStart;
    FakeUpdateCheck noUpdate;
    FakeWindowOpener noOtherWindows;
    MainWindow window({prompts, processStart, openFileDialog, popupMenus, processExit,
        installerStart, noUpdate, noOtherWindows});
    window.start();
    window.show();
    QElapsedTimer exposing;
    exposing.start();
    while (
        !(window.windowHandle() && window.windowHandle()->isExposed()) && exposing.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    // One window asks twice, as a user would; the larger farm second, so that the peak
    // memory printed after each query is that query's own.
    const Scenario scenarios[] = {
        {"Window: 5,000 servers of 16 players answering at once, Speed 5", 5000, 16, 0,
            "127.0.0.42", 40000},
        {"Window: 10,000 servers of 16 players answering at once, Speed 5", 10000, 16, 0,
            "127.0.0.43", 40000},
    };
    bool ok = true;
    for (const Scenario &scenario : scenarios)
        ok = runScenario(window, scenario) && ok;
    return ok ? 0 : 1;
}
