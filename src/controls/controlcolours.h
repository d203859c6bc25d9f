#pragma once

#include <QWidget>

#include <cstdint>

// Colours a plain Qt widget as the program's own controls are coloured: a stored colour
// value (0x00BBGGRR, a system colour, or 0xFF000000 for the widget's default) on the
// palette roles that widget kind paints with: Base/Text for edits, combo boxes and lists,
// Button/ButtonText for push buttons, Window/WindowText for everything else.
void setBackColour(QWidget &widget, uint32_t colour);
void setForeColour(QWidget &widget, uint32_t colour);
