/*
 * Opens main windows over the fixture's fakes and checks what start-up takes from the settings
 * store: the defaults of an empty store, the tab, the names and their histories, the update step
 * and the hand-off to a downloaded installer. Each test writes its settings first and opens the
 * window afterwards, because they are taken up during start-up. The tests with a table of cases
 * open a new window per case, so a case rests only on the settings and fake answers it puts in
 * place itself.
 */
#include "windowfixture.h"

#include "controls/historybox.h"
#include "engine/settingkeys.h"
#include "lists/listid.h"
#include "listviews/listview.h"

#include <QPushButton>
#include <QTabWidget>

TEST_F(WindowTest, EmptyStoreStartsWithTheDefaults)
{
    // The fixture stored "0" for this key to keep other tests quiet. Removing it makes the key
    // absent, which has to count as on: the one check expected below.
    forgetSettings({SettingKeys::AutoUpdate});
    auto window = openWindow();

    EXPECT_EQ(updateCheck.checks, 1);
    EXPECT_EQ(control<HistoryBox>(*window, "cmbPlayerName").currentText(), "");
    EXPECT_EQ(control<HistoryBox>(*window, "cmbPassword").currentText(), "");
    EXPECT_EQ(control<QTabWidget>(*window, "tabSelect").currentIndex(), 1);
    EXPECT_EQ(control<QPushButton>(*window, "cmdGet").text(), "Query Masters");
    EXPECT_EQ(window->texts().DoneText, "Done");
    for (const char *box : {"cmbFind", "cmbPlayerName", "cmbPassword"})
        EXPECT_TRUE(control<HistoryBox>(*window, box).historyItems().isEmpty()) << box;
    const std::pair<const char *, ListId> lists[]
        = {{"lstServerList", ListId::ServerList}, {"lstPlayerList", ListId::PlayerList},
            {"lvwPlayers", ListId::Players}, {"lvwServerInfo", ListId::ServerInfo}};
    for (const auto &[name, list] : lists) {
        const ListView &view = control<ListView>(*window, name);
        ASSERT_EQ(view.model().columnCount(), columnCount(list)) << name;
        // Collects 0, 1, 2 and so on up to the last column, so the comparison after the loop fails
        // if start-up moved a column.
        QList<int> natural;
        for (int c = 0; c < columnCount(list); ++c) {
            EXPECT_EQ(view.columnWidth(c), designWidths(list)[size_t(c)]) << name << c;
            natural.append(c);
        }
        EXPECT_EQ(view.columnOrder(), natural) << name;
        EXPECT_EQ(view.tag(), "0") << name;
    }
    EXPECT_EQ(
        control<ListView>(*window, "lstServerList").model().columnTitle(7), "Server IP Address");
    EXPECT_EQ(control<ListView>(*window, "lstServerList").extendedStyle(),
        ListView::HeaderDragDropStyle | ListView::FullRowSelectStyle);
}

TEST_F(WindowTest, StoredTabSelectsByItsLeadingNumber)
{
    // Text without a leading number reads as 0, and a leading space is skipped. Numbers other than
    // 0 all end on the second tab, so "2" and "-1" give the same result as "1".
    const std::pair<const char *, int> cases[]
        = {{"0", 0}, {"1", 1}, {"2", 1}, {"abc", 0}, {" 0", 0}, {"-1", 1}};
    for (const auto &[text, tab] : cases) {
        MasterQuery::saveSetting(SettingKeys::Tab, QString::fromLatin1(text));
        auto window = openWindow();
        EXPECT_EQ(control<QTabWidget>(*window, "tabSelect").currentIndex(), tab) << text;
        // The window is not shown here, so isVisible() would be false for both tabs. isVisibleTo()
        // asks whether the list would appear once its window does.
        EXPECT_EQ(control<ListView>(*window, "lstPlayerList").isVisibleTo(window.get()), tab == 0)
            << text;
    }
}

