#pragma once

#include "serverprofile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <cstdint>

// The peer side of the two wire formats, written from the formats themselves.
//   master request: FF FF "getServers" and nine 00 (21 bytes).
//   master reply:   datagrams of FF FF "servers" 00 and 6-byte records (address bytes in
//                   order, port low byte first); one of more than 1395 bytes means more follow.
//                   Masters with smaller datagrams send them back to back with no end marker.
//   status request: FF FF "getInfo" 00 and a 4-byte challenge (14 bytes).
//   status reply:   FF FF "infoResponse" 00, the challenge, the 4-byte protocol (low byte
//                   first), name 00 value 00 ..., 00 00 after the last value, player records
//                   (client, ping LE16, rate LE32, name 00, clan 00), then 20 and a 4-byte mask.
//                   The last value may be empty, and a rate may need more than 16 bits.

struct ListedServer {
    uint32_t address = 0; // host order
    uint16_t port = 0;
};

inline constexpr int RecordsPerFullMasterDatagram = 231;
// A master datagram longer than this says more follow.
inline constexpr qsizetype LastMasterDatagramMaxSize = 1395;
inline constexpr int MaxRecordsPerMasterDatagram = (65507 - 10) / 6;
inline constexpr qsizetype ChallengeOffset = 15;
inline constexpr qsizetype ChallengeSize = 4;
inline constexpr qsizetype StatusRequestSize = 14;

bool isMasterRequest(QByteArrayView datagram);
// The challenge bytes of a status request, or an empty view when it is none.
QByteArrayView statusRequestChallenge(QByteArrayView datagram);

QList<QByteArray> masterReplyDatagrams(const QList<ListedServer> &servers, int recordsPerDatagram);

// The reply after `answersBefore` earlier answers (0 without --vary), with zero challenge
// bytes at ChallengeOffset for the caller to fill in.
QByteArray infoResponse(const ServerProfile &server, int answersBefore = 0);

enum class Malformation {
    Truncated,
    NoThreeZeros,
    OtherChallenge,
    HugeGarbage,
    UnendedPlayerName,
    Count
};

// A damaged reply; OtherChallenge is a good reply, the caller echoes a wrong challenge.
QByteArray malformedResponse(const ServerProfile &server, Malformation kind);
