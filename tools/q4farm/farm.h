#pragma once

#include "farmoptions.h"
#include "serverprofile.h"
#include "wirereplies.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <netinet/in.h>

#include <vector>

class QSocketNotifier;

// The master and the game servers: one non-blocking socket each, all watched through one
// epoll set, so thousands of sockets cost one notifier and no scan of idle ones.
class Farm final : public QObject {
public:
    explicit Farm(const FarmOptions &options);
    ~Farm() override;

    // Binds every socket; an error text on failure.
    QString start();

private:
    enum class Behaviour { Answers, Silent, Malformed };

    struct Server {
        ServerProfile profile;
        Behaviour behaviour = Behaviour::Answers;
        Malformation malformation = Malformation::Truncated;
        QByteArray reply; // built once; empty with --vary, where each answer differs
        int answers = 0;
    };

    static constexpr int MasterEndpoint = -1;
    struct Endpoint {
        int fd = -1;
        int server = MasterEndpoint;
    };

    QString bindEndpoint(quint32 address, int port, int server);
    QString checkNothingListens(quint32 address, int port) const;
    void readReady();
    void drain(const Endpoint &endpoint);
    void answerMaster(int fd, const sockaddr_in &to);
    void answerServer(Server &server, int fd, const sockaddr_in &to, QByteArrayView challenge);
    void send(int fd, const sockaddr_in &to, const QByteArray &datagram, int delayMs);

    FarmOptions m_options;
    std::vector<Server> m_servers;
    std::vector<Endpoint> m_endpoints;
    QList<QByteArray> m_masterReply;
    int m_epoll = -1;
    QSocketNotifier *m_notifier = nullptr;
};
