/*
 * Feeds hand-built UDP replies to the master server code and compares request bytes, outcomes and
 * decoded servers with fixed expectations. The helpers derive a made-up list from an index n, so a
 * lost, repeated or reordered record shows up as a wrong address or port. The usual path through
 * the collector is add() for each datagram in order, then finish(), then servers(), recordCount()
 * or recordBytes(). The length of the latest datagram decides whether the reply may end there, and
 * finish() stands for the pause after it.
 */
#include "engine/masterprotocol.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using Outcome = MasterReplyCollector::Outcome;

// Takes ints because a braced list of char would reject int expressions as narrowing; the cast
// then keeps the low eight bits, so 0xC0 goes in as one byte.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (const int value : values)
        result.append(static_cast<char>(value));
    return result;
}

// Server n of a made-up list: address 10.x.y.z from n, port 20000 + n % 40000.
QByteArray recordFor(int n)
{
    // Ports run from 20000 to 59999, so they fit in two bytes and repeat after 40000 servers;
    // beyond that the address still tells servers apart.
    const int port = 20000 + n % 40000;
    return bytes({10, (n >> 16) & 0xFF, (n >> 8) & 0xFF, n & 0xFF, port & 0xFF, port >> 8});
}

// Must split n in the same way as recordFor(), or good records would be reported as wrong.
QString addressFor(int n)
{
    return QStringLiteral("10.%1.%2.%3").arg((n >> 16) & 0xFF).arg((n >> 8) & 0xFF).arg(n & 0xFF);
}

QByteArray records(int first, int count)
{
    QByteArray result;
    for (int n = first; n < first + count; ++n)
        result += recordFor(n);
    return result;
}

// The header takes 10 bytes and a record 6, so 230 records make 1390 bytes and 231 make 1396. The
// tests choose counts on either side of the 1395-byte limit this way.
QByteArray datagram(int first, int count, const QByteArray &tail = {})
{
    return masterReplyHeader().toByteArray() + records(first, count) + tail;
}

std::vector<Outcome> addAll(MasterReplyCollector &collector, const QList<QByteArray> &datagrams)
{
    std::vector<Outcome> outcomes;
    for (const QByteArray &each : datagrams)
        outcomes.push_back(collector.add(each));
    return outcomes;
}

// A failed ASSERT leaves just this helper, and the caller goes on. The size is checked first
// because the loop indexes up to count - 1.
void expectServersInOrder(const QList<ServerEntry> &servers, int count)
{
    ASSERT_EQ(servers.size(), count);
    for (int n = 0; n < count; ++n) {
        ASSERT_EQ(servers[n].Address, addressFor(n)) << n;
        ASSERT_EQ(servers[n].Port, 20000 + n % 40000) << n;
    }
}

TEST(MasterProtocol, RequestIsGetServersAndNineZeroBytes)
{
    const QByteArray request = masterRequest();
    ASSERT_EQ(request.size(), MasterRequestSize);
    // The zeros are a separate array, since a QByteArray built from a plain literal ends at its
    // first zero byte. 12 + 9 gives 21 bytes.
    EXPECT_EQ(request, QByteArray("\xFF\xFFgetServers") + QByteArray(9, '\0'));
}

TEST(MasterProtocol, RecordsNameAddressAndPortLowByteFirst)
{
    struct Case {
        QByteArray record;
        QString address;
        int port;
    };
    // In the first record 0x6D 0x38 means 0x38 * 256 + 0x6D = 14336 + 109 = 14445; read high byte
    // first it would be 27960.
    const Case cases[] = {
        {bytes({0x0A, 0x00, 0x00, 0x05, 0x6D, 0x38}), "10.0.0.5", 14445},
        {bytes({0xC0, 0xA8, 0x01, 0x02, 0x80, 0xA0}), "192.168.1.2", 41088},
        {bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), "255.255.255.255", 65535},
        {bytes({0, 0, 0, 0, 0, 0}), "0.0.0.0", 0},
        {bytes({1, 2, 3, 4, 0x50}), "1.2.3.4", 0}, // high port byte missing: no port
    };
    for (const Case &c : cases) {
        const auto server = serverFromMasterRecord(c.record);
        ASSERT_TRUE(server) << c.record.toHex().constData();
        EXPECT_EQ(server->Address, c.address);
        EXPECT_EQ(server->Port, c.port);
        EXPECT_TRUE(server->Name.isEmpty());
        EXPECT_TRUE(server->Password.isEmpty());
    }
    // Four bytes hold a full address and still give no server: a fifth is required, although that
    // byte alone leaves the port at 0.
    for (const QByteArray &tooShort : {QByteArray(), bytes({1, 2}), bytes({1, 2, 3, 4})})
        EXPECT_FALSE(serverFromMasterRecord(tooShort)) << tooShort.size();
}

