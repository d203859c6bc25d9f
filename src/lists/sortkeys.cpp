/*
 * Decides how a header sort compares each list column and builds the matching text key. The
 * column's kind, looked up from list and index, selects between the plain cell text and one or two
 * zero-padded numbers. The functions keep no state, so a key depends only on the kind and the
 * cell.
 */
#include "sortkeys.h"

#include "engine/numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// Numbers are clamped to +-Bias and shifted by it, so every key is non-negative and has
// the same number of digits; digit-by-digit order is then numeric order. The cells hold
// 16-bit values at most, so the clamp only ever meets hostile text.
constexpr long long Bias = 1'000'000'000LL;
// The largest shifted value, twice Bias, is 2,000,000,000 and just fits ten digits. A larger Bias
// may need more digits here, or the leading one is lost and the order breaks.
constexpr int KeyDigits = 10;

void appendPaddedNumber(QString &key, QStringView text)
{
    const double number = LeadingNumber(text);
    // NaN is caught first because clamp would let it through to llround, whose result is then
    // unspecified. Such a cell sorts as zero.
    const double value = std::isnan(number) ? 0.0 : std::clamp(number, -double(Bias), double(Bias));
    auto biased = static_cast<unsigned long long>(std::llround(value) + Bias);
    QChar digits[KeyDigits];
    // Fills from the last digit backwards, leaving leading zeros in place: -5 becomes "0999999995"
    // and 12 becomes "1000000012".
    for (int i = KeyDigits - 1; i >= 0; --i) {
        digits[i] = QChar(u'0' + char16_t(biased % 10));
        biased /= 10;
    }
    key.append(digits, KeyDigits);
}

QString paddedNumber(QStringView text)
{
    QString key;
    key.reserve(KeyDigits);
    appendPaddedNumber(key, text);
    return key;
}

QString paddedPair(QStringView cell)
{
    const qsizetype slash = cell.indexOf(QLatin1Char('/'));
    QString key;
    key.reserve(2 * KeyDigits + 1);
    // "3/16" gives "1000000003/1000000016". Without a slash the whole cell serves as the first
    // number.
    appendPaddedNumber(key, slash < 0 ? cell : cell.left(slash));
    key.append(QLatin1Char('/'));
    appendPaddedNumber(key, slash < 0 ? QStringView() : cell.mid(slash + 1));
    return key;
}

}

SortKeyKind sortKeyKind(ListId list, int column)
{
    // The same index can differ in kind between lists: column 2 is a pair in ServerList but a
    // number in PlayerList. Columns not named here, including out-of-range ones, sort as text.
    switch (list) {
    case ListId::ServerList:
        if (column == 2)
            return SortKeyKind::Pair;
        if (column == 3)
            return SortKeyKind::Number;
        break;
    case ListId::PlayerList:
        if (column == 6)
            return SortKeyKind::Pair;
        if (column == 2 || column == 3 || column == 7)
            return SortKeyKind::Number;
        break;
    case ListId::Players:
        if (column == 0 || column == 3 || column == 4)
            return SortKeyKind::Number;
        break;
    case ListId::ServerInfo:
    case ListId::Favourites:
    case ListId::Filters: break;
    }
    return SortKeyKind::Text;
}

bool staysSortedAfterHeaderSort(SortKeyKind kind)
{
    return kind != SortKeyKind::Number;
}

QString paddedSortKey(SortKeyKind kind, QStringView cell)
{
    switch (kind) {
    case SortKeyKind::Number: return paddedNumber(cell);
    case SortKeyKind::Pair: return paddedPair(cell);
    case SortKeyKind::Text: break;
    }
    return cell.toString();
}
