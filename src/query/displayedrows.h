#pragma once

#include "query/displayrule.h"
#include "lists/listrow.h"

#include <QString>

// Conversions between the hidden stores' rows (cell layout in querystores.h) and the rows
// of the displayed lists lstServerList (8 columns) and lstPlayerList (11 columns).

ServerNumbers serverNumbersOfServerRow(const ListRow &storeRow); // from cells 2, 3, 4
ServerNumbers serverNumbersOfPlayerRow(const ListRow &storeRow); // from cells 6, 7, 8
QString playersCellText(int players, int maxPlayers); // "3/8"

// The displayed rows, names without colour codes; tag = storeIndex in decimal.
ListRow displayedServerRow(const ListRow &storeRow, int storeIndex);
ListRow displayedPlayerRow(const ListRow &storeRow, int storeIndex);
