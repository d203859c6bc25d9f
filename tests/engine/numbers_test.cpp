/*
 * Pins down how numbers are read from text and narrowed to 16 or 32 bits. LeadingNumber() takes as
 * much of a number as the text starts with and falls back to 0, whereas toInt16() and toInt32()
 * give no value unless the whole text is a number whose rounded value fits. Other tests cover very
 * long digit runs, the C locale and views that end before their string does.
 */
#include "engine/numbers.h"

#include <QString>

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

TEST(LeadingNumber, ReadsTheNumberAtTheStart)
{
    // Blanks, tabs and line feeds are skipped even between digits, so "1\t2\n3" is 123, but a
    // carriage return stops the reading. There is no exponent: "1e3" ends at the e and gives 1.
    // Hex takes no sign, so "-&H10" is 0.
    const struct {
        const char *text;
        double value;
    } cases[] = {
        {"", 0},
        {"abc", 0},
        {"42", 42},
        {"  42  ", 42},
        {"\t\n42", 42},
        {" 1 2", 12},
        {"1\t2\n3", 123},
        {"12abc", 12},
        {"-7", -7},
        {"+7", 7},
        {"- 7", -7},
        {"3.25", 3.25},
        {"-.5", -0.5},
        {"5.", 5},
        {"1.2.3", 1.2},
        {"1e3", 1},
        {"1,5", 1},
        {".", 0},
        {"-", 0},
        {"+", 0},
        {"--5", 0},
        {"\r5", 0},
        {"0x1F", 0},
        {"&H1F", 31},
        {"&hff", 255},
        {" & H 1 0", 16},
        {"&H", 0},
        {"&Hg1", 0},
        {"&H1G2", 1},
        {"&HFFFFFFFF", 4294967295.0},
        {"& 5", 0},
        {"x&H10", 0},
        {"-&H10", 0},
        {"007", 7},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LeadingNumber(QString::fromLatin1(c.text)), c.value) << '"' << c.text << '"';
}

TEST(LeadingNumber, LongDigitRunsStayDefined)
{
    // 400 nines lie beyond the largest double, about 1.8e308, so the result has to be infinity
    // with the sign kept.
    const QString nines(400, u'9');
    EXPECT_EQ(LeadingNumber(nines), std::numeric_limits<double>::infinity());
    EXPECT_EQ(LeadingNumber(u'-' + nines), -std::numeric_limits<double>::infinity());
    // The 1 is the 401st decimal, and 1e-401 is smaller than the smallest double, so 0 is the
    // expected result.
    EXPECT_EQ(LeadingNumber(QStringLiteral("0.") + QString(400, u'0') + u'1'), 0.0);
    // Adding up 400 decimals may round a little, so this allows 4 units in the last place.
    EXPECT_DOUBLE_EQ(LeadingNumber(QStringLiteral("0.") + nines), 1.0);
    EXPECT_EQ(LeadingNumber(QString(400, u'0') + QStringLiteral("12")), 12.0);
    // 400 hex digits come to about 2^1600, past a double's limit of 2^1024.
    EXPECT_EQ(LeadingNumber(QStringLiteral("&H") + QString(400, u'F')),
        std::numeric_limits<double>::infinity());
}

TEST(LeadingNumber, IgnoresTheCLocale)
{
    const char *const previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale() may overwrite the string it returned.
    const std::string restore = previous ? previous : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8")) {
        // scripts/deps generates one; a CI run must not pass by skipping.
        if (std::getenv("SENTREL_DEEP_CHECKS"))
            FAIL() << "no locale with a decimal comma installed";
        GTEST_SKIP() << "no locale with a decimal comma installed";
    }
    const double withPoint = LeadingNumber(u"2.5");
    const double withComma = LeadingNumber(u"2,5");
    // The locale belongs to the whole process, so it is put back before the checks, and both
    // results are taken beforehand.
    std::setlocale(LC_NUMERIC, restore.c_str());
    EXPECT_EQ(withPoint, 2.5);
    EXPECT_EQ(withComma, 2.0);
}

