#pragma once

#include <QObject>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

class ListModel;

// The find box's search over the shown text of each row (cell 0), ignoring case: first
// the rows from start to the last whose text begins with the find text, then, only when
// none does, the same rows for one that holds it anywhere.

// The find text as the comparison uses it: lower-cased character by character.
QString findKey(QStringView text);

// The lower-cased row texts of one list in blocks of memory of a few hundred rows each, so
// that a keystroke reads 200,000 names without chasing a pointer per row. The index follows every
// change of the list as it happens (rows added, removed or sorted, cells written, a reset),
// touching only the block of a changed row, so a keystroke never waits for it.
class FindIndex final : public QObject {
public:
    explicit FindIndex(const ListModel &model, QObject *parent = nullptr);

    // The 1-based row of the first match in rows start .. last; 0 when none. key is
    // findKey() of a non-empty text.
    int findRow(QStringView key, int start) const;

private:
    // Consecutive rows, each as a separator followed by its lower-cased text.
    struct Block {
        QString texts;
        // Offset in texts of each row's separator.
        std::vector<uint32_t> starts;

        int rows() const { return static_cast<int>(starts.size()); }
        qsizetype end(int row) const;
        // The first row at or after from whose separator and text hold pattern, or -1.
        int firstHit(QStringView pattern, int from) const;
    };
    struct Place {
        int block;
        int row;
    };

    int rowCount() const { return m_rows; }
    // The block and row of 0-based row i; i == rowCount() is the end of the last block.
    Place locate(int i) const;
    void renumberFrom(int block);
    void rebuild();
    void rowsInserted(int first, int last);
    void rowsRemoved(int first, int last);
    void textsChanged(int top, int bottom);
    void reorder(const std::vector<int> &newToOld);
    // Cuts an overfull block into blocks with room to grow.
    void split(int block);
    int firstHit(QStringView pattern, int start) const;

    const ListModel &m_model;
    std::vector<Block> m_blocks;
    // 0-based row of the first row of each block.
    std::vector<int> m_firsts;
    int m_rows = 0;
};
