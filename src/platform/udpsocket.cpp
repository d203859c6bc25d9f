#include "udpsocket.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QPointer>
#include <QSocketNotifier>

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <cerrno>
#include <charconv>
#include <netinet/in.h>
#include <optional>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr int ReadBufferSize = 65536;
// More than a receive buffer can hold; keeps a flooding sender from pinning the loop.
constexpr int MaxDiscardedDatagrams = 4096;
// Strangers' datagrams read per readable event before the loop gets a turn again.
constexpr int MaxDroppedPerEvent = 256;

// Four decimal numbers of 0..255, of one to three digits each, joined by ".".
std::optional<uint32_t> parseDottedQuad(QStringView text)
{
    uint32_t address = 0;
    qsizetype at = 0;
    for (int part = 0; part < 4; ++part) {
        if (part > 0 && (at == text.size() || text[at] != QLatin1Char('.')))
            return std::nullopt;
        if (part > 0)
            ++at;
        uint32_t value = 0;
        int digits = 0;
        for (; at < text.size() && text[at] >= QLatin1Char('0') && text[at] <= QLatin1Char('9');
             ++at) {
            if (++digits > 3)
                return std::nullopt;
            value = value * 10 + (text[at].unicode() - u'0');
        }
        if (digits == 0 || value > 255)
            return std::nullopt;
        address = (address << 8) | value;
    }
    if (at != text.size())
        return std::nullopt;
    return address;
}

// The address as the dotted text the system writes; the host text set when it reads the
// same, so the common case makes no new string.
QString dottedQuadText(uint32_t address, const QString &hostText)
{
    std::array<char, 16> text{};
    char *end = text.data();
    for (int shift = 24; shift >= 0; shift -= 8) {
        end = std::to_chars(end, text.data() + text.size(), (address >> shift) & 0xFF).ptr;
        if (shift > 0)
            *end++ = '.';
    }
    const QLatin1StringView written(text.data(), end - text.data());
    return hostText == written ? hostText : QString(written);
}

// Text made only of digits and dots is meant as an address, never handed to the resolver.
bool looksLikeDottedAddress(QStringView text)
{
    for (QChar c : text) {
        if (!c.isDigit() && c != QLatin1Char('.'))
            return false;
    }
    return !text.isEmpty();
}

// Refuses 0/8 ("this network", which Linux would quietly send to the local host),
// 224/4 multicast and 240/4 reserved, which holds the limited broadcast address.
bool isUnicast(uint32_t address)
{
    const uint32_t firstByte = address >> 24;
    return firstByte != 0 && firstByte < 224;
}

sockaddr_in socketAddress(uint32_t address, uint16_t port)
{
    sockaddr_in result{};
    result.sin_family = AF_INET;
    result.sin_addr.s_addr = htonl(address);
    result.sin_port = htons(port);
    return result;
}

}

UdpSocket::UdpSocket(QObject *parent)
    : QObject(parent)
{
}

UdpSocket::~UdpSocket()
{
    m_keepPort = false;
    close();
}

int UdpSocket::state() const
{
    return static_cast<int>(m_open ? State::Open : State::Closed);
}

bool UdpSocket::sendData(const QByteArray &datagram)
{
    ++m_request;
    if (m_remotePort < 1 || m_remotePort > 65535)
        return fail();
    std::optional<uint32_t> address;
    if (looksLikeDottedAddress(m_remoteHost)) {
        address = parseDottedQuad(m_remoteHost);
        if (!address || !isUnicast(*address))
            return fail();
    } else if (m_remoteHost.isEmpty() || m_remoteHost.contains(QLatin1Char(':'))) {
        return fail(); // no host, or an IPv6 address
    }
    if (!m_open && !open())
        return fail();

    const auto port = static_cast<uint16_t>(m_remotePort);
    if (address)
        return transmit(*address, port, datagram) || fail();

    // Until the name resolves there is no destination to take a reply from.
    m_connected = false;

    // The caller's time-out runs meanwhile; close() or a newer send makes the answer stale.
    // A lookup is never aborted: Qt 6.4 leaks the functor of an aborted lookup.
    QHostInfo::lookupHost(
        m_remoteHost, this, [this, request = m_request, port, datagram](const QHostInfo &info) {
            onResolved(request, port, datagram, info);
        });
    return true;
}

