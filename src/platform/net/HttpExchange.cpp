/*
 * Runs one blocking GET over its redirects and leaves the outcome in the shared Exchange. For each
 * address targetOf builds the request, a new HttpStream sends it, and a Reader feeds readHead and
 * then readBody, which picks the way to find the body's end. Waits are bounded by
 * Exchange::deadline(), which moves from the connect limit to the idle limit once lastPiece is
 * set. A failure's reason is passed up as text into HttpResponse::error. RunExchange stores the
 * result under the mutex first and only then signals the descriptor.
 */
#include "platform/net/HttpExchange.h"

#include <algorithm>
#include <sys/eventfd.h>
#include <unistd.h>

#include "platform/net/HttpStream.h"

namespace doza::net {

namespace {

// What servers have always seen from the program when it names no agent of its own.
constexpr char kDefaultUserAgent[] = "Mozilla/5.0";
// A chunk-size line, at most (the size and any extensions).
constexpr qsizetype kMaxChunkLine = 4096;

// What one hop needs; a redirect fills a new one, as host, port and request may all change.
struct Target {
    bool tls = false;
    QByteArray host; // as looked up: an IPv6 address without brackets, a name in ACE form
    int port = 0;
    QByteArray request;
};

// The request for a web address; false for any other.
bool targetOf(const QUrl &url, const HttpRequestOptions &options, Target &t) {
    if (!IsWebUrl(url))
        return false;
    t.tls = url.scheme().compare(u"https", Qt::CaseInsensitive) == 0;
    t.host = url.host(QUrl::FullyEncoded).toLatin1();
    t.port = url.port(t.tls ? 443 : 80);
    // The colons of a bare IPv6 address would look like a port separator: ::1 with port 8080
    // becomes [::1]:8080. The port is named only when the address itself gives one.
    QByteArray hostField = t.host.contains(':') ? '[' + t.host + ']' : t.host;
    if (url.port() != -1)
        hostField += ':' + QByteArray::number(url.port());
    QUrl path = url;
    QUrl::FormattingOptions format =
        QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment | QUrl::FullyEncoded;
    // The request line needs a path: an address of host and query alone asks for /?q=1.
    if (path.path().isEmpty())
        path.setPath(QStringLiteral("/"));
    else
        format |= QUrl::NormalizePathSegments;
    QByteArray agent = options.userAgent.isEmpty() ? QByteArray(kDefaultUserAgent) : options.userAgent;
    // A line break in the agent text would end its header early and turn the rest into further
    // headers.
    agent.replace('\r', ' ').replace('\n', ' ');
    // Connection: close: one request a connection, and a body without a length ends with it. No
    // Accept-Encoding: the body comes as the server holds it.
    t.request =
        "GET " + path.toEncoded(format) + " HTTP/1.1\r\nHost: " + hostField + "\r\nUser-Agent: " + agent + "\r\n";
    if (options.freshFromServer)
        t.request += "Cache-Control: no-cache\r\nPragma: no-cache\r\n";
    t.request += "Connection: close\r\n\r\n";
    return true;
}

// Other 3xx answers, such as 300 or 304, go to the caller as they are.
bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

struct Head {
    int status = 0;
    bool chunked = false;
    bool otherCoding = false; // a transfer coding without chunked last: the body ends with the connection
    // -1 means no length was given; parseLength accepts digits only, so a header cannot produce
    // it.
    qint64 contentLength = -1;
    QByteArray location;
};

// The answer's bytes as they come, with the exchange's deadlines on every wait.
class Reader {
public:
    // Keeps references, so the stream and the exchange must outlive the reader. Bytes before m_pos
    // are used up, those from it on are unread.
    Reader(HttpStream &stream, Exchange &x) : m_stream(stream), m_x(x) {}

    qsizetype available() const { return m_buffer.size() - m_pos; }
    // The pointer holds until the next fill, which shifts the buffer.
    const char *data() const { return m_buffer.constData() + m_pos; }
    // Moves the index without a check: n must not exceed available().
    void consume(qsizetype n) { m_pos += n; }

