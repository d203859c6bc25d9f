/*
 * Runs the query engine against fake master and game servers on loopback addresses and checks its
 * state, stores and displayed lists. A typical case binds its peers first, starts a query with
 * cmdGet_Click(), cmdFav_Click() or GetServerStats(), and then turns the event loop until a status
 * or row count appears. Cancels, new queries and sorts are put inside a running query by a zero
 * timer started from a signal, so they arrive while the engine yields. Peers and their ports must
 * outlive the query that uses them, which is why they are kept in local variables.
 */
#include "enginefixture.h"

#include "engine/datafolder.h"
#include "engine/favouritesfile.h"
#include "engine/inforesponseparser.h"

#include <QDir>
#include <QFile>
#include <QThread>

using Loopback::gameServer;
using Loopback::masterRecord;
using Loopback::simpleStatus;

namespace {

// Replaces the whole favourites file. A line is an address with an optional port, two characters
// of value 1, a name, and CR LF. The ASSERT leaves this helper alone, not the calling test, which
// goes on after a failed open. The file is closed, and so written out, when the QFile goes out of
// scope.
void writeFavourites(const QByteArray &content)
{
    QDir().mkpath(dataFolderPath());
    QFile file(dataFilePath(FavouritesFileName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

}

TEST_F(EngineTest, SocketPortsFollowSpeedAndStartPort)
{
    struct Case {
        double speed;
        int maxSocketIndex;
    };
    // 7 and 0.5 are not in the speed list: the previous value stays (0 before the first query).
    const Case cases[] = {{7, 0}, {0, 1}, {5, 19}, {2, 5}, {7, 5}, {1, 2}, {0.5, 2}};
    // The order of the cases matters, since one engine serves them all and an unlisted speed keeps
    // the index of the case before it: 7 gives 0 at first, but 5 after speed 2.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.speed);
        setSpeed(c.speed);
        useMaster(QStringLiteral("127.0.1.2"));
        // The sockets are set up during the click itself, so the query can be cancelled at once
        // and the ports compared without waiting for a reply.
        engine.cmdGet_Click();
        engine.cmdCancel_Click();
        ASSERT_EQ(engine.MaxSocketIndex(), c.maxSocketIndex);
        for (int i = 0; i <= c.maxSocketIndex; ++i)
            EXPECT_EQ(engine.querySocket(i).localPort(), startPort + i);
        // The index is that of the last socket, so speed 0 means two sockets, on the start port
        // and the next one, and the master socket sits at the start port plus 4.
        EXPECT_EQ(engine.masterSocket().localPort(), startPort + c.maxSocketIndex + 3);
    }
}

TEST_F(EngineTest, FractionalStartPortIsRoundedOnce)
{
    // Rounding must come before the socket index is added. Rounded half to even one by one,
    // 20000.5, 20001.5 and 20002.5 would give 20000, 20002 and 20002, and two sockets would want
    // the same port.
    QueryEngine::Config config = engine.config();
    config.startPort = startPort + 0.5;
    engine.setConfig(config);
    useMaster(QStringLiteral("127.0.1.2"));
    engine.cmdGet_Click();
    engine.cmdCancel_Click();
    // Half to even: an even start port stays, an odd one goes up; never two equal ports.
    const int expected = startPort % 2 == 0 ? startPort : startPort + 1;
    for (int i = 0; i <= engine.MaxSocketIndex(); ++i)
        EXPECT_EQ(engine.querySocket(i).localPort(), expected + i);
}

TEST_F(EngineTest, MasterListOfSeveralDatagramsIsQueriedInOrder)
{
    const QString address = QStringLiteral("127.0.1.3");
    useMaster(address);
    const int serverPort = Loopback::freePortRange(240, 30000);
    QList<QByteArray> records;
    // At 231 records to a datagram, 236 records make one full datagram and a second one with five.
    for (int n = 0; n < 236; ++n)
        records.append(masterRecord(address, serverPort + n));
    auto master = Loopback::master(address, records);
    ASSERT_TRUE(master->bound());
    std::vector<std::unique_ptr<Loopback::Peer>> servers;
    // The answering servers sit at both ends of the list and on both sides of the datagram border,
    // between 230 and 231. The remaining ports have no listener, so the query has to finish
    // without their replies.
    for (int n : {0, 5, 230, 231, 235})
        servers.push_back(gameServer(address, serverPort + n,
            [n] { return simpleStatus("Srv" + QByteArray::number(n), n % 3, 8); }));

    engine.cmdGet_Click();
    ASSERT_TRUE(waitForStatus("Done", 10000)) << engine.state().lblStatus.toStdString();

    ASSERT_EQ(engine.ServerCount(), 236);
    for (int n = 0; n < 236; ++n)
        ASSERT_EQ(engine.ServerTable()[n].Port, serverPort + n);
    EXPECT_EQ(engine.state().lblStatusColour, StatusGreen);
    EXPECT_EQ(engine.stores().ltvServerList.rowCount(), 5);
    EXPECT_EQ(lstServerList.rowCount(), 5);
    // Replies may come in a different order from the requests, so the names are sorted before the
    // comparison. The sort is by text, which puts "Srv5" last.
    QStringList names = column(lstServerList, 0);
    names.sort();
    EXPECT_EQ(names, QStringList({"Srv0", "Srv230", "Srv231", "Srv235", "Srv5"}));
    // 0 + 2 + 2 + 0 + 1 players.
    EXPECT_EQ(lstPlayerList.rowCount(), 5);
    EXPECT_EQ(engine.state().lblServers, "5 servers found");
    EXPECT_EQ(engine.state().lblPlayers, "5 players found");
    EXPECT_EQ(engine.state().prbMaximum, 236);
    EXPECT_TRUE(engine.state().cmdGet.Visible && engine.state().cmdGet.Enabled);
    EXPECT_FALSE(engine.state().cmdCancel.Visible);
}

TEST_F(EngineTest, StoresKeepIndicesConsistentAndPingIsMeasured)
{
    const QString address = QStringLiteral("127.0.1.4");
    useMaster(address);
    const int serverPort = Loopback::freePortRange(4, 30300);
    auto master = Loopback::master(
        address, {masterRecord(address, serverPort), masterRecord(address, serverPort + 1)});
    ASSERT_TRUE(master->bound());
    auto answering = gameServer(
        address, serverPort,
        [] {
            Loopback::Status status = simpleStatus("^2Green", 3, 8);
            // A ping of 0 marks a bot. The player still counts in "3/8", and the number of bots
            // goes into the tag of that cell, checked as "1" below.
            status.players[1].ping = 0; // a bot
            return status;
        },
        120);
    auto silent = std::make_unique<Loopback::Peer>(
        address, serverPort + 1, [](const QByteArray &) { return QList<QByteArray>(); });

    engine.cmdGet_Click();
    ASSERT_TRUE(waitForStatus("Done"));

    const QueryStores &stores = engine.stores();
    ASSERT_EQ(stores.ltvServerList.rowCount(), 1);
    EXPECT_EQ(stores.ltvServerList.cell(1, 0), "^2Green");
    EXPECT_EQ(stores.ltvServerList.cell(1, 2), "3/8");
    EXPECT_EQ(stores.ltvServerList.cellTag(1, 2), "1");
    EXPECT_EQ(stores.ltvServerList.cell(1, 7), address + ":" + QString::number(serverPort));
    const int ping = stores.ltvServerList.cell(1, 3).toInt();
    // The server answers after 120 ms (a coarse timer may fire a little early). Below the
    // shown maximum, so a ping in the wrong unit cannot hide behind the parser's clamp.
    EXPECT_GE(ping, 100);
    EXPECT_LT(ping, MaxPingShown);
    ASSERT_EQ(stores.ltvPlayerList.rowCount(), 3);
    // The players point to their server by its store row, and carry a copy of its cells from index
    // 4 on, so its count is found in cell 6.
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(stores.ltvPlayerList.rowTag(r), "1");
        EXPECT_EQ(stores.ltvPlayerList.cell(r, 6), "3/8");
    }
    // One server makes two entries: element 0 is not used for a server, so the vectors can be
    // indexed with the store's row numbers, which start at 1.
    ASSERT_EQ(stores.ServerPlayerLists.size(), 2u);
    EXPECT_EQ(stores.ServerPlayerLists[1].Count, 3);
    EXPECT_TRUE(stores.ServerVarLists[1].Vars.contains("si_name"));
    EXPECT_EQ(lstServerList.cell(1, 0), "Green");
    EXPECT_EQ(lstServerList.rowTag(1), "1");
    EXPECT_EQ(column(lstPlayerList, 0), QStringList({"Player0", "Player1", "Player2"}));
    // A silent server is asked once; its time-out does not send the request again.
    EXPECT_EQ(silent->requests(), 1);
}

TEST_F(EngineTest, MasterSilenceTimesOutAndRetryResends)
{
    const QString address = QStringLiteral("127.0.1.5");
    useMaster(address);
    // The master is bound but gives no answer. An unbound port could be refused instead, which is
    // not the time-out wanted here.
    auto master = std::make_unique<Loopback::Peer>(
        address, 27650, [](const QByteArray &) { return QList<QByteArray>(); });
    setTimeouts(400, 300);
    // Retry sends the request to the master a second time, and Cancel at the second box ends the
    // test's sequence. This makes two boxes and two requests.
    prompts.answers = {Prompts::Answer::Retry, Prompts::Answer::Cancel};
    QueryState atFirstBox;
    // The state is copied while the first box is open, because the retry that follows it changes
    // the status and buttons again.
    prompts.onMessage = [&] {
        if (prompts.messages.size() == 1)
            atFirstBox = engine.state();
    };

    engine.cmdGet_Click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return prompts.messages.size() == 2; }, 5000));

    EXPECT_EQ(master->requests(), 2);
    EXPECT_EQ(atFirstBox.lblStatus, "Timed Out");
    EXPECT_EQ(atFirstBox.lblStatusColour, StatusRed);
    EXPECT_EQ(atFirstBox.lblServers, "0 servers found");
    EXPECT_EQ(atFirstBox.lblPlayers, "0 players found");
    EXPECT_TRUE(atFirstBox.cmdGet.Visible && atFirstBox.cmdGet.Enabled);
    EXPECT_FALSE(atFirstBox.cmdCancel.Visible);
    const FakePrompts::Shown &box = prompts.messages.first();
    EXPECT_EQ(box.text, "Master Servers Timed Out");
    EXPECT_EQ(box.buttons, Prompts::Buttons::RetryCancel);
    EXPECT_EQ(box.icon, Prompts::Icon::Critical);
    EXPECT_EQ(box.title, "Quake 4 Sentrel");
    EXPECT_EQ(engine.state().lblStatus, "Timed Out");
}

