#include "enginefixture.h"
#include "farmprocess.h"

#include "engine/statusprotocol.h"

#include <QSet>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

using Loopback::masterRecord;

// Replies from anyone but the server asked are never taken, however well they are forged.
namespace {

// Sends its datagrams round robin to every port of a range, from an address of its own, as
// fast as it can on a thread of its own until it goes: also in the moments between a
// socket's bind and its connect(), which the window thread never yields in.
class Flooder {
public:
    Flooder(const QString &from, int firstPort, int ports, QList<QByteArray> datagrams)
        : m_datagrams(std::move(datagrams))
    {
        m_fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(QHostAddress(from).toIPv4Address());
        m_bound = m_fd >= 0
            && ::bind(m_fd, reinterpret_cast<const sockaddr *>(&local), sizeof local) == 0;
        if (m_bound)
            m_thread = std::thread([this, firstPort, ports] { run(firstPort, ports); });
    }
    ~Flooder()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Flooder(const Flooder &) = delete;
    Flooder &operator=(const Flooder &) = delete;

    bool bound() const { return m_bound; }
    long sent() const { return m_sent; }

private:
    void run(int firstPort, int ports)
    {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        while (!m_stop) {
            for (int port = firstPort; port < firstPort + ports; ++port) {
                to.sin_port = htons(static_cast<uint16_t>(port));
                for (const QByteArray &datagram : m_datagrams) {
                    if (::sendto(m_fd, datagram.constData(), static_cast<size_t>(datagram.size()),
                            MSG_DONTWAIT, reinterpret_cast<const sockaddr *>(&to), sizeof to)
                        > 0)
                        ++m_sent;
                }
            }
        }
    }

    QList<QByteArray> m_datagrams;
    int m_fd = -1;
    bool m_bound = false;
    std::atomic<bool> m_stop{false};
    std::atomic<long> m_sent{0};
    std::thread m_thread;
};

// What a forger who knows the request would send: a status reply to this run's challenge,
// and a master list naming its own server.
QList<QByteArray> forgedDatagrams(const QString &forger)
{
    const QByteArray challenge = statusRequest().last(4);
    return {Loopback::statusReply(challenge, Loopback::simpleStatus("Forged", 1, 8)),
        Loopback::masterHeader() + masterRecord(forger, 40000)};
}

QSet<QString> storedServers(const QueryStores &stores)
{
    QSet<QString> servers;
    for (int r = 1; r <= stores.ltvServerList.rowCount(); ++r)
        servers.insert(stores.ltvServerList.cell(r, 7));
    return servers;
}

}

TEST_F(EngineTest, FloodFromAnotherAddressAddsNoRowAndLosesNoServer)
{
    constexpr int Servers = 150;
    struct Case {
        const char *what;
        const char *masterSetting;
        const char *masterAddress;
        const char *masterPort;
        const char *servers;
        const char *forger;
    };
    // By name the master socket is bound, and unconnected, all through the lookup.
    const Case cases[] = {
        {"master by address", "127.0.8.1", "127.0.8.1", "27650", "127.0.8.1", "127.0.8.2"},
        {"master by host name", "localhost:27661", "127.0.0.1", "27661", "127.0.8.3", "127.0.8.4"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString serverAddress = QString::fromLatin1(c.servers);
        FarmProcess farm(QString::fromLatin1(c.masterAddress),
            {"--master-port", c.masterPort, "--server-address", serverAddress, "--servers",
                QString::number(Servers), "--first-port", "34600", "--players", "2"});
        ASSERT_TRUE(farm.ready()) << qPrintable(farm.errors());
        MasterQuery::saveSetting(SettingKeys::MasterServer, QString::fromLatin1(c.masterSetting));
        Flooder flooder(QString::fromLatin1(c.forger), startPort, 24,
            forgedDatagrams(QString::fromLatin1(c.forger)));
        ASSERT_TRUE(flooder.bound());

        engine.cmdGet_Click();
        ASSERT_TRUE(waitForStatus("Done", 20000)) << engine.state().lblStatus.toStdString();
        EXPECT_GT(flooder.sent(), 1000);

        ASSERT_EQ(engine.ServerCount(), Servers);
        QSet<QString> asked;
        for (int i = 0; i < Servers; ++i)
            asked.insert(serverAddress + ":" + QString::number(34600 + i));
        for (const ServerEntry &server : engine.ServerTable())
            EXPECT_TRUE(asked.contains(server.Address + ":" + QString::number(server.Port)));
        EXPECT_EQ(engine.stores().ltvServerList.rowCount(), Servers);
        EXPECT_EQ(storedServers(engine.stores()), asked);
        EXPECT_FALSE(column(lstServerList, 0).contains("Forged"));
        EXPECT_EQ(engine.state().lblServers, QString::number(Servers) + " servers found");
    }
}

// The master list arrives late; forged lists sent while the master's name still resolves,
// from another address and from the master's address with another port, are never taken.
TEST_F(EngineTest, ForgedMasterDatagramChangesNothing)
{
    const QString serverAddress = QStringLiteral("127.0.8.5");
    const int serverPort = Loopback::freePortRange(2, 34800);
    auto master = std::make_unique<Loopback::Peer>(
        QStringLiteral("127.0.0.1"), 27662,
        [&](const QByteArray &request) -> QList<QByteArray> {
            if (!request.startsWith("\xFF\xFFgetServers"))
                return {};
            return {Loopback::masterHeader() + masterRecord(serverAddress, serverPort)
                + masterRecord(serverAddress, serverPort + 1)};
        },
        200);
    ASSERT_TRUE(master->bound());
    std::vector<std::unique_ptr<Loopback::Peer>> servers;
    for (int i = 0; i < 2; ++i)
        servers.push_back(Loopback::gameServer(serverAddress, serverPort + i,
            [i] { return Loopback::simpleStatus("Real" + QByteArray::number(i), 1, 8); }));
    MasterQuery::saveSetting(SettingKeys::MasterServer, QStringLiteral("localhost:27662"));
    QUdpSocket elsewhere;
    ASSERT_TRUE(elsewhere.bind(QHostAddress(QStringLiteral("127.0.8.6")), 0));
    QUdpSocket masterAddressOtherPort;
    ASSERT_TRUE(masterAddressOtherPort.bind(QHostAddress(QStringLiteral("127.0.0.1")), 0));
    const QByteArray forged = Loopback::masterHeader() + masterRecord("127.0.8.6", 40000)
        + masterRecord("127.0.8.6", 40001) + masterRecord("127.0.8.6", 40002);

    engine.cmdGet_Click(); // returns with the lookup of "localhost" pending
    const auto masterSocketPort = static_cast<quint16>(engine.masterSocket().localPort());
    for (QUdpSocket *forger : {&elsewhere, &masterAddressOtherPort})
        ASSERT_EQ(forger->writeDatagram(forged, QHostAddress::LocalHost, masterSocketPort),
            forged.size());
    ASSERT_TRUE(waitForStatus("Done")) << engine.state().lblStatus.toStdString();

    ASSERT_EQ(engine.ServerCount(), 2);
    EXPECT_EQ(engine.ServerTable()[0].Address, serverAddress);
    EXPECT_EQ(engine.ServerTable()[1].Port, serverPort + 1);
    EXPECT_GE(engine.masterSocket().droppedDatagrams(), 2);
    QStringList names = column(lstServerList, 0);
    names.sort();
    EXPECT_EQ(names, QStringList({"Real0", "Real1"}));
}