// Every datagram is added, then the grace after the last one passes.
Outcome addAllAndFinish(MasterReplyCollector &collector, const QList<QByteArray> &datagrams)
{
    addAll(collector, datagrams);
    return collector.finish();
}

// A datagram of up to 1395 bytes gives MayEnd, a longer one NeedMore. MayEnd is provisional: in
// the mixed case the 1810-byte datagram after a 70-byte one brings back NeedMore.
TEST(MasterReplyCollector, ShortDatagramMayEndTheReplyUntilAnotherComes)
{
    struct Case {
        const char *what;
        QList<QByteArray> datagrams;
        std::vector<Outcome> outcomes;
        Outcome finished;
        int listed; // servers 0 .. listed - 1 of the made-up list, in order
        int servers;
    };
    const Case cases[] = {
        {"one datagram of 1390 bytes", {datagram(0, 230)}, {Outcome::MayEnd}, Outcome::Complete,
            230, 230},
        {"1396 then 706 bytes", {datagram(0, 231), datagram(231, 116)},
            {Outcome::NeedMore, Outcome::MayEnd}, Outcome::Complete, 347, 347},
        {"the header alone", {datagram(0, 0)}, {Outcome::MayEnd}, Outcome::Complete, 0, 0},
        {"exactly 1395 bytes may end it", {datagram(0, 230, "\x01\x02\x03\x04\x05")},
            {Outcome::MayEnd}, Outcome::Complete, 230, 231},
        {"a long datagram keeps it open", {datagram(0, 1000)}, {Outcome::NeedMore},
            Outcome::NeedMore, 0, 0},
        {"1198-byte datagrams back to back",
            {datagram(0, 198), datagram(198, 198), datagram(396, 104)},
            {Outcome::MayEnd, Outcome::MayEnd, Outcome::MayEnd}, Outcome::Complete, 500, 500},
        {"ending exactly on a 1198-byte datagram", {datagram(0, 198), datagram(198, 198)},
            {Outcome::MayEnd, Outcome::MayEnd}, Outcome::Complete, 396, 396},
        {"full datagrams, then short and long ones mixed",
            {datagram(0, 231), datagram(231, 231), datagram(462, 10), datagram(472, 300),
                datagram(772, 0)},
            {Outcome::NeedMore, Outcome::NeedMore, Outcome::MayEnd, Outcome::NeedMore,
                Outcome::MayEnd},
            Outcome::Complete, 772, 772},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        MasterReplyCollector collector;
        EXPECT_EQ(addAll(collector, c.datagrams), c.outcomes);
        EXPECT_TRUE(collector.servers().isEmpty()); // nothing until the list has ended
        // After a long last datagram finish() answers NeedMore and the list stays empty, so a
        // reply that was cut short does not pass for a whole one.
        EXPECT_EQ(collector.finish(), c.finished);
        const QList<ServerEntry> servers = collector.servers();
        ASSERT_EQ(servers.size(), c.servers);
        EXPECT_EQ(collector.recordCount(), c.servers);
        // first() drops a record made from tail bytes, which is not part of the made-up list.
        expectServersInOrder(servers.first(c.listed), c.listed);
    }
}

