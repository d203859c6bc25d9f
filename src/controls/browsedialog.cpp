/*
 * Turns a Windows-style open-file request into a question for the dialog and writes the answer
 * back into the same request. The filter string is split into pairs, whose patterns are translated
 * only for the question. The untranslated pairs are kept, so the caller gets back the pattern it
 * passed in.
 */
#include "browsedialog.h"

#include "platform/ui/openfiledialog.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

struct FilterPair {
    QString description;
    QString pattern;
};

QList<FilterPair> filterPairs(const QString &filter)
{
    static const QRegularExpression separator(QStringLiteral("[|:]"));
    const QStringList parts = filter.split(separator);
    QList<FilterPair> pairs;
    // Steps by two and needs a partner for each description: "Text|*.txt|All" gives one pair, and
    // the unpaired "All" is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // An empty description ends the list, as the double NUL does on Windows.
        if (parts[i].isEmpty())
            break;
        pairs.append({parts[i], parts[i + 1]});
    }
    return pairs;
}

// Windows patterns for Linux: "*.*" means every file there, and game programs on Linux
// have no ".exe", so both list every file.
QStringList linuxPatterns(const QString &windowsPattern)
{
    QStringList patterns;
    for (const QString &pattern : windowsPattern.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString trimmed = pattern.trimmed();
        const bool everyFile = trimmed == QLatin1String("*.*")
            || trimmed.compare(QLatin1String("*.exe"), Qt::CaseInsensitive) == 0;
        const QString mapped = everyFile ? QStringLiteral("*") : trimmed;
        // Skips duplicates after mapping: "*.exe;*.*" becomes a single "*".
        if (!mapped.isEmpty() && !patterns.contains(mapped))
            patterns.append(mapped);
    }
    // A pattern that is empty or only semicolons would otherwise leave a filter with nothing to
    // match.
    if (patterns.isEmpty())
        patterns.append(QStringLiteral("*"));
    return patterns;
}

} // namespace

int ShowOpenDialog(BrowseDialogRequest &request, OpenFileDialog &dialog)
{
    if (request.fileName.size() > MaxBrowseFileName)
        return 0;
    if (request.filter.isEmpty())
        request.filter = QStringLiteral("All Files|*.*");

    const QList<FilterPair> pairs = filterPairs(request.filter);
    OpenFileQuestion question;
    question.caption = request.title;
    question.initialPath = request.fileName;
    for (const FilterPair &pair : pairs)
        question.filters.append({pair.description, linuxPatterns(pair.pattern)});
    // From 1-based to 0-based: 2 selects pairs[1]. 0 becomes -1, which is out of range like any
    // index past the end, and falls back to the first filter.
    const int preselected = request.filterIndex - 1;
    question.selectedFilter = preselected >= 0 && preselected < pairs.size() ? preselected : 0;

    const std::optional<OpenFileAnswer> answer = dialog.chooseExistingFile(question);
    if (!answer) {
        request.fileName.clear();
        request.fileTitle.clear();
        request.filter.clear();
        request.filterIndex = -1;
        return 0;
    }
    request.fileName = answer->path;
    request.fileTitle = QFileInfo(answer->path).fileName();
    request.filterIndex = answer->filter + 1;
    // The answer's filter index is checked before it is used on the list; outside it, no
    // description or pattern is returned.
    if (answer->filter >= 0 && answer->filter < pairs.size()) {
        const FilterPair &chosen = pairs[answer->filter];
        // A QString carries its length, so the NUL stays inside it; code that reads it as a C
        // string would stop after the description.
        request.filter = chosen.description + QChar(u'\0') + chosen.pattern;
    } else {
        request.filter.clear();
    }
    return -1;
}
