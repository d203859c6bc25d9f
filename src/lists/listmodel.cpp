/*
 * Holds the rows of a list for Qt's views and can keep them ordered by the folded text of one
 * column. Callers count rows from 1, while Qt's indexes and m_rows count from 0, so the methods
 * convert between the two. While m_sorted is on, addRow looks up the place of a new row; otherwise
 * the row goes to the end. sortRows reorders what is there and emits rowsReordered, from which
 * FindIndex follows the new order.
 */
#include "listmodel.h"

#include "lists/foldedorder.h"

namespace {

// Grows the list just far enough for c, which must not be negative: storing at 3 in a list of one
// gives four entries, with 1 and 2 empty.
void storeAt(QStringList &list, int c, const QString &text)
{
    if (list.size() <= c)
        list.resize(c + 1);
    list[c] = text;
}

} // namespace

ListModel::ListModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void ListModel::addColumn(const QString &key, const QString &title)
{
    const int c = columnCount();
    beginInsertColumns({}, c, c);
    m_columns.push_back({key, title});
    endInsertColumns();
}

void ListModel::setColumnTitle(int c, const QString &title)
{
    if (c < 0 || c >= columnCount())
        return;
    m_columns[c].title = title;
    emit headerDataChanged(Qt::Horizontal, c, c);
}

// Stops at the shorter of the two: surplus titles are dropped, and columns without a new title
// keep theirs.
void ListModel::setColumnTitles(const QStringList &titles)
{
    for (int c = 0; c < columnCount() && c < titles.size(); ++c)
        setColumnTitle(c, titles[c]);
}

QString ListModel::columnKey(int c) const
{
    return c >= 0 && c < columnCount() ? m_columns[c].key : QString();
}

QString ListModel::columnTitle(int c) const
{
    return c >= 0 && c < columnCount() ? m_columns[c].title : QString();
}

const QString &ListModel::keyText(const ListRow &row) const
{
    return row.cell(m_sortKey);
}

int ListModel::insertPosition(QStringView key) const
{
    // Upper bound in the current direction: a new row goes after its equals.
    return m_rows.partitionPoint([&](const ListRow &row) {
        // True for the rows that belong behind the new one. Adding "B" to a, b, b, c in ascending
        // order, it first holds at c, index 3. This relies on the rows already being in the
        // current order.
        const int comparison = compareFolded(key, keyText(row));
        return m_sortOrder == Order::Ascending ? comparison < 0 : comparison > 0;
    });
}

int ListModel::addRow(ListRow row)
{
    row.id = m_nextId++;
    // The place has to be known before beginInsertRows announces it, and the key read before the
    // row is moved away.
    const int position = m_sorted ? insertPosition(keyText(row)) : rowCount();
    beginInsertRows({}, position, position);
    m_rows.insert(position, std::move(row));
    endInsertRows();
    return position + 1;
}

int ListModel::addRow(const QStringList &cells, const QString &tag)
{
    return addRow(ListRow{.cells = cells, .tag = tag});
}

void ListModel::addRows(std::vector<ListRow> rows)
{
    // In a sorted list each row may land somewhere else, so each gets its own insertion signal; an
    // unsorted list announces one range at the end.
    if (m_sorted) {
        for (ListRow &row : rows)
            addRow(std::move(row));
        return;
    }
    // An empty batch has no valid range to announce, as last would come before first.
    if (rows.empty())
        return;
    const int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
    for (ListRow &row : rows) {
        row.id = m_nextId++;
        m_rows.insert(rowCount(), std::move(row));
    }
    endInsertRows();
}

// Element n of the result is the index in rows of the row that goes to place n. The keys are views
// into the rows' own strings, so rows must stay untouched until the order is made.
std::vector<int> ListModel::keyOrder(const std::vector<ListRow> &rows) const
{
    std::vector<QStringView> keys;
    keys.reserve(rows.size());
    for (const ListRow &row : rows)
        keys.push_back(keyText(row));
    return stableFoldedOrder(keys, m_sortOrder == Order::Descending);
}

void ListModel::resetRows(std::vector<ListRow> rows)
{
    for (ListRow &row : rows)
        row.id = m_nextId++;
    // Worked out while rows still holds its texts, since assign takes them over.
    const std::vector<int> order = m_sorted ? keyOrder(rows) : std::vector<int>{};
    beginResetModel();
    m_rows.assign(std::move(rows), order);
    endResetModel();
}

void ListModel::removeRow(int i)
{
    if (!validRow(i))
        return;
    beginRemoveRows({}, i - 1, i - 1);
    m_rows.erase(i - 1);
    endRemoveRows();
}

