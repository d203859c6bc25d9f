#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

// An HTTP/1.1 server on loopback inside the test, answering each path as scripted: status,
// stated length or chunked, closed early or stalled.
class ScriptedHttpServer : public QObject {
public:
    struct Response {
        int status = 200;
        QByteArray body;
        bool chunked = false; // no Content-Length, chunked encoding
        qint64 statedLength = -1; // Content-Length to claim; -1 the body's size
        bool closeEarly = false; // close after half the body
        bool stall = false; // send the headers, then nothing
    };

    ScriptedHttpServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                serve(socket);
        });
    }

    void route(const QString &path, Response response) { m_routes[path] = std::move(response); }
    QUrl url(const QString &path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }
    int requests() const { return m_requests; }

private:
    void serve(QTcpSocket *socket)
    {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            m_buffers[socket] += socket->readAll();
            const QByteArray &request = m_buffers[socket];
            if (!request.contains("\r\n\r\n"))
                return;
            ++m_requests;
            const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
            const QString path = words.size() > 1 ? QUrl::fromPercentEncoding(words[1]) : QString();
            m_buffers.remove(socket);
            answer(socket, m_routes.value(path, Response{404, "not here"}));
        });
    }

    void answer(QTcpSocket *socket, const Response &r)
    {
        QByteArray head
            = "HTTP/1.1 " + QByteArray::number(r.status) + " X\r\nConnection: close\r\n";
        if (r.chunked)
            head += "Transfer-Encoding: chunked\r\n";
        else
            head += "Content-Length: "
                + QByteArray::number(r.statedLength >= 0 ? r.statedLength : r.body.size()) + "\r\n";
        socket->write(head + "\r\n");
        if (r.stall)
            return;
        if (r.chunked) {
            socket->write(
                QByteArray::number(r.body.size(), 16) + "\r\n" + r.body + "\r\n0\r\n\r\n");
        } else if (r.closeEarly) {
            socket->write(r.body.left(r.body.size() / 2));
            socket->flush();
            socket->disconnectFromHost();
            return;
        } else {
            socket->write(r.body);
        }
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QString, Response> m_routes;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    int m_requests = 0;
};
