#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <condition_variable>
#include <csignal>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <pthread.h>
#include <string>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/net/HttpClient.h"
#include "platform/net/HttpExchange.h"
#include "support/LoopbackHttp.h"
#include "support/ScopedEnvVar.h"

using namespace doza;
using doza::test::LoopbackHttp;

namespace {

HttpRequestOptions quick() {
    HttpRequestOptions o;
    o.userAgent = "GetVerFile";
    o.connectTimeoutMs = 400;
    o.idleTimeoutMs = 400;
    o.totalTimeoutMs = 3000;
    return o;
}

// A port on which nothing listens.
quint16 closedPort() {
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    const quint16 port = s.serverPort();
    s.close();
    return port;
}

} // namespace

TEST(HttpClient, ReadsTheWholeBodyAndAsksForAFreshCopy) {
    LoopbackHttp server;
    server.route("/a/b.ini", {200, QByteArray(5000, 'x') + "end"});
    const HttpResponse r = Http().get(QUrl(server.base() + "a/b.ini"), quick());
    EXPECT_TRUE(r.reached);
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body.size(), 5003);
    EXPECT_TRUE(r.body.endsWith("end"));
    ASSERT_EQ(server.log().size(), 1);
    const QByteArray head = server.log()[0].head;
    EXPECT_TRUE(head.contains("User-Agent: GetVerFile")) << head.toStdString();
    EXPECT_TRUE(head.contains("Cache-Control: no-cache"));
}

TEST(HttpClient, AnErrorStatusIsAnAnswer) {
    LoopbackHttp server;
    const HttpResponse r = Http().get(QUrl(server.base() + "missing"), quick());
    EXPECT_TRUE(r.reached);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.status, 404);
}

TEST(HttpClient, EveryWaitEndsWithoutAnAnswer) {
    LoopbackHttp server;
    server.route("/silent", {200, "x", 0, LoopbackHttp::Mode::Silent});
    server.route("/stall", {200, QByteArray(1000, 'y'), 0, LoopbackHttp::Mode::StallAfterHead});
    struct Case {
        QString url;
        bool reached;
    } cases[] = {
        {QStringLiteral("http://127.0.0.1:%1/x").arg(closedPort()), false}, // refused
        {server.base() + "silent", false},                                  // connects, never answers
        {server.base() + "stall", true},                                    // headers, then half the body
    };
    for (const Case &c : cases) {
        QElapsedTimer clock;
        clock.start();
        const HttpResponse r = Http().get(QUrl(c.url), quick());
        EXPECT_LT(clock.elapsed(), 2500) << c.url.toStdString();
        EXPECT_EQ(r.reached, c.reached) << c.url.toStdString();
        EXPECT_FALSE(r.ok) << c.url.toStdString();
        EXPECT_TRUE(r.body.isEmpty());
        EXPECT_FALSE(r.error.isEmpty());
    }
}

TEST(HttpClient, ABodyOverTheLimitFails) {
    LoopbackHttp server;
    server.route("/big", {200, QByteArray(2001, 'z')});
    server.route("/fits", {200, QByteArray(2000, 'z')});
    HttpRequestOptions o = quick();
    o.maxBodyBytes = 2000;
    EXPECT_FALSE(Http().get(QUrl(server.base() + "big"), o).ok);
    EXPECT_TRUE(Http().get(QUrl(server.base() + "fits"), o).ok);
}

TEST(HttpClient, OnlyWebAddressesAreFetched) {
    for (const char *url : {"file:///etc/hostname", "ftp://127.0.0.1/x", "http:///nohost", "not a url"}) {
        const HttpResponse r = Http().get(QUrl(QString::fromLatin1(url)), quick());
        EXPECT_FALSE(r.reached) << url;
        EXPECT_FALSE(r.ok) << url;
    }
}

namespace {

// ---- a scripted server: raw bytes as a server of any kind would send them ----

// A socket listening on 127.0.0.1 at a free port, which `address` is set to; -1 when there is none.
int listenOnLoopback(int backlog, sockaddr_in &address) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    address = sockaddr_in{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&address), length) != 0 || ::listen(fd, backlog) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        ADD_FAILURE() << "no loopback socket";
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    return fd;
}

