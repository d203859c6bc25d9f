/*
 * Checks the request bytes and the parsing of server replies, from raw datagram to named fields,
 * variable tokens and player records. Most tests assemble a datagram with the Reply builder, pass
 * it to parseInfoResponse and compare the ParsedReply; one reply is read from a data file instead.
 * Builder, request and parser share the challenge of the current run, because a header with
 * another challenge is not recognised and stays in the data. The tokenizer drops the first
 * variable pair, so a test that wants its variables read in step has to put a sacrificial pair
 * such as "sv_punkbuster" first.
 */
#include "engine/inforesponseparser.h"
#include "engine/statusprotocol.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Holds what a test sends, not what the parser returns: the rate has its full 32 bits here, while
// a parsed record keeps the low 16.
struct Player {
    int clientNum = 0;
    int ping = 0;
    uint32_t rate = 0;
    QByteArray name;
    QByteArray clan;
};

// Writes the low byte first and cuts off whatever does not fit in size bytes: 0x012C in two bytes
// gives 2C 01.
QByteArray littleEndian(uint32_t value, int size)
{
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    return bytes;
}

// Lays out one record: client number in one byte, ping in two, rate in four, then name and clan,
// each ended by 00. With both texts empty that is nine bytes, the shortest record there can be.
QByteArray playerBytes(const Player &player)
{
    return QByteArray(1, static_cast<char>(player.clientNum)) + littleEndian(player.ping, 2)
        + littleEndian(player.rate, 4) + player.name + '\0' + player.clan + '\0';
}

// A reply as a server sends it: the header, the 00 that is the high byte of the 32-bit
// protocol version, names and values each ended by 00, an empty name and value ending
// the variables, the player records, the end marker (client 32) and a 4-byte os mask.
class Reply {
public:
    explicit Reply(QByteArrayView version = OlderProtocolVersion)
        : m_header(infoResponseHeader(version))
    {
    }

    // Replaces the whole header, for replies whose challenge must not match this run.
    Reply &header(QByteArray bytes)
    {
        m_header = std::move(bytes);
        return *this;
    }
    // Order and duplicates are kept as given, which the tests for repeated keys and for the lost
    // first pair depend on.
    Reply &var(QByteArrayView name, QByteArrayView value)
    {
        m_variables += name.toByteArray() + '\0' + value.toByteArray() + '\0';
        return *this;
    }
    Reply &player(const Player &player)
    {
        m_players += playerBytes(player);
        return *this;
    }
    // Replaces the players added so far and drops the end marker and os mask, so the given bytes
    // are the very end of the datagram. The parser discards its last three bytes, so the block
    // must bring three bytes to lose.
    Reply &playerBlock(QByteArray bytes)
    {
        m_players = std::move(bytes);
        m_trailer.clear();
        return *this;
    }

    QByteArray bytes() const
    {
        // The last value already ends in 00, so the two added here make three in a row, the mark
        // that ends the variables. When the last value is empty, the 00 of its name makes it four.
        return m_header + '\0' + m_variables + QByteArray(2, '\0') + m_players + m_trailer;
    }

private:
    QByteArray m_header;
    QByteArray m_variables;
    QByteArray m_players;
    // The length is given because the bytes hold 00, where a plain C string would end.
    QByteArray m_trailer = QByteArray("\x20\x01\x00\x00\x00", 5);
};

// The variables of the punkbuster example: the first pair is lost to the tokenizer's cut.
Reply punkbusterReply(QByteArrayView version = OlderProtocolVersion)
{
    Reply reply(version);
    // This pair is the one the cut consumes, so reading starts in step at "si_name".
    reply.var("sv_punkbuster", "")
        .var("si_name", "Srv")
        .var("si_map", "q4dm1")
        .var("si_maxplayers", "8");
    return reply;
}

QStringList texts(std::initializer_list<const char *> items)
{
    QStringList list;
    for (const char *item : items)
        list.append(QString::fromLatin1(item));
    return list;
}

