/*
 * Shows a real ListView and drives it with synthetic mouse, key and model input, then checks its
 * geometry, selection and signals. The first fixture holds four fixed rows and an EventLog that
 * turns signals into strings, so a test can compare both the events and their order. The second
 * feeds batches of rows and watches the scroll range and updatesEnabled() to see which work the
 * list puts off. Rows are 1-based in the control's own calls and 0-based in Qt's, while columns
 * are 0-based in both.
 */
#include "common/qstringprinter.h"
#include "listviews/listview.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The control's events in the order they came, as "mouseDown 2 0 x y", "click", ...
class EventLog {
public:
    // The view is also the context object of the connections, because the log is not a QObject.
    // The lambdas write through this, so the log must stay in place while the view can still emit.
    explicit EventLog(ListView &view)
    {
        // Builds one handler per event name. The name is kept as a bare pointer, which holds
        // because the callers pass string literals.
        const auto mouse = [this](const char *name) {
            return [this, name](int button, int shift, int x, int y) {
                m_events.append(QStringLiteral("%1 %2 %3 %4 %5")
                                    .arg(QLatin1String(name))
                                    .arg(button)
                                    .arg(shift)
                                    .arg(x)
                                    .arg(y));
            };
        };
        QObject::connect(&view, &ListView::mouseDown, &view, mouse("mouseDown"));
        QObject::connect(&view, &ListView::click, &view, [this] { m_events.append("click"); });
        QObject::connect(
            &view, &ListView::dblClick, &view, [this] { m_events.append("dblClick"); });
        QObject::connect(&view, &ListView::keyUp, &view, [this](int key, int shift) {
            m_events.append(QStringLiteral("keyUp %1 %2").arg(key).arg(shift));
        });
        QObject::connect(&view, &ListView::columnClick, &view,
            [this](int column) { m_events.append(QStringLiteral("columnClick %1").arg(column)); });
    }

    // Hands over the events and leaves the log empty, so an expectation sees only what came since
    // the previous take.
    QStringList take() { return std::exchange(m_events, {}); }

private:
    QStringList m_events;
};

// Four rows under columns of 120, 80 and 40 pixels, shown on screen so that positions and hit
// tests are real.
class ListViewTest : public ::testing::Test {
protected:
    ListViewTest()
    {
        m_view.addColumn(QStringLiteral("P0"), QStringLiteral("Player"), 120);
        m_view.addColumn(QStringLiteral("P1"), QStringLiteral("Clan"), 80);
        m_view.addColumn(QStringLiteral("P2"), QStringLiteral("Ping"), 40);
        for (const char *name : {"alice", "bob", "carol", "dave"})
            m_view.model().addRow({QString::fromLatin1(name), "clan", "50"});
        m_view.setExtendedStyle(ListView::HeaderDragDropStyle | ListView::FullRowSelectStyle);
        m_view.resize(400, 300);
        m_view.show();
        // Lets the show and layout events run, since row and column positions are read straight
        // afterwards.
        QApplication::processEvents();
    }

    // A point in the viewport over row i (1-based) and column c.
    QPoint over(int i, int c = 0) const
    {
        // The small offsets land inside the cell rather than on its border. With the columns in
        // their first order and unscrolled, over(2, 1) has x = 120 + 5 = 125.
        return {m_view.columnViewportPosition(c) + 5, m_view.rowViewportPosition(i - 1) + 3};
    }

    // The twips the control reports for a viewport point.
    QString twips(QPoint viewportPoint) const
    {
        // Mouse positions are reported relative to the whole control, header included, so the
        // viewport's own offset has to be added before scaling by 15 twips to a pixel.
        const QPoint inList = m_view.viewport()->mapTo(&m_view, viewportPoint);
        return QStringLiteral("%1 %2").arg(inList.x() * 15).arg(inList.y() * 15);
    }

    // An item view receives its mouse events on the viewport, so the simulated ones are sent there
    // and not to the view.
    QWidget *viewport() { return m_view.viewport(); }

    ListView m_view;
    // Must stay below m_view: members are built in order of declaration, and the log connects to
    // the view as it is built.
    EventLog m_log{m_view};
};

