#include "engine/datafilewrite.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

QByteArray lineField(const QString &text)
{
    QByteArray field = text.toLatin1();
    for (char &c : field) {
        if (c == '\r' || c == '\n' || c == '\x01')
            c = ' ';
    }
    return field;
}

bool writeWholeFile(const QString &path, const QByteArray &content)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    // Unbuffered: a buffered QSaveFile whose flush is cut short (a full disk) still commits
    // the shortened file and reports success; a direct write reports the short count.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(content) != content.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
