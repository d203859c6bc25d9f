#pragma once

#include <QString>
#include <QStringList>

// One complete row of a list. Cell 0 is the row's own text, cell n its sub-item n; a
// row may hold fewer cells than the list has columns (the missing ones read as empty).
// cellTags stays empty unless a cell tag is written, which keeps big lists lean.
struct ListRow {
    QStringList cells{};
    QString tag{};
    QStringList cellTags{};
    quint64 id = 0; // assigned by the model when the row goes in; stable for its life
    // The cells after those in cells: one list that neighbouring rows showing the same
    // texts hold together (the server cells of a server's players).
    QStringList sharedCells{};

    qsizetype cellCount() const { return cells.size() + sharedCells.size(); }
    // Out of range: an empty text.
    const QString &cell(qsizetype c) const
    {
        static const QString missing;
        if (c < 0)
            return missing;
        if (c < cells.size())
            return cells[c];
        const qsizetype shared = c - cells.size();
        return shared < sharedCells.size() ? sharedCells[shared] : missing;
    }
    // A write past the row's cells extends it; a write into the shared cells gives the row
    // its own copy of them first.
    void setCell(qsizetype c, const QString &text)
    {
        if (c < 0)
            return;
        if (c >= cells.size() && !sharedCells.isEmpty()) {
            cells.append(sharedCells);
            sharedCells.clear();
        }
        if (cells.size() <= c)
            cells.resize(c + 1);
        cells[c] = text;
    }
    QStringList allCells() const { return cells + sharedCells; }
};
