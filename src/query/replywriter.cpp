/*
 * Carries one server's status reply from its pool socket into the hidden stores and the displayed
 * lists. ParseInfoResponse frees the socket and parses, yielding as it goes; writeReply then
 * stores the players and either appends the server or overwrites its row, and the counters come
 * last. Rows are tied together by store index: a displayed row's tag is its own row in the store,
 * and a stored player's tag is its server's row.
 */
#include "queryengine.h"

#include "engine/colourcodes.h"
#include "engine/inforesponseparser.h"
#include "lists/listmodel.h"
#include "query/displayedrows.h"
#include "query/displayrule.h"
#include "query/listrebuild.h"
#include "query/serverpanes.h"

#include <array>
#include <charconv>
#include <vector>

namespace {

// "host:port" made to size: every reply needs it.
QString addressText(const QString &host, int port)
{
    // The longest int, -2147483648, takes 11 characters, so to_chars cannot run out of room. It
    // writes no terminator, so the length comes from end: a 9-character host with port 27015
    // reserves 9 + 1 + 5 = 15.
    std::array<char, 11> digits{};
    const char *end = std::to_chars(digits.data(), digits.data() + digits.size(), port).ptr;
    QString text;
    text.reserve(host.size() + 1 + (end - digits.data()));
    text.append(host)
        .append(QLatin1Char(':'))
        .append(QLatin1StringView(digits.data(), end - digits.data()));
    return text;
}

// Rows count from 1 and the first match wins; -1 means the address is not displayed, which
// includes servers the filters hide.
int rowWithAddress(const ListModel &list, const QString &address)
{
    for (int r = 1; r <= list.rowCount(); ++r) {
        if (list.cell(r, ServerCell::Address) == address)
            return r;
    }
    return -1;
}

}

void QueryEngine::ParseInfoResponse(int index, QByteArray data, bool single, int ping)
{
    UdpSocket &socket = m_pool.socket(index);
    // Taken before the socket is closed and before the parse yields; index is not used again after
    // the close.
    const QString address = addressText(socket.remoteHostIP(), socket.remotePort());
    m_pool.stopTimeout(index);
    socket.close();
    if (single)
        prepareSingleRefresh(address);

    // A cancel bumps m_generation but not this counter, so a reply being parsed when the user
    // cancels is still written.
    const quint64 queryStarts = m_queryStarts;
    const ParsedReply reply
        = parseInfoResponse(std::move(data), ping, [this] { yieldToMessageLoop(); });
    // A query started while the players were read has emptied the stores this reply
    // belonged with.
    if (m_queryStarts != queryStarts || reply.TooShort)
        return;
    writeReply(reply, single, address);
}

// Drops the server's old players so that the reply's can be appended without duplicates. Displayed
// player tags are store indices, which a removal shifts, so the whole displayed list is rebuilt.
void QueryEngine::prepareSingleRefresh(const QString &address)
{
    m_stores.ltvPlayerList.removeRowsWithCell(PlayerCell::Address, address);
    RebuildPlayersWithoutCustomFilters(m_stores, m_lists.lstPlayerList, filterSettings());
}

