#include "query/listrebuild.h"

#include "engine/numbers.h"
#include "query/displayedrows.h"
#include "query/displayrule.h"
#include "query/querystores.h"

#include <optional>
#include <vector>

namespace {

const ServerVars &varsOfServer(const QueryStores &stores, size_t serverIndex)
{
    return stores.ServerVarLists[serverIndex < stores.ServerVarLists.size() ? serverIndex : 0];
}

// One custom-filter answer per server: all players of a server share it.
class CustomFilterCache {
public:
    CustomFilterCache(const QueryStores &stores, const QList<FilterRow> &rows)
        : m_stores(stores)
        , m_rows(rows)
        , m_answers(stores.ServerVarLists.size(), Answer::Unknown)
    {
    }

    bool hidden(size_t serverIndex)
    {
        // Indices outside the per-server lists share slot 0, which holds no variables.
        const size_t slot = serverIndex < m_answers.size() ? serverIndex : 0;
        if (m_answers[slot] == Answer::Unknown) {
            const bool isHidden = MatchesServerFilters(varsOfServer(m_stores, slot), m_rows);
            m_answers[slot] = isHidden ? Answer::Hidden : Answer::Shown;
        }
        return m_answers[slot] == Answer::Hidden;
    }

private:
    enum class Answer : quint8 { Unknown, Hidden, Shown };
    const QueryStores &m_stores;
    const QList<FilterRow> &m_rows;
    std::vector<Answer> m_answers;
};

size_t serverIndexOfPlayerRow(const RowStore &store, int i)
{
    const std::optional<int32_t> index = toInt32(LeadingNumber(store.tagText(i)));
    return index && *index > 0 ? static_cast<size_t>(*index) : 0;
}

void refreshCounter(QString &counter, int rowCount, const QString &foundText)
{
    if (!counter.isEmpty())
        counter = counterText(rowCount, foundText);
}

enum class CustomStep { Applied, LeftOut };

bool sameText(const QString &a, const QString &b)
{
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

// Whether rows a and b of the store belong with the same server: everything the rule and
// the shown server cells read of a player row is then the same.
bool sameServer(const RowStore &store, int a, int b)
{
    if (store.sharesFrom(a, b, PlayerCell::ServerName))
        return true;
    if (!sameText(store.tagText(a), store.tagText(b)))
        return false;
    for (int c = PlayerCell::ServerName; c < PlayerCell::Address; ++c) {
        if (!sameText(store.cellText(a, c), store.cellText(b, c)))
            return false;
    }
    return true;
}

void rebuildPlayers(const QueryStores &stores, ListModel &lstPlayerList,
    const FilterSettings &filters, CustomStep customStep)
{
    CustomFilterCache custom(stores, filters.rows);
    const RowStore &store = stores.ltvPlayerList;
    std::vector<ListRow> rows;
    rows.reserve(static_cast<size_t>(store.rowCount()));
    // A server's players follow each other in the store: the rule is applied and their
    // server cells are made once for each run of them.
    int runStart = 0;
    bool runShown = false;
    QStringList serverCells;
    for (int i = 1; i <= store.rowCount(); ++i) {
        if (runStart == 0 || !sameServer(store, runStart, i)) {
            runStart = i;
            // Steps 1-4 first, so servers those steps hide never need the custom filters.
            runShown
                = ServerIsShown(RuleRow::Player, serverNumbersOfPlayerRow(store, i), filters, false)
                && !(customStep == CustomStep::Applied
                    && custom.hidden(serverIndexOfPlayerRow(store, i)));
            serverCells = runShown ? shownServerCellsOfPlayerRow(store, i) : QStringList();
        }
        if (runShown)
            rows.push_back(displayedPlayerRow(store, i, serverCells));
    }
    lstPlayerList.resetRows(std::move(rows));
}

}

void UpdateServerList(const QueryStores &stores, ListModel &lstServerList,
    const FilterSettings &filters, QString &lblServers, const QString &serversFoundText)
{
    std::vector<ListRow> rows;
    for (int i = 1; i <= stores.ltvServerList.rowCount(); ++i) {
        const ListRow storeRow = stores.ltvServerList.row(i);
        const auto storeIndex = static_cast<size_t>(i);
        const ServerNumbers numbers = serverNumbersOfServerRow(storeRow);
        if (!ServerIsShown(RuleRow::Server, numbers, filters, false))
            continue;
        if (MatchesServerFilters(varsOfServer(stores, storeIndex), filters.rows))
            continue;
        rows.push_back(displayedServerRow(storeRow, i));
    }
    lstServerList.resetRows(std::move(rows));
    refreshCounter(lblServers, lstServerList.rowCount(), serversFoundText);
}

void UpdatePlayerList(const QueryStores &stores, ListModel &lstPlayerList,
    const FilterSettings &filters, QString &lblPlayers, const QString &playersFoundText)
{
    rebuildPlayers(stores, lstPlayerList, filters, CustomStep::Applied);
    refreshCounter(lblPlayers, lstPlayerList.rowCount(), playersFoundText);
}

void RebuildPlayersWithoutCustomFilters(
    const QueryStores &stores, ListModel &lstPlayerList, const FilterSettings &filters)
{
    rebuildPlayers(stores, lstPlayerList, filters, CustomStep::LeftOut);
}
