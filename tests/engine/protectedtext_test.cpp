/*
 * Exercises ProtectedText, which stores a text as "S1:" plus the base64 of its sealed bytes under
 * a key file made when first needed, and ProtectedValue, which decides what goes back into
 * storage. Both protect() and unprotect() answer with an empty text when they fail. Tests damage
 * stored values or the key file and expect a refusal, not a replacement key. ProtectedValue holds
 * on to the stored form it was read from, so saving does not lose a value that could not be read.
 */
#include "engine/protectedtext.h"

#include "common/testenv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// The sealed bytes are the nonce, the ciphertext and the tag, in this order; the damage tests
// compute their offsets from these two sizes.
constexpr int NonceSize = 24;
constexpr int TagSize = 16;

QByteArray sealedBytes(const QString &stored)
{
    // mid(3) skips the "S1:" prefix, which is not part of the base64.
    return QByteArray::fromBase64(stored.mid(3).toLatin1());
}

// Undoes sealedBytes(), so a test can change single bytes and wrap them up again.
QString storedForm(const QByteArray &sealed)
{
    return QStringLiteral("S1:") + QString::fromLatin1(sealed.toBase64());
}

mode_t permissionsOf(const QString &path)
{
    struct stat status { };
    // EXPECT because ASSERT returns without a value and would not compile in this function. The
    // status starts zeroed, so a failed stat() yields 0, which equals none of the expected modes.
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    // The mask drops the file type bits, so the result compares directly with values such as 0600.
    return status.st_mode & 07777;
}

class ProtectedTextTest : public ::testing::Test {
protected:
    // The order of the members matters: each initialiser uses the one before it, and the folder is
    // destroyed last.
    QTemporaryDir m_folder;
    QString m_keyPath = m_folder.filePath(QStringLiteral("secret.key"));
    ProtectedText m_text{m_keyPath};
};

TEST_F(ProtectedTextTest, TextsRoundTrip)
{
    // The literal after \x01 is split because the c that follows would be read as a hex digit of
    // the escape.
    const QString texts[] = {
        QStringLiteral("hunter2"),
        QString::fromLatin1("p\xe4ssw\xf6rd \xa0\xff"),
        QString(10000, QLatin1Char('x')) + QStringLiteral("end"),
        QStringLiteral("a,b\x01"
                       "c\r\nd=e;#"),
        QString::fromUtf8("\xe5\xaf\x86\xe7\xa0\x81"),
        QStringLiteral(" "),
    };
    for (const QString &plain : texts) {
        SCOPED_TRACE(plain.left(40).toStdString());
        const QString stored = m_text.protect(plain);
        EXPECT_TRUE(stored.startsWith(QStringLiteral("S1:")));
        EXPECT_FALSE(stored.contains(plain));
        // The cipher adds no padding: "hunter2" gives 24 + 7 + 16 = 47 bytes. The size is that of
        // the UTF-8 form, not the number of characters.
        EXPECT_EQ(sealedBytes(stored).size(), NonceSize + plain.toUtf8().size() + TagSize);
        EXPECT_EQ(m_text.unprotect(stored), plain);
    }
}

// An empty text is not sealed. Since failure also reads as empty, callers cannot tell the two
// apart from the result alone.
TEST_F(ProtectedTextTest, EmptyTextStaysEmpty)
{
    EXPECT_EQ(m_text.protect(QString()), QString());
    EXPECT_EQ(m_text.unprotect(QString()), QString());
}

// The nonce is stored in front of the ciphertext, so each value can be opened without knowing the
// other, and equal texts do not show as equal.
TEST_F(ProtectedTextTest, EachProtectionUsesItsOwnNonce)
{
    const QString first = m_text.protect(QStringLiteral("same"));
    const QString second = m_text.protect(QStringLiteral("same"));
    EXPECT_NE(first, second);
    EXPECT_NE(sealedBytes(first).left(NonceSize), sealedBytes(second).left(NonceSize));
    EXPECT_EQ(m_text.unprotect(first), QStringLiteral("same"));
    EXPECT_EQ(m_text.unprotect(second), QStringLiteral("same"));
}

