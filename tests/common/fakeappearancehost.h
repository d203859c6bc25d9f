#pragma once

#include "controls/appearancehost.h"

#include <QList>

// Records what the Options dialog changes in the program's windows.
class FakeAppearanceHost final : public AppearanceHost {
public:
    void applyLanguage(int languageIndex) override { languages.append(languageIndex); }
    void applyTheme() override { ++themesApplied; }
    void updateTheme(const ThemeRecord &theme) override { previews.append(theme); }
    ThemeStore &themes() override { return themeStore; }

    QList<int> languages;
    int themesApplied = 0;
    QList<ThemeRecord> previews;
    ThemeStore themeStore;
};
