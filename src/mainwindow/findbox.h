#pragma once

#include "lists/listfind.h"

#include <cstdint>

class HistoryBox;
class ListView;
class QLabel;
class QString;
class QTabWidget;
class SelectedServerPanes;
struct MainWindowTexts;

// Find as you type in the list of the current tab (lstPlayerList on tab 0, else
// lstServerList), on the shown text of each row, ignoring case: every change of the text
// searches from the top; "Find" and Enter search on from the row after the selection. A
// match is selected, scrolled into view and handled as if clicked; when nothing matches
// the box turns light red and the status line says so.
class FindBox {
public:
    struct Widgets {
        HistoryBox &cmbFind;
        QTabWidget &tabSelect;
        ListView &lstPlayerList;
        ListView &lstServerList;
        QLabel &lblStatus;
    };
    // themeTextBack: the window's ThemeTextBack, read at every search.
    FindBox(Widgets widgets, SelectedServerPanes &panes, const MainWindowTexts &texts,
        const uint32_t &themeTextBack);

    void cmbFind_Change();
    void cmbFind_Click();
    void cmdFind_Click();
    void cmbFind_KeyUp(int keyCode, int shift);

private:
    ListView &currentList() const;
    FindIndex &currentFindIndex();
    void clickCurrentList();
    void reportNotFound(ListView &list);

    Widgets m_widgets;
    SelectedServerPanes &m_panes;
    const MainWindowTexts &m_texts;
    const uint32_t &m_themeTextBack;
    FindIndex m_playerIndex;
    FindIndex m_serverIndex;
    // cmbFind.Tag: the next search starts after the selected row.
    bool m_findNext = false;
};
