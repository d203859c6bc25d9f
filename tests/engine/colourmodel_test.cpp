/*
 * Checks the arithmetic behind a colour picker: conversion between packed colours and hue,
 * saturation and brightness, the reading of typed box texts, and the choice of marker and rainbow
 * hue. Hue counts 1530 units to the turn, 255 for each of six sectors, while saturation and
 * brightness run from 0 to 255. The boxes show degrees and per cent instead, so many rows pin down
 * how a value is rounded on its way between the two scales. Loops over a table set a trace, so a
 * failure names its row.
 */
#include "engine/colourmodel.h"

#include "common/qstringprinter.h"

#include <gtest/gtest.h>

using namespace ColourModel;

namespace {

// Packs red into the lowest byte, then green, then blue: rgb(255, 0, 1) is 0x0100FF. Nothing is
// masked, so components must be 0 to 255 or they spill into the next channel.
constexpr uint32_t rgb(int r, int g, int b)
{
    return static_cast<uint32_t>(r) | (static_cast<uint32_t>(g) << 8)
        | (static_cast<uint32_t>(b) << 16);
}

} // namespace

TEST(ColourModel, RgbToHsbSetsTheModelAndTheBoxes)
{
    const struct {
        uint32_t colour;
        // Brightness is the largest component, and saturation is the spread relative to it. For
        // 128, 64, 32 the spread is 96, so saturation is 96 / 128 * 255 = 191.25, stored as 191,
        // and hue is 255 * (64 - 32) / 96 = 85.
        Hsb hsb;
        // Degrees are hue / 4.25 and per cents are value / 2.55, both rounded: hue 628 gives
        // 147.8, shown as 148, and saturation 191 gives 74.9, shown as 75.
        int degrees, saturationPercent, brightnessPercent;
        const char *hex;
    } cases[] = {
        {rgb(0, 0, 0), {0, 0, 0}, 0, 0, 0, "000000"},
        {rgb(255, 0, 0), {0, 255, 255}, 0, 100, 100, "FF0000"},
        // The red branch with blue above green: just below a full turn.
        {rgb(255, 0, 1), {1529, 255, 255}, 360, 100, 100, "FF0001"},
        // Red ties with blue, and with green: the red branch takes both.
        {rgb(255, 0, 255), {1275, 255, 255}, 300, 100, 100, "FF00FF"},
        {rgb(255, 255, 0), {255, 255, 255}, 60, 100, 100, "FFFF00"},
        // Green ties with blue: the green branch.
        {rgb(0, 255, 255), {765, 255, 255}, 180, 100, 100, "00FFFF"},
        {rgb(0, 255, 0), {510, 255, 255}, 120, 100, 100, "00FF00"},
        {rgb(0, 0, 255), {1020, 255, 255}, 240, 100, 100, "0000FF"},
        {rgb(128, 64, 32), {85, 191, 128}, 20, 75, 50, "804020"},
        {rgb(12, 200, 99), {628, 240, 200}, 148, 94, 78, "0CC863"},
        // Exact ties of the hue with k exact: half to even.
        {rgb(2, 1, 0), {128, 255, 2}, 30, 100, 1, "020100"},
        {rgb(6, 1, 0), {42, 255, 6}, 10, 100, 2, "060100"},
        // Ties decided by the single-precision k (exact or double arithmetic would give
        // 128, 22, 638, 1402, and 127 for 22/11/0).
        {rgb(14, 7, 0), {127, 255, 14}, 30, 100, 5, "0E0700"},
        {rgb(22, 11, 0), {128, 255, 22}, 30, 100, 9, "160B00"},
        {rgb(34, 3, 0), {23, 255, 34}, 5, 100, 13, "220300"},
        {rgb(0, 14, 7), {637, 255, 14}, 150, 100, 5, "000E07"},
        {rgb(14, 0, 7), {1403, 255, 14}, 330, 100, 5, "0E0007"},
        // Ties of the saturation and its per cent.
        {rgb(2, 1, 1), {0, 128, 2}, 0, 50, 1, "020101"},
        {rgb(6, 5, 5), {0, 42, 6}, 0, 17, 2, "060505"},
        {rgb(200, 199, 199), {0, 1, 200}, 0, 0, 78, "C8C7C7"},
        // A system colour reads as its low bytes.
        {0x8000000Fu, {0, 255, 15}, 0, 100, 6, "0F0000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.hex);
        const HsbReading reading = rgbToHsb(c.colour);
        EXPECT_EQ(reading.hsb, c.hsb);
        EXPECT_EQ(reading.hueDegrees, c.degrees);
        EXPECT_EQ(reading.saturationPercent, c.saturationPercent);
        EXPECT_EQ(reading.brightnessPercent, c.brightnessPercent);
        EXPECT_EQ(reading.hex, QString::fromLatin1(c.hex));
    }
}

TEST(ColourModel, HsbToRgbAcrossTheSectors)
{
    const struct {
        // Hue is accepted from 0 to 1530 inclusive, and both ends give the same red. One step
        // outside, at -1 or 1531, the result is black rather than a wrapped hue.
        int hue, saturation, brightness;
        // For 100, 128, 200 the largest channel is 200 and the smallest is 200 * (255 - 128) / 255
        // = 99.6, so 100. Green lies 100 / 255 of the way up between them, at 139.
        uint32_t colour;
    } cases[] = {
        {0, 255, 255, rgb(255, 0, 0)},
        {255, 255, 255, rgb(255, 255, 0)},
        {256, 255, 255, rgb(254, 255, 0)},
        {510, 255, 255, rgb(0, 255, 0)},
        {765, 255, 255, rgb(0, 255, 255)},
        {1020, 255, 255, rgb(0, 0, 255)},
        {1275, 255, 255, rgb(255, 0, 255)},
        {1530, 255, 255, rgb(255, 0, 0)},
        {100, 128, 200, rgb(200, 139, 100)},
        {300, 200, 150, rgb(129, 150, 32)},
        {600, 90, 250, rgb(162, 250, 193)},
        {900, 255, 128, rgb(0, 60, 128)},
        {1021, 100, 100, rgb(61, 61, 100)},
        {1100, 60, 255, rgb(214, 195, 255)},
        {1400, 200, 100, rgb(100, 22, 62)},
        {700, 0, 77, rgb(77, 77, 77)},
        {700, 255, 0, rgb(0, 0, 0)},
        {-1, 255, 255, rgb(0, 0, 0)},
        {1531, 255, 255, rgb(0, 0, 0)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.hue << " " << c.saturation << " " << c.brightness);
        EXPECT_EQ(hsbToRgb(c.hue, c.saturation, c.brightness), c.colour);
    }
}

TEST(ColourModel, BoxesShowTheModelInDegreesAndPerCent)
{
    EXPECT_EQ(hueDegrees(0), 0);
    // 1529 / 4.25 is 359.8, so the box can show 360 although the hue is still below a full turn.
    EXPECT_EQ(hueDegrees(1529), 360);
    EXPECT_EQ(hueDegrees(1275), 300);
    EXPECT_EQ(percentOf(0), 0);
    EXPECT_EQ(percentOf(128), 50);
    EXPECT_EQ(percentOf(255), 100);
}

TEST(ColourModel, HueAndPercentBoxEntries)
{
    using Check = std::optional<BoxEntry> (*)(QStringView);
    // Both checks have the same signature, so one table can hold the function to call, and the
    // trace tells the rows apart by comparing pointers.
    const Check hue = hueBoxEntry;
    const Check percent = percentBoxEntry;
    const struct {
        Check check;
        const char *text;
        // The value is in model units: degrees times 4.25 or per cent times 2.55. So 2 degrees are
        // 8.5 units and go to the even 8, while 6 degrees are 25.5 and go to 26.
        int value;
        const char *corrected; // nullptr: the box stays as typed
        // In a hue box a fraction sets this as well as a number out of range: "12.5" is corrected
        // to "12" and reported, and the value 51 comes from the corrected 12 degrees.
        bool message;
    } cases[] = {
        {hue, "0", 0, nullptr, false},
        {hue, "360", 1530, nullptr, false},
        {hue, "007", 30, nullptr, false},
        // Whole degrees landing on a tie of units: half to even.
        {hue, "2", 8, nullptr, false},
        {hue, "6", 26, nullptr, false},
        {hue, "14", 60, nullptr, false},
        {hue, "400", 1530, "360", true},
        // The range check leaves a whole number, so the rounding check has nothing to do.
        {hue, "370.5", 1530, "360", true},
        {hue, "-5", 0, "0", true},
        {hue, "12.5", 51, "12", true},
        {hue, "13.5", 60, "14", true},
        {percent, "0", 0, nullptr, false},
        {percent, "100", 255, nullptr, false},
        {percent, "50", 128, nullptr, false},
        {percent, "10", 26, nullptr, false},
        {percent, "30", 76, nullptr, false},
        {percent, "70", 178, nullptr, false},
        // A fraction within the range is no fault in a per-cent box.
        {percent, "50.5", 129, nullptr, false},
        {percent, "101", 255, "100", true},
        {percent, "-1", 0, "0", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << (c.check == hue ? "hue " : "per cent ") << c.text);
        const std::optional<BoxEntry> entry = c.check(QString::fromLatin1(c.text));
        // Stops here on an empty result, which the following lines would dereference.
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->value, c.value);
        EXPECT_EQ(entry->correctedText,
            c.corrected ? std::optional(QString::fromLatin1(c.corrected)) : std::nullopt);
        EXPECT_EQ(entry->rangeMessage, c.message);
    }
}

