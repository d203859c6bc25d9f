/*
 * Switches painting of a fixed set of widgets off and on around one single-shot timer: changing()
 * starts the timer or, while it runs, turns updates off, and release() turns them on again when it
 * fires.
 */
#include "repaintthrottle.h"

#include <QWidget>

RepaintThrottle::RepaintThrottle(
    QList<QWidget *> widgets, std::chrono::milliseconds interval, QObject *parent)
    : QObject(parent)
    , m_widgets(std::move(widgets))
{
    m_interval.setSingleShot(true);
    m_interval.setInterval(interval);
    connect(&m_interval, &QTimer::timeout, this, &RepaintThrottle::release);
}

void RepaintThrottle::changing()
{
    if (!m_interval.isActive()) {
        m_interval.start();
        return;
    }
    if (m_holding)
        return;
    m_holding = true;
    for (QWidget *widget : m_widgets)
        widget->setUpdatesEnabled(false);
}

void RepaintThrottle::release()
{
    // No further change came during the interval, so the timer stays stopped and the next change
    // paints at once.
    if (!m_holding)
        return;
    m_holding = false;
    // Enabling updates repaints each widget whole; a new interval starts with that paint.
    for (QWidget *widget : m_widgets)
        widget->setUpdatesEnabled(true);
    m_interval.start();
}
