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
//            A datagram longer than 1395 bytes means more follow. Masters in use today
//            also send smaller datagrams (1198 bytes, 198 records) back to back, with no
//            count and no end marker, so a short datagram ends the list only when no
//            other follows it soon.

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
// datagrams), left to right, and what remains is cut into records, all in one pass over
// the bytes as they arrive.
//
// A datagram of more than 1395 bytes answers NeedMore; a shorter one MayEnd: the list
// ends there when finish() is called before another datagram comes (the caller's grace),
// and goes on when one does. The reply is bounded as it arrives: more than
// MasterMaxRecords records, or raw datagrams of more than twice those records' bytes
// (datagrams of nothing but headers), answer Overflow and nothing more is kept. After
// Complete or Overflow, further datagrams are ignored and the same outcome is answered.
class MasterReplyCollector {
public:
    enum class Outcome { NeedMore, MayEnd, Complete, Overflow };

    Outcome add(QByteArrayView datagram);
    // The grace after a short datagram passed: MayEnd becomes Complete; any other
    // outcome stays as it is.
    Outcome finish();
    Outcome outcome() const { return m_outcome; }

    // Once complete: the header-free bytes, the number of records cut from them (6 bytes
    // each, the last one 2 to 6 bytes: a single trailing byte is not taken) and the servers
    // they name, in arrival order. Empty and 0 before.
    QByteArrayView recordBytes() const;
    qsizetype recordCount() const;
    QList<ServerEntry> servers() const;

private:
    void scan(QByteArrayView datagram);

    QByteArray m_records; // header-free bytes
    // How many bytes of a header the last bytes scanned matched: held back from m_records
    // until the next byte shows whether the header is whole.
    qsizetype m_matched = 0;
    qsizetype m_rawBytes = 0;
    Outcome m_outcome = Outcome::NeedMore;
};
