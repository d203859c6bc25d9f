/*
 * Checks the rules that ListContract adds to a list view, first with signals emitted by hand and
 * then with pointer events on a shown list. A press stores its button number in the view's tag,
 * and popupStep and doubleClickActs decide by that tag, so what they do depends on the press
 * before them. A move writes the column under the pointer into the window's mouseColumn and asks
 * for the column order to be saved. The layout tests take widths and orders through the settings
 * store into fresh views, and they clear the stored values first because the store outlives a
 * view.
 */
#include "listviews/listcontract.h"

#include "common/settingsreset.h"
#include "engine/settingsstore.h"
#include "fakepopupmenu.h"
#include "listtestviews.h"
#include "listviews/listsort.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <array>

namespace {

// Where the view reports a pointer that is x pixels from the left of its visible
// columns area, in twips within the list.
int pointerAt(const ListView &view, int x)
{
    // The viewport does not have to start at the list's own left edge, so x is mapped into the
    // list before it is scaled to twips.
    return view.viewport()->mapTo(&view, QPoint(x, 0)).x() * ListView::TwipsPerPixel;
}

// One list of a window with its contract, the window's MouseColumn and a count of the
// window's order savings.
struct ContractedList {
    explicit ContractedList(ListId list, PopupRule rule = PopupRule::MainWindow)
        : view(makeListView(list))
        , contract(*view, rule, menu, popups, mouseColumn, [this] { ++orderSaves; })
    {
        QAction *copyCell = menu.addAction(QStringLiteral("&Copy Cell"));
        // The fake host finds its action by this name, not by the menu text.
        copyCell->setObjectName(QStringLiteral("mPopCopyCell"));
        QObject::connect(copyCell, &QAction::triggered, [this] { ++copyCellRuns; });
    }

    void addRows(int count)
    {
        for (int i = 0; i < count; ++i)
            view->model().addRow({QStringLiteral("row %1").arg(i)});
    }

    std::unique_ptr<ListView> view;
    QMenu menu;
    FakePopupMenuHost popups;
    // The contract writes here by reference, as the lists of one window share a single value.
    int mouseColumn = 0;
    int orderSaves = 0;
    int copyCellRuns = 0;
    // Declared last because it is given the members above: they are initialised in the order of
    // declaration, whatever the constructor's list says, and the contract is destroyed first.
    ListContract contract;
};

TEST(ListContract, MouseDownRecordsTheButtonInTheTag)
{
    ContractedList list(ListId::ServerInfo);
    // No press yet; 0 is none of the button numbers used below.
    EXPECT_EQ(list.view->tag(), "0");
    for (const int button : {2, 4, 1}) {
        emit list.view->mouseDown(button, 0, 0, 0);
        EXPECT_EQ(list.view->tag(), QString::number(button));
    }
}

TEST(ListContract, MouseMoveTracksTheColumnAndSavesTheOrder)
{
    // Server info: "Variable" 100 px, "Value" 120 px.
    struct Move {
        int xPixels;
        int column; // expected MouseColumn after the move
    };
    ContractedList list(ListId::ServerInfo);
    list.mouseColumn = 7; // as if another list of the window had set it
    // The moves build on each other. 221 lies beyond 100 + 120 = 220 and keeps the 7, while 220
    // itself still counts as column 1. -1 keeps the 1 left by the move before it.
    const Move moves[] = {
        {221, 7}, // right of the last column: unchanged
        {50, 0},
        {100, 1}, // the border: the right-hand column
        {220, 1},
        {-1, 1},
    };
    int expectedSaves = 0;
    for (const Move &move : moves) {
        emit list.view->mouseMove(0, 0, pointerAt(*list.view, move.xPixels), 0);
        EXPECT_EQ(list.mouseColumn, move.column) << move.xPixels;
        // A save is asked for on each move, even one that hits no column.
        EXPECT_EQ(list.orderSaves, ++expectedSaves);
    }

    // Value now covers 0..120 and Variable 120..220, so 50 falls on column 1 and 150 on column 0.
    list.view->setColumnOrder({1, 0});
    emit list.view->mouseMove(0, 0, pointerAt(*list.view, 50), 0);
    EXPECT_EQ(list.mouseColumn, 1) << "the column index, not the display position";
    emit list.view->mouseMove(0, 0, pointerAt(*list.view, 150), 0);
    EXPECT_EQ(list.mouseColumn, 0);
}

TEST(ListContract, ScrolledListUsesItsOwnOffset)
{
    ContractedList list(ListId::ServerList);
    // Narrower than the columns, so that the list can scroll.
    list.view->resize(300, 200);
    list.view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list.view.get()));
    list.view->horizontalScrollBar()->setValue(250);
    // Read back because the scroll bar limits the value to its range, so 250 may not be reached.
    // Positions below are content pixels minus this offset.
    const int offset = list.view->horizontalScrollValue();
    ASSERT_GT(offset, 0);

    // Columns: Server 0..200, Map 200..300, Players 300..350, Ping 350..390 (pixels).
    emit list.view->mouseMove(0, 0, pointerAt(*list.view, 360 - offset), 0);
    EXPECT_EQ(list.mouseColumn, 3);
    emit list.view->mouseMove(0, 0, pointerAt(*list.view, 250 - offset), 0);
    EXPECT_EQ(list.mouseColumn, 1);
}

