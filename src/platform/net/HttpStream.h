#pragma once
// One connection of the HTTP client: a TCP socket to the first address of the host that takes it, with TLS
// over it for https. Every wait ends at the deadline given; the socket is non-blocking throughout.
#include <QByteArray>
#include <QString>
#include <cstddef>

#include "platform/net/HttpWaits.h"

typedef struct ssl_st SSL;

namespace doza::net {

enum class Io {
    Done,     // bytes moved (or connected)
    End,      // the server closed the connection
    TimedOut, // the deadline passed first
    Failed,   // see the error text
};

class HttpStream {
public:
    HttpStream() = default;
    HttpStream(const HttpStream &) = delete;
    HttpStream &operator=(const HttpStream &) = delete;
    ~HttpStream();

    // Looks the host up, connects and, with tls, shakes hands and checks the server's certificate against
    // the system's trusted ones (SSL_CERT_FILE and SSL_CERT_DIR name others) and the host name.
    Io open(NameLookup lookup, const QByteArray &host, int port, bool tls, Clock::time_point deadline);
    Io writeAll(const QByteArray &bytes, Clock::time_point deadline);
    // Reads what has come, up to `size` bytes, waiting for some until the deadline; `got` is set on Done.
    Io readSome(char *into, std::size_t size, std::size_t &got, Clock::time_point deadline);

    // Why the last step failed.
    const QString &error() const { return m_error; }

private:
    Io fail(const QString &why);
    Io connectTcp(NameLookup lookup, const QByteArray &host, int port, Clock::time_point deadline);
    Io startTls(const QByteArray &host, Clock::time_point deadline);
    // After an SSL call returned `rc`: waits for what it wants. Done to call it again, End at a clean close.
    Io afterSsl(int rc, Clock::time_point deadline);

    int m_fd = -1;
    SSL *m_ssl = nullptr;
    QString m_error;
};

} // namespace doza::net
