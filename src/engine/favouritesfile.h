#pragma once

#include "engine/serverentry.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

inline const QString FavouritesFileName = QStringLiteral("favourites.dat");

// favourites.dat, 8-bit text, one favourite per line:
//   address[":" port] \x01 password (stored form) \x01 name CR LF
// No port means 27960. A line is read on its own, so a malformed one never disturbs the
// next; a line without character 1 gives an entry with empty address and port 0.

inline constexpr int32_t DefaultGamePort = 27960;

// The favourites of a file's content: as many as there are LF characters, plus one when
// the last character is not LF.
QList<ServerEntry> parseFavourites(QByteArrayView content);

// Missing, unreadable or shorter than 4 bytes: nullopt.
std::optional<QList<ServerEntry>> readFavouritesFile(const QString &path);

// The join's lookup: the stored password of the last favourite whose address and port
// match (the caller unprotects it); nullopt when none matches.
std::optional<QString> favouritePassword(
    const QList<ServerEntry> &favourites, const QString &address, int port);
// The same, for the join's "address:port" text, compared exactly with each favourite's
// address, ":" and port in decimal.
std::optional<QString> favouritePassword(
    const QList<ServerEntry> &favourites, const QString &addressAndPort);
