/*
 * Applies theme records to a main window, either directly through UpdateTheme() or through a
 * themes file read at start-up, and checks which widgets take which colour. Most checks read
 * palettes and control properties of a window that is not shown; the tab strip is checked in
 * rendered pixels. The fake window opener records the themes passed on to the filter window and
 * holds the loaded theme store, so the tests also see what leaves the main window.
 */
#include "windowfixture.h"

#include "controls/historybox.h"
#include "controls/multicolorlabel.h"
#include "controls/progressbar.h"
#include "engine/datafolder.h"
#include "engine/themes.h"
#include "listviews/listview.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace {

// Colours carry red in the lowest byte: 0x000000FF is Qt::red, 0x0000FFFF is yellow and 0x00800000
// comes out as QColor(0, 0, 0x80). Both selector fields are 1, the value that picks the smooth bar
// and the taller tabs.
const ThemeRecord Red{QStringLiteral("Red"), 0x000000FF, 0x00FFFF00, 0x00008000, 0x0000FFFF,
    0x00800000, 1, 0x00FF0000, 0x000000FF, 1};

// Removes the themes file before and after each test. The file lives on disk apart from the
// settings, so one left behind would colour the window of the next test at start-up.
class ThemeTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        QFile::remove(dataFilePath(ThemesFileName));
    }
    void TearDown() override { QFile::remove(dataFilePath(ThemesFileName)); }

    static QColor role(QWidget &widget, QPalette::ColorRole colourRole)
    {
        return widget.palette().color(colourRole);
    }
};

TEST_F(ThemeTest, UpdateThemeColoursTheWindowAndPassesFiveValuesOn)
{
    auto window = openWindow();
    // Taken before the theme is applied, as the reference for the buttons that must keep their
    // colour although the window behind them turns red.
    const QColor exitButton = role(control<QPushButton>(*window, "cmdExit"), QPalette::Button);
    window->UpdateTheme(Red);

    EXPECT_EQ(role(*window, QPalette::Window), QColor(Qt::red));
    EXPECT_EQ(role(control<QGroupBox>(*window, "fraQuery"), QPalette::Window), QColor(Qt::red));
    EXPECT_EQ(role(control<QGroupBox>(*window, "fraJoin"), QPalette::Window), QColor(Qt::red));
    for (const char *button :
        {"cmdGet", "cmdFav", "cmdOrganise", "cmdOptions", "cmdCancel", "cmdFind", "cmdJoin"})
        EXPECT_EQ(role(control<QPushButton>(*window, button), QPalette::Button), QColor(Qt::red))
            << button;
    for (const char *button : {"cmdExit", "cmdJoinIP", "cmdFilters"})
        EXPECT_EQ(role(control<QPushButton>(*window, button), QPalette::Button), exitButton)
            << button;
    EXPECT_EQ(control<MulticolorLabel>(*window, "mclPName").backColour(), Red.frmBack);
    EXPECT_EQ(control<MulticolorLabel>(*window, "mclSName").backColour(), Red.frmBack);

    for (const char *list : {"lstPlayerList", "lstServerList", "lvwPlayers", "lvwServerInfo"}) {
        EXPECT_EQ(control<ListView>(*window, list).backColour(), Red.lstBack) << list;
        EXPECT_EQ(control<ListView>(*window, list).foreColour(), Red.lstFore) << list;
    }
    for (const char *box : {"cmbFind", "cmbPlayerName", "cmbPassword"}) {
        EXPECT_EQ(role(control<HistoryBox>(*window, box), QPalette::Base), QColor(Qt::yellow))
            << box;
        EXPECT_EQ(role(control<HistoryBox>(*window, box), QPalette::Text), QColor(0, 0, 0x80))
            << box;
    }
    EXPECT_EQ(window->themeTextBack(), Red.txtBack);

    auto &bar = control<ProgressBar>(*window, "prbProgress");
    EXPECT_EQ(bar.scrolling(), ProgressBar::SmoothScrolling);
    EXPECT_EQ(bar.barColour(), Red.prbFore);
    EXPECT_EQ(bar.backColour(), Red.prbBack);

    // Exactly one record is passed on per UpdateTheme() call; the assertion also guards the index
    // below.
    ASSERT_EQ(windows.filterThemes.size(), 1);
    EXPECT_EQ(windows.filterThemes[0], Red);
}

