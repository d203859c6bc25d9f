#pragma once

#include <cmath>
#include <cstdint>

// Geometry in the design tables and the settings is in twips, 15 to a pixel at 96 dpi.
inline constexpr int TwipsPerPixel = 15;

inline int twipsToPixels(int32_t twips)
{
    return static_cast<int>(std::lround(static_cast<double>(twips) / TwipsPerPixel));
}

inline int32_t pixelsToTwips(int pixels)
{
    return static_cast<int32_t>(pixels) * TwipsPerPixel;
}
