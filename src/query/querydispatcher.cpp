/*
 * Sends status requests to the servers of m_serverTable over a pool of sockets and sees the query
 * through to its end. QueryServers hands the servers to GetServerStats one by one, then waits
 * until no socket is open. During those waits the message loop delivers replies, which go on to
 * ParseInfoResponse, and socket errors, which go to retry. Clicks can run in the same waits, so
 * the code compares m_generation or m_queryStarts with its earlier value before going on.
 */
#include "queryengine.h"

#include "engine/datafolder.h"
#include "engine/favouritesfile.h"
#include "engine/numbers.h"
#include "engine/statusprotocol.h"

namespace {

// Marks a socket that has already resent its request; GetServerStats clears it for the next
// server.
constexpr auto CheckedTag = "Checked";

}

void QueryEngine::GetServerStats(const QString &ip, int port)
{
    const quint64 queryStarts = m_queryStarts;
    int i = m_pool.freeSocket();
    while (i < 0) {
        if (!m_pool.anyUsable())
            return;
        waitForEvents(true);
        // A query started meanwhile owns the pool now; this request belonged to the old one.
        if (m_queryStarts != queryStarts)
            return;
        i = m_pool.freeSocket();
    }
    UdpSocket &socket = m_pool.socket(i);
    // A tag left from the socket's previous server would cost this one its retry.
    socket.setTag({});
    socket.setRemoteHost(ip);
    socket.setRemotePort(port);
    if (!socket.sendData(statusRequest())) {
        socket.close();
        return;
    }
    m_pool.startTimeout(i, m_config.serverTimeoutMs);
    m_pool.markSent(i);
}

void QueryEngine::wsHLData_DataArrival(int index, int)
{
    if (index < 0 || index >= SocketCount)
        return;
    UdpSocket &socket = m_pool.socket(index);
    // Taken before the datagram is read, so the reading is not part of the ping. Without a value,
    // retry gets NoError and closes the socket.
    const std::optional<int16_t> ping = toInt16(static_cast<double>(m_pool.sinceSend(index)));
    const bool single = !m_state.cmdCancel.Visible;
    QByteArray datagram;
    const int result = socket.getData(datagram);
    if (result == UdpSocket::NothingToRead)
        return;
    if (result != UdpSocket::NoError || !ping) {
        retry(index, result);
        return;
    }
    ParseInfoResponse(index, std::move(datagram), single, *ping);
}

// A first ConnectionReset gets one resend on the same socket; other errors close it. The second
// reset finds the tag set and ends there.
void QueryEngine::retry(int index, int error)
{
    UdpSocket &socket = m_pool.socket(index);
    m_pool.stopTimeout(index);
    if (error != UdpSocket::ConnectionReset || socket.tag() == QLatin1String(CheckedTag)) {
        socket.close();
        return;
    }
    const QString entry
        = socket.remoteHost() + QLatin1Char(':') + QString::number(socket.remotePort());
    // The list spans sockets, so an address that stands twice in the table is still resent once.
    if (m_retryList.contains(entry)) {
        socket.close();
        return;
    }
    m_retryList.insert(entry);
    socket.setTag(QLatin1String(CheckedTag));
    // Restarts the clock, so the ping counts from the second request.
    m_pool.markSent(index);
    if (!socket.sendData(statusRequest())) {
        socket.close();
        return;
    }
    m_pool.startTimeout(index, m_config.serverTimeoutMs);
}

void QueryEngine::QueryServers(quint64 generation)
{
    const int count = ServerCount();
    m_state.lblServers = QStringLiteral("0 ") + m_texts.ServersFoundText;
    m_state.lblPlayers = QStringLiteral("0 ") + m_texts.PlayersFoundText;
    setStatus(m_texts.QueryingText + QLatin1Char(' ') + QString::number(count) + QLatin1Char(' ')
            + m_texts.ServersText + QStringLiteral("..."),
        StatusYellow);

    if (count > 0 && !m_pool.anyUsable()) {
        // Not one local port could be bound: nothing can be asked, so no false "Done".
        ++m_generation;
        restoreButtons();
        m_state.prbValue = 0;
        setStatus(m_texts.TimedOutText, StatusRed);
        return;
    }
    if (count > 0) {
        m_state.prbMinimum = 0;
        m_state.prbMaximum = count;
        m_state.prbValue = 0;
        changed();
        for (int i = 0; i < count && i < ServerCount(); ++i) {
            if (m_state.cmdGet.Enabled || m_generation != generation)
                break;
            ++m_state.prbValue;
            changed();
            // A copy, because GetServerStats takes the address by reference and may yield while a
            // favourites query replaces the table.
            const ServerEntry server = m_serverTable[i];
            GetServerStats(server.Address, server.Port);
        }
        bool anyOpen = true;
        while (anyOpen) {
            if (m_generation != generation)
                return;
            // Once no socket is open, one more pass runs without blocking, so queued events are
            // handled before the final check.
            anyOpen = m_pool.anyOpen();
            waitForEvents(anyOpen);
        }
    }
    if (m_generation != generation || m_state.cmdGet.Enabled)
        return;
    cmdCancel_Click();
    setStatus(m_texts.DoneText, StatusGreen);
}

void QueryEngine::cmdCancel_Click()
{
    // The bump stops the loops of the running query; the kept value tells this cancel when a newer
    // click has taken over the sockets.
    const quint64 generation = ++m_generation;
    for (int i = 0; i <= m_pool.MaxSocketIndex(); ++i) {
        UdpSocket &socket = m_pool.socket(i);
        socket.close();
        do {
            waitForEvents(false);
            if (m_generation != generation)
                return;
        } while (socket.state() != 0);
    }
    m_wskWMaster.close();
    m_tmrWMasterCancel.stop();
    do {
        waitForEvents(false);
        if (m_generation != generation)
            return;
    } while (m_wskWMaster.state() != 0);
    restoreButtons();
    m_state.prbValue = 0;
    setStatus(m_texts.CancelledText, StatusRed);
}

void QueryEngine::cmdFav_Click()
{
    // Loaded first, so a failed read leaves a running query and its results as they are.
    if (!LoadFavourites())
        return;
    ++m_generation;
    ++m_queryStarts;
    setUpSockets(false);
    clearResults();
    showQueryRunning();
    changed();
    QueryServers(m_generation);
}

bool QueryEngine::LoadFavourites()
{
    const std::optional<QList<ServerEntry>> favourites
        = readFavouritesFile(dataFilePath(FavouritesFileName));
    // An empty list still counts as loaded; QueryServers then skips the sending.
    if (!favourites)
        return false;
    m_serverTable = *favourites;
    return true;
}
