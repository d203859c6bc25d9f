#include "query/displayedrows.h"

#include "engine/colourcodes.h"
#include "engine/numbers.h"
#include "engine/stringpart.h"
#include "query/querystores.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

// The cell readers return references, so the text for a missing cell must outlive the call; a
// local QString would dangle.
const QString &emptyText()
{
    static const QString empty;
    return empty;
}

// Cell readers over the two kinds of source row, handing out references, not copies.
auto cellsOf(const ListRow &row)
{
    // The reader keeps a reference to the row and must not outlive it. The return type is spelled
    // out because a lambda would otherwise deduce a plain QString and copy each cell.
    return [&row](int c) -> const QString & {
        return c < row.cells.size() ? row.cells[c] : emptyText();
    };
}

auto cellsOf(const RowStore &store, int i)
{
    return [&store, i](int c) -> const QString & { return store.cellText(i, c); };
}

// The store's numbers are written by the program itself, so 16 bits always hold them; a
// damaged cell reads as 0.
int storedNumber(QStringView text)
{
    // Plain digits, as the program writes them, are read directly.
    if (!text.isEmpty() && text.size() <= 4) {
        int value = 0;
        for (const QChar c : text) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return toInt16(LeadingNumber(text)).value_or(0);
            value = value * 10 + (c.unicode() - u'0');
        }
        return value;
    }
    return toInt16(LeadingNumber(text)).value_or(0);
}

// Splits the players cell at its first slash: "3/8" has it at position 1, so left(1) gives 3
// players and mid(2) gives a maximum of 8. Without a slash the whole text is the player count and
// the maximum is 0.
template<typename CellOf>
ServerNumbers numbersFrom(const CellOf &cellOf, int playersCell, int pingCell, int passwordCell)
{
    const QString &players = cellOf(playersCell);
    const qsizetype slash = players.indexOf(QLatin1Char('/'));
    ServerNumbers numbers;
    numbers.Players = storedNumber(QStringView(players).left(slash < 0 ? players.size() : slash));
    numbers.MaxPlayers = slash < 0 ? 0 : storedNumber(QStringView(players).mid(slash + 1));
    numbers.PasswordMark = cellOf(passwordCell);
    numbers.Ping = storedNumber(cellOf(pingCell));
    return numbers;
}

// "players/max" of the numbers; stored itself when it reads the same, as the program's own
// texts do, so that the cell is shared rather than made again.
QString playersCellOf(int players, int maxPlayers, const QString &stored)
{
    constexpr int IntDigits = 11; // with the sign
    std::array<char, 2 * IntDigits + 1> text{};
    char *const begin = text.data();
    char *const slash = std::to_chars(begin, begin + IntDigits, players).ptr;
    *slash = '/';
    const char *end = std::to_chars(slash + 1, begin + text.size(), maxPlayers).ptr;
    const QLatin1StringView made(begin, end - begin);
    return stored == made ? stored : QString(made);
}

QString playersCellOf(const ServerNumbers &numbers, const QString &stored)
{
    return playersCellOf(numbers.Players, numbers.MaxPlayers, stored);
}

template<typename CellOf> QStringList shownServerCells(const CellOf &cellOf)
{
    QStringList cells;
    cells.reserve(PlayerCell::Address - PlayerCell::ServerName);
    for (int c = PlayerCell::ServerName; c < PlayerCell::Address; ++c)
        cells.append(cellOf(c));
    cells[0] = CleanServerText(cells[0]);
    cells[PlayerCell::Players - PlayerCell::ServerName] = playersCellOf(
        numbersFrom(cellOf, PlayerCell::Players, PlayerCell::ServerPing, PlayerCell::Password),
        cellOf(PlayerCell::Players));
    return cells;
}

bool sameText(const QString &a, const QString &b)
{
    return a.size() == b.size() && a.constData() == b.constData();
}

