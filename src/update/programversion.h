#pragma once

#include <QString>

// The running program's version: shown by the About box, compared by the update check.
struct ProgramVersion {
    int major = 0;
    int minor = 0;
    int revision = 0;
};

inline constexpr ProgramVersion RunningVersion{1, 1, 1};

inline QString runningVersionText()
{
    return QStringLiteral("%1.%2.%3")
        .arg(RunningVersion.major)
        .arg(RunningVersion.minor)
        .arg(RunningVersion.revision);
}
