/*
 * Holds the favourites editor's wording in six languages and turns it into a filled
 * FavouritesTexts, then into captions keyed by control name. Constant tables pair a pointer to a
 * FavouritesTexts member with its wordings, so the lookup and caption code shared with other
 * windows needs no knowledge of this struct. A caller first gets the texts for a language index
 * from favouritesTexts, checks that there are any, and passes them to favouritesCaptions. The
 * column titles and the two failure messages are not among the captions, so the window has to take
 * them from the struct itself. The tables are constant, so neither function leaves state behind.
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
    { &FavouritesTexts::NotSavedText,
        { u"The favourites could not be saved to %1: the file could not be read or written, or is larger than 16 MB. It is left as it is.",
            u"Die Favoriten konnten nicht in %1 gespeichert werden: Die Datei konnte nicht gelesen oder geschrieben werden oder ist größer als 16 MB. Sie bleibt unverändert.",
            u"Les favoris n'ont pas pu être enregistrés dans %1 : le fichier n'a pas pu être lu ou écrit, ou dépasse 16 Mo. Il reste tel quel.",
            u"Impossibile salvare i preferiti in %1: il file non può essere letto o scritto, oppure supera 16 MB. Resta com'è.",
            u"De favorieten konden niet in %1 opgeslagen worden: het bestand kon niet gelezen of geschreven worden, of is groter dan 16 MB. Het blijft zoals het is.",
            u"Não foi possível salvar os favoritos em %1: o arquivo não pôde ser lido ou gravado, ou é maior que 16 MB. Ele fica como está." } },
    { &FavouritesTexts::PasswordNotProtectedText,
        { u"A new password cannot be stored protected, because the key file %1 cannot be used. The favourites were not saved.",
            u"Ein neues Passwort kann nicht geschützt gespeichert werden, weil die Schlüsseldatei %1 nicht verwendet werden kann. Die Favoriten wurden nicht gespeichert.",
            u"Un nouveau mot de passe ne peut pas être enregistré protégé, car le fichier de clé %1 est inutilisable. Les favoris n'ont pas été enregistrés.",
            u"Una nuova password non può essere salvata protetta, perché il file della chiave %1 non è utilizzabile. I preferiti non sono stati salvati.",
            u"Een nieuw wachtwoord kan niet beveiligd opgeslagen worden, omdat het sleutelbestand %1 niet bruikbaar is. De favorieten zijn niet opgeslagen.",
            u"Uma nova senha não pode ser salva protegida, porque o arquivo de chave %1 não pode ser usado. Os favoritos não foram salvos." } },
};

// All three rows name the same member, a string list, so here the order of the rows carries
// meaning: it is the column index. German, for instance, gives "Server Name" for column 0, "Server
// IP Addresse" for 1 and "Passwort" for 2. Swapping two rows would put titles over the wrong
// columns without any compile error. Within a row the wordings keep the language order of
// textRows: English, German, French, Italian, Dutch, Portuguese.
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
    {&FavouritesTexts::NotSavedText,
        u"The favorites could not be saved to %1: the file could not be read or written, or is "
        u"larger than 16 MB. It is left as it is."},
    {&FavouritesTexts::PasswordNotProtectedText,
        u"A new password cannot be stored protected, because the key file %1 cannot be used. The "
        u"favorites were not saved."},
};

using Binding = CaptionBinding<FavouritesTexts>;

// The strings are objectNames, which the compiler cannot check: a control renamed in the window
// has to be renamed here too. Buttons and popup items with similar wording are bound separately
// because their texts can differ, as in Dutch, where cmdRemove is "Verwijder" and mPopRemove is
// "Verwijderen".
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

// The result is empty for an index without texts, so it must be tested before it is dereferenced
// or handed to favouritesCaptions.
std::optional<FavouritesTexts> favouritesTexts(int languageIndex)
{
    // The American table lists only the texts whose spelling differs. Index 1 therefore yields the
    // caption "Favorites" but still "Cancel" from textRows. A change to the English wording of
    // either failure message has to be made in both tables.
    return textsFor<FavouritesTexts>({textRows, listRows, americanForms}, languageIndex);
}

// Takes no language index, since the language was settled when texts was filled.
QList<ControlCaption> favouritesCaptions(const FavouritesTexts &texts)
{
    return captionsOf<FavouritesTexts>(texts, captionBindings);
}
