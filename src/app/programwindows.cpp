#include "programwindows.h"

#include "mainwindow/mainwindow.h"

void ProgramWindows::showWindow(WindowId) { }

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
