#include "inforesponseparser.h"

#include "numbers.h"
#include "statusprotocol.h"

#include <QByteArrayView>

#include <algorithm>

namespace {

constexpr char Nul = '\0';
constexpr qsizetype VariableBlockEndNuls = 3;
constexpr qsizetype RecordMarkerNuls = 2; // a record is read while 00 00 lies ahead
constexpr qsizetype DroppedTrailingBytes = 3;
constexpr qsizetype TokenizerSkipFrom = 4; // the first cut looks for a NUL from the fifth byte on
constexpr qsizetype ShortestVariableBlock = 6;
constexpr qsizetype PlayerFixedBytes = 7; // client number, ping, rate

QString latin1(QByteArrayView bytes) { return QString::fromLatin1(bytes.data(), bytes.size()); }

// The first run of `length` 00 bytes at or after `from`, by memchr rather than a substring search.
qsizetype indexOfNulRun(QByteArrayView data, qsizetype length, qsizetype from = 0)
{
    for (qsizetype at; (at = data.indexOf(Nul, from)) >= 0; from = at + 1) {
        qsizetype run = 1;
        while (run < length && at + run < data.size() && data[at + run] == Nul)
            ++run;
        if (run == length)
            return at;
        if (at + run >= data.size())
            return -1;
        at += run - 1;
    }
    return -1;
}

QByteArrayView withoutTrailingBytes(QByteArrayView block)
{
    return block.size() < DroppedTrailingBytes ? QByteArrayView()
                                               : block.chopped(DroppedTrailingBytes);
}

struct Blocks {
    QByteArrayView variables;
    QByteArrayView players;
};

// The variables end at the first three 00 in a row; without them, the whole datagram is
// the variable block and the player block starts at its third byte.
Blocks splitBlocks(QByteArrayView data)
{
    const qsizetype end = indexOfNulRun(data, VariableBlockEndNuls);
    if (end < 0)
        return { data, withoutTrailingBytes(data.sliced(std::min<qsizetype>(2, data.size()))) };
    return { data.first(end), withoutTrailingBytes(data.sliced(end + VariableBlockEndNuls)) };
}

// Keys are lower-case ASCII, and no other Latin-1 letter lower-cases to ASCII, so an ASCII
// comparison equals comparing the lower-cased name.
bool isKey(QByteArrayView name, QByteArrayView key)
{
    if (name.size() != key.size())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != key[i])
            return false;
    }
    return true;
}

void takeVariable(ParsedReply& reply, QByteArrayView name, const QString& value)
{
    if (isKey(name, QByteArrayView("si_maxplayers"))) {
        if (const auto maxPlayers = toInt16(LeadingNumber(value)))
            reply.MaxPlayers = *maxPlayers;
    } else if (isKey(name, QByteArrayView("si_name"))) {
        reply.Name = value;
    } else if (isKey(name, QByteArrayView("si_map"))) {
        reply.Map = value;
    } else if (isKey(name, QByteArrayView("si_gametype"))) {
        reply.GameType = value;
    } else if (isKey(name, QByteArrayView("gamename"))) {
        reply.GameName = value;
    } else if (isKey(name, QByteArrayView("si_usepass"))) {
        reply.PasswordMark = LeadingNumber(value) == 1 ? QStringLiteral("*") : QString();
    }
}

// Tokens are the texts that follow a NUL: the text before the first NUL is never one.
// Names and values alternate from the first token on.
void readVariables(ParsedReply& reply, QByteArrayView block)
{
    qsizetype start = block.indexOf(Nul);
    if (start < 0) {
        reply.Vars.Vars.append(latin1(block));
        return;
    }
    reply.Vars.Vars.reserve(64);
    QByteArrayView name;
    while (reply.Vars.Vars.size() < MaxVariableTokens) {
        const qsizetype end = block.indexOf(Nul, start + 1);
        const QByteArrayView token
            = end < 0 ? block.sliced(start + 1) : block.sliced(start + 1, end - start - 1);
        const bool isName = reply.Vars.Vars.size() % 2 == 0;
        reply.Vars.Vars.append(latin1(token));
        if (isName)
            name = token;
        else
            takeVariable(reply, name, reply.Vars.Vars.constLast());
        if (end < 0)
            break;
        start = end;
    }
}

// The first place at or after a position where 00 00 occurs, remembered so that the
// record loop searches the block once rather than once per record.
class MarkerFinder {
public:
    explicit MarkerFinder(QByteArrayView block)
        : m_block(block)
    {
    }

    // Positions asked for never move backwards.
    bool occursFrom(qsizetype position)
    {
        if (!m_searched || (m_found >= 0 && m_found < position)) {
            m_found = indexOfNulRun(m_block, RecordMarkerNuls, position);
            m_searched = true;
        }
        return m_found >= 0;
    }

private:
    QByteArrayView m_block;
    qsizetype m_found = -1;
    bool m_searched = false;
};

void readPlayers(
    ParsedReply& reply, QByteArrayView block, const std::function<void()>& afterEachPlayer)
{
    reply.Records.reserve(32);
    MarkerFinder markers(block);
    qsizetype position = 0;
    while (reply.RecordCount < MaxPlayerRecords && markers.occursFrom(position)) {
        if (block.size() - position < PlayerFixedBytes)
            break;
        const qsizetype nameEnd = block.indexOf(Nul, position + PlayerFixedBytes);
        const qsizetype clanEnd = nameEnd < 0 ? -1 : block.indexOf(Nul, nameEnd + 1);
        if (clanEnd < 0)
            break;
        const auto byte
            = [&](qsizetype offset) { return static_cast<uint8_t>(block[position + offset]); };
        PlayerRecord record;
        record.ClientNum = byte(0);
        record.Ping = byte(1) + 256 * byte(2);
        record.Rate = byte(3) + 256 * byte(4);
        record.Name = latin1(
            block.sliced(position + PlayerFixedBytes, nameEnd - position - PlayerFixedBytes));
        record.Clan = latin1(block.sliced(nameEnd + 1, clanEnd - nameEnd - 1));
        position = clanEnd + 1;

        if (record.Ping == 0)
            ++reply.BotCount;
        reply.Records.append(std::move(record));
        ++reply.RecordCount;
        if (afterEachPlayer)
            afterEachPlayer();
    }
}

}

ParsedReply parseInfoResponse(
    QByteArray data, int ping, const std::function<void()>& afterEachPlayer)
{
    QByteArray storage;
    const Blocks blocks = splitBlocks(withoutInfoResponseHeaders(data, storage));

    ParsedReply reply;
    reply.Ping = static_cast<int16_t>(std::clamp(ping, -32768, MaxPingShown));

    QByteArrayView variables = blocks.variables;
    if (const qsizetype cut = variables.indexOf(Nul, TokenizerSkipFrom); cut >= 0)
        variables = variables.sliced(cut + 1);
    if (variables.size() < ShortestVariableBlock) {
        reply.TooShort = true;
        return reply;
    }
    readVariables(reply, variables);
    reply.Vars.Count = static_cast<int32_t>(reply.Vars.Vars.size());
    readPlayers(reply, blocks.players, afterEachPlayer);
    return reply;
}
