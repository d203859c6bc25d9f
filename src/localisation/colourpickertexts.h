#pragma once

#include "windowtexts.h"

#include <QString>
#include <QStringList>

#include <optional>

// The texts the colour picker's language switch sets: its caption, the OK and Cancel
// buttons, the six mode buttons objOption_0..objOption_5 (hue, saturation, brightness, red,
// green, blue) and the two range messages of its boxes. The symbol labels and "C.C." are
// the same in every language and not part of it.
struct ColourPickerTexts {
    QString frmColourPicker; // the window caption
    QString Command1;
    QString cmdCancel;
    QStringList objOption;
    QString PercentRangeText; // message of the S and B boxes
    QString HueRangeText; // message of the H box

    bool operator==(const ColourPickerTexts &) const = default;
};

// Index 1 is English with the caption "Color Picker"; nullopt for an index that selects no
// texts.
std::optional<ColourPickerTexts> colourPickerTexts(int languageIndex);

// The captions by objectName, the window's own included.
QList<ControlCaption> colourPickerCaptions(const ColourPickerTexts &texts);
