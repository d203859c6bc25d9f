#pragma once

#include <QPushButton>

// A command button whose caption wraps at word breaks onto as many lines as its height
// holds when one line does not fit; text() stays the caption as given.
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
