#pragma once

#include "engine/protectedtext.h"

#include <QString>

#include <optional>

// The password of one favourite while the editor is open. The list shows and copies only
// its mask; the in-place editor opens with the plain text (echoed as dots). A password the
// user leaves as it read is written back as the main window writes its own: a protected
// value exactly as stored (also one that does not decrypt today: another user's key, a key
// file refused), a plain one from an older version protected when a key can be had, else
// as it was. A new or changed password is only ever written protected.
class FavouritePassword {
public:
    FavouritePassword() = default;
    static FavouritePassword fromStored(const QString &stored, const ProtectedText &protector);

    const QString &plain() const { return m_plain; }
    // A typed text other than the plain one replaces the password (and a kept value).
    void edit(const QString &typed);

    // What the cell shows: one '*' per character, a fixed mask for a kept value.
    QString mask() const;
    // What Apply writes; nullopt for a new or changed password that cannot be protected
    // (no usable key file): it is written neither empty nor in clear.
    std::optional<QString> storedForm(const ProtectedText &protector) const;

private:
    ProtectedValue m_read;
    QString m_plain;
    bool m_kept = false; // a stored value that does not decrypt, left as it read
};
