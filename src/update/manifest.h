#pragma once

#include "programversion.h"

#include <QByteArrayView>
#include <QStringList>

#include <optional>

// The version manifest, "/downloads/sentrelupdate.txt" on the update server: the newest
// version as "major.minor.revision" in decimal. Blanks, tabs, CR and LF around it are no part
// of it.
inline const QString ManifestPath = QStringLiteral("/downloads/sentrelupdate.txt");

struct ManifestVerdict {
    bool newer = false;
    // The body split at every ".", when the check got that far; element 0 the offered
    // major version, 1 the minor, 2 the revision.
    std::optional<QStringList> latestVersion;
    // The three parts read as numbers and joined by "." ("01.2.0" offers "1.2.0"); empty
    // when one of them is no number.
    QString offeredVersion;
};

// Whether the manifest names a newer version than the running one. A part is read only when
// the comparison needs it (a greater major version answers true whatever follows) and only
// as plain decimal digits: no sign, blank, exponent, point or "inf".
ManifestVerdict judgeManifest(QByteArrayView body, const ProgramVersion &running);
