/*
 * Checks the step that follows a click in any of the four lists: filling the player and server
 * info panes, drawing the coloured names and asking the server for fresh values. The panes object
 * is tested without a main window, over real lists, labels and a query engine. Servers are
 * loopback peers whose first answer fills the engine's stores and the lists. A click then reads
 * the stores and may send a new request, whose reply comes back through the engine and refills the
 * panes.
 */
#include "mainwindow/selectedserverpanes.h"

#include "common/fakeprompts.h"
#include "controls/multicolorlabel.h"
#include "engine/colourcodes.h"
#include "engine/settingkeys.h"
#include "engine/settingsstore.h"
#include "listviews/listview.h"
#include "localisation/mainwindowtexts.h"
#include "query/queryengine.h"

#include "listcolumns.h"

#include "../query/loopbackpeers.h"
#include "common/qstringprinter.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Colours are held with red in the lowest byte, so pure red is 0xFF.
constexpr uint32_t Red = 0x000000FF;
constexpr uint32_t White = 0x00FFFFFF;

// The four lists, the name labels and an engine over the lists' models, as the main window
// holds them; the popup step only records which list's click reached it.
class PanesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const int startPort = Loopback::freePortRange(24);
        ASSERT_NE(startPort, 0);
        MasterQuery::saveSetting(SettingKeys::RefreshServers, QStringLiteral("1"));
        engine.setConfig({400, 300, 5, static_cast<double>(startPort)});
        // The two objects need each other. The panes get the engine when they are built, so the
        // engine can only be told of the panes afterwards. Without this link a reply would not
        // reach them.
        engine.setPanes(&panes);
        addColumns(lstServerList, ServerListColumns);
        addColumns(lstPlayerList, PlayerListColumns);
        addColumns(lvwPlayers, PlayersPaneColumns);
        addColumns(lvwServerInfo, ServerInfoColumns);
    }

    // A game server on its own loopback address, answered once through a single refresh so
    // that the stores and lstServerList hold it.
    std::unique_ptr<Loopback::Peer> serverInStores(
        const QString &address, std::function<Loopback::Status()> status)
    {
        // Kept in the member so that a test can query the same server again later.
        port = Loopback::freePortRange(1, 32000);
        auto server = Loopback::gameServer(address, port, std::move(status));
        engine.GetServerStats(address, port);
        // Holds for the first server only: the list must be empty beforehand, as the wait is for
        // exactly one row. The result is checked with EXPECT since a fatal assertion cannot be
        // used in a function that returns a value.
        const bool arrived
            = QTest::qWaitFor([&] { return lstServerList.model().rowCount() == 1; }, 3000);
        EXPECT_TRUE(arrived);
        return server;
    }

    void clickServer(int row, const QString &button = QStringLiteral("1"))
    {
        // Mimics a mouse click by hand: the row is selected and the button noted in the list's tag
        // before the handler runs.
        lstServerList.selectRow(row);
        lstServerList.setTag(button);
        panes.lstServerList_Click();
    }

    static QStringList row(const ListModel &list, int i)
    {
        QStringList cells;
        // Columns count from 0 while the row number i counts from 1.
        for (int c = 0; c < list.columnCount(); ++c)
            cells.append(list.cell(i, c));
        return cells;
    }

    static MainWindowTexts englishTexts() { return mainWindowTexts(0).value(); }

    // The order of these members matters, because they are initialised from top to bottom. The
    // engine takes the lists' models, and the panes take the lists, labels, engine and texts, so
    // all of those have to come first.
    ListView lstServerList;
    ListView lstPlayerList;
    ListView lvwPlayers;
    ListView lvwServerInfo;
    QLabel lblSName;
    QLabel lblPName;
    MulticolorLabel mclSName;
    MulticolorLabel mclPName;
    QueryTexts queryTexts;
    FakePrompts prompts;
    QueryEngine engine{
        {lstServerList.model(), lstPlayerList.model(), lvwPlayers.model(), lvwServerInfo.model()},
        queryTexts, prompts};
    MainWindowTexts texts = englishTexts();
    // One entry for each popup step, in the order of the clicks, so tests can check both the count
    // and the list concerned.
    QList<ListView *> popupSteps;
    SelectedServerPanes panes{{lstServerList, lstPlayerList, lvwPlayers, lvwServerInfo},
        {lblSName, lblPName, mclSName, mclPName}, engine, texts,
        [this](ListView &list) { popupSteps.append(&list); }};
    int port = 0;
};

} // namespace

