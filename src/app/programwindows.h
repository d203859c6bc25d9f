#pragma once

#include "controls/appearancehost.h"
#include "controls/windowopener.h"
#include "dialogs/filters/filterwindow.h"
#include "engine/protectedtext.h"

#include <QPointer>
#include <QUrl>

#include <functional>

class AboutBox;
class DownloadWindow;
class FavouritesWindow;
class MainWindow;
class OpenFileDialog;
class OptionsDialog;
class PopupMenuHost;
class ProcessStart;
class Prompts;
class QNetworkAccessManager;
class Registry;
class SoundPlayer;
class UpdateCheck;
class UpdateOffer;
class QWidget;
class WebPages;

// The outside world as the other windows reach it.
struct ProgramWindowServices {
    Prompts &prompts;
    PopupMenuHost &popupMenus;
    ProcessStart &processStart;
    OpenFileDialog &openFileDialog;
    // The main window's ProxySwitch, which the Options dialog calls when it saves.
    UpdateCheck &updateCheck;
    Registry &registry;
    WebPages &webPages;
    SoundPlayer &sound;
    // The installer's download uses the platform's connection settings, not the update
    // check's proxy choice.
    QNetworkAccessManager &downloadNetwork;
    QUrl updateServer;
    // The version the update check offered, "major.minor.revision".
    std::function<QString()> offeredVersion;
};

// The program's windows: the main window, given once it exists, and every other window,
// created on first use and kept until the shut-down unloads them. The modal Options dialog
// is created for each opening and gone when it closes. It opens windows for the main window
// and changes the windows' appearance for the Options dialog.
class ProgramWindows final : public WindowOpener, public AppearanceHost {
public:
    explicit ProgramWindows(const ProgramWindowServices &services);
    ~ProgramWindows();

    // Also makes the filter window the source of the engine's filters.
    void setMainWindow(MainWindow &mainWindow);

    void showWindow(WindowId window) override;
    void updateFilterTheme(const ThemeRecord &theme) override;
    ThemeStore &themes() override { return m_themes; }
    void unloadOtherWindows() override;

    void applyLanguage(int languageIndex) override;
    void applyTheme() override;
    void updateTheme(const ThemeRecord &theme) override;

    // The filter window, created and loaded (hidden) on its first access.
    FilterWindow &filterWindow();

private:
    // On every filter change: UpdateServerList, then (for both) UpdatePlayerList.
    void rebuildDisplayedLists(RebuiltLists lists);
    void showFavourites();
    void showOptions();
    void showAbout();
    void showUpdateOffer();
    void showDownload(QWidget *owner);

    ProgramWindowServices m_services;
    MainWindow *m_mainWindow = nullptr;
    ThemeStore m_themes;
    QPointer<AboutBox> m_about;
    QPointer<OptionsDialog> m_options;
    QPointer<UpdateOffer> m_updateOffer;
    QPointer<DownloadWindow> m_download;
    // Owned by the main window, as a tool window of it.
    QPointer<FilterWindow> m_filterWindow;
    QPointer<FavouritesWindow> m_favourites;
    ProtectedText m_protectedText;
};
