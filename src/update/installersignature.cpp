/*
 * Decides whether an installer was signed with the given key for the offered version.
 * installerSignatureValid decodes the key and the signature file, compares their key ids, then
 * checks the signature of the installer's hash, the second signature over the first one plus the
 * trusted comment, and last the version token. A parser that meets malformed input returns
 * nothing, and that ends in false. The hashing and signature checks are libsodium's.
 */
#include "installersignature.h"

#include <QList>

#include <sodium.h>

#include <array>
#include <optional>

namespace {

constexpr qsizetype KeyIdSize = 8;
constexpr qsizetype SignatureSize = crypto_sign_BYTES;
constexpr qsizetype PublicKeySize = crypto_sign_PUBLICKEYBYTES;

struct PublicKey {
    QByteArray keyId;
    QByteArray key;
};

struct Signature {
    QByteArray keyId;
    QByteArray signature;
    QByteArray trustedComment;
    QByteArray globalSignature;
};

std::optional<QByteArray> strictBase64(const QByteArray &text)
{
    // Qt skips characters outside the alphabet by default; the abort flag turns them into a
    // failure. Trimming also removes the CR of a CR LF line end.
    const auto result = QByteArray::fromBase64Encoding(
        text.trimmed(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return std::nullopt;
    return *result;
}

std::optional<PublicKey> parsePublicKey(const QByteArray &base64)
{
    const std::optional<QByteArray> raw = strictBase64(base64);
    // 2 + 8 + 32, so exactly 42 decoded bytes; a signature line is 2 + 8 + 64, or 74.
    if (!raw || raw->size() != 2 + KeyIdSize + PublicKeySize || !raw->startsWith("Ed"))
        return std::nullopt;
    return PublicKey{raw->mid(2, KeyIdSize), raw->mid(2 + KeyIdSize)};
}

QByteArray withoutCr(const QByteArray &line)
{
    // Takes off one CR and no other blank, because the second signature covers the exact bytes of
    // the comment.
    return line.endsWith('\r') ? line.chopped(1) : line;
}

std::optional<Signature> parseSignatureFile(const QByteArray &file)
{
    if (file.size() > MaxSignatureFileSize)
        return std::nullopt;
    const QList<QByteArray> lines = file.split('\n');
    // A newline after the fourth line makes split return a fifth, empty element, so more than four
    // are accepted.
    if (lines.size() < 4 || !lines[0].startsWith("untrusted comment: "))
        return std::nullopt;
    static const QByteArray trustedPrefix("trusted comment: ");
    const QByteArray comment = withoutCr(lines[2]);
    if (!comment.startsWith(trustedPrefix))
        return std::nullopt;
    const std::optional<QByteArray> signature = strictBase64(lines[1]);
    const std::optional<QByteArray> global = strictBase64(lines[3]);
    // "Ed" would be a signature of the raw file, the legacy form: only the hashed one is taken.
    if (!signature || signature->size() != 2 + KeyIdSize + SignatureSize
        || !signature->startsWith("ED") || !global || global->size() != SignatureSize)
        return std::nullopt;
    return Signature{signature->mid(2, KeyIdSize), signature->mid(2 + KeyIdSize),
        comment.mid(trustedPrefix.size()), *global};
}

bool verifyDetached(const QByteArray &signature, const QByteArray &message, const QByteArray &key)
{
    // libsodium answers 0 for a valid signature. It takes no length for the signature or the key
    // and reads 64 and 32 bytes, so both sizes must have been checked by the parsers.
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(signature.data()),
               reinterpret_cast<const unsigned char *>(message.data()),
               static_cast<unsigned long long>(message.size()),
               reinterpret_cast<const unsigned char *>(key.data()))
        == 0;
}

QByteArray blake2b512(const QByteArray &data)
{
    // The largest digest BLAKE2b offers, 64 bytes; no key is mixed in.
    QByteArray hash(crypto_generichash_BYTES_MAX, '\0');
    crypto_generichash(reinterpret_cast<unsigned char *>(hash.data()), hash.size(),
        reinterpret_cast<const unsigned char *>(data.data()),
        static_cast<unsigned long long>(data.size()), nullptr, 0);
    return hash;
}

bool namesVersion(const QByteArray &trustedComment, const QString &offeredVersion)
{
    // Whole tokens are compared: with 1.2.3 offered, "version:1.2.30" does not match.
    const QByteArray wanted = "version:" + offeredVersion.toLatin1();
    for (const QByteArray &token : trustedComment.simplified().split(' ')) {
        if (token == wanted)
            return true;
    }
    return false;
}

} // namespace

bool installerSignatureValid(const QByteArray &installer, const QByteArray &signatureFile,
    const QByteArray &publicKeyBase64, const QString &offeredVersion)
{
    // sodium_init gives 1 when it has already run, so only a negative result is a failure. An
    // empty version is refused because a bare "version:" would match it.
    if (sodium_init() < 0 || offeredVersion.isEmpty())
        return false;
    const std::optional<PublicKey> key = parsePublicKey(publicKeyBase64);
    const std::optional<Signature> signature = parseSignatureFile(signatureFile);
    if (!key || !signature || signature->keyId != key->keyId)
        return false;
    // The order counts: the comment's text is consulted only after the signature that covers it
    // has passed.
    return verifyDetached(signature->signature, blake2b512(installer), key->key)
        && verifyDetached(
            signature->globalSignature, signature->signature + signature->trustedComment, key->key)
        && namesVersion(signature->trustedComment, offeredVersion);
}
