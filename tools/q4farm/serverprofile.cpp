/*
 * Invents the game servers and their players from a seed. A server's draws come from a stream
 * keyed by seed and index, a player's from one keyed by the slot as well, so any player can be
 * made alone and in any order. Within one function all draws share a stream: adding, removing or
 * moving one shifts those after it and changes what a given seed builds.
 */
#include "serverprofile.h"

#include "farmrandom.h"

#include <algorithm>

namespace {

const char *const Words[] = {"Red", "Blue", "Frag", "Rail", "Quad", "Strogg", "Arena", "Hell",
    "Storm", "Night", "Rocket", "Plasma", "Iron", "Dark", "Elite", "Gib"};
const char *const ServerWords[] = {"Server", "Arena", "Zone", "House", "Pit", "Clan", "Cup"};
// Latin-1 bytes, one character each.
const char *const LatinWords[] = {"Z\xFCrich", "M\xF8ller", "K\xF6ln",
    "Fran\xE7"
    "ais",
    "\xC5s",
    "Espa\xF1"
    "a",
    "\xC9lite", "Gro\xDF"};
const char *const PlayerNames[] = {"Kane", "Rhino", "Sledge", "Anderson", "Morris", "Bidwell",
    "Cortez", "Voss", "Strauss", "Fragger", "Camper", "n00b", "Sniper", "Ghost", "Viper", "Blaze",
    "Tank", "Railer", "Dr. Gib", "Slayer"};
// No escape here is followed by a hex digit, which it would swallow; "Fran\xE7" "ais" above is
// split for that reason.
const char *const LatinPlayerNames[] = {"J\xFCrgen", "Bj\xF6rn", "\xC5sa", "\xC9mile", "Se\xF1or",
    "\xD8yvind", "Fran\xE7ois", "Mu\xDF"};
const char *const BotNames[] = {"Sarge", "Grunt", "Tactical", "Berserker", "Gladiator"};
const char *const Clans[]
    = {"[RG]", "^4[EU]^7", "=PK=", "|SH|", "^1<3^7", "[SKY]", "-=Q4=-", "^2NS^7"};
const char *const DeathmatchMaps[]
    = {"mp/q4dm1", "mp/q4dm2", "mp/q4dm3", "mp/q4dm4", "mp/q4dm5", "mp/q4dm6", "mp/q4dm7"};
const char *const CtfMaps[] = {"mp/q4ctf1", "mp/q4ctf2", "mp/q4ctf3", "mp/q4ctf4", "mp/q4ctf5"};
// Entries are picked with equal chance, so the repeated 16 comes up twice as often as the others.
const int MaxPlayerChoices[] = {8, 10, 12, 16, 16, 20, 24, 32};
// Real rates. Most fit 16 bits; the few above leave their record without a 00 00 pair.
const uint32_t Rates[] = {8000, 16000, 25000, 25000, 30000, 65535};
const uint32_t HighRates[] = {90000, 100000, 131072, 250000};

QByteArray colourCode(FarmRandom &random)
{
    return QByteArray("^") + char('0' + random.below(10));
}

// The number at the end keeps names distinct between servers. The second chance applies only to
// what the first leaves over: 5% Latin-1 names, 57% with colour codes, 38% plain.
QByteArray serverName(FarmRandom &random, int index)
{
    const QByteArray number = QByteArray::number(index + 1);
    const QByteArray second = random.pick(ServerWords);
    if (random.chance(5))
        return QByteArray(random.pick(LatinWords)) + ' ' + second + ' ' + number;
    if (random.chance(60))
        return colourCode(random) + random.pick(Words) + "^7" + second + ' ' + number;
    return QByteArray(random.pick(Words)) + ' ' + second + ' ' + number;
}

template<int N> QList<QByteArray> rotation(const char *const (&maps)[N])
{
    return QList<QByteArray>(std::begin(maps), std::end(maps));
}

} // namespace

