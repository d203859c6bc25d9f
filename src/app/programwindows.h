#pragma once

#include "dialogs/windowhost.h"

class MainWindow;

// The program's windows: the main window, given once it exists, and every other window,
// created on first use and kept until the shut-down unloads them.
class ProgramWindows final : public WindowHost {
public:
    void setMainWindow(MainWindow &mainWindow) { m_mainWindow = &mainWindow; }

    void showWindow(WindowId window) override;
    void applyLanguage(int languageIndex) override;
    void applyTheme() override;
    void rebuildDisplayedLists() override;
    void unloadOtherWindows() override;

private:
    MainWindow *m_mainWindow = nullptr;
};
