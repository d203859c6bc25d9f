#include "selectedserverpanes.h"

#include "controls/colourednames.h"
#include "controls/multicolorlabel.h"
#include "engine/colourcodes.h"
#include "engine/numbers.h"
#include "engine/settingkeys.h"
#include "engine/settingsstore.h"
#include "listviews/listview.h"
#include "localisation/mainwindowtexts.h"
#include "query/queryengine.h"

#include <QLabel>

#include <algorithm>

namespace {

// A row Tag read as a number: the index of the row's source in its store.
int storeIndexOfTag(const QString &tag)
{
    // When toInt32 yields no value the index is 0, the same number selectedServerStoreIndex()
    // returns for no selection.
    return toInt32(LeadingNumber(tag)).value_or(0);
}

} // namespace

SelectedServerPanes::SelectedServerPanes(Lists lists, NameLabels labels, QueryEngine &engine,
    const MainWindowTexts &texts, PopupStep popupStep)
    : m_lists(lists)
    , m_labels(labels)
    , m_engine(engine)
    , m_texts(texts)
    , m_popupStep(std::move(popupStep))
{
    // QLabel guesses the text format by default; plain text keeps a name that contains markup from
    // being rendered as rich text.
    m_labels.lblSName.setTextFormat(Qt::PlainText);
    m_labels.lblPName.setTextFormat(Qt::PlainText);
}

int SelectedServerPanes::SelectedServerRow() const
{
    return m_lists.lstServerList.selectedRow();
}

int SelectedServerPanes::selectedServerStoreIndex() const
{
    const int row = SelectedServerRow();
    if (row == 0)
        return 0;
    const int index = storeIndexOfTag(m_lists.lstServerList.model().rowTag(row));
    // The tag is checked against the store before use, so callers have a single value, 0, to test
    // for "no server".
    return m_engine.stores().ltvServerList.validRow(index) ? index : 0;
}

void SelectedServerPanes::lstServerList_Click()
{
    ShowServerDetails();
    // Without a valid server the server name line keeps its earlier text, while the player name
    // line is given an empty name in either case.
    if (const int index = selectedServerStoreIndex(); index != 0)
        ShowServerName(m_engine.stores().ltvServerList.cell(index, 0));
    ShowPlayerName(QString());
    m_popupStep(m_lists.lstServerList);
    requeryIfWanted();
}

void SelectedServerPanes::requeryIfWanted()
{
    // Only while no query runs: a running query would take the reply as one of its own.
    if (m_engine.queryRunning())
        return;
    if (LeadingNumber(
            MasterQuery::setting(SettingKeys::RefreshServers, SettingKeys::RefreshServersDefault))
        != 1)
        return;
    // Read again: the popup's command may have changed the list.
    const int row = SelectedServerRow();
    if (row == 0)
        return;
    const QString address = m_lists.lstServerList.model().cell(row, ServerCell::Address);
    const qsizetype colon = address.indexOf(u':');
    if (colon < 0)
        return;
    const std::optional<int32_t> port = toInt32(QStringView(address).mid(colon + 1));
    if (!port)
        return;
    m_engine.GetServerStats(address.left(colon), *port);
}

void SelectedServerPanes::lstPlayerList_Click()
{
    const int row = m_lists.lstPlayerList.selectedRow();
    if (row != 0) {
        const RowStore &players = m_engine.stores().ltvPlayerList;
        const int index = storeIndexOfTag(m_lists.lstPlayerList.model().rowTag(row));
        if (players.validRow(index)) {
            ShowPlayerName(players.cell(index, 0));
            // The server name comes from the player's own store row, not from the selection in
            // lstServerList, which may be another server.
            ShowServerName(players.cell(index, PlayerCell::ServerName));
        }
    }
    m_popupStep(m_lists.lstPlayerList);
}

