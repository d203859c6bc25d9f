#pragma once

#include "windowtexts.h"

#include <QString>
#include <QStringList>

#include <optional>

// Every text the Options dialog's language procedure sets, for one language index. Members
// are named after the control (objectName) or message field they go to; the list members
// hold the items of cmbSpeed (6), cmbScroll (2) and cmbTab (2) and the two tab captions of
// tabOptions, by position. The same in every language and not part of it: lblTo "to" and
// the seven language names of cmbLanguage.
struct OptionsTexts {
    QString frmOptions;
    QString lblSpeed;
    QString chkAutoUpdate;
    QString chkCloseAfterJoin;
    QString lblLanguage;
    QString lblPath;
    QString cmdBrowse;
    QString cmdOK;
    QString cmdCancel;
    QString cmdApply;
    QString cmdDefaults;
    QString lblPort;
    QString lblPortDesc;
    QString chkProxy;
    QString Label2;
    QString Label3;
    QString Label4;
    QString Label6;
    QString Label7;
    QString Label8;
    QString Label9;
    QString Label10;
    QString Label1;
    QString chkRefresh;
    QString lblSaved;
    QString cmdRemove;
    QString cmdSave;

    QStringList cmbSpeed;
    QStringList tabOptions;
    QStringList cmbScroll;
    QStringList cmbTab;

    QString SelectExeTitle; // title of the Browse file dialog
    QString ExeFilterText; // description in its file filter
    QString ResetQuestionText; // the Defaults question
    QString PortRangeText; // message for an invalid start port
    QString ThemeNamePrompt; // prompt of the theme-name input box
    QString ThemeNameCharactersText; // a name Themes.ini cannot hold; %1 the name

    bool operator==(const OptionsTexts &) const = default;
};

// nullopt for an index that selects no texts; index 1 is English with the American
// "Color" in the seven colour labels.
std::optional<OptionsTexts> optionsTexts(int languageIndex);

// The window's title and the captions of its labels, check boxes and buttons, by objectName.
QList<ControlCaption> optionsCaptions(const OptionsTexts &texts);