// ownCells: the source row's own cells, when they are just the player's four.
template<typename CellOf>
ListRow playerRow(const CellOf &cellOf, const QStringList &ownCells, const QString &tag,
    const QStringList &serverCells)
{
    ListRow row;
    // Every cell up to the server address, which the list does not show; the server's
    // cells are the one list all its players' rows hold.
    QString name = CleanPlayerText(cellOf(PlayerCell::Name));
    QString clan = CleanPlayerText(cellOf(PlayerCell::Clan));
    // A player whose name and clan carry no colour codes shows the stored cells as they are:
    // the displayed row holds the store's list rather than a copy.
    if (ownCells.size() == PlayerCell::ServerName && sameText(name, ownCells[PlayerCell::Name])
        && sameText(clan, ownCells[PlayerCell::Clan]))
        row.cells = ownCells;
    else
        row.cells = {
            std::move(name), std::move(clan), cellOf(PlayerCell::Ping), cellOf(PlayerCell::Rate)};
    row.sharedCells = serverCells;
    row.tag = tag;
    return row;
}

}

ServerNumbers serverNumbersOfServerRow(const ListRow &storeRow)
{
    return numbersFrom(
        cellsOf(storeRow), ServerCell::Players, ServerCell::Ping, ServerCell::Password);
}

ServerNumbers serverNumbersOfPlayerRow(const ListRow &storeRow)
{
    return numbersFrom(
        cellsOf(storeRow), PlayerCell::Players, PlayerCell::ServerPing, PlayerCell::Password);
}

ServerNumbers serverNumbersOfPlayerRow(const RowStore &store, int i)
{
    return numbersFrom(
        cellsOf(store, i), PlayerCell::Players, PlayerCell::ServerPing, PlayerCell::Password);
}

QString playersCellText(int players, int maxPlayers)
{
    return playersCellOf(players, maxPlayers, {});
}

std::vector<QString> decimalTexts(int first, int count)
{
    constexpr int IntDigits = 11; // with the sign
    if (count <= 0)
        return {};
    // Written in place, each text followed by a 00 as the storage of a string of its own is;
    // the room left over at the end is never read.
    QString whole(static_cast<qsizetype>(count) * (IntDigits + 1), Qt::Uninitialized);
    QChar *const begin = whole.data(); // taken while the string is not yet shared
    QChar *out = begin;
    std::vector<QString> texts;
    texts.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        std::array<char, IntDigits> digits{};
        const char *const from = digits.data();
        const char *end
            = std::to_chars(digits.data(), digits.data() + digits.size(), first + i).ptr;
        QChar *const text = out;
        out = std::transform(from, end, out, [](char c) { return QLatin1Char(c); });
        *out++ = QChar();
        texts.push_back(sharedPart(whole, text - begin, end - from));
    }
    return texts;
}

QString counterText(int count, const QString &foundText)
{
    // One string made to size: both counters are written anew with every reply.
    std::array<char, 11> digits{};
    const char *end = std::to_chars(digits.data(), digits.data() + digits.size(), count).ptr;
    const QLatin1StringView number(digits.data(), end - digits.data());
    QString text;
    text.reserve(number.size() + 1 + foundText.size());
    text.append(number).append(QLatin1Char(' ')).append(foundText);
    return text;
}

ListRow displayedServerRow(const ListRow &storeRow, int storeIndex)
{
    ListRow row;
    row.cells.reserve(ServerCell::Count);
    for (int c = 0; c < ServerCell::Count; ++c)
        row.cells.append(cellsOf(storeRow)(c));
    row.cells[ServerCell::Name] = CleanServerText(row.cells[ServerCell::Name]);
    row.cells[ServerCell::Players]
        = playersCellOf(serverNumbersOfServerRow(storeRow), cellsOf(storeRow)(ServerCell::Players));
    row.tag = QString::number(storeIndex);
    return row;
}

QStringList shownServerCellsOfPlayerRow(const ListRow &storeRow)
{
    return shownServerCells(cellsOf(storeRow));
}

QStringList shownServerCellsOfPlayerRow(const RowStore &store, int i)
{
    return shownServerCells(cellsOf(store, i));
}

ListRow displayedPlayerRow(const ListRow &storeRow, int storeIndex, const QStringList &serverCells)
{
    return playerRow(cellsOf(storeRow), storeRow.cells, QString::number(storeIndex), serverCells);
}

ListRow displayedPlayerRow(
    const ListRow &storeRow, const QString &tag, const QStringList &serverCells)
{
    return playerRow(cellsOf(storeRow), storeRow.cells, tag, serverCells);
}

ListRow displayedPlayerRow(const RowStore &store, int storeIndex, const QStringList &serverCells)
{
    return playerRow(cellsOf(store, storeIndex), store.ownCells(storeIndex),
        QString::number(storeIndex), serverCells);
}
