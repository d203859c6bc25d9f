#pragma once

#include <QAbstractTableModel>

// A model with as many rows as the one it follows and no data, for a list's hidden vertical
// header. Every section of that header has the same fixed size, so where a row goes does
// not matter to it; told the truth, it moves its bookkeeping for every row inserted into
// the middle of a big sorted list. The mirror reports each insertion and removal at its
// own end instead, which costs the header nothing.
class RowCountMirror final : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit RowCountMirror(QAbstractItemModel &followed, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    void insertAtEnd(const QModelIndex &parent, int first, int last);
    void removeAtEnd(const QModelIndex &parent, int first, int last);

    QAbstractItemModel &m_followed;
    int m_rows = 0;
};
