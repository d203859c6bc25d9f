#include "app/programwindows.h"

#include "common/fakeoutside.h"
#include "common/fakeregistry.h"
#include "dialogs/filters/filterwindow.h"
#include "listviews/listview.h"
#include "mainwindow/windowfixture.h"
#include "query/queryengine.h"

#include <QApplication>
#include <QCheckBox>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The main window with the program's own window host, as the program assembles them.
class ProgramWindowsTest : public WindowTest {
protected:
    std::unique_ptr<MainWindow> openProgram()
    {
        MainWindowServices withProgram = services();
        auto window = std::make_unique<MainWindow>(
            MainWindowServices{withProgram.prompts, withProgram.processStart,
                withProgram.openFileDialog, withProgram.popupMenus, withProgram.processExit,
                withProgram.installerVerifier, withProgram.updateCheck, program});
        program.setMainWindow(*window);
        window->start();
        return window;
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

    QNetworkAccessManager network;
    FakeRegistry registry;
    FakeWebPages webPages;
    FakeSoundPlayer sound;
    ProgramWindows program{{prompts, popupMenus, processStart, registry, webPages, sound, network,
        QUrl(), [] { return QString(); }}};
};

TEST_F(ProgramWindowsTest, TheEngineReadsTheFilterWindowCreatedOnItsFirstRead)
{
    auto window = openProgram();
    EXPECT_EQ(window->findChild<FilterWindow *>(), nullptr);
    EXPECT_EQ(window->engine().filterStore().chkIncludeEmpty(), 1);
    FilterWindow *filters = window->findChild<FilterWindow *>();
    ASSERT_NE(filters, nullptr);
    EXPECT_FALSE(filters->isVisible());
    EXPECT_EQ(&program.filterWindow(), filters);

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
    program.showWindow(WindowId::Filters);
    EXPECT_EQ(window->findChild<FilterWindow *>(), filters);
    EXPECT_TRUE(filters->isVisible());

    program.unloadOtherWindows();
    EXPECT_FALSE(filters->isVisible());
    EXPECT_EQ(stored(QStringLiteral("FiColumnWidth0")), "130");
}

TEST_F(ProgramWindowsTest, TheFavouritesButtonOpensTheModalEditor)
{
    auto window = openProgram();
    QString shown;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            shown = modal->objectName();
            modal->findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click();
        }
    });
    closer.start(10);
    control<QPushButton>(*window, QStringLiteral("cmdOrganise")).click();
    EXPECT_EQ(shown, "frmFavourites");
}

} // namespace
