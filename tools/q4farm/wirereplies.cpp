/*
 * Recognizes the two requests a server browser sends and builds the datagrams that answer them,
 * sound or deliberately damaged. A status reply is put together in wire order: header, challenge
 * and protocol, then variables, two 00 bytes, players and the end record. The damaged replies
 * reuse these pieces and cut, drop or replace a part. No state is kept here between calls, so a
 * caller makes a server change over time by passing a growing answersBefore.
 */
#include "wirereplies.h"

#include "farmrandom.h"

namespace {

// The sizes are given by hand because the literals contain 00 bytes, which belong to the format
// and would end a plain C string.
constexpr QByteArrayView MasterRequest("\xFF\xFFgetServers\0\0\0\0\0\0\0\0\0", 21);
constexpr QByteArrayView MasterReplyHeader("\xFF\xFFservers\0", 10);
constexpr QByteArrayView StatusRequestHeader("\xFF\xFFgetInfo\0", 10);
constexpr QByteArrayView InfoResponseHeader("\xFF\xFFinfoResponse\0", 15);
// Client number 32 (one past the last slot) and the mask that follow the last player.
constexpr QByteArrayView PlayerListEnd("\x20\x01\x00\x00\x00", 5);
constexpr qsizetype MaxDatagramSize = 65507;

// Writes the low byte first and drops bits above the requested width: 0x6D64 with 2 bytes becomes
// 64 6D. At most 4 bytes may be asked for, since shifting a 32-bit value by 32 or more is
// undefined.
void appendLittleEndian(QByteArray &out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void appendText(QByteArray &out, QByteArrayView text)
{
    out.append(text);
    out.append('\0');
}

QByteArray headerAndProtocol(const ServerProfile &server)
{
    QByteArray out(InfoResponseHeader.data(), InfoResponseHeader.size());
    out.append(QByteArray(ChallengeSize, '\0'));
    // With the default minor 0x3E the value is 0x0002003E, sent as 3E 00 02 00.
    appendLittleEndian(out, 0x00020000u | server.protocolMinor, 4);
    return out;
}

// Every variable up to and including the last value's 00. When the last value is empty,
// the 00 bytes after the last name are four (five before a player with client number 0).
QByteArray variables(const ServerProfile &server, int mapIndex)
{
    QByteArray out;
    auto add = [&out](QByteArrayView name, QByteArrayView value) {
        appendText(out, name);
        appendText(out, value);
    };
    // The empty value puts two 00 bytes in a row before si_name, so a pair of zeros alone does not
    // mark the end of the list.
    add("sv_punkbuster", "");
    add("si_name", server.name);
    // The modulo lets callers pass an index that keeps growing: with 3 maps, index 4 gives map 1.
    // The rotation must not be empty and the index must not be negative.
    add("si_map", server.maps.at(mapIndex % server.maps.size()));
    add("si_maxplayers", QByteArray::number(server.maxPlayers));
    add("si_gametype", server.gameType);
    add("gamename", server.gameName);
    add("si_usepass", server.password ? "1" : "0");
    add("fs_game", server.fsGame);
    add("si_version", server.version);
    add("net_serverPunkbusterEnabled", server.punkbuster ? "1" : "0");
    add("net_serverDedicated", "1");
    add("si_fragLimit", QByteArray::number(server.fragLimit));
    add("si_timeLimit", QByteArray::number(server.timeLimit));
    if (server.gameType.contains("CTF"))
        add("si_captureLimit", "8");
    add("si_spectators", "1");
    add("si_pure", "1");
    if (server.emptyLastValue)
        add("si_serverURL", "");
    return out;
}

void appendPlayer(QByteArray &out, const FarmPlayer &player)
{
    out.append(static_cast<char>(player.clientNum));
    appendLittleEndian(out, player.ping, 2);
    appendLittleEndian(out, player.rate, 4);
    appendText(out, player.name);
    appendText(out, player.clan);
}

} // namespace

bool isMasterRequest(QByteArrayView datagram)
{
    return datagram == MasterRequest;
}

// Longer datagrams are accepted and their extra bytes ignored. The result points into the caller's
// datagram, so it must not outlive that buffer.
QByteArrayView statusRequestChallenge(QByteArrayView datagram)
{
    if (datagram.size() < StatusRequestSize || !datagram.startsWith(StatusRequestHeader))
        return {};
    return datagram.sliced(StatusRequestHeader.size(), ChallengeSize);
}

QList<QByteArray> masterReplyDatagrams(const QList<ListedServer> &servers, int recordsPerDatagram)
{
    QList<QByteArray> datagrams;
    qsizetype next = 0;
    // 231 records give 10 + 6 * 231 = 1396 bytes, just over the limit, while 230 give 1390.
    // recordsPerDatagram must be at least 1, or next would never advance.
    const qsizetype fullSize = MasterReplyHeader.size() + 6 * qsizetype(recordsPerDatagram);
    // A full datagram of more than 1395 bytes says "more follow", so such a list that fills
    // its last one exactly ends with a datagram of the header alone. Smaller datagrams say
    // nothing: the list simply stops. An empty list is the header alone.
    const bool fullSaysMore = fullSize > LastMasterDatagramMaxSize;
    // The body runs before the test so that an empty list still yields one datagram. With 462
    // servers at 231 each, the sizes are 1396, 1396 and 10.
    do {
        QByteArray datagram(MasterReplyHeader.data(), MasterReplyHeader.size());
        const qsizetype end = std::min(servers.size(), next + recordsPerDatagram);
        for (; next < end; ++next) {
            const ListedServer &server = servers.at(next);
            // The address goes high byte first, unlike the port: 0x0A000001 becomes 0A 00 00 01.
            for (int shift = 24; shift >= 0; shift -= 8)
                datagram.append(static_cast<char>((server.address >> shift) & 0xFF));
            appendLittleEndian(datagram, server.port, 2);
        }
        datagrams.append(datagram);
    } while (next < servers.size() || (fullSaysMore && datagrams.constLast().size() == fullSize));
    return datagrams;
}

QByteArray infoResponse(const ServerProfile &server, int answersBefore)
{
    QByteArray out = headerAndProtocol(server);
    out.append(variables(server, server.mapIndex + answersBefore));
    out.append(QByteArrayView("\0\0", 2));
    // The count cycles through 0 to maxPlayers inclusive: from 15 of 16, later answers have 16, 0,
    // 1 players.
    const int players = (server.players + answersBefore) % (server.maxPlayers + 1);
    for (int slot = 0; slot < players; ++slot)
        appendPlayer(out, makePlayer(server, slot));
    out.append(PlayerListEnd);
    return out;
}

QByteArray malformedResponse(const ServerProfile &server, Malformation kind)
{
    switch (kind) {
    case Malformation::Truncated: {
        const QByteArray whole = infoResponse(server);
        // The header stays whole and half of the rest is kept, rounded down: 415 bytes become 15 +
        // 200 = 215.
        return whole.left(
            InfoResponseHeader.size() + (whole.size() - InfoResponseHeader.size()) / 2);
    }
    case Malformation::NoThreeZeros:
        return headerAndProtocol(server) + variables(server, server.mapIndex);
    case Malformation::OtherChallenge: return infoResponse(server);
    case Malformation::HugeGarbage: {
        QByteArray out = headerAndProtocol(server);
        FarmRandom random(
            FarmRandom::mix(server.seed, static_cast<uint64_t>(server.index) + 1, 0xBAD));
        // The random bytes start after a well-formed header, challenge and protocol, and fill the
        // datagram up to the largest UDP payload over IPv4.
        while (out.size() < MaxDatagramSize)
            out.append(static_cast<char>(random.next() & 0xFF));
        return out;
    }
    case Malformation::UnendedPlayerName: {
        QByteArray out = headerAndProtocol(server);
        out.append(variables(server, server.mapIndex));
        out.append(QByteArrayView("\0\0", 2));
        FarmPlayer player = makePlayer(server, 0);
        // A ping of 0 would mark a bot, so this record is a human's whatever makePlayer chose.
        player.ping = 50;
        // The fields are written one by one because appendPlayer would end the name with 00. Here
        // the datagram stops inside the name, with no clan or end record.
        out.append(static_cast<char>(player.clientNum));
        appendLittleEndian(out, player.ping, 2);
        appendLittleEndian(out, player.rate, 4);
        out.append(QByteArrayView("Unended player name ^1without its 00 byte"));
        return out;
    }
    // Count is not a kind of damage, so it falls through to the empty result.
    case Malformation::Count: break;
    }
    return {};
}
