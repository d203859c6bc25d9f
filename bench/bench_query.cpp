// A whole master query of the headless engine against the loopback farm, timed from
// "Query Masters" to "Done". Prints wall time, CPU time per reply, peak memory and the rows
// shown; fails when a query does not end "Done" with every server shown.
#include "engine/settingkeys.h"
#include "engine/settingsstore.h"
#include "farmquerybench.h"
#include "lists/listmodel.h"
#include "query/queryengine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

using namespace FarmQueryBench;

namespace {

bool runScenario(const Scenario &scenario)
{
    // The farm has to live until the query has ended, so it is a local of the whole function.
    const Farm farm(scenario);
    if (!farm.ready())
        return false;
    MasterQuery::saveSetting(SettingKeys::MasterServer, QString::fromLatin1(scenario.master));

    ListModel servers, players, panePlayers, paneVars;
    QueryTexts texts;
    texts.DoneText = QStringLiteral("Done");
    NoPrompts prompts;
    QueryEngine engine({servers, players, panePlayers, paneVars}, texts, prompts);
    QueryEngine::Config config;
    config.startPort = StartPort;
    engine.setConfig(config);

    QEventLoop loop;
    // The quit is queued and not called directly, so the engine finishes the signal it is emitting
    // before the results are read. A query that stops without reaching "Done" ends the wait too.
    QObject::connect(&engine, &QueryEngine::stateChanged, &loop, [&] {
        if (engine.state().lblStatus == texts.DoneText || !engine.queryRunning())
            QTimer::singleShot(0, &loop, &QEventLoop::quit);
    });
    // Ends the wait after 60 seconds if the query never does; the status read afterwards then
    // shows how far it came.
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);

    const double cpuBefore = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    // Queued so that the query starts inside the running loop.
    QTimer::singleShot(0, &engine, &QueryEngine::cmdGet_Click);
    loop.exec();
    Outcome outcome;
    outcome.wallSeconds = static_cast<double>(wall.elapsed()) / 1000.0;
    outcome.cpuSeconds = cpuSeconds() - cpuBefore;
    outcome.status = engine.state().lblStatus;
    outcome.serversShown = servers.rowCount();
    outcome.playersShown = players.rowCount();
    // Counts the rows of the hidden store, whereas the two figures above count the displayed
    // lists.
    outcome.replies = engine.stores().ltvServerList.rowCount();
    return report(scenario, outcome);
}

}

int main(int argc, char **argv)
{
    const ScratchFolders folders;
    QCoreApplication app(argc, argv);

    const Scenario scenarios[] = {
        {"5,000 servers of 16 players answering at once, Speed 5", 5000, 16, 0, "127.0.0.40",
            40000},
        {"200 servers of 16 players answering after 100 ms, Speed 5", 200, 16, 100, "127.0.0.41",
            46000},
    };
    bool ok = true;
    // runScenario stands on the left of && so that a failed scenario does not keep the next from
    // running.
    for (const Scenario &scenario : scenarios)
        ok = runScenario(scenario) && ok;
    return ok ? 0 : 1;
}
