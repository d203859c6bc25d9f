#pragma once

#include "lists/listrow.h"

#include <algorithm>
#include <span>
#include <vector>

// The rows of a list as a sequence of short blocks, so that a row placed in the middle
// of 200,000 (a sorted list while a query runs) moves at most one block of rows, not
// half the list. Indices are 0-based and must be in range.
class RowBlocks {
public:
    int size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    const ListRow &at(int i) const;
    ListRow &at(int i);

    void insert(int i, ListRow row); // i may be size()
    void erase(int i);
    void clear();
    // Replaces every row; with an order, row n of the result is rows[order[n]].
    void assign(std::vector<ListRow> rows, std::span<const int> order = {});
    std::vector<ListRow> takeAll();

    // The first index whose row satisfies goesAfter, for a predicate that is false up to
    // some row and true from there on; size() when no row does. The blocks are searched
    // by their first rows first, which stay in the cache from one search to the next.
    template<typename Predicate> int partitionPoint(Predicate goesAfter) const
    {
        const auto block = std::partition_point(m_blocks.begin(), m_blocks.end(),
            [&](const std::vector<ListRow> &rows) { return !goesAfter(rows.front()); });
        if (block == m_blocks.begin())
            return 0;
        const std::vector<ListRow> &before = *(block - 1);
        const auto row = std::partition_point(
            before.begin(), before.end(), [&](const ListRow &r) { return !goesAfter(r); });
        return m_starts[block - 1 - m_blocks.begin()] + static_cast<int>(row - before.begin());
    }

    template<typename Visit> void forEach(Visit visit) const
    {
        for (const std::vector<ListRow> &block : m_blocks) {
            for (const ListRow &row : block)
                visit(row);
        }
    }

    // The rows from first up to but not including end.
    template<typename Visit> void forEach(int first, int end, Visit visit) const
    {
        if (first >= end)
            return;
        Place place = locate(first);
        for (int i = first; i < end; ++i) {
            const std::vector<ListRow> &block = m_blocks[place.block];
            visit(block[place.offset]);
            if (++place.offset == static_cast<int>(block.size()))
                place = {place.block + 1, 0};
        }
    }

private:
    struct Place {
        int block;
        int offset;
    };
    Place locate(int i) const;
    void renumberFrom(int block);
    void releaseRows();

    std::vector<std::vector<ListRow>> m_blocks;
    std::vector<int> m_starts; // index of the first row of each block
    int m_size = 0;
};
