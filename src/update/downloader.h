#pragma once

#include <QObject>
#include <QPointer>
#include <QSaveFile>
#include <QUrl>

#include <chrono>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

// Downloads one URL at a time into a file, with progress, error and completion events on
// the window thread. The file is written through QSaveFile and replaced only by a whole,
// successful transfer: a network error, a status other than 2xx, a server that names no
// size, a transfer cut short, one larger than the cap (refused as soon as its stated size
// arrives), a redirect off the server, no byte for the inactivity limit or a failed write
// raise DownloadError and leave any existing file as it was. Abandoning a transfer raises
// nothing.
class Downloader final : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 MaxDownloadSize = qint64(256) * 1024 * 1024;
    static constexpr std::chrono::milliseconds InactivityLimit{15000};

    explicit Downloader(QNetworkAccessManager &network, QObject *parent = nullptr,
        std::chrono::milliseconds inactivityLimit = InactivityLimit);
    ~Downloader() override;

    void BeginDownload(const QUrl &url, const QString &SaveFile);
    void abandon();

signals:
    void DownloadProgress(qint64 CurBytes, qint64 MaxBytes, const QString &SaveFile);
    void DownloadError(const QString &SaveFile);
    void DownloadComplete(qint64 MaxBytes, const QString &SaveFile);

private:
    void headersArrived();
    void readArrived();
    void progressed(qint64 received, qint64 total);
    void finished();
    void fail();

    QNetworkAccessManager &m_network;
    std::chrono::milliseconds m_inactivityLimit;
    QPointer<QNetworkReply> m_reply;
    std::unique_ptr<QSaveFile> m_file;
    QString m_saveFile;
    qint64 m_written = 0;
    bool m_failed = false;
};