// Serves 127.0.0.1 from its own threads, so it answers whatever the caller's thread does. Each request target
// has a script: pieces of bytes, each sent after its delay, then the connection closes (or, held, stays open
// until the server ends). With a TLS context it speaks TLS and keeps the name the client asked for.
class ScriptedServer {
public:
    struct Piece {
        QByteArray bytes;
        int delayMs = 0;
    };
    struct Script {
        std::vector<Piece> pieces;
        bool hold = false;
    };

    explicit ScriptedServer(SSL_CTX *tls = nullptr) : m_tls(tls) {
        sockaddr_in a;
        m_listen = listenOnLoopback(16, a);
        m_port = ntohs(a.sin_port);
        m_stop = ::eventfd(0, EFD_CLOEXEC);
        m_threads.emplace_back([this] { acceptLoop(); });
    }
    ~ScriptedServer() {
        const eventfd_t one = 1;
        [[maybe_unused]] const ssize_t n = ::write(m_stop, &one, sizeof one);
        for (std::thread &t : m_threads) // the accept loop first: it adds no thread after it ended
            t.join();
        ::close(m_listen);
        ::close(m_stop);
    }

    QString base(const char *host = "127.0.0.1") const {
        return QLatin1String(m_tls ? "https://" : "http://") + QLatin1String(host) + QLatin1Char(':') +
               QString::number(m_port) + QLatin1Char('/');
    }
    int port() const { return m_port; }
    void route(const QByteArray &target, Script script) {
        std::lock_guard lock(m_mutex);
        m_routes[target] = std::move(script);
    }
    int connections() const { return m_connections.load(); }
    int hits(const QByteArray &target) const {
        std::lock_guard lock(m_mutex);
        return static_cast<int>(std::count(m_targets.begin(), m_targets.end(), target));
    }
    QByteArray serverName() const {
        std::lock_guard lock(m_mutex);
        return m_serverName;
    }

private:
    // Sleeps, or returns false at once when the server ends.
    bool pause(int ms) const {
        pollfd p{m_stop, POLLIN, 0};
        return ::poll(&p, 1, ms) == 0;
    }

    void acceptLoop() {
        for (;;) {
            pollfd p[2] = {{m_listen, POLLIN, 0}, {m_stop, POLLIN, 0}};
            if (::poll(p, 2, -1) < 0 || p[1].revents)
                return;
            const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0)
                continue;
            ++m_connections;
            std::lock_guard lock(m_mutex);
            m_threads.emplace_back([this, fd] { serve(fd); });
        }
    }

    void serve(int fd) {
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        const timeval guard{5, 0}; // a client that never sends cannot hold the server's end
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &guard, sizeof guard);
        SSL *ssl = nullptr;
        if (m_tls) {
            ssl = SSL_new(m_tls);
            SSL_set_fd(ssl, fd);
            if (SSL_accept(ssl) != 1) {
                SSL_free(ssl);
                ::close(fd);
                return;
            }
            if (const char *name = SSL_get_servername(ssl, TLSEXT_NAMETYPE_host_name)) {
                std::lock_guard lock(m_mutex);
                m_serverName = name;
            }
        }
        QByteArray head;
        char buffer[4096];
        while (!head.contains("\r\n\r\n")) {
            const int n =
                ssl ? SSL_read(ssl, buffer, sizeof buffer) : static_cast<int>(::recv(fd, buffer, sizeof buffer, 0));
            if (n <= 0)
                break;
            head.append(buffer, n);
        }
        const QByteArray target = head.left(head.indexOf('\n')).split(' ').value(1);
        Script script{{{"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"}}};
        {
            std::lock_guard lock(m_mutex);
            m_targets.push_back(target);
            if (const auto it = m_routes.find(target); it != m_routes.end())
                script = it->second;
        }
        bool going = true;
        for (const Piece &piece : script.pieces) {
            if (!(going = pause(piece.delayMs)))
                break;
            if (ssl)
                SSL_write(ssl, piece.bytes.constData(), static_cast<int>(piece.bytes.size()));
            else
                ::send(fd, piece.bytes.constData(), static_cast<std::size_t>(piece.bytes.size()), MSG_NOSIGNAL);
        }
        if (going && script.hold)
            pause(-1);
        if (ssl) {
            SSL_shutdown(ssl);
            SSL_free(ssl);
        }
        ::close(fd);
    }

    SSL_CTX *m_tls;
    int m_listen = -1;
    int m_stop = -1;
    int m_port = 0;
    std::atomic<int> m_connections{0};
    mutable std::mutex m_mutex;
    std::map<QByteArray, Script> m_routes;
    std::vector<QByteArray> m_targets;
    QByteArray m_serverName;
    std::vector<std::thread> m_threads;
};

