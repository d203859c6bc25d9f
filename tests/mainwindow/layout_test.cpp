/*
 * Checks where the main window puts its controls and which sizes it stores. The design table, the
 * splitter sizes and the stored window size are in twips, while widget rectangles are in pixels,
 * at 15 twips to the pixel. Settings that a test depends on are saved before showWindow, as the
 * window takes its splitter sizes from them when it comes up. After a resize, a tab switch or
 * SaveResizers, the tests compare widget geometry or read the settings back.
 */
#include "windowfixture.h"

#include "controls/resizer.h"
#include "controls/windowsize.h"
#include "engine/settingkeys.h"
#include "listviews/listview.h"
#include "mainwindow/designlayout.h"

#include <QAction>
#include <QTabWidget>

namespace {

// With grows set, dW and dH are added to the size; otherwise only dH counts, as a shift downwards,
// and dW is ignored. The control must have an entry in the design table, since the lookup result
// is dereferenced directly. A dH of 3015 twips moves a control down by 3015 / 15 = 201 pixels.
QRect designPixels(const char *control, int dW = 0, int dH = 0, bool grows = false)
{
    const TwipsRect design = *designRect(QString::fromLatin1(control));
    return (grows ? design.grown(dW, dH) : design.movedDown(dH)).pixels();
}

}

// Each control is its design rectangle plus what the window grew by: the tab control and
// the two views grow, the lower left column moves down, the rest stays.
TEST_F(WindowTest, ResizePlacesEveryControlByTheSizeDifference)
{
    auto window = showWindow();
    window->resize(900, 700);
    // 900 pixels are 13500 twips, 4005 more than the design width; 700 pixels are 10500 twips,
    // 3015 more than the design height.
    const int dW = TwipsRect::toTwips(900) - DesignClientWidth;
    const int dH = TwipsRect::toTwips(700) - DesignClientHeight;
    struct Expectation {
        const char *control;
        QRect rect;
    };
    // lblPlayers and lblServers are moved by a fixed 50 twips instead of dH. The entries without
    // numbers are expected exactly at their design place.
    const Expectation expected[] = {
        {"tabSelect", designPixels("tabSelect", dW, dH, true)},
        {"rzrSPSI", designPixels("rzrSPSI", dW, dH, true)},
        {"lstPlayerList", designPixels("lstPlayerList", dW, dH, true)},
        {"cmdFind", designPixels("cmdFind", 0, dH)},
        {"cmbFind", designPixels("cmbFind", 0, dH)},
        {"fraJoin", designPixels("fraJoin", 0, dH)},
        {"cmdJoin", designPixels("cmdJoin", 0, dH)},
        {"cmdJoinIP", designPixels("cmdJoinIP", 0, dH)},
        {"cmdExit", designPixels("cmdExit", 0, dH)},
        {"prbProgress", designPixels("prbProgress", 0, dH)},
        {"cmdGet", designPixels("cmdGet")},
        {"cmdFilters", designPixels("cmdFilters")},
        {"fraQuery", designPixels("fraQuery")},
        {"lblStatus", designPixels("lblStatus")},
        {"lblPlayers", designPixels("lblPlayers", 0, 50)},
        {"lblServers", designPixels("lblServers", 0, 50)},
        {"cmbPassword", designPixels("cmbPassword")},
        {"lblSName", designPixels("lblSName")},
    };
    for (const Expectation &e : expected)
        EXPECT_EQ(control<QWidget>(*window, e.control).geometry(), e.rect) << e.control;
    // The same in pixels worked out by hand (twips / 15, the window 4005 x 3015 twips over
    // its design size), so a wrong entry in the design table fails too.
    const Expectation pinned[] = {
        {"tabSelect", QRect(164, 16, 736, 682)},
        {"rzrSPSI", QRect(168, 40, 728, 654)},
        {"cmdFind", QRect(88, 557, 73, 21)},
        {"fraJoin", QRect(4, 577, 157, 97)},
        {"cmdExit", QRect(8, 645, 149, 25)},
        {"prbProgress", QRect(4, 677, 157, 21)},
        {"cmdGet", QRect(8, 20, 75, 29)},
        {"lblStatus", QRect(4, 104, 149, 33)},
        {"cmbPassword", QRect(84, 24, 69, 21)},
    };
    for (const Expectation &e : pinned)
        EXPECT_EQ(control<QWidget>(*window, e.control).geometry(), e.rect) << e.control;
    EXPECT_EQ(stored(SettingKeys::WindowWidth), QString::number(TwipsRect::toTwips(900)));
    EXPECT_EQ(stored(SettingKeys::WindowHeight), QString::number(TwipsRect::toTwips(700)));
}

