#pragma once

#include <QPointer>
#include <QSize>

class QWidget;

inline constexpr int MinimumWindowWidth = 500; // pixels, frame included
inline constexpr int MinimumWindowHeight = 545;

// Keeps a window's outer size at least MinimumWindowWidth by MinimumWindowHeight pixels from
// HookMinSize until UnhookMinSize, which restores the minimum it had. One window at a time:
// hooking another first unhooks the one before.
class MinimumSizeHook {
public:
    void HookMinSize(QWidget *window);
    void UnhookMinSize();

private:
    QPointer<QWidget> m_window;
    QPointer<QObject> m_keeper;
    QSize m_minimumBeforeHook;
};
