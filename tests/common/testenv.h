#pragma once

#include <QString>

// Every test binary runs with its own throw-away settings and data folders, set up
// before the first QSettings or QStandardPaths use.
namespace TestEnv {
void prepareIsolatedFolders();
QString configFolder();
}