// A reply captured with the challenge of another run: it gets this run's one, as an answer
// to this run's request would.
QByteArray capturedCtfReply()
{
    // The macro has to expand to a string literal, since it is joined with the file name at
    // compile time. A file that cannot be opened gives an empty array, which the callers assert
    // against.
    QFile file(QStringLiteral(SENTREL_TEST_DATA_DIR "/inforesponse_ctf16.bin"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray data = file.readAll();
    // The challenge sits at offset 15, after fourteen text bytes and a 00. With the old one left
    // in, the header would not match and would be read as variables.
    data.replace(15, 4, littleEndian(StatusChallenge(), 4));
    return data;
}

// Lists the values that remain when no known key was read. The single blank as password mark means
// that "si_usepass" was absent, unlike the empty mark for a reply that has it without asking for a
// password.
void expectDefaults(const ParsedReply &reply)
{
    EXPECT_EQ(reply.Name, "noname");
    EXPECT_EQ(reply.Map, "nomap");
    EXPECT_EQ(reply.MaxPlayers, 0);
    EXPECT_EQ(reply.GameType, "DM");
    EXPECT_EQ(reply.GameName, "baseQUAKE4-1");
    EXPECT_EQ(reply.PasswordMark, " ");
}

TEST(StatusProtocol, RequestIsGetInfoAndTheChallengeLowByteFirst)
{
    const QByteArray request = statusRequest();
    ASSERT_EQ(request.size(), StatusRequestSize);
    // Nine bytes are the two FF and "getInfo"; the 00 after them makes ten, and the challenge
    // fills the remaining four.
    EXPECT_EQ(request.first(10), QByteArray("\xFF\xFFgetInfo", 9) + '\0');
    EXPECT_EQ(request.sliced(10), littleEndian(StatusChallenge(), 4));
    // Shifts of 0, 8, 16 and 24 visit all four bytes. A 00 among them would look like the end of a
    // string wherever a header is left in the data.
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t byte = (StatusChallenge() >> shift) & 0xFF;
        EXPECT_NE(byte, 0x00u);
        EXPECT_NE(byte, 0xFFu);
    }
    EXPECT_EQ(statusRequest(), request); // the same challenge in every request of the run
}

TEST(StatusProtocol, HeaderEchoesChallengeAndVersion)
{
    const QByteArray header = infoResponseHeader(CurrentProtocolVersion);
    ASSERT_EQ(header.size(), InfoResponseHeaderSize);
    // Fourteen text bytes, a 00, four challenge bytes and three version bytes make 22. The middle
    // 00 of the version is added as a char because a literal would end there.
    EXPECT_EQ(header,
        QByteArray("\xFF\xFFinfoResponse", 14) + '\0' + littleEndian(StatusChallenge(), 4) + "\x55"
            + '\0' + "\x02");
}

TEST(InfoResponseParser, PunkbusterExampleWithPasswordVariants)
{
    struct Case {
        const char *usepass; // nullptr: the reply lacks si_usepass
        const char *mark;
    };
    // The mark is a star when the value starts with the number 1, also as " 1.0". Other numbers
    // and plain words give an empty mark, and a missing variable gives a blank.
    const Case cases[] = {
        {"0", ""},
        {"1", "*"},
        {nullptr, " "},
        {"2", ""},
        {" 1.0", "*"},
        {"", ""}, // an empty last value, whose 00 sits beside the three that end the block
        {"yes", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.usepass ? c.usepass : "(missing)");
        Reply reply = punkbusterReply();
        QStringList expectedVars
            = texts({"si_name", "Srv", "si_map", "q4dm1", "si_maxplayers", "8"});
        // A null pointer leaves the variable out altogether, while an empty string sends it with
        // an empty value; the two must give different marks.
        if (c.usepass) {
            reply.var("si_usepass", c.usepass);
            expectedVars << "si_usepass" << QString::fromLatin1(c.usepass);
        }
        const ParsedReply parsed = parseInfoResponse(reply.bytes(), 40);
        EXPECT_FALSE(parsed.TooShort);
        EXPECT_EQ(parsed.Vars.Vars, expectedVars);
        // Count is in tokens, not pairs: three pairs make 6, and "si_usepass" raises it to 8.
        EXPECT_EQ(parsed.Vars.Count, expectedVars.size());
        EXPECT_EQ(parsed.Name, "Srv");
        EXPECT_EQ(parsed.Map, "q4dm1");
        EXPECT_EQ(parsed.MaxPlayers, 8);
        EXPECT_EQ(parsed.PasswordMark, c.mark);
        EXPECT_EQ(parsed.GameType, "DM");
        EXPECT_EQ(parsed.GameName, "baseQUAKE4-1");
        EXPECT_EQ(parsed.RecordCount, 0);
    }
}

TEST(InfoResponseParser, KeysMatchInAnyCaseAndTheLastOccurrenceWins)
{
    // The first three values are set in punkbusterReply already, so each repeated key here must
    // override an earlier one.
    const QByteArray data = punkbusterReply()
                                .var("SI_NAME", "Upper")
                                .var("Si_Map", "q4dm2")
                                .var("SI_GAMETYPE", "Tourney")
                                .var("GameName", "q4max-1")
                                .var("SI_UsePass", "1")
                                .var("si_MaxPlayers", "12")
                                .var("si_gametype", "Team DM")
                                .bytes();
    const ParsedReply parsed = parseInfoResponse(data, 10);
    EXPECT_EQ(parsed.Name, "Upper");
    EXPECT_EQ(parsed.Map, "q4dm2");
    EXPECT_EQ(parsed.GameType, "Team DM");
    EXPECT_EQ(parsed.GameName, "q4max-1");
    EXPECT_EQ(parsed.PasswordMark, "*");
    EXPECT_EQ(parsed.MaxPlayers, 12);
    // Overridden pairs stay in the token list, in reply order and with their own spelling. The
    // three pairs of the example fill tokens 0 to 5, so the first repeated key is at 6.
    EXPECT_EQ(parsed.Vars.Vars.mid(6, 2), texts({"SI_NAME", "Upper"}));
}

TEST(InfoResponseParser, MaxPlayersIsTheLeadingNumberWhenItFitsSixteenBits)
{
    struct Case {
        QList<QByteArray> values; // si_maxplayers, in reply order
        int16_t expected;
    };
    // "&H20" is read as hexadecimal, 32. Halves round to the even neighbour, so 2.5 gives 2 and
    // 3.5 gives 4. A number outside -32768 to 32767 is skipped rather than stored as 0: "8"
    // followed by "40000" stays 8, and "40000" alone leaves the default 0.
    const Case cases[] = {
        {{"16"}, 16},
        {{"16 players"}, 16},
        {{"&H20"}, 32},
        {{"2.5"}, 2},
        {{"3.5"}, 4},
        {{"-4"}, -4},
        {{"abc"}, 0},
        {{"40000"}, 0},
        {{"8", "40000"}, 8},
        {{"32767"}, 32767},
        {{"-32768"}, -32768},
        {{"8", "24"}, 24},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.values.join(',').constData());
        Reply reply;
        // Takes the loss of the first pair, so that even a single "si_maxplayers" is read.
        reply.var("sv_punkbuster", "");
        for (const QByteArray &value : c.values)
            reply.var("si_maxplayers", value);
        EXPECT_EQ(parseInfoResponse(reply.bytes(), 0).MaxPlayers, c.expected);
    }
}

