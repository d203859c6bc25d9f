/*
 * Covers the favourites file from the parsing of its bytes to the lines appended to it. A line
 * holds address with optional port, password and name, parted by character 1, and the writing
 * tests rely on the same rules as the reader. The append tests compare whole files byte by byte,
 * including after writes cut short by a size limit. Lookup of a password runs on the parsed list,
 * where the order of the lines matters.
 */
#include "common/filesizelimit.h"
#include "engine/favouritesfile.h"

#include "engine/datafileread.h"
#include "engine/datafolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The order here follows the line in the file, password before name. ServerEntry is initialised
// with the name before the password, so rows cannot be copied from one table to the other
// unchanged.
struct Expected {
    const char *address;
    int port;
    const char *password;
    const char *name;
};

// An octal escape takes up to three octal digits, so a field that starts with a digit from 0 to 7
// must not directly follow \1 in these literals.
struct ReadingCase {
    const char *what;
    QByteArray content;
    std::vector<Expected> entries;
};

TEST(ParseFavourites, ReadsEachLineOnItsOwn)
{
    // A missing port becomes 27960, while an empty or overflowing one becomes 0. Text after the
    // digits is dropped, and halves round to the even number: 27000.5 gives 27000 but 27001.5
    // gives 27002. A line without any separator still yields an entry, blank and with port 0, so
    // entries keep the same positions as their lines.
    const ReadingCase cases[] = {
        {"two written lines", "10.0.0.5:27000\1\1Srv1\r\n10.0.0.6\1\1Srv2\r\n",
            {{"10.0.0.5", 27000, "", "Srv1"}, {"10.0.0.6", 27960, "", "Srv2"}}},
        {"all fields", "h:1\1S1:pw\1My ^1Server\r\n", {{"h", 1, "S1:pw", "My ^1Server"}}},
        {"empty port", "host:\1\1n\r\n", {{"host", 0, "", "n"}}},
        {"port with trailing text", "h:27960abc\1\1n\r\n", {{"h", 27960, "", "n"}}},
        {"half port rounds to even", "h:27000.5\1\1a\r\nh:27001.5\1\1b\r\n",
            {{"h", 27000, "", "a"}, {"h", 27002, "", "b"}}},
        {"port beyond 32 bits", "h:99999999999\1\1n\r\n", {{"h", 0, "", "n"}}},
        {"colon in the name", "h\1\1a:b\r\n", {{"h", 27960, "", "a:b"}}},
        {"last line without a line end", "a\1\1n1\r\nb:5\1p\1last name",
            {{"a", 27960, "", "n1"}, {"b", 5, "p", "last name"}}},
        {"LF-only lines", "a\1\1n1\nb\1\1n2\n", {{"a", 27960, "", "n1"}, {"b", 27960, "", "n2"}}},
        {"a line without character 1 before a good one", "junk line\r\nb:7\1\1n\r\n",
            {{"", 0, "", ""}, {"b", 7, "", "n"}}},
        {"empty lines count", "\r\n\r\nb\1\1n\r\n",
            {{"", 0, "", ""}, {"", 0, "", ""}, {"b", 27960, "", "n"}}},
        {"one separator only", "a\1pw\r\nb\1\1n\r\n",
            {{"a", 27960, "pw", ""}, {"b", 27960, "", "n"}}},
        {"empty address part", "\1pw\1n\r\n", {{"", 0, "pw", "n"}}},
        {"separators in the name stay", "a\1\1x\1y\r\n", {{"a", 27960, "", "x\1y"}}},
        {"CR alone ends the lines of a file without LF", "a\1\1n1\rb:5\1p\1n2\r",
            {{"a", 27960, "", "n1"}, {"b", 5, "p", "n2"}}},
        {"CR alone in a file with LF stays", "a\1\1x\ry\r\nb\1\1n\n",
            {{"a", 27960, "", "x\ry"}, {"b", 27960, "", "n"}}},
        {"Latin-1 bytes", "h\xe9\1p\xff\1caf\xe9\r\n", {{"h\xe9", 27960, "p\xff", "caf\xe9"}}},
        {"nothing", "", {}},
    };
    for (const ReadingCase &c : cases) {
        const QList<ServerEntry> entries = parseFavourites(c.content);
        // Has to stop the test on a mismatch, because the loop below indexes the entries by the
        // expected count.
        ASSERT_EQ(entries.size(), static_cast<qsizetype>(c.entries.size())) << c.what;
        for (size_t i = 0; i < c.entries.size(); ++i) {
            const ServerEntry &entry = entries[static_cast<qsizetype>(i)];
            EXPECT_EQ(entry.Address, QString::fromLatin1(c.entries[i].address)) << c.what << i;
            EXPECT_EQ(entry.Port, c.entries[i].port) << c.what << i;
            EXPECT_EQ(entry.Password, QString::fromLatin1(c.entries[i].password)) << c.what << i;
            EXPECT_EQ(entry.Name, QString::fromLatin1(c.entries[i].name)) << c.what << i;
        }
    }
}

