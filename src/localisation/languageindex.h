#pragma once

#include <QStringList>
#include <QStringView>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

// The user-interface language: 0 English (UK), 1 English (US), 2 German, 3 French,
// 4 Italian, 5 Dutch, 6 Portuguese. Any other value is accepted everywhere and selects no
// texts; a window given one keeps the texts it has.

inline constexpr int LanguageCount = 7;
inline constexpr int16_t BritishEnglish = 0;
inline constexpr int16_t AmericanEnglish = 1;

// The index stored in setting "Language" (default "0"), converted to a 16-bit whole number
// rounding half to even: "2.5" reads 2, " 3 " reads 3. A stored value that is not a number
// or does not fit 16 bits reads as 0; a number outside 0 to 6 is returned as it is.
int16_t LanguageIndex();
int16_t languageIndexFromText(QStringView storedText);

// The items of the Options dialog's language list, in index order, the same in every
// language.
const QStringList &languageListItems();

// Every text table has six columns: English (for indices 0 and 1; index 1 then overrides a
// few texts with American forms), German, French, Italian, Dutch, Portuguese.
using TextColumns = std::array<const char16_t *, 6>;

// The column of a table that a language index reads; nullopt for an index that selects no
// texts.
std::optional<std::size_t> textColumnOf(int languageIndex);
