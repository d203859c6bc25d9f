#include "colourvalue.h"

#include "engine/colourvalue.h"

#include <utility>

namespace {

QPalette::ColorRole systemColourRole(int index)
{
    // The system colour indices, each with the palette role nearest to it.
    static constexpr std::pair<int, QPalette::ColorRole> Roles[] = {
        {0, QPalette::Button}, // scroll bar
        {1, QPalette::Window}, // desktop
        {2, QPalette::Highlight}, // active caption
        {3, QPalette::Mid}, // inactive caption
        {4, QPalette::Window}, // menu
        {5, QPalette::Base}, // window
        {6, QPalette::Shadow}, // window frame
        {7, QPalette::WindowText}, // menu text
        {8, QPalette::Text}, // window text
        {9, QPalette::HighlightedText}, // caption text
        {10, QPalette::Window}, // active border
        {11, QPalette::Window}, // inactive border
        {12, QPalette::Dark}, // application workspace
        {13, QPalette::Highlight}, // highlight
        {14, QPalette::HighlightedText}, // highlighted text
        {15, QPalette::Button}, // button face
        {16, QPalette::Dark}, // button shadow
        {17, QPalette::PlaceholderText}, // grey text
        {18, QPalette::ButtonText}, // button text
        {19, QPalette::WindowText}, // inactive caption text
        {20, QPalette::Light}, // button highlight
        {21, QPalette::Shadow}, // dark shadow
        {22, QPalette::Midlight}, // light
        {23, QPalette::ToolTipText}, // info text
        {24, QPalette::ToolTipBase}, // info background
        {26, QPalette::Link}, // hot-tracked item
        {27, QPalette::Highlight}, // gradient active caption
        {28, QPalette::Mid}, // gradient inactive caption
        {29, QPalette::Highlight}, // menu highlight
        {30, QPalette::Window}, // menu bar
    };
    for (const auto &[systemIndex, role] : Roles) {
        if (systemIndex == index)
            return role;
    }
    return QPalette::Window;
}

} // namespace

QColor toQColor(uint32_t colour, const QPalette &palette)
{
    if (colour & ColourValue::SystemColourFlag)
        return palette.color(systemColourRole(
            ColourValue::systemColourIndex(colour & ~ColourValue::SystemColourFlag)));
    const ColourValue::Rgb rgb = ColourValue::rgbOf(colour);
    return QColor(rgb.red, rgb.green, rgb.blue);
}
