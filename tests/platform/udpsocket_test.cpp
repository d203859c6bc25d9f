/*
 * Exercises UdpSocket against real sockets on loopback addresses. A test usually sets the local
 * port, aims the socket at a peer, sends, and lets the peer reply to the request's sender; replies
 * and refusals come back through the dataArrival signal, which ArrivalLog records. Signals are
 * delivered only while events are processed, so the tests choose between processing events and
 * plain sleeping to decide whether a datagram is handled or stays queued. A short extra run of the
 * event loop after the expected arrivals shows that no further one follows.
 */
#include "platform/udpsocket.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QThread>
#include <QUdpSocket>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Each test talks to its own loopback address, so the tests may run in parallel.
const QHostAddress Loopback(QStringLiteral("127.0.0.1"));

// Checks the condition before the deadline and before handling any event, so a condition that
// already holds returns true at once. It is evaluated again only after processEvents() has
// returned, when the handlers run by it are finished.
bool processEventsUntil(const std::function<bool()> &done, int milliseconds = 2000)
{
    QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

// Uses a condition that is never met in order to run the loop for the whole time. It serves to
// show that something does not happen, so a longer time makes a check stricter, not more tolerant.
void processEventsFor(int milliseconds)
{
    processEventsUntil([] { return false; }, milliseconds);
}

// A port nobody uses right now on any address (UdpSocket binds the wildcard address).
int freeLocalPort()
{
    // Port 0 lets the system choose. The probe is closed when the function returns, which frees
    // the port for the socket under test.
    QUdpSocket probe;
    EXPECT_TRUE(probe.bind(QHostAddress::AnyIPv4, 0, QUdpSocket::DontShareAddress));
    return probe.localPort();
}

// A game server stand-in on a loopback address of its own.
struct Peer {
    explicit Peer(const QString &address)
    {
        // Unshared binding to a port chosen by the system, so no other socket can receive this
        // peer's datagrams.
        EXPECT_TRUE(socket.bind(QHostAddress(address), 0, QUdpSocket::DontShareAddress));
    }
    int port() const { return socket.localPort(); }
    bool waitForDatagram()
    {
        return processEventsUntil([this] { return socket.hasPendingDatagrams(); });
    }
    QNetworkDatagram receive()
    {
        // On a timeout this records a failure but goes on, and the caller gets an invalid, empty
        // datagram.
        EXPECT_TRUE(waitForDatagram());
        return socket.receiveDatagram();
    }
    QUdpSocket socket;
};

// A snapshot of one dataArrival signal: its two arguments, what getData() returned and filled in,
// and the sender the socket named at that moment. The sender has to be copied in the handler
// because the next datagram replaces it.
struct Arrival {
    int index = 0;
    int bytes = 0;
    int result = 0;
    QByteArray data;
    int remotePort = 0;
    QString remoteHostIP;
};

// Reads every announced datagram inside the handler, as the query engine does.
struct ArrivalLog {
    explicit ArrivalLog(UdpSocket &udp)
    {
        // The connection lives as long as the socket and holds a pointer to this log, so the log
        // must stay where it is and no event may be handled once it is gone.
        QObject::connect(&udp, &UdpSocket::dataArrival, &udp, [this, &udp](int index, int bytes) {
            Arrival arrival;
            arrival.index = index;
            arrival.bytes = bytes;
            arrival.result = udp.getData(arrival.data);
            arrival.remotePort = udp.remotePort();
            arrival.remoteHostIP = udp.remoteHostIP();
            arrivals.push_back(arrival);
        });
    }
    bool waitForCount(size_t count)
    {
        // Accepts more arrivals than asked for, so that a surplus one shows up in the caller's
        // exact count instead of as a timeout.
        return processEventsUntil([this, count] { return arrivals.size() >= count; });
    }
    std::vector<Arrival> arrivals;
};

void aimAt(UdpSocket &udp, const QString &host, int port)
{
    udp.setRemoteHost(host);
    udp.setRemotePort(port);
}

// Aims the socket at the peer, sends a request and has the peer answer it "fresh": that
// answer is to be the only datagram delivered after the `before` earlier ones.
void expectOnlyTheAnswerOf(Peer &peer, UdpSocket &udp, ArrivalLog &log, size_t before)
{
    const QString address = peer.socket.localAddress().toString();
    aimAt(udp, address, peer.port());
    // A failed assertion leaves only this helper; the calling test carries on.
    ASSERT_TRUE(udp.sendData("request"));
    const QNetworkDatagram request = peer.receive();
    peer.socket.writeDatagram("fresh", request.senderAddress(), request.senderPort());
    ASSERT_TRUE(log.waitForCount(before + 1));
    // Gives a stale or forged datagram time to be delivered as well before the count is compared.
    processEventsFor(50);
    ASSERT_EQ(log.arrivals.size(), before + 1);
    EXPECT_EQ(log.arrivals[before].data, "fresh");
    EXPECT_EQ(log.arrivals[before].remoteHostIP, address);
}

}