TEST(ListContract, PopupStep)
{
    struct Case {
        const char *name;
        PopupRule rule;
        const char *tag;
        int rows;
        bool shows;
        const char *tagAfter;
    };
    // The two rules differ twice: MainWindow shows nothing for an empty list and sets the tag back
    // to 0 after the menu, while Editor shows the menu with or without rows and leaves the tag at
    // 2.
    const Case cases[] = {
        {"main, right press, rows", PopupRule::MainWindow, "2", 2, true, "0"},
        {"main, right press, empty", PopupRule::MainWindow, "2", 0, false, "2"},
        {"main, left press", PopupRule::MainWindow, "1", 2, false, "1"},
        {"main, no press", PopupRule::MainWindow, "0", 2, false, "0"},
        {"editor, right press, empty", PopupRule::Editor, "2", 0, true, "2"},
        {"editor, right press, rows", PopupRule::Editor, "2", 2, true, "2"},
        {"editor, middle press", PopupRule::Editor, "4", 2, false, "4"},
    };
    for (const Case &c : cases) {
        ContractedList list(ListId::Favourites, c.rule);
        list.addRows(c.rows);
        list.view->setTag(c.tag);
        list.popups.chooseAction(QStringLiteral("mPopCopyCell"));
        QString tagWhileOpen;
        // The host runs this before it triggers the chosen action, so it sees the tag as it is
        // while the menu is open.
        list.popups.whileOpen([&] { tagWhileOpen = list.view->tag(); });

        list.contract.popupStep();

        EXPECT_EQ(list.popups.popupCount(), c.shows ? 1 : 0) << c.name;
        // The action's own counter shows that the choice ran, beyond the menu having been opened.
        EXPECT_EQ(list.copyCellRuns, c.shows ? 1 : 0) << c.name;
        EXPECT_EQ(list.view->tag(), c.tagAfter) << c.name;
        if (c.shows) {
            EXPECT_EQ(list.popups.lastMenu(), &list.menu) << c.name;
            EXPECT_EQ(tagWhileOpen, c.tag) << c.name << ": reset only once the menu closed";
        }
    }
}

TEST(ListContract, RightClickOnAnEmptyMainListShowsTheMenuOnceRowsArrive)
{
    ContractedList list(ListId::PlayerList);
    emit list.view->mouseDown(2, 0, 0, 0);
    list.contract.popupStep();
    EXPECT_EQ(list.popups.popupCount(), 0);
    // No menu was shown, so the press is not used up and the next popupStep still finds it.
    EXPECT_EQ(list.view->tag(), "2");

    list.addRows(1);
    list.contract.popupStep(); // a key release or the find box runs the click handler
    EXPECT_EQ(list.popups.popupCount(), 1);
    EXPECT_EQ(list.view->tag(), "0");
    // The tag is 0 after the menu, and a double click acts only on 1, the left button.
    EXPECT_FALSE(list.contract.doubleClickActs()) << "no join until the next press";
}

