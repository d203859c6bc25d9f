// The list control under the loads of a big query: rows arriving while the list is shown
// and sorted, a header sort and a rebuild of 200,000 player rows, and their memory.
#include "benchrows.h"
#include "listviews/listview.h"

#include <QApplication>
#include <QFile>

#include "widgetbenchmain.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int PlayersPerServer = 16;
constexpr int BigListRows = 200'000;
constexpr int ArrivingRows = 50'000;

struct ColumnSpec {
    const char *title;
    int width;
};

// The all-players list: eleven shown columns; the hidden store adds the address.
constexpr ColumnSpec PlayerColumns[]
    = {{"Player", 200}, {"Clan", 200}, {"Ping", 40}, {"Rate", 50}, {"Server", 150}, {"Map", 100},
        {"Players", 50}, {"Svr Ping", 40}, {"Pw", 20}, {"Mod", 80}, {"Game", 80}};

// Keeps the cells of the last server between calls, so callers should ask for players in ascending
// order: players 0 to 15 share one set and player 16 starts the next. Jumping between servers
// would build the cells again each time and lose the sharing that the memory figure depends on.
ListRow playerRow(int player)
{
    static QStringList shared;
    static int sharedServer = -1;
    const int server = player / PlayersPerServer;
    if (server != sharedServer) {
        // The cells a server's players share: copies of one set of QStrings, as rows built
        // from one store row are.
        shared = benchServerCells(server);
        sharedServer = server;
    }
    QStringList cells = {QStringLiteral("Player%1").arg(player * 104'729 % 1'000'003),
        player % 3 == 0 ? QStringLiteral("[clan%1]").arg(player % 97) : QString(),
        QString::number(player * 31 % 400), QString::number(25'000 - player % 20'000)};
    cells.append(shared);
    return ListRow{.cells = std::move(cells)};
}

std::vector<ListRow> playerRows(int count)
{
    std::vector<ListRow> rows;
    rows.reserve(count);
    for (int n = 0; n < count; ++n)
        rows.push_back(playerRow(n));
    return rows;
}

void addPlayerColumns(ListView &view)
{
    int c = 0;
    for (const ColumnSpec &column : PlayerColumns)
        view.addColumn(
            QStringLiteral("P%1").arg(c++), QString::fromLatin1(column.title), column.width);
}

// The all-players list as the main window shows it: its columns, on screen.
void showPlayerList(ListView &view)
{
    addPlayerColumns(view);
    view.resize(1100, 600);
    view.show();
}

// Makes text order agree with number order: "45" becomes "00045" and sorts before "00120", though
// "45" alone would sort after "120". An empty cell becomes "00000", and a cell longer than five
// characters is left as it is.
QString zeroPadded(const QString &cell)
{
    return cell.rightJustified(5, QLatin1Char('0'));
}

// Gives the process's resident memory in kilobytes, or 0 where /proc/self/status cannot be opened,
// in which case the growth computed from it is 0 too.
long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // Reads until a line comes back empty and does not ask for the end of the file, since files
    // under /proc report a size of 0.
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        // From "VmRSS:   51200 kB" the part after the colon is trimmed and split at the space,
        // which leaves 51200.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// First, so that memory freed by the other runs does not hide the growth.
void BM_MemoryOfBigList(benchmark::State &state)
{
    for (auto _ : state) {
        const long before = residentKilobytes();
        // A bare model without a view, so that the growth is that of the cells and not of any
        // widget. It is still alive when the memory is read the second time.
        auto model = std::make_unique<ListModel>();
        for (int c = 0; c < 12; ++c)
            model->addColumn(QStringLiteral("P%1").arg(c), QStringLiteral("column"));
        // Rows are made one at a time, as a vector of all of them would be counted in the growth
        // as well.
        for (int n = 0; n < BigListRows; ++n)
            model->addRow(playerRow(n));
        const long after = residentKilobytes();
        state.counters["rss_growth_MB"] = static_cast<double>(after - before) / 1024.0;
        state.counters["rows"] = model->rowCount();
    }
}
BENCHMARK(BM_MemoryOfBigList)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_RowsArriveInRepliesIntoSortedVisibleList(benchmark::State &state)
{
    for (auto _ : state) {
        // The view and the rows are made anew for each pass with the clock stopped, so every pass
        // starts from an empty sorted list.
        state.PauseTiming();
        ListView view;
        showPlayerList(view);
        view.model().setSorted(true);
        QApplication::processEvents();
        const std::vector<ListRow> rows = playerRows(ArrivingRows);
        state.ResumeTiming();
        for (int n = 0; n < ArrivingRows; ++n) {
            view.model().addRow(rows[n]);
            // Events run after every 16 rows, as if each server's reply arrived by itself; the
            // 50,000 rows make 3,125 such batches.
            if ((n + 1) % PlayersPerServer == 0)
                QApplication::processEvents();
        }
        QApplication::processEvents();
    }
}
BENCHMARK(BM_RowsArriveInRepliesIntoSortedVisibleList)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_HeaderSortOfBigPlayerList(benchmark::State &state)
{
    ListView view;
    showPlayerList(view);
    view.model().resetRows(playerRows(BigListRows));
    // With a row in the middle selected, each sort also has a selection to deal with.
    view.selectRow(BigListRows / 2);
    QApplication::processEvents();
    int order = 0;
    for (auto _ : state) {
        view.model().sortBy(2, order, zeroPadded);
        QApplication::processEvents();
        // The order alternates between 0 and 1, so no pass is handed rows already in the order it
        // asks for.
        order = 1 - order;
    }
}
BENCHMARK(BM_HeaderSortOfBigPlayerList)->Unit(benchmark::kMillisecond)->Iterations(4);

void BM_ResetOfBigPlayerList(benchmark::State &state)
{
    ListView view;
    showPlayerList(view);
    view.model().setSorted(true);
    QApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        // resetRows takes the vector by move, so each pass needs a fresh one, built outside the
        // timing.
        std::vector<ListRow> rows = playerRows(BigListRows);
        state.ResumeTiming();
        view.model().resetRows(std::move(rows));
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ResetOfBigPlayerList)->Unit(benchmark::kMillisecond)->Iterations(4);

} // namespace

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv,
        "Goals: 50,000 arriving rows < 500 ms; header sort and reset of 200,000 rows "
        "< 300 ms each; 200,000 x 12 cells < 250 MB.");
}
