#pragma once

#include "listviews/model/listrow.h"

#include <vector>

// The rows of a list as a sequence of short blocks, so that a row placed in the middle
// of 200,000 (a sorted list while a query runs) moves at most one block of rows, not
// half the list. Indices are 0-based and must be in range.
class RowBlocks
{
public:
    int size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    const ListRow &at(int i) const;
    ListRow &at(int i);

    void insert(int i, ListRow row); // i may be size()
    void erase(int i);
    void clear();
    void assign(std::vector<ListRow> rows);
    std::vector<ListRow> takeAll();

    template <typename Visit> void forEach(Visit visit) const
    {
        for (const std::vector<ListRow> &block : m_blocks) {
            for (const ListRow &row : block)
                visit(row);
        }
    }

private:
    struct Place {
        int block;
        int offset;
    };
    Place locate(int i) const;
    void renumberFrom(int block);

    std::vector<std::vector<ListRow>> m_blocks;
    std::vector<int> m_starts; // index of the first row of each block
    int m_size = 0;
};