TEST(ListContract, DoubleClickGate)
{
    ContractedList list(ListId::ServerList);
    EXPECT_FALSE(list.contract.doubleClickActs());
    for (const auto &[button, acts] : {std::pair{1, true}, {2, false}, {4, false}}) {
        emit list.view->mouseDown(button, 0, 0, 0);
        EXPECT_EQ(list.contract.doubleClickActs(), acts) << button;
    }
}

TEST(ColumnLayoutOfViews, FirstRunThenUserChangesSurviveClosingAndReopening)
{
    const std::array lists = {ListId::PlayerList, ListId::ServerList};
    for (const ListId list : lists)
        forgetListSettings(list);

    auto players = makeListView(ListId::PlayerList);
    auto servers = makeListView(ListId::ServerList);
    // A BoundList holds a plain pointer; the views stay owned by players and servers and have to
    // outlive the array.
    const std::array bound = {
        BoundList{players.get(), ListId::PlayerList}, BoundList{servers.get(), ListId::ServerList}};
    players->setColumnWidth(8, 99); // a window's own leftovers do not survive the restore
    restoreListColumnLayouts(bound);

    EXPECT_EQ(players->columnOrder(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(players->columnWidth(8), 20);
    EXPECT_EQ(players->columnWidth(0), 200);
    EXPECT_EQ(servers->columnWidth(7), 150);
    for (const BoundList &b : bound) {
        // Masks out the one flag, so other styles may be set without failing the check.
        EXPECT_EQ(
            b.view->extendedStyle() & ListView::HeaderDragDropStyle, ListView::HeaderDragDropStyle);
        EXPECT_EQ(
            b.view->extendedStyle() & ListView::FullRowSelectStyle, ListView::FullRowSelectStyle);
    }

    // The user drags Ping leftmost and widens Pw; the window closes.
    players->horizontalHeader()->moveSection(2, 0);
    players->setColumnWidth(8, 45);
    const QList<int> draggedOrder = players->columnOrder();
    ASSERT_EQ(draggedOrder.first(), 2);
    saveListColumnWidths(bound);
    saveListColumnOrders(bound);
    // Orders are stored by display position with the column as value, so position 0 holds 2.
    // Widths are stored by column index, so a drag does not change their keys.
    EXPECT_EQ(MasterQuery::setting("PColumnOrder0", ""), "2");
    EXPECT_EQ(MasterQuery::setting("PColumnWidth8", ""), "45");

    // New views carry nothing over from the old ones, so what they show after the restore comes
    // from the settings.
    auto reopenedPlayers = makeListView(ListId::PlayerList);
    auto reopenedServers = makeListView(ListId::ServerList);
    restoreListColumnLayouts(std::array{BoundList{reopenedPlayers.get(), ListId::PlayerList},
        BoundList{reopenedServers.get(), ListId::ServerList}});
    EXPECT_EQ(reopenedPlayers->columnOrder(), draggedOrder);
    EXPECT_EQ(reopenedPlayers->columnWidth(8), 45);
    // The width stays with its column although the column moved to the left.
    EXPECT_EQ(reopenedPlayers->columnWidth(2), 40);
    EXPECT_EQ(reopenedServers->columnOrder(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(ColumnLayoutOfViews, InsaneStoredValuesAreIgnoredAndOverwrittenAtTheNextSave)
{
    forgetListSettings(ListId::Filters);
    // Column 1 appears twice and column 0 not at all. The order is no permutation and is dropped
    // as a whole, which leaves 0, 1.
    MasterQuery::saveSetting("FiColumnOrder0", QString("1"));
    MasterQuery::saveSetting("FiColumnOrder1", QString("1"));
    // Widths are judged one by one: this text is no number, so column 0 keeps 130, while the 77
    // next to it is used.
    MasterQuery::saveSetting("FiColumnWidth0", QString("wide"));
    MasterQuery::saveSetting("FiColumnWidth1", QString("77"));
    auto view = makeListView(ListId::Filters);
    const std::array bound = {BoundList{view.get(), ListId::Filters}};

    restoreListColumnLayouts(bound);
    EXPECT_EQ(view->columnOrder(), (QList<int>{0, 1}));
    EXPECT_EQ(view->columnWidth(0), 130);
    EXPECT_EQ(view->columnWidth(1), 77);

    saveListColumnWidths(bound);
    saveListColumnOrders(bound);
    EXPECT_EQ(MasterQuery::setting("FiColumnOrder1", ""), "1");
    // Saving writes the order in use, which replaces the stored 1 at position 0.
    EXPECT_EQ(MasterQuery::setting("FiColumnOrder0", ""), "0");
    EXPECT_EQ(MasterQuery::setting("FiColumnWidth0", ""), "130");
}

}

namespace {

TEST(ListContractEndToEnd, PointerButtonsAndHeaderOfARealList)
{
    forgetListSettings(ListId::ServerList);
    ContractedList list(ListId::ServerList);
    ListView &view = *list.view;
    restoreListColumnLayouts(std::array{BoundList{&view, ListId::ServerList}});
    connectHeaderSort(view, ListId::ServerList);
    // The test makes this connection itself, so a click reaches popupStep after the press has
    // stored its button in the tag.
    QObject::connect(&view, &ListView::click, &list.contract, &ListContract::popupStep);
    int joins = 0;
    QObject::connect(&view, &ListView::dblClick, [&] {
        if (list.contract.doubleClickActs())
            ++joins;
    });
    for (const char *ping : {"45", "120", "5"}) {
        // Eight empty cells, of which only the name and the ping in column 3 are filled.
        QStringList cells(8);
        cells[0] = QStringLiteral("server %1").arg(ping);
        cells[3] = QString::fromLatin1(ping);
        view.model().addRow(cells);
    }
    view.resize(700, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QWidget *rows = view.viewport();
    // rowTop counts from the top of the list, but the events go to the viewport, so its y is taken
    // off. Half the row height aims at the middle of row 2.
    const int rowY = view.rowTop(2) - rows->y() + view.rowHeight(2) / 2;

    // Pointer over "Ping" (350..390 px): one pixel either side of its left border.
    QTest::mouseMove(rows, QPoint(349, rowY));
    EXPECT_EQ(list.mouseColumn, 2);
    QTest::mouseMove(rows, QPoint(351, rowY));
    EXPECT_EQ(list.mouseColumn, 3);
    // A lower bound, since a shown window may get more moves than the two sent here.
    EXPECT_GE(list.orderSaves, 2);

    QTest::mouseClick(rows, Qt::RightButton, {}, QPoint(351, rowY));
    EXPECT_EQ(list.popups.popupCount(), 1);
    // The right press stored 2, and the click then opened the menu, after which the main window
    // rule set the tag to 0.
    EXPECT_EQ(view.tag(), "0");
    QTest::mouseDClick(rows, Qt::LeftButton, {}, QPoint(351, rowY));
    EXPECT_EQ(view.tag(), "1");
    // The left press within the double click stores 1 before dblClick arrives, so the gate is open
    // in spite of the menu before it.
    EXPECT_EQ(joins, 1);

    QHeaderView *header = view.horizontalHeader();
    // Ten pixels into the section keep the click away from the border, where a press would start a
    // resize.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
        QPoint(header->sectionViewportPosition(3) + 10, header->height() / 2));
    EXPECT_EQ(columnTexts(view, 3), (QStringList{"120", "45", "5"}));
    // The click itself stores the sort key; the test makes no save call.
    EXPECT_EQ(MasterQuery::setting("SSortKey", ""), "3");
}

}
