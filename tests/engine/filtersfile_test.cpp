/*
 * Checks the text form of the filter list and its way to disk and back. A row is one line, with
 * the variable before the first character 1 and the value after it, and the reader gives up at the
 * first line that lacks this separator. The tests compare parsed rows and written bytes first,
 * then use temporary folders to tell a missing file from one that cannot be read or written.
 */
#include "engine/filtersfile.h"

#include "common/qstringprinter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Takes the texts as Latin-1, the encoding of the file, so a byte in a literal becomes the
// character the parser makes of it.
QList<FilterRow> rowsOf(std::initializer_list<std::pair<const char *, const char *>> rows)
{
    QList<FilterRow> list;
    for (const auto &[variable, value] : rows)
        list.append({QString::fromLatin1(variable), QString::fromLatin1(value)});
    return list;
}

TEST(FiltersFile, ReadsRowsUntilTheFirstLineWithoutCharacterOne)
{
    // The literals are split after \x01 because a hexadecimal escape takes every hex digit that
    // follows: "\x01b" would be one character, not two. Unlike in the favourites file, a bad line
    // is not kept as a blank entry but ends the reading, so "junk" on the first line leaves no
    // rows at all.
    const struct {
        const char *name;
        QByteArray content;
        QList<FilterRow> rows;
    } cases[] = {
        {"empty file", "", {}},
        {"variable only", "si_gametype\x01\r\n", rowsOf({{"si_gametype", ""}})},
        {"value only",
            "\x01"
            "mp/q4dm5\r\n",
            rowsOf({{"", "mp/q4dm5"}})},
        {"second character 1 stays in the value",
            "a\x01"
            "b\x01"
            "c\r\n",
            rowsOf({{"a",
                "b\x01"
                "c"}})},
        {"last line without CR LF",
            "a\x01"
            "b\r\nc\x01"
            "d",
            rowsOf({{"a", "b"}, {"c", "d"}})},
        {"LF alone ends a line",
            "a\x01"
            "b\nc\x01"
            "d\n",
            rowsOf({{"a", "b"}, {"c", "d"}})},
        {"empty line drops the rest",
            "a\x01"
            "b\r\n\r\nc\x01"
            "d\r\n",
            rowsOf({{"a", "b"}})},
        {"line without separator drops the rest",
            "junk\r\na\x01"
            "b\r\n",
            {}},
        {"placeholder row", "<New Filter>\x01\r\n", rowsOf({{"<New Filter>", ""}})},
        {"CR alone ends the lines of a file without LF",
            "a\x01"
            "b\rc\x01"
            "d\r",
            rowsOf({{"a", "b"}, {"c", "d"}})},
        {"CR alone in a file with LF stays",
            "a\x01"
            "b\rc\n",
            rowsOf({{"a", "b\rc"}})},
        {"Latin-1 bytes", "si_name\x01\xe9t\xe9\r\n",
            {FilterRow{QStringLiteral("si_name"), QString::fromUtf16(u"\u00e9t\u00e9")}}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(parseFilters(c.content), c.rows) << c.name;
}

TEST(FiltersFile, WritesEveryRowInListOrderWithCleanFields)
{
    // CR and LF turn into one blank each in both fields, so "bad\r\nname" gets two. Character 1 is
    // replaced in the variable alone, where it would move the border between variable and value.
    const QList<FilterRow> rows = rowsOf({{"si_map", "mp/q4dm5"}, {"<New Filter>", ""},
        {"bad\r\nname",
            "a\x01"
            "b\r\nc"},
        {"bad\x01name", "*"}});
    // Character 1 stays in the value pattern, as the reader takes all after the first one.
    const QByteArray content("si_map\x01"
                             "mp/q4dm5\r\n<New Filter>\x01\r\nbad  name\x01"
                             "a\x01"
                             "b  c\r\nbad name\x01*\r\n");
    EXPECT_EQ(filtersFileContent(rows), content);
    // Cleaned content has to survive reading and writing unchanged, or each save would alter the
    // file further.
    EXPECT_EQ(filtersFileContent(parseFilters(content)), content);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sub/filters.dat"));
    // The folder "sub" does not exist yet, so the writer has to create it.
    ASSERT_TRUE(writeFiltersFile(path, rowsOf({{"si_map", "x"}, {"<New Filter>", ""}})));
    EXPECT_EQ(readFiltersFile(path).rows, rowsOf({{"si_map", "x"}, {"<New Filter>", ""}}));
    // An empty list has to empty the file; leaving it alone would bring deleted filters back at
    // the next start.
    ASSERT_TRUE(writeFiltersFile(path, {}));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().isEmpty());

    const FiltersLoad missing = readFiltersFile(folder.filePath(QStringLiteral("missing.dat")));
    EXPECT_TRUE(missing.rows.isEmpty());
    // A missing file counts as an empty list and not as a failure, in contrast to the folder in
    // the next test.
    EXPECT_FALSE(missing.readFailed);
}

TEST(FiltersFile, AFailedWriteIsReportedAndLeavesTheOldFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("filters.dat"));
    ASSERT_TRUE(writeFiltersFile(path, rowsOf({{"old", "row"}})));
    // A folder where the file's folder should be: nothing can be written there.
    QFile blocker(folder.filePath(QStringLiteral("blocked")));
    // Creates a plain file under the name that the next path uses as a folder, so the folder
    // cannot be made.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(writeFiltersFile(folder.filePath(QStringLiteral("blocked/filters.dat")), {}));
    // The file itself replaced by a folder: the save cannot land.
    const QString folderInPlace = folder.filePath(QStringLiteral("folder.dat"));
    ASSERT_TRUE(QDir().mkpath(folderInPlace));
    EXPECT_FALSE(writeFiltersFile(folderInPlace, rowsOf({{"new", "row"}})));
    // The flag is what keeps this apart from a list without rows.
    EXPECT_TRUE(readFiltersFile(folderInPlace).readFailed);
    // The first file was not the target of either failed save, so its row has to be there still.
    EXPECT_EQ(readFiltersFile(path).rows, rowsOf({{"old", "row"}}));
}

} // namespace
