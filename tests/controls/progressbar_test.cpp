/*
 * Checks a progress bar by drawing it and reading single pixels, where fill length, block pattern
 * and resolved colours become visible. A small wrapper prepares a half-filled bar and two sample
 * points; the tests then vary the colours, the drawing style or the range and compare pixels.
 * Colours go in through two free functions that take the bar.
 */
#include "controls/progressbar.h"
#include "controls/progressbarcolour.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

// Half filled, 200 x 20 pixels: the bar at x 20, the background at x 180.
struct RenderedBar {
    explicit RenderedBar(int scrolling)
    {
        bar.resize(200, 20);
        bar.setScrolling(scrolling);
        bar.setMinimum(0);
        bar.setMaximum(10);
        bar.setValue(5);
    }
    // Each call grabs the bar afresh, so it reflects changes made since the last one. In the
    // segmented style x 20 still falls inside a block, the one from 15 to 26.
    QColor barPixel() { return bar.grab().toImage().pixelColor(20, 10); }
    QColor backPixel() { return bar.grab().toImage().pixelColor(180, 10); }
    ProgressBar bar;
};

TEST(ProgressBarColours, PlainSystemAndDefaultValues)
{
    const QPalette palette = QApplication::palette();
    for (const int scrolling : {ProgressBar::SmoothScrolling, ProgressBar::SegmentedScrolling}) {
        SCOPED_TRACE(scrolling);
        RenderedBar rendered(scrolling);
        EXPECT_EQ(rendered.barPixel(), palette.color(QPalette::Highlight));
        EXPECT_EQ(rendered.backPixel(), palette.color(QPalette::Button));

        SetProgressBarColour(rendered.bar, 0x000000FF); // red
        SetProgressBackColour(rendered.bar, 0x00FF0000); // blue
        EXPECT_EQ(rendered.barPixel(), QColor(255, 0, 0));
        EXPECT_EQ(rendered.backPixel(), QColor(0, 0, 255));

        // System colours come from the palette, not from their bits.
        SetProgressBarColour(rendered.bar, 0x80000008); // window text
        SetProgressBackColour(rendered.bar, 0x80000005); // window
        EXPECT_EQ(rendered.barPixel(), palette.color(QPalette::Text));
        EXPECT_EQ(rendered.backPixel(), palette.color(QPalette::Base));

        SetProgressBarColour(rendered.bar, ProgressBar::DefaultColour);
        SetProgressBackColour(rendered.bar, ProgressBar::DefaultColour);
        // Going back to the default must undo the explicit colours, giving the same pixels as at
        // the start of the pass.
        EXPECT_EQ(rendered.barPixel(), palette.color(QPalette::Highlight));
        EXPECT_EQ(rendered.backPixel(), palette.color(QPalette::Button));
    }
}

TEST(ProgressBarColours, SegmentsLeaveGaps)
{
    RenderedBar rendered(ProgressBar::SegmentedScrolling);
    SetProgressBarColour(rendered.bar, 0x000000FF);
    SetProgressBackColour(rendered.bar, 0x00FF0000);
    const QImage image = rendered.bar.grab().toImage();
    // Blocks of two thirds of the inner height (12 pixels), 2-pixel gaps, from x 1.
    EXPECT_EQ(image.pixelColor(12, 10), QColor(255, 0, 0));
    // One pixel off each side of the height of 20 leaves 18, and two thirds of that is 12. The
    // first block thus covers x 1 to 12, the gap 13 and 14, and the next block starts at 15.
    EXPECT_EQ(image.pixelColor(13, 10), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(15, 10), QColor(255, 0, 0));
}

TEST(ProgressBarValues, FillFollowsTheRange)
{
    struct Case {
        int minimum, maximum, value;
        bool barAt20, barAt180;
    };
    const Case cases[] = {
        {0, 10, 0, false, false}, // empty
        {0, 10, 10, true, true}, // full
        {100, 200, 150, true, false}, // half of a range not starting at 0
        {0, 10, 50, true, true}, // beyond the maximum: full
        {10, 10, 10, false, false}, // empty range
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.minimum << ".." << c.maximum << " " << c.value);
        RenderedBar rendered(ProgressBar::SmoothScrolling);
        SetProgressBarColour(rendered.bar, 0x000000FF);
        // The bar starts as 0..10, so a minimum of 100 briefly lies above the maximum until the
        // next line raises that to 200.
        rendered.bar.setMinimum(c.minimum);
        rendered.bar.setMaximum(c.maximum);
        rendered.bar.setValue(c.value);
        // The value is kept as given: 50 stays 50 while the drawing stops at full.
        EXPECT_EQ(rendered.bar.value(), c.value);
        EXPECT_EQ(rendered.barPixel() == QColor(255, 0, 0), c.barAt20);
        // backPixel is just the point at x 180, so it shows the bar colour once the fill reaches
        // that far.
        EXPECT_EQ(rendered.backPixel() == QColor(255, 0, 0), c.barAt180);
    }
}

} // namespace
