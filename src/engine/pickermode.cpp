#include "engine/pickermode.h"

#include "engine/numbers.h"

#include <algorithm>
#include <cmath>

PickerMode pickerModeFromSetting(QStringView storedText)
{
    const double stored = LeadingNumber(storedText);
    const std::optional<int16_t> index = toInt16(stored);
    if (!index || *index < 0 || *index >= PickerModeCount)
        return PickerMode::Hue;
    return static_cast<PickerMode>(*index);
}

QPoint markerPosition(PickerMode mode, const PickerState &state)
{
    const ColourModel::Hsb &hsb = state.hsb;
    const ColourValue::Rgb &c = state.components;
    const int hueColumn = static_cast<int>(std::lrint(hsb.hue / 6.0));
    switch (mode) {
    case PickerMode::Hue: return {hsb.saturation, 255 - hsb.brightness};
    case PickerMode::Saturation: return {hueColumn, 255 - hsb.brightness};
    case PickerMode::Brightness: return {hueColumn, 255 - hsb.saturation};
    case PickerMode::Red: return {c.blue, 255 - c.green};
    case PickerMode::Green: return {c.blue, 255 - c.red};
    case PickerMode::Blue: return {c.red, 255 - c.green};
    }
    return {};
}

double stripRow(PickerMode mode, const PickerState &state)
{
    double value = 0;
    switch (mode) {
    case PickerMode::Hue: value = state.hsb.hue / 1530.0 * 255.0; break;
    case PickerMode::Saturation: value = state.saturationBoxPercent * 2.55; break;
    case PickerMode::Brightness: value = state.brightnessBoxPercent * 2.55; break;
    case PickerMode::Red: value = state.components.red; break;
    case PickerMode::Green: value = state.components.green; break;
    case PickerMode::Blue: value = state.components.blue; break;
    }
    return std::clamp(255.0 - value, 0.0, 255.0);
}
