#include "engine/inforesponseparser.h"
#include "engine/statusprotocol.h"

#include <QFile>

#include <benchmark/benchmark.h>

namespace {

// A captured-looking reply of 1460 bytes: 20 variables, 16 players; with this run's
// challenge, as an answer to this run's request has.
QByteArray realisticReply()
{
    QFile file(QStringLiteral(SENTREL_ENGINE_TEST_DATA_DIR "/inforesponse_ctf16.bin"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray data = file.readAll();
    return data.replace(15, 4, statusRequest().last(4));
}

// A datagram of the largest UDP size built to be slow: a variable block of many 00 00
// pairs (far more tokens than are kept), then player records with long names and no
// 00 00 pair of their own, the one pair that lets each record be read lying at the end.
QByteArray craftedReply()
{
    constexpr qsizetype DatagramSize = 65507;
    QByteArray data = infoResponseHeader(CurrentProtocolVersion);
    data += QByteArray("\0si_name\0", 9);
    while (data.size() < 24000)
        data += QByteArray("x\0\0", 3);
    data += QByteArray("\0\0\0", 3);
    const QByteArray record
        = QByteArray("\x01\x01\x02\x02\x03\x03", 6) + QByteArray(150, 'N') + '\0' + 'C' + '\0';
    for (int client = 0; data.size() < DatagramSize - 200; ++client)
        data += QByteArray(1, static_cast<char>(client | 1)) + record;
    data += QByteArray(DatagramSize - data.size() - 5, '\x7F');
    data += QByteArray("\0\0\x20\x01\x02", 5);
    return data;
}

void parse(benchmark::State &state, const QByteArray &reply)
{
    if (reply.isEmpty()) {
        state.SkipWithError("reply fixture not found");
        return;
    }
    int16_t players = 0;
    for (auto _ : state) {
        const ParsedReply parsed = parseInfoResponse(reply, 40);
        players = parsed.RecordCount;
        benchmark::DoNotOptimize(parsed);
    }
    state.counters["bytes"] = static_cast<double>(reply.size());
    state.counters["players"] = players;
    state.SetBytesProcessed(state.iterations() * reply.size());
}

void RealisticReply(benchmark::State &state)
{
    parse(state, realisticReply());
}

void CraftedLargestReply(benchmark::State &state)
{
    parse(state, craftedReply());
}

}

BENCHMARK(RealisticReply)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(CraftedLargestReply)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
