#pragma once

#include "dialogs/filters/filterwindow.h"
#include "dialogs/windowhost.h"
#include "engine/protectedtext.h"
#include "query/filterstore.h"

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
// is created for each opening and gone when it closes.
class ProgramWindows final : public WindowHost {
public:
    explicit ProgramWindows(const ProgramWindowServices &services);
    ~ProgramWindows();

    // Also makes the filter window the engine's filter store.
    void setMainWindow(MainWindow &mainWindow);

    void showWindow(WindowId window) override;
    void applyLanguage(int languageIndex) override;
    void applyTheme() override;
    void updateTheme(const ThemeRecord &theme) override;
    void updateFilterTheme(uint32_t frmBack, uint32_t lstBack, uint32_t lstFore, uint32_t txtBack,
        uint32_t txtFore) override;
    ThemeStore &themes() override { return m_themes; }
    void rebuildDisplayedLists(RebuiltLists lists) override;
    void unloadOtherWindows() override;

    // The filter window, created and loaded (hidden) on its first access.
    FilterWindow &filterWindow();

private:
    // The engine reads the filters through this; the first read creates the window.
    class FilterWindowStore final : public FilterStore {
    public:
        explicit FilterWindowStore(ProgramWindows &windows)
            : m_windows(windows)
        {
        }
        int chkIncludeEmpty() const override;
        int chkIncludeFull() const override;
        int chkIncludePassworded() const override;
        int chkMaxPing() const override;
        QString txtMaxPing() const override;
        QList<FilterRow> filterRows() const override;

    private:
        ProgramWindows &m_windows;
    };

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
    FilterWindowStore m_filterStore{*this};
};
