#pragma once

#include <QString>

class ProtectedText;

// The password of one favourite while the editor is open. The list shows and copies only
// its mask; the in-place editor opens with the plain text (echoed as dots). A value from
// the file is read protected or, written by an older version, plain; either way Apply
// writes it protected. A protected value that does not decrypt (another user's key, a
// damaged line) is kept exactly as it was on disk until the user types a new password.
class FavouritePassword {
public:
    FavouritePassword() = default;
    static FavouritePassword fromStored(const QString &stored, const ProtectedText &protector);

    const QString &plain() const { return m_plain; }
    // A typed text other than the plain one replaces the password (and a kept value).
    void edit(const QString &typed);

    // What the cell shows: one '*' per character, a fixed mask for a kept value.
    QString mask() const;
    // What Apply writes.
    QString storedForm(const ProtectedText &protector) const;

private:
    QString m_plain;
    QString m_kept; // a stored value that does not decrypt, written back unchanged
};
