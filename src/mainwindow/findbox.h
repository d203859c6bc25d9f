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
    FindBox(Widgets widgets, SelectedServerPanes &panes, const MainWindowTexts &texts);

    // The box's background while a search finds or the box is empty: the current theme's
    // text-box background, handed on by each theme; before any the window-background
    // system colour.
    void setThemeTextBack(uint32_t colour) { m_themeTextBack = colour; }
    uint32_t themeTextBack() const { return m_themeTextBack; }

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
    uint32_t m_themeTextBack = 0x80000005;
    FindIndex m_playerIndex;
    FindIndex m_serverIndex;
    // cmbFind.Tag: the next search starts after the selected row.
    bool m_findNext = false;
};
