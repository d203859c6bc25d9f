/*
 * Joins file names to Qt's AppDataLocation, which depends on the application name set beforehand.
 */
#include "engine/datafolder.h"

#include <QDir>
#include <QStandardPaths>

QString dataFolderPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString dataFilePath(const QString &fileName)
{
    return QDir(dataFolderPath()).filePath(fileName);
}