TEST_F(EngineTest, RefusedPortIsRetriedOnceThenDropped)
{
    const QString address = QStringLiteral("127.0.1.6");
    useMaster(address);
    // Nothing listens on this port, so the loopback interface answers a request with a refusal
    // instead of silence.
    const int refusedPort = Loopback::freePortRange(1, 30500);
    auto master = Loopback::master(address, {masterRecord(address, refusedPort)});
    ASSERT_TRUE(master->bound());
    // A time-out far beyond the test's wait: only the refusal path can end the query.
    setTimeouts(400, 60000);
    const QString entry = address + ":" + QString::number(refusedPort);

    engine.cmdGet_Click();
    ASSERT_TRUE(waitForStatus("Done"));
    // The entry stays after the server has been dropped. It records that the one retry is used up,
    // so another refusal with the entry present is final.
    EXPECT_EQ(engine.RetryList(), QSet<QString>{entry});
    EXPECT_EQ(engine.stores().ltvServerList.rowCount(), 0);

    // The favourites query keeps the retry list: the first refusal drops the server.
    writeFavourites(entry.toLatin1() + "\x01\x01Refused\r\n");
    engine.cmdFav_Click();
    ASSERT_TRUE(waitForStatus("Done"));
    EXPECT_EQ(engine.RetryList(), QSet<QString>{entry});

    // A new master query empties it and retries again.
    engine.cmdGet_Click();
    // Checked before the event loop turns: the click itself empties the list, without waiting for
    // the master.
    EXPECT_TRUE(engine.RetryList().isEmpty());
    ASSERT_TRUE(waitForStatus("Done"));
    EXPECT_EQ(engine.RetryList(), QSet<QString>{entry});
}