    // More bytes into the buffer. End when the server closed; a timeout or failure sets the reason.
    Io fill(QString &why) {
        // Dropping the used bytes here keeps the buffer from growing with the whole body.
        if (m_pos > 0) {
            m_buffer.remove(0, m_pos);
            m_pos = 0;
        }
        char chunk[16384];
        std::size_t got = 0;
        const Io io = m_stream.readSome(chunk, sizeof chunk, got, m_x.deadline());
        if (io == Io::Done) {
            m_buffer.append(chunk, static_cast<qsizetype>(got));
            // Bytes of the first head are not noted as pieces, so a head that trickles in must
            // still be complete by the connect deadline. exchange() makes the first note once that
            // head is parsed.
            if (m_x.lastPiece.load() != 0)
                m_x.notePiece();
        } else if (io == Io::TimedOut) {
            why = QString::fromLatin1(m_x.timeoutText());
        } else if (io == Io::Failed) {
            why = m_stream.error();
        }
        return io;
    }

    // One line up to its '\n' (without the line end), at most `limit` bytes.
    bool line(QByteArray &out, qsizetype limit, QString &why) {
        for (;;) {
            const qsizetype end = m_buffer.indexOf('\n', m_pos);
            if (end >= 0) {
                out = m_buffer.mid(m_pos, end - m_pos);
                if (out.endsWith('\r'))
                    out.chop(1);
                m_pos = end + 1;
                return true;
            }
            if (available() > limit) {
                why = QStringLiteral("a line of the answer is too long");
                return false;
            }
            if (!fillOrCutOff(why))
                return false;
        }
    }

