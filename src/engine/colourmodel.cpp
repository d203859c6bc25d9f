/*
 * Converts between packed colour values and a hue, saturation and brightness model in whole steps,
 * and turns typed box text into values on those scales. rgbToHsb and hsbToRgb are the two
 * directions; the number boxes parse through boxNumber, and hueBoxEntry and percentBoxEntry also
 * record their corrections in a BoxEntry. Fractions become whole numbers through rounded(), so a
 * change there shifts the conversions and the boxes together. No state is kept between calls.
 */
#include "colourmodel.h"

#include "colourvalue.h"
#include "numbers.h"

#include <algorithm>
#include <cmath>

namespace ColourModel {

namespace {

// lrint rounds in the current rounding mode, which is to nearest with ties to even.
int rounded(double value)
{
    // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::lrint(value));
}

// The box shows the corrected value, with the range message.
void correctTo(double corrected, double &value, BoxEntry &entry)
{
    value = corrected;
    entry.correctedText = QString::number(rounded(corrected));
    entry.rangeMessage = true;
}

// A value inside the range leaves both the box and the message alone; with a top of 360, 400
// becomes 360 and sets both.
void correctRange(double &value, double top, BoxEntry &entry)
{
    if (value > top || value < 0.0)
        correctTo(std::clamp(value, 0.0, top), value, entry);
}

} // namespace

HsbReading rgbToHsb(uint32_t colour)
{
    const auto [r, g, b] = ColourValue::rgbOf(colour);
    const int max = std::max({r, g, b});
    const int delta = max - std::min({r, g, b});

    HsbReading reading;
    reading.brightnessPercent = rounded(max / 255.0 * 100.0);
    // Black has no largest component to divide by, so its saturation is set to 0 here and again
    // for the byte value below.
    reading.saturationPercent = max == 0 ? 0 : rounded(delta * 100.0 / max);

    // k is kept in single precision; which way a tie of the hue rounds depends on it.
    const double k = delta == 0 ? 0.0f : static_cast<float>(60.0 / delta);
    // k is the degrees per unit of difference, the largest component picks the base of 0, 120 or
    // 240 degrees, and 4.25 is 1530 / 360. Red 255, green 0, blue 128 gives about -30.12 degrees;
    // adding 360 keeps it positive, and 329.88 * 4.25 rounds to 1402.
    int hue = 0;
    if (delta == 0)
        hue = 0;
    else if (max == r && g < b)
        hue = rounded((k * (g - b) + 360.0) * 4.25);
    else if (max == r)
        hue = rounded(k * (g - b) * 4.25);
    else if (max == g)
        hue = rounded((k * (b - r) + 120.0) * 4.25);
    else
        hue = rounded((k * (r - g) + 240.0) * 4.25);

    reading.hsb.hue = hue;
    reading.hsb.saturation = max == 0 ? 0 : rounded(delta * 255.0 / max);
    reading.hsb.brightness = max;
    reading.hueDegrees = hueDegrees(hue);
    reading.hex = hexText(colour);
    return reading;
}

uint32_t hsbToRgb(int hue, int saturation, int brightness)
{
    const int v = std::clamp(brightness, 0, 255);
    const int s = std::clamp(saturation, 0, 255);
    // m is the smallest component and v the largest; step is what the third one moves for each hue
    // unit within a sector. Saturation 128 and brightness 200 give m = 100.
    const int m = rounded((255 - s) * v / 255.0);
    const double step = static_cast<float>((v - m) / 255.0);
    const auto rising = [&](int units) { return rounded(m + step * units); };
    const auto falling = [&](int units) { return rounded(v - step * units); };

    // In each sector one component stays at v, one at m and the third moves between them. At full
    // saturation and brightness, hue 300 lies 45 units into the second sector and gives red 210,
    // green 255, blue 0.
    ColourValue::Rgb rgb;
    if (hue < 0 || hue > HueScale)
        rgb = {0, 0, 0};
    else if (hue <= 255)
        rgb = {v, rising(hue), m};
    else if (hue <= 510)
        rgb = {falling(hue - 255), v, m};
    else if (hue <= 765)
        rgb = {m, v, rising(hue - 510)};
    else if (hue <= 1020)
        rgb = {m, falling(hue - 765), v};
    else if (hue <= 1275)
        rgb = {rising(hue - 1020), m, v};
    else
        rgb = {v, m, falling(hue - 1275)};
    return ColourValue::valueOf(rgb);
}

int hueDegrees(int hue)
{
    return rounded(hue / 1530.0 * 360.0);
}

int percentOf(int byteValue)
{
    return rounded(byteValue / 255.0 * 100.0);
}

QString hexText(uint32_t colour)
{
    const auto [r, g, b] = ColourValue::rgbOf(colour);
    // Red sits in the low byte of the value but comes first in the text: 0x000080FF gives
    // "FF8000".
    return QStringLiteral("%1").arg(r * 65536 + g * 256 + b, 6, 16, QLatin1Char('0')).toUpper();
}

std::optional<uint32_t> hexBoxColour(QStringView text)
{
    // The length limit also keeps i / 2 within the three components below.
    if (text.isEmpty() || text.size() > 6)
        return std::nullopt;
    int components[3] = {0, 0, 0};
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int digit = hexDigitValue(text[i]);
        if (digit < 0)
            return std::nullopt;
        int &component = components[i / 2];
        component = component * 16 + digit;
    }
    return ColourValue::valueOf({components[0], components[1], components[2]});
}

