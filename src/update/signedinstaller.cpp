/*
 * A start runs in two stages: a finished download is checked and moved over the saved installer,
 * then the saved installer is read, checked, copied into a private folder, checked again there and
 * run. Each check goes through verifiedBytes(), which reads installer and signature whole under a
 * size limit and asks for the offered version at that moment. The update check must therefore have
 * set that version before the start. Trouble with the download does not end the start, since the
 * saved installer is judged on its own afterwards.
 */
#include "signedinstaller.h"

#include "downloader.h"
#include "installersignature.h"
#include "platform/processstart.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <filesystem>
#include <system_error>

namespace {

constexpr QFileDevice::Permissions OwnerOnly
    = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// An empty file gives an empty array; no value means that it could not be opened or read, or
// exceeds the limit.
std::optional<QByteArray> readWhole(const QString &path, qint64 limit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > limit)
        return std::nullopt;
    // The extra byte reveals a file that grew after size() was asked: with a limit of 1024, a read
    // that returns 1025 bytes is refused.
    QByteArray data = file.read(limit + 1);
    if (data.size() > limit || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return data;
}

// Replaces the target in one step. A failed move leaves the old pair, or a mixed one that
// does not verify and so never starts.
void moveOver(const QString &from, const QString &to)
{
    // With an error code the rename does not throw. The result is dropped because startVerified()
    // verifies whatever then lies at the target.
    std::error_code ignored;
    std::filesystem::rename(
        QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(), ignored);
}

// A new file that only the user may read, write and run.
bool writePrivate(const QString &path, const QByteArray &data)
{
    QFile file(path);
    // NewOnly fails when the path exists, and the permissions apply from creation, not only after
    // the bytes are written.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, OwnerOnly))
        return false;
    const bool written = file.write(data) == data.size() && file.flush();
    file.close();
    // The user's umask may have taken a bit away.
    return written && file.error() == QFileDevice::NoError && file.setPermissions(OwnerOnly);
}

} // namespace

SignedInstaller::SignedInstaller(
    QByteArray publicKeyBase64, std::function<QString()> offeredVersion, ProcessStart &processStart)
    : m_publicKey(std::move(publicKeyBase64))
    , m_offeredVersion(std::move(offeredVersion))
    , m_processStart(processStart)
{
}

std::optional<QByteArray> SignedInstaller::verifiedBytes(const QString &installerPath) const
{
    if (m_publicKey.isEmpty())
        return std::nullopt;
    std::optional<QByteArray> installer = readWhole(installerPath, Downloader::MaxDownloadSize);
    const std::optional<QByteArray> signature
        = readWhole(installerPath + SignatureSuffix, MaxSignatureFileSize);
    if (!installer || !signature
        || !installerSignatureValid(*installer, *signature, m_publicKey, m_offeredVersion()))
        return std::nullopt;
    return installer;
}

void SignedInstaller::adoptDownload(const QString &installerPath) const
{
    const QString downloaded = downloadPath(installerPath);
    if (verifiedBytes(downloaded)) {
        moveOver(downloaded + SignatureSuffix, installerPath + SignatureSuffix);
        moveOver(downloaded, installerPath);
    }
    // After two successful moves these find nothing; otherwise they clear what did not verify or
    // could not be moved.
    QFile::remove(downloaded);
    QFile::remove(downloaded + SignatureSuffix);
}

bool SignedInstaller::startVerified(const QString &installerPath)
{
    adoptDownload(installerPath);
    const std::optional<QByteArray> installer = verifiedBytes(installerPath);
    // verifiedBytes() returns only the installer, so the signature is read a second time; the
    // check of the copy below judges the pair as written.
    const std::optional<QByteArray> signature
        = readWhole(installerPath + SignatureSuffix, MaxSignatureFileSize);
    if (!installer || !signature)
        return false;
    // Made with mode 0700; it outlives the program, since the installer runs after it ends.
    QTemporaryDir folder(QDir::temp().filePath(QStringLiteral("sentrel-installer-XXXXXX")));
    if (!folder.isValid())
        return false;
    const QString copy = folder.filePath(InstallerFileName);
    // The order matters: both files are complete before the copy is verified and compared with the
    // bytes in memory, and the start comes last. On failure the folder's destructor removes the
    // copy.
    if (!writePrivate(copy, *installer) || !writePrivate(copy + SignatureSuffix, *signature)
        || verifiedBytes(copy) != installer || !m_processStart.start(copy, {}, QDir::currentPath()))
        return false;
    folder.setAutoRemove(false);
    return true;
}