TEST(UdpSocket, DeliversAReplyWithTheSenderAddressAndPort)
{
    Peer server("127.0.0.21");
    UdpSocket udp;
    udp.setIndex(7);
    udp.setLocalPort(freeLocalPort());
    aimAt(udp, "127.0.0.21", server.port());
    ArrivalLog log(udp);
    // State 0 means closed; the tests treat any other value as open or on its way there.
    EXPECT_EQ(udp.state(), 0);

    // The explicit length keeps the zero byte at the end: 2 + 7 + 1 = 10. Without it the text
    // would stop before that byte.
    ASSERT_TRUE(udp.sendData(QByteArray("\xFF\xFFgetInfo\0", 10)));
    EXPECT_NE(udp.state(), 0);
    const QNetworkDatagram request = server.receive();
    EXPECT_EQ(request.data(), QByteArray("\xFF\xFFgetInfo\0", 10));
    EXPECT_EQ(request.senderPort(), udp.localPort());

    // Zero bytes in the middle and at the end must survive: 2 + 12 letters + 3 = 17.
    const QByteArray reply("\xFF\xFFinfoResponse\0\x80\x00", 17);
    server.socket.writeDatagram(reply, request.senderAddress(), request.senderPort());
    ASSERT_TRUE(log.waitForCount(1));
    const Arrival &arrival = log.arrivals[0];
    EXPECT_EQ(arrival.index, 7);
    EXPECT_EQ(arrival.bytes, reply.size());
    EXPECT_EQ(arrival.result, UdpSocket::NoError);
    EXPECT_EQ(arrival.data, reply);
    EXPECT_EQ(arrival.remotePort, server.port());
    EXPECT_EQ(arrival.remoteHostIP, "127.0.0.21");
    EXPECT_EQ(udp.remoteHost(), "127.0.0.21");

    // Reading again without a new datagram must also empty the buffer, or the caller could take
    // old content for a reply.
    QByteArray again("left over");
    EXPECT_EQ(udp.getData(again), UdpSocket::NothingToRead);
    EXPECT_TRUE(again.isEmpty());
}

TEST(UdpSocket, DeliversEveryQueuedDatagramWholeAndInOrder)
{
    Peer server("127.0.0.22");
    UdpSocket udp;
    udp.setLocalPort(freeLocalPort());
    aimAt(udp, "127.0.0.22", server.port());
    ArrivalLog log(udp);
    ASSERT_TRUE(udp.sendData("hello"));
    const QNetworkDatagram request = server.receive();

    // All of them are queued in the kernel before the socket's first event is handled.
    std::vector<QByteArray> replies;
    // Covers the empty datagram, which still has to be announced, and 65507 bytes, the largest UDP
    // payload over IPv4: 65535 less 20 bytes of IP header and 8 of UDP header.
    for (int size : {1396, 0, 1, 65507, 706}) {
        QByteArray reply(size, '\0');
        // The content depends on position and size, so shifted, cut or swapped datagrams do not
        // compare equal. The one-byte reply holds 1, while the 706-byte one starts with 706 mod
        // 256 = 194.
        for (int i = 0; i < size; ++i)
            reply[i] = static_cast<char>(i * 7 + size);
        ASSERT_EQ(server.socket.writeDatagram(reply, request.senderAddress(), request.senderPort()),
            size);
        replies.push_back(reply);
    }
    ASSERT_TRUE(log.waitForCount(replies.size()));
    processEventsFor(50);
    ASSERT_EQ(log.arrivals.size(), replies.size());
    for (size_t i = 0; i < replies.size(); ++i) {
        EXPECT_EQ(log.arrivals[i].bytes, replies[i].size()) << i;
        EXPECT_EQ(log.arrivals[i].data, replies[i]) << i;
    }
}

