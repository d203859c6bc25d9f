#pragma once

class ListView;
class QueryEngine;

// Add To Favourites (mPopAdd_Click): appends the server of the selected row of the current
// tab's list to favourites.dat in the data folder, with an empty password and the name as
// the list shows it. With no selected row nothing happens and no file is created.
struct AddFavouriteSource {
    const ListView &lstServerList;
    const ListView &lstPlayerList;
    const QueryEngine &engine;
};
void mPopAdd_Click(const AddFavouriteSource &source, int currentTab);
