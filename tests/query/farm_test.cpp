/*
 * Starts the farm as a child process, sends it raw datagrams and compares the bytes that come
 * back. Each test checks ready() before its first datagram and then talks through Client, which
 * blocks until a reply or a time-out. Master replies are taken apart by hand into six-byte
 * records, while server replies are also given to the program's parser. Silence is checked with
 * short time-outs, so those tests stay quick.
 */
#include "engine/inforesponseparser.h"
#include "engine/statusprotocol.h"
#include "farmprocess.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QStringList>
#include <QUdpSocket>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

// The loopback farm the other tests, the benchmarks and the demo lean on, checked from the
// outside with a plain socket. Each test takes its own master port and port range on the
// farm's address, as the test cases run in parallel.
namespace {

const QString FarmAddress = QStringLiteral("127.0.0.250");
// The explicit length keeps the zero bytes; without it the array would end at the first of them.
const QByteArray MasterRequest("\xFF\xFFgetServers\0\0\0\0\0\0\0\0\0", 21);
const QByteArray MasterHeader("\xFF\xFFservers\0", 10);
// The program's own request and challenge, so its parser takes the header off.
const QByteArray StatusRequest = statusRequest();
// The last four bytes of the request. A reply carries them right after the 15 bytes of ReplyStart,
// at offsets 15 to 18.
const QByteArray Challenge = StatusRequest.right(4);
const QByteArray ReplyStart("\xFF\xFFinfoResponse\0", 15);

// Every farm of these tests has its master on FarmAddress.
class Farm : public FarmProcess {
public:
    explicit Farm(const QStringList &arguments)
        : FarmProcess(FarmAddress, arguments)
    {
    }
};

class Client {
public:
    // Port 0 lets the system pick a free port, so clients of tests running in parallel do not
    // collide.
    Client() { m_socket.bind(QHostAddress::LocalHost, 0); }

    void send(const QByteArray &datagram, int port)
    {
        m_socket.writeDatagram(datagram, QHostAddress(FarmAddress), static_cast<quint16>(port));
    }

    // The next datagram, or none within the time.
    std::optional<QByteArray> receive(int timeoutMs = 2000)
    {
        if (!m_socket.hasPendingDatagrams() && !m_socket.waitForReadyRead(timeoutMs))
            return std::nullopt;
        // Sized from the waiting datagram, since whatever does not fit the buffer is lost when a
        // datagram is read.
        QByteArray datagram(m_socket.pendingDatagramSize(), '\0');
        m_socket.readDatagram(datagram.data(), datagram.size());
        return datagram;
    }

    // The reply is not matched to the request: a late answer to an earlier request would be
    // returned here, so callers ask one thing at a time.
    std::optional<QByteArray> ask(const QByteArray &request, int port, int timeoutMs = 2000)
    {
        send(request, port);
        return receive(timeoutMs);
    }

private:
    QUdpSocket m_socket;
};

// Reads the port of a six-byte record, low byte first, after the four address bytes. The casts
// keep bytes above 127 from turning negative. Bytes 0x60 0x6D give 96 + 256 * 109 = 28000. The
// index is not checked here, so the caller must know the record is there.
int recordPort(const QByteArray &records, qsizetype index)
{
    return static_cast<uint8_t>(records[index * 6 + 4])
        + 256 * static_cast<uint8_t>(records[index * 6 + 5]);
}

// One farm set-up with the datagram sizes it should answer with. A size is the 10-byte header plus
// 6 bytes a record, so 231 records give 1396 and 198 give 1198.
struct MasterCase {
    int servers;
    int refused;
    int perDatagram;
    QList<qsizetype> datagramSizes;
};

TEST(Farm, MasterListsEveryServerAndRefusedEntry)
{
    // In the first case 240 servers and 3 refused entries make 243 records: 231 fill one datagram
    // and 12 go into the next.
    const MasterCase cases[] = {
        {240, 3, 231, {1396, 10 + 12 * 6}},
        {231, 0, 231, {1396, 10}}, // an exact multiple ends with the header alone
        {462, 0, 231, {1396, 1396, 10}},
        {0, 0, 231, {10}},
        {100, 0, 231, {10 + 100 * 6}},
        {500, 0, 198, {1198, 1198, 10 + 104 * 6}}, // small datagrams, no end marker
        {396, 0, 198, {1198, 1198}},
        {0, 0, 198, {10}},
    };
    for (const MasterCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.servers << " servers, " << c.refused << " refused, "
                                        << c.perDatagram << " a datagram");
        // Declared inside the loop so that its destructor ends the process and releases the ports
        // before the next case starts on the same ones.
        Farm farm({"--master-port", "27650", "--first-port", "28000", "--servers",
            QString::number(c.servers), "--refused", QString::number(c.refused), "--master-records",
            QString::number(c.perDatagram)});
        ASSERT_TRUE(farm.ready()) << qPrintable(farm.errors());
        Client client;
        client.send(MasterRequest, 27650);
        QList<qsizetype> sizes;
        QByteArray records;
        // Not every reply has an end marker, so datagrams are collected until 300 ms pass without
        // one.
        while (const auto datagram = client.receive(300)) {
            ASSERT_TRUE(datagram->startsWith(MasterHeader));
            sizes.append(datagram->size());
            records += datagram->mid(MasterHeader.size());
        }
        EXPECT_EQ(sizes, c.datagramSizes);
        // Fatal, because the loop below indexes the records by this count.
        ASSERT_EQ(records.size(), 6 * (c.servers + c.refused));
        for (qsizetype i = 0; i < c.servers + c.refused; ++i) {
            ASSERT_EQ(records.mid(i * 6, 4), QByteArray("\x7F\x00\x00\xFA", 4)) << i;
            ASSERT_EQ(recordPort(records, i), 28000 + i);
        }
    }
}

