#pragma once

#include "query/serverpanes.h"

#include <QString>

#include <functional>

class ListView;
class MulticolorLabel;
class QLabel;
class QueryEngine;
struct MainWindowTexts;

// The panes of the server selected in lstServerList (its players in lvwPlayers, its
// variables in lvwServerInfo), the two colour-coded name lines above them, and the click
// handlers of the main window's four lists. The engine calls the ServerPanes side during a
// single-server refresh; the window calls the click handlers (also after a key, find or
// Select Server changed a selection).
class SelectedServerPanes final : public ServerPanes {
public:
    struct Lists {
        ListView &lstServerList;
        ListView &lstPlayerList;
        ListView &lvwPlayers;
        ListView &lvwServerInfo;
    };
    struct NameLabels {
        QLabel &lblSName;
        QLabel &lblPName;
        MulticolorLabel &mclSName;
        MulticolorLabel &mclPName;
    };
    // The popup step of a list's click (the window runs that list's ListContract::popupStep).
    using PopupStep = std::function<void(ListView &list)>;

    SelectedServerPanes(Lists lists, NameLabels labels, QueryEngine &engine,
        const MainWindowTexts &texts, PopupStep popupStep);

    void lstServerList_Click();
    void lstPlayerList_Click();
    void lvwPlayers_Click();
    void lvwServerInfo_Click();

    // ServerPanes
    void ShowServerDetails() override;
    void ShowServerName(const QString &rawName) override;
    void ShowPlayerName(const QString &rawName) override;
    void ClearNameLabels() override;
    int SelectedServerRow() const override;

private:
    // The selected server's index in ltvServerList; 0 when none is selected.
    int selectedServerStoreIndex() const;
    void fillPlayers(int storeIndex);
    void fillVariables(int storeIndex);
    void requeryIfWanted();

    Lists m_lists;
    NameLabels m_labels;
    QueryEngine &m_engine;
    const MainWindowTexts &m_texts;
    PopupStep m_popupStep;
};
