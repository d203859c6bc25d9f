/*
 * Checks the keyboard and popup shortcuts of the server and player lists in a shown window. Two
 * game servers on loopback fill the lists, so a player's row can be traced to its server's
 * address. Key releases drive the lists: Ctrl+C copies an address, and other keys run the same
 * handler as a click, which fills the panes for the selected row. Each test puts a known text on
 * the clipboard or a known selection in a list, then looks for what changed and what stayed.
 */
#include "listcommandsfixture.h"

#include <QAction>
#include <QKeyEvent>

namespace {

// The names are in column 1 of the pane, as column 0 holds the player's number. Rows count from 1,
// columns from 0.
QStringList playersShown(ListView &lvwPlayers)
{
    QStringList names;
    for (int row = 1; row <= lvwPlayers.model().rowCount(); ++row)
        names.append(lvwPlayers.model().cell(row, 1));
    return names;
}

class ListShortcutsTest : public ListCommandsTest {
protected:
    void SetUp() override
    {
        ListCommandsTest::SetUp();
        alpha = addServer(QStringLiteral("127.0.13.1"), serverStatus("^1Alpha", {"Ann", "Abe"}));
        beta = addServer(QStringLiteral("127.0.13.2"), serverStatus("Beta", {"Cid"}));
    }

    // Both are in the form the lists show, address and port joined by a colon, which is also the
    // text that Ctrl+C must copy.
    QString alpha;
    QString beta;
};
}

TEST_F(ListShortcutsTest, CtrlCCopiesTheSelectedServersAddressWhateverShiftAndAlt)
{
    struct KeyCase {
        const char *what;
        const char *list;
        const char *row; // the selected row's text
        Qt::KeyboardModifiers modifiers;
        bool copies;
    };
    const KeyCase cases[] = {
        {"Ctrl+C, servers", "lstServerList", "Beta", Qt::ControlModifier, true},
        {"Ctrl+Shift+C", "lstServerList", "Beta", Qt::ControlModifier | Qt::ShiftModifier, true},
        {"Ctrl+Alt+C", "lstServerList", "Beta", Qt::ControlModifier | Qt::AltModifier, true},
        {"plain C", "lstServerList", "Beta", Qt::NoModifier, false},
        {"Shift+C", "lstServerList", "Beta", Qt::ShiftModifier, false},
        {"Ctrl+C, players, second server", "lstPlayerList", "Cid", Qt::ControlModifier, true},
        {"Ctrl+C, players, first server", "lstPlayerList", "Abe", Qt::ControlModifier, true},
        {"plain C, players", "lstPlayerList", "Cid", Qt::NoModifier, false},
    };
    for (const KeyCase &c : cases) {
        ListView &view = list(c.list);
        const int row = rowNamed(view, QString::fromLatin1(c.row));
        ASSERT_NE(row, 0) << c.what;
        view.selectRow(row);
        // Marks the clipboard, so a key that must not copy can be told from one that copied
        // something else.
        setClipboardText(QStringLiteral("before"));
        QTest::keyClick(&view, Qt::Key_C, c.modifiers);
        // Abe plays on Alpha, and every other row in the table belongs to Beta or is Beta itself.
        // A player's row therefore has to yield the address of its server.
        const QString address = QLatin1String(c.row) == QLatin1String("Abe") ? alpha : beta;
        EXPECT_EQ(clipboardText(), c.copies ? address : QStringLiteral("before")) << c.what;
    }
}