TEST_F(EngineTest, CancelStopsTheQueryForGood)
{
    const QString address = QStringLiteral("127.0.1.7");
    useMaster(address);
    setSpeed(0);
    const int serverPort = Loopback::freePortRange(50, 30600);
    QList<QByteArray> records;
    std::vector<std::unique_ptr<Loopback::Peer>> silent;
    for (int n = 0; n < 50; ++n) {
        records.append(masterRecord(address, serverPort + n));
        silent.push_back(std::make_unique<Loopback::Peer>(
            address, serverPort + n, [](const QByteArray &) { return QList<QByteArray>(); }));
    }
    auto master = Loopback::master(address, records);
    ASSERT_TRUE(master->bound());

    // The click arrives inside one of the query's waits, as a real one would.
    bool clicked = false;
    QObject::connect(&engine, &QueryEngine::stateChanged, [&] {
        // The third step of the progress is far from the end of the 50 servers, so there is plenty
        // left to stop. The flag keeps later state changes, those of the cancel included, from
        // queuing another click.
        if (!clicked && engine.state().prbValue == 3) {
            clicked = true;
            // A direct call would cancel from within the engine's own signal. The zero timer puts
            // it off until the event loop turns, which happens in one of the waits.
            QTimer::singleShot(0, [&] { engine.cmdCancel_Click(); });
        }
    });
    engine.cmdGet_Click();
    ASSERT_TRUE(waitForStatus("Cancelled"));

    EXPECT_EQ(engine.state().lblStatus, "Cancelled");
    EXPECT_EQ(engine.state().lblStatusColour, StatusRed);
    EXPECT_EQ(engine.state().prbValue, 0);
    EXPECT_TRUE(engine.state().cmdGet.Visible && engine.state().cmdGet.Enabled);
    EXPECT_TRUE(engine.state().cmdFav.Visible && engine.state().cmdFav.Enabled);
    EXPECT_FALSE(engine.state().cmdCancel.Visible);
    // Gives leftover timers and sends of the stopped query time to show themselves, either as a
    // changed status or as extra requests counted below.
    QTest::qWait(800);
    EXPECT_EQ(engine.state().lblStatus, "Cancelled");
    int asked = 0;
    for (const auto &peer : silent)
        asked += peer->requests();
    // Two requests went out before the click (Speed 0: two sockets) and the interrupted
    // send still makes its own; none after it.
    EXPECT_EQ(asked, 3);
}

