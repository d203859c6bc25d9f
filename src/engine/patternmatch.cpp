/*
 * Matches text against a wildcard pattern in two stages. compile turns the pattern into tokens,
 * then PatternMatch walks text and tokens side by side, asking matchesOne about each character.
 * List tokens hold positions rather than copies, so the same pattern view has to accompany them
 * into matchesOne and listContains.
 */
#include "patternmatch.h"

#include <QVarLengthArray>

namespace {

enum class TokenKind { Literal, AnyCharacter, Digit, List, NegatedList, Star };

struct Token {
    TokenKind kind = TokenKind::Literal;
    QChar literal;
    // The list's characters, between the brackets (and after a "!"), as positions in the pattern.
    qsizetype listBegin = 0;
    qsizetype listEnd = 0;
};

using Tokens = QVarLengthArray<Token, 64>;

Tokens compile(QStringView pattern)
{
    Tokens tokens;
    // Once a "[" finds no "]" after it, no later "[" can; this keeps compiling linear.
    bool closingBracketAhead = true;
    for (qsizetype at = 0; at < pattern.size(); ++at) {
        const QChar c = pattern[at];
        Token token;
        if (c == u'*') {
            // A run of stars matches what one star does.
            if (!tokens.isEmpty() && tokens.back().kind == TokenKind::Star)
                continue;
            token.kind = TokenKind::Star;
        } else if (c == u'?') {
            token.kind = TokenKind::AnyCharacter;
        } else if (c == u'#') {
            token.kind = TokenKind::Digit;
        } else if (c == u'[' && closingBracketAhead) {
            qsizetype listBegin = at + 1;
            const bool negated = listBegin < pattern.size() && pattern[listBegin] == u'!';
            if (negated)
                ++listBegin;
            // The search starts right after the "[" or "[!", so "[]" and "[!]" give empty lists
            // and a "]" can never be a list member.
            const qsizetype close = pattern.indexOf(u']', listBegin);
            if (close < 0) {
                closingBracketAhead = false;
                token.literal = c;
            } else {
                token.kind = negated ? TokenKind::NegatedList : TokenKind::List;
                token.listBegin = listBegin;
                token.listEnd = close;
                // The loop's own increment then steps past the "]".
                at = close;
            }
        } else {
            token.literal = c;
        }
        tokens.append(token);
    }
    return tokens;
}

bool listContains(QStringView pattern, const Token &token, QChar c)
{
    for (qsizetype at = token.listBegin; at < token.listEnd;) {
        // A range needs three characters before the list's end, which leaves a final "-" literal.
        // In "a-c-e" the range a-c is taken first, then "-" and "e" stand for themselves.
        if (at + 2 < token.listEnd && pattern[at + 1] == u'-') {
            if (pattern[at] <= c && c <= pattern[at + 2])
                return true;
            at += 3;
        } else {
            if (pattern[at] == c)
                return true;
            ++at;
        }
    }
    return false;
}

bool matchesOne(QStringView pattern, const Token &token, QChar c)
{
    switch (token.kind) {
    case TokenKind::Literal: return token.literal == c;
    case TokenKind::AnyCharacter: return true;
    case TokenKind::Digit: return c >= u'0' && c <= u'9';
    case TokenKind::List: return listContains(pattern, token, c);
    case TokenKind::NegatedList: return !listContains(pattern, token, c);
    // PatternMatch handles stars before calling here, so this case only completes the switch.
    case TokenKind::Star: break;
    }
    return false;
}

} // namespace

bool PatternMatch(QStringView text, QStringView pattern)
{
    const Tokens tokens = compile(pattern);
    const qsizetype tokenCount = tokens.size();
    qsizetype tokenAt = 0;
    qsizetype textAt = 0;
    // Where to resume after the last star: its next token and the text it has taken so far.
    qsizetype afterStar = -1;
    qsizetype starTextEnd = 0;
    while (textAt < text.size()) {
        if (tokenAt < tokenCount && tokens[tokenAt].kind == TokenKind::Star) {
            // The star takes nothing at first; each later mismatch makes it take one more
            // character.
            afterStar = ++tokenAt;
            starTextEnd = textAt;
        } else if (tokenAt < tokenCount && matchesOne(pattern, tokens[tokenAt], text[textAt])) {
            ++tokenAt;
            ++textAt;
        } else if (afterStar >= 0) {
            // With "a*bd" and "abbd", "b" matches at 1 but "d" fails at 2. The star then takes the
            // first "b", and "bd" matches from 2. starTextEnd grows on each retry, so the loop
            // ends.
            tokenAt = afterStar;
            textAt = ++starTextEnd;
        } else {
            return false;
        }
    }
    // Text is used up, so a remaining star matches the empty rest; any other token left means no
    // match.
    while (tokenAt < tokenCount && tokens[tokenAt].kind == TokenKind::Star)
        ++tokenAt;
    return tokenAt == tokenCount;
}
