#include "engine/favouritesfile.h"

#include <QByteArrayView>

#include <cstddef>
#include <cstdint>

// Any file content gives one entry per line and never a field that spans a line break.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView content(
        reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QList<ServerEntry> entries = parseFavourites(content);
    const qsizetype lines
        = content.count('\n') + (content.isEmpty() || content.back() == '\n' ? 0 : 1);
    if (entries.size() != lines)
        __builtin_trap();
    for (const ServerEntry &entry : entries) {
        if (entry.Address.contains(QLatin1Char('\n')) || entry.Password.contains(QLatin1Char('\n'))
            || entry.Name.contains(QLatin1Char('\n')))
            __builtin_trap();
    }
    return 0;
}
