#pragma once

#include <QIcon>
#include <QString>

class QWidget;

// The program's icon groups, each drawn at 16 and 32 pixels: "ICB" and "ICC".
// An unknown name gives a null icon.
QIcon programIcon(const QString &iconName);

// Gives the window the icon group. With alsoTopOwner the window's top owner (the last
// window up its chain of parents, the window itself when it has none) gets it too;
// a window without owner then also makes it the application's icon, which windows
// without an icon of their own show.
void SetWindowIcons(QWidget *window, const QString &iconName, bool alsoTopOwner);
