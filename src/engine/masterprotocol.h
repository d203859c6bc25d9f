#pragma once

#include "serverentry.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>

// Master server wire format, over UDP.
//   request: FF FF "getServers" and nine 00 bytes (21 bytes).
//   reply:   one or more datagrams, each FF FF "servers" 00 and then 6-byte records:
//            four IPv4 address bytes in network order, the port low byte first.
//            A datagram longer than 1395 bytes means more follow.

inline constexpr qsizetype MasterRequestSize = 21;
inline constexpr qsizetype MasterReplyHeaderSize = 10;
inline constexpr qsizetype MasterRecordSize = 6;
inline constexpr qsizetype MasterLastDatagramMaxSize = 1395;
inline constexpr qsizetype MasterMaxRecords = 65536;

QByteArray masterRequest();
QByteArrayView masterReplyHeader();

// The server a record names: records of 4 bytes or fewer name none; a 5-byte record
// (the port's high byte missing) gets port 0.
std::optional<ServerEntry> serverFromMasterRecord(QByteArrayView record);

// Gathers the reply datagrams of one master query. Every exact occurrence of the reply
// header is removed from the concatenated datagrams, wherever it lies (also across two
// datagrams), and what remains is cut into records.
//
// The reply is bounded as it arrives: more than MasterMaxRecords records, or raw datagrams
// of more than twice those records' bytes (datagrams of nothing but headers), answer
// Overflow and nothing more is kept. After Complete or Overflow, further datagrams are
// ignored and the same outcome is answered.
class MasterReplyCollector {
public:
    enum class Outcome { NeedMore, Complete, Overflow };

    Outcome add(QByteArrayView datagram);
    Outcome outcome() const { return m_outcome; }

    // The records cut from the reply, in arrival order: 6 bytes each, the last one 2 to
    // 6 bytes (a single trailing byte is not taken). Empty until the reply is complete.
    QList<QByteArray> records() const;
    QList<ServerEntry> servers() const;

private:
    QByteArray m_records; // header-free bytes, without m_pending
    QByteArray m_pending; // the last bytes, which may start a header the next datagram ends
    qsizetype m_rawBytes = 0;
    Outcome m_outcome = Outcome::NeedMore;
};
