#pragma once

#include <QTemporaryDir>

// Throw-away settings and data folders for as long as this lives, set before the first use
// of either, so that a benchmark neither reads nor saves anything of the user's.
class ScratchFolders {
public:
    ScratchFolders()
    {
        qputenv("XDG_CONFIG_HOME", (m_folders.path() + "/config").toLocal8Bit());
        qputenv("XDG_DATA_HOME", (m_folders.path() + "/data").toLocal8Bit());
    }

private:
    QTemporaryDir m_folders;
};
