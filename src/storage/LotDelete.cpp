/*
 * Deletes a lot's rows from the databases of a work folder. A key shape decides which marker field
 * a table must have to be touched and which condition picks its rows, so no table names are
 * listed. Rows can be deleted from a single file in its own transaction, or from all files of a
 * lot together. In the second case every file is opened and changed first, and one joint commit
 * follows; a database error before that rolls all of them back.
 */
#include "storage/LotDelete.h"

#include <cmath>
#include <memory>
#include <vector>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "platform/db/Database.h"
#include "platform/db/DbUnitCommit.h"
#include "storage/MemoPriceDbs.h"
#include "storage/RegisterDb.h"

namespace doza {

namespace {

// Also thrown by deleteLotAsOneUnit, as a signal that a file could not be opened.
enum class Outcome { Missing, NotOpened, Done };

struct Statement {
    QString where;
    QVariantList params;
};

// The marker is a field name: a table without it holds no rows of this shape and is skipped. Each
// statement then runs on every table that has it.
struct ShapeInfo {
    QString marker;
    std::vector<Statement> statements;
};

// Outside values always go in as parameters: a lot number may hold an apostrophe.
ShapeInfo shapeInfo(const QVariantList &k, int shape) {
    // The key is read by position and converted to the type its column needs. QVariantList::value
    // gives an invalid QVariant past the end, so a short list does not cause an out-of-range
    // access.
    const auto num = [&](int i) { return QVariant(Nz_Num(k.value(i))); };
    const auto text = [&](int i) { return QVariant(Nz_Str(k.value(i))); };
    const QVariantList lot = {num(0), text(1), text(2), num(3), num(4)};
    const QString lotWhere = QStringLiteral(" WHERE 市区町村№ = ? AND 市区町村 = ? AND 標準宅地番号 = ?"
                                            " AND 標準宅地番号1 = ? AND 標準宅地番号2 = ?");
    switch (shape) {
    case keyShapeLot:
        return {QStringLiteral("標準宅地番号"), {{lotWhere, lot}}};
    // Uses only the last three parts of the lot key, without the municipality. A lot keyed (101,
    // "中央", "住", 3, 1) removes the 対象地 rows with 管理番号 "住", 番号１ 3 and 番号２ 1.
    case keyShapeComparison:
        return {QStringLiteral("管理番号"),
                {{QStringLiteral(" WHERE 管理番号 = ? AND 番号１ = ? AND 番号２ = ? AND 種類 = '対象地'"),
                  {text(2), num(3), num(4)}}}};
    // Removes the lot's own rows and also those of other lots that name it as their parent. Both
    // statements run on each marked table, so this shape suits only files whose tables have the 親
    // fields too.
    case keyShapeLotAndParent:
        return {QStringLiteral("標準宅地番号"),
                {{lotWhere, lot},
                 {QStringLiteral(" WHERE 親市区町村№ = ? AND 親市区町村 = ? AND 親標準宅地番号 = ?"
                                 " AND 親標準宅地番号1 = ? AND 親標準宅地番号2 = ?"),
                  lot}}};
    case keyShapeDrawing:
        return {QStringLiteral("F_NUMBER1"),
                {{QStringLiteral(" WHERE F_SIKUNO = ? AND F_SIKU = ? AND F_NUMBER1 = ? AND F_NUMBER2 = ?"
                                 " AND F_NUMBER3 = ?"),
                  lot}}};
    case keyShapeCase:
        return {QStringLiteral("管理１"), {{QStringLiteral(" WHERE 管理１ = ? AND 管理２ = ?"), {text(0), num(1)}}}};
    case keyShapeTargetLot:
        return {QStringLiteral("対象地番号"),
                {{QStringLiteral(" WHERE 対象地番号 = ? AND 対象地番号1 = ?"), {text(0), num(1)}}}};
    default:
        // An unknown shape gives an empty marker, for which deleteIn skips every table. Nothing is
        // deleted, yet deleteRows still reports Done.
        return {};
    }
}

// Holds a reference, so it must be declared after its Database: it is then destroyed first and
// closes a database that still exists.
struct CloseOnExit {
    Database &db;
    ~CloseOnExit() { DB_Close(db); }
};

// Opens no transaction of its own; the caller must have begun one, as several tables are changed
// one after the other.
void deleteIn(Database &db, const QVariantList &keys, int shape) {
    const ShapeInfo info = shapeInfo(keys, shape);
    for (const TableDef &t : db.TableDefs()) {
        if ((t.attributes & (dbSystemObject | dbHiddenObject)) != 0)
            continue;
        if (info.marker.isEmpty() || !t.field(info.marker))
            continue;
        for (const Statement &s : info.statements)
            db.Execute(QStringLiteral("DELETE * FROM [") + t.name + QLatin1Char(']') + s.where, s.params);
    }
}

Outcome deleteRows(const QString &path, const QVariantList &keys, int shape) {
    if (!FileExists(path))
        return Outcome::Missing;
    Database db;
    if (!DB_Open(db, path))
        return Outcome::NotOpened;
    // Covers every way out from here on. When an exception leaves the function, the rollback in
    // the handler comes first and the closing after it.
    CloseOnExit closer{db};
    db.BeginTrans();
    try {
        deleteIn(db, keys, shape);
        db.CommitTrans();
    } catch (...) {
        try {
            db.Rollback();
        } catch (...) {
        }
        throw;
    }
    return Outcome::Done;
}

struct CardResult {
    bool deleted = false;
    bool failed = false;
};

// Finds the card through the lot's record in SI_06.MDB, which is only read here. It therefore has
// to run while that record still exists.
CardResult deleteCard(const QString &workFolder, const QVariantList &lot) {
    CardResult result;
    const QString si06 = AddBackslash(workFolder) + QStringLiteral("SI_06.MDB");
    if (!FileExists(si06))
        return result;
    Database db;
    if (!DB_Open(db, si06)) {
        result.failed = true;
        return result;
    }
    CloseOnExit closer{db};
    Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    rs.SetIndex(QStringLiteral("IDX1"));
    rs.Seek(QStringLiteral("="), lot);
    // Only a record with 算定方法 1 names a card; in any other case nothing is deleted.
    if (rs.NoMatch() || Nz_Num(rs.Value(QStringLiteral("算定方法"))) != 1)
        return result;
    // Two values identify a card, and the rest pads the key to five. With 直管理 "A" and 直番号 3,
    // SI_S01.MDB loses the rows with 管理１ "A" and 管理２ 3, and SI_S01_H.MDB those with 対象地番号 "A" and
    // 対象地番号1 3.
    const QVariantList card = {Nz_Str(rs.Value(QStringLiteral("直管理"))), Nz_Num(rs.Value(QStringLiteral("直番号"))),
                               QVariant(), QVariant(), QVariant()};
    rs.Close();
    // Each of the two files is committed on its own here, unlike in deleteLotAsOneUnit.
    for (const auto &[name, shape] : {std::pair{"SI_S01.MDB", keyShapeCase}, {"SI_S01_H.MDB", keyShapeTargetLot}}) {
        if (deleteRows(AddBackslash(workFolder) + QLatin1String(name), card, shape) == Outcome::NotOpened)
            result.failed = true;
    }
    result.deleted = true;
    return result;
}

// The databases of a lot's deletion in their order, each with its shape; `treeCopy`: also the copy of the tree.
std::vector<std::pair<QString, int>> lotDeleteFiles(double shikuNo, bool treeCopy) {
    // The municipality number arrives as a double and is rounded to a whole number, because it
    // becomes part of the file names below.
    const long city = static_cast<long>(std::llround(shikuNo));
    std::vector<std::pair<QString, int>> files = {
        {RegisterDbFileName(city), keyShapeLot},
        {MemoPriceDbFileName(city, MemoPriceDb::M), keyShapeLot},
        {MemoPriceDbFileName(city, MemoPriceDb::K), keyShapeLot},
        {MemoPriceDbFileName(city, MemoPriceDb::S), keyShapeLot},
        {QStringLiteral("SI_04.MDB"), keyShapeLotAndParent},
    };
    if (treeCopy)
        files.emplace_back(QStringLiteral("SI_04_1.MDB"), keyShapeLotAndParent);
    // Padded to two digits, giving SI_05.MDB to SI_12.MDB.
    for (int n = 5; n <= 12; ++n)
        files.emplace_back(QStringLiteral("SI_%1.MDB").arg(n, 2, 10, QLatin1Char('0')), keyShapeLot);
    files.insert(files.end(), {{QStringLiteral("SI_14.MDB"), keyShapeLot},
                               {QStringLiteral("SI_HOSEI.MDB"), keyShapeComparison},
                               {QStringLiteral("SI_PAGE.MDB"), keyShapeLot},
                               {QStringLiteral("SI_00.MDB"), keyShapeLot},
                               {QStringLiteral("GenkyoMap.mdb"), keyShapeDrawing},
                               {QStringLiteral("SI_OPT_005.MDB"), keyShapeLot},
                               {QStringLiteral("SI_OPT_006.MDB"), keyShapeLot}});
    return files;
}

QVariantList lotKey(double shikuNo, const QString &shiku, const QString &lotNo, double lotNo1, double lotNo2) {
    return {shikuNo, shiku, lotNo, lotNo1, lotNo2};
}

bool deleteLotAsOneUnit(const QString &workFolder, const QVariantList &lot, bool treeCopy) {
    const double shikuNo = Nz_Num(lot.value(0));
    // Each file once, in the order of the deletion; all rolled back unless every one is written.
    std::vector<std::pair<QString, std::unique_ptr<Database>>> open;
    // Used on every handled failure. A rollback that fails is swallowed, so the remaining files
    // are still rolled back and closed.
    const auto rollBackAll = [&] {
        for (auto &[p, db] : open) {
            try {
                // A database whose transaction has already ended has nothing left to roll back.
                if (db->TransactionDepth() > 0)
                    db->Rollback();
            } catch (...) {
            }
            DB_Close(*db);
        }
        open.clear();
    };
    QString current;
    const auto handle = [&](const QString &path) -> Database * {
        current = path;
        // SI_06.MDB is asked for twice, for the card and again in the list. The second request
        // must get the same connection, so that both uses share one transaction.
        for (auto &[p, db] : open)
            if (p.compare(path, Qt::CaseInsensitive) == 0)
                return db.get();
        // A work folder need not hold every file; a missing one is skipped and does not count as a
        // failure.
        if (!FileExists(path))
            return nullptr;
        auto db = std::make_unique<Database>();
        if (!DB_Open(*db, path))
            throw Outcome::NotOpened;
        // The transaction begins before the database joins the list, so every entry of the list
        // has had one started.
        db->BeginTrans();
        open.emplace_back(path, std::move(db));
        return open.back().second.get();
    };
    try {
        // The card first: it is named by the lot's income approach record, deleted below.
        if (Database *si06 = handle(AddBackslash(workFolder) + QStringLiteral("SI_06.MDB"))) {
            Recordset rs = si06->OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
            rs.SetIndex(QStringLiteral("IDX1"));
            rs.Seek(QStringLiteral("="), lot);
            if (!rs.NoMatch() && Nz_Num(rs.Value(QStringLiteral("算定方法"))) == 1) {
                const QVariantList card = {Nz_Str(rs.Value(QStringLiteral("直管理"))),
                                           Nz_Num(rs.Value(QStringLiteral("直番号"))), QVariant(), QVariant(),
                                           QVariant()};
                rs.Close();
                for (const auto &[name, shape] :
                     {std::pair{"SI_S01.MDB", keyShapeCase}, {"SI_S01_H.MDB", keyShapeTargetLot}})
                    if (Database *db = handle(AddBackslash(workFolder) + QLatin1String(name)))
                        deleteIn(*db, card, shape);
            }
            rs.Close();
        }
        for (const auto &[name, shape] : lotDeleteFiles(shikuNo, treeCopy))
            if (Database *db = handle(AddBackslash(workFolder) + name))
                deleteIn(*db, lot, shape);
        // From here on an error concerns the commit of all files, so the error box no longer gets
        // the path of the last one handled.
        current.clear();
        std::vector<Database *> dbs;
        for (auto &[p, db] : open)
            dbs.push_back(db.get());
        CommitAsOneUnit(dbs);
        for (auto &[p, db] : open)
            DB_Close(*db);
        open.clear();
        return true;
    } catch (Outcome) {
        // No error box here, as DB_Open informs the user itself when a file cannot be opened.
        rollBackAll();
        return false;
    } catch (const DbError &e) {
        rollBackAll();
        ShowErrorBox(e, current);
        return false;
    }
}

} // namespace

// Returns false both for a missing file and for one that does not open. A failure while deleting
// is thrown to the caller after the rollback.
bool DeleteLotRows(const QString &path, const QVariant &key1, const QVariant &key2, const QVariant &key3,
                   const QVariant &key4, const QVariant &key5, int shape) {
    return deleteRows(path, {key1, key2, key3, key4, key5}, shape) == Outcome::Done;
}

bool Del_SI_06_S01_Card(const QString &workFolder, double shikuNo, const QString &shiku, const QString &lotNo,
                        double lotNo1, double lotNo2) {
    return deleteCard(workFolder, lotKey(shikuNo, shiku, lotNo, lotNo1, lotNo2)).deleted;
}

// Works on the current work file: its number, padded to four digits, names the folder, so 12 gives
// "0012" under dataFolder. SI_04_1.MDB is included.
bool DeleteLotEverywhere(const QString &dataFolder, double shikuNo, const QString &shiku, const QString &lotNo,
                         double lotNo1, double lotNo2) {
    const QString work =
        AddBackslash(dataFolder) + QStringLiteral("%1").arg(workFile().glFileNo, 4, 10, QLatin1Char('0'));
    return deleteLotAsOneUnit(work, lotKey(shikuNo, shiku, lotNo, lotNo1, lotNo2), true);
}

bool DeleteLotCompletely(const QString &workFolder, double shikuNo, const QString &shiku, const QString &lotNo,
                         double lotNo1, double lotNo2) {
    return deleteLotAsOneUnit(workFolder, lotKey(shikuNo, shiku, lotNo, lotNo1, lotNo2), false);
}

} // namespace doza
