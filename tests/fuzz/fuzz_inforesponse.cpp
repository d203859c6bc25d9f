#include "engine/inforesponseparser.h"
#include "engine/statusprotocol.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray datagram(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    // The seeds were captured with another run's challenge: a reply that echoes one gets
    // this run's, so the paths behind a removed header are reached.
    static const QByteArray request = statusRequest();
    if (datagram.startsWith("\xFF\xFFinfoResponse") && datagram.size() >= 19)
        datagram.replace(15, 4, request.last(4));
    int players = 0;
    const ParsedReply reply
        = parseInfoResponse(datagram, static_cast<int>(size), [&players] { ++players; });
    if (reply.RecordCount != players || reply.RecordCount > MaxPlayerRecords
        || reply.Records.size() != reply.RecordCount || reply.BotCount > reply.RecordCount
        || reply.Vars.Count > MaxVariableTokens || reply.Vars.Vars.size() != reply.Vars.Count)
        __builtin_trap();
    return 0;
}
