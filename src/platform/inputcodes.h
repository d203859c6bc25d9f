#pragma once

#include <Qt>

// The original's numbers for keys, modifier keys and mouse buttons, which the list
// handlers speak: Windows virtual-key codes; shift bits 1 Shift, 2 Ctrl, 4 Alt;
// buttons 1 left, 2 right, 4 middle.

// 0 for a key that has no virtual-key code.
int virtualKeyCode(int qtKey);
int shiftBits(Qt::KeyboardModifiers modifiers);
int buttonBits(Qt::MouseButtons buttons);