TEST(InfoResponseParser, TokensAreReadOutOfStepWhenTheCutEndsAValue)
{
    // "ab" is shorter than the four bytes the cut skips, so the cut falls after its value.
    const QByteArray data
        = Reply().var("ab", "long value").var("si_name", "Srv").var("si_map", "q4dm1").bytes();
    const ParsedReply parsed = parseInfoResponse(data, 0);
    // With the cut after "long value", the next token, "si_name", is dropped as the value of the
    // lost pair. Reading starts at "Srv", which becomes a name with the value "si_map", so no
    // known key turns up as a name and the defaults stay.
    EXPECT_EQ(parsed.Vars.Vars, texts({"Srv", "si_map", "q4dm1"}));
    EXPECT_EQ(parsed.Name, "noname");
    EXPECT_EQ(parsed.Map, "nomap");
}

TEST(InfoResponseParser, PlayerRecords)
{
    // The values probe the field widths: 0xA010 has its top bit set and must come out as 40976,
    // not negative, and 0x0001C350 needs more than 16 bits. Client number 255 is an ordinary
    // record, and an empty name does not end the list.
    const QByteArray data = punkbusterReply()
                                .player({0, 0x0000, 0, "^3Bot", ""})
                                .player({7, 0x012C, 25000, "^1Rail^7er", "^4[EU]"})
                                .player({255, 0xA010, 0x0001C350, "Far", ""})
                                .player({3, 50, 0xFFFF, "", "Clan"})
                                .bytes();
    const ParsedReply parsed = parseInfoResponse(data, 0);
    // These are ASSERTs because the loop below indexes four records.
    ASSERT_EQ(parsed.RecordCount, 4);
    ASSERT_EQ(parsed.Records.size(), 4);
    // A ping of 0 marks a bot; here that is the first player alone.
    EXPECT_EQ(parsed.BotCount, 1);

    struct Expected {
        int16_t clientNum;
        int32_t ping;
        int32_t rate;
        const char *name;
        const char *clan;
    };
    const Expected expected[] = {
        {0, 0, 0, "^3Bot", ""},
        {7, 300, 25000, "^1Rail^7er", "^4[EU]"},
        {255, 40976, 0xC350, "Far", ""}, // rate keeps the low 16 bits
        {3, 50, 65535, "", "Clan"},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const PlayerRecord &record = parsed.Records[i];
        EXPECT_EQ(record.ClientNum, expected[i].clientNum);
        EXPECT_EQ(record.Ping, expected[i].ping);
        EXPECT_EQ(record.Rate, expected[i].rate);
        EXPECT_EQ(record.Name, expected[i].name);
        EXPECT_EQ(record.Clan, expected[i].clan);
    }
}

