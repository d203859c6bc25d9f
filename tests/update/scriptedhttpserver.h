#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <zlib.h>

// An HTTP/1.1 server on loopback inside the test, answering each path as scripted (or every
// request alike): status, stated length or chunked, closed early, stalled, silent or
// dripping, or a redirect. It records each request's head. Like stock web servers it can
// gzip its answers for a client that offers gzip; Content-Length then counts the
// compressed bytes.
class ScriptedHttpServer : public QObject {
public:
    struct Response {
        int status = 200;
        QByteArray body;
        bool chunked = false; // no Content-Length, chunked encoding
        qint64 statedLength = -1; // Content-Length to claim; -1 the body's size
        bool closeEarly = false; // close after half the body
        bool stall = false; // send the headers, then nothing
        bool silent = false; // read the request, never answer
        bool trickle = false; // headers for 1,000 bytes, then one byte every 100 ms
        QByteArray location{}; // a Location header, for a redirect
        bool gzipped = false; // set by the server for a client that offers gzip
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
    // The answer to a request for any path without a route of its own (a proxy's request
    // names the whole URL); 404 unless set.
    void answerEveryPath(Response response) { m_otherPaths = std::move(response); }
    // From now on, gzip every body for a request whose Accept-Encoding names gzip.
    void gzipWhenOffered() { m_gzipWhenOffered = true; }
    quint16 port() const { return m_server.serverPort(); }
    QUrl url(const QString &path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }
    int requests() const { return static_cast<int>(requestHeads.size()); }

    QList<QByteArray> requestHeads;

private:
    void serve(QTcpSocket *socket)
    {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            m_buffers[socket] += socket->readAll();
            const QByteArray &request = m_buffers[socket];
            const qsizetype headEnd = request.indexOf("\r\n\r\n");
            if (headEnd < 0)
                return;
            requestHeads.append(request.left(headEnd));
            const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
            const QString path = words.size() > 1 ? QUrl::fromPercentEncoding(words[1]) : QString();
            Response response = m_routes.value(path, m_otherPaths);
            if (m_gzipWhenOffered && offersGzip(request.left(headEnd))) {
                response.body = gzip(response.body);
                response.gzipped = true;
            }
            m_buffers.remove(socket);
            answer(socket, response);
        });
    }

    static bool offersGzip(const QByteArray &head)
    {
        for (const QByteArray &line : head.split('\n')) {
            const QByteArray lower = line.trimmed().toLower();
            if (lower.startsWith("accept-encoding:") && lower.contains("gzip"))
                return true;
        }
        return false;
    }

    static QByteArray gzip(const QByteArray &data)
    {
        z_stream stream{};
        constexpr int GzipWindowBits = 16 + MAX_WBITS;
        deflateInit2(
            &stream, Z_BEST_COMPRESSION, Z_DEFLATED, GzipWindowBits, 8, Z_DEFAULT_STRATEGY);
        QByteArray out(static_cast<qsizetype>(deflateBound(&stream, uLong(data.size()))), '\0');
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.data()));
        stream.avail_in = uInt(data.size());
        stream.next_out = reinterpret_cast<Bytef *>(out.data());
        stream.avail_out = uInt(out.size());
        deflate(&stream, Z_FINISH);
        out.resize(static_cast<qsizetype>(stream.total_out));
        deflateEnd(&stream);
        return out;
    }

    void answer(QTcpSocket *socket, const Response &r)
    {
        if (r.silent)
            return;
        if (r.trickle) {
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n");
            auto *timer = new QTimer(socket);
            connect(timer, &QTimer::timeout, socket, [socket] { socket->write("1"); });
            timer->start(100);
            return;
        }
        QByteArray head
            = "HTTP/1.1 " + QByteArray::number(r.status) + " X\r\nConnection: close\r\n";
        if (r.gzipped)
            head += "Content-Encoding: gzip\r\n";
        if (!r.location.isEmpty())
            head += "Location: " + r.location + "\r\n";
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
    Response m_otherPaths{404, "not here"};
    bool m_gzipWhenOffered = false;
};
