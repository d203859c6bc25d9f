#pragma once

#include "platform/installer.h"

#include <QByteArray>

#include <functional>
#include <optional>

class ProcessStart;

// The start-up's start of a downloaded installer. The download lies beside the saved
// installer under downloadPath(), its detached signature beside each ("<file>.minisig"). A
// download whose signature verifies with the publisher's key for the offered version
// replaces the saved installer; a failed, cut or forged one is deleted and never replaces
// it. The verified bytes are then copied into a folder made for this start and readable
// by the user alone, the copy is verified again, and that copy is started, so the file
// that runs is the file that was checked. With no key configured nothing verifies.
class SignedInstaller final : public InstallerStart {
public:
    SignedInstaller(QByteArray publicKeyBase64, std::function<QString()> offeredVersion,
        ProcessStart &processStart);
    bool startVerified(const QString &installerPath) override;

    // The installer's bytes when it and the signature beside it verify.
    std::optional<QByteArray> verifiedBytes(const QString &installerPath) const;

private:
    void adoptDownload(const QString &installerPath) const;

    QByteArray m_publicKey;
    std::function<QString()> m_offeredVersion;
    ProcessStart &m_processStart;
};

// The suffix of the signature file beside the installer.
inline const QString SignatureSuffix = QStringLiteral(".minisig");

// Where the download window saves the installer until the start-up has verified it.
inline QString downloadPath(const QString &installerPath)
{
    return installerPath + QStringLiteral(".download");
}
