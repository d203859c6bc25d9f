/*
 * Checks how the stored results of a query become the two displayed lists. The Rebuild cases start
 * from four servers and six players in the stores, change the filter settings, rebuild through
 * shownServers() and shownPlayers(), and compare names, cells and counters. Rows count from 1, and
 * tags tie the data together: a stored player row carries the store index of its server, while a
 * displayed row carries the store index of the row it was made from. The cases without the fixture
 * call the row and text helpers directly, with short, damaged and extreme values.
 */
#include "query/listrebuild.h"

#include "listcells.h"
#include "query/displayedrows.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct ServerFixture {
    const char *name;
    const char *map;
    int players;
    int maxPlayers;
    int ping;
    const char *passwordMark;
    const char *address;
};

// Cell order matters, since the tests and playerStoreRow() address cells by number: 0 name, 1 map,
// 2 players, 3 ping, 4 password mark, 7 address. The name keeps its colour codes here; removing
// them is left to the rebuild.
ListRow serverStoreRow(const ServerFixture &s)
{
    ListRow row;
    row.cells = {QString::fromLatin1(s.name), QString::fromLatin1(s.map),
        playersCellText(s.players, s.maxPlayers), QString::number(s.ping),
        QString::fromLatin1(s.passwordMark), QStringLiteral("DM"), QStringLiteral("baseQUAKE4-1"),
        QString::fromLatin1(s.address)};
    return row;
}

// The player's own four cells come first, then the eight server cells, so server cell n lands in
// cell n + 4: the ping, cell 3 of the server, is cell 7 here. The server row must have its eight
// cells, because they are read by index without a check.
ListRow playerStoreRow(
    const QString &name, const QString &clan, const ListRow &server, int serverIndex)
{
    const QStringList &s = server.cells;
    ListRow row;
    row.cells = {name, clan, QStringLiteral("40"), QStringLiteral("25000"), s[0], s[1], s[2], s[3],
        s[4], s[5], s[6], s[7]};
    row.tag = QString::number(serverIndex);
    return row;
}

// Four answering servers as a query leaves them: an empty one, a full one of two players
// whose name only the server cleaning rids of character 1, a passworded slow one and an ordinary
// one, with their maps as the only variable.
class Rebuild : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The escape in "Fu\x01ll" ends after 01 because l is not a hexadecimal digit, so the name
        // really holds character 1 between "Fu" and "ll".
        const ServerFixture servers[] = {
            {"^1Empty", "mp/q4dm1", 0, 8, 30, "", "10.0.0.1:28004"},
            {"^4Fu\x01ll", "mp/q4dm5", 2, 2, 60, " ", "10.0.0.2:28004"},
            {"Locked", "mp/q4dm5", 1, 16, 150, "*", "10.0.0.3:28004"},
            {"Open", "mp/q4dm2", 3, 8, 100, "", "10.0.0.4:28004"},
        };
        for (const ServerFixture &fixture : servers) {
            const int index = stores.ltvServerList.addRow(serverStoreRow(fixture));
            ServerVars vars;
            // Names and values alternate in one flat list, and Count is the number of strings, not
            // of pairs: one variable gives 2.
            vars.Vars = {QStringLiteral("si_map"), QString::fromLatin1(fixture.map)};
            vars.Count = 2;
            stores.ServerVarLists.push_back(vars);
            stores.ServerPlayerLists.emplace_back();
            // The names tell where a row came from: "^2P4_1" is the second player of store server
            // 4. With 0, 2, 1 and 3 players the store rows are P2_0, P2_1, P3_0, P4_0, P4_1 and
            // P4_2, numbered 1 to 6.
            for (int p = 0; p < fixture.players; ++p)
                stores.ltvPlayerList.addRow(
                    playerStoreRow(QStringLiteral("^2P%1_%2").arg(index).arg(p),
                        QStringLiteral("^3Clan"), stores.ltvServerList.row(index), index));
        }
    }

    // Rebuilds on each call, so a changed filter takes effect without further steps. The list and
    // its counter text stay in the fixture for later checks, which is why some tests call this and
    // drop the result.
    QStringList shownServers()
    {
        UpdateServerList(stores, lstServerList, filters, lblServers, serversFound);
        return column(lstServerList, 0);
    }
    QStringList shownPlayers()
    {
        UpdatePlayerList(stores, lstPlayerList, filters, lblPlayers, playersFound);
        return column(lstPlayerList, 0);
    }
    static QStringList column(const ListModel &list, int c) { return columnCells(list, c); }

    QueryStores stores;
    FilterSettings filters;
    ListModel lstServerList;
    ListModel lstPlayerList;
    QString lblServers;
    QString lblPlayers;
    const QString serversFound = QStringLiteral("servers found");
    const QString playersFound = QStringLiteral("players found");
};