ScriptedServer::Script serverScript(std::initializer_list<ScriptedServer::Piece> pieces, bool hold = false) {
    return {pieces, hold};
}

QByteArray redirectTo(int status, const QByteArray &location) {
    return "HTTP/1.1 " + QByteArray::number(status) + " Moved\r\nLocation: " + location +
           "\r\nContent-Length: 5\r\n\r\nmoved";
}

// The name lookup of the tests: every name is 127.0.0.1.
int loopbackLookup(const char *, const char *service, const addrinfo *hints, addrinfo **result) {
    return ::getaddrinfo("127.0.0.1", service, hints, result);
}

} // namespace

TEST(HttpClient, ReadsEveryKindOfAnswerAndEndsEveryWait) {
    ScriptedServer server;
    const QByteArray here = server.base().toLatin1();
    const QByteArray ok200 = "HTTP/1.1 200 OK\r\n";
    server.route("/length",
                 serverScript({{ok200 + "Content-Le"}, {"ngth: 11\r\n\r\nhello", 30}, {" world", 30}}, true));
    server.route("/chunked", serverScript({{ok200 + "Transfer-Encoding: chunked\r\n\r\n5;x=1\r\nhel"},
                                           {"lo\r\n6\r\n world\r\n0\r\n", 30},
                                           {"Trailer: t\r\n\r\n", 30}},
                                          true));
    server.route("/to-close", serverScript({{"HTTP/1.0 200 OK\r\n\r\nhello"}, {" world", 30}}));
    server.route("/interim",
                 serverScript({{"HTTP/1.1 100 Continue\r\n\r\n"}, {ok200 + "Content-Length: 2\r\n\r\nok", 30}}));
    server.route("/empty", serverScript({{"HTTP/1.1 204 No Content\r\n\r\n"}}, true));
    server.route("/gone", serverScript({{"HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\ngone"}}));
    server.route("/final?x=1", serverScript({{ok200 + "Content-Length: 7\r\n\r\narrived"}}));
    server.route("/relative", serverScript({{redirectTo(302, "sub/../final?x=1")}}));
    server.route("/absolute", serverScript({{redirectTo(301, here + "final?x=1")}}));
    server.route("/chain", serverScript({{redirectTo(303, "/r307")}}));
    server.route("/r307", serverScript({{redirectTo(307, "/r308")}}));
    server.route("/r308", serverScript({{redirectTo(308, "/final?x=1")}}));
    server.route("/no-location", serverScript({{"HTTP/1.1 302 Found\r\nContent-Length: 4\r\n\r\nhere"}}));
    server.route("/loop", serverScript({{redirectTo(302, "/loop")}}));
    server.route("/to-late", serverScript({{redirectTo(302, "/late")}}));
    server.route("/late", serverScript({{ok200 + "Content-Length: 4\r\n\r\nlate", 500}}));
    server.route("/silent", serverScript({}, true));
    server.route("/stall", serverScript({{ok200 + "Content-Length: 100\r\n\r\nonly ten.."}}, true));
    ScriptedServer::Script drip = serverScript({{ok200 + "Content-Length: 100\r\n\r\n"}}, true);
    for (int i = 0; i < 20; ++i)
        drip.pieces.push_back({"d", 150});
    server.route("/drip", drip);
    server.route("/cut", serverScript({{ok200 + "Content-Length: 10\r\n\r\nhalf"}}));
    server.route("/big-chunks", serverScript({{ok200 + "Transfer-Encoding: chunked\r\n\r\n8\r\n12345678\r\n"},
                                              {"8\r\n12345678\r\n0\r\n\r\n", 30}}));
    server.route("/big-to-close", serverScript({{"HTTP/1.0 200 OK\r\n\r\n12345678"}, {"12345678", 30}}));
    server.route("/garbage", serverScript({{"SSH-2.0-OpenSSH_9.2\r\n"}}, true));
    server.route("/huge-head", serverScript({{ok200 + "X-Filler: " + QByteArray(70000, 'f') + "\r\n\r\n"}}, true));
    server.route("/bad-chunks", serverScript({{ok200 + "Transfer-Encoding: chunked\r\n\r\nzz\r\nhello\r\n0\r\n\r\n"}}));

    struct Case {
        const char *target;
        bool reached;
        bool ok;
        int status;
        QByteArray body;
        // How long it takes; an answer that is complete never waits for a timer.
        int minMs = 0;
        int maxMs = 1500;
        int connectMs = 2000;
        int idleMs = 2000;
        int totalMs = 5000;
        qint64 maxBody = 1000000;
    } cases[] = {
        {"length", true, true, 200, "hello world"},
        {"chunked", true, true, 200, "hello world"},
        {"to-close", true, true, 200, "hello world"},
        {"interim", true, true, 200, "ok"},
        {"empty", true, true, 204, ""},
        {"gone", true, true, 404, "gone"},
        {"relative", true, true, 200, "arrived"},
        {"absolute", true, true, 200, "arrived"},
        {"chain", true, true, 200, "arrived"},
        {"no-location", true, true, 302, "here"},
        {"loop", true, false, 302, ""},
        // The redirect is the answer the connect time waits for; the next one has the idle time.
        {"to-late", true, true, 200, "late", 450, 1500, 300},
        {"silent", false, false, 0, "", 350, 1500, 400},
        {"stall", true, false, 200, "", 350, 1500, 2000, 400},
        // Each piece comes within the idle time; the total time ends it.
        {"drip", true, false, 200, "", 950, 2000, 2000, 400, 1000},
        {"cut", true, false, 200, ""},
        {"big-chunks", true, false, 200, "", 0, 1500, 2000, 2000, 5000, 10},
        {"big-to-close", true, false, 200, "", 0, 1500, 2000, 2000, 5000, 10},
        {"garbage", false, false, 0, ""},
        {"huge-head", false, false, 0, ""},
        {"bad-chunks", true, false, 200, ""},
    };
    for (const Case &c : cases) {
        HttpRequestOptions o = quick();
        o.connectTimeoutMs = c.connectMs;
        o.idleTimeoutMs = c.idleMs;
        o.totalTimeoutMs = c.totalMs;
        o.maxBodyBytes = c.maxBody;
        QElapsedTimer clock;
        clock.start();
        const HttpResponse r = Http().get(QUrl(server.base() + QLatin1String(c.target)), o);
        const qint64 took = clock.elapsed();
        SCOPED_TRACE(c.target);
        EXPECT_EQ(r.reached, c.reached);
        EXPECT_EQ(r.ok, c.ok) << r.error.toStdString();
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.body, c.body);
        EXPECT_EQ(r.error.isEmpty(), c.ok) << r.error.toStdString();
        EXPECT_GE(took, c.minMs);
        EXPECT_LE(took, c.maxMs);
    }
    EXPECT_EQ(server.hits("/loop"), 1 + net::kMaxRedirects);
    EXPECT_EQ(server.hits("/final?x=1"), 3);
}

