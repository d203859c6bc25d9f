#pragma once

#include <QList>
#include <QObject>
#include <QTimer>

#include <chrono>

class QWidget;

// Holds back the painting of a few widgets while their values keep changing. The first
// change after a quiet interval paints at once; the changes that follow within the interval
// are painted together when it ends, and so on while they keep coming, so the last state is
// always painted. Only the painting waits: the widgets hold their new values at once.
class RepaintThrottle final : public QObject {
    Q_OBJECT

public:
    RepaintThrottle(
        QList<QWidget *> widgets, std::chrono::milliseconds interval, QObject *parent = nullptr);

    // Call before writing the new values into the widgets.
    void changing();
    bool holding() const { return m_holding; }

private:
    void release();

    QList<QWidget *> m_widgets;
    QTimer m_interval;
    bool m_holding = false;
};
