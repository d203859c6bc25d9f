#pragma once

#include "lists/listrow.h"

#include <QString>

#include <deque>
#include <functional>

// A hidden, unfiltered store of rows: rows numbered from 1 in the order they were added,
// cells read by index. Out-of-range reads give empty text; out-of-range writes are ignored.
class RowStore {
public:
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    bool validRow(int i) const { return i >= 1 && i <= rowCount(); }

    // Returns the new row's index.
    int addRow(ListRow row)
    {
        m_rows.push_back(std::move(row));
        return rowCount();
    }
    const ListRow &row(int i) const { return m_rows[static_cast<size_t>(i - 1)]; }

    QString cell(int i, int c) const
    {
        if (!validRow(i))
            return {};
        const QStringList &cells = row(i).cells;
        return c >= 0 && c < cells.size() ? cells[c] : QString();
    }
    void setCell(int i, int c, const QString &text)
    {
        if (!validRow(i) || c < 0)
            return;
        QStringList &cells = m_rows[static_cast<size_t>(i - 1)].cells;
        while (cells.size() <= c)
            cells.append(QString());
        cells[c] = text;
    }
    QString rowTag(int i) const { return validRow(i) ? row(i).tag : QString(); }
    QString cellTag(int i, int c) const
    {
        if (!validRow(i))
            return {};
        const QStringList &tags = row(i).cellTags;
        return c >= 0 && c < tags.size() ? tags[c] : QString();
    }
    void setCellTag(int i, int c, const QString &tag)
    {
        if (!validRow(i) || c < 0)
            return;
        QStringList &tags = m_rows[static_cast<size_t>(i - 1)].cellTags;
        while (tags.size() <= c)
            tags.append(QString());
        tags[c] = tag;
    }

    // Removes every row for which drop answers true; the rows after move up.
    void removeRowsIf(const std::function<bool(const ListRow &)> &drop)
    {
        std::erase_if(m_rows, drop);
    }
    void clear() { m_rows.clear(); }
    const std::deque<ListRow> &rows() const { return m_rows; }

private:
    // A deque grows without moving its rows, so a store of 200,000 never holds two copies
    // of its row table at once.
    std::deque<ListRow> m_rows;
};
