/*
 * Checks the path from the stored language setting to a text column. LanguageIndex turns the
 * stored string into a 16-bit index, textColumnOf turns an index into an optional column, and
 * languageListItems gives the names in index order. Range checking belongs to the second step,
 * since the first lets a number such as 300 through.
 */
#include "localisation/languageindex.h"

#include "engine/settingkeys.h"
#include "engine/settingsstore.h"

#include <gtest/gtest.h>

namespace {

TEST(LanguageIndex, ReadsTheStoredSettingAsA16BitNumber)
{
    const struct {
        const char *stored;
        int16_t index;
    } cases[] = {
        {"0", 0},
        {"2", 2},
        {" 3 ", 3},
        {"2.5", 2}, // half to even
        {"3.5", 4},
        {"&H5", 5},
        // Not a number, or not one that fits 16 bits: English.
        {"", 0},
        {"abc", 0},
        {"4x", 0},
        {"40000", 0},
        // Numbers outside 0 to 6 are kept: they select no texts.
        {"-1", -1},
        {"7", 7},
        {"300", 300},
    };
    for (const auto &c : cases) {
        // LanguageIndex takes no argument and reads the setting, so each case has to be saved
        // before the call and replaces the one before it.
        MasterQuery::saveSetting(SettingKeys::Language, QString::fromLatin1(c.stored));
        EXPECT_EQ(LanguageIndex(), c.index) << "stored \"" << c.stored << '"';
    }
}

TEST(LanguageIndex, SelectsATextColumnOnlyForTheSevenLanguages)
{
    // Indices 0 and 1 share column 0, and the rest sit one column below their index. The last
    // three rows are values that LanguageIndex can return but that have no column.
    const struct {
        int index;
        std::optional<std::size_t> column;
    } cases[] = {
        {0, 0},
        {1, 0},
        {2, 1},
        {3, 2},
        {4, 3},
        {5, 4},
        {6, 5},
        {-1, std::nullopt},
        {7, std::nullopt},
        {300, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(textColumnOf(c.index), c.column) << "index " << c.index;
}

TEST(LanguageIndex, ListsTheLanguageNamesInIndexOrder)
{
    // A name's position is its language index: the third entry has index 2, which textColumnOf
    // maps to column 1.
    const QStringList expected{QStringLiteral("English (UK)"), QStringLiteral("English (US)"),
        QStringLiteral("Deustch"), QString::fromUtf16(u"Fran\u00e7ais"), QStringLiteral("Italiano"),
        QStringLiteral("Nederlands"), QString::fromUtf16(u"Portugu\u00eas")};
    EXPECT_EQ(languageListItems(), expected);
    EXPECT_EQ(languageListItems().size(), LanguageCount);
}

} // namespace
