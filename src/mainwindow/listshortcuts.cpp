/*
 * Resolves a selected player to its server's address, and carries out Select Server and the key
 * handlers of the lists. A player row leads through its Tag to a store row, which holds the
 * address; Select Server and Ctrl+C in the player list both take that path. The key handlers end
 * in the matching click handler of the panes, except when Ctrl+C finds nothing to copy.
 */
#include "listshortcuts.h"

#include "engine/numbers.h"
#include "listviews/listcopycommand.h"
#include "listviews/listview.h"
#include "query/queryengine.h"
#include "selectedserverpanes.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTabWidget>

namespace {

constexpr int KeyC = 67;
constexpr int CtrlBit = 2;
constexpr int ServersTab = 1;

// A shift of 3 passes, since 3 & 2 is 2; a shift of 1 does not.
bool isCtrlC(int keyCode, int shift)
{
    // Shift and Alt are not looked at.
    return keyCode == KeyC && (shift & CtrlBit) != 0;
}

}

std::optional<int> selectedPlayerStoreRow(const ListView &lstPlayerList, const QueryEngine &engine)
{
    const int row = lstPlayerList.selectedRow();
    if (row == 0)
        return std::nullopt;
    // A Tag number that does not convert to an int becomes 0, and validRow then decides whether
    // that names a row.
    const int index = toInt32(LeadingNumber(lstPlayerList.model().rowTag(row))).value_or(0);
    if (!engine.stores().ltvPlayerList.validRow(index))
        return std::nullopt;
    return index;
}

std::optional<QString> selectedPlayerServerAddress(
    const ListView &lstPlayerList, const QueryEngine &engine)
{
    const std::optional<int> index = selectedPlayerStoreRow(lstPlayerList, engine);
    if (!index)
        return std::nullopt;
    return engine.stores().ltvPlayerList.cell(*index, PlayerCell::Address);
}

ListShortcuts::ListShortcuts(Widgets widgets, const QueryEngine &engine, SelectedServerPanes &panes)
    : m_widgets(widgets)
    , m_engine(engine)
    , m_panes(panes)
{
}

void ListShortcuts::mPopSelServer_Click()
{
    const std::optional<QString> address
        = selectedPlayerServerAddress(m_widgets.lstPlayerList, m_engine);
    if (!address)
        return;
    ListView &servers = m_widgets.lstServerList;
    const ListModel &rows = servers.model();
    // Rows count from 1, since 0 means no selection. The first row with the address wins; without
    // a match the tab and the selection stay as they are.
    for (int row = 1; row <= rows.rowCount(); ++row) {
        if (rows.cell(row, ServerCell::Address) != *address)
            continue;
        m_widgets.tabSelect.setCurrentIndex(ServersTab);
        servers.selectRow(row);
        servers.scrollToRow(row);
        // Run after selectRow, so that the handler finds the new row selected.
        m_panes.lstServerList_Click();
        return;
    }
}

void ListShortcuts::lstServerList_KeyUp(int keyCode, int shift)
{
    const ListView &servers = m_widgets.lstServerList;
    if (isCtrlC(keyCode, shift)) {
        // Cleared before the selection is checked, so Ctrl+C with no row selected leaves the
        // clipboard empty and skips the click handler.
        QGuiApplication::clipboard()->clear();
        const int row = servers.selectedRow();
        if (row == 0)
            return;
        putOnClipboard(servers.model().cell(row, ServerCell::Address));
    }
    m_panes.lstServerList_Click();
}

void ListShortcuts::lstPlayerList_KeyUp(int keyCode, int shift)
{
    if (isCtrlC(keyCode, shift)) {
        QGuiApplication::clipboard()->clear();
        const std::optional<QString> address
            = selectedPlayerServerAddress(m_widgets.lstPlayerList, m_engine);
        if (!address)
            return;
        putOnClipboard(*address);
    }
    m_panes.lstPlayerList_Click();
}

void ListShortcuts::lvwPlayers_KeyUp(int, int)
{
    m_panes.lvwPlayers_Click();
}
