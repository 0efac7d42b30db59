#include "platform/db/ForeignMdb.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mdbtools.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/modules/LazyLibrary.h"
#include "platform/msgbox/MsgBox.h"

namespace doza {

namespace {

// The library is opened by the first Access file read, in the parent: the child that reads only calls it.
constexpr const char *kLibMdb = "libmdb.so.3";
struct MdbFunctions {
#define LAZY(fn) reinterpret_cast<decltype(&::fn)>(LazyLibraryFunction(kLibMdb, #fn))
    decltype(&::mdb_bind_column) bind_column = LAZY(mdb_bind_column);
    decltype(&::mdb_fetch_row) fetch_row = LAZY(mdb_fetch_row);
    decltype(&::mdb_open) open = LAZY(mdb_open);
    decltype(&::mdb_read_catalog) read_catalog = LAZY(mdb_read_catalog);
    decltype(&::mdb_read_columns) read_columns = LAZY(mdb_read_columns);
    decltype(&::mdb_read_table_by_name) read_table_by_name = LAZY(mdb_read_table_by_name);
    decltype(&::mdb_rewind_table) rewind_table = LAZY(mdb_rewind_table);
    decltype(&::mdb_set_boolean_fmt_numbers) set_boolean_fmt_numbers = LAZY(mdb_set_boolean_fmt_numbers);
    decltype(&::mdb_set_date_fmt) set_date_fmt = LAZY(mdb_set_date_fmt);
    decltype(&::mdb_set_shortdate_fmt) set_shortdate_fmt = LAZY(mdb_set_shortdate_fmt);
#undef LAZY
};
const MdbFunctions &mdbFunctions() {
    static const MdbFunctions functions;
    return functions;
}
#define mdb_bind_column (mdbFunctions().bind_column)
#define mdb_fetch_row (mdbFunctions().fetch_row)
#define mdb_open (mdbFunctions().open)
#define mdb_read_catalog (mdbFunctions().read_catalog)
#define mdb_read_columns (mdbFunctions().read_columns)
#define mdb_read_table_by_name (mdbFunctions().read_table_by_name)
#define mdb_rewind_table (mdbFunctions().rewind_table)
#define mdb_set_boolean_fmt_numbers (mdbFunctions().set_boolean_fmt_numbers)
#define mdb_set_date_fmt (mdbFunctions().set_date_fmt)
#define mdb_set_shortdate_fmt (mdbFunctions().set_shortdate_fmt)

// How a column's text from the library becomes a value of this program's types.
enum class ColumnKind { Text, Number, Boolean, Date };

ColumnKind kindOf(int type) {
    switch (type) {
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
    case MDB_MONEY:
    case MDB_FLOAT:
    case MDB_DOUBLE:
    case MDB_NUMERIC:
        return ColumnKind::Number;
    case MDB_BOOL:
        return ColumnKind::Boolean;
    case MDB_DATETIME:
        return ColumnKind::Date;
    default:
        return ColumnKind::Text;
    }
}

// The library writes dates in this form (set on the handle; its own default has a two-digit year).
constexpr const char *kMdbDateFormat = "%Y-%m-%d %H:%M:%S";

QVariant toValue(ColumnKind kind, const QString &text) {
    switch (kind) {
    case ColumnKind::Number:
        return text.toDouble();
    case ColumnKind::Boolean:
        return text != QLatin1String("0");
    case ColumnKind::Date: {
        const QDateTime dt = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        return dt.isValid() ? QVariant(dt) : QVariant(text);
    }
    case ColumnKind::Text:
        break;
    }
    return text;
}

// --- the child's side: the library runs only here ---

// What the child writes to the pipe, in this machine's byte order: a header of the columns (name, kind), a
// row mark and each value's length and bytes (a length of 0 or less: Null) per row, then the end mark. One
// mark alone when the file or the table cannot be read, as a missing table is no damage.
constexpr char kMarkHeader = 'H', kMarkRow = 'R', kMarkEnd = 'E', kMarkUnreadable = 'U';

class PipeWriter {
public:
    explicit PipeWriter(int fd) : m_fd(fd) { m_buffer.reserve(kChunk); }
    void put(const void *data, size_t size) {
        m_buffer.append(static_cast<const char *>(data), qsizetype(size));
        if (m_buffer.size() >= kChunk)
            flush();
    }
    void putInt(qint32 v) { put(&v, sizeof v); }
    void putMark(char mark) { put(&mark, 1); }
    void flush() {
        const char *p = m_buffer.constData();
        qsizetype left = m_buffer.size();
        while (left > 0) {
            const ssize_t n = ::write(m_fd, p, size_t(left));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                _exit(3); // the parent gave up on this read
            p += n;
            left -= n;
        }
        m_buffer.clear();
    }

private:
    static constexpr qsizetype kChunk = 64 * 1024;
    int m_fd;
    QByteArray m_buffer;
};

qint64 pagesOfStatm(pid_t pid, int field) {
    char name[64];
    std::snprintf(name, sizeof name, "/proc/%d/statm", int(pid));
    const int fd = ::open(name, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    char text[128] = {};
    const ssize_t n = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (n <= 0)
        return -1;
    const char *p = text;
    for (int i = 0; i < field; ++i) {
        p = std::strchr(p, ' ');
        if (!p)
            return -1;
        ++p;
    }
    return std::strtoll(p, nullptr, 10) * qint64(sysconf(_SC_PAGESIZE));
}

// The bounds the kernel holds the child to, in case the parent cannot: its address space grows by at most
// `bytes`, its processor time is cut a little after the wall-clock bound, and it dies with the parent.
void limitChild(const ForeignMdbLimits &limits, pid_t parent) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent)
        _exit(4);
    const qint64 size = pagesOfStatm(getpid(), 0);
    if (size > 0) {
        const rlimit as{rlim_t(size + limits.bytes), rlim_t(size + limits.bytes)};
        setrlimit(RLIMIT_AS, &as);
    }
    const rlim_t seconds = rlim_t(limits.milliseconds / 1000 + 2);
    const rlimit cpu{seconds, seconds + 1};
    setrlimit(RLIMIT_CPU, &cpu);
    // A crash on a damaged file leaves no core file behind.
    const rlimit core{0, 0};
    setrlimit(RLIMIT_CORE, &core);
    // The library's warnings about a damaged file would flood the program's output.
    const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (null >= 0) {
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
    }
}

void writeRows(MdbTableDef *def, PipeWriter &out) {
    const unsigned n = def->num_cols;
    std::vector<QByteArray> buffers(n, QByteArray(MDB_BIND_SIZE, '\0'));
    std::vector<int> lengths(n, 0);
    out.putMark(kMarkHeader);
    out.putInt(qint32(n));
    for (unsigned i = 0; i < n; ++i) {
        auto *col = static_cast<MdbColumn *>(g_ptr_array_index(def->columns, i));
        const size_t len = std::strlen(col->name);
        out.putInt(qint32(len));
        out.put(col->name, len);
        out.putInt(qint32(kindOf(col->col_type)));
        mdb_bind_column(def, int(i) + 1, buffers[i].data(), &lengths[i]);
    }
    mdb_rewind_table(def);
    while (mdb_fetch_row(def)) {
        out.putMark(kMarkRow);
        for (unsigned i = 0; i < n; ++i) {
            const int len = std::min(lengths[i], int(MDB_BIND_SIZE));
            out.putInt(len);
            if (len > 0)
                out.put(buffers[i].constData(), size_t(len));
        }
    }
    out.putMark(kMarkEnd);
}

[[noreturn]] void readInChild(const QByteArray &file, const QByteArray &table, int fd) {
    PipeWriter out(fd);
    bool written = false;
    if (MdbHandle *mdb = mdb_open(file.constData(), MDB_NOFLAGS)) {
        mdb_set_date_fmt(mdb, kMdbDateFormat);
        mdb_set_shortdate_fmt(mdb, kMdbDateFormat);
        mdb_set_boolean_fmt_numbers(mdb);
        if (mdb_read_catalog(mdb, MDB_TABLE)) {
            QByteArray name = table;
            if (MdbTableDef *def = mdb_read_table_by_name(mdb, name.data(), MDB_TABLE)) {
                if (mdb_read_columns(def)) {
                    writeRows(def, out);
                    written = true;
                }
            }
        }
        // Nothing is freed: the process ends here.
    }
    if (!written)
        out.putMark(kMarkUnreadable);
    out.flush();
    _exit(0);
}

// --- the parent's side ---

// The child's output taken apart; false when it is cut short or malformed.
class PipeReader {
public:
    explicit PipeReader(const QByteArray &data) : m_data(data) {}
    bool mark(char &m) { return take(&m, 1); }
    bool integer(qint32 &v) { return take(&v, sizeof v); }
    bool bytes(qint32 len, const char *&p) {
        if (len < 0 || m_data.size() - m_pos < len)
            return false;
        p = m_data.constData() + m_pos;
        m_pos += len;
        return true;
    }

private:
    bool take(void *to, qsizetype size) {
        if (m_data.size() - m_pos < size)
            return false;
        std::memcpy(to, m_data.constData() + m_pos, size_t(size));
        m_pos += size;
        return true;
    }
    const QByteArray &m_data;
    qsizetype m_pos = 0;
};

enum class ChildRead { Ok, Unreadable, Damaged };

ChildRead decodeRows(const QByteArray &data, std::vector<QVariantMap> &rows) {
    PipeReader in(data);
    char m = 0;
    if (!in.mark(m))
        return ChildRead::Damaged;
    if (m == kMarkUnreadable)
        return ChildRead::Unreadable;
    qint32 n = 0;
    if (m != kMarkHeader || !in.integer(n) || n < 0)
        return ChildRead::Damaged;
    std::vector<QString> names(static_cast<size_t>(n));
    std::vector<ColumnKind> kinds(static_cast<size_t>(n));
    for (qint32 i = 0; i < n; ++i) {
        qint32 len = 0, kind = 0;
        const char *p = nullptr;
        if (!in.integer(len) || !in.bytes(len, p) || !in.integer(kind))
            return ChildRead::Damaged;
        names[size_t(i)] = QString::fromUtf8(p, len);
        kinds[size_t(i)] = ColumnKind(kind);
    }
    while (in.mark(m) && m == kMarkRow) {
        QVariantMap row;
        for (qint32 i = 0; i < n; ++i) {
            qint32 len = 0;
            const char *p = nullptr;
            if (!in.integer(len))
                return ChildRead::Damaged;
            if (len <= 0) {
                row.insert(names[size_t(i)], QVariant());
                continue;
            }
            if (!in.bytes(len, p))
                return ChildRead::Damaged;
            row.insert(names[size_t(i)], toValue(kinds[size_t(i)], QString::fromUtf8(p, len)));
        }
        rows.push_back(std::move(row));
    }
    return m == kMarkEnd ? ChildRead::Ok : ChildRead::Damaged;
}

ForeignMdbLimits &limitsInUse() {
    static ForeignMdbLimits limits;
    return limits;
}

void killChild(pid_t pid) {
    kill(pid, SIGKILL);
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
}

// Runs the read in a child and collects its output within the bounds. Damaged when the child was killed,
// crashed, ran past a bound or wrote something malformed.
ChildRead readBounded(const QByteArray &file, const QByteArray &table, QByteArray &data) {
    const ForeignMdbLimits limits = limitsInUse();
    // No process to read in says nothing about the file: read as not readable.
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return ChildRead::Unreadable;
    const pid_t parent = getpid();
    (void)mdbFunctions(); // the child must not open libraries
    const pid_t pid = fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return ChildRead::Unreadable;
    }
    if (pid == 0) {
        ::close(fds[0]);
        limitChild(limits, parent);
        readInChild(file, table, fds[1]);
    }
    ::close(fds[1]);
    const int fd = fds[0];
    QElapsedTimer clock;
    clock.start();
    // Under a sanitizer the address-space bound does not hold: the resident size is watched as well.
    const qint64 startResident = pagesOfStatm(pid, 1);
    qint64 lastCheck = 0;
    bool ended = false, within = true;
    char chunk[64 * 1024];
    while (!ended) {
        const qint64 elapsed = clock.elapsed();
        if (elapsed >= limits.milliseconds) {
            within = false;
            break;
        }
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, int(std::min<qint64>(50, limits.milliseconds - elapsed)));
        if (ready < 0 && errno != EINTR)
            break;
        if (ready > 0) {
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n == 0)
                ended = true;
            else if (n > 0)
                data.append(chunk, n);
            else if (errno != EINTR && errno != EAGAIN)
                break;
        }
        if (data.size() > limits.bytes) {
            within = false;
            break;
        }
        if (elapsed - lastCheck >= 50) {
            lastCheck = elapsed;
            const qint64 resident = pagesOfStatm(pid, 1);
            if (startResident > 0 && resident - startResident > limits.bytes) {
                within = false;
                break;
            }
            // A long read keeps the windows painted; input waits until it is done.
            if (elapsed >= 250 && QCoreApplication::instance() &&
                QThread::currentThread() == QCoreApplication::instance()->thread())
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    }
    ::close(fd);
    if (!ended || !within) {
        killChild(pid);
        return ChildRead::Damaged;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return ChildRead::Damaged;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ChildRead::Ok : ChildRead::Damaged;
}

