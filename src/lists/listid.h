#pragma once

#include "engine/settingkeys.h"

#include <QString>

#include <array>
#include <span>

// The six lists that share the list behaviour, with the setting prefixes and the
// design column widths (pixels) that their column layout and sort are stored under.
enum class ListId { ServerList, PlayerList, Players, ServerInfo, Favourites, Filters };

inline constexpr std::array<ListId, 6> AllListIds = {ListId::ServerList, ListId::PlayerList,
    ListId::Players, ListId::ServerInfo, ListId::Favourites, ListId::Filters};

namespace ListIdDetail {
inline constexpr std::array<int, 8> ServerListWidths = {200, 100, 50, 40, 50, 100, 80, 150};
inline constexpr std::array<int, 11> PlayerListWidths
    = {200, 200, 40, 50, 150, 100, 50, 40, 20, 80, 80};
inline constexpr std::array<int, 5> PlayersWidths = {30, 130, 70, 40, 50};
inline constexpr std::array<int, 2> ServerInfoWidths = {100, 120};
inline constexpr std::array<int, 3> FavouritesWidths = {225, 120, 60};
inline constexpr std::array<int, 2> FiltersWidths = {130, 130};
}

// Prefix of the <k>ColumnOrder<n> and <k>ColumnWidth<c> keys.
inline QString layoutPrefix(ListId list)
{
    switch (list) {
    case ListId::ServerList: return SettingKeys::ServerListPrefix;
    case ListId::PlayerList: return SettingKeys::PlayerListPrefix;
    case ListId::Players: return SettingKeys::ServerPlayersPrefix;
    case ListId::ServerInfo: return SettingKeys::ServerVarsPrefix;
    case ListId::Favourites: return SettingKeys::FavouritesPrefix;
    case ListId::Filters: return SettingKeys::FiltersPrefix;
    }
    return {};
}

// Prefix of the <k>SortOrder and <k>SortKey keys; the selected server's players sort
// under "PL", not under their layout prefix "SP".
inline QString sortPrefix(ListId list)
{
    return list == ListId::Players ? SettingKeys::PlayersPaneSortPrefix : layoutPrefix(list);
}

inline std::span<const int> designWidths(ListId list)
{
    using namespace ListIdDetail;
    switch (list) {
    case ListId::ServerList: return ServerListWidths;
    case ListId::PlayerList: return PlayerListWidths;
    case ListId::Players: return PlayersWidths;
    case ListId::ServerInfo: return ServerInfoWidths;
    case ListId::Favourites: return FavouritesWidths;
    case ListId::Filters: return FiltersWidths;
    }
    return {};
}

inline int columnCount(ListId list)
{
    return static_cast<int>(designWidths(list).size());
}
