#include "app/programwindows.h"
#include "common/fakeoutside.h"
#include "common/fakeregistry.h"
#include "engine/datafolder.h"
#include "engine/themes.h"
#include "mainwindow/windowfixture.h"
#include "query/queryengine.h"

#include <QApplication>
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
        {prompts, processStart, openFileDialog, updateCheck, registry, webPages, sound, network,
            QUrl(QStringLiteral("http://127.0.0.1:1")), [] { return QString(); }});
    MainWindow window({prompts, processStart, openFileDialog, popupMenus, processExit, verifier,
        updateCheck, programWindows});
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

} // namespace
