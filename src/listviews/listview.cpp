#include "listview.h"

#include "controls/controlcolours.h"
#include "lists/columnlayout.h"
#include "platform/inputcodes.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>
#include <span>
#include <utility>

namespace {

constexpr int LeftButton = 1;
constexpr int RepaintIntervalMs = 100;
constexpr int RowPaddingPixels = 4;

} // namespace

ListView::ListView(QWidget *parent)
    : QTableView(parent)
{
    QTableView::setModel(&m_model);
    verticalHeader()->setModel(&m_rowCountMirror);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + RowPaddingPixels);
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    // Columns are left-aligned, titles included, as the lists always were.
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setShowGrid(false);
    setWordWrap(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    viewport()->setMouseTracking(true);
    applySelectionStyle();

    m_repaintThrottle.setSingleShot(true);
    m_repaintThrottle.setInterval(RepaintIntervalMs);
    connect(&m_repaintThrottle, &QTimer::timeout, this, &ListView::releaseRepaints);
    connect(
        &m_model, &QAbstractItemModel::rowsInserted, this, &ListView::holdRepaintsWhileRowsArrive);
    const auto needsFullLayout = [this] { m_pendingLayout = PendingLayout::Full; };
    connect(&m_model, &QAbstractItemModel::rowsRemoved, this, needsFullLayout);
    connect(&m_model, &QAbstractItemModel::rowsMoved, this, needsFullLayout);
    connect(&m_model, &QAbstractItemModel::columnsInserted, this, needsFullLayout);
    connect(&m_model, &QAbstractItemModel::columnsRemoved, this, needsFullLayout);
    connect(&m_model, &QAbstractItemModel::layoutChanged, this, needsFullLayout);
    connect(&m_model, &QAbstractItemModel::modelReset, this, needsFullLayout);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &ListView::columnClick);
}

void ListView::addColumn(const QString &key, const QString &title, int widthPixels)
{
    m_model.addColumn(key, title);
    setColumnWidth(m_model.columnCount() - 1, widthPixels);
}

int ListView::columnWidth(int c) const
{
    return QTableView::columnWidth(c);
}

void ListView::setColumnWidth(int c, int widthPixels)
{
    // An unknown column is ignored and a negative width becomes 0, so stored values can be passed
    // in unchecked.
    if (c >= 0 && c < m_model.columnCount())
        QTableView::setColumnWidth(c, std::max(0, widthPixels));
}

int ListView::columnWidthTwips(int c) const
{
    return columnWidth(c) * TwipsPerPixel;
}

QList<int> ListView::columnOrder() const
{
    QList<int> order;
    for (int visual = 0; visual < m_model.columnCount(); ++visual)
        order.append(horizontalHeader()->logicalIndex(visual));
    return order;
}

void ListView::setColumnOrder(const QList<int> &order)
{
    if (!isColumnPermutation(
            std::span<const int>(order.constData(), order.size()), m_model.columnCount()))
        return;
    QHeaderView *header = horizontalHeader();
    // Positions left of visual are already final. The section's place is looked up anew each time
    // because earlier moves shift the others: for order 2, 0, 1 the first move brings column 2 to
    // the front, and the rest then already fit.
    for (int visual = 0; visual < order.size(); ++visual)
        header->moveSection(header->visualIndex(order[visual]), visual);
}

void ListView::setExtendedStyle(int bits)
{
    m_extendedStyle = bits;
    // Dragging headers is tied to its style bit, so clearing the bit also stops it.
    horizontalHeader()->setSectionsMovable((bits & HeaderDragDropStyle) != 0);
    applySelectionStyle();
}

void ListView::applySelectionStyle()
{
    setSelectionBehavior((m_extendedStyle & FullRowSelectStyle) != 0
            ? QAbstractItemView::SelectRows
            : QAbstractItemView::SelectItems);
}

int ListView::selectedRow() const
{
    const QItemSelection selection = selectionModel()->selection();
    // Qt's row 0 is reported as 1, which leaves 0 free to mean no selection.
    return selection.isEmpty() ? 0 : selection.first().top() + 1;
}

void ListView::selectRow(int i)
{
    if (i < 1 || i > m_model.rowCount())
        return;
    QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect;
    // Without the full-row style just the cell in column 0 is selected.
    if (selectionBehavior() == QAbstractItemView::SelectRows)
        flags |= QItemSelectionModel::Rows;
    selectionModel()->setCurrentIndex(m_model.index(i - 1, 0), flags);
}

void ListView::deselectAll()
{
    selectionModel()->clearSelection();
}

void ListView::scrollToRow(int i)
{
    if (i < 1 || i > m_model.rowCount())
        return;
    // The scroll range follows newly added rows only at the next layout pass.
    executeDelayedItemsLayout();
    scrollTo(m_model.index(i - 1, 0), QAbstractItemView::EnsureVisible);
}

int ListView::rowTop(int i) const
{
    if (i < 1 || i > m_model.rowCount())
        return 0;
    // Qt gives the row's position within the viewport; mapping adds the header and frame above it.
    // It may be negative for a row scrolled off the top.
    return viewport()->mapTo(this, QPoint(0, rowViewportPosition(i - 1))).y();
}

int ListView::rowHeight(int i) const
{
    return i >= 1 && i <= m_model.rowCount() ? QTableView::rowHeight(i - 1) : 0;
}

int ListView::horizontalScrollValue() const
{
    return horizontalScrollBar()->value();
}

int ListView::horizontalScrollMaximum() const
{
    return horizontalScrollBar()->maximum();
}

void ListView::setBackColour(uint32_t colour)
{
    m_backColour = colour;
    ::setBackColour(*this, colour);
}