TEST(UdpSocket, RefusedPortReadsConnectionResetAndTheResendStillGoesOut)
{
    // The temporary peer is destroyed at the end of this statement, so a datagram sent to its port
    // is refused by the system.
    const int closedPort = Peer("127.0.0.23").port(); // bound and released again
    UdpSocket udp;
    udp.setLocalPort(freeLocalPort());
    aimAt(udp, "127.0.0.23", closedPort);
    ArrivalLog log(udp);

    ASSERT_TRUE(udp.sendData("status"));
    ASSERT_TRUE(log.waitForCount(1));
    // A refusal is announced like a datagram of no bytes. The size alone could also mean an empty
    // datagram, so the result of getData() is what tells them apart.
    EXPECT_EQ(log.arrivals[0].bytes, 0);
    EXPECT_EQ(log.arrivals[0].result, UdpSocket::ConnectionReset);
    // The refusal leaves the socket open, which the resend below relies on.
    EXPECT_NE(udp.state(), 0);

    // The engine retries once on the same open socket.
    ASSERT_TRUE(udp.sendData("status"));
    ASSERT_TRUE(log.waitForCount(2));
    EXPECT_EQ(log.arrivals[1].result, UdpSocket::ConnectionReset);
    processEventsFor(50);
    EXPECT_EQ(log.arrivals.size(), 2u);
}

TEST(UdpSocket, UnreadRefusalOfThePreviousRequestDoesNotFailTheNextSend)
{
    const int serverPort = Peer("127.0.0.24").port(); // nobody listens there yet
    UdpSocket udp;
    udp.setLocalPort(freeLocalPort());
    aimAt(udp, "127.0.0.24", serverPort);
    ASSERT_TRUE(udp.sendData("first"));
    // Sleeping instead of processing events leaves the refusal pending in the system, where the
    // next operation on the socket can run into it. The second send has to get past that error and
    // still go out.
    QThread::msleep(50); // the refusal arrives, unseen: no event has been handled

    QUdpSocket server;
    ASSERT_TRUE(server.bind(QHostAddress("127.0.0.24"), serverPort, QUdpSocket::DontShareAddress));
    EXPECT_TRUE(udp.sendData("second"));
    ASSERT_TRUE(processEventsUntil([&] { return server.hasPendingDatagrams(); }));
    EXPECT_EQ(server.receiveDatagram().data(), "second");
}

TEST(UdpSocket, ClosesAndReopensTheSameLocalPortInsideItsOwnHandler)
{
    Peer server("127.0.0.25");
    UdpSocket udp;
    const int localPort = freeLocalPort();
    udp.setLocalPort(localPort);
    aimAt(udp, "127.0.0.25", server.port());
    std::vector<QByteArray> received;
    bool reopened = false;
    // The handler closes the socket that is still emitting the signal and sends through it again,
    // so the socket's own code must cope with that when the handler returns.
    QObject::connect(&udp, &UdpSocket::dataArrival, &udp, [&](int, int) {
        QByteArray data;
        udp.getData(data);
        received.push_back(data);
        udp.close();
        EXPECT_EQ(udp.state(), 0);
        udp.setRemotePort(server.port());
        reopened = udp.sendData("again");
        QCoreApplication::processEvents(); // the engine yields inside its handlers
    });

    ASSERT_TRUE(udp.sendData("first"));
    QNetworkDatagram request = server.receive();
    server.socket.writeDatagram("one", request.senderAddress(), request.senderPort());
    // The wait ends only after the handler has returned, so the result of its send is already
    // stored here.
    ASSERT_TRUE(processEventsUntil([&] { return received.size() == 1; }));
    EXPECT_TRUE(reopened);
    EXPECT_NE(udp.state(), 0);

    request = server.receive();
    EXPECT_EQ(request.data(), "again");
    EXPECT_EQ(request.senderPort(), localPort);
    server.socket.writeDatagram("two", request.senderAddress(), request.senderPort());
    ASSERT_TRUE(processEventsUntil([&] { return received.size() == 2; }));
    EXPECT_EQ(received[1], "two");
    // The handler ran for the second reply too and opened the socket once more.
    udp.close();
}

