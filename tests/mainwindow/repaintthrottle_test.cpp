/*
 * Checks on two real labels that repaints are held back while changes come quickly, and that the
 * last change still gets painted. Each write announces itself to the throttle, sets both texts and
 * runs the event loop, so a permitted paint happens at once and the event filter can count it.
 */
#include "mainwindow/repaintthrottle.h"

#include <QEvent>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget &widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Counting must not swallow the event: returning false lets the label paint as usual.
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    int paints = 0;
};

// Two labels in a shown window, the way the query panel holds its counters.
class RepaintThrottleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(200, 100);
        first.setGeometry(0, 0, 200, 20);
        second.setGeometry(0, 30, 200, 20);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Lets the paints of showing the window finish, so that they are not counted as paints of
        // a change.
        QTest::qWait(20);
    }

    void write(RepaintThrottle &throttle, const QString &text)
    {
        // Comes before the texts change, since updates have to be switched off by the time
        // setText() asks for a repaint.
        throttle.changing();
        first.setText(text);
        second.setText(text);
        QCoreApplication::processEvents();
    }

    QWidget window;
    QLabel first{&window};
    QLabel second{&window};
};

}

TEST_F(RepaintThrottleTest, ChangesWithinTheIntervalWaitAndTheLastOneIsPainted)
{
    RepaintThrottle throttle({&first, &second}, 300ms);
    PaintCounter painted(first);
    write(throttle, "1");
    EXPECT_FALSE(throttle.holding()); // the first change paints at once
    EXPECT_TRUE(first.updatesEnabled());
    const int paintsOfTheFirst = painted.paints;
    EXPECT_GE(paintsOfTheFirst, 1);

    // These 49 writes have to fit into the 300 ms interval, or a paint in between would change the
    // count.
    for (int n = 2; n <= 50; ++n)
        write(throttle, QString::number(n));
    EXPECT_TRUE(throttle.holding());
    EXPECT_FALSE(first.updatesEnabled() || second.updatesEnabled());
    EXPECT_EQ(painted.paints, paintsOfTheFirst);
    EXPECT_EQ(first.text(), "50"); // values are never held

    ASSERT_TRUE(QTest::qWaitFor([&] { return !throttle.holding(); }, 2000));
    EXPECT_TRUE(first.updatesEnabled() && second.updatesEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return painted.paints > paintsOfTheFirst; }, 2000));
    // The paint of the held changes opens a new interval: the next change waits again.
    write(throttle, "51");
    EXPECT_TRUE(throttle.holding());
}

TEST_F(RepaintThrottleTest, AChangeAfterAQuietIntervalPaintsAtOnce)
{
    RepaintThrottle throttle({&first, &second}, 20ms);
    write(throttle, "1");
    // Three times the interval, so the next change finds none open.
    QTest::qWait(60);
    write(throttle, "2");
    EXPECT_FALSE(throttle.holding());
    EXPECT_TRUE(first.updatesEnabled());
}
