/*
 * Splits a framed area between two panes and lets the user drag the gap between them. Property
 * setters, resizing and showing lead to layoutPanes, which finds the current panes afresh and
 * either fills the area with one or places both. The size pane 1 has at that moment is the only
 * record of the split: pane 2 gets what remains. Dragging therefore changes the pane geometry
 * directly, and the next layout carries the result on. Calculations are in twips, and Axis
 * converts to pixels and hides which direction the panes run.
 */
#include "resizer.h"

#include "colourvalue.h"
#include "engine/twips.h"

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>

namespace {

// The lowest minimum setMinimumAt accepts, 6 pixels; both slots start with it.
constexpr int SmallestPaneMinimum = 90;
// A list view's border is hidden by placing it one pixel beyond each edge it touches.
constexpr int ListBorder = TwipsPerPixel;

bool isListView(const QWidget *pane)
{
    // Tables and trees derive from QAbstractItemView too and count as list views; a null pane
    // gives false.
    return qobject_cast<const QAbstractItemView *>(pane) != nullptr;
}

// Pane geometry in twips, named along the panes' axis (heights when stacked) and
// across it.
class Axis {
public:
    explicit Axis(bool stacked)
        : m_stacked(stacked)
    {
    }

    int position(const QWidget *pane) const
    {
        return pixelsToTwips(m_stacked ? pane->y() : pane->x());
    }
    int size(const QWidget *pane) const
    {
        return pixelsToTwips(m_stacked ? pane->height() : pane->width());
    }
    int along(const QPoint &pixels) const
    {
        return pixelsToTwips(m_stacked ? pixels.y() : pixels.x());
    }

    void place(QWidget *pane, int alongPos, int acrossPos, int alongSize, int acrossSize) const
    {
        if (m_stacked)
            pane->setGeometry(twipsToPixels(acrossPos), twipsToPixels(alongPos),
                twipsToPixels(acrossSize), twipsToPixels(alongSize));
        else
            pane->setGeometry(twipsToPixels(alongPos), twipsToPixels(acrossPos),
                twipsToPixels(alongSize), twipsToPixels(acrossSize));
    }
    void setSize(QWidget *pane, int twips) const
    {
        if (m_stacked)
            pane->resize(pane->width(), twipsToPixels(twips));
        else
            pane->resize(twipsToPixels(twips), pane->height());
    }
    void setPosition(QWidget *pane, int twips) const
    {
        if (m_stacked)
            pane->move(pane->x(), twipsToPixels(twips));
        else
            pane->move(twipsToPixels(twips), pane->y());
    }

private:
    bool m_stacked;
};

} // namespace

Resizer::Resizer(QWidget *parent)
    : QFrame(parent)
    , m_clientArea(new QWidget(this))
    , m_bar(new QLabel(m_clientArea))
{
    m_bar->setObjectName(QStringLiteral("lblResizer"));
    m_bar->setAutoFillBackground(true);
    m_bar->setBackgroundRole(QPalette::Button);
    // The bar is a plain label, so its mouse events are handled in eventFilter.
    m_bar->installEventFilter(this);
    applyFrame();
}

void Resizer::addPane(QWidget *pane)
{
    if (!pane)
        return;
    pane->setParent(m_clientArea);
    pane->raise();
    m_panes.append(pane);
    // setParent hides a widget, so it has to be shown again. A pane left hidden would also make
    // layoutBothPanes split the area in halves.
    pane->show();
}

void Resizer::setSeparatorSize(int twips)
{
    if (twips < TwipsPerPixel)
        return;
    m_separatorSize = twips;
    layoutPanes();
}

void Resizer::setOrientation(int orientation)
{
    m_orientation = orientation;
    layoutPanes();
}

void Resizer::setBorderStyle(int style)
{
    if (style != 0 && style != 1)
        return;
    m_borderStyle = style;
    applyFrame();
}

void Resizer::setInvertControls(bool invert)
{
    // Sizes stay with the panes: the layout starts from the size of the pane now at position 1.
    // Minimums and visible flags stay with their slots, so they change position along with the
    // panes.
    m_invertControls = invert;
    layoutPanes();
}

void Resizer::setBackColour(uint32_t colour)
{
    m_backColour = colour;
    update();
}

void Resizer::setAppearance(int appearance)
{
    if (appearance != 0 && appearance != 1)
        return;
    m_appearance = appearance;
    applyFrame();
}

void Resizer::setEnabled(bool enabled)
{
    // Enabling a parent does not enable a child that was disabled explicitly, so the bar and the
    // panes are set one by one. This also enables a pane that was disabled on its own.
    // QWidget::setEnabled is not virtual, so a call through a QWidget pointer does not come here.
    QFrame::setEnabled(enabled);
    m_bar->setEnabled(enabled);
    for (QWidget *pane : std::as_const(m_panes)) {
        if (pane)
            pane->setEnabled(enabled);
    }
}

