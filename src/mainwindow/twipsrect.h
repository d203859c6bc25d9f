#pragma once

#include <QRect>

#include <cmath>
#include <cstdint>

// A rectangle in twips (15 to a pixel), as the design tables give them.
struct TwipsRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;

    TwipsRect grown(int32_t dW, int32_t dH) const { return {left, top, width + dW, height + dH}; }
    TwipsRect movedDown(int32_t dH) const { return {left, top + dH, width, height}; }
    TwipsRect movedTo(int32_t newLeft) const { return {newLeft, top, width, height}; }

    QRect pixels() const
    {
        return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
    }

    static constexpr int TwipsPerPixel = 15;
    static int toPixels(int32_t twips)
    {
        return static_cast<int>(std::lround(static_cast<double>(twips) / TwipsPerPixel));
    }
    static int32_t toTwips(int pixels) { return static_cast<int32_t>(pixels) * TwipsPerPixel; }
};
