#include "programwindows.h"

#include "dialogs/favourites/favouriteswindow.h"
#include "mainwindow/mainwindow.h"
#include "query/queryengine.h"

ProgramWindows::ProgramWindows(PopupMenuHost &popupMenus, Prompts &prompts)
    : m_popupMenus(popupMenus)
    , m_prompts(prompts)
{
}

ProgramWindows::~ProgramWindows()
{
    delete m_filterWindow.data();
}

void ProgramWindows::setMainWindow(MainWindow &mainWindow)
{
    m_mainWindow = &mainWindow;
    mainWindow.engine().setFilterStore(&m_filterStore);
}

FilterWindow &ProgramWindows::filterWindow()
{
    if (!m_filterWindow)
        m_filterWindow = new FilterWindow({*this, m_popupMenus}, m_mainWindow);
    return *m_filterWindow;
}

void ProgramWindows::showWindow(WindowId window)
{
    switch (window) {
    case WindowId::Filters: {
        FilterWindow &filters = filterWindow();
        filters.show();
        filters.raise();
        filters.activateWindow();
        break;
    }
    case WindowId::Favourites: showFavourites(); break;
    default: break;
    }
}

void ProgramWindows::showFavourites()
{
    // Created at each opening, so every opening reads the file again.
    FavouritesWindow favourites({m_popupMenus, m_prompts, m_protectedText}, m_mainWindow);
    favourites.exec();
}

void ProgramWindows::applyLanguage(int languageIndex)
{
    // The filter window keeps the language of its creation.
    m_mainWindow->UpdateLanguage(languageIndex);
}

void ProgramWindows::applyTheme() { }

void ProgramWindows::rebuildDisplayedLists(RebuiltLists lists)
{
    QueryEngine &engine = m_mainWindow->engine();
    engine.UpdateServerList();
    if (lists == RebuiltLists::ServerAndPlayerLists)
        engine.UpdatePlayerList();
}

void ProgramWindows::unloadOtherWindows()
{
    if (m_filterWindow)
        m_filterWindow->unload();
}

int ProgramWindows::FilterWindowStore::chkIncludeEmpty() const
{
    return m_windows.filterWindow().chkIncludeEmpty();
}

int ProgramWindows::FilterWindowStore::chkIncludeFull() const
{
    return m_windows.filterWindow().chkIncludeFull();
}

int ProgramWindows::FilterWindowStore::chkIncludePassworded() const
{
    return m_windows.filterWindow().chkIncludePassworded();
}

int ProgramWindows::FilterWindowStore::chkMaxPing() const
{
    return m_windows.filterWindow().chkMaxPing();
}

QString ProgramWindows::FilterWindowStore::txtMaxPing() const
{
    return m_windows.filterWindow().txtMaxPing();
}

QList<FilterRow> ProgramWindows::FilterWindowStore::filterRows() const
{
    return m_windows.filterWindow().filterRows();
}
