#pragma once
// One save of a lot across the files it touches (register, price summary, approach records, drawings): each
// file is opened once, written inside a transaction, and all are committed as one unit only after every write
// succeeded (CommitAsOneUnit: a kill at any moment leaves every file old or every file new, settled at the next
// open). A failure anywhere rolls every file back, so the lot stays as it was.
//
// Scopes nest: a service that opens its own scope while a save is running joins the outer one (same open
// handle, since files are opened exclusively) and leaves the commit to it.
#include <QString>
#include <functional>
#include <map>
#include <memory>

#include "platform/db/Database.h"
#include "platform/db/DbUnitCommit.h"
#include "platform/db/Recordset.h"

namespace doza {

class LotTransaction {
public:
    LotTransaction();
    ~LotTransaction(); // rolls back and closes what was not committed
    LotTransaction(const LotTransaction &) = delete;
    LotTransaction &operator=(const LotTransaction &) = delete;

    // The open handle of the file, opened through DB_Open with a transaction begun on the first call. A missing
    // file is first made with `create` when given; without it, or when the opener refused the file (it has
    // told the user), null. Database errors while opening are thrown.
    Database *Open(const QString &path, const std::function<void(const QString &)> &create = {});
    // The same handle with no transaction begun yet, for a save that reads first and may find nothing to write:
    // Open on the file begins it. A file never begun is closed at the end with nothing committed.
    Database *OpenToRead(const QString &path);
    // A handle its owner keeps open (the rate wizard's case file) taken into the save: its transaction is begun here
    // and committed or rolled back with the other files; the handle stays open. Returns the handle the save writes.
    Database *Adopt(Database &db);
    // A table-type record set of an open file's table, kept open until the save ends, so a service called per
    // lot (the price summary in a list over all lots) seeks without reopening. Only for seek-and-write use:
    // whoever takes it next may move its current row.
    Recordset &Table(Database *db, const QString &table);
    // True when the file is already open in this save (or the outer one).
    bool IsOpen(const QString &path) const;

    // Commits every file of the outermost scope in the order opened and closes them; an inner scope does
    // nothing here and returns true. When the opener refused a file during the save (it has told the user, and
    // the service that wanted it went on without it), every file is rolled back instead and the result is
    // false: the lot is never saved in part. A commit that fails is thrown after every file, committed or not,
    // is rolled back.
    bool Commit();
    // Files that take their places with the commit, decided with the files (see CommitAsOneUnit); made only when
    // the commit is, and undone when it fails.
    void MoveAtCommit(UnitFileMoves moves);
    bool IsOutermost() const { return outer_ == nullptr; }
    // True while a scope lives: a store that opens its file itself joins the running save instead.
    static bool Running();
    // Tells one outermost save from every other (never reused), for what a service may remember for a save.
    long RunSerial() const;

private:
    struct File;
    Database *OpenFile(const QString &path, const std::function<void(const QString &)> &create, bool begin);
    LotTransaction *root();
    const LotTransaction *root() const;
    void RollbackAll();

    LotTransaction *outer_ = nullptr;
    std::vector<std::unique_ptr<File>> files_;
    bool done_ = false;
    long refusedAtStart_ = 0;
    long serial_ = 0;
    UnitFileMoves moves_;
};

struct LotKey;

// Runs `withRow` on the lot's row of 主テーブル in the file (null when the lot has none) inside a scope of its own,
// then commits; false, `withRow` not run, when the file is missing or the opener refused it.
bool WithLotRow(const QString &path, const LotKey &key, const std::function<void(Database &, Recordset *)> &withRow);

} // namespace doza
