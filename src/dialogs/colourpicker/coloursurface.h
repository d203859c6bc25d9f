#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

// A drawing surface of the colour picker with a persistent image: painting goes into the
// image and a redraw shows it. Mouse positions are reported in whole pixels of the image
// (the origin at its top left, inside the border); keys as virtual-key codes. A
// surface without an image is a transparent area that only takes the mouse.
class ColourSurface final : public QWidget {
    Q_OBJECT
public:
    ColourSurface(QSize imageSize, int border, QWidget *parent);

    QImage &image() { return m_image; }
    const QImage &image() const { return m_image; }
    int border() const { return m_border; }

signals:
    void mousePressed(QPoint position);
    void mouseMoved(QPoint position);
    void mouseReleased(QPoint position);
    void keyDown(int keyCode);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPoint imagePosition(const QMouseEvent &event) const;

    QImage m_image;
    int m_border;
};
