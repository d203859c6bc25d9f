/*
 * Checks how readDataFile sorts what it finds at a path into missing, read, too large and
 * unreadable, and that mustBeKept() holds for the last two states. The cases run in order on one
 * shared path, each preparing the disk just before its read, so moving a case can change what the
 * next one finds.
 */
#include "engine/datafileread.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(ReadDataFile, TellsAFileThatMustBeKeptFromOneThatIsMissing)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("data.dat"));
    // Truncates first, so the size left by an earlier case does not matter.
    const auto sized = [&path](qint64 size) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_TRUE(file.resize(size)); // sparse: no time, no disk
    };
    const struct {
        const char *what;
        std::function<void()> make;
        QString path;
        DataFileState state;
        qint64 size;
    } cases[] = {
        {"missing", [] {}, path, DataFileState::Missing, 0},
        {"empty", [&] { sized(0); }, path, DataFileState::Read, 0},
        {"at the limit", [&] { sized(MaxDataFileSize); }, path, DataFileState::Read,
            MaxDataFileSize},
        {"one byte over", [&] { sized(MaxDataFileSize + 1); }, path, DataFileState::TooLarge, 0},
        {"a folder in its place",
            [&] {
                // The file of the previous case has to go first, as a folder cannot be created
                // under a name already taken.
                QFile::remove(path);
                ASSERT_TRUE(QDir().mkpath(path));
            },
            path, DataFileState::Unreadable, 0},
        // Opens, then every read fails with an I/O error.
        {"an I/O error", [] {}, QStringLiteral("/proc/self/mem"), DataFileState::Unreadable, 0},
    };
    for (const auto &c : cases) {
        c.make();
        const DataFileContent read = readDataFile(c.path);
        EXPECT_EQ(read.state, c.state) << c.what;
        // Every state but Read expects empty content, so a file one byte over the limit yields
        // nothing and not its first part.
        EXPECT_EQ(read.content.size(), c.size) << c.what;
        EXPECT_EQ(read.mustBeKept(),
            c.state == DataFileState::Unreadable || c.state == DataFileState::TooLarge)
            << c.what;
    }
}

} // namespace
