/*
 * Draws a centred, framed label whose background colour is set through its palette, and reports a
 * left click on it.
 */
#include "swatchlabel.h"

#include "controls/colourvalue.h"

#include <QApplication>
#include <QMouseEvent>

SwatchLabel::SwatchLabel(QWidget *parent)
    : QLabel(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAlignment(Qt::AlignCenter);
    setTextFormat(Qt::PlainText);
}

void SwatchLabel::setBackColour(uint32_t colour)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, toQColor(colour, QApplication::palette()));
    setPalette(colours);
    setAutoFillBackground(true);
}

void SwatchLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // The release must fall inside the label, so dragging off it before letting go cancels the
    // click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}
