#pragma once

#include <QString>

// Protects passwords stored in the settings for the current user: authenticated encryption
// (XChaCha20-Poly1305) under a random key kept in a file only the user may read.
// Stored form: "S1:" + base64(nonce + ciphertext), the plain text encrypted as UTF-8.
// The key is read from the file for each call and wiped from memory afterwards.
class ProtectedText {
public:
    // The key file "secret.key" beside the settings file.
    ProtectedText();
    explicit ProtectedText(QString keyFilePath);

    // The stored form of a text. The empty text stays empty, so that a reader's default for
    // an empty setting still applies. Also empty when the key cannot be had (a key file
    // that is refused, or cannot be created): a password is never stored in plain text.
    QString protect(const QString &plain) const;

    // The plain text of a stored value. A value without the "S1:" prefix was stored plain
    // earlier and is returned as it is; a prefixed value that does not decrypt under our
    // key (damaged, cut short, another key, no usable key file) reads as empty.
    QString unprotect(const QString &stored) const;

    const QString &keyFilePath() const { return m_keyFilePath; }

private:
    QString m_keyFilePath;
};

// A protected setting as start-up read it, for the shut-down to write back. A stored value
// that reads as empty because it does not decrypt (the key file refused today, or gone) is
// written back exactly as it was while the user leaves it as it read: mending the key file
// brings it back.
class ProtectedValue {
public:
    ProtectedValue() = default;
    ProtectedValue(const ProtectedText &protectedText, QString stored);

    const QString &plain() const { return m_plain; }
    // The stored form for the text the setting holds now: the text protected when it differs
    // from the one read, else the stored value as it was (a plain value from earlier is
    // protected now, when a key can be had).
    QString storedForm(const ProtectedText &protectedText, const QString &current) const;

private:
    QString m_stored;
    QString m_plain;
};