// A file refused once is refused again at once while it stays as it was, without a second wait.
struct FileStamp {
    qint64 size = -1;
    QDateTime modified;
    bool operator==(const FileStamp &) const = default;
};

FileStamp stampOf(const QString &path) {
    const QFileInfo info(path);
    return {info.size(), info.lastModified()};
}

class AccessFileReader : public ForeignMdbReader {
public:
    bool ReadTable(const QString &path, const QString &table, std::vector<QVariantMap> &rows) override {
        rows.clear();
        if (!QFile::exists(path))
            return false;
        const QString key = QFileInfo(path).absoluteFilePath();
        const auto known = m_refused.constFind(key);
        if (known != m_refused.constEnd() && *known == stampOf(path)) {
            refuse(path);
            return false;
        }
        m_refused.remove(key);
        // Texts of the older file format are in the Japanese code page; newer files carry Unicode.
        if (!qEnvironmentVariableIsSet("MDB_JET3_CHARSET"))
            qputenv("MDB_JET3_CHARSET", "CP932");
        QByteArray data;
        ChildRead result = readBounded(QFile::encodeName(path), table.toUtf8(), data);
        if (result == ChildRead::Ok)
            result = decodeRows(data, rows);
        if (result == ChildRead::Ok)
            return true;
        rows.clear();
        if (result == ChildRead::Damaged) {
            m_refused.insert(key, stampOf(path));
            refuse(path);
        }
        return false;
    }