TEST_F(PanesTest, SelectingAServerFillsBothPanesFromTheStores)
{
    // Values whose two cleanings differ, so the pane shows which rule it used.
    const QByteArray value = "A^^^1x^";
    ASSERT_NE(
        CleanServerText(QString::fromLatin1(value)), CleanPlayerText(QString::fromLatin1(value)));
    auto server = serverInStores(QStringLiteral("127.0.5.1"), [value] {
        Loopback::Status status;
        // The name and the map carry the same raw value, so a difference between their rows can
        // come only from the cleaning rule. The third key has a colour code of its own, which must
        // vanish from the pane.
        status.vars = {{"si_name", value}, {"si_map", value}, {"^2g_mod", "DM"}};
        status.players = {{"^1Bob^7!", "^4Cl", 60, 25000}, {"Ann", "", 70, 9000}};
        return status;
    });

    clickServer(1);

    ASSERT_EQ(lvwPlayers.model().rowCount(), 2);
    // The cells show the cleaned name and clan after a number that starts at 0, while the row's
    // tag keeps the raw name with its colour codes for drawing it later.
    EXPECT_EQ(row(lvwPlayers.model(), 1), QStringList({"0", "Bob!", "Cl", "60", "25000"}));
    EXPECT_EQ(lvwPlayers.model().rowTag(1), "^1Bob^7!");
    EXPECT_EQ(row(lvwPlayers.model(), 2), QStringList({"1", "Ann", "", "70", "9000"}));
    EXPECT_EQ(lvwPlayers.model().rowTag(2), "Ann");

    const QString raw = QString::fromLatin1(value);
    ASSERT_EQ(lvwServerInfo.model().rowCount(), 3);
    EXPECT_EQ(row(lvwServerInfo.model(), 1), QStringList({"si_name", CleanServerText(raw)}));
    // Of the two values, only the server's name goes through CleanServerText. The map is cleaned
    // by the rule for players.
    EXPECT_EQ(row(lvwServerInfo.model(), 2), QStringList({"si_map", CleanPlayerText(raw)}));
    EXPECT_EQ(row(lvwServerInfo.model(), 3), QStringList({"g_mod", "DM"}));

    EXPECT_EQ(mclSName.caption(), CleanServerText(raw));
    EXPECT_EQ(lblSName.text(), "Server Name:");
    EXPECT_EQ(popupSteps, QList<ListView *>({&lstServerList}));

    // Without a selection both panes end up empty.
    lstServerList.deselectAll();
    panes.ShowServerDetails();
    EXPECT_EQ(lvwPlayers.model().rowCount(), 0);
    EXPECT_EQ(lvwServerInfo.model().rowCount(), 0);
}

