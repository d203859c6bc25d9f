/*
 * Appends one favourites line for the selected row of the list on the current tab. The tab decides
 * which list is read and where the address comes from: the engine for a player row, the row's own
 * cell for a server row.
 */
#include "addfavourite.h"

#include "engine/datafolder.h"
#include "engine/favouritesfile.h"
#include "listshortcuts.h"
#include "listviews/listview.h"
#include "query/queryengine.h"

namespace {

constexpr int PlayersTab = 0;

}

void mPopAdd_Click(const AddFavouriteSource &source, int currentTab)
{
    QString address;
    QString name;
    if (currentTab == PlayersTab) {
        const std::optional<QString> server
            = selectedPlayerServerAddress(source.lstPlayerList, source.engine);
        if (!server)
            return;
        address = *server;
        name = source.lstPlayerList.model().cell(
            source.lstPlayerList.selectedRow(), PlayerCell::ServerName);
    } else {
        const int row = source.lstServerList.selectedRow();
        // Rows count from 1, so 0 means that nothing is selected.
        if (row == 0)
            return;
        address = source.lstServerList.model().cell(row, ServerCell::Address);
        name = source.lstServerList.model().cell(row, ServerCell::Name);
    }
    // A failure leaves the file as it was; the command has no way to report it.
    appendFavouriteLine(dataFilePath(FavouritesFileName), addedFavouriteLine(address, name));
}
