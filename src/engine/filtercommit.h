#pragma once

#include <QString>

// What an in-place edit of a filter row stores.

// The value cell: in a row whose variable is exactly "si_usepass" or "sv_punkbuster" (case
// matters) the text becomes "0" when it is empty, is "0" or starts with n or N, else "1";
// in any other row it stays as typed.
QString committedFilterValue(const QString &variable, const QString &typed);

// The variable cell: a whole text equal, in any case, to an alias (map, server, name,
// password, game, type, gametype) becomes its variable name; any other text stays exactly
// as typed.
QString committedFilterVariable(const QString &typed);
