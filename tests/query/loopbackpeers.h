#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QHostAddress>
#include <QList>
#include <QString>
#include <QTimer>
#include <QUdpSocket>

#include <functional>
#include <memory>

// Fake peers on loopback, built from the wire bytes by hand rather than from the
// program's own codecs.
namespace Loopback {

inline QByteArray masterRecord(const QString &address, int port)
{
    QByteArray record;
    for (const QString &part : address.split('.'))
        record.append(static_cast<char>(part.toInt()));
    record.append(static_cast<char>(port & 0xFF));
    record.append(static_cast<char>((port >> 8) & 0xFF));
    return record;
}

inline QByteArray masterHeader()
{
    return QByteArray("\xFF\xFFservers\x00", 10);
}

struct Player {
    QByteArray name;
    QByteArray clan;
    int ping = 50;
    int rate = 25000;
};

struct Status {
    QList<QPair<QByteArray, QByteArray>> vars;
    QList<Player> players;
};

// FF FF "infoResponse" 00, the challenge, 3E 00 02, a dummy first pair (the first variable is
// never read), the variables, the block end, the players and a three-byte trailer.
inline QByteArray statusReply(const QByteArray &challenge, const Status &status)
{
    QByteArray reply("\xFF\xFFinfoResponse\x00", 15);
    reply += challenge;
    reply += QByteArray("\x3E\x00\x02", 3);
    reply += QByteArray("sv_punkbuster\x00\x00", 15);
    for (const auto &[name, value] : status.vars)
        reply += name + '\0' + value + '\0';
    reply += QByteArray(2, '\0');
    for (int i = 0; i < status.players.size(); ++i) {
        const Player &p = status.players[i];
        reply += static_cast<char>(i);
        reply += static_cast<char>(p.ping & 0xFF);
        reply += static_cast<char>((p.ping >> 8) & 0xFF);
        for (int b = 0; b < 4; ++b)
            reply += static_cast<char>((p.rate >> (8 * b)) & 0xFF);
        reply += p.name + '\0' + p.clan + '\0';
    }
    reply += QByteArray("\x20\x01\x01", 3);
    return reply;
}

inline Status simpleStatus(const QByteArray &name, int players, int maxPlayers)
{
    Status status;
    status.vars = {{"si_name", name}, {"si_map", "mp/q4dm1"},
        {"si_maxplayers", QByteArray::number(maxPlayers)}, {"si_usepass", "0"},
        {"si_gametype", "DM"}};
    for (int i = 0; i < players; ++i)
        status.players.append({"^1Player" + QByteArray::number(i), "Clan", 40 + i, 25000});
    return status;
}

// One UDP peer: answers each datagram with what answer() returns (nothing when empty).
class Peer {
public:
    using Answer = std::function<QList<QByteArray>(const QByteArray &request)>;

    Peer(const QString &address, int port, Answer answer, int delayMs = 0)
        : m_answer(std::move(answer))
        , m_delayMs(delayMs)
    {
        m_bound = m_socket.bind(QHostAddress(address), static_cast<quint16>(port));
        QObject::connect(&m_socket, &QUdpSocket::readyRead, [this] { onReadyRead(); });
    }

    bool bound() const { return m_bound; }
    int requests() const { return m_requests; }

private:
    void onReadyRead()
    {
        while (m_socket.hasPendingDatagrams()) {
            QByteArray request(static_cast<int>(m_socket.pendingDatagramSize()), '\0');
            QHostAddress from;
            quint16 fromPort = 0;
            m_socket.readDatagram(request.data(), request.size(), &from, &fromPort);
            ++m_requests;
            const QList<QByteArray> replies = m_answer(request);
            const auto send = [this, replies, from, fromPort] {
                for (const QByteArray &reply : replies)
                    m_socket.writeDatagram(reply, from, fromPort);
            };
            if (m_delayMs > 0)
                QTimer::singleShot(m_delayMs, send);
            else
                send();
        }
    }

    QUdpSocket m_socket;
    Answer m_answer;
    int m_delayMs;
    bool m_bound = false;
    int m_requests = 0;
};

// A game server answering getInfo with the status status() gives at each request.
inline std::unique_ptr<Peer> gameServer(
    const QString &address, int port, std::function<Status()> status, int delayMs = 0)
{
    return std::make_unique<Peer>(
        address, port,
        [status = std::move(status)](const QByteArray &request) -> QList<QByteArray> {
            if (request.size() != 14 || !request.startsWith("\xFF\xFFgetInfo"))
                return {};
            return {statusReply(request.mid(10, 4), status())};
        },
        delayMs);
}

// A master answering getServers with the given records, 231 to a datagram unless told
// otherwise. Full datagrams of more than 1395 bytes say "more follow", so such a list
// that fills its last one ends with the header alone; smaller datagrams (198 records, as
// community masters send) come back to back with no end marker.
inline std::unique_ptr<Peer> master(
    const QString &address, QList<QByteArray> records, int perDatagram = 231, int delayMs = 0)
{
    return std::make_unique<Peer>(
        address, 27650,
        [records = std::move(records), perDatagram](
            const QByteArray &request) -> QList<QByteArray> {
            if (!request.startsWith("\xFF\xFFgetServers"))
                return {};
            const bool fullSaysMore = 10 + 6 * perDatagram > 1395;
            QList<QByteArray> datagrams;
            qsizetype next = 0;
            do {
                QByteArray datagram = masterHeader();
                for (int n = 0; n < perDatagram && next < records.size(); ++n)
                    datagram += records[next++];
                datagrams.append(datagram);
            } while (next < records.size() || (fullSaysMore && datagrams.last().size() > 1395));
            return datagrams;
        },
        delayMs);
}

// The first of count consecutive local UDP ports that are all free just now. The search for
// the engine's own ports starts at a place of the process's own, so tests running at the
// same time rarely probe the same range.
inline int freePortRange(int count, int from = 0)
{
    if (from == 0)
        from = 20000 + static_cast<int>(QCoreApplication::applicationPid() % 150) * 40;
    for (int start = from; start + count < 65000; start += count) {
        bool free = true;
        for (int p = start; p < start + count && free; ++p) {
            QUdpSocket probe;
            free = probe.bind(QHostAddress::AnyIPv4, static_cast<quint16>(p));
        }
        if (free)
            return start;
    }
    return 0;
}

}
