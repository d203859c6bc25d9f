#pragma once

#include "dialogs/filters/filterwindow.h"
#include "dialogs/windowhost.h"
#include "engine/protectedtext.h"
#include "query/filterstore.h"

#include <QPointer>

class MainWindow;
class PopupMenuHost;
class Prompts;

// The program's windows: the main window, given once it exists, and every other window,
// created on first use and kept until the shut-down unloads them.
class ProgramWindows final : public WindowHost {
public:
    ProgramWindows(PopupMenuHost &popupMenus, Prompts &prompts);
    ~ProgramWindows();

    // Also makes the filter window the engine's filter store.
    void setMainWindow(MainWindow &mainWindow);

    void showWindow(WindowId window) override;
    void applyLanguage(int languageIndex) override;
    void applyTheme() override;
    void rebuildDisplayedLists(RebuiltLists lists) override;
    void unloadOtherWindows() override;

    // The filter window, created and loaded (hidden) on its first access.
    FilterWindow &filterWindow();

private:
    // The engine reads the filters through this; the first read creates the window.
    class FilterWindowStore final : public FilterStore {
    public:
        explicit FilterWindowStore(ProgramWindows &windows)
            : m_windows(windows)
        {
        }
        int chkIncludeEmpty() const override;
        int chkIncludeFull() const override;
        int chkIncludePassworded() const override;
        int chkMaxPing() const override;
        QString txtMaxPing() const override;
        QList<FilterRow> filterRows() const override;

    private:
        ProgramWindows &m_windows;
    };

    void showFavourites();

    PopupMenuHost &m_popupMenus;
    Prompts &m_prompts;
    MainWindow *m_mainWindow = nullptr;
    // Owned by the main window, as a tool window of it.
    QPointer<FilterWindow> m_filterWindow;
    ProtectedText m_protectedText;
    FilterWindowStore m_filterStore{*this};
};
