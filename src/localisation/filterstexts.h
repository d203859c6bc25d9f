#pragma once

#include "windowtexts.h"

#include <QString>
#include <QStringList>

#include <optional>

// Every text the filter window's language procedure sets, for one language index, named
// after the control it goes to; Caption is the window's title, lstFilters the two column
// titles by column index, lblExample the two example lines joined by a line feed and a
// carriage return, in that order. The buttons New and Remove and the popup items are not
// part of it: they keep their English design texts, access keys included, in every language.
struct FiltersTexts {
    QString Caption;
    QString lblBuiltIn;
    QString chkIncludeEmpty;
    QString chkIncludeFull;
    QString chkIncludePassworded;
    QString chkMaxPing;
    QString lblExample;
    QStringList lstFilters;
    // The message of a save refused because filters.dat could not be read; %1 the file.
    QString FileKeptText;

    bool operator==(const FiltersTexts &) const = default;
};

// nullopt for an index that selects no texts; index 1 reads exactly as index 0.
std::optional<FiltersTexts> filtersTexts(int languageIndex);

// The window caption, lblBuiltIn, the four check boxes and lblExample, with the objectName
// "frmFilters" for the window.
QList<ControlCaption> filtersCaptions(const FiltersTexts &texts);
