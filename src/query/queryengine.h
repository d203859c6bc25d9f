#pragma once

#include "engine/masterprotocol.h"
#include "engine/numbers.h"
#include "engine/serverentry.h"
#include "engine/settingkeys.h"
#include "platform/udpsocket.h"
#include "query/filterstore.h"
#include "query/numbertexts.h"
#include "query/querystate.h"
#include "query/querystores.h"
#include "query/querytexts.h"
#include "query/socketpool.h"
#include "query/timeslicedyield.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class ListModel;
class Prompts;
class ServerPanes;
struct ParsedReply;

// The query engine: the master query, the status queries over the socket pool with their
// time-outs and one retry, the favourites query, and the writing of every reply into the
// hidden stores and the displayed lists.
//
// Everything runs on the window thread. The engine waits by yielding to the message loop,
// so replies, time-outs and clicks (a new query or Cancel included) run inside its loops.
// Every query start and every cancel bumps m_generation; a loop that yielded compares it
// with the value it started under and stops when its query is gone, and m_queryStarts tells
// a reply or a send that began before a newer query started to drop itself.
class QueryEngine final : public QObject {
    Q_OBJECT

public:
    static constexpr int SocketCount = SocketPool::SocketCount;

    // Taken at the start of every master or favourites query.
    struct Config {
        int masterTimeoutMs = 2000;
        int serverTimeoutMs = 1500;
        // The settings Speed and StartPort as LeadingNumber reads them; their defaults until
        // the settings are applied.
        double speed = LeadingNumber(SettingKeys::SpeedDefault);
        double startPort = LeadingNumber(SettingKeys::StartPortDefault);
        // How long a datagram of 1395 bytes or fewer waits for another before it ends the
        // master list.
        int masterGraceMs = 300;
    };

    struct DisplayedLists {
        ListModel &lstServerList;
        ListModel &lstPlayerList;
        ListModel &lvwPlayers;
        ListModel &lvwServerInfo;
    };

    QueryEngine(
        DisplayedLists lists, const QueryTexts &texts, Prompts &prompts, QObject *parent = nullptr);
    ~QueryEngine() override;

    void setConfig(const Config &config) { m_config = config; }
    const Config &config() const { return m_config; }
    // The program's filters (the filter window's), read once per rebuild and once per
    // reply; until a source is given every read is the design value, FilterSettings{}.
    void setFilterSource(std::function<FilterSettings()> source);
    FilterSettings filterSettings() const;
    void setPanes(ServerPanes *panes) { m_panes = panes; }

    const QueryState &state() const { return m_state; }
    bool queryRunning() const { return m_state.cmdCancel.Visible; }
    const QueryStores &stores() const { return m_stores; }
    const QList<ServerEntry> &ServerTable() const { return m_serverTable; }
    int ServerCount() const { return static_cast<int>(m_serverTable.size()); }
    int MaxSocketIndex() const { return m_pool.MaxSocketIndex(); }
    const UdpSocket &querySocket(int i) const { return m_pool.socket(i); }
    const UdpSocket &masterSocket() const { return m_wskWMaster; }
    const QSet<QString> &RetryList() const { return m_retryList; }

    // The buttons' handlers.
    void cmdGet_Click();
    void cmdFav_Click();
    void cmdCancel_Click();

    // Sends one status request on the next free socket; a reply that comes while no query
    // runs refreshes that server in place.
    void GetServerStats(const QString &ip, int port);

    // Rebuild the displayed main lists from the stores under the display rule.
    void UpdateServerList();
    void UpdatePlayerList();

signals:
    void stateChanged();

private:
    // Master query.
    void wskWMaster_DataArrival(int bytes);
    void tmrWMasterCancel_Timer();
    void masterListEnded();
    void BuildServerTable(quint64 generation);

    // Dispatcher.
    void setUpSockets(bool emptyRetryList);
    void clearResults();
    void showQueryRunning();
    void restoreButtons();
    void QueryServers(quint64 generation);
    bool LoadFavourites();
    void wsHLData_DataArrival(int index, int bytes);
    void retry(int index, int error);

    // Replies.
    void ParseInfoResponse(int index, QByteArray data, bool single, int ping);
    void prepareSingleRefresh(const QString &address);
    void writeReply(const ParsedReply &reply, bool single, const QString &address);
    void refreshServerRow(int displayedRow, int storeIndex);
    void writeCounters();

    void setStatus(const QString &text, uint32_t colour);
    void changed() { emit stateChanged(); }
    // A yield point of a long step (a master record, a player record): time-sliced.
    void yieldToMessageLoop() { m_yield.yield(); }
    // A pass of a busy wait: always yields, and waits for an event first when waitForEvent
    // and a time-out is running that is certain to end the wait.
    void waitForEvents(bool waitForEvent);

    DisplayedLists m_lists;
    const QueryTexts &m_texts;
    Prompts &m_prompts;
    std::function<FilterSettings()> m_filterSource;
    ServerPanes *m_panes = nullptr;
    Config m_config;

    QueryState m_state;
    QueryStores m_stores;
    QList<ServerEntry> m_serverTable;
    MasterReplyCollector m_masterReply;

    TimeSlicedYield m_yield;
    SocketPool m_pool;
    UdpSocket m_wskWMaster;
    QTimer m_tmrWMasterCancel;
    QTimer m_tmrWMasterGrace;
    QSet<QString> m_retryList;
    NumberTexts m_numberTexts;

    quint64 m_generation = 0;
    quint64 m_queryStarts = 0;
};
