// The colour picker's model and its boxes: the conversions that update them, the checks when
// a box is left, the swatches and the commands on the hue.

#include "colourpicker.h"

#include "controls/clickablelabel.h"
#include "controls/controlcolours.h"

#include <QLineEdit>

#include <algorithm>

using namespace ColourModel;

namespace {

// These values match PickerMode, which indexes the same boxes when the strip is dragged; the
// hexadecimal box comes after them at PickerModeCount, 6.
enum BoxIndex { HueBox, SaturationBox, BrightnessBox, RedBox, GreenBox, BlueBox };

} // namespace

// Turns a hue of 0..HueScale and a saturation and brightness of 0..255 into a colour value. With
// updateTextBoxes it also makes this the new colour and fills all seven boxes; without it only
// m_components changes, and the model, the boxes and the swatch stay as they were.
uint32_t frmColourPicker::HSLToRGB(int hue, int saturation, int brightness, bool updateTextBoxes)
{
    const uint32_t colour = hsbToRgb(hue, saturation, brightness);
    m_components = ColourValue::rgbOf(colour);
    if (!updateTextBoxes)
        return colour;
    setBoxText(HueBox, QString::number(hueDegrees(hue)));
    setBoxText(SaturationBox, QString::number(percentOf(saturation)));
    setBoxText(BrightnessBox, QString::number(percentOf(brightness)));
    setBoxText(RedBox, QString::number(m_components.red));
    setBoxText(GreenBox, QString::number(m_components.green));
    setBoxText(BlueBox, QString::number(m_components.blue));
    setBoxText(PickerModeCount, hexText(colour));
    setNewColour(colour);
    // The model keeps the hue passed in and does not read it back from the colour, so a grey,
    // which has no hue of its own, does not lose it.
    m_hsb = {hue, std::clamp(saturation, 0, 255), std::clamp(brightness, 0, 255)};
    return colour;
}

// Fills the model, the hue, saturation and brightness boxes and the hexadecimal box from a colour.
// The red, green and blue boxes and m_newColour are left to the caller.
void frmColourPicker::RGBToHSB(uint32_t colour)
{
    const HsbReading reading = rgbToHsb(colour);
    m_hsb = reading.hsb;
    setBoxText(PickerModeCount, reading.hex);
    setBoxText(HueBox, QString::number(reading.hueDegrees));
    setBoxText(SaturationBox, QString::number(reading.saturationPercent));
    setBoxText(BrightnessBox, QString::number(reading.brightnessPercent));
}

void frmColourPicker::SplitlblNewColorToRGBboxes()
{
    m_components = ColourValue::rgbOf(m_newColour);
    setBoxText(RedBox, QString::number(m_components.red));
    setBoxText(GreenBox, QString::number(m_components.green));
    setBoxText(BlueBox, QString::number(m_components.blue));
}

void frmColourPicker::setNewColour(uint32_t colour)
{
    m_newColour = colour;
    setBackColour(*lblNewColor, colour);
}

// A box written by the window carries no edit of the user's to be checked.
void frmColourPicker::setBoxText(int index, const QString &text)
{
    QLineEdit *box = index == PickerModeCount ? txtHexColor : Text1[index];
    box->setText(text);
    m_boxEdited[index] = false;
}

// The boxes are read first, and the model stands in only for text that gives no number. A handler
// must therefore write its boxes before it paints or calls colourOfComponentBoxes().
PickerState frmColourPicker::state() const
{
    const ColourValue::Rgb model = ColourValue::rgbOf(m_newColour);
    PickerState s;
    s.hsb = m_hsb;
    s.components = {componentBoxValue(Text1[RedBox]->text()).value_or(model.red),
        componentBoxValue(Text1[GreenBox]->text()).value_or(model.green),
        componentBoxValue(Text1[BlueBox]->text()).value_or(model.blue)};
    s.hueBoxDegrees = boxNumber(Text1[HueBox]->text()).value_or(hueDegrees(m_hsb.hue));
    s.saturationBoxPercent
        = boxNumber(Text1[SaturationBox]->text()).value_or(percentOf(m_hsb.saturation));
    s.brightnessBoxPercent
        = boxNumber(Text1[BrightnessBox]->text()).value_or(percentOf(m_hsb.brightness));
    return s;
}

uint32_t frmColourPicker::colourOfComponentBoxes()
{
    return ColourValue::valueOf(state().components);
}

void frmColourPicker::takeColour(uint32_t colour)
{
    setNewColour(colour);
    takeNewSwatchColour();
}

// The component boxes are filled before the repaint because state() reads them. Clearing
// m_markerPlaced makes picBigBox_Colorize work out the marker's position again; left true, the
// marker would keep its old place.
void frmColourPicker::takeNewSwatchColour()
{
    SplitlblNewColorToRGBboxes();
    RGBToHSB(m_newColour);
    m_markerPlaced = false;
    m_markerSaved = false;
    markerAndRepaint();
}

