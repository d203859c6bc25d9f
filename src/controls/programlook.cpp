/*
 * Sets the application-wide style, then derives the font from the current one.
 */
#include "programlook.h"

#include "designfont.h"

#include <QApplication>

void applyProgramLook()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setFont(designFont(QApplication::font()));
}
