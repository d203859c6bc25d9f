/*
 * Looks up where the two name labels stand for a language index, from a constant table in index
 * order.
 */
#include "namelabelpositions.h"

#include "languageindex.h"

#include <array>

std::optional<NameLabelLefts> nameLabelLefts(int languageIndex)
{
    // By language index: both English indices share one caption length.
    static constexpr std::array<NameLabelLefts, LanguageCount> lefts{{
        {3480, 7060},
        {3480, 7060},
        {3540, 7060},
        {3580, 7200},
        {3900, 7200},
        {3500, 7060},
        {3840, 7380},
    }};
    // Tested before the cast, since a negative index would turn into a huge std::size_t.
    if (languageIndex < 0 || languageIndex >= LanguageCount)
        return std::nullopt;
    return lefts[static_cast<std::size_t>(languageIndex)];
}