TEST_F(ProtectedTextTest, DamagedValuesReadEmpty)
{
    const QString stored = m_text.protect(QStringLiteral("secret"));
    const QByteArray sealed = sealedBytes(stored);
    // Works on a copy, so each case starts from the good value. XOR with 1 is certain to change
    // the byte, which writing a fixed value is not.
    const auto flipped = [&](int at) {
        QByteArray bytes = sealed;
        bytes[at] = char(bytes[at] ^ 0x01);
        return storedForm(bytes);
    };
    // "secret" seals to 24 + 6 + 16 = 46 bytes: byte 0 is in the nonce, 24 is the first of the
    // ciphertext and 45 the last of the tag. The case with a character beyond Latin-1 still
    // contains the whole good base64, so a decoder that skips unknown characters would let it
    // through.
    const struct {
        const char *what;
        QString value;
    } cases[] = {
        {"nonce byte flipped", flipped(0)},
        {"ciphertext byte flipped", flipped(NonceSize)},
        {"tag byte flipped", flipped(int(sealed.size()) - 1)},
        {"last byte cut", storedForm(sealed.chopped(1))},
        {"byte appended", storedForm(sealed + 'x')},
        {"shorter than nonce and tag", storedForm(sealed.left(NonceSize + TagSize - 1))},
        {"nonce and tag only", storedForm(sealed.left(NonceSize + TagSize))},
        {"prefix only", QStringLiteral("S1:")},
        {"not base64", QStringLiteral("S1:!!!!not*base64")},
        {"base64 with a character beyond Latin-1", stored + QChar(0x263A)},
        {"text cut inside the base64", stored.left(stored.size() - 5)},
    };
    for (const auto &damaged : cases) {
        SCOPED_TRACE(damaged.what);
        EXPECT_EQ(m_text.unprotect(damaged.value), QString());
    }
}

TEST_F(ProtectedTextTest, ValueFromAnotherKeyReadsEmpty)
{
    const ProtectedText other(m_folder.filePath(QStringLiteral("other.key")));
    // The other key is made by this protect() call. The value is well formed, and just the key
    // differs.
    EXPECT_EQ(m_text.unprotect(other.protect(QStringLiteral("secret"))), QString());
}

TEST_F(ProtectedTextTest, UnprefixedValuesAreEarlierPlainValues)
{
    // Near misses of the prefix: lower case, no colon, a leading blank. Such values are returned
    // unchanged, since the prefix has to match exactly at the start.
    const QString values[] = {QStringLiteral("secret"), QStringLiteral("s1:abc"),
        QStringLiteral("S1"), QStringLiteral(" S1:abc"), QString::fromLatin1("\x01\xff")};
    for (const QString &value : values)
        EXPECT_EQ(m_text.unprotect(value), value) << value.toStdString();
    EXPECT_FALSE(QFile::exists(m_keyPath)) << "reading made a key";
}

TEST_F(ProtectedTextTest, KeyFileIsMadeForTheUserOnlyAndKept)
{
    // Neither folder exists yet, so protect() has to create both along with the key.
    const QString keyPath = m_folder.filePath(QStringLiteral("new/deeper/secret.key"));
    const QString stored = ProtectedText(keyPath).protect(QStringLiteral("secret"));
    ASSERT_FALSE(stored.isEmpty());
    EXPECT_EQ(QFileInfo(keyPath).size(), 32);
    EXPECT_EQ(permissionsOf(keyPath), mode_t(0600));
    EXPECT_EQ(permissionsOf(m_folder.filePath(QStringLiteral("new"))), mode_t(0700));
    EXPECT_EQ(permissionsOf(m_folder.filePath(QStringLiteral("new/deeper"))), mode_t(0700));
    // A second object has no key in memory from the first, so this shows that the key is read back
    // from the file.
    EXPECT_EQ(ProtectedText(keyPath).unprotect(stored), QStringLiteral("secret"));
}

