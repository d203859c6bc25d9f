/*
 * Checks the conversion of what a user types into a filter row into what is stored, once for the
 * variable name and once for the value. The value's conversion depends on the stored variable
 * name, so an alias has to be turned into that name first.
 */
#include "engine/filtercommit.h"

#include "common/qstringprinter.h"

#include <gtest/gtest.h>

namespace {

TEST(FilterCommit, VariableAliasesMatchTheWholeTextInAnyCase)
{
    // Case is ignored but blanks are not trimmed and parts do not match: "MAP" becomes "si_map",
    // while " map" and "maps" stay as typed. A text that is no alias keeps its own case, as
    // "SI_Map" shows.
    const struct {
        const char *typed;
        const char *stored;
    } cases[] = {
        {"map", "si_map"},
        {"Map", "si_map"},
        {"MAP", "si_map"},
        {"server", "si_name"},
        {"Name", "si_name"},
        {"PASSWORD", "si_usepass"},
        {"game", "gamename"},
        {"Type", "si_gametype"},
        {"gameType", "si_gametype"},
        {"maps", "maps"},
        {" map", " map"},
        {"map ", "map "},
        {"SI_Map", "SI_Map"},
        {"", ""},
        {"si_map", "si_map"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(committedFilterVariable(QString::fromLatin1(c.typed)), c.stored) << c.typed;
}

TEST(FilterCommit, YesNoValuesOfTheTwoSwitchVariables)
{
    // For the two switches an empty text, exactly "0" or a text that begins with n in either case
    // gives "0", and the other inputs here give "1", even "false" and "00". The variable is
    // compared with its case, so "SI_USEPASS" leaves the value alone.
    const struct {
        const char *variable;
        const char *typed;
        const char *stored;
    } cases[] = {
        {"si_usepass", "no", "0"},
        {"si_usepass", "N", "0"},
        {"si_usepass", "0", "0"},
        {"si_usepass", "", "0"},
        {"si_usepass", "nope", "0"},
        {"si_usepass", "yes", "1"},
        {"si_usepass", "false", "1"},
        {"si_usepass", "off", "1"},
        {"si_usepass", "2", "1"},
        {"si_usepass", "00", "1"},
        {"sv_punkbuster", "No", "0"},
        {"sv_punkbuster", "1", "1"},
        {"SI_USEPASS", "no", "no"},
        {"Sv_PunkBuster", "", ""},
        {"si_map", "no", "no"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(
            committedFilterValue(QString::fromLatin1(c.variable), QString::fromLatin1(c.typed)),
            c.stored)
            << c.variable << " / " << c.typed;
    }
}

} // namespace
