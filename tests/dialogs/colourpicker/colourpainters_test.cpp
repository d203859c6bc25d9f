/*
 * Paints the picker's box, strip and marker into images and compares chosen pixels with colours
 * worked out by hand. A PickerState supplies the fixed values, and the mode decides which of them
 * stay fixed and which run along the axes. The hue, saturation and brightness modes draw on
 * state.hsb, the red, green and blue modes on state.components. The marker tests also cover the
 * sequence of sampling the background, painting and erasing.
 */
#include "dialogs/colourpicker/colourpainters.h"

#include <gtest/gtest.h>

using ColourModel::hsbToRgb;
using ColourModel::MarkerStyle;

namespace {

// Red goes in the low byte, so rgb(1, 2, 3) is 0x030201. QRgb keeps red above blue, which is why
// at() converts before comparing.
constexpr uint32_t rgb(int r, int g, int b)
{
    return static_cast<uint32_t>(r) | (static_cast<uint32_t>(g) << 8)
        | (static_cast<uint32_t>(b) << 16);
}

uint32_t at(const QImage &image, int x, int y)
{
    return colourOfPixel(image.pixel(x, y));
}

struct PixelCheck {
    int x, y;
    uint32_t colour;
};

void expectPixels(const QImage &image, const std::vector<PixelCheck> &pixels)
{
    for (const PixelCheck &p : pixels)
        EXPECT_EQ(at(image, p.x, p.y), p.colour) << p.x << "," << p.y;
}

PickerState stateOf(ColourModel::Hsb hsb, ColourValue::Rgb components)
{
    PickerState state;
    state.hsb = hsb;
    state.components = components;
    return state;
}

} // namespace

