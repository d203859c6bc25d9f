#pragma once

#include "lists/listrow.h"
#include "query/displayrule.h"
#include "query/rowstore.h"

#include <QString>

#include <vector>

// Conversions between the hidden stores' rows (cell layout in querystores.h) and the rows
// of the displayed lists lstServerList (8 columns) and lstPlayerList (11 columns).

ServerNumbers serverNumbersOfServerRow(const ListRow &storeRow); // from cells 2, 3, 4
ServerNumbers serverNumbersOfPlayerRow(const ListRow &storeRow); // from cells 6, 7, 8
ServerNumbers serverNumbersOfPlayerRow(const RowStore &store, int storeIndex);
QString playersCellText(int players, int maxPlayers); // "3/8"
// The decimal texts of count numbers from first on, sharing one allocation: the tags of a
// reply's player rows.
std::vector<QString> decimalTexts(int first, int count);
// A found counter: the count, a blank and the found text ("12 servers found").
QString counterText(int count, const QString &foundText);

// The displayed rows, names without colour codes; tag = storeIndex in decimal.
ListRow displayedServerRow(const ListRow &storeRow, int storeIndex);

// Cells 4 to 10 of a displayed player row, the ones that come from the player's server
// (its name cleaned, the players cell written anew): made once per server, they are
// shared by the rows of all its players.
// The RowStore forms read the store's row in place.
QStringList shownServerCellsOfPlayerRow(const ListRow &storeRow);
QStringList shownServerCellsOfPlayerRow(const RowStore &store, int storeIndex);
ListRow displayedPlayerRow(const ListRow &storeRow, int storeIndex, const QStringList &serverCells);
// The same row with its tag given, one of decimalTexts.
ListRow displayedPlayerRow(
    const ListRow &storeRow, const QString &tag, const QStringList &serverCells);
ListRow displayedPlayerRow(const RowStore &store, int storeIndex, const QStringList &serverCells);
