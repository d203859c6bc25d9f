/*
 * Checks the picker's mode rules: which mode a stored setting selects, and where the marker and
 * the strip row stand for a given state. The position tests fill a PickerState by hand and call
 * markerPosition and stripRow directly, so no widget is needed.
 */
#include "engine/pickermode.h"

#include <gtest/gtest.h>

namespace {

TEST(PickerMode, StoredSettingNamesAButtonOrFallsBackToHue)
{
    // Only 0 to 5 name a mode. A number outside goes to Hue, not to the nearest mode: 6 does not
    // become Blue.
    const struct {
        const char *stored;
        PickerMode mode;
    } cases[] = {
        {"0", PickerMode::Hue},
        {"1", PickerMode::Saturation},
        {"2", PickerMode::Brightness},
        {"3", PickerMode::Red},
        {"4", PickerMode::Green},
        {"5", PickerMode::Blue},
        {"4.5", PickerMode::Green}, // rounded half to even
        {"3abc", PickerMode::Red}, // the leading number counts
        {"6", PickerMode::Hue},
        {"-1", PickerMode::Hue},
        {"300", PickerMode::Hue},
        {"40000", PickerMode::Hue},
        {"abc", PickerMode::Hue},
        {"", PickerMode::Hue},
    };
    for (const auto &c : cases)
        EXPECT_EQ(pickerModeFromSetting(QString::fromLatin1(c.stored)), c.mode) << c.stored;
}

// The colour 40, 120, 200: hue 892 of 1530, saturation 204, brightness 200; the S and B
// boxes read 80 and 78 percent.
TEST(PickerMode, MarkerAndStripRowOfEachMode)
{
    PickerState state;
    state.hsb = {892, 204, 200};
    state.components = {40, 120, 200};
    state.saturationBoxPercent = 80;
    state.brightnessBoxPercent = 78;
    // Rows count downwards, so a larger value gives a smaller row. In Red mode the marker is at x
    // = blue 200 and y = 255 - green 120 = 135, and the strip at 255 - 40 = 215. In Saturation
    // mode x is the hue scaled to 255, 892 / 1530 * 255 = 148.7, rounded to 149. The Brightness
    // strip follows the box, not the finer brightness: 255 - 78 * 2.55 = 56.1, where 200 itself
    // would give 55.
    const struct {
        PickerMode mode;
        QPoint marker;
        double stripRow;
    } cases[] = {
        {PickerMode::Hue, {204, 55}, 255 - 892 / 1530.0 * 255},
        {PickerMode::Saturation, {149, 55}, 255 - 80 * 2.55},
        {PickerMode::Brightness, {149, 51}, 255 - 78 * 2.55},
        {PickerMode::Red, {200, 135}, 215},
        {PickerMode::Green, {200, 215}, 135},
        {PickerMode::Blue, {40, 135}, 55},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        EXPECT_EQ(markerPosition(c.mode, state), c.marker);
        EXPECT_NEAR(stripRow(c.mode, state), c.stripRow, 1e-9);
    }
}

TEST(PickerMode, StripRowStaysOnTheStripForBoxesOutOfRange)
{
    PickerState state;
    // Unbounded, 120 percent would give row 255 - 306 = -51 and -10 percent row 280.5; both must
    // stop at the strip's ends, 0 and 255.
    state.saturationBoxPercent = 120;
    state.brightnessBoxPercent = -10;
    EXPECT_EQ(stripRow(PickerMode::Saturation, state), 0.0);
    EXPECT_EQ(stripRow(PickerMode::Brightness, state), 255.0);
}

} // namespace