int UdpSocket::getData(QByteArray &datagram)
{
    if (!m_hasReceived) {
        datagram.clear();
        return NothingToRead;
    }
    m_hasReceived = false;
    datagram = std::exchange(m_received, {});
    return m_receivedResult;
}

void UdpSocket::close()
{
    ++m_request;
    ++m_opening;
    m_open = false;
    m_connected = false;
    m_hasReceived = false;
    m_received.clear();
    if (!m_keepPort) {
        release();
    } else if (m_notifierHeld) {
        // What comes now belongs to no running handler: read and drop it as it comes.
        m_notifierHeld = false;
        m_notifier->setEnabled(true);
    }
}

void UdpSocket::setKeepPort(bool keep)
{
    m_keepPort = keep;
    if (!keep && !m_open)
        release();
}

bool UdpSocket::open()
{
    if (m_localPort < 0 || m_localPort > 65535)
        return false;
    if (m_fd >= 0 && m_boundPort != m_localPort)
        release();
    if (m_fd < 0) {
        const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
        const sockaddr_in local = socketAddress(INADDR_ANY, static_cast<uint16_t>(m_localPort));
        if (::bind(fd, reinterpret_cast<const sockaddr *>(&local), sizeof local) != 0) {
            ::close(fd);
            return false;
        }
        m_fd = fd;
        m_boundPort = m_localPort;
        m_queuedFromAnyone = true;
        m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, [this] { onReadable(); });
    }
    m_open = true;
    ++m_opening;
    return true;
}

void UdpSocket::release()
{
    if (m_notifier) {
        // This may run inside the notifier's own activated signal.
        m_notifier->setEnabled(false);
        m_notifier->deleteLater();
        m_notifier = nullptr;
    }
    m_notifierHeld = false;
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    m_systemPeer.reset();
    m_queuedFromAnyone = false;
    m_queuedPeerCount = 0;
}

bool UdpSocket::fail()
{
    close();
    return false;
}

bool UdpSocket::transmit(uint32_t address, uint16_t port, const QByteArray &datagram)
{
    if (!connectTo(address, port))
        return false;
    // A refusal still pending from the previous datagram fails the next send once and is
    // consumed by it; that refusal belonged to the earlier request, so send again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        ssize_t sent = 0;
        do {
            sent = ::send(m_fd, datagram.constData(), static_cast<size_t>(datagram.size()), 0);
        } while (sent < 0 && errno == EINTR);
        if (sent == datagram.size())
            return true;
        if (sent >= 0 || errno != ECONNREFUSED)
            return false;
    }
    return false;
}

bool UdpSocket::connectTo(uint32_t address, uint16_t port)
{
    if (m_connected && address == m_connectedAddress && port == m_connectedPort)
        return true;
    m_connected = false;
    const uint64_t peer = (static_cast<uint64_t>(address) << 16) | port;
    if (m_systemPeer != peer) {
        const sockaddr_in remote = socketAddress(address, port);
        if (::connect(m_fd, reinterpret_cast<const sockaddr *>(&remote), sizeof remote) != 0) {
            m_systemPeer.reset();
            m_queuedFromAnyone = true; // whatever the system's socket is connected to now
            return false;
        }
        m_systemPeer = peer;
    }
    // connect() filters only what arrives from now on. What came before is emptied out when
    // it can hold the new destination's datagrams (from anyone while the socket was bound and
    // not yet connected, or an earlier request's to the same destination); other senders'
    // datagrams are dropped as they are read.
    if (m_queuedFromAnyone || mayHoldQueued(peer) || m_queuedPeerCount == MaxQueuedPeers)
        discardQueued();
    else
        m_queuedPeers[static_cast<size_t>(m_queuedPeerCount++)] = peer;
    m_connected = true;
    m_connectedAddress = address;
    m_connectedPort = port;
    m_connectedHostIP = dottedQuadText(address, m_remoteHost);
    return true;
}

