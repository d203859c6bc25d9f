#include "engine/datafileread.h"

#include <QFile>
#include <QFileInfo>

DataFileContent readDataFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const bool there = QFileInfo::exists(path) || QFileInfo(path).isSymLink();
        return {there ? DataFileState::Unreadable : DataFileState::Missing, {}};
    }
    if (file.size() > MaxDataFileSize)
        return {DataFileState::TooLarge, {}};
    // One byte more than the limit tells a file that grew since its size was taken.
    QByteArray content = file.read(MaxDataFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        return {DataFileState::Unreadable, {}};
    if (content.size() > MaxDataFileSize)
        return {DataFileState::TooLarge, {}};
    return {DataFileState::Read, std::move(content)};
}