    bool Refused(const QString &path) override {
        const auto known = m_refused.constFind(QFileInfo(path).absoluteFilePath());
        return known != m_refused.constEnd() && *known == stampOf(path);
    }

private:
    static void refuse(const QString &path) { MsgBox(ForeignMdbDamagedMessage(path), vbExclamation); }

    QHash<QString, FileStamp> m_refused;
};

std::shared_ptr<ForeignMdbReader> &installed() {
    static std::shared_ptr<ForeignMdbReader> reader;
    return reader;
}

} // namespace

bool IsAccessFile(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // Bytes 4 to 18: the engine's signature.
    const QByteArray mark = f.read(19).mid(4);
    return mark == "Standard Jet DB" || mark == "Standard ACE DB";
}

ForeignMdbReader &foreignMdb() {
    static AccessFileReader access;
    if (const auto &r = installed())
        return *r;
    return access;
}

ForeignMdbLimits foreignMdbLimits() {
    return limitsInUse();
}

ForeignMdbLimits SetForeignMdbLimits(const ForeignMdbLimits &limits) {
    const ForeignMdbLimits previous = limitsInUse();
    limitsInUse() = limits;
    return previous;
}

QString ForeignMdbDamagedMessage(const QString &path) {
    return path + QStringLiteral(
                      "\n\nこのファイルは壊れているため読み込めませんでした。ファイルからは何も取り込んでいません。");
}

std::shared_ptr<ForeignMdbReader> SetForeignMdbReader(std::shared_ptr<ForeignMdbReader> reader) {
    std::shared_ptr<ForeignMdbReader> previous = installed();
    installed() = std::move(reader);
    return previous;
}

} // namespace doza
