/*
 * Paints a one-pixel sunken frame and fills the inside in proportion to the value, as one solid
 * bar or as blocks. The minimum, maximum and value are stored as given and may be set in any
 * order; filledWidth deals with an empty range or a value outside it at paint time.
 */
#include "progressbar.h"

#include "colourvalue.h"

#include <QPainter>
#include <qdrawutil.h>

#include <cmath>

ProgressBar::ProgressBar(QWidget *parent)
    : QWidget(parent)
{
}

void ProgressBar::setMinimum(int minimum)
{
    m_minimum = minimum;
    update();
}

void ProgressBar::setMaximum(int maximum)
{
    m_maximum = maximum;
    update();
}

void ProgressBar::setValue(int value)
{
    m_value = value;
    update();
}

void ProgressBar::setScrolling(int style)
{
    m_scrolling = style == SmoothScrolling ? SmoothScrolling : SegmentedScrolling;
    update();
}

void ProgressBar::setBarColour(uint32_t colour)
{
    m_barColour = colour;
    update();
}

void ProgressBar::setBackColour(uint32_t colour)
{
    m_backColour = colour;
    update();
}

// The main window's bar: 2355 x 315 twips.
QSize ProgressBar::sizeHint() const
{
    return {157, 21};
}

QColor ProgressBar::resolved(uint32_t colour, QPalette::ColorRole defaultRole) const
{
    if (colour == DefaultColour)
        return palette().color(defaultRole);
    return toQColor(colour, palette());
}

int ProgressBar::filledWidth(int innerWidth) const
{
    if (m_maximum <= m_minimum || m_value <= m_minimum)
        return 0;
    if (m_value >= m_maximum)
        return innerWidth;
    // Taken in double because the differences could overflow an int. With a range of 0 to 100, a
    // value of 50 in 155 pixels gives 77.5, rounded to 78.
    const double fraction
        = (static_cast<double>(m_value) - m_minimum) / (static_cast<double>(m_maximum) - m_minimum);
    return static_cast<int>(std::lround(fraction * innerWidth));
}

void ProgressBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    qDrawShadePanel(&painter, rect(), palette(), true, 1);
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    painter.fillRect(inner, resolved(m_backColour, QPalette::Button));

    const int filled = filledWidth(inner.width());
    const QColor bar = resolved(m_barColour, QPalette::Highlight);
    if (m_scrolling == SmoothScrolling) {
        painter.fillRect(QRect(inner.left(), inner.top(), filled, inner.height()), bar);
        return;
    }
    constexpr int gap = 2;
    // An inner height of 19 gives blocks of 12, so one starts every 14 pixels. With 78 pixels
    // filled, the sixth starts at 70 and is drawn whole, past the 78; only the inner edge cuts a
    // block.
    const int block = qMax(2, inner.height() * 2 / 3);
    for (int x = 0; x < filled; x += block + gap)
        painter.fillRect(
            QRect(inner.left() + x, inner.top(), qMin(block, inner.width() - x), inner.height()),
            bar);
}
