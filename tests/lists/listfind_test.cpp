/*
 * Checks FindIndex, which finds a list row by the text of its first cell and has to stay right
 * while the ListModel under it changes. Two tests use small lists with results worked out by hand.
 * The upkeep tests build larger lists from numbered names, change the model after the index was
 * made, and compare the index with a plain row-by-row search and with a newly made index. Rows
 * count from 1 throughout, and 0 means that nothing was found.
 */
#include "lists/listfind.h"

#include "lists/listmodel.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

namespace {

// A first pass looks for a row that begins with the key and a second for one that holds it
// anywhere; both run from the start row to the end and do not wrap round to the top.
TEST(FindRow, PrefixPassThenSubstringPassFromTheStartRow)
{
    ListModel model;
    model.addColumn(QStringLiteral("P0"), QString());
    for (const char *name : {"Zed", "xABy", "Alpha", "abe", "", "Crab", "\xC9tienne"})
        model.addRow({QString::fromLatin1(name)});
    struct FindCase {
        const char *text;
        int start;
        int row;
    };
    // For "b" no row begins with it, so the second pass gives xABy in row 2. For "ab" from row 7
    // the matches all lie above the start, so the result is 0.
    const FindCase cases[] = {
        {"a", 1, 3},
        {"AB", 1, 4}, // a prefix further down wins over a substring above
        {"ab", 5, 6}, // from row 5 only Crab holds it
        {"ab", 7, 0},
        {"zed", 1, 1},
        {"zedd", 1, 0},
        {"\xE9t", 1, 7}, // letters beyond ASCII ignore case too
        {"b", 1, 2},
        {"x", 0, 2}, // a start before the first row is the first row
        {"x", 9, 0},
    };
    FindIndex index(model);
    for (const FindCase &c : cases) {
        EXPECT_EQ(index.findRow(findKey(QString::fromLatin1(c.text)), c.start), c.row)
            << c.text << " from " << c.start;
    }
}

TEST(FindRow, FollowsEveryChangeOfTheList)
{
    ListModel model;
    model.addColumn(QStringLiteral("P0"), QString());
    model.addColumn(QStringLiteral("P1"), QString());
    model.addRow({QStringLiteral("Ann"), QStringLiteral("x")});
    model.addRow({QStringLiteral("Bob"), QStringLiteral("y")});
    // Made while the list has two rows; from here on only the model is told of changes, and the
    // index has to follow by itself.
    FindIndex index(model);
    const auto find
        = [&](const char *text) { return index.findRow(findKey(QString::fromLatin1(text)), 1); };
    ASSERT_EQ(find("bob"), 2);

    model.addRow({QStringLiteral("Cid")});
    EXPECT_EQ(find("cid"), 3);
    // The old text must be gone from the index as well as the new one present, hence both
    // searches.
    model.setCell(3, 0, QStringLiteral("Dee"));
    EXPECT_EQ(find("cid"), 0);
    EXPECT_EQ(find("dee"), 3);
    model.sortBy(0, 1, {}); // descending: Dee, Bob, Ann
    EXPECT_EQ(find("ann"), 3);
    // Dee leaves the top, so Ann moves up from row 3 to row 2 without her own text having changed.
    model.removeRow(1);
    EXPECT_EQ(find("ann"), 2);
    model.resetRows({ListRow{{QStringLiteral("Eve")}}});
    EXPECT_EQ(find("ann"), 0);
    EXPECT_EQ(find("e"), 1);
    // The row text only: other cells and the separators between rows never match.
    EXPECT_EQ(find("x"), 0);
    // The rows are now Eve, an empty one and Fay. Texts joined without separators would read
    // "evefay" and match "vef".
    model.addRow({QString()});
    model.addRow({QStringLiteral("Fay")});
    EXPECT_EQ(find("vef"), 0);
    // With a null character before each row's text, the end of Eve, the empty row and the start of
    // Fay would read exactly like this key. The length is given because a view built from the bare
    // pointer would stop at the first null.
    EXPECT_EQ(index.findRow(QStringView(u"e\0\0f", 4), 1), 0);
    model.clear();
    EXPECT_EQ(find("e"), 0);
}

// The search done from scratch, row by row: the first row from start on whose separator
// and lower-cased text hold the prefix pattern, else the first that holds the key.
int searchFromScratch(const ListModel &model, QStringView key, int start)
{
    // An empty key finds nothing, although every text contains it.
    if (key.isEmpty())
        return 0;
    // The null character stands before the row text only, so a pattern that starts with it can
    // match only at the beginning of the row.
    const QString prefix = QChar(u'\0') + key.toString();
    // The pattern loop is the outer one: a row further down that begins with the key must win over
    // a nearer row that merely holds it.
    for (const QStringView pattern : {QStringView(prefix), key}) {
        for (int row = std::max(start, 1); row <= model.rowCount(); ++row) {
            if ((QChar(u'\0') + findKey(model.cell(row, 0))).contains(pattern))
                return row;
        }
    }
    return 0;
}

// The same number always gives the same name, so a failing list can be built again. Some shapes
// repeat, such as "ab ab ab", which puts equal texts into the list; n must not be negative, or the
// remainder would fall through to the default.
QString nameOf(int n)
{
    // Names of every shape the lists hold: empty, long, beyond ASCII, beyond Latin-1.
    switch (n % 9) {
    case 0: return QString();
    case 1: return QStringLiteral("Player%1").arg(n * 7919 % 1000);
    case 2: return QStringLiteral("[CLAN]Ab%1").arg(n);
    case 3: return QString::fromLatin1("\xC9tienne%1").arg(n % 7);
    case 4: return QStringLiteral("\u03A9mega %1").arg(n % 5);
    case 5: return QStringLiteral("x").repeated(40 + n % 30);
    case 6: return QStringLiteral("ab ab ab");
    case 7: return QStringLiteral("Zed%1").arg(n % 11);
    default: return QStringLiteral("%1").arg(n);
    }
}

ListRow rowOf(int n)
{
    // With only three clan texts, a sort by column 1 meets many equal keys.
    return ListRow{{nameOf(n), QStringLiteral("clan%1").arg(n % 3)}};
}

// The rows of one reply's players, added together.
std::vector<ListRow> replyRows(int first = 0)
{
    // Sixteen numbers in a row cover all nine shapes of nameOf at least once.
    std::vector<ListRow> reply;
    for (int n = first; n < first + 16; ++n)
        reply.push_back(rowOf(n));
    return reply;
}

// Rows over several blocks of the index.
void fill(ListModel &model, int rows)
{
    std::vector<ListRow> made;
    for (int n = 0; n < rows; ++n)
        made.push_back(rowOf(n));
    // Goes through resetRows, so the old rows are replaced, and the new ones are sorted if Sorted
    // is on.
    model.resetRows(std::move(made));
}

// The index kept up to date gives what a search from scratch and an index made anew give,
// for keys that hit the first, the last, several or no rows, from several start rows.
void expectSameAsFromScratch(const FindIndex &kept, const ListModel &model, const char *change)
{
    // If only the kept index is wrong, following the changes is at fault; if this one is wrong
    // too, the search itself is.
    const FindIndex fresh(model);
    const int rows = model.rowCount();
    // "arriving" is only ever written into column 1, so it must find no row. The last key is 9, a
    // null character and 1, which could match only across the border of two rows; the 1 is written
    // \x31 because \01 would be read as a single octal escape.
    for (const QString &text : {QStringLiteral("a"), QStringLiteral("AB"), QStringLiteral("b a"),
             QStringLiteral("player1"), QStringLiteral("x"),
             QStringLiteral("xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"),
             QString::fromLatin1("\xE9t"), QStringLiteral("\u03C9m"), QStringLiteral("zed1"),
             QStringLiteral("7"), QStringLiteral("arriving"), QStringLiteral("new"),
             QStringLiteral("no such name"), QStringLiteral("9\0\x31")}) {
        const QString key = findKey(text);
        // Covers starts outside the list on both sides. In an empty list rows - 1 is -1, which
        // counts as the first row like 0 does.
        for (const int start : {0, 1, 2, rows / 3, rows / 2, rows - 1, rows, rows + 1}) {
            const int expected = searchFromScratch(model, key, start);
            EXPECT_EQ(kept.findRow(key, start), expected)
                << change << ": " << qPrintable(text) << " from " << start;
            EXPECT_EQ(fresh.findRow(key, start), expected)
                << change << " (fresh index): " << qPrintable(text) << " from " << start;
        }
    }
}

TEST(FindIndexUpkeep, EveryKindOfChangeLeavesTheSameResultsAsASearchFromScratch)
{
    struct ChangeCase {
        const char *change;
        std::function<void(ListModel &)> make;
    };
    // Numbers from 1000 on lie beyond the 600 that fill the list at the start.
    const auto addAt = [](ListModel &model, int count) {
        for (int n = 0; n < count; ++n)
            model.addRow(rowOf(1000 + n));
    };
    const ChangeCase cases[] = {
        {"rows arrive at the end", [&](ListModel &model) { addAt(model, 40); }},
        {"a reply's rows arrive together", [](ListModel &model) { model.addRows(replyRows()); }},
        {"many rows arrive together",
            [](ListModel &model) {
                // More than twice the rows already there, in a single insertion.
                std::vector<ListRow> rows;
                for (int n = 0; n < 1500; ++n)
                    rows.push_back(rowOf(2000 + n));
                model.addRows(std::move(rows));
            }},
        {"rows arrive into a sorted list, all over it",
            [&](ListModel &model) {
                model.setSorted(true);
                addAt(model, 300);
            }},
        {"rows arrive into a sorted list in one place",
            [](ListModel &model) {
                // Only three different texts, so the 700 rows land next to each other and the list
                // grows at one spot.
                model.setSorted(true);
                for (int n = 0; n < 700; ++n)
                    model.addRow({QStringLiteral("New %1").arg(n % 3)});
            }},
        {"a reply's rows arrive into a sorted list",
            [](ListModel &model) {
                model.setSorted(true);
                model.addRows(replyRows());
            }},
        {"row texts are rewritten",
            [](ListModel &model) {
                // Touches the first row, two neighbours in the middle and the last. One text
                // shrinks to nothing and the next grows to 500 letters, so the lengths shift in
                // both directions.
                model.setCell(1, 0, QStringLiteral("New first"));
                model.setCell(model.rowCount() / 2, 0, QString());
                model.setCell(model.rowCount() / 2 + 1, 0, QStringLiteral("x").repeated(500));
                model.setCell(model.rowCount(), 0, QStringLiteral("New LAST"));
            }},
        {"other cells are rewritten",
            [](ListModel &model) {
                model.setCell(3, 1, QStringLiteral("new"));
                model.setCell(4, 1, QStringLiteral("arriving"));
            }},
        {"a header sort", [](ListModel &model) { model.sortBy(0, 1, {}); }},
        {"a header sort by a padded key of another column",
            [](ListModel &model) {
                model.sortBy(
                    1, 0, [](const QString &cell) { return cell.rightJustified(9, u'0'); });
            }},
        {"Sorted switched on", [](ListModel &model) { model.setSorted(true); }},
        {"rows are removed from the top, the middle and the end",
            [](ListModel &model) {
                model.removeRow(1);
                model.removeRow(model.rowCount() / 2);
                model.removeRow(model.rowCount());
            }},
        {"a run of rows over several blocks is removed",
            [](ListModel &model) {
                // Each removal moves the next row up to 100, so this takes out the former rows 100
                // to 499 and leaves 200 of 600.
                for (int n = 0; n < 400; ++n)
                    model.removeRow(100);
            }},
        {"every row is removed, then rows arrive",
            [&](ListModel &model) {
                // Removing from the end empties the list row by row, without the reset that
                // clear() or resetRows() could bring.
                while (model.rowCount() > 0)
                    model.removeRow(model.rowCount());
                addAt(model, 5);
            }},
        {"a rebuild",
            [](ListModel &model) {
                std::vector<ListRow> rows;
                for (int n = 0; n < 350; ++n)
                    rows.push_back(rowOf(n * 3 + 1));
                model.resetRows(std::move(rows));
            }},
        {"cleared, then rows arrive",
            [&](ListModel &model) {
                model.clear();
                addAt(model, 3);
            }},
        {"a rebuild of a sorted list, rows arriving after it",
            [&](ListModel &model) {
                model.setSorted(true);
                fill(model, 500);
                addAt(model, 20);
            }},
    };
    for (const ChangeCase &c : cases) {
        ListModel model;
        model.addColumn(QStringLiteral("P0"), QString());
        model.addColumn(QStringLiteral("P1"), QString());
        fill(model, 600);
        // Made after the fill and before the change, so the change reaches it only through the
        // model.
        const FindIndex index(model);
        c.make(model);
        expectSameAsFromScratch(index, model, c.change);
    }
}

TEST(FindIndexUpkeep, ALongRunOfMixedChangesKeepsTheIndexRight)
{
    ListModel model;
    model.addColumn(QStringLiteral("P0"), QString());
    model.addColumn(QStringLiteral("P1"), QString());
    fill(model, 300);
    const FindIndex index(model);
    // A fixed seed, so that each run of the built test makes the same changes and a failure can be
    // repeated.
    std::mt19937 random(24);
    int made = 0;
    for (int step = 0; step < 400; ++step) {
        const int rows = model.rowCount();
        // Rows count from 1, hence the + 1. In an empty list it gives row 1, which does not exist,
        // so writes and removals that miss are tried too.
        const auto anyRow = [&] { return rows == 0 ? 1 : int(random() % unsigned(rows)) + 1; };
        switch (random() % 8) {
        case 0:
        case 1: model.addRow(rowOf(made++)); break;
        case 2:
            model.addRows(replyRows(made));
            made += 16;
            break;
        case 3: model.setCell(anyRow(), 0, nameOf(made++)); break;
        case 4: model.removeRow(anyRow()); break;
        case 5: model.setSorted(random() % 2 == 0); break;
        case 6: model.sortBy(int(random() % 2), int(random() % 2), {}); break;
        default:
            // One in eight steps comes here and one in ten of those rebuilds the list, so most of
            // the run works on rows that earlier steps have mixed.
            if (random() % 10 == 0)
                fill(model, int(random() % 400));
            break;
        }
        // One comparison makes 14 * 8 = 112 searches with each index as well as from scratch, too
        // many to repeat after every step.
        if (step % 20 == 0)
            expectSameAsFromScratch(index, model, "a run of changes");
    }
    // The last step is 399, which the check inside the loop does not cover.
    expectSameAsFromScratch(index, model, "a run of changes");
}

}