TEST_F(ListViewTest, ColumnWidthsInPixelsAndTwips)
{
    EXPECT_EQ(m_view.columnWidth(0), 120);
    // 40 pixels at 15 twips each make 600; below, 333 pixels make 4995.
    EXPECT_EQ(m_view.columnWidthTwips(2), 600);
    m_view.setColumnWidth(1, 0);
    EXPECT_EQ(m_view.columnWidth(1), 0) << "columns may be made invisible";
    m_view.setColumnWidth(1, 333);
    EXPECT_EQ(m_view.columnWidthTwips(1), 4995);
    EXPECT_EQ(m_view.model().columnTitle(1), "Clan");
}

TEST_F(ListViewTest, ColumnOrderRoundTripAndBadOrdersIgnored)
{
    EXPECT_EQ(m_view.columnOrder(), QList<int>({0, 1, 2}));
    m_view.setColumnOrder({2, 0, 1});
    EXPECT_EQ(m_view.columnOrder(), QList<int>({2, 0, 1}));
    // In turn: a repeated column, too few columns, an index past the last, a negative index and an
    // empty list. An order counts only if it names each of the three columns once; otherwise the
    // previous order stays whole.
    for (const QList<int> &bad : {QList<int>{0, 0, 1}, QList<int>{0, 1}, QList<int>{0, 1, 3},
             QList<int>{-1, 0, 1}, QList<int>{}}) {
        m_view.setColumnOrder(bad);
        EXPECT_EQ(m_view.columnOrder(), QList<int>({2, 0, 1})) << bad.size();
    }
    // Starting from an order already moved shows that the list gives absolute places, not moves
    // relative to the current ones.
    m_view.setColumnOrder({1, 2, 0});
    EXPECT_EQ(m_view.columnOrder(), QList<int>({1, 2, 0}));
}

TEST_F(ListViewTest, ExtendedStylesSteerDragDropAndFullRowSelect)
{
    // The two styles set by the fixture, combined as bits.
    EXPECT_EQ(m_view.extendedStyle(), 0x30);
    EXPECT_TRUE(m_view.horizontalHeader()->sectionsMovable());
    EXPECT_EQ(m_view.selectionBehavior(), QAbstractItemView::SelectRows);
    m_view.setExtendedStyle(0);
    EXPECT_FALSE(m_view.horizontalHeader()->sectionsMovable());
    EXPECT_EQ(m_view.selectionBehavior(), QAbstractItemView::SelectItems);
    // Even when single cells are selected, the row can still be set and read back.
    m_view.selectRow(3);
    EXPECT_EQ(m_view.selectedRow(), 3);
}

TEST_F(ListViewTest, SelectionAndRowGeometry)
{
    EXPECT_EQ(m_view.selectedRow(), 0);
    m_view.selectRow(2);
    EXPECT_EQ(m_view.selectedRow(), 2);
    // There are only four rows, so row 9 is ignored and the selection stays. A selectedRow() of 0
    // means that none is selected.
    m_view.selectRow(9);
    EXPECT_EQ(m_view.selectedRow(), 2);
    m_view.deselectAll();
    EXPECT_EQ(m_view.selectedRow(), 0);

    // rowTop() counts from the top of the control, so row 1 starts where the viewport does, below
    // the header.
    EXPECT_EQ(m_view.rowTop(1), m_view.viewport()->y());
    EXPECT_EQ(m_view.rowTop(2) - m_view.rowTop(1), m_view.rowHeight(1));
    EXPECT_GT(m_view.rowHeight(1), m_view.fontMetrics().height());
    // A row that does not exist has height 0.
    EXPECT_EQ(m_view.rowHeight(5), 0);

    for (int n = 0; n < 100; ++n)
        m_view.model().addRow({QStringLiteral("extra")});
    // The 4 first rows and 100 extra ones make 104, so this is the last row.
    m_view.scrollToRow(104);
    const int bottom = m_view.rowTop(104) + m_view.rowHeight(104);
    // QRect::bottom() is top + height - 1, hence the 1 added to get the edge just past the
    // viewport. Together with the next check this says that the row is visible in full.
    EXPECT_LE(bottom, m_view.viewport()->geometry().bottom() + 1);
    EXPECT_GE(m_view.rowTop(104), m_view.viewport()->y());
}

