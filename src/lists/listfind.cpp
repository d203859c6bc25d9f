#include "lists/listfind.h"

#include "lists/listmodel.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <span>

namespace {

// A character no name from a server holds (its strings end at one).
constexpr QChar Separator(u'\0');

// A block cut in two at twice this many rows, so a row placed in the middle of a sorted
// list moves a few kilobytes, not the whole index; a rebuild fills blocks to it.
constexpr int FreshBlockRows = 128;
constexpr int MaxBlockRows = 2 * FreshBlockRows;

// Names are 8-bit text: a table serves their characters.
const std::array<char16_t, 256> &latin1Lower()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> lower{};
        for (char16_t ch = 0; ch < 256; ++ch)
            lower[ch] = QChar(ch).toLower().unicode();
        return lower;
    }();
    return table;
}

QChar *writeLowered(QChar *out, QStringView text)
{
    const std::array<char16_t, 256> &latin1 = latin1Lower();
    for (const QChar ch : text)
        *out++ = ch.unicode() < 256 ? QChar(latin1[ch.unicode()]) : ch.toLower();
    return out;
}

qsizetype segmentsSize(std::span<const QStringView> texts)
{
    qsizetype size = 0;
    for (const QStringView text : texts)
        size += 1 + text.size();
    return size;
}

// Writes the rows' texts at offset at of joined, which has room for them, as separators
// and lower-cased texts; each row's offset goes into starts from first on.
void writeSegments(QString &joined, qsizetype at, std::span<const QStringView> texts,
    std::vector<uint32_t> &starts, size_t first)
{
    QChar *const begin = joined.data();
    QChar *out = begin + at;
    for (const QStringView text : texts) {
        starts[first++] = static_cast<uint32_t>(out - begin);
        *out++ = Separator;
        out = writeLowered(out, text);
    }
}

void shiftStarts(std::vector<uint32_t> &starts, size_t from, qsizetype by)
{
    for (size_t n = from; n < starts.size(); ++n)
        starts[n] = static_cast<uint32_t>(starts[n] + by);
}

}

QString findKey(QStringView text)
{
    QString key(text.size(), Qt::Uninitialized);
    writeLowered(key.data(), text);
    return key;
}

FindIndex::FindIndex(const ListModel &model, QObject *parent)
    : QObject(parent)
    , m_model(model)
{
    connect(&model, &QAbstractItemModel::rowsInserted, this,
        [this](const QModelIndex &under, int first, int last) {
            if (!under.isValid())
                rowsInserted(first, last);
        });
    connect(&model, &QAbstractItemModel::rowsRemoved, this,
        [this](const QModelIndex &under, int first, int last) {
            if (!under.isValid())
                rowsRemoved(first, last);
        });
    connect(&model, &QAbstractItemModel::dataChanged, this,
        [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
            if (topLeft.column() <= 0 && bottomRight.column() >= 0)
                textsChanged(topLeft.row(), bottomRight.row());
        });
    connect(&model, &QAbstractItemModel::modelReset, this, &FindIndex::rebuild);
    connect(&model, &ListModel::rowsReordered, this, &FindIndex::reorder);
    rebuild();
}

qsizetype FindIndex::Block::end(int row) const
{
    return row + 1 < rows() ? qsizetype(starts[size_t(row) + 1]) : texts.size();
}

int FindIndex::Block::firstHit(QStringView pattern, int from) const
{
    const QStringView all(texts);
    qsizetype at = starts[size_t(from)];
    for (;;) {
        const qsizetype hit = all.indexOf(pattern, at);
        if (hit < 0)
            return -1;
        // The row whose separator is the last one at or before the hit.
        const int row = static_cast<int>(
                            std::upper_bound(starts.begin(), starts.end(), hit,
                                [](qsizetype position, uint32_t start) { return position < start; })
                            - starts.begin())
            - 1;
        // A hit running into the next row is no match (only a pattern holding the
        // separator can give one).
        if (hit + pattern.size() <= end(row))
            return row;
        at = hit + 1;
    }
}

FindIndex::Place FindIndex::locate(int i) const
{
    if (i >= m_rows)
        return {
            static_cast<int>(m_blocks.size()) - 1, m_blocks.empty() ? 0 : m_blocks.back().rows()};
    const int block
        = static_cast<int>(std::upper_bound(m_firsts.begin(), m_firsts.end(), i) - m_firsts.begin())
        - 1;
    return {block, i - m_firsts[size_t(block)]};
}

