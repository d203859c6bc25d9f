#pragma once

#include <QString>
#include <QStringView>

// Where the master query sends its request: setting "MasterServer", "host" or "host:port".
struct MasterServerAddress {
    QString host;
    int port = 0;
};

inline const QString DefaultMasterHost = QStringLiteral("q4master.idsoftware.com");
inline constexpr int DefaultMasterPort = 27650;

// Blanks around either part are ignored; an empty host gives the default host, and a
// missing, empty, non-numeric or out-of-range (1..65535) port gives the default port.
MasterServerAddress parseMasterServerAddress(QStringView text);

// The address from the settings store, read anew at every call.
MasterServerAddress masterServerAddress();
