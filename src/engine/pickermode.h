#pragma once

#include "engine/colourmodel.h"
#include "engine/colourvalue.h"

#include <QPoint>
#include <QStringView>

// The six modes of the colour picker, by the index of their buttons objOption_0..5: which
// value the strip varies; the box shows the other two of that colour space.
enum class PickerMode { Hue, Saturation, Brightness, Red, Green, Blue };

inline constexpr int PickerModeCount = 6;
inline constexpr int ColourBoxSize = 256;
inline constexpr int StripWidth = 20;

// What the painters, the markers and the strip markers read: the model and the values of
// the R, G and B boxes (each read clamped to 0..255), and the H, S and B boxes as numbers.
struct PickerState {
    ColourModel::Hsb hsb;
    ColourValue::Rgb components;
    double hueBoxDegrees = 0;
    double saturationBoxPercent = 0;
    double brightnessBoxPercent = 0;
};

// The mode stored in setting ColourPickerOption; a value that names no button is the hue.
PickerMode pickerModeFromSetting(QStringView storedText);

// Where the box marker stands for the current colour, in box pixels.
QPoint markerPosition(PickerMode mode, const PickerState &state);

// The strip row (0 top, 255 bottom, fractions allowed) of the current mode's value.
double stripRow(PickerMode mode, const PickerState &state);
