/*
 * Tests the program's own windows together with a real main window: themes, saved options, the
 * filter window's lifetime and the shut-down. A modal window keeps showWindow() from returning, so
 * the code that acts on it is registered first, through whenModal() or a timer, and runs inside
 * the window's event loop. Results are copied into locals there and mostly checked after
 * showWindow() returns. Tests that need a saved theme write the theme file before the program
 * opens, because the start-up reads it.
 */
#include "programwindowsfixture.h"

#include "controls/colourvalue.h"
#include "dialogs/filters/filterwindow.h"
#include "dialogs/options/colourswatch.h"
#include "engine/datafolder.h"
#include "engine/themes.h"
#include "listviews/listview.h"
#include "mainwindow/windowfixture.h"
#include "query/queryengine.h"
#include "update/scriptedhttpserver.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace {

TEST_F(ProgramWindowsTest, OptionsAndAboutOpenInTheCurrentThemeAndOptionsReachTheNextQuery)
{
    ThemeStore saved;
    saved.Themes = {
        {QStringLiteral("Green"), 0x0000FF00, 0, 0, 0x00FFFFFF, 0, 1, 0xFF000000, 0xFF000000, 1}};
    // Written before start(), which is what brings the theme into the main window.
    ASSERT_TRUE(WriteThemesFile(dataFilePath(ThemesFileName), saved, QStringLiteral("Green")));
    ProgramWindows programWindows(
        {prompts, popupMenus, processStart, openFileDialog, updateCheck, registry, webPages, sound,
            network, QUrl(QStringLiteral("http://127.0.0.1:1")), [] { return QString(); }});
    MainWindow window({prompts, processStart, openFileDialog, popupMenus, processExit,
        installerStart, updateCheck, programWindows});
    // The two objects need each other: the main window takes programWindows in its constructor,
    // and programWindows learns of the main window here, before start() runs.
    programWindows.setMainWindow(window);
    window.start();
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(Qt::green));

    QString optionsTitle;
    QColor optionsBack;
    whenModal([&](QWidget &modal) {
        optionsTitle = modal.objectName();
        optionsBack = modal.palette().color(QPalette::Window);
    });
    programWindows.showWindow(WindowId::Options);
    EXPECT_EQ(optionsTitle, QStringLiteral("frmOptions"));
    EXPECT_EQ(optionsBack, QColor(Qt::green));

    // What Options saves reaches the next query.
    whenModal([](QWidget &modal) {
        // As with a user's choice, the index is set and activated() emitted; setting the index
        // alone does not emit that signal.
        auto *speed = modal.findChild<QComboBox *>(QStringLiteral("cmbSpeed"));
        speed->setCurrentIndex(0);
        emit speed->activated(0);
        modal.findChild<QLineEdit *>(QStringLiteral("txtStartPort"))
            ->setText(QStringLiteral("12000"));
        modal.findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
    });
    programWindows.showWindow(WindowId::Options);
    // No restart lies between OK and these checks: the running engine's configuration must already
    // hold index 0 as the speed and the text "12000" as a number.
    EXPECT_EQ(window.engine().config().speed, 0);
    EXPECT_EQ(window.engine().config().startPort, 12000);

    QColor aboutBack;
    whenModal([&](QWidget &modal) { aboutBack = modal.palette().color(QPalette::Window); });
    programWindows.showWindow(WindowId::About);
    EXPECT_EQ(aboutBack, QColor(Qt::green));
}