TEST_F(ProtectedTextTest, UntrustedKeyFilesAreRefusedAndLeftAlone)
{
    // Each spoil breaks one property the key file must have: no access for others, a size of
    // exactly 32 bytes, and being a regular file itself.
    const struct {
        const char *what;
        std::function<void(const QString &)> spoil;
    } cases[] = {
        {"group-readable",
            [](const QString &path) { ::chmod(QFile::encodeName(path).constData(), 0640); }},
        {"other-writable",
            [](const QString &path) { ::chmod(QFile::encodeName(path).constData(), 0602); }},
        {"one byte short", [](const QString &path) { QFile(path).resize(31); }},
        {"one byte long", [](const QString &path) { QFile(path).resize(33); }},
        {"empty", [](const QString &path) { QFile(path).resize(0); }},
        {"a link to a good key",
            [](const QString &path) {
                // The real key stays intact under its new name, so the link is the one thing that
                // can cause the refusal.
                QFile::rename(path, path + QStringLiteral(".real"));
                QFile::link(path + QStringLiteral(".real"), path);
            }},
        {"a folder",
            [](const QString &path) {
                QFile::remove(path);
                QDir().mkdir(path);
            }},
    };
    for (const auto &untrusted : cases) {
        SCOPED_TRACE(untrusted.what);
        // A new folder for each case, since spoiling leaves the key unusable.
        const QTemporaryDir folder;
        const QString keyPath = folder.filePath(QStringLiteral("secret.key"));
        const ProtectedText text(keyPath);
        const QString stored = text.protect(QStringLiteral("secret"));
        // Shows that the key worked before it was spoiled, so the refusal below can be put down to
        // the spoiling.
        ASSERT_EQ(text.unprotect(stored), QStringLiteral("secret"));
        untrusted.spoil(keyPath);
        const QFileInfo before(keyPath);

        // An empty result means that no new key was made to seal the text; replacing the key would
        // make all earlier values unreadable for good.
        EXPECT_EQ(text.protect(QStringLiteral("secret")), QString());
        EXPECT_EQ(text.unprotect(stored), QString());
        const QFileInfo after(keyPath);
        EXPECT_EQ(after.size(), before.size());
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
    }
}

TEST_F(ProtectedTextTest, KeyFileOfAnotherUserIsRefused)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs root";
    const QString stored = m_text.protect(QStringLiteral("secret"));
    ASSERT_EQ(::chown(QFile::encodeName(m_keyPath).constData(), 65534, 65534), 0);
    // Root can open the file whatever its mode, so the refusal has to come from looking at the
    // owner.
    EXPECT_EQ(m_text.protect(QStringLiteral("secret")), QString());
    EXPECT_EQ(m_text.unprotect(stored), QString());
}

