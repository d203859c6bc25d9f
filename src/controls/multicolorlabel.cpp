/*
 * Paints one line of text character by character from a colour table one entry longer than the
 * caption. The setters for caption, colours and background only store state and schedule a
 * repaint; paintEvent reads it all back. The height follows the font, and the width is left to the
 * layout.
 */
#include "multicolorlabel.h"

#include "colourvalue.h"

#include <QEvent>
#include <QPainter>

namespace {

// The first character starts 3 pixels in from the label's left edge.
constexpr int LeftMarginPixels = 3;

} // namespace

MulticolorLabel::MulticolorLabel(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    fitHeightToFont();
}

void MulticolorLabel::setBackColour(uint32_t colour)
{
    m_backColour = colour;
    update();
}

void MulticolorLabel::setCaptionFont(const QFont &typeface)
{
    // Starts from the label's own font so that size and style survive; setFont then leads to
    // changeEvent, which refits the height.
    QFont own = font();
    own.setFamilies(typeface.families());
    setFont(own);
}

void MulticolorLabel::setCaption(const QString &caption)
{
    m_caption = caption;
    // A caption of 3 characters gets 4 entries, which keeps paintEvent's index i + 1 in range.
    // Colours cut off by a shorter caption are lost.
    m_colours.resize(caption.size() + 1, 0);
    update();
}

uint32_t MulticolorLabel::colour(qsizetype index) const
{
    if (index < 0 || index >= m_colours.size())
        return m_defaultColour;
    return m_colours[index];
}

void MulticolorLabel::setColour(qsizetype index, uint32_t colour)
{
    if (index < 0 || index >= m_colours.size())
        return;
    m_colours[index] = colour;
    update();
}

QSize MulticolorLabel::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    return {LeftMarginPixels + metrics.horizontalAdvance(m_caption), metrics.height()};
}

QSize MulticolorLabel::minimumSizeHint() const
{
    return {0, fontMetrics().height()};
}

void MulticolorLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(m_backColour, palette()));

    const QFontMetrics metrics = fontMetrics();
    // drawText takes the baseline, so the ascent puts the top of the text at the label's top edge.
    const int baseline = metrics.ascent();
    int left = LeftMarginPixels;
    for (qsizetype i = 0; i < m_caption.size() && left < width(); ++i) {
        const QString character(m_caption[i]);
        painter.setPen(toQColor(m_colours[i + 1], palette()));
        painter.drawText(left, baseline, character);
        left += metrics.horizontalAdvance(character);
    }
}

void MulticolorLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        fitHeightToFont();
    QWidget::changeEvent(event);
}

void MulticolorLabel::fitHeightToFont()
{
    setFixedHeight(fontMetrics().height());
    updateGeometry();
}