TEST_F(EngineTest, CancelAndNewQueryInsideAYieldShowOnlyTheNewQuery)
{
    const QString first = QStringLiteral("127.0.1.8");
    const QString second = QStringLiteral("127.0.1.9");
    useMaster(first);
    setSpeed(0);
    const int serverPort = Loopback::freePortRange(40, 30700);
    QList<QByteArray> oldRecords;
    std::vector<std::unique_ptr<Loopback::Peer>> servers;
    // Thirty servers with twelve players give the old query many yields, and the delay of 20 ms
    // leaves replies on their way when the new query starts.
    for (int n = 0; n < 30; ++n) {
        oldRecords.append(masterRecord(first, serverPort + n));
        servers.push_back(gameServer(
            first, serverPort + n, [] { return simpleStatus("Old", 12, 16); }, 20));
    }
    auto oldMaster = Loopback::master(first, oldRecords);
    ASSERT_TRUE(oldMaster->bound());
    auto newMaster = Loopback::master(
        second, {masterRecord(second, serverPort + 35), masterRecord(second, serverPort + 36)});
    ASSERT_TRUE(newMaster->bound());
    // The new servers use another address and ports outside the first thirty, so a name "Old" in
    // the results can come from the first query alone.
    for (int n : {35, 36})
        servers.push_back(
            gameServer(second, serverPort + n, [] { return simpleStatus("New", 1, 8); }));

    // Inside a yield of the old query (a parse reading its players), the user cancels and
    // starts a new query.
    bool injected = false;
    // A row inserted into the displayed player list shows that a reply is being parsed. The zero
    // timer then fires in the next yield of that parse, which must notice on its return that its
    // query has been replaced.
    QObject::connect(&lstPlayerList, &QAbstractItemModel::rowsInserted, [&] {
        if (injected)
            return;
        injected = true;
        QTimer::singleShot(0, [&] {
            engine.cmdCancel_Click();
            useMaster(second);
            engine.cmdGet_Click();
        });
    });
    engine.cmdGet_Click();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return injected && engine.state().lblStatus == "Done"; }, 10000));
    // The last delayed replies of the old query get time to arrive after the new one is done; they
    // must not add rows.
    QTest::qWait(300);

    EXPECT_EQ(column(lstServerList, 0), QStringList({"New", "New"}));
    EXPECT_EQ(engine.stores().ltvServerList.rowCount(), 2);
    EXPECT_EQ(engine.stores().ltvPlayerList.rowCount(), 2);
    for (int r = 1; r <= engine.stores().ltvPlayerList.rowCount(); ++r)
        EXPECT_EQ(engine.stores().ltvPlayerList.cell(r, 4), "New");
}

