#pragma once

#include <Qt>

// The numbers the list handlers speak for keys, modifier keys and mouse buttons. Keys are
// Windows virtual-key codes: a letter or digit is its upper-case ASCII code, F1 is 112 and
// up, the named keys have their codes (8 Backspace, 13 Enter, 27 Escape, 38 Up, 40 Down,
// 46 Delete, ...). Shift bits 1 Shift, 2 Ctrl, 4 Alt; buttons 1 left, 2 right, 4 middle.

// 0 for a key that has no virtual-key code.
int virtualKeyCode(int qtKey);
int shiftBits(Qt::KeyboardModifiers modifiers);
int buttonBits(Qt::MouseButtons buttons);
