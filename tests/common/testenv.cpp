/*
 * Points the XDG settings and data folders into one temporary folder per process.
 */
#include "testenv.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtGlobal>

namespace {
QTemporaryDir &scratch()
{
    // Created at the first call and removed with its contents when the process ends normally.
    static QTemporaryDir dir;
    return dir;
}
}

namespace TestEnv {

void prepareIsolatedFolders()
{
    const QString root = scratch().path();
    QDir().mkpath(root + "/config");
    QDir().mkpath(root + "/data");
    qputenv("XDG_CONFIG_HOME", (root + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (root + "/data").toLocal8Bit());
}

QString configFolder()
{
    return scratch().path() + "/config";
}

}
