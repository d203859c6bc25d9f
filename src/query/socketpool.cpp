/*
 * Runs a fixed set of UDP sockets, each paired with a timer that closes it when its time is up.
 * setUp chooses how many take part, gives them their ports and notes which could be bound;
 * freeSocket then picks among those. A closed socket counts as free, so there is no separate busy
 * flag to keep in step. releasePorts ends the hold on the ports.
 */
#include "query/socketpool.h"

#include "engine/numbers.h"
#include "engine/startportrule.h"

#include <cmath>
#include <limits>

namespace {

// The highest socket index of a speed list entry: the Options dialog's port span.
std::optional<int> maxSocketIndexForSpeed(double speed)
{
    // Only whole speeds from 0 to 5 pass. 2.5 or a NaN gives nothing, and setUp then keeps its
    // previous limit.
    const bool listed = speed >= 0 && speed <= 5 && speed == std::floor(speed);
    if (!listed)
        return std::nullopt;
    return portSpanOfSpeed(static_cast<int>(speed));
}

}

SocketPool::SocketPool(QObject *parent)
    : QObject(parent)
{
    m_clock.start();
    m_usable.fill(true);
    for (int i = 0; i < SocketCount; ++i) {
        auto &socket = m_wsHLData[static_cast<size_t>(i)];
        socket = std::make_unique<UdpSocket>();
        socket->setIndex(i);
        connect(socket.get(), &UdpSocket::dataArrival, this, &SocketPool::dataArrival);
        auto &timer = m_tmrCancel[static_cast<size_t>(i)];
        timer = std::make_unique<QTimer>();
        connect(timer.get(), &QTimer::timeout, this, [this, i] { tmrCancel_Timer(i); });
    }
}

SocketPool::~SocketPool() = default;

void SocketPool::setUp(double speed, double startPort)
{
    if (const auto index = maxSocketIndexForSpeed(speed))
        m_maxSocketIndex = *index;
    // Rounded once, so "1024.5" cannot give two sockets one port.
    m_startPort = toInt32(startPort);
    for (int i = 0; i <= m_maxSocketIndex; ++i) {
        UdpSocket &socket = *m_wsHLData[static_cast<size_t>(i)];
        // Ports follow the index: start port 27000 gives socket 3 port 27003.
        if (const auto port = portAbove(i))
            socket.setLocalPort(*port);
        // Each request of the query then reuses the bound socket instead of opening one.
        socket.setKeepPort(true);
        // Only a closed socket is test-bound; one still open from an earlier query is left alone
        // and counted as usable.
        if (socket.state() == 0) {
            m_usable[static_cast<size_t>(i)] = socket.bindLocalPort();
            socket.close();
        } else {
            m_usable[static_cast<size_t>(i)] = true;
        }
    }
}

void SocketPool::releasePorts()
{
    // Covers all sockets, not just those up to the current limit, since an earlier set-up may have
    // used more.
    for (const auto &socket : m_wsHLData)
        socket->setKeepPort(false);
}

std::optional<int> SocketPool::portAbove(int offset) const
{
    if (!m_startPort)
        return std::nullopt;
    // Added in 64 bits, so a start port of 2147483647 plus 1 gives nothing instead of overflowing.
    const qint64 port = static_cast<qint64>(*m_startPort) + offset;
    if (port > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(port);
}

int SocketPool::freeSocket() const
{
    // The lowest free index wins, so low sockets are reused first.
    for (int i = 0; i <= m_maxSocketIndex && i < SocketCount; ++i) {
        const auto slot = static_cast<size_t>(i);
        if (m_usable[slot] && m_wsHLData[slot]->state() == 0)
            return i;
    }
    return -1;
}

bool SocketPool::anyUsable() const
{
    for (int i = 0; i <= m_maxSocketIndex && i < SocketCount; ++i) {
        if (m_usable[static_cast<size_t>(i)])
            return true;
    }
    return false;
}

bool SocketPool::anyOpen() const
{
    for (int i = 0; i <= m_maxSocketIndex && i < SocketCount; ++i) {
        if (m_wsHLData[static_cast<size_t>(i)]->state() != 0)
            return true;
    }
    return false;
}

bool SocketPool::anyTimeoutRunning() const
{
    for (const auto &timer : m_tmrCancel) {
        if (timer->isActive())
            return true;
    }
    return false;
}

// The server that did not answer in time gets no row and no retry.
void SocketPool::tmrCancel_Timer(int index)
{
    const auto slot = static_cast<size_t>(index);
    m_wsHLData[slot]->close();
    // The timer repeats by default; without the stop it would fire again and close the socket
    // during a later request.
    m_tmrCancel[slot]->stop();
}
