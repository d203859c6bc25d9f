#pragma once

#include <QString>

#include <optional>

// The texts of the About box, the update offer and the download window. None of them has
// American forms. nullopt for an index that selects no texts.

struct AboutTexts {
    QString frmAbout; // prefix; the caption is the prefix and the main window's caption
    QString lblVersion; // word; the label is the word and the running version
    QString cmdSysInfo;
    QString cmdOK;
    QString lblDescription; // sentence, a comma, a blank and the author credit
    QString SysInfoUnavailableText; // English where the language sets none (French)
};

struct UpdateOfferTexts {
    QString frmUpdate;
    QString lblUpdate;
    QString lblCVersion;
    QString lblLVersion;
    QString chkAskAgain;
    QString cmdYes;
    QString cmdNo;
};

struct DownloadTexts {
    QString frmDownload; // prefix; the caption is the prefix and the offered version
    QString ConnectingText;
    QString ProgressPrefix;
    QString ErrorTitle;
    QString ErrorText;
    QString CompleteText;
};

// The composed texts: the About caption and version label, the download caption.
std::optional<AboutTexts> aboutTexts(
    int languageIndex, const QString &mainCaption, const QString &runningVersion);
std::optional<UpdateOfferTexts> updateOfferTexts(int languageIndex);
std::optional<DownloadTexts> downloadTexts(int languageIndex, const QString &offeredVersion);

// The progress label: prefix, version, a lone CR, "<cur> of <max>".
QString downloadProgressText(
    const DownloadTexts &texts, const QString &offeredVersion, qint64 curBytes, qint64 maxBytes);
