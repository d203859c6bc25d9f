#include "statusprotocol.h"

#include <QByteArrayMatcher>

#include <sodium.h>

#include <cstdlib>
#include <cstring>

namespace {

// Bytes 01 to FE.
uint32_t drawChallenge()
{
    if (sodium_init() < 0)
        std::abort(); // no source of random numbers: a guessable challenge is worse
    uint32_t challenge = 0;
    // The draw gives 0 to 253 and the added 1 moves it to 1 to 254, so no byte becomes 00 or FF.
    for (int shift = 0; shift < 32; shift += 8)
        challenge |= (randombytes_uniform(0xFE) + 1) << shift;
    return challenge;
}

QByteArray challengeBytes()
{
    QByteArray bytes;
    for (int shift = 0; shift < 32; shift += 8)
        bytes.append(static_cast<char>((StatusChallenge() >> shift) & 0xFF));
    return bytes;
}

const QByteArray &headerBeforeVersion()
{
    // The explicit lengths matter: 14 text bytes, one NUL and four challenge bytes make 19, and
    // three version bytes complete the 22.
    static const QByteArray bytes
        = QByteArray("\xFF\xFFinfoResponse", 14) + QByteArray(1, '\0') + challengeBytes();
    return bytes;
}

}

uint32_t StatusChallenge()
{
    static const uint32_t challenge = drawChallenge();
    return challenge;
}

QByteArray statusRequest()
{
    // The same bytes in every request of a run: made once, shared by every send.
    static const QByteArray bytes
        = QByteArray("\xFF\xFFgetInfo", 9) + QByteArray(1, '\0') + challengeBytes();
    return bytes;
}

QByteArray infoResponseHeader(QByteArrayView protocolVersion)
{
    return headerBeforeVersion() + protocolVersion.toByteArray();
}

bool startsWithInfoResponseHeader(QByteArrayView data)
{
    return data.size() >= InfoResponseHeaderSize && data.startsWith(headerBeforeVersion());
}

QByteArrayView withoutInfoResponseHeaders(QByteArrayView data, QByteArray &storage)
{
    static const QByteArrayMatcher fixedPart(headerBeforeVersion());
    // Text rarely holds an FF byte, so looking for one first mostly spares the full search.
    const auto next = [&data](qsizetype from) {
        const void *first = from < data.size()
            ? std::memchr(data.data() + from, '\xFF', static_cast<size_t>(data.size() - from))
            : nullptr;
        if (!first)
            return qsizetype(-1);
        const qsizetype at = fixedPart.indexIn(
            data.data(), data.size(), static_cast<const char *>(first) - data.data());
        // A match too close to the end to hold its three version bytes is no header and stays in
        // the text.
        return at >= 0 && at + InfoResponseHeaderSize <= data.size() ? at : -1;
    };
    qsizetype from = 0;
    qsizetype at = next(from);
    // Leading headers are only stepped over, so the usual reply is returned without a copy: two of
    // them put from at 44.
    for (; at == from; at = next(from))
        from += InfoResponseHeaderSize;
    if (at < 0)
        return data.sliced(from);

    storage.clear();
    storage.reserve(data.size() - from);
    for (; at >= 0; at = next(from)) {
        storage.append(data.sliced(from, at - from));
        from = at + InfoResponseHeaderSize;
    }
    storage.append(data.sliced(from));
    // The result points into storage, which must stay alive and unchanged while the view is used.
    return storage;
}
