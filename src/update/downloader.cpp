/*
 * Streams one HTTP reply into a QSaveFile, which replaces the target only on commit. BeginDownload
 * drops any running transfer and connects the new reply; readArrived writes what has come, and
 * finished takes the rest, checks the whole and commits. Failures meet in fail(), whose m_failed
 * flag also tells a caller further up the stack to stop.
 */
#include "downloader.h"

#include "updaterequest.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

qint64 statedTotal(const QNetworkReply &reply)
{
    // A missing or unreadable length becomes 0, which passes the cap checks but is refused in
    // finished().
    bool ok = false;
    const qint64 total = reply.header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
    return ok ? total : 0;
}

bool statusOk(const QNetworkReply &reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 200 && status < 300;
}

} // namespace

Downloader::Downloader(
    QNetworkAccessManager &network, QObject *parent, std::chrono::milliseconds inactivityLimit)
    : QObject(parent)
    , m_network(network)
    , m_inactivityLimit(inactivityLimit)
{
}

Downloader::~Downloader()
{
    abandon();
}

void Downloader::BeginDownload(const QUrl &url, const QString &SaveFile)
{
    abandon();
    m_saveFile = SaveFile;
    m_written = 0;
    m_failed = false;
    m_file = std::make_unique<QSaveFile>(SaveFile);
    m_reply = m_network.get(updateRequest(url, m_inactivityLimit));
    followSameOriginRedirects(*m_reply);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &Downloader::headersArrived);
    connect(m_reply, &QNetworkReply::readyRead, this, &Downloader::readArrived);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &Downloader::progressed);
    connect(m_reply, &QNetworkReply::finished, this, &Downloader::finished);
}

// Qt's abort() emits the reply's error and finished signals at once: disconnect first.
void Downloader::abandon()
{
    if (m_reply) {
        // The member is cleared first, so nothing reached from here sees a reply being torn down.
        // deleteLater is needed because this can run inside one of the reply's own signals.
        QNetworkReply *reply = m_reply;
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    if (m_file) {
        m_file->cancelWriting();
        m_file.reset();
    }
}

// A redirect's headers come first; they state nothing about the installer.
void Downloader::headersArrived()
{
    if (m_failed || !m_reply || !statusOk(*m_reply))
        return;
    if (statedTotal(*m_reply) > MaxDownloadSize)
        fail();
}

void Downloader::readArrived()
{
    if (m_failed || !m_reply)
        return;
    if (!statusOk(*m_reply) || statedTotal(*m_reply) > MaxDownloadSize) {
        fail();
        return;
    }
    // Opened on the first read of an accepted answer, so a refused status or size never opens the
    // file.
    if (!m_file->isOpen() && !m_file->open(QIODevice::WriteOnly)) {
        fail();
        return;
    }
    const QByteArray data = m_reply->readAll();
    m_written += data.size();
    // Counts the bytes really received, which holds the cap even when no size was stated.
    if (m_written > MaxDownloadSize || m_file->write(data) != data.size())
        fail();
}

void Downloader::progressed(qint64 received, qint64 total)
{
    if (m_failed || total <= 0)
        return;
    emit DownloadProgress(received, total, m_saveFile);
}

void Downloader::finished()
{
    if (!m_reply || m_failed)
        return;
    // Writes what is still buffered; this may itself fail and have raised the error already, hence
    // the second test.
    readArrived();
    if (m_failed)
        return;
    const qint64 total = statedTotal(*m_reply);
    // With 1000 bytes stated and 900 written, the transfer is cut short and ends in DownloadError.
    const bool whole = m_reply->error() == QNetworkReply::NoError && statusOk(*m_reply) && total > 0
        && m_written == total && m_file->isOpen();
    if (!whole || !m_file->commit()) {
        fail();
        return;
    }
    m_reply->deleteLater();
    m_reply = nullptr;
    m_file.reset();
    // The window may unload this downloader from the event: nothing runs after it.
    const QString saveFile = m_saveFile;
    emit DownloadComplete(total, saveFile);
}

void Downloader::fail()
{
    m_failed = true;
    abandon();
    // A local copy, because a handler may start another download, which overwrites m_saveFile, or
    // delete this object.
    const QString saveFile = m_saveFile;
    emit DownloadError(saveFile);
}