// Replies as servers send them, each read back to what was sent: the variables after the
// first pair (lost to the tokenizer's cut) and every player. An empty last value puts a
// fourth 00 before the three that end the variables, a first player with client number 0
// one after them; a rate above 65535 leaves a record without a 00 00 pair.
TEST(InfoResponseParser, RepliesReadAsTheServerSentThem)
{
    using Vars = std::vector<std::pair<QByteArray, QByteArray>>;
    const Vars plain = {{"si_name", "Srv"}, {"si_map", "mp/q4dm1"}, {"si_maxplayers", "16"}};
    // The empty value at the end yields four 00 in a row before the players, so a search for the
    // end of the variables that is off by one shifts every record.
    Vars emptyLast = plain;
    emptyLast.push_back({"si_serverURL", ""});
    const Vars emptyInside
        = {{"si_name", ""}, {"si_map", "mp/q4dm2"}, {"fs_game", ""}, {"si_usepass", "1"}};
    const std::vector<Player> ordinary = {{1, 40, 25000, "Kane", ""},
        {2, 0, 8000, "[BOT] Sarge2", ""}, {3, 120, 16000, "^1Rail", "[RG]"}};
    // Client number 0 adds one more 00 right after the end mark, and it belongs to the player, not
    // to the mark.
    const std::vector<Player> clientZeroFirst
        = {{0, 50, 25000, "First", ""}, {1, 60, 25000, "Second", "[EU]"}};
    // 90000 is 0x00015F90, sent as 90 5F 01 00. A rate up to 65535 has 00 in both upper bytes;
    // this one does not, so the player block cannot be found by looking for such a pair.
    const std::vector<Player> highRateLast
        = {{1, 40, 25000, "Kane", ""}, {2, 55, 90000, "Fast", "^4[EU]"}};
    // The low 16 bits kept from these rates are 0, 53392 and 34464; a rate cut down to 0 must not
    // upset the record.
    const std::vector<Player> highRates
        = {{0, 40, 131072, "A", "x"}, {1, 41, 250000, "B", "y"}, {2, 0, 100000, "C", "z"}};
    // Client numbers 0 to 31 are the full range below the end marker 32. Odd players have a rate
    // above 65535 and every third one a clan, so record shapes alternate.
    std::vector<Player> full;
    for (int i = 0; i < 32; ++i)
        full.push_back({i, 20 + i, i % 2 ? 90000u : 25000u, "P" + QByteArray::number(i),
            i % 3 ? QByteArray() : QByteArray("[C]")});
    struct Case {
        const char *what;
        Vars vars;
        std::vector<Player> players;
    };
    const Case cases[] = {
        {"ordinary", plain, ordinary},
        {"empty last value", emptyLast, ordinary},
        {"empty last value, client 0 first", emptyLast, clientZeroFirst},
        {"client 0 first", plain, clientZeroFirst},
        {"rate above 65535 and a clan last", plain, highRateLast},
        {"empty last value, rates above 65535", emptyLast, highRates},
        {"empty values inside", emptyInside, clientZeroFirst},
        {"no players, empty last value", emptyLast, {}},
        {"32 players", emptyLast, full},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Reply reply(CurrentProtocolVersion);
        // Added outside the expected list, because the cut consumes it.
        reply.var("sv_punkbuster", "");
        QStringList expectedVars;
        for (const auto &[name, value] : c.vars) {
            reply.var(name, value);
            expectedVars << QString::fromLatin1(name) << QString::fromLatin1(value);
        }
        for (const Player &player : c.players)
            reply.player(player);
        const ParsedReply parsed = parseInfoResponse(reply.bytes(), 40);
        EXPECT_EQ(parsed.Vars.Vars, expectedVars);
        // Stops the case before the loop below would index records that are not there.
        ASSERT_EQ(parsed.RecordCount, static_cast<int16_t>(c.players.size()));
        // The expected number comes from the ping alone; the "[BOT]" in one of the names plays no
        // part.
        EXPECT_EQ(parsed.BotCount,
            std::count_if(c.players.begin(), c.players.end(),
                [](const Player &player) { return player.ping == 0; }));
        for (size_t i = 0; i < c.players.size(); ++i) {
            SCOPED_TRACE(i);
            const PlayerRecord &record = parsed.Records[static_cast<qsizetype>(i)];
            EXPECT_EQ(record.ClientNum, c.players[i].clientNum);
            EXPECT_EQ(record.Ping, c.players[i].ping);
            EXPECT_EQ(record.Rate, static_cast<int32_t>(c.players[i].rate & 0xFFFF));
            EXPECT_EQ(record.Name, QString::fromLatin1(c.players[i].name));
            EXPECT_EQ(record.Clan, QString::fromLatin1(c.players[i].clan));
        }
    }
}

