#pragma once

// The program's windows other than the main one.
enum class WindowId { Filters, Favourites, Options, About, UpdateOffer, Download };

// What the main window offers the program's other windows, and what it asks of them. The
// program's one (app/programwindows.h) creates each window on first use; tests use a fake.
class WindowHost {
public:
    // Modal windows return when they close; modeless ones are shown and raised.
    virtual void showWindow(WindowId window) = 0;
    // The main window's UpdateLanguage, then ApplyLanguage of every open window.
    virtual void applyLanguage(int languageIndex) = 0;
    // The current theme to the main window and to every open window.
    virtual void applyTheme() = 0;
    // The filter window's call after every change: both displayed lists rebuilt.
    virtual void rebuildDisplayedLists() = 0;
    // The shut-down's step: unloads every window but the main one.
    virtual void unloadOtherWindows() = 0;

protected:
    ~WindowHost() = default;
};