TEST_F(EngineTest, FavouritesQueryReadsEachLine)
{
    const QString address = QStringLiteral("127.0.1.10");
    const int serverPort = Loopback::freePortRange(2, 30800);
    auto server = gameServer(address, serverPort, [] { return simpleStatus("Fav", 2, 8); });
    // A hexadecimal escape takes as many hexadecimal digits as follow it. The S ends it here, but
    // a name such as "Fav" right behind \x01 would be drawn into the escape, so such a name needs
    // a string literal of its own.
    writeFavourites(address.toLatin1() + ":" + QByteArray::number(serverPort) + "\x01\x01Srv1\r\n"
        + "127.0.1.15\x01\x01Srv2\r\n");

    engine.cmdFav_Click();
    ASSERT_TRUE(waitForStatus("Done"));
    ASSERT_EQ(engine.ServerCount(), 2);
    EXPECT_EQ(engine.ServerTable()[0].Address, address);
    EXPECT_EQ(engine.ServerTable()[0].Port, serverPort);
    EXPECT_EQ(engine.ServerTable()[1].Address, "127.0.1.15");
    // The second line has no port, so the engine supplies 27960. The server stays in the table
    // although it gives no reply and gets no row in the list.
    EXPECT_EQ(engine.ServerTable()[1].Port, 27960);
    EXPECT_EQ(column(lstServerList, 0), QStringList({"Fav"}));
}

TEST_F(EngineTest, TinyFavouritesFileDoesNothing)
{
    // Three bytes are too short to be used. The click returns without touching status or buttons
    // and shows no message, so the checks need no wait.
    writeFavourites("abc");
    engine.cmdFav_Click();
    EXPECT_EQ(engine.state().lblStatus, "");
    EXPECT_TRUE(engine.state().cmdGet.Enabled);
    EXPECT_EQ(prompts.messages.size(), 0);
}

TEST_F(EngineTest, NoBindablePortEndsAsTimedOut)
{
    // Speed 0 needs two ports, and both are taken below. The blocking sockets must stay in scope
    // until the click, since their destructors release the ports.
    setSpeed(0);
    QUdpSocket taken0, taken1;
    ASSERT_TRUE(taken0.bind(QHostAddress::AnyIPv4, static_cast<quint16>(startPort)));
    ASSERT_TRUE(taken1.bind(QHostAddress::AnyIPv4, static_cast<quint16>(startPort + 1)));
    writeFavourites("127.0.1.11:28000\x01\x01X\r\n");

    engine.cmdFav_Click();
    // The failure is reported within the click: with no socket to send from, there is no reply or
    // time-out to wait for.
    EXPECT_EQ(engine.state().lblStatus, "Timed Out");
    EXPECT_EQ(engine.state().lblStatusColour, StatusRed);
    EXPECT_TRUE(engine.state().cmdGet.Enabled && engine.state().cmdGet.Visible);
    EXPECT_FALSE(engine.state().cmdCancel.Visible);
}

