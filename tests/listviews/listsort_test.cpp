/*
 * Checks sorting by header clicks and restoring a stored sort on real ListView controls. On a list
 * with rows, a click flips the list's single direction, sorts, and puts direction and column both
 * in the model and in the settings under the list's prefix; restoreSort brings the two values back
 * without moving rows. Direction 0 is ascending and 1 descending, so a list at 0 sorts descending
 * on its next click. Settings outlive a view, so tests that read them clear the list's entries
 * first.
 */
#include "listviews/listsort.h"

#include "common/settingsreset.h"
#include "engine/settingkeys.h"
#include "engine/settingsstore.h"
#include "listtestviews.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace {

QString storedSortOrder(ListId list)
{
    // The fallback text can't be confused with a stored number, so a test can tell a setting that
    // was never written from one holding 0.
    return MasterQuery::setting(SettingKeys::sortOrderKey(sortPrefix(list)), "absent");
}

QString storedSortKey(ListId list)
{
    return MasterQuery::setting(SettingKeys::sortKeyKey(sortPrefix(list)), "absent");
}

// The numeric cases hold cells that plain text comparison would misplace: as text "120" comes
// before "45" and "5", and "10/16" before "10/8". Results are compared in their unpadded form, so
// padding left in the model would fail. sortedAfter is false for columns of single numbers and
// true for pairs and text.
TEST(HeaderSort, SortsByThePaddedKeyAndLeavesTheCellsAsTheyWere)
{
    struct Case {
        const char *name;
        ListId list;
        int column;
        QStringList cells;
        QStringList ascending;
        bool sortedAfter;
    };
    const Case cases[] = {
        {"server pings", ListId::ServerList, 3, {"120", "5", "45"}, {"5", "45", "120"}, false},
        {"server players", ListId::ServerList, 2, {"2/16", "10/16", "10/8"},
            {"2/16", "10/8", "10/16"}, true},
        {"five-digit rates", ListId::PlayerList, 3, {"25000", "900", "10000"},
            {"900", "10000", "25000"}, false},
        {"players of 1000 and more", ListId::PlayerList, 6, {"1000/1000", "999/1024", "2/16"},
            {"2/16", "999/1024", "1000/1000"}, true},
        {"client numbers", ListId::Players, 0, {"12", "3", "0"}, {"0", "3", "12"}, false},
        {"player names", ListId::Players, 1, {"b", "A", "c"}, {"A", "b", "c"}, true},
        {"variables", ListId::ServerInfo, 0, {"si_name", "g_gametype", "si_map"},
            {"g_gametype", "si_map", "si_name"}, true},
    };
    for (const Case &c : cases) {
        // Some lists appear in more than one case, so without this a value saved by an earlier
        // case could satisfy the checks.
        forgetListSettings(c.list);
        auto view = makeListView(c.list);
        QAbstractItemModelTester tester(&view->model());
        addRowsWithCell(*view, c.column, c.cells);
        view->model().setSortOrder(1); // so the click sorts ascending
        view->setUpdatesEnabled(true); // past the view's own hold while rows arrive

        sortByHeaderClick(*view, c.list, c.column);

        EXPECT_EQ(columnTexts(*view, c.column), c.ascending) << c.name;
        EXPECT_EQ(view->model().sortOrder(), 0) << c.name;
        EXPECT_EQ(view->model().sortKey(), c.column) << c.name;
        EXPECT_EQ(view->model().sorted(), c.sortedAfter) << c.name;
        EXPECT_EQ(storedSortOrder(c.list), "0") << c.name;
        EXPECT_EQ(storedSortKey(c.list), QString::number(c.column)) << c.name;
        EXPECT_TRUE(view->updatesEnabled()) << c.name;
    }
}

// Direction belongs to the list and not to a column: the three clicks leave 1, 0 and 1, although
// the third is the first one on column 1.
TEST(HeaderSort, EveryClickFlipsTheDirection)
{
    forgetListSettings(ListId::ServerList);
    auto view = makeListView(ListId::ServerList);
    addRowsWithCell(*view, 3, {"45", "5", "120"});
    // Rows count from 1. In ascending ping order this column reads mp/c, mp/a, mp/b, so the last
    // check needs a real re-sort.
    view->model().setCell(1, 1, "mp/a");
    view->model().setCell(2, 1, "mp/c");
    view->model().setCell(3, 1, "mp/b");

    sortByHeaderClick(*view, ListId::ServerList, 3);
    EXPECT_EQ(columnTexts(*view, 3), (QStringList{"120", "45", "5"})) << "0 before: descending";
    EXPECT_EQ(storedSortOrder(ListId::ServerList), "1");
    sortByHeaderClick(*view, ListId::ServerList, 3);
    EXPECT_EQ(columnTexts(*view, 3), (QStringList{"5", "45", "120"}));
    EXPECT_EQ(storedSortOrder(ListId::ServerList), "0");

    // Another column still reverses the list's one direction.
    sortByHeaderClick(*view, ListId::ServerList, 1);
    EXPECT_EQ(columnTexts(*view, 1), (QStringList{"mp/c", "mp/b", "mp/a"}));
    EXPECT_EQ(storedSortOrder(ListId::ServerList), "1");
    EXPECT_EQ(storedSortKey(ListId::ServerList), "1");
}

