/*
 * Keeps the rollback journals of chosen commits valid on disk until a unit of several files is
 * decided, and finishes or undoes a unit that was interrupted. A file layer over SQLite's default
 * one intercepts the delete, truncate or header clearing that ends a held journal, notes it in
 * g_held and reports success; FinishJournal can carry it out later. On disk, a marker beside a
 * database leads to the unit's record, and a readable record means the commit point was reached.
 * FinishInterruptedUnit follows that path, so it has to run before the engine opens the database
 * and rolls back from a journal still there.
 */
#include "platform/db/DbHeldJournals.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/db/DbError.h"
#include <sqlcipher/sqlite3.h>

namespace doza {

namespace {

// ---- The file layer: the default one, except that a held journal's end of commit is only noted.

std::mutex g_heldMutex;
// Looked up by the exact bytes of the path, so Hold needs the name the engine itself uses for the
// journal; under another spelling the journal would end as usual. Guarded by g_heldMutex.
std::map<std::string, JournalEnd> g_held; // journal path -> what its commit's end was

// True means the journal is held and its end is noted, and the caller must then skip the real
// operation. A file without a name is never held.
bool NoteHeldEnd(const char *journal, JournalEnd end) {
    if (!journal)
        return false;
    std::lock_guard lock(g_heldMutex);
    auto it = g_held.find(journal);
    if (it == g_held.end())
        return false;
    it->second = end;
    return true;
}

// Set once by InstallUnitCommitVfs before the layer is registered, and read without a lock
// afterwards.
sqlite3_vfs *g_base = nullptr;
sqlite3_vfs g_vfs;
sqlite3_io_methods g_methods;

// The engine allocates szOsFile bytes and sees them as an sqlite3_file, so base must stay the
// first member. The default layer's own file object lies directly behind this struct in the same
// block.
struct ShimFile {
    sqlite3_file base;
    sqlite3_file *real;
    const char *name; // valid until close, as the engine promises
    bool journal;
};

sqlite3_file *RealOf(sqlite3_file *f) {
    return reinterpret_cast<ShimFile *>(f)->real;
}

// Nothing is freed here: the engine owns the block that holds both file objects.
int ShimClose(sqlite3_file *f) {
    sqlite3_file *r = RealOf(f);
    return r->pMethods->xClose(r);
}
int ShimRead(sqlite3_file *f, void *buf, int n, sqlite3_int64 off) {
    return RealOf(f)->pMethods->xRead(RealOf(f), buf, n, off);
}
int ShimWrite(sqlite3_file *f, const void *buf, int n, sqlite3_int64 off) {
    auto *p = reinterpret_cast<ShimFile *>(f);
    // In persist mode a commit ends its journal by writing zeros over the header. A write
    // elsewhere, a longer one or one with a non-zero byte is journal content and has to reach the
    // disk.
    if (p->journal && off == 0 && n <= kJournalHeaderBytes) {
        const auto *b = static_cast<const unsigned char *>(buf);
        bool zero = true;
        for (int i = 0; i < n && zero; ++i)
            zero = b[i] == 0;
        // With SQLITE_OK the engine takes the commit as ended, while the header on disk can still
        // roll the file back.
        if (zero && NoteHeldEnd(p->name, JournalEnd::ClearHeader))
            return SQLITE_OK;
    }
    return p->real->pMethods->xWrite(p->real, buf, n, off);
}
int ShimTruncate(sqlite3_file *f, sqlite3_int64 size) {
    auto *p = reinterpret_cast<ShimFile *>(f);
    // Truncate mode ends a commit by cutting the journal to 0 bytes; other sizes pass through.
    if (p->journal && size == 0 && NoteHeldEnd(p->name, JournalEnd::Truncate))
        return SQLITE_OK;
    return p->real->pMethods->xTruncate(p->real, size);
}
int ShimSync(sqlite3_file *f, int flags) {
    return RealOf(f)->pMethods->xSync(RealOf(f), flags);
}
int ShimFileSize(sqlite3_file *f, sqlite3_int64 *size) {
    return RealOf(f)->pMethods->xFileSize(RealOf(f), size);
}
int ShimLock(sqlite3_file *f, int level) {
    return RealOf(f)->pMethods->xLock(RealOf(f), level);
}
int ShimUnlock(sqlite3_file *f, int level) {
    return RealOf(f)->pMethods->xUnlock(RealOf(f), level);
}
int ShimCheckReservedLock(sqlite3_file *f, int *out) {
    return RealOf(f)->pMethods->xCheckReservedLock(RealOf(f), out);
}
int ShimFileControl(sqlite3_file *f, int op, void *arg) {
    return RealOf(f)->pMethods->xFileControl(RealOf(f), op, arg);
}
int ShimSectorSize(sqlite3_file *f) {
    return RealOf(f)->pMethods->xSectorSize(RealOf(f));
}
int ShimDeviceCharacteristics(sqlite3_file *f) {
    return RealOf(f)->pMethods->xDeviceCharacteristics(RealOf(f));
}
// g_methods announces version 3 whatever the real file supports, so the shared memory and fetch
// calls check the real version before they touch its later members.
int ShimShmMap(sqlite3_file *f, int pg, int size, int extend, void volatile **pp) {
    sqlite3_file *r = RealOf(f);
    return r->pMethods->iVersion >= 2 ? r->pMethods->xShmMap(r, pg, size, extend, pp) : SQLITE_IOERR;
}
int ShimShmLock(sqlite3_file *f, int off, int n, int flags) {
    sqlite3_file *r = RealOf(f);
    return r->pMethods->iVersion >= 2 ? r->pMethods->xShmLock(r, off, n, flags) : SQLITE_IOERR;
}
void ShimShmBarrier(sqlite3_file *f) {
    sqlite3_file *r = RealOf(f);
    if (r->pMethods->iVersion >= 2)
        r->pMethods->xShmBarrier(r);
}
int ShimShmUnmap(sqlite3_file *f, int del) {
    sqlite3_file *r = RealOf(f);
    return r->pMethods->iVersion >= 2 ? r->pMethods->xShmUnmap(r, del) : SQLITE_OK;
}
// A null page with SQLITE_OK tells the engine that nothing is mapped, and it falls back to xRead.
int ShimFetch(sqlite3_file *f, sqlite3_int64 off, int n, void **pp) {
    sqlite3_file *r = RealOf(f);
    if (r->pMethods->iVersion >= 3)
        return r->pMethods->xFetch(r, off, n, pp);
    *pp = nullptr;
    return SQLITE_OK;
}
int ShimUnfetch(sqlite3_file *f, sqlite3_int64 off, void *p) {
    sqlite3_file *r = RealOf(f);
    return r->pMethods->iVersion >= 3 ? r->pMethods->xUnfetch(r, off, p) : SQLITE_OK;
}

int ShimOpen(sqlite3_vfs *, const char *name, sqlite3_file *f, int flags, int *outFlags) {
    auto *p = reinterpret_cast<ShimFile *>(f);
    p->real = reinterpret_cast<sqlite3_file *>(p + 1);
    p->name = name;
    // Marks the rollback journal of a main database; temporary and statement journals are not
    // marked, so their writes and truncations pass through.
    p->journal = name && (flags & SQLITE_OPEN_MAIN_JOURNAL);
    const int rc = g_base->xOpen(g_base, name, p->real, flags, outFlags);
    // The engine calls xClose even after a failed open if pMethods is set, so it is set just when
    // the real file has methods to close with.
    p->base.pMethods = p->real->pMethods ? &g_methods : nullptr;
    return rc;
}

// Delete mode ends a commit here. For a held journal the folder flush is skipped too;
// FinishJournal makes up for it.
int ShimDelete(sqlite3_vfs *, const char *name, int syncDir) {
    if (NoteHeldEnd(name, JournalEnd::Delete))
        return SQLITE_OK;
    return g_base->xDelete(g_base, name, syncDir);
}

} // namespace

// Holding a journal again resets its noted end to None.
void Hold(const QByteArray &journal) {
    std::lock_guard lock(g_heldMutex);
    g_held[journal.toStdString()] = JournalEnd::None;
}

// Stops the holding, so later operations on the journal reach the disk again. None can mean that
// the journal was not held or that its commit has not ended.
JournalEnd Release(const QByteArray &journal) {
    std::lock_guard lock(g_heldMutex);
    auto it = g_held.find(journal.toStdString());
    if (it == g_held.end())
        return JournalEnd::None;
    const JournalEnd end = it->second;
    g_held.erase(it);
    return end;
}

JournalEnd HeldEnd(const QByteArray &journal) {
    std::lock_guard lock(g_heldMutex);
    auto it = g_held.find(journal.toStdString());
    return it == g_held.end() ? JournalEnd::None : it->second;
}

// Writes the bytes into a new file and flushes it; throws on failure.
void WriteDurably(const QString &path, const QByteArray &bytes) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        throw DbError::make(dberr::CannotOpen, path);
    // A short write counts as a failure, as does a failed flush. The new folder entry is not
    // flushed here; SyncFolderOf does that.
    const bool ok = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok) {
        // A partly written file must not stay behind to be read as a whole one.
        QFile::remove(path);
        throw DbError::make(dberr::DiskFull, path);
    }
}