TEST_F(Rebuild, RowsAreTheDisplayedFormsWithTagsIntoTheStores)
{
    EXPECT_EQ(shownServers(), QStringList({"Empty", "Full", "Locked", "Open"}));
    EXPECT_EQ(lstServerList.row(2).cells,
        QStringList(
            {"Full", "mp/q4dm5", "2/2", "60", " ", "DM", "baseQUAKE4-1", "10.0.0.2:28004"}));
    EXPECT_EQ(shownPlayers(), QStringList({"P2_0", "P2_1", "P3_0", "P4_0", "P4_1", "P4_2"}));
    // Eleven cells are shown of the twelve stored: the server's address, the last one, is left
    // out.
    EXPECT_EQ(lstPlayerList.row(1).allCells(),
        QStringList({"P2_0", "Clan", "40", "25000", "Full", "mp/q4dm5", "2/2", "60", " ", "DM",
            "baseQUAKE4-1"}));

    // Hiding "Locked" makes displayed and stored positions differ: "Open" is now the third
    // displayed server but still store row 4. With no row hidden, a tag holding the displayed
    // position would pass unnoticed.
    filters.includePassworded = 0;
    shownServers();
    shownPlayers();
    for (int i = 1; i <= lstServerList.rowCount(); ++i) {
        const int storeIndex = lstServerList.rowTag(i).toInt();
        EXPECT_EQ(stores.ltvServerList.cell(storeIndex, 7), lstServerList.cell(i, 7));
    }
    for (int i = 1; i <= lstPlayerList.rowCount(); ++i) {
        const int storeIndex = lstPlayerList.rowTag(i).toInt();
        // The store keeps the colour code that the displayed name has lost, so "P4_1" must lead
        // back to "^2P4_1".
        EXPECT_EQ(stores.ltvPlayerList.cell(storeIndex, 0),
            QLatin1String("^2") + lstPlayerList.cell(i, 0));
    }
    EXPECT_EQ(lstPlayerList.rowTag(4), QStringLiteral("5")); // P4_1, the fifth store row
}

TEST_F(Rebuild, SwitchesHideServersAndTheirPlayers)
{
    filters.includeEmpty = 0;
    EXPECT_EQ(shownServers(), QStringList({"Full", "Locked", "Open"}));
    EXPECT_EQ(shownPlayers().size(), 6); // Empty never concerns the player list

    // The earlier switch stays off, so "Empty" remains hidden as well; "Full" goes because its
    // count is 2/2.
    filters.includeFull = 0;
    EXPECT_EQ(shownServers(), QStringList({"Locked", "Open"}));
    EXPECT_EQ(shownPlayers(), QStringList({"P3_0", "P4_0", "P4_1", "P4_2"}));

    filters.includeFull = 1;
    // This is the switch for the ping limit, not the limit itself: a limit of 1 would hide pings
    // of 60 and 100 too. The default limit text hides "Locked" at 150 and keeps "Open" at 100.
    filters.maxPing = 1;
    EXPECT_EQ(shownServers(), QStringList({"Full", "Open"}));
    EXPECT_EQ(shownPlayers(), QStringList({"P2_0", "P2_1", "P4_0", "P4_1", "P4_2"}));
}

