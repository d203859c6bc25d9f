/*
 * Shows an image that its owner paints into and passes mouse and key input on as signals. The
 * constructor makes the image unless the size is empty, and paintEvent only copies it inside the
 * border, so a change made through image() needs an update() to be seen. The mouse handlers share
 * imagePosition(), which takes the border off.
 */
#include "coloursurface.h"

#include "colourpainters.h"
#include "platform/inputcodes.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFrame>

#include <cmath>

ColourSurface::ColourSurface(QSize imageSize, int border, QWidget *parent)
    : QWidget(parent)
    , m_border(border)
{
    if (!imageSize.isEmpty())
        m_image = newSurfaceImage(imageSize.width(), imageSize.height());
}

void ColourSurface::paintEvent(QPaintEvent *)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    if (m_border > 0) {
        QStyleOptionFrame frame;
        frame.initFrom(this);
        frame.lineWidth = m_border;
        frame.state |= QStyle::State_Sunken;
        style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);
    }
    painter.drawImage(QPoint(m_border, m_border), m_image);
}

QPoint ColourSurface::imagePosition(const QMouseEvent &event) const
{
    const QPointF position = event.position();
    // A bare cast would round towards zero: without a border, -0.5 must become -1, outside the
    // image, and not 0.
    return {static_cast<int>(std::floor(position.x())) - m_border,
        static_cast<int>(std::floor(position.y())) - m_border};
}

void ColourSurface::mousePressEvent(QMouseEvent *event)
{
    emit mousePressed(imagePosition(*event));
}

void ColourSurface::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMoved(imagePosition(*event));
}

void ColourSurface::mouseReleaseEvent(QMouseEvent *event)
{
    emit mouseReleased(imagePosition(*event));
}

void ColourSurface::keyPressEvent(QKeyEvent *event)
{
    // Every key also goes on to the window, so Escape still closes it.
    if (const int code = virtualKeyCode(event->key()))
        emit keyDown(code);
    QWidget::keyPressEvent(event);
}
