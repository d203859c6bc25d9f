/*
 * Finds the system information tool through two registry values and starts it. The first value is
 * taken as the tool's path; failing that, the second names a folder to which the file name is
 * added. Without a tool, or when its start fails, the user gets a message instead.
 */
#include "systeminfo.h"

#include "platform/processstart.h"
#include "platform/prompts.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The most bytes a value read may hold; a longer value is not read: GetKeyValue fails.
constexpr qsizetype ValueBufferSize = 1024;

// Walks from the last byte to the first, so a number stored lowest byte first reads normally: 78
// 56 34 12 becomes "&h12345678".
QString numberText(const QByteArray &bytes)
{
    QString text = QStringLiteral("&h");
    for (qsizetype i = bytes.size() - 1; i >= 0; --i)
        text += QStringLiteral("%1").arg(
            static_cast<unsigned char>(bytes[i]), 2, 16, QLatin1Char('0'));
    return text;
}

// The path from the first value is returned without a look at the disk; the one built from the
// folder must exist.
std::optional<QString> toolPath(Registry &registry)
{
    QString path;
    if (GetKeyValue(
            registry, Registry::Root::LocalMachine, SysInfoPathKey, QStringLiteral("PATH"), path))
        return path;
    QString folder;
    if (GetKeyValue(registry, Registry::Root::LocalMachine, SysInfoFolderKey,
            QStringLiteral("MSINFO"), folder)) {
        const QString tool = QDir(folder).filePath(QStringLiteral("MSINFO32.EXE"));
        if (QFileInfo::exists(tool))
            return tool;
    }
    return std::nullopt;
}

} // namespace

bool GetKeyValue(Registry &registry, Registry::Root KeyRoot, const QString &KeyName,
    const QString &SubKeyRef, QString &KeyVal)
{
    const std::optional<Registry::Value> value = registry.value(KeyRoot, KeyName, SubKeyRef);
    // A value of exactly 1024 bytes still passes; one of 1025 fails like a missing value.
    if (!value || value->bytes.size() > ValueBufferSize) {
        KeyVal.clear();
        return false;
    }
    QByteArray bytes = value->bytes;
    if (bytes.endsWith('\0'))
        bytes.chop(1);
    if (value->type == Registry::Type::String)
        KeyVal = QString::fromLocal8Bit(bytes);
    else if (value->type == Registry::Type::Number)
        KeyVal = numberText(bytes);
    return true;
}

void StartSysInfo(Registry &registry, ProcessStart &processStart, Prompts &prompts,
    const QString &SysInfoUnavailableText)
{
    const std::optional<QString> path = toolPath(registry);
    // The tool's own folder becomes its working directory. A failed start falls through to the
    // same message as a missing path.
    if (path && processStart.start(*path, {}, QFileInfo(*path).absolutePath()))
        return;
    prompts.message(
        SysInfoUnavailableText, Prompts::Buttons::Ok, Prompts::Icon::None, ProgramTitle);
}
