/*
 * Checks how theme lists are written to and read from the themes file. A ThemeStore holds the
 * records and the current theme's name; themesFileContent and WriteThemesFile turn it into text,
 * readThemes and readThemesFile fill it from text. A record with an empty name stands for a
 * removed theme: it keeps its place in memory but is not written. Reading works on the store it is
 * given and reuses records by position, so what the store held before affects the result.
 */
#include "engine/themes.h"

#include "common/qstringprinter.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Colours are written as signed decimals, so one with the top bit set comes out negative:
// 0x8000000F becomes -2147483633 and 0xFF000000 becomes -16777216.
const QByteArray FreshDefaultFile = "CurrentTheme=Default\r\n"
                                    "[Default]\r\n"
                                    "frmBack:-2147483633\r\n"
                                    "lstBack:-2147483643\r\n"
                                    "lstFore:-2147483630\r\n"
                                    "txtBack:-2147483643\r\n"
                                    "txtFore:-2147483630\r\n"
                                    "cmbScrl:1\r\n"
                                    "prbBack:-16777216\r\n"
                                    "prbFore:-16777216\r\n"
                                    "cmbTabS:0\r\n";

// Gives the same values under any name, so a test can build an expected record by changing only
// the fields the file sets.
ThemeRecord redTheme(const QString &name)
{
    return {name, 0x000000FF, 0x00FFFFFF, 0x00000000, 0x00102030, 0x00405060, 0, 0x00FF0000,
        0x000000FF, 1};
}

TEST(ThemesFile, FreshDefaultIsWrittenByteForByte)
{
    QTemporaryDir dir;
    // The new temporary folder has no "sub" in it, so the write has to create it.
    const QString path = dir.filePath(QStringLiteral("sub/Themes.ini"));
    ThemeStore store;
    store.Themes.append(freshDefaultTheme());
    ASSERT_TRUE(WriteThemesFile(path, store, QStringLiteral("Default")));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), FreshDefaultFile);
}

TEST(ThemesFile, WriteSkipsRemovedThemesAndCleansNamesThenReadsBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(ThemesFileName);
    ThemeStore written;
    // The second record is a removed theme, and the third name has line breaks that would split
    // its section header if written as they are.
    written.Themes = {redTheme(QStringLiteral("Red")), ThemeRecord{},
        redTheme(QStringLiteral("Two\r\nlines\x01")), freshDefaultTheme()};
    ASSERT_TRUE(WriteThemesFile(path, written, QStringLiteral("Red")));

    ThemeStore read;
    ASSERT_EQ(readThemesFile(path, read), ThemesRead::Complete);
    EXPECT_EQ(read.CurrentThemeName, QStringLiteral("Red"));
    // Four records went in and the removed one was left out, so the later ones move up: written
    // index 3 is read back at index 2.
    ASSERT_EQ(read.Themes.size(), 3);
    EXPECT_EQ(read.Themes[0], written.Themes[0]);
    // CR, LF and the control character each become one space, hence two spaces in the middle and
    // one at the end.
    EXPECT_EQ(read.Themes[1].Name, QStringLiteral("Two  lines "));
    EXPECT_EQ(read.Themes[2], freshDefaultTheme());
}

TEST(ThemesFile, RemovingTheOnlyThemeLeavesTheCurrentLineAndReadingKeepsTheList)
{
    ThemeStore store;
    store.Themes = {ThemeRecord{}};
    // With nothing left to save, the output is the current line alone, even though it names a
    // theme that has no section.
    EXPECT_EQ(themesFileContent(store, QStringLiteral("Old")), QByteArray("CurrentTheme=Old\r\n"));

    store.Themes = {redTheme(QStringLiteral("Kept"))};
    // A file without sections leaves the list as it was instead of emptying it. The current name
    // still becomes "Old", which matches no record, so no theme applies.
    EXPECT_EQ(readThemes("CurrentTheme=Old\r\n", store), ThemesRead::Complete);
    ASSERT_EQ(store.Themes.size(), 1);
    EXPECT_EQ(store.Themes[0].Name, QStringLiteral("Kept"));
    EXPECT_TRUE(store.currentThemes().isEmpty());
}

TEST(ThemesFile, MissingFileChangesNothing)
{
    ThemeStore store;
    store.Themes = {redTheme(QStringLiteral("Red"))};
    store.CurrentThemeName = QStringLiteral("Red");
    // A file that cannot be opened has a result of its own, apart from Failed, and leaves both the
    // list and the current name alone.
    EXPECT_EQ(
        readThemesFile(QStringLiteral("/nonexistent/Themes.ini"), store), ThemesRead::NotOpened);
    EXPECT_EQ(store.Themes.size(), 1);
    EXPECT_EQ(store.CurrentThemeName, QStringLiteral("Red"));
}

