#pragma once

#include "engine/themes.h"

// The program's windows other than the main one.
enum class WindowId { Filters, Favourites, Options, About, UpdateOffer, Download };

// What the main window asks of the program's other windows. The program's one
// (app/programwindows.h) creates each window on first use; tests use a fake.
class WindowOpener {
public:
    // Modal windows return when they close; modeless ones are shown and raised.
    virtual void showWindow(WindowId window) = 0;
    // The main window's last theme step: the filter window takes the same theme, and is
    // created when it does not exist yet.
    virtual void updateFilterTheme(const ThemeRecord &theme) = 0;
    // The program's themes and the current theme's name, shared by every window.
    virtual ThemeStore &themes() = 0;
    // The shut-down's step: unloads every window but the main one.
    virtual void unloadOtherWindows() = 0;

protected:
    ~WindowOpener() = default;
};
