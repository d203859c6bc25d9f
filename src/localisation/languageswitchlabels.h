#pragma once

#include "mainwindowtexts.h"

#include <QString>

// The main window's labels as a language switch finds them.
struct LabelsBeforeSwitch {
    QString lblPlayers; // the player counter as shown
    QString lblServers; // the server counter as shown
    int playerRows = 0; // rows of lstPlayerList
    int serverRows = 0; // rows of lstServerList
    bool playerNameShown = false; // mclPName shows text
    bool serverNameShown = false; // mclSName shows text
};

// What they read after it.
struct LabelsAfterSwitch {
    QString lblPlayers;
    QString lblServers;
    QString lblStatus;
    QString lblPName;
    QString lblSName;
};

// The closing step of every language switch, also of one whose index selected no texts:
// `textsInEffect` are the message fields the window holds after the switch (those of the
// last index that selected texts; empty ones when none has yet). A counter that shows any
// text becomes the row count, one blank and its suffix; an empty counter stays empty, so
// before the first query the counters show nothing in any language. The status line is
// emptied, and a name caption reads its message field only while its name is shown.
LabelsAfterSwitch labelsAfterLanguageSwitch(
    const LabelsBeforeSwitch &before, const MainWindowTexts &textsInEffect);