void FindIndex::renumberFrom(int block)
{
    m_firsts.resize(m_blocks.size());
    int first = block == 0 ? 0 : m_firsts[size_t(block) - 1] + m_blocks[size_t(block) - 1].rows();
    for (size_t b = size_t(block); b < m_blocks.size(); ++b) {
        m_firsts[b] = first;
        first += m_blocks[b].rows();
    }
}

void FindIndex::rebuild()
{
    m_blocks.clear();
    m_rows = m_model.rowCount();
    m_blocks.reserve(size_t((m_rows + FreshBlockRows - 1) / FreshBlockRows));
    // The rows of a block are gathered before their texts are read, and each text is asked
    // for ahead of its reading: the texts of a big list lie all over the heap.
    std::vector<const ListRow *> rows;
    rows.reserve(FreshBlockRows);
    std::vector<QStringView> texts;
    texts.reserve(FreshBlockRows);
    const auto flush = [&] {
        for (const ListRow *row : rows)
            __builtin_prefetch(row->cells.constData());
        for (const ListRow *row : rows) {
            texts.push_back(row->cell(0));
            __builtin_prefetch(texts.back().data());
        }
        Block &block = m_blocks.emplace_back();
        block.texts = QString(segmentsSize(texts), Qt::Uninitialized);
        block.starts.resize(texts.size());
        writeSegments(block.texts, 0, texts, block.starts, 0);
        texts.clear();
        rows.clear();
    };
    m_model.forEachRow([&](const ListRow &row) {
        rows.push_back(&row);
        if (rows.size() == FreshBlockRows)
            flush();
    });
    if (!rows.empty())
        flush();
    renumberFrom(0);
}

void FindIndex::rowsInserted(int first, int last)
{
    // A list that grows at its end fills whole blocks, one after another, so that its rows
    // are written once and never split off again.
    const int count = last - first + 1;
    if (m_blocks.empty() || (first == m_rows && m_blocks.back().rows() + count > MaxBlockRows)) {
        m_firsts.push_back(m_rows);
        m_blocks.emplace_back().starts.reserve(MaxBlockRows);
    }
    const Place place = locate(first);
    Block &block = m_blocks[size_t(place.block)];
    // A reply's rows at a time, as a rule.
    QVarLengthArray<QStringView, 32> texts;
    m_model.forEachRow(first + 1, last + 1, [&](const ListRow &row) { texts.append(row.cell(0)); });
    const qsizetype size = segmentsSize(texts);
    // A block takes room for a block's worth of rows like those it holds, with a quarter to
    // spare, so that it is seldom moved as rows arrive a reply at a time.
    const auto roomFor = [](qsizetype needed, int rows) {
        return std::max(needed, needed * MaxBlockRows / std::max(1, rows) * 5 / 4);
    };
    if (block.rows() == 0 && size > 0)
        block.texts.reserve(roomFor(size, count));
    const qsizetype at = place.row < block.rows() ? qsizetype(block.starts[size_t(place.row)])
                                                  : block.texts.size();
    const qsizetype oldSize = block.texts.size();
    if (oldSize + size > block.texts.capacity())
        block.texts.reserve(std::max(
            roomFor(oldSize + size, block.rows() + count), block.texts.capacity() * 3 / 2));
    block.texts.resize(oldSize + size);
    QChar *const data = block.texts.data();
    std::copy_backward(data + at, data + oldSize, data + oldSize + size);
    shiftStarts(block.starts, size_t(place.row), size);
    block.starts.insert(block.starts.begin() + place.row, size_t(texts.size()), 0);
    writeSegments(block.texts, at, texts, block.starts, size_t(place.row));
    m_rows += count;
    if (block.rows() > MaxBlockRows)
        split(place.block);
    renumberFrom(place.block);
}

