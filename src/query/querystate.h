#pragma once

#include <QString>

#include <cstdint>

// The controls whose state the query reads and writes, held by the engine and mirrored
// by the main window. A visible cmdCancel means a master or favourites query runs; an
// enabled cmdGet means none runs or it was cancelled.
struct ButtonState {
    bool Visible = true;
    bool Enabled = true;
};

inline constexpr uint32_t StatusOrange = 0x80FF;
inline constexpr uint32_t StatusRed = 0xFF;
inline constexpr uint32_t StatusYellow = 0xFFFF;
inline constexpr uint32_t StatusGreen = 0x88000;

struct QueryState {
    ButtonState cmdGet;
    ButtonState cmdFav;
    ButtonState cmdCancel{false, false};
    bool cmdOptionsEnabled = true;
    bool cmdOrganiseEnabled = true;
    bool lblAboutEnabled = true;

    QString lblStatus;
    uint32_t lblStatusColour = 0; // 0x00BBGGRR
    bool lblStatusVisible = true;
    QString lblServers;
    QString lblPlayers;

    int prbMinimum = 0;
    int prbMaximum = 100;
    int prbValue = 0;
};
