#include "platform/db/DbUnitCommit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>

#include "platform/db/Database.h"
#include "platform/db/DbCore.h"
#include "platform/db/DbHeldJournals.h"

namespace doza {

namespace {

std::function<void(UnitCommitStage, size_t)> g_observer;

void Observe(UnitCommitStage stage, size_t n) {
    if (g_observer)
        g_observer(stage, n);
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
namespace {

QByteArray NewToken() {
    QByteArray bytes(16, '\0');
    QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
    return bytes.toHex();
}

// The main database's journal mode, lower case.
QByteArray JournalMode(sqlite3 *db) {
    sqlite3_stmt *s = nullptr;
    QByteArray mode;
    if (sqlite3_prepare_v2(db, "PRAGMA main.journal_mode", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        mode = QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(s, 0))).toLower();
    sqlite3_finalize(s);
    return mode;
}

// A file committed alone. A connection holding the engine's lock for good ends a commit by clearing the journal's
// header and flushing the journal once more; with the lock let go for the commit the engine deletes the journal
// instead, one flush fewer, as a shared connection does (the file's own lock still keeps every other open out). The
// lock is held for good again from the next read on.
void CommitAlone(Database &db) {
    DbCore *c = db.core();
    const bool letGo = c && c->db && c->exclusive && c->transDepth == 1 && JournalMode(c->db) == "delete";
    if (letGo)
        sqlite3_exec(c->db, "PRAGMA locking_mode=NORMAL", nullptr, nullptr, nullptr);
    try {
        db.CommitTrans();
    } catch (...) {
        if (letGo)
            sqlite3_exec(c->db, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
        throw;
    }
    if (letGo)
        sqlite3_exec(c->db, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
}

void CommitUnit(const std::vector<Database *> &dbs, const UnitFileMoves *moving) {
    std::vector<UnitFileMove> moves;
    if (moving)
        for (UnitFileMove m : moving->moves) {
            if (!QFileInfo::exists(m.to))
                m.aside.clear(); // nothing there to set aside
            moves.push_back(m);
        }
    const auto discard = moving ? moving->discard : std::function<void(const QString &)>();
    const auto removeStage = [&] {
        if (moving && !moving->stage.isEmpty())
            QDir(moving->stage).removeRecursively();
    };
    if (moves.empty() && dbs.size() <= 1) {
        for (Database *db : dbs)
            CommitAlone(*db);
        return;
    }
    if (dbs.empty()) { // nothing for a record to stand beside: the moves are all the unit does
        FinishFileMoves(moves, discard);
        removeStage();
        return;
    }
    InstallUnitCommitVfs();
    std::vector<UnitFile> files;
    for (Database *db : dbs) {
        DbCore *c = db->core();
        if (!c || !c->db || c->transDepth != 1)
            throw DbError::make(dberr::NoTransaction);
        // Only a rollback journal on disk can be held; a WAL or memory journal would commit the file alone.
        const QByteArray mode = JournalMode(c->db);
        if (mode != "delete" && mode != "truncate" && mode != "persist")
            throw DbError(dberr::CannotOpen,
                          QStringLiteral("ファイル '%1' は一括して保存できません（ジャーナル: %2）。")
                              .arg(c->path, QString::fromLatin1(mode)));
        files.push_back({db, c->path, QByteArray(sqlite3_db_filename(c->db, "main")) + "-journal"});
    }
    QString record, recordTmp, movesJournal;
    QStringList markers;
    bool moved = false;
    try {
        const auto writeMarkers = [&](const QByteArray &text, bool all) {
            QSet<QString> folders;
            for (const UnitFile &f : files) {
                if (!all && f.end == JournalEnd::None)
                    continue;
                markers << f.path + QLatin1String(kUnitMarkerSuffix);
                WriteDurably(markers.back(), text);
                if (!folders.contains(QFileInfo(f.path).absolutePath())) {
                    folders.insert(QFileInfo(f.path).absolutePath());
                    SyncFolderOf(f.path);
                }
            }
        };
        if (!moves.empty()) {
            // Before the first move every file leads to the journal of the moves, so the next open of any of
            // them puts the files back unless the record below came to be.
            record = files.front().path + QLatin1String(kUnitRecordSuffix);
            movesJournal = MovesJournalOf(record);
            const QByteArray token = NewToken();
            QStringList all;
            for (const UnitFile &f : files)
                all << f.path + QLatin1String(kUnitMarkerSuffix);
            writeMarkers(record.toUtf8() + '\n' + token, true);
            WriteDurably(movesJournal, MovesJournalText(token, moving->stage, all, moves));
            SyncFolderOf(movesJournal);
            moved = true;
            for (const UnitFileMove &m : moves) {
                if (!m.aside.isEmpty() && !QFile::rename(m.to, m.aside))
                    throw DbError::make(dberr::CannotOpen, m.to);
                if (!QFile::rename(m.from, m.to))
                    throw DbError::make(dberr::CannotOpen, m.to);
            }
            SyncFolderOf(moves.front().to);
            Observe(UnitCommitStage::FilesMoved, moves.size());
        }
        size_t changed = 0;
        for (UnitFile &f : files) {
            Hold(f.journal);
            f.db->CommitTrans();
            f.committed = true;
            f.end = HeldEnd(f.journal);
            if (f.end == JournalEnd::None) // nothing written: nothing to hold
                Release(f.journal);
            else
                f.header = ReadHead(QString::fromUtf8(f.journal), kJournalHeaderBytes);
            changed += f.end != JournalEnd::None;
            Observe(UnitCommitStage::FileCommitted, size_t(&f - files.data()));
        }
        // One changed file needs no record: ending its journal is its commit, as the engine's own. Moves need
        // one whatever changed.
        if (changed >= 2 || !moves.empty()) {
            if (moves.empty()) {
                // Beside a changed file: the next open of it has settled any earlier record of the same name.
                for (const UnitFile &f : files)
                    if (record.isEmpty() && f.end != JournalEnd::None)
                        record = f.path + QLatin1String(kUnitRecordSuffix);
                // Markers first, so that once the record exists every changed file leads to it.
                writeMarkers(record.toUtf8(), false);
            }
            recordTmp = record + QLatin1String(".tmp");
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
        // A file that cannot go back keeps its copy in the waiting folder.
        if (!moved || UndoFileMoves(moves).isEmpty())
            removeStage();
        if (!movesJournal.isEmpty())
            QFile::remove(movesJournal);
        for (const QString &m : std::as_const(markers))
            QFile::remove(m);
        throw;
    }
    for (UnitFile &f : files)
        if (Release(f.journal) != JournalEnd::None)
            FinishJournal(QString::fromUtf8(f.journal), f.end);
    if (!moves.empty()) {
        FinishFileMoves(moves, discard);
        removeStage();
        QFile::remove(movesJournal);
    }
    if (!record.isEmpty())
        QFile::remove(record);
    for (const QString &m : std::as_const(markers))
        QFile::remove(m);
}

} // namespace

void CommitAsOneUnit(const std::vector<Database *> &dbs) {
    CommitUnit(dbs, nullptr);
}

void CommitAsOneUnit(const std::vector<Database *> &dbs, const UnitFileMoves &moves) {
    CommitUnit(dbs, &moves);
}

} // namespace doza
