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
#include <sys/stat.h>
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
    decltype(&::mdb_map_find_next) map_find_next = LAZY(mdb_map_find_next);
    decltype(&::mdb_open) open = LAZY(mdb_open);
    decltype(&::mdb_read_catalog) read_catalog = LAZY(mdb_read_catalog);
    decltype(&::mdb_read_columns) read_columns = LAZY(mdb_read_columns);
    decltype(&::mdb_read_pg) read_pg = LAZY(mdb_read_pg);
    decltype(&::mdb_read_table) read_table = LAZY(mdb_read_table);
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
#define mdb_map_find_next (mdbFunctions().map_find_next)
#define mdb_open (mdbFunctions().open)
#define mdb_read_catalog (mdbFunctions().read_catalog)
#define mdb_read_columns (mdbFunctions().read_columns)
#define mdb_read_pg (mdbFunctions().read_pg)
#define mdb_read_table (mdbFunctions().read_table)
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
// mark alone when the file or the table cannot be read, as a missing table is no damage, and another when
// the file shows damage the library would read past.
constexpr char kMarkHeader = 'H', kMarkRow = 'R', kMarkEnd = 'E', kMarkUnreadable = 'U', kMarkDamaged = 'D';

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

// Writes the header and every row the library gives (not the end mark); returns the number of rows.
qint64 writeRows(MdbTableDef *def, PipeWriter &out) {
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
    qint64 count = 0;
    while (mdb_fetch_row(def)) {
        ++count;
        out.putMark(kMarkRow);
        for (unsigned i = 0; i < n; ++i) {
            const int len = std::min(lengths[i], int(MDB_BIND_SIZE));
            out.putInt(len);
            if (len > 0)
                out.put(buffers[i].constData(), size_t(len));
        }
    }
    return count;
}

// --- what the library reads past without a word ---
// The library skips a row it cannot take apart, takes a row whose offset is damaged from wherever the offset
// points, and reads a table or a catalogue cut short as ending where the file ends. These checks see such
// damage on the pages a read goes through, before any row is handed back.

constexpr unsigned kRowOffsetMask = 0x1fff, kRowDeleted = 0x4000, kRowLookup = 0x8000;

unsigned get16(const unsigned char *p) {
    return unsigned(p[0]) | (unsigned(p[1]) << 8);
}
unsigned long get32(const unsigned char *p) {
    return (unsigned long)(get16(p)) | (unsigned long)(get16(p + 2)) << 16;
}

// Whether a row's layout agrees with its table: its column count, null mask, table of variable-column offsets
// and fixed columns all inside the row, and the offsets in order. The layout is the one the library takes
// apart (older files keep one byte per offset with a table of jumps past each 256 bytes).
bool rowAddsUp(const MdbTableDef *def, bool jet3, const unsigned char *p, int len) {
    const int countSize = jet3 ? 1 : 2;
    if (len <= countSize)
        return false;
    const int cols = jet3 ? p[0] : int(get16(p));
    if (cols == 0)
        return false;
    const int mask = (cols + 7) / 8;
    int fixedEnd = len - mask; // where the fixed columns must end
    int varCols = 0;
    if (def->num_var_cols > 0) {
        std::vector<int> offsets; // of each variable column, then where their data ends
        int tableAt = 0;          // where the table of offsets starts
        if (jet3) {
            const int countAt = len - mask - 1;
            if (countAt < countSize)
                return false;
            varCols = p[countAt];
            int jumps = (len - 1) / 256;
            const int last = countAt - jumps - 1;
            tableAt = last - varCols;
            if (tableAt < countSize)
                return false;
            if (tableAt / 256 < jumps) // the last jump is a filler
                --jumps;
            int used = 0;
            for (int i = 0; i <= varCols; ++i) {
                while (used < jumps && i == p[countAt - used - 1])
                    ++used;
                offsets.push_back(p[last - i] + used * 256);
            }
        } else {
            const int countAt = len - mask - 2;
            if (countAt < countSize)
                return false;
            varCols = int(get16(p + countAt));
            tableAt = countAt - 2 * (varCols + 1);
            if (tableAt < countSize)
                return false;
            for (int i = 0; i <= varCols; ++i)
                offsets.push_back(int(get16(p + countAt - 2 * (i + 1))));
        }
        if (varCols > cols || offsets.front() < countSize || offsets.back() > tableAt)
            return false;
        if (!std::is_sorted(offsets.begin(), offsets.end()))
            return false;
        fixedEnd = offsets.front();
    }
    int fixedLeft = cols - varCols;
    for (unsigned i = 0; i < def->num_cols && fixedLeft > 0; ++i) {
        const auto *col = static_cast<const MdbColumn *>(g_ptr_array_index(def->columns, i));
        if (!col->is_fixed)
            continue;
        --fixedLeft;
        if (countSize + col->fixed_offset + col->col_size > fixedEnd)
            return false;
    }
    return true;
}