void frmColourPicker::Text1_LostFocus(int index)
{
    switch (index) {
    case HueBox: hueBoxLeft(); break;
    case SaturationBox:
    case BrightnessBox: percentBoxLeft(index); break;
    default: componentBoxLeft(); break;
    }
}

void frmColourPicker::showBoxEntry(int index, const BoxEntry &entry, const QString &message)
{
    if (entry.rangeMessage)
        showRangeMessage(message);
    if (entry.correctedText)
        setBoxText(index, *entry.correctedText);
}

void frmColourPicker::hueBoxLeft()
{
    const std::optional<BoxEntry> entry = hueBoxEntry(Text1[HueBox]->text());
    // Text that yields no entry puts the model's hue back in the box and leaves the colour and the
    // marker alone.
    if (!entry) {
        setBoxText(HueBox, QString::number(hueDegrees(m_hsb.hue)));
        return;
    }
    m_markerPlaced = false;
    m_markerSaved = false;
    showBoxEntry(HueBox, *entry, m_texts.HueRangeText);
    HSLToRGB(entry->value, m_hsb.saturation, m_hsb.brightness, true);
    markerAndRepaint();
}

// The entry's value is on the model's 0..255 scale, not a percentage. The values not edited come
// from m_hsb, because 256 steps do not fit into 101 whole percentages and reading them from their
// boxes would shift them.
void frmColourPicker::percentBoxLeft(int index)
{
    const int model = index == SaturationBox ? m_hsb.saturation : m_hsb.brightness;
    const std::optional<BoxEntry> entry = percentBoxEntry(Text1[index]->text());
    if (!entry) {
        setBoxText(index, QString::number(percentOf(model)));
        return;
    }
    m_markerPlaced = false;
    m_markerSaved = false;
    showBoxEntry(index, *entry, m_texts.PercentRangeText);
    if (index == SaturationBox)
        HSLToRGB(m_hsb.hue, entry->value, m_hsb.brightness, true);
    else
        HSLToRGB(m_hsb.hue, m_hsb.saturation, entry->value, true);
    markerAndRepaint();
}

void frmColourPicker::componentBoxLeft()
{
    // An emptied box shows the new colour's component again; the others are read as they are.
    const ColourValue::Rgb model = ColourValue::rgbOf(m_newColour);
    const int components[3] = {model.red, model.green, model.blue};
    for (int n = RedBox; n <= BlueBox; ++n) {
        if (!componentBoxValue(Text1[n]->text()))
            setBoxText(n, QString::number(components[n - RedBox]));
    }
    m_markerPlaced = false;
    m_markerSaved = false;
    // Read only after the empty boxes are filled: with a new colour whose green is 40, an emptied
    // green box shows 40 again and the colour keeps it.
    const uint32_t colour = colourOfComponentBoxes();
    RGBToHSB(colour);
    setNewColour(colour);
    markerAndRepaint();
}

void frmColourPicker::txtHexColor_LostFocus()
{
    const std::optional<uint32_t> colour = hexBoxColour(txtHexColor->text());
    if (!colour) {
        setBoxText(PickerModeCount, hexText(m_newColour));
        return;
    }
    setNewColour(*colour);
    // componentBoxLeft() builds the colour from the three component boxes, so they must hold the
    // typed colour first; otherwise their old values would replace it.
    SplitlblNewColorToRGBboxes();
    componentBoxLeft();
}

void frmColourPicker::lblNewColor_Click()
{
    m_oldColour = m_newColour;
    setBackColour(*lblOldColor, m_oldColour);
    takeNewSwatchColour();
}

void frmColourPicker::lblOldColor_Click()
{
    setNewColour(m_oldColour);
    takeNewSwatchColour();
}

// The turned hue goes through the hue box, because hueBoxLeft() reads its input there; the model,
// the other boxes and the marker then follow as for a typed hue.
void frmColourPicker::lblComplementaryColor_Click()
{
    const double degrees = boxNumber(Text1[HueBox]->text()).value_or(hueDegrees(m_hsb.hue));
    setBoxText(HueBox, QString::number(complementaryDegrees(degrees)));
    hueBoxLeft();
}

void frmColourPicker::picThinBox_KeyDown(int keyCode)
{
    constexpr int UpKey = 38;
    constexpr int DownKey = 40;
    if (m_mode != PickerMode::Hue || (keyCode != UpKey && keyCode != DownKey))
        return;
    NudgeHueValue(keyCode == UpKey ? 1 : -1);
    // The box's colours depend on the hue, and NudgeHueValue() moves only the strip markers and
    // does not repaint the box.
    picBigBox_Colorize();
}

// One step is a sixth of a strip row: hue 765 nudged up becomes 766, at about row 127.33. The hue
// stops at 0 and HueScale and does not wrap round.
void frmColourPicker::NudgeHueValue(int direction)
{
    const int hue = std::clamp(m_hsb.hue + direction, 0, HueScale);
    HSLToRGB(hue, m_hsb.saturation, m_hsb.brightness, true);
    MoveStripMarkers(255.0 - hue / 1530.0 * 255.0);
}
