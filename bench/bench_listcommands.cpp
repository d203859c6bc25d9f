// The find box and Copy All at the size of a big query: 10,000 servers and 200,000
// players listed. One find keystroke that matches nothing makes the prefix pass and the
// substring pass over every row, right after the index of the row texts was made and after
// each kind of change of the list, which the index follows as it happens; Copy All builds
// the text of the whole players list and puts it on the clipboard.
#include "benchrows.h"
#include "lists/listcopy.h"
#include "lists/listfind.h"
#include "lists/listmodel.h"
#include "listviews/listcopycommand.h"

#include "widgetbenchmain.h"

#include <benchmark/benchmark.h>

#include <numeric>
#include <optional>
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

// The changes a list goes through while it is shown: a reply's rows arriving and going, a
// row's text rewritten, a header sort, a rebuild. Each is undone by the next of its kind.
enum class Change { ArriveAndGo, CellRewrite, Sort, Rebuild };

class ListChanges {
public:
    explicit ListChanges(ListModel &model)
        : m_model(model)
    {
        for (int n = 0; n < PlayersPerServer; ++n)
            m_reply.push_back(ListRow{{QStringLiteral("Arriving%1").arg(n)}});
    }

    void make(Change change)
    {
        const bool undo = m_count++ % 2 == 1;
        switch (change) {
        case Change::ArriveAndGo:
            if (!undo) {
                m_model.addRows(m_reply);
            } else {
                for (size_t n = 0; n < m_reply.size(); ++n)
                    m_model.removeRow(m_model.rowCount());
            }
            break;
        case Change::CellRewrite:
            m_model.setCell(m_model.rowCount() / 2, 0,
                undo ? QStringLiteral("Rewritten") : QStringLiteral("Rewritten again"));
            break;
        case Change::Sort: m_model.sortBy(0, undo ? 0 : 1, {}); break;
        case Change::Rebuild: {
            std::vector<ListRow> rows;
            rows.reserve(size_t(m_model.rowCount()));
            m_model.forEachRow([&](const ListRow &row) { rows.push_back(row); });
            m_model.resetRows(std::move(rows));
            break;
        }
        }
    }

private:
    ListModel &m_model;
    std::vector<ListRow> m_reply;
    int m_count = 0;
};

// The first keystroke after the list changed (the change itself untimed): args are the
// list (0 servers, 1 players) and the change.
void BM_FindKeystrokeAfterAChange(benchmark::State &state)
{
    ListModel &model = state.range(0) == 0 ? lists().servers : lists().players;
    const auto change = static_cast<Change>(state.range(1));
    FindIndex index(model);
    ListChanges changes(model);
    const QString key = findKey(QStringLiteral("no such name"));
    for (auto _ : state) {
        state.PauseTiming();
        changes.make(change);
        state.ResumeTiming();
        benchmark::DoNotOptimize(index.findRow(key, 1));
    }
    state.counters["rows"] = model.rowCount();
}
BENCHMARK(BM_FindKeystrokeAfterAChange)
    ->ArgsProduct({{0, 1}, {0, 1, 2, 3}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// What keeping the index up to date adds to each change of the players list: args are the
// change and whether the list has a find index (0 none, 1 one).
void BM_ChangeOfThePlayersList(benchmark::State &state)
{
    ListModel &model = lists().players;
    const auto change = static_cast<Change>(state.range(0));
    std::optional<FindIndex> index;
    if (state.range(1) != 0)
        index.emplace(model);
    ListChanges changes(model);
    for (auto _ : state)
        changes.make(change);
    state.counters["rows"] = model.rowCount();
}
BENCHMARK(BM_ChangeOfThePlayersList)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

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
    return runWidgetBenchmarks(argc, argv,
        "Goals: the first find keystroke after any change of 200,000 players <= 10 ms.");
}
