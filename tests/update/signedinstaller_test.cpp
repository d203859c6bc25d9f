/*
 * Exercises SignedInstaller on real files in a temporary folder, with signatures made during the
 * test. The fixture writes an installer or a pending download with its signature beside it. The
 * installer is a shell script, so a real process start leaves a marker file that proves what ran
 * and from where. The tests then check the answer, the marker and the files left on disk.
 */
#include "testsigner.h"
#include "update/signedinstaller.h"

#include "platform/processstart.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The version in this text equals the default of signedBy(), so the same pair of files is accepted
// for 1.2.0 and refused for 1.3.0.
const QByteArray comment = "timestamp:1700000000\tfile:Quake 4 Sentrel Setup.exe version:1.2.0";

class SignedInstallerTest : public ::testing::Test {
protected:
    void write(const QString &path, const QByteArray &data)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
    }

    // A missing file reads as empty, which lets a test poll for the marker before the script has
    // created it.
    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void writeDownload(const QByteArray &data, const QByteArray &signature)
    {
        write(downloadPath(installerPath), data);
        write(downloadPath(installerPath) + SignatureSuffix, signature);
    }

    SignedInstaller signedBy(const TestSigner &signer, const QString &version = "1.2.0")
    {
        return SignedInstaller(
            signer.publicKeyBase64(), [version] { return version; }, realStart);
    }

    // Declaration order matters: the paths are built from folder, and the script text from
    // markerPath, so each must come after what it reads.
    QTemporaryDir folder;
    TestSigner publisher;
    DetachedProcessStart realStart;
    QString installerPath = folder.filePath("Quake 4 Sentrel Setup.exe");
    QString markerPath = folder.filePath("marker");
    // Writes its own path and the modes of itself and of its folder into the marker.
    QByteArray installer
        = "#!/bin/sh\n{ echo \"$0\"; stat -c %a \"$0\" \"$(dirname \"$0\")\"; } > '"
        + markerPath.toUtf8() + "'\n";
};

} // namespace

TEST_F(SignedInstallerTest, ReadsTheInstallerAndTheSignatureBesideIt)
{
    write(installerPath, installer);
    EXPECT_FALSE(signedBy(publisher).verifiedBytes(installerPath));

    write(installerPath + SignatureSuffix, publisher.signatureFile(installer, comment));
    EXPECT_EQ(signedBy(publisher).verifiedBytes(installerPath), installer);
    // The pair on disk stays valid from here on, so each refusal below has one cause: no key,
    // another version, or a path without a file.
    const SignedInstaller noKey(
        QByteArray(), [] { return QString("1.2.0"); }, realStart);
    EXPECT_FALSE(noKey.verifiedBytes(installerPath));
    EXPECT_FALSE(signedBy(publisher, "1.3.0").verifiedBytes(installerPath));
    EXPECT_FALSE(signedBy(publisher).verifiedBytes(folder.filePath("missing.exe")));
}

// A saved file comes with the mode QSaveFile gives, 0644, which no process can start: the
// installer that runs is a private copy, mode 0700 in a folder of mode 0700.
TEST_F(SignedInstallerTest, AGenuineDownloadReplacesTheSavedInstallerAndItsPrivateCopyRuns)
{
    // At 3,000 bytes this is longer than the script, so a replacement that overwrote without
    // truncating would fail the comparison of contents below.
    write(installerPath, QByteArray("an older and longer installer ").repeated(100));
    writeDownload(installer, publisher.signatureFile(installer, comment));
    ASSERT_TRUE(QFile::setPermissions(downloadPath(installerPath),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));

    EXPECT_TRUE(signedBy(publisher).startVerified(installerPath));
    // The shell creates the marker before the commands have filled it, so the wait is for its last
    // two lines: the mode of the script, then that of its folder.
    ASSERT_TRUE(QTest::qWaitFor([&] { return read(markerPath).endsWith("\n700\n700\n"); }, 5000))
        << read(markerPath).toStdString();
    const QString started = QString::fromUtf8(read(markerPath).split('\n')[0]);
    EXPECT_NE(QFileInfo(started).absolutePath(), folder.path());
    EXPECT_EQ(QFileInfo(started).fileName(), "Quake 4 Sentrel Setup.exe");
    EXPECT_EQ(read(installerPath), installer);
    EXPECT_FALSE(QFile::exists(downloadPath(installerPath)));
    EXPECT_FALSE(QFile::exists(downloadPath(installerPath) + SignatureSuffix));
    // The copy ran outside the fixture's own folder, so its folder is removed here.
    QDir(QFileInfo(started).absolutePath()).removeRecursively();
}

TEST_F(SignedInstallerTest, AForgedDownloadIsDeletedAndNeverReplacesTheSavedInstaller)
{
    const QByteArray older = QByteArray("the older genuine installer ").repeated(50);
    const QByteArray olderSignature = publisher.signatureFile(older, "version:1.1.0");
    write(installerPath, older);
    write(installerPath + SignatureSuffix, olderSignature);
    // Bytes and comment are the same as in the genuine case; only the signer differs.
    const TestSigner stranger;
    writeDownload(installer, stranger.signatureFile(installer, comment));

    EXPECT_FALSE(signedBy(publisher).startVerified(installerPath));
    // A started process would write the marker a little later, so its absence means something only
    // after a wait.
    QTest::qWait(200);
    EXPECT_FALSE(QFile::exists(markerPath));
    EXPECT_EQ(read(installerPath), older);
    EXPECT_EQ(read(installerPath + SignatureSuffix), olderSignature);
    EXPECT_FALSE(QFile::exists(downloadPath(installerPath)));
}