void SelectedServerPanes::lvwPlayers_Click()
{
    // The tag holds the raw name that fillPlayers() put there; the visible cell has only the
    // cleaned text, and ShowPlayerName() takes the raw form.
    if (const int row = m_lists.lvwPlayers.selectedRow(); row != 0)
        ShowPlayerName(m_lists.lvwPlayers.model().rowTag(row));
    m_popupStep(m_lists.lvwPlayers);
}

void SelectedServerPanes::lvwServerInfo_Click()
{
    m_popupStep(m_lists.lvwServerInfo);
}

void SelectedServerPanes::ShowServerDetails()
{
    // One index serves both panes, so they always describe the same server, and index 0 empties
    // both.
    const int index = selectedServerStoreIndex();
    fillPlayers(index);
    fillVariables(index);
}

void SelectedServerPanes::fillPlayers(int storeIndex)
{
    std::vector<ListRow> rows;
    const auto &lists = m_engine.stores().ServerPlayerLists;
    // Index 0 is not a server, and an index past the end has no record. Both must still reset the
    // model, or the players of the previous server would stay on show.
    if (storeIndex <= 0 || static_cast<size_t>(storeIndex) >= lists.size()) {
        m_lists.lvwPlayers.model().resetRows(std::move(rows));
        return;
    }
    const ServerPlayers &server = lists[static_cast<size_t>(storeIndex)];
    // Count is stored apart from the array, so the smaller of the two keeps the loop inside
    // Players. A negative Count gives no rows; it is raised to 0 for the reserve because the cast
    // to size_t would turn it into a huge number.
    const qsizetype count = std::min<qsizetype>(server.Count, server.Players.size());
    rows.reserve(static_cast<size_t>(std::max<qsizetype>(count, 0)));
    for (qsizetype j = 0; j < count; ++j) {
        const PlayerRecord &player = server.Players[j];
        rows.push_back({{QString::number(player.ClientNum), CleanPlayerText(player.Name),
                            CleanPlayerText(player.Clan), QString::number(player.Ping),
                            QString::number(player.Rate)},
            player.Name});
    }
    m_lists.lvwPlayers.model().resetRows(std::move(rows));
}

void SelectedServerPanes::fillVariables(int storeIndex)
{
    std::vector<ListRow> rows;
    const auto &lists = m_engine.stores().ServerVarLists;
    if (storeIndex <= 0 || static_cast<size_t>(storeIndex) >= lists.size()) {
        m_lists.lvwServerInfo.model().resetRows(std::move(rows));
        return;
    }
    const ServerVars &server = lists[static_cast<size_t>(storeIndex)];
    const qsizetype count = std::min<qsizetype>(server.Count, server.Vars.size());
    // Names and values alternate, so the step is 2. With a count of 5 the names are read at 0, 2
    // and 4; the value at 5 is read only if Vars has a sixth entry, and is empty otherwise.
    for (qsizetype j = 0; j < count; j += 2) {
        const QString name = CleanPlayerText(server.Vars[j]);
        const QString value = j + 1 < server.Vars.size() ? server.Vars[j + 1] : QString();
        const QString shown
            = name == QLatin1String("si_name") ? CleanServerText(value) : CleanPlayerText(value);
        rows.push_back({{name, shown}});
    }
    m_lists.lvwServerInfo.model().resetRows(std::move(rows));
}

void SelectedServerPanes::ShowServerName(const QString &rawName)
{
    showColouredName(
        m_labels.mclSName, m_labels.lblSName, m_texts.ServerNameText, rawName, NameKind::Server);
}

void SelectedServerPanes::ShowPlayerName(const QString &rawName)
{
    showColouredName(
        m_labels.mclPName, m_labels.lblPName, m_texts.PlayerNameText, rawName, NameKind::Player);
}

void SelectedServerPanes::ClearNameLabels()
{
    // Each name line is a pair of controls, a plain label and a multicolour one, so both of each
    // pair are emptied.
    m_labels.lblPName.clear();
    m_labels.lblSName.clear();
    m_labels.mclPName.setCaption(QString());
    m_labels.mclSName.setCaption(QString());
}