TEST_F(Rebuild, AMaximumPingThatDoesNotConvertHidesEverything)
{
    filters.maxPing = 1;
    filters.maxPingText = QStringLiteral("1e");
    EXPECT_TRUE(shownServers().isEmpty());
    EXPECT_TRUE(shownPlayers().isEmpty());
    // The text is still "1e", but with the switch off it no longer matters and the four servers
    // return.
    filters.maxPing = 0;
    EXPECT_EQ(shownServers().size(), 4);
}

TEST_F(Rebuild, CountersAreRewrittenOnlyWhenTheyShowSomething)
{
    shownServers();
    shownPlayers();
    // An empty counter text stays empty after a rebuild; it takes an existing text, as set below,
    // to have a new count written.
    EXPECT_TRUE(lblServers.isEmpty());
    EXPECT_TRUE(lblPlayers.isEmpty());

    lblServers = QStringLiteral("0 servers found");
    lblPlayers = QStringLiteral("0 players found");
    // Without "Full" three servers remain, and its two players leave four of the six.
    filters.includeFull = 0;
    shownServers();
    shownPlayers();
    EXPECT_EQ(lblServers, QStringLiteral("3 servers found"));
    EXPECT_EQ(lblPlayers, QStringLiteral("4 players found"));
}

TEST_F(Rebuild, TheFilterRowsHideServersAndTheirPlayers)
{
    // The variable is stored as "si_map", so this row also shows that the case of a variable name
    // makes no difference.
    filters.rows = {{QStringLiteral("SI_MAP"), QStringLiteral("mp/q4dm5")}};
    EXPECT_EQ(shownServers(), QStringList({"Full", "Locked"}));
    EXPECT_EQ(shownPlayers(), QStringList({"P2_0", "P2_1", "P3_0"}));

    // The ping limit works together with the filter row: "Full" at 60 and "Locked" at 150 pass the
    // row but exceed 10.
    filters.maxPing = 1;
    filters.maxPingText = QStringLiteral("10");
    EXPECT_TRUE(shownServers().isEmpty());
    EXPECT_TRUE(shownPlayers().isEmpty());
}

TEST_F(Rebuild, TheSingleRefreshRebuildLeavesTheCustomFiltersOut)
{
    // No server has the map "none", so a rebuild that used this row would leave the list empty.
    // The password switch still applies and takes P3_0 away.
    filters.rows = {{QStringLiteral("si_map"), QStringLiteral("none")}};
    filters.includePassworded = 0;
    lblPlayers = QStringLiteral("6 players found");
    RebuildPlayersWithoutCustomFilters(stores, lstPlayerList, filters);
    EXPECT_EQ(column(lstPlayerList, 0), QStringList({"P2_0", "P2_1", "P4_0", "P4_1", "P4_2"}));
    // This rebuild is given no counter text, so the count of 6 stays although five rows are shown.
    EXPECT_EQ(lblPlayers, QStringLiteral("6 players found"));
    EXPECT_TRUE(shownPlayers().isEmpty());
}

TEST_F(Rebuild, APlayerTagLeadingNowhereMeetsNoFilterRow)
{
    // The tags stand for an index past the end, a negative one, a text that is no number and an
    // empty text. None may be used to reach into the variable lists.
    for (const char *tag : {"99", "-1", "x", ""}) {
        QueryStores broken = stores;
        ListRow player = broken.ltvPlayerList.row(1);
        player.tag = QString::fromLatin1(tag);
        broken.ltvPlayerList.clear();
        broken.ltvPlayerList.addRow(player);
        filters.rows = {{QStringLiteral("si_map"), QStringLiteral("*")}};
        UpdatePlayerList(broken, lstPlayerList, filters, lblPlayers, playersFound);
        EXPECT_EQ(lstPlayerList.rowCount(), 0) << tag;
        // Without variables the player fails a row on si_map, yet passes one asking for
        // sv_punkbuster 0: there a missing variable counts as 0.
        filters.rows = {{QStringLiteral("sv_punkbuster"), QStringLiteral("0")}};
        UpdatePlayerList(broken, lstPlayerList, filters, lblPlayers, playersFound);
        EXPECT_EQ(lstPlayerList.rowCount(), 1) << tag;
    }
}

