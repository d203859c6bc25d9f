#pragma once

#include "query/filterstore.h"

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

// A file that is missing or cannot be read holds no rows.
QList<FilterRow> readFiltersFile(const QString &path);

// The rows in list order, placeholder rows included; every field with CR, LF and
// character 1 replaced by a blank.
QByteArray filtersFileContent(const QList<FilterRow> &rows);

// The whole file at once; a failure leaves the old file intact. False on failure.
bool writeFiltersFile(const QString &path, const QList<FilterRow> &rows);
