#include "query/timeslicedyield.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Posts one event and tells whether the step under test handled it.
class PostedEvent {
public:
    template<typename Step> bool handledBy(Step step)
    {
        bool handled = false;
        QMetaObject::invokeMethod(
            &m_context, [&handled] { handled = true; }, Qt::QueuedConnection);
        step();
        QCoreApplication::removePostedEvents(&m_context);
        return handled;
    }

private:
    QObject m_context;
};

}

TEST(TimeSlicedYield, YieldsWithinASliceReturnAtOnceAndWaitsAlwaysYield)
{
    TimeSlicedYield slicer(1h);
    PostedEvent event;
    EXPECT_TRUE(event.handledBy([&] { slicer.yield(); })); // the first yield is a real one
    EXPECT_FALSE(event.handledBy([&] { slicer.yield(); }));
    EXPECT_FALSE(event.handledBy([&] { slicer.yield(); }));
    EXPECT_TRUE(event.handledBy([&] { slicer.wait(false); }));
    // A wait counts as the last real yield.
    EXPECT_FALSE(event.handledBy([&] { slicer.yield(); }));
}

TEST(TimeSlicedYield, TheLoopTurnsOnceTheSliceHasPassed)
{
    TimeSlicedYield slicer(20ms);
    PostedEvent event;
    slicer.wait(false);
    EXPECT_FALSE(event.handledBy([&] { slicer.yield(); }));
    QThread::msleep(25);
    EXPECT_TRUE(event.handledBy([&] { slicer.yield(); }));
    EXPECT_FALSE(event.handledBy([&] { slicer.yield(); }));
}

// The slice runs from the end of the last real yield, so a yield point right after a long
// event (another reply's parse, say) lets the caller make progress first.
TEST(TimeSlicedYield, TheSliceCountsFromTheEndOfTheLastRealYield)
{
    TimeSlicedYield slicer(20ms);
    QObject context;
    QMetaObject::invokeMethod(
        &context, [] { QThread::msleep(30); }, Qt::QueuedConnection);
    slicer.wait(false);
    PostedEvent event;
    EXPECT_FALSE(event.handledBy([&] { slicer.yield(); }));
}

// A busy wait sleeps until the timer it waits for fires, rather than spinning.
TEST(TimeSlicedYield, ABlockingWaitReturnsOnlyAfterAnEvent)
{
    TimeSlicedYield slicer;
    bool fired = false;
    QTimer::singleShot(30, [&fired] { fired = true; });
    QElapsedTimer waited;
    waited.start();
    int passes = 0;
    while (!fired && waited.elapsed() < 5000) {
        slicer.wait(true);
        ++passes;
    }
    EXPECT_TRUE(fired);
    EXPECT_LT(passes, 10);
}
