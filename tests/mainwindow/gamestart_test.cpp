/*
 * Follows one join from query to launch in a real main window, with a game server and a master
 * answering on loopback. The settings are saved before the window is built, cmdGet then fills the
 * server list, and a double click on its one row starts a copied script. The proof is the log that
 * the script writes into its temporary folder, so the test polls for that file and compares it
 * line by line.
 */
#include "windowfixture.h"

#include "../query/loopbackpeers.h"
#include "controls/historybox.h"
#include "engine/settingkeys.h"
#include "listviews/listview.h"
#include "platform/processstart.h"
#include "query/queryengine.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

// The whole way from a query to a started game: the program double-clicked in the server
// list is a real executable that records how it was started.
TEST_F(WindowTest, DoubleClickOnAServerStartsTheGameWithItsAddress)
{
    const QString address = QStringLiteral("127.0.7.3");
    MasterQuery::saveSetting(SettingKeys::StartPort, QString::number(Loopback::freePortRange(24)));
    MasterQuery::saveSetting(SettingKeys::MasterServer, address);
    const int gamePort = Loopback::freePortRange(1, 31100);
    auto server = Loopback::gameServer(
        address, gamePort, [] { return Loopback::simpleStatus("^1Joinable", 2, 8); });
    auto master = Loopback::master(address, {Loopback::masterRecord(address, gamePort)});
    ASSERT_TRUE(master->bound());

    QTemporaryDir gameFolder;
    const QString game = gameFolder.filePath(QStringLiteral("quake4"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(SENTREL_SOURCE_DIR "/tools/fakegame/quake4"), game));
    // Adds the owner's execute bit to whatever mode the copy carried over; without it the system
    // refuses to start the file.
    QFile::setPermissions(game, QFile::permissions(game) | QFileDevice::ExeOwner);
    MasterQuery::saveSetting(SettingKeys::Path, game);
    MasterQuery::saveSetting(SettingKeys::CloseAfterJoin, QStringLiteral("0"));
    MasterQuery::saveSetting(SettingKeys::Tab, QStringLiteral("1")); // the servers view

    DetachedProcessStart realStart;
    MainWindow window({prompts, realStart, openFileDialog, popupMenus, processExit, installerStart,
        updateCheck, windows});
    window.start();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto &status = control<QLabel>(window, "lblStatus");
    QTest::mouseClick(&control<QPushButton>(window, "cmdGet"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return status.text() == "Done"; }, 5000));

    control<HistoryBox>(window, "cmbPlayerName").setEditText(QStringLiteral("Bob"));
    auto &servers = control<ListView>(window, "lstServerList");
    ASSERT_EQ(servers.model().rowCount(), 1);
    // Rows count from 1, so this is the middle of the first row. The point is in the list's own
    // coordinates and is mapped because the click goes to the viewport.
    const QPoint onRow = servers.viewport()->mapFrom(
        &servers, QPoint(20, servers.rowTop(1) + servers.rowHeight(1) / 2));
    QTest::mouseDClick(servers.viewport(), Qt::LeftButton, {}, onRow);

    const QString log = gameFolder.filePath(QStringLiteral("launches.txt"));
    // Gives an empty string while the log does not exist yet, so the wait below just tries again.
    const auto recorded = [&log] {
        QFile file(log);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    // "end" is the last line expected, so a half-written log is not compared.
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorded().endsWith("end\n"); }, 5000));
    // Drops only the empty piece after the final newline. The empty password survives, because its
    // line still reads "argument " with a space.
    const QStringList lines = recorded().split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines,
        QStringList({"folder " + QDir(gameFolder.path()).canonicalPath(), "argument +set",
            "argument ui_name", "argument Bob", "argument +connect",
            "argument " + address + ":" + QString::number(gamePort), "argument +set",
            "argument password", "argument ", "end"}));
    EXPECT_EQ(processExit.calls, 0);
}
