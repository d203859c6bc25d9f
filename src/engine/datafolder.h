#pragma once

#include <QString>

// The "program folder" of the data files: the per-user data folder. Not created here;
// writers create it on their first write.
QString dataFolderPath(); // QStandardPaths::writableLocation(AppDataLocation)
QString dataFilePath(const QString &fileName);
