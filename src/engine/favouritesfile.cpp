#include "engine/favouritesfile.h"

#include "engine/datafilelines.h"
#include "engine/datafileread.h"
#include "engine/datafilewrite.h"
#include "engine/numbers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr char FieldSeparator = '\x01';
constexpr qsizetype MinimumFileSize = 4;
constexpr QByteArrayView LineEnd = "\r\n";

// Each byte becomes the character of the same value, so no content fails to decode.
QString latin1(QByteArrayView bytes)
{
    return QString::fromLatin1(bytes.data(), bytes.size());
}

// One line without its line end.
ServerEntry parseFavouriteLine(QByteArrayView line)
{
    ServerEntry entry;
    const qsizetype firstSeparator = line.indexOf(FieldSeparator);
    // The empty entry still goes into the list, so list positions keep matching the lines of the
    // file.
    if (firstSeparator < 0)
        return entry;

    const QByteArrayView addressPart = line.first(firstSeparator);
    const qsizetype colon = addressPart.indexOf(':');
    if (colon >= 0) {
        entry.Address = latin1(addressPart.first(colon));
        const double port = LeadingNumber(latin1(addressPart.sliced(colon + 1)));
        // A number that toInt32 rejects gives port 0; the default port is only for an address
        // without a colon.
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
    // The name takes all the rest, further separators included.
    entry.Name = latin1(rest.sliced(secondSeparator + 1));
    return entry;
}

}

QList<ServerEntry> parseFavourites(QByteArrayView content)
{
    QList<ServerEntry> favourites;
    forEachDataLine(content, [&favourites](QByteArrayView line) {
        favourites.append(parseFavouriteLine(line));
        return true;
    });
    return favourites;
}

FavouritesLoad loadFavouritesFile(const QString &path)
{
    const DataFileContent file = readDataFile(path);
    if (file.state != DataFileState::Read)
        return {{}, file.mustBeKept()};
    if (file.content.size() < MinimumFileSize)
        return {};
    return {parseFavourites(file.content), false};
}

std::optional<QList<ServerEntry>> readFavouritesFile(const QString &path)
{
    FavouritesLoad load = loadFavouritesFile(path);
    // Content of the minimum size gives at least one entry, so an empty list here means a missing,
    // unreadable or short file.
    if (load.favourites.isEmpty())
        return std::nullopt;
    // A member of a local is not moved on return by itself; without std::move the list would be
    // copied.
    return std::move(load.favourites);
}

bool writeFavouritesFile(const QString &path, const QList<QByteArray> &lines)
{
    QByteArray content;
    for (const QByteArray &line : lines) {
        content += line;
        content += LineEnd;
    }
    // No lines at all write an empty file, which loads again as no favourites.
    return writeWholeFile(path, content);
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
        // The comparison is case-sensitive. An entry stored as "host" was given the default port
        // on reading, so it matches "host:27960".
        if (entry.Address + QLatin1Char(':') + QString::number(entry.Port) == addressAndPort)
            password = entry.Password;
    }
    return password;
}

QByteArray favouriteLine(
    const QString &addressText, const QString &storedPassword, const QString &name)
{
    // Each field is cleaned on its own, because cleaning the joined line would blank the
    // separators too.
    return lineField(addressText) + FieldSeparator + lineField(storedPassword) + FieldSeparator
        + lineField(name);
}

QByteArray favouriteLine(const ServerEntry &entry)
{
    // Without this case a blank entry would be written with the address ":0".
    const QString address = entry.Address.isEmpty() && entry.Port == 0
        ? QString()
        : entry.Address + QLatin1Char(':') + QString::number(entry.Port);
    return favouriteLine(address, entry.Password, entry.Name);
}

QByteArray addedFavouriteLine(const QString &addressAndPort, const QString &name)
{
    QString shownName = name;
    for (QChar &ch : shownName) {
        // Wider than lineField, which would let a tab or another control character through.
        if (ch.unicode() < 32)
            ch = u' ';
    }
    return favouriteLine(addressAndPort, QString(), shownName);
}

bool appendFavouriteLine(const QString &path, QByteArrayView line)
{
    const bool existed = QFileInfo::exists(path);
    if (!existed && !QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // Unbuffered: the prefix, the line and its end go to the file as one write, never
    // held back in a buffer that a later flush could write in part.
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return false;
    const qint64 oldSize = file.size();
    if (oldSize > MaxDataFileSize)
        return false; // refused as the readers refuse it: never grown further
    QByteArray data;
    data.reserve(line.size() + 2 * LineEnd.size());
    if (oldSize > 0) {
        const QByteArray old = file.readAll();
        if (old.size() != oldSize)
            return false;
        if (old.indexOf('\n') < 0 && old.indexOf('\r') >= 0) {
            // Lines ended by CR alone: a CR LF would make them all one line with the new
            // one, so the file is written again whole, every line ended by CR LF.
            file.close();
            QList<QByteArray> lines;
            forEachDataLine(old, [&lines](QByteArrayView oldLine) {
                lines.append(oldLine.toByteArray());
                return true;
            });
            lines.append(line.toByteArray());
            return writeFavouritesFile(path, lines);
        }
        // A last line ended by LF alone is ended too: a CR LF after it would read as an
        // empty favourite.
        if (!old.endsWith('\n'))
            data += LineEnd;
    }
    data += line;
    data += LineEnd;

    const bool written = file.seek(oldSize) && file.write(data) == data.size();
    if (written)
        return true;
    file.resize(oldSize);
    file.close();
    if (!existed)
        QFile::remove(path);
    return false;
}
