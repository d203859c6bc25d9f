#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <cstdint>

// One line of text with a colour of its own for every character. It paints the
// characters itself, one after another from a small left margin, and shows only what
// fits its width. It knows nothing of colour codes: it draws the caption and the colours
// it is given. Colours are 0x00BBGGRR; the high bit names a system colour.
class MulticolorLabel final : public QWidget {
    Q_OBJECT
public:
    static constexpr uint32_t ButtonFace = 0x8000000F;
    static constexpr uint32_t ButtonText = 0x80000012;

    explicit MulticolorLabel(QWidget *parent = nullptr);

    uint32_t backColour() const { return m_backColour; }
    void setBackColour(uint32_t colour);

    // Takes only the typeface of the given font; size and style stay.
    QFont captionFont() const { return font(); }
    void setCaptionFont(const QFont &typeface);

    QString caption() const { return m_caption; }
    // Keeps the colours of the characters that stay; new characters are black.
    void setCaption(const QString &caption);

    uint32_t defaultColour() const { return m_defaultColour; }
    void setDefaultColour(uint32_t colour) { m_defaultColour = colour; }

    // Index 1 is the first character; entry 0 exists once a caption was set and is never
    // drawn. An index outside the table reads as the default colour and is not written.
    uint32_t colour(qsizetype index) const;
    void setColour(qsizetype index, uint32_t colour);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fitHeightToFont();

    uint32_t m_backColour = ButtonFace;
    uint32_t m_defaultColour = ButtonText;
    QString m_caption;
    QList<uint32_t> m_colours; // empty until the first caption
};
