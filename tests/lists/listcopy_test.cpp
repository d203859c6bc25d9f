/*
 * Runs listCopyText over small in-memory models and compares its result with exact literals, so
 * blanks, line ends and trailing separators all count. A request carries the command, the display
 * order of the columns, the selected row, the mouse column, the join and the masked columns; rows
 * count from 1 and columns from 0. A result without a value means that there is nothing to copy,
 * which is kept apart from an empty text. The fixture's rows serve the large table of cases, while
 * the other two tests build models of their own.
 */
#include "lists/listcopy.h"

#include "common/qstringprinter.h"
#include "lists/listmodel.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// Three columns, three rows; the second row's name carries character 11 and the third's a
// CR LF and a character 1, as a server can send them.
class ListCopyTest : public ::testing::Test {
protected:
    ListCopyTest()
    {
        for (const char *key : {"C0", "C1", "C2"})
            model.addColumn(QString::fromLatin1(key), QString::fromLatin1(key));
        model.addRow(
            {QStringLiteral("Alpha"), QStringLiteral("1.2.3.4:28004"), QStringLiteral("40")});
        // A hex escape runs on for as long as hex digits follow. The t after \x0B and the ! after
        // \x01 end theirs; a letter from a to f in their place would be read as part of the
        // character.
        model.addRow(
            {QStringLiteral("Be\x0Bta"), QStringLiteral("5.6.7.8:28004"), QStringLiteral("7")});
        // The null last cell feeds the empty cell case and leaves the column copies ending in a
        // separator.
        model.addRow({QStringLiteral("Gam\r\nma\x01!"), QStringLiteral("9.9.9.9:1"), QString()});
    }

    ListModel model;
};

struct CopyCase {
    const char *name;
    CopyCommand command;
    // The column index for each display position: {2, 0, 1} shows column 2 leftmost.
    std::vector<int> order;
    // Counts from 1; 0 stands for no selection.
    int selectedRow;
    // A column index, not a display position.
    int mouseColumn;
    ColumnJoin join;
    // std::nullopt expects nothing to copy and QString() an empty text; comparing the optionals
    // tells the two apart.
    std::optional<QString> text;
};

TEST_F(ListCopyTest, CommandsGiveTheTextOfTheCellsAsShown)
{
    const std::vector<int> natural = {0, 1, 2};
    const std::vector<int> moved = {2, 0, 1};
    const auto L = ColumnJoin::Lines;
    const auto B = ColumnJoin::Blanks;
    // Character 11 copies as | and CR, LF and character 1 as one blank each. Cells of a row are
    // joined by five blanks. Separators stand between cells, not after the last: the column 40, 7,
    // empty gives "40\r\n7\r\n" with Lines and 40, five blanks, 7, five blanks with Blanks.
    const CopyCase cases[] = {
        {"cell", CopyCommand::Cell, natural, 1, 1, L, QStringLiteral("1.2.3.4:28004")},
        {"cell with character 11", CopyCommand::Cell, natural, 2, 0, L, QStringLiteral("Be|ta")},
        {"cell with CR LF and 1", CopyCommand::Cell, natural, 3, 0, L, QStringLiteral("Gam  ma !")},
        {"cell ignores the order", CopyCommand::Cell, moved, 1, 0, L, QStringLiteral("Alpha")},
        {"empty cell", CopyCommand::Cell, natural, 3, 2, L, QString()},
        {"column, main window", CopyCommand::Column, natural, 0, 2, L,
            QStringLiteral("40\r\n7\r\n")},
        {"column, editor", CopyCommand::Column, natural, 1, 2, B, QStringLiteral("40     7     ")},
        {"column of names", CopyCommand::Column, moved, 2, 0, L,
            QStringLiteral("Alpha\r\nBe|ta\r\nGam  ma !")},
        {"row", CopyCommand::Row, natural, 1, 0, L,
            QStringLiteral("Alpha     1.2.3.4:28004     40")},
        {"row, reordered", CopyCommand::Row, moved, 2, 0, L,
            QStringLiteral("7     Be|ta     5.6.7.8:28004")},
        {"row ignores the mouse column", CopyCommand::Row, natural, 1, 9, L,
            QStringLiteral("Alpha     1.2.3.4:28004     40")},
        {"all, reordered", CopyCommand::All, moved, 0, -1, L,
            QStringLiteral("40     Alpha     1.2.3.4:28004\r\n"
                           "7     Be|ta     5.6.7.8:28004\r\n"
                           "     Gam  ma !     9.9.9.9:1")},
        {"cell, no selection", CopyCommand::Cell, natural, 0, 0, L, std::nullopt},
        {"row, no selection", CopyCommand::Row, natural, 0, 0, L, std::nullopt},
        {"row, selection past the end", CopyCommand::Row, natural, 4, 0, L, std::nullopt},
        {"cell, column of a wider list", CopyCommand::Cell, natural, 1, 3, L, std::nullopt},
        {"column, column of a wider list", CopyCommand::Column, natural, 1, 7, L, std::nullopt},
        {"column, negative column", CopyCommand::Column, natural, 1, -1, L, std::nullopt},
    };
    for (const CopyCase &c : cases) {
        const CopyRequest request{c.command, c.order, c.selectedRow, c.mouseColumn, c.join, {}};
        EXPECT_EQ(listCopyText(model, request), c.text) << c.name;
    }
}

