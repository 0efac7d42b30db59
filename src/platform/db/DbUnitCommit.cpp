#include "platform/db/DbUnitCommit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/db/DbCore.h"

namespace doza {

namespace {

constexpr int kHeaderBytes = 28; // the journal header the engine clears to end a commit
const char kMarkerSuffix[] = "-dozasave";
const char kRecordSuffix[] = "-dozacommit";

// What the engine did to end a held journal's commit, done later by FinishJournal.
enum class JournalEnd { None = 0, ClearHeader = 1, Truncate = 2, Delete = 3 };

// ---- The file layer: the default one, except that a held journal's end of commit is only noted.

std::mutex g_heldMutex;
std::map<std::string, JournalEnd> g_held; // journal path -> what its commit's end was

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

void Hold(const QByteArray &journal) {
    std::lock_guard lock(g_heldMutex);
    g_held[journal.toStdString()] = JournalEnd::None;
}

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

std::function<void(UnitCommitStage, size_t)> g_observer;

void Observe(UnitCommitStage stage, size_t n) {
    if (g_observer)
        g_observer(stage, n);
}

sqlite3_vfs *g_base = nullptr;
sqlite3_vfs g_vfs;
sqlite3_io_methods g_methods;

struct ShimFile {
    sqlite3_file base;
    sqlite3_file *real;
    const char *name; // valid until close, as the engine promises
    bool journal;
};

sqlite3_file *RealOf(sqlite3_file *f) {
    return reinterpret_cast<ShimFile *>(f)->real;
}

int ShimClose(sqlite3_file *f) {
    sqlite3_file *r = RealOf(f);
    return r->pMethods->xClose(r);
}
int ShimRead(sqlite3_file *f, void *buf, int n, sqlite3_int64 off) {
    return RealOf(f)->pMethods->xRead(RealOf(f), buf, n, off);
}
int ShimWrite(sqlite3_file *f, const void *buf, int n, sqlite3_int64 off) {
    auto *p = reinterpret_cast<ShimFile *>(f);
    if (p->journal && off == 0 && n <= kHeaderBytes) {
        const auto *b = static_cast<const unsigned char *>(buf);
        bool zero = true;
        for (int i = 0; i < n && zero; ++i)
            zero = b[i] == 0;
        if (zero && NoteHeldEnd(p->name, JournalEnd::ClearHeader))
            return SQLITE_OK;
    }
    return p->real->pMethods->xWrite(p->real, buf, n, off);
}
int ShimTruncate(sqlite3_file *f, sqlite3_int64 size) {
    auto *p = reinterpret_cast<ShimFile *>(f);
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
    p->journal = name && (flags & SQLITE_OPEN_MAIN_JOURNAL);
    const int rc = g_base->xOpen(g_base, name, p->real, flags, outFlags);
    p->base.pMethods = p->real->pMethods ? &g_methods : nullptr;
    return rc;
}

int ShimDelete(sqlite3_vfs *, const char *name, int syncDir) {
    if (NoteHeldEnd(name, JournalEnd::Delete))
        return SQLITE_OK;
    return g_base->xDelete(g_base, name, syncDir);
}

// ---- Files of the unit.

// Writes the bytes into a new file and flushes it; throws on failure.
void WriteDurably(const QString &path, const QByteArray &bytes) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        throw DbError::make(dberr::CannotOpen, path);
    const bool ok = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok) {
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
        SyncFolderOf(journal);
        return;
    }
    const int fd = ::open(name.constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    if (end == JournalEnd::Truncate) {
        (void)::ftruncate(fd, 0);
    } else {
        static const char zeros[kHeaderBytes] = {};
        (void)::pwrite(fd, zeros, kHeaderBytes, 0);
    }
    ::fsync(fd);
    ::close(fd);
}

struct UnitFile {
    Database *db = nullptr;
    QString path;       // the file as this layer names it (the markers go beside it)
    QByteArray journal; // the engine's journal path
    bool committed = false;
    JournalEnd end = JournalEnd::None;
    QByteArray header;
};

// One line per file: path, journal, how its commit ends, the journal's header (hex) when it has one.
QByteArray RecordText(const std::vector<UnitFile> &files) {
    QByteArray text;
    for (const UnitFile &f : files)
        text +=
            f.path.toUtf8() + '\t' + f.journal + '\t' + QByteArray::number(int(f.end)) + '\t' + f.header.toHex() + '\n';
    return text;
}

} // namespace

void SetUnitCommitObserver(std::function<void(UnitCommitStage, size_t)> observer) {
    g_observer = std::move(observer);
}

void InstallUnitCommitVfs() {
    static std::once_flag once;
    std::call_once(once, [] {
        g_base = sqlite3_vfs_find(nullptr);
        g_vfs = *g_base;
        g_vfs.pNext = nullptr;
        g_vfs.zName = "doza-unit";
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
        sqlite3_vfs_register(&g_vfs, 1);
    });
}

