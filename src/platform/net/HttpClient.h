#pragma once
// The one way the program talks to outside web servers: a blocking GET with bounded waits. Every wait has
// an end, so a dead network or a server that never answers cannot hang the caller.
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <memory>

#include "platform/net/HttpWaits.h"

namespace doza {

struct HttpRequestOptions {
    QByteArray userAgent;          // empty: "Mozilla/5.0"
    int connectTimeoutMs = 10000;  // until the response headers arrive
    int idleTimeoutMs = 15000;     // between two pieces of the body
    int totalTimeoutMs = 60000;    // the whole exchange
    qint64 maxBodyBytes = 1000000; // a longer body fails the request
    bool directConnection = true;  // no proxy (the client never uses one)
    bool freshFromServer = true;   // asks caches on the way for a fresh copy (the client keeps none)
};

struct HttpResponse {
    bool reached = false; // the server answered with a status line
    int status = 0;       // HTTP status code when reached
    QByteArray body;      // complete body; only meaningful when ok
    bool ok = false;      // reached and the whole body was read within the limits (any status)
    QString error;        // why not ok, for the program's own diagnostics
};

class HttpClient {
public:
    virtual ~HttpClient() = default;
    // Fetches the address and waits for the whole answer. Runs a local event loop that leaves out user
    // input, so windows repaint but nothing can be clicked meanwhile.
    virtual HttpResponse get(const QUrl &url, const HttpRequestOptions &options) = 0;
};

// The program's client (HTTP/1.1 over the system's sockets, TLS through libssl), made on first use.
HttpClient &Http();
// Replaces the program's client; null restores the default one. Returns nothing: the old one is dropped.
void SetHttpClient(std::unique_ptr<HttpClient> client);

namespace net {
// The program's own client over the system's sockets and libssl, looking names up with `lookup`.
std::unique_ptr<HttpClient> MakeSocketHttpClient(NameLookup lookup = ::getaddrinfo);
} // namespace net

} // namespace doza
