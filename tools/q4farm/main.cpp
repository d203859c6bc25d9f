#include "farm.h"
#include "farmoptions.h"

#include <QCoreApplication>
#include <QTimer>

#include <sys/prctl.h>
#include <sys/resource.h>

#include <csignal>

#include <cstdio>

namespace {

// Thousands of servers need a socket each: take all the descriptors the hard limit allows.
void raiseDescriptorLimit()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const FarmOptionsResult parsed = parseFarmOptions(app.arguments());
    if (!parsed.options) {
        std::fputs(
            qPrintable(parsed.message + QLatin1Char('\n')), parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }

    raiseDescriptorLimit();
    // A test that dies before it can stop the farm takes the farm with it.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    Farm farm(*parsed.options);
    const QString error = farm.start();
    if (!error.isEmpty()) {
        std::fprintf(stderr, "q4farm: %s\n", qPrintable(error));
        return 1;
    }
    QTimer::singleShot(parsed.options->lifetimeSeconds * 1000, &app, &QCoreApplication::quit);
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    return app.exec();
}
