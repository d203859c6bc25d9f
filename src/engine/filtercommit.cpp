/*
 * Normalises the text typed into a filter row's two cells, the variable through a fixed alias
 * table and the value through a reduction to "0" or "1"; neither function keeps state.
 */
#include "engine/filtercommit.h"

#include <array>

namespace {

struct Alias {
    const char *alias;
    const char *variable;
};

constexpr std::array<Alias, 7> Aliases = {{
    {"map", "si_map"},
    {"server", "si_name"},
    {"name", "si_name"},
    {"password", "si_usepass"},
    {"game", "gamename"},
    {"type", "si_gametype"},
    {"gametype", "si_gametype"},
}};

} // namespace

QString committedFilterValue(const QString &variable, const QString &typed)
{
    if (variable != QLatin1String("si_usepass") && variable != QLatin1String("sv_punkbuster"))
        return typed;
    // The empty test must come first, as front() needs a non-empty string. "No" gives "0", while
    // "00" gives "1".
    const bool no = typed.isEmpty() || typed == QLatin1String("0")
        || typed.front().toLower() == QLatin1Char('n');
    return no ? QStringLiteral("0") : QStringLiteral("1");
}

QString committedFilterVariable(const QString &typed)
{
    const QString lowered = typed.toLower();
    for (const Alias &alias : Aliases) {
        if (lowered == QLatin1String(alias.alias))
            return QString::fromLatin1(alias.variable);
    }
    return typed;
}
