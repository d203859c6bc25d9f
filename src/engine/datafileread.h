#pragma once

#include <QByteArray>
#include <QString>

// The largest data file (favourites.dat, filters.dat) the program reads. No user's file comes
// near it; a larger one is refused whole and never written over.
inline constexpr qint64 MaxDataFileSize = qint64(16) * 1024 * 1024;

enum class DataFileState {
    Read,
    Missing, // no file: nothing to keep, a first save may create it
    Unreadable, // there but not readable (no permission, an I/O error, a folder in its place)
    TooLarge, // larger than MaxDataFileSize
};

struct DataFileContent {
    DataFileState state = DataFileState::Missing;
    QByteArray content; // only when Read

    // A file whose content the program does not hold: writing it would lose it.
    bool mustBeKept() const
    {
        return state == DataFileState::Unreadable || state == DataFileState::TooLarge;
    }
};

DataFileContent readDataFile(const QString &path);
