#pragma once

#include "lists/listmodel.h"

#include <QStringList>

// The cells of one column, top row first.
inline QStringList columnCells(const ListModel &list, int c)
{
    QStringList cells;
    for (int r = 1; r <= list.rowCount(); ++r)
        cells.append(list.cell(r, c));
    return cells;
}
