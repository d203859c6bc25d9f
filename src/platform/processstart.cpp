/*
 * Starts programs through QProcess::startDetached, so they can outlive this process, and returns
 * whether the start succeeded.
 */
#include "processstart.h"

#include <QProcess>

bool DetachedProcessStart::start(
    const QString &program, const QStringList &arguments, const QString &workingFolder)
{
    return QProcess::startDetached(program, arguments, workingFolder);
}
