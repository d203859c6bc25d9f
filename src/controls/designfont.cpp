/*
 * Copies the base font, so weight and slant stay, then sets the families in order of preference
 * and a fixed pixel height.
 */
#include "designfont.h"

#include <QStringList>

namespace {

constexpr int DesignFontPixels = 11;
const QStringList DesignFontFamilies{
    QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial")};

} // namespace

QFont designFont(const QFont &base)
{
    QFont font = base;
    font.setFamilies(DesignFontFamilies);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(DesignFontPixels);
    return font;
}
