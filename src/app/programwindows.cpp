#include "programwindows.h"

#include "mainwindow/mainwindow.h"

void ProgramWindows::showWindow(WindowId) { }

void ProgramWindows::applyLanguage(int languageIndex)
{
    m_mainWindow->UpdateLanguage(languageIndex);
}

void ProgramWindows::applyTheme() { }

void ProgramWindows::rebuildDisplayedLists() { }

void ProgramWindows::unloadOtherWindows() { }