TEST_F(ListViewTest, SelectionFollowsItsRowThroughAHeaderSort)
{
    m_view.model().setCell(2, 2, QStringLiteral("7"));
    m_view.selectRow(2); // bob
    // The key pads with zeros so that text sorts as numbers: "00007" comes before "00050", whereas
    // plain "7" would sort after "50". Bob moves from row 2 to row 1 and the selection has to move
    // with him.
    m_view.model().sortBy(2, 0, [](const QString &cell) { return cell.rightJustified(5, '0'); });
    EXPECT_EQ(m_view.model().cell(1, 0), "bob");
    EXPECT_EQ(m_view.selectedRow(), 1);
    EXPECT_EQ(m_view.model().cell(1, 2), "7");
}

TEST_F(ListViewTest, RealMouseEventsGiveMouseDownThenClickForEveryButton)
{
    QTest::mousePress(viewport(), Qt::LeftButton, {}, over(2));
    // Released over another column but the same row, which still counts as a click.
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, over(2, 1));
    EXPECT_EQ(m_log.take(), QStringList({"mouseDown 1 0 " + twips(over(2)), "click"}));
    EXPECT_EQ(m_view.selectedRow(), 2);

    QTest::mousePress(viewport(), Qt::RightButton, Qt::ShiftModifier, over(3, 2));
    // Checked before the release, so it is the press that selects.
    EXPECT_EQ(m_view.selectedRow(), 3) << "a right press selects the row under it";
    QTest::mouseRelease(viewport(), Qt::RightButton, Qt::ShiftModifier, over(3, 2));
    EXPECT_EQ(m_log.take(), QStringList({"mouseDown 2 1 " + twips(over(3, 2)), "click"}));

    QTest::mousePress(viewport(), Qt::MiddleButton, Qt::ControlModifier, over(1));
    QTest::mouseRelease(viewport(), Qt::MiddleButton, Qt::ControlModifier, over(1));
    // Buttons are reported as 1 left, 2 right and 4 middle, and the modifiers as a sum of 1 for
    // Shift, 2 for Ctrl and 4 for Alt.
    EXPECT_EQ(m_log.take(), QStringList({"mouseDown 4 2 " + twips(over(1)), "click"}));
    EXPECT_EQ(m_view.selectedRow(), 1);
}

TEST_F(ListViewTest, ReleaseOverAnotherRowIsNoClickButEmptyAreaIs)
{
    // 60 pixels below the top of the fourth and last row, which is empty area as long as a row is
    // lower than that.
    const QPoint belowRows(10, m_view.rowViewportPosition(3) + 60);
    QTest::mousePress(viewport(), Qt::RightButton, {}, over(1));
    QTest::mouseRelease(viewport(), Qt::RightButton, {}, over(3));
    EXPECT_EQ(m_log.take(), QStringList({"mouseDown 2 0 " + twips(over(1))}));

    QTest::mousePress(viewport(), Qt::RightButton, {}, over(1));
    // Pressed on a row and released on none: only a release over a different row cancels the
    // click.
    QTest::mouseRelease(viewport(), Qt::RightButton, {}, belowRows);
    EXPECT_EQ(m_log.take(), QStringList({"mouseDown 2 0 " + twips(over(1)), "click"}));

    QTest::mousePress(viewport(), Qt::LeftButton, {}, belowRows);
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, belowRows);
    EXPECT_EQ(m_log.take(), QStringList({"mouseDown 1 0 " + twips(belowRows), "click"}));
}

TEST_F(ListViewTest, DoubleClickGivesDblClickAfterItsMouseDown)
{
    // The sequence a double click delivers: press, release, double press, release.
    for (const auto &[button, code] : {std::pair{Qt::LeftButton, 1}, {Qt::RightButton, 2}}) {
        const QString mouseDown = QStringLiteral("mouseDown %1 0 ").arg(code) + twips(over(4));
        QTest::mousePress(viewport(), button, {}, over(4));
        QTest::mouseRelease(viewport(), button, {}, over(4));
        QTest::mouseDClick(viewport(), button, {}, over(4));
        QTest::mouseRelease(viewport(), button, {}, over(4));
        // The second press is reported as a mouseDown like the first, but its release adds no
        // second click.
        EXPECT_EQ(m_log.take(), QStringList({mouseDown, "click", mouseDown, "dblClick"}));
        EXPECT_EQ(m_view.selectedRow(), 4);
        // Clears the row so that the next button has to select it by itself.
        m_view.deselectAll();
    }
}

