#pragma once

#include "listviews/listview.h"

// The main window's lists need their columns before a row can be selected.
inline void addColumns(ListView &list, int count)
{
    for (int c = 0; c < count; ++c)
        list.addColumn(QString::number(c), QString::number(c), 50);
}

inline constexpr int ServerListColumns = 8;
inline constexpr int PlayerListColumns = 11;
inline constexpr int PlayersPaneColumns = 5;
inline constexpr int ServerInfoColumns = 2;
