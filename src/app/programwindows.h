#pragma once

#include "dialogs/windowhost.h"

class MainWindow;
class OpenFileDialog;
class Prompts;
class UpdateCheck;

// The program's windows: the main window, given once it exists, and every other window,
// created on first use and kept until the shut-down unloads them. The modal Options dialog
// is created for each opening and gone when it closes.
class ProgramWindows final : public WindowHost {
public:
    ProgramWindows(Prompts &prompts, OpenFileDialog &openFileDialog, UpdateCheck &updateCheck);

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
    void showOptions();

    Prompts &m_prompts;
    OpenFileDialog &m_openFileDialog;
    UpdateCheck &m_updateCheck;
    MainWindow *m_mainWindow = nullptr;
    ThemeStore m_themes;
};