void SyncFolderOf(const QString &path) {
    const int fd = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Empty when the file cannot be opened, and shorter than asked when the file is.
QByteArray ReadHead(const QString &path, int bytes) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.read(bytes);
}

// Does what the engine would have done to end the journal's commit; failures leave it to the next open.
void FinishJournal(const QString &journal, JournalEnd end) {
    const QByteArray name = QFile::encodeName(journal);
    if (end == JournalEnd::Delete) {
        ::unlink(name.constData());
        // Until the folder is flushed, a power cut could bring the journal back, and the next open
        // would roll back a committed change.
        SyncFolderOf(journal);
        return;
    }
    const int fd = ::open(name.constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    if (end == JournalEnd::Truncate) {
        (void)::ftruncate(fd, 0);
    } else {
        // Values other than Delete and Truncate land here, None included, so callers test for None
        // first. Zeros over the header make the journal invalid while its length stays.
        static const char zeros[kJournalHeaderBytes] = {};
        (void)::pwrite(fd, zeros, kJournalHeaderBytes, 0);
    }
    ::fsync(fd);
    ::close(fd);
}

void InstallUnitCommitVfs() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Before the engine starts: a connection takes page buffers as it reads pages, instead of setting up
        // twenty at once. Most connections read a handful of pages, and the program opens several at every
        // start.
        sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0);
        // This lookup initialises the engine, after which sqlite3_config is refused; hence the
        // order.
        g_base = sqlite3_vfs_find(nullptr);
        // The copy keeps the default layer's other functions and its pAppData, so calls such as
        // xAccess go straight to it.
        g_vfs = *g_base;
        g_vfs.pNext = nullptr;
        g_vfs.zName = "doza-unit";
        // Room for ShimFile and the real file behind it, matching the p + 1 in ShimOpen.
        g_vfs.szOsFile = int(sizeof(ShimFile)) + g_base->szOsFile;
        g_vfs.xOpen = ShimOpen;
        g_vfs.xDelete = ShimDelete;
        g_methods = {3,
                     ShimClose,
                     ShimRead,
                     ShimWrite,
                     ShimTruncate,
                     ShimSync,
                     ShimFileSize,
                     ShimLock,
                     ShimUnlock,
                     ShimCheckReservedLock,
                     ShimFileControl,
                     ShimSectorSize,
                     ShimDeviceCharacteristics,
                     ShimShmMap,
                     ShimShmLock,
                     ShimShmBarrier,
                     ShimShmUnmap,
                     ShimFetch,
                     ShimUnfetch};
        // The 1 makes this the default layer: connections that name no other one go through it.
        sqlite3_vfs_register(&g_vfs, 1);
    });
}

