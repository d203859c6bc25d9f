#pragma once

#include <QString>
#include <QStringList>

#include <ostream>

// Readable QString and QStringList values in GoogleTest failure messages (found by ADL).
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList &texts, std::ostream *out)
{
    *out << '{';
    for (qsizetype n = 0; n < texts.size(); ++n)
        *out << (n == 0 ? "" : ", ") << '"' << texts.at(n).toStdString() << '"';
    *out << '}';
}
