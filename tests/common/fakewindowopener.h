#pragma once

#include "controls/windowopener.h"

#include <QList>

#include <functional>

// Records what the main window asks of the other windows.
class FakeWindowOpener final : public WindowOpener {
public:
    void showWindow(WindowId window) override
    {
        shown.append(window);
        if (onShow)
            onShow(window);
    }
    void updateFilterTheme(const ThemeRecord &theme) override { filterThemes.append(theme); }
    ThemeStore &themes() override { return themeStore; }
    void unloadOtherWindows() override
    {
        ++unloads;
        if (onUnload)
            onUnload();
    }

    QList<WindowId> shown;
    QList<ThemeRecord> filterThemes;
    ThemeStore themeStore;
    int unloads = 0;
    std::function<void(WindowId)> onShow;
    std::function<void()> onUnload;
};
