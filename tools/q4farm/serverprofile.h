#pragma once

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <optional>

// What one farm server says about itself; texts are 8-bit, as on the wire.
struct ServerProfile {
    int index = 0;
    uint64_t seed = 0;
    uint8_t protocolMinor = 0x3E; // 2.62; 0x55 is 2.85
    QByteArray name;
    QByteArray gameType;
    QList<QByteArray> maps; // the rotation of its game type
    int mapIndex = 0;
    int maxPlayers = 0;
    int players = 0;
    bool password = false;
    bool withBots = false;
    bool punkbuster = false;
    QByteArray gameName;
    QByteArray fsGame;
    QByteArray version;
    int fragLimit = 0;
    int timeLimit = 0;
    bool emptyLastValue = false; // the variables end with an empty value
};

struct FarmPlayer {
    uint8_t clientNum = 0;
    uint16_t ping = 0; // 0 is a bot
    uint32_t rate = 0;
    QByteArray name;
    QByteArray clan;
};

// Both are pure functions of their arguments: the same seed builds the same farm.
ServerProfile makeServerProfile(uint64_t seed, int index, std::optional<int> playersPerServer);
FarmPlayer makePlayer(const ServerProfile &server, int slot);
