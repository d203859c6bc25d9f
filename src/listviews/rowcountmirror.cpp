/*
 * Turns each top-level insertion or removal in the followed model into one of the same size at the
 * end of this table. The "about to" signals open the change while m_rows still holds the old
 * count; the finished signals store the new count and close it. Signals for child rows are ignored
 * at both ends, which keeps the begin and end calls paired.
 */
#include "rowcountmirror.h"

RowCountMirror::RowCountMirror(QAbstractItemModel &followed, QObject *parent)
    : QAbstractTableModel(parent)
    , m_followed(followed)
    , m_rows(followed.rowCount())
{
    connect(&m_followed, &QAbstractItemModel::rowsAboutToBeInserted, this,
        &RowCountMirror::insertAtEnd);
    connect(
        &m_followed, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &changed) {
            if (changed.isValid())
                return;
            m_rows = m_followed.rowCount();
            endInsertRows();
        });
    connect(
        &m_followed, &QAbstractItemModel::rowsAboutToBeRemoved, this, &RowCountMirror::removeAtEnd);
    connect(
        &m_followed, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex &changed) {
            if (changed.isValid())
                return;
            m_rows = m_followed.rowCount();
            endRemoveRows();
        });
    connect(&m_followed, &QAbstractItemModel::modelAboutToBeReset, this,
        &RowCountMirror::beginResetModel);
    connect(&m_followed, &QAbstractItemModel::modelReset, this, [this] {
        m_rows = m_followed.rowCount();
        endResetModel();
    });
}

void RowCountMirror::insertAtEnd(const QModelIndex &parent, int first, int last)
{
    // With 10 rows, an insertion at 3 to 5 is announced as rows 10 to 12.
    if (!parent.isValid())
        beginInsertRows({}, m_rows, m_rows + last - first);
}

void RowCountMirror::removeAtEnd(const QModelIndex &parent, int first, int last)
{
    // With 10 rows, a removal of 3 to 5 is announced as rows 7 to 9.
    if (!parent.isValid())
        beginRemoveRows({}, m_rows - 1 - (last - first), m_rows - 1);
}

int RowCountMirror::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int RowCountMirror::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant RowCountMirror::data(const QModelIndex &, int) const
{
    return {};
}
