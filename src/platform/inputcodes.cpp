/*
 * Translates Qt's keys, modifiers and mouse buttons into Windows-style numbers. Keys in unbroken
 * ranges are computed, the others are looked up in a table, and modifiers and buttons become masks
 * with one bit for each flag.
 */
#include "inputcodes.h"

#include <array>
#include <utility>

namespace {

// Two Qt keys may share a code: Tab and Backtab both give 9, Return and Enter both 13. The array
// size has to grow with the table.
constexpr std::array<std::pair<int, int>, 25> NamedKeys = {{
    {Qt::Key_Backspace, 8},
    {Qt::Key_Tab, 9},
    {Qt::Key_Backtab, 9},
    {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},
    {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},
    {Qt::Key_Print, 44},
    {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},
    {Qt::Key_Menu, 93},
    {Qt::Key_NumLock, 144},
}};

constexpr int VirtualKeyF1 = 112;

} // namespace

int virtualKeyCode(int qtKey)
{
    // Qt's codes for letters and digits are their upper-case ASCII codes, as are the
    // virtual-key codes.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;
    // Function keys are consecutive in both numberings, so F5 gives 112 + 4 = 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return VirtualKeyF1 + (qtKey - Qt::Key_F1);
    for (const auto &[key, code] : NamedKeys) {
        if (key == qtKey)
            return code;
    }
    return 0;
}

int shiftBits(Qt::KeyboardModifiers modifiers)
{
    // Shift with Ctrl gives 1 | 2 = 3; other modifiers, such as Meta, add nothing.
    return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0)
        | (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0)
        | (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
}

int buttonBits(Qt::MouseButtons buttons)
{
    // Left and right held together give 3; buttons beyond these three add nothing.
    return (buttons.testFlag(Qt::LeftButton) ? 1 : 0) | (buttons.testFlag(Qt::RightButton) ? 2 : 0)
        | (buttons.testFlag(Qt::MiddleButton) ? 4 : 0);
}
