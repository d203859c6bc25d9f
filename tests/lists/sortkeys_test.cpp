/*
 * Checks that sort keys turn cells into text whose plain comparison gives the wanted order.
 * sortKeyKind picks the kind for a list and column, and paddedSortKey makes the key of that kind
 * from a cell; sortedByKey chains the two, so the ordering cases cover the choice of kind as well
 * as the padding. The last test gives paddedSortKey cells that are no numbers or are far too long
 * for one.
 */
#include "lists/sortkeys.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Sorts its own copy of the cells. The sort is stable, so cells with equal keys would keep their
// given order, and the keys compare as plain QStrings.
QStringList sortedByKey(ListId list, int column, QStringList cells)
{
    const SortKeyKind kind = sortKeyKind(list, column);
    std::stable_sort(cells.begin(), cells.end(), [kind](const QString &a, const QString &b) {
        return paddedSortKey(kind, a) < paddedSortKey(kind, b);
    });
    return cells;
}

TEST(SortKeys, PaddedColumnsOfEachList)
{
    struct Case {
        ListId list;
        int column;
        SortKeyKind kind;
    };
    // The kind depends on list and column together: column 2 is a Pair in the server list but a
    // Number in PlayerList.
    const Case cases[] = {
        {ListId::ServerList, 2, SortKeyKind::Pair},
        {ListId::ServerList, 3, SortKeyKind::Number},
        {ListId::ServerList, 0, SortKeyKind::Text},
        {ListId::ServerList, 7, SortKeyKind::Text},
        {ListId::PlayerList, 2, SortKeyKind::Number},
        {ListId::PlayerList, 3, SortKeyKind::Number},
        {ListId::PlayerList, 7, SortKeyKind::Number},
        {ListId::PlayerList, 6, SortKeyKind::Pair},
        {ListId::PlayerList, 8, SortKeyKind::Text},
        {ListId::Players, 0, SortKeyKind::Number},
        {ListId::Players, 3, SortKeyKind::Number},
        {ListId::Players, 4, SortKeyKind::Number},
        {ListId::Players, 1, SortKeyKind::Text},
        {ListId::ServerInfo, 1, SortKeyKind::Text},
        {ListId::Favourites, 1, SortKeyKind::Text},
        {ListId::Filters, 0, SortKeyKind::Text},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(sortKeyKind(c.list, c.column), c.kind)
            << layoutPrefix(c.list).toStdString() << c.column;
    }
    // Staying sorted is a question apart from padding: Pair and Number keys are both padded, yet
    // only Number of these three answers no.
    EXPECT_TRUE(staysSortedAfterHeaderSort(SortKeyKind::Text));
    EXPECT_TRUE(staysSortedAfterHeaderSort(SortKeyKind::Pair));
    EXPECT_FALSE(staysSortedAfterHeaderSort(SortKeyKind::Number));
}

TEST(SortKeys, OrdersCellsByTheirNumbers)
{
    struct Case {
        const char *name;
        ListId list;
        int column;
        QStringList cells;
        QStringList ascending;
    };
    // Pairs go by the left number and then by the right, so 10/8 comes before 10/16. Negative
    // numbers need more than zero padding: as text -02 would come before -10, while -10 has to
    // come first. Text cells keep character order, which puts a10 before a2.
    const Case cases[] = {
        {"server pings", ListId::ServerList, 3, {"120", "5", "45"}, {"5", "45", "120"}},
        {"server pings past 999", ListId::ServerList, 3, {"12345", "2000", "999"},
            {"999", "2000", "12345"}},
        {"five-digit rates", ListId::PlayerList, 3, {"25000", "9000", "3500", "10000"},
            {"3500", "9000", "10000", "25000"}},
        {"player pings", ListId::PlayerList, 2, {"0", "999", "50"}, {"0", "50", "999"}},
        {"client numbers", ListId::Players, 0, {"10", "2", "1", "0"}, {"0", "1", "2", "10"}},
        {"negative rates", ListId::Players, 4, {"5", "-10", "-2", "0"}, {"-10", "-2", "0", "5"}},
        {"server players", ListId::ServerList, 2, {"2/16", "10/16", "10/8"},
            {"2/16", "10/8", "10/16"}},
        {"players of 1000 and more", ListId::PlayerList, 6,
            {"1000/2000", "999/1000", "1000/999", "2/16"},
            {"2/16", "999/1000", "1000/999", "1000/2000"}},
        {"negative maxima", ListId::ServerList, 2, {"2/16", "2/-1", "1/-5", "2/-20"},
            {"1/-5", "2/-20", "2/-1", "2/16"}},
        {"unpadded text column", ListId::ServerList, 1, {"b", "a10", "a2"}, {"a10", "a2", "b"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(sortedByKey(c.list, c.column, c.cells), c.ascending) << c.name;
}

TEST(SortKeys, HostileCellsStillGiveAKey)
{
    // 400 digits are beyond the range of a double as well as of the integer types.
    const QString huge = QStringLiteral("9").repeated(400);
    for (const QString &cell : {QString(), QStringLiteral("abc"), QStringLiteral("/"), huge,
             QStringLiteral("-") + huge, QStringLiteral("5/") + huge}) {
        EXPECT_FALSE(paddedSortKey(SortKeyKind::Number, cell).isEmpty());
        // A Pair key has its slash even when the cell has none, as with the empty cell and abc.
        EXPECT_TRUE(paddedSortKey(SortKeyKind::Pair, cell).contains(QLatin1Char('/')));
    }
    // The sign must still decide when the digits overflow.
    EXPECT_LT(paddedSortKey(SortKeyKind::Number, QStringLiteral("-") + huge),
        paddedSortKey(SortKeyKind::Number, huge));
    // A Text key is the cell itself, with its case kept.
    EXPECT_EQ(paddedSortKey(SortKeyKind::Text, QStringLiteral("Abc")), "Abc");
}

}