TEST(ReadFavouritesFile, NeedsAFileOfFourBytesAtLeast)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(FavouritesFileName);
    // Nothing has been written yet, so this is the missing file.
    EXPECT_FALSE(readFavouritesFile(path));

    const auto write = [&path](const QByteArray &content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(content), content.size());
    };
    // Three bytes, one short of the minimum. The next content adds a single byte for the name and
    // is accepted.
    write("a\1\1");
    EXPECT_FALSE(readFavouritesFile(path));
    write("a\1\1n");
    const auto entries = readFavouritesFile(path);
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 1);
    EXPECT_EQ(entries->first().Name, QStringLiteral("n"));

    EXPECT_FALSE(readFavouritesFile(folder.path())); // a folder cannot be read as a file
}

TEST(FavouritePassword, TheLastMatchingFavouriteWins)
{
    // The first line has no port and therefore gets 27960, so it names the same server as the
    // third line.
    const QList<ServerEntry> favourites
        = parseFavourites("1.2.3.4\1first\1a\r\n1.2.3.4:28004\1other\1b\r\n1.2.3.4:27960\1\1c\r\n"
                          "Host:27960\1upper\1d\r\n");
    // Lines one and three both match, and the later one wins although its password is empty. The
    // result is a value holding an empty text, which differs from the no value returned when
    // nothing matches.
    EXPECT_EQ(favouritePassword(favourites, QStringLiteral("1.2.3.4"), 27960), QString());
    EXPECT_EQ(
        favouritePassword(favourites, QStringLiteral("1.2.3.4:28004")), QStringLiteral("other"));
    EXPECT_EQ(
        favouritePassword(favourites, QStringLiteral("Host"), 27960), QStringLiteral("upper"));
    // The address is compared with its case, so "host" does not find "Host".
    EXPECT_FALSE(favouritePassword(favourites, QStringLiteral("host"), 27960));
    // The port has to be written as the favourite would show it: a leading zero makes it another
    // server.
    EXPECT_FALSE(favouritePassword(favourites, QStringLiteral("1.2.3.4:027960")));
    EXPECT_FALSE(favouritePassword({}, QStringLiteral("1.2.3.4"), 27960));
}

TEST(FavouriteLine, FieldsNeverBreakTheLine)
{
    struct LineCase {
        const char *what;
        ServerEntry entry;
        QByteArray line;
    };
    // Each CR, LF and character 1 becomes one blank, so "x\r\ny\1z" turns into "x  y z" with two
    // blanks for the CR LF. Without an address no port is written, but with one even port 0 is, as
    // in "h:0".
    const LineCase cases[] = {
        {"address, port, stored password, name", {"1.2.3.4", 28004, "My ^1Srv", "S1:abc"},
            "1.2.3.4:28004\1S1:abc\1My ^1Srv"},
        {"neither address nor port", {"", 0, "New Server", ""}, "\1\1New Server"},
        {"port 0 with an address", {"h", 0, "n", ""}, "h:0\1\1n"},
        {"CR, LF and 1 in every field", {"a\rb", 1, "x\r\ny\1z", "p\1w\n"}, "a b:1\1p w \1x  y z"},
        {"other control bytes stay", {"h", 1, "t\tab", ""}, "h:1\1\1t\tab"},
        {"Latin-1", {"h", 1, QString::fromLatin1("caf\xe9"), ""}, "h:1\1\1caf\xe9"},
    };
    for (const LineCase &c : cases) {
        EXPECT_EQ(favouriteLine(c.entry), c.line) << c.what;
        // What is written reads back as one favourite.
        EXPECT_EQ(parseFavourites(favouriteLine(c.entry) + "\r\n").size(), 1) << c.what;
    }
    // This overload takes the address as finished text, so no port is added to it.
    EXPECT_EQ(favouriteLine(QStringLiteral("1.2.3.4"), QString(), QStringLiteral("n")),
        QByteArray("1.2.3.4\1\1n"));
}

// A name that comes from a server is cleaned more strictly than a typed one: here the tab and 0x1F
// become blanks too, while favouriteLine keeps the tab. A CR LF left in the name would begin a
// second favourite when the file is read.
TEST(AddedFavouriteLine, NameFromAServerHoldsNoControlBytes)
{
    QString name = QStringLiteral("Evil\r\n10.0.0.1:27960\1\1Injected");
    name += QChar(0x1F);
    name += QStringLiteral("\tEnd");
    EXPECT_EQ(addedFavouriteLine(QStringLiteral("1.2.3.4:28004"), name),
        QByteArray("1.2.3.4:28004\1\1Evil  10.0.0.1:27960  Injected  End"));
}

