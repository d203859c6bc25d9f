/*
 * Checks how list columns are found under the pointer and how their order and widths are stored.
 * columnAtPosition walks the widths in display order, and isColumnPermutation tells whether an
 * order is usable. The persistence tests save through the settings store under a prefix for each
 * list, then read back through storedColumnOrder and storedColumnWidths, which fall back to
 * defaults for missing or unusable text. Settings outlive a single test, so these tests call
 * forgetListSettings before they rely on a key being absent.
 */
#include "lists/columnlayout.h"

#include "common/settingsreset.h"
#include "engine/settingkeys.h"
#include "engine/settingsstore.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

struct WalkCase {
    const char *name;
    // Column indexes from left to right as displayed; the widths stay sorted by column index.
    std::vector<int> order;
    int x;
    // Empty when the position lies outside the columns.
    std::optional<int> column;
};

TEST(ColumnWalk, FindsTheColumnUnderThePointer)
{
    // Widths by column index: 0 is 100 wide, 1 is 200, 2 is 300.
    const std::vector<int> widths = {100, 200, 300};
    // In the order 2, 0, 1 the columns cover 0 to 300, 300 to 400 and 400 to 600, so 350 hits
    // column 0 and 400 hits column 1. A shared border belongs to the column on its right. The last
    // column has no right neighbour and keeps its own edge, so 600 still hits and 601 does not.
    const WalkCase cases[] = {
        {"left edge", {0, 1, 2}, 0, 0},
        {"inside the first", {0, 1, 2}, 50, 0},
        {"border of first and second", {0, 1, 2}, 100, 1},
        {"inside the second", {0, 1, 2}, 250, 1},
        {"border of second and third", {0, 1, 2}, 300, 2},
        {"right edge of the last", {0, 1, 2}, 600, 2},
        {"right of every column", {0, 1, 2}, 601, std::nullopt},
        {"left of every column", {0, 1, 2}, -1, std::nullopt},
        {"reordered, leftmost", {2, 0, 1}, 50, 2},
        {"reordered, middle", {2, 0, 1}, 350, 0},
        {"reordered, border", {2, 0, 1}, 400, 1},
        {"reordered, last", {2, 0, 1}, 599, 1},
    };
    for (const WalkCase &c : cases)
        EXPECT_EQ(columnAtPosition(c.order, widths, c.x), c.column) << c.name;
}

TEST(ColumnWalk, ZeroWidthColumnOnABorderLosesToTheOneRightOfIt)
{
    const std::vector<int> widths = {100, 0, 100};
    // Position 100 is the right edge of column 0, both edges of column 1 and the left edge of
    // column 2; the rightmost of them wins.
    EXPECT_EQ(columnAtPosition(std::vector<int>{0, 1, 2}, widths, 100), 2);
}

TEST(ColumnOrder, PermutationCheck)
{
    EXPECT_TRUE(isColumnPermutation(std::vector<int>{2, 0, 1}, 3));
    // The refused orders are, in turn, too short, with a duplicate, with an index past the end and
    // with a negative index.
    EXPECT_FALSE(isColumnPermutation(std::vector<int>{0, 1}, 3));
    EXPECT_FALSE(isColumnPermutation(std::vector<int>{0, 1, 1}, 3));
    EXPECT_FALSE(isColumnPermutation(std::vector<int>{0, 1, 3}, 3));
    EXPECT_FALSE(isColumnPermutation(std::vector<int>{-1, 0, 1}, 3));
}

TEST(ColumnPersistence, FirstRunGivesCreationOrderAndDesignWidths)
{
    for (const ListId list : AllListIds) {
        forgetListSettings(list);
        QList<int> natural;
        for (int c = 0; c < columnCount(list); ++c)
            natural.append(c);
        EXPECT_EQ(storedColumnOrder(list), natural) << layoutPrefix(list).toStdString();
        const std::span<const int> design = designWidths(list);
        EXPECT_EQ(storedColumnWidths(list), QList<int>(design.begin(), design.end()))
            << layoutPrefix(list).toStdString();
    }
    // Fixed numbers as well, because the loop compares against designWidths and would still pass
    // if that table changed.
    EXPECT_EQ(storedColumnWidths(ListId::PlayerList).at(8), 20);
    EXPECT_EQ(storedColumnWidths(ListId::Filters), (QList<int>{130, 130}));
    EXPECT_EQ(storedColumnWidths(ListId::Favourites), (QList<int>{225, 120, 60}));
}

