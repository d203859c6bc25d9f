#include "query/rowstore.h"

namespace {

void setAt(QStringList &list, int c, const QString &text)
{
    while (list.size() <= c)
        list.append(QString());
    list[c] = text;
}

// Equal lists that already share their data: a cheap test for the rows of one reply.
bool sameData(const QStringList &a, const QStringList &b)
{
    return a.size() == b.size() && (a.isEmpty() || a.constData() == b.constData());
}

}

QString RowStore::Stored::cell(int c) const
{
    if (c < 0)
        return {};
    if (c < cells.size())
        return cells[c];
    return common->sharedCells.value(c - cells.size());
}

RowStore::Common &RowStore::Stored::ownCommon()
{
    if (common.use_count() > 1)
        common = std::make_shared<Common>(*common);
    return *common;
}

int RowStore::addRow(ListRow row, const QStringList &sharedCells)
{
    std::shared_ptr<Common> common;
    if (!m_rows.empty()) {
        const Common &last = *m_rows.back().common;
        if (sameData(last.sharedCells, sharedCells) && last.tag == row.tag
            && sameData(last.cellTags, row.cellTags))
            common = m_rows.back().common;
    }
    if (!common)
        common = std::make_shared<Common>(
            Common{sharedCells, std::move(row.tag), std::move(row.cellTags)});
    m_rows.push_back({std::move(row.cells), std::move(common)});
    return rowCount();
}

ListRow RowStore::row(int i) const
{
    const Stored &from = stored(i);
    ListRow row;
    row.cells = from.cells;
    if (!from.common->sharedCells.isEmpty())
        row.cells.append(from.common->sharedCells);
    row.tag = from.common->tag;
    row.cellTags = from.common->cellTags;
    return row;
}

void RowStore::setCell(int i, int c, const QString &text)
{
    if (!validRow(i) || c < 0)
        return;
    Stored &row = m_rows[static_cast<size_t>(i - 1)];
    // A write into the shared cells gives this row a copy of them of its own.
    if (c >= row.cells.size() && !row.common->sharedCells.isEmpty()) {
        row.cells.append(row.common->sharedCells);
        row.ownCommon().sharedCells.clear();
    }
    setAt(row.cells, c, text);
}

QString RowStore::rowTag(int i) const
{
    return validRow(i) ? stored(i).common->tag : QString();
}

QString RowStore::cellTag(int i, int c) const
{
    return validRow(i) && c >= 0 ? stored(i).common->cellTags.value(c) : QString();
}

void RowStore::setCellTag(int i, int c, const QString &tag)
{
    if (!validRow(i) || c < 0)
        return;
    setAt(m_rows[static_cast<size_t>(i - 1)].ownCommon().cellTags, c, tag);
}

void RowStore::removeRowsWithCell(int c, const QString &text)
{
    std::erase_if(m_rows, [&](const Stored &row) { return row.cell(c) == text; });
}