// A resize that arrives while the window is minimised moves nothing and stores nothing;
// the next one after the restore lays the window out and stores its size again.
TEST_F(WindowTest, ResizeWhileMinimisedChangesNothing)
{
    auto window = showWindow();
    window->resize(820, 640);
    QTest::qWait(50);
    QList<QWidget *> controls;
    QList<QRect> before;
    // Takes the controls from the design table itself, so one added there later is covered without
    // changing this test.
    for (const DesignPlace &place : mainWindowDesign()) {
        controls.append(&control<QWidget>(*window, place.control));
        before.append(controls.last()->geometry());
    }
    // The window never writes "marker" itself, so any store during the minimised resize would
    // show, even one of an unchanged size.
    MasterQuery::saveSetting(SettingKeys::WindowWidth, QStringLiteral("marker"));
    MasterQuery::saveSetting(SettingKeys::WindowHeight, QStringLiteral("marker"));
    window->showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isMinimized(); }, 2000));
    window->resize(1000, 800);
    QTest::qWait(50);
    ASSERT_EQ(window->size(), QSize(1000, 800)); // the resize did arrive
    EXPECT_EQ(stored(SettingKeys::WindowWidth), "marker");
    EXPECT_EQ(stored(SettingKeys::WindowHeight), "marker");
    for (qsizetype i = 0; i < controls.size(); ++i)
        EXPECT_EQ(controls[i]->geometry(), before[i]) << controls[i]->objectName().toStdString();

    window->showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isMinimized(); }, 2000));
    // Back to the size at which the rectangles were recorded, so the old ones must fit again. The
    // stored size becomes 820 * 15 = 12300 by 640 * 15 = 9600 twips.
    window->resize(820, 640);
    QTest::qWait(50);
    EXPECT_EQ(stored(SettingKeys::WindowWidth), QString::number(TwipsRect::toTwips(820)));
    EXPECT_EQ(stored(SettingKeys::WindowHeight), QString::number(TwipsRect::toTwips(640)));
    for (qsizetype i = 0; i < controls.size(); ++i)
        EXPECT_EQ(controls[i]->geometry(), before[i]) << controls[i]->objectName().toStdString();
}

// What the window stores is what it imposes again: no creep over restarts or resizes.
TEST_F(WindowTest, SplitterSizesRoundTripExactly)
{
    MasterQuery::saveSetting(SettingKeys::Tab, QStringLiteral("1"));
    // All sizes, also those less 300, are multiples of 15 and so whole pixels; other values could
    // not come back exactly.
    for (const int size : {1500, 3000, 4515, 2400}) {
        MasterQuery::saveSetting(SettingKeys::rzrSPSISize, QString::number(size));
        // The 300 twips of difference would reveal one splitter's size being stored under the
        // other's key.
        MasterQuery::saveSetting(SettingKeys::rzrPSISize, QString::number(size - 300));
        auto window = showWindow();
        window->SaveResizers();
        EXPECT_EQ(stored(SettingKeys::rzrSPSISize), QString::number(size));
        EXPECT_EQ(stored(SettingKeys::rzrPSISize), QString::number(size - 300));
        // Twenty sizes from 700 x 560 up to 947 x 769, so an error of one pixel per resize would
        // add up and be seen.
        for (int step = 0; step < 20; ++step)
            window->resize(700 + 13 * step, 560 + 11 * step);
        window->SaveResizers();
        EXPECT_EQ(stored(SettingKeys::rzrSPSISize), QString::number(size)) << size;
        EXPECT_EQ(stored(SettingKeys::rzrPSISize), QString::number(size - 300)) << size;
    }
}

