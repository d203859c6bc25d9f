#include "listscroll.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

#include <array>

ListScrollPosition PlayerListScrollPos;
ListScrollPosition ServerListScrollPos;

namespace {

std::array<QMetaObject::Connection, 4> recordings;

void record(QAbstractScrollArea *list, ListScrollPosition &into, size_t slot)
{
    if (!list)
        return;
    QScrollBar *bar = list->horizontalScrollBar();
    // actionTriggered comes for arrow, page and drag steps with the new position
    // already in sliderPosition; the release after a drag leaves the final value.
    recordings[slot] = QObject::connect(bar, &QScrollBar::actionTriggered, bar, [bar, &into](int) {
        into = {bar->sliderPosition(), bar->maximum()};
    });
    recordings[slot + 1] = QObject::connect(bar, &QScrollBar::sliderReleased, bar, [bar, &into] {
        into = {bar->value(), bar->maximum()};
    });
}

} // namespace

void HookListScroll(QAbstractScrollArea *playerList, QAbstractScrollArea *serverList)
{
    UnhookListScroll();
    record(playerList, PlayerListScrollPos, 0);
    record(serverList, ServerListScrollPos, 2);
}

void UnhookListScroll()
{
    for (QMetaObject::Connection &connection : recordings)
        QObject::disconnect(connection);
}
