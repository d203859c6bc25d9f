#pragma once

#include "platform/installer.h"

#include <QByteArray>

#include <functional>

// The start-up's check of a downloaded installer: its detached signature file beside it
// ("<installer>.minisig") must verify with the publisher's key for the offered version. With
// no key configured nothing verifies.
class SignedInstaller final : public InstallerVerifier {
public:
    SignedInstaller(QByteArray publicKeyBase64, std::function<QString()> offeredVersion);
    bool verified(const QString &installerPath) override;

private:
    QByteArray m_publicKey;
    std::function<QString()> m_offeredVersion;
};

// The suffix of the signature file beside the installer.
inline const QString SignatureSuffix = QStringLiteral(".minisig");
