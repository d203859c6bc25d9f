/*
 * Finds the column under a horizontal position and loads or saves a list's column order and
 * widths. Order keys are numbered by display position and width keys by column index, so moving a
 * column leaves its stored width attached to it. A bad order is dropped as a whole, while a bad
 * width affects only its own column.
 */
#include "columnlayout.h"

#include "engine/settingsstore.h"
#include "lists/storednumber.h"

namespace {

QString orderKey(ListId list, int position)
{
    return SettingKeys::columnOrderKey(layoutPrefix(list), position);
}

QString widthKey(ListId list, int column)
{
    return SettingKeys::columnWidthKey(layoutPrefix(list), column);
}

QList<int> naturalOrder(int columnCount)
{
    QList<int> order(columnCount);
    for (int position = 0; position < columnCount; ++position)
        order[position] = position;
    return order;
}

}

std::optional<int> columnAtPosition(
    std::span<const int> displayOrder, std::span<const int> widthsByColumn, int x)
{
    std::optional<int> found;
    // A wide type, so that adding up many widths cannot overflow an int.
    long long right = 0;
    for (const int column : displayOrder) {
        // An index without a width is passed over and takes up no space.
        if (column < 0 || column >= static_cast<int>(widthsByColumn.size()))
            continue;
        const long long left = right;
        right = left + widthsByColumn[column];
        // With order 1, 0 and widths 100, 50, column 1 covers 0 to 50 and column 0 covers 50 to
        // 150; x = 50 matches both and the later one, column 0, is kept.
        if (left <= x && x <= right)
            found = column;
    }
    return found;
}

bool isColumnPermutation(std::span<const int> order, int columnCount)
{
    // With the right count, no index out of range and no repeats, no column can be missing, so no
    // final check of seen is needed.
    if (static_cast<int>(order.size()) != columnCount)
        return false;
    QList<bool> seen(columnCount, false);
    for (const int column : order) {
        if (column < 0 || column >= columnCount || seen[column])
            return false;
        seen[column] = true;
    }
    return true;
}

QList<int> storedColumnOrder(ListId list)
{
    const int count = columnCount(list);
    QList<int> order(count);
    for (int position = 0; position < count; ++position) {
        const std::optional<int> column
            = storedWholeNumber(orderKey(list, position), position, 0, count - 1);
        if (!column)
            return naturalOrder(count);
        order[position] = *column;
    }
    // Values can each be in range and still clash, such as 0, 2, 2; using them would show one
    // column twice and lose another.
    return isColumnPermutation(order, count) ? order : naturalOrder(count);
}

QList<int> storedColumnWidths(ListId list)
{
    const std::span<const int> design = designWidths(list);
    QList<int> widths(design.begin(), design.end());
    for (int column = 0; column < widths.size(); ++column) {
        // The entry still holds the design width here, which value_or puts back when nothing
        // usable is stored.
        widths[column]
            = storedWholeNumber(widthKey(list, column), widths[column], 0, MaxStoredColumnWidth)
                  .value_or(widths[column]);
    }
    return widths;
}

void saveColumnOrder(ListId list, std::span<const int> displayOrder)
{
    for (int position = 0; position < static_cast<int>(displayOrder.size()); ++position)
        MasterQuery::saveSetting(orderKey(list, position), displayOrder[position]);
}

void saveColumnWidths(ListId list, std::span<const int> widthsByColumn)
{
    for (int column = 0; column < static_cast<int>(widthsByColumn.size()); ++column)
        MasterQuery::saveSetting(widthKey(list, column), widthsByColumn[column]);
}
