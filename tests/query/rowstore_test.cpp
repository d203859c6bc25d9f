/*
 * Walks one row store through adding, reading, writing, tagging and removing, where a row is its
 * own cells followed by a list it may share with other rows. The steps build on each other:
 * sharing is checked before the writes that end it, and the removal comes last. Row numbers start
 * at 1, columns at 0.
 */
#include "query/rowstore.h"

#include <gtest/gtest.h>

namespace {

ListRow ownCells(QStringList cells, const QString &tag = {}, const QStringList &cellTags = {})
{
    ListRow row;
    row.cells = std::move(cells);
    row.tag = tag;
    row.cellTags = cellTags;
    return row;
}

}

// Two players of one reply share their server's cells; each reads as a whole row.
TEST(RowStore, SharedCellsReadAfterTheOwnOnesAndAWriteTouchesOneRowOnly)
{
    RowStore store;
    const QStringList server{"Srv", "q4dm1", "127.0.0.1:28000"};
    const QStringList bots{"", "", "", "1"};
    EXPECT_EQ(store.addRow(ownCells({"Ann", "50"}, "1", bots), server), 1);
    EXPECT_EQ(store.addRow(ownCells({"Bob", "60"}, "1", bots), server), 2);
    EXPECT_EQ(store.addRow(ownCells({"Srv2", "q4dm2"})), 3);

    EXPECT_EQ(store.row(2).cells, QStringList({"Bob", "60", "Srv", "q4dm1", "127.0.0.1:28000"}));
    EXPECT_EQ(store.row(2).tag, "1");
    EXPECT_EQ(store.cell(1, 2), "Srv");
    EXPECT_EQ(store.cell(1, 4), "127.0.0.1:28000");
    EXPECT_EQ(store.cell(1, 5), "");
    EXPECT_EQ(store.cell(3, 2), "");
    EXPECT_TRUE(store.sharesFrom(1, 2, 2));
    EXPECT_FALSE(store.sharesFrom(1, 2, 1)) << "own cells are never known the same";
    EXPECT_FALSE(store.sharesFrom(2, 3, 2));
    // Row 4 was never added, and a row past the end shares nothing.
    EXPECT_FALSE(store.sharesFrom(2, 4, 2));

    store.setCell(1, 3, "q4dm9");
    EXPECT_FALSE(store.sharesFrom(1, 2, 2)) << "a written row holds its own copy";
    // Row 2 has columns 0 to 4, so writing column 6 also fills column 5 with an empty cell.
    store.setCell(2, 6, "extra");
    EXPECT_EQ(store.row(1).cells, QStringList({"Ann", "50", "Srv", "q4dm9", "127.0.0.1:28000"}));
    EXPECT_EQ(store.row(2).cells,
        QStringList({"Bob", "60", "Srv", "q4dm1", "127.0.0.1:28000", "", "extra"}));
    EXPECT_EQ(server[1], "q4dm1");
    store.setCellTag(2, 3, "2");
    EXPECT_EQ(store.cellTag(1, 3), "1");
    EXPECT_EQ(store.cellTag(2, 3), "2");
    EXPECT_EQ(store.rowTag(2), "1");
    EXPECT_EQ(store.cellTag(3, 3), "");

    // Both players' rows still hold this address in column 4, so both go and row 3 becomes row 1.
    store.removeRowsWithCell(4, "127.0.0.1:28000");
    ASSERT_EQ(store.rowCount(), 1);
    EXPECT_EQ(store.cell(1, 0), "Srv2");
}
