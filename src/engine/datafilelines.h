#pragma once

#include <QByteArrayView>

// Hands each line of an 8-bit data file to handle, without its line end (CR LF, or LF
// alone); a last line without one is a line too. A file with no LF anywhere ends its lines
// with CR alone. Stops when handle returns false.
template<typename Handle> void forEachDataLine(QByteArrayView content, Handle handle)
{
    const bool crOnly = content.indexOf('\n') < 0;
    const char lineEnd = crOnly ? '\r' : '\n';
    qsizetype start = 0;
    while (start < content.size()) {
        qsizetype end = content.indexOf(lineEnd, start);
        if (end < 0)
            end = content.size();
        QByteArrayView line = content.sliced(start, end - start);
        if (!crOnly && line.endsWith('\r'))
            line.chop(1);
        if (!handle(line))
            return;
        start = end + 1;
    }
}