int Resizer::control2SizeShortfall() const
{
    const Panes panes = gatherPanes();
    // With a separator of 45, a border of 2 pixels on each side (60 twips) and a list view as pane
    // 1, the result is 45 + 60 - 30 = 75. Asking for 3000 of an outer 6000 leaves pane 1 3000,
    // whose content ends at 2970, so pane 2 gets 5940 - 2970 - 45 = 2925.
    const int listRule = panes.first && isListView(panes.first) ? 2 * ListBorder : 0;
    return m_separatorSize + (outerExtent() - innerExtent()) - listRule;
}

int Resizer::slotAt(int position) const
{
    // Without inversion position 1 is slot A; with it both sides of the comparison are true, which
    // gives slot B.
    const bool firstSlot = (position == 1) != m_invertControls;
    return firstSlot ? SlotA : SlotB;
}

Resizer::Panes Resizer::gatherPanes() const
{
    Panes panes;
    for (QWidget *pane : m_panes) {
        // Skips panes that were destroyed or moved to another parent. Later panes then move up,
        // and a pane that moves up takes on the minimum and visible flag of its new slot.
        if (!pane || pane->parentWidget() != m_clientArea)
            continue;
        if (!panes.slotA) {
            panes.slotA = pane;
        } else {
            panes.slotB = pane;
            break;
        }
    }
    panes.first = m_invertControls ? panes.slotB : panes.slotA;
    panes.second = m_invertControls ? panes.slotA : panes.slotB;
    return panes;
}

QWidget *Resizer::paneAt(int position) const
{
    const Panes panes = gatherPanes();
    return position == 1 ? panes.first : panes.second;
}

QString Resizer::paneName(int position) const
{
    const QWidget *pane = paneAt(position);
    return pane ? pane->objectName() : QString();
}

int Resizer::paneSizeAt(int position) const
{
    const QWidget *pane = paneAt(position);
    return pane ? Axis(isStacked()).size(pane) : 0;
}

void Resizer::setMinimumAt(int position, int twips)
{
    if (twips < SmallestPaneMinimum)
        return;
    // Nothing is laid out here; the new minimum counts from the next layout or drag step.
    m_minimumSize[slotAt(position)] = twips;
}

void Resizer::setVisibleAt(int position, bool visible)
{
    const int slot = slotAt(position);
    m_visible[slot] = visible;
    // At least one slot stays visible: hiding one while the other is hidden brings the other back.
    if (!visible && !m_visible[1 - slot])
        m_visible[1 - slot] = true;
    layoutPanes();
}

void Resizer::setPaneSizeAt(int position, int twips)
{
    const Panes panes = gatherPanes();
    QWidget *target = position == 1 ? panes.first : panes.second;
    QWidget *other = position == 1 ? panes.second : panes.first;
    if (target) {
        // The minimum belongs to the slot with the position's number, not to the
        // pane now at that position, and bounds the size from both ends.
        const int minimum = m_minimumSize[position == 1 ? SlotA : SlotB];
        const int outer = outerExtent();
        int size = twips;
        if (size < minimum)
            size = minimum;
        else if (outer - minimum < size)
            size = outer - minimum;
        const Axis axis(isStacked());
        axis.setSize(target, size);
        // The layout starts from pane 1's size, so a size asked for pane 2 takes effect through
        // the remainder given to pane 1 here.
        if (other)
            axis.setSize(other, outer - size);
    }
    layoutPanes();
}

void Resizer::layoutPanes()
{
    m_clientArea->setGeometry(contentsRect());
    // The bar lies behind the panes and covers the whole area, so only the gap between the panes
    // shows it and takes the mouse. It stays put during a drag, which keeps pointer positions
    // comparable from one move to the next.
    m_bar->setGeometry(0, 0, width(), height());
    const Panes panes = gatherPanes();
    if (!panes.complete())
        return;
    if (!m_visible[SlotA])
        showOnePane(panes.slotA, panes.slotB);
    else if (!m_visible[SlotB])
        showOnePane(panes.slotB, panes.slotA);
    else
        layoutBothPanes(panes);
}

void Resizer::showOnePane(QWidget *hidden, QWidget *shown)
{
    // The hidden state left here is what layoutBothPanes later recognises, to start again from two
    // halves.
    hidden->hide();
    hidden->move(width(), hidden->y());
    shown->show();
    const QSize client = m_clientArea->size();
    // These are pixels, not twips: one pixel beyond each edge, hence two more in width and height.
    if (isListView(shown))
        shown->setGeometry(-1, -1, client.width() + 2, client.height() + 2);
    else
        shown->setGeometry(0, 0, client.width(), client.height());
}

