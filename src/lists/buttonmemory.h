#pragma once

#include <QString>

// A list's Tag records the mouse button last pressed on it: "0" none since the window
// opened (or, in the main window, since the list's last popup menu), "1" left,
// "2" right, "4" middle. These rules decide the popup menu and the double click from it.

enum class PopupRule {
    MainWindow, // menu only over rows; the Tag returns to "0" after the menu
    Editor, // menu also over an empty list; the Tag keeps its value
};

inline const QString NoButtonTag = QStringLiteral("0");

// The Tag after a button goes down on the list.
QString tagAfterMouseDown(int button);

// Readers take the Tag text as a number: does it read as this button?
bool tagReads(const QString &tag, int button);

struct PopupDecision {
    bool showMenu = false;
    bool resetTag = false; // set the Tag to "0" once the menu has closed
};

PopupDecision popupDecision(PopupRule rule, const QString &tag, int rowCount);

// The double click acts only after a left-button press.
bool doubleClickActs(const QString &tag);
