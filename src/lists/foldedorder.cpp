#include "foldedorder.h"

#include <QtGlobal>

#include <algorithm>
#include <array>

namespace {

constexpr int NotOneUnit = -1;

// The folded form of each Latin-1 character when it is a single code unit (NotOneUnit
// otherwise), taken from QString itself so that both paths agree.
const std::array<int, 256> &latin1Folds()
{
    static const std::array<int, 256> folds = [] {
        std::array<int, 256> table{};
        for (int c = 0; c < 256; ++c) {
            const QString folded = QString(QChar(c)).toCaseFolded();
            table[c] = folded.size() == 1 ? folded.at(0).unicode() : NotOneUnit;
        }
        return table;
    }();
    return folds;
}

int foldOf(const std::array<int, 256> &folds, char16_t unit)
{
    return unit < folds.size() ? folds[unit] : NotOneUnit;
}

int compareFullyFolded(QStringView a, QStringView b)
{
    return a.toString().toCaseFolded().compare(b.toString().toCaseFolded(), Qt::CaseSensitive);
}

// Sorting compares a packed head of each key first (its first folded code units after
// the prefix that every key shares), so most comparisons touch no string at all. A key
// whose whole folded rest fits in its head needs no string to break a tie either.
constexpr int UnitsPerWord = 4;
constexpr int HeadUnits = 2 * UnitsPerWord;
constexpr int PartialHead = -1;

struct SortEntry {
    std::array<quint64, 2> head;
    int index;
    int wholeLength; // folded length of the rest when the head holds all of it
};

SortEntry packedEntry(QStringView folded, int index)
{
    SortEntry entry{
        {}, index, folded.size() <= HeadUnits ? static_cast<int>(folded.size()) : PartialHead};
    for (int n = 0; n < HeadUnits; ++n) {
        const char16_t unit = n < folded.size() ? folded[n].unicode() : u'\0';
        quint64 &word = entry.head[n / UnitsPerWord];
        word = word << 16 | unit;
    }
    return entry;
}

// The head is the first HeadUnits code units of the folded rest, zero-padded: a strictly
// smaller head means a smaller folded text.
SortEntry sortEntry(const std::array<int, 256> &folds, QStringView rest, int index)
{
    std::array<char16_t, HeadUnits + 1> units{};
    const qsizetype count = std::min<qsizetype>(HeadUnits + 1, rest.size());
    for (qsizetype n = 0; n < count; ++n) {
        const int fold = foldOf(folds, rest[n].unicode());
        if (fold == NotOneUnit)
            return packedEntry(rest.toString().toCaseFolded(), index);
        units[n] = static_cast<char16_t>(fold);
    }
    // Beyond the head only the length matters: one unit more marks the head partial.
    return packedEntry(QStringView(units.data(), count), index);
}

// The length of the raw text every key starts with; equal raw text folds to equal text,
// so it can be left out of the heads. A surrogate pair is never cut.
qsizetype sharedPrefixLength(std::span<const QStringView> keys)
{
    if (keys.empty())
        return 0;
    const QStringView first = keys.front();
    qsizetype length = first.size();
    for (const QStringView key : keys) {
        const qsizetype limit = std::min(length, key.size());
        qsizetype same = 0;
        while (same < limit && first[same] == key[same])
            ++same;
        length = same;
        if (length == 0)
            return 0;
    }
    if (first[length - 1].isHighSurrogate())
        --length;
    return length;
}

} // namespace

int compareFolded(QStringView a, QStringView b)
{
    const std::array<int, 256> &folds = latin1Folds();
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype n = 0; n < common; ++n) {
        const char16_t x = a[n].unicode();
        const char16_t y = b[n].unicode();
        if (x == y)
            continue;
        const int foldX = foldOf(folds, x);
        const int foldY = foldOf(folds, y);
        if (foldX == NotOneUnit || foldY == NotOneUnit)
            return compareFullyFolded(a, b);
        if (foldX != foldY)
            return foldX < foldY ? -1 : 1;
    }
    // Every character folds to at least one code unit: the shorter text is a prefix.
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

std::vector<int> stableFoldedOrder(std::span<const QStringView> keys, bool descending)
{
    const std::array<int, 256> &folds = latin1Folds();
    const qsizetype shared = sharedPrefixLength(keys);
    std::vector<SortEntry> entries;
    entries.reserve(keys.size());
    for (std::size_t n = 0; n < keys.size(); ++n)
        entries.push_back(sortEntry(folds, keys[n].mid(shared), static_cast<int>(n)));

    // Ties fall back to the original index, which makes the unstable sort stable.
    const auto before = [&](const SortEntry &x, const SortEntry &y) {
        if (x.head != y.head)
            return descending ? x.head > y.head : x.head < y.head;
        const bool whole = x.wholeLength != PartialHead && y.wholeLength != PartialHead;
        const int comparison
            = whole ? x.wholeLength - y.wholeLength : compareFolded(keys[x.index], keys[y.index]);
        if (comparison != 0)
            return descending ? comparison > 0 : comparison < 0;
        return x.index < y.index;
    };
    std::sort(entries.begin(), entries.end(), before);

    std::vector<int> order;
    order.reserve(entries.size());
    for (const SortEntry &entry : entries)
        order.push_back(entry.index);
    return order;
}
