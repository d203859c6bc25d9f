/*
 * Supplies the wording of the About box, the update offer and the download window for a language
 * index. Each window has its own table and its own function, which reads one column through
 * textsFor(). The About and download functions also append a caption or version given by the
 * caller, so those members come back ready to show. The progress label is composed separately,
 * from an already fetched DownloadTexts, because its byte counts change during the download.
 */
#include "updatetexts.h"

#include "windowtexts.h"

namespace {

// clang-format off
const TextRow<AboutTexts> aboutRows[] = {
    { &AboutTexts::frmAbout,
        { u"About ", u"Über ", u"à propos ", u"Informazioni", u"Over ", u"Sobre" } },
    { &AboutTexts::lblVersion,
        { u"Version ", u"Version ", u"Version ", u"Versione ", u"Versie ", u"Versão " } },
    { &AboutTexts::cmdSysInfo,
        { u"System Info...", u"System Info...", u"Info système...",
            u"Informazioni di Sistema...", u"Systeeminfo...", u"Informação do Sistema..." } },
    { &AboutTexts::cmdOK, { u"OK", u"OK", u"OK", u"OK", u"OK", u"OK" } },
    { &AboutTexts::lblDescription,
        { u"Quake 4 Sentrel is a server querying utility for Quake 4 Multiplayer, written by the "
            u"Quake 4 Sentrel developers",
          u"Sentrel ist ein Programm um Serverinformationen abzufragen, geschrieben von den "
            u"Entwicklern von Quake 4 Sentrel",
          u"Quake 4 Sentrel est un utilitaire de recherche de serveur pour Quake 4, écrit par les "
            u"développeurs de Quake 4 Sentrel",
          u"Quake 4 Sentrel è un'applicazione per usare con Quake 4, scritta dagli sviluppatori di "
            u"Quake 4 Sentrel",
          u"Quake 4 Sentrel is een programma dat servers zoekt voor alle versies van Quake 4, "
            u"geschreven door de ontwikkelaars van Quake 4 Sentrel",
          u"Quake 4 Sentrel è um servidor utilitário query para os amantes de Quake 4, escrito "
            u"pelos desenvolvedores do Quake 4 Sentrel" } },
    // French sets none: the English text rather than an empty box.
    { &AboutTexts::SysInfoUnavailableText,
        { u"System Information Is Unavailable At This Time",
            u"Systeminformationen sind zur Zeit nicht verfügbar",
            u"System Information Is Unavailable At This Time",
            u"Informazioni di Sistema Sono Non Disponibile a Questo Momento",
            u"Systeeminformatie Is Niet Beschikbaar",
            u"Informações do Sistema Estão Indisponíveis Até O Presente Momento" } },
};

// Columns are separated by commas, while neighbouring literals without a comma join into one text.
// The French lblUpdate is two literals, so the blank after "voulez-vous la" must stay inside the
// quotes. A lost comma would merge two languages and shift the later ones by a column.
const TextRow<UpdateOfferTexts> offerRows[] = {
    { &UpdateOfferTexts::frmUpdate,
        { u"Quake 4 Sentrel Update Available", u"Quake 4 Sentrel Update verfügbar",
            u"Mises a jours de Quake 4 Sentrel disponibles",
            u"Un Aggiornamento di Quake 4 Sentrel È Disponibile",
            u"Quake 4 Sentrel Update Beschikbaar",
            u"Atualização do Quake 4 Sentrel Está Disponível" } },
    { &UpdateOfferTexts::lblUpdate,
        { u"An update is now available for Quake 4 Sentrel, would you like to download it now?",
            u"Ein Update ist jetzt verfügbar, möchten Sie es jetzt herunterladen?",
            u"Une mise a jour de Quake 4 Sentrel est disponible maintenant, voulez-vous la "
                u"télécharger maintenant ?",
            u"Ora un Aggiornamento È Disponibile per Quake 4 Sentrel, Vorresti Scaricarlo?",
            u"Een update is beschikbaar voor Quake 4 Sentrel. Wil je de update nu downloaden?",
            u"Há Uma Atualização Disponível Para O Quake 4 Sentrel, Você Gostaria De Baixar Esta "
                u"Nova Versão agora?" } },
    { &UpdateOfferTexts::lblCVersion,
        { u"Current Version:", u"Aktuelle Version:", u"Version actuel", u"Versione Attuale:",
            u"Huidige Versie:", u"Versão Atual:" } },
    { &UpdateOfferTexts::lblLVersion,
        { u"Latest Version:", u"Neuste Version:", u"Dernière version", u"Versione Ultimissimo:",
            u"Laatste Versie:", u"Versão Anterior:" } },
    { &UpdateOfferTexts::chkAskAgain,
        { u"Automatically check for updates in the future",
            u"Automatisch in Zukunft nach Updates suchen",
            u"Vérifier automatiquement les mises a jours la prochaine fois",
            u"Controllare Automaticamente per Aggiornamenti nel Futuro",
            u"Automatisch zoeken naar updates?", u"Verifica Por Atualizações No Futuro" } },
    { &UpdateOfferTexts::cmdYes, { u"Yes", u"Ja", u"Oui", u"Sì", u"Ja", u"Sim" } },
    { &UpdateOfferTexts::cmdNo, { u"No", u"Nein", u"Non", u"No", u"Nee", u"Não" } },
};

// frmDownload and ProgressPrefix are only beginnings: the version is added to the first in
// downloadTexts() and to the second in downloadProgressText(). The other rows are used as they
// stand.
const TextRow<DownloadTexts> downloadRows[] = {
    { &DownloadTexts::frmDownload,
        { u"Downloading Quake 4 Sentrel v", u"Lade Quake 4 Sentrel herunter: v",
            u"Téléchargement de Quake 4 Sentrel", u"Scaricando Quake 4 Sentrel v",
            u"Downloaden Quake 4 Sentrel v", u"Baixando Quake 4 Sentrel v" } },
    { &DownloadTexts::ConnectingText,
        { u"Connecting to download site...", u"Nehme verbindung zur Download Seite auf...",
            u"Connexion au site de téléchargement...", u"Collegando a Sito per Scaricare...",
            u"Verbinding Maken Met Download Site...", u"Conectando-se com o Website..." } },
    { &DownloadTexts::ProgressPrefix,
        { u"Downloading v", u"Lade v", u"Téléchargement v", u"Scaricando v", u"Downloaden v",
            u"Baixando v" } },
    { &DownloadTexts::ErrorTitle,
        { u"Quake 4 Sentrel Update", u"Quake 4 Sentrel Update", u"Mise a jour de Quake 4 Sentrel",
            u"Quake 4 Sentrel Aggiornamento", u"Quake 4 Sentrel Update",
            u"Quake 4 Sentrel Atualizado" } },
    { &DownloadTexts::ErrorText,
        { u"Error During Download", u"Fehler während dem Download",
            u" Erreur durant le téléchargement", u"Errore Durante Scaricando",
            u"Fout Tijdens Download", u"Erro Durante Baixa Do Arquivo" } },
    { &DownloadTexts::CompleteText,
        { u"Complete", u"Komplett", u"Complet", u"Completo", u"Klaar", u"Completo" } },
};
// clang-format on

} // namespace

