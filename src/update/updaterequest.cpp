/*
 * Builds the requests to the update server and decides which redirects their replies may follow.
 * The request's redirect policy makes a reply wait for approval, so each reply needs
 * followSameOriginRedirects() to get past a redirect.
 */
#include "updaterequest.h"

#include <QNetworkReply>

QNetworkRequest updateRequest(const QUrl &url, std::chrono::milliseconds inactivity)
{
    QNetworkRequest request(url);
    // Setting this header by hand also turns off Qt's automatic decompression.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setTransferTimeout(static_cast<int>(inactivity.count()));
    request.setAttribute(
        QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(
        QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    return request;
}

namespace {

constexpr int HttpPort = 80;
constexpr int HttpsPort = 443;

int portOf(const QUrl &url)
{
    // The scheme's default stands in for a missing port, so an https URL without a port equals one
    // with 443.
    return url.port(url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
            ? HttpsPort
            : HttpPort);
}

} // namespace

bool sameOrigin(const QUrl &from, const QUrl &to)
{
    return from.scheme().compare(to.scheme(), Qt::CaseInsensitive) == 0
        && from.host().compare(to.host(), Qt::CaseInsensitive) == 0 && portOf(from) == portOf(to);
}

void followSameOriginRedirects(QNetworkReply &reply)
{
    // A target may be relative, so it is resolved against the reply's current URL before the
    // comparison.
    QObject::connect(&reply, &QNetworkReply::redirected, &reply, [&reply](const QUrl &target) {
        // Every hop is measured against the URL first asked for.
        if (sameOrigin(reply.request().url(), reply.url().resolved(target)))
            emit reply.redirectAllowed();
        else
            reply.abort();
    });
}
