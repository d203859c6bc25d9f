/*
 * Checks the writing side of the data files: cleaning a field, replacing a file as a whole, and
 * writing favourites that load back. Failures are real ones, caused by a file size limit or by a
 * folder standing where the file should be.
 */
#include "engine/datafilewrite.h"
#include "engine/favouritesfile.h"

#include "common/filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The marker keeps a file that cannot be opened apart from an empty one.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

TEST(LineField, ReplacesLineBreaksAndSeparatorsByBlanks)
{
    // The literal is split because a hex escape takes every hex digit that follows; joined, the
    // "d" would become part of the escape.
    EXPECT_EQ(lineField(QStringLiteral("a\rb\nc\x01"
                                       "d")),
        QByteArray("a b c d"));
    EXPECT_EQ(lineField(QString::fromUtf16(u"caf\u00e9")), QByteArray("caf\xe9"));
}

TEST(WriteWholeFile, ReplacesTheFileOrLeavesItWhole)
{
    QTemporaryDir folder;
    // Neither subfolder exists yet, so the first write also has to create them.
    const QString path = folder.filePath(QStringLiteral("new/folder/favourites.dat"));
    ASSERT_TRUE(writeWholeFile(path, "old content\r\n"));
    EXPECT_EQ(contentOf(path), "old content\r\n");

    const QByteArray longer(4096, 'x');
    EXPECT_FALSE(withFileSizeLimit(100, [&] { return writeWholeFile(path, longer); }));
    EXPECT_EQ(contentOf(path), "old content\r\n");
    // Exactly one file is left, so the failed write has not left a partial file beside the old
    // one.
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files).size(), 1);

    // Empty content is a valid write: it empties the file and reports success.
    ASSERT_TRUE(writeWholeFile(path, QByteArray()));
    EXPECT_EQ(contentOf(path), QByteArray());
}

TEST(FavouritesFileWrite, WritesEveryLineWithItsEndAndTellsAnUnreadableFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(FavouritesFileName);
    EXPECT_FALSE(loadFavouritesFile(path).readFailed); // missing: no favourites, no failure

    ASSERT_TRUE(writeFavouritesFile(path, {"a:1\x01\x01One", "\x01\x01Two"}));
    EXPECT_EQ(contentOf(path), "a:1\x01\x01One\r\n\x01\x01Two\r\n");
    const FavouritesLoad load = loadFavouritesFile(path);
    EXPECT_FALSE(load.readFailed);
    ASSERT_EQ(load.favourites.size(), 2);
    EXPECT_EQ(load.favourites[1].Name, "Two");

    ASSERT_TRUE(writeFavouritesFile(path, {"ab"})); // 4 bytes with its line end
    EXPECT_EQ(loadFavouritesFile(path).favourites.size(), 1);
    ASSERT_TRUE(writeFavouritesFile(path, {"a"})); // 3 bytes: no favourites, no failure
    EXPECT_TRUE(loadFavouritesFile(path).favourites.isEmpty());
    EXPECT_FALSE(loadFavouritesFile(path).readFailed);

    const QString unreadable = folder.filePath(QStringLiteral("folder.dat"));
    ASSERT_TRUE(QDir().mkpath(unreadable));
    // Here loading tells a path that exists but cannot be read from a missing file, whereas
    // readFavouritesFile() answers with no value.
    EXPECT_TRUE(loadFavouritesFile(unreadable).readFailed);
    EXPECT_FALSE(readFavouritesFile(unreadable).has_value());
}

} // namespace
