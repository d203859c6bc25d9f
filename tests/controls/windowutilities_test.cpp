/*
 * Exercises three window helpers against real widgets: a minimum size that can be hooked and
 * unhooked, a record of where two lists were scrolled, and icons for a window and its owner. The
 * unhook calls take no argument, so the hooked window and lists are remembered outside the tests.
 * The scroll records are globals too, which the tests read directly after driving the scroll bars.
 */
#include "controls/listscroll.h"
#include "controls/windowicons.h"
#include "controls/windowsize.h"

#include <QApplication>
#include <QDialog>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(WindowMinimumSize, ShrinkingStopsAtTheMinimumUntilUnhooked)
{
    QWidget window;
    window.setMinimumSize(100, 100);
    window.resize(800, 700);
    window.show();
    // Taken before hooking, to show at the end that the hook left the window's decoration alone.
    const QSize frame = window.frameGeometry().size() - window.size();

    HookMinSize(&window);
    window.resize(300, 200);
    // The minimum applies to the outer frame, decoration included, so frameGeometry is compared
    // here and not size.
    EXPECT_EQ(window.frameGeometry().width(), MinimumWindowWidth);
    EXPECT_EQ(window.frameGeometry().height(), MinimumWindowHeight);
    window.resize(900, 600);
    EXPECT_EQ(window.size(), QSize(900, 600));

    UnhookMinSize();
    // Unhooking must bring back the window's own 100 x 100 minimum, not clear it. The 300 x 200
    // resize that was refused above then goes through.
    EXPECT_EQ(window.minimumSize(), QSize(100, 100));
    window.resize(300, 200);
    EXPECT_EQ(window.size(), QSize(300, 200));
    EXPECT_EQ(frame, window.frameGeometry().size() - window.size());
}

// A list wide enough to scroll sideways, shown so that its scroll bar has a range.
struct WideList {
    WideList()
    {
        // Twenty columns do not fit in 200 pixels, which gives the horizontal bar a maximum above
        // zero.
        list.setColumnCount(20);
        list.setRowCount(3);
        list.resize(200, 150);
        list.show();
    }
    QScrollBar *bar() { return list.horizontalScrollBar(); }
    QPoint rightArrow()
    {
        // The option is filled by hand because the bar's own initStyleOption is protected. Asking
        // the style for the arrow's rectangle keeps the click on target whatever style is in use.
        QStyleOptionSlider option;
        option.initFrom(bar());
        option.orientation = Qt::Horizontal;
        option.minimum = bar()->minimum();
        option.maximum = bar()->maximum();
        option.sliderPosition = bar()->sliderPosition();
        option.sliderValue = bar()->value();
        option.singleStep = bar()->singleStep();
        option.pageStep = bar()->pageStep();
        option.subControls = QStyle::SC_All;
        const QRect arrow = bar()->style()->subControlRect(
            QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddLine, bar());
        return arrow.center();
    }
    // Clicks the bar's right arrow as the user would.
    void clickRightArrow() { QTest::mouseClick(bar(), Qt::LeftButton, {}, rightArrow()); }
    // The maximum as the original's scroll information gives it: the page counted in.
    int windowsMaximum() { return bar()->maximum() + bar()->pageStep() - 1; }
    QTableWidget list;
};

TEST(ListScrollRecording, RecordsScrollBarStepsOfEachListOnly)
{
    WideList players;
    WideList servers;
    ASSERT_GT(players.bar()->maximum(), 0);
    // The records are globals, so these zeros also require that nothing earlier in the process has
    // recorded a scroll.
    EXPECT_EQ(PlayerListScrollPos.position, 0);
    EXPECT_EQ(PlayerListScrollPos.range, 0);
    EXPECT_EQ(ServerListScrollPos.range, 0);

    HookListScroll(&players.list, &servers.list);
    // Read before the list moves: the press records where the bar stood, the release
    // (the end of the scroll) where it ended.
    QTest::mousePress(players.bar(), Qt::LeftButton, {}, players.rightArrow());
    ASSERT_GT(players.bar()->value(), 0);
    EXPECT_EQ(PlayerListScrollPos.position, 0);
    // The recorded range is the bar's maximum plus the page step less one: a maximum of 1000 with
    // a page of 200 would be recorded as 1199.
    EXPECT_EQ(PlayerListScrollPos.range, players.windowsMaximum());
    QTest::mouseRelease(players.bar(), Qt::LeftButton, {}, players.rightArrow());
    EXPECT_EQ(PlayerListScrollPos.position, players.bar()->value());
    EXPECT_EQ(PlayerListScrollPos.range, players.windowsMaximum());
    EXPECT_EQ(ServerListScrollPos.range, 0);

    // Scrolling by the program is not recorded.
    players.bar()->setValue(players.bar()->maximum());
    EXPECT_LT(PlayerListScrollPos.position, players.bar()->maximum());

    // triggerAction announces a user-style action before the value changes, so the position
    // recorded is the starting 0. No release follows to update it.
    servers.bar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(ServerListScrollPos.position, 0);
    EXPECT_EQ(ServerListScrollPos.range, servers.windowsMaximum());

    UnhookListScroll();
    const ListScrollPosition before = PlayerListScrollPos;
    players.bar()->setValue(0);
    players.clickRightArrow();
    EXPECT_EQ(PlayerListScrollPos.position, before.position);
}

TEST(WindowIcons, TheWindowAndItsTopOwnerGetTheirGroups)
{
    for (const char *name : {"ICB", "ICC"}) {
        const QIcon icon = programIcon(QString::fromLatin1(name));
        EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}})) << name;
    }
    // An unknown group name yields a null icon rather than a default one.
    EXPECT_TRUE(programIcon(QStringLiteral("ICX")).isNull());

    QWidget owner;
    QDialog window(&owner);
    const qint64 ownerIconBefore = owner.windowIcon().cacheKey();
    // True addresses the top owner and false the window itself, so the second call must leave the
    // owner's ICB in place.
    SetWindowIcons(&window, QStringLiteral("ICB"), true);
    SetWindowIcons(&window, QStringLiteral("ICC"), false);
    const QImage icb = programIcon(QStringLiteral("ICB")).pixmap(32).toImage();
    const QImage icc = programIcon(QStringLiteral("ICC")).pixmap(32).toImage();
    // If the two images were equal, the comparisons below could not tell the owner's icon from the
    // window's.
    ASSERT_NE(icb, icc);
    EXPECT_NE(owner.windowIcon().cacheKey(), ownerIconBefore);
    EXPECT_EQ(owner.windowIcon().pixmap(32).toImage(), icb);
    EXPECT_EQ(window.windowIcon().pixmap(32).toImage(), icc);

    // Without an owner the application stands in for it, as windows without an icon
    // of their own show the application's.
    QWidget ownerless;
    SetWindowIcons(&ownerless, QStringLiteral("ICB"), true);
    SetWindowIcons(&ownerless, QStringLiteral("ICC"), false);
    EXPECT_EQ(QApplication::windowIcon().pixmap(32).toImage(), icb);
    EXPECT_EQ(ownerless.windowIcon().pixmap(32).toImage(), icc);
}

} // namespace
