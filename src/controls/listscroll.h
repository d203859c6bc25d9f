#pragma once

class QAbstractScrollArea;

// The horizontal scroll bar of a list as last moved by the user through the bar: its
// position and its maximum, read before each step acts and again when the mouse lets go
// of the bar; the maximum counts the page in (Qt's maximum + page step - 1). Scrolling by
// keyboard or by the program is not recorded. Both stay 0 until the user first scrolls.
struct ListScrollPosition {
    int position = 0;
    int range = 0;
};

extern ListScrollPosition PlayerListScrollPos;
extern ListScrollPosition ServerListScrollPos;

// Starts recording the two main lists' horizontal scrolling; UnhookListScroll stops it.
void HookListScroll(QAbstractScrollArea *playerList, QAbstractScrollArea *serverList);
void UnhookListScroll();
