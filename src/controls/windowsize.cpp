#include "windowsize.h"

#include <QEvent>
#include <QWidget>

namespace {

// The minimum is of the outer size; Qt's minimum is of the client area, and the frame
// is only known once the window manager has framed the window, so follow it.
class MinimumSizeKeeper final : public QObject {
public:
    explicit MinimumSizeKeeper(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
        apply();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window
            && (event->type() == QEvent::Show || event->type() == QEvent::Move
                || event->type() == QEvent::Resize))
            apply();
        return false;
    }

private:
    void apply()
    {
        const QSize frame = m_window->frameGeometry().size() - m_window->size();
        const QSize minimum(qMax(0, MinimumWindowWidth - frame.width()),
            qMax(0, MinimumWindowHeight - frame.height()));
        if (m_window->minimumSize() != minimum)
            m_window->setMinimumSize(minimum);
    }

    QWidget *m_window;
};

} // namespace

void MinimumSizeHook::HookMinSize(QWidget *window)
{
    UnhookMinSize();
    if (!window)
        return;
    m_window = window;
    m_minimumBeforeHook = window->minimumSize();
    m_keeper = new MinimumSizeKeeper(window);
}

void MinimumSizeHook::UnhookMinSize()
{
    delete m_keeper.data();
    if (m_window)
        m_window->setMinimumSize(m_minimumBeforeHook);
    m_window.clear();
}
