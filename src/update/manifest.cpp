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

// Major first, each part converted only when the test reaches it: a part that is no
// number fails the check only when the parts before it did not already say newer.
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

// The three parts as numbers joined by "."; empty when one of them is no number.
QString numericVersion(const QStringList &parts)
{
    QStringList numbers;
    for (const QString &part : parts.mid(0, 3)) {
        const std::optional<double> number = versionPart(part);
        if (!number)
            return {};
        numbers.append(QString::number(*number, 'f', 0));
    }
    return numbers.join(u'.');
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Files on Linux servers end in LF, on others in CR LF: neither is part of the version.
QByteArrayView trimmed(QByteArrayView body)
{
    while (!body.isEmpty() && isBlank(body.front()))
        body = body.sliced(1);
    while (!body.isEmpty() && isBlank(body.back()))
        body.chop(1);
    return body;
}

} // namespace

ManifestVerdict judgeManifest(QByteArrayView body, const ProgramVersion &running)
{
    ManifestVerdict verdict;
    const QByteArrayView text = trimmed(body);
    if (text.size() < MinimumBodyLength)
        return verdict;
    const QStringList parts = QString::fromLatin1(text).split(u'.');
    verdict.latestVersion = parts;
    if (parts.size() < 3)
        return verdict;
    verdict.newer = isNewer(parts, running).value_or(false);
    verdict.offeredVersion = numericVersion(parts);
    return verdict;
}
