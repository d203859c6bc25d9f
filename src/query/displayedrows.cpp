#include "query/displayedrows.h"

#include "engine/colourcodes.h"
#include "engine/numbers.h"
#include "query/querystores.h"

namespace {

QString cellOf(const ListRow &row, int c)
{
    return c < row.cells.size() ? row.cells[c] : QString();
}

// The store's numbers are written by the program itself, so 16 bits always hold them; a
// damaged cell reads as 0.
int storedNumber(QStringView text)
{
    return toInt16(LeadingNumber(text)).value_or(0);
}

ServerNumbers numbersFrom(const ListRow &row, int playersCell, int pingCell, int passwordCell)
{
    const QString players = cellOf(row, playersCell);
    const qsizetype slash = players.indexOf(QLatin1Char('/'));
    ServerNumbers numbers;
    numbers.Players = storedNumber(QStringView(players).left(slash < 0 ? players.size() : slash));
    numbers.MaxPlayers = slash < 0 ? 0 : storedNumber(QStringView(players).mid(slash + 1));
    numbers.PasswordMark = cellOf(row, passwordCell);
    numbers.Ping = storedNumber(cellOf(row, pingCell));
    return numbers;
}

QString playersCellOf(const ServerNumbers &numbers)
{
    return playersCellText(numbers.Players, numbers.MaxPlayers);
}

}

ServerNumbers serverNumbersOfServerRow(const ListRow &storeRow)
{
    return numbersFrom(storeRow, ServerCell::Players, ServerCell::Ping, ServerCell::Password);
}

ServerNumbers serverNumbersOfPlayerRow(const ListRow &storeRow)
{
    return numbersFrom(storeRow, PlayerCell::Players, PlayerCell::ServerPing, PlayerCell::Password);
}

QString playersCellText(int players, int maxPlayers)
{
    return QString::number(players) + QLatin1Char('/') + QString::number(maxPlayers);
}

ListRow displayedServerRow(const ListRow &storeRow, int storeIndex)
{
    ListRow row;
    row.cells.reserve(ServerCell::Count);
    for (int c = 0; c < ServerCell::Count; ++c)
        row.cells.append(cellOf(storeRow, c));
    row.cells[ServerCell::Name] = CleanServerText(row.cells[ServerCell::Name]);
    row.cells[ServerCell::Players] = playersCellOf(serverNumbersOfServerRow(storeRow));
    row.tag = QString::number(storeIndex);
    return row;
}

QStringList shownServerCellsOfPlayerRow(const ListRow &storeRow)
{
    QStringList cells;
    cells.reserve(PlayerCell::Address - PlayerCell::ServerName);
    for (int c = PlayerCell::ServerName; c < PlayerCell::Address; ++c)
        cells.append(cellOf(storeRow, c));
    cells[0] = CleanServerText(cells[0]);
    cells[PlayerCell::Players - PlayerCell::ServerName]
        = playersCellOf(serverNumbersOfPlayerRow(storeRow));
    return cells;
}

ListRow displayedPlayerRow(const ListRow &storeRow, int storeIndex, const QStringList &serverCells)
{
    ListRow row;
    // Every cell up to the server address, which the list does not show.
    row.cells.reserve(PlayerCell::Address);
    row.cells.append(CleanPlayerText(cellOf(storeRow, PlayerCell::Name)));
    row.cells.append(CleanPlayerText(cellOf(storeRow, PlayerCell::Clan)));
    row.cells.append(cellOf(storeRow, PlayerCell::Ping));
    row.cells.append(cellOf(storeRow, PlayerCell::Rate));
    row.cells.append(serverCells);
    row.tag = QString::number(storeIndex);
    return row;
}
