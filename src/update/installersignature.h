#pragma once

#include <QByteArray>
#include <QString>

// The publisher's detached signature of an installer, in minisign's prehashed form: a
// signature file of four lines (untrusted comment, base64 of "ED" + key id + the Ed25519
// signature of the file's BLAKE2b-512 hash, "trusted comment: " + text, base64 of the
// Ed25519 signature of the file signature followed by that text), checked against a public
// key given as base64 of "Ed" + key id + the 32-byte key.
//
// The trusted comment must hold the token "version:" + the offered version, so that an
// older genuine installer cannot be passed off as the newer one.
// Nothing larger than a few lines is a signature file.
inline constexpr qsizetype MaxSignatureFileSize = 4096;

bool installerSignatureValid(const QByteArray &installer, const QByteArray &signatureFile,
    const QByteArray &publicKeyBase64, const QString &offeredVersion);