TEST(Farm, MasterIgnoresOtherRequestsAndCanBeSilent)
{
    {
        // The inner scope ends this farm before the second one takes the same ports.
        Farm farm({"--master-port", "27651", "--first-port", "29000", "--servers", "5"});
        ASSERT_TRUE(farm.ready()) << qPrintable(farm.errors());
        Client client;
        // One byte too few, then one too many: the farm has to insist on the exact length.
        EXPECT_FALSE(client.ask(MasterRequest.left(20), 27651, 300));
        EXPECT_FALSE(client.ask(MasterRequest + '\0', 27651, 300));
    }
    Farm farm(
        {"--master-port", "27651", "--first-port", "29000", "--servers", "5", "--master-silent"});
    ASSERT_TRUE(farm.ready()) << qPrintable(farm.errors());
    // This is the request that other tests get a list for, so the silence here comes from the
    // switch.
    EXPECT_FALSE(Client().ask(MasterRequest, 27651, 300));
}

// The reply is read back with the program's own parser: the farm's trailer must leave
// exactly the real players to read, on servers of both protocol versions, with an empty
// last value or a player of a rate above 65535 among them.
TEST(Farm, ServerRepliesEchoTheChallengeAndParseToTheirPlayers)
{
    constexpr int servers = 200;
    Farm farm({"--master-port", "27652", "--first-port", "29500", "--servers",
        QString::number(servers), "--players", "5"});
    ASSERT_TRUE(farm.ready()) << qPrintable(farm.errors());
    Client client;
    QByteArray versionsSeen;
    int emptyLastValues = 0;
    for (int i = 0; i < servers; ++i) {
        SCOPED_TRACE(i);
        const auto reply = client.ask(StatusRequest, 29500 + i);
        ASSERT_TRUE(reply);
        ASSERT_TRUE(reply->startsWith(ReplyStart + Challenge));
        // The version follows the 15-byte start and the 4-byte challenge, hence offset 19.
        const QByteArray version = reply->mid(19, 3);
        ASSERT_TRUE(
            version == QByteArray("\x3E\x00\x02", 3) || version == QByteArray("\x55\x00\x02", 3));
        // The two accepted versions differ in their first byte, so collecting the distinct ones
        // shows at the end whether both occurred.
        if (!versionsSeen.contains(version[0]))
            versionsSeen += version[0];
        // Four zeros in a row count as an empty last value; the test of malformed replies looks
        // for three as the ordinary end of the variables.
        if (reply->contains(QByteArray(4, '\0')))
            ++emptyLastValues;

        const ParsedReply parsed = parseInfoResponse(*reply, 20);
        ASSERT_EQ(parsed.RecordCount, 5);
        EXPECT_GE(parsed.MaxPlayers, 5);
        EXPECT_NE(parsed.Name, QStringLiteral("noname"));
        EXPECT_TRUE(parsed.Map.startsWith(QStringLiteral("mp/q4")));
        // Numbers and names must both count up from 0, so a player lost, added or split by the
        // parser is noticed.
        for (int slot = 0; slot < parsed.RecordCount; ++slot) {
            EXPECT_EQ(parsed.Records[slot].ClientNum, slot);
            EXPECT_TRUE(parsed.Records[slot].Name.endsWith(QString::number(slot)));
        }
    }
    // These two make sure the harder replies really occurred; otherwise the loop could pass
    // without having met one.
    EXPECT_EQ(versionsSeen.size(), 2);
    EXPECT_GT(emptyLastValues, 0);
}

