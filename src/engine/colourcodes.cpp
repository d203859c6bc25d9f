#include "colourcodes.h"

namespace {

constexpr QChar Caret = u'^';
constexpr QChar CharacterOne = QChar(1);

} // namespace

// A text with nothing to strip is handed back as it is, sharing its storage: most names in
// a list of thousands carry no colour code.
QString CleanPlayerText(const QString &text)
{
    if (!text.contains(Caret))
        return text;
    QString result;
    result.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        const bool codeFollows = text[at] == Caret && at + 1 < text.size() && text[at + 1] != Caret;
        if (codeFollows)
            ++at;
        else
            result.append(text[at]);
    }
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
