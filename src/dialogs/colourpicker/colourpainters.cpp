/*
 * Computes the pixels of the picker's colour box and strip for each mode, and saves, restores and
 * draws the ring that marks the chosen point. In each mode the strip varies one component while
 * the box varies the other two, both starting from the same PickerState. Painting goes through
 * small row and pixel helpers that write straight into 32-bit image rows. The marker functions
 * share one cell walk, so sampling, erasing and painting agree on which pixels they touch, and a
 * sample has to be taken before the ring is painted.
 */
#include "colourpainters.h"

#include <algorithm>
#include <cmath>

using ColourModel::hsbToRgb;
using ColourModel::rainbowHue;

namespace {

QRgb imagePixel(int red, int green, int blue)
{
    // Components must already lie in 0 to 255, since nothing is masked and a larger value would
    // spill into its neighbour. For example 255, 128, 0 becomes 0xFFFF8000.
    return 0xFF000000u | (static_cast<QRgb>(red) << 16) | (static_cast<QRgb>(green) << 8)
        | static_cast<QRgb>(blue);
}

QRgb *rowOf(QImage &image, int y)
{
    // The cast relies on a format with 32 bits per pixel, as newSurfaceImage creates.
    return reinterpret_cast<QRgb *>(image.scanLine(y));
}

// Each column fades from its colour in the top row to black in the bottom row: every
// component steps down by a 255th of itself per row, in single precision, and each row gets
// the running values rounded.
void fadeColumnsToBlack(QImage &image, const uint32_t *topColours)
{
    const int width = image.width();
    // One entry per column, so the image may be at most ColourBoxSize wide, and topColours must
    // hold at least as many colours as the image has columns.
    std::array<std::array<float, 3>, ColourBoxSize> running{};
    std::array<std::array<float, 3>, ColourBoxSize> steps{};
    for (int x = 0; x < width; ++x) {
        const ColourValue::Rgb top = ColourValue::rgbOf(topColours[x]);
        running[x] = {static_cast<float>(top.red), static_cast<float>(top.green),
            static_cast<float>(top.blue)};
        // A component of 255 steps by 1 and reaches 0 in row 255; one of 51 steps by 0.2, so its
        // rounded value changes about every fifth row.
        for (int c = 0; c < 3; ++c)
            steps[x][c] = static_cast<float>(running[x][c] / 255.0);
    }
    // The clamp holds the value at 0 should rows continue after the fade has reached black.
    const auto component
        = [](float value) { return std::clamp(static_cast<int>(std::lrint(value)), 0, 255); };
    for (int y = 0; y < image.height(); ++y) {
        QRgb *row = rowOf(image, y);
        for (int x = 0; x < width; ++x) {
            std::array<float, 3> &value = running[x];
            row[x] = imagePixel(component(value[0]), component(value[1]), component(value[2]));
            for (int c = 0; c < 3; ++c)
                value[c] -= steps[x][c];
        }
    }
}

template<typename RowColour> void paintRows(QImage &image, RowColour colourOfRow)
{
    for (int y = 0; y < image.height(); ++y) {
        // The colour is worked out once per row, which suits a strip whose rows are each a single
        // colour.
        const QRgb pixel = colourOfRow(y);
        std::fill_n(rowOf(image, y), image.width(), pixel);
    }
}

template<typename PixelColour> void paintPixels(QImage &image, PixelColour colourAt)
{
    for (int y = 0; y < image.height(); ++y) {
        QRgb *row = rowOf(image, y);
        for (int x = 0; x < image.width(); ++x)
            row[x] = colourAt(x, y);
    }
}

// The ring of the marker, 11 x 11: '#' marks a ring pixel.
constexpr const char *RingRows[MarkerBackground::Size] = {
    "...#####...",
    ".##.....##.",
    ".#.......#.",
    "#.........#",
    "#.........#",
    "#.........#",
    "#.........#",
    "#.........#",
    ".#.......#.",
    ".##.....##.",
    "...#####...",
};

// Calls visit(x, y, row, column) for every cell of the 11 x 11 square around the centre that lies
// inside the image.
template<typename Visit> void forMarkerCells(const QImage &box, QPoint centre, Visit visit)
{
    // Half is 5, so the centre falls on row 5, column 5 of the square. With a centre at x = 2 the
    // columns start at -3 and the first three are skipped.
    constexpr int Half = MarkerBackground::Size / 2;
    for (int row = 0; row < MarkerBackground::Size; ++row) {
        const int y = centre.y() - Half + row;
        if (y < 0 || y >= box.height())
            continue;
        for (int column = 0; column < MarkerBackground::Size; ++column) {
            const int x = centre.x() - Half + column;
            if (x >= 0 && x < box.width())
                visit(x, y, row, column);
        }
    }
}

} // namespace

QImage newSurfaceImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage holds uninitialised memory, so it gets a defined content before anything reads
    // it.
    image.fill(Qt::black);
    return image;
}

