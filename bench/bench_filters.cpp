// A filter change against a big query: 10,000 servers with 20 variables each and 200,000
// players listed, five custom filter rows in the filter window. One change rebuilds both
// displayed lists and the find indexes over them; a key release in the maximum-ping box with its
// switch ticked does the same.
#include "dialogs/filters/filterwindow.h"
#include "lists/listfind.h"
#include "listviews/listview.h"
#include "platform/ui/popupmenu.h"
#include "query/displayedrows.h"
#include "query/listrebuild.h"
#include "query/querystores.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include "silentprompts.h"
#include "widgetbenchmain.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int Servers = 10'000;
constexpr int PlayersPerServer = 20;
constexpr int VariablesPerServer = 20;

ServerVars serverVars(int server)
{
    // The name array is sized by VariablesPerServer, so raising that constant without adding names
    // leaves null entries at the end of the array.
    static const char *const names[VariablesPerServer]
        = {"si_name", "si_map", "si_gametype", "gamename", "si_version", "si_maxplayers",
            "si_usepass", "sv_punkbuster", "si_pure", "si_fraglimit", "si_timelimit",
            "si_teamdamage", "si_spectators", "si_warmup", "net_serverdedicated", "si_capturelimit",
            "si_autobalance", "si_numplayers", "protocol", "fs_game"};
    ServerVars vars;
    // Names and values go into one flat list in turn, name first. For server 5 the list begins
    // si_name, value5, si_map, mp/q4dm5, si_gametype, value7.
    for (int v = 0; v < VariablesPerServer; ++v) {
        vars.Vars.append(QString::fromLatin1(names[v]));
        if (v == 1)
            vars.Vars.append(QStringLiteral("mp/q4dm%1").arg(server % 9));
        else if (v == 7) // sv_punkbuster: off on two servers in three
            vars.Vars.append(server % 3 == 0 ? QStringLiteral("1") : QStringLiteral("0"));
        else
            vars.Vars.append(QStringLiteral("value%1").arg((server + v) % 13));
    }
    // Count is the number of strings, not of pairs: 20 variables give 40.
    vars.Count = static_cast<int32_t>(vars.Vars.size());
    return vars;
}

// The hidden stores as a finished query leaves them.
QueryStores bigStores()
{
    QueryStores stores;
    for (int s = 1; s <= Servers; ++s) {
        // Every fourth server shows 0 in its players cell, so 2,500 servers read as empty and
        // 7,500 as having 20 of 32.
        const int players = s % 4 == 0 ? 0 : PlayersPerServer;
        ListRow server;
        server.cells = {QStringLiteral("^1Server %1").arg(s),
            QStringLiteral("mp/q4dm%1").arg(s % 9), playersCellText(players, 32),
            QString::number(20 + s % 300), s % 5 == 0 ? QStringLiteral("*") : QString(),
            QStringLiteral("DM"), QStringLiteral("baseq4"),
            QStringLiteral("10.0.%1.%2:28004").arg(s / 256).arg(s % 256)};
        // The row goes in first because its index becomes the tag of its players. One entry is
        // then appended to each of the two per-server vectors, which keeps them in the same order
        // as the rows.
        const int index = stores.ltvServerList.addRow(server);
        stores.ServerVarLists.push_back(serverVars(s));
        stores.ServerPlayerLists.emplace_back();
        // As a reply writes them: the player's own cells, then the server's, shared.
        for (int p = 0; p < PlayersPerServer; ++p) {
            ListRow player;
            player.cells = {QStringLiteral("^2Player%1").arg(p), QStringLiteral("[clan]"),
                QString::number(p * 7), QStringLiteral("25000")};
            player.tag = QString::number(index);
            stores.ltvPlayerList.addRow(player, server.cells);
        }
    }
    return stores;
}

// The engine's rebuilds over the stores, reading the filter window's filters once each.
class Rebuilds {
public:
    // Needs filters to be set beforehand, since calling an empty std::function throws.
    void rebuildDisplayedLists(RebuiltLists lists)
    {
        UpdateServerList(stores, lstServerList.model(), filters(), lblServers, found);
        if (lists == RebuiltLists::ServerAndPlayerLists)
            UpdatePlayerList(stores, lstPlayerList.model(), filters(), lblPlayers, found);
        // Handles the events the rebuild has queued, such as repaints, so that their cost falls
        // inside the timed change and not into a later one.
        QApplication::processEvents();
    }

    // The order of these members matters: the indexes are built from the models of the two lists,
    // so the lists come before them and are destroyed after them.
    QueryStores stores = bigStores();
    ListView lstServerList;
    ListView lstPlayerList;
    // The find box's indexes, which follow every rebuild.
    FindIndex serverIndex{lstServerList.model()};
    FindIndex playerIndex{lstPlayerList.model()};
    std::function<FilterSettings()> filters;
    QString lblServers = QStringLiteral("0 servers found");
    QString lblPlayers = QStringLiteral("0 players found");
    QString found = QStringLiteral("found");
};

