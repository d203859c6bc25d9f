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
    void rebuildDisplayedLists() override { ++rebuilds; }
    void unloadOtherWindows() override
    {
        ++unloads;
        if (onUnload)
            onUnload();
    }

    QList<WindowId> shown;
    QList<int> languages;
    int themesApplied = 0;
    int rebuilds = 0;
    int unloads = 0;
    std::function<void(WindowId)> onShow;
    std::function<void(int)> onApplyLanguage;
    std::function<void()> onUnload;
};
