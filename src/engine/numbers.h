#pragma once

#include <QChar>
#include <QStringView>

#include <cstdint>
#include <optional>

// Number reading shared by every reader of settings, files and the wire.
// All of it is locale-independent and never reads outside the given text.

// The number at the start of a text: blanks, tabs and line feeds are skipped anywhere,
// "&H" at the start reads hexadecimal, otherwise an optional sign, digits and one decimal
// point; reading stops at the first character that cannot continue the number, so an
// exponent is not read ("1e3" gives 1). A text with no number (also "." or "-") gives 0.
// Never fails; digit runs too long for a double give infinity.
double LeadingNumber(QStringView text);

// Whole-number conversions that round half to even; nullopt when the value is not a
// finite number or falls outside the type's range.
std::optional<int16_t> toInt16(double value);
std::optional<int32_t> toInt32(double value);

// A text converts when it is a number as a whole (blanks around it allowed), not just a
// leading number: "12", " 12.5 " and "&H10" convert, "12abc", "&H" and "" do not. Blanks
// inside are skipped as they are by LeadingNumber, so "1 2" converts to 12.
std::optional<int16_t> toInt16(QStringView text);
std::optional<int32_t> toInt32(QStringView text);

// The same test of a text as a whole number, without the rounding: the value itself.
std::optional<double> toNumber(QStringView text);

// 0 to 15 for a hexadecimal digit of either case; -1 for any other character.
int hexDigitValue(QChar c);
