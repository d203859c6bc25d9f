/*
 * Holds the main window's texts in six language columns and copies one column into a
 * MainWindowTexts. mainWindowTexts finds the column through textColumnOf, fills the single texts,
 * then the lists, and finally overrides a few entries for American English. Besides captions, the
 * tables carry message fragments that other code completes: labelsAfterLanguageSwitch, for
 * instance, puts the row count and a blank in front of PlayersFoundText. The tables are constant
 * and each call builds a new struct, so calls share no changing state.
 */
#include "mainwindowtexts.h"

#include "languageindex.h"

namespace {

// Ties one QString member of MainWindowTexts to its texts in the six languages. The pointer to
// member lets a single loop fill the whole struct, so a new single text needs a member and a row
// but no further code. A member without a row would stay empty in every language, and with two
// rows for one member the later one would win.
struct TextRow {
    QString MainWindowTexts::*member;
    // The order of the columns is fixed by TextColumns: English, German, French, Italian, Dutch,
    // Portuguese. It is not the language index itself, since two indices share English; Dutch has
    // index 5 but is the fifth text, at position 4.
    TextColumns texts;
};

// A row of a list of texts (tab captions, column titles): each row appends the next entry.
struct ListEntryRow {
    // Several rows may point to the same list, unlike in TextRow, where a member takes one text.
    // Rows of different lists could be mixed without harm, because each list grows by itself; what
    // counts is the order among the rows of one list.
    QStringList MainWindowTexts::*list;
    TextColumns texts;
};

// clang-format off
const TextRow textRows[] = {
    { &MainWindowTexts::cmdCancel,
        { u"Cancel Query", u"Anfrage abbrechen", u"Annuler la recherche", u"Annulla Interrogazione",
            u"Annuleer Query", u"Cancelar Query" } },
    { &MainWindowTexts::cmdGet,
        { u"Query Masters", u"Master anfragen", u"Recherche Principales", u"Interroga Server",
            u"Query Masters", u"Query Masters" } },
    { &MainWindowTexts::cmdFav,
        { u"Query Favourites", u"Favoriten anfragen", u"Rechercher Favoris", u"Interroga Favoriti",
            u"Query Favorieten", u"Query Favoritos" } },
    { &MainWindowTexts::cmdOrganise,
        { u"Favourites", u"Favoriten", u"Favoris", u"Favoriti", u"Favorieten", u"Favoritos" } },
    { &MainWindowTexts::cmdOptions,
        { u"Options", u"Optionen", u"Options", u"Opzioni ", u"Opties", u"Opções" } },
    { &MainWindowTexts::lblPlayerName,
        { u"Name:", u"Name:", u"Nom:", u"Nome:", u"Naam:", u"Nome:" } },
    { &MainWindowTexts::lblPassword,
        { u"Password:", u"Passwort:", u"Mot de passe:", u"Password:", u"Wachtwoord:", u"Senha:" } },
    { &MainWindowTexts::cmdJoin,
        { u"Join", u"Beitreten", u"Joindre", u"Raggiungi", u"Meedoen", u"Juntar-se" } },
    { &MainWindowTexts::mPopAdd,
        { u"Add To Favourites", u"Zu Favoriten hinzufügen", u"Ajouter aux favoris",
            u"Aggiunga a Favoriti", u"Toevoegen Aan Favorieten", u"Adicionar em Favoritos" } },
    { &MainWindowTexts::mPopCopyCell,
        { u"Copy Cell", u"Zelle kopieren", u"Copier la cellule", u"Copia Casella", u"Kopieer Cell",
            u"Copiar Célula" } },
    { &MainWindowTexts::mPopCopyColumn,
        { u"Copy Column", u"Spalte kopieren", u"Copier la colonne", u"Copia Colonna",
            u"Kopieer Kolom", u"Copiar Coluna" } },
    { &MainWindowTexts::mPopCopyRow,
        { u"Copy Row", u"Zeile kopieren", u"Copier la rangée", u"Copia Fila", u"Kopieer Rij",
            u"Copiar Linha" } },
    { &MainWindowTexts::mPopCopyAll,
        { u"Copy All", u"Alles kopieren", u"Tout copier", u"Copia Tutto", u"Kopieer Alles",
            u"Copiar Tudo" } },
    { &MainWindowTexts::mPopSelServer,
        { u"Select Server", u"Ausgewählter Server", u"Sélectionner un serveur", u"Seleziona Server",
            u"Selecteer Server", u"Selecione Servidor" } },
    { &MainWindowTexts::cmdFind,
        { u"Find", u"Suchen", u"Rechercher", u"Cerca", u"Zoek", u"Procurar" } },
    { &MainWindowTexts::PlayerNameText,
        { u"Player Name:", u"Spieler Name:", u"Nom du joueur:", u"Nome di Giocatore:",
            u"Speler Naam:", u"Nome do Jogador:" } },
    { &MainWindowTexts::ServerNameText,
        { u"Server Name:", u"Server Name:", u"Nom du serveur:", u"Nome di Server:", u"Server Naam:",
            u"Nome do Servidor:" } },
    { &MainWindowTexts::PlayersFoundText,
        { u"players found", u"Spieler gefunden", u"Joueurs trouvés", u"Giocatori Trovato",
            u"spelers gevonden", u"Jogadores Encontrados" } },
    { &MainWindowTexts::ServersFoundText,
        { u"servers found", u"Server gefunden", u"Serveurs trouvés", u"Server Trovato",
            u"servers gevonden", u"Servidores Encontrados" } },
    { &MainWindowTexts::CancelledText,
        { u"Cancelled", u"Abgebrochen", u"Annuler", u"Annulllato", u"Geannuleerd", u"Cancelado" } },
    { &MainWindowTexts::PasswordPromptText,
        { u"Please enter the password for this server",
            u"Bitte geben Sie das Passwort für diesen Server an!",
            u"Entrer un mot de passe pour ce serveur s'il vous plait,.",
            u"Introduci la Parola d'Ordine Per Questo Server per Favore",
            u"Geef een wachtwoord op voor deze server",
            u"Entre com a senha para este servidor, por favor" } },
    { &MainWindowTexts::NoPasswordText,
        { u"No Password Provided", u"Kein Passwort angegeben", u"Aucun Mot de passe Fourni",
            u"Nessun Parola d'Ordine Introdotto", u"Geen wachtwoord opgegeven",
            u"Senha não aceita" } },
    { &MainWindowTexts::JoinAnywayText,
        { u"Join Server Anyway?", u"Trotzdem dem Server beitreten?",
            u"Joindre quand même le serveur ?", u"Comunque Raggiungi Server?",
            u"Verbind met server hoe dan ook?", u"Desejas Juntar-se ao Servidor?" } },
    { &MainWindowTexts::SelectExeTitle,
        { u"Select your Quake 4 Executable", u"Wählen Sie Ihre Quake 4 EXE aus",
            u"Sélectionner votre exécutable de Quake 4", u"Scegli il tuo Eseguibile di Quake 4",
            u"Selecteer Quake 4 uitvoerbaar bestand", u"Selecione seu Executável Quake 4" } },
    { &MainWindowTexts::ExeFilterText,
        { u"Quake 4 Executable", u"Quake 4 EXE", u"Exécutable de Quake 4", u"Eseguibile di Quake 4",
            u"Quake 4 Uitvoerbaar bestand", u"Executável Quake 4" } },
    { &MainWindowTexts::ConnectingToText,
        { u"Connecting to", u"Verbinde mit", u"Connexion à", u"Collegando a", u"Verbinden naar",
            u"Conectando-se" } },
    { &MainWindowTexts::TimedOutText,
        { u"Timed Out", u"Timed Out", u"Introuvable", u"Arivato a Attesa Massimo", u"Timed Out",
            u"Tempo máximo permitido" } },
    { &MainWindowTexts::MastersTimedOutText,
        { u"Master Servers Timed Out", u"Master Server Timed Out", u"Serveur maître introuvable",
            u"Server Arivato a Attesa Massimo", u"Master Servers Timed Out",
            u"Tempo máximo permitido de Servidores Master" } },
    { &MainWindowTexts::TextNotFoundText,
        { u"Text Not Found", u"Text nicht gefunden", u"Texte Non trouvé", u"Testo Non Cercato",
            u"Text Niet Gevonden", u"Texto Não Encontrado" } },
    { &MainWindowTexts::QueryingText,
        { u"Querying", u"Fordere an", u"Demande", u"Interrogando", u"Querying", u"Querying" } },
    { &MainWindowTexts::ServersText,
        { u"Servers", u"Server", u"Serveurs", u"Server", u"Servers", u"Servidores" } },
    { &MainWindowTexts::DoneText,
        { u"Done", u"Fertig", u"Fini", u"Finito", u"Klaar", u"Finalizado" } },
    { &MainWindowTexts::SortingText,
        { u"Sorting IP Address Lists", u"Sortiere IP Address Liste",
            u"Listes d'adresse ip sortante", u"Classificando Elenchi di Indirizzi IP",
            u"Sorteer IP Adres Lijsten", u"Classificando Lista de Endereços IP" } },
    { &MainWindowTexts::RequestingListText,
        { u"Requesting Server List from", u"Erhalte Server Liste von",
            u"Demande d'une liste de serveur de", u"Richiedendo Elenco Server da",
            u"Aanvragen Server Lijst van", u"Requisitando Lista de Servidores De" } },
    { &MainWindowTexts::ReceivingListText,
        { u"Receiving Server List from", u"Erhalte Server List von", u"Liste de serveur reçus de",
            u"Ricevendo Elenco Server da", u"Ontvangen Server Lijst van",
            u"Recebendo Lista de Servidores De" } },
    { &MainWindowTexts::JoinIPTitle, { u"Join server by IP Address", u"", u"", u"", u"", u"" } },
    { &MainWindowTexts::JoinIPPrompt,
        { u"Please enter the IP address/hostname and port of the server you wish to join", u"", u"",
            u"", u"", u"" } },
};

// The place of a row among those of its list is the tab or column index it labels. The runs are 2
// tabs, 8 columns for lstServerList, 11 for lstPlayerList, 5 for lvwPlayers and 2 for
// lvwServerInfo. The column numbers in sortKeyKind fit this order: "Players" is column 2 of the
// server list and column 6 of the player list, and both are sorted as pairs. Inserting or moving a
// row shifts the titles after it, so those numbers and the code that fills the cells have to move
// along.
const ListEntryRow listEntryRows[] = {
    { &MainWindowTexts::tabSelect,
        { u"Players", u"Spieler", u"Joueurs", u"Giocatori", u"Spelers", u"Jogadores" } },
    { &MainWindowTexts::tabSelect,
        { u"Servers", u"Server", u"Serveurs", u"Server", u"Servers", u"Servidores" } },
    { &MainWindowTexts::lstServerList,
        { u"Server", u"Server", u"Serveur", u"Server", u"Server", u"Servidor" } },
    { &MainWindowTexts::lstServerList, { u"Map", u"Map", u"Carte", u"Mappa", u"Map", u"Mapa" } },
    { &MainWindowTexts::lstServerList,
        { u"Players", u"Spieler", u"Joueurs", u"Giocatori", u"Spelers", u"Jogadores" } },
    { &MainWindowTexts::lstServerList, { u"Ping", u"Ping", u"Ping", u"Ping", u"Ping", u"Ping" } },
    { &MainWindowTexts::lstServerList,
        { u"Pw", u"Pw", u"MdP", u"Parola d'Ordine", u"Pw", u"Senha" } },
    { &MainWindowTexts::lstServerList,
        { u"Type", u"Typ", u"Type", u"Tipo di Gioco", u"Type", u"Tipo" } },
    { &MainWindowTexts::lstServerList,
        { u"Game", u"Spiel", u"Game Jeu", u"Gioco", u"Spel", u"Jogo" } },
    { &MainWindowTexts::lstServerList,
        { u"Server IP Address", u"Server IP Addresse", u"Server IP Address", u"Indirizzo IP",
            u"Server IP Adres", u"Endereço de IP do Servidor" } },
    { &MainWindowTexts::lstPlayerList,
        { u"Player", u"Spieler", u"Joueur", u"Giocatore", u"Speler", u"Jogador" } },
    { &MainWindowTexts::lstPlayerList, { u"Clan", u"Clan", u"Équipe", u"Clan", u"Clan", u"Clan" } },
    { &MainWindowTexts::lstPlayerList, { u"Ping", u"Ping", u"Ping", u"Ping", u"Ping", u"Ping" } },
    { &MainWindowTexts::lstPlayerList, { u"Rate", u"Rate", u"Rate", u"Rate", u"Rate", u"Rate" } },
    { &MainWindowTexts::lstPlayerList,
        { u"Server", u"Server", u"Serveur", u"Server", u"Server", u"Servidor" } },
    { &MainWindowTexts::lstPlayerList, { u"Map", u"Map", u"Carte", u"Mappa", u"Map", u"Mapa" } },
    { &MainWindowTexts::lstPlayerList,
        { u"Players", u"Spieler", u"Joueurs", u"Giocatori", u"Spelers", u"Jogadores" } },
    { &MainWindowTexts::lstPlayerList,
        { u"Svr Ping", u"Svr Ping", u"Svr Ping", u"Server Ping", u"Svr Ping",
            u"Ping do Servidor" } },
    { &MainWindowTexts::lstPlayerList,
        { u"Pw", u"Pw", u"MdP", u"Parola d'Ordine", u"Pw", u"Senha" } },
    { &MainWindowTexts::lstPlayerList,
        { u"Type", u"Typ", u"Type", u"Tipo di Gioco", u"Type", u"Tipo" } },
    { &MainWindowTexts::lstPlayerList, { u"Game", u"Spiel", u"Jeu", u"Gioco", u"Spel", u"Jogo" } },
    { &MainWindowTexts::lvwPlayers, { u"Num", u"Num", u"Numéro", u"Num", u"Num", u"Num" } },
    { &MainWindowTexts::lvwPlayers,
        { u"Player", u"Spieler", u"Joueur", u"Giocatore", u"Speler", u"Jogador" } },
    { &MainWindowTexts::lvwPlayers, { u"Clan", u"Clan", u"Équipe", u"Clan", u"Clan", u"Clan" } },
    { &MainWindowTexts::lvwPlayers, { u"Ping", u"Ping", u"Ping", u"Ping", u"Ping", u"Ping" } },
    { &MainWindowTexts::lvwPlayers, { u"Rate", u"Rate", u"Rate", u"Rate", u"Rate", u"Rate" } },
    { &MainWindowTexts::lvwServerInfo,
        { u"Variable", u"Server Info", u"Info du serveur", u"Variabile", u"Variabele",
            u"Variável" } },
    { &MainWindowTexts::lvwServerInfo,
        { u"Value", u"Wert", u"Valeur", u"Valore", u"Waarde", u"Valor" } },
};
// clang-format on

void applyAmericanForms(MainWindowTexts &texts)
{
    // These assignments replace texts already copied from the English column, so they must run
    // after the table loops. Only the spelling of "Favourites" changes; texts not named here read
    // the same for both English indices. A new English text with a different American spelling
    // needs its own line here.
    texts.cmdFav = QStringLiteral("Query Favorites");
    texts.cmdOrganise = QStringLiteral("Favorites");
    texts.mPopAdd = QStringLiteral("Add To Favorites");
}

} // namespace