TEST(InfoResponseParser, TextIsOneCharacterPerByte)
{
    // The bytes E9, 80, FF, F6 and A7 are not valid UTF-8 in these places, so decoding them as
    // UTF-8 would give replacement characters. Each must become the character with the same code,
    // as in Latin-1.
    const QByteArray data = Reply()
                                .var("sv_punkbuster", "")
                                .var("si_name", "Caf\xE9 \x80\xFF")
                                .player({1, 9, 9, "J\xF6rg", "\xA7"})
                                .bytes();
    const ParsedReply parsed = parseInfoResponse(data, 0);
    EXPECT_EQ(parsed.Name, QString::fromLatin1("Caf\xE9 \x80\xFF"));
    ASSERT_EQ(parsed.RecordCount, 1);
    EXPECT_EQ(parsed.Records[0].Name, QString::fromLatin1("J\xF6rg"));
    EXPECT_EQ(parsed.Records[0].Clan, QString::fromLatin1("\xA7"));
}

TEST(InfoResponseParser, PingIsCappedAt999)
{
    // The cap has to come before the value is narrowed to 16 bits: 70000 narrowed first would be
    // 4464. It applies to the ping handed in by the caller, not to those in the player records,
    // which may be higher.
    const std::pair<int, int16_t> cases[]
        = {{0, 0}, {50, 50}, {999, 999}, {1000, 999}, {1200, 999}, {70000, 999}};
    for (const auto &[ping, shown] : cases)
        EXPECT_EQ(parseInfoResponse(punkbusterReply().bytes(), ping).Ping, shown) << ping;
}

TEST(InfoResponseParser, HeaderIsRemovedWhateverTheProtocolVersion)
{
    // Serves as the yardstick: the other versions must give the same variables and fields.
    const ParsedReply older
        = parseInfoResponse(punkbusterReply().player({1, 20, 0, "A", "B"}).bytes(), 5);
    // The lengths are explicit because a version may consist of 00 bytes. That version is the hard
    // case: left in the data, its three 00 would look like the end of the variables.
    for (const QByteArrayView version :
        {CurrentProtocolVersion, QByteArrayView("\xFF\xFF\xFF", 3), QByteArrayView("\0\0\0", 3)}) {
        SCOPED_TRACE(version.toByteArray().toHex().constData());
        const ParsedReply parsed
            = parseInfoResponse(punkbusterReply(version).player({1, 20, 0, "A", "B"}).bytes(), 5);
        EXPECT_EQ(parsed.Vars.Vars, older.Vars.Vars);
        EXPECT_EQ(parsed.Name, older.Name);
        EXPECT_EQ(parsed.MaxPlayers, older.MaxPlayers);
        EXPECT_EQ(parsed.RecordCount, 1);
    }
}

TEST(InfoResponseParser, ReplyToAnotherChallengeKeepsItsHeader)
{
    // Byte 15 is the low byte of the challenge. Changing it alone is enough to stop the header
    // from matching.
    QByteArray header = infoResponseHeader(OlderProtocolVersion);
    // Another challenge byte that is still no 00, whatever this run's challenge is.
    header[15] = header[15] == '\x55' ? '\x56' : '\x55';
    const ParsedReply parsed = parseInfoResponse(punkbusterReply().header(header).bytes(), 0);
    // The cut falls after "infoResponse"; the version byte 02 becomes a name and every
    // name after it a value.
    EXPECT_EQ(parsed.Vars.Vars.mid(0, 5), texts({"\x02", "sv_punkbuster", "", "si_name", "Srv"}));
    // Since each known key now stands where a value is expected, none of them is found.
    expectDefaults(parsed);
}

TEST(InfoResponseParser, ForeignReplyKeepsTheDefaults)
{
    // The text holds no 00 at all, so there is nothing to cut or split and the whole datagram ends
    // up as one token.
    const QByteArray quake3Status(
        "\xFF\xFF\xFF\xFFstatusResponse\n\\sv_hostname\\Other\\mapname\\q3dm17\n0 50 \"player\"\n");
    const ParsedReply parsed = parseInfoResponse(quake3Status, 30);
    EXPECT_FALSE(parsed.TooShort);
    expectDefaults(parsed);
    EXPECT_EQ(parsed.Vars.Vars, QStringList{QString::fromLatin1(quake3Status)});
    EXPECT_EQ(parsed.RecordCount, 0);
    // The ping comes from the caller, so it is set even when nothing in the reply is understood.
    EXPECT_EQ(parsed.Ping, 30);
}

