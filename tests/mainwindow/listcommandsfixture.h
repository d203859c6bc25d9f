#pragma once

#include "windowfixture.h"

#include "../query/loopbackpeers.h"
#include "common/qstringprinter.h"
#include "engine/settingkeys.h"
#include "listviews/listview.h"
#include "query/queryengine.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QTabWidget>

#include <vector>

// A shown main window whose lists hold game servers answering on loopback, each brought in
// by a single-server refresh, so the hidden stores and the lists hold them as after a query.
class ListCommandsTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        const int startPort = Loopback::freePortRange(24);
        ASSERT_NE(startPort, 0);
        MasterQuery::saveSetting(SettingKeys::StartPort, QString::number(startPort));
        MasterQuery::saveSetting(SettingKeys::Speed, QStringLiteral("5"));
        // No status request after a click unless a test asks for it.
        MasterQuery::saveSetting(SettingKeys::RefreshServers, QStringLiteral("0"));
        window = showWindow();
        setTimeouts(*window, 400, 300);
    }

    // Returns the server's address as the lists show it.
    QString addServer(const QString &address, const Loopback::Status &status)
    {
        const int port = Loopback::freePortRange(1, 32000 + int(peers.size()) * 50);
        peers.push_back(Loopback::gameServer(address, port, [status] { return status; }));
        const int before = list("lstServerList").model().rowCount();
        window->engine().GetServerStats(address, port);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return list("lstServerList").model().rowCount() == before + 1; }, 3000));
        return address + QLatin1Char(':') + QString::number(port);
    }

    static Loopback::Status serverStatus(const QByteArray &name,
        const QList<QByteArray> &players = {}, const QByteArray &map = "q4dm1")
    {
        Loopback::Status status;
        status.vars = {{"si_name", name}, {"si_map", map}, {"si_maxplayers", "8"}};
        for (const QByteArray &player : players)
            status.players.append({player, "Cl", 40, 25000});
        return status;
    }

    // The row of the list whose text is name; 0 when none.
    static int rowNamed(ListView &view, const QString &name)
    {
        for (int row = 1; row <= view.model().rowCount(); ++row) {
            if (view.model().cell(row, 0) == name)
                return row;
        }
        return 0;
    }

    ListView &list(const char *name) { return control<ListView>(*window, QLatin1String(name)); }
    QTabWidget &tabs() { return control<QTabWidget>(*window, "tabSelect"); }

    // The centre of a cell in the list's viewport: pointer moves there set MouseColumn.
    static QPoint cellCentre(ListView &view, int row, int column)
    {
        const QHeaderView *header = view.horizontalHeader();
        return {header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
            view.rowTop(row) - view.viewport()->y() + view.rowHeight(row) / 2};
    }

    // A right click on the cell with the popup item chosen, as the user does it.
    void choosePopupItem(ListView &view, int row, int column, const QString &item)
    {
        view.scrollTo(view.model().index(row - 1, column));
        const QPoint at = cellCentre(view, row, column);
        QTest::mouseMove(view.viewport(), at);
        popupMenus.chooseAction(item);
        QTest::mouseClick(view.viewport(), Qt::RightButton, {}, at);
        popupMenus.chooseAction(QString());
    }

    static QString clipboardText() { return QGuiApplication::clipboard()->text(); }
    static void setClipboardText(const QString &text)
    {
        QGuiApplication::clipboard()->setText(text);
    }

    std::vector<std::unique_ptr<Loopback::Peer>> peers;
    std::unique_ptr<MainWindow> window;
};
