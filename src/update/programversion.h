#pragma once

#include <QString>

// The running version, the one the update check compares and the About box shows.
struct ProgramVersion {
    int majorPart = 0;
    int minorPart = 0;
    int revisionPart = 0;
};

inline constexpr ProgramVersion RunningVersion{1, 1, 1};

inline QString runningVersionText()
{
    return QStringLiteral("%1.%2.%3")
        .arg(RunningVersion.majorPart)
        .arg(RunningVersion.minorPart)
        .arg(RunningVersion.revisionPart);
}