    // As fill, an early end being a failure too.
    bool fillOrCutOff(QString &why) {
        const Io io = fill(why);
        // A timeout or failure already has its reason from fill; only End comes back without one.
        if (io == Io::End)
            why = QStringLiteral("the server closed the connection before the answer was complete");
        return io == Io::Done;
    }

private:
    HttpStream &m_stream;
    Exchange &m_x;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
};

bool parseLength(const QByteArray &text, qint64 &value) {
    const QByteArray t = text.trimmed();
    // Any 18-digit number fits a qint64, so the conversion below cannot overflow. Signs and lists
    // such as "10, 10" are refused.
    if (t.isEmpty() || t.size() > 18 || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    value = t.toLongLong();
    return true;
}

// The status line and headers of one answer; false with the reason when none came.
bool parseHead(const QByteArray &block, Head &h, QString &why) {
    const QList<QByteArray> lines = block.split('\n');
    const QByteArray statusLine = lines.value(0).trimmed();
    // "HTTP/1.1 200 OK"; the reason may be missing.
    const qsizetype space = statusLine.indexOf(' ');
    // In "HTTP/1.1 200 OK" the blank is at 8, the code at 9 to 11, and position 12 must be a blank
    // or the end, so "HTTP/1.1 2000" is refused. Without a blank, space is -1 and the check below
    // fails.
    const QByteArray code = statusLine.mid(space + 1, 3);
    if (!statusLine.startsWith("HTTP/") || space < 0 || code.size() != 3 ||
        !std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
        (statusLine.size() > space + 4 && statusLine[space + 4] != ' ')) {
        why = QStringLiteral("not an HTTP answer");
        return false;
    }
    h.status = code.toInt();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray &line = lines[i];
        const qsizetype colon = line.indexOf(':');
        // Lines without a name and continuation lines, which start with a blank or tab, are passed
        // over.
        if (colon <= 0 || line[0] == ' ' || line[0] == '\t')
            continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-length") {
            qint64 length = 0;
            // A repeated length is accepted when equal (10 and 10); 10 and 12 would leave the
            // body's end undecided.
            if (!parseLength(value, length) || (h.contentLength >= 0 && h.contentLength != length)) {
                why = QStringLiteral("the answer's length is damaged");
                return false;
            }
            h.contentLength = length;
        } else if (name == "transfer-encoding") {
            // The last coding decides how the body ends: "gzip, chunked" is read as chunks, "gzip"
            // alone up to the close.
            const QByteArray last = value.split(',').last().trimmed().toLower();
            h.chunked = last == "chunked";
            h.otherCoding = !h.chunked;
        } else if (name == "location" && h.location.isEmpty()) {
            h.location = value;
        }
    }
    return true;
}

// Reads one answer's status line and headers, passing over interim (1xx) answers.
bool readHead(Reader &in, Head &h, QString &why) {
    for (;;) {
        // A view without a copy; fill changes the buffer under it, so each round makes a new one.
        const QByteArray view = QByteArray::fromRawData(in.data(), in.available());
        // Compares only what has arrived: "HT" may still become an answer, while "SS" fails at
        // once instead of waiting for the deadline.
        if (!QByteArrayView("HTTP/").startsWith(view.left(5))) {
            why = QStringLiteral("not an HTTP answer");
            return false;
        }
        // Both forms of the empty line are looked for and the earlier one wins, as bytes of the
        // body may already be in the buffer and contain the other form.
        qsizetype end = view.indexOf("\n\r\n");
        qsizetype endLength = 3;
        const qsizetype bare = view.indexOf("\n\n");
        if (bare >= 0 && (end < 0 || bare < end)) {
            end = bare;
            endLength = 2;
        }
        if (end < 0 && view.size() > static_cast<qsizetype>(kMaxHeaderBytes)) {
            why = QStringLiteral("the answer's headers are too long");
            return false;
        }
        if (end < 0) {
            const Io io = in.fill(why);
            if (io == Io::End)
                why = QStringLiteral("the server closed the connection without an answer");
            if (io != Io::Done)
                return false;
            continue;
        }
        // The check above covers only a head whose end has not come; one read can bring the end
        // together with bytes beyond the limit.
        if (end + endLength > static_cast<qsizetype>(kMaxHeaderBytes)) {
            why = QStringLiteral("the answer's headers are too long");
            return false;
        }
        const QByteArray block(in.data(), end);
        in.consume(end + endLength);
        // parseHead only adds to the head, so fields of an interim answer would otherwise stay in
        // the final one.
        h = Head();
        if (!parseHead(block, h, why))
            return false;
        if (h.status >= 200 || h.status < 100)
            return true;
    }
}

// Appends to the body; false when that makes it longer than allowed.
bool addToBody(QByteArray &body, const char *data, qsizetype n, qint64 limit, QString &why) {
    if (body.size() + n > limit) {
        why = QString::fromLatin1(kTooLongText);
        return false;
    }
    body.append(data, n);
    return true;
}

// Exactly `n` bytes of the body; a length over the limit fails before any is read.
bool readBytes(Reader &in, qint64 n, QByteArray &body, qint64 limit, QString &why) {
    if (body.size() + n > limit) {
        why = QString::fromLatin1(kTooLongText);
        return false;
    }
    while (n > 0) {
        if (in.available() == 0 && !in.fillOrCutOff(why))
            return false;
        // Bytes beyond n stay in the reader: with n = 5 and 12 bytes waiting, 5 are taken and the
        // other 7 are left for the next chunk's line.
        const qsizetype take = static_cast<qsizetype>(std::min<qint64>(n, in.available()));
        body.append(in.data(), take);
        in.consume(take);
        n -= take;
    }
    return true;
}

// Each round takes a size line in hexadecimal, that many bytes and the line end after them.
// "1a;x=1" loses its extension, giving 0x1a = 26 bytes, and the line read next must be empty.
bool readChunked(Reader &in, QByteArray &body, qint64 limit, QString &why) {
    QByteArray line;
    for (;;) {
        if (!in.line(line, kMaxChunkLine, why))
            return false;
        const qsizetype extensions = line.indexOf(';');
        const QByteArray size = (extensions < 0 ? line : line.first(extensions)).trimmed();
        // Fifteen hexadecimal digits are 60 bits and fit a qint64. The conversion also takes a
        // minus sign, hence the check for n < 0.
        bool valid = !size.isEmpty() && size.size() <= 15;
        const qint64 n = valid ? size.toLongLong(&valid, 16) : 0;
        if (!valid || n < 0) {
            why = QStringLiteral("the answer's chunks are damaged");
            return false;
        }
        if (n == 0)
            break;
        // The limit holds for the sum of the chunks: with 999990 bytes read and a limit of
        // 1000000, a chunk of 20 is refused before its data is read.
        if (!readBytes(in, n, body, limit, why) || !in.line(line, kMaxChunkLine, why))
            return false;
        if (!line.isEmpty()) {
            why = QStringLiteral("the answer's chunks are damaged");
            return false;
        }
    }
    // Trailer fields up to the empty line.
    qsizetype trailers = 0;
    // Trailers are read and dropped, their total length being bounded. With none, the first line
    // is already the empty one.
    do {
        if (!in.line(line, kMaxChunkLine, why))
            return false;
        trailers += line.size();
        if (trailers > static_cast<qsizetype>(kMaxHeaderBytes)) {
            why = QStringLiteral("the answer's headers are too long");
            return false;
        }
    } while (!line.isEmpty());
    return true;
}

bool readToClose(Reader &in, QByteArray &body, qint64 limit, QString &why) {
    for (;;) {
        // Runs before the first fill because the read that completed the headers may have brought
        // the start of the body.
        if (!addToBody(body, in.data(), in.available(), limit, why))
            return false;
        in.consume(in.available());
        const Io io = in.fill(why);
        if (io == Io::End)
            return true;
        if (io != Io::Done)
            return false;
    }
}

// The order matters: 204 and 304 carry no body whatever their headers say, so waiting for one
// would be wrong, and a transfer coding takes precedence over a length.
bool readBody(Reader &in, const Head &h, QByteArray &body, qint64 limit, QString &why) {
    if (h.status == 204 || h.status == 304)
        return true;
    if (h.chunked)
        return readChunked(in, body, limit, why);
    if (h.otherCoding || h.contentLength < 0)
        return readToClose(in, body, limit, why);
    return readBytes(in, h.contentLength, body, limit, why);
}

// One exchange over its redirects.
HttpResponse exchange(Exchange &x) {
    HttpResponse out;
    QUrl url = x.url;
    // The count is tested before a redirect is followed, so at most kMaxRedirects + 1 requests are
    // sent.
    for (int redirects = 0;; ++redirects) {
        Target t;
        if (!targetOf(url, x.options, t)) {
            out.error = QStringLiteral("redirected to no web address");
            return out;
        }
        // Each hop gets its own connection and reader, since the request asks the server to close
        // after one answer; no bytes of a redirect's body reach the next hop.
        HttpStream stream;
        Io io = stream.open(x.lookup, t.host, t.port, t.tls, x.deadline());
        if (io == Io::Done)
            io = stream.writeAll(t.request, x.deadline());
        if (io != Io::Done) {
            out.error = io == Io::TimedOut ? QString::fromLatin1(x.timeoutText()) : stream.error();
            return out;
        }
        Reader in(stream, x);
        Head h;
        if (!readHead(in, h, out.error))
            return out;
        // Set on redirects too: when a later hop fails, the caller sees reached and the redirect's
        // status, with ok false.
        out.reached = true;
        out.status = h.status;
        x.status.store(h.status);
        x.notePiece();
        // A redirect status without a Location is treated as a plain answer and its body is read.
        if (isRedirect(h.status) && !h.location.isEmpty()) {
            if (redirects == kMaxRedirects) {
                out.error = QStringLiteral("too many redirects");
                return out;
            }
            // Location may be relative: "/b" received for a page "/a" keeps scheme and host and
            // changes only the path.
            const QUrl next = url.resolved(QUrl::fromEncoded(h.location));
            // Only the step down to http is refused here; a target that is no web address fails in
            // targetOf on the next round.
            if (t.tls && next.scheme().toLower() == u"http") {
                out.error = QStringLiteral("a redirect from https to http was refused");
                return out;
            }
            url = next;
            continue;
        }
        out.ok = readBody(in, h, out.body, x.options.maxBodyBytes, out.error);
        // Drops what came before the failure, so a partial body is never handed out.
        if (!out.ok)
            out.body.clear();
        return out;
    }
}

} // namespace

