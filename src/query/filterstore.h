#pragma once

#include <QList>
#include <QString>

// One custom filter: the list row's text and its first sub-item.
struct FilterRow {
    QString VariablePattern;
    QString ValuePattern;

    friend bool operator==(const FilterRow &, const FilterRow &) = default;
};

// The text of a row the user added and has not named yet; the display rule skips it.
inline const QString NewFilterText = QStringLiteral("<New Filter>");

// The filter window's controls as the display rule reads them.
class FilterStore {
public:
    virtual ~FilterStore() = default;
    // 0 unticked, 1 ticked (the original's values, not Qt's 2).
    virtual int chkIncludeEmpty() const = 0;
    virtual int chkIncludeFull() const = 0;
    virtual int chkIncludePassworded() const = 0;
    virtual int chkMaxPing() const = 0;
    virtual QString txtMaxPing() const = 0;
    virtual QList<FilterRow> filterRows() const = 0;
};
