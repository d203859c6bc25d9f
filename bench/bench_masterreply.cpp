/*
 * Times how MasterReplyCollector turns the datagrams of a master server into a table of servers.
 * The datagrams are built before the timing, either as well-formed replies of numbered records or
 * as bytes that keep resembling a header. Each pass then feeds them in order to a new collector,
 * calls finish and only then reads the servers.
 */
#include "engine/masterprotocol.h"

#include <benchmark/benchmark.h>

#include <QList>

namespace {

constexpr qsizetype ReplyBytes = 64 * 1024;

// Bytes two to four hold the low 24 bits of n, which keeps the records distinct. The port goes low
// byte first: n = 0 gives 27960, written as 0x38 0x6D.
QByteArray record(int n)
{
    const int port = 27960 + n % 100;
    const char bytes[MasterRecordSize]
        = {static_cast<char>(10 + n % 200), static_cast<char>(n >> 16), static_cast<char>(n >> 8),
            static_cast<char>(n), static_cast<char>(port & 0xFF), static_cast<char>(port >> 8)};
    return QByteArray(bytes, MasterRecordSize);
}

// About 64 KB of master reply in datagrams of `recordsPerDatagram` records each; a last
// datagram of more than 1395 bytes is followed by the header alone.
QList<QByteArray> reply(int recordsPerDatagram)
{
    QList<QByteArray> datagrams;
    qsizetype total = 0;
    int n = 0;
    while (total < ReplyBytes) {
        QByteArray datagram = masterReplyHeader().toByteArray();
        // The size is tested before a record is added, so the total may pass ReplyBytes, but by
        // less than one record.
        for (int i = 0; i < recordsPerDatagram && total + datagram.size() < ReplyBytes; ++i)
            datagram += record(n++);
        total += datagram.size();
        datagrams.append(datagram);
    }
    if (datagrams.last().size() > MasterLastDatagramMaxSize)
        datagrams.append(masterReplyHeader().toByteArray());
    return datagrams;
}

// The worst a master can send for the header search: three of every four bytes start a
// header that fails at its third or fourth byte.
QList<QByteArray> headerLikeReply()
{
    QList<QByteArray> datagrams;
    const QByteArray pattern = QByteArray("\xFF\xFFs\x01", 4);
    // Three under the limit of 1395 is 1392, which the four-byte pattern fills exactly with 348
    // repeats.
    constexpr qsizetype Size = MasterLastDatagramMaxSize - 3;
    for (qsizetype total = 0; total < ReplyBytes; total += Size)
        datagrams.append(pattern.repeated(Size / pattern.size()));
    return datagrams;
}

void collect(benchmark::State &state, const QList<QByteArray> &datagrams)
{
    qsizetype servers = 0;
    for (auto _ : state) {
        MasterReplyCollector collector;
        for (const QByteArray &datagram : datagrams)
            collector.add(datagram);
        collector.finish();
        const QList<ServerEntry> table = collector.servers();
        servers = table.size();
        benchmark::DoNotOptimize(table);
    }
    qsizetype bytes = 0;
    for (const QByteArray &datagram : datagrams)
        bytes += datagram.size();
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["datagrams"] = static_cast<double>(datagrams.size());
    state.counters["servers"] = static_cast<double>(servers);
    state.SetBytesProcessed(state.iterations() * bytes);
}

void FullDatagrams(benchmark::State &state)
{
    // 231 records take 1386 bytes before the header is counted; the 198 of the next benchmark take
    // 1188.
    collect(state, reply(231));
}

void SmallDatagrams(benchmark::State &state)
{
    collect(state, reply(198));
}

void OneLargeDatagram(benchmark::State &state)
{
    // The record count is far more than can fit, so the byte limit ends the loop and everything
    // lands in one datagram.
    collect(state, reply(ReplyBytes));
}

void HeaderLikeBytes(benchmark::State &state)
{
    collect(state, headerLikeReply());
}

}

BENCHMARK(FullDatagrams)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(SmallDatagrams)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(OneLargeDatagram)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(HeaderLikeBytes)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
