#pragma once

#include "lists/listid.h"

#include <QString>
#include <QStringView>

// How a header click compares the cells of a column. Number columns hold one decimal
// number, Pair columns "players/maximum"; every other column sorts by its text.
enum class SortKeyKind { Text, Number, Pair };

SortKeyKind sortKeyKind(ListId list, int column);

// Whether the list keeps placing later rows by the key column after a header sort on a
// column of this kind: on for text and pair columns, off for single-number columns.
bool staysSortedAfterHeaderSort(SortKeyKind kind);

// A text whose plain character order is the order of the cells: the cell itself for a
// text column; for numbers a fixed-width zero-padded form that also orders negative and
// very large values; for pairs the two padded numbers joined by "/", so the players
// decide first and the maximum breaks ties.
QString paddedSortKey(SortKeyKind kind, QStringView cell);
