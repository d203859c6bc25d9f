#pragma once

#include <QNetworkRequest>
#include <QUrl>

#include <chrono>

class QNetworkReply;

// A request to the update server: always from the server, never from a cache, ended when no
// byte moves for the given time, and asking for the stored bytes as they are (identity), so
// that what is kept is what the publisher signed and what Content-Length counts.
QNetworkRequest updateRequest(const QUrl &url, std::chrono::milliseconds inactivity);

// Whether a redirect from one URL to the other stays on the same scheme, host and port.
bool sameOrigin(const QUrl &from, const QUrl &to);

// Follows a redirect of a reply to an update request only when it stays on the same scheme,
// host and port; any other aborts the reply.
void followSameOriginRedirects(QNetworkReply &reply);