TEST_F(ThemeTest, ProgressBarTypeAndTabLookTakeOnlyOneAsTheOtherChoice)
{
    auto window = openWindow();
    auto &bar = control<ProgressBar>(*window, "prbProgress");
    auto &tabs = control<QTabWidget>(*window, "tabSelect");
    ThemeRecord theme = Red;
    theme.cmbTabS = 0;
    window->UpdateTheme(theme);
    // The height depends on style and font, so the small look is measured first and the other
    // heights are compared with it. The value 7 must give this same height again, since only 1
    // selects the taller tabs.
    const int smallTabs = tabs.tabBar()->tabRect(0).height();
    window->UpdateTheme(Red);
    EXPECT_GT(tabs.tabBar()->tabRect(0).height(), smallTabs);

    // After a red bar, the default-colour value gives the bar its own colours again.
    theme.cmbScrl = 2;
    theme.cmbTabS = 7;
    theme.prbFore = 0xFF000000;
    theme.prbBack = 0xFF000000;
    window->UpdateTheme(theme);
    EXPECT_EQ(bar.scrolling(), ProgressBar::SegmentedScrolling);
    EXPECT_EQ(tabs.tabBar()->tabRect(0).height(), smallTabs);
    EXPECT_EQ(bar.barColour(), ProgressBar::DefaultColour);
    EXPECT_EQ(bar.backColour(), ProgressBar::DefaultColour);
}

TEST_F(ThemeTest, TheTabStripShowsTheThemeColour)
{
    auto window = showWindow();
    auto &tabs = control<QTabWidget>(*window, "tabSelect");
    // Black is 0, which must be painted like any other colour and not be taken for "no colour
    // set".
    for (const uint32_t colour : {0x0000FF00u, 0x00000000u}) {
        ThemeRecord theme = Red;
        theme.frmBack = colour;
        window->UpdateTheme(theme);
        // With two tabs, 1 minus the current index is the one that is not selected: 1 - 1 = 0 and
        // 1 - 0 = 1.
        const QRect tab = tabs.tabBar()->tabRect(1 - tabs.currentIndex());
        const QImage strip = tabs.tabBar()->grab().toImage();
        // Samples a point three pixels in from the tab's lower left corner, clear of its edge.
        EXPECT_EQ(strip.pixelColor(tab.left() + 3, tab.bottom() - 3),
            colour ? QColor(Qt::green) : QColor(Qt::black));
    }
}

TEST_F(ThemeTest, StartUpAppliesTheCurrentThemeOfThemesIni)
{
    ThemeStore saved;
    ThemeRecord other = Red;
    other.Name = QStringLiteral("Other");
    other.frmBack = 0x00FF0000;
    // Red stands second, so a start-up that took the first theme instead of the one named as
    // current would turn the window blue.
    saved.Themes = {other, Red};
    ASSERT_TRUE(WriteThemesFile(dataFilePath(ThemesFileName), saved, QStringLiteral("Red")));

    auto window = openWindow();
    EXPECT_EQ(windows.themeStore.CurrentThemeName, QStringLiteral("Red"));
    EXPECT_EQ(windows.themeStore.Themes.size(), 2);
    EXPECT_EQ(role(*window, QPalette::Window), QColor(Qt::red));
    EXPECT_EQ(window->themeTextBack(), Red.txtBack);
    EXPECT_EQ(windows.filterThemes.size(), 1);
}

TEST_F(ThemeTest, NoFileOrAFailedReadAppliesNothing)
{
    {
        // The value themeTextBack() has while no theme is applied; the second half expects it
        // again after the failed read.
        auto window = openWindow();
        EXPECT_EQ(window->themeTextBack(), 0x80000005u);
        EXPECT_TRUE(windows.filterThemes.isEmpty());
    }
    QDir().mkpath(dataFolderPath());
    QFile file(dataFilePath(ThemesFileName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // "blue" is not a number, so reading fails at that line. The record begun before it stays in
    // the store, hence the size of 1, but none of its colours may reach the window.
    file.write("CurrentTheme=Red\r\n[Red]\r\nfrmBack:255\r\nlstBack:blue\r\n");
    file.close();
    auto window = openWindow();
    EXPECT_EQ(windows.themeStore.Themes.size(), 1);
    EXPECT_EQ(window->themeTextBack(), 0x80000005u);
    EXPECT_TRUE(windows.filterThemes.isEmpty());
}

} // namespace
