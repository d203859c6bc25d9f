#pragma once

#include "engine/themes.h"

// What the Options dialog changes in the program's windows while it is open.
class AppearanceHost {
public:
    // The main window's UpdateLanguage: the Options dialog's live switch, which then applies
    // its own texts. The other windows keep the language they were opened in.
    virtual void applyLanguage(int languageIndex) = 0;
    // The main window's LoadThemesFromFile: Themes.ini read again and its current theme
    // applied to the main window and, through it, the filter window.
    virtual void applyTheme() = 0;
    // The main window's UpdateTheme with a theme's nine values (the Options dialog's
    // previews): the windows change, nothing is saved.
    virtual void updateTheme(const ThemeRecord &theme) = 0;
    // The program's themes and the current theme's name, shared by every window.
    virtual ThemeStore &themes() = 0;

protected:
    ~AppearanceHost() = default;
};