TEST_F(ListCopyTest, OneRowAndEmptyLists)
{
    const std::vector<int> order = {0, 1, 2};
    ListModel one;
    for (const char *key : {"C0", "C1", "C2"})
        one.addColumn(QString::fromLatin1(key), QString());
    // A row shorter than the list: the missing cells copy as empty.
    one.addRow({QStringLiteral("Only")});
    // Two separators follow the only filled cell, 4 + 2 * 5 = 14 characters, and no line end
    // closes the last row.
    EXPECT_EQ(listCopyText(one, {CopyCommand::All, order, 0, 0, ColumnJoin::Lines, {}}),
        QStringLiteral("Only          "));
    EXPECT_EQ(listCopyText(one, {CopyCommand::Column, order, 0, 0, ColumnJoin::Lines, {}}),
        QStringLiteral("Only"));

    one.clear();
    for (const CopyCommand command : {CopyCommand::All, CopyCommand::Column}) {
        for (const ColumnJoin join : {ColumnJoin::Lines, ColumnJoin::Blanks})
            EXPECT_EQ(listCopyText(one, {command, order, 0, 0, join, {}}), QString());
    }
    // Row 1 is past the end once the list is empty, so Row gives no value where All and Column
    // give an empty text.
    EXPECT_EQ(
        listCopyText(one, {CopyCommand::Row, order, 1, 0, ColumnJoin::Lines, {}}), std::nullopt);
}

TEST_F(ListCopyTest, MaskedColumnNeverCopiesItsText)
{
    ListModel favourites;
    for (const char *key : {"F0", "F1", "F2"})
        favourites.addColumn(QString::fromLatin1(key), QString());
    favourites.addRow(
        {QStringLiteral("Home"), QStringLiteral("1.2.3.4:28004"), QStringLiteral("s3cret")});
    favourites.addRow({QStringLiteral("Open"), QStringLiteral("5.6.7.8:28004"), QString()});
    const std::vector<int> order = {0, 2, 1};
    // Masked columns are named by index. With the order {0, 2, 1} column 2 is shown in the middle,
    // so masking by display position would hide the address instead.
    const std::vector<int> masked = {2};
    const auto copy = [&](CopyCommand command, int row, int column) {
        return listCopyText(favourites, {command, order, row, column, ColumnJoin::Blanks, masked})
            .value_or(QStringLiteral("<none>"));
    };
    EXPECT_EQ(copy(CopyCommand::Cell, 1, 2), "******");
    // The second row's masked cell is empty and stays empty, so only the separator follows the
    // asterisks.
    EXPECT_EQ(copy(CopyCommand::Column, 1, 2), "******     ");
    EXPECT_EQ(copy(CopyCommand::Row, 1, 0), "Home     ******     1.2.3.4:28004");
    EXPECT_EQ(copy(CopyCommand::All, 0, 0),
        "Home     ******     1.2.3.4:28004\r\nOpen          5.6.7.8:28004");
    EXPECT_EQ(copy(CopyCommand::Cell, 1, 1), "1.2.3.4:28004");
}

}
