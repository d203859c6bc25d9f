/*
 * Gives the window's four lists their columns, creates the objects that act on them and wires the
 * signals to those objects. The order of calls matters: createComponents needs m_engine and fills
 * m_panes and m_join, and connectListHandlers and connectJoin then take plain pointers from these.
 * The popup step made in createComponents looks into m_listContracts, which connectListHandlers
 * fills, so it must not run before both are done.
 */
#include "mainwindow.h"

#include "controls/historybox.h"
#include "joinserver.h"
#include "listviews/listcontract.h"
#include "listviews/listsort.h"
#include "listviews/listview.h"
#include "query/queryengine.h"
#include "selectedserverpanes.h"

#include <QMenu>
#include <QPushButton>

namespace {

// The titles the columns are built with, shown until a language sets its own (and for good
// with a stored language outside the table). The players list calls its game type "Mod" here.
const QStringList ServerListTitles{QStringLiteral("Server"), QStringLiteral("Map"),
    QStringLiteral("Players"), QStringLiteral("Ping"), QStringLiteral("Pw"), QStringLiteral("Type"),
    QStringLiteral("Game"), QStringLiteral("Server IP Address")};
// Titles are matched to columns by position alone, so a change of order here has to go together
// with the design widths of the same list.
const QStringList PlayerListTitles{QStringLiteral("Player"), QStringLiteral("Clan"),
    QStringLiteral("Ping"), QStringLiteral("Rate"), QStringLiteral("Server"), QStringLiteral("Map"),
    QStringLiteral("Players"), QStringLiteral("Svr Ping"), QStringLiteral("Pw"),
    QStringLiteral("Mod"), QStringLiteral("Game")};
const QStringList PlayersPaneTitles{QStringLiteral("Num"), QStringLiteral("Player"),
    QStringLiteral("Clan"), QStringLiteral("Ping"), QStringLiteral("Rate")};
const QStringList ServerInfoTitles{QStringLiteral("Variable"), QStringLiteral("Value")};

} // namespace

// Column keys are the list's prefix and the index from 0, so the server list starts with "S0",
// "S1" and the players pane with "SP0", "SP1". The prefixes keep the keys of the four lists apart.
void MainWindow::buildColumns()
{
    const auto build = [](ListView &view, ListId list, const QString &keyPrefix,
                           const QStringList &titles) {
        const std::span<const int> widths = designWidths(list);
        // The widths decide how many columns there are. A title list that is too short gives empty
        // titles through value(), and surplus titles are ignored.
        for (qsizetype c = 0; c < qsizetype(widths.size()); ++c)
            view.addColumn(keyPrefix + QString::number(c), titles.value(c), widths[size_t(c)]);
    };
    build(*lstServerList, ListId::ServerList, QStringLiteral("S"), ServerListTitles);
    build(*lstPlayerList, ListId::PlayerList, QStringLiteral("P"), PlayerListTitles);
    build(*lvwPlayers, ListId::Players, QStringLiteral("SP"), PlayersPaneTitles);
    build(*lvwServerInfo, ListId::ServerInfo, QStringLiteral("SI"), ServerInfoTitles);
}

// In the order the window restores and saves them: P, S, SP, SI.
std::array<BoundList, 4> MainWindow::mainLists() const
{
    return {{{lstPlayerList, ListId::PlayerList}, {lstServerList, ListId::ServerList},
        {lvwPlayers, ListId::Players}, {lvwServerInfo, ListId::ServerInfo}}};
}

void MainWindow::SaveColumnOrders()
{
    saveListColumnOrders(mainLists());
}

