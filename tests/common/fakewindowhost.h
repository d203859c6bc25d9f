/*
 * Stands where the real window host would, so a window can be tested without opening the others.
 * Requests are logged or counted, and three of them also call a hook when the test has set one.
 * The theme store is real data that both sides share.
 */
#pragma once

#include "dialogs/windowhost.h"

#include <QList>

#include <functional>

// Records what the main window and the dialogs ask of the other windows.
class FakeWindowHost final : public WindowHost {
public:
    void showWindow(WindowId window) override
    {
        shown.append(window);
        // The hook runs after the request is logged, so it sees its own entry.
        if (onShow)
            onShow(window);
    }
    void applyLanguage(int languageIndex) override
    {
        languages.append(languageIndex);
        if (onApplyLanguage)
            onApplyLanguage(languageIndex);
    }
    void applyTheme() override { ++themesApplied; }
    void updateTheme(const ThemeRecord &theme) override { previews.append(theme); }
    void updateFilterTheme(uint32_t frmBack, uint32_t lstBack, uint32_t lstFore, uint32_t txtBack,
        uint32_t txtFore) override
    {
        // The empty first field is the theme's name, which this call does not carry.
        filterThemes.append({{}, frmBack, lstBack, lstFore, txtBack, txtFore});
    }
    // Hands out the member itself, so changes by the caller stay visible to the test.
    ThemeStore &themes() override { return themeStore; }
    void rebuildDisplayedLists(RebuiltLists lists) override
    {
        ++rebuilds;
        rebuilt.append(lists);
    }
    void unloadOtherWindows() override
    {
        ++unloads;
        if (onUnload)
            onUnload();
    }

    QList<WindowId> shown;
    QList<int> languages;
    int themesApplied = 0;
    QList<ThemeRecord> previews;
    QList<ThemeRecord> filterThemes; // the five values in their fields of a record
    ThemeStore themeStore;
    int rebuilds = 0;
    QList<RebuiltLists> rebuilt;
    int unloads = 0;
    std::function<void(WindowId)> onShow;
    std::function<void(int)> onApplyLanguage;
    std::function<void()> onUnload;
};
