#pragma once

class QWidget;

inline constexpr int MinimumWindowWidth = 500; // pixels, frame included
inline constexpr int MinimumWindowHeight = 545;

// Keeps the window's outer size at least MinimumWindowWidth by MinimumWindowHeight
// pixels until UnhookMinSize, which restores the minimum it had. One window at a time.
void HookMinSize(QWidget *window);
void UnhookMinSize();