TEST(HttpClient, SendsAPlainRequest) {
    LoopbackHttp server;
    struct Case {
        QByteArray agent;
        bool fresh;
        const char *sent;
        const char *notSent;
    } cases[] = {
        {"", true, "User-Agent: Mozilla/5.0", "Accept-Encoding"},
        {"", true, "Pragma: no-cache", "Keep-Alive"},
        {"GetVerFile", false, "Host: 127.0.0.1:", "no-cache"},
    };
    for (const Case &c : cases) {
        server.clearLog();
        HttpRequestOptions o = quick();
        o.userAgent = c.agent;
        o.freshFromServer = c.fresh;
        EXPECT_TRUE(Http().get(QUrl(server.base() + "plain"), o).reached);
        ASSERT_EQ(server.log().size(), 1);
        const QByteArray head = server.log()[0].head;
        EXPECT_TRUE(head.startsWith("GET /plain HTTP/1.1\r\n")) << head.toStdString();
        EXPECT_TRUE(head.contains(c.sent)) << head.toStdString();
        EXPECT_FALSE(head.contains(c.notSent)) << head.toStdString();
    }
}

namespace {

// A certificate of its own for 127.0.0.1 and doza.test, as its own authority, with its key.
struct SelfSigned {
    EVP_PKEY *key = EVP_EC_gen("P-256");
    X509 *cert = X509_new();
    SSL_CTX *server = SSL_CTX_new(TLS_server_method());

