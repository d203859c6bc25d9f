/*
 * Holds the filter window's texts in six language columns, hands out one column as a filled struct
 * and turns such a struct into caption entries for the controls. filtersTexts() comes first, as
 * filtersCaptions() works only on the struct it is given and never asks for the language. The
 * column titles and FileKeptText are not among the captions, so a caller reads them from the
 * struct, with %1 still to be filled in.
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
    { &FiltersTexts::FileKeptText,
        { u"%1 could not be read or is larger than 16 MB. It is left as it is, and changes to the filters are not saved until the program starts again.",
            u"%1 konnte nicht gelesen werden oder ist größer als 16 MB. Die Datei bleibt unverändert; Änderungen an den Filtern werden bis zum nächsten Programmstart nicht gespeichert.",
            u"%1 n'a pas pu être lu ou dépasse 16 Mo. Le fichier reste tel quel et les modifications des filtres ne sont pas enregistrées avant le prochain démarrage du programme.",
            u"Impossibile leggere %1, oppure supera 16 MB. Il file resta com'è e le modifiche ai filtri non vengono salvate fino al prossimo avvio del programma.",
            u"%1 kon niet gelezen worden of is groter dan 16 MB. Het bestand blijft zoals het is en wijzigingen in de filters worden niet opgeslagen tot het programma opnieuw start.",
            u"Não foi possível ler %1, ou é maior que 16 MB. O arquivo fica como está e as alterações dos filtros não são salvas até o programa iniciar de novo." } },
};

// Both rows name the same list, and textsFor() appends them in table order, so the row order is
// the column order. Index 5, Dutch, reads column 4 and yields "Variabele", then "Waarde".
const ListRow listRows[] = {
    { &FiltersTexts::lstFilters,
        { u"Variable", u"Server Info", u"Info du serveur", u"Variabile", u"Variabele",
            u"Variável" } },
    { &FiltersTexts::lstFilters,
        { u"Value", u"Wert", u"Valeur", u"Valore", u"Waarde", u"Valor" } },
};
// clang-format on

using Binding = CaptionBinding<FiltersTexts>;

// A text missing here is still loaded into the struct but gets no caption entry. The names are
// plain strings the compiler cannot check against the window.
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
    // The table's third part, the American forms, is left out and defaults to an empty span, so
    // index 1 changes nothing after reading the English column. The braces give the compiler
    // nothing to deduce from, hence the explicit template argument.
    return textsFor<FiltersTexts>({textRows, listRows}, languageIndex);
}

QList<ControlCaption> filtersCaptions(const FiltersTexts &texts)
{
    // An array does not convert to a span during template deduction, so the struct type is named.
    return captionsOf<FiltersTexts>(texts, captionBindings);
}
