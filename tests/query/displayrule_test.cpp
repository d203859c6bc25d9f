/*
 * Checks two filter decisions with tables of cases: whether a server or player row passes the
 * switches and the ping limit, and whether a server's variables meet a list of custom rows. The
 * two functions answer in opposite senses: ServerIsShown returns true to keep a row,
 * MatchesServerFilters returns true to hide the server. Each case carries its own inputs, and its
 * text is printed when it fails.
 */
#include "query/displayrule.h"

#include <gtest/gtest.h>

namespace {

// The defaults tick the three include switches and leave the ping limit off, so a case that stops
// after the server numbers runs with nothing filtered.
struct SwitchCase {
    const char *what;
    RuleRow kind;
    // Filled in the order players, slots, password mark, ping: {3, 4, {}, 50} is a server with one
    // slot free.
    ServerNumbers server;
    int includeEmpty = 1;
    int includeFull = 1;
    int includePassworded = 1;
    // Read more strictly than the include switches: those count 2 or -1 as ticked, while 2 here
    // leaves the limit off.
    int maxPing = 0;
    // Kept as text because parsing is part of the test. Halves round to the even number, so 100.5
    // becomes 100 and hides a ping of 101, while 101.5 becomes 102 and lets 102 through. With the
    // limit ticked, text that gives no usable number, such as "abc", "" or "40000", hides even a
    // ping of 5.
    const char *maxPingText = "100";
    bool shown = true;
};

TEST(ServerIsShown, AppliesTheSwitchesInTurn)
{
    const QString star = QStringLiteral("*");
    // A mark that is not the star does not count as a password, so this server stays visible when
    // passworded ones are excluded.
    const QString blank = QStringLiteral(" ");
    const RuleRow S = RuleRow::Server;
    const RuleRow P = RuleRow::Player;
    const SwitchCase cases[] = {
        {"defaults show everything", S, {0, 0, star, 999}},
        {"empty hidden", S, {0, 8, {}, 50}, 0, 1, 1, 0, "100", false},
        {"empty never concerns players", P, {0, 8, {}, 50}, 0, 1, 1, 0, "100", true},
        {"one player is not empty", S, {1, 8, {}, 50}, 0, 1, 1, 0, "100", true},
        {"empty switch 2 counts as ticked", S, {0, 8, {}, 50}, 2, 1, 1, 0, "100", true},
        {"full server hidden", S, {4, 4, {}, 50}, 1, 0, 1, 0, "100", false},
        {"full server's players hidden", P, {4, 4, {}, 50}, 1, 0, 1, 0, "100", false},
        {"one slot free", S, {3, 4, {}, 50}, 1, 0, 1, 0, "100", true},
        {"full switch -1 counts as ticked", S, {4, 4, {}, 50}, 1, -1, 1, 0, "100", true},
        {"password hidden", S, {1, 8, star, 50}, 1, 1, 0, 0, "100", false},
        {"password hides players", P, {1, 8, star, 50}, 1, 1, 0, 0, "100", false},
        {"unknown mark shown", S, {1, 8, blank, 50}, 1, 1, 0, 0, "100", true},
        {"passworded switch 2 ticked", S, {1, 8, star, 50}, 1, 1, 2, 0, "100", true},
        {"ping at the maximum", S, {1, 8, {}, 100}, 1, 1, 1, 1, "100", true},
        {"ping above the maximum", S, {1, 8, {}, 101}, 1, 1, 1, 1, "100", false},
        {"player of a slow server", P, {1, 8, {}, 101}, 1, 1, 1, 1, "100", false},
        {"ping switch off", S, {1, 8, {}, 500}, 1, 1, 1, 0, "100", true},
        {"ping switch 2 counts as unticked", S, {1, 8, {}, 500}, 1, 1, 1, 2, "100", true},
        {"blanks around the maximum", S, {1, 8, {}, 100}, 1, 1, 1, 1, " 100 ", true},
        {"maximum 100.5 rounds to 100", S, {1, 8, {}, 101}, 1, 1, 1, 1, "100.5", false},
        {"maximum 101.5 rounds to 102", S, {1, 8, {}, 102}, 1, 1, 1, 1, "101.5", true},
        {"maximum not a number", S, {1, 8, {}, 5}, 1, 1, 1, 1, "abc", false},
        {"maximum empty", S, {1, 8, {}, 5}, 1, 1, 1, 1, "", false},
        {"maximum beyond 16 bits", S, {1, 8, {}, 5}, 1, 1, 1, 1, "40000", false},
        {"bad maximum ignored while unticked", S, {1, 8, {}, 5}, 1, 1, 1, 0, "abc", true},
    };
    for (const SwitchCase &c : cases) {
        FilterSettings filters;
        filters.includeEmpty = c.includeEmpty;
        filters.includeFull = c.includeFull;
        filters.includePassworded = c.includePassworded;
        filters.maxPing = c.maxPing;
        filters.maxPingText = QString::fromLatin1(c.maxPingText);
        EXPECT_EQ(ServerIsShown(c.kind, c.server, filters, false), c.shown) << c.what;
        // The same inputs run again with the last argument true, which must hide the row whatever
        // the switches say.
        EXPECT_FALSE(ServerIsShown(c.kind, c.server, filters, true)) << c.what;
    }
}

// Builds a flat list in which names and values alternate. An odd number of tokens leaves the last
// name without a value, which some cases rely on. Latin-1 decoding turns the byte \xC9 into a
// capital E with an acute accent, so case folding can be tested beyond ASCII.
ServerVars varsOf(std::initializer_list<const char *> tokens)
{
    ServerVars vars;
    for (const char *token : tokens)
        vars.Vars.append(QString::fromLatin1(token));
    // Counts tokens, not pairs: si_name, A, si_map, mp/q4dm5 gives 4. It is held apart from the
    // list, so it is set after the last append.
    vars.Count = static_cast<int32_t>(vars.Vars.size());
    return vars;
}

FilterRow row(const char *variable, const char *value)
{
    return {QString::fromLatin1(variable), QString::fromLatin1(value)};
}

struct CustomCase {
    const char *what;
    ServerVars vars;
    QList<FilterRow> rows;
    // True when at least one row is not met, the reverse of the shown flag in SwitchCase.
    bool hidden;
};

// A row is met when the first variable whose name fits its pattern also has a fitting value; later
// variables of that name are not tried. With si_map given as mp/q4dm6 and then mp/q4dm5, a row
// asking for mp/q4dm5 therefore hides the server. Case is ignored, and in the pattern case ?
// stands for the a of si_map and # for the 5 of q4dm5.
TEST(MatchesServerFilters, EveryRowIsARequirement)
{
    const ServerVars q4dm5 = varsOf({"si_name", "A", "si_map", "mp/q4dm5"});
    const ServerVars shouting = varsOf({"SI_MAP", "MP/Q4DM5"});
    const ServerVars q4dm6 = varsOf({"si_map", "mp/q4dm6"});
    const ServerVars pbOff = varsOf({"si_map", "x", "sv_punkbuster", "0"});
    const ServerVars pbOn = varsOf({"si_map", "x", "sv_punkbuster", "1"});
    // Drives the one exception to a missing variable hiding the server: a row naming sv_punkbuster
    // in any case, with value 0, is met when the server does not report it. Value 1 or the pattern
    // sv_punk* gets no such allowance.
    const ServerVars noPb = varsOf({"si_map", "x"});
    const ServerVars none;
    // The row <New Filter> is skipped only in exactly that spelling; in lower case it is an
    // ordinary pattern that finds no variable and hides the server.
    const CustomCase cases[] = {
        {"no rows", none, {}, false},
        {"map matches", q4dm5, {row("si_map", "mp/q4dm5")}, false},
        {"map in capitals", shouting, {row("si_map", "mp/q4dm5")}, false},
        {"row in capitals", q4dm5, {row("SI_Map", "MP/Q4dm5")}, false},
        {"capitals beyond ASCII", varsOf({"si_map", "\xC9T\xC9"}), {row("si_map", "\xE9t\xE9")},
            false},
        {"other map", q4dm6, {row("si_map", "mp/q4dm5")}, true},
        {"map missing", varsOf({"si_name", "A"}), {row("si_map", "mp/q4dm5")}, true},
        {"only the first matching name decides",
            varsOf({"si_map", "mp/q4dm6", "si_map", "mp/q4dm5"}), {row("si_map", "mp/q4dm5")},
            true},
        {"pattern on both sides", q4dm5, {row("si_m?p", "mp/q4dm#")}, false},
        {"any si_ variable", varsOf({"sv_x", "1", "si_name", ""}), {row("si_*", "*")}, false},
        {"no si_ variable", varsOf({"sv_x", "1"}), {row("si_*", "*")}, true},
        {"values are not names", varsOf({"sv_x", "si_map"}), {row("si_*", "*")}, true},
        {"no variables at all", none, {row("si_*", "*")}, true},
        {"punkbuster off", pbOff, {row("sv_punkbuster", "0")}, false},
        {"punkbuster on", pbOn, {row("sv_punkbuster", "0")}, true},
        {"punkbuster not reported", noPb, {row("sv_punkbuster", "0")}, false},
        {"punkbuster row in capitals", noPb, {row("SV_PunkBuster", "0")}, false},
        {"punkbuster row hides value 1", pbOn, {row("SV_PUNKBUSTER", "0")}, true},
        {"punkbuster without variables", none, {row("sv_punkbuster", "0")}, false},
        {"exception is plain text, not a pattern", noPb, {row("sv_punk*", "0")}, true},
        {"exception is for value 0 only", noPb, {row("sv_punkbuster", "1")}, true},
        {"placeholder skipped", none, {row("<New Filter>", "")}, false},
        {"placeholder in other case is a pattern", none, {row("<new filter>", "")}, true},
        {"all rows must hold", pbOff, {row("si_map", "x"), row("sv_punkbuster", "1")}, true},
        {"rows around a placeholder", pbOff,
            {row("si_map", "x"), row("<New Filter>", ""), row("sv_punkbuster", "0")}, false},
        {"name without value reads empty", varsOf({"si_name", "A", "si_map"}), {row("si_map", "")},
            false},
        {"name without value matches *", varsOf({"si_map"}), {row("si_map", "*")}, false},
        {"name without value is not x", varsOf({"si_map"}), {row("si_map", "x")}, true},
    };
    for (const CustomCase &c : cases)
        EXPECT_EQ(MatchesServerFilters(c.vars, c.rows), c.hidden) << c.what;
}

}
