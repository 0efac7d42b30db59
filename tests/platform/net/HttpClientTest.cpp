#include <QElapsedTimer>
#include <gtest/gtest.h>

#include "platform/net/HttpClient.h"
#include "support/LoopbackHttp.h"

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
