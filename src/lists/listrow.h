#pragma once

#include <QString>
#include <QStringList>

// One complete row of a list. Cell 0 is the row's own text, cell n its sub-item n; a
// row may hold fewer cells than the list has columns (the missing ones read as empty).
// cellTags stays empty unless a cell tag is written, which keeps big lists lean.
struct ListRow {
    QStringList cells{};
    QString tag{};
    QStringList cellTags{};
    quint64 id = 0; // assigned by the model when the row goes in; stable for its life
};
