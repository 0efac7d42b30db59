#include "platform/net/HttpClient.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <climits>
#include <csignal>
#include <cstring>
#include <pthread.h>
#include <sys/eventfd.h>
#include <system_error>
#include <thread>

#include "platform/net/HttpExchange.h"

namespace doza {

namespace net {

namespace {

class SocketHttpClient : public HttpClient {
public:
    explicit SocketHttpClient(NameLookup lookup) : m_lookup(lookup) {}
    HttpResponse get(const QUrl &url, const HttpRequestOptions &options) override;

private:
    NameLookup m_lookup;
};

// A write to a connection the server has closed fails with EPIPE instead of ending the program (libssl
// writes to the socket itself, without MSG_NOSIGNAL).
void ignoreBrokenPipes() {
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
}

// Waits for the worker in a local event loop (windows repaint, user input waits) until it is done or the
// deadline that applies passes.
void waitFor(Exchange &x) {
    QEventLoop loop;
    QSocketNotifier woken(x.wakeFd, QSocketNotifier::Read);
    QObject::connect(&woken, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    for (;;) {
        {
            std::lock_guard lock(x.mutex);
            if (x.finished)
                return;
        }
        // The deadline moves as the answer comes.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(x.deadline() - Clock::now()).count();
        if (left <= 0)
            return;
        timer.start(static_cast<int>(std::min<long long>(left, INT_MAX)));
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
}

HttpResponse SocketHttpClient::get(const QUrl &url, const HttpRequestOptions &options) {
    HttpResponse out;
    if (!IsWebUrl(url)) {
        out.error = QStringLiteral("not a web address");
        return out;
    }
    if (!QCoreApplication::instance()) {
        out.error = QStringLiteral("no application event loop");
        return out;
    }

    const auto x = std::make_shared<Exchange>();
    x->url = url;
    x->options = options;
    x->lookup = m_lookup;
    x->start = Clock::now();
    x->connectDeadline = x->start + std::chrono::milliseconds(options.connectTimeoutMs);
    x->totalDeadline = x->start + std::chrono::milliseconds(options.totalTimeoutMs);
    x->wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (x->wakeFd < 0) {
        out.error = QStringLiteral("cannot wait for the answer: ") + QString::fromLocal8Bit(std::strerror(errno));
        return out;
    }
    try {
        // Detached: a name lookup has no time-out of its own, and the caller does not wait past its deadline.
        // The worker holds the exchange and touches nothing else of the caller.
        std::thread([x] {
            ignoreBrokenPipes();
            RunExchange(x);
        }).detach();
    } catch (const std::system_error &e) {
        out.error = QStringLiteral("cannot start the request: ") + QString::fromLocal8Bit(e.what());
        return out;
    }

    waitFor(*x);
    std::lock_guard lock(x->mutex);
    if (x->finished)
        return std::move(x->result);
    out.status = x->status.load();
    out.reached = out.status != 0;
    out.error = QString::fromLatin1(x->timeoutText());
    return out;
}

} // namespace

std::unique_ptr<HttpClient> MakeSocketHttpClient(NameLookup lookup) {
    return std::make_unique<SocketHttpClient>(lookup);
}

} // namespace net

} // namespace doza
