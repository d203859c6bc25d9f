#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

struct PlayerRecord {
    QString Clan; // as received, colour codes included
    QString Name; // as received, colour codes included
    int16_t ClientNum = 0;
    int32_t Rate = 0; // the low 16 bits of the reply's rate
    int32_t Ping = 0; // 0 marks a bot
};

struct ServerPlayers {
    QList<PlayerRecord> Players;
    int32_t Count = 0;
};

// Names and values alternating, in reply order, names in the letter case received.
struct ServerVars {
    QStringList Vars;
    int32_t Count = 0;
};

inline constexpr int MaxPingShown = 999;
inline constexpr int16_t MaxPlayerRecords = 256; // client numbers are one byte
inline constexpr int32_t MaxVariableTokens = 1024;

struct ParsedReply {
    QString Name = QStringLiteral("noname");
    QString Map = QStringLiteral("nomap");
    int16_t MaxPlayers = 0;
    QString GameType = QStringLiteral("DM");
    QString GameName = QStringLiteral("baseQUAKE4-1");
    QString PasswordMark = QStringLiteral(" "); // "*" with a password, "" without, " " unknown
    int16_t Ping = 0;
    QList<PlayerRecord> Records;
    int16_t RecordCount = 0;
    int16_t BotCount = 0;
    ServerVars Vars;
    // The variable block was too short to be a reply: nothing from it is to be shown.
    bool TooShort = false;
};

// Reads one status reply. The datagram is taken by value because afterEachPlayer runs
// after every player record and may yield to the message loop, where the caller's
// buffers can change or another reply can be parsed.
// The texts of a reply share one buffer per block (variables, players): any one of them
// kept keeps its block's buffer, at most twice the datagram's size, alive.
ParsedReply parseInfoResponse(
    QByteArray data, int ping, const std::function<void()> &afterEachPlayer = {});