TEST(ColumnPersistence, SavedOrderAndWidthsComeBackUnderTheListPrefix)
{
    forgetListSettings(ListId::Players);
    forgetListSettings(ListId::ServerInfo);
    saveColumnOrder(ListId::Players, std::vector<int>{3, 0, 1, 4, 2});
    // Includes both ends of the accepted range, 0 and 10000.
    saveColumnWidths(ListId::Players, std::vector<int>{31, 0, 72, 10000, 55});

    // The number in the key is the place in the saved list: place 0 of the order holds column 3,
    // and place 3 of the widths holds 10000.
    EXPECT_EQ(MasterQuery::setting("SPColumnOrder0", ""), "3");
    EXPECT_EQ(MasterQuery::setting("SPColumnWidth3", ""), "10000");
    EXPECT_EQ(storedColumnOrder(ListId::Players), (QList<int>{3, 0, 1, 4, 2}));
    EXPECT_EQ(storedColumnWidths(ListId::Players), (QList<int>{31, 0, 72, 10000, 55}));
    // "SI" shares the first letter but not the keys.
    EXPECT_EQ(storedColumnOrder(ListId::ServerInfo), (QList<int>{0, 1}));
}

TEST(ColumnPersistence, InsaneStoredOrderFallsBackToTheNaturalOrder)
{
    struct Case {
        const char *firstKey;
        const char *secondKey; // nullptr: absent, reads as its position
    };
    // The list has two columns, so "2" and "-1" are out of range. One bad entry discards the whole
    // order, not just its own position.
    const Case cases[] = {
        {"abc", "0"},
        {"", "0"},
        {"1.5", "0"},
        {"2", "0"},
        {"-1", "0"},
        {"1", nullptr}, // position 1 then also reads 1: not a permutation
        {"0", "0"},
    };
    for (const Case &c : cases) {
        // Clears the second key left by the row before, which the row with nullptr needs to be
        // absent.
        forgetListSettings(ListId::Filters);
        MasterQuery::saveSetting(SettingKeys::columnOrderKey("Fi", 0), QString(c.firstKey));
        if (c.secondKey)
            MasterQuery::saveSetting(SettingKeys::columnOrderKey("Fi", 1), QString(c.secondKey));
        EXPECT_EQ(storedColumnOrder(ListId::Filters), (QList<int>{0, 1}))
            << c.firstKey << " / " << (c.secondKey ? c.secondKey : "absent");
    }
    forgetListSettings(ListId::Filters);
    // Spaces around a number are accepted. The expected order is the reverse of the natural one,
    // so a fallback could not pass for a successful read.
    MasterQuery::saveSetting(SettingKeys::columnOrderKey("Fi", 0), QString(" 1 "));
    MasterQuery::saveSetting(SettingKeys::columnOrderKey("Fi", 1), QString("0"));
    EXPECT_EQ(storedColumnOrder(ListId::Filters), (QList<int>{1, 0}));
}

TEST(ColumnPersistence, InsaneStoredWidthFallsBackToTheDesignWidth)
{
    // Covers text, fractions, units, a number too large for an int, and values just outside the
    // range such as 10001.
    const char *insane[] = {"abc", "", "12.5", "-5", "10001", "99999999999", "40px"};
    for (const char *text : insane) {
        forgetListSettings(ListId::Favourites);
        MasterQuery::saveSetting(SettingKeys::columnWidthKey("F", 1), QString(text));
        EXPECT_EQ(storedColumnWidths(ListId::Favourites), (QList<int>{225, 120, 60})) << text;
    }
    // A width of zero is a valid stored value and must not be mistaken for a missing one.
    MasterQuery::saveSetting(SettingKeys::columnWidthKey("F", 1), QString("0"));
    EXPECT_EQ(storedColumnWidths(ListId::Favourites), (QList<int>{225, 0, 60}));
}

}
