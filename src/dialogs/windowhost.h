#pragma once

#include "engine/themes.h"

#include <cstdint>

// The program's windows other than the main one.
enum class WindowId { Filters, Favourites, Options, About, UpdateOffer, Download };

// The lists a filter change rebuilds: the Empty switch concerns no player.
enum class RebuiltLists { ServerList, ServerAndPlayerLists };

// What the main window offers the program's other windows, and what it asks of them. The
// program's one (app/programwindows.h) creates each window on first use; tests use a fake.
class WindowHost {
public:
    // Modal windows return when they close; modeless ones are shown and raised.
    virtual void showWindow(WindowId window) = 0;
    // The main window's UpdateLanguage: the Options dialog's live switch, which then applies
    // its own texts. The other windows keep the language they were opened in.
    virtual void applyLanguage(int languageIndex) = 0;
    // The main window's LoadThemesFromFile: Themes.ini read again and its current theme
    // applied to the main window and, through it, the filter window.
    virtual void applyTheme() = 0;
    // The main window's UpdateTheme with a theme's nine values (the Options dialog's
    // previews): the windows change, nothing is saved.
    virtual void updateTheme(const ThemeRecord &theme) = 0;
    // The main window's last theme step: the filter window's UpdateTheme with five of the
    // values, creating the filter window when it does not exist yet.
    virtual void updateFilterTheme(
        uint32_t frmBack, uint32_t lstBack, uint32_t lstFore, uint32_t txtBack, uint32_t txtFore)
        = 0;
    // The program's themes and the current theme's name, shared by every window.
    virtual ThemeStore &themes() = 0;
    // The filter window's call after every change: UpdateServerList, then (for both)
    // UpdatePlayerList.
    virtual void rebuildDisplayedLists(RebuiltLists lists) = 0;
    // The shut-down's step: unloads every window but the main one.
    virtual void unloadOtherWindows() = 0;

protected:
    ~WindowHost() = default;
};
