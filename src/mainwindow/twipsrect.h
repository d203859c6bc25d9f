/*
 * Holds a design rectangle in twips; the adjusting methods return changed copies, so they can be
 * chained, and pixels() converts the result at the end.
 */
#pragma once

#include "engine/twips.h"

#include <QRect>

#include <cstdint>

// A rectangle in twips, as the design tables give them.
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
        // Each value is converted by itself, so the right edge in pixels is the converted left
        // plus the converted width.
        return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
    }

    static int toPixels(int32_t twips) { return twipsToPixels(twips); }
    static int32_t toTwips(int pixels) { return pixelsToTwips(pixels); }
};
