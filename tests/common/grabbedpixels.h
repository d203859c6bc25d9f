#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QWidget>

// The colour that most pixels of a control show as its window paints it (grabbed, so the
// style's own painting counts, not the palette the control was given).
inline QColor mostPaintedColour(QWidget &window, const QWidget &control)
{
    const QImage image = window.grab().toImage();
    const QRect area(control.mapTo(&window, QPoint(0, 0)), control.size());
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb most = 0;
    int mostCount = -1;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count) {
        if (count.value() > mostCount) {
            most = count.key();
            mostCount = count.value();
        }
    }
    return QColor::fromRgb(most);
}
