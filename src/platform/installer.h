#pragma once

#include <QString>

// Decides whether a downloaded installer is authentic: signed by the program's publisher.
class InstallerVerifier {
public:
    virtual ~InstallerVerifier() = default;
    virtual bool verified(const QString &installerPath) = 0;
};

// Until the signature check exists, no installer is authentic, so none is ever started.
class UnverifiedInstaller final : public InstallerVerifier {
public:
    bool verified(const QString &) override { return false; }
};

inline const QString InstallerFileName = QStringLiteral("Quake 4 Sentrel Setup.exe");
