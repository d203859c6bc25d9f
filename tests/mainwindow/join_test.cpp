/*
 * Drives the join without a main window: the fixture owns the lists, entry boxes and fake
 * services, and the tests call the join's handlers directly and read what the fake starter
 * recorded. Settings go through the MasterQuery store, where SetUp writes a usable Path and a
 * CloseAfterJoin of 0 that single tests overwrite. Answers for prompts and the file dialog must be
 * queued before a handler is called, since it asks and finishes within that call. The last test
 * leaves the join aside and takes the three entry histories through restore, change and save.
 */
#include "mainwindow/entryhistories.h"
#include "mainwindow/joinserver.h"

#include "common/fakeopenfiledialog.h"
#include "common/fakeprocessstart.h"
#include "common/fakeprompts.h"
#include "controls/historybox.h"
#include "engine/datafolder.h"
#include "engine/favouritesfile.h"
#include "engine/protectedtext.h"
#include "engine/settingkeys.h"
#include "engine/settingsstore.h"
#include "listviews/listview.h"
#include "localisation/mainwindowtexts.h"
#include "query/queryengine.h"

#include "listcolumns.h"

#include "../query/loopbackpeers.h"
#include "common/qstringprinter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString ServerAddress = QStringLiteral("1.2.3.4:28004");