namespace {

std::mutex g_notPutBackMutex;
// Filled by FinishInterruptedUnit and guarded by g_notPutBackMutex.
QStringList g_notPutBack;

// A path may contain tabs or line breaks, which separate the journal's fields and lines. Hex has
// neither: "ab" becomes "6162".
QByteArray Hex(const QString &text) {
    return text.toUtf8().toHex();
}
QString Unhex(const QByteArray &hex) {
    return QString::fromUtf8(QByteArray::fromHex(hex));
}
// lstat does not follow links, so a link whose target is gone still counts as existing.
bool Exists(const QString &path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}
// Replaces an existing target in one step, but fails between different file systems.
bool RenameOver(const QString &from, const QString &to) {
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

struct MovesJournal {
    QString stage;
    QStringList markers;
    std::vector<UnitFileMove> moves;
};

// False when there is none, or it is another unit's.
bool ReadMovesJournal(const QString &path, const QByteArray &token, MovesJournal &out) {
    QFile f(path);
    if (token.isEmpty() || !f.open(QIODevice::ReadOnly))
        return false;
    // Stays false until a T line carries the expected token. out may be partly filled even then,
    // so use it only when the result is true.
    bool ours = false;
    for (const QByteArray &line : f.readAll().split('\n')) {
        const QList<QByteArray> parts = line.split('\t');
        if (parts[0] == "T")
            ours = parts.size() == 2 && parts[1] == token;
        else if (parts[0] == "S" && parts.size() == 2)
            out.stage = Unhex(parts[1]);
        else if (parts[0] == "K" && parts.size() == 2)
            out.markers << Unhex(parts[1]);
        else if (parts[0] == "M" && parts.size() == 4)
            out.moves.push_back({Unhex(parts[1]), Unhex(parts[2]), Unhex(parts[3])});
    }
    return ours;
}

} // namespace

// A move from "a" to "b" with no aside is written as M, 61, 62 and an empty last field. The line
// still splits into the four parts ReadMovesJournal asks for.
QByteArray MovesJournalText(const QByteArray &token, const QString &stage, const QStringList &markers,
                            const std::vector<UnitFileMove> &moves) {
    QByteArray text = "T\t" + token + "\nS\t" + Hex(stage) + '\n';
    for (const QString &m : markers)
        text += "K\t" + Hex(m) + '\n';
    for (const UnitFileMove &m : moves)
        text += "M\t" + Hex(m.from) + '\t' + Hex(m.to) + '\t' + Hex(m.aside) + '\n';
    return text;
}

// Cuts by length without looking at the ending, so record must end with kUnitRecordSuffix.
QString MovesJournalOf(const QString &record) {
    return record.chopped(int(std::strlen(kUnitRecordSuffix))) + QLatin1String(kUnitMovesSuffix);
}

QStringList UndoFileMoves(const std::vector<UnitFileMove> &moves) {
    QStringList failed;
    // Last move first, since a later move may start where an earlier one ended. After a to b and b
    // to c, the file stands at c: going backwards takes it to b and then to a, while going
    // forwards would leave it at b.
    for (auto it = moves.rbegin(); it != moves.rend(); ++it) {
        // An aside that does not exist was never made or is already back, and nothing is done for
        // it.
        if (!it->aside.isEmpty()) {
            // Set aside (and perhaps replaced since): the old file goes back over whatever stands there.
            if (Exists(it->aside) && !RenameOver(it->aside, it->to))
                failed << QStringLiteral("%1（元のファイル: %2）").arg(it->to, it->aside);
        } else if (!Exists(it->from) && Exists(it->to) &&
                   (!QDir().mkpath(QFileInfo(it->from).absolutePath()) || !RenameOver(it->to, it->from))) {
            // Placed where nothing stood: back where it came from (a waiting copy, or a file a rename moves).
            failed << QStringLiteral("%1（元のファイル: %2）").arg(it->from, it->to);
        }
    }
    return failed;
}

// Continues from whatever stands on disk, so it can be repeated after a stop. An existing from
// means the move is still to be made; otherwise just the aside is left to discard.
void FinishFileMoves(const std::vector<UnitFileMove> &moves, const std::function<void(const QString &)> &discard) {
    for (const UnitFileMove &m : moves) {
        if (Exists(m.from)) {
            // An aside already there holds the old file, and must not be overwritten by what
            // stands at to now.
            if (!m.aside.isEmpty() && Exists(m.to) && !Exists(m.aside))
                RenameOver(m.to, m.aside);
            RenameOver(m.from, m.to);
        }
        if (!m.aside.isEmpty() && Exists(m.aside)) {
            if (discard)
                discard(m.aside);
            else
                QFile::remove(m.aside);
        }
    }
}

QStringList TakeUnitFilesNotPutBack() {
    std::lock_guard lock(g_notPutBackMutex);
    QStringList out;
    // Swapping under the lock empties the list, so a failure is reported once.
    out.swap(g_notPutBack);
    return out;
}

void FinishInterruptedUnit(const QString &path) {
    const QString marker = path + QLatin1String(kUnitMarkerSuffix);
    struct stat st {};
    if (::stat(QFile::encodeName(marker).constData(), &st) != 0)
        return;
    QFile m(marker);
    // The record's path, then (for a unit that moves files) its token.
    const QList<QByteArray> lines = m.open(QIODevice::ReadOnly) ? m.readAll().split('\n') : QList<QByteArray>();
    m.close();
    // An empty or unreadable marker gives an empty record path; the branches below are then
    // skipped and just the marker goes.
    const QString record = lines.isEmpty() ? QString() : QString::fromUtf8(lines[0]);
    const QByteArray token = lines.size() > 1 ? lines[1] : QByteArray();
    MovesJournal moves;
    const QString movesPath = record.isEmpty() ? QString() : MovesJournalOf(record);
    const bool hasMoves = !record.isEmpty() && ReadMovesJournal(movesPath, token, moves);
    QFile r(record);
    if (!record.isEmpty() && r.open(QIODevice::ReadOnly)) {
        // The unit reached its commit point: end every journal that is still the one the unit left.
        QStringList others;
        for (const QByteArray &line : r.readAll().split('\n')) {
            const QList<QByteArray> parts = line.split('\t');
            // Passes over incomplete lines, such as the empty piece after a final line break.
            if (parts.size() < 4)
                continue;
            others << QString::fromUtf8(parts[0]) + QLatin1String(kUnitMarkerSuffix);
            const auto end = JournalEnd(parts[2].toInt());
            const QString journal = QString::fromUtf8(parts[1]);
            const QByteArray header = QByteArray::fromHex(parts[3]);
            // The header tells whether this is still the unit's journal. One that is missing,
            // already ended or since reused does not match and is left alone, which also lets this
            // pass run twice.
            if (end != JournalEnd::None && !header.isEmpty() && ReadHead(journal, kJournalHeaderBytes) == header)
                FinishJournal(journal, end);
        }
        r.close();
        // The moves are the unit's too: finished before the record that decides them goes.
        if (hasMoves) {
            FinishFileMoves(moves.moves, {});
            if (!moves.stage.isEmpty())
                QDir(moves.stage).removeRecursively();
            QFile::remove(movesPath);
            others += moves.markers;
        }
        // The record goes once the journals and moves are done. Were it removed earlier, a stop in
        // between would make the rest look uncommitted and be rolled back.
        QFile::remove(record);
        SyncFolderOf(record);
        // Markers follow the flushed removal of the record; one that outlives it finds no record
        // and is simply cleared at the next opening.
        for (const QString &o : std::as_const(others))
            QFile::remove(o);
    } else if (hasMoves) {
        // Before the commit point: the files go back where they stood. One that cannot keeps its copy in the
        // waiting folder, and the opener names it.
        const QStringList failed = UndoFileMoves(moves.moves);
        // After a failure the folder stays, since it may hold the last copy of a file.
        if (failed.isEmpty() && !moves.stage.isEmpty())
            QDir(moves.stage).removeRecursively();
        if (!failed.isEmpty()) {
            std::lock_guard lock(g_notPutBackMutex);
            g_notPutBack += failed;
        }
        QFile::remove(movesPath);
        SyncFolderOf(movesPath);
        for (const QString &o : std::as_const(moves.markers))
            QFile::remove(o);
    } else if (!movesPath.isEmpty() && QFile::exists(movesPath)) {
        // Stopped while the journal of the moves was being written: no file had moved yet, the journal goes.
        QFile::remove(movesPath);
        SyncFolderOf(movesPath);
    }
    // Without the record the unit never reached its commit point: the engine rolls each file back from its
    // journal as it opens it. A record still being written when the run stopped never counted.
    if (!record.isEmpty())
        QFile::remove(record + QLatin1String(".tmp"));
    // Removed last: while the marker stands, the next opening comes back to this work.
    QFile::remove(marker);
}

} // namespace doza