std::optional<double> boxNumber(QStringView text)
{
    return toNumber(text);
}

std::optional<BoxEntry> hueBoxEntry(QStringView text)
{
    std::optional<double> degrees = boxNumber(text);
    if (!degrees)
        return std::nullopt;
    BoxEntry entry;
    // Each check reads the box as the one before left it.
    correctRange(*degrees, 360.0, entry);
    // A fraction counts as a correction too: 44.5 becomes 44 and raises the message. After a cut
    // to 0 or 360 this check finds a whole number.
    if (*degrees != std::floor(*degrees))
        correctTo(rounded(*degrees), *degrees, entry);
    // 90 degrees is 382.5 units, a tie that gives 382.
    entry.value = rounded(*degrees / 360.0 * HueScale);
    return entry;
}

std::optional<BoxEntry> percentBoxEntry(QStringView text)
{
    std::optional<double> percent = boxNumber(text);
    if (!percent)
        return std::nullopt;
    BoxEntry entry;
    // Unlike the hue, a fraction inside the range stays as typed: 33.3 shows no message and gives
    // 85.
    correctRange(*percent, 100.0, entry);
    entry.value = rounded(*percent / 100.0 * 255.0);
    return entry;
}

std::optional<int> componentBoxValue(QStringView text)
{
    const std::optional<double> value = boxNumber(text);
    if (!value)
        return std::nullopt;
    // Cutting before rounding keeps huge numbers out of the conversion to int.
    return rounded(std::clamp(*value, 0.0, 255.0));
}

double complementaryDegrees(double degrees)
{
    return degrees < 180.0 ? degrees + 180.0 : degrees - 180.0;
}

MarkerStyle markerStyle(int brightness, double hueDegrees, int saturation)
{
    if (brightness < 200)
        return MarkerStyle::WhiteCircle;
    // The hue is in degrees here, not in the model's 0..1530 units, and the two halves of the test
    // join across 0.
    if ((hueDegrees > 200.0 || hueDegrees < 26.0) && saturation > 70)
        return MarkerStyle::WhiteCircle;
    return MarkerStyle::InvertedRing;
}

int rainbowHue(int position)
{
    // The runs add up to 255, so position 255, like one outside the strip, falls through to 0.
    static constexpr int RunLengths[] = {42, 43, 42, 43, 42, 43};
    int start = 0;
    for (int run = 0; run < 6; ++run) {
        const int length = RunLengths[run];
        // Dividing by length - 1 makes a run end exactly on 254: position 41 gives 254 and
        // position 42 starts the next run at 255.
        if (position >= start && position < start + length)
            return 255 * run + rounded((position - start) * 254.0 / (length - 1));
        start += length;
    }
    return 0;
}

} // namespace ColourModel