// Replaces the whole favourites file. The folder is made first because opening a file does not
// create missing parents. ASSERT_TRUE leaves only this helper, so after a failed open the calling
// test is marked failed but runs on.
void writeFavourites(const QByteArray &content)
{
    QDir().mkpath(dataFolderPath());
    QFile file(dataFilePath(FavouritesFileName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

QByteArray favouriteLine(const QString &address, const QString &storedPassword)
{
    return address.toLatin1() + '\x01' + storedPassword.toLatin1() + "\x01Name\r\n";
}

// The join's widgets and services as the main window holds them, a game executable in a
// folder of its own, and a server row selected with the left button.
class JoinTest : public ::testing::Test {
protected:
    // Runs after the members, join included, have been constructed. The Path saved here therefore
    // counts only because the join looks it up when a handler runs, which is also what lets tests
    // change it midway.
    void SetUp() override
    {
        ASSERT_TRUE(gameFolder.isValid());
        executable = gameFolder.filePath(QStringLiteral("quake4"));
        QFile exe(executable);
        ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
        exe.write("#!/bin/sh\n");
        exe.close();
        exe.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        MasterQuery::saveSetting(SettingKeys::Path, executable);
        MasterQuery::saveSetting(SettingKeys::CloseAfterJoin, QStringLiteral("0"));
        // A favourites file left by an earlier test could otherwise supply a password for
        // ServerAddress.
        QFile::remove(dataFilePath(FavouritesFileName));
        addColumns(lstServerList, ServerListColumns);
        addColumns(lstPlayerList, PlayerListColumns);
        addServerRow(QStringLiteral("Srv^1X"), QString());
    }

    // Leaves exactly one row, selected and with the tag "1" of a left press; a list join needs all
    // three. A passwordMark of "*" makes the server count as passworded, an empty one does not.
    // Columns count from 0 and rows from 1, so the address is cell (1, 7).
    void addServerRow(const QString &name, const QString &passwordMark)
    {
        lstServerList.model().clear();
        lstServerList.model().addRow(
            {name, "map", "1/8", "50", passwordMark, "DM", "q4", ServerAddress}, "1");
        lstServerList.selectRow(1);
        lstServerList.setTag(QStringLiteral("1"));
    }

    // A player of a server answering on loopback, in the player store and lstPlayerList.
    QString playerFromLoopback(const QString &address, bool passworded)
    {
        const int startPort = Loopback::freePortRange(24);
        MasterQuery::saveSetting(SettingKeys::StartPort, QString::number(startPort));
        const int port = Loopback::freePortRange(1, 32300);
        auto server = Loopback::gameServer(address, port, [passworded] {
            Loopback::Status status = Loopback::simpleStatus("^2Green", 1, 8);
            for (auto &[name, value] : status.vars) {
                if (name == "si_usepass")
                    value = passworded ? "1" : "0";
            }
            return status;
        });
        // The reply comes in through the event loop, so the local server has to live until the
        // wait below is over. It is gone once this method returns, and later joins work from the
        // stored player row alone.
        engine.GetServerStats(address, port);
        const bool arrived
            = QTest::qWaitFor([&] { return lstPlayerList.model().rowCount() == 1; }, 3000);
        // ASSERT_TRUE cannot be used here, since it returns without a value and this method
        // returns a QString.
        EXPECT_TRUE(arrived);
        lstPlayerList.selectRow(1);
        lstPlayerList.setTag(QStringLiteral("1"));
        return address + ":" + QString::number(port);
    }

    // Gives an empty list when nothing was started, so a missing launch shows up as a failed
    // comparison and not as a call to last() on an empty list.
    QStringList lastArguments() const
    {
        return starter.calls().isEmpty() ? QStringList() : starter.calls().last().arguments;
    }

    QTemporaryDir gameFolder;
    QString executable;
    ListView lstServerList;
    ListView lstPlayerList;
    ListModel lvwPlayers;
    ListModel lvwServerInfo;
    HistoryBox cmbPlayerName;
    HistoryBox cmbPassword;
    QueryTexts queryTexts;
    FakePrompts prompts;
    // Members are constructed in the order of declaration and destroyed in reverse. The lists,
    // texts and prompts handed to the engine therefore stand above it, and join comes after all
    // the members it is given.
    QueryEngine engine{{lstServerList.model(), lstPlayerList.model(), lvwPlayers, lvwServerInfo},
        queryTexts, prompts};
    FakeProcessStart starter;
    FakeOpenFileDialog fileDialog;
    ProtectedText protectedText;
    MainWindowTexts texts = mainWindowTexts(0).value();
    // The join gets tab and closes through lambdas that capture the fixture, so a test can change
    // tab between two calls and see the new value used.
    int tab = 1;
    int closes = 0;
    JoinServer join{{cmbPlayerName, cmbPassword, lstServerList, lstPlayerList},
        {engine, prompts, starter, fileDialog, protectedText}, texts, [this] { return tab; },
        [this] { ++closes; }};
};

} // namespace

// Goes through 3 ways, 2 names and 3 passwords, 18 joins in all, and builds the expected arguments
// from the rules for each way.
TEST_F(JoinTest, CommandLineOfEachWayIn)
{
    const QString playerAddress = playerFromLoopback(QStringLiteral("127.0.6.1"), false);
    const QString typedAddress = QStringLiteral("game.example.org:27666");
    enum class Way { ServerList, PlayerList, Typed };
    for (const Way way : {Way::ServerList, Way::PlayerList, Way::Typed}) {
        for (const QString name : {"", "Bob"}) {
            // The password with a quote in it must arrive as one unchanged argument, with no
            // escaping added.
            for (const QString password : {"", "pw", "a\"b"}) {
                SCOPED_TRACE((QString::number(static_cast<int>(way)) + "|" + name + "|" + password)
                                 .toStdString());
                cmbPlayerName.setEditText(name);
                cmbPassword.setEditText(password);
                const qsizetype before = starter.calls().size();
                QString address;
                switch (way) {
                case Way::ServerList:
                    address = ServerAddress;
                    join.lstServerList_DblClick();
                    break;
                case Way::PlayerList:
                    address = playerAddress;
                    join.lstPlayerList_DblClick();
                    break;
                case Way::Typed:
                    address = typedAddress;
                    prompts.inputAnswers.push_back(typedAddress);
                    join.cmdJoinIP_Click();
                    break;
                }
                // Exactly one more launch, so the arguments compared below belong to this join and
                // not to an earlier one.
                ASSERT_EQ(starter.calls().size(), before + 1);
                QStringList expected;
                if (!name.isEmpty())
                    expected << "+set"
                             << "ui_name" << name;
                expected << "+connect" << address;
                if (way == Way::ServerList || (way == Way::PlayerList && !password.isEmpty()))
                    expected << "+set"
                             << "password" << password;
                EXPECT_EQ(lastArguments(), expected);
                EXPECT_EQ(starter.calls().last().program, QFileInfo(executable).absoluteFilePath());
                EXPECT_EQ(
                    starter.calls().last().workingFolder, QFileInfo(executable).absolutePath());
            }
        }
    }
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_EQ(fileDialog.questionCount(), 0);
    EXPECT_EQ(closes, 0);
}

// The password is looked for in the box first, then in the favourites, and only then asked for. A
// favourite counts when its whole address equals that of the row, port included.
TEST_F(JoinTest, FavouritesGiveThePasswordOfTheLastExactMatch)
{
    struct Case {
        const char *what;
        QByteArray favourites;
        QString box;
        bool asks;
        QString passed;
    };
    const QString first = protectedText.protect(QStringLiteral("first"));
    const QString last = protectedText.protect(QStringLiteral("last"));
    const Case cases[] = {
        {"last match wins, protected",
            favouriteLine(ServerAddress, first) + favouriteLine("1.2.3.4:280040", "other")
                + favouriteLine("1.2.3.4", "noport") + favouriteLine(ServerAddress, last),
            "", false, "last"},
        {"plain legacy value", favouriteLine(ServerAddress, "legacy"), "", false, "legacy"},
        {"host name is no match", favouriteLine("gameserver.example:28004", "pw"), "", true,
            "typed"},
        {"last match is empty",
            favouriteLine(ServerAddress, first) + favouriteLine(ServerAddress, ""), "", true,
            "typed"},
        {"the box comes first", favouriteLine(ServerAddress, last), "box", false, "box"},
        {"file too short", "1.2", "", true, "typed"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writeFavourites(c.favourites);
        // The "*" is needed for the cases that expect a question, as a row without it joins with
        // an empty password and asks nothing.
        addServerRow(QStringLiteral("Srv^1X"), QStringLiteral("*"));
        cmbPassword.setEditText(c.box);
        prompts.inputs.clear();
        // Queued for every case, even where no question is expected; assigning also removes an
        // answer that the previous case left unused.
        prompts.inputAnswers = {QStringLiteral("typed")};
        join.lstServerList_DblClick();
        EXPECT_EQ(prompts.inputs.size(), c.asks ? 1 : 0);
        // No player name is set, so the first two arguments are +connect and the address, and
        // mid(2) leaves the password part.
        EXPECT_EQ(lastArguments().mid(2), QStringList({"+set", "password", c.passed}));
    }
}

// With neither box nor favourite giving a password, the join asks for one. An empty or cancelled
// entry brings a second question, whether to join anyway: No starts nothing, Yes joins with an
// empty password.
TEST_F(JoinTest, PasswordedServerWithoutPasswordAsks)
{
    struct Case {
        const char *what;
        // No value stands for a cancelled prompt, an empty string for one confirmed without text;
        // the join treats both alike.
        std::optional<QString> typed;
        Prompts::Answer joinAnyway;
        bool starts;
        QString passed;
    };
    const Case cases[] = {
        {"empty and No", QString(), Prompts::Answer::No, false, ""},
        {"cancelled and No", std::nullopt, Prompts::Answer::No, false, ""},
        {"empty and Yes", QString(), Prompts::Answer::Yes, true, ""},
        {"given", QStringLiteral("given"), Prompts::Answer::No, true, "given"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The row has to be rebuilt for each case, because onMessage below overwrites its address.
        addServerRow(QStringLiteral("Srv^1X"), QStringLiteral("*"));
        prompts.inputs.clear();
        prompts.messages.clear();
        prompts.inputAnswers = {c.typed};
        prompts.answers = {c.joinAnyway};
        // A reply rewriting the row while the question is open must not change the join.
        prompts.onMessage = [this] { lstServerList.model().setCell(1, 7, "9.9.9.9:1"); };
        const qsizetype before = starter.calls().size();
        join.lstServerList_DblClick();

        ASSERT_EQ(prompts.inputs.size(), 1);
        EXPECT_EQ(prompts.inputs[0].prompt, texts.PasswordPromptText);
        // The colour code is taken out of the name for the title: "Srv^1X" becomes "SrvX".
        EXPECT_EQ(prompts.inputs[0].title, "SrvX");
        EXPECT_TRUE(prompts.inputs[0].masked);
        // The case "given" queues the answer No as well, and still starts: once something was
        // typed, the second question must not appear.
        const bool typedSomething = c.typed && !c.typed->isEmpty();
        ASSERT_EQ(prompts.messages.size(), typedSomething ? 0 : 1);
        if (!typedSomething) {
            EXPECT_EQ(prompts.messages[0].text, texts.JoinAnywayText);
            EXPECT_EQ(prompts.messages[0].title, texts.NoPasswordText);
            EXPECT_EQ(prompts.messages[0].buttons, Prompts::Buttons::YesNo);
            EXPECT_EQ(prompts.messages[0].icon, Prompts::Icon::Question);
        }
        ASSERT_EQ(starter.calls().size(), before + (c.starts ? 1 : 0));
        if (c.starts) {
            EXPECT_EQ(lastArguments(),
                QStringList({"+connect", ServerAddress, "+set", "password", c.passed}));
        }
    }
}

TEST_F(JoinTest, PasswordedPlayerRowAsksWithTheCleanedServerName)
{
    playerFromLoopback(QStringLiteral("127.0.6.2"), true);
    // Checks that the server's password flag reached the player row, so that a missing prompt
    // below can be blamed on the join and not on the query.
    ASSERT_EQ(engine.stores().ltvPlayerList.cell(1, 8), "*");
    prompts.inputAnswers = {QStringLiteral("pw")};
    join.lstPlayerList_DblClick();
    ASSERT_EQ(prompts.inputs.size(), 1);
    // The server answered as "^2Green"; the prompt shows it without the colour code.
    EXPECT_EQ(prompts.inputs[0].title, "Green");
    EXPECT_EQ(lastArguments().mid(2), QStringList({"+set", "password", "pw"}));
}

TEST_F(JoinTest, CloseAfterJoinOnlyWhenTheGameStarted)
{
    struct Case {
        const char *setting;
        bool started;
        int closes;
    };
    // The setting is compared as text: "01" starts the game but does not close, although it equals
    // 1 as a number. A failed start does not close either, even with "1".
    const Case cases[] = {{"1", true, 1}, {"0", true, 0}, {"01", true, 0}, {"1", false, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.setting) + (c.started ? " started" : " failed"));
        closes = 0;
        MasterQuery::saveSetting(SettingKeys::CloseAfterJoin, QString::fromLatin1(c.setting));
        starter.setResult(c.started);
        join.lstServerList_DblClick();
        EXPECT_EQ(closes, c.closes);
    }
}

// An empty Path, a file without the execute bit and a folder are all unusable, and each join then
// opens the file dialog. A folder normally has execute bits of its own, so testing those alone
// would let it through.
TEST_F(JoinTest, UnusablePathAsksForTheExecutable)
{
    const QString notExecutable = gameFolder.filePath(QStringLiteral("readme.txt"));
    QFile file(notExecutable);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    for (const QString &stored : {QString(), notExecutable, gameFolder.path()}) {
        SCOPED_TRACE(stored.toStdString());
        MasterQuery::saveSetting(SettingKeys::Path, stored);
        // The count of questions runs on through the whole test, so each turn compares with its
        // own starting value.
        const int asked = fileDialog.questionCount();

        // Cancelled, or a file that cannot be run: nothing starts and Path stays.
        for (const std::optional<OpenFileAnswer> &answer :
            {std::optional<OpenFileAnswer>(), std::optional<OpenFileAnswer>({notExecutable, 0})}) {
            fileDialog.answerWith(answer);
            join.lstServerList_DblClick();
            EXPECT_TRUE(starter.calls().isEmpty());
            // A rejected choice must not replace the setting, so the next join finds the same
            // unusable Path and asks again.
            EXPECT_EQ(MasterQuery::setting(SettingKeys::Path, QString()), stored);
        }
        EXPECT_EQ(fileDialog.questionCount(), asked + 2);
        EXPECT_EQ(fileDialog.lastQuestion().caption, texts.SelectExeTitle);
        ASSERT_EQ(fileDialog.lastQuestion().filters.size(), 1);
        EXPECT_EQ(fileDialog.lastQuestion().filters[0].description, texts.ExeFilterText);
        EXPECT_EQ(fileDialog.lastQuestion().filters[0].patterns, QStringList({"*"}));
    }

    // A usable choice does both things in one call: it starts the game and becomes the stored
    // Path.
    fileDialog.answerWith(OpenFileAnswer{executable, 0});
    join.lstServerList_DblClick();
    ASSERT_EQ(starter.calls().size(), 1);
    EXPECT_EQ(starter.calls()[0].workingFolder, QFileInfo(executable).absolutePath());
    EXPECT_EQ(MasterQuery::setting(SettingKeys::Path, QString()), executable);
    join.lstServerList_DblClick();
    // Three stored paths with two answers each make 6 questions, and the accepted choice is the
    // seventh.
    EXPECT_EQ(fileDialog.questionCount(), 7); // the stored Path serves from now on
}

TEST_F(JoinTest, TypedAddressMustBeHostOrHostAndPort)
{
    for (const QString typed : {"10.0.0.1", "host-1.example:1", " 10.0.0.1:27960 "}) {
        prompts.inputAnswers = {typed};
        join.cmdJoinIP_Click();
        EXPECT_EQ(lastArguments(), QStringList({"+connect", typed.trimmed()}));
    }
    const qsizetype started = starter.calls().size();
    // What is typed ends up on the game's command line, so text carrying further commands must be
    // refused as a whole and not cut down to its valid beginning. Port 0, a leading dash and a
    // second colon are refused too.
    for (const QString typed :
        {"", "1.2.3.4; +exec evil", "1.2.3.4:0", "-x", "a:1:2", "1.2.3.4 +set"}) {
        prompts.inputAnswers = {typed};
        join.cmdJoinIP_Click();
    }
    prompts.inputAnswers = {std::nullopt};
    join.cmdJoinIP_Click();
    // One comparison covers all seven attempts, the six refused texts and the cancelled prompt,
    // since a launch by any of them would raise the count.
    EXPECT_EQ(starter.calls().size(), started);
    EXPECT_EQ(fileDialog.questionCount(), 0);
    EXPECT_EQ(prompts.inputs.last().prompt, texts.JoinIPPrompt);
    EXPECT_EQ(prompts.inputs.last().title, texts.JoinIPTitle);
}

TEST_F(JoinTest, ListJoinsNeedALeftPressARowAndASelection)
{
    // Each step breaks one condition: first a press with another button, then no selection, then
    // no row. The tag goes back to "1" in between, so the second step cannot fail for the reason
    // of the first. The player list was never filled.
    lstServerList.setTag(QStringLiteral("2"));
    join.lstServerList_DblClick();
    lstServerList.setTag(QStringLiteral("1"));
    lstServerList.deselectAll();
    join.lstServerList_DblClick();
    lstServerList.model().clear();
    join.lstServerList_DblClick();
    join.lstPlayerList_DblClick();
    EXPECT_TRUE(starter.calls().isEmpty());
}

TEST_F(JoinTest, JoinButtonAddsHistoriesAndJoinsTheCurrentViewsList)
{
    cmbPlayerName.setEditText(QStringLiteral("Bob"));
    cmbPassword.setEditText(QStringLiteral("pw"));

    // With the tag "0" no press has been recorded: the button still adds both texts to their
    // histories but joins nothing.
    lstServerList.setTag(QStringLiteral("0"));
    join.cmdJoin_Click();
    EXPECT_TRUE(starter.calls().isEmpty());
    EXPECT_EQ(cmbPlayerName.historyItems(), QStringList({"Bob"}));
    EXPECT_EQ(cmbPassword.historyItems(), QStringList({"pw"}));

    // Any button counts once it went down; the view decides the list.
    lstServerList.setTag(QStringLiteral("4"));
    // View 0 uses the player list, which is empty here, so nothing starts and the server list
    // keeps its tag "4".
    tab = 0;
    join.cmdJoin_Click();
    EXPECT_TRUE(starter.calls().isEmpty());
    EXPECT_EQ(lstServerList.tag(), "4");
    tab = 1;
    join.cmdJoin_Click();
    ASSERT_EQ(starter.calls().size(), 1);
    // The button turned the "4" into the "1" that a join from the list demands, which is why this
    // join went through.
    EXPECT_EQ(lstServerList.tag(), "1");
    EXPECT_EQ(cmbPlayerName.historyItems(), QStringList({"Bob"})); // already there
}

TEST_F(JoinTest, EnterAddsToTheHistoriesCaseSensitively)
{
    // The third and fifth texts are exact repeats and add nothing, while "bob" differs by case and
    // the empty text counts as an entry. Five key presses thus leave three items.
    for (const QString text : {"Bob", "bob", "Bob", "", ""}) {
        cmbPlayerName.setEditText(text);
        join.cmbPlayerName_KeyUp(13, 0);
    }
    EXPECT_EQ(cmbPlayerName.historyItems(), QStringList({"Bob", "bob", ""}));
    cmbPassword.setEditText(QStringLiteral("pw"));
    // Key 65 is not Enter, so the text stays in the box without entering the history. With 13 it
    // is added, even though the second argument is 1.
    join.cmbPassword_KeyUp(65, 0);
    EXPECT_TRUE(cmbPassword.historyItems().isEmpty());
    join.cmbPassword_KeyUp(13, 1);
    EXPECT_EQ(cmbPassword.historyItems(), QStringList({"pw"}));
    EXPECT_TRUE(cmbPassword.isMasked());
}

TEST(EntryHistoriesTest, RestoreAndSaveTheThreeHistories)
{
    HistoryBox name;
    HistoryBox password;
    HistoryBox find;
    const ProtectedText protectedText;
    const EntryHistoryBoxes boxes{name, password, find};

    // Each entry is closed by \x01, so "tail", which has no closing one, is dropped on restore,
    // while the two in a row yield an empty entry.
    MasterQuery::saveSetting(SettingKeys::PlayerNameBox, QStringLiteral("one\x01\x01two\x01tail"));
    MasterQuery::saveSetting(SettingKeys::PasswordBox, QStringLiteral("legacy\x01"));
    // The literal is in pieces because a hex escape takes in all hex digits after it: \x01
    // directly followed by A or c would be read as one longer escape.
    MasterQuery::saveSetting(SettingKeys::FindBox,
        QStringLiteral("b\x01"
                       "A\x01"
                       "c\x01"));
    const ProtectedValue storedPasswords = restoreEntryHistories(boxes, protectedText);
    EXPECT_EQ(name.historyItems(), QStringList({"one", "", "two"}));
    EXPECT_EQ(password.historyItems(), QStringList({"legacy"}));
    // The find history is sorted without regard to case, so b, A, c come back as A, b, c, and B2
    // is later placed between b and c. The name history keeps its stored order.
    EXPECT_EQ(find.historyItems(), QStringList({"A", "b", "c"}));
    find.setEditText(QStringLiteral("B2"));
    applyHistoryKey(find, 13);
    EXPECT_EQ(find.historyItems(), QStringList({"A", "b", "B2", "c"}));

    password.setHistoryItems({"s3cret", "x"});
    // Takes the value that the restore returned, so the restore has to come first.
    saveEntryHistories(boxes, protectedText, storedPasswords);
    const QString stored = MasterQuery::setting(SettingKeys::PasswordBox, QString());
    EXPECT_TRUE(stored.startsWith("S1:"));
    EXPECT_FALSE(stored.contains("s3cret"));
    // Unprotecting gives the same format as a plain history, with \x01 after every entry, the last
    // one included.
    EXPECT_EQ(protectedText.unprotect(stored), QStringLiteral("s3cret\x01x\x01"));
    EXPECT_EQ(MasterQuery::setting(SettingKeys::PlayerNameBox, QString()),
        QStringLiteral("one\x01\x01two\x01"));

    // Fresh boxes show that the items come from the saved settings and not from what the first
    // boxes still hold.
    HistoryBox name2;
    HistoryBox password2;
    HistoryBox find2;
    restoreEntryHistories({name2, password2, find2}, protectedText);
    EXPECT_EQ(password2.historyItems(), QStringList({"s3cret", "x"}));
    EXPECT_EQ(find2.historyItems(), QStringList({"A", "b", "B2", "c"}));
}
