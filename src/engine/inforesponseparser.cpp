#include "inforesponseparser.h"

#include "numbers.h"
#include "statusprotocol.h"
#include "stringpart.h"

#include <QByteArrayView>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace {

constexpr char Nul = '\0';
constexpr qsizetype VariableBlockEndNuls = 3;
constexpr uint8_t PlayerListEndMarker = 32; // the client number that follows the last player
constexpr qsizetype DroppedTrailingBytes = 3;
constexpr qsizetype TokenizerSkipFrom = 4; // the first cut looks for a NUL from the fifth byte on
constexpr qsizetype ShortestVariableBlock = 6;
constexpr qsizetype PlayerFixedBytes = 7; // client number, ping, rate

QString latin1(QByteArrayView bytes)
{
    return QString::fromLatin1(bytes.data(), bytes.size());
}

// The texts of one block, converted from Latin-1 once and handed out as parts of that one
// string, sharing its storage: one allocation per block rather than one per name and value.
// Every part stays terminated, as the 00 that ends it on the wire is converted along with it.
class SharedTexts {
public:
    SharedTexts(QByteArrayView block, qsizetype from, qsizetype to)
        : m_from(from)
        , m_texts(latin1(block.sliced(from, to - from)))
    {
    }

    // The text at block positions [from, to), which must lie within the converted range.
    QString text(qsizetype from, qsizetype to) const
    {
        return sharedPart(m_texts, from - m_from, to - from);
    }

private:
    qsizetype m_from;
    QString m_texts;
};

// memchr straight away: this runs once per text, and Qt's indexOf wraps a call around it.
qsizetype indexOfNul(QByteArrayView data, qsizetype from)
{
    if (from >= data.size())
        return -1;
    const void *at = std::memchr(data.data() + from, Nul, static_cast<size_t>(data.size() - from));
    return at ? static_cast<const char *>(at) - data.data() : -1;
}

// The first run of `length` 00 bytes.
qsizetype indexOfNulRun(QByteArrayView data, qsizetype length)
{
    for (qsizetype at, from = 0; (at = indexOfNul(data, from)) >= 0; from = at + 1) {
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

// Where the name/value list really ends: walking name, value, name, value from `from`, the
// position of the first empty name, when the 00 after it is there too. The last value's
// 00, the empty name and that 00 are the three that end the block, also where an empty
// last value or a first player with client number 0 puts more 00 bytes beside them.
qsizetype endOfNameValueList(QByteArrayView data, qsizetype from)
{
    for (bool isName = true;; isName = !isName) {
        const qsizetype end = indexOfNul(data, from);
        if (end < 0)
            return -1;
        if (isName && end == from)
            return end + 1 < data.size() && data[end + 1] == Nul ? end : -1;
        from = end + 1;
    }
}

// The variables end at the three 00 bytes that close the name/value list, found by the walk
// when the datagram began with our header (the list starts after the protocol version's
// last byte), otherwise at the first three 00 in a row. Without either, the whole datagram
// is the variable block and the player block starts at its third byte.
Blocks splitBlocks(QByteArrayView data, bool headerRemoved)
{
    qsizetype end = -1;
    if (headerRemoved && !data.isEmpty()) {
        if (const qsizetype emptyName = endOfNameValueList(data, 1); emptyName >= 0)
            end = emptyName - 1;
    }
    if (end < 0)
        end = indexOfNulRun(data, VariableBlockEndNuls);
    if (end < 0)
        return {data, withoutTrailingBytes(data.sliced(std::min<qsizetype>(2, data.size())))};
    return {data.first(end), withoutTrailingBytes(data.sliced(end + VariableBlockEndNuls))};
}

// For a name as long as the key. Keys are lower-case ASCII, and no other Latin-1 letter
// lower-cases to ASCII, so an ASCII comparison equals comparing the lower-cased name.
bool isKey(QByteArrayView name, QByteArrayView key)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != key[i])
            return false;
    }
    return true;
}

enum class Key { Other, MaxPlayers, Name, Map, GameType, GameName, UsePass };

Key keyOf(QByteArrayView name)
{
    static constexpr std::array<std::pair<QByteArrayView, Key>, 6> Keys{{
        {"si_maxplayers", Key::MaxPlayers},
        {"si_name", Key::Name},
        {"si_map", Key::Map},
        {"si_gametype", Key::GameType},
        {"gamename", Key::GameName},
        {"si_usepass", Key::UsePass},
    }};
    // No two keys have the same length, so the length picks the one key worth comparing.
    for (const auto &[text, key] : Keys) {
        if (text.size() == name.size())
            return isKey(name, text) ? key : Key::Other;
    }
    return Key::Other;
}

