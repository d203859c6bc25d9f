/*
 * Checks ListModel: how rows are added, sorted, written and removed, and which signals and ids go
 * with that. The tests share a fixture with three columns and a model tester that watches every
 * change. The list's own methods count rows from 1 and columns from 0, while the Qt side, with
 * index() and the signal arguments, counts both from 0. With Sorted off, new rows go to the end;
 * with it on, they are placed by the raw text of the sort key column.
 */
#include "common/qstringprinter.h"
#include "lists/listmodel.h"

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

class ListModelTest : public ::testing::Test {
protected:
    ListModelTest()
    {
        m_model.addColumn(QStringLiteral("P0"), QStringLiteral("Player"));
        m_model.addColumn(QStringLiteral("P1"), QStringLiteral("Clan"));
        m_model.addColumn(QStringLiteral("P2"), QStringLiteral("Ping"));
    }

    // Column 0 of every row, top to bottom.
    QStringList texts(int column = 0) const
    {
        // Reads through cell(), so it shows what the list holds and not what a view has been told.
        QStringList result;
        for (int i = 1; i <= m_model.rowCount(); ++i)
            result.append(m_model.cell(i, column));
        return result;
    }

    // The rows have one cell for three columns, so tests that use them also run with short rows.
    void addNamed(const QStringList &names)
    {
        for (const QString &name : names)
            m_model.addRow({name});
    }

