#include "windowfixture.h"

#include "engine/settingkeys.h"
#include "listviews/listview.h"

#include <QHeaderView>
#include <QTabWidget>

#include <tuple>

namespace {

void clickHeader(ListView &view, int column)
{
    QHeaderView *header = view.horizontalHeader();
    // The middle of the section: near its edges the press grabs a resize handle.
    const QPoint point(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, point);
}

QStringList columnCells(const ListView &view, int column)
{
    QStringList cells;
    for (int i = 1; i <= view.model().rowCount(); ++i)
        cells.append(view.model().cell(i, column));
    return cells;
}

} // namespace

// The panes of the selected server sort by their headers like the main lists.
TEST_F(WindowTest, PaneHeadersSortAndStoreTheirDirection)
{
    // Never read back: a stored direction does not decide the first click.
    MasterQuery::saveSetting(QStringLiteral("PLSortOrder"), QStringLiteral("1"));
    auto window = showWindow();
    control<QTabWidget>(*window, "tabSelect").setCurrentIndex(1);
    auto &players = control<ListView>(*window, "lvwPlayers");
    auto &variables = control<ListView>(*window, "lvwServerInfo");
    for (const auto &[num, name, ping] :
        {std::tuple{"10", "b", "120"}, {"2", "c", "5"}, {"1", "a", "45"}})
        players.model().addRow({num, name, "", ping, "25000"});
    players.setColumnWidth(1, 40); // every header within the narrow pane
    variables.model().addRow({"si_name", "x"});
    variables.model().addRow({"g_mod", "y"});

    const struct {
        ListView *view;
        const char *prefix;
        int column;
        QStringList cells; // of the clicked column, top to bottom
        bool sortedAfter;
        const char *order;
    } clicks[] = {
        {&players, "PL", 0, {"10", "2", "1"}, false, "1"},
        {&players, "PL", 3, {"5", "45", "120"}, false, "0"},
        {&players, "PL", 1, {"c", "b", "a"}, true, "1"},
        {&variables, "SI", 0, {"si_name", "g_mod"}, true, "1"},
        {&variables, "SI", 1, {"x", "y"}, true, "0"},
    };
    for (const auto &click : clicks) {
        SCOPED_TRACE(std::string(click.prefix) + " " + std::to_string(click.column));
        clickHeader(*click.view, click.column);
        EXPECT_EQ(columnCells(*click.view, click.column), click.cells);
        EXPECT_EQ(click.view->model().sorted(), click.sortedAfter);
        EXPECT_EQ(stored(QString::fromLatin1(click.prefix) + "SortOrder"), click.order);
        EXPECT_EQ(
            stored(QString::fromLatin1(click.prefix) + "SortKey"), QString::number(click.column));
    }
}
