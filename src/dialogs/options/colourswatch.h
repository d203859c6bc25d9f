#pragma once

#include <QFrame>

#include <cstdint>

// A bordered patch showing a stored colour value; a left click emits clicked().
class ColourSwatch final : public QFrame {
    Q_OBJECT
public:
    explicit ColourSwatch(QWidget *parent = nullptr);

    uint32_t backColour() const { return m_backColour; }
    void setBackColour(uint32_t colour);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    uint32_t m_backColour = 0x8000000F;
};
