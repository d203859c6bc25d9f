/*
 * Tables of text, pattern and expected answer for PatternMatch(), which compares the whole text
 * and tells upper from lower case. A star stands for any run of characters, "?" for one, "#" for a
 * digit and square brackets for a list. A last test uses long inputs on which careless
 * backtracking would hardly finish.
 */
#include "engine/patternmatch.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

struct MatchCase {
    const char *text;
    const char *pattern;
    bool matches;
};

void expectCases(std::initializer_list<MatchCase> cases)
{
    for (const MatchCase &c : cases)
        EXPECT_EQ(
            PatternMatch(QString::fromLatin1(c.text), QString::fromLatin1(c.pattern)), c.matches)
            << '"' << c.text << "\" against \"" << c.pattern << '"';
}

TEST(PatternMatch, WildcardsAndLiterals)
{
    // Some cases need the star to be tried again: for "aaab" against "*ab" the first a is followed
    // by another a, so the star has to take two characters before "ab" fits.
    expectCases({
        {"", "", true},
        {"a", "", false},
        {"", "*", true},
        {"", "**", true},
        {"", "?", false},
        {"abc", "abc", true},
        {"abc", "ab", false},
        {"ab", "abc", false},
        {"Abc", "abc", false},
        {"abc", "a?c", true},
        {"ac", "a?c", false},
        {"abc", "???", true},
        {"abcd", "???", false},
        {"abc", "*", true},
        {"abc", "a*", true},
        {"abc", "*c", true},
        {"abc", "*b*", true},
        {"abc", "a*c", true},
        {"ac", "a*c", true},
        {"abd", "a*c", false},
        {"mississippi", "*sip*", true},
        {"mississippi", "m*iss*pi", true},
        {"mississippi", "m*iss*px", false},
        {"aaab", "*ab", true},
        {"abab", "*ab*ab", true},
        {"ctf", "*ctf*", true},
        {"a.b", "a.b", true},
        {"a+b", "a+b", true},
    });
}

TEST(PatternMatch, DigitsAndLists)
{
    // "[0-37-9]" is two ranges, 0-3 and 7-9. A dash at either end is literal, a reversed range
    // matches nothing, and a "[" that is not closed stands for itself.
    expectCases({
        {"7", "#", true},
        {"x", "#", false},
        {"", "#", false},
        {"v1.42", "v#.##", true},
        {"v1.4", "v#.##", false},
        {"b", "[abc]", true},
        {"d", "[abc]", false},
        {"d", "[!abc]", true},
        {"a", "[!abc]", false},
        {"m", "[a-z]", true},
        {"M", "[a-z]", false},
        {"5", "[0-37-9]", false},
        {"8", "[0-37-9]", true},
        {"-", "[a-]", true},
        {"-", "[-a]", true},
        {"b", "[-a]", false},
        {"!", "[a!]", true},
        {"m", "[z-a]", false},
        {"x", "[]", false},
        {"", "[]", false},
        {"x", "[!]", true},
        {"", "[!]", false},
        {"*", "[*]", true},
        {"x", "[*]", false},
        {"?", "[?]", true},
        {"#", "[#]", true},
        {"[", "[[]", true},
        {"]", "]", true},
        {"[", "[", true},
        {"[ab", "[ab", true},
        {"a", "[ab", false},
        {"x[", "*[", true},
        {"q4dm1", "q4dm[0-9]", true},
        {"q4ctf12", "q4[cd][!x]*#", true},
    });
}

TEST(PatternMatch, HostilePatternsStayFast)
{
    const QString longValue(64 * 1024, u'a');
    // Each star could stop at any of 65536 places, so trying all combinations would take far too
    // long.
    EXPECT_FALSE(PatternMatch(longValue, u"*a*a*a*a*b"));
    EXPECT_TRUE(PatternMatch(longValue + u'b', u"*a*a*a*a*b"));
    // No bracket is closed here, so a fresh search for "]" at every attempt would add up.
    EXPECT_FALSE(PatternMatch(longValue, QString(5000, u'[') + u'*'));
    EXPECT_TRUE(PatternMatch(longValue, QString(5000, u'*') + u'a'));
}

} // namespace
