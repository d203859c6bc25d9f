/*
 * Loads an installer and its detached signature from disk and passes both, with the key and the
 * offered version, to the signature check; a missing key, file or version match ends as false.
 */
#include "signedinstaller.h"

#include "downloader.h"
#include "installersignature.h"

#include <QFile>

#include <optional>

namespace {

std::optional<QByteArray> readWhole(const QString &path, qint64 limit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > limit)
        return std::nullopt;
    // One byte past the limit is asked for, so a file that grew after the size test is still
    // refused: with a limit of 1024, 1025 bytes arrive.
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
    const std::optional<QByteArray> installer
        = readWhole(installerPath, Downloader::MaxDownloadSize);
    const std::optional<QByteArray> signature
        = readWhole(installerPath + SignatureSuffix, MaxSignatureFileSize);
    return installer && signature
        && installerSignatureValid(*installer, *signature, m_publicKey, m_offeredVersion());
}