bool UdpSocket::mayHoldQueued(uint64_t peer) const
{
    const auto end = m_queuedPeers.begin() + m_queuedPeerCount;
    return std::find(m_queuedPeers.begin(), end, peer) != end;
}

void UdpSocket::discardQueued()
{
    m_hasReceived = false;
    m_received.clear();
    char scrap = 0;
    for (int i = 0; i < MaxDiscardedDatagrams; ++i) {
        const ssize_t got = ::recv(m_fd, &scrap, sizeof scrap, MSG_TRUNC);
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            queueSeenEmpty();
            return;
        }
        if (got >= 0)
            ++m_dropped;
    }
}

void UdpSocket::queueSeenEmpty()
{
    // From now on only the connected peer adds to it, or anyone before the first connect().
    m_queuedFromAnyone = !m_systemPeer;
    m_queuedPeerCount = 0;
    if (m_systemPeer)
        m_queuedPeers[static_cast<size_t>(m_queuedPeerCount++)] = *m_systemPeer;
}

void UdpSocket::onResolved(
    uint64_t request, uint16_t port, const QByteArray &datagram, const QHostInfo &info)
{
    if (request != m_request || !m_open)
        return;
    for (const QHostAddress &candidate : info.addresses()) {
        bool isIPv4 = false;
        const uint32_t address = candidate.toIPv4Address(&isIPv4);
        if (isIPv4 && isUnicast(address)) {
            transmit(address, port, datagram);
            return;
        }
    }
}

void UdpSocket::onReadable()
{
    if (m_delivering != 0 && m_delivering == m_opening) {
        // The handler of this opening's previous datagram yielded: this one waits until it
        // returns or closes the socket. The notifier is level-triggered, so it fires again
        // once it is back on. It stays on otherwise, as switching it costs the loop a wake-up.
        m_notifier->setEnabled(false);
        m_notifierHeld = true;
        return;
    }
    const int bytes = receiveOne();
    if (bytes < 0)
        return;
    const uint64_t outer = std::exchange(m_delivering, m_opening);
    const QPointer<UdpSocket> alive(this);
    emit dataArrival(m_index, bytes);
    if (!alive)
        return;
    m_delivering = outer;
    if (m_notifierHeld && m_delivering != m_opening) {
        m_notifierHeld = false;
        m_notifier->setEnabled(true);
    }
}

int UdpSocket::receiveOne()
{
    if (m_readBuffer.isEmpty())
        m_readBuffer.resize(ReadBufferSize);
    for (int dropped = 0; dropped < MaxDroppedPerEvent; ++dropped) {
        sockaddr_in from{};
        socklen_t fromSize = sizeof from;
        ssize_t got = 0;
        do {
            got = ::recvfrom(m_fd, m_readBuffer.data(), static_cast<size_t>(m_readBuffer.size()), 0,
                reinterpret_cast<sockaddr *>(&from), &fromSize);
        } while (got < 0 && errno == EINTR);
        const int error = errno;
        if (got < 0 && (error == EAGAIN || error == EWOULDBLOCK)) {
            queueSeenEmpty();
            return -1;
        }
        if (!m_connected) {
            // A datagram, or an error left by an earlier destination.
            m_dropped += got >= 0 ? 1 : 0;
            continue;
        }
        if (got < 0) {
            // Linux raises a pending ICMP error as readable and hands it to the next read;
            // a connected socket gets only those about its own destination.
            m_hasReceived = true;
            m_received.clear();
            m_receivedResult = error == ECONNREFUSED ? ConnectionReset : ReceiveFailed;
            return 0;
        }
        if (fromSize < sizeof from || from.sin_family != AF_INET
            || ntohl(from.sin_addr.s_addr) != m_connectedAddress
            || ntohs(from.sin_port) != m_connectedPort) {
            ++m_dropped;
            continue;
        }
        m_hasReceived = true;
        m_received = QByteArray(m_readBuffer.constData(), static_cast<qsizetype>(got));
        m_receivedResult = NoError;
        m_remotePort = m_connectedPort;
        m_remoteHostIP = m_connectedHostIP;
        return static_cast<int>(got);
    }
    return -1;
}
