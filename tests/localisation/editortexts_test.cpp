/*
 * Checks the texts of the filters and favourites editors against tables written out here, for each
 * language index. expectedTexts() picks one language's column from a table and actualTexts()
 * flattens what the localisation code returns; both give a map from control key to text, so one
 * comparison finds wrong, missing and surplus entries alike. American English has no column of its
 * own: it shares the English one, and its differing spellings are handled in the tests.
 */
#include "localisation/favouritestexts.h"
#include "localisation/filterstexts.h"
#include "localisation/languageindex.h"

#include "common/qstringprinter.h"

#include <QMap>

#include <gtest/gtest.h>

namespace {

// The texts of the two editors' language procedures as their tables give them: the key is
// the control's objectName, "<list>#<c>" for the title of column c, "lblExample#first" and
// "lblExample#second" for the example's two lines; columns English, German, French,
// Italian, Dutch, Portuguese.
struct TableRow {
    const char *key;
    TextColumns texts;
};

// clang-format off
const TableRow favouritesTable[] = {
    { "frmFavourites", { u"Favourites", u"Favoriten", u"Favoris", u"Favoriti", u"Favorieten", u"Favoritos" } },
    { "cmdOK", { u"OK", u"OK", u"OK", u"OK", u"OK", u"OK" } },
    { "cmdCancel", { u"Cancel", u"Abbrechen", u"Annuler", u"Annulla", u"Annuleer", u"Cancelar" } },
    { "cmdApply", { u"Apply", u"Übernehmen", u"Appliquer", u"Applica", u"Toepassen", u"Aplicar-se" } },
    { "cmdNew", { u"New", u"Neu", u"Nouveau", u"Nuovo", u"Nieuw", u"Novo" } },
    { "cmdRemove", { u"Remove", u"Entfernen", u"Enlever", u"Rimuovi", u"Verwijder", u"Remover" } },
    { "lvwFavourites#0", { u"Server Name", u"Server Name", u"Nom du serveur", u"Nome di Server", u"Server Naam", u"Nome do Servidor" } },
    { "lvwFavourites#1", { u"Server IP Address", u"Server IP Addresse", u"Adresse ip du serveur", u"Indirizzo IP di Server", u"Server IP Adres", u"Endereço do Servidor" } },
    { "lvwFavourites#2", { u"Password", u"Passwort", u"Mot de passe", u"Parola d'Ordine", u"Wachtwoord", u"Senha" } },
    { "mPopCopyCell", { u"Copy Cell", u"Zelle kopieren", u"Copier la cellule", u"Copia Casella", u"Kopieer Cell", u"Copiar Célula" } },
    { "mPopCopyColumn", { u"Copy Column", u"Spalte kopieren", u"copier la colonne", u"Copia Colonna", u"Kopieer Kolom", u"Copiar Coluna" } },
    { "mPopCopyRow", { u"Copy Row", u"Zeile kopieren", u"Copier la rangée", u"Copia Fila", u"Kopieer Rij", u"Copiar Linha" } },
    { "mPopCopyAll", { u"Copy All", u"Alles kopieren", u"Tout copier", u"Copia Tutto", u"Kopieer Alles", u"Copiar Tudo" } },
    { "mPopEditCell", { u"Edit Cell", u"Zelle editieren", u"Éditer la cellule", u"Modifica Casella", u"Wijzig Cell", u"Editar Célula" } },
    { "mPopNew", { u"New", u"Neu", u"Nouveau", u"Nuovo", u"Nieuw", u"Novo" } },
    { "mPopRemove", { u"Remove", u"Entfernen", u"Enlever", u"Rimuovi", u"Verwijderen", u"Remover" } },
};
// clang-format on
// clang-format off
const TableRow filtersTable[] = {
    { "frmFilters", { u"Filters", u"Filter", u"Filtres", u"Filtro", u"Filters", u"Filtros" } },
    { "lblBuiltIn", { u"Built in filters:", u"Errichtet in den Filtern:", u"Construit dans des filtres:", u"Filtro incorporato:", u"Ingebouwde Filters:", u"Construído nos Filtros:" } },
    { "chkIncludeEmpty", { u"Empty", u"Leer", u"Vide", u"Vuoto", u"Leeg", u"Vazio" } },
    { "chkIncludeFull", { u"Full", u"Voll", u"Complet", u"Pieno", u"Vol", u"Cheio" } },
    { "chkIncludePassworded", { u"Passworded", u"Pw geschützt", u"Mot de passe", u"Con Password", u"Wachtwoord", u"Senha" } },
    { "chkMaxPing", { u"Maximum Ping:", u"Maximum Ping:", u"Maximum Ping:", u"Massimo Ping:", u"Maximum Ping:", u"Máximo Ping:" } },
    { "lstFilters#0", { u"Variable", u"Server Info", u"Info du serveur", u"Variabile", u"Variabele", u"Variável" } },
    { "lstFilters#1", { u"Value", u"Wert", u"Valeur", u"Valore", u"Waarde", u"Valor" } },
    { "lblExample#first", { u"Example 1: si_map                 mp/q4dm5", u"Beispiel 1: si_map                 mp/q4dm5", u"Exemple 1: si_map                 mp/q4dm5", u"Esempio 1: si_map                 mp/q4dm5", u"Bijvoorbeeld 1: si_map                 mp/q4dm5", u"Exemplo 1: si_map                 mp/q4dm5" } },
    { "lblExample#second", { u"Example 2: sv_punkbuster     1", u"Beispiel 2: sv_punkbuster     1", u"Exemple 2: sv_punkbuster     1", u"Esempio 2: sv_punkbuster     1", u"Bijvoorbeeld 2: sv_punkbuster     1", u"Exemplo 2: sv_punkbuster     1" } },
};
// clang-format on

using TextMap = QMap<QString, QString>;

// Indices 0 and 1 are the two Englishes and share column 0; from there on the column is the index
// less one, so 2 gives column 1 (German) and 6 gives column 5 (Portuguese). The index must lie
// within 0 to 6, as a larger one would read past the six columns.
TextMap expectedTexts(std::span<const TableRow> table, int languageIndex)
{
    const std::size_t column = languageIndex <= 1 ? 0 : static_cast<std::size_t>(languageIndex - 1);
    TextMap texts;
    for (const TableRow &row : table)
        texts.insert(QString::fromLatin1(row.key), QString::fromUtf16(row.texts[column]));
    // take() removes the two half entries, which match no control, and gives an empty string where
    // the table has none. The favourites table has none, so it gets no lblExample entry.
    const QString first = texts.take(QStringLiteral("lblExample#first"));
    const QString second = texts.take(QStringLiteral("lblExample#second"));
    if (!first.isEmpty())
        texts.insert(QStringLiteral("lblExample"), first + QStringLiteral("\n\r") + second);
    return texts;
}

// Column titles get keys such as "lstFilters#0", in the form the tables use. The order of the
// captions plays no part, and if an objectName came twice the later text would replace the
// earlier.
TextMap actualTexts(
    const QList<ControlCaption> &captions, const char *list, const QStringList &titles)
{
    TextMap texts;
    for (const ControlCaption &caption : captions)
        texts.insert(caption.objectName, caption.text);
    for (qsizetype c = 0; c < titles.size(); ++c)
        texts.insert(QStringLiteral("%1#%2").arg(QLatin1String(list)).arg(c), titles[c]);
    return texts;
}

TEST(EditorTexts, EveryLanguageIndexSetsTheTextsOfTheTables)
{
    for (int index = 0; index < LanguageCount; ++index) {
        const std::optional<FiltersTexts> filters = filtersTexts(index);
        const std::optional<FavouritesTexts> favourites = favouritesTexts(index);
        // Stops the test here if a text set is absent, since both optionals are dereferenced
        // below.
        ASSERT_TRUE(filters && favourites) << "index " << index;

        EXPECT_EQ(actualTexts(filtersCaptions(*filters), "lstFilters", filters->lstFilters),
            expectedTexts(filtersTable, index))
            << "index " << index;

        TextMap expected = expectedTexts(favouritesTable, index);
        // The shared column holds the British spelling, so the one window title that differs is
        // put right before comparing.
        if (index == AmericanEnglish)
            expected[QStringLiteral("frmFavourites")] = QStringLiteral("Favorites");
        EXPECT_EQ(actualTexts(
                      favouritesCaptions(*favourites), "lvwFavourites", favourites->lvwFavourites),
            expected)
            << "index " << index;
    }
}

TEST(EditorTexts, TheFilterWindowReadsTheSameInBothEnglishes)
{
    EXPECT_EQ(filtersTexts(1), filtersTexts(0));
    // A changeable copy, because the loop below overwrites the fields it has checked.
    FavouritesTexts american = *favouritesTexts(1);
    const FavouritesTexts british = *favouritesTexts(0);
    // Pointers to members let one loop body check the three fields in which the spelling may
    // differ.
    for (QString FavouritesTexts::*spelt : {&FavouritesTexts::Caption,
             &FavouritesTexts::NotSavedText, &FavouritesTexts::PasswordNotProtectedText}) {
        // The search text leaves out the first letter so that it matches both "Favorites" and
        // "favorites", turning the first into "Favourites". The replacement works on a temporary
        // QString because replace() changes the string it is called on.
        EXPECT_EQ(
            QString(american.*spelt).replace(QLatin1String("avorite"), QLatin1String("avourite")),
            british.*spelt);
        // With the checked field made equal, the final comparison covers the remaining ones, which
        // must match without any respelling.
        american.*spelt = british.*spelt;
    }
    EXPECT_EQ(american, british);
}

TEST(EditorTexts, IndicesOutsideTheSevenLanguagesHaveNoTexts)
{
    // Just below the range, just above it, and far beyond it. Such an index must give an empty
    // optional rather than fall back to English.
    for (const int index : {-1, 7, 32767}) {
        EXPECT_FALSE(filtersTexts(index)) << index;
        EXPECT_FALSE(favouritesTexts(index)) << index;
    }
}

} // namespace
