#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class QHostInfo;
class QSocketNotifier;

// A UDP socket driven by the message loop, shaped like the socket control the query engine
// was written against: properties for the local port and the destination, a send that opens
// and binds the socket when it is closed, and one dataArrival per datagram.
//
// Each send connect()s the socket to its destination, so the kernel drops datagrams from any
// other sender and an ICMP port-unreachable answer reads back as ConnectionReset. QUdpSocket
// can do neither, nor survive being closed and re-bound inside its own readyRead.
//
// Only the destination's datagrams are delivered. The kernel's filter starts at connect()
// and the socket is bound, so readable, before it: what came earlier is emptied out at every
// connect(), and each datagram's sender is compared with the destination as it is read.
// While no destination is connected (before the first send, during a host-name lookup)
// nothing is delivered. What is not delivered is read and dropped.
//
// A socket told to keep its port stays bound underneath while it reads closed: the next send
// on the same local port reuses the system's socket (a connect() instead of socket, bind and
// close), and its notifier stays on throughout, reading and dropping whatever comes meanwhile.
class UdpSocket final : public QObject {
    Q_OBJECT

public:
    enum class State { Closed = 0, Open = 1 };

    // Results of getData.
    static constexpr int NoError = 0;
    static constexpr int NothingToRead = 10035;
    static constexpr int ConnectionReset = 10054;
    static constexpr int ReceiveFailed = 10000;

    explicit UdpSocket(QObject *parent = nullptr);
    ~UdpSocket() override;

    // Bound when the socket next opens; 0 lets the system choose.
    void setLocalPort(int port) { m_localPort = port; }
    int localPort() const { return m_localPort; }

    // A dotted IPv4 address or a host name; reads back as it was set.
    void setRemoteHost(const QString &host) { m_remoteHost = host; }
    QString remoteHost() const { return m_remoteHost; }

    // The destination port; after a datagram has arrived, the port it came from.
    void setRemotePort(int port) { m_remotePort = port; }
    int remotePort() const { return m_remotePort; }

    // The dotted address the last datagram came from; empty before the first one.
    QString remoteHostIP() const { return m_remoteHostIP; }

    // Where the socket is connected to: the only sender it delivers from. Empty and 0
    // while it is not connected.
    QString destinationHostIP() const { return m_connected ? m_connectedHostIP : QString(); }
    int destinationPort() const { return m_connected ? m_connectedPort : 0; }

    // Datagrams read and dropped since the socket was made, for the tests.
    int droppedDatagrams() const { return m_dropped; }

    // 0 while closed, another value while open.
    int state() const;

    // Sends one datagram to the remote host and port, opening and binding the socket first when
    // it is closed. A host name is resolved in the background: true then means queued, and a
    // name that does not resolve drops the datagram without an event. On false the socket is
    // closed.
    bool sendData(const QByteArray &datagram);

    // Opens the socket and binds its local port now, when it is closed. False when the port
    // cannot be bound (taken, or out of range); the socket then stays closed.
    bool bindLocalPort() { return m_fd >= 0 || open(); }

    // The datagram announced by the last dataArrival, whole, or the error it announced.
    int getData(QByteArray &datagram);

    // Immediate: state() reads 0 on return, and nothing already queued is delivered.
    void close();

    // While set, close() keeps the system's socket bound for the next send on the same local
    // port. Cleared, a closed socket lets its port go at once, an open one when it closes.
    void setKeepPort(bool keep);

    // Free for the owner: the control-array index carried by dataArrival, and a tag.
    void setIndex(int index) { m_index = index; }
    int index() const { return m_index; }
    void setTag(const QString &tag) { m_tag = tag; }
    QString tag() const { return m_tag; }

signals:
    // Once per datagram, and once per pending error (bytes 0) for getData to report.
    void dataArrival(int index, int bytes);

private:
    bool open();
    void release();
    bool transmit(uint32_t address, uint16_t port, const QByteArray &datagram);
    bool connectTo(uint32_t address, uint16_t port);
    bool mayHoldQueued(uint64_t peer) const;
    void discardQueued();
    void queueSeenEmpty();
    void onResolved(
        uint64_t request, uint16_t port, const QByteArray &datagram, const QHostInfo &info);
    void onReadable();
    int receiveOne();
    bool fail();

    int m_index = 0;
    QString m_tag;
    int m_localPort = 0;
    QString m_remoteHost;
    int m_remotePort = 0;
    QString m_remoteHostIP;

    // The system's socket, bound to m_boundPort; it may outlive an opening (m_open).
    int m_fd = -1;
    int m_boundPort = 0;
    bool m_open = false;
    bool m_keepPort = false;
    QSocketNotifier *m_notifier = nullptr;
    // Bumped at every open and close. m_delivering is the opening whose dataArrival is being
    // handled (0: none); while it runs, that opening's next datagram waits with the notifier
    // off, as the handler may yield.
    uint64_t m_opening = 0;
    uint64_t m_delivering = 0;
    bool m_notifierHeld = false;
    // Bumped at every send and close, so a late name lookup cannot send for a stale request.
    uint64_t m_request = 0;

    bool m_connected = false;
    uint32_t m_connectedAddress = 0;
    uint16_t m_connectedPort = 0;
    QString m_connectedHostIP;
    int m_dropped = 0;

    // What the system's socket is connected to (address << 16 | port), which outlives
    // m_connected, and whose datagrams the kernel may have queued since the queue was last
    // seen empty: the kernel takes from the connected peer only, from anyone before the first
    // connect(). A new destination not among them can have nothing queued, so connecting to
    // it needs no emptying: what its predecessors left is dropped as it is read.
    static constexpr int MaxQueuedPeers = 32;
    std::optional<uint64_t> m_systemPeer;
    bool m_queuedFromAnyone = false;
    std::array<uint64_t, MaxQueuedPeers> m_queuedPeers{};
    int m_queuedPeerCount = 0;

    bool m_hasReceived = false;
    int m_receivedResult = NoError;
    QByteArray m_received;
    QByteArray m_readBuffer;
};
