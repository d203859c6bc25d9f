#pragma once

#include "platform/installer.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

// The program's update web server and what it serves besides the manifest. The base URL
// (https) and the publisher's key are build options.
inline const QString InstallerPath = QStringLiteral("/downloads/") + InstallerFileName;
inline const QString DonationPath = QStringLiteral("/donate.html");

QUrl configuredUpdateServer();
// Base64 of minisign's public key; empty when the build named none.
QByteArray publisherPublicKey();

// A path on the server of the base URL (which may carry a path of its own).
QUrl updateServerUrl(const QUrl &base, const QString &path);
// A path on the configured server.
QUrl updateServerUrl(const QString &path);
