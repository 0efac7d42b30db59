#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests and benches: a table of request targets (path and query,
// percent-decoded) to answers, an answer delay, a hook that may answer any request itself, and a log of what
// came in and when. It runs on the caller's thread: the client's local event loop drives it, so no locks.
// Header only, so a bench can use it without the test library.
#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <optional>

namespace doza::test {

class LoopbackHttp : public QObject {
public:
    enum class Mode {
        Answer,         // status line, headers and the whole body
        Silent,         // takes the request and never answers
        StallAfterHead, // headers promise the body, half of it comes, then nothing more
    };
    struct Answer {
        int status = 200;
        QByteArray body;
        int delayMs = 0; // the answer leaves this long after the request came in
        Mode mode = Mode::Answer;
    };
    struct Request {
        QByteArray method;
        QByteArray rawTarget; // as sent, still percent-encoded
        QString target;       // decoded path and query, e.g. "/a/b.php?add=東京"
        QByteArray head;      // request line and headers
        qint64 atMs = 0;      // milliseconds since the server started
    };
    // Called for every request before the table; an answer given here wins.
    using Hook = std::function<std::optional<Answer>(const Request &)>;

    LoopbackHttp() {
        m_clock.start();
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onData(socket); });
                QObject::connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                    m_buffers.remove(socket);
                    socket->deleteLater();
                });
            }
        });
    }

    // "http://127.0.0.1:port/"
    QString base() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_server.serverPort()); }
    quint16 port() const { return m_server.serverPort(); }

    void route(const QString &target, Answer a) { m_routes.insert(target, std::move(a)); }
    // The answer of a target that is not in the table (404 "not here" unless set).
    void setFallback(Answer a) { m_fallback = std::move(a); }
    void setHook(Hook hook) { m_hook = std::move(hook); }

    const QList<Request> &log() const { return m_log; }
    void clearLog() { m_log.clear(); }
    int hits(const QString &target) const {
        int n = 0;
        for (const Request &r : m_log)
            n += r.target == target ? 1 : 0;
        return n;
    }

private:
    void onData(QTcpSocket *socket) {
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        Request req;
        req.head = buffer.left(end);
        buffer.remove(0, end + 4);
        req.atMs = m_clock.elapsed();
        const QList<QByteArray> parts = req.head.split('\n').value(0).trimmed().split(' ');
        req.method = parts.value(0);
        req.rawTarget = parts.value(1);
        req.target = QUrl::fromPercentEncoding(req.rawTarget);
        m_log.append(req);

        std::optional<Answer> hooked = m_hook ? m_hook(req) : std::nullopt;
        const auto it = m_routes.constFind(req.target);
        const Answer a = hooked ? *hooked : it != m_routes.constEnd() ? *it : m_fallback;
        if (a.mode == Mode::Silent)
            return;
        if (a.delayMs <= 0) {
            send(socket, a);
            return;
        }
        QPointer<QTcpSocket> alive(socket);
        QTimer::singleShot(a.delayMs, this, [this, alive, a] {
            if (alive)
                send(alive, a);
        });
    }

    static void send(QTcpSocket *socket, const Answer &a) {
        QByteArray out = "HTTP/1.1 " + QByteArray::number(a.status) + " X\r\nContent-Type: text/plain; charset=utf-8\r\n";
        out += "Content-Length: " + QByteArray::number(a.body.size()) + "\r\nConnection: close\r\n\r\n";
        if (a.mode == Mode::StallAfterHead) {
            socket->write(out + a.body.left(a.body.size() / 2));
            return;
        }
        socket->write(out + a.body);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QElapsedTimer m_clock;
    QHash<QString, Answer> m_routes;
    Answer m_fallback{404, "not here", 0, Mode::Answer};
    Hook m_hook;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<Request> m_log;
};

} // namespace doza::test
