#pragma once

#include "lists/listcopy.h"
#include "lists/listid.h"

#include <QString>

#include <functional>
#include <span>

class ListView;

// A copy command of a list's popup menu, run against the view: every command but Copy
// Cell first saves the window's column orders (saveColumnOrders), so Copy Row and Copy All
// follow the columns as the user has arranged them; the text is built from the stored
// order of the list and put on the clipboard. A command that cannot act (no selected row,
// a mouse column outside the list) leaves the clipboard as it was.
struct ListCopySource {
    const ListView &view;
    ListId list;
    ColumnJoin columnJoin;
    std::span<const int> maskedColumns{};
};
void runListCopyCommand(const ListCopySource &source, CopyCommand command, int mouseColumn,
    const std::function<void()> &saveColumnOrders);

// Clears the clipboard, then puts the text on it as plain text.
void putOnClipboard(const QString &text);
