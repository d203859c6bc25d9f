#pragma once

#include "app/programwindows.h"
#include "common/fakeoutside.h"
#include "common/fakeregistry.h"
#include "engine/datafolder.h"
#include "engine/themes.h"
#include "listviews/listview.h"
#include "mainwindow/windowfixture.h"

#include <QApplication>
#include <QFile>
#include <QNetworkAccessManager>
#include <QTimer>

#include <functional>

// The program's windows over a real main window: the windows it opens take the current theme.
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
