#pragma once

#include "lists/listrow.h"
#include "lists/rowblocks.h"

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <vector>

// The rows of one list in display order, with its column definitions and sort state.
// Row indices in the public operations are 1-based, as the lists' users count them;
// Qt's own model interface uses 0-based rows underneath.
//
// Text comparison for sorting and for placing rows while Sorted is on: the keys are
// compared as QString::toCaseFolded() forms, code unit by code unit, so the order is
// case-insensitive and the same under every locale. Sorts are stable.
class ListModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum class Order { Ascending = 0, Descending = 1 };
    using SortKeyFunction = std::function<QString(const QString &cell)>;

    explicit ListModel(QObject *parent = nullptr);

    // Columns. c is a 0-based column index.
    void addColumn(const QString &key, const QString &title);
    void setColumnTitle(int c, const QString &title);
    // Titles by the columns' own index; a column without one keeps its title.
    void setColumnTitles(const QStringList &titles);
    QString columnKey(int c) const;
    QString columnTitle(int c) const;
    int columnCount() const { return static_cast<int>(m_columns.size()); }

    // Rows. addRow returns the 1-based index where the row went: at the end, or while
    // Sorted is on after the rows whose key equals its own in the current direction.
    int addRow(ListRow row);
    int addRow(const QStringList &cells, const QString &tag = {});
    // The rows in turn, each placed as addRow places it; while Sorted is off they go to the
    // end together, as one insertion.
    void addRows(std::vector<ListRow> rows);
    // Replaces every row at once (one model reset); sorts them stably when Sorted is on.
    void resetRows(std::vector<ListRow> rows);
    void removeRow(int i); // out of range: ignored
    void clear();
    int rowCount() const { return m_rows.size(); }

    // Out-of-range reads give an empty text; out-of-range row writes are ignored, and a
    // write to a column the row does not hold yet extends the row. Writes never move a row.
    QString cell(int i, int c) const;
    void setCell(int i, int c, const QString &text);
    QString rowTag(int i) const;
    void setRowTag(int i, const QString &tag);
    QString cellTag(int i, int c) const;
    void setCellTag(int i, int c, const QString &tag);
    const ListRow &row(int i) const; // i must be in 1 .. rowCount()
    template<typename Visit> void forEachRow(Visit visit) const { m_rows.forEach(visit); }
    // Rows first .. last, which must be in range.
    template<typename Visit> void forEachRow(int first, int last, Visit visit) const
    {
        m_rows.forEach(first - 1, last, visit);
    }
    quint64 rowId(int i) const; // 0 when out of range
    int indexOfId(quint64 id) const; // 1-based, 0 when no row has it (a linear scan)

    // Sort state. Setting the key or the order only records it: it steers rows added
    // later (while Sorted is on) and the sort done when Sorted is switched on.
    int sortKey() const { return m_sortKey; }
    void setSortKey(int column);
    int sortOrder() const { return static_cast<int>(m_sortOrder); }
    void setSortOrder(int order); // 0 ascending, anything else descending
    bool sorted() const { return m_sorted; }
    // Switching on sorts the rows once by the text of the key column; switching off,
    // or on while already on, leaves the rows where they are.
    void setSorted(bool on);
    // One stable sort of all rows by keyOf(cell) of the column, keeping the selection
    // and every other persistent index on its row; the cells keep their text. Records
    // column and order as the sort key and order; Sorted is left as it was.
    void sortBy(int column, int order, const SortKeyFunction &keyOf);
    // The same sort, then Sorted set to sortedAfter without a second sort: a header sort
    // by a padded key keeps its order while later rows are placed by the raw text.
    void sortBy(int column, int order, const SortKeyFunction &keyOf, bool sortedAfter);

    // QAbstractItemModel
    int rowCount(const QModelIndex &parent) const override;
    int columnCount(const QModelIndex &parent) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    // A sort moved the rows: row n is the row that stood at newToOld[n] before (0-based).
    // Every layoutChanged of the model follows one.
    void rowsReordered(const std::vector<int> &newToOld);

private:
    struct Column {
        QString key;
        QString title;
    };

    bool validRow(int i) const { return i >= 1 && i <= rowCount(); }
    const QString &keyText(const ListRow &row) const;
    int insertPosition(QStringView key) const; // 0-based
    // A stable permutation ordering the rows by the text of their key column.
    std::vector<int> keyOrder(const std::vector<ListRow> &rows) const;
    // keyOf empty: by the text of the key column itself.
    void sortRows(const SortKeyFunction &keyOf);
    void emitCellChanged(int i, int c);

    std::vector<Column> m_columns;
    RowBlocks m_rows;
    quint64 m_nextId = 1;
    int m_sortKey = 0;
    Order m_sortOrder = Order::Ascending;
    bool m_sorted = false;
};
