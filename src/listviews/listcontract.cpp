#include "listcontract.h"

#include "lists/columnlayout.h"
#include "listviews/listview.h"
#include "platform/ui/popupmenu.h"

#include <QCursor>

#include <algorithm>

ListContract::ListContract(ListView &view, PopupRule rule, QMenu &menu, PopupMenuHost &popups,
    int &mouseColumn, std::function<void()> saveColumnOrders, QObject *parent)
    : QObject(parent)
    , m_view(view)
    , m_rule(rule)
    , m_menu(menu)
    , m_popups(popups)
    , m_mouseColumn(mouseColumn)
    , m_saveColumnOrders(std::move(saveColumnOrders))
{
    connect(&m_view, &ListView::mouseDown, this,
        [this](int button, int, int, int) { recordButton(button); });
    connect(&m_view, &ListView::mouseMove, this,
        [this](int, int, int xTwips, int) { trackPointer(xTwips); });
}

void ListContract::popupStep()
{
    const PopupDecision decision = popupDecision(m_rule, m_view.tag(), m_view.model().rowCount());
    if (!decision.showMenu)
        return;
    // The tag is reset after the menu call, and then only if the decision asks for it.
    m_popups.popup(m_menu, QCursor::pos());
    if (decision.resetTag)
        m_view.setTag(NoButtonTag);
}

bool ListContract::doubleClickActs() const
{
    return ::doubleClickActs(m_view.tag());
}

void ListContract::recordButton(int button)
{
    m_view.setTag(tagAfterMouseDown(button));
}

void ListContract::trackPointer(int xTwips)
{
    // The pointer arrives in the list's own coordinates; the columns start at the left of
    // its viewport (inside the frame) and move with the list's live scroll offset. That
    // offset is read here rather than a position recorded from the scroll bar: a recording
    // taken as each scroll step begins lags that step while the bar is held, and keyboard
    // and wheel scrolling, which move the columns too, would never be recorded.
    const int columnsOrigin = m_view.viewport()->x() - m_view.horizontalScrollValue();
    // With the viewport at x 1 and a scroll of 40 pixels, the origin is -39 pixels; a pointer at
    // 300 twips becomes 300 + 585 = 885, which is pixel 59 of the columns.
    const int x = xTwips - columnsOrigin * ListView::TwipsPerPixel;
    if (m_saveColumnOrders)
        m_saveColumnOrders();
    const QList<int> order = m_view.columnOrder();
    // Widths are indexed by column, while order is indexed by display position.
    QList<int> widths(m_view.model().columnCount());
    for (int column = 0; column < widths.size(); ++column)
        widths[column] = m_view.columnWidthTwips(column);
    // When no column lies at the position, the last one found stays in force.
    if (const std::optional<int> column = columnAtPosition(order, widths, x))
        m_mouseColumn = *column;
}

void restoreListColumnLayouts(std::span<const BoundList> lists)
{
    for (const BoundList &bound : lists) {
        const QList<int> widths = storedColumnWidths(bound.list);
        for (int column = 0; column < widths.size(); ++column)
            bound.view->setColumnWidth(column, widths[column]);
    }
    // The styles are added to the bits already set, so other bits survive.
    for (const int style : {ListView::HeaderDragDropStyle, ListView::FullRowSelectStyle}) {
        for (const BoundList &bound : lists)
            bound.view->setExtendedStyle(bound.view->extendedStyle() | style);
    }
    for (const BoundList &bound : lists)
        bound.view->setColumnOrder(storedColumnOrder(bound.list));
}

void saveListColumnOrders(std::span<const BoundList> lists)
{
    for (const BoundList &bound : lists)
        saveColumnOrder(bound.list, bound.view->columnOrder());
}

void saveListColumnWidths(std::span<const BoundList> lists)
{
    for (const BoundList &bound : lists) {
        // The smaller count keeps both sides in range: five known columns and three in the model
        // give three widths.
        QList<int> widths(std::min(columnCount(bound.list), bound.view->model().columnCount()));
        for (int column = 0; column < widths.size(); ++column)
            widths[column] = bound.view->columnWidth(column);
        saveColumnWidths(bound.list, widths);
    }
}