    ListModel m_model;
    // Declared after m_model because it is built from the model and must be destroyed before it.
    // Fatal ends the test program at the first breach of the model rules.
    QAbstractItemModelTester m_tester{
        &m_model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

// Makes numbers sort by size as text: 5, 45 and 120 become 00005, 00045 and 00120, while the raw
// texts would sort as 120, 45, 5.
QString zeroPadded(const QString &cell)
{
    return cell.rightJustified(5, QLatin1Char('0'));
}

TEST_F(ListModelTest, ColumnsCarryKeyAndTitle)
{
    EXPECT_EQ(m_model.columnCount(), 3);
    EXPECT_EQ(m_model.columnKey(1), "P1");
    EXPECT_EQ(m_model.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), "Ping");

    QSignalSpy headerChanged(&m_model, &QAbstractItemModel::headerDataChanged);
    m_model.setColumnTitle(2, QStringLiteral("Latenz"));
    EXPECT_EQ(m_model.columnTitle(2), "Latenz");
    EXPECT_EQ(headerChanged.count(), 1);
    // There is no column 3: writing its title must do no harm, just as reading the key of column
    // -1 gives an empty text.
    m_model.setColumnTitle(3, QStringLiteral("none"));
    EXPECT_EQ(m_model.columnKey(-1), "");
}

TEST_F(ListModelTest, UnsortedRowsGoToTheEndAndReadBack)
{
    EXPECT_EQ(m_model.addRow({"b", "clan", "40"}, QStringLiteral("7")), 1);
    EXPECT_EQ(m_model.addRow({"a"}), 2);
    EXPECT_EQ(texts(), QStringList({"b", "a"}));
    EXPECT_EQ(m_model.cell(1, 2), "40");
    EXPECT_EQ(m_model.rowTag(1), "7");
    EXPECT_EQ(m_model.cell(2, 2), "") << "a short row reads its missing cells as empty";
    EXPECT_EQ(m_model.data(m_model.index(0, 1), Qt::DisplayRole).toString(), "clan");

    // Row 0, the row after the last, the column after the last and column -1: each reads as empty.
    for (const auto &[i, c] : {std::pair{0, 0}, {3, 0}, {1, 3}, {1, -1}}) {
        EXPECT_EQ(m_model.cell(i, c), "") << i << "," << c;
        EXPECT_EQ(m_model.cellTag(i, c), "") << i << "," << c;
    }
    EXPECT_EQ(m_model.rowTag(3), "");
    // 0 is the answer for a row that is not there.
    EXPECT_EQ(m_model.rowId(3), 0u);
}

TEST_F(ListModelTest, AddedRowsGoWhereAddRowPutsThemEach)
{
    const auto rows = [](const QStringList &names) {
        std::vector<ListRow> made;
        for (const QString &name : names)
            made.push_back(ListRow{{name}});
        return made;
    };
    addNamed({"b", "d"});
    QSignalSpy inserted(&m_model, &QAbstractItemModel::rowsInserted);
    m_model.addRows(rows({"c", "a", "e"}));
    EXPECT_EQ(texts(), QStringList({"b", "d", "c", "a", "e"}));
    ASSERT_EQ(inserted.count(), 1) << "unsorted, the rows go to the end as one insertion";
    // Arguments 1 and 2 of rowsInserted are the first and last new row, counted from 0: after two
    // rows, three more take 2 to 4.
    EXPECT_EQ(inserted[0][1].toInt(), 2);
    EXPECT_EQ(inserted[0][2].toInt(), 4);
    // Adding no rows must not announce an insertion.
    m_model.addRows({});
    EXPECT_EQ(inserted.count(), 1);

    m_model.setSorted(true);
    inserted.clear();
    m_model.addRows(rows({"c", "a", "C"}));
    // The new c goes behind the old one, and C behind both, since case does not count and a later
    // row follows its equals.
    EXPECT_EQ(texts(), QStringList({"a", "a", "b", "c", "c", "C", "d", "e"}));
    EXPECT_EQ(inserted.count(), 3) << "sorted, each row goes to its own place";
    EXPECT_NE(m_model.rowId(1), m_model.rowId(2)) << "every row gets an id of its own";
}

TEST_F(ListModelTest, RowIdsStayWithTheirRows)
{
    addNamed({"c", "a", "b"});
    // Row 2 is "a", which sorting moves to row 1; the id must go with it.
    const quint64 idOfA = m_model.rowId(2);
    EXPECT_NE(idOfA, m_model.rowId(1));
    m_model.setSorted(true);
    EXPECT_EQ(m_model.indexOfId(idOfA), 1);
    EXPECT_EQ(m_model.row(1).id, idOfA);
    m_model.removeRow(1);
    // An id whose row was removed is not found, which reads as 0.
    EXPECT_EQ(m_model.indexOfId(idOfA), 0);
}

TEST_F(ListModelTest, SortedAddGoesAfterEqualKeysInBothDirections)
{
    struct Case {
        // 0 is ascending, 1 descending.
        int order;
        QStringList existing; // already in that order
        QString added;
        int expectedIndex;
    };
    // A new row goes behind the last equal one in either direction: Beta into gamma, beta, alpha
    // gives 3. An empty text is the smallest key, so it comes last in descending order.
    const Case cases[] = {
        {0, {"alpha", "beta", "gamma"}, "BETA", 3},
        {0, {"alpha", "beta", "beta", "gamma"}, "beta", 4},
        {0, {"b", "c"}, "A", 1},
        {0, {"b", "c"}, "d", 3},
        {1, {"gamma", "beta", "alpha"}, "Beta", 3},
        {1, {"gamma", "Beta", "beta", "alpha"}, "beta", 4},
        {1, {"b", "a"}, "c", 1},
        {1, {"b", "a"}, "", 3},
        {0, {}, "x", 1},
    };
    for (const Case &c : cases) {
        m_model.clear();
        m_model.setSortOrder(c.order);
        m_model.setSorted(true);
        addNamed(c.existing);
        // The existing rows must stand as listed, or the expected index would mean nothing.
        ASSERT_EQ(texts(), c.existing);
        const int at = m_model.addRow({c.added, "new"});
        EXPECT_EQ(at, c.expectedIndex) << c.added.toStdString() << " order " << c.order;
        EXPECT_EQ(m_model.cell(at, 1), "new");
        m_model.setSorted(false);
    }
}

TEST_F(ListModelTest, SortedAddUsesTheKeyColumn)
{
    m_model.setSortKey(2);
    m_model.setSorted(true);
    m_model.addRow({"x", "", "5"});
    m_model.addRow({"y", "", "45"});
    // Compares character by character, so "1" against "4" and "5" decides and the length does not
    // matter.
    EXPECT_EQ(m_model.addRow({"z", "", "120"}), 1) << "raw text: 120 sorts before 45 and 5";
    EXPECT_EQ(m_model.addRow({"short row"}), 1) << "a missing key cell is empty";
    EXPECT_EQ(texts(), QStringList({"short row", "z", "y", "x"}));
}

TEST_F(ListModelTest, WritingCellsNeverMovesARow)
{
    m_model.setSorted(true);
    addNamed({"a", "b", "c"});
    QSignalSpy changed(&m_model, &QAbstractItemModel::dataChanged);
    // "zzz" belongs behind b and c, but the row keeps its place: Sorted acts when a row is added,
    // not when a cell is written.
    m_model.setCell(1, 0, QStringLiteral("zzz"));
    m_model.setCell(2, 2, QStringLiteral("99"));
    m_model.setCell(4, 0, QStringLiteral("ignored"));
    m_model.setCellTag(3, 1, QStringLiteral("bots"));
    m_model.setRowTag(3, QStringLiteral("12"));

    EXPECT_EQ(texts(), QStringList({"zzz", "b", "c"}));
    EXPECT_EQ(m_model.cell(2, 2), "99") << "writing past the row's cells extends it";
    EXPECT_EQ(m_model.cellTag(3, 1), "bots");
    EXPECT_EQ(m_model.cellTag(3, 0), "");
    EXPECT_EQ(m_model.rowTag(3), "12");
    // Only the two writes into existing rows are announced; the write to row 4 and the tags are
    // not.
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(1).at(0).toModelIndex(), m_model.index(1, 2));
}

