/*
 * Turns the text of list cells into keys that sort correctly when compared as plain strings.
 * sortKeyKind picks the kind of key for a column, and paddedSortKey applies it: numbers and
 * slash-separated pairs are padded to a fixed width, while other cells keep their text. Columns
 * are told apart by position, so moving a column means changing the numbers in sortKeyKind too.
 */
#include "sortkeys.h"

#include "engine/numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// Numbers are clamped to +-Bias and shifted by it, so every key is non-negative and has
// the same number of digits; digit-by-digit order is then numeric order.
constexpr long long Bias = 1'000'000'000'000'000LL;
constexpr int KeyDigits = 19;

QString paddedNumber(QStringView text)
{
    const double number = LeadingNumber(text);
    // NaN is replaced first, because std::llround has no defined result for it. The number 42
    // becomes 0001000000000000042 and -5 becomes 0000999999999999995.
    const double value = std::isnan(number) ? 0.0 : std::clamp(number, -double(Bias), double(Bias));
    return QStringLiteral("%1").arg(std::llround(value) + Bias, KeyDigits, 10, QLatin1Char('0'));
}

QString paddedPair(QStringView cell)
{
    const qsizetype slash = cell.indexOf(QLatin1Char('/'));
    // A cell without a slash still gets a second half, so Pair keys keep one length.
    if (slash < 0)
        return paddedNumber(cell) + QLatin1Char('/') + paddedNumber({});
    return paddedNumber(cell.left(slash)) + QLatin1Char('/') + paddedNumber(cell.mid(slash + 1));
}

}

SortKeyKind sortKeyKind(ListId list, int column)
{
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
    case ListId::Filters:
        break;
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
