/*
 * Seals short texts with libsodium under a key kept in a file, and opens them again. protect and
 * unprotect both go through obtainKey, which loads the key file; only protect lets it create a
 * missing one. Failures come back as an empty string. ProtectedValue builds on this by remembering
 * both the stored and the readable form, so that an unchanged value can be written back without
 * being sealed anew.
 */
#include "protectedtext.h"

#include "settingsstore.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <sodium.h>

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

const QString StoredPrefix = QStringLiteral("S1:");
constexpr size_t KeySize = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr size_t NonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr size_t TagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;

// sodium_init has to succeed before the other libsodium calls. The static runs it once, and a
// failure is remembered for the rest of the process.
bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// The key, wiped when it goes out of scope.
class SecretKey {
public:
    SecretKey() = default;
    // Without copies there is a single buffer to wipe. Functions therefore fill a key passed by
    // reference instead of returning one.
    SecretKey(const SecretKey &) = delete;
    SecretKey &operator=(const SecretKey &) = delete;
    ~SecretKey() { sodium_memzero(m_bytes.data(), m_bytes.size()); }

    unsigned char *data() { return m_bytes.data(); }
    const unsigned char *data() const { return m_bytes.data(); }

private:
    std::array<unsigned char, KeySize> m_bytes{};
};

// Pass an array that shares its data with no other: data() detaches a shared one, and only the new
// copy would be cleared. sodium_memzero is used because a plain memset before destruction may be
// optimised away.
void wipe(QByteArray &bytes)
{
    if (!bytes.isEmpty())
        sodium_memzero(bytes.data(), size_t(bytes.size()));
}

// Owns the descriptor it is given and closes it on every way out of the scope; a failed open, -1,
// is left alone.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd)
        : m_fd(fd)
    {
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }

private:
    int m_fd;
};

// All of the bytes through ::read or ::write, retrying after signals; false on an error or
// an early end of file.
template<typename Transfer, typename Byte>
bool transferFully(Transfer transfer, int fd, Byte *buffer, size_t size)
{
    size_t done = 0;
    while (done < size) {
        // A call may move fewer bytes than asked, so each round continues at buffer + done with
        // what remains.
        const ssize_t n = transfer(fd, buffer + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    return true;
}

bool readFully(int fd, unsigned char *buffer, size_t size)
{
    return transferFully(::read, fd, buffer, size);
}

bool writeFully(int fd, const unsigned char *buffer, size_t size)
{
    return transferFully(::write, fd, buffer, size);
}

// Missing is kept apart from Refused because obtainKey creates a key for Missing alone. A file
// that exists but fails the checks is never replaced.
enum class KeyLoad { Loaded, Missing, Refused };

// Only a regular file of exactly the key's size, owned by us and closed to everyone else,
// is trusted. The checks are made on the opened file, so it cannot be swapped in between.
KeyLoad loadKey(const QByteArray &path, SecretKey &key)
{
    // Not blocking: a FIFO put in the key's place would otherwise hold the open for ever.
    const FileDescriptor file(
        ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    // errno must be read before another call can change it. A symbolic link fails with a different
    // error because of O_NOFOLLOW, so it counts as Refused.
    if (!file.isOpen())
        return errno == ENOENT ? KeyLoad::Missing : KeyLoad::Refused;
    struct stat status { };
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)
        || status.st_uid != ::geteuid() || (status.st_mode & (S_IRWXG | S_IRWXO)) != 0
        || status.st_size != off_t(KeySize))
        return KeyLoad::Refused;
    return readFully(file.get(), key.data(), KeySize) ? KeyLoad::Loaded : KeyLoad::Refused;
}

// Creates each missing folder on the way to the key file, open to the user only.
bool makeFolders(const QString &folder)
{
    if (folder.isEmpty() || QFileInfo(folder).isDir())
        return true;
    // Parents come first, since mkdir makes one level only. The recursion stops at the first
    // folder that exists.
    if (!makeFolders(QFileInfo(folder).path()))
        return false;
    // EEXIST counts as success because another process may have made the folder since the check.
    return ::mkdir(QFile::encodeName(folder).constData(), S_IRWXU) == 0 || errno == EEXIST;
}

enum class KeyCreation { Created, AlreadyThere, Failed };

KeyCreation createKey(const QString &filePath, SecretKey &key)
{
    if (!makeFolders(QFileInfo(filePath).path()))
        return KeyCreation::Failed;
    const QByteArray path = QFile::encodeName(filePath);
    // O_EXCL makes creation fail if the file exists. Overwriting a key would leave every value
    // sealed under it unreadable. The owner-only mode is what loadKey later insists on.
    const FileDescriptor file(::open(
        path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR));
    if (!file.isOpen())
        return errno == EEXIST ? KeyCreation::AlreadyThere : KeyCreation::Failed;
    randombytes_buf(key.data(), KeySize);
    // The bytes are flushed before success is reported, so protect does not seal a text under a
    // key still waiting to be written.
    if (writeFully(file.get(), key.data(), KeySize) && ::fsync(file.get()) == 0)
        return KeyCreation::Created;
    ::unlink(path.constData()); // a short key file would be refused for good
    return KeyCreation::Failed;
}

bool obtainKey(const QString &filePath, SecretKey &key, bool createWhenMissing)
{
    if (!sodiumReady())
        return false;
    const QByteArray path = QFile::encodeName(filePath);
    switch (loadKey(path, key)) {
    case KeyLoad::Loaded: return true;
    case KeyLoad::Refused: return false;
    case KeyLoad::Missing: break;
    }
    if (!createWhenMissing)
        return false;
    switch (createKey(filePath, key)) {
    case KeyCreation::Created: return true;
    case KeyCreation::AlreadyThere: // made by someone else in between
        // The key in the file wins, so both processes seal under the same one.
        return loadKey(path, key) == KeyLoad::Loaded;
    case KeyCreation::Failed: break;
    }
    return false;
}

}

