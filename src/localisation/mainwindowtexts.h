#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Every text the main window's language switch sets, for one language index. Members are
// named after the control (objectName) or message field they go to:
//
// - Captions (button or label text): cmdCancel, cmdGet, cmdFav, cmdOrganise, cmdOptions,
//   lblPlayerName, lblPassword, cmdJoin, cmdFind.
// - Popup items (action text, no access key): mPopAdd and mPopSelServer of mPopupAlt;
//   mPopCopyCell goes to mPopCopyCell, mPopCopyCellP and mPopCopyCellSI, and likewise
//   mPopCopyColumn, mPopCopyRow and mPopCopyAll to their three items. mainWindowCaptions()
//   lists every caption and popup item with its objectName.
// - tabSelect: the tab captions by tab index (0 players, 1 servers).
// - lstServerList (8), lstPlayerList (11), lvwPlayers (5), lvwServerInfo (2): header titles
//   by the column's own index (key S0 is index 0), not by its display position, so a
//   column the user moved keeps its title.
// - Message fields, kept by the window and shown by other procedures: the rest. A
//   default-constructed value is the state before any language was set: all empty.
//
// Not part of it, the same in every language: the window caption, cmdExit, cmdFilters,
// cmdJoinIP, lblAbout, and the status, counter and name labels.
struct MainWindowTexts {
    QString cmdCancel;
    QString cmdGet;
    QString cmdFav;
    QString cmdOrganise;
    QString cmdOptions;
    QString lblPlayerName;
    QString lblPassword;
    QString cmdJoin;
    QString cmdFind;

    QString mPopAdd;
    QString mPopCopyCell;
    QString mPopCopyColumn;
    QString mPopCopyRow;
    QString mPopCopyAll;
    QString mPopSelServer;

    QStringList tabSelect;

    QStringList lstServerList;
    QStringList lstPlayerList;
    QStringList lvwPlayers;
    QStringList lvwServerInfo;

    QString PlayerNameText; // lblPName while a player name is shown
    QString ServerNameText; // lblSName while a server name is shown
    QString PlayersFoundText; // suffix of the counter lblPlayers
    QString ServersFoundText; // suffix of the counter lblServers
    QString CancelledText; // status after Cancel Query
    QString PasswordPromptText; // password input box when joining
    QString NoPasswordText; // title of the join-anyway question
    QString JoinAnywayText; // the join-anyway question
    QString SelectExeTitle; // title of the game-executable file dialog
    QString ExeFilterText; // description in that dialog's file filter
    QString ConnectingToText; // status when the master query starts
    QString TimedOutText; // status after the master time-out
    QString MastersTimedOutText; // Retry/Cancel box after the master time-out
    QString TextNotFoundText; // find status when nothing matches
    QString QueryingText; // first word of the status while servers are queried
    QString ServersText; // word after the server count in that status
    QString DoneText; // status when a query has finished
    QString SortingText; // status while the master records become the server table
    QString RequestingListText; // status while the list is requested from the master
    QString ReceivingListText; // status while the list is received
    QString JoinIPTitle; // join-by-address input box; English only, else empty
    QString JoinIPPrompt; // join-by-address input box; English only, else empty

    bool operator==(const MainWindowTexts &) const = default;
};

// The texts of a language index; index 1 is English with the American "Query Favorites",
// "Favorites" and "Add To Favorites". nullopt for an index that selects no texts: the
// window then keeps the texts and message fields it has.
std::optional<MainWindowTexts> mainWindowTexts(int languageIndex);