TEST_F(WindowTest, UpdateStepRunsOnlyForExactlyOne)
{
    // Unlike the tab setting, this one is compared as text: " 1" and "01" have the value one and
    // still do not run the step.
    const std::pair<const char *, bool> cases[]
        = {{"1", true}, {" 1", false}, {"01", false}, {"0", false}, {"", false}};
    for (const auto &[text, runs] : cases) {
        MasterQuery::saveSetting(SettingKeys::AutoUpdate, QString::fromLatin1(text));
        // The fake belongs to the test, not to the window, so its count would carry over from the
        // previous case.
        updateCheck.checks = 0;
        auto window = openWindow();
        EXPECT_EQ(updateCheck.checks, runs ? 1 : 0) << '"' << text << '"';
    }
}

TEST_F(WindowTest, StartUpRestoresNameHistoriesAndReadsAPlainLegacyPassword)
{
    MasterQuery::saveSetting(SettingKeys::PlayerName, QStringLiteral("Ranger"));
    MasterQuery::saveSetting(SettingKeys::Password, QStringLiteral("plain old"));
    // Each entry ends with the character \1, so this text holds two. They are stored as beta,
    // alpha and expected back as alpha, beta.
    MasterQuery::saveSetting(SettingKeys::FindBox, QStringLiteral("beta\1alpha\1"));
    MasterQuery::saveSetting(SettingKeys::PlayerNameBox, QStringLiteral("Ranger\1Visor\1"));
    MasterQuery::saveSetting(SettingKeys::PasswordBox, QStringLiteral("one\1two\1"));
    auto window = openWindow();
    EXPECT_EQ(control<HistoryBox>(*window, "cmbPlayerName").currentText(), "Ranger");
    EXPECT_EQ(control<HistoryBox>(*window, "cmbPassword").currentText(), "plain old");
    EXPECT_EQ(
        control<HistoryBox>(*window, "cmbFind").historyItems(), QStringList({"alpha", "beta"}));
    EXPECT_EQ(control<HistoryBox>(*window, "cmbPlayerName").historyItems(),
        QStringList({"Ranger", "Visor"}));
    EXPECT_EQ(
        control<HistoryBox>(*window, "cmbPassword").historyItems(), QStringList({"one", "two"}));
}

// The downloaded installer is started only when it verified, and only a started one ends
// the program before its window is shown.
TEST_F(WindowTest, InstallerHandOff)
{
    struct Case {
        bool downloaded;
        bool starts; // verified and started
        bool ends;
    };
    // With no download the installer must not be asked, even though the fake would agree. A
    // download that is refused lets start-up go on, and one that starts ends the process once.
    const Case cases[] = {{false, true, false}, {true, false, false}, {true, true, true}};
    for (const Case &c : cases) {
        MasterQuery::saveSetting(SettingKeys::AutoUpdate, QStringLiteral("1"));
        MasterQuery::saveSetting(SettingKeys::Maximized, QStringLiteral("True"));
        processExit.calls = 0;
        installerStart.answer = c.starts;
        installerStart.checkedPaths.clear();
        updateCheck.answer = true;
        // Built here rather than by openWindow(), because the hook below needs the window and has
        // to be in place before start().
        MainWindow window({prompts, processStart, openFileDialog, popupMenus, processExit,
            installerStart, updateCheck, windows});
        // Plays the user's part in the offer window: the download counts as finished while that
        // window is being shown, so start() finds it afterwards.
        windows.onShow = [&](WindowId shown) {
            if (shown == WindowId::UpdateOffer && c.downloaded)
                window.setDownloadedUpdate();
        };
        window.start();
        ASSERT_EQ(installerStart.checkedPaths.size(), c.downloaded ? 1 : 0);
        if (c.downloaded) {
            EXPECT_TRUE(installerStart.checkedPaths[0].endsWith("/Quake 4 Sentrel Setup.exe"));
        }
        EXPECT_EQ(processExit.calls, c.ends ? 1 : 0);
        // A window that was never shown leaves the stored maximised state alone.
        EXPECT_EQ(stored(SettingKeys::Maximized), "True");
    }
}
