#pragma once

#include <QString>

class OpenFileDialog;

// The open-file question and, after ShowOpenDialog, its answer.
struct BrowseDialogRequest {
    QString fileName; // in: initial file (at most 260 characters); out: chosen path
    QString fileTitle; // out: the chosen file's name without folder
    // in: descriptions and patterns alternating, separated by "|" or ":"; empty means
    // "All Files|*.*". out: the chosen description and pattern joined by one NUL.
    QString filter;
    QString title;
    // in: 1-based filter to preselect (0: the first); out: the one chosen, -1 on cancel
    int filterIndex = 0;
    // The Qt dialogs have no read-only box, so this passes through unchanged.
    bool readOnly = false;
};

inline constexpr int MaxBrowseFileName = 260;

// Asks for one existing file. Returns -1 when a file was chosen and 0 when the dialog
// was cancelled; a cancel empties fileName, fileTitle and filter and sets filterIndex
// to -1. A fileName longer than MaxBrowseFileName fails at once: 0, request untouched.
int ShowOpenDialog(BrowseDialogRequest &request, OpenFileDialog &dialog);
