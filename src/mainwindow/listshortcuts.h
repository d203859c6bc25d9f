#pragma once

#include <optional>

class ListView;
class QString;
class QTabWidget;
class QueryEngine;
class SelectedServerPanes;

// The players view's ways to its server: Select Server shows the selected player's server,
// selected, in the servers view; Ctrl+C in the server list or the all-players list puts
// the selected row's server address on the clipboard as it stands. Every key released in
// lstServerList, lstPlayerList or lvwPlayers runs that list's click handler, as a click
// would.
class ListShortcuts {
public:
    struct Widgets {
        QTabWidget &tabSelect;
        ListView &lstServerList;
        ListView &lstPlayerList;
    };
    ListShortcuts(Widgets widgets, const QueryEngine &engine, SelectedServerPanes &panes);

    void mPopSelServer_Click();
    void lstServerList_KeyUp(int keyCode, int shift);
    void lstPlayerList_KeyUp(int keyCode, int shift);
    void lvwPlayers_KeyUp(int keyCode, int shift);

private:
    Widgets m_widgets;
    const QueryEngine &m_engine;
    SelectedServerPanes &m_panes;
};

// The ltvPlayerList row of lstPlayerList's selected row, through the row's Tag; nullopt
// with no selected row or a Tag that names no store row.
std::optional<int> selectedPlayerStoreRow(const ListView &lstPlayerList, const QueryEngine &engine);
// Cell 11 of that store row: the address of the selected player's server.
std::optional<QString> selectedPlayerServerAddress(
    const ListView &lstPlayerList, const QueryEngine &engine);