TEST(ThemesFile, ReaderTable)
{
    struct Case {
        const char *name;
        QByteArray content;
        ThemesRead result;
        QString current;
        QStringList names; // every record, removed ones as ""
        // Expected size of currentThemes(), compared only when the result is Complete, as is the
        // colour below.
        int appliedRecords;
        uint32_t lastFrmBack; // frmBack of the last applied record
    };
    // Numbers are range-checked as signed: 40000 is above the 16-bit limit of 32767, and
    // 4294967295 is refused although -1 is accepted and gives the same bits, 0xFFFFFFFF. A bad
    // value ends the load but keeps what came before it, so B is listed and C is not. FRMBACK:x
    // does no harm because the key's case does not match and its value is not parsed. A half
    // rounds to the even neighbour, 2.5 to 2.
    const Case cases[] = {
        {"fresh default", FreshDefaultFile, ThemesRead::Complete, "Default", {"Default"}, 1,
            0x8000000F},
        {"LF-only lines", QByteArray(FreshDefaultFile).replace("\r\n", "\n"), ThemesRead::Complete,
            "Default", {"Default"}, 1, 0x8000000F},
        {"no final line end", "CurrentTheme=A\r\n[A]\r\nfrmBack:255", ThemesRead::Complete, "A",
            {"A"}, 1, 255},
        {"current names no section", "CurrentTheme=None\r\n[A]\r\nfrmBack:1\r\n",
            ThemesRead::Complete, "None", {"A"}, 0, 0},
        {"two equal sections applied in order",
            "CurrentTheme=A\r\n[A]\r\nfrmBack:1\r\n[A]\r\nfrmBack:2\r\n", ThemesRead::Complete, "A",
            {"A", "A"}, 2, 2},
        {"empty brackets are a removed theme", "CurrentTheme=\r\n[]\r\nfrmBack:1\r\n",
            ThemesRead::Complete, "", {""}, 0, 0},
        {"key before any section", "CurrentTheme=A\r\nfrmBack:1\r\n[A]\r\n", ThemesRead::Failed,
            "A", {}, 0, 0},
        {"letters stop the load, earlier themes stay",
            "CurrentTheme=B\r\n[A]\r\nfrmBack:7\r\n[B]\r\nfrmBack:red\r\n[C]\r\n",
            ThemesRead::Failed, "B", {"A", "B"}, 0, 0},
        {"16-bit field out of range", "[A]\r\ncmbScrl:40000\r\n", ThemesRead::Failed, "", {"A"}, 0,
            0},
        {"32-bit colour out of range", "[A]\r\nfrmBack:4294967295\r\n", ThemesRead::Failed, "",
            {"A"}, 0, 0},
        {"other lines and wrong case are ignored",
            "; comment\r\nCurrentTheme=A\r\n[A]\r\nFRMBACK:x\r\nfrmBack:-1\r\n\r\n",
            ThemesRead::Complete, "A", {"A"}, 1, 0xFFFFFFFF},
        {"half to even", "CurrentTheme=A\r\n[A]\r\nfrmBack:2.5\r\n", ThemesRead::Complete, "A",
            {"A"}, 1, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new store for each row, since reading keeps old records and values that the content
        // does not replace.
        ThemeStore store;
        EXPECT_EQ(readThemes(c.content, store), c.result);
        EXPECT_EQ(store.CurrentThemeName, c.current);
        QStringList names;
        for (const ThemeRecord &record : store.Themes)
            names.append(record.Name);
        EXPECT_EQ(names, c.names);
        if (c.result == ThemesRead::Complete) {
            const QList<ThemeRecord> applied = store.currentThemes();
            ASSERT_EQ(applied.size(), c.appliedRecords);
            // Calling last() on an empty list is not allowed, and some complete rows apply no
            // theme.
            if (!applied.isEmpty()) {
                EXPECT_EQ(applied.last().frmBack, c.lastFrmBack);
            }
        }
    }
}

TEST(ThemesFile, ReadingCutsOrGrowsTheListAndKeepsMissingKeys)
{
    ThemeStore store;
    store.Themes = {redTheme(QStringLiteral("One")), redTheme(QStringLiteral("Two")),
        redTheme(QStringLiteral("Three"))};
    // One section cuts three records down to one. It takes over the first record, so the name and
    // frmBack change while the other values stay those of "One".
    EXPECT_EQ(readThemes("[New]\r\nfrmBack:5\r\n", store), ThemesRead::Complete);
    ASSERT_EQ(store.Themes.size(), 1);
    ThemeRecord expected = redTheme(QStringLiteral("New"));
    expected.frmBack = 5;
    EXPECT_EQ(store.Themes[0], expected);

    // A takes over the one record left, while B has none to reuse and starts from a default
    // record.
    EXPECT_EQ(readThemes("[A]\r\n[B]\r\n", store), ThemesRead::Complete);
    ASSERT_EQ(store.Themes.size(), 2);
    EXPECT_EQ(store.Themes[1], ThemeRecord{QStringLiteral("B")});
}

TEST(ThemesFile, SavedNamesSkipRemovedThemes)
{
    ThemeStore store;
    // The removed record sits in the middle, so the names after it must still be listed.
    store.Themes = {redTheme(QStringLiteral("A")), ThemeRecord{}, redTheme(QStringLiteral("B"))};
    EXPECT_EQ(store.savedNames(), (QStringList{"A", "B"}));
}

} // namespace
