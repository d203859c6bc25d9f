#include "engine/masterprotocol.h"

#include <QByteArrayView>

#include <cstddef>
#include <cstdint>

// The input is split into datagrams, each led by a two-byte length (low byte first,
// taken modulo what is left), so that long and short datagrams mix; then the grace after
// the last one passes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    MasterReplyCollector collector;
    using Outcome = MasterReplyCollector::Outcome;
    Outcome outcome = Outcome::NeedMore;
    qsizetype at = 0;
    while (outcome != Outcome::Overflow && input.size() - at >= 2) {
        const qsizetype wanted
            = static_cast<uint8_t>(input[at]) + 256 * static_cast<uint8_t>(input[at + 1]);
        at += 2;
        const qsizetype length = wanted % (input.size() - at + 1);
        outcome = collector.add(input.sliced(at, length));
        at += length;
    }
    outcome = collector.finish();
    const qsizetype records = collector.recordCount();
    const QList<ServerEntry> servers = collector.servers();
    if (servers.size() > records || records > MasterMaxRecords
        || (outcome != Outcome::Complete && records != 0)
        || collector.recordBytes().size() > records * MasterRecordSize + 1
        || collector.recordBytes().size() < records * MasterRecordSize - 4)
        __builtin_trap();
    return 0;
}