void ListView::setForeColour(uint32_t colour)
{
    m_foreColour = colour;
    ::setForeColour(*this, colour);
}

void ListView::rowsInserted(const QModelIndex &parent, int start, int end)
{
    // A hidden view restarts a fetch-more timer at every insertion; the list model never
    // fetches more, so only a shown view has work here (its editors' places).
    if (isVisible())
        QTableView::rowsInserted(parent, start, end);
}

void ListView::doItemsLayout()
{
    const PendingLayout pending = std::exchange(m_pendingLayout, PendingLayout::None);
    // Rows put in below the last one shown change no shown pixel of the rows area, only
    // the scroll range. Laying the list out anew and repainting it for every reply would be
    // most of what a list costs while a query runs; the range waits for the interval's end.
    if (pending == PendingLayout::UnseenRows && m_repaintThrottle.isActive()) {
        m_scrollRangeOwed = true;
        return;
    }
    m_scrollRangeOwed = false;
    QTableView::doItemsLayout();
}

void ListView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    // A row that just arrived is only reached within a scroll range that holds it.
    placeOwedScrollRange();
    QTableView::scrollTo(index, hint);
}

void ListView::placeOwedScrollRange()
{
    if (std::exchange(m_scrollRangeOwed, false))
        updateGeometries();
}

bool ListView::rowShown(int first) const
{
    // Every row has the header's one fixed height, so the scroll position tells the rows
    // shown without asking the header, which would place all its sections anew first.
    const int height = std::max(1, verticalHeader()->defaultSectionSize());
    const int scrolled = verticalScrollBar()->value();
    const int bottom = viewport()->height() - 1;
    const int lastShown = verticalScrollMode() == ScrollPerItem ? scrolled + bottom / height
                                                                : (scrolled + bottom) / height;
    return first <= lastShown;
}

void ListView::keyPressEvent(QKeyEvent *event)
{
    // QAbstractItemView copies the current cell on Ctrl+C; the lists' own key handlers
    // decide what Ctrl+C copies.
    if (event->matches(QKeySequence::Copy)) {
        // Accepting the event also keeps it from passing on to the parent widget. The key's
        // release still emits keyUp.
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void ListView::keyReleaseEvent(QKeyEvent *event)
{
    // A held key repeats its releases; skipping those leaves one keyUp for the real one.
    if (!event->isAutoRepeat())
        emit keyUp(virtualKeyCode(event->key()), shiftBits(event->modifiers()));
    QTableView::keyReleaseEvent(event);
}

void ListView::emitMouseEvent(
    void (ListView::*signal)(int, int, int, int), int button, const QMouseEvent *event)
{
    // Qt reports the position within the viewport. At x 10 in a viewport that starts at x 1, the
    // signal carries 11 * 15 = 165 twips.
    const QPoint inList = viewport()->mapTo(this, event->position().toPoint());
    emit(this->*signal)(button, shiftBits(event->modifiers()), inList.x() * TwipsPerPixel,
        inList.y() * TwipsPerPixel);
}

void ListView::mousePressEvent(QMouseEvent *event)
{
    press(event, false);
}

void ListView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Handled as a press (Qt's own double-click handling would press a second time over
    // empty area), then the double click; the release that follows is no click.
    press(event, true);
    emit dblClick();
}

void ListView::press(QMouseEvent *event, bool endsDoubleClick)
{
    const int button = buttonBits(event->button());
    // Stored before the signal and Qt's handling; -1 stands for the area below the rows.
    m_pressedRow = rowAt(event->position().toPoint().y());
    m_releaseEndsDoubleClick = endsDoubleClick;
    // Emitted before Qt changes the selection, so a handler still sees the previous one.
    emitMouseEvent(&ListView::mouseDown, button, event);
    QTableView::mousePressEvent(event);
    // Other buttons select the row under the pointer too, so a menu opened by the click acts on
    // that row. Over empty area this step changes nothing.
    if (button != LeftButton && *m_pressedRow >= 0)
        selectRow(*m_pressedRow + 1);
}

void ListView::mouseReleaseEvent(QMouseEvent *event)
{
    QTableView::mouseReleaseEvent(event);
    // Taking the value out means one press can yield at most one click; a release without a
    // recorded press yields none.
    const std::optional<int> pressedRow = std::exchange(m_pressedRow, std::nullopt);
    if (!pressedRow || std::exchange(m_releaseEndsDoubleClick, false))
        return;
    const int releasedRow = rowAt(event->position().toPoint().y());
    // Pressing row 3 and releasing on row 5 is no click, but releasing on row 3 or below the last
    // row is. A press on empty area needs a release there as well.
    if (releasedRow == *pressedRow || releasedRow < 0)
        emit click();
}

void ListView::mouseMoveEvent(QMouseEvent *event)
{
    // A move has no button of its own, so the buttons held during it are reported.
    emitMouseEvent(&ListView::mouseMove, buttonBits(event->buttons()), event);
    QTableView::mouseMoveEvent(event);
}

void ListView::holdRepaintsWhileRowsArrive(const QModelIndex &parent, int first)
{
    if (parent.isValid())
        return;
    const bool shown = rowShown(first);
    if (shown)
        m_pendingLayout = PendingLayout::Full;
    else if (m_pendingLayout == PendingLayout::None)
        m_pendingLayout = PendingLayout::UnseenRows;
    // The first arrival paints at once; later ones shown wait for the interval to end.
    if (!m_repaintThrottle.isActive()) {
        m_repaintThrottle.start();
        return;
    }
    if (shown && updatesEnabled())
        setUpdatesEnabled(false);
}

void ListView::releaseRepaints()
{
    placeOwedScrollRange();
    if (!updatesEnabled())
        setUpdatesEnabled(true);
}
