/*
 * Plays a master server and many game servers over UDP from a single Qt event loop. The
 * constructor settles how each server behaves and builds the replies that never change; start()
 * must follow, to bind the sockets and hook the epoll set to the loop. From then on readReady()
 * finds the sockets with input, drain() empties each and recognises requests, and the answers
 * leave through send(). An epoll event carries an index into m_endpoints, and an endpoint carries
 * an index into m_servers or the master's marker, so neither vector may be reordered after
 * start().
 */
#include "farm.h"

#include <QHostAddress>
#include <QSocketNotifier>
#include <QTimer>

#include <arpa/inet.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace {

sockaddr_in socketAddress(quint32 address, int port)
{
    sockaddr_in out{};
    out.sin_family = AF_INET;
    out.sin_addr.s_addr = htonl(address);
    out.sin_port = htons(static_cast<uint16_t>(port));
    return out;
}

QString endpointText(quint32 address, int port)
{
    return QHostAddress(address).toString() + QLatin1Char(':') + QString::number(port);
}

// Reads errno, so it has to run before any other call that may change it.
QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

Farm::Farm(const FarmOptions &options)
    : m_options(options)
{
    // The special servers sit at the end of the list. With 100 servers, 10 silent and 5 malformed,
    // 0 to 84 answer normally, 85 to 89 send damaged replies and 90 to 99 stay silent. The option
    // parser keeps the sum within the server count, so malformedFrom is not negative.
    const int silentFrom = m_options.serverCount - m_options.silentCount;
    const int malformedFrom = silentFrom - m_options.malformedCount;
    m_servers.resize(static_cast<size_t>(m_options.serverCount));
    for (int i = 0; i < m_options.serverCount; ++i) {
        Server &server = m_servers[static_cast<size_t>(i)];
        server.profile = makeServerProfile(m_options.seed, i, m_options.playersPerServer);
        if (i >= silentFrom) {
            server.behaviour = Behaviour::Silent;
        } else if (i >= malformedFrom) {
            server.behaviour = Behaviour::Malformed;
            // Deals out the kinds of damage in turn, starting again at the first once all have
            // been used.
            server.malformation = static_cast<Malformation>(
                (i - malformedFrom) % static_cast<int>(Malformation::Count));
            server.reply = malformedResponse(server.profile, server.malformation);
        } else if (!m_options.vary) {
            server.reply = infoResponse(server.profile);
        }
    }
}

Farm::~Farm()
{
    // Holds only sockets that were bound and watched; bindEndpoint() closes its own socket when it
    // fails.
    for (const Endpoint &endpoint : m_endpoints)
        ::close(endpoint.fd);
    if (m_epoll >= 0)
        ::close(m_epoll);
}

QString Farm::start()
{
    m_epoll = ::epoll_create1(EPOLL_CLOEXEC);
    if (m_epoll < 0)
        return QStringLiteral("cannot create an epoll set: ") + systemError();

    const quint32 masterAddress = QHostAddress(m_options.masterAddress).toIPv4Address();
    const quint32 serverAddress = QHostAddress(m_options.serverAddress).toIPv4Address();
    QList<ListedServer> listed;
    // The refused entries take the ports right after the servers': with the defaults and 3
    // refused, the list runs from 28000 to 28102 and nothing is bound on the last three.
    for (int i = 0; i < m_options.serverCount + m_options.refusedCount; ++i)
        listed.append({serverAddress, static_cast<uint16_t>(m_options.firstPort + i)});
    m_masterReply = masterReplyDatagrams(listed, m_options.masterRecords);

    m_endpoints.reserve(static_cast<size_t>(m_options.serverCount) + 1);
    QString error = bindEndpoint(masterAddress, m_options.masterPort, MasterEndpoint);
    for (int i = 0; error.isEmpty() && i < m_options.serverCount; ++i)
        error = bindEndpoint(serverAddress, m_options.firstPort + i, i);
    for (int i = 0; error.isEmpty() && i < m_options.refusedCount; ++i)
        error = checkNothingListens(serverAddress, m_options.firstPort + m_options.serverCount + i);
    if (!error.isEmpty())
        return error;

    // An epoll descriptor is itself readable while any socket in its set is, so one notifier can
    // stand for all of them.
    m_notifier = new QSocketNotifier(m_epoll, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &Farm::readReady);
    return {};
}

QString Farm::bindEndpoint(quint32 address, int port, int server)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return QStringLiteral("cannot open a socket for %1: %2")
            .arg(endpointText(address, port), systemError());
    const sockaddr_in local = socketAddress(address, port);
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&local), sizeof local) != 0) {
        // Taken before close(), which may overwrite errno.
        const QString error = systemError();
        ::close(fd);
        return QStringLiteral("cannot bind %1: %2").arg(endpointText(address, port), error);
    }
    epoll_event event{};
    event.events = EPOLLIN;
    // The index this endpoint is about to get from push_back() below; readReady() uses it to find
    // the endpoint again.
    event.data.u32 = static_cast<uint32_t>(m_endpoints.size());
    if (::epoll_ctl(m_epoll, EPOLL_CTL_ADD, fd, &event) != 0) {
        const QString error = systemError();
        ::close(fd);
        return QStringLiteral("cannot watch %1: %2").arg(endpointText(address, port), error);
    }
    m_endpoints.push_back({fd, server});
    return {};
}

