#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>

// Game server status wire format, over UDP.
//   request: FF FF "getInfo" 00 and the challenge, low byte first (14 bytes).
//   reply:   the 22-byte header FF FF "infoResponse" 00, the challenge echoed and three
//            protocol version bytes (3E 00 02 from older servers, 55 00 02 from the
//            current release) and the version's fourth byte, 00; then NUL-ended variable
//            names and values, ended by an empty name and an empty value; then player
//            records (client number, ping and rate low byte first, NUL-ended name and
//            clan); then client number 32 and a 4-byte mask.

// Drawn at random at its first use and the same in every request of the run, so that an
// unasked sender cannot know it in advance. Holds neither 00 nor FF bytes, so it can neither
// end a text nor start a second header.
uint32_t StatusChallenge();

inline constexpr qsizetype StatusRequestSize = 14;
inline constexpr qsizetype InfoResponseHeaderSize = 22;
inline constexpr qsizetype InfoResponseVersionSize = 3;

inline constexpr QByteArrayView OlderProtocolVersion("\x3E\x00\x02", InfoResponseVersionSize);
inline constexpr QByteArrayView CurrentProtocolVersion("\x55\x00\x02", InfoResponseVersionSize);

QByteArray statusRequest();

// The header a server answering our request sends, with the given three version bytes.
QByteArray infoResponseHeader(QByteArrayView protocolVersion);

// True when the data begins with the header of a reply to our request (any version bytes).
bool startsWithInfoResponseHeader(QByteArrayView data);

// The data with every occurrence of the header removed: FF FF "infoResponse" 00, our
// challenge and any three version bytes, found left to right; bytes brought together by a
// removal are not searched again. The result views `data` when only leading headers were
// removed, and `storage` otherwise.
QByteArrayView withoutInfoResponseHeaders(QByteArrayView data, QByteArray &storage);