TEST(Farm, SilentServersSayNothingAndRefusedEntriesAreRefused)
{
    // The silent servers take the last ports of the four: 29201 answers, 29202 and 29203 do not,
    // and the refused entry follows at 29204.
    Farm farm({"--master-port", "27653", "--first-port", "29200", "--servers", "4", "--silent", "2",
        "--refused", "1"});
    ASSERT_TRUE(farm.ready()) << qPrintable(farm.errors());
    Client client;
    EXPECT_TRUE(client.ask(StatusRequest, 29201));
    EXPECT_FALSE(client.ask(StatusRequest, 29202, 300));
    EXPECT_FALSE(client.ask(StatusRequest, 29203, 300));

    // QUdpSocket does not report an ICMP port-unreachable, so a bare connected socket asks.
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in refused{};
    refused.sin_family = AF_INET;
    refused.sin_port = htons(29204);
    refused.sin_addr.s_addr = htonl(QHostAddress(FarmAddress).toIPv4Address());
    // Connecting a datagram socket sends nothing; it fixes the peer, so the kernel can report the
    // refusal on this descriptor.
    ASSERT_EQ(::connect(fd, reinterpret_cast<const sockaddr *>(&refused), sizeof refused), 0);
    ASSERT_EQ(::send(fd, StatusRequest.constData(), StatusRequest.size(), 0), StatusRequest.size());
    // poll also wakes on a socket error, so the wait ends once the refusal arrives and lasts one
    // second at most.
    pollfd readable{fd, POLLIN, 0};
    ::poll(&readable, 1, 1000);
    char byte = 0;
    // MSG_DONTWAIT keeps recv from hanging when no error came; errno would then differ from
    // ECONNREFUSED and the next check would fail.
    EXPECT_EQ(::recv(fd, &byte, 1, MSG_DONTWAIT), -1);
    EXPECT_EQ(errno, ECONNREFUSED);
    ::close(fd);
}

TEST(Farm, VaryingServerAddsAPlayerAndMovesToTheNextMapOnEachAnswer)
{
    Farm farm({"--master-port", "27654", "--first-port", "29300", "--servers", "1", "--vary"});
    ASSERT_TRUE(farm.ready()) << qPrintable(farm.errors());
    Client client;
    QList<ParsedReply> replies;
    for (int i = 0; i < 3; ++i) {
        const auto reply = client.ask(StatusRequest, 29300);
        ASSERT_TRUE(reply);
        replies.append(parseInfoResponse(*reply, 20));
    }
    for (int i = 1; i < 3; ++i) {
        // The count goes back to 0 after a full server: with 8 places, 8 players are followed by
        // (8 + 1) % 9 = 0.
        EXPECT_EQ(
            replies[i].RecordCount, (replies[i - 1].RecordCount + 1) % (replies[i].MaxPlayers + 1));
        EXPECT_NE(replies[i].Map, replies[i - 1].Map);
    }
}

TEST(Farm, MalformedServersDamageTheirRepliesInEachWay)
{
    Farm farm(
        {"--master-port", "27655", "--first-port", "29400", "--servers", "5", "--malformed", "5"});
    ASSERT_TRUE(farm.ready()) << qPrintable(farm.errors());
    Client client;
    QList<QByteArray> replies;
    for (int i = 0; i < 5; ++i) {
        const auto reply = client.ask(StatusRequest, 29400 + i);
        ASSERT_TRUE(reply) << i;
        ASSERT_TRUE(reply->startsWith(ReplyStart)) << i;
        replies.append(*reply);
    }
    const QByteArray threeZeros(3, '\0');
    // The kind of damage follows the server's index. Index 3 has no check among these, as its size
    // is compared in the table below.
    EXPECT_FALSE(replies[0].endsWith(QByteArray("\x20\x01\0\0\0", 5))) << "truncated";
    EXPECT_FALSE(replies[1].contains(threeZeros)) << "no end of the variables";
    EXPECT_NE(replies[2].mid(15, 4), Challenge) << "another challenge";
    EXPECT_FALSE(replies[4].endsWith('\0')) << "player name without its end";

    // What the program's parser makes of each with the default seed: a damaged reply is
    // read as far as it goes, never brought to an error.
    struct Outcome {
        const char *damage;
        // The 65507 in the table is 65535 less 20 bytes of IP header and 8 of UDP header.
        qsizetype size;
        const char *name;
        const char *map;
        int records;
        int variables;
    };
    // The figures are pinned to what the farm generates for these five servers, so a change to its
    // generation or to the parser shows up here.
    const Outcome outcomes[] = {
        {"truncated", 281, "^8Dark^7Clan 1", "mp/q4ctf5", 11, 24},
        {"no end of the variables", 309, "Frag Pit 2", "mp/q4dm3", 13, 29},
        {"another challenge", 930, "noname", "nomap", 29, 31},
        {"huge garbage", 65507, "noname", "nomap", 118, 236}, // the largest datagram
        {"player name without its end", 359, "Plasma House 5", "mp/q4dm4", 0, 28},
    };
    for (int i = 0; i < 5; ++i) {
        const Outcome &expected = outcomes[i];
        SCOPED_TRACE(expected.damage);
        const ParsedReply parsed = parseInfoResponse(replies[i], 20);
        EXPECT_EQ(replies[i].size(), expected.size);
        EXPECT_FALSE(parsed.TooShort);
        EXPECT_EQ(parsed.Name, QString::fromUtf8(expected.name));
        EXPECT_EQ(parsed.Map, QString::fromUtf8(expected.map));
        // The count and the list's size are both compared, so the count cannot run ahead of the
        // stored records.
        EXPECT_EQ(parsed.RecordCount, expected.records);
        EXPECT_EQ(parsed.Records.size(), expected.records);
        EXPECT_EQ(parsed.Vars.Count, expected.variables);
    }
}

} // namespace