TEST(UdpSocket, IgnoresDatagramsFromAnyoneButTheCurrentDestination)
{
    Peer server("127.0.0.26");
    Peer stranger("127.0.0.27");
    Peer next("127.0.0.28");
    UdpSocket udp;
    const int localPort = freeLocalPort();
    udp.setLocalPort(localPort);
    aimAt(udp, "127.0.0.26", server.port());
    ArrivalLog log(udp);
    ASSERT_TRUE(udp.sendData("request"));
    const QNetworkDatagram request = server.receive();

    // Sent before the genuine reply, so without filtering it would be the first arrival.
    stranger.socket.writeDatagram("forged", Loopback, localPort);
    server.socket.writeDatagram("genuine", request.senderAddress(), request.senderPort());
    ASSERT_TRUE(log.waitForCount(1));
    processEventsFor(50);
    ASSERT_EQ(log.arrivals.size(), 1u);
    EXPECT_EQ(log.arrivals[0].data, "genuine");

    // A late answer of the previous destination, still queued when the socket is aimed
    // elsewhere, is not the new destination's reply.
    server.socket.writeDatagram("late", request.senderAddress(), request.senderPort());
    // Sleeps without handling events, so the late answer is still unread when the socket is aimed
    // elsewhere.
    QThread::msleep(20);
    // One arrival, the genuine one, is already in the log.
    expectOnlyTheAnswerOf(next, udp, log, 1);
}

TEST(UdpSocket, RefusesBadPortsAndAddressesAndStaysClosed)
{
    struct Case {
        const char *host;
        int remotePort;
        int localPort;
    };
    const int goodLocal = freeLocalPort();
    // Bad ports on either side, then addresses that cannot be a single peer, then malformed ones.
    // The malformed ones must be refused on the spot and not be tried as host names, because a
    // send by name returns true while its lookup is still running.
    const Case cases[] = {
        {"127.0.0.29", 0, goodLocal},
        {"127.0.0.29", 70000, goodLocal},
        {"127.0.0.29", -1, goodLocal},
        {"127.0.0.29", 27960, 70000},
        {"127.0.0.29", 27960, -1},
        {"0.0.0.0", 27960, goodLocal},
        {"0.1.2.3", 27960, goodLocal},
        {"255.255.255.255", 27960, goodLocal},
        {"224.0.0.1", 27960, goodLocal},
        {"240.0.0.1", 27960, goodLocal},
        {"256.0.0.1", 27960, goodLocal},
        {"127.0.1", 27960, goodLocal},
        {"127.0.0.0.1", 27960, goodLocal},
        {"127..0.1", 27960, goodLocal},
        {"", 27960, goodLocal},
        {"::1", 27960, goodLocal},
    };
    for (const Case &c : cases) {
        UdpSocket udp;
        udp.setLocalPort(c.localPort);
        aimAt(udp, c.host, c.remotePort);
        EXPECT_FALSE(udp.sendData("x")) << c.host << " " << c.remotePort << " " << c.localPort;
        EXPECT_EQ(udp.state(), 0) << c.host;
    }
}

TEST(UdpSocket, LocalPortInUseFailsTheSendAndAFailedSendClosesAnOpenSocket)
{
    Peer server("127.0.0.30");
    QUdpSocket blocker;
    ASSERT_TRUE(blocker.bind(QHostAddress::AnyIPv4, 0, QUdpSocket::DontShareAddress));
    UdpSocket udp;
    // The blocker holds this port unshared, so binding fails and the send must report it and leave
    // the socket closed.
    udp.setLocalPort(blocker.localPort());
    aimAt(udp, "127.0.0.30", server.port());
    EXPECT_FALSE(udp.sendData("x"));
    EXPECT_EQ(udp.state(), 0);

    udp.setLocalPort(freeLocalPort());
    ASSERT_TRUE(udp.sendData("x"));
    // The socket is open from the send above. Port 0 makes the next send fail, and that failure
    // must close it rather than leave it connected to the old destination.
    udp.setRemotePort(0);
    EXPECT_FALSE(udp.sendData("x"));
    EXPECT_EQ(udp.state(), 0);
}