void MainWindow::createComponents()
{
    // Finds the contract by position: the list's index in views is also its index in
    // m_listContracts. The lists are compared by address, and a list that is not among the four
    // gets no step. The contracts are looked up at the time of the call, which is why they may be
    // created later than this lambda.
    const auto popupStep = [this](ListView &list) {
        const std::array<const ListView *, 4> views{
            lstServerList, lstPlayerList, lvwPlayers, lvwServerInfo};
        for (size_t i = 0; i < views.size(); ++i) {
            if (views[i] == &list)
                m_listContracts[i]->popupStep();
        }
    };
    m_panes = std::make_unique<SelectedServerPanes>(
        SelectedServerPanes::Lists{*lstServerList, *lstPlayerList, *lvwPlayers, *lvwServerInfo},
        SelectedServerPanes::NameLabels{*lblSName, *lblPName, *mclSName, *mclPName}, *m_engine,
        m_texts, popupStep);
    // The engine gets a plain pointer while m_panes keeps the ownership, so the engine has to be
    // given a new pointer whenever m_panes is replaced.
    m_engine->setPanes(m_panes.get());
    // The current tab is passed as a function, so each join asks for the tab that is open at that
    // moment and not the one open at start-up.
    m_join = std::make_unique<JoinServer>(
        JoinServer::Widgets{*cmbPlayerName, *cmbPassword, *lstServerList, *lstPlayerList},
        JoinServer::Services{*m_engine, m_services.prompts, m_services.processStart,
            m_services.openFileDialog, m_protectedText},
        m_texts, [this] { return tabSelect->currentIndex(); }, [this] { Unload(); });
}

void MainWindow::connectListHandlers()
{
    // The contracts share m_mouseColumn and one callback, which saves the column orders of all
    // four lists whichever list calls it.
    const auto contract = [this](ListView &view, QMenu &menu) {
        return std::make_unique<ListContract>(view, PopupRule::MainWindow, menu,
            m_services.popupMenus, m_mouseColumn, [this] { SaveColumnOrders(); });
    };
    // In the order of the views in createComponents' popup step.
    m_listContracts = {contract(*lstServerList, *mPopupAlt), contract(*lstPlayerList, *mPopupAlt),
        contract(*lvwPlayers, *mPopupAltPlayers), contract(*lvwServerInfo, *mPopupAltServerInfo)};
    // The lambdas capture this pointer and not the window's member, so the object has to live as
    // long as the connections do.
    SelectedServerPanes *panes = m_panes.get();
    connect(lstServerList, &ListView::click, this, [panes] { panes->lstServerList_Click(); });
    connect(lstPlayerList, &ListView::click, this, [panes] { panes->lstPlayerList_Click(); });
    connect(lvwPlayers, &ListView::click, this, [panes] { panes->lvwPlayers_Click(); });
    connect(lvwServerInfo, &ListView::click, this, [panes] { panes->lvwServerInfo_Click(); });
    connectHeaderSort(*lstServerList, ListId::ServerList);
    connectHeaderSort(*lstPlayerList, ListId::PlayerList);
    connectHeaderSort(*lvwPlayers, ListId::Players);
    connectHeaderSort(*lvwServerInfo, ListId::ServerInfo);
}

// Needs m_join from createComponents. A double click and the Join button meet again inside
// JoinServer, where the button's handler calls the double-click handler of the current tab.
void MainWindow::connectJoin()
{
    JoinServer *join = m_join.get();
    connect(lstServerList, &ListView::dblClick, this, [join] { join->lstServerList_DblClick(); });
    connect(lstPlayerList, &ListView::dblClick, this, [join] { join->lstPlayerList_DblClick(); });
    connect(cmdJoin, &QPushButton::clicked, this, [join] { join->cmdJoin_Click(); });
    connect(cmdJoinIP, &QPushButton::clicked, this, [join] { join->cmdJoinIP_Click(); });
    connect(cmbPlayerName, &HistoryBox::keyUp, this,
        [join](int keyCode, int shift) { join->cmbPlayerName_KeyUp(keyCode, shift); });
    connect(cmbPassword, &HistoryBox::keyUp, this,
        [join](int keyCode, int shift) { join->cmbPassword_KeyUp(keyCode, shift); });
}
