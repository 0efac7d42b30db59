#include "platform/net/HttpStream.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <optional>
#include <poll.h>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace doza::net {

namespace {

// A host with several addresses (IPv6 and IPv4, say) is tried on the next one when the last has not
// connected within this time, without giving up on the last: a dead route costs this much, not the
// whole connect time.
constexpr std::chrono::milliseconds kNextAddressAfter{250};

int msUntil(Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, INT_MAX));
}

// Waits until the socket is ready for `events` (or in error, which the next call tells). False when the
// deadline passed first.
bool waitReady(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        if (Clock::now() >= deadline)
            return false;
        pollfd p{fd, events, 0};
        const int rc = ::poll(&p, 1, msUntil(deadline));
        if (rc > 0 || (rc < 0 && errno != EINTR))
            return true;
    }
}

QString systemError(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

QString sslError(const char *what) {
    const unsigned long code = ERR_get_error();
    if (code == 0)
        return QString::fromLatin1(what);
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return QString::fromLatin1(what) + QStringLiteral(": ") + QString::fromLatin1(text);
}

bool isIpLiteral(const QByteArray &host) {
    unsigned char address[16];
    return ::inet_pton(AF_INET, host.constData(), address) == 1 ||
           ::inet_pton(AF_INET6, host.constData(), address) == 1;
}

// One client context for the process, made again when the trust store's variables change (tests point them
// at their own authority). Loading the system's trusted certificates is the costly part of a context. Never
// freed: a worker may still be finishing when the program ends.
struct ContextCache {
    std::mutex mutex;
    SSL_CTX *context = nullptr;
    std::string key;
};

ContextCache &contexts() {
    static ContextCache *cache = new ContextCache;
    return *cache;
}

std::string trustStoreKey() {
    std::string key;
    for (const char *name : {X509_get_default_cert_file_env(), X509_get_default_cert_dir_env()}) {
        const char *value = std::getenv(name);
        key += value ? '=' + std::string(value) : std::string("-");
        key += '\0';
    }
    return key;
}

// Whether the folder holds certificates under their subject hashes ("5ad8a5d6.0"), as c_rehash leaves them.
bool holdsHashedCertificates(const char *folder) {
    DIR *dir = ::opendir(folder);
    if (!dir)
        return false;
    bool found = false;
    while (const dirent *entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name.size() >= 10 && name[8] == '.' && name.find_first_not_of("0123456789abcdef") == 8 &&
            name.find_first_not_of("0123456789", 9) == std::string_view::npos) {
            found = true;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

// The trusted certificates where SSL_CTX_set_default_verify_paths finds them (SSL_CERT_FILE and SSL_CERT_DIR
// name others), but the system's bundle file is read only where no hashed folder holds the same ones: read
// whole it took some 18 ms of processor at every start, where the folder gives only the authority a server names.
void useTrustStore(SSL_CTX *ctx) {
    X509_STORE *store = SSL_CTX_get_cert_store(ctx);
    const char *file = std::getenv(X509_get_default_cert_file_env());
    const char *folders = std::getenv(X509_get_default_cert_dir_env());
    if (X509_LOOKUP *byHash = X509_STORE_add_lookup(store, X509_LOOKUP_hash_dir()))
        X509_LOOKUP_add_dir(byHash, folders ? folders : X509_get_default_cert_dir(), X509_FILETYPE_PEM);
    if (!file && !holdsHashedCertificates(X509_get_default_cert_dir()))
        file = X509_get_default_cert_file();
    if (file)
        X509_STORE_load_file(store, file);
    // As with the default paths, a file or folder that is not there is no failure: nothing is trusted from it.
    ERR_clear_error();
}

SSL_CTX *newContext() {
    SSL_CTX *ctx = SSL_CTX_new(TLS_client_method());
    if (!ctx)
        return nullptr;
    SSL_CTX_set_min_proto_version(ctx, TLS1_2_VERSION);
    // Servers often close without a close-notify; an answer whose length was announced still fails when cut.
    SSL_CTX_set_options(ctx, SSL_OP_IGNORE_UNEXPECTED_EOF);
    SSL_CTX_set_verify(ctx, SSL_VERIFY_PEER, nullptr);
    useTrustStore(ctx);
    return ctx;
}

// A connection on the shared context, or null.
SSL *newConnection() {
    ContextCache &cache = contexts();
    const std::string key = trustStoreKey();
    std::lock_guard lock(cache.mutex);
    if (!cache.context || cache.key != key) {
        SSL_CTX *fresh = newContext();
        if (!fresh)
            return nullptr;
        // Connections still open on the old one hold their own reference.
        if (cache.context)
            SSL_CTX_free(cache.context);
        cache.context = fresh;
        cache.key = key;
    }
    return SSL_new(cache.context);
}

// The sockets of the addresses being tried; all but the one that connected are closed.
struct Attempts {
    std::vector<pollfd> pending;
    ~Attempts() {
        for (const pollfd &p : pending)
            ::close(p.fd);
    }
    int take(std::size_t i) {
        const int fd = pending[i].fd;
        pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
        return fd;
    }
};

} // namespace

HttpStream::~HttpStream() {
    if (m_ssl)
        SSL_free(m_ssl);
    if (m_fd >= 0)
        ::close(m_fd);
}

Io HttpStream::fail(const QString &why) {
    m_error = why;
    return Io::Failed;
}

Io HttpStream::open(NameLookup lookup, const QByteArray &host, int port, bool tls, Clock::time_point deadline) {
    const Io connected = connectTcp(lookup, host, port, deadline);
    if (connected != Io::Done || !tls)
        return connected;
    return startTls(host, deadline);
}

Io HttpStream::connectTcp(NameLookup lookup, const QByteArray &host, int port, Clock::time_point deadline) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo *found = nullptr;
    const int rc = lookup(host.constData(), QByteArray::number(port).constData(), &hints, &found);
    const std::unique_ptr<addrinfo, void (*)(addrinfo *)> addresses(found, ::freeaddrinfo);
    // A lookup may take longer than any deadline; the caller has then stopped waiting.
    if (Clock::now() >= deadline)
        return Io::TimedOut;
    if (rc != 0)
        return fail(QStringLiteral("host %1 not found: %2")
                        .arg(QString::fromLatin1(host),
                             rc == EAI_SYSTEM ? systemError(errno) : QString::fromLocal8Bit(::gai_strerror(rc))));

    Attempts attempts;
    const addrinfo *next = found;
    Clock::time_point nextStart = Clock::now();
    QString lastError = QStringLiteral("host %1 has no address").arg(QString::fromLatin1(host));
    for (;;) {
        const Clock::time_point now = Clock::now();
        if (now >= deadline)
            return Io::TimedOut;
        if (next && (attempts.pending.empty() || now >= nextStart)) {
            const addrinfo *a = next;
            next = next->ai_next;
            const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
            if (fd < 0) {
                lastError = systemError(errno);
                continue;
            }
            if (::connect(fd, a->ai_addr, a->ai_addrlen) == 0) {
                m_fd = fd;
                return Io::Done;
            }
            if (errno != EINPROGRESS) {
                lastError = systemError(errno);
                ::close(fd);
                continue;
            }
            attempts.pending.push_back({fd, POLLOUT, 0});
            nextStart = now + kNextAddressAfter;
            continue;
        }
        if (attempts.pending.empty())
            return fail(lastError);
        const int rcPoll = ::poll(attempts.pending.data(), attempts.pending.size(),
                                  msUntil(next ? std::min(deadline, nextStart) : deadline));
        if (rcPoll < 0 && errno != EINTR)
            return fail(systemError(errno));
        for (std::size_t i = 0; i < attempts.pending.size();) {
            if (!attempts.pending[i].revents) {
                ++i;
                continue;
            }
            int error = 0;
            socklen_t length = sizeof error;
            if (::getsockopt(attempts.pending[i].fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
                error = errno;
            if (error == 0) {
                m_fd = attempts.take(i);
                return Io::Done;
            }
            lastError = systemError(error);
            ::close(attempts.take(i));
            nextStart = Clock::now();
        }
    }
}

Io HttpStream::startTls(const QByteArray &host, Clock::time_point deadline) {
    ERR_clear_error();
    m_ssl = newConnection();
    if (!m_ssl)
        return fail(sslError("no TLS context"));
    SSL_set_fd(m_ssl, m_fd);
    if (isIpLiteral(host)) {
        // An address is checked against the certificate's IP entries; it is never sent as a server name.
        X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(m_ssl), host.constData());
    } else {
        SSL_set_tlsext_host_name(m_ssl, host.constData());
        SSL_set1_host(m_ssl, host.constData());
    }
    const auto refused = [this] {
        const long verified = SSL_get_verify_result(m_ssl);
        return verified == X509_V_OK ? std::optional<Io>()
                                     : fail(QStringLiteral("the server's certificate was not accepted: ") +
                                            QString::fromLatin1(X509_verify_cert_error_string(verified)));
    };
    for (;;) {
        ERR_clear_error();
        const int rc = SSL_connect(m_ssl);
        if (rc == 1)
            break;
        const Io io = afterSsl(rc, deadline);
        if (io == Io::Done)
            continue;
        if (const std::optional<Io> no = refused())
            return *no;
        return io == Io::End ? fail(QStringLiteral("the server closed the connection during the TLS handshake")) : io;
    }
    // The handshake fails on a certificate that does not verify; checked again so that nothing else can pass.
    return refused().value_or(Io::Done);
}

Io HttpStream::afterSsl(int rc, Clock::time_point deadline) {
    const int errorBefore = errno;
    switch (SSL_get_error(m_ssl, rc)) {
    case SSL_ERROR_WANT_READ:
        return waitReady(m_fd, POLLIN, deadline) ? Io::Done : Io::TimedOut;
    case SSL_ERROR_WANT_WRITE:
        return waitReady(m_fd, POLLOUT, deadline) ? Io::Done : Io::TimedOut;
    case SSL_ERROR_ZERO_RETURN:
        return Io::End;
    case SSL_ERROR_SYSCALL:
        if (ERR_peek_error() == 0)
            return errorBefore == 0 ? Io::End : fail(systemError(errorBefore));
        return fail(sslError("TLS failed"));
    default:
        return fail(sslError("TLS failed"));
    }
}

Io HttpStream::writeAll(const QByteArray &bytes, Clock::time_point deadline) {
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const std::size_t left = static_cast<std::size_t>(bytes.size() - sent);
        if (m_ssl) {
            ERR_clear_error();
            const int n =
                SSL_write(m_ssl, bytes.constData() + sent, static_cast<int>(std::min<std::size_t>(left, INT_MAX)));
            if (n > 0) {
                sent += n;
                continue;
            }
            const Io io = afterSsl(n, deadline);
            if (io != Io::Done)
                return io == Io::End ? fail(QStringLiteral("the server closed the connection")) : io;
            continue;
        }
        const ssize_t n = ::send(m_fd, bytes.constData() + sent, left, MSG_NOSIGNAL);
        if (n >= 0) {
            sent += n;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (!waitReady(m_fd, POLLOUT, deadline))
                return Io::TimedOut;
        } else if (errno != EINTR) {
            return fail(systemError(errno));
        }
    }
    return Io::Done;
}

Io HttpStream::readSome(char *into, std::size_t size, std::size_t &got, Clock::time_point deadline) {
    for (;;) {
        if (m_ssl) {
            ERR_clear_error();
            const int n = SSL_read(m_ssl, into, static_cast<int>(std::min<std::size_t>(size, INT_MAX)));
            if (n > 0) {
                got = static_cast<std::size_t>(n);
                return Io::Done;
            }
            const Io io = afterSsl(n, deadline);
            if (io != Io::Done)
                return io;
            continue;
        }
        const ssize_t n = ::recv(m_fd, into, size, 0);
        if (n > 0) {
            got = static_cast<std::size_t>(n);
            return Io::Done;
        }
        if (n == 0)
            return Io::End;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (!waitReady(m_fd, POLLIN, deadline))
                return Io::TimedOut;
        } else if (errno != EINTR) {
            return fail(systemError(errno));
        }
    }
}

} // namespace doza::net