TEST_F(EngineTest, EmptyMasterListIsDoneAtOnce)
{
    const QString address = QStringLiteral("127.0.1.12");
    useMaster(address);
    // Even an empty list is answered with one datagram, the header alone, so the engine can tell
    // it from a silent master.
    auto master = Loopback::master(address, {});
    ASSERT_TRUE(master->bound());
    QStringList statuses;
    // The querying text is replaced almost at once, so the test records the status at each change
    // instead of reading it afterwards. Repeats in a row are left out, as other parts of the state
    // change too.
    QObject::connect(&engine, &QueryEngine::stateChanged, [&] {
        if (statuses.isEmpty() || statuses.last() != engine.state().lblStatus)
            statuses.append(engine.state().lblStatus);
    });
    engine.cmdGet_Click();
    ASSERT_TRUE(waitForStatus("Done"));
    EXPECT_TRUE(statuses.contains("Querying 0 Servers...")) << statuses.join('|').toStdString();
    EXPECT_EQ(engine.state().lblServers, "0 servers found");
}

TEST_F(EngineTest, SingleRefreshRewritesTheServerInPlaceWhileTheListIsResorted)
{
    const QString address = QStringLiteral("127.0.1.13");
    useMaster(address);
    const int serverPort = Loopback::freePortRange(2, 30900);
    int alphaPlayers = 2;
    // The count goes up with every request: the list query sees two players and the refresh three.
    // A cell of "3/8" therefore proves that it was written by the refresh, and by one request
    // only.
    auto alpha = gameServer(
        address, serverPort, [&] { return simpleStatus("^1Alpha", alphaPlayers++, 8); });
    auto beta = gameServer(address, serverPort + 1, [] { return simpleStatus("Beta", 1, 8); });
    auto master = Loopback::master(
        address, {masterRecord(address, serverPort), masterRecord(address, serverPort + 1)});
    ASSERT_TRUE(master->bound());
    engine.cmdGet_Click();
    ASSERT_TRUE(waitForStatus("Done"));
    lstServerList.sortBy(0, 0, {});
    ASSERT_EQ(column(lstServerList, 0), QStringList({"Alpha", "Beta"}));
    // Which server got store row 1 depends on whose reply came first, so the indices are read from
    // the tags instead of being assumed.
    const int alphaStore = lstServerList.rowTag(1).toInt();
    const int betaStore = lstServerList.rowTag(2).toInt();
    // "Beta" is in row 2 now, but the coming sort moves "Alpha" there. The panes must follow what
    // the row holds once the refresh is over.
    panes.selected = 2;

    // The sort lands inside the refresh's per-player yields.
    bool sorted = false;
    // The reset of the player list shows that the refresh has begun its rebuild. Sorting in the
    // next turn of the loop moves the server's row while the refresh is under way, so a row number
    // noted earlier would now point at "Beta".
    QObject::connect(&lstPlayerList, &QAbstractItemModel::modelReset, [&] {
        if (!sorted) {
            sorted = true;
            QTimer::singleShot(0, [&] { lstServerList.sortBy(0, 1, {}); });
        }
    });
    const QString alphaAddress = address + ":" + QString::number(serverPort);
    engine.GetServerStats(address, serverPort);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panes.details == 1; }, 3000));

    ASSERT_TRUE(sorted);
    EXPECT_EQ(column(lstServerList, 0), QStringList({"Beta", "Alpha"}));
    // The new values must be in the row where "Alpha" stands after the sort, with its address and
    // tag unchanged, and "Beta" must keep its own "1/8".
    EXPECT_EQ(lstServerList.cell(2, 2), "3/8");
    EXPECT_EQ(lstServerList.cell(2, 7), alphaAddress);
    EXPECT_EQ(lstServerList.rowTag(2).toInt(), alphaStore);
    EXPECT_EQ(lstServerList.cell(1, 2), "1/8");
    const QueryStores &stores = engine.stores();
    EXPECT_EQ(stores.ltvServerList.rowCount(), 2);
    EXPECT_EQ(stores.ltvServerList.cell(alphaStore, 2), "3/8");
    // The old player list is replaced, not extended: two players and then three give 3, not 5.
    EXPECT_EQ(stores.ServerPlayerLists[static_cast<size_t>(alphaStore)].Count, 3);
    // Beta's one player row stays first; Alpha's two old rows left, three new ones follow.
    ASSERT_EQ(stores.ltvPlayerList.rowCount(), 4);
    EXPECT_EQ(stores.ltvPlayerList.rowTag(1).toInt(), betaStore);
    for (int r = 2; r <= 4; ++r)
        EXPECT_EQ(stores.ltvPlayerList.rowTag(r).toInt(), alphaStore);
    EXPECT_EQ(lstPlayerList.rowCount(), 4);
    EXPECT_EQ(engine.state().lblPlayers, "4 players found");
    EXPECT_EQ(engine.state().lblServers, "2 servers found");
    EXPECT_EQ(panes.serverName, "^1Alpha"); // the selected row is Alpha's after the sort
    EXPECT_EQ(panes.playerName, "");
}