    SelfSigned() {
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        X509_set_version(cert, 2);
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
        X509_set_pubkey(cert, key);
        X509_NAME *name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char *>("doza.test"), -1,
                                   -1, 0);
        X509_set_issuer_name(cert, name);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
        for (const auto &[nid, value] : {std::pair{NID_basic_constraints, "critical,CA:TRUE"},
                                         std::pair{NID_key_usage, "critical,digitalSignature,keyCertSign"},
                                         std::pair{NID_subject_alt_name, "DNS:doza.test,IP:127.0.0.1"}}) {
            X509_EXTENSION *e = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
            X509_add_ext(cert, e, -1);
            X509_EXTENSION_free(e);
        }
        X509_sign(cert, key, EVP_sha256());
        SSL_CTX_use_certificate(server, cert);
        SSL_CTX_use_PrivateKey(server, key);
    }
    ~SelfSigned() {
        SSL_CTX_free(server);
        X509_free(cert);
        EVP_PKEY_free(key);
    }

    bool writeTo(const QString &path) const {
        BIO *out = BIO_new_file(QFile::encodeName(path).constData(), "w");
        const bool written = out && PEM_write_bio_X509(out, cert) == 1;
        BIO_free(out);
        return written;
    }
};

} // namespace

TEST(HttpClient, TrustsOnlyACertificateThatVerifiesForTheHost) {
    QTemporaryDir dir;
    SelfSigned authority;
    // The authority as a file, and in a folder under its subject hash.
    const QString certFile = dir.filePath(QStringLiteral("authority.pem"));
    const QString hashed = dir.filePath(QStringLiteral("hashed"));
    ASSERT_TRUE(authority.writeTo(certFile));
    ASSERT_TRUE(QDir().mkdir(hashed));
    ASSERT_TRUE(authority.writeTo(hashed + QString::asprintf("/%08lx.0", X509_subject_name_hash(authority.cert))));
    ScriptedServer server(authority.server);
    ScriptedServer plain;
    server.route("/hello", serverScript({{"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello"}}));
    server.route("/down", serverScript({{redirectTo(302, plain.base().toLatin1() + "hello")}}));
    const std::unique_ptr<HttpClient> named = net::MakeSocketHttpClient(loopbackLookup);
    HttpRequestOptions o = quick();
    o.connectTimeoutMs = 3000; // a handshake, and the trusted certificates read first

    enum class Trust { System, File, Folder };
    struct Case {
        const char *why;
        Trust trust;
        HttpClient *client;
        QString url;
        bool ok;
    } cases[] = {
        {"by address", Trust::File, &Http(), server.base() + "hello", true},
        {"by name", Trust::File, named.get(), server.base("doza.test") + "hello", true},
        {"from a folder", Trust::Folder, &Http(), server.base() + "hello", true},
        {"another name", Trust::File, named.get(), server.base("other.test") + "hello", false},
        {"not trusted", Trust::System, &Http(), server.base() + "hello", false},
        {"not trusted by name", Trust::System, named.get(), server.base("doza.test") + "hello", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        const auto onlyFor = [&c](Trust t, const QString &path) {
            return c.trust == t ? std::optional(QFile::encodeName(path)) : std::nullopt;
        };
        const test::ScopedEnvVar file("SSL_CERT_FILE", onlyFor(Trust::File, certFile));
        const test::ScopedEnvVar folder("SSL_CERT_DIR", onlyFor(Trust::Folder, hashed));
        const HttpResponse r = c.client->get(QUrl(c.url), o);
        EXPECT_EQ(r.ok, c.ok) << r.error.toStdString();
        EXPECT_EQ(r.reached, c.ok);
        EXPECT_EQ(r.body, c.ok ? QByteArray("hello") : QByteArray());
        if (!c.ok)
            EXPECT_TRUE(r.error.contains(QStringLiteral("certificate"))) << r.error.toStdString();
    }
    EXPECT_EQ(server.serverName(), "doza.test");

    // An answer over TLS never sends the client on without it.
    const test::ScopedEnvVar store("SSL_CERT_FILE", QFile::encodeName(certFile));
    const HttpResponse r = Http().get(QUrl(server.base() + "down"), o);
    EXPECT_TRUE(r.reached);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, 302);
    EXPECT_EQ(plain.connections(), 0);
}

namespace {

// A host of two addresses on 127.0.0.1: first a port that never completes a handshake (a listening socket
// whose queue is full drops it), then the port asked for.
struct DeadFirstLookup {
    static inline std::string deadPort;

