/*
 * Resolves the stored colour against each widget's own palette and turns on background filling,
 * without which a plain child widget would not paint its Window colour.
 */
#include "themecolours.h"

#include "colourvalue.h"

#include <QWidget>

void setThemeBackColour(std::initializer_list<QWidget *> widgets, uint32_t frmBack)
{
    for (QWidget *widget : widgets) {
        QPalette palette = widget->palette();
        const QColor colour = toQColor(frmBack, palette);
        palette.setColor(QPalette::Window, colour);
        palette.setColor(QPalette::Button, colour);
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
    }
}
