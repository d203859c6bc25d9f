/*
 * Holds a password as plain text, or as its unreadable stored form in m_kept, which takes
 * precedence in the mask and on saving until an edit clears it.
 */
#include "favouritepassword.h"

#include "engine/protectedtext.h"
#include "lists/listcopy.h"

namespace {

const QString KeptMask = QStringLiteral("********");

} // namespace

FavouritePassword FavouritePassword::fromStored(
    const QString &stored, const ProtectedText &protector)
{
    FavouritePassword password;
    password.m_plain = protector.unprotect(stored);
    // Only a protected value that does not decrypt reads as empty from a non-empty one.
    if (password.m_plain.isEmpty() && !stored.isEmpty())
        password.m_kept = stored;
    return password;
}

void FavouritePassword::edit(const QString &typed)
{
    // Leaving the editor without a change must not clear m_kept, or the stored value would be
    // lost.
    if (typed == m_plain)
        return;
    m_plain = typed;
    m_kept.clear();
}

QString FavouritePassword::mask() const
{
    return m_kept.isEmpty() ? passwordMask(m_plain) : KeptMask;
}

QString FavouritePassword::storedForm(const ProtectedText &protector) const
{
    return m_kept.isEmpty() ? protector.protect(m_plain) : m_kept;
}
