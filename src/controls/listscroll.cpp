#include "listscroll.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QPointer>
#include <QScrollBar>

#include <array>

ListScrollPosition PlayerListScrollPos;
ListScrollPosition ServerListScrollPos;

namespace {

// The values as the list's scroll information reads: a position, and a maximum that counts
// the page in, as the original's scroll bars report it (Qt's maximum is the last position).
ListScrollPosition scrollInformation(const QScrollBar &bar)
{
    return {bar.value(), bar.maximum() + bar.pageStep() - 1};
}

// Records each step of the bar before the bar acts on it (actionTriggered comes with the
// value not yet moved), and once more when the mouse lets go of the bar, the end of the
// scroll, so that the final position is what stays recorded.
class ScrollRecorder final : public QObject {
public:
    ScrollRecorder(QScrollBar &bar, ListScrollPosition &into)
        : QObject(&bar)
        , m_bar(bar)
        , m_into(into)
    {
        connect(&bar, &QScrollBar::actionTriggered, this, [this](int) { record(); });
        bar.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_bar && event->type() == QEvent::MouseButtonRelease)
            record();
        return false;
    }

private:
    void record() { m_into = scrollInformation(m_bar); }

    QScrollBar &m_bar;
    ListScrollPosition &m_into;
};

std::array<QPointer<ScrollRecorder>, 2> recorders;

void record(QAbstractScrollArea *list, ListScrollPosition &into, QPointer<ScrollRecorder> &slot)
{
    if (list)
        slot = new ScrollRecorder(*list->horizontalScrollBar(), into);
}

} // namespace

void HookListScroll(QAbstractScrollArea *playerList, QAbstractScrollArea *serverList)
{
    UnhookListScroll();
    record(playerList, PlayerListScrollPos, recorders[0]);
    record(serverList, ServerListScrollPos, recorders[1]);
}

void UnhookListScroll()
{
    for (QPointer<ScrollRecorder> &recorder : recorders)
        delete recorder.data();
}