class NoMenus final : public PopupMenuHost {
public:
    void popup(QMenu &, const QPoint &) override { }
};

struct Setup {
    Setup()
    {
        // Twelve columns match the width of a stored player row: four cells of its own and eight
        // of its server.
        for (ListView *list : {&host.lstServerList, &host.lstPlayerList}) {
            for (int c = 0; c < 12; ++c)
                list->addColumn(QStringLiteral("C%1").arg(c), QStringLiteral("column"), 60);
            list->resize(1000, 500);
            list->show();
        }
        // Both lambdas capture this, so a Setup must stay at the address where it was built.
        host.filters = [this] { return window.filterSettings(); };
        QObject::connect(&window, &FilterWindow::filtersChanged, &window,
            [this](RebuiltLists lists) { host.rebuildDisplayedLists(lists); });
        // The sv_punkbuster row is the one that tells the made-up servers apart: server 3 has "1"
        // and fails it, servers 4 and 5 have "0" and match. The other value patterns fit every
        // server, and fs_g* reaches fs_game through a wildcard in the variable name.
        const FilterRow rows[] = {{QStringLiteral("si_map"), QStringLiteral("mp/q4dm*")},
            {QStringLiteral("gamename"), QStringLiteral("value*")},
            {QStringLiteral("si_gametype"), QStringLiteral("*")},
            {QStringLiteral("sv_punkbuster"), QStringLiteral("0")},
            {QStringLiteral("fs_g*"), QStringLiteral("*")}};
        for (const FilterRow &row : rows)
            window.list().model().addRow({row.VariablePattern, row.ValuePattern});
        // Fills both lists once before any timing, with the five rows already in place.
        host.rebuildDisplayedLists(RebuiltLists::ServerAndPlayerLists);
    }

    // The window is declared last because it takes menus and prompts and its signal reaches into
    // host. It is therefore destroyed first, while all of these still exist.
    Rebuilds host;
    NoMenus menus;
    SilentPrompts prompts;
    FilterWindow window{{menus, prompts}};
};

// Made in main and gone before the application.
std::unique_ptr<Setup> shared;

Setup &setup()
{
    // Built on the first call, not at static initialisation, because widgets need a running
    // QApplication. Later benchmarks get the same window in whatever state the earlier ones left
    // it.
    if (!shared)
        shared = std::make_unique<Setup>();
    return *shared;
}

void BM_FilterChangeRebuildsBothLists(benchmark::State &state)
{
    Setup &s = setup();
    QCheckBox *full = s.window.findChild<QCheckBox *>(QStringLiteral("chkIncludeFull"));
    // The connection made in Setup is direct, so the rebuild runs inside the window's emission of
    // filtersChanged and is part of the measured time.
    for (auto _ : state)
        full->click();
    state.counters["servers_shown"] = s.host.lstServerList.model().rowCount();
    state.counters["players_shown"] = s.host.lstPlayerList.model().rowCount();
}
// Six clicks are an even number, so the check box ends as it began and the next benchmark starts
// from the same filter.
BENCHMARK(BM_FilterChangeRebuildsBothLists)->Unit(benchmark::kMillisecond)->Iterations(6);

void BM_MaxPingKeyReleaseWithTheSwitchOn(benchmark::State &state)
{
    Setup &s = setup();
    QCheckBox *maxPing = s.window.findChild<QCheckBox *>(QStringLiteral("chkMaxPing"));
    // A click toggles, so it is made only when the switch is off; on a repeated run the shared
    // window may already have it on.
    if (!maxPing->isChecked())
        maxPing->click();
    QLineEdit *box = s.window.findChild<QLineEdit *>(QStringLiteral("txtMaxPing"));
    int n = 0;
    for (auto _ : state) {
        // Typing the last digit of "200" or "205" in turn: one key release each.
        state.PauseTiming();
        // Puts the box back to two digits with the cursor at the end, so that the key appends: 200
        // on the first pass, 205 on the second.
        box->setText(QStringLiteral("20"));
        state.ResumeTiming();
        QTest::keyClick(box, n++ % 2 == 0 ? Qt::Key_0 : Qt::Key_5);
    }
    state.counters["servers_shown"] = s.host.lstServerList.model().rowCount();
}
BENCHMARK(BM_MaxPingKeyReleaseWithTheSwitchOn)->Unit(benchmark::kMillisecond)->Iterations(6);

} // namespace

int main(int argc, char **argv)
{
    // The last argument destroys the shared Setup while the QApplication still exists. Left to
    // static destruction, its widgets would go only after main had returned.
    return runWidgetBenchmarks(argc, argv,
        "Goals: one filter change (both lists rebuilt) < 200 ms; one key release in the "
        "maximum-ping box with its switch ticked < 200 ms.",
        [] { shared.reset(); });
}
