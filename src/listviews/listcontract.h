#pragma once

#include "lists/buttonmemory.h"
#include "lists/listid.h"

#include <QObject>

#include <functional>
#include <span>

class ListView;
class PopupMenuHost;
class QMenu;

// The behaviour every list shares, wired to one ListView: the button memory in its Tag,
// the column under the pointer in its window's MouseColumn, the order saving on every
// mouse move, the popup step of its click and the gate of its double click.
class ListContract final : public QObject {
    Q_OBJECT

public:
    // mouseColumn is the window's MouseColumn (one per window, shared by its lists);
    // saveColumnOrders is the window's own order saving (SaveColumnOrders in the main
    // window, SaveColumnOrder in an editor), run on every mouse move over the list.
    ListContract(ListView &view, PopupRule rule, QMenu &menu, PopupMenuHost &popups,
        int &mouseColumn, std::function<void()> saveColumnOrders, QObject *parent = nullptr);

    // Ends (or, in lstServerList_Click, precedes the rest of) the list's click handler:
    // shows the popup menu at the pointer when the Tag and the rule allow it.
    void popupStep();
    // The list's double-click handler acts only when this holds.
    bool doubleClickActs() const;

private:
    void recordButton(int button);
    void trackPointer(int xTwips);

    ListView &m_view;
    PopupRule m_rule;
    QMenu &m_menu;
    PopupMenuHost &m_popups;
    int &m_mouseColumn;
    std::function<void()> m_saveColumnOrders;
};

// A list of a window with the identity its settings are stored under.
struct BoundList {
    ListView *view;
    ListId list;
};

// Widths, then header drag-and-drop, then full-row selection, then the order, each step
// for every list in turn, as a window does when it opens after creating its columns.
void restoreListColumnLayouts(std::span<const BoundList> lists);

// The current display order of each list into its <k>ColumnOrder<n> keys.
void saveListColumnOrders(std::span<const BoundList> lists);

// At close: the current width of every column into <k>ColumnWidth<c>; the window then
// saves the orders.
void saveListColumnWidths(std::span<const BoundList> lists);