TEST(InfoResponseParser, EveryHeaderOccurrenceIsRemoved)
{
    const QByteArray header = infoResponseHeader(OlderProtocolVersion);
    // The header holds 00 bytes that would break the name in two. It must therefore be removed
    // before the records are read, leaving "SneakyName" as one text.
    const QByteArray inName
        = punkbusterReply().player({1, 20, 0, "Sneaky" + header + "Name", ""}).bytes();
    ParsedReply parsed = parseInfoResponse(inName, 0);
    ASSERT_EQ(parsed.RecordCount, 1);
    EXPECT_EQ(parsed.Records[0].Name, "SneakyName");

    // Nineteen matching bytes with fewer than three after them are not a header.
    const QByteArray fixedPart = header.first(InfoResponseHeaderSize - InfoResponseVersionSize);
    // The array passed as storage ends with this lambda, so the result is turned into a copy of
    // its own before returning.
    const auto stripped = [](const QByteArray &data) {
        QByteArray storage;
        return withoutInfoResponseHeaders(data, storage).toByteArray();
    };
    // The first header goes, but the second match has just "xy" where three version bytes are
    // needed, so it stays.
    EXPECT_EQ(stripped(header + "ab" + fixedPart + "xy"), "ab" + fixedPart + "xy");
    EXPECT_EQ(stripped(header + header + "ab" + header + "cd" + header), "abcd");
    // Taking out the inner header joins the first 5 bytes and the rest into a new header. That one
    // stays: removal is a single pass and does not search its own result again.
    EXPECT_EQ(stripped("ab" + header.first(5) + header + header.sliced(5)), "ab" + header);
    EXPECT_EQ(stripped(QByteArray()), QByteArray());
}

TEST(InfoResponseParser, ShortVariableBlockEndsTheParse)
{
    const QByteArray header = infoResponseHeader(OlderProtocolVersion);
    struct Case {
        QByteArray data;
        bool tooShort;
    };
    // The sizes in the remarks leave out the three 00 that end the block. Five bytes are too few
    // and six are enough, and what remains after a cut is measured as well: "xy" fails where
    // "xyzuvw" passes.
    const Case cases[] = {
        {{}, true},
        {QByteArray(1, '\0'), true},
        {"ab", true},
        {header, true},
        {header + QByteArray("\0abcd\0\0\0", 8), true}, // five bytes, no cut
        {header + QByteArray("\0abcdefgh\0xy\0\0\0", 15), true}, // "xy" after the cut
        {header + QByteArray("\0ab\0cd\0\0\0", 9), false}, // six bytes, no cut
        {header + QByteArray("\0abcdefgh\0xyzuvw\0\0\0", 19), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.data.toHex().constData());
        const ParsedReply parsed = parseInfoResponse(c.data, 0);
        EXPECT_EQ(parsed.TooShort, c.tooShort);
        // A block that is too short gives up before anything is stored, so neither tokens nor
        // records may be left over.
        if (c.tooShort) {
            EXPECT_EQ(parsed.RecordCount, 0);
            EXPECT_EQ(parsed.Vars.Count, 0);
        }
    }
}

TEST(InfoResponseParser, ShortPlayerBlocksHoldNoRecords)
{
    // Blocks of 00 bytes less the three dropped: a record needs seven bytes and two ends.
    for (int size = 0; size < 12; ++size) {
        SCOPED_TRACE(size);
        // The largest size here is 11, which leaves 8 bytes after the last three are dropped, one
        // short of an empty record.
        const QByteArray data = punkbusterReply().playerBlock(QByteArray(size, '\0')).bytes();
        EXPECT_EQ(parseInfoResponse(data, 0).RecordCount, 0);
    }
    // Twelve bytes leave exactly nine: client 0, ping 0, rate 0 and two empty texts. Its ping of 0
    // also makes it count as a bot.
    const ParsedReply twelve
        = parseInfoResponse(punkbusterReply().playerBlock(QByteArray(12, '\0')).bytes(), 0);
    ASSERT_EQ(twelve.RecordCount, 1);
    EXPECT_EQ(twelve.BotCount, 1);
    EXPECT_TRUE(twelve.Records[0].Name.isEmpty());
    EXPECT_TRUE(twelve.Records[0].Clan.isEmpty());
}

