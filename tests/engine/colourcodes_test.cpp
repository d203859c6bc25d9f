/*
 * Checks the two ways of stripping caret colour codes, first on short edge cases and then on texts
 * of 100,000 characters.
 */
#include "engine/colourcodes.h"

#include <gtest/gtest.h>

namespace {

TEST(ColourCodes, PlayerAndServerRules)
{
    const QString one(QChar(1));
    // A caret followed by another caret stays, and the second one is judged anew: "^^1Bob" gives
    // "^Bob". The server results fit a second strip after that, which turns "^Bob" into "ob"; they
    // also lose character 1 and gain a caret when one is left at the end.
    const struct {
        QString text;
        QString playerText;
        QString serverText;
    } cases[] = {
        {"", "", ""},
        {"Plain Name 42", "Plain Name 42", "Plain Name 42"},
        {"^1Bob", "Bob", "Bob"},
        {"^^1Bob", "^Bob", "ob"},
        {"Red^1", "Red", "Red"},
        {"Bo^b", "Bo", "Bo"},
        {"Bob^", "Bob^", "Bob^^"},
        {"a^^", "a^^", "a^^^"},
        {"^", "^", "^^"},
        {"^1^2", "", ""},
        {"x^^^1y", "x^^y", "x^"},
        {"^^^1x", "^^x", "^"},
        {"^^^^12ab", "^^^2ab", "^^ab"},
        {"^1Al" + one + "ex", "Al" + one + "ex", "Alex"},
        {"^" + one + "x", "x", ""},
        {one + one, one + one, ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(CleanPlayerText(c.text), c.playerText) << c.text.toStdString();
        EXPECT_EQ(CleanServerText(c.text), c.serverText) << c.text.toStdString();
    }
}

TEST(ColourCodes, LongTextsAreStrippedLikeShortOnes)
{
    const QString coloured = QStringLiteral("^1ab");
    QString text;
    for (int i = 0; i < 25'000; ++i)
        text += coloured;
    ASSERT_EQ(text.size(), 100'000);
    EXPECT_EQ(CleanPlayerText(text), QString(text).remove(QStringLiteral("^1")));
    EXPECT_EQ(CleanServerText(text), QString(text).remove(QStringLiteral("^1")));

    const QString carets(100'000, u'^');
    EXPECT_EQ(CleanPlayerText(carets), carets);
    // Removing "^x" leaves 99,999 carets, and the extra one at the end makes 100,000 again.
    EXPECT_EQ(CleanServerText(carets + u'x'), carets);
}

} // namespace