TEST_F(PanesTest, PlayerClicksDrawTheNamesInTheirColours)
{
    auto server = serverInStores(QStringLiteral("127.0.5.2"), [] {
        Loopback::Status status;
        status.vars = {{"si_name", "^1Red^7White"}};
        status.players = {{"^1Bob^7x", "", 60, 25000}};
        return status;
    });
    ASSERT_EQ(lstPlayerList.model().rowCount(), 1);

    lstPlayerList.selectRow(1);
    panes.lstPlayerList_Click();
    EXPECT_EQ(mclPName.caption(), "Bobx");
    EXPECT_EQ(mclPName.colour(1), Red);
    // Positions count from 1 in the cleaned text: "^1Bob^7x" becomes "Bobx", red at 1 to 3 and
    // white at 4.
    EXPECT_EQ(mclPName.colour(4), White);
    EXPECT_EQ(lblPName.text(), "Player Name:");
    // A click on a player also draws the name of the server the player is on.
    EXPECT_EQ(mclSName.caption(), "RedWhite");
    EXPECT_EQ(mclSName.colour(3), Red);
    EXPECT_EQ(mclSName.colour(4), White);

    // Selecting a server clears the player line; a player of the pane fills it again.
    clickServer(1);
    EXPECT_EQ(mclPName.caption(), "");
    EXPECT_EQ(lblPName.text(), "");
    lvwPlayers.selectRow(1);
    panes.lvwPlayers_Click();
    EXPECT_EQ(mclPName.caption(), "Bobx");
    panes.lvwServerInfo_Click();
    EXPECT_EQ(popupSteps,
        QList<ListView *>({&lstPlayerList, &lstServerList, &lvwPlayers, &lvwServerInfo}));

    // With nothing selected the drawing is skipped and the popup step still runs.
    lstPlayerList.deselectAll();
    panes.lstPlayerList_Click();
    EXPECT_EQ(mclPName.caption(), "Bobx");
    // Four clicks came before, so this is the fifth step although nothing was drawn.
    EXPECT_EQ(popupSteps.size(), 5);

    panes.ClearNameLabels();
    // The joined text is empty only if all four parts are.
    EXPECT_EQ(mclPName.caption() + mclSName.caption() + lblPName.text() + lblSName.text(), "");
}

TEST_F(PanesTest, ClickOnARowRefreshesItInPlaceFromLoopback)
{
    int players = 1;
    // Each reply reports one player more than the last, so the cell tells which answer it came
    // from: "1/8" is the first refresh, "2/8" the one caused by the click. The counter is captured
    // by reference and so is declared before the server.
    auto server = serverInStores(QStringLiteral("127.0.5.3"),
        [&players] { return Loopback::simpleStatus("Srv", players++, 8); });
    ASSERT_EQ(lstServerList.model().cell(1, 2), "1/8");
    ASSERT_EQ(server->requests(), 1);

    clickServer(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return lstServerList.model().cell(1, 2) == "2/8"; }, 3000));
    EXPECT_EQ(server->requests(), 2);
    EXPECT_EQ(lstServerList.model().rowCount(), 1);
    // The hidden store must not gain a second row for the same address either. The refresh
    // replaces the row it finds.
    EXPECT_EQ(engine.stores().ltvServerList.rowCount(), 1);
    EXPECT_EQ(lvwPlayers.model().rowCount(), 2); // the reply refilled the pane
    EXPECT_EQ(mclSName.caption(), "Srv");
}

// A reply that comes while nothing is selected (the late answer to a request that Cancel
// interrupted) refreshes the row and leaves the server line as it was.
TEST_F(PanesTest, RefreshWithoutASelectionKeepsTheServerName)
{
    int players = 1;
    auto server = serverInStores(QStringLiteral("127.0.5.4"),
        [&players] { return Loopback::simpleStatus("^1Srv", players++, 8); });
    clickServer(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return lstServerList.model().cell(1, 2) == "2/8"; }, 3000));
    ASSERT_EQ(mclSName.caption(), "Srv");
    lvwPlayers.selectRow(1);
    // Fills the player line, so that its clearing by the later reply can be seen.
    panes.lvwPlayers_Click();
    ASSERT_FALSE(mclPName.caption().isEmpty());

    lstServerList.deselectAll();
    // Asks the engine directly, as a click would need a selected row. This is the third request,
    // hence the wait for "3/8".
    engine.GetServerStats(QStringLiteral("127.0.5.4"), port);
    ASSERT_TRUE(QTest::qWaitFor([&] { return lstServerList.model().cell(1, 2) == "3/8"; }, 3000));
    EXPECT_EQ(mclSName.caption(), "Srv");
    EXPECT_EQ(mclSName.colour(1), Red);
    EXPECT_EQ(lblSName.text(), "Server Name:");
    // The player line is cleared by the reply even though the server line stays.
    EXPECT_EQ(mclPName.caption(), "");
    EXPECT_EQ(lblPName.text(), "");
}