    static int lookup(const char *, const char *service, const addrinfo *hints, addrinfo **result) {
        addrinfo *dead = nullptr;
        addrinfo *live = nullptr;
        if (const int rc = ::getaddrinfo("127.0.0.1", deadPort.c_str(), hints, &dead))
            return rc;
        if (const int rc = ::getaddrinfo("127.0.0.1", service, hints, &live)) {
            ::freeaddrinfo(dead);
            return rc;
        }
        addrinfo *last = dead;
        while (last->ai_next)
            last = last->ai_next;
        last->ai_next = live;
        *result = dead;
        return 0;
    }
};

// A name lookup that takes until it is let go (or five seconds), as one on a dead network does.
struct SlowLookup {
    static inline std::mutex mutex;
    static inline std::condition_variable letGo;
    static inline bool released = false;
    static inline std::atomic<int> finished{0};

    static int lookup(const char *, const char *service, const addrinfo *hints, addrinfo **result) {
        {
            std::unique_lock lock(mutex);
            letGo.wait_for(lock, std::chrono::seconds(5), [] { return released; });
        }
        const int rc = ::getaddrinfo("127.0.0.1", service, hints, result);
        ++finished;
        return rc;
    }
    static void release() {
        {
            std::lock_guard lock(mutex);
            released = true;
        }
        letGo.notify_all();
    }
};

} // namespace

TEST(HttpClient, ReachesAHostOnItsNextAddressWhileTheFirstHangs) {
    ScriptedServer server;
    server.route("/x", serverScript({{"HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\nx"}}));
    sockaddr_in a;
    const int full = listenOnLoopback(0, a);
    ASSERT_GE(full, 0);
    // The queue of one takes the first; those after it wait for an accept that never comes.
    std::vector<int> fillers;
    for (int i = 0; i < 2; ++i) {
        fillers.push_back(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        ::connect(fillers.back(), reinterpret_cast<sockaddr *>(&a), sizeof a);
    }
    DeadFirstLookup::deadPort = std::to_string(ntohs(a.sin_port));

    HttpRequestOptions o = quick();
    o.connectTimeoutMs = 3000;
    QElapsedTimer clock;
    clock.start();
    const HttpResponse r = net::MakeSocketHttpClient(DeadFirstLookup::lookup)->get(QUrl(server.base() + "x"), o);
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.body, "x");
    EXPECT_LT(clock.elapsed(), 1500);
    for (const int fd : fillers)
        ::close(fd);
    ::close(full);
}

TEST(HttpClient, AWaitEndsWhileTheNameLookupStillRuns) {
    ScriptedServer server;
    server.route("/x", serverScript({{"HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\nx"}}));
    SlowLookup::released = false;
    const int finishedBefore = SlowLookup::finished.load();
    {
        const std::unique_ptr<HttpClient> client = net::MakeSocketHttpClient(SlowLookup::lookup);
        struct Case {
            int connectMs;
            int totalMs;
            int endsMs;
        } cases[] = {{300, 3000, 300}, {3000, 300, 300}};
        for (const Case &c : cases) {
            HttpRequestOptions o = quick();
            o.connectTimeoutMs = c.connectMs;
            o.totalTimeoutMs = c.totalMs;
            QElapsedTimer clock;
            clock.start();
            const HttpResponse r = client->get(QUrl(server.base("slow.test") + "x"), o);
            EXPECT_GE(clock.elapsed(), c.endsMs - 20);
            EXPECT_LT(clock.elapsed(), c.endsMs + 500);
            EXPECT_FALSE(r.reached);
            EXPECT_FALSE(r.ok);
            EXPECT_FALSE(r.error.isEmpty());
        }
    }
    // The client and its callers are gone; the lookups end now and their workers give up on their own.
    SlowLookup::release();
    for (int i = 0; i < 500 && SlowLookup::finished.load() < finishedBefore + 2; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(SlowLookup::finished.load(), finishedBefore + 2);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(server.connections(), 0);
}

TEST(HttpClientDeathTest, TheProgramEndsWhileALookupStillRuns) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            SlowLookup::released = false;
            HttpRequestOptions o = quick();
            o.totalTimeoutMs = 200;
            net::MakeSocketHttpClient(SlowLookup::lookup)->get(QUrl(QStringLiteral("http://slow.test:9/")), o);
            // The lookup ends while the program is ending: its worker must find nothing it needs gone.
            std::atexit(SlowLookup::release);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
