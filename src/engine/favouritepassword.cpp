#include "engine/favouritepassword.h"

#include "engine/passwordmask.h"

namespace {

const QString KeptMask = QStringLiteral("********");

} // namespace

FavouritePassword FavouritePassword::fromStored(
    const QString &stored, const ProtectedText &protector)
{
    FavouritePassword password;
    password.m_read = ProtectedValue(protector, stored);
    password.m_plain = password.m_read.plain();
    // Only a protected value that does not decrypt reads as empty from a non-empty one.
    password.m_kept = password.m_plain.isEmpty() && !stored.isEmpty();
    return password;
}

void FavouritePassword::edit(const QString &typed)
{
    if (typed == m_plain)
        return;
    m_plain = typed;
    m_kept = false;
}

QString FavouritePassword::mask() const
{
    return m_kept ? KeptMask : passwordMask(m_plain);
}

std::optional<QString> FavouritePassword::storedForm(const ProtectedText &protector) const
{
    const QString stored = m_read.storedForm(protector, m_plain);
    if (stored.isEmpty() && !m_plain.isEmpty())
        return std::nullopt;
    return stored;
}