TEST(ColourPainters, BoxOfEachMode)
{
    // Hue 100 of 1530 (an orange), saturation 200, brightness 150; boxes R 10, G 20, B 30.
    const PickerState state = stateOf({100, 200, 150}, {10, 20, 30});
    // Values that run downwards start at 255 and lose one a row, so row 55 stands for 200 and row
    // 100 for 155. On the rainbow, columns 85 and 170 are a third and two thirds of 1530: hues 510
    // (green) and 1020 (blue). In the component modes the named component stays at its box's
    // value. Red mode runs blue across and green down, green mode blue across and red down, blue
    // mode red across and green down.
    const struct {
        PickerMode mode;
        std::vector<PixelCheck> pixels;
    } cases[] = {
        // Saturation across, brightness down; each column fades to black.
        {PickerMode::Hue,
            {{0, 0, rgb(255, 255, 255)}, {0, 128, rgb(127, 127, 127)}, {0, 255, rgb(0, 0, 0)},
                {255, 0, hsbToRgb(100, 255, 255)}, {255, 255, rgb(0, 0, 0)},
                {128, 0, hsbToRgb(100, 128, 255)}}},
        // The rainbow across, brightness down at the fixed saturation.
        {PickerMode::Saturation,
            {{0, 0, hsbToRgb(0, 200, 255)}, {42, 55, hsbToRgb(255, 200, 200)},
                {254, 0, hsbToRgb(1529, 200, 255)}, {255, 0, hsbToRgb(0, 200, 255)},
                {100, 255, rgb(0, 0, 0)}}},
        // The rainbow across, saturation down at the fixed brightness.
        {PickerMode::Brightness,
            {{0, 0, rgb(150, 0, 0)}, {85, 0, rgb(0, 150, 0)}, {85, 255, rgb(150, 150, 150)},
                {170, 100, hsbToRgb(1020, 155, 150)}}},
        {PickerMode::Red, {{0, 0, rgb(10, 255, 0)}, {200, 55, rgb(10, 200, 200)}}},
        {PickerMode::Green, {{0, 0, rgb(255, 20, 0)}, {200, 55, rgb(200, 20, 200)}}},
        {PickerMode::Blue, {{0, 0, rgb(0, 255, 30)}, {200, 55, rgb(200, 200, 30)}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        QImage box = newSurfaceImage(ColourBoxSize, ColourBoxSize);
        paintColourBox(box, c.mode, state);
        expectPixels(box, c.pixels);
    }
}

TEST(ColourPainters, HueBoxColumnsFadeInSinglePrecisionSteps)
{
    QImage box = newSurfaceImage(ColourBoxSize, ColourBoxSize);
    // Saturation and brightness are this box's axes, so their zeros in the state must not darken
    // it.
    paintColourBox(box, PickerMode::Hue, stateOf({0, 0, 0}, {}));
    // Pure red on top of column 255: its red steps down by 1 a row. Column 128 starts at
    // red 255, green and blue 127, which step by 127/255 (0.498039...) a row.
    EXPECT_EQ(at(box, 255, 1), rgb(254, 0, 0));
    EXPECT_EQ(at(box, 128, 0), rgb(255, 127, 127));
    // 127 - 0.498 = 126.502 rounds back to 127, while the next row's 126.004 gives 126. Steps cut
    // to whole numbers would miss this.
    EXPECT_EQ(at(box, 128, 1), rgb(254, 127, 127));
    EXPECT_EQ(at(box, 128, 2), rgb(253, 126, 126));
    // Green and blue are down to 127 - 254 x 0.498 = 0.498, which rounds to 0 while red still has
    // 1.
    EXPECT_EQ(at(box, 128, 254), rgb(1, 0, 0));
}

TEST(ColourPainters, StripOfEachMode)
{
    // Hue 510 is pure green. The strip varies only the mode's own value, 255 at row 0 down to 0 at
    // row 255, so row 200 stands for 55. The sampled columns differ because a row has one colour
    // across its width.
    const PickerState state = stateOf({510, 100, 200}, {10, 20, 30});
    const struct {
        PickerMode mode;
        std::vector<PixelCheck> pixels;
    } cases[] = {
        // Red at the bottom, through yellow, green, cyan, blue and magenta to red on top.
        {PickerMode::Hue,
            {{0, 255, rgb(255, 0, 0)}, {19, 255, rgb(255, 0, 0)}, {7, 213, rgb(255, 255, 0)},
                {7, 170, rgb(0, 255, 0)}, {7, 128, rgb(0, 255, 255)}, {7, 85, rgb(0, 0, 255)},
                {7, 43, rgb(255, 0, 255)}, {7, 1, hsbToRgb(1529, 255, 255)},
                {19, 0, rgb(255, 0, 0)}}},
        {PickerMode::Saturation,
            {{0, 0, hsbToRgb(510, 255, 200)}, {19, 255, rgb(200, 200, 200)},
                {5, 100, hsbToRgb(510, 155, 200)}}},
        {PickerMode::Brightness, {{0, 0, hsbToRgb(510, 100, 255)}, {19, 255, rgb(0, 0, 0)}}},
        {PickerMode::Red, {{0, 0, rgb(255, 20, 30)}, {19, 255, rgb(0, 20, 30)}}},
        {PickerMode::Green, {{0, 0, rgb(10, 255, 30)}, {19, 200, rgb(10, 55, 30)}}},
        {PickerMode::Blue, {{0, 0, rgb(10, 20, 255)}, {19, 200, rgb(10, 20, 55)}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        QImage strip = newSurfaceImage(StripWidth, ColourBoxSize);
        paintStrip(strip, c.mode, state);
        expectPixels(strip, c.pixels);
    }
}

TEST(ColourPainters, MarkerIsARingOfRadiusFive)
{
    QImage box = newSurfaceImage(ColourBoxSize, ColourBoxSize);
    box.fill(qRgb(10, 20, 30));
    paintMarker(box, {100, 100}, MarkerStyle::WhiteCircle);
    EXPECT_EQ(box.pixel(95, 100), qRgb(255, 255, 255)); // left
    EXPECT_EQ(box.pixel(100, 95), qRgb(255, 255, 255)); // top
    // The ring is round: 4 left and 4 up is on it, 5 left and 5 up is not.
    EXPECT_EQ(box.pixel(96, 96), qRgb(255, 255, 255)); // a corner of the ring
    EXPECT_EQ(box.pixel(100, 100), qRgb(10, 20, 30)); // the centre stays
    EXPECT_EQ(box.pixel(95, 95), qRgb(10, 20, 30)); // outside the ring
    EXPECT_EQ(box.pixel(94, 100), qRgb(10, 20, 30));

    paintMarker(box, {50, 50}, MarkerStyle::InvertedRing);
    // Inverting takes each channel from 255: 10, 20, 30 becomes 245, 235, 225.
    EXPECT_EQ(box.pixel(55, 50), qRgb(245, 235, 225));
    EXPECT_EQ(box.pixel(50, 50), qRgb(10, 20, 30));
}

TEST(ColourPainters, MarkerAtTheEdgeTouchesOnlyPixelsInsideTheBox)
{
    QImage box = newSurfaceImage(ColourBoxSize, ColourBoxSize);
    for (int y = 0; y < ColourBoxSize; ++y) {
        for (int x = 0; x < ColourBoxSize; ++x)
            box.setPixel(x, y, qRgb(x, y, 7));
    }
    // With a different colour at each position, a pixel restored to the wrong place would show up
    // in the comparison.
    const QImage clean = box;
    for (const QPoint centre : {QPoint(0, 0), QPoint(255, 255), QPoint(2, 253)}) {
        SCOPED_TRACE(centre.x());
        MarkerBackground saved;
        // The background has to be sampled before the marker is painted, or erasing would put the
        // marker's own pixels back.
        sampleMarkerBackground(box, centre, saved);
        paintMarker(box, centre, MarkerStyle::InvertedRing);
        // Makes sure something was painted; otherwise the erase check would pass without proving
        // anything.
        EXPECT_NE(box, clean);
        eraseMarker(box, centre, saved);
        EXPECT_EQ(box, clean);
    }
}
