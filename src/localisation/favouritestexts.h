#pragma once

#include "windowtexts.h"

#include <QString>
#include <QStringList>

#include <optional>

// Every text the favourites editor's language procedure sets, for one language index,
// named after the control it goes to; Caption is the window's title, lvwFavourites the three
// column titles by column index. The popup items carry no access key once set.
struct FavouritesTexts {
    QString Caption;
    QString cmdOK;
    QString cmdCancel;
    QString cmdApply;
    QString cmdNew;
    QString cmdRemove;
    QStringList lvwFavourites;
    QString mPopCopyCell;
    QString mPopCopyColumn;
    QString mPopCopyRow;
    QString mPopCopyAll;
    QString mPopEditCell;
    QString mPopNew;
    QString mPopRemove;
    QString NotSavedText; // a save that did not happen; %1 the file
    QString PasswordNotProtectedText; // a new password without a usable key; %1 the key file

    bool operator==(const FavouritesTexts &) const = default;
};

// nullopt for an index that selects no texts; index 1 is English with the caption
// "Favorites".
std::optional<FavouritesTexts> favouritesTexts(int languageIndex);

// The window caption, the five buttons and the seven popup items, with the window's
// objectName "frmFavourites".
QList<ControlCaption> favouritesCaptions(const FavouritesTexts &texts);