void CommitAsOneUnit(const std::vector<Database *> &dbs) {
    if (dbs.size() <= 1) {
        for (Database *db : dbs)
            db->CommitTrans();
        return;
    }
    InstallUnitCommitVfs();
    std::vector<UnitFile> files;
    for (Database *db : dbs) {
        DbCore *c = db->core();
        if (!c || !c->db || c->transDepth != 1)
            throw DbError::make(dberr::NoTransaction);
        // Only a rollback journal on disk can be held; a WAL or memory journal would commit the file alone.
        sqlite3_stmt *s = nullptr;
        QByteArray mode;
        if (sqlite3_prepare_v2(c->db, "PRAGMA main.journal_mode", -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            mode = QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(s, 0))).toLower();
        sqlite3_finalize(s);
        if (mode != "delete" && mode != "truncate" && mode != "persist")
            throw DbError(dberr::CannotOpen,
                          QStringLiteral("ファイル '%1' は一括して保存できません（ジャーナル: %2）。")
                              .arg(c->path, QString::fromLatin1(mode)));
        files.push_back({db, c->path, QByteArray(sqlite3_db_filename(c->db, "main")) + "-journal"});
    }
    QString record, recordTmp;
    QStringList markers;
    try {
        size_t changed = 0;
        for (UnitFile &f : files) {
            Hold(f.journal);
            f.db->CommitTrans();
            f.committed = true;
            f.end = HeldEnd(f.journal);
            if (f.end == JournalEnd::None) // nothing written: nothing to hold
                Release(f.journal);
            else
                f.header = ReadHead(QString::fromUtf8(f.journal), kHeaderBytes);
            changed += f.end != JournalEnd::None;
            Observe(UnitCommitStage::FileCommitted, size_t(&f - files.data()));
        }
        // One changed file needs no record: ending its journal is its commit, as the engine's own.
        if (changed >= 2) {
            // Beside a changed file: the next open of it has settled any earlier record of the same name.
            for (const UnitFile &f : files)
                if (record.isEmpty() && f.end != JournalEnd::None)
                    record = f.path + QLatin1String(kRecordSuffix);
            recordTmp = record + QLatin1String(".tmp");
            // Markers first, so that once the record exists every changed file leads to it.
            QSet<QString> folders;
            for (const UnitFile &f : files) {
                if (f.end == JournalEnd::None)
                    continue;
                markers << f.path + QLatin1String(kMarkerSuffix);
                WriteDurably(markers.back(), record.toUtf8());
                if (!folders.contains(QFileInfo(f.path).absolutePath())) {
                    folders.insert(QFileInfo(f.path).absolutePath());
                    SyncFolderOf(f.path);
                }
            }
            // The commit point: from here on the next open completes the unit.
            WriteDurably(recordTmp, RecordText(files));
            if (::rename(QFile::encodeName(recordTmp).constData(), QFile::encodeName(record).constData()) != 0)
                throw DbError::make(dberr::CannotOpen, record);
            SyncFolderOf(record);
            Observe(UnitCommitStage::RecordWritten, files.size());
        }
    } catch (...) {
        if (!record.isEmpty()) {
            QFile::remove(recordTmp);
            QFile::remove(record);
        }
        for (UnitFile &f : files) {
            try {
                if (f.committed && HeldEnd(f.journal) != JournalEnd::None)
                    ReopenToRollBack(*f.db->core(), [&] { Release(f.journal); });
                else if (!f.committed && f.db->TransactionDepth() > 0)
                    f.db->Rollback();
            } catch (...) {
            }
            Release(f.journal);
        }
        for (const QString &m : std::as_const(markers))
            QFile::remove(m);
        throw;
    }
    for (UnitFile &f : files)
        if (Release(f.journal) != JournalEnd::None)
            FinishJournal(QString::fromUtf8(f.journal), f.end);
    if (!record.isEmpty())
        QFile::remove(record);
    for (const QString &m : std::as_const(markers))
        QFile::remove(m);
}

void FinishInterruptedUnit(const QString &path) {
    const QString marker = path + QLatin1String(kMarkerSuffix);
    struct stat st {};
    if (::stat(QFile::encodeName(marker).constData(), &st) != 0)
        return;
    QFile m(marker);
    const QString record = m.open(QIODevice::ReadOnly) ? QString::fromUtf8(m.readAll()) : QString();
    m.close();
    QFile r(record);
    if (!record.isEmpty() && r.open(QIODevice::ReadOnly)) {
        // The unit reached its commit point: end every journal that is still the one the unit left.
        QStringList others;
        for (const QByteArray &line : r.readAll().split('\n')) {
            const QList<QByteArray> parts = line.split('\t');
            if (parts.size() < 4)
                continue;
            others << QString::fromUtf8(parts[0]) + QLatin1String(kMarkerSuffix);
            const auto end = JournalEnd(parts[2].toInt());
            const QString journal = QString::fromUtf8(parts[1]);
            const QByteArray header = QByteArray::fromHex(parts[3]);
            if (end != JournalEnd::None && !header.isEmpty() && ReadHead(journal, kHeaderBytes) == header)
                FinishJournal(journal, end);
        }
        r.close();
        QFile::remove(record);
        SyncFolderOf(record);
        for (const QString &o : std::as_const(others))
            QFile::remove(o);
    }
    // Without the record the unit never reached its commit point: the engine rolls each file back from its
    // journal as it opens it.
    QFile::remove(marker);
}

} // namespace doza
