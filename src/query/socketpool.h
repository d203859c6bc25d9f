#pragma once

#include "platform/udpsocket.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <array>
#include <memory>
#include <optional>

// The query sockets wsHLData(0..19), each with its time-out tmrCancel and the tick of its
// last send. A socket is free while it is closed; its time-out closes it. The speed picks
// how many sockets a query uses (0 to MaxSocketIndex), the start port their local ports.
class SocketPool final : public QObject {
    Q_OBJECT

public:
    static constexpr int SocketCount = 20;

    explicit SocketPool(QObject *parent = nullptr);
    ~SocketPool() override;

    // speed and startPort as LeadingNumber reads them. A speed outside the speed list keeps
    // the previous MaxSocketIndex (0 at first); a start port that does not convert keeps the
    // ports. Each socket in use is bound here and keeps its port until releasePorts(): one
    // whose port cannot be had stays out of the query.
    void setUp(double speed, double startPort);
    // The query is over: every socket lets its port go once it is closed.
    void releasePorts();
    // The start port of the last set-up plus offset; nothing when it did not convert.
    std::optional<int> portAbove(int offset) const;

    int MaxSocketIndex() const { return m_maxSocketIndex; }
    UdpSocket &socket(int i) { return *m_wsHLData[static_cast<size_t>(i)]; }
    const UdpSocket &socket(int i) const { return *m_wsHLData[static_cast<size_t>(i)]; }

    int freeSocket() const; // -1 when every usable socket is busy
    bool anyUsable() const;
    bool anyOpen() const;
    bool anyTimeoutRunning() const;

    void startTimeout(int i, int ms) { m_tmrCancel[static_cast<size_t>(i)]->start(ms); }
    void stopTimeout(int i) { m_tmrCancel[static_cast<size_t>(i)]->stop(); }
    void markSent(int i) { m_sendTick[static_cast<size_t>(i)] = tickCount(); }
    // Milliseconds since the last send on socket i, in the tick count's 32-bit arithmetic.
    quint32 sinceSend(int i) const { return tickCount() - m_sendTick[static_cast<size_t>(i)]; }

signals:
    void dataArrival(int index, int bytes);

private:
    void tmrCancel_Timer(int index);
    quint32 tickCount() const { return static_cast<quint32>(m_clock.elapsed()); }

    std::array<std::unique_ptr<UdpSocket>, SocketCount> m_wsHLData;
    std::array<std::unique_ptr<QTimer>, SocketCount> m_tmrCancel;
    std::array<quint32, SocketCount> m_sendTick{};
    std::array<bool, SocketCount> m_usable{};
    int m_maxSocketIndex = 0;
    std::optional<int32_t> m_startPort;
    QElapsedTimer m_clock;
};