TEST_F(ListShortcutsTest, EveryKeyReleaseRunsTheClickHandlerUnlessCtrlCFindsNoRow)
{
    ListView &servers = list("lstServerList");
    ListView &lvwPlayers = list("lvwPlayers");
    tabs().setCurrentIndex(1);
    servers.setFocus();
    servers.selectRow(rowNamed(servers, QStringLiteral("Alpha")));
    QTest::keyClick(&servers, Qt::Key_Shift);
    EXPECT_EQ(playersShown(lvwPlayers), QStringList({"Ann", "Abe"}));

    // The arrow key moves the selection; its release fills the panes of the new row.
    const int next = servers.selectedRow() == 1 ? 2 : 1;
    // There are only two rows, so the key goes down from the first and up from the second. The
    // target row is worked out beforehand because the key press changes the selection.
    QTest::keyClick(&servers, servers.selectedRow() == 1 ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(servers.selectedRow(), next);
    EXPECT_EQ(playersShown(lvwPlayers), QStringList({"Cid"}));

    // An auto-repeated release runs nothing.
    setClipboardText(QStringLiteral("before"));
    servers.deselectAll();
    // The last argument marks the event as an auto-repeat. With nothing selected, a release that
    // was acted on would show, as Ctrl+C would empty the clipboard and any other path the pane.
    QKeyEvent repeated(QEvent::KeyRelease, Qt::Key_C, Qt::ControlModifier, QString(), true);
    QApplication::sendEvent(&servers, &repeated);
    EXPECT_EQ(clipboardText(), "before");
    EXPECT_EQ(playersShown(lvwPlayers), QStringList({"Cid"}));

    // Ctrl+C without a selected row empties the clipboard and ends there: the panes stay
    // (until Ctrl's own release, a key like any other).
    const auto releaseCtrlC = [](ListView &view) {
        // Sends the release of C alone. QTest::keyClick with a modifier releases the modifier key
        // too, and that second release would run the click handler and empty the panes.
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_C, Qt::ControlModifier);
        QApplication::sendEvent(&view, &release);
    };
    releaseCtrlC(servers);
    EXPECT_EQ(clipboardText(), "");
    EXPECT_EQ(playersShown(lvwPlayers), QStringList({"Cid"}));
    setClipboardText(QStringLiteral("before"));
    list("lstPlayerList").deselectAll();
    releaseCtrlC(list("lstPlayerList"));
    EXPECT_EQ(clipboardText(), "");

    // Any other key runs the click handler, which empties the panes without a selection.
    QTest::keyClick(&servers, Qt::Key_C);
    EXPECT_TRUE(playersShown(lvwPlayers).isEmpty());
}

TEST_F(ListShortcutsTest, SelectServerShowsTheTopmostRowOfThePlayersServer)
{
    ListView &servers = list("lstServerList");
    ListView &players = list("lstPlayerList");
    // A second row with Beta's address below the first.
    const int betaRow = rowNamed(servers, QStringLiteral("Beta"));
    QStringList copy;
    for (int c = 0; c < servers.model().columnCount(); ++c)
        copy.append(servers.model().cell(betaRow, c));
    copy[0] = QStringLiteral("Beta again");
    // The copy keeps the address and tag and differs only in its name. It must land below the
    // original, otherwise picking the topmost match would not be tested.
    ASSERT_GT(servers.model().addRow(copy, servers.model().rowTag(betaRow)), betaRow);

    // The players list has to be on show, since the popup is opened by a real mouse click in its
    // viewport.
    tabs().setCurrentIndex(0);
    choosePopupItem(players, rowNamed(players, QStringLiteral("Cid")), 0, "mPopSelServer");
    EXPECT_EQ(tabs().currentIndex(), 1);
    EXPECT_EQ(servers.selectedRow(), betaRow);
    EXPECT_EQ(playersShown(list("lvwPlayers")), QStringList({"Cid"}));
}

TEST_F(ListShortcutsTest, SelectServerWithoutAShownServerOrSelectedPlayerDoesNothing)
{
    ListView &servers = list("lstServerList");
    ListView &players = list("lstPlayerList");
    // Beta hidden from the server list, as the filters may hide it.
    servers.model().removeRow(rowNamed(servers, QStringLiteral("Beta")));
    // With Beta removed, row 1 is Alpha. It must stay selected, which shows that a failed search
    // does not disturb the selection.
    servers.selectRow(1);
    tabs().setCurrentIndex(0);
    choosePopupItem(players, rowNamed(players, QStringLiteral("Cid")), 0, "mPopSelServer");
    EXPECT_EQ(tabs().currentIndex(), 0);
    EXPECT_EQ(servers.selectedRow(), 1);

    players.deselectAll();
    // Triggered directly, because choosePopupItem has to click on a row and none may be selected
    // here.
    control<QAction>(*window, "mPopSelServer").trigger();
    EXPECT_EQ(tabs().currentIndex(), 0);
}
