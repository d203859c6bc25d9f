#include "query/rowstore.h"

namespace {

void setAt(QStringList &list, int c, const QString &text)
{
    while (list.size() <= c)
        list.append(QString());
    list[c] = text;
}

}

QString RowStore::Stored::cell(int c) const
{
    if (c < 0)
        return {};
    if (c < cells.size())
        return cells[c];
    return sharedCells.value(c - cells.size());
}

int RowStore::addRow(ListRow row, const QStringList &sharedCells)
{
    m_rows.push_back(
        {std::move(row.cells), sharedCells, std::move(row.tag), std::move(row.cellTags)});
    return rowCount();
}

ListRow RowStore::row(int i) const
{
    const Stored &from = stored(i);
    ListRow row;
    row.cells = from.cells;
    if (!from.sharedCells.isEmpty())
        row.cells.append(from.sharedCells);
    row.tag = from.tag;
    row.cellTags = from.cellTags;
    return row;
}

void RowStore::setCell(int i, int c, const QString &text)
{
    if (!validRow(i) || c < 0)
        return;
    Stored &row = m_rows[static_cast<size_t>(i - 1)];
    // A write into the shared cells gives this row a copy of them of its own.
    if (c >= row.cells.size() && !row.sharedCells.isEmpty()) {
        row.cells.append(row.sharedCells);
        row.sharedCells.clear();
    }
    setAt(row.cells, c, text);
}

QString RowStore::cellTag(int i, int c) const
{
    return validRow(i) && c >= 0 ? stored(i).cellTags.value(c) : QString();
}

void RowStore::setCellTag(int i, int c, const QString &tag)
{
    if (!validRow(i) || c < 0)
        return;
    setAt(m_rows[static_cast<size_t>(i - 1)].cellTags, c, tag);
}

void RowStore::removeRowsWithCell(int c, const QString &text)
{
    std::erase_if(m_rows, [&](const Stored &row) { return row.cell(c) == text; });
}
