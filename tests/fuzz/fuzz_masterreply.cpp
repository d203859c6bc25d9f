#include "engine/masterprotocol.h"

#include <QByteArrayView>

#include <cstddef>
#include <cstdint>

// The input is split into datagrams, each led by a two-byte length (low byte first,
// taken modulo what is left), so that long and short datagrams mix.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    MasterReplyCollector collector;
    MasterReplyCollector::Outcome outcome = MasterReplyCollector::Outcome::NeedMore;
    qsizetype at = 0;
    while (outcome == MasterReplyCollector::Outcome::NeedMore && input.size() - at >= 2) {
        const qsizetype wanted
            = static_cast<uint8_t>(input[at]) + 256 * static_cast<uint8_t>(input[at + 1]);
        at += 2;
        const qsizetype length = wanted % (input.size() - at + 1);
        outcome = collector.add(input.sliced(at, length));
        at += length;
    }
    const QList<QByteArray> records = collector.records();
    const QList<ServerEntry> servers = collector.servers();
    if (servers.size() > records.size() || records.size() > MasterMaxRecords)
        __builtin_trap();
    for (const QByteArray& record : records) {
        if (record.size() < 2 || record.size() > MasterRecordSize)
            __builtin_trap();
    }
    return 0;
}