// Decides for the first address and for redirect targets alike; a file or mailto address ends the
// exchange.
bool IsWebUrl(const QUrl &url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

Exchange::~Exchange() {
    if (wakeFd >= 0)
        ::close(wakeFd);
}

Clock::time_point Exchange::deadline() const {
    const Clock::rep last = lastPiece.load();
    // The total deadline caps both phases: with an idle limit of 15 s, a piece at second 50 would
    // allow waiting until 65, but a total deadline at second 60 ends it there.
    const Clock::time_point phase =
        last == 0 ? connectDeadline
                  : Clock::time_point(Clock::duration(last)) + std::chrono::milliseconds(options.idleTimeoutMs);
    return std::min(phase, totalDeadline);
}

const char *Exchange::timeoutText() const {
    // Tested first, because a wait cut by the total deadline would otherwise be reported as a
    // connect or idle timeout.
    if (Clock::now() >= totalDeadline)
        return kTotalTimeoutText;
    return lastPiece.load() == 0 ? kConnectTimeoutText : kIdleTimeoutText;
}

void RunExchange(const std::shared_ptr<Exchange> &x) {
    HttpResponse result = exchange(*x);
    {
        // The result is moved in before finished is set, both under the lock, so whoever sees
        // finished while holding the mutex finds the whole result.
        std::lock_guard lock(x->mutex);
        x->result = std::move(result);
        x->finished = true;
    }
    // The caller may have stopped waiting; the descriptor lives as long as the exchange.
    const eventfd_t one = 1;
    // Written after the lock is released, so a woken waiter does not run into a mutex still held
    // here. An eventfd takes an 8-byte number, which is added to its counter.
    if (x->wakeFd >= 0) {
        [[maybe_unused]] const ssize_t n = ::write(x->wakeFd, &one, sizeof one);
    }
}

} // namespace doza::net
