/*
 * Finds the next row whose first column begins with or contains a key. The lowered texts of all
 * rows lie in one string, each after a separator, so a single substring search covers the list;
 * m_starts turns a hit back into a row. Model signals only mark the index stale, and the next
 * findRow rebuilds it. Keys must be lowered the way findKey does it, since the search itself is
 * case-sensitive.
 */
#include "lists/listfind.h"

#include "lists/listmodel.h"

#include <algorithm>
#include <array>

namespace {

// A character no name from a server holds (its strings end at one).
constexpr QChar Separator(u'\0');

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

void appendLowered(QString &to, QStringView text)
{
    const std::array<char16_t, 256> &latin1 = latin1Lower();
    for (const QChar ch : text)
        to.append(ch.unicode() < 256 ? QChar(latin1[ch.unicode()]) : ch.toLower());
}

}

QString findKey(QStringView text)
{
    QString key;
    key.reserve(text.size());
    appendLowered(key, text);
    return key;
}

FindIndex::FindIndex(const ListModel &model, QObject *parent)
    : QObject(parent)
    , m_model(model)
{
    // Setting a flag is cheap, so a burst of model changes costs one rebuild at the next search.
    const auto stale = [this] { m_stale = true; };
    connect(&model, &QAbstractItemModel::rowsInserted, this, stale);
    connect(&model, &QAbstractItemModel::rowsRemoved, this, stale);
    connect(&model, &QAbstractItemModel::rowsMoved, this, stale);
    connect(&model, &QAbstractItemModel::modelReset, this, stale);
    connect(&model, &QAbstractItemModel::layoutChanged, this, stale);
    connect(&model, &QAbstractItemModel::dataChanged, this, stale);
}

void FindIndex::rebuild()
{
    const std::array<char16_t, 256> &latin1 = latin1Lower();
    const int rows = m_model.rowCount();
    m_texts.clear();
    m_texts.reserve(qsizetype(rows) * 16);
    m_starts.clear();
    m_starts.reserve(size_t(rows) + 1);
    for (int row = 1; row <= rows; ++row) {
        const qsizetype at = m_texts.size();
        // Row r has its separator at m_starts[r - 1]. Rows "ab" and "c" give starts 0 and 3, and
        // the closing entry 5.
        m_starts.push_back(at);
        const QStringView text = m_model.row(row).cell(0);
        // Lowering maps each code unit to exactly one, so the space needed is known before the
        // characters are written.
        m_texts.resize(at + 1 + text.size());
        QChar *out = m_texts.data() + at;
        *out++ = Separator;
        for (const QChar ch : text)
            *out++ = ch.unicode() < 256 ? QChar(latin1[ch.unicode()]) : ch.toLower();
    }
    // The closing entry gives the last row an end, which firstHit reads as m_starts[row].
    m_starts.push_back(m_texts.size());
    m_stale = false;
}

// With starts 0, 3, 5, position 4 has two entries at or before it and so lies in row 2.
int FindIndex::rowAt(qsizetype position) const
{
    // The row whose separator is the last one at or before position.
    return int(std::upper_bound(m_starts.begin(), m_starts.end(), position) - m_starts.begin());
}

int FindIndex::firstHit(QStringView pattern, int start) const
{
    const QStringView texts(m_texts);
    qsizetype at = m_starts[size_t(start) - 1];
    for (;;) {
        const qsizetype hit = texts.indexOf(pattern, at);
        if (hit < 0)
            return 0;
        const int row = rowAt(hit);
        // A hit running into the next row is no match (only a pattern holding the
        // separator can give one).
        if (hit + pattern.size() <= m_starts[size_t(row)])
            return row;
        // Moves on by one character only, so that an overlapping hit is not missed.
        at = hit + 1;
    }
}

int FindIndex::findRow(QStringView key, int start)
{
    if (m_stale)
        rebuild();
    start = std::max(start, 1);
    // There is no wrap to the top: a start past the last row finds nothing. The test also keeps
    // firstHit's index into m_starts in range.
    if (key.isEmpty() || start > m_model.rowCount())
        return 0;
    QString prefix;
    prefix.reserve(key.size() + 1);
    // The separator stands only before a row's text, so finding it together with the key means the
    // row begins with the key.
    prefix.append(Separator);
    prefix.append(key);
    // A row beginning with the key wins over an earlier one that merely contains it: for "b", rows
    // "ab" and "bc" give row 2.
    if (const int row = firstHit(prefix, start); row != 0)
        return row;
    return firstHit(key, start);
}
