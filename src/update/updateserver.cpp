#include "updateserver.h"

QUrl updateServerUrl(const QString &path)
{
    QUrl url(QStringLiteral(SENTREL_UPDATE_BASE_URL));
    url.setPath(url.path() + path);
    return url;
}
