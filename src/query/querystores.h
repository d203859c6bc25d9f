#pragma once

#include "engine/inforesponseparser.h"
#include "query/rowstore.h"

#include <vector>

// Cells of an ltvServerList row; lstServerList shows the same columns.
namespace ServerCell {
enum : int { Name, Map, Players, Ping, Password, Type, Game, Address, Count };
}
// Cells of an ltvPlayerList row; lstPlayerList shows all but the address.
namespace PlayerCell {
enum : int {
    Name,
    Clan,
    Ping,
    Rate,
    ServerName,
    Map,
    Players,
    ServerPing,
    Password,
    Type,
    Game,
    Address,
    Count
};
}

// The hidden results of the current query. ServerPlayerLists and ServerVarLists are
// indexed by a server's row in ltvServerList (index 0 holds nothing).
//
// ltvServerList cells: 0 name as received, 1 map, 2 "records/max" (cell tag: bots),
//   3 ping, 4 password mark, 5 game type, 6 game name, 7 "address:port".
// ltvPlayerList cells: 0 player name, 1 clan, 2 ping, 3 rate, 4 server name, 5 map,
//   6 "records/max" (cell tag: bots), 7 server ping, 8 password mark, 9 game type,
//   10 game name, 11 server "address:port"; the row tag is the server's store index.
struct QueryStores {
    RowStore ltvServerList;
    RowStore ltvPlayerList;
    std::vector<ServerPlayers> ServerPlayerLists{1};
    std::vector<ServerVars> ServerVarLists{1};

    void clear()
    {
        ltvServerList.clear();
        ltvPlayerList.clear();
        ServerPlayerLists.assign(1, {});
        ServerVarLists.assign(1, {});
    }
};
