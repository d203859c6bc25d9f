#include "masterprotocol.h"

#include <algorithm>
#include <cstring>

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

// Decimal numbers without leading zeros joined by ".".
QString dottedQuad(QByteArrayView address)
{
    char text[15];
    qsizetype length = 0;
    for (qsizetype i = 0; i < 4; ++i) {
        if (i > 0)
            text[length++] = '.';
        const auto value = static_cast<uint8_t>(address[i]);
        if (value >= 100)
            text[length++] = static_cast<char>('0' + value / 100);
        if (value >= 10)
            text[length++] = static_cast<char>('0' + value / 10 % 10);
        text[length++] = static_cast<char>('0' + value % 10);
    }
    return QString::fromLatin1(text, length);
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
    ServerEntry entry;
    entry.Address = dottedQuad(record);
    // A record cut short before its port's high byte names no usable port: port 0,
    // whose send fails, rather than a port that may belong to another service.
    entry.Port = record.size() >= MasterRecordSize
        ? static_cast<uint8_t>(record[4]) + 256 * static_cast<uint8_t>(record[5])
        : 0;
    return entry;
}

MasterReplyCollector::Outcome MasterReplyCollector::add(QByteArrayView datagram)
{
    if (m_outcome == Outcome::Complete || m_outcome == Outcome::Overflow)
        return m_outcome;
    m_rawBytes += datagram.size();
    if (m_rawBytes <= MaxRawBytes)
        scan(datagram);
    if (m_rawBytes > MaxRawBytes
        || recordCountFor(m_records.size() + m_matched) > MasterMaxRecords) {
        m_records = {};
        m_matched = 0;
        m_outcome = Outcome::Overflow;
        return m_outcome;
    }
    m_outcome = datagram.size() <= MasterLastDatagramMaxSize ? Outcome::MayEnd : Outcome::NeedMore;
    return m_outcome;
}

MasterReplyCollector::Outcome MasterReplyCollector::finish()
{
    if (m_outcome != Outcome::MayEnd)
        return m_outcome;
    // The bytes of a header the list ended in are records after all.
    m_records.append(ReplyHeader, m_matched);
    m_matched = 0;
    m_outcome = Outcome::Complete;
    return m_outcome;
}

// Copies runs between FF bytes whole; only an FF starts the byte-by-byte match of a header.
// After a mismatch the header's matched bytes are records, and the mismatching byte is
// looked at again, as it may start a header itself. Past "FF FF" a third FF keeps two
// matched bytes, as the header may start one byte later.
void MasterReplyCollector::scan(QByteArrayView datagram)
{
    const char *data = datagram.data();
    const qsizetype size = datagram.size();
    qsizetype i = 0;
    while (i < size) {
        if (m_matched == 0) {
            const void *found = std::memchr(data + i, '\xFF', static_cast<size_t>(size - i));
            const qsizetype at = found ? static_cast<const char *>(found) - data : size;
            m_records.append(data + i, at - i);
            if (at == size)
                return;
            m_matched = 1;
            i = at + 1;
        } else if (data[i] == ReplyHeader[m_matched]) {
            ++i;
            if (++m_matched == MasterReplyHeaderSize)
                m_matched = 0;
        } else if (m_matched == 2 && data[i] == '\xFF') {
            m_records.append('\xFF');
            ++i;
        } else {
            m_records.append(ReplyHeader, m_matched);
            m_matched = 0;
        }
    }
}

QByteArrayView MasterReplyCollector::recordBytes() const
{
    return m_outcome == Outcome::Complete ? QByteArrayView(m_records) : QByteArrayView();
}

qsizetype MasterReplyCollector::recordCount() const
{
    return recordCountFor(recordBytes().size());
}

QList<ServerEntry> MasterReplyCollector::servers() const
{
    const QByteArrayView bytes = recordBytes();
    const qsizetype count = recordCount();
    QList<ServerEntry> servers;
    servers.reserve(count);
    for (qsizetype at = 0; at < count * MasterRecordSize; at += MasterRecordSize) {
        const QByteArrayView record
            = bytes.sliced(at, std::min(MasterRecordSize, bytes.size() - at));
        if (auto server = serverFromMasterRecord(record))
            servers.append(std::move(*server));
    }
    return servers;
}