// Leftover bytes are counted and decoded by different rules. After two whole records, 2 to 5 extra
// bytes count as a third record, but a third server appears only with 5 of them.
TEST(MasterReplyCollector, TrailingPartialRecords)
{
    struct Case {
        QByteArray tail;
        qsizetype records;
        int servers;
    };
    const Case cases[] = {
        {"", 2, 2},
        {bytes({9}), 2, 2}, // a single trailing byte is not cut
        {bytes({9, 9}), 3, 2},
        {bytes({9, 9, 9}), 3, 2},
        {bytes({9, 9, 9, 9}), 3, 2},
        {bytes({9, 8, 7, 6, 0x40}), 3, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tail.size());
        MasterReplyCollector collector;
        ASSERT_EQ(addAllAndFinish(collector, {datagram(0, 2, c.tail)}), Outcome::Complete);
        // The leftover bytes stay in recordBytes() even when they give no server.
        EXPECT_EQ(collector.recordBytes(), records(0, 2) + c.tail);
        EXPECT_EQ(collector.recordCount(), c.records);
        const QList<ServerEntry> servers = collector.servers();
        ASSERT_EQ(servers.size(), c.servers);
        if (c.servers == 3) {
            EXPECT_EQ(servers.last().Address, "9.8.7.6");
            EXPECT_EQ(servers.last().Port, 0);
        }
    }
}

