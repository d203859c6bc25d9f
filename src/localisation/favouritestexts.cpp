/*
 * Holds the favourites editor's translations and hands them out in two steps. favouritesTexts
 * builds the texts of one language from the tables, and favouritesCaptions pairs the single texts
 * with the objectNames of the controls that show them. The column titles travel in the struct
 * alone, so a caller that switches language has to set them on the list itself.
 */
#include "favouritestexts.h"

namespace {

using Row = TextRow<FavouritesTexts>;
using ListRow = ListTextRow<FavouritesTexts>;

// clang-format off
const Row textRows[] = {
    { &FavouritesTexts::Caption,
        { u"Favourites", u"Favoriten", u"Favoris", u"Favoriti", u"Favorieten", u"Favoritos" } },
    { &FavouritesTexts::cmdOK,
        { u"OK", u"OK", u"OK", u"OK", u"OK", u"OK" } },
    { &FavouritesTexts::cmdCancel,
        { u"Cancel", u"Abbrechen", u"Annuler", u"Annulla", u"Annuleer", u"Cancelar" } },
    { &FavouritesTexts::cmdApply,
        { u"Apply", u"Übernehmen", u"Appliquer", u"Applica", u"Toepassen", u"Aplicar-se" } },
    { &FavouritesTexts::cmdNew,
        { u"New", u"Neu", u"Nouveau", u"Nuovo", u"Nieuw", u"Novo" } },
    { &FavouritesTexts::cmdRemove,
        { u"Remove", u"Entfernen", u"Enlever", u"Rimuovi", u"Verwijder", u"Remover" } },
    { &FavouritesTexts::mPopCopyCell,
        { u"Copy Cell", u"Zelle kopieren", u"Copier la cellule", u"Copia Casella",
            u"Kopieer Cell", u"Copiar Célula" } },
    { &FavouritesTexts::mPopCopyColumn,
        { u"Copy Column", u"Spalte kopieren", u"copier la colonne", u"Copia Colonna",
            u"Kopieer Kolom", u"Copiar Coluna" } },
    { &FavouritesTexts::mPopCopyRow,
        { u"Copy Row", u"Zeile kopieren", u"Copier la rangée", u"Copia Fila", u"Kopieer Rij",
            u"Copiar Linha" } },
    { &FavouritesTexts::mPopCopyAll,
        { u"Copy All", u"Alles kopieren", u"Tout copier", u"Copia Tutto", u"Kopieer Alles",
            u"Copiar Tudo" } },
    { &FavouritesTexts::mPopEditCell,
        { u"Edit Cell", u"Zelle editieren", u"Éditer la cellule", u"Modifica Casella",
            u"Wijzig Cell", u"Editar Célula" } },
    { &FavouritesTexts::mPopNew,
        { u"New", u"Neu", u"Nouveau", u"Nuovo", u"Nieuw", u"Novo" } },
    { &FavouritesTexts::mPopRemove,
        { u"Remove", u"Entfernen", u"Enlever", u"Rimuovi", u"Verwijderen", u"Remover" } },
};

// Row order is column order: name, address, password. For language index 2, which reads the second
// text of each row, the titles are "Server Name", "Server IP Addresse" and "Passwort". Swapping
// two rows here would put titles over the wrong columns.
const ListRow listRows[] = {
    { &FavouritesTexts::lvwFavourites,
        { u"Server Name", u"Server Name", u"Nom du serveur", u"Nome di Server", u"Server Naam",
            u"Nome do Servidor" } },
    { &FavouritesTexts::lvwFavourites,
        { u"Server IP Address", u"Server IP Addresse", u"Adresse ip du serveur",
            u"Indirizzo IP di Server", u"Server IP Adres", u"Endereço do Servidor" } },
    { &FavouritesTexts::lvwFavourites,
        { u"Password", u"Passwort", u"Mot de passe", u"Parola d'Ordine", u"Wachtwoord",
            u"Senha" } },
};
// clang-format on

const AmericanForm<FavouritesTexts> americanForms[] = {
    {&FavouritesTexts::Caption, u"Favorites"},
};

using Binding = CaptionBinding<FavouritesTexts>;

// The strings must match the objectNames in the window exactly, and nothing at compile time checks
// them. The window's own name differs from its member, Caption. Buttons and popup items with the
// same meaning keep separate members because their texts can differ: in Dutch, cmdRemove reads
// "Verwijder" and mPopRemove "Verwijderen".
const Binding captionBindings[] = {
    {"frmFavourites", &FavouritesTexts::Caption},
    {"cmdOK", &FavouritesTexts::cmdOK},
    {"cmdCancel", &FavouritesTexts::cmdCancel},
    {"cmdApply", &FavouritesTexts::cmdApply},
    {"cmdNew", &FavouritesTexts::cmdNew},
    {"cmdRemove", &FavouritesTexts::cmdRemove},
    {"mPopCopyCell", &FavouritesTexts::mPopCopyCell},
    {"mPopCopyColumn", &FavouritesTexts::mPopCopyColumn},
    {"mPopCopyRow", &FavouritesTexts::mPopCopyRow},
    {"mPopCopyAll", &FavouritesTexts::mPopCopyAll},
    {"mPopEditCell", &FavouritesTexts::mPopEditCell},
    {"mPopNew", &FavouritesTexts::mPopNew},
    {"mPopRemove", &FavouritesTexts::mPopRemove},
};

} // namespace

std::optional<FavouritesTexts> favouritesTexts(int languageIndex)
{
    // Index 0 and index 1 read the same English column; the American table then replaces the
    // window caption, "Favourites", with "Favorites" for index 1.
    return textsFor<FavouritesTexts>({textRows, listRows, americanForms}, languageIndex);
}

QList<ControlCaption> favouritesCaptions(const FavouritesTexts &texts)
{
    // lvwFavourites is a QStringList, not a single QString, and has no entry in captionBindings,
    // so the result holds thirteen captions and no column titles.
    return captionsOf<FavouritesTexts>(texts, captionBindings);
}
