#pragma once

// What the two query benchmarks share: the loopback farm they ask, a prompt stand-in, the
// process's own CPU and memory figures, and the report with its verdict.
#include "../tests/query/farmprocess.h"
#include "platform/prompts.h"
#include "scratchfolders.h"

#include <QString>

#include <sys/resource.h>

#include <cstdio>

namespace FarmQueryBench {

struct Scenario {
    const char *title;
    int servers;
    int players;
    int delayMs;
    const char *master;
    int firstPort;
};

// The local ports of the query sockets and the master socket.
inline constexpr int StartPort = 38000;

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

// The farm of one scenario, running from construction until this goes.
class Farm {
public:
    explicit Farm(const Scenario &scenario)
        : m_process(QString::fromLatin1(scenario.master),
            {"--servers", QString::number(scenario.servers), "--players",
                QString::number(scenario.players), "--delay-ms", QString::number(scenario.delayMs),
                "--first-port", QString::number(scenario.firstPort)})
    {
        if (!m_process.ready())
            std::printf(
                "%s: the farm did not start: %s\n", scenario.title, qPrintable(m_process.errors()));
    }

    bool ready() const { return m_process.ready(); }

private:
    FarmProcess m_process;
};

inline double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

inline long peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

struct Outcome {
    QString status;
    double wallSeconds = 0;
    double cpuSeconds = 0;
    int serversShown = 0;
    int playersShown = 0;
    int replies = 0; // rows in the server store
};

// Prints the figures; true when the query ended "Done" with every server of the farm shown.
inline bool report(const Scenario &scenario, const Outcome &outcome)
{
    std::printf("%s\n", scenario.title);
    std::printf("  status %s after %.3f s wall, %.3f s CPU (%.0f%% of wall)\n",
        qPrintable(outcome.status), outcome.wallSeconds, outcome.cpuSeconds,
        100.0 * outcome.cpuSeconds / outcome.wallSeconds);
    std::printf("  %d of %d servers, %d players shown; %.1f us CPU per reply\n",
        outcome.serversShown, scenario.servers, outcome.playersShown,
        outcome.replies > 0 ? 1e6 * outcome.cpuSeconds / outcome.replies : 0.0);
    std::printf("  peak resident memory so far %ld MB\n", peakMegabytes());
    const bool ok
        = outcome.status == QLatin1String("Done") && outcome.serversShown == scenario.servers;
    if (!ok)
        std::printf("  FAILED: the query must end \"Done\" with every server shown\n");
    std::fflush(stdout);
    return ok;
}

}
