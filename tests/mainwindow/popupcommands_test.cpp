/*
 * Drives the popup commands of the main window's lists with servers the fixture adds: the copy
 * items are judged by what lands on the clipboard, mPopAdd by the bytes it appends to the
 * favourites file. A test brings a tab forward, picks an item at a row counted from 1 and a column
 * counted from 0, then reads the clipboard or the file back. Both outlive a single step, so a
 * marker text or a comparison of the whole content tells a fresh result from an older one.
 */
#include "listcommandsfixture.h"

#include "engine/datafolder.h"
#include "engine/favouritesfile.h"

#include <QAction>
#include <QFile>

namespace {

// The placeholder keeps a file that cannot be opened apart from an empty one when a comparison
// fails.
QByteArray favouritesContent()
{
    QFile file(dataFilePath(FavouritesFileName));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

class PopupCommandsTest : public ListCommandsTest {
protected:
    void SetUp() override
    {
        // Removed ahead of the base SetUp, so that no test starts with lines an earlier one left.
        // Without a file, remove() only returns false.
        QFile::remove(dataFilePath(FavouritesFileName));
        ListCommandsTest::SetUp();
    }

    // Alpha brings two players and Beta one, so the list of all players gets three rows. The
    // returned strings are kept because the tests compare them with the address column and with
    // the favourites lines.
    void addTwoServers(const QString &firstAddress, const QString &secondAddress)
    {
        alpha = addServer(firstAddress, serverStatus("^1Alpha", {"Ann", "Abe"}));
        beta = addServer(secondAddress, serverStatus("Beta", {"Cid"}));
    }

    QString alpha;
    QString beta;
};
}

TEST_F(PopupCommandsTest, EveryCopyItemCopiesFromItsOwnList)
{
    addTwoServers(QStringLiteral("127.0.13.11"), QStringLiteral("127.0.13.12"));
    ListView &servers = list("lstServerList");
    ListView &players = list("lstPlayerList");
    ListView &lvwPlayers = list("lvwPlayers");
    ListView &lvwServerInfo = list("lvwServerInfo");
    // The address column dragged to the left: Copy Row and Copy All follow it.
    servers.horizontalHeader()->moveSection(servers.horizontalHeader()->visualIndex(7), 0);
    tabs().setCurrentIndex(1);
    // Looked up by name, as the order of the two rows is not taken for granted: the Copy Column
    // text expected below depends on which number is smaller.
    const int alphaRow = rowNamed(servers, QStringLiteral("Alpha"));
    const int betaRow = rowNamed(servers, QStringLiteral("Beta"));
    servers.selectRow(alphaRow);
    QTest::keyClick(&servers, Qt::Key_Shift); // fills the two panes with Alpha
    // Cases below point at row 2 of this pane, so the test stops here unless both Ann and Abe are
    // in it.
    ASSERT_EQ(lvwPlayers.model().rowCount(), 2);

    struct ItemCase {
        ListView *view;
        int tab;
        int row;
        int column;
        const char *item;
        QString text;
    };
    // Ends with the separator in front of the ping, whose measured value cannot be written down
    // beforehand.
    const QString cid
        = QStringLiteral("Cid     Cl     40     25000     Beta     q4dm1     1/8     ");
    // Columns are logical numbers, which dragging a header does not change: column 7 of the server
    // list is still the address although it is shown first. Copy Row goes by the shown order, so
    // Beta's row begins with the address and then the name. Five spaces join the cells and CR LF
    // joins the rows.
    const ItemCase cases[] = {
        {&lvwPlayers, 1, 2, 1, "mPopCopyCellP", "Abe"},
        {&lvwPlayers, 1, 2, 1, "mPopCopyColumnP", "Ann\r\nAbe"},
        {&lvwPlayers, 1, 2, 1, "mPopCopyRowP", "1     Abe     Cl     40     25000"},
        {&lvwPlayers, 1, 1, 0, "mPopCopyAllP",
            "0     Ann     Cl     40     25000\r\n1     Abe     Cl     40     25000"},
        {&lvwServerInfo, 1, 2, 1, "mPopCopyCellSI", "q4dm1"},
        {&lvwServerInfo, 1, 1, 0, "mPopCopyColumnSI", "si_name\r\nsi_map\r\nsi_maxplayers"},
        {&lvwServerInfo, 1, 1, 0, "mPopCopyRowSI", "si_name     Alpha"},
        {&lvwServerInfo, 1, 1, 0, "mPopCopyAllSI",
            "si_name     Alpha\r\nsi_map     q4dm1\r\nsi_maxplayers     8"},
        {&servers, 1, betaRow, 0, "mPopCopyCell", "Beta"},
        {&servers, 1, betaRow, 7, "mPopCopyCell", beta},
        {&servers, 1, betaRow, 0, "mPopCopyColumn",
            alphaRow < betaRow ? "Alpha\r\nBeta" : "Beta\r\nAlpha"},
        {&servers, 1, betaRow, 0, "mPopCopyRow", beta + "     Beta     q4dm1     1/8     "},
        {&players, 0, rowNamed(players, "Cid"), 0, "mPopCopyCell", "Cid"},
        {&players, 0, rowNamed(players, "Cid"), 4, "mPopCopyCell", "Beta"},
        {&players, 0, rowNamed(players, "Cid"), 1, "mPopCopyRow", cid},
    };
    for (const ItemCase &c : cases) {
        tabs().setCurrentIndex(c.tab);
        // An item that copies nothing leaves this marker behind, where the text of the previous
        // case could pass for a result.
        setClipboardText(QStringLiteral("before"));
        choosePopupItem(*c.view, c.row, c.column, QString::fromLatin1(c.item));
        // The prefix below also matches mPopCopyRowP and mPopCopyRowSI. The text of those two
        // panes is known in full, so they are excluded there and compared exactly.
        const QString copied = clipboardText();
        // Rows ending in a measured ping are compared up to it.
        if (QLatin1String(c.item).startsWith(QLatin1String("mPopCopyRow")) && c.view != &lvwPlayers
            && c.view != &lvwServerInfo)
            EXPECT_TRUE(copied.startsWith(c.text)) << c.item << ": " << qPrintable(copied);
        else
            EXPECT_EQ(copied, c.text) << c.item;
        EXPECT_EQ(c.view->tag(), "0") << c.item;
    }

    // Copy All of the two main lists: a line a row, each in the order shown.
    for (const auto &[view, tab, first] : {std::tuple{&servers, 1, QStringLiteral("127.0.13.1")},
             std::tuple{&players, 0, QString()}}) {
        tabs().setCurrentIndex(tab);
        choosePopupItem(*view, 1, 0, QStringLiteral("mPopCopyAll"));
        // One part a row comes out only if no CR LF follows the last row: two servers give 2
        // parts, a closing CR LF would give 3.
        const QStringList lines = clipboardText().split(QStringLiteral("\r\n"));
        ASSERT_EQ(lines.size(), view->model().rowCount());
        for (const QString &line : lines)
            EXPECT_TRUE(line.startsWith(first)) << qPrintable(line);
    }
}

TEST_F(PopupCommandsTest, CopyWithAMouseColumnOfAWiderListLeavesTheClipboard)
{
    addTwoServers(QStringLiteral("127.0.13.13"), QStringLiteral("127.0.13.14"));
    ListView &servers = list("lstServerList");
    ListView &lvwServerInfo = list("lvwServerInfo");
    tabs().setCurrentIndex(1);
    servers.selectRow(1);
    QTest::keyClick(&servers, Qt::Key_Shift);
    ASSERT_GT(lvwServerInfo.model().rowCount(), 0);
    // The two columns end at x = 60, so x = 70 further down lies right of both, and a viewport
    // wider than 80 pixels still contains that point.
    lvwServerInfo.setColumnWidth(0, 30);
    lvwServerInfo.setColumnWidth(1, 30);
    ASSERT_GT(lvwServerInfo.viewport()->width(), 80);

    // MouseColumn 7 from the server list; then right of the two variable columns.
    for (int column = 0; column < servers.model().columnCount(); ++column)
        servers.setColumnWidth(column, 20);
    QTest::mouseMove(servers.viewport(), cellCentre(servers, 1, 7));
    setClipboardText(QStringLiteral("before"));
    const QPoint rightOfColumns(70, cellCentre(lvwServerInfo, 1, 0).y());
    QTest::mouseMove(lvwServerInfo.viewport(), rightOfColumns);
    lvwServerInfo.selectRow(1);
    // The actions are triggered directly, because choosing from the popup takes a cell and would
    // bring in a column of this list.
    for (const char *item : {"mPopCopyCellSI", "mPopCopyColumnSI"}) {
        control<QAction>(*window, QString::fromLatin1(item)).trigger();
        EXPECT_EQ(clipboardText(), "before") << item;
    }
    // Copy Row needs no mouse column.
    control<QAction>(*window, "mPopCopyRowSI").trigger();
    EXPECT_TRUE(clipboardText().startsWith(QStringLiteral("si_name     ")))
        << qPrintable(clipboardText());

    // No selected row: the copy items that need one leave the clipboard too.
    setClipboardText(QStringLiteral("before"));
    lvwServerInfo.deselectAll();
    for (const char *item : {"mPopCopyCellSI", "mPopCopyRowSI"}) {
        control<QAction>(*window, QString::fromLatin1(item)).trigger();
        EXPECT_EQ(clipboardText(), "before") << item;
    }
}

TEST_F(PopupCommandsTest, AddToFavouritesAppendsTheServerFromEitherTab)
{
    addTwoServers(QStringLiteral("127.0.13.15"), QStringLiteral("127.0.13.16"));
    ListView &servers = list("lstServerList");
    ListView &players = list("lstPlayerList");

    // Nothing selected: no file.
    servers.deselectAll();
    players.deselectAll();
    // Both tabs are tried, since the command takes its server from the list of the current tab.
    for (const int tab : {0, 1}) {
        tabs().setCurrentIndex(tab);
        control<QAction>(*window, "mPopAdd").trigger();
    }
    EXPECT_FALSE(QFile::exists(dataFilePath(FavouritesFileName)));

    tabs().setCurrentIndex(1);
    choosePopupItem(servers, rowNamed(servers, "Beta"), 3, "mPopAdd");
    // An entry is the address, two \1 characters and the name, ended by CR LF. The octal escapes
    // matter: in "\x01Beta" the letters B, e and a would be read as further hex digits.
    EXPECT_EQ(favouritesContent(), beta.toLatin1() + "\1\1Beta\r\n");

    // From the players tab: the player's server, never the player.
    tabs().setCurrentIndex(0);
    choosePopupItem(players, rowNamed(players, "Abe"), 0, "mPopAdd");
    choosePopupItem(players, rowNamed(players, "Abe"), 0, "mPopAdd");
    const QByteArray alphaLine = alpha.toLatin1() + "\1\1Alpha\r\n";
    EXPECT_EQ(favouritesContent(), beta.toLatin1() + "\1\1Beta\r\n" + alphaLine + alphaLine);
    // One Beta line and two equal Alpha lines make 3: neither adding nor reading drops duplicates.
    EXPECT_EQ(readFavouritesFile(dataFilePath(FavouritesFileName))->size(), 3);
}

TEST_F(PopupCommandsTest, AServerNameCannotAddLinesToTheFavourites)
{
    // The name contains a line end followed by text laid out like an entry of its own, so written
    // unchanged it would read back as two entries.
    const QString evil = addServer(
        QStringLiteral("127.0.13.17"), serverStatus("Evil\r\n10.9.9.9:27960\1\1Injected\x1F!"));
    ListView &servers = list("lstServerList");
    tabs().setCurrentIndex(1);
    choosePopupItem(servers, 1, 0, "mPopAdd");
    // The list shows the name without its colour codes and separators, CR LF kept.
    ASSERT_EQ(servers.model().cell(1, 0), QStringLiteral("Evil\r\n10.9.9.9:27960Injected\x1F!"));
    // CR and LF become a space each, hence the two spaces after Evil, and \x1F becomes the one
    // before the exclamation mark.
    EXPECT_EQ(favouritesContent(), evil.toLatin1() + "\1\1Evil  10.9.9.9:27960Injected !\r\n");
    EXPECT_EQ(readFavouritesFile(dataFilePath(FavouritesFileName))->size(), 1);

    // Copied, the name stays on one line too.
    choosePopupItem(servers, 1, 0, "mPopCopyCell");
    EXPECT_EQ(clipboardText(), QStringLiteral("Evil  10.9.9.9:27960Injected\x1F!"));
}
