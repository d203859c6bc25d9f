#pragma once

#include <cstdint>
#include <initializer_list>

class QWidget;

// A theme's window colour (frmBack) as the background of a window and of its buttons and
// check boxes.
void setThemeBackColour(std::initializer_list<QWidget *> widgets, uint32_t frmBack);
