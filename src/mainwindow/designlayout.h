#pragma once

#include "twipsrect.h"

#include <QString>

#include <optional>
#include <span>

// How a control of the main window follows the window size.
enum class Follow {
    Stays, // keeps its design place
    Grows, // grows by the size difference in both directions
    MovesDown, // moves down by the height difference
    Splitter, // placed by the splitter that holds it
};

struct DesignPlace {
    const char *control; // objectName
    TwipsRect rect; // relative to its container
    Follow follow;
};

// The main window's design layout, in the order a layout pass works through it.
std::span<const DesignPlace> mainWindowDesign();
std::optional<TwipsRect> designRect(const QString &control);

// The client area the design rectangles were laid out for.
inline constexpr int32_t DesignClientWidth = 9495;
inline constexpr int32_t DesignClientHeight = 7485;
