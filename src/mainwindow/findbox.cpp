#include "findbox.h"

#include "controls/colourvalue.h"
#include "controls/historybox.h"
#include "engine/entryhistory.h"
#include "listviews/listview.h"
#include "localisation/mainwindowtexts.h"
#include "query/querystate.h"
#include "selectedserverpanes.h"

#include <QApplication>
#include <QLabel>
#include <QTabWidget>

namespace {

constexpr int PlayersTab = 0;
constexpr int EnterKey = 13;
constexpr uint32_t NotFoundBack = 0x6666FF; // red 255, green 102, blue 102

// Whether text, lower-cased character by character, starts with lowered at position at.
bool matchesAt(QStringView text, QStringView lowered, qsizetype at)
{
    for (qsizetype i = 0; i < lowered.size(); ++i) {
        if (text[at + i].toLower() != lowered[i])
            return false;
    }
    return true;
}

bool startsWithLowered(QStringView text, QStringView lowered)
{
    return text.size() >= lowered.size() && matchesAt(text, lowered, 0);
}

bool containsLowered(QStringView text, QStringView lowered)
{
    for (qsizetype at = 0; at + lowered.size() <= text.size(); ++at) {
        if (matchesAt(text, lowered, at))
            return true;
    }
    return false;
}

void setStatusColour(QLabel &label, uint32_t colour)
{
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, toQColor(colour, QApplication::palette()));
    label.setPalette(palette);
}

}

FindBox::FindBox(Widgets widgets, SelectedServerPanes &panes, const MainWindowTexts &texts,
    const uint32_t &themeTextBack)
    : m_widgets(widgets)
    , m_panes(panes)
    , m_texts(texts)
    , m_themeTextBack(themeTextBack)
{
}

ListView &FindBox::currentList() const
{
    return m_widgets.tabSelect.currentIndex() == PlayersTab ? m_widgets.lstPlayerList
                                                            : m_widgets.lstServerList;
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
        setBoxColour(m_themeTextBack);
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
        start = selected + 1 > list.model().rowCount() ? 1 : selected + 1;
    }

    // Lower-cased character by character, as each row's text is in the comparison.
    QString lowered = text;
    for (QChar &ch : lowered)
        ch = ch.toLower();
    for (;;) {
        if (const int match = search(list, lowered, start); match != 0) {
            list.selectRow(match);
            list.scrollToRow(match);
            setBoxColour(m_themeTextBack);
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

int FindBox::search(const ListView &list, const QString &lowered, int start) const
{
    // The prefix pass over the rows from start, then the substring pass over the same rows.
    const ListModel &rows = list.model();
    for (int row = start; row <= rows.rowCount(); ++row) {
        if (startsWithLowered(rows.cell(row, 0), lowered))
            return row;
    }
    for (int row = start; row <= rows.rowCount(); ++row) {
        if (containsLowered(rows.cell(row, 0), lowered))
            return row;
    }
    return 0;
}

void FindBox::reportNotFound(ListView &list)
{
    list.deselectAll();
    m_panes.ClearNameLabels();
    setBoxColour(NotFoundBack);
    m_widgets.lblStatus.setText(m_texts.TextNotFoundText);
    setStatusColour(m_widgets.lblStatus, StatusRed);
    m_widgets.lblStatus.show();
}

void FindBox::setBoxColour(uint32_t colour)
{
    HistoryBox &box = m_widgets.cmbFind;
    QPalette palette = box.palette();
    palette.setColor(QPalette::Base, toQColor(colour, QApplication::palette()));
    box.setPalette(palette);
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
    if (keyCode == EnterKey)
        cmdFind_Click();
    else if (EntryHistory::isRemovalKey(keyCode))
        m_widgets.cmbFind.applyRemovalRule();
}
