#pragma once

#include <QString>

// One custom filter: the list row's text and its first sub-item.
struct FilterRow {
    QString VariablePattern;
    QString ValuePattern;

    friend bool operator==(const FilterRow &, const FilterRow &) = default;
};

// The text of a row the user added and has not named yet; the display rule skips it.
inline const QString NewFilterText = QStringLiteral("<New Filter>");
