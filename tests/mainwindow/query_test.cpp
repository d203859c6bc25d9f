/*
 * Runs whole queries from the window's own button against peers on loopback addresses, then
 * compares the lists, labels and engine stores with what those peers were told to answer. The
 * fixtures save the port, speed and master settings before a test opens its window, which hands
 * them to the engine. One test closes the window in the middle of a query, another uses a separate
 * farm process with damaged replies, and the last one looks only at how settings become engine
 * numbers.
 */
#include "windowfixture.h"

#include "../query/farmprocess.h"
#include "../query/loopbackpeers.h"
#include "controls/historybox.h"
#include "engine/settingkeys.h"
#include "listviews/listview.h"
#include "query/queryengine.h"

#include <QLabel>
#include <QPushButton>

namespace {

// A master on its own loopback address with three game servers beside it.
class WindowQueryTest : public WindowTest {
protected:
    // Reads address and replyDelayMs, so a derived fixture has to set them before calling this.
    // The settings are saved after the base SetUp and before any window exists.
    void SetUp() override
    {
        WindowTest::SetUp();
        const int startPort = Loopback::freePortRange(24);
        ASSERT_NE(startPort, 0);
        MasterQuery::saveSetting(SettingKeys::StartPort, QString::number(startPort));
        MasterQuery::saveSetting(SettingKeys::Speed, QStringLiteral("5"));
        MasterQuery::saveSetting(SettingKeys::MasterServer, address);
        gamePort = Loopback::freePortRange(3, 31000);
        QList<QByteArray> records;
        for (int i = 0; i < 3; ++i) {
            // The vector owns the peers and keeps them answering until the fixture is destroyed.
            // The reply lambda takes i by value, since it is called when a query arrives, long
            // after the loop has ended.
            servers.push_back(Loopback::gameServer(
                address, gamePort + i,
                [i] {
                    // Server i reports i + 1 players, so the three together have 1 + 2 + 3 = 6.
                    return Loopback::simpleStatus("^2Server " + QByteArray::number(i), i + 1, 8);
                },
                replyDelayMs));
            records.append(Loopback::masterRecord(address, gamePort + i));
        }
        master = Loopback::master(address, records);
        ASSERT_TRUE(master->bound());
    }

    QString address = QStringLiteral("127.0.7.1");
    int replyDelayMs = 0;
    int gamePort = 0;
    std::unique_ptr<Loopback::Peer> master;
    std::vector<std::unique_ptr<Loopback::Peer>> servers;
};

class SlowWindowQueryTest : public WindowQueryTest {
protected:
    void SetUp() override
    {
        // Longer than the 150 ms after which the test closes the window, so no server has answered
        // by then and the query is still running.
        replyDelayMs = 250;
        address = QStringLiteral("127.0.7.2");
        WindowQueryTest::SetUp();
    }
};

}

TEST_F(WindowQueryTest, QueryMastersFillsTheListsAndEndsDoneInGreen)
{
    auto window = showWindow();
    auto &status = control<QLabel>(*window, "lblStatus");
    QTest::mouseClick(&control<QPushButton>(*window, "cmdGet"), Qt::LeftButton);
    // The status text is the signal that the query is over; on a timeout the message shows where
    // it stopped.
    ASSERT_TRUE(QTest::qWaitFor([&] { return status.text() == "Done"; }, 5000))
        << status.text().toStdString();

    EXPECT_EQ(control<ListView>(*window, "lstServerList").model().rowCount(), 3);
    EXPECT_EQ(control<ListView>(*window, "lstPlayerList").model().rowCount(), 6);
    EXPECT_EQ(control<QLabel>(*window, "lblServers").text(), "3 servers found");
    EXPECT_EQ(control<QLabel>(*window, "lblPlayers").text(), "6 players found");
    EXPECT_EQ(status.palette().color(QPalette::WindowText), QColor(0, 128, 8));
    // isVisible() is true only for a widget whose window is shown too, so this check needs
    // showWindow().
    EXPECT_TRUE(control<QPushButton>(*window, "cmdGet").isVisible());
    EXPECT_FALSE(control<QPushButton>(*window, "cmdCancel").isVisible());
    EXPECT_TRUE(control<QPushButton>(*window, "cmdOptions").isEnabled());
}

// The close comes inside one of the engine's yields, as a click on the close box would.
TEST_F(SlowWindowQueryTest, ClosingDuringAQueryCancelsItBeforeSaving)
{
    // The unload callback is set before the window exists, so it captures this pointer by
    // reference and finds it filled in when the close comes.
    MainWindow *shown = nullptr;
    // Starts as true, so the test also fails if the unload callback never runs.
    bool runningWhenSaving = true;
    windows.onUnload = [&] { runningWhenSaving = shown->engine().queryRunning(); };
    auto window = showWindow();
    shown = window.get();
    setTimeouts(*window, 400, 1000);
    control<HistoryBox>(*window, "cmbFind").setHistoryItems({"alpha"});
    bool runningAtClose = false;
    // Has to be armed before the click, which starts the query: the timer can then fire while the
    // query is yielding to the event loop. With the window as context, it would not fire on a
    // destroyed window.
    QTimer::singleShot(150, window.get(), [&] {
        runningAtClose = window->engine().queryRunning();
        window->close();
    });
    QTest::mouseClick(&control<QPushButton>(*window, "cmdGet"), Qt::LeftButton);
    // Outlasts the 150 ms timer even if the click returns early, so the close has happened before
    // the checks.
    QTest::qWait(200);

    EXPECT_TRUE(runningAtClose);
    EXPECT_FALSE(runningWhenSaving);
    EXPECT_EQ(processExit.calls, 1);
    EXPECT_EQ(control<QLabel>(*window, "lblStatus").text(), "Cancelled");
    // Each history entry is stored with a \1 after it. Finding it here shows that the cancelled
    // query did not keep the close from saving.
    EXPECT_EQ(stored(SettingKeys::FindBox), QStringLiteral("alpha\1"));
}