QRgb pixelOf(uint32_t colour)
{
    const ColourValue::Rgb rgb = ColourValue::rgbOf(colour);
    return imagePixel(rgb.red, rgb.green, rgb.blue);
}

uint32_t colourOfPixel(QRgb pixel)
{
    return ColourValue::valueOf({qRed(pixel), qGreen(pixel), qBlue(pixel)});
}

void paintColourBox(QImage &box, PickerMode mode, const PickerState &state)
{
    const ColourModel::Hsb &hsb = state.hsb;
    const ColourValue::Rgb &c = state.components;
    switch (mode) {
    case PickerMode::Hue: {
        // Only the top row needs the conversion from HSB, with saturation growing from left to
        // right; the fade then supplies the falling brightness, which saves a conversion per
        // pixel.
        std::array<uint32_t, ColourBoxSize> top{};
        for (int x = 0; x < box.width(); ++x)
            top[x] = hsbToRgb(hsb.hue, x, 255);
        fadeColumnsToBlack(box, top.data());
        break;
    }
    case PickerMode::Saturation:
        // Hue runs across and brightness falls from 255 in the top row, while the saturation stays
        // fixed.
        paintPixels(box, [&](int x, int y) {
            return pixelOf(hsbToRgb(rainbowHue(x), hsb.saturation, 255 - y));
        });
        break;
    case PickerMode::Brightness:
        paintPixels(box, [&](int x, int y) {
            return pixelOf(hsbToRgb(rainbowHue(x), 255 - y, hsb.brightness));
        });
        break;
    case PickerMode::Red:
        // Blue runs across and green upwards: at x = 10, y = 5 the pixel has green 250 and blue
        // 10.
        paintPixels(box, [&](int x, int y) { return imagePixel(c.red, 255 - y, x); });
        break;
    case PickerMode::Green:
        paintPixels(box, [&](int x, int y) { return imagePixel(255 - y, c.green, x); });
        break;
    case PickerMode::Blue:
        paintPixels(box, [&](int x, int y) { return imagePixel(x, 255 - y, c.blue); });
        break;
    }
}

void paintStrip(QImage &strip, PickerMode mode, const PickerState &state)
{
    const ColourModel::Hsb &hsb = state.hsb;
    const ColourValue::Rgb &c = state.components;
    switch (mode) {
    case PickerMode::Hue:
        // The rainbow runs upwards from red in the bottom row.
        paintRows(strip,
            [](int y) { return pixelOf(hsbToRgb(rainbowHue(ColourBoxSize - 1 - y), 255, 255)); });
        break;
    case PickerMode::Saturation:
        paintRows(
            strip, [&](int y) { return pixelOf(hsbToRgb(hsb.hue, 255 - y, hsb.brightness)); });
        break;
    case PickerMode::Brightness: {
        std::array<uint32_t, ColourBoxSize> top{};
        // Every column starts from the same colour at full brightness, so the fade used for the
        // box gives the brightness scale here. Only the strip's own columns are filled.
        std::fill_n(top.begin(), strip.width(), hsbToRgb(hsb.hue, hsb.saturation, 255));
        fadeColumnsToBlack(strip, top.data());
        break;
    }
    case PickerMode::Red:
        paintRows(strip, [&](int y) { return imagePixel(255 - y, c.green, c.blue); });
        break;
    case PickerMode::Green:
        paintRows(strip, [&](int y) { return imagePixel(c.red, 255 - y, c.blue); });
        break;
    case PickerMode::Blue:
        paintRows(strip, [&](int y) { return imagePixel(c.red, c.green, 255 - y); });
        break;
    }
}

void sampleMarkerBackground(const QImage &box, QPoint centre, MarkerBackground &saved)
{
    forMarkerCells(box, centre, [&](int x, int y, int row, int column) {
        // Cells outside the box keep their old content in the array. That does no harm as long as
        // eraseMarker gets the same centre and image size, because it skips the same cells.
        saved.pixels[row * MarkerBackground::Size + column] = box.pixel(x, y);
    });
}

void eraseMarker(QImage &box, QPoint centre, const MarkerBackground &saved)
{
    forMarkerCells(box, centre, [&](int x, int y, int row, int column) {
        box.setPixel(x, y, saved.pixels[row * MarkerBackground::Size + column]);
    });
}

void paintMarker(QImage &box, QPoint centre, ColourModel::MarkerStyle style)
{
    forMarkerCells(box, centre, [&](int x, int y, int row, int column) {
        if (RingRows[row][column] != '#')
            return;
        // Each ring pixel is inverted from what lies under it, so 200, 100, 0 turns into 55, 155,
        // 255. The plain background must therefore be in the box when the ring is drawn.
        const QRgb under = box.pixel(x, y);
        box.setPixel(x, y,
            style == ColourModel::MarkerStyle::WhiteCircle
                ? qRgb(255, 255, 255)
                : qRgb(255 - qRed(under), 255 - qGreen(under), 255 - qBlue(under)));
    });
}
