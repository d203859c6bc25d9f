/*
 * Creates the program's other windows on demand, colours them and closes them at shut-down. The
 * modal windows are locals of their show functions, and a QPointer set before exec() lets the rest
 * of the class find an open one; it turns null by itself when the local is destroyed. The filter
 * window alone is allocated on the heap and outlives its showing. setMainWindow has to run first,
 * because the other methods use the main window as parent or call into it.
 */
#include "programwindows.h"

#include "dialogs/about/aboutbox.h"
#include "dialogs/favourites/favouriteswindow.h"
#include "dialogs/options/optionsdialog.h"
#include "dialogs/update/downloadwindow.h"
#include "dialogs/update/updateoffer.h"
#include "engine/datafolder.h"
#include "mainwindow/mainwindow.h"
#include "platform/installer.h"
#include "query/queryengine.h"

ProgramWindows::ProgramWindows(const ProgramWindowServices &services)
    : m_services(services)
{
}

ProgramWindows::~ProgramWindows()
{
    // The main window is the parent and may already have deleted the filter window; the QPointer
    // is null then and the delete does nothing. If the window still exists it must go now, since
    // its filtersChanged handler captures this object.
    delete m_filterWindow.data();
}

void ProgramWindows::setMainWindow(MainWindow &mainWindow)
{
    // Stored before the source is handed over, because reading the source can create the filter
    // window, which takes this pointer as its parent.
    m_mainWindow = &mainWindow;
    // Read once per rebuild and once per reply; the first read creates the window.
    mainWindow.engine().setFilterSource([this] { return filterWindow().filterSettings(); });
}

FilterWindow &ProgramWindows::filterWindow()
{
    if (!m_filterWindow) {
        m_filterWindow
            = new FilterWindow({m_services.popupMenus, m_services.prompts}, m_mainWindow);
        // The filter window is both sender and context, so the connection ends with it.
        QObject::connect(m_filterWindow, &FilterWindow::filtersChanged, m_filterWindow,
            [this](RebuiltLists lists) { rebuildDisplayedLists(lists); });
        // The last step of its load: the current theme.
        for (const ThemeRecord &theme : m_themes.currentThemes())
            m_filterWindow->UpdateTheme(theme);
    }
    return *m_filterWindow;
}

void ProgramWindows::showWindow(WindowId window)
{
    switch (window) {
    case WindowId::About: showAbout(); break;
    case WindowId::UpdateOffer: showUpdateOffer(); break;
    case WindowId::Download:
        // An open offer becomes the owner, because its callback asks for the download from inside
        // the offer's own exec(). The cast gives both branches a common type, as the two window
        // classes do not convert to each other.
        showDownload(m_updateOffer ? static_cast<QWidget *>(m_updateOffer.data()) : m_mainWindow);
        break;
    case WindowId::Options: showOptions(); break;
    case WindowId::Filters: {
        // The window is not modal and may already be visible behind others, where show() alone
        // would change nothing.
        FilterWindow &filters = filterWindow();
        filters.show();
        filters.raise();
        filters.activateWindow();
        break;
    }
    case WindowId::Favourites: showFavourites(); break;
    }
}

void ProgramWindows::showFavourites()
{
    // Created at each opening, so every opening reads the file again.
    FavouritesWindow favourites(
        {m_services.popupMenus, m_services.prompts, m_protectedText}, m_mainWindow);
    m_favourites = &favourites;
    for (const ThemeRecord &theme : m_themes.currentThemes())
        favourites.colourFromTheme(theme.frmBack, theme.lstBack, theme.lstFore);
    favourites.exec();
}

// The modal windows live for one showing; the pointer lets the shut-down reach one that
// is open (the shut-down can start inside its exec()).
void ProgramWindows::showAbout()
{
    AboutBox about({m_services.processStart, m_services.prompts, m_services.registry,
                       m_services.webPages, m_services.sound, m_services.updateServer},
        m_mainWindow);
    m_about = &about;
    for (const ThemeRecord &theme : m_themes.currentThemes())
        about.ApplyThemeColours(theme.frmBack);
    about.exec();
}

void ProgramWindows::showOptions()
{
    OptionsDialog options(
        {*this, m_services.prompts, m_services.openFileDialog, m_services.updateCheck},
        m_mainWindow);
    m_options = &options;
    options.Form_Load();
    options.exec();
    // Apply and OK may have changed Speed and StartPort; no query runs while it is open.
    m_mainWindow->applyQuerySettings();
}

void ProgramWindows::showUpdateOffer()
{
    // The callback goes through showWindow, which finds m_updateOffer set by then and so parents
    // the download to this offer.
    UpdateOffer offer(
        m_services.offeredVersion(), [this] { showWindow(WindowId::Download); }, m_mainWindow);
    m_updateOffer = &offer;
    for (const ThemeRecord &theme : m_themes.currentThemes())
        offer.ApplyThemeColours(theme.frmBack);
    offer.exec();
}

void ProgramWindows::showDownload(QWidget *owner)
{
    DownloadWindow download(
        {m_services.downloadNetwork, m_services.prompts, m_services.updateServer,
            m_services.offeredVersion(), dataFilePath(InstallerFileName),
            [this] { m_mainWindow->setDownloadedUpdate(); }},
        owner);
    m_download = &download;
    for (const ThemeRecord &theme : m_themes.currentThemes())
        download.ApplyThemeColours(theme.frmBack, theme.prbBack, theme.prbFore);
    download.exec();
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

void ProgramWindows::updateFilterTheme(const ThemeRecord &theme)
{
    // If this access creates the window, it gets the current theme first and the passed one
    // second, so a preview still wins.
    filterWindow().UpdateTheme(theme);
}

void ProgramWindows::rebuildDisplayedLists(RebuiltLists lists)
{
    // The new filters are not passed along: the engine reads them back through the source
    // installed by setMainWindow.
    QueryEngine &engine = m_mainWindow->engine();
    engine.UpdateServerList();
    if (lists == RebuiltLists::ServerAndPlayerLists)
        engine.UpdatePlayerList();
}

// The order the windows are unloaded in: About, the colour picker, Download, Filters,
// Options, the offer, Favourites.
void ProgramWindows::unloadOtherWindows()
{
    // reject() only ends a modal window's exec(); the object is destroyed later, when its show
    // function returns.
    if (m_about)
        m_about->reject();
    if (m_options)
        m_options->unloadColourPicker();
    // Comes before the offer, which may own the download and have its exec() running underneath.
    if (m_download)
        m_download->reject();
    if (m_filterWindow)
        m_filterWindow->unload();
    if (m_options)
        m_options->reject();
    if (m_updateOffer)
        m_updateOffer->reject();
    if (m_favourites)
        m_favourites->reject();
}
