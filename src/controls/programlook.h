#pragma once

// The look every window of the program is drawn in: the Fusion style, which honours palette
// colours on buttons, tabs and check boxes on every desktop, and the design face for every
// window, the boxes included. Run once, after the QApplication exists.
void applyProgramLook();