TEST_F(ProgramWindowsTest, TheEngineReadsTheFilterWindowCreatedOnItsFirstRead)
{
    ProgramWindows programWindows(programServices());
    auto window = openProgram(programWindows);
    // This test writes no theme file, and the start-up leaves the filter window uncreated. The
    // next line's read of the settings is what creates it, hidden.
    EXPECT_EQ(window->findChild<FilterWindow *>(), nullptr);
    EXPECT_EQ(window->engine().filterSettings().includeEmpty, 1);
    FilterWindow *filters = window->findChild<FilterWindow *>();
    ASSERT_NE(filters, nullptr);
    EXPECT_FALSE(filters->isVisible());
    // The accessor must return the window the engine's read created, not a second one.
    EXPECT_EQ(&programWindows.filterWindow(), filters);

    QCheckBox *empty = filters->findChild<QCheckBox *>(QStringLiteral("chkIncludeEmpty"));
    QCheckBox *full = filters->findChild<QCheckBox *>(QStringLiteral("chkIncludeFull"));
    // The box starts checked, so this click takes includeEmpty from 1 to 0 and must reset the
    // server list exactly once.
    EXPECT_EQ(resetsOf(*window, "lstServerList", [&] { empty->click(); }), 1);
    EXPECT_EQ(window->engine().filterSettings().includeEmpty, 0);
    // Only the box for full servers may reset the player list here; clicking the one for empty
    // servers must leave it alone.
    EXPECT_EQ(resetsOf(*window, "lstPlayerList", [&] { empty->click(); }), 0);
    EXPECT_EQ(resetsOf(*window, "lstPlayerList", [&] { full->click(); }), 1);

    control<QPushButton>(*window, QStringLiteral("cmdFilters")).click();
    EXPECT_TRUE(filters->isVisible());
    EXPECT_TRUE(filters->isWindow());
    filters->close();
    // Closing merely hides the window: the next showing must bring back the same object, with its
    // settings.
    EXPECT_FALSE(filters->isVisible());
    programWindows.showWindow(WindowId::Filters);
    EXPECT_EQ(window->findChild<FilterWindow *>(), filters);
    EXPECT_TRUE(filters->isVisible());

    programWindows.unloadOtherWindows();
    // Unloading hides the window, and the width of its first column must then be found in the
    // settings.
    EXPECT_FALSE(filters->isVisible());
    EXPECT_EQ(stored(QStringLiteral("FiColumnWidth0")), "130");
}

TEST_F(ProgramWindowsTest, TheEditorsOpenInTheCurrentTheme)
{
    // Colours hold red in the lowest byte, so 0x00FF0000 is blue and 0x000000FF red. The first
    // three are the window's background, the list's background and the list's text, each different
    // so that a mix-up shows.
    ThemeStore saved;
    saved.Themes = {{QStringLiteral("Blue"), 0x00FF0000, 0x0000FF00, 0x000000FF, 0x00FFFFFF, 0, 1,
        0xFF000000, 0xFF000000, 1}};
    ASSERT_TRUE(WriteThemesFile(dataFilePath(ThemesFileName), saved, QStringLiteral("Blue")));
    ProgramWindows programWindows(programServices());
    auto window = openProgram(programWindows);
    // The start-up's theme reached the filter window, which it created.
    FilterWindow *filters = window->findChild<FilterWindow *>();
    ASSERT_NE(filters, nullptr);
    EXPECT_EQ(filters->palette().color(QPalette::Window), QColor(Qt::blue));
    EXPECT_EQ(filters->list().palette().color(QPalette::Base), QColor(Qt::green));

    QString shown;
    QColor back;
    QColor listText;
    // Reads the palettes while the editor is open, since the click below returns only after it has
    // closed.
    whenModal([&](QWidget &modal) {
        shown = modal.objectName();
        back = modal.palette().color(QPalette::Window);
        listText = modal.findChild<ListView *>()->palette().color(QPalette::Text);
    });
    control<QPushButton>(*window, QStringLiteral("cmdOrganise")).click();
    EXPECT_EQ(shown, "frmFavourites");
    EXPECT_EQ(back, QColor(Qt::blue));
    EXPECT_EQ(listText, QColor(Qt::red));
}

// Options over the program's own windows: Cancel and Remove read Themes.ini again for real.
class OptionsThemeReadTest : public ProgramWindowsTest {
protected:
    // The base set-up comes first, and the theme file is in place before a test body opens the
    // program. Red is saved as the current theme.
    void SetUp() override
    {
        ProgramWindowsTest::SetUp();
        ThemeStore saved;
        saved.Themes = {Red, Blue};
        ASSERT_TRUE(WriteThemesFile(dataFilePath(ThemesFileName), saved, Red.Name));
    }

