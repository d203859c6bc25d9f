#pragma once

#include <QString>

// The main window's message fields the query engine shows. The window's language
// procedure sets them; the engine reads them at each use, so a language switch takes
// effect at the next message.
struct QueryTexts {
    QString ConnectingToText;
    QString RequestingListText;
    QString ReceivingListText;
    QString SortingText;
    QString TimedOutText;
    QString MastersTimedOutText;
    QString QueryingText;
    QString ServersText;
    QString DoneText;
    QString CancelledText;
    QString ServersFoundText;
    QString PlayersFoundText;
};
