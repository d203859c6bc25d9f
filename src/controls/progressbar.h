#pragma once

#include "engine/colourvalue.h"

#include <QWidget>

#include <cstdint>

// A progress bar drawn by itself, smooth or in segments, in colours given as stored
// colour values (0x00BBGGRR, a system colour, or 0xFF000000 for the default: the
// palette's highlight for the bar, its button face for the background).
class ProgressBar final : public QWidget {
    Q_OBJECT

public:
    static constexpr int SegmentedScrolling = 0;
    static constexpr int SmoothScrolling = 1;
    static constexpr uint32_t DefaultColour = ColourValue::DefaultColour;

    explicit ProgressBar(QWidget *parent = nullptr);

    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    int value() const { return m_value; }
    void setMinimum(int minimum);
    void setMaximum(int maximum);
    void setValue(int value);

    // 1 smooth; any other value segmented.
    int scrolling() const { return m_scrolling; }
    void setScrolling(int style);

    uint32_t barColour() const { return m_barColour; }
    uint32_t backColour() const { return m_backColour; }
    void setBarColour(uint32_t colour);
    void setBackColour(uint32_t colour);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor resolved(uint32_t colour, QPalette::ColorRole defaultRole) const;
    int filledWidth(int innerWidth) const;

    int m_minimum = 0;
    int m_maximum = 100;
    int m_value = 0;
    int m_scrolling = SegmentedScrolling;
    uint32_t m_barColour = DefaultColour;
    uint32_t m_backColour = DefaultColour;
};
