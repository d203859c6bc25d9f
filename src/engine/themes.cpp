#include "engine/themes.h"

#include "engine/datafilelines.h"
#include "engine/datafilewrite.h"
#include "engine/numbers.h"

#include <QFile>

#include <algorithm>
#include <optional>

namespace {

const QString CurrentThemeKey = QStringLiteral("CurrentTheme=");
// Each key in the table is eight characters with its colon, so one cut separates key from value. A
// key of another length would never match.
constexpr qsizetype KeyLength = 8;

// Exactly one of the two member pointers is set in each entry; setField and themesFileContent test
// colour to choose between them.
struct Field {
    const char *key;
    uint32_t ThemeRecord::*colour; // null for the two 16-bit fields
    int16_t ThemeRecord::*number;
};

// The order here is the order of the lines in the written file; reading accepts them in any order.
const Field fields[] = {
    {"frmBack:", &ThemeRecord::frmBack, nullptr},
    {"lstBack:", &ThemeRecord::lstBack, nullptr},
    {"lstFore:", &ThemeRecord::lstFore, nullptr},
    {"txtBack:", &ThemeRecord::txtBack, nullptr},
    {"txtFore:", &ThemeRecord::txtFore, nullptr},
    {"cmbScrl:", nullptr, &ThemeRecord::cmbScrl},
    {"prbBack:", &ThemeRecord::prbBack, nullptr},
    {"prbFore:", &ThemeRecord::prbFore, nullptr},
    {"cmbTabS:", nullptr, &ThemeRecord::cmbTabS},
};

const Field *fieldOf(QStringView line)
{
    // The minimum keeps a line shorter than a key from being cut past its end; it then simply
    // matches nothing.
    const QStringView key = line.first(std::min(line.size(), KeyLength));
    for (const Field &field : fields) {
        if (key == QLatin1String(field.key))
            return &field;
    }
    return nullptr;
}

// false when the value is no number or out of the field's range.
bool setField(ThemeRecord &record, const Field &field, QStringView value)
{
    if (field.colour) {
        const std::optional<int32_t> number = toInt32(value);
        if (!number)
            return false;
        // Colours travel as signed numbers: 0x8000000F is written as -2147483633, and the cast
        // brings back the same bits.
        record.*field.colour = static_cast<uint32_t>(*number);
        return true;
    }
    const std::optional<int16_t> number = toInt16(value);
    if (!number)
        return false;
    record.*field.number = *number;
    return true;
}

// One line; false ends the reading as a failure.
bool readLine(QStringView line, ThemeStore &store, qsizetype &section)
{
    if (line.startsWith(CurrentThemeKey)) {
        store.CurrentThemeName = line.mid(CurrentThemeKey.size()).toString();
        return true;
    }
    // The size test keeps a lone bracket out. "[]" still counts as a section and gives a record
    // with an empty name.
    if (line.size() >= 2 && line.startsWith(u'[') && line.endsWith(u']')) {
        ++section;
        // The first section cuts the list to one record and later ones grow it again, so only
        // record 1 can keep old field values that the file does not set. A file without sections
        // leaves the list as it was.
        store.Themes.resize(section);
        store.Themes[section - 1].Name = line.sliced(1, line.size() - 2).toString();
        return true;
    }
    const Field *field = fieldOf(line);
    if (!field)
        return true;
    // Without a section there is no record to write to, and section - 1 would be out of range.
    if (section == 0)
        return false;
    return setField(store.Themes[section - 1], *field, line.mid(KeyLength));
}

} // namespace

QList<ThemeRecord> ThemeStore::currentThemes() const
{
    QList<ThemeRecord> current;
    // Removed records have empty names too, so an empty current name would otherwise match them.
    if (CurrentThemeName.isEmpty())
        return current;
    for (const ThemeRecord &record : Themes) {
        if (record.Name == CurrentThemeName)
            current.append(record);
    }
    return current;
}

QStringList ThemeStore::savedNames() const
{
    QStringList names;
    for (const ThemeRecord &record : Themes) {
        if (!record.Name.isEmpty())
            names.append(record.Name);
    }
    return names;
}

ThemeRecord freshDefaultTheme()
{
    // The values are matched to ThemeRecord by position, so reordering its members changes what
    // they mean.
    return {QStringLiteral("Default"), 0x8000000F, 0x80000005, 0x80000012, 0x80000005, 0x80000012,
        1, 0xFF000000, 0xFF000000, 0};
}

QString themeNameForFile(const QString &name)
{
    QString clean = name;
    for (QChar &c : clean) {
        // A line break inside a name would split its line in the file and be read back as
        // something else.
        if (c == u'\r' || c == u'\n' || c == QChar(1))
            c = u' ';
    }
    return clean;
}

bool themeNameFitsFile(const QString &name)
{
    return std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() <= 0xFF; });
}

QByteArray themesFileContent(const ThemeStore &store, const QString &currentName)
{
    QByteArray content;
    const auto line = [&content](const QString &text) {
        content += text.toLatin1();
        content += "\r\n";
    };
    // The name comes from the parameter; store.CurrentThemeName is not consulted.
    line(CurrentThemeKey + themeNameForFile(currentName));
    for (const ThemeRecord &record : store.Themes) {
        if (record.Name.isEmpty())
            continue;
        line(u'[' + themeNameForFile(record.Name) + u']');
        for (const Field &field : fields) {
            // The cast to a signed type must come before the widening to 64 bits, or 0xFF000000
            // would be written as 4278190080 instead of -16777216, which does not fit the 32-bit
            // read.
            const qint64 value
                = field.colour ? static_cast<int32_t>(record.*field.colour) : record.*field.number;
            line(QLatin1String(field.key) + QString::number(value));
        }
    }
    return content;
}

bool WriteThemesFile(const QString &path, const ThemeStore &store, const QString &currentName)
{
    return writeWholeFile(path, themesFileContent(store, currentName));
}

ThemesRead readThemes(QByteArrayView content, ThemeStore &store)
{
    qsizetype section = 0;
    bool failed = false;
    forEachDataLine(content, [&](QByteArrayView line) {
        failed = !readLine(QString::fromLatin1(line), store, section);
        return !failed;
    });
    if (failed)
        return ThemesRead::Failed;
    return ThemesRead::Complete;
}

ThemesRead readThemesFile(const QString &path, ThemeStore &store)
{
    QFile file(path);
    // Returns before the store is touched.
    if (!file.open(QIODevice::ReadOnly))
        return ThemesRead::NotOpened;
    return readThemes(file.readAll(), store);
}
