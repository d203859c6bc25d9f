#pragma once

#include <QObject>
#include <QString>
#include <QStringView>

#include <vector>

class ListModel;

// The find box's search over the shown text of each row (cell 0), ignoring case: first
// the rows from start to the last whose text begins with the find text, then, only when
// none does, the same rows for one that holds it anywhere.

// The find text as the comparison uses it: lower-cased character by character.
QString findKey(QStringView text);

// The lower-cased row texts of one list in a single block of memory, so that a keystroke
// reads 200,000 names without chasing a pointer per row. Rebuilt at the first search after
// any change of the list (rows added, removed or moved, cells written, a reset).
class FindIndex final : public QObject {
public:
    explicit FindIndex(const ListModel &model, QObject *parent = nullptr);

    // The 1-based row of the first match in rows start .. last; 0 when none. key is
    // findKey() of a non-empty text.
    int findRow(QStringView key, int start);

private:
    void rebuild();
    int rowAt(qsizetype position) const;
    // The first row at or after start whose separator and text hold pattern, or 0.
    int firstHit(QStringView pattern, int start) const;

    const ListModel &m_model;
    // Every row as a separator followed by its lower-cased text.
    QString m_texts;
    // Offset of each row's separator, and the length of m_texts at the end.
    std::vector<qsizetype> m_starts;
    bool m_stale = true;
};
