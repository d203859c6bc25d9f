/*
 * Builds a query engine whose lists, texts, prompts and panes a test can read or set directly.
 * SetUp picks the ports and installs the configuration and the panes before each test body; the
 * helpers then change part of that configuration, choose a master or wait for the engine's status
 * label. The texts are fixed English strings, so tests can compare what the engine shows with
 * literals.
 */
#pragma once

#include "common/fakeprompts.h"
#include "engine/settingkeys.h"
#include "engine/settingsstore.h"
#include "listcells.h"
#include "lists/listmodel.h"
#include "loopbackpeers.h"
#include "query/queryengine.h"
#include "query/serverpanes.h"

#include <QTest>

#include <gtest/gtest.h>

inline QueryTexts englishQueryTexts()
{
    QueryTexts t;
    t.ConnectingToText = "Connecting to";
    t.RequestingListText = "Requesting Server List from";
    t.ReceivingListText = "Receiving Server List from";
    t.SortingText = "Sorting IP Address Lists";
    t.TimedOutText = "Timed Out";
    t.MastersTimedOutText = "Master Servers Timed Out";
    t.QueryingText = "Querying";
    t.ServersText = "Servers";
    t.DoneText = "Done";
    t.CancelledText = "Cancelled";
    t.ServersFoundText = "servers found";
    t.PlayersFoundText = "players found";
    return t;
}

class RecordingPanes final : public ServerPanes {
public:
    void ShowServerDetails() override { ++details; }
    void ShowServerName(const QString &rawName) override { serverName = rawName; }
    void ShowPlayerName(const QString &rawName) override { playerName = rawName; }
    void ClearNameLabels() override { ++cleared; }
    int SelectedServerRow() const override { return selected; }

    int details = 0;
    int cleared = 0;
    int selected = 0;
    QString serverName;
    QString playerName;
};

// One engine over four plain list models, with English texts and scripted prompts; the
// settings point it at a master on its own loopback address and a free range of local ports.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Zero means no range was found; the fatal check then leaves SetUp before the engine is
        // configured, and the test body is not run.
        startPort = Loopback::freePortRange(24);
        ASSERT_NE(startPort, 0);
        // The program's own time-outs: a loaded machine (sanitizers, parallel tests) must not
        // turn a slow answer into silence. Tests of silence shorten them.
        engine.setConfig({2000, 1500, 5, static_cast<double>(startPort)});
        engine.setPanes(&panes);
    }

    // Changes a copy of the current configuration and sets it back, so the start port and the
    // other values survive.
    void setTimeouts(int masterMs, int serverMs)
    {
        QueryEngine::Config config = engine.config();
        config.masterTimeoutMs = masterMs;
        config.serverTimeoutMs = serverMs;
        engine.setConfig(config);
    }

    void setSpeed(double speed)
    {
        QueryEngine::Config config = engine.config();
        config.speed = speed;
        engine.setConfig(config);
    }

    void useMaster(const QString &address)
    {
        MasterQuery::saveSetting(SettingKeys::MasterServer, address);
    }

    // Runs the event loop until the label equals the text exactly, and returns false after the
    // time-out. A status that comes and goes between two checks can be missed.
    bool waitForStatus(const QString &status, int timeoutMs = 5000)
    {
        return QTest::qWaitFor([&] { return engine.state().lblStatus == status; }, timeoutMs);
    }

    static QStringList column(const ListModel &list, int c) { return columnCells(list, c); }

    ListModel lstServerList;
    ListModel lstPlayerList;
    ListModel lvwPlayers;
    ListModel lvwServerInfo;
    QueryTexts texts = englishQueryTexts();
    FakePrompts prompts;
    RecordingPanes panes;
    // Declared after everything it is built from: members are constructed in this order and
    // destroyed in reverse, so the engine goes first.
    QueryEngine engine{{lstServerList, lstPlayerList, lvwPlayers, lvwServerInfo}, texts, prompts};
    int startPort = 0;
};
