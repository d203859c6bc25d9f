/*
 * Saves the column orders when the command needs them, builds the text from the model and the
 * stored order, and hands it to the clipboard.
 */
#include "listcopycommand.h"

#include "lists/columnlayout.h"
#include "listviews/listview.h"

#include <QClipboard>
#include <QGuiApplication>

void runListCopyCommand(const ListCopySource &source, CopyCommand command, int mouseColumn,
    const std::function<void()> &saveColumnOrders)
{
    if (command != CopyCommand::Cell && saveColumnOrders)
        saveColumnOrders();
    // Read after the save above, since an earlier read would miss columns just moved.
    const QList<int> order = storedColumnOrder(source.list);
    const CopyRequest request{command, order, source.view.selectedRow(), mouseColumn,
        source.columnJoin, source.maskedColumns};
    if (const std::optional<QString> text = listCopyText(source.view.model(), request))
        putOnClipboard(*text);
}

void putOnClipboard(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}