// The rows the data pages of a table hold: those not deleted, and of them those reached from another row.
struct PageRows {
    qint64 live = 0, reached = 0;
};

// Whether a data page of the table holds together: its table of row offsets and every row inside the page
// and apart, each row adding up, and the free bytes it counts no fewer than lie between its offsets and rows.
bool dataPageAddsUp(const MdbHandle *mdb, const MdbTableDef *def, const unsigned char *pg, PageRows &count) {
    const int size = int(mdb->fmt->pg_size);
    const int at = mdb->fmt->row_count_offset;
    const int rows = int(get16(pg + at));
    const int headerEnd = at + 2 + 2 * rows;
    if (headerEnd > size)
        return false;
    const bool jet3 = mdb->f->jet_version == MDB_VER_JET3;
    int lowest = size;
    for (int i = 0; i < rows; ++i) {
        const unsigned raw = get16(pg + at + 2 + 2 * i);
        const int start = int(raw & kRowOffsetMask);
        lowest = std::min(lowest, start);
        if (raw & kRowDeleted)
            continue;
        // A row ends where the one before it starts.
        const int end = i == 0 ? size : int(get16(pg + at + 2 * i) & kRowOffsetMask);
        if (start < headerEnd || start >= end || end > size)
            return false;
        ++count.live;
        // A row flagged as reached through another has no layout this reader knows: only its place is checked.
        if (raw & kRowLookup)
            ++count.reached;
        else if (!rowAddsUp(def, jet3, pg + start, end - start))
            return false;
    }
    return int(get16(pg + 2)) >= lowest - headerEnd;
}

// Whether every page the table's map names is in the file and is a data page of the table that holds together.
// A page that is another table's data page is passed over as the library does; an empty page too.
bool tablePagesHold(MdbHandle *mdb, const MdbTableDef *def, qint64 filePages, PageRows &count) {
    const size_t size = size_t(mdb->fmt->pg_size);
    std::vector<unsigned char> page(size);
    gint32 pg = 0;
    while ((pg = mdb_map_find_next(mdb, def->usage_map, unsigned(def->map_sz), guint32(pg))) > 0) {
        if (pg >= filePages || mdb_read_pg(mdb, gulong(pg)) != ssize_t(size))
            return false;
        std::memcpy(page.data(), mdb->pg_buf, size);
        const unsigned long owner = get32(page.data() + 4);
        if (page[0] == MDB_PAGE_DATA && owner == def->entry->table_pg) {
            if (!dataPageAddsUp(mdb, def, page.data(), count))
                return false;
            continue;
        }
        if (std::all_of(page.begin(), page.end(), [](unsigned char c) { return c == 0; }))
            continue;
        // Another table's data page, or a page whose header no longer says what it is.
        if (page[0] != MDB_PAGE_DATA || owner == 0 || qint64(owner) >= filePages ||
            mdb_read_pg(mdb, owner) != ssize_t(size) || mdb->pg_buf[0] != MDB_PAGE_TABLE)
            return false;
    }
    return pg == 0; // below 0: a map the library cannot read
}

// Whether the pages of a table's definition and the page of its map are in the file: the library reads a
// definition or map cut off as another one.
bool definitionHeld(MdbHandle *mdb, unsigned long first, qint64 filePages) {
    const ssize_t size = mdb->fmt->pg_size;
    unsigned long pg = first;
    for (qint64 n = 0; n < filePages; ++n) {
        if (pg == 0 || qint64(pg) >= filePages || mdb_read_pg(mdb, pg) != size || mdb->pg_buf[0] != MDB_PAGE_TABLE)
            return false;
        if (pg == first && qint64(get32(mdb->pg_buf + mdb->fmt->tab_usage_map_offset) >> 8) >= filePages)
            return false;
        pg = get32(mdb->pg_buf + 4); // the next page of a long definition
        if (pg == 0)
            return true;
    }
    return false; // pages that lead round in a circle
}

// The table's definition and pages as the library reads them: a table has columns, and its data pages hold
// the rows its definition counts (with or without the rows reached through others, which one is not known).
bool tableHeld(MdbHandle *mdb, MdbCatalogEntry *entry, qint64 filePages, MdbTableDef *&def, PageRows &count) {
    if (!definitionHeld(mdb, entry->table_pg, filePages))
        return false;
    def = mdb_read_table(entry);
    if (!def || !mdb_read_columns(def) || def->num_cols == 0 || !tablePagesHold(mdb, def, filePages, count))
        return false;
    const qint64 stated = def->num_rows;
    return stated == count.live || stated == count.live - count.reached;
}

