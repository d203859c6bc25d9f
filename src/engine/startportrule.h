#pragma once

#include <QString>

// The Options dialog's start-port rule. The query sockets of a speed use the start port and
// the span above it; the master socket takes the third port above the highest of them.

// The span of a speed index (0 dial-up .. 5 maximum); 0 for no speed.
int portSpanOfSpeed(int speedIndex);

inline constexpr int HighestStartPort = 65512;
inline constexpr int LowestStartPort = 1024;

struct StartPortBoxes {
    QString startPort;
    QString endPort;
};

// A trailing non-digit is removed (again and again), a leading number above 65512 becomes
// "65512", and the end port is the leading number plus the span plus 3; both boxes empty
// when nothing is left.
StartPortBoxes applyStartPortRule(const QString &startPortText, int span);