TEST(LeadingNumber, StopsAtTheEndOfAView)
{
    const QString text = QStringLiteral("1234");
    // A view has no terminating zero: reading on past its two characters would give 1234 instead
    // of 12.
    EXPECT_EQ(LeadingNumber(QStringView(text).first(2)), 12);
    EXPECT_EQ(LeadingNumber(QStringView(text).sliced(1, 2)), 23);
    EXPECT_EQ(LeadingNumber(QStringView(u"&H").first(1)), 0);
}

constexpr double Nan = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

TEST(WholeNumberConversion, RoundsHalfToEvenWithinRange)
{
    // Halves go to the even neighbour, and the range is tested after rounding. 32767.5 becomes
    // 32768 and no longer fits 16 bits, while -32768.5 becomes -32768 and does.
    const struct {
        double value;
        std::optional<int16_t> asInt16;
        std::optional<int32_t> asInt32;
    } cases[] = {
        {0, 0, 0},
        {2.5, 2, 2},
        {3.5, 4, 4},
        {-2.5, -2, -2},
        {-3.5, -4, -4},
        {0.5, 0, 0},
        {-0.5, 0, 0},
        {1.4999, 1, 1},
        {1.5001, 2, 2},
        {-1.6, -2, -2},
        {32767, 32767, 32767},
        {32767.4, 32767, 32767},
        {32767.5, std::nullopt, 32768},
        {32768, std::nullopt, 32768},
        {-32768, -32768, -32768},
        {-32768.5, -32768, -32768},
        {-32768.6, std::nullopt, -32769},
        {2147483647.0, std::nullopt, 2147483647},
        {2147483647.4, std::nullopt, 2147483647},
        {2147483647.5, std::nullopt, std::nullopt},
        {-2147483648.0, std::nullopt, std::numeric_limits<int32_t>::min()},
        {-2147483648.5, std::nullopt, std::numeric_limits<int32_t>::min()},
        {-2147483649.0, std::nullopt, std::nullopt},
        {1e300, std::nullopt, std::nullopt},
        {Nan, std::nullopt, std::nullopt},
        {Infinity, std::nullopt, std::nullopt},
        {-Infinity, std::nullopt, std::nullopt},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(toInt16(c.value), c.asInt16) << c.value;
        EXPECT_EQ(toInt32(c.value), c.asInt32) << c.value;
    }
}

TEST(WholeNumberConversion, TextMustBeANumberAsAWhole)
{
    // Blanks are skipped as in LeadingNumber(), so "1 2" is 12, but anything left over gives no
    // value. "&H8000" is 32768 and not a negative 16-bit number.
    const struct {
        const char *text;
        std::optional<int16_t> asInt16;
        std::optional<int32_t> asInt32;
    } cases[] = {
        {"12", 12, 12},
        {" 12.5 ", 12, 12},
        {"\t13.5\n", 14, 14},
        {"-7", -7, -7},
        {"+7", 7, 7},
        {"1 2", 12, 12},
        {".5", 0, 0},
        {"5.", 5, 5},
        {"&H10", 16, 16},
        {"&h7fff", 32767, 32767},
        {"&H8000", std::nullopt, 32768},
        {"40000", std::nullopt, 40000},
        {"-2147483648", std::nullopt, std::numeric_limits<int32_t>::min()},
        {"2147483648", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"   ", std::nullopt, std::nullopt},
        {"abc", std::nullopt, std::nullopt},
        {"12abc", std::nullopt, std::nullopt},
        {"1.2.3", std::nullopt, std::nullopt},
        {"1e3", std::nullopt, std::nullopt},
        {".", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"&H", std::nullopt, std::nullopt},
        {"&H1G", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(toInt16(text), c.asInt16) << '"' << c.text << '"';
        EXPECT_EQ(toInt32(text), c.asInt32) << '"' << c.text << '"';
    }
    // The digits amount to infinity, which fits no integer.
    EXPECT_EQ(toInt32(QString(400, u'9')), std::nullopt);
}

} // namespace
