#pragma once

class QMenu;
class QPoint;

// Shows a popup menu and returns once it has closed, after the chosen action (if any)
// has been triggered.
class PopupMenuHost {
public:
    virtual ~PopupMenuHost() = default;
    virtual void popup(QMenu &menu, const QPoint &globalPos) = 0;
};

// The real menu: a modal QMenu::exec at the given screen position.
class ScreenPopupMenuHost final : public PopupMenuHost {
public:
    void popup(QMenu &menu, const QPoint &globalPos) override;
};
