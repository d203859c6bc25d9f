/*
 * Turns the Qt event loop for a busy caller, skipping calls to yield that come within a slice of
 * the last turn.
 */
#include "query/timeslicedyield.h"

#include <QCoreApplication>
#include <QEventLoop>

TimeSlicedYield::TimeSlicedYield(std::chrono::nanoseconds slice)
    : m_slice(slice)
{
}

void TimeSlicedYield::yield()
{
    // The timer is invalid until the first turn of the loop, so the first yield goes through.
    if (m_sinceYield.isValid() && std::chrono::nanoseconds(m_sinceYield.nsecsElapsed()) < m_slice)
        return;
    processEvents(false);
}

void TimeSlicedYield::wait(bool waitForEvent)
{
    processEvents(waitForEvent);
}

void TimeSlicedYield::processEvents(bool waitForEvent)
{
    m_sinceYield.start();
    QCoreApplication::processEvents(
        waitForEvent ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
    m_sinceYield.start();
}