    // Emits activated() as well, because changing the index from code does not emit it.
    static void choose(QWidget &dialog, const char *box, int index)
    {
        auto *list = dialog.findChild<QComboBox *>(QLatin1String(box));
        list->setCurrentIndex(index);
        emit list->activated(index);
    }

    static QColor back(const QWidget &widget) { return widget.palette().color(QPalette::Window); }

    const ThemeRecord Red{
        QStringLiteral("Red"), 0x000000FF, 0, 0, 0x00FFFFFF, 0, 1, 0xFF000000, 0xFF000000, 0};
    const ThemeRecord Blue{
        QStringLiteral("Blue"), 0x00FF0000, 0, 0, 0x00FFFFFF, 0, 1, 0xFF000000, 0xFF000000, 0};
};

TEST_F(OptionsThemeReadTest, CancelUndoesThePreviewsFromTheFile)
{
    ProgramWindows programWindows(programServices());
    auto window = openProgram(programWindows);
    // Makes sure that the start-up took Red from the file; otherwise the red window after Cancel
    // would prove nothing.
    ASSERT_EQ(back(*window), QColor(Qt::red));
    QColor previewed;
    whenModal([&](QWidget &options) {
        choose(options, "cmbThemes", 0); // Blue, previewed and current in memory
        // Taken before Cancel, to show that the preview really reached the main window.
        previewed = back(*window);
        options.findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click();
    });
    programWindows.showWindow(WindowId::Options);
    EXPECT_EQ(previewed, QColor(Qt::blue));
    EXPECT_EQ(back(*window), QColor(Qt::red));
    // Cancel has to restore three things: the main window, the filter window and the current
    // theme's name in memory.
    EXPECT_EQ(back(programWindows.filterWindow()), QColor(Qt::red));
    EXPECT_EQ(programWindows.themes().CurrentThemeName, QStringLiteral("Red"));
}

TEST_F(OptionsThemeReadTest, RemovingReadsTheFileBackAndShowsTheThemeLeft)
{
    ProgramWindows programWindows(programServices());
    auto window = openProgram(programWindows);
    QList<ThemeRecord> reread;
    whenModal([&](QWidget &options) {
        // No theme is chosen first, so the button acts on the current one, Red.
        options.findChild<QPushButton *>(QStringLiteral("cmdRemove"))->click();
        // Copied right after the click, while the dialog is still open, so it shows what the
        // removal itself read back.
        reread = programWindows.themes().Themes;
    });
    programWindows.showWindow(WindowId::Options);
    // The removed record is not written, so the file read back holds Blue alone.
    EXPECT_EQ(reread, QList<ThemeRecord>{Blue});
    // With the current theme gone, the remaining one must become current and be applied to the
    // main window.
    EXPECT_EQ(programWindows.themes().CurrentThemeName, QStringLiteral("Blue"));
    EXPECT_EQ(back(*window), QColor(Qt::blue));
}

