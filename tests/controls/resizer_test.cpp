/*
 * Checks a control that splits its area between two panes with a draggable separator. Panes are
 * added to slots A and B, while the sizes and minimums are addressed by position 1 or 2; inverting
 * swaps which slot stands at which position. The tests set sizes, visibility or orientation, or
 * drag the bar with simulated mouse events, and then compare pane geometry. A split needs both
 * panes, so they are added before any size is set. The last tests cover nested splitters, saved
 * sizes and very wide controls.
 */
#include "controls/resizer.h"

#include "engine/twips.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Sizes given to the resizer are in twips, while geometry read from the panes is in pixels. At 15
// to one, 3000 twips are 200 pixels and a separator of 60 is 4 pixels wide.
constexpr int Twips = TwipsPerPixel;

// A shown side-by-side control without border, 600 x 400 pixels, with plain panes
// added as slot A and slot B.
class ResizerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resizer.setBorderStyle(0);
        resizer.setSeparatorSize(60);
        resizer.resize(600, 400);
        paneA->setObjectName(QStringLiteral("paneA"));
        paneB->setObjectName(QStringLiteral("paneB"));
        resizer.addPane(paneA);
        resizer.addPane(paneB);
        resizer.show();
        // Comes after both panes have been added, since the split has no effect before that. Pane
        // A then ends at x 200 and pane B begins at 204.
        resizer.setControl1Size(3000);
    }

    // The bar is found by its object name, so renaming that child would make this return null and
    // break the drag tests.
    QWidget *bar() { return resizer.findChild<QWidget *>(QStringLiteral("lblResizer")); }

    Resizer resizer;
    QWidget *paneA = new QWidget;
    QWidget *paneB = new QWidget;
};

TEST_F(ResizerTest, SeparatorBelowFifteenTwipsIsIgnored)
{
    resizer.setSeparatorSize(14);
    EXPECT_EQ(resizer.SeparatorSize(), 60);
    EXPECT_EQ(paneB->x(), 204);

    resizer.setSeparatorSize(15);
    EXPECT_EQ(resizer.SeparatorSize(), 15);
    // 15 twips are one whole pixel, the narrowest separator accepted: 200 + 1.
    EXPECT_EQ(paneB->x(), 201);
    EXPECT_EQ(paneB->x() + paneB->width(), 600);
}

TEST_F(ResizerTest, MinimumBelowNinetyIsIgnoredAndBelongsToTheSlot)
{
    resizer.setMinControlSize1(89);
    EXPECT_EQ(resizer.MinControlSize1(), 90);
    resizer.setMinControlSize1(900);
    EXPECT_EQ(resizer.MinControlSize1(), 900);

    // Position 1 holds slot B once inverted: the minimum stays with slot A.
    resizer.setInvertControls(true);
    // Slot B was never given a minimum, so position 1 now reports the default of 90.
    EXPECT_EQ(resizer.MinControlSize1(), 90);
    EXPECT_EQ(resizer.MinControlSize2(), 900);
    EXPECT_EQ(resizer.ControlName1(), QStringLiteral("paneB"));
    EXPECT_EQ(resizer.ControlName2(), QStringLiteral("paneA"));
}

TEST_F(ResizerTest, DefaultsAtConstruction)
{
    const Resizer fresh;
    EXPECT_EQ(fresh.SeparatorSize(), 45);
    EXPECT_EQ(fresh.Orientation(), Resizer::SideBySideOrientation);
    EXPECT_EQ(fresh.BorderStyle(), 1);
    EXPECT_FALSE(fresh.InvertControls());
    EXPECT_EQ(fresh.backColour(), 0x8000000Fu);
    EXPECT_EQ(fresh.Appearance(), 1);
    EXPECT_EQ(fresh.MinControlSize1(), 90);
    EXPECT_TRUE(fresh.Control1Visible());
    EXPECT_TRUE(fresh.Control2Visible());
    EXPECT_EQ(fresh.Control1Size(), 0);
    EXPECT_EQ(fresh.ControlName1(), QString());
}