TEST_F(EngineTest, ReplyOfARefreshWithoutItsRowIsAddedAsANewServer)
{
    const QString address = QStringLiteral("127.0.1.14");
    const int serverPort = Loopback::freePortRange(1, 31000);
    auto server = gameServer(address, serverPort, [] { return simpleStatus("Lone", 1, 4); });
    // The lists are still empty, so this first reply finds no row of its own either and adds the
    // server as store row 1.
    engine.GetServerStats(address, serverPort);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return engine.stores().ltvServerList.rowCount() == 1; }, 3000));
    engine.GetServerStats(address, serverPort);
    // Clearing before the event loop turns makes sure that the reply to the second request finds
    // its displayed row gone.
    lstServerList.clear();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return engine.stores().ltvServerList.rowCount() == 2; }, 3000));
    // The old store row stays; the players point at the new one.
    ASSERT_EQ(engine.stores().ltvPlayerList.rowCount(), 1);
    EXPECT_EQ(engine.stores().ltvPlayerList.rowTag(1), "2");
    EXPECT_EQ(lstServerList.rowTag(1), "2");
}

TEST_F(EngineTest, CancelWhileTheMasterListIsConvertedSendsNothing)
{
    const QString address = QStringLiteral("127.0.1.16");
    useMaster(address);
    const int serverPort = Loopback::freePortRange(300, 31200);
    QList<QByteArray> records;
    std::vector<std::unique_ptr<Loopback::Peer>> servers;
    // With 300 records the master sends two datagrams, and the conversion is long enough to be
    // interrupted. Five listening servers at the head of the list suffice to catch a request, as
    // the list is queried in order.
    for (int n = 0; n < 300; ++n) {
        records.append(masterRecord(address, serverPort + n));
        if (n < 5)
            servers.push_back(
                gameServer(address, serverPort + n, [] { return simpleStatus("X", 1, 8); }));
    }
    auto master = Loopback::master(address, records);
    ASSERT_TRUE(master->bound());
    bool clicked = false;
    QObject::connect(&engine, &QueryEngine::stateChanged, [&] {
        if (!clicked && engine.state().lblStatus == "Sorting IP Address Lists") {
            clicked = true;
            QTimer::singleShot(0, [&] { engine.cmdCancel_Click(); });
            // Longer than a yield's time slice, as on a slow machine: the conversion's next
            // yield point turns the loop, so the click lands inside the conversion.
            QThread::msleep(3);
        }
    });

    engine.cmdGet_Click();
    ASSERT_TRUE(waitForStatus("Cancelled"));
    QTest::qWait(300);

    // The conversion stopped with its query: no querying text over "Cancelled", no request.
    EXPECT_EQ(engine.state().lblStatus, "Cancelled");
    // A count below 300 shows that the click landed inside the conversion; a later one would have
    // found the table complete.
    EXPECT_LT(engine.ServerCount(), 300);
    int asked = 0;
    for (const auto &server : servers)
        asked += server->requests();
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(engine.state().cmdGet.Enabled && engine.state().cmdGet.Visible);
}