ProtectedText::ProtectedText()
    : ProtectedText(
        QFileInfo(MasterQuery::SettingsFilePath()).absolutePath() + QStringLiteral("/secret.key"))
{
}

ProtectedText::ProtectedText(QString keyFilePath)
    : m_keyFilePath(std::move(keyFilePath))
{
}

QString ProtectedText::protect(const QString &plain) const
{
    if (plain.isEmpty())
        return QString();
    SecretKey key;
    if (!obtainKey(m_keyFilePath, key, true))
        return QString();

    QByteArray message = plain.toUtf8();
    // The buffer holds nonce, ciphertext and tag in that order. A password of 8 bytes takes 24 + 8
    // + 16 = 48 bytes, which is 64 base64 characters plus the prefix.
    QByteArray sealed(qsizetype(NonceSize + size_t(message.size()) + TagSize), Qt::Uninitialized);
    auto *nonce = reinterpret_cast<unsigned char *>(sealed.data());
    // Every call needs a fresh nonce, as reusing one under the same key breaks the encryption.
    // Sealing the same text twice therefore gives different stored forms.
    randombytes_buf(nonce, NonceSize);
    unsigned long long sealedSize = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(nonce + NonceSize, &sealedSize,
        reinterpret_cast<const unsigned char *>(message.constData()), size_t(message.size()),
        nullptr, 0, nullptr, nonce, key.data());
    wipe(message);
    return StoredPrefix + QString::fromLatin1(sealed.toBase64());
}

QString ProtectedText::unprotect(const QString &stored) const
{
    if (!stored.startsWith(StoredPrefix))
        return stored;
    const auto decoded
        = QByteArray::fromBase64Encoding(QStringView(stored).mid(StoredPrefix.size()).toLatin1(),
            QByteArray::AbortOnBase64DecodingErrors);
    // Ensures that the unsigned subtractions below cannot wrap: 48 bytes leave a cipherSize of 24
    // and a message of 8.
    if (!decoded || size_t(decoded.decoded.size()) < NonceSize + TagSize)
        return QString();
    SecretKey key;
    // No key is created here, since a new one could not open an existing value.
    if (!obtainKey(m_keyFilePath, key, false))
        return QString();

    const auto *nonce = reinterpret_cast<const unsigned char *>(decoded.decoded.constData());
    const size_t cipherSize = size_t(decoded.decoded.size()) - NonceSize;
    QByteArray message(qsizetype(cipherSize - TagSize), Qt::Uninitialized);
    unsigned long long messageSize = 0;
    // The tag is checked as part of decryption, so altered bytes or another key give a non-zero
    // result. The null additional data must agree with what protect passes.
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(
            reinterpret_cast<unsigned char *>(message.data()), &messageSize, nullptr,
            nonce + NonceSize, cipherSize, nullptr, 0, nonce, key.data())
        != 0)
        return QString();
    const QString plain = QString::fromUtf8(message.constData(), qsizetype(messageSize));
    wipe(message);
    return plain;
}

ProtectedValue::ProtectedValue(const ProtectedText &protectedText, QString stored)
    : m_stored(std::move(stored))
    , m_plain(protectedText.unprotect(m_stored))
{
}

QString ProtectedValue::storedForm(const ProtectedText &protectedText, const QString &current) const
{
    if (current != m_plain)
        return protectedText.protect(current);
    // Covers a value that could not be decrypted too: m_plain and current are both empty, and the
    // sealed form survives.
    if (m_stored.startsWith(StoredPrefix))
        return m_stored;
    const QString sealed = protectedText.protect(current);
    // Sealing an earlier plain value gives an empty result when no key can be had; keeping
    // m_stored then avoids losing it.
    return sealed.isEmpty() ? m_stored : sealed;
}
