/*
 * Keeps the Options dialog's texts in constant tables, one row per text and one column per
 * language, and builds from them a filled struct for one language index. optionsTexts() has
 * textsFor() copy a column into the struct, append the list entries and, for index 1, lay the
 * American spellings over the English ones. optionsCaptions() then pairs the members of such a
 * struct with objectNames. Neither function keeps state between calls, so a language switch simply
 * runs both again. Messages, file dialog texts and list entries are not among the captions; a
 * caller takes them from the struct.
 */
#include "optionstexts.h"

#include "windowtexts.h"

namespace {

using Row = TextRow<OptionsTexts>;
using ListRow = ListTextRow<OptionsTexts>;

// clang-format off
const Row textRows[] = {
    { &OptionsTexts::frmOptions,
        { u"Options", u"Optionen", u"Options", u"Opzioni", u"Opties", u"Opções" } },
    { &OptionsTexts::lblSpeed,
        { u"Query Speed:", u"Anforderungs geschwindigkeit:", u"Vitesse de recherche", u"Velocità di Interrogazione:", u"Query Snelheid:", u"Velocidade de Query:" } },
    { &OptionsTexts::chkAutoUpdate,
        { u"Automatically Check For Updates", u"Automatisch nach Updates suchen", u"Rechercher automatiquement les mises a jours", u"Verifichi automaticamente per aggiornamenti", u"Automatisch Zoeken Naar Updates", u"Verificar Por Atualizações Automaticamente" } },
    { &OptionsTexts::chkCloseAfterJoin,
        { u"Close After Joining", u"Nach dem beitreten schließen", u"Fermer après avoir joint", u"Chiudi Dopo Collegando", u"Sluiten na deelnemen", u"Fechar Após Juntar-se" } },
    { &OptionsTexts::lblLanguage,
        { u"Language:", u"Sprache:", u"Langage", u"Lingua:", u"Taal:", u"Língua:" } },
    { &OptionsTexts::lblPath,
        { u"Quake 4 Executable:", u"Quake 4 EXE:", u"Exécutable de Quake 4:", u"Eseguibile di Quake 4:", u"Quake 4 Uitvoerbaar:", u"Quake 4:" } },
    { &OptionsTexts::cmdBrowse,
        { u"Browse", u"Browse", u"Explore", u"Sfoglia", u"Bladeren", u"Localizar" } },
    { &OptionsTexts::cmdOK,
        { u"OK", u"OK", u"OK", u"OK", u"OK", u"OK" } },
    { &OptionsTexts::cmdCancel,
        { u"Cancel", u"Abrechen", u"Annuler", u"Annulla", u"Cancel", u"Cancelar" } },
    { &OptionsTexts::cmdApply,
        { u"Apply", u"Übernehmen", u"Appliquer", u"Applica", u"Toepassen", u"Aplicar-se" } },
    { &OptionsTexts::SelectExeTitle,
        { u"Select your Quake 4 Executable", u"Wählen Sie Ihre Quake 4 EXE aus", u"Sélectionner votre exécutable de Quake 4", u"Seleziona il Tuo Eseguibile di Quake 4", u"Selecteer Quake 4 uitvoerbaar bestand", u"Selecione seu Executável Quake 4" } },
    { &OptionsTexts::ExeFilterText,
        { u"Quake 4 Executable", u"Quake 4 EXE", u"Exécutable de Quake 4", u"Eseguibile di Quake 4", u"Quake 4 Uitvoerbaar bestand", u"Executável Quake 4" } },
    { &OptionsTexts::cmdDefaults,
        { u"Defaults", u"Standard", u"Défaut", u"Predefiniti", u"Reset", u"Defaults" } },
    { &OptionsTexts::ResetQuestionText,
        { u"Are you sure you want to reset all settings to their default values?", u"Sind Sie sicher dass Sie alle Werte wieder zurücksetzen möchten?", u"Êtes vous sûr de vouloir remettre à zéro tous les réglages à leurs valeurs par défaut?", u"Sei Senza Dubbio Che Vuoi Ripristinare Tutte le Impostazioni ai Predefiniti?", u"Weet je zeker dat je alle instelling naar hun juiste waarde wil herstellen?", u"Tem Certeza Que Queres Apagar Todas As Configurações De Valores Default?" } },
    { &OptionsTexts::lblPort,
        { u"Port Range:", u"Port Bereich:", u"Rangé de port:", u"Intervallo di Port:", u"Port Bereik:", u"Extensão da Porta:" } },
    { &OptionsTexts::lblPortDesc,
        { u"Note: Port Range is dependant on the query speed.", u"Beachte: Port Bereich ist von der Anfrage geschwindigkeit abhängig.", u"Note: La rangé de port dépend de votre vitesse de demande.", u"Nota: Intervallo di Port Dipende da Velocità di Interrogazione.", u"Note: Poort bereik is afhankelijk van de query snelheid.", u"Lembrete: A Extensão Da Porta Está Relacionada Com A Velocidade De Query" } },
    { &OptionsTexts::PortRangeText,
        { u"You must type a port number between 1024 and 65512! (Default: 9000)", u"Sie müssen eine Port Nummer zwischen 1024 und 65512 angeben! (Standard: 9000)", u"Vous devez mettre un numéro de port entre 1024 et 65512! (Défaut: 9000)", u"Devi Dattilografare un Numero di Port tra 1024 e 65512! (Predefinito: 9000)", u"Je moet een poort nummer kiezen tussen 1024 and 65512! (Standaard: 9000)", u"Deve-se Especificar Número Da Porta Entre 1024 E 65512! (Default: 9000)" } },
    { &OptionsTexts::chkProxy,
        { u"Use Proxy Server for updates", u"Proxy-Server für Updates nutzen", u"Utiliser un serveur Proxy pour les mises a jours", u"Usa Proxy Server per Aggiornamenti", u"Gebruik een Proxy Server voor updates", u"Uso Proxy Server para atualizações" } },
    { &OptionsTexts::Label2,
        { u"Form Back Colour", u"Form Hintergrund Farbe", u"Couleur du fond du formulaire", u"Colore di Modulo Sfondo", u"Formulier Achtergrond Kleur", u"Forma Cor de Fundo" } },
    { &OptionsTexts::Label3,
        { u"List Back Colour", u"Listen Hintergrund Farbe", u"Couleur de la fond de la liste", u"Colore di Elenco Sfondo", u"Lijst Achtergrond Kleur", u"Listar Cor de Fundo" } },
    { &OptionsTexts::Label4,
        { u"List Text Colour", u"Listen Text Farbe", u"Couleur du texte de la liste", u"Colore di Elenco Testo", u"Lijst Tekst Kleur", u"Listar Cor de Texto" } },
    { &OptionsTexts::Label6,
        { u"Text Box Back Colour", u"Text Feld Hintergrund Farbe", u"Couleur du fond de la boite de texte", u"Colore di Cassetta Testo Sfondo", u"Tekst Box Achtergrond Kleur", u"Cor de Fundo da Caixa de Texto" } },
    { &OptionsTexts::Label7,
        { u"Text Box Text Colour", u"Text Feld Text Farbe", u"Couleur du texte de la boite de texte", u"Colore di Testo in Cassetta Testo", u"Tekst Box Text Kleur", u"Cor de Texto da Caixa de Texto" } },
    { &OptionsTexts::Label8,
        { u"Progress Bar Type:", u"Art des Vortschrittsbalken:", u"Type de barre de progression", u"Tipo di Spranga Avanzata:", u"Voortgangs Balk Type:", u"Tipo de Progress Bar:" } },
    { &OptionsTexts::Label9,
        { u"Progress Bar Bar Colour", u"Fortschritsbalken Farbe", u"Couleur de la barre de progression", u"Colore di Spranga Avanzata", u"Voortgangs Balk Kleur", u"Progresso da Barra de Cor" } },
    { &OptionsTexts::Label10,
        { u"Progress Bar Back Colour", u"Fortschritsbalken Hintergrund", u"Couleur du fond de la barre de progression", u"Colore di Spranga Avanzata Sfondo", u"Voortgangs Balk Achtergrond Kleur", u"Progresso da cor de Fundo da Barra de Cor" } },
    { &OptionsTexts::Label1,
        { u"Tab Style:", u"Reiter Art:", u"Style d'onglet", u"Stile di Scheda:", u"Tab Style:", u"Estilo de Tabela" } },
    { &OptionsTexts::chkRefresh,
        { u"Refresh Server On Selection", u"Server bei auswahl aktualisieren", u"Rafraîchir le serveur en le sélectionnant", u"Aggiorna Server Quando Selezionato", u"Vernieuw Server Op Selectie", u"Atualizar Servidor na Seleção" } },
    { &OptionsTexts::ThemeNamePrompt,
        { u"Please enter a name for this theme", u"Bitte geben sie einen Namen für dieses Design an", u"S’il vous plait entrer un nom pour cette apparence", u"Introduci un Nome per Questa Tema", u"Voer een naam in voor dit thema", u"Entre com o nome do tema, por favor" } },
    { &OptionsTexts::ThemeNameCharactersText,
        { u"The theme name \"%1\" holds characters that Themes.ini cannot store. Please use only Western European letters, digits and signs (Latin-1).", u"Der Designname \"%1\" enthält Zeichen, die Themes.ini nicht speichern kann. Bitte nur westeuropäische Buchstaben, Ziffern und Zeichen (Latin-1) verwenden.", u"Le nom d'apparence « %1 » contient des caractères que Themes.ini ne peut pas enregistrer. Veuillez n'utiliser que des lettres, chiffres et signes d'Europe occidentale (Latin-1).", u"Il nome del tema \"%1\" contiene caratteri che Themes.ini non può memorizzare. Usa solo lettere, cifre e segni dell'Europa occidentale (Latin-1).", u"De themanaam \"%1\" bevat tekens die Themes.ini niet kan opslaan. Gebruik alleen West-Europese letters, cijfers en tekens (Latin-1).", u"O nome do tema \"%1\" contém caracteres que o Themes.ini não pode guardar. Use apenas letras, números e sinais da Europa Ocidental (Latin-1)." } },
    { &OptionsTexts::lblSaved,
        { u"Saved Themes:", u"Gespeicherte Designs:", u"Apparence sauvée:", u"Temi Conservati:", u"Opgeslagen Thema's:", u"Temas salvos:" } },
    { &OptionsTexts::cmdRemove,
        { u"Remove", u"Entfernen", u"Supprimer", u"Rimuovere", u"Verwijderen", u"Remover" } },
    { &OptionsTexts::cmdSave,
        { u"Save", u"Speichern", u"Enregistrer", u"Salvare", u"Opslaan", u"Salvar" } },
};

// Each row adds one entry to the end of the list it names, so the order of rows with the same
// member fixes the positions: the six cmbSpeed rows become items 0 to 5. Rows of different lists
// could be mixed without effect. Removing or moving a row shifts the later entries of that list in
// every language. Index 4, Italian, reads column 3, so cmbSpeed starts with "Modem (56k)" and ends
// with "Massimo", and tabOptions holds "Impostazioni" and "Tema". Entries that read alike
// everywhere still need all six columns, because a shorter row compiles and leaves null pointers
// in the rest.
const ListRow listEntryRows[] = {
    { &OptionsTexts::cmbSpeed,
        { u"Dial Up (56k)", u"Modem (56k)", u"Dial Up (56k)", u"Modem (56k)", u"Dial Up (56k)", u"Dial Up (56k)" } },
    { &OptionsTexts::cmbSpeed,
        { u"ISDN (64k)", u"ISDN (64k)", u"ISDN (64k)", u"ISDN (64k)", u"ISDN (64k)", u"ISDN (64k)" } },
    { &OptionsTexts::cmbSpeed,
        { u"ISDN (128k)", u"ISDN (128k)", u"ISDN (128k)", u"ISDN (128k)", u"ISDN (128k)", u"ISDN (128k)" } },
    { &OptionsTexts::cmbSpeed,
        { u"DSL (256k)", u"DSL (256k)", u"DSL (256k)", u"DSL (256k)", u"DSL (256k)", u"DSL (256k)" } },
    { &OptionsTexts::cmbSpeed,
        { u"DSL (512k)", u"DSL (512k)", u"DSL (512k)", u"DSL (512k)", u"DSL (512k)", u"DSL (512k)" } },
    { &OptionsTexts::cmbSpeed,
        { u"Maximum", u"Maximum", u"Maximum", u"Massimo", u"Maximum", u"Máximo" } },
    { &OptionsTexts::tabOptions,
        { u"Settings", u"Einstellungen", u"Réglage", u"Impostazioni", u"Configuratie", u"Ajustes" } },
    { &OptionsTexts::tabOptions,
        { u"Theme", u"Thema", u"Apparence", u"Tema", u"Thema", u"Tema" } },
    { &OptionsTexts::cmbScroll,
        { u"Segmented", u"Aufgeteilt", u"Segmenté", u"Segmentato", u"Gesegmenteerd", u"Segmentado" } },
    { &OptionsTexts::cmbScroll,
        { u"Smooth", u"Weich", u"Lisse", u"Liscio", u"Vloeiend", u"Liso" } },
    { &OptionsTexts::cmbTab,
        { u"Small Tabs", u"Kleine Reiter", u"Petit onglets", u"Scheda Piccola", u"Kleine Tabs", u"Tabelas Pequenas" } },
    { &OptionsTexts::cmbTab,
        { u"Large Tabs", u"Große Reiter", u"Grand onglets", u"Scheda Grande", u"Grote Tabs", u"Tabelas Grandes" } },
};
// clang-format on

const AmericanForm<OptionsTexts> americanForms[] = {
    {&OptionsTexts::Label2, u"Form Back Color"},
    {&OptionsTexts::Label3, u"List Back Color"},
    {&OptionsTexts::Label4, u"List Text Color"},
    {&OptionsTexts::Label6, u"Text Box Back Color"},
    {&OptionsTexts::Label7, u"Text Box Text Color"},
    {&OptionsTexts::Label9, u"Progress Bar Bar Color"},
    {&OptionsTexts::Label10, u"Progress Bar Back Color"},
};

// Ties each objectName to the member that holds its text. The link goes through the member
// pointer, so the order here need not match textRows; it only sets the order of the returned list.
// A misspelled member fails to compile, but a misspelled name in quotes does not, so a renamed
// control has to be renamed here by hand. The six message and prompt members have rows in textRows
// but no binding, since they belong to no control. The list members cannot be added, as a binding
// takes a QString member and they are QStringList. A new label needs a struct member, a text row
// and an entry here.
const CaptionBinding<OptionsTexts> captionBindings[] = {
    {"frmOptions", &OptionsTexts::frmOptions},
    {"lblSpeed", &OptionsTexts::lblSpeed},
    {"chkAutoUpdate", &OptionsTexts::chkAutoUpdate},
    {"chkCloseAfterJoin", &OptionsTexts::chkCloseAfterJoin},
    {"lblLanguage", &OptionsTexts::lblLanguage},
    {"lblPath", &OptionsTexts::lblPath},
    {"cmdBrowse", &OptionsTexts::cmdBrowse},
    {"cmdOK", &OptionsTexts::cmdOK},
    {"cmdCancel", &OptionsTexts::cmdCancel},
    {"cmdApply", &OptionsTexts::cmdApply},
    {"cmdDefaults", &OptionsTexts::cmdDefaults},
    {"lblPort", &OptionsTexts::lblPort},
    {"lblPortDesc", &OptionsTexts::lblPortDesc},
    {"chkProxy", &OptionsTexts::chkProxy},
    {"Label2", &OptionsTexts::Label2},
    {"Label3", &OptionsTexts::Label3},
    {"Label4", &OptionsTexts::Label4},
    {"Label6", &OptionsTexts::Label6},
    {"Label7", &OptionsTexts::Label7},
    {"Label8", &OptionsTexts::Label8},
    {"Label9", &OptionsTexts::Label9},
    {"Label10", &OptionsTexts::Label10},
    {"Label1", &OptionsTexts::Label1},
    {"chkRefresh", &OptionsTexts::chkRefresh},
    {"lblSaved", &OptionsTexts::lblSaved},
    {"cmdRemove", &OptionsTexts::cmdRemove},
    {"cmdSave", &OptionsTexts::cmdSave},
};

} // namespace

