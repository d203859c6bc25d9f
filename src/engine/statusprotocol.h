#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>

// Game server status wire format, over UDP.
//   request: FF FF "getInfo" 00 and the challenge, low byte first (14 bytes).
//   reply:   the 22-byte header FF FF "infoResponse" 00, the challenge echoed and three
//            protocol version bytes (3E 00 02 from older servers, 55 00 02 from the
//            current release); then NUL-ended variable names and values up to the first
//            three NULs in a row; then player records (client number, ping and rate low
//            byte first, NUL-ended name and clan).

// Holds neither 00 nor FF bytes, so it can neither end a text nor start a second header.
inline constexpr uint32_t StatusChallenge = 0x2D71C4A9;

inline constexpr qsizetype StatusRequestSize = 14;
inline constexpr qsizetype InfoResponseHeaderSize = 22;
inline constexpr qsizetype InfoResponseVersionSize = 3;

inline constexpr QByteArrayView OlderProtocolVersion("\x3E\x00\x02", InfoResponseVersionSize);
inline constexpr QByteArrayView CurrentProtocolVersion("\x55\x00\x02", InfoResponseVersionSize);

QByteArray statusRequest();

// The header a server answering our request sends, with the given three version bytes.
QByteArray infoResponseHeader(QByteArrayView protocolVersion);

// The data with every occurrence of the header removed: FF FF "infoResponse" 00, our
// challenge and any three version bytes, found left to right; bytes brought together by a
// removal are not searched again. The result views `data` when only leading headers were
// removed, and `storage` otherwise.
QByteArrayView withoutInfoResponseHeaders(QByteArrayView data, QByteArray &storage);
