/*
 * Checks that settings are kept as text, survive a restart, and reach the disk only when something
 * changed. Tests write through saveSetting and read back through setting, which answers within the
 * running program. To see what a restart would see, they flush with SyncSettings, copy the file
 * with reopenedStore and read the copy with readReopened. The tests share one settings file, so
 * each uses key names of its own.
 */
#include "engine/settingsstore.h"

#include "common/testenv.h"
#include "engine/settingkeys.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

using namespace MasterQuery;

namespace {

// The settings file as the next start of the program reads it: a copy of it on disk under
// an application name of its own, so the store parses it afresh instead of answering from
// what it holds in memory.
QString reopenedStore()
{
    // The counter gives each call a new name. QFile::copy refuses to overwrite an existing target,
    // and a name used before could be answered from memory.
    static int reopenings = 0;
    const QString app = QStringLiteral("Sentrel Reopened %1").arg(++reopenings);
    // Flushes first, since the copy below can hold only what has already reached the disk.
    SyncSettings();
    const QString folder = TestEnv::configFolder() + QLatin1Char('/') + app;
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot be
    // used in a function that returns one.
    EXPECT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(
        QFile::copy(SettingsFilePath(), folder + QLatin1Char('/') + app + QStringLiteral(".ini")));
    return app;
}

QString readReopened(const QString &app, const QString &key)
{
    // The marker default tells an absent key from one stored as an empty string.
    return GetSettingValue(app, SettingsSection, key, QStringLiteral("<missing>"));
}

// Whether the settings file present now is later rewritten: a rewrite replaces the file,
// which leaves the one held open here without a name.
class FileReplacementWatch {
public:
    explicit FileReplacementWatch(const QString &path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC))
    {
    }
    // A copy would own the same descriptor, and both destructors would close it.
    FileReplacementWatch(const FileReplacementWatch &) = delete;
    FileReplacementWatch &operator=(const FileReplacementWatch &) = delete;
    ~FileReplacementWatch()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool replaced() const
    {
        // The open descriptor keeps the old file alive, so its link count drops from 1 to 0 once
        // another file takes its name. Writing into the same file would leave the count at 1 and
        // go unnoticed.
        struct stat status { };
        EXPECT_EQ(::fstat(m_fd, &status), 0);
        return status.st_nlink == 0;
    }

private:
    int m_fd;
};

TEST(SettingsStore, MissingKeyReadsDefaultAsText)
{
    EXPECT_EQ(setting("NeverWrittenKey", "5"), "5");
    EXPECT_EQ(setting("NeverWrittenNumber", 9000), "9000");
}

TEST(SettingsStore, ValuesAreStoredAsText)
{
    saveSetting("StoreNumber", 5);
    EXPECT_EQ(setting("StoreNumber", "x"), "5");
    saveSetting("StoreFlag", true);
    EXPECT_EQ(setting("StoreFlag", "x"), "True");
    saveSetting("StoreFlag", false);
    EXPECT_EQ(setting("StoreFlag", "x"), "False");
    saveSetting("StoreEmpty", QString());
    // A stored empty value wins over the default, so "100" must not come back.
    EXPECT_EQ(setting("StoreEmpty", "100"), "");
    saveSetting("StoreComma", QString("a,b"));
    EXPECT_EQ(setting("StoreComma", "x"), "a,b");
}

