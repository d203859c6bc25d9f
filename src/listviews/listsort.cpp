/*
 * Sorts a list on a header click and remembers the result for the next opening. A click flips the
 * model's direction, sorts by padded keys and saves direction and column; restoreSort later puts
 * those two values back into the model without sorting here.
 */
#include "listsort.h"

#include "engine/settingkeys.h"
#include "engine/settingsstore.h"
#include "lists/sortkeys.h"
#include "lists/storednumber.h"
#include "listviews/listview.h"

namespace {

// Holds the list's repaints for the length of a sort, and gives back what it found.
class RedrawLock {
public:
    explicit RedrawLock(ListView &view)
        : m_view(view)
        , m_wasEnabled(view.updatesEnabled())
    {
        m_view.setUpdatesEnabled(false);
    }
    // Restoring the found state matters because the list may already be holding its repaints while
    // rows arrive; a plain enable would end that hold early.
    ~RedrawLock() { m_view.setUpdatesEnabled(m_wasEnabled); }
    RedrawLock(const RedrawLock &) = delete;
    RedrawLock &operator=(const RedrawLock &) = delete;

private:
    ListView &m_view;
    bool m_wasEnabled;
};

}

void sortByHeaderClick(ListView &view, ListId list, int column)
{
    ListModel &model = view.model();
    if (model.rowCount() == 0 || column < 0 || column >= model.columnCount())
        return;
    const RedrawLock lock(view);
    // Order 0 becomes 1 and 1 becomes 0, whichever column was sorted before.
    const int order = (model.sortOrder() + 1) % 2;
    const SortKeyKind kind = sortKeyKind(list, column);
    model.sortBy(
        column, order, [kind](const QString &cell) { return paddedSortKey(kind, cell); },
        staysSortedAfterHeaderSort(kind));
    const QString prefix = sortPrefix(list);
    MasterQuery::saveSetting(SettingKeys::sortOrderKey(prefix), order);
    MasterQuery::saveSetting(SettingKeys::sortKeyKey(prefix), column);
}

void connectHeaderSort(ListView &view, ListId list)
{
    QObject::connect(&view, &ListView::columnClick, &view,
        [&view, list](int column) { sortByHeaderClick(view, list, column); });
}

void restoreSort(ListView &view, ListId list)
{
    ListModel &model = view.model();
    const QString prefix = sortPrefix(list);
    const int order = model.sortOrder();
    // The current direction serves both as the default and as the fallback when no usable number
    // comes back.
    model.setSortOrder(
        storedWholeNumber(SettingKeys::sortOrderKey(prefix), order, 0, 1).value_or(order));
    const int key = model.sortKey();
    // The upper bound is the last column index.
    model.setSortKey(
        storedWholeNumber(SettingKeys::sortKeyKey(prefix), key, 0, columnCount(list) - 1)
            .value_or(key));
}
