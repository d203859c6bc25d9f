/*
 * Keeps the main window's design as one constant table of control name, rectangle and follow rule,
 * and hands it out whole or by control name. The callers get read-only data and do the placing
 * themselves.
 */
#include "designlayout.h"

#include <array>

namespace {

// Each rectangle reads left, top, width, height: tabSelect starts at 2460 and is 7035 wide, so it
// ends at 9495, the design client width. Some places overlap on purpose of the layout: cmdCancel
// spans 120 to 2355, the same stretch as cmdGet and cmdFav together. The array size has to follow
// the number of entries, as a size that is too large would add entries with a null name.
constexpr std::array<DesignPlace, 33> Design{{
    {"tabSelect", {2460, 240, 7035, 7215}, Follow::Grows},
    {"rzrSPSI", {2520, 600, 6915, 6795}, Follow::Grows},
    {"lstPlayerList", {2520, 600, 6915, 6795}, Follow::Grows},
    {"cmdFind", {1320, 5340, 1095, 315}, Follow::MovesDown},
    {"cmbFind", {60, 5340, 1275, 315}, Follow::MovesDown},
    {"fraJoin", {60, 5640, 2355, 1455}, Follow::MovesDown},
    {"cmdJoin", {120, 6300, 1935, 375}, Follow::MovesDown},
    {"cmdJoinIP", {2040, 6300, 315, 375}, Follow::MovesDown},
    {"cmdExit", {120, 6660, 2235, 375}, Follow::MovesDown},
    {"prbProgress", {60, 7140, 2355, 315}, Follow::MovesDown},
    {"fraQuery", {60, -60, 2355, 2535}, Follow::Stays},
    {"lblAbout", {360, 120, 1695, 195}, Follow::Stays},
    {"lblStatus", {60, 1560, 2235, 495}, Follow::Stays},
    {"lblPlayers", {60, 1920, 2235, 255}, Follow::Stays},
    {"lblServers", {60, 2160, 2235, 255}, Follow::Stays},
    {"cmdGet", {120, 300, 1125, 435}, Follow::Stays},
    {"cmdFav", {1230, 300, 1125, 435}, Follow::Stays},
    {"cmdCancel", {120, 300, 2235, 435}, Follow::Stays},
    {"cmdOrganise", {120, 720, 1125, 375}, Follow::Stays},
    {"cmdOptions", {1230, 720, 1125, 375}, Follow::Stays},
    {"cmdFilters", {120, 1080, 2235, 375}, Follow::Stays},
    {"lblPlayerName", {60, 120, 1035, 255}, Follow::Stays},
    {"cmbPlayerName", {60, 360, 1155, 315}, Follow::Stays},
    {"lblPassword", {1260, 120, 1035, 255}, Follow::Stays},
    {"cmbPassword", {1260, 360, 1035, 315}, Follow::Stays},
    {"lblPName", {2460, 0, 1395, 255}, Follow::Stays},
    {"mclPName", {3480, 0, 2115, 195}, Follow::Stays},
    {"lblSName", {6000, 0, 1335, 255}, Follow::Stays},
    {"mclSName", {7080, 0, 5475, 195}, Follow::Stays},
    {"lstServerList", {-15, -15, 3690, 6825}, Follow::Splitter},
    {"rzrPSI", {3720, 0, 3195, 6795}, Follow::Splitter},
    {"lvwPlayers", {-15, -15, 3165, 3840}, Follow::Splitter},
    {"lvwServerInfo", {-15, 3855, 3165, 2865}, Follow::Splitter},
}};

}

std::span<const DesignPlace> mainWindowDesign()
{
    // The table has static storage, so the span stays valid for the whole run.
    return Design;
}

std::optional<TwipsRect> designRect(const QString &control)
{
    // Names are compared with case, and a name that is not in the table gives nullopt.
    for (const DesignPlace &place : Design) {
        if (control == QLatin1String(place.control))
            return place.rect;
    }
    return std::nullopt;
}
