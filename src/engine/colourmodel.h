#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// The colour picker's model: hue, saturation and brightness beside the red, green and blue
// of a colour value (0x00BBGGRR), the conversions between them with their exact rounding
// (every rounding is half to even), and the checks of the picker's text boxes.
namespace ColourModel {

// One turn of the colour circle: six sectors of 255 units, 0 and 1530 both pure red.
inline constexpr int HueScale = 1530;

struct Hsb {
    int hue = 0; // 0..1530
    int saturation = 0; // 0..255
    int brightness = 0; // 0..255
    friend bool operator==(const Hsb &, const Hsb &) = default;
};

// What taking a colour from its red, green and blue sets: the model and the H, S, B and
// hexadecimal boxes. The percentages come from the largest component and the spread of the
// three, so they may differ by one from those shown after a change of the model itself.
struct HsbReading {
    Hsb hsb;
    int hueDegrees = 0;
    int saturationPercent = 0;
    int brightnessPercent = 0;
    QString hex;
    friend bool operator==(const HsbReading &, const HsbReading &) = default;
};

// Reads the low three bytes of the value, so a system colour reads as its index.
HsbReading rgbToHsb(uint32_t colour);

// The colour of a hue, saturation and brightness; a hue outside 0..1530 is black.
// Saturation and brightness are taken as bytes (cut to 0..255).
uint32_t hsbToRgb(int hue, int saturation, int brightness);

// What the H, S and B boxes show for a model value.
int hueDegrees(int hue);
int percentOf(int byteValue);

// Six upper-case digits RRGGBB of the low three bytes.
QString hexText(uint32_t colour);

// The hexadecimal box: digit pairs for red, green and blue, a missing pair 0 and a single
// last digit a value of its own ("FF8" is red FF, green 08). nullopt when the box is empty
// or holds anything but hexadecimal digits (at most six).
std::optional<uint32_t> hexBoxColour(QStringView text);

// A check of the H, S or B box when it loses the focus. The box text is corrected when it
// lay outside the scale (or, for the hue, was no whole number), and then the range message
// is shown; value is the model value the corrected box gives.
struct BoxEntry {
    int value = 0;
    std::optional<QString> correctedText;
    bool rangeMessage = false;
    friend bool operator==(const BoxEntry &, const BoxEntry &) = default;
};

// The H box in degrees: 0..360, whole; value is the hue 0..1530. nullopt when the text is
// no number (the box then goes back to the model's value).
std::optional<BoxEntry> hueBoxEntry(QStringView text);
// The S or B box in per cent: 0..100; value is the byte 0..255.
std::optional<BoxEntry> percentBoxEntry(QStringView text);

// The R, G or B box as one value: rounded, and cut to 0..255 (a box may keep "300" as
// typed while everything that reads it sees 255).
std::optional<int> componentBoxValue(QStringView text);

// The number of the H, S or B box (nullopt when it is none).
std::optional<double> boxNumber(QStringView text);

// The complementary hue in degrees: half a turn further.
double complementaryDegrees(double degrees);

// How the marker in the colour box is drawn over a colour: an inverted ring over bright
// pale colours and bright yellows, greens and cyans, a white circle over all others.
enum class MarkerStyle { WhiteCircle, InvertedRing };
MarkerStyle markerStyle(int brightness, double hueDegrees, int saturation);

// Hue of position j (0..255) along the rainbow of the strip and the box: six runs of 42,
// 43, 42, 43, 42 and 43 positions, each spanning 0..254 of its sector; position 255 is red.
int rainbowHue(int position);

} // namespace ColourModel
