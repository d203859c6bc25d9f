#pragma once

#include "wirereplies.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

struct FarmOptions {
    QString masterAddress = QStringLiteral("127.0.0.2");
    int masterPort = 27650;
    bool masterSilent = false;
    int masterDelayMs = 0;
    int masterRecords = RecordsPerFullMasterDatagram; // records per master datagram

    QString serverAddress; // empty: the master's address
    int firstPort = 28000;
    int serverCount = 100;
    std::optional<int> playersPerServer; // empty: varied per server
    int delayMs = 0;
    int silentCount = 0;
    int refusedCount = 0;
    int malformedCount = 0;
    bool vary = false;
    uint64_t seed = 1;
    int lifetimeSeconds = 600;
};

struct FarmOptionsResult {
    std::optional<FarmOptions> options;
    // Set when the program is to end at once: the text to print and the exit code.
    QString message;
    int exitCode = 0;
};

FarmOptionsResult parseFarmOptions(const QStringList &arguments);
