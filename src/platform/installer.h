#pragma once

#include <QString>

// Starts a downloaded installer, and only one that is authentic: signed by the program's
// publisher.
class InstallerStart {
public:
    virtual ~InstallerStart() = default;
    // False when nothing verified or the start failed.
    virtual bool startVerified(const QString &installerPath) = 0;
};

inline const QString InstallerFileName = QStringLiteral("Quake 4 Sentrel Setup.exe");
