#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

// A one-page HTTP server on loopback, served by the test's own event loop (the client's
// fetch runs one). It answers every request with the set status and body, or, when stalled,
// reads the request and never answers. It records each request's head.
class LoopbackHttpServer {
public:
    LoopbackHttpServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { accept(); });
    }

    quint16 port() const { return m_server.serverPort(); }
    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path);
    }

    void answer(int status, const QByteArray &body)
    {
        m_status = status;
        m_body = body;
        m_stalled = false;
    }
    void stall() { m_stalled = true; }
    // Headers for a body of 1,000 bytes, then one byte every 100 ms.
    void trickle() { m_trickle = true; }

    QList<QByteArray> requestHeads;

private:
    void accept()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                m_pending += socket->readAll();
                const qsizetype end = m_pending.indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                requestHeads.append(m_pending.left(end));
                m_pending.clear();
                if (m_stalled)
                    return;
                if (m_trickle) {
                    startTrickle(socket);
                    return;
                }
                socket->write("HTTP/1.1 " + QByteArray::number(m_status) + " Status\r\n"
                    + "Content-Length: " + QByteArray::number(m_body.size()) + "\r\n"
                    + "Connection: close\r\n\r\n" + m_body);
                socket->disconnectFromHost();
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void startTrickle(QTcpSocket *socket)
    {
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n");
        auto *timer = new QTimer(socket);
        QObject::connect(timer, &QTimer::timeout, socket, [socket] { socket->write("1"); });
        timer->start(100);
    }

    QTcpServer m_server;
    QByteArray m_pending;
    int m_status = 200;
    QByteArray m_body;
    bool m_stalled = false;
    bool m_trickle = false;
};
