/*
 * Builds an icon from the resource files that exist for a name and hands it to a window, its top
 * owner and the application as asked.
 */
#include "windowicons.h"

#include <QApplication>
#include <QFile>
#include <QWidget>

QIcon programIcon(const QString &iconName)
{
    QIcon icon;
    for (const int size : {16, 32}) {
        const QString path = QStringLiteral(":/icons/%1-%2.png").arg(iconName).arg(size);
        if (QFile::exists(path))
            icon.addFile(path, QSize(size, size));
    }
    return icon;
}

void SetWindowIcons(QWidget *window, const QString &iconName, bool alsoTopOwner)
{
    if (!window)
        return;
    const QIcon icon = programIcon(iconName);
    if (icon.isNull())
        return;
    if (alsoTopOwner) {
        // window() may return a dialog that has a parent in another window, so the climb repeats
        // until a window has no parent.
        QWidget *owner = window->window();
        while (owner->parentWidget())
            owner = owner->parentWidget()->window();
        owner->setWindowIcon(icon);
        if (owner == window->window())
            QApplication::setWindowIcon(icon);
    }
    window->setWindowIcon(icon);
}