TEST_F(ListModelTest, SwitchingSortedOnSortsOnceByRawText)
{
    addNamed({"b", "C", "a", "B"});
    m_model.setSorted(true);
    EXPECT_EQ(texts(), QStringList({"a", "b", "B", "C"})) << "stable and case-insensitive";

    // Leaves the list out of order on purpose, so that a second sort would be noticed.
    m_model.setCell(1, 0, QStringLiteral("z"));
    m_model.setSorted(true);
    EXPECT_EQ(texts().first(), "z") << "already on: no new sort";

    m_model.setSorted(false);
    m_model.setSortOrder(1);
    EXPECT_EQ(m_model.addRow({"0"}), 5) << "off: later rows go to the end";
    m_model.setSorted(true);
    // Before the sort the list was z, b, B, C, 0. Turned to descending order, b still stands
    // before B, so equal rows are not reversed.
    EXPECT_EQ(texts(), QStringList({"z", "C", "b", "B", "0"}));
}

TEST_F(ListModelTest, SortByIsStableAndKeepsTheCells)
{
    m_model.addRow({"first", "", "45"});
    m_model.addRow({"second", "", "5"});
    m_model.addRow({"third", "", "120"});
    m_model.addRow({"fourth", "", "5"});
    // Follows the row "fourth" through both sorts; without an update of the persistent indexes it
    // would go on pointing to the fourth place.
    const QPersistentModelIndex fourth = m_model.index(3, 1);

    // The padded text serves only for comparing. The cells keep "5" and "45", and Sorted stays
    // off, as the checks below show.
    m_model.sortBy(2, 0, zeroPadded);
    EXPECT_EQ(texts(), QStringList({"second", "fourth", "first", "third"}));
    EXPECT_EQ(texts(2), QStringList({"5", "5", "45", "120"}));
    EXPECT_EQ(m_model.sortKey(), 2);
    EXPECT_EQ(m_model.sortOrder(), 0);
    EXPECT_FALSE(m_model.sorted());
    EXPECT_EQ(fourth.row(), 1);
    EXPECT_EQ(fourth.column(), 1);

    m_model.sortBy(2, 1, zeroPadded);
    EXPECT_EQ(texts(), QStringList({"third", "first", "second", "fourth"}))
        << "descending keeps equal rows in their previous order";
    EXPECT_EQ(fourth.row(), 3);
}

TEST_F(ListModelTest, SortByLeavesSortedOnAndLaterRowsUseRawText)
{
    m_model.setSorted(true);
    m_model.resetRows({ListRow{.cells = {"a", "", "2/16"}}, ListRow{.cells = {"b", "", "10/8"}}});
    // Pads both numbers, so 2/16 and 10/8 compare as 002/016 and 010/008. value() gives an empty
    // text for a side that is missing.
    const auto padBothSides = [](const QString &cell) {
        const QStringList sides = cell.split(QLatin1Char('/'));
        return sides.value(0).rightJustified(3, QLatin1Char('0')) + QLatin1Char('/')
            + sides.value(1).rightJustified(3, QLatin1Char('0'));
    };
    m_model.sortBy(2, 0, padBothSides);
    EXPECT_EQ(texts(2), QStringList({"2/16", "10/8"}));
    EXPECT_TRUE(m_model.sorted());
    // The padding was for that one sort and is not kept. As raw text "10/16" comes before both
    // "2/16" and "10/8", so it goes to the top.
    EXPECT_EQ(m_model.addRow({"c", "", "10/16"}), 1) << "placed by the unpadded text";
}

