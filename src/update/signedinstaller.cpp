#include "signedinstaller.h"

#include "installersignature.h"

#include <QFile>

#include <optional>

namespace {

// The largest installer the download accepts.
constexpr qint64 MaxInstallerSize = qint64(256) * 1024 * 1024;

std::optional<QByteArray> readWhole(const QString &path, qint64 limit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > limit)
        return std::nullopt;
    QByteArray data = file.read(limit + 1);
    if (data.size() > limit || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return data;
}

} // namespace

SignedInstaller::SignedInstaller(
    QByteArray publicKeyBase64, std::function<QString()> offeredVersion)
    : m_publicKey(std::move(publicKeyBase64))
    , m_offeredVersion(std::move(offeredVersion))
{
}

bool SignedInstaller::verified(const QString &installerPath)
{
    if (m_publicKey.isEmpty())
        return false;
    const std::optional<QByteArray> installer = readWhole(installerPath, MaxInstallerSize);
    const std::optional<QByteArray> signature = readWhole(installerPath + SignatureSuffix, 4096);
    return installer && signature
        && installerSignatureValid(*installer, *signature, m_publicKey, m_offeredVersion());
}
