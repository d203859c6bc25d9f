/*
 * Checks what UpdateLanguage does to a main window, both for the text set it adopts and for the
 * controls that show it. Each test opens a window through the fixture, switches it by index, then
 * reads button, action, tab and column captions back by object name. Indices 0 to 6 have a text
 * table. An index outside that range leaves the current texts in place, yet still clears the
 * status line and rebuilds the counters. The last test covers the same choice made at opening from
 * the stored setting.
 */
#include "windowfixture.h"

#include "controls/multicolorlabel.h"
#include "engine/settingkeys.h"
#include "listviews/listview.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

TEST_F(WindowTest, EachIndexSetsItsTexts)
{
    struct Case {
        int index;
        const char *cmdFav;
        const char *cmdOrganise;
        const char *mPopAdd;
        const char *serversTab;
        const char *serverColumn7;
        QString doneText;
    };
    const Case cases[] = {
        {0, "Query Favourites", "Favourites", "Add To Favourites", "Servers", "Server IP Address",
            "Done"},
        {1, "Query Favorites", "Favorites", "Add To Favorites", "Servers", "Server IP Address",
            "Done"},
    };
    // One window serves both cases, so index 1 has to overwrite what index 0 set. "Favourites"
    // left over from the first pass would fail the second.
    auto window = openWindow();
    for (const Case &c : cases) {
        window->UpdateLanguage(c.index);
        EXPECT_EQ(control<QPushButton>(*window, "cmdFav").text(), c.cmdFav) << c.index;
        EXPECT_EQ(control<QPushButton>(*window, "cmdOrganise").text(), c.cmdOrganise) << c.index;
        EXPECT_EQ(control<QAction>(*window, "mPopAdd").text(), c.mPopAdd) << c.index;
        EXPECT_EQ(control<QTabWidget>(*window, "tabSelect").tabText(1), c.serversTab) << c.index;
        EXPECT_EQ(
            control<ListView>(*window, "lstServerList").model().columnTitle(7), c.serverColumn7);
        EXPECT_EQ(window->texts().DoneText, c.doneText) << c.index;
    }
}

// Every language reaches the controls and message fields it owns.
TEST_F(WindowTest, EveryLanguageReachesItsControls)
{
    auto window = openWindow();
    // The window's text set is compared with the whole table entry first. The control checks after
    // it are samples, one for each kind of control, read from that same set.
    for (int index = 2; index <= 6; ++index) {
        window->UpdateLanguage(index);
        const MainWindowTexts &texts = window->texts();
        EXPECT_EQ(texts, *mainWindowTexts(index)) << index;
        EXPECT_EQ(control<QPushButton>(*window, "cmdGet").text(), texts.cmdGet) << index;
        EXPECT_EQ(control<QLabel>(*window, "lblPlayerName").text(), texts.lblPlayerName);
        EXPECT_EQ(control<QAction>(*window, "mPopCopyRowSI").text(), texts.mPopCopyRow);
        EXPECT_EQ(control<ListView>(*window, "lstPlayerList").model().columnTitle(10),
            texts.lstPlayerList[10]);
        EXPECT_EQ(
            control<ListView>(*window, "lvwPlayers").model().columnTitle(0), texts.lvwPlayers[0]);
        EXPECT_TRUE(texts.JoinIPTitle.isEmpty()) << index;
        // The captions that stay the same in every language.
        EXPECT_EQ(control<QPushButton>(*window, "cmdExit").text(), "Exit");
        EXPECT_EQ(control<QPushButton>(*window, "cmdFilters").text(), "Filters");
    }
    // French places the colour labels further right, and never over their captions.
    window->UpdateLanguage(3);
    const struct {
        const char *caption;
        const char *colourLabel;
        // Given in twips, 15 to a pixel: 7200 is 480 pixels. It is a lower bound only, as the
        // French label may lie further right.
        int designLeft;
        QString text;
    } labels[] = {{"lblPName", "mclPName", 3580, window->texts().PlayerNameText},
        {"lblSName", "mclSName", 7200, window->texts().ServerNameText}};
    for (const auto &label : labels) {
        const QLabel &caption = control<QLabel>(*window, label.caption);
        const int left = control<MulticolorLabel>(*window, label.colourLabel).x();
        EXPECT_GE(left, TwipsRect::toPixels(label.designLeft)) << label.colourLabel;
        // The caption's right edge is its left edge plus the width of its text in its own font.
        // The width is taken from the table's text, so the check does not depend on what the label
        // shows at the moment.
        EXPECT_LT(caption.x() + caption.fontMetrics().horizontalAdvance(label.text), left)
            << label.colourLabel;
    }
}

TEST_F(WindowTest, IndexOutsideTheTableKeepsTextsButEmptiesStatusAndReformsCounters)
{
    auto window = openWindow();
    window->UpdateLanguage(2);
    auto &servers = control<QLabel>(*window, "lblServers");
    auto &players = control<QLabel>(*window, "lblPlayers");
    auto &status = control<QLabel>(*window, "lblStatus");
    // One listed row is what makes the rebuilt counter read "1 " plus the German text further
    // down. The players list gets no row, and its counter ends up empty.
    control<ListView>(*window, "lstServerList").model().addRow({"a", "b"});
    servers.setText("old");
    status.setText("Fertig");
    const QString mclLeft = QString::number(control<MulticolorLabel>(*window, "mclPName").x());
    // The nearest indices on either side of the table, whose last entry is 6.
    for (const int index : {7, -1}) {
        window->UpdateLanguage(index);
        EXPECT_EQ(control<QPushButton>(*window, "cmdGet").text(), mainWindowTexts(2)->cmdGet);
        // The "old" text is gone although the language did not change: the counter is formed anew
        // from the row count and the texts still in force.
        EXPECT_EQ(servers.text(), "1 " + mainWindowTexts(2)->ServersFoundText) << index;
        EXPECT_EQ(players.text(), "") << index;
        EXPECT_EQ(status.text(), "") << index;
        EXPECT_EQ(QString::number(control<MulticolorLabel>(*window, "mclPName").x()), mclLeft);
    }
}

TEST_F(WindowTest, StoredLanguageThatIsNoNumberReadsAsEnglishAndOutOfRangeSetsNothing)
{
    // Stored before the window opens, because opening is when the setting is read. Text that is no
    // number counts as 0, which is English.
    MasterQuery::saveSetting(SettingKeys::Language, QStringLiteral("abc"));
    auto english = openWindow();
    EXPECT_EQ(english->texts().DoneText, "Done");
    english.reset();

    MasterQuery::saveSetting(SettingKeys::Language, QStringLiteral("9"));
    auto none = openWindow();
    // No table was adopted, so the text set is still blank, while the controls keep the captions
    // they were designed with.
    EXPECT_EQ(none->texts().DoneText, "");
    EXPECT_EQ(control<QAction>(*none, "mPopCopyCell").text(), "&Copy Cell");
    EXPECT_EQ(control<QPushButton>(*none, "cmdGet").text(), "Query Masters");
    // The design titles: the English ones but for the players list's game type.
    const ListModel &players = control<ListView>(*none, "lstPlayerList").model();
    EXPECT_EQ(players.columnTitle(9), "Mod");
    EXPECT_EQ(players.columnTitle(7), "Svr Ping");
    EXPECT_EQ(control<ListView>(*none, "lstServerList").model().columnTitle(5), "Type");
    // The reference to the list's model stays good across the switch, so the same column can be
    // seen to turn from "Mod" to "Type".
    none->UpdateLanguage(0);
    EXPECT_EQ(players.columnTitle(9), "Type");
}
