/*
 * Turns the build's server and key options into values and appends paths to the server's URL.
 */
#include "updateserver.h"

QUrl configuredUpdateServer()
{
    return QUrl(QStringLiteral(SENTREL_UPDATE_BASE_URL));
}

QByteArray publisherPublicKey()
{
    return QByteArrayLiteral(SENTREL_UPDATE_PUBLIC_KEY);
}

QUrl updateServerUrl(const QUrl &base, const QString &path)
{
    QUrl url = base;
    QString basePath = base.path();
    // Avoids a double slash: a base path "/q4/" with "/donate.html" gives "/q4/donate.html".
    if (basePath.endsWith(QLatin1Char('/')))
        basePath.chop(1);
    url.setPath(basePath + path);
    return url;
}

QUrl updateServerUrl(const QString &path)
{
    return updateServerUrl(configuredUpdateServer(), path);
}
