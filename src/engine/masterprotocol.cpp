#include "masterprotocol.h"

#include <algorithm>

namespace {

constexpr char ReplyHeader[MasterReplyHeaderSize]
    = {'\xFF', '\xFF', 's', 'e', 'r', 'v', 'e', 'r', 's', '\0'};
constexpr qsizetype MaxRecordBytes = MasterMaxRecords * MasterRecordSize;
constexpr qsizetype MaxRawBytes = 2 * MaxRecordBytes;

// Records are cut at every sixth byte while the cut starts before the last byte.
qsizetype recordCountFor(qsizetype bytes)
{
    return (bytes + MasterRecordSize - 2) / MasterRecordSize;
}

}

QByteArray masterRequest()
{
    QByteArray request("\xFF\xFFgetServers");
    request.append(MasterRequestSize - request.size(), '\0');
    return request;
}

QByteArrayView masterReplyHeader()
{
    return QByteArrayView(ReplyHeader, MasterReplyHeaderSize);
}

std::optional<ServerEntry> serverFromMasterRecord(QByteArrayView record)
{
    if (record.size() <= 4)
        return std::nullopt;
    const auto byte = [record](qsizetype i) -> uint8_t {
        return i < record.size() ? static_cast<uint8_t>(record[i]) : 0;
    };
    ServerEntry entry;
    entry.Address
        = QStringLiteral("%1.%2.%3.%4").arg(byte(0)).arg(byte(1)).arg(byte(2)).arg(byte(3));
    // A record cut short before its port's high byte names no usable port: port 0,
    // whose send fails, rather than a port that may belong to another service.
    entry.Port = record.size() >= MasterRecordSize ? byte(4) + 256 * byte(5) : 0;
    return entry;
}

MasterReplyCollector::Outcome MasterReplyCollector::add(QByteArrayView datagram)
{
    if (m_outcome != Outcome::NeedMore)
        return m_outcome;
    if (m_rawBytes + datagram.size() > MaxRawBytes) {
        m_outcome = Outcome::Overflow;
        return m_outcome;
    }

    // The header never overlaps itself (FF occurs only at its start), so one left-to-right
    // pass over pending bytes plus the datagram finds exactly the occurrences a pass over
    // the whole concatenation would find.
    const QByteArray joined = m_pending + datagram.toByteArray();
    const QByteArrayView work(joined);
    QList<QByteArrayView> kept;
    qsizetype keptBytes = 0;
    qsizetype from = 0;
    for (qsizetype at; (at = work.indexOf(masterReplyHeader(), from)) >= 0;
         from = at + MasterReplyHeaderSize) {
        kept.append(work.sliced(from, at - from));
        keptBytes += at - from;
    }
    const QByteArrayView rest = work.sliced(from);
    kept.append(rest);
    keptBytes += rest.size();

    if (recordCountFor(m_records.size() + keptBytes) > MasterMaxRecords) {
        m_outcome = Outcome::Overflow;
        return m_outcome;
    }

    const bool last = datagram.size() <= MasterLastDatagramMaxSize;
    const qsizetype held = last ? 0 : std::min<qsizetype>(rest.size(), MasterReplyHeaderSize - 1);
    kept.last().chop(held);
    for (const QByteArrayView part : kept)
        m_records.append(part);
    m_pending = rest.last(held).toByteArray();
    m_rawBytes += datagram.size();
    m_outcome = last ? Outcome::Complete : Outcome::NeedMore;
    return m_outcome;
}

QList<QByteArray> MasterReplyCollector::records() const
{
    QList<QByteArray> records;
    if (m_outcome != Outcome::Complete)
        return records;
    const qsizetype count = recordCountFor(m_records.size());
    records.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        records.append(m_records.mid(i * MasterRecordSize, MasterRecordSize));
    return records;
}

QList<ServerEntry> MasterReplyCollector::servers() const
{
    QList<ServerEntry> servers;
    for (const QByteArray &record : records()) {
        if (auto server = serverFromMasterRecord(record))
            servers.append(std::move(*server));
    }
    return servers;
}
