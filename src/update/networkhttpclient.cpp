/*
 * Makes an asynchronous request synchronous by running a local event loop until the reply
 * finishes. setProxy just stores its text; fetch parses it, so a bad one shows up there as an
 * empty result. The size checks and the deadline both act by aborting the reply, which ends the
 * loop through the same finished signal as a normal answer, and one test after it decides whether
 * there is a body.
 */
#include "networkhttpclient.h"

#include "updaterequest.h"

#include <QEventLoop>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTimer>

namespace {

constexpr int DefaultProxyPort = 80;

// "host" or "host:port" (an IPv6 host in brackets); nothing when the text names no proxy.
std::optional<QNetworkProxy> namedProxy(const QString &text)
{
    // The added scheme lets QUrl do the parsing: "proxy:8080" gives host and port, "proxy" gets
    // port 80, and "proxy:8080/x" is refused for its path.
    const QUrl url(QStringLiteral("http://") + text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.path().isEmpty() || url.hasQuery()
        || url.hasFragment() || !url.userInfo().isEmpty())
        return std::nullopt;
    const int port = url.port(DefaultProxyPort);
    if (port < 1 || port > 65535)
        return std::nullopt;
    return QNetworkProxy(QNetworkProxy::HttpProxy, url.host(), static_cast<quint16>(port));
}

} // namespace

NetworkHttpClient::NetworkHttpClient()
    : NetworkHttpClient(Limits{})
{
}

NetworkHttpClient::NetworkHttpClient(const Limits &limits)
    : m_limits(limits)
{
    m_manager.setProxy(QNetworkProxy::NoProxy);
}

void NetworkHttpClient::setProxy(const QString &proxy)
{
    m_proxy = proxy;
}

std::optional<QByteArray> NetworkHttpClient::fetch(const QUrl &url)
{
    if (m_proxy.isEmpty()) {
        // Set again for each fetch, or the proxy of an earlier one would stay in force.
        m_manager.setProxy(QNetworkProxy::NoProxy);
    } else {
        const std::optional<QNetworkProxy> proxy = namedProxy(m_proxy);
        if (!proxy)
            return std::nullopt;
        m_manager.setProxy(*proxy);
    }

    QNetworkReply *reply = m_manager.get(updateRequest(url, m_limits.inactivity));
    followSameOriginRedirects(*reply);
    // Holds back what a hostile server sends beyond the cap instead of buffering it.
    reply->setReadBufferSize(m_limits.maxBodyBytes + 1);

    bool tooLarge = false;
    const auto checkSize = [&](qint64 size) {
        // The flag is set before abort(), which emits signals at once and could lead back here.
        if (size > m_limits.maxBodyBytes && !tooLarge) {
            tooLarge = true;
            reply->abort();
        }
    };
    // A stated length is refused before the body is read; the progress check below covers answers
    // that state none.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [&] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid())
            checkSize(length.toLongLong());
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
        [&](qint64 received, qint64) { checkSize(received); });

    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    deadline.start(m_limits.deadline);
    // A reply already finished will not emit the signal again, so entering the loop then would
    // leave nothing to end it. User input is held back while waiting.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    deadline.stop();

    std::optional<QByteArray> body;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!tooLarge && reply->error() == QNetworkReply::NoError && status >= 200 && status < 300) {
        QByteArray data = reply->readAll();
        // The read buffer takes one byte more than the cap, so a body that is too long can be told
        // from one that just fits.
        if (data.size() <= m_limits.maxBodyBytes)
            body = std::move(data);
    }
    // Deleted here, not later: the connected lambdas refer to locals of this call and must go
    // before it returns.
    delete reply;
    return body;
}
