#pragma once

#include "engine/serverentry.h"

#include <QByteArray>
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

// Missing, unreadable, larger than MaxDataFileSize or shorter than 4 bytes: nullopt.
std::optional<QList<ServerEntry>> readFavouritesFile(const QString &path);

// The same reading for the editor, which must tell a file that is missing or short (no
// favourites) from one that exists but cannot be read (readFailed), whose favourites it
// must not overwrite (also one larger than MaxDataFileSize).
struct FavouritesLoad {
    QList<ServerEntry> favourites;
    bool readFailed = false;
};
FavouritesLoad loadFavouritesFile(const QString &path);

// The whole file from its lines (each without its line end), every line ended by CR LF.
// Through QSaveFile: a failure leaves the old file intact. False on failure.
bool writeFavouritesFile(const QString &path, const QList<QByteArray> &lines);

// The join's lookup: the stored password of the last favourite whose address and port
// match (the caller unprotects it); nullopt when none matches.
std::optional<QString> favouritePassword(
    const QList<ServerEntry> &favourites, const QString &address, int port);
// The same, for the join's "address:port" text, compared exactly with each favourite's
// address, ":" and port in decimal.
std::optional<QString> favouritePassword(
    const QList<ServerEntry> &favourites, const QString &addressAndPort);

// One line of the file without its line end: the address text as it is, character 1, the
// password in its stored form, character 1, the name. CR, LF and character 1 in any field
// become a blank, so a field can never end its line or shift the fields after it.
QByteArray favouriteLine(
    const QString &addressText, const QString &storedPassword, const QString &name);
// The same for an entry: its address, ":" and port; an entry with neither an address nor
// a port (0) gets an empty address text. Password holds the stored form.
QByteArray favouriteLine(const ServerEntry &entry);

// Add To Favourites' line for a server seen in a list: "address:port", an empty password,
// and the name with every character below 32 a blank (the name comes from the server).
QByteArray addedFavouriteLine(const QString &addressAndPort, const QString &name);

// Appends one line to the file, creating it (and its folder) when missing: CR LF first
// when the file is not empty and its last line has no line end (CR LF, or LF alone as the
// readers accept it), then the line and CR LF, in one
// write. A failed or short write truncates the file back to its old length (a file this
// call created is removed again), so the file never holds part of a line. A file whose
// lines end in CR alone is written again whole with CR LF ends and the new line; a file
// larger than MaxDataFileSize is left alone. Returns whether the line went in.
bool appendFavouriteLine(const QString &path, QByteArrayView line);
