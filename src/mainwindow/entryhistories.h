#pragma once

#include "engine/protectedtext.h"

class HistoryBox;

// The drop-down histories of the player-name, password and find boxes, kept in the
// settings PlayerNameBox, PasswordBox (stored protected as one value) and FindBox.
struct EntryHistoryBoxes {
    HistoryBox &cmbPlayerName;
    HistoryBox &cmbPassword;
    HistoryBox &cmbFind;
};

// Start-up: fills the boxes' lists; the find box's list is kept sorted. Gives the stored
// PasswordBox as read, for the shut-down.
ProtectedValue restoreEntryHistories(
    const EntryHistoryBoxes &boxes, const ProtectedText &protectedText);
// Shut-down: a password history left as it read keeps its stored form.
void saveEntryHistories(const EntryHistoryBoxes &boxes, const ProtectedText &protectedText,
    const ProtectedValue &storedPasswordBox);

// The key rules of the three boxes, on a key release: Enter adds the text when no item
// equals it, Backspace or Delete removes the item the text was picked as.
void applyHistoryKey(HistoryBox &box, int keyCode);