// Spells the keys out, since storedSortOrder builds its key through sortPrefix and would follow a
// changed prefix without failing.
TEST(HeaderSort, SelectedServerPlayersSaveUnderPL)
{
    forgetListSettings(ListId::Players);
    auto view = makeListView(ListId::Players);
    addRowsWithCell(*view, 3, {"50", "20"});

    sortByHeaderClick(*view, ListId::Players, 3);

    EXPECT_EQ(MasterQuery::setting("PLSortOrder", "absent"), "1");
    EXPECT_EQ(MasterQuery::setting("PLSortKey", "absent"), "3");
    EXPECT_EQ(MasterQuery::setting("SPSortOrder", "absent"), "absent");
}

// Column 1 is clicked because the key starts at 0; an accepted click would show as key 1 and order
// 1.
TEST(HeaderSort, EmptyListIgnoresTheClick)
{
    forgetListSettings(ListId::Favourites);
    auto view = makeListView(ListId::Favourites);

    sortByHeaderClick(*view, ListId::Favourites, 1);

    EXPECT_EQ(view->model().sortOrder(), 0);
    EXPECT_EQ(view->model().sortKey(), 0);
    EXPECT_FALSE(view->model().sorted());
    EXPECT_EQ(storedSortOrder(ListId::Favourites), "absent");
    EXPECT_EQ(storedSortKey(ListId::Favourites), "absent");
}

TEST(HeaderSort, RepaintsAreHeldWhileTheRowsMove)
{
    auto view = makeListView(ListId::ServerList);
    addRowsWithCell(*view, 3, {"5", "45"});
    view->setUpdatesEnabled(true);
    // Starts false, so a sort that never emits layoutChanged fails as well. The handler runs
    // inside the sort, because updates are on again by the time the click returns.
    bool heldDuringSort = false;
    QObject::connect(&view->model(), &QAbstractItemModel::layoutChanged, view.get(),
        [&] { heldDuringSort = !view->updatesEnabled(); });

    sortByHeaderClick(*view, ListId::ServerList, 3);

    EXPECT_TRUE(heldDuringSort);
    EXPECT_TRUE(view->updatesEnabled());
}

TEST(HeaderSort, LaterRowsArePlacedByTheRawTextOrAppended)
{
    // After a pair sort Sorted stays on and a new row goes by its unpadded text,
    // so "10/16" lands before "2/16".
    auto servers = makeListView(ListId::ServerList);
    addRowsWithCell(*servers, 2, {"2/16", "4/16"});
    servers->model().setSortOrder(1);
    sortByHeaderClick(*servers, ListId::ServerList, 2);
    addRowsWithCell(*servers, 2, {"10/16"});
    EXPECT_EQ(columnTexts(*servers, 2), (QStringList{"10/16", "2/16", "4/16"}));

    // After a ping sort Sorted is off and new rows go to the end.
    auto pings = makeListView(ListId::ServerList);
    addRowsWithCell(*pings, 3, {"45", "120"});
    pings->model().setSortOrder(1);
    sortByHeaderClick(*pings, ListId::ServerList, 3);
    addRowsWithCell(*pings, 3, {"5"});
    // In ascending order "5" would come first, so its last place shows that it was appended.
    EXPECT_EQ(columnTexts(*pings, 3), (QStringList{"45", "120", "5"}));
}

TEST(HeaderSort, ConnectedHeaderClickSorts)
{
    forgetListSettings(ListId::Filters);
    auto view = makeListView(ListId::Filters);
    addRowsWithCell(*view, 0, {"a", "b"});
    connectHeaderSort(*view, ListId::Filters);

    emit view->columnClick(0);

    EXPECT_EQ(columnTexts(*view, 0), (QStringList{"b", "a"}));
    EXPECT_EQ(storedSortOrder(ListId::Filters), "1");
}

// An order is taken only as 0 or 1. The key 7 is accepted, while 8, -1, fractions, empty and other
// text leave the model's value in place. Starting at 1 and 2 instead of a new model's 0 and 0
// shows that a rejected value keeps the current one and doesn't reset it.
TEST(SortRestore, ReadsOrderThenKeyAndKeepsSortedOff)
{
    struct Case {
        const char *order;
        const char *key;
        int expectedOrder;
        int expectedKey;
    };
    // The list starts at order 1, key 2.
    const Case cases[] = {
        {"0", "5", 0, 5},
        {"1", "0", 1, 0},
        {nullptr, nullptr, 1, 2},
        {"2", "8", 1, 2},
        {"abc", "-1", 1, 2},
        {"0.5", "1.5", 1, 2},
        {"", "", 1, 2},
        {"0", "7", 0, 7},
    };
    for (const Case &c : cases) {
        forgetListSettings(ListId::ServerList);
        // A null leaves the setting unwritten, while "" writes an empty one; the two are separate
        // cases with the same result.
        if (c.order)
            MasterQuery::saveSetting("SSortOrder", QString(c.order));
        if (c.key)
            MasterQuery::saveSetting("SSortKey", QString(c.key));
        auto view = makeListView(ListId::ServerList);
        addRowsWithCell(*view, 0, {"b", "a"});
        view->model().setSortOrder(1);
        view->model().setSortKey(2);

        restoreSort(*view, ListId::ServerList);

        const std::string label
            = std::string(c.order ? c.order : "absent") + " / " + (c.key ? c.key : "absent");
        EXPECT_EQ(view->model().sortOrder(), c.expectedOrder) << label;
        EXPECT_EQ(view->model().sortKey(), c.expectedKey) << label;
        EXPECT_FALSE(view->model().sorted()) << label;
        EXPECT_EQ(columnTexts(*view, 0), (QStringList{"b", "a"})) << label;
    }
}

}
