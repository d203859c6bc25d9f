#pragma once

#include "platform/ui/popupmenu.h"

#include <QAction>
#include <QMenu>
#include <QPoint>
#include <QString>

#include <functional>

// Records each popup and triggers the action named by its objectName, as if the user
// had chosen it; with no name set the menu closes with nothing chosen.
class FakePopupMenuHost final : public PopupMenuHost {
public:
    void chooseAction(const QString &objectName) { m_choice = objectName; }
    // Runs while the menu is "open", after which the chosen action triggers.
    void whileOpen(std::function<void()> probe) { m_whileOpen = std::move(probe); }

    int popupCount() const { return m_popupCount; }
    const QMenu *lastMenu() const { return m_lastMenu; }
    QPoint lastPosition() const { return m_lastPosition; }

    void popup(QMenu &menu, const QPoint &globalPos) override
    {
        ++m_popupCount;
        m_lastMenu = &menu;
        m_lastPosition = globalPos;
        if (m_whileOpen)
            m_whileOpen();
        for (QAction *action : menu.actions()) {
            if (!m_choice.isEmpty() && action->objectName() == m_choice) {
                action->trigger();
                break;
            }
        }
    }

private:
    QString m_choice;
    std::function<void()> m_whileOpen;
    int m_popupCount = 0;
    const QMenu *m_lastMenu = nullptr;
    QPoint m_lastPosition;
};
