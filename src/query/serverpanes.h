#pragma once

#include <QString>

// What the query engine needs of the selected-server panes and the name labels.
class ServerPanes {
public:
    virtual ~ServerPanes() = default;

    // Refills the selected server's players and variables.
    virtual void ShowServerDetails() = 0;
    // Draws a raw name with its colour codes in the server / player name label.
    virtual void ShowServerName(const QString &rawName) = 0;
    virtual void ShowPlayerName(const QString &rawName) = 0;
    // Empties lblPName, lblSName, mclPName and mclSName.
    virtual void ClearNameLabels() = 0;
    // The selected row of lstServerList, 1-based; 0 when none.
    virtual int SelectedServerRow() const = 0;
};
