#include "engine/datafilewrite.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QByteArray fieldWithout(const QString &text, bool separatorToo)
{
    QByteArray field = text.toLatin1();
    for (char &c : field) {
        if (c == '\r' || c == '\n' || (separatorToo && c == '\x01'))
            c = ' ';
    }
    return field;
}

} // namespace

QByteArray lineField(const QString &text)
{
    return fieldWithout(text, true);
}

QByteArray lastLineField(const QString &text)
{
    return fieldWithout(text, false);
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