TEST_F(ListViewTest, MouseMoveReportsHeldButtonsInTwips)
{
    QSignalSpy moves(&m_view, &ListView::mouseMove);
    QTest::mouseMove(viewport(), over(2, 1));
    ASSERT_FALSE(moves.isEmpty());
    // The last report is the one compared, as a move may give more than one. Its arguments are
    // button, shift, x and y, and the button is 0 because none is held.
    const QList<QVariant> last = moves.takeLast();
    EXPECT_EQ(last.at(0).toInt(), 0);
    EXPECT_EQ(
        QStringLiteral("%1 %2").arg(last.at(2).toInt()).arg(last.at(3).toInt()), twips(over(2, 1)));
}

TEST_F(ListViewTest, HeaderClickNamesTheLogicalColumnAfterAMove)
{
    m_view.setColumnOrder({2, 0, 1});
    QHeaderView *header = m_view.horizontalHeader();
    // sectionViewportPosition() takes the logical index, so this finds column 2 where it now
    // stands, at the left. The click must name 2, not the visual position 0.
    const QPoint leftmost(header->sectionViewportPosition(2) + 5, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, leftmost);
    EXPECT_EQ(m_log.take(), QStringList({"columnClick 2"}));
}

TEST_F(ListViewTest, KeyReleasesSpeakVirtualKeyCodes)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString expected;
    };
    const Case cases[] = {
        {Qt::Key_Return, {}, "keyUp 13 0"},
        {Qt::Key_Backspace, Qt::ShiftModifier, "keyUp 8 1"},
        {Qt::Key_Delete, Qt::AltModifier, "keyUp 46 4"},
        {Qt::Key_Up, {}, "keyUp 38 0"},
        {Qt::Key_Down, Qt::ShiftModifier | Qt::ControlModifier, "keyUp 40 3"},
        {Qt::Key_Q, {}, "keyUp 81 0"},
        {Qt::Key_7, {}, "keyUp 55 0"},
        {Qt::Key_F5, {}, "keyUp 116 0"},
    };
    for (const Case &c : cases) {
        QTest::keyRelease(&m_view, c.key, c.modifiers);
        // QTest also releases the modifier keys, which adds events after the one of interest; only
        // the first is compared and take() drops the others. value(0) gives an empty string if
        // nothing was logged.
        EXPECT_EQ(m_log.take().value(0), c.expected) << "the modifier releases follow it";
    }
    // Built by hand to set the last argument, which marks the release as auto-repeat.
    QKeyEvent repeated(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&m_view, &repeated);
    EXPECT_EQ(m_log.take(), QStringList()) << "auto-repeat is ignored";
}

TEST_F(ListViewTest, CtrlCCopiesNothingButIsReported)
{
    // A known text makes any write to the clipboard visible. Qt's item views copy the current cell
    // on Ctrl+C by default, which this list must not do.
    QApplication::clipboard()->setText(QStringLiteral("untouched"));
    m_view.selectRow(2);
    m_view.setFocus();
    QTest::keyClick(&m_view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "untouched");
    EXPECT_EQ(m_log.take().value(0), "keyUp 67 2");
}

// A one-column list that gets its rows in bursts, for checking what is put off while they arrive
// and what is made up for afterwards.
class ListViewArrivalsTest : public ::testing::Test {
protected:
    ListViewArrivalsTest()
    {
        m_view.addColumn(QStringLiteral("P0"), QStringLiteral("Player"), 120);
        m_view.resize(300, 200);
        m_view.show();
        settle();
    }

    // Adds 16 rows in one call, then runs the pending events without waiting for the interval to
    // end. The running number keeps the names distinct across calls.
    void addReply()
    {
        std::vector<ListRow> rows;
        for (int n = 0; n < 16; ++n)
            rows.push_back({.cells = {QStringLiteral("player %1").arg(m_made++)}});
        m_view.model().addRows(std::move(rows));
        QApplication::processEvents();
    }

    // Past the end of the interval over which repaints wait while rows arrive.
    static void settle() { QTest::qWait(250); }

