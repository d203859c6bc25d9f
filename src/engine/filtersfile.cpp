/*
 * Converts filter rows to and from the bytes of their data file, leaving line splitting, file
 * access and field cleaning to shared helpers. Reading runs from readFiltersFile through
 * parseFilters, writing from writeFiltersFile through filtersFileContent. Both directions rely on
 * the same separator byte.
 */
#include "engine/filtersfile.h"

#include "engine/datafilelines.h"
#include "engine/datafileread.h"
#include "engine/datafilewrite.h"

namespace {

constexpr char FieldSeparator = '\x01';

QString latin1(QByteArrayView bytes)
{
    return QString::fromLatin1(bytes.data(), bytes.size());
}

} // namespace

QList<FilterRow> parseFilters(QByteArrayView content)
{
    QList<FilterRow> rows;
    // A line without character 1 ends the reading.
    forEachDataLine(content, [&rows](QByteArrayView line) {
        const qsizetype separator = line.indexOf(FieldSeparator);
        if (separator < 0)
            return false;
        // When the separator is the line's last byte, separator + 1 equals the line's size, which
        // sliced() accepts, so the row gets an empty value pattern.
        rows.append({latin1(line.first(separator)), latin1(line.sliced(separator + 1))});
        return true;
    });
    return rows;
}

FiltersLoad readFiltersFile(const QString &path)
{
    const DataFileContent file = readDataFile(path);
    if (file.state != DataFileState::Read)
        return {{}, file.mustBeKept()};
    return {parseFilters(file.content), false};
}

QByteArray filtersFileContent(const QList<FilterRow> &rows)
{
    QByteArray content;
    for (const FilterRow &row : rows) {
        content += lineField(row.VariablePattern);
        content += FieldSeparator;
        content += lastLineField(row.ValuePattern);
        content += "\r\n";
    }
    return content;
}

bool writeFiltersFile(const QString &path, const QList<FilterRow> &rows)
{
    return writeWholeFile(path, filtersFileContent(rows));
}