TEST_F(PanesTest, RequeryFollowsTheSettingOnlyWhileNoQueryRuns)
{
    struct Case {
        const char *refreshServers;
        bool queryRunning;
        bool sends;
    };
    // The leading space in " 1" does not matter: it counts as switched on. A running query stops
    // the request whatever the setting says.
    const Case cases[] = {{"1", false, true}, {"0", false, false}, {" 1", false, true},
        {"1", true, false}, {"0", true, false}, {" 1", true, false}};
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.refreshServers) + (c.queryRunning ? " running" : " idle"));
        const QString address = QStringLiteral("127.0.5.%1").arg(10 + n++);
        const int serverPort = Loopback::freePortRange(1, 32100);
        auto server = Loopback::gameServer(
            address, serverPort, [] { return Loopback::simpleStatus("Srv", 1, 8); });
        MasterQuery::saveSetting(
            SettingKeys::RefreshServers, QString::fromLatin1(c.refreshServers));
        std::unique_ptr<Loopback::Peer> silentMaster;
        if (c.queryRunning) {
            // A master that accepts the request and sends nothing back. The setting holds its
            // address alone, so the peer has to listen on port 27650.
            silentMaster = std::make_unique<Loopback::Peer>(QStringLiteral("127.0.5.9"), 27650,
                [](const QByteArray &) { return QList<QByteArray>(); });
            MasterQuery::saveSetting(SettingKeys::MasterServer, QStringLiteral("127.0.5.9"));
            engine.cmdGet_Click(); // the master stays silent: the query keeps running
            ASSERT_TRUE(engine.queryRunning());
        }
        // A shown row of its own, since the query emptied the lists.
        lstServerList.model().clear();
        lstServerList.model().addRow(
            {"Srv", "map", "1/8", "5", "", "DM", "q4", address + ":" + QString::number(serverPort)},
            "1");

        clickServer(1, QStringLiteral("2"));
        // The popup step runs in every case, also when no request is sent.
        EXPECT_EQ(popupSteps.size(), n);
        if (c.sends)
            EXPECT_TRUE(QTest::qWaitFor([&] { return server->requests() == 1; }, 2000));
        else
            QTest::qWait(150);
        // A request that must come is waited for until it arrives. One that must not come can only
        // be given a fixed time to turn up before the count is read.
        EXPECT_EQ(server->requests(), c.sends ? 1 : 0);
        if (c.queryRunning)
            engine.cmdCancel_Click();
    }
}

TEST_F(PanesTest, AnAddressWithoutAUsablePortSendsNothing)
{
    // The refresh setting is on from SetUp and no query runs, so the address cell alone can be
    // what holds the request back.
    const QString address = QStringLiteral("127.0.5.20");
    const int serverPort = Loopback::freePortRange(1, 32200);
    auto server = Loopback::gameServer(
        address, serverPort, [] { return Loopback::simpleStatus("Srv", 1, 8); });
    // In turn: no port at all, the right digits behind a letter, and a number too large for a
    // 32-bit integer. The server does listen on the port hidden in the second one, so a lenient
    // reading would reach it.
    for (const QString &cell :
        {address, address + ":x" + QString::number(serverPort), address + ":99999999999"}) {
        lstServerList.model().clear();
        lstServerList.model().addRow({"Srv", "", "", "", "", "", "", cell}, "1");
        clickServer(1);
    }
    // One wait after the loop covers all three clicks, as any stray request would raise the same
    // count.
    QTest::qWait(150);
    EXPECT_EQ(server->requests(), 0);
}