void QueryEngine::writeReply(const ParsedReply &reply, bool single, const QString &address)
{
    // Read once, so that the server and all its players are judged by the same settings.
    const FilterSettings filters = filterSettings();
    const bool hidden = MatchesServerFilters(reply.Vars, filters.rows);
    // Looked up now, after the parse's yields: a sort or rebuild meanwhile moves rows.
    int refreshed = single ? rowWithAddress(m_lists.lstServerList, address) : -1;
    // Assumes a new server, which will take the next store row: 13 after 12. A displayed row whose
    // tag names a valid store row, say "5", makes it a refresh of row 5; a tag that does not is
    // treated as a new server.
    int storeIndex = m_stores.ltvServerList.rowCount() + 1;
    if (refreshed != -1) {
        bool ok = false;
        const int tagged = m_lists.lstServerList.rowTag(refreshed).toInt(&ok);
        if (ok && m_stores.ltvServerList.validRow(tagged))
            storeIndex = tagged;
        else
            refreshed = -1;
    }

    const QString players = playersCellText(reply.RecordCount, reply.MaxPlayers);
    const QString bots = m_numberTexts.text(reply.BotCount);
    const QString serverPing = m_numberTexts.text(reply.Ping);
    const ServerNumbers numbers{
        reply.RecordCount, reply.MaxPlayers, reply.PasswordMark, reply.Ping};
    const bool playersShown = ServerIsShown(RuleRow::Player, numbers, filters, hidden);
    // What the rows of this reply's players have in common is made once and shared by all.
    const QString storeTag = QString::number(storeIndex);
    // The order fits both layouts: these eight are a whole ltvServerList row, and behind a
    // player's own four cells they fill cells 4 to 11 of an ltvPlayerList row.
    const QStringList serverCells{reply.Name, reply.Map, players, serverPing, reply.PasswordMark,
        reply.GameType, reply.GameName, address};
    // Six empty tags put the bots at index 6, the players cell of a player row; in a server row
    // that cell is 2.
    const QStringList playerCellTags{
        QString(), QString(), QString(), QString(), QString(), QString(), bots};
    QStringList shownServerCells;
    // RecordCount is what the players cell shows; the loop must also stay within the records held.
    const qsizetype records = std::min<qsizetype>(reply.RecordCount, reply.Records.size());
    std::vector<ListRow> shownPlayers;
    std::vector<QString> shownTags;
    const int firstPlayerIndex = m_stores.ltvPlayerList.rowCount() + 1;
    if (playersShown) {
        shownPlayers.reserve(static_cast<size_t>(records));
        // The tags are made ahead on the expectation that the store appends in order: with 40 rows
        // stored, three players get "41", "42" and "43". The loop checks each index and makes the
        // tag from the real one if it differs.
        shownTags = decimalTexts(firstPlayerIndex, static_cast<int>(records));
    }
    for (qsizetype j = 0; j < records; ++j) {
        const PlayerRecord &player = reply.Records[j];
        ListRow row;
        row.cells = {player.Name, player.Clan, m_numberTexts.text(player.Ping),
            m_numberTexts.text(player.Rate)};
        row.tag = storeTag;
        row.cellTags = playerCellTags;
        const int added = m_stores.ltvPlayerList.addRow(row, serverCells);
        if (!playersShown)
            continue;
        // Made at the first shown player, from the stored row, because the local row holds only
        // the player's own four cells.
        if (shownServerCells.isEmpty())
            shownServerCells = shownServerCellsOfPlayerRow(m_stores.ltvPlayerList.row(added));
        const auto tag = static_cast<size_t>(j);
        shownPlayers.push_back(added == firstPlayerIndex + j
                ? displayedPlayerRow(row, shownTags[tag], shownServerCells)
                : displayedPlayerRow(row, added, shownServerCells));
    }
    // One insertion for the reply's players: the views then do their bookkeeping once.
    m_lists.lstPlayerList.addRows(std::move(shownPlayers));

    ServerPlayers serverPlayers{reply.Records, reply.RecordCount};
    if (refreshed == -1) {
        ListRow row;
        row.cells = serverCells;
        row.cellTags = {QString(), QString(), bots};
        // The players above are already tagged with storeIndex, so no server row may be added
        // between its computation and this call, or they would point to another server.
        const int added = m_stores.ltvServerList.addRow(row);
        if (ServerIsShown(RuleRow::Server, numbers, filters, hidden))
            m_lists.lstServerList.addRow(displayedServerRow(row, added));
        // Slot 0 is unused, so server row 13 needs 14 slots.
        const auto size = static_cast<size_t>(added) + 1;
        m_stores.ServerPlayerLists.resize(size);
        m_stores.ServerVarLists.resize(size);
        m_stores.ServerPlayerLists[static_cast<size_t>(added)] = std::move(serverPlayers);
        m_stores.ServerVarLists[static_cast<size_t>(added)] = reply.Vars;
    } else {
        RowStore &servers = m_stores.ltvServerList;
        // The address is left out: the row was found by it, so cell 7 stays as it is.
        const QStringList cells{reply.Name, reply.Map, players, serverPing, reply.PasswordMark,
            reply.GameType, reply.GameName};
        for (int c = 0; c < cells.size(); ++c)
            servers.setCell(storeIndex, c, cells[c]);
        servers.setCellTag(storeIndex, 2, bots);
        const auto slot = static_cast<size_t>(storeIndex);
        // One size check serves both lists because they are always resized together.
        if (m_stores.ServerPlayerLists.size() <= slot) {
            m_stores.ServerPlayerLists.resize(slot + 1);
            m_stores.ServerVarLists.resize(slot + 1);
        }
        m_stores.ServerPlayerLists[slot] = std::move(serverPlayers);
        m_stores.ServerVarLists[slot] = reply.Vars;
        refreshServerRow(refreshed, storeIndex);
    }
    writeCounters();
}

// The refreshed server keeps its displayed row whatever the rule now says of it.
void QueryEngine::refreshServerRow(int displayedRow, int storeIndex)
{
    const RowStore &servers = m_stores.ltvServerList;
    if (m_panes)
        m_panes->ShowServerDetails();
    // The store keeps the name as received, colour codes included; only the displayed copy is
    // cleaned. The other cells are copied as they are.
    m_lists.lstServerList.setCell(displayedRow, 0, CleanServerText(servers.cell(storeIndex, 0)));
    for (int c = 1; c <= ServerCell::Address; ++c)
        m_lists.lstServerList.setCell(displayedRow, c, servers.cell(storeIndex, c));
    if (!m_panes)
        return;
    // Without a selected row (the late reply of a cancelled request) there is no name to
    // show, and the server line keeps what it shows.
    const int selected = m_panes->SelectedServerRow();
    // The selected row need not be the refreshed one, so the name is looked up through its own
    // tag; a tag that is no number converts to 0.
    if (const int index = m_lists.lstServerList.rowTag(selected).toInt(); servers.validRow(index))
        m_panes->ShowServerName(servers.cell(index, 0));
    m_panes->ShowPlayerName(QString());
}

// Counts displayed rows, not stored ones: 12 servers with 3 hidden give 9. Unlike the rebuilds it
// also writes an empty counter, which is how the counts first appear after clearResults.
void QueryEngine::writeCounters()
{
    m_state.lblServers = counterText(m_lists.lstServerList.rowCount(), m_texts.ServersFoundText);
    m_state.lblPlayers = counterText(m_lists.lstPlayerList.rowCount(), m_texts.PlayersFoundText);
    changed();
}
