#include "programwindows.h"

#include "dialogs/options/optionsdialog.h"
#include "mainwindow/mainwindow.h"

ProgramWindows::ProgramWindows(
    Prompts &prompts, OpenFileDialog &openFileDialog, UpdateCheck &updateCheck)
    : m_prompts(prompts)
    , m_openFileDialog(openFileDialog)
    , m_updateCheck(updateCheck)
{
}

void ProgramWindows::showWindow(WindowId window)
{
    if (window == WindowId::Options)
        showOptions();
}

void ProgramWindows::showOptions()
{
    OptionsDialog dialog({*this, m_prompts, m_openFileDialog, m_updateCheck}, m_mainWindow);
    dialog.Form_Load();
    dialog.exec();
}

void ProgramWindows::applyLanguage(int languageIndex)
{
    m_mainWindow->UpdateLanguage(languageIndex);
}

void ProgramWindows::applyTheme()
{
    m_mainWindow->LoadThemesFromFile();
}

void ProgramWindows::updateTheme(const ThemeRecord &theme)
{
    m_mainWindow->UpdateTheme(theme);
}

// The filter window's UpdateTheme(frmBack, lstBack, lstFore, txtBack, txtFore) is called here
// once the filter window exists; it creates the window on first use.
void ProgramWindows::updateFilterTheme(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) { }

void ProgramWindows::rebuildDisplayedLists() { }

void ProgramWindows::unloadOtherWindows() { }
