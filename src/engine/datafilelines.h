#pragma once

#include <QByteArrayView>

// Hands each line of an 8-bit data file to handle, without its line end (CR LF, or LF
// alone); a last line without one is a line too. Stops when handle returns false.
template<typename Handle> void forEachDataLine(QByteArrayView content, Handle handle)
{
    qsizetype start = 0;
    while (start < content.size()) {
        qsizetype end = content.indexOf('\n', start);
        if (end < 0)
            end = content.size();
        QByteArrayView line = content.sliced(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        if (!handle(line))
            return;
        start = end + 1;
    }
}
