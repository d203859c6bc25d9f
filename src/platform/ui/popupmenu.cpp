/*
 * Runs the menu modally, so popup returns only after it closes.
 */
#include "popupmenu.h"

#include <QMenu>

void ScreenPopupMenuHost::popup(QMenu &menu, const QPoint &globalPos)
{
    menu.exec(globalPos);
}
