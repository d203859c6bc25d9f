/*
 * Answers a single registry question, the system information tool's PATH, by looking for installed
 * programs; any other question gives nullopt.
 */
#include "registry.h"

#include <QStandardPaths>

namespace {

const char *const systemInformationTools[]
    = {"hardinfo2", "hardinfo", "kinfocenter", "gnome-system-monitor", "lshw-gtk"};

} // namespace

std::optional<Registry::Value> SystemRegistry::value(
    Root root, const QString &key, const QString &name)
{
    if (root != Root::LocalMachine || key != SysInfoPathKey || name != QLatin1String("PATH"))
        return std::nullopt;
    // The array order is the order of preference: the first program found wins.
    for (const char *tool : systemInformationTools) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(tool));
        // The zero byte is appended because a QByteArray's size does not count its terminator, and
        // Value's strings include it.
        if (!path.isEmpty())
            return Value{Type::String, path.toUtf8() + '\0'};
    }
    return std::nullopt;
}
