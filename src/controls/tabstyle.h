#pragma once

#include <cstdint>

class QTabWidget;

// The tab controls in the theme's colour: whatever of the tab control is drawn in the
// button face takes the colour, as a solid fill (no gradients, picture patterns or
// hover-tracked tabs). A small proxy style, kept by the tab control itself and gone with
// it, draws the tabs and the page frame in the colour, and the palette carries it for what
// Fusion paints from the palette.

// Solid colour (a stored colour value; a system colour is resolved now and not followed
// later). Calling again replaces the colour; black is a colour like any other.
void SubClassMe(QTabWidget &tabs, uint32_t solidColour);

// 1 large tabs; any other value small tabs.
void setTabLook(QTabWidget &tabs, int tabStyle);