// The farm's mixed servers, silent, refused and damaged ones among them, from the button.
TEST_F(WindowTest, QueryMastersAgainstTheFarmShowsEveryAnsweringServer)
{
    const QString farmAddress = QStringLiteral("127.0.7.5");
    MasterQuery::saveSetting(SettingKeys::StartPort, QString::number(Loopback::freePortRange(24)));
    MasterQuery::saveSetting(SettingKeys::MasterServer, farmAddress);
    // The ports, names and totals expected below belong to these arguments; another count, first
    // port or seed calls for new figures.
    FarmProcess farm(farmAddress,
        {"--servers", "80", "--first-port", "33500", "--silent", "3", "--refused", "2",
            "--malformed", "5", "--seed", "7"});
    ASSERT_TRUE(farm.ready()) << qPrintable(farm.errors());
    auto window = showWindow();
    setTimeouts(*window, 2000, 500);
    auto &status = control<QLabel>(*window, "lblStatus");
    QTest::mouseClick(&control<QPushButton>(*window, "cmdGet"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return status.text() == "Done"; }, 10000))
        << status.text().toStdString();

    const QueryStores &stores = window->engine().stores();
    // 72 well-formed answers and every damaged reply, each read as far as it goes.
    EXPECT_EQ(stores.ltvServerList.rowCount(), 77);
    struct Damaged {
        const char *damage;
        int port;
        QStringList cells; // name, map, players
    };
    // Ports count up from 33500, so 33572 is the 73rd server, as its name says. Where a reply
    // gives no variables, the row falls back to noname, nomap and a maximum of 0, while the
    // players are still counted, as in 122/0. The count is not capped by the maximum either: 13/8.
    const Damaged damaged[] = {
        {"truncated", 33572, {"Rocket House 73", "mp/q4dm3", "8/8"}},
        {"no end of the variables", 33573, {"^4Red^7Clan 74", "mp/q4dm6", "13/8"}},
        {"another challenge", 33574, {"noname", "nomap", "6/0"}},
        {"huge garbage", 33575, {"noname", "nomap", "122/0"}},
        {"player name without its end", 33576, {"^6Frag^7Server 77", "mp/q4ctf5", "0/20"}},
    };
    for (const Damaged &d : damaged) {
        SCOPED_TRACE(d.damage);
        const QString address = farmAddress + ":" + QString::number(d.port);
        // Rows are counted from 1, which leaves 0 free for "not found" and also ends the loop at
        // the first match. The search goes by address, so the order in which replies arrive does
        // not matter.
        int row = 0;
        for (int i = 1; i <= stores.ltvServerList.rowCount() && row == 0; ++i) {
            if (stores.ltvServerList.cell(i, 7) == address)
                row = i;
        }
        // A fatal check, as row 0 cannot be read below; it ends the whole test, not just this
        // round.
        ASSERT_NE(row, 0);
        EXPECT_EQ(stores.ltvServerList.row(row).cells.mid(0, 3), d.cells);
    }
    const ListModel &servers = control<ListView>(*window, "lstServerList").model();
    const ListModel &players = control<ListView>(*window, "lstPlayerList").model();
    EXPECT_EQ(servers.rowCount(), stores.ltvServerList.rowCount()); // every switch is on
    EXPECT_EQ(control<QLabel>(*window, "lblServers").text(),
        QString::number(servers.rowCount()) + " servers found");
    EXPECT_EQ(players.rowCount(), 701);
    EXPECT_EQ(control<QLabel>(*window, "lblPlayers").text(), "701 players found");
    EXPECT_EQ(window->engine().RetryList().size(), 2);
}

// The engine takes Speed and StartPort from the window, read as numbers from the settings.
TEST_F(WindowTest, SpeedAndStartPortReachTheEngineFromTheSettings)
{
    auto window = openWindow();
    EXPECT_EQ(window->engine().config().speed, 5);
    EXPECT_EQ(window->engine().config().startPort, 9000);
    MasterQuery::saveSetting(SettingKeys::Speed, QStringLiteral("2"));
    // Spaces are skipped, even inside the number, and reading stops at the first character that
    // does not fit: " 12 000.5x" gives 12000.5, with the fraction kept.
    MasterQuery::saveSetting(SettingKeys::StartPort, QStringLiteral(" 12 000.5x"));
    window->applyQuerySettings();
    EXPECT_EQ(window->engine().config().speed, 2);
    EXPECT_EQ(window->engine().config().startPort, 12000.5);
    EXPECT_EQ(window->engine().config().serverTimeoutMs, 1500);
}
