#include "colourcodes.h"

#include <algorithm>

namespace {

constexpr QChar Caret = u'^';
constexpr QChar CharacterOne = QChar(1);

} // namespace

// A text with nothing to strip is handed back as it is, sharing its storage: most names in
// a list of thousands carry no colour code.
QString CleanPlayerText(const QString &text)
{
    const qsizetype first = text.indexOf(Caret);
    if (first < 0)
        return text;
    // Written in place: this runs for every player of every reply.
    const QChar *in = text.constData();
    const qsizetype size = text.size();
    QString result(size, Qt::Uninitialized);
    QChar *out = result.data();
    qsizetype written = std::copy(in, in + first, out) - out;
    for (qsizetype at = first; at < size; ++at) {
        const bool codeFollows = in[at] == Caret && at + 1 < size && in[at + 1] != Caret;
        if (codeFollows)
            ++at;
        else
            out[written++] = in[at];
    }
    result.resize(written);
    return result;
}

QString CleanServerText(const QString &text)
{
    if (!text.contains(Caret) && !text.contains(CharacterOne))
        return text;
    QString result;
    result.reserve(text.size());
    qsizetype pendingCarets = 0;
    for (const QChar c : text) {
        if (c == CharacterOne)
            continue;
        if (c == Caret) {
            ++pendingCarets;
            continue;
        }
        // Carets beyond two become literal; the last one or two swallow one character each.
        if (pendingCarets >= 3) {
            result.append(QString(pendingCarets - 2, Caret));
            pendingCarets = 2;
        }
        if (pendingCarets > 0)
            --pendingCarets;
        else
            result.append(c);
    }
    if (pendingCarets > 0)
        result.append(QString(pendingCarets + 1, Caret));
    return result;
}
