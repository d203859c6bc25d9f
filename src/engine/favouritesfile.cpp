#include "engine/favouritesfile.h"

#include "engine/numbers.h"

#include <QFile>

namespace {

constexpr char FieldSeparator = '\x01';
constexpr qsizetype MinimumFileSize = 4;

QString latin1(QByteArrayView bytes)
{
    return QString::fromLatin1(bytes.data(), bytes.size());
}

// One line without its line end.
ServerEntry parseFavouriteLine(QByteArrayView line)
{
    ServerEntry entry;
    const qsizetype firstSeparator = line.indexOf(FieldSeparator);
    if (firstSeparator < 0)
        return entry;

    const QByteArrayView addressPart = line.first(firstSeparator);
    const qsizetype colon = addressPart.indexOf(':');
    if (colon >= 0) {
        entry.Address = latin1(addressPart.first(colon));
        const double port = LeadingNumber(latin1(addressPart.sliced(colon + 1)));
        entry.Port = toInt32(port).value_or(0);
    } else if (!addressPart.isEmpty()) {
        entry.Address = latin1(addressPart);
        entry.Port = DefaultGamePort;
    }

    const QByteArrayView rest = line.sliced(firstSeparator + 1);
    const qsizetype secondSeparator = rest.indexOf(FieldSeparator);
    if (secondSeparator < 0) {
        entry.Password = latin1(rest);
        return entry;
    }
    entry.Password = latin1(rest.first(secondSeparator));
    entry.Name = latin1(rest.sliced(secondSeparator + 1));
    return entry;
}

}

QList<ServerEntry> parseFavourites(QByteArrayView content)
{
    QList<ServerEntry> favourites;
    qsizetype start = 0;
    while (start < content.size()) {
        const qsizetype lineFeed = content.indexOf('\n', start);
        if (lineFeed < 0) {
            // A last line without a line end is a favourite too, running to the end.
            favourites.append(parseFavouriteLine(content.sliced(start)));
            break;
        }
        QByteArrayView line = content.sliced(start, lineFeed - start);
        if (line.endsWith('\r'))
            line.chop(1);
        favourites.append(parseFavouriteLine(line));
        start = lineFeed + 1;
    }
    return favourites;
}

std::optional<QList<ServerEntry>> readFavouritesFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError || content.size() < MinimumFileSize)
        return std::nullopt;
    return parseFavourites(content);
}

std::optional<QString> favouritePassword(
    const QList<ServerEntry> &favourites, const QString &address, int port)
{
    return favouritePassword(favourites, address + QLatin1Char(':') + QString::number(port));
}

std::optional<QString> favouritePassword(
    const QList<ServerEntry> &favourites, const QString &addressAndPort)
{
    // Every match overwrites the one before: the last matching line of the file wins.
    std::optional<QString> password;
    for (const ServerEntry &entry : favourites) {
        if (entry.Address + QLatin1Char(':') + QString::number(entry.Port) == addressAndPort)
            password = entry.Password;
    }
    return password;
}