// A FIFO in the key's place would hold a blocking open until some writer came.
TEST_F(ProtectedTextTest, KeyFileThatIsAFifoIsRefusedWithoutWaiting)
{
    const QString stored = m_text.protect(QStringLiteral("secret"));
    ASSERT_TRUE(QFile::remove(m_keyPath));
    const QByteArray path = QFile::encodeName(m_keyPath);
    ASSERT_EQ(::mkfifo(path.constData(), 0600), 0);

    // Runs in a second thread so that this one can give up waiting. Joining the results checks
    // both calls at once: the sum is empty only if each part is.
    auto reading = std::async(std::launch::async,
        [&] { return m_text.unprotect(stored) + m_text.protect(QStringLiteral("secret")); });
    if (reading.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        // Lets the blocked open through, so that the test can end.
        for (int i = 0; i < 2; ++i) {
            // A non-blocking open for writing fails while nobody reads, and otherwise releases a
            // reader stuck in its open. Two rounds serve the two calls, with a pause for the
            // second to get as far as its own open.
            const int writer = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        // The task uses the fixture's members, so it has to end before the test does.
        reading.wait();
        FAIL() << "opening the FIFO blocked";
    }
    EXPECT_EQ(reading.get(), QString());
}

TEST_F(ProtectedTextTest, ValueThatDidNotDecryptIsWrittenBackAsItWasUnlessChanged)
{
    const QString stored = m_text.protect(QStringLiteral("secret"));
    const QString otherKeys = ProtectedText(m_folder.filePath(QStringLiteral("other.key")))
                                  .protect(QStringLiteral("secret"));
    // Flips a bit in the first ciphertext byte, which the tag then no longer matches.
    QByteArray damaged = sealedBytes(stored);
    damaged[NonceSize] = char(damaged[NonceSize] ^ 0x01);
    const auto chmodKey
        = [this](mode_t mode) { ::chmod(QFile::encodeName(m_keyPath).constData(), mode); };
    // spoil makes the value unreadable before it is loaded, and mend restores the key so that a
    // new text can be sealed. The last two cases are bad in the value itself and leave the key
    // alone.
    const struct {
        const char *what;
        QString stored;
        std::function<void()> spoil;
        std::function<void()> mend;
    } cases[] = {
        {"key group-readable", stored, [&] { chmodKey(0640); }, [&] { chmodKey(0600); }},
        {"key world-readable", stored, [&] { chmodKey(0604); }, [&] { chmodKey(0600); }},
        {"key moved away", stored,
            [this] { QFile::rename(m_keyPath, m_keyPath + QStringLiteral(".away")); },
            [this] { QFile::rename(m_keyPath + QStringLiteral(".away"), m_keyPath); }},
        {"value damaged", storedForm(damaged), [] {}, [] {}},
        {"value of another key", otherKeys, [] {}, [] {}},
    };
    for (const auto &unreadable : cases) {
        SCOPED_TRACE(unreadable.what);
        unreadable.spoil();
        const ProtectedValue value(m_text, unreadable.stored);
        EXPECT_EQ(value.plain(), QString());
        // The empty text equals what plain() gave, so it counts as unchanged and the stored form
        // comes back as it was. Otherwise saving during a passing key problem would erase the
        // secret.
        EXPECT_EQ(value.storedForm(m_text, QString()), unreadable.stored);
        unreadable.mend();
        // A different text is a real change and replaces even a value that could not be read.
        const QString changed = value.storedForm(m_text, QStringLiteral("new"));
        EXPECT_EQ(m_text.unprotect(changed), QStringLiteral("new"));
    }
    // The first value still opens after all the cases, so the key file was not replaced on the
    // way.
    EXPECT_EQ(m_text.unprotect(stored), QStringLiteral("secret"));
}

TEST_F(ProtectedTextTest, ValueThatDecryptedKeepsOrGainsItsProtection)
{
    const QString stored = m_text.protect(QStringLiteral("secret"));
    const ProtectedValue value(m_text, stored);
    EXPECT_EQ(value.plain(), QStringLiteral("secret"));
    // An unchanged text returns the very same stored string; sealing it again would give a
    // different one because of the new nonce.
    EXPECT_EQ(value.storedForm(m_text, QStringLiteral("secret")), stored);
    // Here the value had been read, so an empty text is a deliberate clearing and is stored as
    // empty, unlike for a value that did not decrypt.
    EXPECT_EQ(value.storedForm(m_text, QString()), QString());

    // A plain value from earlier is protected as soon as a key can be had, and kept as it
    // was while none can.
    const ProtectedValue earlier(m_text, QStringLiteral("plain"));
    EXPECT_EQ(earlier.plain(), QStringLiteral("plain"));
    const QString upgraded = earlier.storedForm(m_text, QStringLiteral("plain"));
    EXPECT_TRUE(upgraded.startsWith(QStringLiteral("S1:")));
    EXPECT_EQ(m_text.unprotect(upgraded), QStringLiteral("plain"));
    ::chmod(QFile::encodeName(m_keyPath).constData(), 0644);
    // Mode 0644 makes the key unusable, so protect() fails; writing its empty result would lose
    // the text.
    EXPECT_EQ(earlier.storedForm(m_text, QStringLiteral("plain")), QStringLiteral("plain"));
}

// Uses the default constructor, whose key path lies in the settings folder of the test
// environment.
TEST(ProtectedTextDefault, KeyLivesBesideTheSettings)
{
    const ProtectedText text;
    const QString expected
        = TestEnv::configFolder() + QStringLiteral("/Quake 4 Sentrel/secret.key");
    EXPECT_EQ(
        QFileInfo(text.keyFilePath()).absoluteFilePath(), QFileInfo(expected).absoluteFilePath());
    // The round trip has to come before the last check, because protecting a text is what creates
    // the key file.
    EXPECT_EQ(text.unprotect(text.protect(QStringLiteral("secret"))), QStringLiteral("secret"));
    EXPECT_TRUE(QFileInfo::exists(expected));
}

}
