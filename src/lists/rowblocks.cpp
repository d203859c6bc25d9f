#include "rowblocks.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace {

// A full block splits in two halves; a rebuild fills blocks half, leaving room to grow.
constexpr int MaxBlockRows = 128;
constexpr int FreshBlockRows = MaxBlockRows / 2;

} // namespace

RowBlocks::Place RowBlocks::locate(int i) const
{
    const auto after = std::upper_bound(m_starts.begin(), m_starts.end(), i);
    const int block = static_cast<int>(after - m_starts.begin()) - 1;
    return {block, i - m_starts[block]};
}

const ListRow &RowBlocks::at(int i) const
{
    const Place place = locate(i);
    return m_blocks[place.block][place.offset];
}

ListRow &RowBlocks::at(int i)
{
    const Place place = locate(i);
    return m_blocks[place.block][place.offset];
}

void RowBlocks::renumberFrom(int block)
{
    m_starts.resize(m_blocks.size());
    int start = block == 0 ? 0 : m_starts[block - 1] + static_cast<int>(m_blocks[block - 1].size());
    for (std::size_t b = block; b < m_blocks.size(); ++b) {
        m_starts[b] = start;
        start += static_cast<int>(m_blocks[b].size());
    }
}

void RowBlocks::insert(int i, ListRow row)
{
    // A list that grows at its end fills whole blocks, one after another: rows appended
    // are moved no more, and no block keeps room it will not use.
    if (i == m_size && (m_blocks.empty() || m_blocks.back().size() >= MaxBlockRows)) {
        m_starts.push_back(m_size);
        m_blocks.emplace_back().reserve(MaxBlockRows);
        m_blocks.back().push_back(std::move(row));
        ++m_size;
        return;
    }
    // The end of the list belongs to the last block.
    const Place place = i == m_size
        ? Place{static_cast<int>(m_blocks.size()) - 1, static_cast<int>(m_blocks.back().size())}
        : locate(i);
    std::vector<ListRow> &block = m_blocks[place.block];
    block.insert(block.begin() + place.offset, std::move(row));
    ++m_size;
    if (block.size() > MaxBlockRows) {
        std::vector<ListRow> upper;
        upper.reserve(MaxBlockRows + 1);
        std::move(block.begin() + FreshBlockRows, block.end(), std::back_inserter(upper));
        block.erase(block.begin() + FreshBlockRows, block.end());
        block.shrink_to_fit();
        m_blocks.insert(m_blocks.begin() + place.block + 1, std::move(upper));
    }
    renumberFrom(place.block);
}

void RowBlocks::erase(int i)
{
    const Place place = locate(i);
    std::vector<ListRow> &block = m_blocks[place.block];
    block.erase(block.begin() + place.offset);
    --m_size;
    if (block.empty())
        m_blocks.erase(m_blocks.begin() + place.block);
    renumberFrom(std::min(place.block, static_cast<int>(m_blocks.size())));
}

void RowBlocks::releaseRows()
{
    // Rows freed in the order they were made (by id) free their texts in about the order
    // they were allocated, which is several times faster for a big list than display order.
    quint64 lowest = std::numeric_limits<quint64>::max();
    quint64 highest = 0;
    forEach([&](const ListRow &row) {
        lowest = std::min(lowest, row.id);
        highest = std::max(highest, row.id);
    });
    if (m_size == 0 || highest - lowest >= 2 * static_cast<quint64>(m_size))
        return;
    std::vector<ListRow *> byId(highest - lowest + 1, nullptr);
    for (std::vector<ListRow> &block : m_blocks) {
        for (ListRow &row : block)
            byId[row.id - lowest] = &row;
    }
    for (ListRow *row : byId) {
        if (row != nullptr)
            *row = ListRow{};
    }
}

void RowBlocks::clear()
{
    releaseRows();
    m_blocks.clear();
    m_starts.clear();
    m_size = 0;
}

void RowBlocks::assign(std::vector<ListRow> rows, std::span<const int> order)
{
    clear();
    m_size = static_cast<int>(rows.size());
    m_blocks.reserve((rows.size() + FreshBlockRows - 1) / FreshBlockRows);
    for (std::size_t from = 0; from < rows.size(); from += FreshBlockRows) {
        const std::size_t to = std::min(rows.size(), from + FreshBlockRows);
        std::vector<ListRow> &block = m_blocks.emplace_back();
        block.reserve(to - from);
        for (std::size_t n = from; n < to; ++n)
            block.push_back(std::move(rows[order.empty() ? n : order[n]]));
    }
    renumberFrom(0);
}

std::vector<ListRow> RowBlocks::takeAll()
{
    std::vector<ListRow> rows;
    rows.reserve(m_size);
    for (std::vector<ListRow> &block : m_blocks)
        std::move(block.begin(), block.end(), std::back_inserter(rows));
    m_blocks.clear();
    m_starts.clear();
    m_size = 0;
    return rows;
}
