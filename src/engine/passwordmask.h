#pragma once

#include <QString>

// A password as the lists show and copy it: one '*' per character.
inline QString passwordMask(const QString &password)
{
    return QString(password.size(), u'*');
}