// Builds a new struct on every call. LanguageIndex() can return a stored number outside 0 to 6,
// such as 7 or -1, and the result is then nullopt, so a caller has to test it before reading any
// member. An empty result is not the same as a struct of empty texts: it means that the dialog's
// present texts stay. The %1 in ThemeNameCharactersText is passed on untouched, for the caller to
// replace with the name.
std::optional<OptionsTexts> optionsTexts(int languageIndex)
{
    // The braces fill the table's parts by position: single texts, list entries, American forms.
    // textsFor() applies the forms last, and that order matters, because the English column would
    // otherwise overwrite them. With index 1 the column is 0, so Label2 first reads "Form Back
    // Colour" and is then replaced by "Form Back Color"; index 0 reads the same column and keeps
    // the first spelling. A form can replace only a QString member, so list entries read the same
    // for both English indices.
    return textsFor<OptionsTexts>({textRows, listEntryRows, americanForms}, languageIndex);
}

// Works only from the struct it is given and does not look at the language setting, so the
// captions match whatever index that struct was built for. A default-constructed struct would give
// an entry with empty text for every bound control, which is why the result of optionsTexts() has
// to be checked first.
QList<ControlCaption> optionsCaptions(const OptionsTexts &texts)
{
    // The entries come out in binding order, the window's title first: with Dutch texts that is
    // "frmOptions" with "Opties". Names and texts are held as QString values of their own, so the
    // list stays valid after the struct is gone. The struct type is spelled out because the array
    // has to convert to a span, which template deduction does not do.
    return captionsOf<OptionsTexts>(texts, captionBindings);
}
