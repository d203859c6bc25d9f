#pragma once

#include "engine/inforesponseparser.h"
#include "query/filterstore.h"

#include <QList>
#include <QString>

// What the display rule needs of one server.
struct ServerNumbers {
    int Players = 0; // player records, bots included
    int MaxPlayers = 0;
    QString PasswordMark;
    int Ping = 0;
};

enum class RuleRow { Server, Player }; // the Empty step applies to server rows only

// True when the custom filter rows reject the server (it is to be hidden). Every row is a
// requirement: the first variable whose name matches the row's pattern must have a value
// matching the row's value pattern; both sides compared lower-cased. A row still reading
// NewFilterText is skipped; "sv_punkbuster"/"0" is also met by a server lacking the variable.
bool MatchesServerFilters(const ServerVars &vars, const QList<FilterRow> &rows);

// Steps 1-4 of the rule (Empty, Full, Passworded, maximum ping), then customHidden (the
// caller evaluates MatchesServerFilters once per server and passes its answer; false where
// the custom step is left out). A maximum ping that does not convert hides the server
// while the ping switch is ticked.
bool ServerIsShown(
    RuleRow kind, const ServerNumbers &server, const FilterSettings &filters, bool customHidden);
