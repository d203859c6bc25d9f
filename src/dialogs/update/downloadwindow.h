#pragma once

#include "localisation/updatetexts.h"

#include <QDialog>
#include <QUrl>

#include <functional>

class Downloader;
class ProgressBar;
class Prompts;
class QLabel;
class QNetworkAccessManager;
class QPushButton;

// frmDownload, modal: downloads the offered installer and its signature into the data
// folder, under their download names beside the saved installer (which the start-up
// replaces only once they verify), with progress; on success it runs onDownloaded (which tells
// the main window, setDownloadedUpdate) and closes. An error is shown in a box; Cancel and the
// close box abandon the transfer quietly.
class DownloadWindow final : public QDialog {
    Q_OBJECT
public:
    struct Setup {
        QNetworkAccessManager &network;
        Prompts &prompts;
        QUrl updateServer;
        QString offeredVersion;
        QString installerPath; // the saved installer; the download goes beside it
        std::function<void()> onDownloaded;
    };

    explicit DownloadWindow(Setup setup, QWidget *parent = nullptr);
    ~DownloadWindow() override;

    void ApplyLanguage(int languageIndex);
    void ApplyThemeColours(uint32_t frmBack, uint32_t prbBack, uint32_t prbFore);

    // Cancel, the close box and the shut-down: the transfer is abandoned quietly.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Form_Load();
    void cmdCancel_Click();
    void Downloader1_DownloadProgress(qint64 CurBytes, qint64 MaxBytes, const QString &SaveFile);
    void Downloader1_DownloadError(const QString &SaveFile);
    void Downloader1_DownloadComplete(qint64 MaxBytes, const QString &SaveFile);

    Setup m_setup;
    DownloadTexts m_texts;
    ProgressBar *prgBar = nullptr;
    QLabel *lblProgress = nullptr;
    QPushButton *cmdCancel = nullptr;
    Downloader *Downloader1 = nullptr;
    bool m_started = false;
};
