/*
 * Starts real programs through DetachedProcessStart and checks that arguments and working folder
 * arrive unchanged and that a program that does not exist is reported as a failure.
 */
#include "platform/processstart.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// The started program writes its working folder and its arguments, one a line, and moves
// the file into place when done, so the test never reads it half-written.
TEST(DetachedProcessStart, PassesArgumentsVerbatimInTheWorkingFolder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString report = folder.filePath(QStringLiteral("report"));
    const QString script = QStringLiteral(
        "pwd > report.part; for a in \"$@\"; do printf '%s\\n' \"$a\"; done >> report.part; "
        "mv report.part report");
    // Quotes, a command substitution, a semicolon and an empty argument would all change if a
    // shell parsed them on the way. The substitution would also leave a file named "hacked".
    const QStringList passed{"Big \"Bob\"", "$(touch hacked)", "a;b", ""};

    DetachedProcessStart starter;
    ASSERT_TRUE(starter.start(
        QStringLiteral("/bin/sh"), QStringList{"-c", script, "sh"} + passed, folder.path()));

    const QDeadlineTimer deadline(10000);
    while (!QFile::exists(report) && !deadline.hasExpired())
        QThread::msleep(10);
    QFile file(report);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'));
    // The folder is compared in canonical form because the temporary path may contain a symbolic
    // link. The last empty string is what split() yields after the final newline.
    EXPECT_EQ(lines, (QStringList{QDir(folder.path()).canonicalPath()} + passed + QStringList{""}));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("hacked"))));
}

TEST(DetachedProcessStart, MissingProgramReportsFailure)
{
    DetachedProcessStart starter;
    EXPECT_FALSE(starter.start(QStringLiteral("/nonexistent/quake4"), {}, QDir::tempPath()));
}

}
