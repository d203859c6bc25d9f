#pragma once

#include <QString>

// Names from game servers carry colour codes: a caret followed by one character that picks
// a colour. These give the names as the lists show them, without the codes.

// Player names, clans and variable names: a caret and the character after it are dropped
// unless that character is a caret too; a caret at the end stays.
QString CleanPlayerText(const QString &text);

// Server names: character 1 is dropped; a run of one or two carets swallows as many of
// the characters that follow; a longer run first leaves all but two of its carets as
// literal carets; carets still pending at the end come out as one more than there were.
QString CleanServerText(const QString &text);
