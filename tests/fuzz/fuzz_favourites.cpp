#include "engine/favouritesfile.h"

#include <QByteArrayView>

#include <cstddef>
#include <cstdint>

// Any file content gives one entry per line and never a field that spans a line break; a
// file without LF ends its lines with CR alone.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView content(
        reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QList<ServerEntry> entries = parseFavourites(content);
    const char lineEnd = content.contains('\n') ? '\n' : '\r';
    const qsizetype lines
        = content.count(lineEnd) + (content.isEmpty() || content.back() == lineEnd ? 0 : 1);
    if (entries.size() != lines)
        __builtin_trap();
    for (const ServerEntry &entry : entries) {
        const QLatin1Char end(lineEnd);
        if (entry.Address.contains(end) || entry.Password.contains(end) || entry.Name.contains(end))
            __builtin_trap();
    }
    return 0;
}
