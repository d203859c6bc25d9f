// Header sorts of a full all-players list: one stable sort by the padded key of a
// number column, a pair column (Sorted switched on first) and a text column.
#include "listviews/listsort.h"
#include "listviews/listview.h"

#include "widgetbenchmain.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// The fixed seed gives every run the same rows. Only columns 0, 2, 3 and 6 are filled, which
// covers the three that are sorted; the other cells stay empty.
void fillPlayers(ListView &view, int rows)
{
    std::mt19937 random(7);
    std::vector<ListRow> players;
    players.reserve(rows);
    for (int i = 0; i < rows; ++i) {
        // The maximum lies between 8 and 64, and the player count in the pair cell between 0 and
        // that maximum, as in "5/16".
        const int maximum = 8 + int(random() % 57);
        QStringList cells(11);
        cells[0] = QStringLiteral("Player%1").arg(random() % 100000);
        cells[2] = QString::number(random() % 1000);
        cells[3] = QString::number(random() % 30000);
        cells[6] = QStringLiteral("%1/%2").arg(random() % (maximum + 1)).arg(maximum);
        players.push_back(ListRow{cells, QString::number(i + 1), {}});
    }
    view.model().resetRows(std::move(players));
}

void headerSort(benchmark::State &state, int column)
{
    ListView view;
    for (int c = 0; c < 11; ++c)
        view.addColumn(QStringLiteral("P%1").arg(c), QString(), 60);
    fillPlayers(view, int(state.range(0)));
    for (auto _ : state) {
        // Sorted is switched off again so that each header click has to switch it on. The rows are
        // filled once, before the timing, and not again between passes.
        view.model().setSorted(false);
        sortByHeaderClick(view, ListId::PlayerList, column);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_SortPing(benchmark::State &state)
{
    headerSort(state, 2);
}
void BM_SortPlayersPair(benchmark::State &state)
{
    headerSort(state, 6);
}
void BM_SortPlayerName(benchmark::State &state)
{
    headerSort(state, 0);
}

// Each sort runs at two sizes, which shows how its time grows with the number of rows.
BENCHMARK(BM_SortPing)->Arg(10000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortPlayersPair)->Arg(10000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortPlayerName)->Arg(10000)->Arg(200000)->Unit(benchmark::kMillisecond);

}

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv);
}