// Both strings are appended unchanged, with no separator added; any blank between the parts has to
// come from the table. In English, a running version of "1.2" gives "Version 1.2".
std::optional<AboutTexts> aboutTexts(
    int languageIndex, const QString &mainCaption, const QString &runningVersion)
{
    std::optional<AboutTexts> texts = textsFor<AboutTexts>({aboutRows}, languageIndex);
    // An index without texts leaves the optional empty, and writing through it would be undefined
    // behaviour.
    if (texts) {
        // Appending is right because texts is a fresh copy of the table row; a repeated call
        // starts from the bare prefix again.
        texts->frmAbout += mainCaption;
        texts->lblVersion += runningVersion;
    }
    return texts;
}

// Nothing is composed here: lblCVersion and lblLVersion are captions only, without the version
// numbers.
std::optional<UpdateOfferTexts> updateOfferTexts(int languageIndex)
{
    return textsFor<UpdateOfferTexts>({offerRows}, languageIndex);
}

// Only the window caption receives the version. ProgressPrefix stays bare, so pass the same
// offeredVersion to downloadProgressText() to keep caption and label in step.
std::optional<DownloadTexts> downloadTexts(int languageIndex, const QString &offeredVersion)
{
    std::optional<DownloadTexts> texts = textsFor<DownloadTexts>({downloadRows}, languageIndex);
    if (texts)
        texts->frmDownload += offeredVersion;
    return texts;
}

QString downloadProgressText(
    const DownloadTexts &texts, const QString &offeredVersion, qint64 curBytes, qint64 maxBytes)
{
    // Version "1.3" with 2048 and 8192 gives "Downloading v1.3", the CR, then "2048 of 8192". The
    // counts are plain digits without grouping, " of " is the same in every language, and a zero
    // maxBytes is harmless since nothing is divided.
    return texts.ProgressPrefix + offeredVersion + QLatin1Char('\r') + QString::number(curBytes)
        + QStringLiteral(" of ") + QString::number(maxBytes);
}
