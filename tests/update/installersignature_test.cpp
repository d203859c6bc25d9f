#include "testsigner.h"
#include "update/installersignature.h"

#include <gtest/gtest.h>

namespace {

// The explicit length of 21 keeps the embedded zero byte and the two bytes after it, which a plain
// C string would cut off.
const QByteArray installer = QByteArray("MZ installer bytes\0\1\2", 21).repeated(300);
const QByteArray comment = "timestamp:1700000000\tfile:Quake 4 Sentrel Setup.exe version:1.2.0";

} // namespace

TEST(InstallerSignature, OnlyTheRightBytesSignedByThePublisherForThisVersionVerify)
{
    const TestSigner publisher;
    const TestSigner other;
    const QByteArray good = publisher.signatureFile(installer, comment);
    QByteArray changedInstaller = installer;
    // Flips the lowest bit of one byte: index 100 is position 16 of the fifth repeat, so an 'e'
    // becomes a 'd' and the size stays the same.
    changedInstaller[100] = changedInstaller[100] ^ 1;
    QByteArray forgedComment = good;
    // Edits the comment but not the signature over it. Its case offers version 1.2.1, so the
    // version matches and only the comment's signature can refuse it.
    forgedComment.replace("version:1.2.0", "version:1.2.1");
    QByteArray damagedBase64 = good;
    // The first newline ends the untrusted comment, so this hits the fifth character of the base64
    // signature line with one outside the base64 alphabet.
    damagedBase64.replace(damagedBase64.indexOf('\n') + 5, 1, "*");

    const struct {
        const char *name;
        QByteArray installer;
        QByteArray signature;
        QByteArray key;
        QString version;
        bool valid;
    } cases[] = {
        {"valid", installer, good, publisher.publicKeyBase64(), "1.2.0", true},
        {"CR LF lines", installer, QByteArray(good).replace("\n", "\r\n"),
            publisher.publicKeyBase64(), "1.2.0", true},
        {"one byte changed", changedInstaller, good, publisher.publicKeyBase64(), "1.2.0", false},
        {"another key", installer, other.signatureFile(installer, comment),
            publisher.publicKeyBase64(), "1.2.0", false},
        {"legacy Ed form", installer, publisher.signatureFile(installer, comment, "Ed"),
            publisher.publicKeyBase64(), "1.2.0", false},
        {"comment for another version", installer,
            publisher.signatureFile(installer, "file:setup version:1.1.9"),
            publisher.publicKeyBase64(), "1.2.0", false},
        {"version only as a prefix", installer,
            publisher.signatureFile(installer, "version:1.2.0.1"), publisher.publicKeyBase64(),
            "1.2.0", false},
        {"trusted comment edited", installer, forgedComment, publisher.publicKeyBase64(), "1.2.1",
            false},
        {"malformed base64", installer, damagedBase64, publisher.publicKeyBase64(), "1.2.0", false},
        {"missing signature file", installer, QByteArray(), publisher.publicKeyBase64(), "1.2.0",
            false},
        {"no key configured", installer, good, QByteArray(), "1.2.0", false},
        {"no version offered", installer, good, publisher.publicKeyBase64(), "", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(installerSignatureValid(c.installer, c.signature, c.key, c.version), c.valid)
            << c.name;
}