// The catalogue as the library reads it: its definition on page 2.
bool catalogueHeld(MdbHandle *mdb, qint64 filePages) {
    static MdbCatalogEntry entry; // the table definition keeps a pointer to it
    entry = {};
    entry.mdb = mdb;
    std::strcpy(entry.object_name, "MSysObjects");
    entry.object_type = MDB_TABLE;
    entry.table_pg = 2;
    MdbTableDef *def = nullptr;
    PageRows count;
    return tableHeld(mdb, &entry, filePages, def, count);
}

// Whether the file starts with the engine's signature (bytes 4 to 18), read without the library.
bool hasAccessSignature(const QByteArray &file, qint64 &size) {
    const int fd = ::open(file.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char head[19] = {};
    const ssize_t n = ::read(fd, head, sizeof head);
    struct stat st;
    size = ::fstat(fd, &st) == 0 ? qint64(st.st_size) : -1;
    ::close(fd);
    return n == ssize_t(sizeof head) &&
           (std::memcmp(head + 4, "Standard Jet DB", 15) == 0 || std::memcmp(head + 4, "Standard ACE DB", 15) == 0);
}

// The table of the catalogue of that name, ASCII letters in either case as the library matches names; null
// when there is none.
MdbCatalogEntry *catalogueEntry(MdbHandle *mdb, const QByteArray &table) {
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    for (unsigned i = 0; i < mdb->num_catalog; ++i) {
        auto *entry = static_cast<MdbCatalogEntry *>(g_ptr_array_index(mdb->catalog, i));
        const char *name = entry->object_name;
        if (entry->object_type == MDB_TABLE && std::strlen(name) == size_t(table.size()) &&
            std::equal(table.begin(), table.end(), name, [&](char a, char b) { return fold(a) == fold(b); }))
            return entry;
    }
    return nullptr;
}

enum class ChildOutcome { Written, Unreadable, Damaged };

ChildOutcome readTable(const QByteArray &file, const QByteArray &table, PipeWriter &out) {
    qint64 size = -1;
    const bool accessFile = hasAccessSignature(file, size);
    MdbHandle *mdb = mdb_open(file.constData(), MDB_NOFLAGS);
    // Nothing is freed: the process ends after this.
    if (!mdb)
        return accessFile ? ChildOutcome::Damaged : ChildOutcome::Unreadable;
    // The engine writes whole pages: a file that ends inside one was cut short.
    const qint64 pageSize = qint64(mdb->fmt->pg_size);
    if (size < pageSize || size % pageSize != 0)
        return ChildOutcome::Damaged;
    const qint64 pages = size / pageSize;
    mdb_set_date_fmt(mdb, kMdbDateFormat);
    mdb_set_shortdate_fmt(mdb, kMdbDateFormat);
    mdb_set_boolean_fmt_numbers(mdb);
    // A table the catalogue does not hold is no damage; a catalogue or table the file does not hold whole is.
    // The catalogue lists its own tables: one read as listing none is damaged too, and so is one naming a table
    // past the file's end (a file cut at a page).
    if (!catalogueHeld(mdb, pages) || !mdb_read_catalog(mdb, MDB_TABLE) || mdb->num_catalog == 0)
        return ChildOutcome::Damaged;
    for (unsigned i = 0; i < mdb->num_catalog; ++i)
        if (qint64(static_cast<MdbCatalogEntry *>(g_ptr_array_index(mdb->catalog, i))->table_pg) >= pages)
            return ChildOutcome::Damaged;
    MdbCatalogEntry *entry = catalogueEntry(mdb, table);
    if (!entry)
        return ChildOutcome::Unreadable;
    MdbTableDef *def = nullptr;
    PageRows count;
    if (!tableHeld(mdb, entry, pages, def, count))
        return ChildOutcome::Damaged;
    // The library passes over a row it cannot take apart; the rows reached through others may come with the
    // rows that reach them, as in the definition's count.
    const qint64 got = writeRows(def, out);
    const bool whole = got == count.live || got == count.live - count.reached;
    out.putMark(whole ? kMarkEnd : kMarkDamaged);
    return ChildOutcome::Written;
}

[[noreturn]] void readInChild(const QByteArray &file, const QByteArray &table, int fd) {
    PipeWriter out(fd);
    switch (readTable(file, table, out)) {
    case ChildOutcome::Written:
        break;
    case ChildOutcome::Unreadable:
        out.putMark(kMarkUnreadable);
        break;
    case ChildOutcome::Damaged:
        out.putMark(kMarkDamaged);
        break;
    }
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
    if (m == kMarkDamaged)
        return ChildRead::Damaged;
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
