#include "lists/listfind.h"

#include "lists/listmodel.h"

#include <gtest/gtest.h>

namespace {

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
    FindIndex index(model);
    const auto find
        = [&](const char *text) { return index.findRow(findKey(QString::fromLatin1(text)), 1); };
    ASSERT_EQ(find("bob"), 2);

    model.addRow({QStringLiteral("Cid")});
    EXPECT_EQ(find("cid"), 3);
    model.setCell(3, 0, QStringLiteral("Dee"));
    EXPECT_EQ(find("cid"), 0);
    EXPECT_EQ(find("dee"), 3);
    model.sortBy(0, 1, {}); // descending: Dee, Bob, Ann
    EXPECT_EQ(find("ann"), 3);
    model.removeRow(1);
    EXPECT_EQ(find("ann"), 2);
    model.resetRows({ListRow{{QStringLiteral("Eve")}}});
    EXPECT_EQ(find("ann"), 0);
    EXPECT_EQ(find("e"), 1);
    // The row text only: other cells and the separators between rows never match.
    EXPECT_EQ(find("x"), 0);
    model.addRow({QString()});
    model.addRow({QStringLiteral("Fay")});
    EXPECT_EQ(find("vef"), 0);
    EXPECT_EQ(index.findRow(QStringView(u"e\0\0f", 4), 1), 0);
    model.clear();
    EXPECT_EQ(find("e"), 0);
}

}
