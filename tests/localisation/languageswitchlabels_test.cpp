/*
 * Checks how labelsAfterLanguageSwitch rebuilds the main window's labels when the language
 * changes. Each case passes the labels and row counts from before the switch together with the new
 * language's texts, then compares the five resulting labels one by one.
 */
#include "localisation/languageswitchlabels.h"

#include <gtest/gtest.h>

namespace {

// Falls back to empty texts when the index has no language, so the case table below never
// dereferences an empty optional.
MainWindowTexts textsOf(int index)
{
    return mainWindowTexts(index).value_or(MainWindowTexts{});
}

TEST(LanguageSwitchLabels, ReformsShownCountersAndEmptiesTheStatus)
{
    // In a "before" value the two label texts come first, then the player and server row counts,
    // then whether the player and server name captions are shown. A counter is rebuilt if its old
    // text was not empty, whatever its row count: "0 players found" with 0 rows is written again,
    // while an empty label stays empty. The new text is the count, a blank and the suffix, so 5
    // with an empty suffix gives "5 ".
    const struct {
        const char *what;
        LabelsBeforeSwitch before;
        MainWindowTexts texts;
        LabelsAfterSwitch after;
    } cases[] = {
        {"German to Italian with 12 servers and a server name shown",
            {QString(), QStringLiteral("12 Server gefunden"), 0, 12, false, true}, textsOf(4),
            {QString(), QStringLiteral("12 Server Trovato"), QString(), QString(),
                QStringLiteral("Nome di Server:")}},
        {"the counter takes the row count, not the number it showed",
            {QStringLiteral("3 players found"), QStringLiteral("1 servers found"), 40, 2, true,
                false},
            textsOf(5),
            {QStringLiteral("40 spelers gevonden"), QStringLiteral("2 servers gevonden"), QString(),
                QStringLiteral("Speler Naam:"), QString()}},
        {"before the first query nothing shows in any language",
            {QString(), QString(), 0, 0, false, false}, textsOf(2), LabelsAfterSwitch{}},
        {"a counter showing zero rows is re-formed too",
            {QStringLiteral("0 players found"), QString(), 0, 0, false, false}, textsOf(0),
            {QStringLiteral("0 players found"), QString(), QString(), QString(), QString()}},
        {"no language set yet: empty suffixes and name captions",
            {QStringLiteral("x"), QStringLiteral("y"), 5, 7, true, true}, MainWindowTexts{},
            {QStringLiteral("5 "), QStringLiteral("7 "), QString(), QString(), QString()}},
    };
    for (const auto &c : cases) {
        const LabelsAfterSwitch after = labelsAfterLanguageSwitch(c.before, c.texts);
        EXPECT_EQ(after.lblPlayers, c.after.lblPlayers) << c.what;
        EXPECT_EQ(after.lblServers, c.after.lblServers) << c.what;
        // The expected status is empty in all the cases, whatever else is shown.
        EXPECT_EQ(after.lblStatus, c.after.lblStatus) << c.what;
        EXPECT_EQ(after.lblPName, c.after.lblPName) << c.what;
        EXPECT_EQ(after.lblSName, c.after.lblSName) << c.what;
    }
}

} // namespace
