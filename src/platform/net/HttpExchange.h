#pragma once
// The program's own HTTP/1.1 client behind HttpClient: one GET over a socket (TLS through libssl for https),
// run on a worker thread while the caller waits in a local event loop. Only SocketHttpClient.cpp and the
// client's tests include this.
#include <atomic>
#include <memory>
#include <mutex>

#include "platform/net/HttpClient.h"
#include "platform/net/HttpWaits.h"

namespace doza::net {

// Redirects followed before the request fails.
inline constexpr int kMaxRedirects = 10;
// Status line and headers of one answer, at most.
inline constexpr std::size_t kMaxHeaderBytes = 64 * 1024;

// The reasons a wait ended, shared by the worker and the waiting caller so that both tell the same.
inline const char *const kConnectTimeoutText = "no answer within the connect time-out";
inline const char *const kIdleTimeoutText = "the answer stalled";
inline const char *const kTotalTimeoutText = "the answer took too long";
inline const char *const kTooLongText = "the answer is too long";

// One request, shared by the caller and its worker: the caller may stop waiting (a deadline passed while
// the name lookup still ran) and the worker then finishes on its own with nothing else left to touch.
struct Exchange {
    QUrl url;
    HttpRequestOptions options;
    NameLookup lookup = nullptr;
    Clock::time_point start;
    Clock::time_point connectDeadline; // until the first answer's headers
    Clock::time_point totalDeadline;

    // Set by the worker as it goes, read by the caller when it gives up first: the last status line, and when
    // the last piece of an answer came (headers or body; zero before the first headers).
    std::atomic<int> status{0};
    std::atomic<Clock::rep> lastPiece{0};

    // The deadline of the wait now: the connect time until the first headers, then the idle time after
    // the last piece; never past the total time.
    Clock::time_point deadline() const;
    // Why a wait that ended at deadline() ended.
    const char *timeoutText() const;
    void notePiece() { lastPiece.store(Clock::now().time_since_epoch().count()); }

    std::mutex mutex;
    bool finished = false; // under mutex
    HttpResponse result;   // under mutex, once finished
    int wakeFd = -1;       // eventfd the worker signals when finished; closed with the exchange

    ~Exchange();
};

// An http or https address with a host: the only kind the client fetches, and follows a redirect to.
bool IsWebUrl(const QUrl &url);

// Runs the whole exchange (redirects included) on the calling thread; every wait but the name lookup ends
// at the exchange's deadlines. Stores the result and signals wakeFd.
void RunExchange(const std::shared_ptr<Exchange> &exchange);

} // namespace doza::net
