#pragma once

#include "httpclient.h"

#include <QNetworkAccessManager>

#include <chrono>

// The HTTP client over QNetworkAccessManager. A fetch runs a local event loop that takes no
// user input until the answer, a failure or the time-outs end it.
class NetworkHttpClient final : public HttpClient {
public:
    struct Limits {
        std::chrono::milliseconds inactivity{4000}; // no byte moved for this long: failure
        std::chrono::milliseconds deadline{8000}; // the whole fetch
        qint64 maxBodyBytes = 1024;
    };

    NetworkHttpClient();
    explicit NetworkHttpClient(const Limits &limits);

    void setProxy(const QString &proxy) override;
    QString proxy() const override { return m_proxy; }
    std::optional<QByteArray> fetch(const QUrl &url) override;

private:
    Limits m_limits;
    QString m_proxy;
    QNetworkAccessManager m_manager;
};
