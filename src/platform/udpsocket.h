#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <cstdint>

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
    bool transmit(uint32_t address, uint16_t port, const QByteArray &datagram);
    bool connectTo(uint32_t address, uint16_t port);
    void discardQueued();
    void onResolved(
        uint64_t request, uint16_t port, const QByteArray &datagram, const QHostInfo &info);
    void onReadable(uint64_t opening);
    int receiveOne();
    bool fail();

    int m_index = 0;
    QString m_tag;
    int m_localPort = 0;
    QString m_remoteHost;
    int m_remotePort = 0;
    QString m_remoteHostIP;

    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
    // Bumped at every open and close, so a notifier event of an earlier opening is ignored.
    uint64_t m_opening = 0;
    // Bumped at every send and close, so a late name lookup cannot send for a stale request.
    uint64_t m_request = 0;

    bool m_connected = false;
    uint32_t m_connectedAddress = 0;
    uint16_t m_connectedPort = 0;
    QString m_connectedHostIP;
    int m_dropped = 0;

    bool m_hasReceived = false;
    int m_receivedResult = NoError;
    QByteArray m_received;
    QByteArray m_readBuffer;
};
