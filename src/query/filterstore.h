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

// The filters as the display rule reads them, taken whole from the filter window once per
// rebuild and once per reply. The defaults are the window's design: Empty, Full and
// Passworded ticked, no maximum ping, no rows.
struct FilterSettings {
    // 0 unticked, 1 ticked; only an exact 0 unticks an include switch and only an exact 1
    // ticks the ping one.
    int includeEmpty = 1;
    int includeFull = 1;
    int includePassworded = 1;
    int maxPing = 0;
    QString maxPingText = QStringLiteral("100");
    QList<FilterRow> rows;
};

// The lists a filter change rebuilds: the Empty switch concerns no player.
enum class RebuiltLists { ServerList, ServerAndPlayerLists };