TEST_F(WindowTest, ReadBackShortfallOfBothSplitters)
{
    // Measured against the control itself: the borderless side-by-side splitter reads
    // back 30 twips short, the bordered stacked one 30 plus its border.
    auto window = showWindow();
    const Resizer &spsi = control<Resizer>(*window, "rzrSPSI");
    const Resizer &psi = control<Resizer>(*window, "rzrPSI");
    EXPECT_EQ(spsi.control2SizeShortfall(), 30);
    // The height outside contentsRect is the border at top and bottom together. A border of 1
    // pixel on each side would make it 30 + 2 * 15 = 60 twips.
    EXPECT_EQ(psi.control2SizeShortfall(), 30 + (psi.height() - psi.contentsRect().height()) * 15);
}

TEST_F(WindowTest, SecondPaneKeepsItsSizeWhenTheWindowGrows)
{
    MasterQuery::saveSetting(SettingKeys::Tab, QStringLiteral("1"));
    auto window = showWindow();
    Resizer &spsi = control<Resizer>(*window, "rzrSPSI");
    spsi.setControl2Size(3000);
    // Stores the new size before the resize, which would otherwise have the old setting to impose
    // again.
    window->SaveResizers();
    // Both values are read back rather than taken as 3000, because the control reports the second
    // pane short by its shortfall.
    const int second = spsi.Control2Size();
    const int first = spsi.Control1Size();
    window->resize(window->width() + 100, window->height());
    EXPECT_EQ(spsi.Control2Size(), second);
    // 100 pixels are 1500 twips, and all of them go to the first pane.
    EXPECT_EQ(spsi.Control1Size(), first + 1500);
}

TEST_F(WindowTest, TabSwitchShowsOneViewAndReimposesThePaneSizes)
{
    MasterQuery::saveSetting(SettingKeys::Tab, QStringLiteral("1"));
    auto window = showWindow();
    auto &tabs = control<QTabWidget>(*window, "tabSelect");
    auto &spsi = control<Resizer>(*window, "rzrSPSI");
    auto &players = control<ListView>(*window, "lstPlayerList");
    auto &selectServer = control<QAction>(*window, "mPopSelServer");
    EXPECT_TRUE(spsi.isVisible());
    EXPECT_FALSE(players.isVisible());
    EXPECT_FALSE(selectServer.isVisible());

    // Changed in the settings only, so the splitter can learn of it just by the switch back to tab
    // 1.
    MasterQuery::saveSetting(SettingKeys::rzrSPSISize, QStringLiteral("2700"));
    tabs.setCurrentIndex(0);
    EXPECT_FALSE(spsi.isVisible());
    EXPECT_TRUE(players.isVisible());
    EXPECT_TRUE(selectServer.isVisible());
    tabs.setCurrentIndex(1);
    EXPECT_TRUE(spsi.isVisible());
    // The control reads back 2670, and its shortfall of 30 makes up the 2700 that was stored.
    EXPECT_EQ(spsi.Control2Size() + spsi.control2SizeShortfall(), 2700);
}

TEST_F(WindowTest, ShrinkingStopsAtTheMinimumSizeUntilTheShutDown)
{
    auto window = showWindow();
    window->resize(300, 200);
    // The minimum applies to the outer size, so it is compared with frameGeometry and not with
    // size().
    EXPECT_EQ(window->frameGeometry().width(), MinimumWindowWidth);
    EXPECT_EQ(window->frameGeometry().height(), MinimumWindowHeight);

    // Unload lifts the limit, and the same request that was held at the minimum before now goes
    // through unchanged.
    window->Unload();
    window->resize(300, 200);
    EXPECT_EQ(window->size(), QSize(300, 200));
}