TEST(UdpSocket, ResolvesAHostNameInTheBackground)
{
    QUdpSocket server;
    ASSERT_TRUE(server.bind(Loopback, 0, QUdpSocket::DontShareAddress));
    UdpSocket udp;
    udp.setLocalPort(freeLocalPort());
    aimAt(udp, "localhost", server.localPort());
    ArrivalLog log(udp);

    // Returns true before the name is resolved. The request goes out later, from the event loop,
    // and until then the socket already counts as open.
    ASSERT_TRUE(udp.sendData("by name"));
    EXPECT_NE(udp.state(), 0);
    ASSERT_TRUE(processEventsUntil([&] { return server.hasPendingDatagrams(); }));
    const QNetworkDatagram request = server.receiveDatagram();
    EXPECT_EQ(request.data(), "by name");
    server.writeDatagram("answer", request.senderAddress(), request.senderPort());
    ASSERT_TRUE(log.waitForCount(1));
    EXPECT_EQ(log.arrivals[0].data, "answer");
    // The host stays as it was set, a name, while the sender of the reply is given as an address.
    EXPECT_EQ(udp.remoteHost(), "localhost");
    EXPECT_EQ(log.arrivals[0].remoteHostIP, "127.0.0.1");
}

TEST(UdpSocket, ALookupAnsweredAfterCloseOrANewerSendSendsNothing)
{
    QUdpSocket byName;
    ASSERT_TRUE(byName.bind(Loopback, 0, QUdpSocket::DontShareAddress));
    Peer newer("127.0.0.31");
    UdpSocket udp;
    udp.setLocalPort(freeLocalPort());

    aimAt(udp, "localhost", byName.localPort());
    // No event is handled between this send and close(), so the lookup's answer can only come
    // afterwards and must find its request withdrawn.
    ASSERT_TRUE(udp.sendData("stale"));
    udp.close();
    EXPECT_EQ(udp.state(), 0);

    // This lookup is overtaken by a newer send instead of a close; its late answer must neither
    // send the old data nor redirect the socket.
    ASSERT_TRUE(udp.sendData("stale too"));
    aimAt(udp, "127.0.0.31", newer.port());
    ASSERT_TRUE(udp.sendData("current"));
    EXPECT_EQ(newer.receive().data(), "current");

    // Leaves time for both lookups to answer; a request sent by mistake would then be waiting at
    // the named socket.
    processEventsFor(300);
    EXPECT_FALSE(byName.hasPendingDatagrams());
}

TEST(UdpSocket, CloseIsImmediateAndDropsWhatIsQueued)
{
    Peer server("127.0.0.32");
    UdpSocket udp;
    udp.setLocalPort(freeLocalPort());
    aimAt(udp, "127.0.0.32", server.port());
    ArrivalLog log(udp);
    ASSERT_TRUE(udp.sendData("request"));
    const QNetworkDatagram request = server.receive();
    server.socket.writeDatagram("too late", request.senderAddress(), request.senderPort());
    // Lets the datagram reach the socket's queue without being read, so that close() has something
    // to drop.
    QThread::msleep(20);

    udp.close();
    EXPECT_EQ(udp.state(), 0);
    processEventsFor(50);
    EXPECT_TRUE(log.arrivals.empty());
    QByteArray data;
    // What was queued is gone for a direct read too, not just for the signal.
    EXPECT_EQ(udp.getData(data), UdpSocket::NothingToRead);

    // The next send opens it again.
    ASSERT_TRUE(udp.sendData("request"));
    EXPECT_EQ(server.receive().data(), "request");
}