    // The highest scroll value, counted in rows: all rows less those that fit whole. With 32 rows
    // of 20 pixels in a viewport of 180 it is 32 - 9 = 23. It needs at least one row, or the
    // height divided by is 0, and turns negative when the rows do not fill the viewport.
    int fullScrollRange() const
    {
        return m_view.model().rowCount() - m_view.viewport()->height() / m_view.rowHeight(1);
    }

    ListView m_view;
    int m_made = 0;
};

// Rows below the last one shown change nothing on screen but the scroll range: the list
// is neither laid out nor repainted for each reply, and the range follows once they stop.
TEST_F(ListViewArrivalsTest, RowsBelowTheShownOnesWaitOnlyForTheScrollRange)
{
    addReply();
    addReply();
    settle();
    const int firstShown = m_view.verticalScrollBar()->value();
    ASSERT_EQ(m_view.verticalScrollBar()->maximum(), fullScrollRange());
    const int rangeBefore = m_view.verticalScrollBar()->maximum();
    bool held = false;
    for (int reply = 0; reply < 20; ++reply) {
        addReply();
        // Noted after each reply, because a hold could begin and end within the loop.
        held = held || !m_view.updatesEnabled();
    }
    EXPECT_FALSE(held) << "nothing shown waits to be painted";
    // The range may lag behind during the burst but must not shrink below its earlier value.
    EXPECT_LT(m_view.verticalScrollBar()->maximum(), fullScrollRange());
    EXPECT_GE(m_view.verticalScrollBar()->maximum(), rangeBefore);
    settle();
    EXPECT_EQ(m_view.verticalScrollBar()->maximum(), fullScrollRange());
    EXPECT_EQ(m_view.verticalScrollBar()->value(), firstShown);

    // A row that has just arrived is reached at once.
    addReply();
    // No settle() before this: scrolling to a row has to bring the delayed layout up to date
    // itself, or the row would lie beyond the old range.
    m_view.scrollToRow(m_view.model().rowCount());
    const int top = m_view.rowViewportPosition(m_view.model().rowCount() - 1);
    EXPECT_GE(top, 0);
    EXPECT_LE(top + m_view.rowHeight(1), m_view.viewport()->height());
}

TEST_F(ListViewArrivalsTest, AListComingIntoViewWhileRowsArriveIsLaidOutWhole)
{
    for (int reply = 0; reply < 3; ++reply)
        addReply();
    settle();
    m_view.hide();
    for (int reply = 0; reply < 10; ++reply)
        addReply();
    // Again without settle(): being shown has to lay out the 160 rows added while hidden at once,
    // not at the interval's end.
    m_view.show();
    QApplication::processEvents();
    EXPECT_EQ(m_view.verticalScrollBar()->maximum(), fullScrollRange());
}

TEST_F(ListViewArrivalsTest, RowsArrivingAmongTheShownOnesAreHeldAndLaidOutAtTheIntervalsEnd)
{
    struct Case {
        const char *name;
        bool sorted;
        bool scrolledDown;
    };
    // In the first case the new rows land in the visible empty area; in the second they push down
    // the rows on screen. Both change what is shown, so painting must wait.
    const Case cases[] = {
        {"rows fill the empty rows area", false, false},
        {"rows sort in above the shown ones", true, true},
    };
    for (const Case &c : cases) {
        m_view.model().clear();
        m_view.model().setSorted(c.sorted);
        if (c.scrolledDown) {
            for (int reply = 0; reply < 10; ++reply)
                addReply();
            settle();
            m_view.verticalScrollBar()->setValue(m_view.verticalScrollBar()->maximum());
            // Lets the effects of scrolling pass, so that a hold seen below comes from the new
            // rows alone.
            settle();
        }
        bool held = false;
        for (int n = 0; n < 5; ++n) {
            // "a..." sorts before every "player ..." row.
            m_view.model().addRow({QStringLiteral("a%1").arg(n)});
            QApplication::processEvents();
            held = held || !m_view.updatesEnabled();
        }
        EXPECT_TRUE(held) << c.name;
        settle();
        EXPECT_TRUE(m_view.updatesEnabled()) << c.name;
        // Five rows may not fill the viewport, which makes the computed range negative, while the
        // scroll bar stops at 0.
        EXPECT_EQ(m_view.verticalScrollBar()->maximum(), std::max(0, fullScrollRange())) << c.name;
    }
}

} // namespace
