#pragma once

#include <QFont>

// The face every window was designed for: 8 points at 96 dots per inch (11 pixels, as
// 8-point Arial is drawn there), in a face with Arial's metrics, so that every caption fits
// the place it was drawn for.
QFont designFont(const QFont &base);
