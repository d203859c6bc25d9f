#pragma once

#include <QPushButton>

// A command button whose caption wraps onto a second line when it does not fit, as the
// captions of the original buttons do; text() stays the caption as given.
class CaptionButton final : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    static constexpr int CaptionFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    // Where the caption is drawn, with CaptionFlags.
    QRect captionArea() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
