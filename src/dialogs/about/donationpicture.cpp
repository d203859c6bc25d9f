/*
 * Draws a rounded, gradient-filled button with centred text on a transparent pixmap, so the
 * corners show whatever lies behind.
 */
#include "donationpicture.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

QPixmap donationPicture()
{
    QPixmap picture(74, 24);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, picture.height());
    fill.setColorAt(0, QColor(255, 226, 130));
    fill.setColorAt(1, QColor(246, 172, 36));
    painter.setBrush(fill);
    painter.setPen(QPen(QColor(190, 120, 20), 1));
    // The half-pixel inset centres the one-pixel outline on whole pixels: horizontally it runs
    // from 0.5 to 73.5 in the 74-pixel picture, so no edge is cut off.
    painter.drawRoundedRect(QRectF(picture.rect()).adjusted(0.5, 0.5, -0.5, -0.5), 11, 11);
    QFont font = painter.font();
    font.setPixelSize(12);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(40, 50, 110));
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("Donate"));
    return picture;
}