TEST_F(EngineTest, RefreshRebuildsPlayersWithoutTheCustomFilters)
{
    const QString address = QStringLiteral("127.0.1.17");
    useMaster(address);
    const int serverPort = Loopback::freePortRange(2, 31600);
    auto shown = gameServer(address, serverPort, [] { return simpleStatus("Shown", 1, 8); });
    auto hidden = gameServer(address, serverPort + 1, [] {
        Loopback::Status status = simpleStatus("Hidden", 2, 8);
        status.vars.append(qMakePair(QByteArray("si_pure"), QByteArray("0")));
        return status;
    });
    auto master = Loopback::master(
        address, {masterRecord(address, serverPort), masterRecord(address, serverPort + 1)});
    ASSERT_TRUE(master->bound());
    FilterSettings filters;
    // A server that does not report the variable fails the row just like one with another value,
    // so neither of the two is shown.
    filters.rows = {{"si_pure", "1"}}; // "Hidden" reports 0, "Shown" nothing at all
    filters.rows.append(FilterRow{"si_name", "shown"});
    // Read once per rebuild and once per reply, not once per server or player: a copy of
    // a long list for each of many servers stalls the window.
    int reads = 0;
    // The source captures the settings by reference, so the change of rows further down reaches
    // the engine without setting the source again.
    engine.setFilterSource([&] {
        ++reads;
        return filters;
    });

    engine.cmdGet_Click();
    ASSERT_TRUE(waitForStatus("Done"));
    EXPECT_TRUE(lstServerList.rowCount() == 0 && lstPlayerList.rowCount() == 0);

    // Two servers replied, with one read for each reply.
    EXPECT_EQ(reads, 2);

    // The row "shown" must find the server "Shown": values match regardless of case.
    filters.rows = {{"si_name", "shown"}};
    reads = 0;
    engine.UpdateServerList();
    EXPECT_EQ(reads, 1);
    engine.UpdatePlayerList();
    EXPECT_EQ(reads, 2);
    ASSERT_EQ(column(lstServerList, 0), QStringList({"Shown"}));
    ASSERT_EQ(lstPlayerList.rowCount(), 1);

    // The refresh of "Shown" rebuilds the players without the custom step: "Hidden"'s two
    // players come back until the next rebuild.
    engine.GetServerStats(address, serverPort);
    // One player of "Shown" and the two of "Hidden" make three rows. The server list is not
    // rebuilt by the refresh, so "Hidden" itself stays out of it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return lstPlayerList.rowCount() == 3; }, 3000));
    EXPECT_EQ(engine.state().lblPlayers, "3 players found");
    EXPECT_EQ(column(lstServerList, 0), QStringList({"Shown"}));
    EXPECT_EQ(reads, 4); // the refresh's rebuild, then its reply
    engine.UpdatePlayerList();
    EXPECT_EQ(lstPlayerList.rowCount(), 1);
}

// The query's sockets stay bound while it runs; once it is over, their ports are free again.
TEST_F(EngineTest, QueryPortsAreFreeOnceTheQueryEnds)
{
    struct Case {
        const char *what;
        bool cancel;
    };
    // The ports must be released on both ways out, by finishing and by cancelling. The second
    // round also needs the ports of the first, so a port kept by mistake would disturb it as well.
    for (const Case c : {Case{"done", false}, Case{"cancelled", true}}) {
        SCOPED_TRACE(c.what);
        setSpeed(0);
        const QString address = QStringLiteral("127.0.1.20");
        const int serverPort = Loopback::freePortRange(1, 31100);
        auto server = gameServer(address, serverPort, [] { return simpleStatus("Fav", 1, 8); });
        writeFavourites(
            address.toLatin1() + ":" + QByteArray::number(serverPort) + "\x01\x01S\r\n");
        engine.cmdFav_Click();
        // Cancelled straight after the click, before the event loop has turned, so the sockets are
        // given up while the request is still unanswered.
        if (c.cancel)
            engine.cmdCancel_Click();
        else
            ASSERT_TRUE(waitForStatus("Done"));
        for (int i = 0; i <= engine.MaxSocketIndex(); ++i) {
            // Binding without address sharing fails while another socket holds the port. The probe
            // lives for one pass of the loop, so it gives the port back before the next round
            // starts its query.
            QUdpSocket probe;
            EXPECT_TRUE(probe.bind(QHostAddress::AnyIPv4, static_cast<quint16>(startPort + i),
                QUdpSocket::DontShareAddress))
                << i;
        }
    }
}
