/*
 * Reads a version text such as "1.4.2" and judges whether it is newer than the running version.
 * judgeManifest drops one CR LF, splits at the dots and passes the parts to isNewer, which has
 * versionPart convert them one by one. A part that is needed but does not parse counts as not
 * newer.
 */
#include "manifest.h"

#include <optional>

namespace {

constexpr qsizetype MinimumBodyLength = 3;

std::optional<double> versionPart(QStringView text)
{
    if (text.isEmpty())
        return std::nullopt;
    // A double, so a very long run of digits grows large instead of wrapping round.
    double value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// The original's lazy test, major first: each part is converted only when reached.
std::optional<bool> isNewer(const QStringList &parts, const ProgramVersion &running)
{
    const std::optional<double> major = versionPart(parts[0]);
    if (!major)
        return std::nullopt;
    if (*major > running.major)
        return true;
    const std::optional<double> minor = versionPart(parts[1]);
    if (!minor)
        return std::nullopt;
    // The major test is still needed: 1.9.0 offered to a running 2.3.0 has the greater minor but
    // is older.
    if (*minor > running.minor && *major >= running.major)
        return true;
    const std::optional<double> revision = versionPart(parts[2]);
    if (!revision)
        return std::nullopt;
    return *revision > running.revision && *minor >= running.minor && *major >= running.major;
}

} // namespace

ManifestVerdict judgeManifest(QByteArrayView body, const ProgramVersion &running)
{
    ManifestVerdict verdict;
    if (body.size() < MinimumBodyLength)
        return verdict;
    QString text = QString::fromLatin1(body);
    if (text.endsWith(QLatin1String("\r\n")))
        text.chop(2);
    const QStringList parts = text.split(u'.');
    // Set before the count is checked, so the parts are reported even when there are fewer than
    // three.
    verdict.latestVersion = parts;
    if (parts.size() < 3)
        return verdict;
    verdict.newer = isNewer(parts, running).value_or(false);
    return verdict;
}
