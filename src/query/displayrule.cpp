#include "query/displayrule.h"

#include "engine/numbers.h"
#include "engine/patternmatch.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// The one row that a server without the variable meets; compared as plain text.
bool isMetWhenAbsent(const QString &loweredVariable, const FilterRow &row)
{
    return loweredVariable == QLatin1String("sv_punkbuster")
        && row.ValuePattern == QLatin1String("0");
}

bool isOwnLowerCase(const QString &text)
{
    return std::all_of(text.begin(), text.end(),
        [](QChar c) { return c.unicode() < 0x80 && !(c >= u'A' && c <= u'Z'); });
}

// QString::toLower, without its per-character table look-ups for the usual text that is
// plain ASCII with no capitals and so is its own lower-case form.
QString lowered(const QString &text)
{
    return isOwnLowerCase(text) ? text : text.toLower();
}

// The variable names lower-cased, each the received text itself where it already is.
class LoweredNames {
public:
    explicit LoweredNames(const QStringList &vars)
    {
        const qsizetype count = (vars.size() + 1) / 2;
        m_names.reserve(static_cast<size_t>(count));
        m_made.reserve(static_cast<size_t>(count)); // never moves: m_names points into it
        for (qsizetype i = 0; i < vars.size(); i += 2) {
            if (isOwnLowerCase(vars[i])) {
                m_names.push_back(&vars[i]);
            } else {
                m_made.push_back(vars[i].toLower());
                m_names.push_back(&m_made.back());
            }
        }
    }
    qsizetype size() const { return static_cast<qsizetype>(m_names.size()); }
    const QString &operator[](qsizetype n) const { return *m_names[static_cast<size_t>(n)]; }

private:
    std::vector<const QString *> m_names;
    std::vector<QString> m_made;
};

// A pattern without any of its special characters matches only its own text.
bool matches(const QString &text, const QString &pattern)
{
    static const auto isSpecial
        = [](QChar c) { return c == u'?' || c == u'*' || c == u'#' || c == u'['; };
    if (std::none_of(pattern.begin(), pattern.end(), isSpecial))
        return text == pattern;
    return PatternMatch(text, pattern);
}

// Whether the server meets one filter row; vars holds the names and values as received.
bool meetsRow(const LoweredNames &names, const QStringList &vars, const FilterRow &row)
{
    const QString variablePattern = lowered(row.VariablePattern);
    for (qsizetype n = 0; n < names.size(); ++n) {
        if (!matches(names[n], variablePattern))
            continue;
        // A name at the end without its value reads the value as empty; a value is
        // lower-cased only when its name matches.
        const qsizetype value = 2 * n + 1;
        return matches(
            value < vars.size() ? lowered(vars[value]) : QString(), lowered(row.ValuePattern));
    }
    return isMetWhenAbsent(variablePattern, row);
}

}

bool MatchesServerFilters(const ServerVars &vars, const QList<FilterRow> &rows)
{
    // Lower-cased once, when the first row that needs them comes.
    std::optional<LoweredNames> names;
    for (const FilterRow &row : rows) {
        if (row.VariablePattern == NewFilterText)
            continue;
        if (!names)
            names.emplace(vars.Vars);
        if (!meetsRow(*names, vars.Vars, row))
            return true;
    }
    return false;
}

bool ServerIsShown(
    RuleRow kind, const ServerNumbers &server, const FilterSettings &filters, bool customHidden)
{
    // Only an exact 0 unticks the three include switches; only an exact 1 ticks the ping one.
    if (kind == RuleRow::Server && filters.includeEmpty == 0 && server.Players == 0)
        return false;
    if (filters.includeFull == 0 && server.Players == server.MaxPlayers)
        return false;
    if (filters.includePassworded == 0 && server.PasswordMark == QLatin1String("*"))
        return false;
    if (filters.maxPing == 1) {
        const std::optional<int16_t> maxPing = toInt16(filters.maxPingText);
        if (!maxPing || server.Ping > *maxPing)
            return false;
    }
    return !customHidden;
}