// The shut-down can start inside any modal window's exec(): each is closed from there, and
// the exec() returns.
TEST_F(ProgramWindowsTest, TheShutDownUnloadsEveryModalWindowFromInsideItsExec)
{
    ScriptedHttpServer silentServer; // the download window stays open, waiting
    ScriptedHttpServer::Response silent;
    silent.silent = true;
    silentServer.answerEveryPath(silent);
    ProgramWindowServices services = programServices();
    // Set before ProgramWindows is made from these services, so that the download goes to the
    // silent server.
    services.updateServer = silentServer.url(QString());
    ProgramWindows programWindows(services);
    auto window = openProgram(programWindows);
    // The two columns differ in meaning only for the colour picker, which is reached through the
    // Options dialog; in the other rows the opened window is the one unloaded.
    const struct {
        WindowId opened;
        const char *unloaded; // the window the shut-down starts in
    } modalWindows[] = {
        {WindowId::About, "frmAbout"},
        {WindowId::Options, "frmColourPicker"},
        {WindowId::Download, "frmDownload"},
        {WindowId::Options, "frmOptions"},
        {WindowId::UpdateOffer, "frmUpdate"},
        {WindowId::Favourites, "frmFavourites"},
    };
    for (const auto &w : modalWindows) {
        SCOPED_TRACE(w.unloaded);
        bool unloaded = false;
        bool pickerAsked = false;
        QTimer timer;
        // showWindow() blocks in exec(), but its event loop still delivers this timer. Each tick
        // looks at the topmost modal window and waits until it is the one named in the row.
        QObject::connect(&timer, &QTimer::timeout, &timer, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            if (modal->objectName() != QLatin1String(w.unloaded)) {
                // The picker runs inside a swatch click of the Options dialog.
                if (modal->objectName() == "frmOptions" && !pickerAsked) {
                    // Asked for once only, or further ticks before the picker appears would open
                    // more of them.
                    pickerAsked = true;
                    // Posted instead of emitted here: the picker's exec() would run inside this
                    // slot, and Qt does not deliver a timer again until its slot has returned.
                    // With the dialog as context, the call is dropped if the dialog is destroyed
                    // first.
                    QTimer::singleShot(0, modal, [modal] {
                        emit modal->findChild<ColourSwatch *>(QStringLiteral("frmBackColour"))
                            ->clicked();
                    });
                }
                return;
            }
            // Stopped before the unload, so that no later tick repeats it.
            timer.stop();
            programWindows.unloadOtherWindows();
            // Read while still inside the window's exec(), before the loop below closes whatever
            // is left.
            unloaded = !modal->isVisible();
            // Left open, it would keep its exec() and this test waiting.
            while (QWidget *open = QApplication::activeModalWidget())
                open->close();
        });
        timer.start(10);
        programWindows.showWindow(w.opened);
        // Reached only once exec() has returned. A false value means that the named window did not
        // come up or stayed visible after the unload.
        EXPECT_TRUE(unloaded);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// Five different colours, so that a value in the wrong place shows.
TEST_F(ProgramWindowsTest, TheFilterWindowTakesEachThemeValueInItsPlace)
{
    // The second record holds the first one's colours in reverse order: red, green, blue, yellow,
    // magenta become magenta, yellow, blue, green, red. Four places change, and blue in the middle
    // stays.
    const ThemeRecord themes[] = {
        {QStringLiteral("One"), 0x000000FF, 0x0000FF00, 0x00FF0000, 0x0000FFFF, 0x00FF00FF, 1,
            0xFF000000, 0xFF000000, 0},
        {QStringLiteral("Two"), 0x00FF00FF, 0x0000FFFF, 0x00FF0000, 0x0000FF00, 0x000000FF, 1,
            0xFF000000, 0xFF000000, 0},
    };
    ProgramWindows programWindows(programServices());
    auto window = openProgram(programWindows);
    // The first half tests the load of a new window, so none may exist yet.
    ASSERT_EQ(window->findChild<FilterWindow *>(), nullptr);
    // Compares the window, its list and one text box with the record's five colours; the trace
    // names the theme in a failure.
    const auto expectColours = [](FilterWindow &filters, const ThemeRecord &theme) {
        SCOPED_TRACE(theme.Name.toStdString());
        const QPalette list = filters.list().palette();
        const QPalette maxPing
            = filters.findChild<QLineEdit *>(QStringLiteral("txtMaxPing"))->palette();
        EXPECT_EQ(filters.palette().color(QPalette::Window), toQColor(theme.frmBack, {}));
        EXPECT_EQ(list.color(QPalette::Base), toQColor(theme.lstBack, {}));
        EXPECT_EQ(list.color(QPalette::Text), toQColor(theme.lstFore, {}));
        EXPECT_EQ(maxPing.color(QPalette::Base), toQColor(theme.txtBack, {}));
        EXPECT_EQ(maxPing.color(QPalette::Text), toQColor(theme.txtFore, {}));
    };
    // Created by its first access, the window's load takes the current theme.
    programWindows.themes().Themes = {themes[0]};
    // The theme is set in memory only, and before filterWindow() is first called, since that call
    // creates the window and loads its colours.
    programWindows.themes().CurrentThemeName = themes[0].Name;
    expectColours(programWindows.filterWindow(), themes[0]);
    // Then every theme the main window applies.
    programWindows.updateTheme(themes[1]);
    // The second theme was not added to the store, so its colours can only have come through
    // updateTheme().
    expectColours(programWindows.filterWindow(), themes[1]);
}

} // namespace
