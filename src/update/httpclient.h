#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

// A synchronous fetch of a URL's body, directly or through a named proxy.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    // Empty: connect directly, ignoring any proxy of the environment. Otherwise "host" or
    // "host:port" of an HTTP proxy (port 80 when none is given).
    virtual void setProxy(const QString &proxy) = 0;
    virtual QString proxy() const = 0;

    // The body of a 2xx answer; nothing on any failure: no connection, a bad proxy text, a
    // non-2xx status, a body over the size cap, a stall or an overrun of the deadline.
    virtual std::optional<QByteArray> fetch(const QUrl &url) = 0;
};