TEST_F(Rebuild, ASortedListPlacesTheRebuiltRowsBySort)
{
    // The sort is set before the rebuild, so rows must go to their sorted place as they are added.
    // Cells compare as text, in descending order: "60" comes before "30", and both before "150"
    // and "100".
    lstServerList.setSortKey(3);
    lstServerList.setSortOrder(1);
    lstServerList.setSorted(true);
    shownServers();
    EXPECT_EQ(column(lstServerList, 3), QStringList({"60", "30", "150", "100"}));
    EXPECT_EQ(lstServerList.rowTag(1), QStringLiteral("2"));
}

TEST(DisplayedRows, ServerNumbersComeFromTheStoreCells)
{
    ListRow server;
    server.cells = {"n", "m", "4/4", "120", "*", "", "", ""};
    server.cellTags = {"", "", "2"}; // two of the four are bots: still full
    const ServerNumbers numbers = serverNumbersOfServerRow(server);
    EXPECT_EQ(numbers.Players, 4);
    EXPECT_EQ(numbers.MaxPlayers, 4);
    EXPECT_EQ(numbers.Ping, 120);
    EXPECT_EQ(numbers.PasswordMark, QStringLiteral("*"));
    FilterSettings filters;
    filters.includeFull = 0;
    EXPECT_FALSE(ServerIsShown(RuleRow::Server, numbers, filters, false));

    ListRow player;
    // The server's cells start at index 4 in a player row, so the count is read from cell 6, the
    // ping from 7 and the mark from 8.
    player.cells = {"p", "c", "1", "2", "n", "m", "3/8", "77", " ", "", "", ""};
    const ServerNumbers ofPlayer = serverNumbersOfPlayerRow(player);
    EXPECT_EQ(ofPlayer.Players, 3);
    EXPECT_EQ(ofPlayer.MaxPlayers, 8);
    EXPECT_EQ(ofPlayer.Ping, 77);
    EXPECT_EQ(ofPlayer.PasswordMark, QStringLiteral(" "));
}

TEST(DisplayedRows, ShortOrDamagedStoreRowsGiveEmptyCells)
{
    ListRow stub;
    // A count without a slash gives 7 players and a maximum of 0, and the missing ping reads as 0.
    // In the displayed row the count becomes "7/0", while cells the store row lacks stay empty
    // instead of turning into "0".
    stub.cells = {"^1x", "m", "7"};
    const ServerNumbers numbers = serverNumbersOfServerRow(stub);
    EXPECT_EQ(numbers.Players, 7);
    EXPECT_EQ(numbers.MaxPlayers, 0);
    EXPECT_EQ(numbers.Ping, 0);
    const ListRow shown = displayedServerRow(stub, 3);
    EXPECT_EQ(shown.cells, QStringList({"x", "m", "7/0", "", "", "", "", ""}));
    EXPECT_EQ(shown.tag, QStringLiteral("3"));
    const ListRow empty;
    EXPECT_EQ(displayedPlayerRow(empty, 1, shownServerCellsOfPlayerRow(empty)).cellCount(), 11);
}

}

TEST(DisplayedRows, PlayersCellIsPlayersSlashMaximum)
{
    struct Case {
        int players;
        int maxPlayers;
        const char *text;
    };
    const Case cases[]
        = {{0, 0, "0/0"}, {16, 32, "16/32"}, {3, -1, "3/-1"}, {32767, -32768, "32767/-32768"},
            {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                "-2147483648/2147483647"}};
    for (const Case &c : cases)
        EXPECT_EQ(playersCellText(c.players, c.maxPlayers), QString::fromLatin1(c.text));
}