std::optional<MainWindowTexts> mainWindowTexts(int languageIndex)
{
    const std::optional<std::size_t> column = textColumnOf(languageIndex);
    // An index outside 0 to 6 ends here, before the column is dereferenced. The caller gets
    // nullopt rather than a struct of empty texts, so it can tell "no such language" from a real
    // set and keep the texts it already shows.
    if (!column)
        return std::nullopt;
    // Starting from a new struct matters for the lists: the second loop appends, so filling a
    // struct that already held titles would leave the old ones in front and add the new ones
    // behind them.
    MainWindowTexts texts;
    // One column is used for all rows. With language index 3 the column is 2, so cmdJoin receives
    // "Joindre" and cmdFind "Rechercher". Each text is read up to its terminating zero and copied
    // into the QString.
    for (const TextRow &row : textRows)
        texts.*row.member = QString::fromUtf16(row.texts[*column]);
    // The parentheses are needed because the call to append would otherwise bind to row.list
    // before the pointer to member is applied. For index 2, tabSelect ends up as "Spieler",
    // "Server", in the order of the rows.
    for (const ListEntryRow &row : listEntryRows)
        (texts.*row.list).append(QString::fromUtf16(row.texts[*column]));
    // The test uses the language index, not the column, because column 0 stands for both English
    // indices and could not tell them apart. Moving this step above the loops would lose the
    // American forms, as the first loop would write the British ones over them.
    if (languageIndex == AmericanEnglish)
        applyAmericanForms(texts);
    return texts;
}
