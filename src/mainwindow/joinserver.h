#pragma once

#include "engine/gamelaunch.h"

#include <QString>

#include <functional>
#include <optional>

class HistoryBox;
class ListView;
class OpenFileDialog;
class ProcessStart;
class Prompts;
class ProtectedText;
class QueryEngine;
struct MainWindowTexts;

// Joining a server: from a double click on the server or players list, the Join button,
// or a typed address. Starts the game as a program with an argument list, in the
// executable's folder, and closes the program afterwards when CloseAfterJoin asks for it
// and the game did start.
class JoinServer {
public:
    struct Widgets {
        HistoryBox &cmbPlayerName;
        HistoryBox &cmbPassword; // made masked here
        ListView &lstServerList;
        ListView &lstPlayerList;
    };
    struct Services {
        const QueryEngine &engine;
        Prompts &prompts;
        ProcessStart &processStart;
        OpenFileDialog &openFileDialog;
        const ProtectedText &protectedText; // favourites passwords
    };
    // currentTab: the window's tab index (0 players view, 1 servers view).
    // closeProgram: the window's one shut-down.
    JoinServer(Widgets widgets, Services services, const MainWindowTexts &texts,
        std::function<int()> currentTab, std::function<void()> closeProgram);

    void cmdJoin_Click();
    void lstServerList_DblClick();
    void lstPlayerList_DblClick();
    void cmdJoinIP_Click();
    void cmbPlayerName_KeyUp(int keyCode, int shift);
    void cmbPassword_KeyUp(int keyCode, int shift);

private:
    struct JoinTarget {
        QString address;
        bool passworded = false;
        QString title; // the raw server name, for the password box's title
    };

    void joinFromList(const JoinTarget &target, JoinSource source);
    // The password box's text, else a favourite's, else asked for when the server needs
    // one; nullopt when the user declines to join without one.
    std::optional<QString> passwordFor(const JoinTarget &target);
    QString favouritesPassword(const QString &address) const;
    // A usable game executable: Path, else asked for (and stored); empty when none.
    QString gameExecutable();
    void launch(const QString &address, const QString &password, JoinSource source);

    Widgets m_widgets;
    Services m_services;
    const MainWindowTexts &m_texts;
    std::function<int()> m_currentTab;
    std::function<void()> m_closeProgram;
};
