#include "engine/themes.h"

#include <QByteArrayView>

#include <cstddef>
#include <cstdint>

// Any file content reads without failing hard, and what was read writes out and reads back
// as the same saved themes and current name.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView content(
        reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    ThemeStore read;
    readThemes(content, read);

    ThemeStore reread;
    const QByteArray written = themesFileContent(read, read.CurrentThemeName);
    if (readThemes(written, reread) != ThemesRead::Complete)
        __builtin_trap();
    if (reread.CurrentThemeName != themeNameForFile(read.CurrentThemeName))
        __builtin_trap();
    qsizetype next = 0;
    for (ThemeRecord record : read.Themes) {
        if (record.Name.isEmpty())
            continue;
        record.Name = themeNameForFile(record.Name);
        if (next >= reread.Themes.size() || !(reread.Themes[next] == record))
            __builtin_trap();
        ++next;
    }
    if (next != reread.Themes.size())
        __builtin_trap();
    return 0;
}