TEST(SettingsStore, FirstStartReadsDefaultsAndReadsWriteNothing)
{
    // No test saves under this application name, so each read falls through to its default.
    const QString firstStart = QStringLiteral("Sentrel First Start");
    EXPECT_EQ(GetSettingValue(firstStart, SettingsSection, SettingKeys::Speed, 5), "5");
    EXPECT_EQ(GetSettingValue(firstStart, SettingsSection, SettingKeys::StartPort, 9000), "9000");
    EXPECT_EQ(
        GetSettingValue(firstStart, SettingsSection, SettingKeys::Maximized, "False"), "False");
    EXPECT_EQ(GetSettingValue(firstStart, SettingsSection, SettingKeys::PlayerName, ""), "");
    EXPECT_EQ(GetSettingValue(firstStart, SettingsSection,
                  SettingKeys::columnOrderKey(SettingKeys::ServerListPrefix, 3), 3),
        "3");

    EXPECT_EQ(setting("OnlyEverRead", "default"), "default");
    // Saving another key gets the file written after the read, so the copy would show OnlyEverRead
    // if reading had stored its default.
    saveSetting("WrittenBesideIt", 1);
    EXPECT_EQ(readReopened(reopenedStore(), "OnlyEverRead"), "<missing>");
}

TEST(SettingsStore, SavedValuesReadBackUnchangedNowAndAfterRestart)
{
    // A control character inside a value, to show that it survives next to a comma.
    const QChar item(1);
    // Many of these carry characters with a meaning in INI syntax, such as commas, quotes,
    // semicolons, equals signs and backslashes, or spaces at the ends that a parser may trim. The
    // null string at the end compares equal to an empty one in Qt.
    const QString values[] = {
        QStringLiteral("a,b"),
        QStringLiteral(" a, b "),
        QStringLiteral("a,,b"),
        QStringLiteral(","),
        QStringLiteral("a,b,"),
        QString(QStringLiteral("one") + item + QStringLiteral("two,2") + item),
        QStringLiteral("line\r\nnext"),
        QStringLiteral("\"quoted\""),
        QStringLiteral("@Variant(x)"),
        QStringLiteral("#hash;semi"),
        QStringLiteral("=equals"),
        QStringLiteral("back\\slash"),
        QStringLiteral(" lead"),
        QStringLiteral("trail "),
        QString::fromLatin1("caf\xe9 \xff"),
        QStringLiteral("100"),
        QString(),
    };
    const qsizetype count = std::size(values);
    const auto keyFor = [](qsizetype i) { return QStringLiteral("RoundTrip%1").arg(i); };
    for (qsizetype i = 0; i < count; ++i) {
        saveSetting(keyFor(i), values[i]);
        EXPECT_EQ(setting(keyFor(i), "<missing>"), values[i]) << values[i].toStdString();
    }
    const QString reopened = reopenedStore();
    for (qsizetype i = 0; i < count; ++i)
        EXPECT_EQ(readReopened(reopened, keyFor(i)), values[i]) << values[i].toStdString();
}

TEST(SettingsStore, TruthValuesAreWrittenAsTrueAndFalse)
{
    saveSetting("FlagOn", true);
    saveSetting("FlagOff", false);
    SyncSettings();
    QFile file(SettingsFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The line breaks on both sides demand the whole line, so neither a longer key nor a value
    // such as "True " would match.
    EXPECT_TRUE(text.contains("\nFlagOn=True\n"));
    EXPECT_TRUE(text.contains("\nFlagOff=False\n"));
}

TEST(SettingsStore, WriteOfTheStoredValueIsSkipped)
{
    saveSetting("Unchanged", QStringLiteral("same"));
    saveSetting("UnchangedNumber", 7);
    saveSetting("UnchangedFlag", true);
    SyncSettings();

    // Opened after the sync, so the file write caused by the first saves is not counted.
    const FileReplacementWatch unchanged(SettingsFilePath());
    saveSetting("Unchanged", QStringLiteral("same"));
    saveSetting("UnchangedNumber", 7);
    // The number 7 is stored as the text "7", so saving that text also counts as no change.
    saveSetting("UnchangedNumber", QStringLiteral("7"));
    saveSetting("UnchangedFlag", true);
    SyncSettings();
    EXPECT_FALSE(unchanged.replaced());

    // A real change must be noticed, which proves that the watch can report a replacement at all.
    const FileReplacementWatch changed(SettingsFilePath());
    saveSetting("Unchanged", QStringLiteral("other"));
    SyncSettings();
    EXPECT_TRUE(changed.replaced());
}

}