void FindIndex::split(int block)
{
    const bool last = size_t(block) + 1 == m_blocks.size();
    const Block whole = std::move(m_blocks[size_t(block)]);
    // Pieces of about the fresh size, the rows spread evenly over them.
    const int count = std::max(1, whole.rows() / FreshBlockRows);
    std::vector<Block> pieces;
    for (int n = 0; n < count; ++n) {
        const auto from = static_cast<int>(qint64(n) * whole.rows() / count);
        const auto to = static_cast<int>(qint64(n + 1) * whole.rows() / count);
        const qsizetype begin = whole.starts[size_t(from)];
        Block &piece = pieces.emplace_back();
        piece.texts = whole.texts.mid(begin, whole.end(to - 1) - begin);
        piece.starts.reserve(size_t(to - from));
        for (int row = from; row < to; ++row)
            piece.starts.push_back(static_cast<uint32_t>(whole.starts[size_t(row)] - begin));
    }
    if (last) {
        // The rows of the next replies go there: room for as many again, taken at once, as
        // big blocks are dear to take from a heap full of a query's small strings.
        Block &end = pieces.back();
        end.texts.reserve(2 * end.texts.size());
        end.starts.reserve(MaxBlockRows + 1);
    }
    m_blocks.erase(m_blocks.begin() + block);
    m_blocks.insert(m_blocks.begin() + block, std::make_move_iterator(pieces.begin()),
        std::make_move_iterator(pieces.end()));
}

void FindIndex::rowsRemoved(int first, int last)
{
    int count = last - first + 1;
    while (count > 0) {
        const Place place = locate(first);
        Block &block = m_blocks[size_t(place.block)];
        const int rows = std::min(count, block.rows() - place.row);
        const qsizetype from = block.starts[size_t(place.row)];
        const qsizetype length = block.end(place.row + rows - 1) - from;
        block.texts.remove(from, length);
        block.starts.erase(
            block.starts.begin() + place.row, block.starts.begin() + place.row + rows);
        shiftStarts(block.starts, size_t(place.row), -length);
        m_rows -= rows;
        count -= rows;
        if (block.rows() == 0)
            m_blocks.erase(m_blocks.begin() + place.block);
        renumberFrom(std::min(place.block, static_cast<int>(m_blocks.size())));
    }
}

void FindIndex::textsChanged(int top, int bottom)
{
    for (int i = top; i <= bottom && i < m_rows; ++i) {
        const Place place = locate(i);
        Block &block = m_blocks[size_t(place.block)];
        const QStringView text = m_model.row(i + 1).cell(0);
        const qsizetype from = block.starts[size_t(place.row)] + 1;
        const qsizetype length = block.end(place.row) - from;
        QString lowered(text.size(), Qt::Uninitialized);
        writeLowered(lowered.data(), text);
        block.texts.replace(from, length, lowered);
        shiftStarts(block.starts, size_t(place.row) + 1, lowered.size() - length);
    }
}

void FindIndex::reorder(const std::vector<int> &newToOld)
{
    // Each row's separator and text as the index holds them, in the old order.
    std::vector<QStringView> old;
    old.reserve(size_t(m_rows));
    for (const Block &block : m_blocks) {
        for (int row = 0; row < block.rows(); ++row) {
            const qsizetype from = block.starts[size_t(row)];
            old.push_back(QStringView(block.texts).sliced(from, block.end(row) - from));
        }
    }
    std::vector<Block> blocks;
    blocks.reserve(m_blocks.size());
    for (size_t from = 0; from < newToOld.size(); from += FreshBlockRows) {
        const size_t to = std::min(newToOld.size(), from + FreshBlockRows);
        qsizetype size = 0;
        for (size_t n = from; n < to; ++n)
            size += old[size_t(newToOld[n])].size();
        Block &block = blocks.emplace_back();
        block.texts = QString(size, Qt::Uninitialized);
        block.starts.reserve(to - from);
        QChar *out = block.texts.data();
        for (size_t n = from; n < to; ++n) {
            const QStringView segment = old[size_t(newToOld[n])];
            block.starts.push_back(static_cast<uint32_t>(out - block.texts.constData()));
            out = std::copy(segment.begin(), segment.end(), out);
        }
    }
    m_blocks = std::move(blocks);
    renumberFrom(0);
}

int FindIndex::firstHit(QStringView pattern, int start) const
{
    const Place place = locate(start - 1);
    for (size_t b = size_t(place.block); b < m_blocks.size(); ++b) {
        const int from = b == size_t(place.block) ? place.row : 0;
        if (const int row = m_blocks[b].firstHit(pattern, from); row >= 0)
            return m_firsts[b] + row + 1;
    }
    return 0;
}

int FindIndex::findRow(QStringView key, int start) const
{
    start = std::max(start, 1);
    if (key.isEmpty() || start > rowCount())
        return 0;
    QString prefix;
    prefix.reserve(key.size() + 1);
    prefix.append(Separator);
    prefix.append(key);
    if (const int row = firstHit(prefix, start); row != 0)
        return row;
    return firstHit(key, start);
}
