#include "queryengine.h"

#include "engine/numbers.h"
#include "query/listrebuild.h"
#include "query/serverpanes.h"
#include "engine/settingkeys.h"
#include "engine/settingsstore.h"
#include "lists/listmodel.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <limits>

namespace {

// The highest socket index for each entry of the speed list.
std::optional<int> maxSocketIndexForSpeed(double speed)
{
    static constexpr std::array<int, 6> Table{1, 2, 5, 11, 15, 19};
    for (size_t i = 0; i < Table.size(); ++i) {
        if (speed == static_cast<double>(i))
            return Table[i];
    }
    return std::nullopt;
}

}

QueryEngine::QueryEngine(
    DisplayedLists lists, const QueryTexts &texts, Prompts &prompts, QObject *parent)
    : QObject(parent)
    , m_lists(lists)
    , m_texts(texts)
    , m_prompts(prompts)
    , m_settingsFilters(std::make_unique<SettingsFilterStore>())
    , m_filters(m_settingsFilters.get())
{
    m_clock.start();
    m_usable.fill(true);
    for (int i = 0; i < SocketCount; ++i) {
        auto &socket = m_wsHLData[static_cast<size_t>(i)];
        socket = std::make_unique<UdpSocket>();
        socket->setIndex(i);
        connect(socket.get(), &UdpSocket::dataArrival, this, &QueryEngine::wsHLData_DataArrival);
        auto &timer = m_tmrCancel[static_cast<size_t>(i)];
        timer = std::make_unique<QTimer>();
        connect(timer.get(), &QTimer::timeout, this, [this, i] { tmrCancel_Timer(i); });
    }
    connect(&m_wskWMaster, &UdpSocket::dataArrival, this,
        [this](int, int bytes) { wskWMaster_DataArrival(bytes); });
    connect(&m_tmrWMasterCancel, &QTimer::timeout, this, &QueryEngine::tmrWMasterCancel_Timer);
    m_tmrWMasterGrace.setSingleShot(true);
    connect(&m_tmrWMasterGrace, &QTimer::timeout, this, &QueryEngine::masterListEnded);
}

QueryEngine::~QueryEngine() = default;

void QueryEngine::setFilterStore(FilterStore *filters)
{
    m_filters = filters ? filters : m_settingsFilters.get();
}

void QueryEngine::UpdateServerList()
{
    ::UpdateServerList(
        m_stores, m_lists.lstServerList, *m_filters, m_state.lblServers, m_texts.ServersFoundText);
    changed();
}

void QueryEngine::UpdatePlayerList()
{
    ::UpdatePlayerList(
        m_stores, m_lists.lstPlayerList, *m_filters, m_state.lblPlayers, m_texts.PlayersFoundText);
    changed();
}

void QueryEngine::setUpSockets(bool emptyRetryList)
{
    if (const auto index = maxSocketIndexForSpeed(
            LeadingNumber(MasterQuery::setting(SettingKeys::Speed, QStringLiteral("5")))))
        m_maxSocketIndex = *index;

    // Rounded once, so "1024.5" cannot give two sockets one port.
    const std::optional<int32_t> startPort = toInt32(
        LeadingNumber(MasterQuery::setting(SettingKeys::StartPort, QStringLiteral("9000"))));
    const auto portFor = [&](int offset) -> std::optional<int> {
        const qint64 port = static_cast<qint64>(*startPort) + offset;
        if (port > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(port);
    };
    for (int i = 0; i <= m_maxSocketIndex; ++i) {
        UdpSocket &socket = *m_wsHLData[static_cast<size_t>(i)];
        if (startPort) {
            if (const auto port = portFor(i))
                socket.setLocalPort(*port);
        }
        // A port that cannot be bound keeps its socket out of this query.
        if (socket.state() == 0) {
            m_usable[static_cast<size_t>(i)] = socket.bindLocalPort();
            socket.close();
        } else {
            m_usable[static_cast<size_t>(i)] = true;
        }
    }
    if (emptyRetryList)
        m_retryList.clear();
    if (startPort) {
        if (const auto port = portFor(m_maxSocketIndex + 3))
            m_wskWMaster.setLocalPort(*port);
    }
}

void QueryEngine::clearResults()
{
    if (m_panes)
        m_panes->ClearNameLabels();
    m_state.lblServers.clear();
    m_state.lblPlayers.clear();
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

void QueryEngine::restoreButtons()
{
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

void QueryEngine::yieldToMessageLoop(bool waitForEvent)
{
    bool timerRunning = false;
    if (waitForEvent) {
        for (const auto &timer : m_tmrCancel)
            timerRunning = timerRunning || timer->isActive();
        timerRunning = timerRunning || m_tmrWMasterCancel.isActive();
    }
    QCoreApplication::processEvents(
        timerRunning ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
}