TEST_F(ResizerTest, DraggingStopsAtTheMinimumAndTheAnchorFollowsThePointer)
{
    QSignalSpy dragged(&resizer, &Resizer::dragged);
    ASSERT_EQ(paneA->width(), 200);
    EXPECT_EQ(bar()->cursor().shape(), Qt::SizeHorCursor);

    QTest::mousePress(bar(), Qt::LeftButton, {}, QPoint(202, 50));
    QTest::mouseMove(bar(), QPoint(100, 50));
    // Each move adds the pointer's change since the previous event: 200 + (100 - 202) = 98.
    EXPECT_EQ(paneA->width(), 98);
    EXPECT_EQ(paneB->x(), 102);
    QTest::mouseMove(bar(), QPoint(2, 50));
    // The move alone would give 98 - 98 = 0, but the minimum of 90 twips stops the pane at 6
    // pixels.
    EXPECT_EQ(paneA->width(), 6);
    QTest::mouseMove(bar(), QPoint(0, 50));
    EXPECT_EQ(paneA->width(), 6);
    QTest::mouseMove(bar(), QPoint(10, 50));
    // The anchor had moved along to 0 although the pane was already at its minimum, so 10 pixels
    // back give 6 + 10 = 16. Measured from the press it would have been 200 + (10 - 202) = 8.
    EXPECT_EQ(paneA->width(), 16);
    EXPECT_EQ(paneB->x() + paneB->width(), 600);
    QTest::mouseRelease(bar(), Qt::LeftButton, {}, QPoint(10, 50));
    // Matches the four moves made with the button held, one of which left the size at 6.
    EXPECT_EQ(dragged.count(), 4);

    // Without the left button held the bar does nothing.
    QTest::mouseMove(bar(), QPoint(300, 50));
    EXPECT_EQ(paneA->width(), 16);
    EXPECT_EQ(dragged.count(), 4);
}

TEST_F(ResizerTest, DraggingStackedPanesMovesTheSecondDown)
{
    resizer.setOrientation(Resizer::StackedOrientation);
    resizer.setControl1Size(1500);
    ASSERT_EQ(paneA->height(), 100);
    EXPECT_EQ(bar()->cursor().shape(), Qt::SizeVerCursor);
    QSignalSpy dragged(&resizer, &Resizer::dragged);

    QTest::mousePress(bar(), Qt::LeftButton, {}, QPoint(50, 102));
    QTest::mouseMove(bar(), QPoint(50, 152));
    // 100 + (152 - 102) = 150, and the separator's 4 pixels put pane B at 154.
    EXPECT_EQ(paneA->height(), 150);
    EXPECT_EQ(paneB->y(), 154);
    EXPECT_EQ(paneB->y() + paneB->height(), 400);
    EXPECT_EQ(dragged.count(), 1);
}

TEST_F(ResizerTest, OnePaneAlwaysStaysShown)
{
    resizer.setControl2Visible(false);
    EXPECT_TRUE(paneB->isHidden());
    EXPECT_EQ(paneA->geometry(), QRect(0, 0, 600, 400));

    // Pane B is hidden already, so hiding pane A brings pane B back rather than leaving the
    // control blank. Pane A is also parked at x 600, just past the right edge.
    resizer.setControl1Visible(false);
    EXPECT_TRUE(resizer.Control2Visible());
    EXPECT_TRUE(paneA->isHidden());
    EXPECT_EQ(paneA->x(), 600);
    EXPECT_FALSE(paneB->isHidden());
    EXPECT_EQ(paneB->geometry(), QRect(0, 0, 600, 400));
}

TEST_F(ResizerTest, ShowingTheHiddenPaneAgainSplitsInHalves)
{
    resizer.setControl2Visible(false);
    resizer.setControl2Visible(true);
    EXPECT_FALSE(paneB->isHidden());
    // (600 - 4) / 2 = 298 for each pane; the earlier split at 200 is not restored.
    EXPECT_EQ(paneA->geometry(), QRect(0, 0, 298, 400));
    EXPECT_EQ(paneB->geometry(), QRect(302, 0, 298, 400));
}

TEST_F(ResizerTest, PaneSizesAreClampedByTheSlotMinimums)
{
    struct Case {
        const char *what;
        bool invert;
        int minimumAtPosition1;
        int assigned;
        int control2;
    };
    // An accepted value leaves position 1 with the total less that value, and the separator comes
    // out of the second pane: 4500 of 9000 gives 4500 and 4440. In the last row 30 is raised to
    // slot B's 600, so position 1 gets 8400 and 540 remain.
    const Case cases[] = {
        {"below the minimum", false, 90, 30, 90},
        {"beyond the control", false, 90, 100000, 9000 - 60 - 90},
        {"within", false, 90, 4500, 4500 - 60},
        // Control2Size bounds with slot B's minimum even where slot B is at position 1.
        {"inverted, slot B minimum", true, 600, 30, 9000 - 8400 - 60},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Inverting comes first because the minimum, set by position on the next line, goes to the
        // slot standing there at that moment: slot B in the last row.
        resizer.setInvertControls(c.invert);
        resizer.setMinControlSize1(c.minimumAtPosition1);
        resizer.setControl2Size(c.assigned);
        EXPECT_EQ(resizer.Control2Size(), c.control2);
        EXPECT_EQ(resizer.Control1Size() + 60 + resizer.Control2Size(), 9000);
    }
}

