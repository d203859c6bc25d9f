/*
 * Compares the texts and the colour of each character that serverName() and playerName() make from
 * a raw name with caret codes. Both drop a code and colour what follows, but they differ on
 * repeated carets, a final caret and code 0. Further tests tie the server text to
 * CleanServerText() and run a long name through both.
 */
#include "engine/namecolours.h"

#include "engine/colourcodes.h"

#include <gtest/gtest.h>

#include <vector>

using namespace NameColours;

namespace {

constexpr uint32_t W = White;
constexpr uint32_t K = Black;
constexpr uint32_t R = Red;
constexpr uint32_t G = Green;
// A string of its own, because in a literal "\x01b" the b would be read as another hex digit of
// the escape.
const QString One(QChar(1));
const QString Latin1(QChar(0xE9));

struct Case {
    QString raw;
    QString serverText;
    // One colour for each shown character and none for the codes: "^1Red^7White" gives three red
    // and five white.
    QList<uint32_t> serverColours;
    QString playerText;
    QList<uint32_t> playerColours;
};

namespace {

// Qt 6.4 compares two empty lists with a null data pointer through memcmp, which UBSan
// rejects; vectors compare the same values without that.
std::vector<uint32_t> asVector(const QList<uint32_t> &colours)
{
    return {colours.begin(), colours.end()};
}

}

TEST(NameColours, ServerAndPlayerRules)
{
    // The server rules double a final caret, so "Bob^" shows as "Bob^^". The player rules turn
    // code 0 into white in "^0x" but leave it black in "^^0x", where another caret stands before
    // the code.
    const Case cases[] = {
        {"", "", {}, "", {}},
        {"^1Red^7White", "RedWhite", {R, R, R, W, W, W, W, W}, "RedWhite",
            {R, R, R, W, W, W, W, W}},
        {"Bob^", "Bob^^", {W, W, W, W, W}, "Bob^", {W, W, W, W}},
        {"^^^1x", "^", {W}, "^^x", {W, W, R}},
        {"^^0x", "", {}, "^x", {W, K}},
        {"^0x", "x", {K}, "x", {W}},
        {"^Px^8y", "xy", {K, K}, "xy", {W, W}}, // every colour-0 code character
        {"^1" + Latin1, Latin1, {K}, Latin1, {W}},
        {"^1a" + One + "b", "a" + One + "b", {R, R, R}, "a" + One + "b", {R, R, R}},
        {"^" + One + "x", "x", {R}, "x", {R}}, // character 1 is a code character here
        {"^1^", "^^", {R, R}, "^", {R}},
        {"^^1^2x", "", {}, "^x", {W, G}},
    };
    for (const auto &c : cases) {
        const ColouredText server = serverName(c.raw);
        EXPECT_EQ(server.text, c.serverText) << "server " << c.raw.toStdString();
        EXPECT_EQ(asVector(server.colours), asVector(c.serverColours))
            << "server " << c.raw.toStdString();
        const ColouredText player = playerName(c.raw);
        EXPECT_EQ(player.text, c.playerText) << "player " << c.raw.toStdString();
        EXPECT_EQ(asVector(player.colours), asVector(c.playerColours))
            << "player " << c.raw.toStdString();
    }
}

TEST(NameColours, CodeTableByCharacterModuloEight)
{
    // The character's value modulo 8 picks the colour: 'R' is 82 and '2' is 50, both leave 2, so
    // both are green.
    const struct {
        const char *characters;
        uint32_t colour;
    } rows[] = {
        {"08HPXhpx", Black},
        {"19AIQYaiqy", Red},
        {"2:BJRZbjrz", Green},
        {"3;CKScks", Yellow},
        {"4DLTdlt", Blue},
        {"5EMUemu", Cyan},
        {"6FNVfnv", Magenta},
        {"7GOWgow", White},
    };
    for (const auto &row : rows) {
        for (const char *c = row.characters; *c; ++c)
            EXPECT_EQ(codeColour(QLatin1Char(*c)), row.colour) << *c;
    }
    EXPECT_EQ(Red, 0x0000FFu); // red in the low byte
    EXPECT_EQ(Blue, 0xFF0000u);
}

// Unless a character 1 follows a caret: the list text drops it before the carets count.
TEST(NameColours, ServerTextMatchesTheListTextWithoutCharacterOne)
{
    const QString samples[] = {"^1Red^7White", "a^^^^12ab", "x^^^1y", "^^^", "Bob^", "t^^1^x"};
    for (QString raw : samples) {
        QString shown = serverName(raw).text;
        // serverName() can keep a character 1 that the list text lacks, hence the removal before
        // comparing.
        EXPECT_EQ(shown.remove(QChar(1)), CleanServerText(raw)) << raw.toStdString();
    }
}

TEST(NameColours, LongNameKeepsEveryCharacter)
{
    QString raw;
    // Each round adds four characters, two of them shown: 2000 raw, 1000 shown. The last round has
    // i = 499 and 499 % 8 = 3, hence yellow at 998 and 999.
    for (int i = 0; i < 500; ++i)
        raw += QStringLiteral("^%1ab").arg(i % 8);
    ASSERT_EQ(raw.size(), 2000);
    const ColouredText server = serverName(raw);
    const ColouredText player = playerName(raw);
    ASSERT_EQ(server.text.size(), 1000);
    ASSERT_EQ(server.colours.size(), 1000);
    EXPECT_EQ(player.text, server.text);
    EXPECT_EQ(server.colours[999], Yellow); // code 3
    EXPECT_EQ(server.colours[998], Yellow);
    EXPECT_EQ(server.colours[2], Red); // code 1
    EXPECT_EQ(player.colours[0], White); // code 0 not after a caret
    EXPECT_EQ(server.colours[0], Black);
}

}