void ListModel::clear()
{
    // Clearing an empty list sends no reset, which spares listeners such as FindIndex a rebuild.
    if (m_rows.empty())
        return;
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

QString ListModel::cell(int i, int c) const
{
    return validRow(i) ? m_rows.at(i - 1).cell(c) : QString();
}

void ListModel::emitCellChanged(int i, int c)
{
    // Text may be stored beyond the last column; there is no index to report for it, so no signal
    // goes out.
    if (c < columnCount()) {
        const QModelIndex changed = index(i - 1, c);
        emit dataChanged(changed, changed, {Qt::DisplayRole});
    }
}

void ListModel::setCell(int i, int c, const QString &text)
{
    if (!validRow(i) || c < 0)
        return;
    // The row keeps its place even when this is the sort column.
    m_rows.at(i - 1).setCell(c, text);
    emitCellChanged(i, c);
}

QString ListModel::rowTag(int i) const
{
    return validRow(i) ? m_rows.at(i - 1).tag : QString();
}

void ListModel::setRowTag(int i, const QString &tag)
{
    if (validRow(i))
        m_rows.at(i - 1).tag = tag;
}

QString ListModel::cellTag(int i, int c) const
{
    if (!validRow(i) || c < 0)
        return {};
    const QStringList &tags = m_rows.at(i - 1).cellTags;
    return c < tags.size() ? tags.at(c) : QString();
}

void ListModel::setCellTag(int i, int c, const QString &tag)
{
    if (validRow(i) && c >= 0)
        storeAt(m_rows.at(i - 1).cellTags, c, tag);
}

const ListRow &ListModel::row(int i) const
{
    // Unlike cell(), this has no fallback for a bad row number; the caller must pass a valid one.
    Q_ASSERT(validRow(i));
    return m_rows.at(i - 1);
}

quint64 ListModel::rowId(int i) const
{
    return validRow(i) ? m_rows.at(i - 1).id : 0;
}

// Looks through the rows one by one, so the cost grows with the list; 0 means that no row has this
// id.
int ListModel::indexOfId(quint64 id) const
{
    int i = 0;
    int found = 0;
    m_rows.forEach([&](const ListRow &row) {
        ++i;
        if (found == 0 && row.id == id)
            found = i;
    });
    return found;
}

// Only records the column; the rows stay where they are until the next sort.
void ListModel::setSortKey(int column)
{
    m_sortKey = column;
}

void ListModel::setSortOrder(int order)
{
    m_sortOrder = order == 0 ? Order::Ascending : Order::Descending;
}

void ListModel::setSorted(bool on)
{
    // Only the change from off to on sorts; switching on again leaves the rows alone.
    const bool switchedOn = on && !m_sorted;
    m_sorted = on;
    if (switchedOn)
        sortRows(nullptr);
}

void ListModel::sortBy(int column, int order, const SortKeyFunction &keyOf)
{
    m_sortKey = column;
    setSortOrder(order);
    sortRows(keyOf);
}

void ListModel::sortBy(int column, int order, const SortKeyFunction &keyOf, bool sortedAfter)
{
    sortBy(column, order, keyOf);
    // With sortedAfter false, later rows are appended instead of being placed by their plain cell
    // text, which keyOf may have ordered differently.
    m_sorted = sortedAfter;
}

void ListModel::sortRows(const SortKeyFunction &keyOf)
{
    if (rowCount() < 2)
        return;
    // Has to come before the rows are taken out, so that views can save their state against the
    // old order.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<ListRow> rows = m_rows.takeAll();
    std::vector<int> newToOld;
    if (keyOf) {
        std::vector<QString> keys;
        keys.reserve(rows.size());
        for (const ListRow &row : rows)
            keys.push_back(keyOf(keyText(row)));
        newToOld = stableFoldedOrder(
            std::vector<QStringView>(keys.begin(), keys.end()), m_sortOrder == Order::Descending);
    } else {
        newToOld = keyOrder(rows);
    }
    std::vector<int> oldToNew(newToOld.size());
    // Inverts the permutation: newToOld {2, 0, 1} puts old row 2 first and gives oldToNew {1, 2,
    // 0}.
    for (int to = 0; to < static_cast<int>(newToOld.size()); ++to)
        oldToNew[newToOld[to]] = to;
    m_rows.assign(std::move(rows), newToOld);

    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    // index() checks the row against rowCount(), so the rows must be back in m_rows by now.
    // Remapping keeps selections on the same rows.
    for (const QModelIndex &old : before)
        after.append(index(oldToNew[old.row()], old.column()));
    changePersistentIndexList(before, after);
    emit rowsReordered(newToOld);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int ListModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : rowCount();
}

int ListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : columnCount();
}

QVariant ListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !hasIndex(index.row(), index.column(), index.parent()))
        return {};
    return m_rows.at(index.row()).cell(index.column());
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
        || section >= columnCount())
        return {};
    return m_columns[section].title;
}

Qt::ItemFlags ListModel::flags(const QModelIndex &index) const
{
    if (!hasIndex(index.row(), index.column(), index.parent()))
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}
