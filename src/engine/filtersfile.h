#pragma once

#include "engine/filterrow.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

inline const QString FiltersFileName = QStringLiteral("filters.dat");

// filters.dat, 8-bit text, one custom filter a line:
//   variable pattern \x01 value pattern CR LF
// A line ends at LF (a CR before it is dropped); the last line may lack its end. The first
// line without character 1, an empty one included, ends the reading: the rows before it
// stay, the rest of the file is ignored. Further characters 1 stay in the value pattern.
QList<FilterRow> parseFilters(QByteArrayView content);

// A file that is missing holds no rows; one that cannot be read or is larger than
// MaxDataFileSize holds none either, and is readFailed: it must never be written over.
struct FiltersLoad {
    QList<FilterRow> rows;
    bool readFailed = false;
};
FiltersLoad readFiltersFile(const QString &path);

// The rows in list order, placeholder rows included; CR and LF in either field and
// character 1 in the variable pattern become a blank (the value pattern keeps it, as the
// reader takes everything after the first character 1).
QByteArray filtersFileContent(const QList<FilterRow> &rows);

// The whole file at once; a failure leaves the old file intact. False on failure.
bool writeFiltersFile(const QString &path, const QList<FilterRow> &rows);
