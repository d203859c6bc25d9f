#pragma once

#include "lists/listid.h"
#include "listviews/listview.h"

#include <QStringList>

#include <initializer_list>
#include <memory>

// A list control with a list's columns at their design widths, as its window creates them.
inline std::unique_ptr<ListView> makeListView(ListId list)
{
    auto view = std::make_unique<ListView>();
    const std::span<const int> widths = designWidths(list);
    for (int column = 0; column < static_cast<int>(widths.size()); ++column) {
        view->addColumn(layoutPrefix(list) + QString::number(column),
            QStringLiteral("Column %1").arg(column), widths[column]);
    }
    return view;
}

// Rows whose cell `column` holds each given text, the other cells empty.
inline void addRowsWithCell(ListView &view, int column, const QStringList &texts)
{
    for (const QString &text : texts) {
        QStringList cells(view.model().columnCount());
        cells[column] = text;
        view.model().addRow(cells);
    }
}

inline QStringList columnTexts(const ListView &view, int column)
{
    QStringList texts;
    for (int row = 1; row <= view.model().rowCount(); ++row)
        texts.append(view.model().cell(row, column));
    return texts;
}
