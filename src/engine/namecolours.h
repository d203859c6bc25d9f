#pragma once

#include <QList>
#include <QString>

#include <cstdint>

// The coloured form of a game name with caret codes, as the selected-server panes draw
// it: the visible characters, each with its colour (0x00BBGGRR).
namespace NameColours {

constexpr uint32_t Black = 0x000000;
constexpr uint32_t Red = 0x0000FF;
constexpr uint32_t Green = 0x00FF00;
constexpr uint32_t Yellow = 0x00FFFF;
constexpr uint32_t Blue = 0xFF0000;
constexpr uint32_t Cyan = 0xFFFF00;
constexpr uint32_t Magenta = 0xFF00FF;
constexpr uint32_t White = 0xFFFFFF;

struct ColouredText {
    QString text;
    QList<uint32_t> colours; // one per character of text
};

// The colour a code character picks: its 8-bit code modulo 8 indexes black, red, green,
// yellow, blue, cyan, magenta, white.
uint32_t codeColour(QChar code);

// Server names: a run of carets swallows as many following characters, only the first of
// them picking the colour; carets beyond two show as carets; carets pending at the end
// show as one more than there were; characters above 127 are black. Character 1 is drawn
// like any other (the list text drops it).
ColouredText serverName(const QString &raw);

// Player names: a caret and a following non-caret form a code; a code of colour 0 is
// black only right after another caret, white otherwise; characters above 127 are white.
ColouredText playerName(const QString &raw);

}