// The socket is bound, so readable, before its first connect() and all through a host-name
// lookup; whatever comes before the destination is connected is dropped, from a stranger
// or from the destination itself, and so is what the previous destination sends meanwhile.
TEST(UdpSocket, DeliversNothingThatCameBeforeItsDestinationWasConnected)
{
    struct Case {
        const char *what;
        const char *host;
        bool bindFirst; // bound by bindLocalPort() before the send
    };
    const Case cases[] = {
        {"bound before a send by address", "127.0.0.33", true},
        {"bound at a send by name, until the name resolves", "localhost", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QUdpSocket server;
        // The name is expected to resolve to this address, so the server has to listen there for
        // the request to reach it.
        const QString serverAddress = QString::fromLatin1(c.host) == "localhost"
            ? QStringLiteral("127.0.0.1")
            : QString::fromLatin1(c.host);
        ASSERT_TRUE(server.bind(QHostAddress(serverAddress), 0, QUdpSocket::DontShareAddress));
        Peer stranger("127.0.0.34");
        UdpSocket udp;
        const int localPort = freeLocalPort();
        udp.setLocalPort(localPort);
        aimAt(udp, c.host, server.localPort());
        ArrivalLog log(udp);

        if (c.bindFirst)
            ASSERT_TRUE(udp.bindLocalPort());
        else
            ASSERT_TRUE(udp.sendData("request")); // the lookup answers through the loop
        constexpr int Forged = 20;
        // In the case by name no event has been handled since the send, so these and the early
        // datagram are queued before the lookup can connect the socket.
        for (int i = 0; i < Forged; ++i)
            stranger.socket.writeDatagram("forged", Loopback, localPort);
        server.writeDatagram("early", Loopback, localPort);
        if (c.bindFirst) {
            processEventsFor(20); // queued and readable, but there is no destination yet
            ASSERT_TRUE(udp.sendData("request"));
        }

        ASSERT_TRUE(processEventsUntil([&] { return server.hasPendingDatagrams(); }));
        const QNetworkDatagram request = server.receiveDatagram();
        EXPECT_EQ(request.data(), "request");
        server.writeDatagram("answer", request.senderAddress(), request.senderPort());
        stranger.socket.writeDatagram("forged late", Loopback, localPort);
        ASSERT_TRUE(log.waitForCount(1));
        processEventsFor(50);
        ASSERT_EQ(log.arrivals.size(), 1u);
        EXPECT_EQ(log.arrivals[0].data, "answer");
        EXPECT_EQ(log.arrivals[0].remoteHostIP, serverAddress);
        EXPECT_EQ(log.arrivals[0].remotePort, server.localPort());
        // The 20 forged datagrams and the early one make 21. The forged one sent after the
        // connection is neither delivered nor part of this count.
        EXPECT_EQ(udp.droppedDatagrams(), Forged + 1);
        EXPECT_EQ(udp.destinationHostIP(), serverAddress);
        EXPECT_EQ(udp.destinationPort(), server.localPort());
    }
}

TEST(UdpSocket, DropsThePreviousDestinationsDatagramsWhileANewNameResolves)
{
    Peer previous("127.0.0.35");
    QUdpSocket byName;
    ASSERT_TRUE(byName.bind(Loopback, 0, QUdpSocket::DontShareAddress));
    UdpSocket udp;
    udp.setLocalPort(freeLocalPort());
    aimAt(udp, "127.0.0.35", previous.port());
    ArrivalLog log(udp);
    ASSERT_TRUE(udp.sendData("first"));
    const QNetworkDatagram request = previous.receive();

    aimAt(udp, "localhost", byName.localPort());
    ASSERT_TRUE(udp.sendData("second"));
    // While the name is being resolved there is no destination at all: the old one must already be
    // forgotten, or its late datagram would pass as a reply to the new request.
    EXPECT_TRUE(udp.destinationHostIP().isEmpty());
    EXPECT_EQ(udp.destinationPort(), 0);
    previous.socket.writeDatagram("late", request.senderAddress(), request.senderPort());
    ASSERT_TRUE(processEventsUntil([&] { return byName.hasPendingDatagrams(); }));
    EXPECT_EQ(byName.receiveDatagram().data(), "second");
    processEventsFor(50);
    EXPECT_TRUE(log.arrivals.empty());
    // The late datagram was received and discarded, which the count shows; an empty log alone
    // could also mean that it got lost.
    EXPECT_EQ(udp.droppedDatagrams(), 1);
}

TEST(UdpSocket, ADatagramWaitsWhileTheHandlerOfThePreviousOneYields)
{
    Peer server("127.0.0.36");
    UdpSocket udp;
    udp.setLocalPort(freeLocalPort());
    aimAt(udp, "127.0.0.36", server.port());
    std::vector<QByteArray> received;
    int depth = 0;
    int deepest = 0;
    // Counts how many handlers are active at once. The first one processes events itself, which
    // would start a second inside it if the socket did not hold the next datagram back.
    QObject::connect(&udp, &UdpSocket::dataArrival, &udp, [&](int, int) {
        ++depth;
        deepest = std::max(deepest, depth);
        QByteArray data;
        udp.getData(data);
        received.push_back(data);
        if (received.size() == 1)
            processEventsFor(50); // the engine's parse yields; the second datagram is queued
        --depth;
    });
    ASSERT_TRUE(udp.sendData("request"));
    const QNetworkDatagram request = server.receive();
    // Both replies are sent before any event is handled, so the second is waiting when the first
    // handler yields.
    server.socket.writeDatagram("one", request.senderAddress(), request.senderPort());
    server.socket.writeDatagram("two", request.senderAddress(), request.senderPort());
    ASSERT_TRUE(processEventsUntil([&] { return received.size() == 2; }));
    // A depth of 2 would mean that the second datagram was delivered inside the first handler; it
    // has to wait until that one returns.
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(received, (std::vector<QByteArray>{"one", "two"}));
}

// A query's sockets keep their ports: closed, they stay bound underneath and the next send
// reuses them. What the socket delivers is the same as for one opened afresh.
TEST(UdpSocket, AKeptPortReadsClosedAndIsReleasedWhenNoLongerKept)
{
    Peer server("127.0.0.37");
    UdpSocket udp;
    const int localPort = freeLocalPort();
    udp.setLocalPort(localPort);
    udp.setKeepPort(true);
    aimAt(udp, "127.0.0.37", server.port());
    ArrivalLog log(udp);
    ASSERT_TRUE(udp.sendData("request"));
    QNetworkDatagram request = server.receive();
    udp.close();
    EXPECT_EQ(udp.state(), 0);
    QUdpSocket other;
    // The socket reads as closed, yet a bind to the same port fails: the port is still held
    // underneath.
    EXPECT_FALSE(other.bind(
        QHostAddress::AnyIPv4, static_cast<quint16>(localPort), QUdpSocket::DontShareAddress));

    server.socket.writeDatagram("too late", request.senderAddress(), request.senderPort());
    processEventsFor(50);
    EXPECT_TRUE(log.arrivals.empty());
    // Because the port stays bound, a datagram sent after close() does reach the socket and has to
    // be discarded and counted there.
    EXPECT_EQ(udp.droppedDatagrams(), 1);

    ASSERT_TRUE(udp.sendData("again"));
    request = server.receive();
    EXPECT_EQ(request.senderPort(), localPort);
    server.socket.writeDatagram("answer", request.senderAddress(), request.senderPort());
    ASSERT_TRUE(log.waitForCount(1));
    EXPECT_EQ(log.arrivals[0].data, "answer");

    udp.setKeepPort(false);
    EXPECT_NE(udp.state(), 0); // an open socket keeps its port until it closes
    udp.close();
    // Succeeds only now: the port is released once it is no longer kept and the socket has been
    // closed, with neither step enough by itself.
    EXPECT_TRUE(other.bind(
        QHostAddress::AnyIPv4, static_cast<quint16>(localPort), QUdpSocket::DontShareAddress));
}

// Late answers still queued when the kept socket is aimed again, with no event handled in
// between: none of them is taken for the new request's reply.
TEST(UdpSocket, AKeptPortDeliversNothingQueuedBeforeItsNewRequest)
{
    struct Case {
        const char *what;
        std::vector<int> destinations; // indices into the peers; the last one answers
    };
    const Case cases[] = {
        {"a new destination", {0, 1}},
        {"the same destination again", {0, 0}},
        {"a destination asked before the one in between", {0, 1, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Peer first("127.0.0.38");
        Peer second("127.0.0.39");
        Peer *peers[] = {&first, &second};
        UdpSocket udp;
        udp.setLocalPort(freeLocalPort());
        udp.setKeepPort(true);
        ArrivalLog log(udp);
        int stale = 0;
        // Runs over every destination but the last, which is left to the helper below. For {0, 1,
        // 0} the first and second peer each leave a stale answer, and then the first is asked
        // again and answers.
        for (size_t n = 0; n + 1 < c.destinations.size(); ++n) {
            Peer &peer = *peers[c.destinations[n]];
            aimAt(udp, peer.socket.localAddress().toString(), peer.port());
            ASSERT_TRUE(udp.sendData("request"));
            // Waits without handling events, so nothing of the socket's is read meanwhile.
            ASSERT_TRUE(peer.socket.waitForReadyRead(2000));
            const QNetworkDatagram request = peer.socket.receiveDatagram();
            // Closed before the peer answers, as when a query gives up; the kept port still takes
            // the answer into its queue.
            udp.close();
            peer.socket.writeDatagram("stale", request.senderAddress(), request.senderPort());
            ++stale;
        }
        QThread::msleep(20); // queued, unread

        // No arrival may precede the fresh one. When the same peer is asked again, its stale
        // answer has the right address and port, so checking the sender is not enough to reject
        // it.
        expectOnlyTheAnswerOf(*peers[c.destinations.back()], udp, log, 0);
        // Each stale answer must be counted as dropped: 1, 1 and 2 for the three cases.
        EXPECT_EQ(udp.droppedDatagrams(), stale);
        udp.setKeepPort(false);
        udp.close();
    }
}

TEST(UdpSocket, AKeptPortReportsTheRefusalOfItsOwnRequestOnly)
{
    Peer server("127.0.0.45");
    // Taken while the server above is bound to the same address, so the two ports differ and only
    // the port separates the refused destination from the live one.
    const int closedPort = Peer("127.0.0.45").port(); // bound and released again
    UdpSocket udp;
    udp.setLocalPort(freeLocalPort());
    udp.setKeepPort(true);
    ArrivalLog log(udp);

    // The refusal of a request given up on arrives unread; the next request is not refused.
    aimAt(udp, "127.0.0.45", closedPort);
    ASSERT_TRUE(udp.sendData("status"));
    // The refusal arrives during this sleep but stays pending on the kept socket, since no event
    // is handled before it is aimed again.
    QThread::msleep(50);
    udp.close();
    aimAt(udp, "127.0.0.45", server.port());
    ASSERT_TRUE(udp.sendData("status"));
    const QNetworkDatagram request = server.receive();
    server.socket.writeDatagram("answer", request.senderAddress(), request.senderPort());
    ASSERT_TRUE(log.waitForCount(1));
    // A leftover refusal would have been logged first, as a connection reset in place of this
    // answer.
    EXPECT_EQ(log.arrivals[0].result, UdpSocket::NoError);
    EXPECT_EQ(log.arrivals[0].data, "answer");
    udp.close();

    // Its own request's refusal reads as the reset, again after the resend.
    aimAt(udp, "127.0.0.45", closedPort);
    ASSERT_TRUE(udp.sendData("status"));
    ASSERT_TRUE(log.waitForCount(2));
    EXPECT_EQ(log.arrivals[1].bytes, 0);
    EXPECT_EQ(log.arrivals[1].result, UdpSocket::ConnectionReset);
    // Sent again without closing, so the kept socket must report a second refusal and not treat it
    // as a repeat of the first.
    ASSERT_TRUE(udp.sendData("status"));
    ASSERT_TRUE(log.waitForCount(3));
    EXPECT_EQ(log.arrivals[2].result, UdpSocket::ConnectionReset);
    processEventsFor(50);
    EXPECT_EQ(log.arrivals.size(), 3u);
    // Ends the keeping before the close, so that close() really gives the port back.
    udp.setKeepPort(false);
    udp.close();
}
