#pragma once

#include "lists/listid.h"

#include <QList>

#include <optional>
#include <span>

// Column display order and widths of a list, as plain arrays, and their persistence
// under <k>ColumnOrder<n> (n a display position, value a column index) and
// <k>ColumnWidth<c> (c a column index, value pixels).

inline constexpr int MaxStoredColumnWidth = 10000;

// The column whose span holds x, walking the display positions from the left; spans
// include both borders and the walk goes on after a match, so on a border the
// right-hand column wins. nullopt when x is outside every column. x and the widths
// share one unit (twips in the list contract).
std::optional<int> columnAtPosition(
    std::span<const int> displayOrder, std::span<const int> widthsByColumn, int x);

// True when order holds each of 0 .. columnCount - 1 exactly once.
bool isColumnPermutation(std::span<const int> order, int columnCount);

// The stored display order; the natural order 0 .. n-1 when any key is not a whole
// number or the keys together are not a permutation of the list's columns.
QList<int> storedColumnOrder(ListId list);

// The stored width of every column, by column index; a missing or insane value gives
// that column's design width.
QList<int> storedColumnWidths(ListId list);

void saveColumnOrder(ListId list, std::span<const int> displayOrder);
void saveColumnWidths(ListId list, std::span<const int> widthsByColumn);
