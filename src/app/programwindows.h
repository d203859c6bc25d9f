#pragma once

#include "dialogs/windowhost.h"

#include <QPointer>
#include <QUrl>

#include <functional>

class AboutBox;
class DownloadWindow;
class MainWindow;
class ProcessStart;
class Prompts;
class QNetworkAccessManager;
class Registry;
class SoundPlayer;
class UpdateOffer;
class QWidget;
class WebPages;

// The outside world as the other windows reach it.
struct ProgramWindowServices {
    Prompts &prompts;
    ProcessStart &processStart;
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
// created on first use and kept until the shut-down unloads them.
class ProgramWindows final : public WindowHost {
public:
    explicit ProgramWindows(const ProgramWindowServices &services);
    ~ProgramWindows();

    void setMainWindow(MainWindow &mainWindow) { m_mainWindow = &mainWindow; }

    void showWindow(WindowId window) override;
    void applyLanguage(int languageIndex) override;
    void applyTheme() override;
    void rebuildDisplayedLists() override;
    void unloadOtherWindows() override;

private:
    void showAbout();
    void showUpdateOffer();
    void showDownload(QWidget *owner);

    ProgramWindowServices m_services;
    MainWindow *m_mainWindow = nullptr;
    QPointer<AboutBox> m_about;
    QPointer<UpdateOffer> m_updateOffer;
    QPointer<DownloadWindow> m_download;
};