ServerProfile makeServerProfile(uint64_t seed, int index, std::optional<int> playersPerServer)
{
    // The added 1 matters: mix() multiplies this value, and a 0 would drop out and leave the bare
    // seed.
    FarmRandom random(FarmRandom::mix(seed, static_cast<uint64_t>(index) + 1));
    ServerProfile server;
    server.index = index;
    server.seed = seed;
    server.protocolMinor = random.chance(25) ? 0x55 : 0x3E;
    server.name = serverName(random, index);

    // One draw decides both type and maps: 35% DM, 20% Team DM, 15% Tourney, 20% CTF and 10% Arena
    // CTF. The cut at 70 for the maps must stay where the CTF types begin.
    const int kind = random.below(100);
    const bool tourney = kind >= 55 && kind < 70;
    server.gameType = kind < 35 ? "DM"
        : kind < 55             ? "Team DM"
        : tourney               ? "Tourney"
        : kind < 90             ? "CTF"
                                : "Arena CTF";
    server.maps = kind < 70 ? rotation(DeathmatchMaps) : rotation(CtfMaps);
    server.mapIndex = random.below(static_cast<int>(server.maps.size()));

    server.maxPlayers = tourney ? (random.chance(50) ? 2 : 4) : random.pick(MaxPlayerChoices);
    if (playersPerServer) {
        server.players = *playersPerServer;
        // Raises the maximum where needed, so the player count never exceeds it: 40 players on a
        // server drawn with 16 places make it 40.
        server.maxPlayers = std::max(server.maxPlayers, server.players);
    } else {
        // 5% of the servers are empty and 5% full; the rest get any count from 0 to the maximum,
        // both included.
        const int occupancy = random.below(100);
        server.players = occupancy < 5 ? 0
            : occupancy < 10           ? server.maxPlayers
                                       : random.below(server.maxPlayers + 1);
    }

    server.password = random.chance(6);
    server.withBots = random.chance(6);
    server.punkbuster = random.chance(30);
    const bool q4max = random.chance(15);
    server.gameName = q4max ? "q4max" : "baseQUAKE4-1";
    server.fsGame = q4max ? "q4max" : "";
    // Follows the protocol number drawn above, so the two agree in every profile.
    server.version = server.protocolMinor == 0x55 ? "Quake4 V1.4.2 linux-x86 Oct 15 2007"
                                                  : "Quake4 V1.3.2 win-x86 Aug 22 2006";
    server.fragLimit = tourney ? 0 : 10 * (1 + random.below(10));
    server.timeLimit = 5 * (1 + random.below(6));
    server.emptyLastValue = random.chance(15);
    return server;
}

FarmPlayer makePlayer(const ServerProfile &server, int slot)
{
    // The slot also gets 1 added, because mix() takes 0 for a missing third value and slot 0 would
    // otherwise repeat the server's own stream.
    FarmRandom random(FarmRandom::mix(
        server.seed, static_cast<uint64_t>(server.index) + 1, static_cast<uint64_t>(slot) + 1));
    FarmPlayer player;
    player.clientNum = static_cast<uint8_t>(slot);
    player.rate = random.pick(Rates);
    if (server.withBots && random.chance(50)) {
        // Other players get a ping of 15 to 264, so 0 occurs only on bots. The early return also
        // leaves bots without a clan.
        player.ping = 0;
        player.name = QByteArray("[BOT] ") + random.pick(BotNames) + QByteArray::number(slot);
        return player;
    }
    player.ping = static_cast<uint16_t>(15 + random.below(250));
    if (random.chance(5))
        player.name = random.pick(LatinPlayerNames);
    else if (random.chance(30))
        player.name = colourCode(random) + random.pick(PlayerNames) + colourCode(random)
            + random.pick(Words);
    else
        player.name = random.pick(PlayerNames);
    // No name in the tables ends in a digit, so the slot number keeps names unique within a
    // server.
    player.name += QByteArray::number(slot);
    if (random.chance(30))
        player.clan = random.pick(Clans);
    // Replaces the rate drawn at the top for about one player in ten who is not a bot.
    if (random.chance(10))
        player.rate = random.pick(HighRates);
    return player;
}
