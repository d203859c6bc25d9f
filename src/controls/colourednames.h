#pragma once

#include <QString>

class MulticolorLabel;
class QLabel;

enum class NameKind { Server, Player };

// Draws a raw game name with its caret colour codes into the colour label, by the server
// or the player rules, and sets the heading in front of it: the heading text while a name
// shows, empty when nothing does.
void showColouredName(MulticolorLabel &label, QLabel &heading, const QString &headingText,
    const QString &raw, NameKind kind);
