#include "findbox.h"

#include "controls/controlcolours.h"
#include "controls/historybox.h"
#include "engine/entryhistory.h"
#include "lists/listfind.h"
#include "listviews/listview.h"
#include "localisation/mainwindowtexts.h"
#include "query/querystate.h"
#include "selectedserverpanes.h"

#include <QLabel>
#include <QTabWidget>

namespace {

constexpr int PlayersTab = 0;
constexpr int EnterKey = 13;
constexpr uint32_t NotFoundBack = 0x6666FF; // red 255, green 102, blue 102

}

FindBox::FindBox(Widgets widgets, SelectedServerPanes &panes, const MainWindowTexts &texts)
    : m_widgets(widgets)
    , m_panes(panes)
    , m_texts(texts)
    , m_playerIndex(widgets.lstPlayerList.model())
    , m_serverIndex(widgets.lstServerList.model())
{
}

ListView &FindBox::currentList() const
{
    return m_widgets.tabSelect.currentIndex() == PlayersTab ? m_widgets.lstPlayerList
                                                            : m_widgets.lstServerList;
}

FindIndex &FindBox::currentFindIndex()
{
    return m_widgets.tabSelect.currentIndex() == PlayersTab ? m_playerIndex : m_serverIndex;
}

void FindBox::clickCurrentList()
{
    if (m_widgets.tabSelect.currentIndex() == PlayersTab)
        m_panes.lstPlayerList_Click();
    else
        m_panes.lstServerList_Click();
}

void FindBox::cmbFind_Change()
{
    ListView &list = currentList();
    const QString text = m_widgets.cmbFind.currentText();
    if (text.isEmpty()) {
        list.deselectAll();
        m_panes.ClearNameLabels();
        setBackColour(m_widgets.cmbFind, m_themeTextBack);
        m_widgets.lblStatus.clear();
        m_widgets.lblStatus.hide();
        return;
    }

    int start = 1;
    if (m_findNext) {
        const int selected = list.selectedRow();
        if (selected == 0) {
            m_findNext = false;
            return;
        }
        // With 10 rows, a selection on row 4 starts the search at row 5, and a selection on row 10
        // starts it at row 1 again.
        start = selected + 1 > list.model().rowCount() ? 1 : selected + 1;
    }

    const QString key = findKey(text);
    // Runs at most twice: a failed search from a later row is repeated from row 1, and a failed
    // search from row 1 is reported. The second run can come back to the selected row when it is
    // the only match.
    for (;;) {
        if (const int match = currentFindIndex().findRow(key, start); match != 0) {
            list.selectRow(match);
            list.scrollToRow(match);
            setBackColour(m_widgets.cmbFind, m_themeTextBack);
            // Called after the selection has moved, so the click handler finds the match as the
            // selected row.
            clickCurrentList();
            break;
        }
        // One wrap-around.
        if (start > 1) {
            start = 1;
            continue;
        }
        reportNotFound(list);
        break;
    }
    m_findNext = false;
}

void FindBox::reportNotFound(ListView &list)
{
    list.deselectAll();
    m_panes.ClearNameLabels();
    setBackColour(m_widgets.cmbFind, NotFoundBack);
    m_widgets.lblStatus.setText(m_texts.TextNotFoundText);
    setForeColour(m_widgets.lblStatus, StatusRed);
    m_widgets.lblStatus.show();
}

void FindBox::cmbFind_Click()
{
    cmbFind_Change();
}

void FindBox::cmdFind_Click()
{
    m_findNext = true;
    m_widgets.cmbFind.applyEnterRule();
    cmbFind_Change();
}

void FindBox::cmbFind_KeyUp(int keyCode, int)
{
    // Enter needs no history rule here, because cmdFind_Click applies it before searching.
    if (keyCode == EnterKey)
        cmdFind_Click();
    else if (EntryHistory::isRemovalKey(keyCode))
        m_widgets.cmbFind.applyRemovalRule();
}