// Gives each test its own favourites path and whole-file access to it, so that results can be
// compared byte by byte.
class AppendFavouriteTest : public ::testing::Test {
protected:
    QByteArray content() const
    {
        QFile file(path);
        // The marker tells a file that is absent or cannot be opened from an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // A failed assertion leaves just this helper; the test goes on and fails at its own checks.
    void write(const QByteArray &bytes) const
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QTemporaryDir folder;
    // The data folder is named but not created, so the append has to create it when no file exists
    // yet.
    QString path = folder.filePath(QStringLiteral("data/") + FavouritesFileName);
};

// Earlier content stays, except that line ends are completed where the new line needs it. A file
// with CR alone gets all its ends changed to CR LF, because one added LF makes the reader stop
// splitting at CR: "a\1\1n1\rb\1\1n2" would then read as a single favourite. A server that is
// already listed is added again.
TEST_F(AppendFavouriteTest, OneLineAfterWhatTheFileHolds)
{
    struct FileCase {
        const char *what;
        std::optional<QByteArray> before; // nullopt: no file (nor its folder)
        QByteArray after;
    };
    const QByteArray line = "1.2.3.4:28004\1\1Srv";
    const FileCase cases[] = {
        {"no file", std::nullopt, "1.2.3.4:28004\1\1Srv\r\n"},
        {"empty file", QByteArray(), "1.2.3.4:28004\1\1Srv\r\n"},
        {"ends with CR LF", "a\1\1n\r\n", "a\1\1n\r\n1.2.3.4:28004\1\1Srv\r\n"},
        {"last line without its end", "a\1\1n", "a\1\1n\r\n1.2.3.4:28004\1\1Srv\r\n"},
        {"ends with CR only", "a\1\1n\r", "a\1\1n\r\n1.2.3.4:28004\1\1Srv\r\n"},
        {"lines ended by CR alone", "a\1\1n1\rb\1\1n2",
            "a\1\1n1\r\nb\1\1n2\r\n1.2.3.4:28004\1\1Srv\r\n"},
        {"one byte", "x", "x\r\n1.2.3.4:28004\1\1Srv\r\n"},
        {"ends with LF alone", "a\1\1n\n", "a\1\1n\n1.2.3.4:28004\1\1Srv\r\n"},
        {"the same server again", "1.2.3.4:28004\1\1Srv\r\n",
            "1.2.3.4:28004\1\1Srv\r\n1.2.3.4:28004\1\1Srv\r\n"},
    };
    for (const FileCase &c : cases) {
        // Removes the file and its folders, so no case sees what the previous one wrote.
        QDir(folder.path()).removeRecursively();
        if (c.before) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
            write(*c.before);
        }
        EXPECT_TRUE(appendFavouriteLine(path, line)) << c.what;
        EXPECT_EQ(content(), c.after) << c.what;
    }
}

TEST_F(AppendFavouriteTest, AShortWriteLeavesTheFileAsItWas)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    const QByteArray before = "a\1\1n"; // needs a CR LF first: the write is one piece
    write(before);

    // The kernel stops the write at the size limit: part of the data goes in, then EFBIG.
    const bool appended
        = withFileSizeLimit(12, [&] { return appendFavouriteLine(path, "1.2.3.4:28004\1\1Srv"); });

    EXPECT_FALSE(appended);
    // The bytes that did go in have to be taken back, or the file would end in half a favourite.
    EXPECT_EQ(content(), before);

    // A file the append created goes again.
    ASSERT_TRUE(QFile::remove(path));
    // A new file needs 20 bytes here and gets 5. An empty or partial file left behind would look
    // like saved favourites.
    const bool created
        = withFileSizeLimit(5, [&] { return appendFavouriteLine(path, "1.2.3.4:28004\1\1Srv"); });
    EXPECT_FALSE(created);
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(AppendFavouriteTest, AFileTooLargeToReadIsNotGrown)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(MaxDataFileSize + 1)); // sparse: no time, no disk
    }
    EXPECT_FALSE(appendFavouriteLine(path, "h:1\1\1n"));
    EXPECT_EQ(QFileInfo(path).size(), MaxDataFileSize + 1);
    EXPECT_FALSE(readFavouritesFile(path));
    // The two readers report this differently: one returns no list, the other returns a result
    // with a failure flag, which lets its caller tell this case from a file without entries.
    EXPECT_TRUE(loadFavouritesFile(path).readFailed);
}

TEST_F(AppendFavouriteTest, AFailedWriteIsReported)
{
    // /dev/full takes no byte: the write fails as on a full disk.
    EXPECT_FALSE(appendFavouriteLine(QStringLiteral("/dev/full"), "h:1\1\1n"));
    // A folder where the file should be: nothing can be opened, nothing is written.
    ASSERT_TRUE(QDir().mkpath(path));
    EXPECT_FALSE(appendFavouriteLine(path, "h:1\1\1n"));
    // The failed append must not have replaced or removed the folder.
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST(DataFolder, FilesLiveInThePerUserDataFolder)
{
    const QString folder = dataFolderPath();
    // The expected start is taken from the environment of the test run, so the check holds on
    // machines with different home folders.
    EXPECT_TRUE(folder.startsWith(qEnvironmentVariable("XDG_DATA_HOME"))) << qPrintable(folder);
    EXPECT_EQ(dataFilePath(FavouritesFileName), folder + QStringLiteral("/favourites.dat"));
}

}
