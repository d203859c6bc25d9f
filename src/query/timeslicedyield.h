#pragma once

#include <QElapsedTimer>

#include <chrono>

// The engine's one way into the message loop. A yield point that comes less than a slice
// after the previous real yield returns at once, so a long parse still lets the loop turn
// about every slice without a pass of the loop per record; a wait always yields. The slice
// counts from the end of the previous real yield, and also from its start, so a parse run
// inside a yield does not yield again at once.
class TimeSlicedYield {
public:
    static constexpr std::chrono::nanoseconds DefaultSlice = std::chrono::milliseconds(1);

    explicit TimeSlicedYield(std::chrono::nanoseconds slice = DefaultSlice);

    // A yield point: handles the pending events, unless the last real yield was within a slice.
    void yield();
    // Handles the pending events now; with waitForEvent, blocks until one comes first, for a
    // busy wait while a timer is certain to end it.
    void wait(bool waitForEvent);

private:
    void processEvents(bool waitForEvent);

    std::chrono::nanoseconds m_slice;
    QElapsedTimer m_sinceYield;
};
