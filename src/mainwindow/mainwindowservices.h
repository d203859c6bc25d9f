#pragma once

#include <QString>

#include <functional>

class InstallerVerifier;
class MainWindow;
class OpenFileDialog;
class PopupMenuHost;
class ProcessExit;
class ProcessStart;
class Prompts;

// The outside world as the main window reaches it.
struct MainWindowServices {
    Prompts &prompts;
    ProcessStart &processStart;
    OpenFileDialog &openFileDialog;
    PopupMenuHost &popupMenus;
    ProcessExit &processExit;
    InstallerVerifier &installerVerifier;
};

// The steps of start-up, shut-down and the window buttons that belong to windows and
// modules that come later (themes, proxy, update check, the other windows). Each one
// left empty does nothing; checkForUpdate left empty answers false.
struct MainWindowHooks {
    std::function<void()> loadThemesFromFile;
    std::function<void(bool isOn, const QString &proxy)> proxySwitch;
    std::function<bool()> checkForUpdate;
    // Shows the update offer modally; the download window it opens may set
    // MainWindow::DownloadedUpdate.
    std::function<void(MainWindow &)> showUpdateOffer;
    // Unloads every other window at shut-down.
    std::function<void()> unloadOtherWindows;
    std::function<void()> showFilters;
    std::function<void()> showFavourites;
    std::function<void()> showOptions;
    std::function<void()> showAbout;
};
