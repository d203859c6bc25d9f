#pragma once

#include <cstdint>

// Colour values as the program stores them: 0x00BBGGRR (red in the low byte),
// 0x80000000 plus an index for a system colour, 0xFF000000 for a control's default.
namespace ColourValue {

inline constexpr uint32_t DefaultColour = 0xFF000000u;
inline constexpr uint32_t SystemColourFlag = 0x80000000u;

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb &, const Rgb &) = default;
};

constexpr bool isPlainColour(uint32_t value)
{
    return (value & 0xFF000000u) == 0;
}

constexpr bool isSystemColour(uint32_t value)
{
    return (value & 0xFF000000u) == SystemColourFlag;
}

constexpr int systemColourIndex(uint32_t value)
{
    return static_cast<int>(value & 0x00FFFFFFu);
}

constexpr Rgb rgbOf(uint32_t value)
{
    return {static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
        static_cast<int>((value >> 16) & 0xFF)};
}

// Channels outside 0..255 are cut to their low byte.
constexpr uint32_t valueOf(const Rgb &rgb)
{
    return static_cast<uint32_t>(rgb.red & 0xFF) | (static_cast<uint32_t>(rgb.green & 0xFF) << 8)
        | (static_cast<uint32_t>(rgb.blue & 0xFF) << 16);
}

} // namespace ColourValue
