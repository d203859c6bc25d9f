#pragma once

#include "lists/listid.h"

class ListView;

// The header-click handler of any of the six lists: one stable sort by the column's
// padded key in the flipped direction, cells untouched, the direction and column saved
// under the list's sort prefix. An empty list ignores the click.
void sortByHeaderClick(ListView &view, ListId list, int column);

// Connects the view's header clicks to sortByHeaderClick.
void connectHeaderSort(ListView &view, ListId list);

// When the window opens: SortOrder, then SortKey, from the stored keys; a missing or
// insane value keeps the current one. Sorted is left as it is.
void restoreSort(ListView &view, ListId list);
