// A whole master query against the loopback farm, timed from "Query Masters" to "Done".
// Prints wall time, CPU time per reply, peak memory and the rows shown; asserts nothing.
#include "query/queryengine.h"
#include "engine/settingkeys.h"
#include "engine/settingsstore.h"
#include "lists/listmodel.h"
#include "platform/prompts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

namespace {

class NoPrompts final : public Prompts {
public:
    Answer message(const QString &, Buttons, Icon, const QString &) override
    {
        return Answer::Cancel;
    }
    std::optional<QString> input(const QString &, const QString &, const QString &, bool) override
    {
        return std::nullopt;
    }
};

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

long peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

struct Scenario {
    const char *title;
    int servers;
    int players;
    int delayMs;
    const char *master;
    int firstPort;
};

bool runScenario(const Scenario &scenario, int startPort)
{
    QProcess farm;
    farm.start(QStringLiteral(SENTREL_FARM_PROGRAM),
        {"--master", scenario.master, "--servers", QString::number(scenario.servers), "--players",
            QString::number(scenario.players), "--delay-ms", QString::number(scenario.delayMs),
            "--first-port", QString::number(scenario.firstPort), "--lifetime-s", "120"});
    if (!farm.waitForReadyRead(20000) || !farm.readLine().startsWith("ready")) {
        std::printf("%s: the farm did not start\n", scenario.title);
        return false;
    }
    MasterQuery::saveSetting(SettingKeys::MasterServer, QString::fromLatin1(scenario.master));
    MasterQuery::saveSetting(SettingKeys::Speed, QStringLiteral("5"));
    MasterQuery::saveSetting(SettingKeys::StartPort, QString::number(startPort));

    ListModel servers, players, panePlayers, paneVars;
    QueryTexts texts;
    texts.DoneText = QStringLiteral("Done");
    NoPrompts prompts;
    QueryEngine engine({servers, players, panePlayers, paneVars}, texts, prompts);

    QEventLoop loop;
    QObject::connect(&engine, &QueryEngine::stateChanged, &loop, [&] {
        if (engine.state().lblStatus == texts.DoneText || !engine.queryRunning())
            QTimer::singleShot(0, &loop, &QEventLoop::quit);
    });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);

    const double cpuBefore = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QTimer::singleShot(0, &engine, &QueryEngine::cmdGet_Click);
    loop.exec();
    const double seconds = static_cast<double>(wall.elapsed()) / 1000.0;
    const double cpu = cpuSeconds() - cpuBefore;
    const int replies = engine.stores().ltvServerList.rowCount();

    std::printf("%s\n", scenario.title);
    std::printf("  status %s after %.3f s wall, %.3f s CPU (%.0f%% of wall)\n",
        qPrintable(engine.state().lblStatus), seconds, cpu, 100.0 * cpu / seconds);
    std::printf("  %d of %d servers, %d players shown; %.1f us CPU per reply\n", servers.rowCount(),
        scenario.servers, players.rowCount(), replies > 0 ? 1e6 * cpu / replies : 0.0);
    std::printf("  peak resident memory so far %ld MB\n", peakMegabytes());
    farm.kill();
    farm.waitForFinished();
    if (engine.state().lblStatus != texts.DoneText) {
        std::printf("  FAILED: the query did not end \"%s\"\n", qPrintable(texts.DoneText));
        return false;
    }
    return true;
}

}

int main(int argc, char **argv)
{
    QTemporaryDir folders;
    qputenv("XDG_CONFIG_HOME", (folders.path() + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (folders.path() + "/data").toLocal8Bit());
    QCoreApplication app(argc, argv);

    const Scenario scenarios[] = {
        {"5,000 servers of 16 players answering at once, Speed 5", 5000, 16, 0, "127.0.0.40",
            40000},
        {"200 servers of 16 players answering after 100 ms, Speed 5", 200, 16, 100, "127.0.0.41",
            46000},
    };
    bool ok = true;
    for (const Scenario &scenario : scenarios)
        ok = runScenario(scenario, 38000) && ok;
    return ok ? 0 : 1;
}
