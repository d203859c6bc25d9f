/*
 * Checks how a 32-bit colour value is sorted into plain, system or neither, and how its three low
 * bytes map to channels.
 */
#include "engine/colourvalue.h"

#include <gtest/gtest.h>

namespace {

TEST(ColourValueBits, KindsAndChannels)
{
    struct Case {
        uint32_t value;
        bool plain;
        bool system;
        ColourValue::Rgb rgb;
    };
    const Case cases[] = {
        {0x00000000, true, false, {0, 0, 0}},
        {0x000000FF, true, false, {255, 0, 0}}, // red in the low byte
        {0x00C08040, true, false, {0x40, 0x80, 0xC0}},
        {0x8000000F, false, true, {15, 0, 0}},
        {ColourValue::DefaultColour, false, false, {0, 0, 0}},
        {0x01000010, false, false, {16, 0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.value);
        EXPECT_EQ(ColourValue::isPlainColour(c.value), c.plain);
        EXPECT_EQ(ColourValue::isSystemColour(c.value), c.system);
        EXPECT_EQ(ColourValue::rgbOf(c.value), c.rgb);
        // Only plain values survive the round trip, because the channels do not carry the high
        // byte: 0x8000000F reads as red 15, which would pack to 0x0000000F.
        if (c.plain) {
            EXPECT_EQ(ColourValue::valueOf(c.rgb), c.value);
        }
    }
    EXPECT_EQ(ColourValue::systemColourIndex(0x80000012), 18);
}

TEST(ColourValueBits, ChannelsOutOfRangeKeepTheirLowByte)
{
    // 257 keeps 0x01 and -1 keeps 0xFF, so neither disturbs its neighbour.
    EXPECT_EQ(ColourValue::valueOf({256 + 1, -1, 0}), 0x0000FF01u);
}

} // namespace
