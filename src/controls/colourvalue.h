#pragma once

#include <QColor>
#include <QPalette>

#include <cstdint>

// A stored colour (0x00BBGGRR, red in the low byte) as Qt draws it. A value with the high
// bit set names a system colour by its index and takes the matching role of the palette.
QColor toQColor(uint32_t colour, const QPalette &palette);
