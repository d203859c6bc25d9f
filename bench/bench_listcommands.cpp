// The find box and Copy All at the size of a big query: 10,000 servers and 200,000
// players listed. One find keystroke that matches nothing makes the prefix pass and the
// substring pass over every row, with the index of the row texts built and after a change
// of the list, when it is built again; Copy All builds the text of the whole players list and
// puts it on the clipboard.
#include "benchrows.h"
#include "lists/listcopy.h"
#include "lists/listfind.h"
#include "lists/listmodel.h"
#include "listviews/listcopycommand.h"

#include "widgetbenchmain.h"

#include <benchmark/benchmark.h>

#include <numeric>
#include <vector>

namespace {

constexpr int Servers = 10'000;
constexpr int PlayersPerServer = 20;

struct Lists {
    Lists()
    {
        for (int c = 0; c < 8; ++c)
            servers.addColumn(QString::number(c), QString());
        for (int c = 0; c < 11; ++c)
            players.addColumn(QString::number(c), QString());
        std::vector<ListRow> serverRows;
        std::vector<ListRow> playerRows;
        for (int server = 0; server < Servers; ++server) {
            const QStringList cells = benchServerCells(server);
            serverRows.push_back({cells, QString::number(server + 1)});
            for (int p = 0; p < PlayersPerServer; ++p) {
                const int player = server * PlayersPerServer + p;
                QStringList row = {QStringLiteral("Player%1").arg(player * 104'729 % 1'000'003),
                    player % 3 == 0 ? QStringLiteral("[clan%1]").arg(player % 97) : QString(),
                    QString::number(player * 31 % 400), QString::number(25'000 - player % 20'000)};
                row.append(cells.mid(0, 7));
                playerRows.push_back({row, QString::number(player + 1)});
            }
        }
        servers.resetRows(std::move(serverRows));
        players.resetRows(std::move(playerRows));
    }

    ListModel servers;
    ListModel players;
};

Lists &lists()
{
    static Lists built;
    return built;
}

// Arg 0: the servers, 1: the players; the index is built before the timing starts.
void BM_FindKeystrokeWithoutMatch(benchmark::State &state)
{
    const ListModel &model = state.range(0) == 0 ? lists().servers : lists().players;
    FindIndex index(model);
    const QString key = findKey(QStringLiteral("no such name"));
    index.findRow(key, 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(index.findRow(key, 1));
    state.counters["rows"] = model.rowCount();
}
BENCHMARK(BM_FindKeystrokeWithoutMatch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The first keystroke after the list changed: the index is built again.
void BM_FindKeystrokeAfterAChange(benchmark::State &state)
{
    const ListModel &model = state.range(0) == 0 ? lists().servers : lists().players;
    const QString key = findKey(QStringLiteral("no such name"));
    for (auto _ : state) {
        FindIndex index(model);
        benchmark::DoNotOptimize(index.findRow(key, 1));
    }
    state.counters["rows"] = model.rowCount();
}
BENCHMARK(BM_FindKeystrokeAfterAChange)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CopyAllOfThePlayersList(benchmark::State &state)
{
    const ListModel &model = lists().players;
    std::vector<int> order(11);
    std::iota(order.begin(), order.end(), 0);
    qsizetype size = 0;
    for (auto _ : state) {
        const QString text
            = *listCopyText(model, {CopyCommand::All, order, 0, 0, ColumnJoin::Lines, {}});
        putOnClipboard(text);
        size = text.size();
    }
    state.counters["characters"] = double(size);
}
BENCHMARK(BM_CopyAllOfThePlayersList)->Unit(benchmark::kMillisecond)->Iterations(5);

}

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv);
}