void takeVariable(ParsedReply &reply, QByteArrayView name, const QString &value)
{
    switch (keyOf(name)) {
    case Key::MaxPlayers:
        if (const auto maxPlayers = toInt16(LeadingNumber(value)))
            reply.MaxPlayers = *maxPlayers;
        break;
    case Key::Name: reply.Name = value; break;
    case Key::Map: reply.Map = value; break;
    case Key::GameType: reply.GameType = value; break;
    case Key::GameName: reply.GameName = value; break;
    case Key::UsePass:
        reply.PasswordMark = LeadingNumber(value) == 1 ? QStringLiteral("*") : QString();
        break;
    case Key::Other: break;
    }
}

// Tokens are the texts that follow a NUL: the text before the first NUL is never one.
// Names and values alternate from the first token on. The NULs are found first so that
// the list is allocated once, at its exact size.
void readVariables(ParsedReply &reply, QByteArrayView block)
{
    QStringList &vars = reply.Vars.Vars;
    std::array<qsizetype, MaxVariableTokens + 1> nuls; // the last one only ends a token
    qsizetype nulCount = 0;
    for (qsizetype at = indexOfNul(block, 0); at >= 0 && nulCount < qsizetype(nuls.size());
         at = indexOfNul(block, at + 1))
        nuls[nulCount++] = at;
    if (nulCount == 0) {
        vars.append(latin1(block));
        return;
    }
    const qsizetype count = std::min<qsizetype>(nulCount, MaxVariableTokens);
    const auto tokenEnd
        = [&](qsizetype i) { return i + 1 < nulCount ? nuls[i + 1] : block.size(); };
    const SharedTexts texts(block, nuls[0] + 1, tokenEnd(count - 1));
    vars.reserve(count);
    vars.resize(count);
    QString *token = vars.data();
    QByteArrayView name;
    for (qsizetype i = 0; i < count; ++i, ++token) {
        const qsizetype start = nuls[i] + 1;
        const qsizetype end = tokenEnd(i);
        *token = texts.text(start, end);
        if (i % 2 == 0)
            name = block.sliced(start, end - start);
        else
            takeVariable(reply, name, *token);
    }
}

// Where one record lies in the player block: its fixed bytes at `start`, its name ended
// by the 00 at `nameEnd` and its clan by the 00 at `clanEnd`.
struct RecordBounds {
    qsizetype start;
    qsizetype nameEnd;
    qsizetype clanEnd;
};

using RecordList = std::array<RecordBounds, MaxPlayerRecords>;

// A record is read while its fixed bytes and both of its 00 bytes lie inside the block and
// its client number is not the end marker. The records are located before any is built, so
// that `Records` is allocated once.
qsizetype locateRecords(QByteArrayView block, RecordList &records)
{
    qsizetype count = 0;
    qsizetype position = 0;
    while (count < MaxPlayerRecords && block.size() - position >= PlayerFixedBytes
        && static_cast<uint8_t>(block[position]) != PlayerListEndMarker) {
        const qsizetype nameEnd = indexOfNul(block, position + PlayerFixedBytes);
        const qsizetype clanEnd = nameEnd < 0 ? -1 : indexOfNul(block, nameEnd + 1);
        if (clanEnd < 0)
            break;
        records[count++] = {position, nameEnd, clanEnd};
        position = clanEnd + 1;
    }
    return count;
}

void readPlayers(
    ParsedReply &reply, QByteArrayView block, const std::function<void()> &afterEachPlayer)
{
    RecordList bounds;
    const qsizetype count = locateRecords(block, bounds);
    if (count == 0)
        return;
    const SharedTexts texts(block, bounds[0].start + PlayerFixedBytes, bounds[count - 1].clanEnd);
    reply.Records.reserve(count);
    reply.Records.resize(count);
    PlayerRecord *record = reply.Records.data();
    for (qsizetype i = 0; i < count; ++i, ++record) {
        const RecordBounds &at = bounds[i];
        const auto byte
            = [&](qsizetype offset) { return static_cast<uint8_t>(block[at.start + offset]); };
        record->ClientNum = byte(0);
        record->Ping = byte(1) + 256 * byte(2);
        record->Rate = byte(3) + 256 * byte(4);
        record->Name = texts.text(at.start + PlayerFixedBytes, at.nameEnd);
        record->Clan = texts.text(at.nameEnd + 1, at.clanEnd);

        if (record->Ping == 0)
            ++reply.BotCount;
        ++reply.RecordCount;
        if (afterEachPlayer)
            afterEachPlayer();
    }
}

}

ParsedReply parseInfoResponse(
    QByteArray data, int ping, const std::function<void()> &afterEachPlayer)
{
    QByteArray storage;
    const Blocks blocks = splitBlocks(
        withoutInfoResponseHeaders(data, storage), startsWithInfoResponseHeader(data));

    ParsedReply reply;
    reply.Ping = static_cast<int16_t>(std::clamp(ping, -32768, MaxPingShown));

    QByteArrayView variables = blocks.variables;
    if (const qsizetype cut = indexOfNul(variables, TokenizerSkipFrom); cut >= 0)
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
