#pragma once

#include <QString>
#include <QUrl>

// A path on the update web server, whose base URL (https) is a build option.
QUrl updateServerUrl(const QString &path);
