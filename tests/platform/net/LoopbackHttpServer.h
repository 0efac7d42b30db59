#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for tests: answers each path as configured and records what came in.
// It runs on the test's thread; the client's local event loop drives it.
#include <QByteArray>
#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace doza::test {

class LoopbackHttpServer : public QObject {
public:
    enum class Behaviour {
        Answer,         // status line, headers and the whole body
        Silent,         // accepts the connection and never answers
        StallAfterHead, // headers promise the body, then nothing more
    };
    struct Route {
        int status = 200;
        QByteArray body;
        Behaviour behaviour = Behaviour::Answer;
    };

    LoopbackHttpServer() {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onData(socket); });
            }
        });
    }

    // "http://127.0.0.1:port/"
    QString base() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_server.serverPort()); }
    void route(const QString &path, Route r) { m_routes.insert(path, std::move(r)); }
    // Request heads received so far, in order.
    const QList<QByteArray> &requests() const { return m_requests; }
    int hits(const QString &path) const {
        int n = 0;
        for (const QByteArray &r : m_requests)
            n += r.startsWith("GET " + path.toUtf8() + " ") ? 1 : 0;
        return n;
    }

private:
    void onData(QTcpSocket *socket) {
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QByteArray head = buffer.left(end);
        buffer.clear();
        m_requests.append(head);
        const QList<QByteArray> parts = head.split('\n').value(0).trimmed().split(' ');
        const QString path = QUrl::fromPercentEncoding(parts.value(1));
        const auto it = m_routes.constFind(path);
        const Route r = it == m_routes.constEnd() ? Route{404, "not here", Behaviour::Answer} : *it;
        if (r.behaviour == Behaviour::Silent)
            return;
        QByteArray out = "HTTP/1.1 " + QByteArray::number(r.status) + " X\r\nContent-Type: text/plain\r\n";
        out += "Content-Length: " + QByteArray::number(r.body.size()) + "\r\nConnection: close\r\n\r\n";
        if (r.behaviour == Behaviour::StallAfterHead) {
            socket->write(out + r.body.left(r.body.size() / 2));
            return;
        }
        socket->write(out + r.body);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QString, Route> m_routes;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<QByteArray> m_requests;
};

} // namespace doza::test