TEST_F(ListModelTest, RemoveAndClear)
{
    addNamed({"a", "b", "c"});
    m_model.removeRow(2);
    EXPECT_EQ(texts(), QStringList({"a", "c"}));
    // Rows 0 and 3 do not exist, and removing them changes nothing.
    m_model.removeRow(0);
    m_model.removeRow(3);
    EXPECT_EQ(m_model.rowCount(), 2);
    m_model.clear();
    EXPECT_EQ(m_model.rowCount(), 0);
    // Clearing an empty list and removing from it must leave it usable for the next row.
    m_model.clear();
    m_model.removeRow(1);
    EXPECT_EQ(m_model.addRow({"d"}), 1);
}

TEST_F(ListModelTest, ResetRowsSortsOnlyWhenSortedIsOn)
{
    const auto rows = [] {
        return std::vector<ListRow>{ListRow{.cells = {"b"}, .tag = "0"},
            ListRow{.cells = {"a"}, .tag = "1"}, ListRow{.cells = {"B"}, .tag = "2"}};
    };
    QSignalSpy reset(&m_model, &QAbstractItemModel::modelReset);
    m_model.resetRows(rows());
    EXPECT_EQ(texts(), QStringList({"b", "a", "B"}));

    m_model.setSorted(true);
    // Changing the order does not matter for the rows already there: the next reset sorts its own
    // rows.
    m_model.setSortOrder(1);
    m_model.resetRows(rows());
    EXPECT_EQ(texts(), QStringList({"b", "B", "a"}));
    // The tags were given in the order of arrival, so tag 1 in row 3 shows that it moved with its
    // row "a".
    EXPECT_EQ(m_model.rowTag(3), "1");
    // One signal for each resetRows call; switching Sorted on in between sorts without a reset.
    EXPECT_EQ(reset.count(), 2);
    EXPECT_NE(m_model.rowId(1), m_model.rowId(2));

    m_model.resetRows({});
    EXPECT_EQ(m_model.rowCount(), 0);
}

// Rows holding one list of shared cells read them after their own, sort by them, and a
// write into them changes the written row only.
TEST_F(ListModelTest, SharedCellsReadAfterTheOwnOnesAndAWriteCopiesThem)
{
    // Each row has one cell of its own, so the shared ones appear as columns 1 and 2.
    const QStringList server{QStringLiteral("Srv"), QStringLiteral("60")};
    m_model.resetRows({ListRow{.cells = {"b"}, .sharedCells = server},
        ListRow{.cells = {"a"}, .sharedCells = server}});
    EXPECT_EQ(texts(2), QStringList({"60", "60"}));
    EXPECT_EQ(m_model.data(m_model.index(0, 1), Qt::DisplayRole).toString(), "Srv");
    EXPECT_EQ(m_model.cell(1, 3), "") << "past the shared cells";

    m_model.setCell(1, 2, QStringLiteral("99"));
    // Column 4 lies beyond the three cells of the row, so column 3 is filled with an empty text.
    // Row 2 keeps its 60 although row 1 changed the same shared cell.
    m_model.setCell(2, 4, QStringLiteral("x"));
    EXPECT_EQ(m_model.row(1).allCells(), QStringList({"b", "Srv", "99"}));
    EXPECT_EQ(m_model.row(2).allCells(), QStringList({"a", "Srv", "60", "", "x"}));
    EXPECT_EQ(server, QStringList({"Srv", "60"}));

    // Row b now has 99 of its own and a still reads the shared 60, so sorting by column 2 has to
    // look into both kinds of cells.
    m_model.setSortKey(2);
    m_model.setSorted(true);
    EXPECT_EQ(texts(), QStringList({"a", "b"}));
}

} // namespace
