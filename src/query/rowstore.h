#pragma once

#include "lists/listrow.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <memory>

// A hidden, unfiltered store of rows: rows numbered from 1 in the order they were added,
// cells read by index. Out-of-range reads give empty text; out-of-range writes are ignored.
class RowStore {
public:
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    bool validRow(int i) const { return i >= 1 && i <= rowCount(); }

    // Adds a row whose cells are all those of row followed by sharedCells and returns its
    // index.
    // Rows added one after another with the same shared cells, row tag and cell tags hold
    // a single copy of those: a reply's server cells are the same in the rows of all its
    // players.
    int addRow(ListRow row, const QStringList &sharedCells = {});
    // Row i (which must be valid) put together, its shared cells after its own.
    ListRow row(int i) const;

    QString cell(int i, int c) const { return cellText(i, c); }
    // The same without a copy, for scans over many rows; valid until the store changes.
    const QString &cellText(int i, int c) const;
    const QString &tagText(int i) const;
    // Row i's own cells, those before the ones it shares; valid until the store changes.
    const QStringList &ownCells(int i) const;
    // True when rows a and b hold one shared copy of their tags and of every cell from c on,
    // which the store knows without comparing a text; false leaves it open.
    bool sharesFrom(int a, int b, int c) const;
    void setCell(int i, int c, const QString &text);
    QString rowTag(int i) const;
    QString cellTag(int i, int c) const;
    void setCellTag(int i, int c, const QString &tag);

    // Removes every row whose cell c reads text; the rows after move up.
    void removeRowsWithCell(int c, const QString &text);
    void clear() { m_rows.clear(); }

private:
    // What consecutive rows can share; never changed while more than one row holds it.
    struct Common {
        QStringList sharedCells;
        QString tag;
        QStringList cellTags;
    };
    struct Stored {
        QStringList cells;
        std::shared_ptr<Common> common;

        const QString &cell(int c) const;
        Common &ownCommon(); // copied first when other rows share it
    };

    const Stored &stored(int i) const { return m_rows[static_cast<size_t>(i - 1)]; }

    // A deque grows without moving its rows, so a store of 200,000 never holds two copies
    // of its row table at once.
    std::deque<Stored> m_rows;
};
