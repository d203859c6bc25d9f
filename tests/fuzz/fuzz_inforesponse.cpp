#include "engine/inforesponseparser.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray datagram(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    int players = 0;
    const ParsedReply reply
        = parseInfoResponse(datagram, static_cast<int>(size), [&players] { ++players; });
    if (reply.RecordCount != players || reply.RecordCount > MaxPlayerRecords
        || reply.Records.size() != reply.RecordCount || reply.BotCount > reply.RecordCount
        || reply.Vars.Count > MaxVariableTokens || reply.Vars.Vars.size() != reply.Vars.Count)
        __builtin_trap();
    return 0;
}
