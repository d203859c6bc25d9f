#pragma once

#include <QStringView>

// Whether the whole text matches the pattern, case-sensitively:
//   ?        any one character
//   *        any run of characters, also none
//   #        one digit 0-9
//   [list]   one character in the list; "a-z" in a list is a range, a "-" at either end
//            of the list is itself
//   [!list]  one character not in the list
// Every other character matches itself. A "[" without a later "]" is an ordinary
// character. "[]" matches no character (so the pattern never matches) and "[!]" any one
// character; a reversed range such as "z-a" contains nothing.
// Only the last "*" is backtracked to, so the time stays near text length times pattern
// length whatever either holds.
bool PatternMatch(QStringView text, QStringView pattern);
