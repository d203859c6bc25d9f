/*
 * Turns the stored language setting into an index, and an index into the text column it reads.
 */
#include "languageindex.h"

#include "engine/numbers.h"
#include "engine/settingkeys.h"
#include "engine/settingsstore.h"

int16_t languageIndexFromText(QStringView storedText)
{
    return toInt16(storedText).value_or(0);
}

int16_t LanguageIndex()
{
    return languageIndexFromText(
        MasterQuery::setting(SettingKeys::Language, SettingKeys::LanguageDefault));
}

const QStringList &languageListItems()
{
    // Built once, on the first call; an item's position is its language index.
    static const QStringList items{
        QStringLiteral("English (UK)"),
        QStringLiteral("English (US)"),
        QStringLiteral("Deustch"),
        QStringLiteral("Français"),
        QStringLiteral("Italiano"),
        QStringLiteral("Nederlands"),
        QStringLiteral("Português"),
    };
    return items;
}

std::optional<std::size_t> textColumnOf(int languageIndex)
{
    // Without these bounds -1 would read as English, and 7 would give column 6, past the last one.
    if (languageIndex < 0 || languageIndex >= LanguageCount)
        return std::nullopt;
    // Both English indices share the first column.
    return languageIndex <= AmericanEnglish ? 0 : static_cast<std::size_t>(languageIndex - 1);
}