// Headers are looked for in the joined bytes of all datagrams, so a datagram border inside one
// does not hide it. Bytes that match just the start of a header remain records.
TEST(MasterReplyCollector, RemovesEveryExactHeaderOccurrence)
{
    const QByteArray header = masterReplyHeader().toByteArray();
    // As long as the real header but different in letter case, so a search that ignored case would
    // wrongly cut it.
    const QByteArray almostHeader = QByteArray("\xFF\xFFServers", 9) + QByteArray(1, '\0');
    struct Case {
        const char *what;
        QList<QByteArray> datagrams;
        QByteArray recordBytes;
    };
    // The lengths choose the outcome at the moment a header is split: 231 records give NeedMore,
    // 198 give MayEnd. The unfinished header has to be carried over in both states.
    const QByteArray longPart = records(0, 231);
    const QByteArray shortPart = records(0, 198);
    // Two cases pin down the search itself. Taking the header out of "first 3 bytes, header, rest"
    // leaves bytes that form a header again, and they stay because the result is not searched a
    // second time. With FF FF FF before a header's third byte the match starts at the second FF,
    // so one FF remains as data; a search that started over after the third FF would miss the
    // header.
    const Case cases[] = {
        {"no header at all: nothing removed", {records(0, 2)}, records(0, 2)},
        {"a header between records", {header + records(0, 1) + header + records(1, 1)},
            records(0, 2)},
        {"a header split over two datagrams",
            {header + longPart + header.first(4), header.sliced(4) + records(231, 1)},
            longPart + records(231, 1)},
        {"a header split with one byte in the first datagram",
            {header + longPart + header.first(1), header.sliced(1) + records(231, 1)},
            longPart + records(231, 1)},
        {"a header split over two short datagrams",
            {header + shortPart + header.first(9), header.sliced(9) + records(198, 1)},
            shortPart + records(198, 1)},
        {"a list ending in part of a header keeps those bytes",
            {header + records(0, 2) + header.first(7)}, records(0, 2) + header.first(7)},
        {"letter case differs: kept as records", {header + almostHeader + bytes({1, 2})},
            almostHeader + bytes({1, 2})},
        {"a header left joined by a removal is kept", {header.first(3) + header + header.sliced(3)},
            header},
        {"FF bytes before a header are records", {bytes({0xFF, 0xFF, 0xFF}) + header + "ab"},
            bytes({0xFF, 0xFF, 0xFF}) + "ab"},
        {"FF bytes split from their header",
            {header + longPart + bytes({0xFF, 0xFF, 0xFF}), header.sliced(2) + "ab"},
            longPart + bytes({0xFF}) + "ab"},
        {"a header broken off at each byte",
            {header.first(2) + "x" + header.first(3) + "x" + header.first(9) + "x"},
            header.first(2) + "x" + header.first(3) + "x" + header.first(9) + "x"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        MasterReplyCollector collector;
        ASSERT_EQ(addAllAndFinish(collector, c.datagrams), Outcome::Complete);
        // Compared as spaced hex so that a mismatch can be read, since the data holds zero and FF
        // bytes.
        EXPECT_EQ(collector.recordBytes().toByteArray().toHex(' '), c.recordBytes.toHex(' '));
    }
}

TEST(MasterReplyCollector, ListOfTenThousandServers)
{
    constexpr int Total = 10000;
    // With 231 records the datagrams before the last give NeedMore, with 198 they give MayEnd, so
    // both ways of going on are run over a long list.
    for (const int perDatagram : {231, 198}) {
        SCOPED_TRACE(perDatagram);
        MasterReplyCollector collector;
        const Outcome more = perDatagram == 231 ? Outcome::NeedMore : Outcome::MayEnd;
        int sent = 0;
        // Strictly greater leaves records for the final datagram: 67 after 43 full ones of 231,
        // and 100 after 50 of 198. Both remainders are short, hence MayEnd.
        while (Total - sent > perDatagram) {
            ASSERT_EQ(collector.add(datagram(sent, perDatagram)), more);
            sent += perDatagram;
        }
        ASSERT_EQ(collector.add(datagram(sent, Total - sent)), Outcome::MayEnd);
        ASSERT_EQ(collector.finish(), Outcome::Complete);
        expectServersInOrder(collector.servers(), Total);
    }
}

TEST(MasterReplyCollector, BoundedAtArrival)
{
    // Static, so that the lambda can hand it to std::min by reference without capturing it.
    static constexpr int PerDatagram = 10000; // 60,010 bytes, within one UDP datagram
    // Stops at the first outcome other than NeedMore and returns it, so an early overflow reaches
    // the caller's ASSERT.
    const auto fill = [](MasterReplyCollector &collector, int total) {
        Outcome outcome = Outcome::NeedMore;
        for (int sent = 0; sent < total && outcome == Outcome::NeedMore; sent += PerDatagram)
            outcome = collector.add(datagram(sent, std::min(PerDatagram, total - sent)));
        return outcome;
    };

    MasterReplyCollector full;
    ASSERT_EQ(fill(full, 60000), Outcome::NeedMore);
    // 60000 + 5536 = 65536 records reach the limit exactly and are accepted. This datagram is
    // long, so a bare header has to follow before finish() can complete the list.
    ASSERT_EQ(full.add(datagram(60000, 5536)), Outcome::NeedMore);
    ASSERT_EQ(full.add(datagram(65536, 0)), Outcome::MayEnd);
    ASSERT_EQ(full.finish(), Outcome::Complete);
    EXPECT_EQ(full.servers().size(), MasterMaxRecords);

    MasterReplyCollector overfull;
    ASSERT_EQ(fill(overfull, 60000), Outcome::NeedMore);
    // One record above the limit. Overflow is final: the short datagram and finish() after it
    // repeat the outcome, and no records are left.
    EXPECT_EQ(overfull.add(datagram(60000, 5537)), Outcome::Overflow);
    EXPECT_EQ(overfull.add(datagram(0, 0)), Outcome::Overflow);
    EXPECT_EQ(overfull.finish(), Outcome::Overflow);
    EXPECT_EQ(overfull.recordCount(), 0);

    // Datagrams of nothing but headers carry no records, yet must not go on for ever,
    // short ones included.
    for (const int headers : {6000, 10}) {
        SCOPED_TRACE(headers);
        MasterReplyCollector headersOnly;
        const QByteArray spam = masterReplyHeader().toByteArray().repeated(headers);
        int accepted = 0;
        // The first pass counts before anything is added. The cap of 100000 ends the test if
        // Overflow does not come; a limit on kept records alone would not produce it here.
        for (Outcome outcome = Outcome::NeedMore; outcome != Outcome::Overflow;
             outcome = headersOnly.add(spam))
            ASSERT_LT(++accepted, 100000);
    }
}

TEST(MasterReplyCollector, IgnoresDatagramsOnceTheListHasEnded)
{
    MasterReplyCollector collector;
    ASSERT_EQ(collector.add(datagram(0, 3)), Outcome::MayEnd);
    ASSERT_EQ(collector.finish(), Outcome::Complete);
    // 300 records would give NeedMore on an open list; after Complete the datagram is dropped and
    // the answer stays the same.
    EXPECT_EQ(collector.add(datagram(3, 300)), Outcome::Complete);
    EXPECT_EQ(collector.add(datagram(303, 3)), Outcome::Complete);
    EXPECT_EQ(collector.finish(), Outcome::Complete);
    expectServersInOrder(collector.servers(), 3);
}

}
