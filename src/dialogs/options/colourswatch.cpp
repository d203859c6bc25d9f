/*
 * Paints its colour inside a thin frame and reports a left click.
 */
#include "colourswatch.h"

#include "controls/colourvalue.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

ColourSwatch::ColourSwatch(QWidget *parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
}

void ColourSwatch::setBackColour(uint32_t colour)
{
    m_backColour = colour;
    update();
}

void ColourSwatch::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(contentsRect(), toQColor(m_backColour, QApplication::palette(this)));
    // Ended before the base class opens its own painter on this widget.
    painter.end();
    QFrame::paintEvent(event);
}

void ColourSwatch::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing outside the patch after pressing on it cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QFrame::mouseReleaseEvent(event);
}
