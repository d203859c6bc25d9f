#pragma once

#include "programversion.h"

#include <QByteArrayView>
#include <QStringList>

#include <optional>

// The version manifest, "/downloads/sentrelupdate.txt" on the update server: the newest
// version as "major.minor.revision" in decimal, optionally followed by CR LF.
inline const QString ManifestPath = QStringLiteral("/downloads/sentrelupdate.txt");

struct ManifestVerdict {
    bool newer = false;
    // The body split at every ".", when the check got that far; element 0 the offered
    // major version, 1 the minor, 2 the revision.
    std::optional<QStringList> latestVersion;
};

// Whether the manifest names a newer version than the running one. A part is read only when
// the comparison needs it (a greater major version answers true whatever follows) and only
// as plain decimal digits: no sign, blank, exponent, point or "inf".
ManifestVerdict judgeManifest(QByteArrayView body, const ProgramVersion &running);
