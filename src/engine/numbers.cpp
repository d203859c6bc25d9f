/*
 * Turns text and doubles into numbers without consulting the locale. scanNumber picks the
 * hexadecimal or decimal scan, and both report the value, whether a digit was seen and whether the
 * text was used up. LeadingNumber takes just the value, while the text forms of toInt16, toInt32
 * and toNumber demand the other two as well. The whole-number conversions then share one rounding
 * and range check.
 */
#include "numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

struct NumberScan {
    double value = 0.0;
    bool hasDigits = false;
    // True when every character other than the skipped blanks belongs to the number.
    bool consumedAll = false;
};

bool isSkippedBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isDecimalDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Walks the text with the blanks taken out, so "1 2" and "12" read alike.
class NonBlankCursor {
public:
    // From construction on, the position rests on a character that is not a blank, or at the end.
    // Scans take the cursor by value, so advancing one leaves the caller's copy where it was.
    explicit NonBlankCursor(QStringView text)
        : m_text(text)
    {
        skipBlanks();
    }

    bool atEnd() const { return m_position >= m_text.size(); }
    // The null character returned at the end equals no sign, digit or "&", so callers may compare
    // without asking atEnd first.
    QChar current() const { return atEnd() ? QChar() : m_text[m_position]; }
    void advance()
    {
        ++m_position;
        skipBlanks();
    }

private:
    void skipBlanks()
    {
        while (!atEnd() && isSkippedBlank(m_text[m_position]))
            ++m_position;
    }

    QStringView m_text;
    qsizetype m_position = 0;
};

// Accumulates in a double, so many digits grow towards infinity instead of wrapping: "&H1F" gives
// 1, then 1 * 16 + 15 = 31. "&HFFFF" is 65535, which toInt16 rejects.
NumberScan scanHex(NonBlankCursor cursor)
{
    NumberScan scan;
    for (; !cursor.atEnd(); cursor.advance()) {
        const int digit = hexDigitValue(cursor.current());
        if (digit < 0)
            break;
        scan.value = scan.value * 16.0 + digit;
        scan.hasDigits = true;
    }
    scan.consumedAll = cursor.atEnd();
    return scan;
}

NumberScan scanDecimal(NonBlankCursor cursor)
{
    NumberScan scan;
    bool negative = false;
    if (cursor.current() == u'-' || cursor.current() == u'+') {
        negative = cursor.current() == u'-';
        cursor.advance();
    }

    // A plain ASCII copy for from_chars, which is exact and ignores the C locale.
    std::string digits;
    bool hasPoint = false;
    for (; !cursor.atEnd(); cursor.advance()) {
        const QChar c = cursor.current();
        if (isDecimalDigit(c)) {
            scan.hasDigits = true;
        } else if (c == u'.' && !hasPoint) {
            hasPoint = true;
        } else {
            break;
        }
        digits.push_back(static_cast<char>(c.unicode()));
    }
    scan.consumedAll = cursor.atEnd();
    // For "-" or "." from_chars would find no number; the value stays 0.
    if (!scan.hasDigits)
        return scan;

    double magnitude = 0.0;
    const std::from_chars_result result = std::from_chars(
        digits.data(), digits.data() + digits.size(), magnitude, std::chars_format::fixed);
    // from_chars leaves magnitude untouched here, so it must be set. In "00.001" with far more
    // zeros, the first character other than "0" is the point itself, so the positions are equal
    // and the result is 0. Without a point, find gives npos and the test means overflow.
    if (result.ec == std::errc::result_out_of_range) {
        // A non-zero digit before the point means too large; otherwise too small.
        const bool overflow = digits.find_first_not_of('0') < digits.find('.');
        magnitude = overflow ? std::numeric_limits<double>::infinity() : 0.0;
    }
    // Keeps "-0" from becoming a negative zero.
    scan.value = negative && magnitude != 0.0 ? -magnitude : magnitude;
    return scan;
}

NumberScan scanNumber(QStringView text)
{
    NonBlankCursor cursor(text);
    if (cursor.current() == u'&') {
        NonBlankCursor afterAmpersand = cursor;
        afterAmpersand.advance();
        if (afterAmpersand.current() == u'H' || afterAmpersand.current() == u'h') {
            afterAmpersand.advance();
            return scanHex(afterAmpersand);
        }
    }
    return scanDecimal(cursor);
}

// Ties go to the even neighbour, also below zero: 2.5 gives 2, 3.5 gives 4, and -2.5 has floor -3,
// which is odd, so it gives -2.
double roundHalfToEven(double value)
{
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction < 0.5)
        return below;
    if (fraction > 0.5)
        return below + 1.0;
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

template<typename Integer> std::optional<Integer> toWholeNumber(double value)
{
    // NaN would pass both range comparisons below, and casting it to an integer is undefined.
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = roundHalfToEven(value);
    // The range is tested after rounding: for 16 bits 32767.4 fits, but 32767.5 rounds to 32768
    // and does not. A double holds the limits of both integer types used here exactly; a 64-bit
    // type would break that.
    if (rounded < std::numeric_limits<Integer>::min()
        || rounded > std::numeric_limits<Integer>::max())
        return std::nullopt;
    return static_cast<Integer>(rounded);
}

std::optional<double> wholeTextNumber(QStringView text)
{
    const NumberScan scan = scanNumber(text);
    if (!scan.hasDigits || !scan.consumedAll)
        return std::nullopt;
    return scan.value;
}

template<typename Integer> std::optional<Integer> toWholeNumber(QStringView text)
{
    const std::optional<double> value = wholeTextNumber(text);
    if (!value)
        return std::nullopt;
    return toWholeNumber<Integer>(*value);
}

} // namespace

int hexDigitValue(QChar c)
{
    if (isDecimalDigit(c))
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

double LeadingNumber(QStringView text)
{
    return scanNumber(text).value;
}

std::optional<int16_t> toInt16(double value)
{
    return toWholeNumber<int16_t>(value);
}

std::optional<int32_t> toInt32(double value)
{
    return toWholeNumber<int32_t>(value);
}

std::optional<int16_t> toInt16(QStringView text)
{
    return toWholeNumber<int16_t>(text);
}

std::optional<int32_t> toInt32(QStringView text)
{
    return toWholeNumber<int32_t>(text);
}

std::optional<double> toNumber(QStringView text)
{
    return wholeTextNumber(text);
}
