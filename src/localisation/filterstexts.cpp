/*
 * Holds the filter window's translations and hands them out in two steps. filtersTexts builds the
 * texts of one language from the tables, and filtersCaptions pairs the single texts with the
 * objectNames of their controls. The two column titles stay in the struct for the caller to set on
 * the list.
 */
#include "filterstexts.h"

namespace {

using Row = TextRow<FiltersTexts>;
using ListRow = ListTextRow<FiltersTexts>;

// clang-format off
const Row textRows[] = {
    { &FiltersTexts::Caption,
        { u"Filters", u"Filter", u"Filtres", u"Filtro", u"Filters", u"Filtros" } },
    { &FiltersTexts::lblBuiltIn,
        { u"Built in filters:", u"Errichtet in den Filtern:", u"Construit dans des filtres:",
            u"Filtro incorporato:", u"Ingebouwde Filters:", u"Construído nos Filtros:" } },
    { &FiltersTexts::chkIncludeEmpty,
        { u"Empty", u"Leer", u"Vide", u"Vuoto", u"Leeg", u"Vazio" } },
    { &FiltersTexts::chkIncludeFull,
        { u"Full", u"Voll", u"Complet", u"Pieno", u"Vol", u"Cheio" } },
    { &FiltersTexts::chkIncludePassworded,
        { u"Passworded", u"Pw geschützt", u"Mot de passe", u"Con Password", u"Wachtwoord",
            u"Senha" } },
    { &FiltersTexts::chkMaxPing,
        { u"Maximum Ping:", u"Maximum Ping:", u"Maximum Ping:", u"Massimo Ping:",
            u"Maximum Ping:", u"Máximo Ping:" } },
    // A line feed, then a carriage return, between the two example lines.
    { &FiltersTexts::lblExample,
        { u"Example 1: si_map                 mp/q4dm5\n\rExample 2: sv_punkbuster     1",
            u"Beispiel 1: si_map                 mp/q4dm5\n\rBeispiel 2: sv_punkbuster     1",
            u"Exemple 1: si_map                 mp/q4dm5\n\rExemple 2: sv_punkbuster     1",
            u"Esempio 1: si_map                 mp/q4dm5\n\rEsempio 2: sv_punkbuster     1",
            u"Bijvoorbeeld 1: si_map                 mp/q4dm5\n\r"
                u"Bijvoorbeeld 2: sv_punkbuster     1",
            u"Exemplo 1: si_map                 mp/q4dm5\n\rExemplo 2: sv_punkbuster     1" } },
};

// Both rows name the same member, so their order gives the column index: the variable's title is
// entry 0 and the value's title entry 1. French, for example, yields "Info du serveur" and
// "Valeur".
const ListRow listRows[] = {
    { &FiltersTexts::lstFilters,
        { u"Variable", u"Server Info", u"Info du serveur", u"Variabile", u"Variabele",
            u"Variável" } },
    { &FiltersTexts::lstFilters,
        { u"Value", u"Wert", u"Valeur", u"Valore", u"Waarde", u"Valor" } },
};
// clang-format on

using Binding = CaptionBinding<FiltersTexts>;

// Each objectName has to match its control in the window letter for letter, as the compiler cannot
// check it. A text added to textRows without an entry here is still loaded into the struct but is
// missing from filtersCaptions.
const Binding captionBindings[] = {
    {"frmFilters", &FiltersTexts::Caption},
    {"lblBuiltIn", &FiltersTexts::lblBuiltIn},
    {"chkIncludeEmpty", &FiltersTexts::chkIncludeEmpty},
    {"chkIncludeFull", &FiltersTexts::chkIncludeFull},
    {"chkIncludePassworded", &FiltersTexts::chkIncludePassworded},
    {"chkMaxPing", &FiltersTexts::chkMaxPing},
    {"lblExample", &FiltersTexts::lblExample},
};

} // namespace

std::optional<FiltersTexts> filtersTexts(int languageIndex)
{
    // No American table is passed, as none of the English texts here has a spelling of its own for
    // index 1.
    return textsFor<FiltersTexts>({textRows, listRows}, languageIndex);
}

QList<ControlCaption> filtersCaptions(const FiltersTexts &texts)
{
    return captionsOf<FiltersTexts>(texts, captionBindings);
}
