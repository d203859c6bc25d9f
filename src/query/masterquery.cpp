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
    m_tmrWMasterCancel.stop();
    const MasterReplyCollector::Outcome outcome = m_masterReply.add(datagram);
    setStatus(
        m_texts.RequestingListText + QLatin1Char('\n') + m_wskWMaster.remoteHost(), StatusOrange);
    if (outcome == MasterReplyCollector::Outcome::Overflow) {
        tmrWMasterCancel_Timer();
        return;
    }
    if (outcome == MasterReplyCollector::Outcome::NeedMore) {
        m_tmrWMasterCancel.start(m_config.masterTimeoutMs);
        return;
    }
    m_wskWMaster.close();
    setStatus(
        m_texts.ReceivingListText + QLatin1Char('\n') + m_wskWMaster.remoteHost(), StatusOrange);
    BuildServerTable(m_generation);
}

void QueryEngine::BuildServerTable(quint64 generation)
{
    setStatus(m_texts.SortingText, StatusOrange);
    const QList<QByteArray> records = m_masterReply.records();
    m_serverTable.clear();
    m_serverTable.reserve(records.size());
    for (const QByteArray &record : records) {
        if (const auto entry = serverFromMasterRecord(record))
            m_serverTable.append(*entry);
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
