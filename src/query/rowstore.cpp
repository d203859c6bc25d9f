/*
 * Each row is held in two parts: its own cells, and a block of shared cells and tags that
 * consecutive rows can point to together. addRow decides whether a new row joins the block of the
 * row before it. Reads run from the own cells on into the shared ones, while writes to the block
 * go through ownCommon, so a change to one row does not show in its neighbours. Row numbers start
 * at 1, the deque's at 0.
 */
#include "query/rowstore.h"

#include <utility>

namespace {

// Pads with empty texts up to c: index 4 of a two-cell list appends three, then sets the last.
void setAt(QStringList &list, int c, const QString &text)
{
    while (list.size() <= c)
        list.append(QString());
    list[c] = text;
}

// Equal lists that already share their data: a cheap test for the rows of one reply.
bool sameData(const QStringList &a, const QStringList &b)
{
    // Compares addresses, not texts: equal lists built separately count as different, which costs
    // memory but never correctness.
    return a.size() == b.size() && (a.isEmpty() || a.constData() == b.constData());
}

// The readers return references, so a miss needs a text that outlives the call.
const QString &emptyText()
{
    static const QString empty;
    return empty;
}

}

const QString &RowStore::Stored::cell(int c) const
{
    if (c < 0)
        return emptyText();
    if (c < cells.size())
        return cells[c];
    // With 3 own and 2 shared cells, c = 4 reads shared cell 1 and c = 5 gives empty text.
    const qsizetype shared = c - cells.size();
    return shared < common->sharedCells.size() ? common->sharedCells[shared] : emptyText();
}

const QString &RowStore::cellText(int i, int c) const
{
    return validRow(i) ? stored(i).cell(c) : emptyText();
}

const QStringList &RowStore::ownCells(int i) const
{
    static const QStringList none;
    return validRow(i) ? stored(i).cells : none;
}

const QString &RowStore::tagText(int i) const
{
    return validRow(i) ? stored(i).common->tag : emptyText();
}

bool RowStore::sharesFrom(int a, int b, int c) const
{
    if (!validRow(a) || !validRow(b))
        return false;
    const Stored &x = stored(a);
    const Stored &y = stored(b);
    // The own counts must match too, or the same c would reach different shared cells in the two
    // rows.
    return x.common == y.common && x.cells.size() == y.cells.size() && c >= x.cells.size();
}

RowStore::Common &RowStore::Stored::ownCommon()
{
    if (common.use_count() > 1)
        common = std::make_shared<Common>(*common);
    return *common;
}

int RowStore::addRow(ListRow row, const QStringList &sharedCells)
{
    if (!row.sharedCells.isEmpty())
        row.cells.append(std::exchange(row.sharedCells, {}));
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
        // Append before clearing, as the texts come from the block. ownCommon then splits off a
        // copy if other rows hold it, so they keep their shared cells.
        row.cells.append(row.common->sharedCells);
        row.ownCommon().sharedCells.clear();
    }
    setAt(row.cells, c, text);
}

QString RowStore::rowTag(int i) const
{
    return tagText(i);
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