TEST(ColourModel, BoxesThatHoldNoNumberGiveNoEntry)
{
    // Text that is not wholly a number gives no entry instead of zero, and "1x" is not read as 1.
    for (const char *text : {"", " ", "-", "1x", "."}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(hueBoxEntry(QString::fromLatin1(text)));
        EXPECT_FALSE(percentBoxEntry(QString::fromLatin1(text)));
        EXPECT_FALSE(componentBoxValue(QString::fromLatin1(text)));
    }
}

TEST(ColourModel, ComponentBoxIsReadClamped)
{
    // A number too large even for 64 bits still clamps to 255 instead of failing or wrapping.
    const struct {
        const char *text;
        int value;
    } cases[] = {{"0", 0}, {"255", 255}, {"300", 255}, {"99999999999999999999", 255}, {"12.5", 12},
        {"-3", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(componentBoxValue(QString::fromLatin1(c.text)), c.value);
    }
}

TEST(ColourModel, HexBox)
{
    const struct {
        const char *text;
        // Digits are taken in pairs from the left, a single last digit is a channel value of its
        // own, and channels without digits are 0. "FF8" is therefore red 255, green 8, blue 0, and
        // "ABC" is not widened to "AABBCC". Empty text, a character that is no hex digit or a
        // seventh digit gives no colour.
        std::optional<uint32_t> colour;
    } cases[] = {
        {"1", rgb(1, 0, 0)},
        {"FF", rgb(255, 0, 0)},
        {"FF8", rgb(255, 8, 0)},
        {"ABC", rgb(0xAB, 0x0C, 0)},
        {"12345", rgb(0x12, 0x34, 5)},
        {"123456", rgb(0x12, 0x34, 0x56)},
        {"abcdef", rgb(0xAB, 0xCD, 0xEF)},
        {"", std::nullopt},
        {"G1", std::nullopt},
        {"1 2", std::nullopt},
        {"1234567", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(hexBoxColour(QString::fromLatin1(c.text)), c.colour);
    }
    // The way back pads each channel to two upper-case digits, red first.
    EXPECT_EQ(hexText(rgb(1, 0x0C, 0xAB)), QStringLiteral("010CAB"));
}

TEST(ColourModel, ComplementaryColourIsHalfATurnAway)
{
    // Adds 180 degrees and takes off a full turn from 360 on, so 180 gives 0 and not 360.
    EXPECT_EQ(complementaryDegrees(0), 180);
    EXPECT_EQ(complementaryDegrees(179), 359);
    EXPECT_EQ(complementaryDegrees(180), 0);
    EXPECT_EQ(complementaryDegrees(360), 180);
    // A box still holding "400" when the command runs: the H box check then clamps it.
    EXPECT_EQ(complementaryDegrees(400), 220);
}

TEST(ColourModel, MarkerStyle)
{
    const struct {
        // Brightness decides first: below 200 the circle is white whatever the rest says. From 200
        // on, a hue of 26 to 200 degrees takes the inverted ring at full saturation too; outside
        // that band only a saturation up to 70 does.
        int brightness;
        double degrees;
        int saturation;
        MarkerStyle style;
    } cases[] = {
        {199, 100, 0, MarkerStyle::WhiteCircle}, // dark
        {255, 0, 0, MarkerStyle::InvertedRing}, // white
        {255, 0, 70, MarkerStyle::InvertedRing}, // pale red
        {255, 0, 71, MarkerStyle::WhiteCircle}, // saturated red
        {200, 25, 255, MarkerStyle::WhiteCircle},
        {200, 26, 255, MarkerStyle::InvertedRing}, // yellow
        {255, 120, 255, MarkerStyle::InvertedRing}, // green
        {255, 200, 255, MarkerStyle::InvertedRing}, // cyan
        {255, 201, 255, MarkerStyle::WhiteCircle}, // blue
        {255, 300, 50, MarkerStyle::InvertedRing}, // pale magenta
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.brightness << " " << c.degrees << " " << c.saturation);
        EXPECT_EQ(markerStyle(c.brightness, c.degrees, c.saturation), c.style);
    }
}

TEST(ColourModel, RainbowRunsThroughTheSixSectors)
{
    // Runs of 42 and 43 positions alternate, three of each, and cover positions 0 to 254. Each run
    // goes from the first to the last unit of its sector: the first spreads 254 units over 41
    // steps, so position 1 is 6.2, rounded to 6. Position 255 is left over and returns to hue 0.
    const struct {
        int position, hue;
    } cases[] = {{0, 0}, {1, 6}, {41, 254}, // first run of 42
        {42, 255}, {84, 509}, // second run of 43
        {85, 510}, {126, 764}, {127, 765}, {169, 1019}, {170, 1020}, {211, 1274}, {212, 1275},
        {254, 1529}, {255, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(rainbowHue(c.position), c.hue);
    }
}
