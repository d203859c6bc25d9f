/*
 * Connects the signals of the sockets and timers to the engine's handlers and holds the steps
 * around a query's traffic: preparing the sockets, emptying the last results, switching the
 * controls and setting the status. The displayed lists are rebuilt from the stores under the
 * filters in force at that moment. showQueryRunning and restoreButtons only change m_state, so
 * their caller has to follow them with changed() or setStatus() to announce the new state.
 */
#include "queryengine.h"

#include "lists/listmodel.h"
#include "query/listrebuild.h"
#include "query/serverpanes.h"

QueryEngine::QueryEngine(
    DisplayedLists lists, const QueryTexts &texts, Prompts &prompts, QObject *parent)
    : QObject(parent)
    , m_lists(lists)
    , m_texts(texts)
    , m_prompts(prompts)
{
    connect(&m_pool, &SocketPool::dataArrival, this, &QueryEngine::wsHLData_DataArrival);
    connect(&m_wskWMaster, &UdpSocket::dataArrival, this,
        [this](int, int bytes) { wskWMaster_DataArrival(bytes); });
    connect(&m_tmrWMasterCancel, &QTimer::timeout, this, &QueryEngine::tmrWMasterCancel_Timer);
    // The grace fires once per start. The cancel timer is left repeating, so its handler stops it,
    // as does an arriving datagram.
    m_tmrWMasterGrace.setSingleShot(true);
    connect(&m_tmrWMasterGrace, &QTimer::timeout, this, &QueryEngine::masterListEnded);
}

QueryEngine::~QueryEngine() = default;

void QueryEngine::setFilterSource(std::function<FilterSettings()> source)
{
    m_filterSource = std::move(source);
}

FilterSettings QueryEngine::filterSettings() const
{
    // Calling an empty std::function throws, hence the test.
    return m_filterSource ? m_filterSource() : FilterSettings{};
}

void QueryEngine::UpdateServerList()
{
    ::UpdateServerList(m_stores, m_lists.lstServerList, filterSettings(), m_state.lblServers,
        m_texts.ServersFoundText);
    changed();
}

void QueryEngine::UpdatePlayerList()
{
    ::UpdatePlayerList(m_stores, m_lists.lstPlayerList, filterSettings(), m_state.lblPlayers,
        m_texts.PlayersFoundText);
    changed();
}

void QueryEngine::setUpSockets(bool emptyRetryList)
{
    m_pool.setUp(m_config.speed, m_config.startPort);
    if (emptyRetryList)
        m_retryList.clear();
    // With no port to be had, the master socket's local port stays as it was.
    if (const auto port = m_pool.portAbove(m_pool.MaxSocketIndex() + 3))
        m_wskWMaster.setLocalPort(*port);
}

void QueryEngine::clearResults()
{
    if (m_panes)
        m_panes->ClearNameLabels();
    // The list rebuilds leave an empty counter alone, so a filter change before the first reply
    // shows no count.
    m_state.lblServers.clear();
    m_state.lblPlayers.clear();
    // Displayed rows carry store indices in their tags, so stores and lists are emptied together.
    m_stores.clear();
    m_lists.lstServerList.clear();
    m_lists.lstPlayerList.clear();
    m_lists.lvwPlayers.clear();
    m_lists.lvwServerInfo.clear();
    m_masterReply = {};
    m_state.lblStatus.clear();
    m_state.lblStatusVisible = true;
}

void QueryEngine::showQueryRunning()
{
    m_state.cmdGet = {false, false};
    m_state.cmdFav = {false, false};
    m_state.cmdCancel = {true, true};
    m_state.cmdOptionsEnabled = false;
    m_state.cmdOrganiseEnabled = false;
    m_state.lblAboutEnabled = false;
}

// The query is over, so its sockets' ports go back to the system too.
void QueryEngine::restoreButtons()
{
    m_pool.releasePorts();
    m_state.cmdCancel = {false, false};
    m_state.cmdFav = {true, true};
    m_state.cmdGet = {true, true};
    m_state.cmdOptionsEnabled = true;
    m_state.cmdOrganiseEnabled = true;
    m_state.lblAboutEnabled = true;
}

void QueryEngine::setStatus(const QString &text, uint32_t colour)
{
    m_state.lblStatus = text;
    m_state.lblStatusColour = colour;
    changed();
}

void QueryEngine::waitForEvents(bool waitForEvent)
{
    m_yield.wait(waitForEvent && (m_pool.anyTimeoutRunning() || m_tmrWMasterCancel.isActive()));
}
