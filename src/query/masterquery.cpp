#include "queryengine.h"

#include "engine/masterserver.h"
#include "platform/prompts.h"

void QueryEngine::cmdGet_Click()
{
    ++m_generation;
    ++m_queryStarts;
    m_state.cmdFav.Enabled = false;
    m_state.cmdGet.Enabled = false;
    m_state.cmdOptionsEnabled = false;
    m_state.cmdOrganiseEnabled = false;
    m_state.lblAboutEnabled = false;
    setUpSockets(true);
    clearResults();
    showQueryRunning();
    changed();

    m_tmrWMasterGrace.stop();
    m_tmrWMasterCancel.start(m_config.masterTimeoutMs);
    const MasterServerAddress master = masterServerAddress();
    m_wskWMaster.setRemoteHost(master.host);
    m_wskWMaster.setRemotePort(master.port);
    setStatus(
        m_texts.ConnectingToText + QLatin1Char('\n') + m_wskWMaster.remoteHost(), StatusOrange);
    if (!m_wskWMaster.sendData(masterRequest()))
        tmrWMasterCancel_Timer();
}

void QueryEngine::wskWMaster_DataArrival(int)
{
    QByteArray datagram;
    const int result = m_wskWMaster.getData(datagram);
    if (result == UdpSocket::NothingToRead)
        return;
    if (result != UdpSocket::NoError) {
        tmrWMasterCancel_Timer();
        return;
    }
    // The socket hands on only its destination's datagrams; the master's list is taken
    // from nobody else, whatever the socket does.
    if (m_wskWMaster.remoteHostIP() != m_wskWMaster.destinationHostIP()
        || m_wskWMaster.remotePort() != m_wskWMaster.destinationPort())
        return;
    m_tmrWMasterCancel.stop();
    m_tmrWMasterGrace.stop();
    const MasterReplyCollector::Outcome outcome = m_masterReply.add(datagram);
    setStatus(
        m_texts.RequestingListText + QLatin1Char('\n') + m_wskWMaster.remoteHost(), StatusOrange);
    switch (outcome) {
    case MasterReplyCollector::Outcome::Overflow: tmrWMasterCancel_Timer(); return;
    case MasterReplyCollector::Outcome::NeedMore:
        m_tmrWMasterCancel.start(m_config.masterTimeoutMs);
        return;
    // A short datagram may be the last one, or one of a master that sends small ones.
    case MasterReplyCollector::Outcome::MayEnd:
        m_tmrWMasterGrace.start(m_config.masterGraceMs);
        return;
    case MasterReplyCollector::Outcome::Complete: return;
    }
}

// The grace after a short datagram passed without another one.
void QueryEngine::masterListEnded()
{
    // A cancel or a time-out closed the socket meanwhile, or a new query started afresh.
    if (m_wskWMaster.state() == 0
        || m_masterReply.finish() != MasterReplyCollector::Outcome::Complete)
        return;
    m_wskWMaster.close();
    setStatus(
        m_texts.ReceivingListText + QLatin1Char('\n') + m_wskWMaster.remoteHost(), StatusOrange);
    BuildServerTable(m_generation);
}

void QueryEngine::BuildServerTable(quint64 generation)
{
    setStatus(m_texts.SortingText, StatusOrange);
    // Only the last record can be too short to name a server.
    const QList<ServerEntry> servers = m_masterReply.servers();
    const qsizetype records = m_masterReply.recordCount();
    m_serverTable.clear();
    m_serverTable.reserve(servers.size());
    for (qsizetype i = 0; i < records; ++i) {
        if (i < servers.size())
            m_serverTable.append(servers[i]);
        yieldToMessageLoop();
        if (m_generation != generation)
            return;
    }
    QueryServers(generation);
}

void QueryEngine::tmrWMasterCancel_Timer()
{
    ++m_generation;
    m_tmrWMasterCancel.stop();
    m_tmrWMasterGrace.stop();
    m_wskWMaster.close();
    restoreButtons();
    m_state.lblServers = QStringLiteral("0 ") + m_texts.ServersFoundText;
    m_state.lblPlayers = QStringLiteral("0 ") + m_texts.PlayersFoundText;
    m_state.prbValue = 0;
    setStatus(m_texts.TimedOutText, StatusRed);
    const Prompts::Answer answer = m_prompts.message(m_texts.MastersTimedOutText,
        Prompts::Buttons::RetryCancel, Prompts::Icon::Critical, ProgramTitle);
    if (answer == Prompts::Answer::Retry)
        cmdGet_Click();
}
