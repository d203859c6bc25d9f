#pragma once

#include <QByteArray>
#include <QString>

// The data files are 8-bit text, one record a line, fields split by character 1.

// A field as it goes into a line: Latin-1, with CR, LF and character 1 replaced by a
// blank, so that a name a server or a paste put there cannot break the line structure.
QByteArray lineField(const QString &text);
// The same for a line's last field where its reader takes everything after the separator
// before it: character 1 stays, CR and LF still become blanks.
QByteArray lastLineField(const QString &text);

// Writes the whole file at once, creating its folder when needed. Through QSaveFile: a
// failure leaves the old file as it was, never half a file. False on any failure.
bool writeWholeFile(const QString &path, const QByteArray &content);