void Resizer::layoutBothPanes(const Panes &panes)
{
    const int separator = m_separatorSize;
    const Axis axis(isStacked());
    if (panes.first->isHidden() || panes.second->isHidden()) {
        panes.first->show();
        panes.second->show();
        const int half = (outerExtent() - separator) / 2;
        axis.setSize(panes.first, half);
        axis.setSize(panes.second, half);
    }
    // An orientation other than the two known values leaves the panes where they are.
    if (m_orientation != StackedOrientation && m_orientation != SideBySideOrientation)
        return;
    m_bar->setCursor(isStacked() ? Qt::SizeVerCursor : Qt::SizeHorCursor);

    const int inner = innerExtent();
    const int across = pixelsToTwips(isStacked() ? m_clientArea->width() : m_clientArea->height());
    const int minimum1 = m_minimumSize[slotAt(1)];
    const int minimum2 = m_minimumSize[slotAt(2)];
    int size1 = axis.size(panes.first);
    if (size1 < minimum1)
        size1 = minimum1;
    else if (inner - size1 - separator < minimum2)
        size1 = inner - separator - minimum2;

    int end1 = 0;
    if (isListView(panes.first)) {
        axis.place(panes.first, -ListBorder, -ListBorder, size1, across + 2 * ListBorder);
        // Read back after placing, because setGeometry keeps to the widget's own size limits. A
        // list view of 1500 starts at -15 and its far border is hidden too, so its content ends at
        // 1470.
        end1 = axis.size(panes.first) - 2 * ListBorder;
    } else {
        axis.place(panes.first, 0, 0, size1, across);
        end1 = axis.size(panes.first);
    }
    const int size2 = inner - end1 - separator;
    if (isListView(panes.second))
        axis.place(panes.second, end1 + separator - ListBorder, -ListBorder, size2,
            across + 2 * ListBorder);
    else
        axis.place(panes.second, end1 + separator, 0, size2, across);
}

void Resizer::dragTo(const QPoint &pixels, Qt::MouseButtons buttons)
{
    // Moving the panes can dispatch further events; a move arriving meanwhile is dropped.
    if (m_dragBusy)
        return;
    // Cleared again on every way out, including the early return below.
    const QScopedValueRollback busy(m_dragBusy, true);
    const Panes panes = gatherPanes();
    // The left button must be the only one held.
    if (buttons != Qt::LeftButton || !panes.complete())
        return;

    const Axis axis(isStacked());
    const int pointer = axis.along(pixels);
    int &anchor = isStacked() ? m_anchor.ry() : m_anchor.rx();
    const int size1 = axis.size(panes.first);
    const int size2 = axis.size(panes.second);
    const int minimum1 = m_minimumSize[slotAt(1)];
    const int minimum2 = m_minimumSize[slotAt(2)];
    // At a minimum the anchor is shifted so that the delta just reaches it. With size1 120, anchor
    // 525, pointer 450 and a minimum of 90, the size would be 45; the anchor becomes 480, the
    // delta -30 and the size 90.
    if (size1 - anchor + pointer < minimum1)
        anchor = size1 + pointer - minimum1;
    if (size2 + anchor - pointer < minimum2)
        anchor = pointer + minimum2 - size2;
    const int delta = pointer - anchor;
    axis.setSize(panes.first, size1 + delta);
    // Pane 2 moves and shrinks by the same delta, so the gap and the far edge stay as they are.
    axis.setPosition(panes.second, axis.position(panes.second) + delta);
    axis.setSize(panes.second, size2 - delta);
    anchor = pointer;
    emit dragged();
}

void Resizer::applyFrame()
{
    if (m_borderStyle == 0) {
        setFrameStyle(QFrame::NoFrame);
    } else if (m_appearance == 1) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(2);
    } else {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
    }
    // The frame's width changes contentsRect, so the client area is fitted again; the panes wait
    // for the next layout.
    m_clientArea->setGeometry(contentsRect());
}

int Resizer::outerExtent() const
{
    // Includes the frame, unlike innerExtent; the two differ by 60 twips with a 2-pixel border.
    return pixelsToTwips(isStacked() ? height() : width());
}

int Resizer::innerExtent() const
{
    const QRect client = contentsRect();
    return pixelsToTwips(isStacked() ? client.height() : client.width());
}

void Resizer::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    layoutPanes();
}

void Resizer::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    layoutPanes();
}

void Resizer::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(m_backColour, QGuiApplication::palette()));
    // QFrame::paintEvent opens its own painter on this widget, so this one must be finished first.
    // The frame is drawn over the fill.
    painter.end();
    QFrame::paintEvent(event);
}

bool Resizer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_bar)
        return QFrame::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // Other buttons are swallowed too but leave the anchor alone.
        if (mouse->button() == Qt::LeftButton)
            m_anchor = mouse->position().toPoint() * TwipsPerPixel;
        return true;
    }
    if (event->type() == QEvent::MouseMove) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        dragTo(mouse->position().toPoint(), mouse->buttons());
        return true;
    }
    return QFrame::eventFilter(watched, event);
}
