/*
 * Paints a tab widget's tabs and page frame in one solid colour through a proxy style that the tab
 * widget owns. Both public functions fetch that style through styleOf, which creates and installs
 * it on first use, then change its fields and call refresh so that the new values are measured and
 * painted. The colour and the size flag live in the style object, so the two functions can be
 * called in either order and neither disturbs what the other has set.
 */
#include "tabstyle.h"

#include "controls/colourvalue.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>

namespace {

constexpr int LargeTabExtraHeight = 8;
constexpr int LargeTabExtraWidth = 24;
constexpr int UnselectedTabDrop = 2;
// A percentage for QColor::darker: 150 divides the brightness by 1.5, so a grey of 240 gets an
// outline of 160.
constexpr int OutlineDarkness = 150;

class TabStripStyle final : public QProxyStyle {
public:
    // QWidget::setStyle does not take ownership, so the parent set here is what deletes the style
    // together with the tab widget.
    explicit TabStripStyle(QWidget *owner) { setParent(owner); }

    QColor colour;
    bool largeTabs = false;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget) const override
    {
        const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option);
        // Only tabs along the top edge are drawn here, because the outline below leaves the lower
        // side open towards the page. Other shapes, and options that are not tab options, go to
        // the base style.
        if (element != CE_TabBarTabShape || !tab
            || (tab->shape != QTabBar::RoundedNorth && tab->shape != QTabBar::TriangularNorth)) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        const bool selected = tab->state & State_Selected;
        QRect shape = tab->rect;
        if (!selected)
            shape.setTop(shape.top() + UnselectedTabDrop);
        painter->save();
        painter->fillRect(shape, colour);
        painter->setPen(colour.darker(OutlineDarkness));
        painter->drawLine(shape.topLeft(), shape.bottomLeft());
        painter->drawLine(shape.topLeft(), shape.topRight());
        painter->drawLine(shape.topRight(), shape.bottomRight());
        // The selected tab gets no lower line, so it runs into the page beneath it.
        if (!selected)
            painter->drawLine(shape.bottomLeft(), shape.bottomRight());
        painter->restore();
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget) const override
    {
        if (element != PE_FrameTabWidget) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        painter->save();
        painter->fillRect(option->rect, colour);
        painter->setPen(colour.darker(OutlineDarkness));
        // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so a width
        // of 100 is cut to 99 to keep the right and bottom lines inside.
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
        const QWidget *widget) const override
    {
        QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_TabBarTab && largeTabs)
            result += QSize(LargeTabExtraWidth, LargeTabExtraHeight);
        return result;
    }
};

TabStripStyle &styleOf(QTabWidget &tabs)
{
    if (auto *existing = dynamic_cast<TabStripStyle *>(tabs.style()))
        return *existing;
    auto *style = new TabStripStyle(&tabs);
    // Gives setTabLook a valid colour to paint with when no theme colour has been set yet.
    style->colour = tabs.palette().color(QPalette::Button);
    tabs.setStyle(style);
    // A style set on a widget is not passed on to its children, so the bar needs it as well.
    tabs.tabBar()->setStyle(style);
    return *style;
}

void refresh(QTabWidget &tabs)
{
    // The bar caches its tab sizes; a style change has them measured and painted again.
    for (QWidget *part : {static_cast<QWidget *>(tabs.tabBar()), static_cast<QWidget *>(&tabs)}) {
        QEvent change(QEvent::StyleChange);
        QApplication::sendEvent(part, &change);
        part->update();
    }
}

} // namespace

void SubClassMe(QTabWidget &tabs, uint32_t solidColour)
{
    TabStripStyle &style = styleOf(tabs);
    style.colour = toQColor(solidColour, QApplication::palette(&tabs));
    // On the bar only: the pages' own buttons keep their colours.
    QPalette palette = tabs.tabBar()->palette();
    palette.setColor(QPalette::Window, style.colour);
    palette.setColor(QPalette::Button, style.colour);
    tabs.tabBar()->setPalette(palette);
    refresh(tabs);
}

void setTabLook(QTabWidget &tabs, int tabStyle)
{
    TabStripStyle &style = styleOf(tabs);
    style.largeTabs = tabStyle == 1;
    refresh(tabs);
}
