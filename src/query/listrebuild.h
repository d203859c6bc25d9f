#pragma once

#include "lists/listmodel.h"
#include "query/filterstore.h"
#include "query/querystores.h"

#include <QString>

// Rebuild lstServerList / lstPlayerList from the stores under the rule (one resetRows each;
// the model sorts when Sorted is on). A counter is rewritten only when it is not empty.
void UpdateServerList(const QueryStores &stores, ListModel &lstServerList,
    const FilterSettings &filters, QString &lblServers, const QString &serversFoundText);
void UpdatePlayerList(const QueryStores &stores, ListModel &lstPlayerList,
    const FilterSettings &filters, QString &lblPlayers, const QString &playersFoundText);

// The single refresh's rebuild: the player rule without the custom-filter step.
void RebuildPlayersWithoutCustomFilters(
    const QueryStores &stores, ListModel &lstPlayerList, const FilterSettings &filters);