TEST(InfoResponseParser, TruncatedRecordsAreDroppedAndEndTheLoop)
{
    const std::vector<Player> players = {
        {1, 30, 25000, "^1First", "[A]"},
        {2, 0, 0, "Second", ""},
        {3, 70, 8000, "^2Third^7Player", "^3[C]"},
    };
    // The records take 19, 15 and 29 bytes, so recordEnds becomes 19, 34 and 63. A cut at 33 must
    // give one record, since the 00 that ends the second clan is missing, and a cut at 34 gives
    // two.
    QByteArray block;
    std::vector<qsizetype> recordEnds;
    for (const Player &player : players) {
        block += playerBytes(player);
        recordEnds.push_back(block.size());
    }
    // Every cut of the block (and of the three bytes dropped after it) yields the records
    // that lie whole before the cut, and nothing else.
    for (qsizetype cut = 0; cut <= block.size(); ++cut) {
        SCOPED_TRACE(cut);
        // The three bytes appended are the ones the parser discards, so the cut alone decides how
        // much of the block is read.
        const QByteArray data
            = punkbusterReply().playerBlock(block.first(cut) + "\x20\x01\x02").bytes();
        const ParsedReply parsed = parseInfoResponse(data, 0);
        // Counts the records whose end lies at or before the cut, which gives the expected number
        // without asking the parser.
        const auto whole = std::count_if(
            recordEnds.begin(), recordEnds.end(), [cut](qsizetype end) { return end <= cut; });
        ASSERT_EQ(parsed.RecordCount, whole);
        for (int i = 0; i < parsed.RecordCount; ++i)
            EXPECT_EQ(parsed.Records[i].Name, QString::fromLatin1(players[i].name));
    }
}

// Client number 32 follows the last player: the records end there, whatever follows.
TEST(InfoResponseParser, EndMarkerEndsTheRecords)
{
    // The bytes after "One" would form a complete record: client 32, six bytes of ping and rate,
    // the name "E" and an empty clan, with "abc" as the three dropped bytes. The client number is
    // thus the one thing that can end the loop here.
    const QByteArray data = punkbusterReply()
                                .playerBlock(playerBytes({1, 30, 0, "One", ""})
                                    + QByteArray("\x20\x00\x00\x41\x42\x43\x44\x45\0\0abc", 13))
                                .bytes();
    const ParsedReply parsed = parseInfoResponse(data, 0);
    ASSERT_EQ(parsed.RecordCount, 1);
    EXPECT_EQ(parsed.Records[0].Name, "One");
}

TEST(InfoResponseParser, AtMost256PlayerRecords)
{
    Reply reply = punkbusterReply();
    // The remainder keeps client numbers below 32; number 32 itself would end the records long
    // before the limit is reached.
    for (int i = 0; i < 300; ++i)
        reply.player({i % 32, i % 3 == 0 ? 0 : 40, 25000, "P" + QByteArray::number(i), ""});
    int callbacks = 0;
    const ParsedReply parsed = parseInfoResponse(reply.bytes(), 0, [&callbacks] { ++callbacks; });
    EXPECT_EQ(parsed.RecordCount, MaxPlayerRecords);
    EXPECT_EQ(parsed.Records.size(), MaxPlayerRecords);
    // The first 256 of the 300 records are kept, P0 to P255, and the later ones are ignored.
    EXPECT_EQ(parsed.Records.last().Name, "P255");
    EXPECT_EQ(parsed.BotCount, 86); // 0, 3, ..., 255
    // The callback runs once for each record kept, not for the 44 beyond the limit.
    EXPECT_EQ(callbacks, MaxPlayerRecords);
}

TEST(InfoResponseParser, AtMost1024VariableTokens)
{
    Reply reply;
    reply.var("sv_punkbuster", "").var("si_name", "Early");
    // After the "si_name" pair there is room for 1022 tokens, that is v0 to v510. "si_map" comes
    // far behind them, so its value is not seen and the default map remains.
    for (int i = 0; i < 1000; ++i)
        reply.var("v" + QByteArray::number(i), "x");
    reply.var("si_map", "late");
    const ParsedReply parsed = parseInfoResponse(reply.bytes(), 0);
    EXPECT_EQ(parsed.Vars.Count, MaxVariableTokens);
    EXPECT_EQ(parsed.Vars.Vars.size(), MaxVariableTokens);
    EXPECT_EQ(parsed.Name, "Early");
    EXPECT_EQ(parsed.Map, "nomap");
}

TEST(InfoResponseParser, CallbackRunsAfterEveryRecordAndMayReenter)
{
    // Not const, because the callback overwrites it during the parse.
    QByteArray datagram
        = punkbusterReply().player({1, 10, 0, "Alpha", ""}).player({2, 20, 0, "Beta", ""}).bytes();
    const QByteArray other = Reply()
                                 .var("sv_punkbuster", "")
                                 .var("si_name", "Other")
                                 .player({9, 0, 0, "Gamma", ""})
                                 .bytes();
    std::vector<QString> innerNames;
    int calls = 0;
    // The callback parses another reply while the outer parse is still under way. The inner call
    // gets no callback, so the nesting stops there. The outer parse must keep its state apart from
    // the inner one.
    const ParsedReply parsed = parseInfoResponse(datagram, 0, [&] {
        ++calls;
        datagram.fill('x'); // the caller's buffer changes while the parse yields
        innerNames.push_back(parseInfoResponse(other, 0).Name);
    });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(innerNames, (std::vector<QString>{"Other", "Other"}));
    ASSERT_EQ(parsed.RecordCount, 2);
    // Beta is read after the first callback has filled the datagram with "x", so its name survives
    // only if the parser no longer depends on the caller's bytes.
    EXPECT_EQ(parsed.Records[1].Name, "Beta");
    EXPECT_EQ(parsed.Name, "Srv");
}

