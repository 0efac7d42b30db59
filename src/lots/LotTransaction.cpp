/*
 * Gathers the database files of one save under the outermost live scope and commits or rolls them
 * back together. Scopes form a chain through gCurrent: an inner scope finds the root and uses its
 * file list, so the same path yields the same handle at any depth. Opening or adopting a file adds
 * it to that list, Table caches record sets on it, and Commit or the destructor of the outermost
 * scope empties it. Scopes must end in the reverse order of their start, because each destructor
 * puts its outer scope back as the current one.
 */
#include "lots/LotTransaction.h"

#include <QDir>

#include "common/DbOpener.h"
#include "common/Paths.h"
#include "lots/LotKey.h"
#include "platform/db/DbError.h"
#include "platform/db/DbUnitCommit.h"
#include "platform/db/JetSql.h"

namespace doza {

namespace {
LotTransaction *gCurrent = nullptr;
long gSerial = 0;

QString SameFile(const QString &path) {
    // Two spellings of a path that differ in case or in redundant separators and dots give the
    // same key. A relative path is not made absolute, so it does not match the absolute form of
    // the same file.
    return QDir::cleanPath(path).toCaseFolded();
}
} // namespace

struct LotTransaction::File {
    QString key;
    Database db;
    bool begun = false;                  // its transaction is begun (OpenToRead leaves it for the first Open)
    bool adopted = false;                // its owner keeps it open
    std::map<QString, Recordset> tables; // folded table name -> open table record set

    void CloseTables() {
        for (auto &[name, rs] : tables)
            rs.Close();
        tables.clear();
    }
    void Close() {
        // An adopted file drops just this handle, since closing it is the owner's business.
        if (adopted)
            db = Database();
        else
            DB_Close(db);
    }
};

// The count of refused opens is noted at the start, so that Commit can tell whether one was added
// during the save.
LotTransaction::LotTransaction() : outer_(gCurrent), refusedAtStart_(DB_RefusedOpens()), serial_(++gSerial) {
    gCurrent = this;
}

bool LotTransaction::Running() {
    return gCurrent != nullptr;
}

long LotTransaction::RunSerial() const {
    return root()->serial_;
}

LotTransaction::~LotTransaction() {
    if (!done_ && IsOutermost())
        RollbackAll();
    gCurrent = outer_;
}

LotTransaction *LotTransaction::root() {
    LotTransaction *t = this;
    while (t->outer_)
        t = t->outer_;
    return t;
}

const LotTransaction *LotTransaction::root() const {
    const LotTransaction *t = this;
    while (t->outer_)
        t = t->outer_;
    return t;
}

bool LotTransaction::IsOpen(const QString &path) const {
    const QString key = SameFile(path);
    for (const auto &f : root()->files_)
        if (f->key == key)
            return true;
    return false;
}

Database *LotTransaction::Open(const QString &path, const std::function<void(const QString &)> &create) {
    return OpenFile(path, create, true);
}

Database *LotTransaction::OpenToRead(const QString &path) {
    return OpenFile(path, {}, false);
}

Database *LotTransaction::OpenFile(const QString &path, const std::function<void(const QString &)> &create,
                                   bool begin) {
    LotTransaction *r = root();
    const QString key = SameFile(path);
    for (const auto &f : r->files_)
        if (f->key == key) {
            // A file first opened for reading gets its transaction here, when the first caller
            // that means to write asks for it.
            if (begin && !f->begun) {
                f->db.BeginTrans();
                f->begun = true;
            }
            return &f->db;
        }
    if (!FileExists(path)) {
        if (!create)
            return nullptr;
        create(path);
        if (!FileExists(path))
            return nullptr;
    }
    auto file = std::make_unique<File>();
    file->key = key;
    if (!DB_Open(file->db, path))
        return nullptr;
    try {
        if (begin)
            file->db.BeginTrans();
    } catch (...) {
        DB_Close(file->db);
        throw;
    }
    file->begun = begin;
    // The list holds pointers to File, so the Database addresses handed out stay valid when the
    // list grows.
    r->files_.push_back(std::move(file));
    return &r->files_.back()->db;
}

Database *LotTransaction::Adopt(Database &db) {
    LotTransaction *r = root();
    const QString key = SameFile(db.Name());
    for (const auto &f : r->files_)
        if (f->key == key) {
            if (!f->begun) {
                f->db.BeginTrans();
                f->begun = true;
            }
            return &f->db;
        }
    auto file = std::make_unique<File>();
    file->key = key;
    file->db = db;
    file->adopted = true;
    file->db.BeginTrans();
    file->begun = true;
    r->files_.push_back(std::move(file));
    return &r->files_.back()->db;
}

Recordset &LotTransaction::Table(Database *db, const QString &table) {
    for (const auto &f : root()->files_) {
        // The file is found by the address of its handle, so db must be a pointer this save
        // returned; another handle to the same file ends in the InvalidObject error below.
        if (&f->db != db)
            continue;
        const QString name = FoldName(table);
        auto it = f->tables.find(name);
        if (it == f->tables.end())
            it = f->tables.emplace(name, db->OpenRecordset(table, RecordsetType::Table)).first;
        return it->second;
    }
    throw DbError::make(dberr::InvalidObject, table);
}

bool LotTransaction::Commit() {
    if (!IsOutermost())
        return true;
    // Set before the work, so the destructor does not roll back again after a refusal or a throw.
    done_ = true;
    if (DB_RefusedOpens() != refusedAtStart_) {
        RollbackAll();
        return false;
    }
    for (auto &f : files_)
        f->CloseTables();
    std::vector<Database *> written;
    // A file without a running transaction, such as one opened only to read, stays out of the unit
    // and is just closed below.
    for (auto &f : files_)
        if (f->db.TransactionDepth() > 0)
            written.push_back(&f->db);
    try {
        if (moves_.moves.empty())
            CommitAsOneUnit(written);
        else
            CommitAsOneUnit(written, moves_);
    } catch (...) {
        for (auto &f : files_)
            f->Close();
        files_.clear();
        throw;
    }
    for (auto &f : files_)
        f->Close();
    files_.clear();
    return true;
}

void LotTransaction::MoveAtCommit(UnitFileMoves moves) {
    root()->moves_ = std::move(moves);
}

void LotTransaction::RollbackAll() {
    // An error from one rollback is swallowed so that the remaining files are still rolled back
    // and closed; the destructor also runs this and must not throw.
    for (auto &f : files_) {
        f->CloseTables();
        try {
            if (f->db.TransactionDepth() > 0)
                f->db.Rollback();
        } catch (...) {
        }
        f->Close();
    }
    files_.clear();
}

bool WithLotRow(const QString &path, const LotKey &key, const std::function<void(Database &, Recordset *)> &withRow) {
    if (!FileExists(path))
        return false;
    LotTransaction scope;
    Database *db = scope.Open(path);
    if (!db)
        return false;
    Recordset rs = db->OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    const bool found = SeekLot(rs, key);
    withRow(*db, found ? &rs : nullptr);
    // Closed by hand before the commit, because the scope closes just the record sets taken
    // through Table.
    rs.Close();
    scope.Commit();
    return true;
}

} // namespace doza
