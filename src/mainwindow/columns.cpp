#include "mainwindow.h"

#include "listviews/listcontract.h"
#include "listviews/listsort.h"
#include "listviews/listview.h"
#include "localisation/mainwindowtexts.h"

#include <QMenu>

void MainWindow::buildColumns()
{
    // The design titles are the English ones.
    const MainWindowTexts english = *mainWindowTexts(0);
    const auto build = [](ListView &view, ListId list, const QString &keyPrefix,
                           const QStringList &titles) {
        const std::span<const int> widths = designWidths(list);
        for (qsizetype c = 0; c < qsizetype(widths.size()); ++c)
            view.addColumn(keyPrefix + QString::number(c), titles.value(c), widths[size_t(c)]);
    };
    build(*lstServerList, ListId::ServerList, QStringLiteral("S"), english.lstServerList);
    build(*lstPlayerList, ListId::PlayerList, QStringLiteral("P"), english.lstPlayerList);
    build(*lvwPlayers, ListId::Players, QStringLiteral("SP"), english.lvwPlayers);
    build(*lvwServerInfo, ListId::ServerInfo, QStringLiteral("SI"), english.lvwServerInfo);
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

void MainWindow::connectListHandlers()
{
    const auto contract = [this](ListView &view, QMenu &menu) {
        return std::make_unique<ListContract>(view, PopupRule::MainWindow, menu,
            m_services.popupMenus, m_mouseColumn, [this] { SaveColumnOrders(); });
    };
    const std::array<std::pair<ListView *, QMenu *>, 4> lists{{{lstServerList, mPopupAlt},
        {lstPlayerList, mPopupAlt}, {lvwPlayers, mPopupAltPlayers},
        {lvwServerInfo, mPopupAltServerInfo}}};
    for (size_t i = 0; i < lists.size(); ++i) {
        auto [view, menu] = lists[i];
        m_listContracts[i] = contract(*view, *menu);
        ListContract *listContract = m_listContracts[i].get();
        connect(view, &ListView::click, this, [listContract] { listContract->popupStep(); });
    }
    connectHeaderSort(*lstServerList, ListId::ServerList);
    connectHeaderSort(*lstPlayerList, ListId::PlayerList);
}
