/*
 * Checks how a join request becomes a command line and how that command is started. The fixture
 * lays out a temporary folder with an executable file, and its tests hand that path to
 * buildGameCommand or isUsableGamePath. One test passes the built command on to startGame with a
 * fake starter, whose recorded call is then compared with the command. The address rules are
 * tested apart, without the folder, since isJoinableAddress takes only text.
 */
#include "engine/gamelaunch.h"

#include "common/fakeprocessstart.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Sets bars between the arguments for failure messages, so that a blank inside one argument is not
// taken for a border between two.
QString show(const QStringList &list)
{
    return QLatin1Char('{') + list.join(QStringLiteral("|")) + QLatin1Char('}');
}

class GameLaunch : public ::testing::Test {
protected:
    // The folder name holds a blank, so the tests also show that such a path reaches the command
    // whole. The file stays empty: it has to exist and carry the owner's execute permission, but
    // is not run.
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(QDir(m_folder.path()).mkdir(QStringLiteral("Quake 4")));
        m_exe = m_folder.filePath(QStringLiteral("Quake 4/quake4.x86"));
        QFile file(m_exe);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        ASSERT_TRUE(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    QTemporaryDir m_folder;
    QString m_exe;
};

TEST_F(GameLaunch, CommandTable)
{
    const QString quoted = QStringLiteral("a\"b");
    const QStringList withBob{"+set", "ui_name", "Bob"};
    const QStringList connect{"+connect", "1.2.3.4:28004"};
    const auto pw = [](const QString &password) {
        return QStringList{"+set", "password", password};
    };
    const struct {
        JoinSource source;
        QString name;
        QString password;
        QStringList arguments;
    } cases[] = {
        {JoinSource::ServerList, "", "", connect + pw("")},
        {JoinSource::ServerList, "Bob", "", withBob + connect + pw("")},
        {JoinSource::ServerList, "", "pw", connect + pw("pw")},
        {JoinSource::ServerList, "Bob", "pw", withBob + connect + pw("pw")},
        {JoinSource::ServerList, "Bob", quoted, withBob + connect + pw(quoted)},
        {JoinSource::PlayerList, "", "", connect},
        {JoinSource::PlayerList, "Bob", "", withBob + connect},
        {JoinSource::PlayerList, "", "pw", connect + pw("pw")},
        {JoinSource::PlayerList, "Bob", quoted, withBob + connect + pw(quoted)},
        {JoinSource::TypedAddress, "", "", connect},
        {JoinSource::TypedAddress, "Bob", "", withBob + connect},
        {JoinSource::TypedAddress, "", "pw", connect},
        {JoinSource::TypedAddress, "Bob", quoted, withBob + connect},
        // A name with blanks and quotes is one argument, never quoted or split.
        {JoinSource::PlayerList, "Big \"Bob\" ^1X", "p w",
            QStringList{"+set", "ui_name", "Big \"Bob\" ^1X"} + connect + pw("p w")},
    };
    const QString folder = QFileInfo(m_exe).absolutePath();
    for (const auto &c : cases) {
        const auto command = buildGameCommand(m_exe, c.name, "1.2.3.4:28004", c.password, c.source);
        // Has to be an ASSERT: the lines below dereference the optional, which is undefined when
        // it is empty.
        ASSERT_TRUE(command.has_value());
        EXPECT_EQ(command->program, QFileInfo(m_exe).absoluteFilePath());
        EXPECT_EQ(command->workingFolder, folder);
        EXPECT_EQ(command->arguments, c.arguments)
            << "source " << int(c.source) << " name " << c.name.toStdString() << " password "
            << c.password.toStdString() << " got " << show(command->arguments).toStdString();
    }
}

TEST_F(GameLaunch, StartsTheCommandThroughTheSeam)
{
    // The blanks around the address are deliberate: the command must carry it trimmed, as the
    // expected arguments below show.
    const auto command
        = buildGameCommand(m_exe, "Bob", " host-name.example:27960 ", "", JoinSource::TypedAddress);
    ASSERT_TRUE(command.has_value());
    FakeProcessStart starter;
    // The starter reports failure, which startGame must hand back; the call is recorded all the
    // same.
    starter.setResult(false);
    EXPECT_FALSE(startGame(starter, *command));
    ASSERT_EQ(starter.calls().size(), 1);
    const FakeProcessStart::Call &call = starter.calls().front();
    EXPECT_EQ(call.program, QFileInfo(m_exe).absoluteFilePath());
    EXPECT_EQ(call.arguments,
        (QStringList{"+set", "ui_name", "Bob", "+connect", "host-name.example:27960"}));
    EXPECT_EQ(call.workingFolder, m_folder.filePath(QStringLiteral("Quake 4")));
}

TEST_F(GameLaunch, UnjoinableAddressBuildsNothing)
{
    // An address that fails the check gives an empty optional whatever the source, not a command
    // with the address left out.
    EXPECT_FALSE(buildGameCommand(m_exe, "Bob", "1.2.3.4; rm", "", JoinSource::TypedAddress));
    EXPECT_FALSE(buildGameCommand(m_exe, "Bob", "+exec x", "pw", JoinSource::ServerList));
}

TEST(GameAddress, Validation)
{
    // Ports run from 1 to 65535, so 0 and 65536 are the nearest misses. A sign or blank in the
    // port fails although a lenient number parser might take it, and a colon needs text on both
    // sides.
    const struct {
        const char *address;
        bool joinable;
    } cases[] = {
        {"1.2.3.4", true},
        {"1.2.3.4:28004", true},
        {"host-name.example:27960", true},
        {"localhost:1", true},
        {"h:65535", true},
        {"1.2.3.4; rm", false},
        {"a b", false},
        {"+exec x", false},
        {"", false},
        {":27960", false},
        {"h:", false},
        {"h:1:2", false},
        {"h:0", false},
        {"h:65536", false},
        {"h:123456", false},
        {"h:+1", false},
        {"h:2 7", false},
        {"-h", false},
        {"h\"x", false},
        {"h\tx", false},
        {"h\nx", false},
        {"h\u00e9", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isJoinableAddress(QString::fromUtf8(c.address)), c.joinable) << c.address;
}

TEST_F(GameLaunch, UsableGamePath)
{
    // Exists and can be opened, so only the missing execute permission can turn it down.
    const QString plain = m_folder.filePath(QStringLiteral("readme.txt"));
    QFile file(plain);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    EXPECT_TRUE(isUsableGamePath(m_exe));
    EXPECT_FALSE(isUsableGamePath(plain)); // not executable
    EXPECT_FALSE(isUsableGamePath(m_folder.filePath(QStringLiteral("Quake 4")))); // a folder
    EXPECT_FALSE(isUsableGamePath(m_folder.filePath(QStringLiteral("missing"))));
    EXPECT_FALSE(isUsableGamePath(QString()));
}

}
