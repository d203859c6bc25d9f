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
    void updateTheme(const ThemeRecord &theme) override;
    void updateFilterTheme(uint32_t frmBack, uint32_t lstBack, uint32_t lstFore, uint32_t txtBack,
        uint32_t txtFore) override;
    ThemeStore &themes() override { return m_themes; }
    void rebuildDisplayedLists() override;
    void unloadOtherWindows() override;

private:
    MainWindow *m_mainWindow = nullptr;
    ThemeStore m_themes;
};
