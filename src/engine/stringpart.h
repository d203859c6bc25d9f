#pragma once

#include <QString>

// The characters [from, from + size) of a string as a string of their own that shares the
// whole one's storage: many short texts made with one allocation. A Qt 6 string may start
// inside its buffer (removing from its front leaves it so); a part changed while others
// live is copied first, as any shared string is. Callers keep each part followed by a 00
// in the whole, as a string's own storage always is.
inline QString sharedPart(const QString &whole, qsizetype from, qsizetype size)
{
    QString::DataPointer part = whole.data_ptr();
    part.ptr += from;
    part.size = size;
    return QString(std::move(part));
}