TEST_F(ResizerTest, EnabledReachesEveryPane)
{
    resizer.setEnabled(false);
    EXPECT_FALSE(paneA->isEnabled());
    resizer.setEnabled(true);
    EXPECT_TRUE(paneA->isEnabled());
    EXPECT_TRUE(paneB->isEnabled());
}

TEST(ResizerPanes, FewerThanTwoPanesChangeNothing)
{
    Resizer resizer;
    resizer.setBorderStyle(0);
    resizer.resize(600, 400);
    QSignalSpy dragged(&resizer, &Resizer::dragged);
    auto *bar = resizer.findChild<QWidget *>(QStringLiteral("lblResizer"));
    resizer.show();
    resizer.setControl2Size(3000);
    EXPECT_EQ(resizer.Control2Size(), 0);

    auto *only = new QWidget;
    resizer.addPane(only);
    // Placed by hand after being added, so a layout pass in one of the later calls would show up
    // as a changed geometry.
    only->setGeometry(10, 20, 30, 40);
    resizer.setControl2Visible(false);
    resizer.setOrientation(Resizer::StackedOrientation);
    resizer.resize(500, 300);
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(bar, QPoint(200, 100));
    EXPECT_EQ(only->geometry(), QRect(10, 20, 30, 40));
    EXPECT_EQ(dragged.count(), 0);
}

// The main window's two splitters: rzrSPSI side by side with the server list at
// position 1; rzrPSI nested in it, stacked, bordered, list views in both places.
struct MainWindowSplitters {
    MainWindowSplitters()
    {
        outer.resize(461, 453);
        outer.setSeparatorSize(60);
        outer.setInvertControls(true);
        outer.setBorderStyle(0);
        inner->setOrientation(Resizer::StackedOrientation);
        inner->setSeparatorSize(60);
        inner->setInvertControls(true);
        inner->setBorderStyle(1);
        inner->addPane(new QTableView); // lvwServerInfo, below
        inner->addPane(new QTableView); // lvwPlayers, on top
        outer.addPane(inner); // slot A: position 2
        outer.addPane(new QTableView); // lstServerList: position 1
        outer.show();
    }
    Resizer outer;
    Resizer *inner = new Resizer;
};

TEST(ResizerMainWindow, StoredSecondPaneSizesSurviveRestoreAndSave)
{
    MainWindowSplitters splitters;
    struct Case {
        const char *name;
        Resizer *resizer;
        int shortfall; // list view at position 1, separator, border
        int values[3];
    };
    const Case cases[] = {
        {"rzrSPSI", &splitters.outer, 60 - 30, {1500, 3000, 4515}},
        {"rzrPSI", splitters.inner, 60 - 30 + 2 * 2 * Twips, {1500, 3000, 4005}},
    };
    // A size reads back smaller by the shortfall, and saving adds it again. For rzrSPSI it is 30,
    // so 1500 reads as 1470 and is saved as 1500; for rzrPSI the border adds 60, so 1500 reads as
    // 1410. Without the correction the pane would shrink with each save and restore.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.resizer->control2SizeShortfall(), c.shortfall);
        for (const int stored : c.values) {
            c.resizer->setControl2Size(stored);
            EXPECT_EQ(c.resizer->Control2Size(), stored - c.shortfall) << stored;
            EXPECT_EQ(c.resizer->Control2Size() + c.resizer->control2SizeShortfall(), stored);
        }
    }
}

TEST(ResizerSizes, WiderThanSixteenBitsOfTwips)
{
    Resizer resizer;
    resizer.setBorderStyle(0);
    resizer.setSeparatorSize(60);
    resizer.resize(3000, 200);
    resizer.addPane(new QWidget);
    resizer.addPane(new QWidget);
    resizer.show();

    // The control is 3000 * 15 = 45000 twips wide, more than a signed 16-bit number can hold.
    // Position 1 gets 45000 - 39990 = 5010, and 39930 remain after the separator.
    resizer.setControl2Size(39990);
    EXPECT_EQ(resizer.Control2Size(), 39990 - 60);
    resizer.setControl1Size(40005);
    EXPECT_EQ(resizer.Control1Size(), 40005);
    EXPECT_EQ(resizer.Control2Size(), 45000 - 40005 - 60);
}

} // namespace