TEST(InfoResponseParser, CapturedCtfReply)
{
    const QByteArray data = capturedCtfReply();
    // Separates a missing data file from a parser failure.
    ASSERT_FALSE(data.isEmpty());
    const ParsedReply parsed = parseInfoResponse(data, 64);
    EXPECT_FALSE(parsed.TooShort);
    EXPECT_EQ(
        parsed.Name, "^1Frag^7Fest ^3EU ^7#2 ^5| ^7CTF & TDM 24/7 ^5| ^7www.fragfest-eu.example");
    EXPECT_EQ(parsed.Map, "mp/q4ctf1");
    EXPECT_EQ(parsed.MaxPlayers, 16);
    EXPECT_EQ(parsed.GameType, "CTF");
    EXPECT_EQ(parsed.GameName, "q4max-1");
    EXPECT_EQ(parsed.PasswordMark, "");
    EXPECT_EQ(parsed.Ping, 64);
    EXPECT_EQ(parsed.Vars.Count, 38); // twenty variables less the one lost to the cut
    EXPECT_EQ(parsed.Vars.Vars.first(), "si_name");
    EXPECT_EQ(parsed.Vars.Vars.last(),
        "http://www.fragfest-eu.example/forum/viewtopic.php?t=4711&highlight=rules");
    // An ASSERT, as records up to index 15 are read below.
    ASSERT_EQ(parsed.RecordCount, 16);
    EXPECT_EQ(parsed.BotCount, 2);
    EXPECT_EQ(parsed.Records[0].ClientNum, 0);
    EXPECT_EQ(parsed.Records[0].Ping, 38);
    EXPECT_EQ(parsed.Records[0].Rate, 25000);
    // Comparing with a plain literal would decode it as UTF-8, so the bytes E9 and E8 need the
    // explicit Latin-1 conversion.
    EXPECT_EQ(
        parsed.Records[9].Name, QString::fromLatin1("^7n00b^3Slayer^7 \xE9\xE8^7|^0^1q4^7.eu"));
    EXPECT_EQ(parsed.Records[15].ClientNum, 15);
    EXPECT_EQ(parsed.Records[15].Ping, 300);
    EXPECT_EQ(parsed.Records[15].Clan, "^7[--]^7");
}

// The texts of a reply share one converted buffer: each must behave as a string of its
// own when it is changed, copied or read as a terminated array.
TEST(InfoResponseParser, TextsOfOneReplyStayIndependentWhenChanged)
{
    const QByteArray data = capturedCtfReply();
    ASSERT_FALSE(data.isEmpty());
    ParsedReply parsed = parseInfoResponse(data, 64);
    ASSERT_GE(parsed.Vars.Vars.size(), 3);
    ASSERT_EQ(parsed.RecordCount, 16);
    // Both copies are taken from the direct neighbours of the texts changed below, where a write
    // past the end of a text would show.
    const QString secondVariable = parsed.Vars.Vars[2];
    const QString nextPlayer = parsed.Records[1].Name;

    for (QString *text : {&parsed.Vars.Vars[1], &parsed.Records[0].Name}) {
        const QString before = *text;
        // The character just behind the text must be 0 even though other texts of the reply share
        // the buffer.
        EXPECT_EQ(text->utf16()[text->size()], 0);
        // Growing by 200 characters in place would run over the texts that follow, so the string
        // has to move to storage of its own first. Removing the first character then changes the
        // other end as well.
        text->append(QString(200, QLatin1Char('x')));
        text->remove(0, 1);
        EXPECT_EQ(*text, before.mid(1) + QString(200, QLatin1Char('x')));
    }
    // Shrinking and clearing are the opposite case: they may give up this string's memory but not
    // that of its neighbours.
    parsed.Vars.Vars[1].squeeze();
    parsed.Records[0].Name.clear();

    EXPECT_EQ(parsed.Vars.Vars[2], secondVariable);
    EXPECT_EQ(parsed.Records[1].Name, nextPlayer);
    EXPECT_EQ(parsed.Vars.Vars[2].utf16()[parsed.Vars.Vars[2].size()], 0);
    // Replaces the reply and releases its strings, while the two copies taken before must keep
    // their text.
    parsed = ParsedReply();
    EXPECT_FALSE(secondVariable.isEmpty());
    EXPECT_FALSE(nextPlayer.isEmpty());
}

}
