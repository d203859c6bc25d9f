/*
 * Generates a throwaway Ed25519 key pair with libsodium and produces a public key and signature
 * files in minisign's layout. The key id chosen at construction goes into both, which ties a
 * signature to its key. A signature file is signed twice: once over the data or its hash, then
 * over that signature and the trusted comment together.
 */
#pragma once

#include <QByteArray>

#include <sodium.h>

// A publisher's key made for a test, signing as minisign does.
class TestSigner {
public:
    TestSigner()
    {
        // sodium_init() returns 1 when it has already run, so a second signer in the same process
        // passes; only a negative result is a failure.
        if (sodium_init() < 0)
            abort();
        crypto_sign_keypair(m_publicKey, m_secretKey);
        randombytes_buf(m_keyId, sizeof m_keyId);
    }

    QByteArray publicKeyBase64() const
    {
        // 2 bytes of algorithm, 8 of key id and 32 of key make 42 bytes, or 56 base64 characters.
        return ("Ed" + bytes(m_keyId, sizeof m_keyId) + bytes(m_publicKey, sizeof m_publicKey))
            .toBase64();
    }

    // algorithm "ED" signs the BLAKE2b-512 hash of the data, "Ed" the data itself.
    QByteArray signatureFile(const QByteArray &data, const QByteArray &trustedComment,
        const QByteArray &algorithm = "ED") const
    {
        QByteArray message = data;
        if (algorithm == "ED") {
            message = QByteArray(crypto_generichash_BYTES_MAX, '\0');
            crypto_generichash(reinterpret_cast<unsigned char *>(message.data()), message.size(),
                reinterpret_cast<const unsigned char *>(data.data()), data.size(), nullptr, 0);
        }
        const QByteArray signature = sign(message);
        // Covers the raw signature bytes, not their base64 form, followed by the comment, so
        // neither can be swapped alone.
        const QByteArray global = sign(signature + trustedComment);
        return "untrusted comment: signature from a test key\n"
            + (algorithm + bytes(m_keyId, sizeof m_keyId) + signature).toBase64() + "\n"
            + "trusted comment: " + trustedComment + "\n" + global.toBase64() + "\n";
    }

private:
    static QByteArray bytes(const unsigned char *data, size_t size)
    {
        // The length is passed because key bytes may contain zeros.
        return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
    }

    QByteArray sign(const QByteArray &message) const
    {
        QByteArray signature(crypto_sign_BYTES, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char *>(signature.data()), nullptr,
            reinterpret_cast<const unsigned char *>(message.data()), message.size(), m_secretKey);
        return signature;
    }

    unsigned char m_publicKey[crypto_sign_PUBLICKEYBYTES];
    unsigned char m_secretKey[crypto_sign_SECRETKEYBYTES];
    unsigned char m_keyId[8];
};
