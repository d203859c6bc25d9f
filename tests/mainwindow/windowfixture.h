#pragma once

#include "../listviews/fakepopupmenu.h"
#include "common/fakeopenfiledialog.h"
#include "common/fakeprocessstart.h"
#include "common/fakeprompts.h"
#include "common/fakeupdatecheck.h"
#include "common/fakewindowopener.h"
#include "common/settingsreset.h"
#include "engine/settingsstore.h"
#include "mainwindow/mainwindow.h"
#include "platform/installer.h"
#include "platform/processexit.h"
#include "query/queryengine.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

// Records the end of the process instead of ending it.
class FakeProcessExit final : public ProcessExit {
public:
    void exitProcess() override { ++calls; }
    int calls = 0;
};

// Answers as told instead of verifying and starting an installer.
class FakeInstallerStart final : public InstallerStart {
public:
    bool startVerified(const QString &installerPath) override
    {
        checkedPaths.append(installerPath);
        return answer;
    }
    bool answer = false;
    QStringList checkedPaths;
};

// Main windows over fakes of the outside world, each test on an empty settings store.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        forgetAllSettings();
        // No update check unless a test asks for one.
        MasterQuery::saveSetting(QStringLiteral("AutoUpdate"), QStringLiteral("0"));
    }

    MainWindowServices services()
    {
        return {prompts, processStart, openFileDialog, popupMenus, processExit, installerStart,
            updateCheck, windows};
    }

    // Constructed and started, not yet shown.
    std::unique_ptr<MainWindow> openWindow()
    {
        auto window = std::make_unique<MainWindow>(services());
        window->start();
        return window;
    }

    // Shown and laid out, as after the first show.
    std::unique_ptr<MainWindow> showWindow()
    {
        auto window = openWindow();
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    // A missing control ends the one test with a failure (Google Test reports the
    // exception) rather than the whole binary on a null reference.
    template<typename T> T &control(MainWindow &window, const QString &name)
    {
        T *found = window.findChild<T *>(name);
        if (!found)
            throw std::runtime_error("no control " + name.toStdString());
        return *found;
    }

    static void setTimeouts(MainWindow &window, int masterMs, int serverMs)
    {
        QueryEngine::Config config = window.engine().config();
        config.masterTimeoutMs = masterMs;
        config.serverTimeoutMs = serverMs;
        window.engine().setConfig(config);
    }

    static QString stored(const QString &key)
    {
        return MasterQuery::setting(key, QStringLiteral("<missing>"));
    }

    FakePrompts prompts;
    FakeProcessStart processStart;
    FakeOpenFileDialog openFileDialog;
    FakePopupMenuHost popupMenus;
    FakeProcessExit processExit;
    FakeInstallerStart installerStart;
    FakeUpdateCheck updateCheck;
    FakeWindowOpener windows;
};
