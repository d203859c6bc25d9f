/*
 * Builds the rows a list shows from the rows of the store. Each display function copies the cells
 * by position, passes the name cells through the colour-code cleaners and rewrites the players
 * cell from its parsed numbers. numbersFrom does that parsing for server and player rows alike,
 * given the cell positions. The tag records the store index, which leads from a displayed row back
 * to its source.
 */
#include "engine/query/displayedrows.h"

#include "engine/colourcodes.h"
#include "engine/numbers.h"

namespace {

// The values are positions in ListRow::cells, so their order must follow the store's; the last one
// serves as the count.
enum ServerCell { SName, SMap, SPlayers, SPing, SPassword, SType, SGame, SAddress, SCellCount };
enum PlayerCell {
    PName,
    PClan,
    PPing,
    PRate,
    PServerName,
    PMap,
    PPlayers,
    PServerPing,
    PPassword,
    PType,
    PGame,
    PShownCount // the server address after it is not shown
};

// A row may be shorter than expected; a missing cell reads as empty.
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
    // Held in a local because the views taken below point into it. "12/16" gives 12 and 16, "12"
    // gives 12 and 0, and an empty cell gives 0 and 0.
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
    return numbersFrom(storeRow, SPlayers, SPing, SPassword);
}

ServerNumbers serverNumbersOfPlayerRow(const ListRow &storeRow)
{
    return numbersFrom(storeRow, PPlayers, PServerPing, PPassword);
}

QString playersCellText(int players, int maxPlayers)
{
    return QString::number(players) + QLatin1Char('/') + QString::number(maxPlayers);
}

ListRow displayedServerRow(const ListRow &storeRow, int storeIndex)
{
    ListRow row;
    row.cells.reserve(SCellCount);
    // Filling every position first is what keeps the indexed assignments below within bounds, even
    // for a short store row.
    for (int c = 0; c < SCellCount; ++c)
        row.cells.append(cellOf(storeRow, c));
    row.cells[SName] = CleanServerText(row.cells[SName]);
    row.cells[SPlayers] = playersCellOf(serverNumbersOfServerRow(storeRow));
    row.tag = QString::number(storeIndex);
    return row;
}

ListRow displayedPlayerRow(const ListRow &storeRow, int storeIndex)
{
    ListRow row;
    row.cells.reserve(PShownCount);
    for (int c = 0; c < PShownCount; ++c)
        row.cells.append(cellOf(storeRow, c));
    row.cells[PName] = CleanPlayerText(row.cells[PName]);
    row.cells[PClan] = CleanPlayerText(row.cells[PClan]);
    row.cells[PServerName] = CleanServerText(row.cells[PServerName]);
    // Parsed from the store row, so a damaged cell is shown as "0/0".
    row.cells[PPlayers] = playersCellOf(serverNumbersOfPlayerRow(storeRow));
    row.tag = QString::number(storeIndex);
    return row;
}