TEST(DisplayedRows, DecimalTextsAreTheNumbersEachEndedByANul)
{
    struct Case {
        int first;
        int count;
    };
    // The ranges cross a change of length (9 to 10), cross zero (-3 to 2), and touch both ends of
    // int. The last number of the upper range is exactly the maximum, so first + i does not
    // overflow. A count of 0 gives an empty vector.
    const Case cases[] = {{1, 16}, {83185, 256}, {-3, 6}, {std::numeric_limits<int>::min(), 2},
        {std::numeric_limits<int>::max() - 1, 2}, {5, 0}};
    for (const Case &c : cases) {
        const std::vector<QString> texts = decimalTexts(c.first, c.count);
        ASSERT_EQ(texts.size(), static_cast<size_t>(c.count));
        for (int i = 0; i < c.count; ++i) {
            const QString &text = texts[static_cast<size_t>(i)];
            EXPECT_EQ(text, QString::number(c.first + i));
            // The character just past the text must be a NUL, as code that takes the UTF-16 data
            // as a terminated string relies on it.
            EXPECT_EQ(text.utf16()[text.size()], u'\0');
        }
    }
    // A part written to leaves its neighbours as they were.
    std::vector<QString> texts = decimalTexts(9, 3);
    // If the texts share one buffer, growing "9" in place would run over the "10" behind it; the
    // append has to move to memory of its own.
    texts[0].append(QStringLiteral("99"));
    EXPECT_EQ(texts[0], "999");
    EXPECT_EQ(texts[1], "10");
    EXPECT_EQ(texts[2], "11");
}

TEST(DisplayedRows, CounterIsTheCountABlankAndTheFoundText)
{
    EXPECT_EQ(counterText(0, "servers found"), "0 servers found");
    EXPECT_EQ(counterText(200000, "players found"), "200000 players found");
    EXPECT_EQ(counterText(std::numeric_limits<int>::max(), ""), "2147483647 ");
}

TEST(DisplayedRows, PlayerRowsShowCleanNamesAndRewrittenPlayerCounts)
{
    struct Case {
        QStringList stored; // the player's own cells
        QStringList shown;
    };
    // Only a caret with its code is removed: "^1Red^^" loses "^1" and keeps the two carets at its
    // end.
    const Case cases[] = {
        {{"Plain", "", "50", "25000"}, {"Plain", "", "50", "25000"}},
        {{"^1Red^^", "Clan", "0", "9"}, {"Red^^", "Clan", "0", "9"}},
        {{"Tom", "^2[X]", "7", "8"}, {"Tom", "[X]", "7", "8"}},
    };
    // The count "03/8" is stored with a leading zero and must be shown as "3/8", which proves that
    // it is parsed and written anew, not copied.
    const QStringList server{"^3Srv", "m", "03/8", "40", " ", "t", "g", "1.2.3.4:5"};
    RowStore store;
    for (const Case &c : cases) {
        ListRow row;
        row.cells = c.stored;
        const int index = store.addRow(row, server);
        // Both ways of building the row, from a ListRow and straight from the store, must agree.
        // The loop takes copies because elements of an initializer list are const and setCell()
        // below writes to the row.
        for (ListRow shown :
            {displayedPlayerRow(row, index, shownServerCellsOfPlayerRow(store, index)),
                displayedPlayerRow(store, index, shownServerCellsOfPlayerRow(store, index))}) {
            EXPECT_EQ(
                shown.allCells(), c.shown + QStringList({"Srv", "m", "3/8", "40", " ", "t", "g"}));
            // The shown row is a row of its own: writing it leaves the store as it was.
            shown.setCell(0, "written");
            EXPECT_EQ(store.cell(index, 0), c.stored[0]);
        }
    }
}
