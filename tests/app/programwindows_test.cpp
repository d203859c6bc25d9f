#include "app/programwindows.h"
#include "common/fakeoutside.h"
#include "common/fakeregistry.h"
#include "dialogs/filters/filterwindow.h"
#include "engine/datafolder.h"
#include "engine/themes.h"
#include "listviews/listview.h"
#include "mainwindow/windowfixture.h"
#include "query/queryengine.h"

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

// The program's host over a main window: the windows it opens take the current theme.
class ProgramWindowsTest : public WindowTest {
protected:
    void TearDown() override { QFile::remove(dataFilePath(ThemesFileName)); }

    // Runs inspect on the modal window once it shows, then closes it with its close box.
    static void whenModal(std::function<void(QWidget &)> inspect)
    {
        auto *timer = new QTimer(qApp);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, inspect] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                inspect(*modal);
                modal->close();
                timer->deleteLater();
            }
        });
        timer->start(10);
    }

    // The main window over the program's host, started.
    std::unique_ptr<MainWindow> openProgram(ProgramWindows &programWindows)
    {
        auto window = std::make_unique<MainWindow>(MainWindowServices{prompts, processStart,
            openFileDialog, popupMenus, processExit, installerStart, updateCheck, programWindows});
        programWindows.setMainWindow(*window);
        window->start();
        return window;
    }

    ProgramWindowServices programServices()
    {
        return {prompts, popupMenus, processStart, openFileDialog, updateCheck, registry, webPages,
            sound, network, QUrl(QStringLiteral("http://127.0.0.1:1")), [] { return QString(); }};
    }

    static int resetsOf(MainWindow &window, const char *list, const std::function<void()> &act)
    {
        int resets = 0;
        ListModel &model = window.findChild<ListView *>(QString::fromLatin1(list))->model();
        const QMetaObject::Connection counting
            = QObject::connect(&model, &QAbstractItemModel::modelReset, [&resets] { ++resets; });
        act();
        QObject::disconnect(counting);
        return resets;
    }

    FakeRegistry registry;
    FakeWebPages webPages;
    FakeSoundPlayer sound;
    QNetworkAccessManager network;
};

TEST_F(ProgramWindowsTest, OptionsAndAboutOpenInTheCurrentThemeAndOptionsReachTheNextQuery)
{
    ThemeStore saved;
    saved.Themes = {
        {QStringLiteral("Green"), 0x0000FF00, 0, 0, 0x00FFFFFF, 0, 1, 0xFF000000, 0xFF000000, 1}};
    ASSERT_TRUE(WriteThemesFile(dataFilePath(ThemesFileName), saved, QStringLiteral("Green")));
    ProgramWindows programWindows(
        {prompts, popupMenus, processStart, openFileDialog, updateCheck, registry, webPages, sound,
            network, QUrl(QStringLiteral("http://127.0.0.1:1")), [] { return QString(); }});
    MainWindow window({prompts, processStart, openFileDialog, popupMenus, processExit,
        installerStart, updateCheck, programWindows});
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
        auto *speed = modal.findChild<QComboBox *>(QStringLiteral("cmbSpeed"));
        speed->setCurrentIndex(0);
        emit speed->activated(0);
        modal.findChild<QLineEdit *>(QStringLiteral("txtStartPort"))
            ->setText(QStringLiteral("12000"));
        modal.findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
    });
    programWindows.showWindow(WindowId::Options);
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
    EXPECT_EQ(window->findChild<FilterWindow *>(), nullptr);
    EXPECT_EQ(window->engine().filterStore().chkIncludeEmpty(), 1);
    FilterWindow *filters = window->findChild<FilterWindow *>();
    ASSERT_NE(filters, nullptr);
    EXPECT_FALSE(filters->isVisible());
    EXPECT_EQ(&programWindows.filterWindow(), filters);

    QCheckBox *empty = filters->findChild<QCheckBox *>(QStringLiteral("chkIncludeEmpty"));
    QCheckBox *full = filters->findChild<QCheckBox *>(QStringLiteral("chkIncludeFull"));
    EXPECT_EQ(resetsOf(*window, "lstServerList", [&] { empty->click(); }), 1);
    EXPECT_EQ(window->engine().filterStore().chkIncludeEmpty(), 0);
    EXPECT_EQ(resetsOf(*window, "lstPlayerList", [&] { empty->click(); }), 0);
    EXPECT_EQ(resetsOf(*window, "lstPlayerList", [&] { full->click(); }), 1);

    control<QPushButton>(*window, QStringLiteral("cmdFilters")).click();
    EXPECT_TRUE(filters->isVisible());
    EXPECT_TRUE(filters->isWindow());
    filters->close();
    EXPECT_FALSE(filters->isVisible());
    programWindows.showWindow(WindowId::Filters);
    EXPECT_EQ(window->findChild<FilterWindow *>(), filters);
    EXPECT_TRUE(filters->isVisible());

    programWindows.unloadOtherWindows();
    EXPECT_FALSE(filters->isVisible());
    EXPECT_EQ(stored(QStringLiteral("FiColumnWidth0")), "130");
}

TEST_F(ProgramWindowsTest, TheEditorsOpenInTheCurrentTheme)
{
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

} // namespace
