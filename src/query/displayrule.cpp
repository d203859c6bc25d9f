#include "query/displayrule.h"

#include "engine/numbers.h"
#include "engine/patternmatch.h"

namespace {

// The one row that a server without the variable meets; compared as plain text.
bool isMetWhenAbsent(const QString &loweredVariable, const FilterRow &row)
{
    return loweredVariable == QLatin1String("sv_punkbuster")
        && row.ValuePattern == QLatin1String("0");
}

// Whether the server meets one filter row; loweredVars holds the variables lower-cased.
bool meetsRow(const QStringList &loweredVars, const FilterRow &row)
{
    const QString variablePattern = row.VariablePattern.toLower();
    for (qsizetype i = 0; i < loweredVars.size(); i += 2) {
        if (!PatternMatch(loweredVars[i], variablePattern))
            continue;
        // A name at the end without its value reads the value as empty.
        const QString value = i + 1 < loweredVars.size() ? loweredVars[i + 1] : QString();
        return PatternMatch(value, row.ValuePattern.toLower());
    }
    return isMetWhenAbsent(variablePattern, row);
}

}

bool MatchesServerFilters(const ServerVars &vars, const QList<FilterRow> &rows)
{
    QStringList loweredVars;
    for (const FilterRow &row : rows) {
        if (row.VariablePattern == NewFilterText)
            continue;
        // Lower-cased once, when the first row that needs them comes.
        if (loweredVars.isEmpty() && !vars.Vars.isEmpty()) {
            loweredVars.reserve(vars.Vars.size());
            for (const QString &token : vars.Vars)
                loweredVars.append(token.toLower());
        }
        if (!meetsRow(loweredVars, row))
            return true;
    }
    return false;
}

bool ServerIsShown(
    RuleRow kind, const ServerNumbers &server, const FilterStore &filters, bool customHidden)
{
    // Only an exact 0 unticks the three include switches; only an exact 1 ticks the ping one.
    if (kind == RuleRow::Server && filters.chkIncludeEmpty() == 0 && server.Players == 0)
        return false;
    if (filters.chkIncludeFull() == 0 && server.Players == server.MaxPlayers)
        return false;
    if (filters.chkIncludePassworded() == 0 && server.PasswordMark == QLatin1String("*"))
        return false;
    if (filters.chkMaxPing() == 1) {
        const std::optional<int16_t> maxPing = toInt16(filters.txtMaxPing());
        if (!maxPing || server.Ping > *maxPing)
            return false;
    }
    return !customHidden;
}