// A refused entry is only honest when no one else holds its port.
QString Farm::checkNothingListens(quint32 address, int port) const
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return QStringLiteral("cannot open a socket for %1: %2")
            .arg(endpointText(address, port), systemError());
    const sockaddr_in local = socketAddress(address, port);
    // Binding is the test: it succeeds only if the port is free, and the socket is closed again at
    // once.
    const bool free = ::bind(fd, reinterpret_cast<const sockaddr *>(&local), sizeof local) == 0;
    const QString error = systemError();
    ::close(fd);
    if (!free)
        return QStringLiteral("port %1 for a refused entry is not free: %2")
            .arg(endpointText(address, port), error);
    return {};
}

void Farm::readReady()
{
    std::array<epoll_event, 512> events;
    int count = 0;
    do {
        // A time-out of 0 keeps the event loop from blocking. A full batch means more may be
        // waiting: 600 ready sockets take a round of 512 and one of 88. An error gives -1, which
        // ends the loop.
        count = ::epoll_wait(m_epoll, events.data(), static_cast<int>(events.size()), 0);
        for (int i = 0; i < count; ++i)
            drain(m_endpoints[events[static_cast<size_t>(i)].data.u32]);
    } while (count == static_cast<int>(events.size()));
}

void Farm::drain(const Endpoint &endpoint)
{
    // Shared by all calls, and large enough for any UDP datagram. The challenge below is a view
    // into it, valid only until the next recvfrom().
    static char buffer[65536];
    for (;;) {
        sockaddr_in from{};
        socklen_t fromSize = sizeof from;
        const ssize_t size = ::recvfrom(
            endpoint.fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr *>(&from), &fromSize);
        if (size < 0) {
            // Neither error means that the queue is empty, so reading goes on.
            if (errno == EINTR || errno == ECONNREFUSED)
                continue;
            return; // EAGAIN: drained
        }
        const QByteArrayView datagram(buffer, size);
        // A silent master still reads its datagrams and drops them, otherwise its socket would
        // stay readable and wake the loop without end.
        if (endpoint.server == MasterEndpoint) {
            if (!m_options.masterSilent && isMasterRequest(datagram))
                answerMaster(endpoint.fd, from);
            continue;
        }
        const QByteArrayView challenge = statusRequestChallenge(datagram);
        if (!challenge.isEmpty())
            answerServer(
                m_servers[static_cast<size_t>(endpoint.server)], endpoint.fd, from, challenge);
    }
}

void Farm::answerMaster(int fd, const sockaddr_in &to)
{
    for (const QByteArray &datagram : std::as_const(m_masterReply))
        send(fd, to, datagram, m_options.masterDelayMs);
}

namespace {

// A byte of another challenge that is never 00 or FF, whatever the request's challenge is,
// so the damaged reply reads the same in every run.
char otherChallengeByte(char byte)
{
    // Flipping with 5A turns 5A into 00 and A5 into FF; those two are flipped with 5B instead,
    // giving 01 and FE. The result always differs from the input.
    const auto other = static_cast<unsigned char>(byte ^ 0x5A);
    return static_cast<char>(other == 0x00 || other == 0xFF ? byte ^ 0x5B : other);
}

} // namespace

void Farm::answerServer(Server &server, int fd, const sockaddr_in &to, QByteArrayView challenge)
{
    if (server.behaviour == Behaviour::Silent)
        return;
    const bool varies = m_options.vary && server.behaviour == Behaviour::Answers;
    // The number of answers already given selects the variation, so the first answer uses 0.
    QByteArray reply = varies ? infoResponse(server.profile, server.answers) : server.reply;
    ++server.answers;
    const bool wrongEcho = server.behaviour == Behaviour::Malformed
        && server.malformation == Malformation::OtherChallenge;
    // Writes into a copy, since data() detaches it from server.reply. Each reply, damaged ones
    // included, must reach past the challenge field.
    char *echo = reply.data() + ChallengeOffset;
    for (qsizetype i = 0; i < ChallengeSize; ++i)
        echo[i] = wrongEcho ? otherChallengeByte(challenge[i]) : challenge[i];
    send(fd, to, reply, m_options.delayMs);
}

void Farm::send(int fd, const sockaddr_in &to, const QByteArray &datagram, int delayMs)
{
    // Captures by value, because a delayed send runs after the caller's address and reply are
    // gone. With the farm as the timer's context, a pending send is dropped when the farm is
    // destroyed.
    auto sendNow = [fd, to, datagram] {
        // A full send buffer drops the datagram, as a busy network would.
        ::sendto(fd, datagram.constData(), static_cast<size_t>(datagram.size()), 0,
            reinterpret_cast<const sockaddr *>(&to), sizeof to);
    };
    if (delayMs > 0)
        QTimer::singleShot(delayMs, this, sendNow);
    else
        sendNow();
}
