/*
 * Gives the steps of a lot's check one shared view of the work folder's files, the lot's summary
 * row and the case cards' value rows. A step passes its LotTransaction to ChainOpenFile, which
 * turns the name into a path, and ChainOpen answers from what the current save has already learned
 * or opens the file through the scope. ChainTable then supplies the table to seek in. Two
 * function-local statics carry state between calls: the run state, tied to the transaction's
 * serial, and the lot memo, which ChainLotRun sets and puts back.
 */
#include "lots/CheckChainSupport.h"

#include <QHash>
#include <QSet>

#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "lots/LotTransaction.h"
#include "lots/PriceSummary.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbText.h"

namespace doza {

Recordset *ChainTable(LotTransaction &scope, Database *db, const QString &table) {
    if (!db)
        return nullptr;
    return &scope.Table(db, table);
}

namespace {

// What a run remembers; cleared whenever another save is running.
struct RunState {
    long serial = -1;
    // Paths found missing while a caller's save was running. An outermost scope adds nothing here
    // or to `open`.
    QSet<QString> missing;
    QHash<QString, Database *> open; // by the path as asked for
    QHash<QString, QString> files;   // work-folder file name -> path
};

RunState &CurrentRun(const LotTransaction &scope) {
    static RunState state;
    // A different serial means another save, whose database pointers and missing files must not be
    // reused, so everything is dropped before the new serial is stored. The starting -1 stands for
    // no run yet.
    if (state.serial != scope.RunSerial()) {
        state = RunState{};
        state.serial = scope.RunSerial();
    }
    return state;
}

} // namespace

ChainLotMemo &chainLotMemo() {
    static ChainLotMemo memo;
    return memo;
}

// The earlier memo is kept and put back by the destructor, so runs may nest. The new one starts
// blank apart from its key, so areas read for another lot cannot reach this lot's total.
ChainLotRun::ChainLotRun(const LotKey &key) : saved_(chainLotMemo()) {
    ChainLotMemo fresh;
    fresh.active = true;
    fresh.key = key;
    chainLotMemo() = fresh;
}

ChainLotRun::~ChainLotRun() {
    chainLotMemo() = saved_;
}

void ChainUpdateSummary(LotTransaction &scope, const QString &screen, LotKey &key,
                        std::initializer_list<std::pair<const char *, double>> fields) {
    // The key is normalised first because both the comparison with the memo and the seek below use
    // its parts.
    key = LotKeyOfOwnMunicipality(key);
    ChainLotMemo &memo = chainLotMemo();
    const bool ours =
        memo.active && memo.key.lotNo == key.lotNo && memo.key.lotNo1 == key.lotNo1 && memo.key.lotNo2 == key.lotNo2;
    if (Recordset *rs = ChainTable(scope, ChainOpenFile(scope, QStringLiteral("SI_00.MDB")))) {
        if (SeekLot(*rs, key)) {
            bool same = true;
            for (const auto &[field, value] : fields) {
                const QVariant stored = rs->Value(QString::fromUtf8(field));
                // A null counts as different even when the new value is 0: Nz_Num would read both
                // as 0, and the row would keep its null. Values are compared exactly, without a
                // tolerance.
                if (stored.isNull() || Nz_Num(stored) != value) {
                    same = false;
                    break;
                }
            }
            // Finding the row is enough for the memo, whether or not its values match.
            if (ours)
                memo.summaryRow = true;
            if (same)
                return;
        }
    }
    // The values are passed by position, so the list must be in UpdateLotSummary's order. Two
    // fields give v = {a, b, 0, 0}; a fifth would be compared above but not passed on.
    double v[4] = {0, 0, 0, 0};
    int i = 0;
    for (const auto &field : fields)
        if (i < 4)
            v[i++] = field.second;
    UpdateLotSummary(screen, key, v[0], v[1], v[2], v[3]);
    if (ours)
        memo.summaryRow = true;
}

bool ChainFileExists(const QString &path) {
    // Inside a caller's save a file found missing stays missing for that save: a file made during it is
    // opened into it, which IsOpen sees first. A check on its own remembers nothing.
    LotTransaction scope;
    if (scope.IsOpen(path))
        return true;
    if (scope.IsOutermost())
        return FileExists(path);
    RunState &run = CurrentRun(scope);
    if (run.missing.contains(path))
        return false;
    const bool exists = FileExists(path);
    if (!exists)
        run.missing.insert(path);
    return exists;
}

Database *ChainOpen(LotTransaction &scope, const QString &path) {
    if (path.isEmpty())
        return nullptr;
    // The tests run from cheapest to dearest: the remembered handle, the files open in the save,
    // the remembered absence, and last the disk.
    RunState &run = CurrentRun(scope);
    if (Database *db = run.open.value(path))
        return db;
    // A file another service made through the save since it was found missing is open in it now.
    const bool open = scope.IsOpen(path);
    if (!open && run.missing.contains(path))
        return nullptr;
    if (!open && !FileExists(path)) {
        if (!scope.IsOutermost())
            run.missing.insert(path);
        return nullptr;
    }
    Database *db = scope.Open(path);
    if (db && !scope.IsOutermost())
        run.open.insert(path, db);
    return db;
}

namespace {
// The reference points into run.files, so nothing may be added to that hash while a caller still
// holds it. ChainOpen changes only `open` and `missing`.
const QString &RunFilePath(RunState &run, const QString &fileName) {
    auto it = run.files.constFind(fileName);
    if (it == run.files.cend())
        it = run.files.insert(fileName, LotFilePath(fileName));
    return *it;
}
} // namespace

Database *ChainOpenFile(LotTransaction &scope, const QString &fileName) {
    return ChainOpen(scope, RunFilePath(CurrentRun(scope), fileName));
}

bool ChainFileMissing(LotTransaction &scope, const QString &fileName) {
    RunState &run = CurrentRun(scope);
    const QString &path = RunFilePath(run, fileName);
    if (run.open.contains(path) || scope.IsOpen(path))
        return false;
    return run.missing.contains(path) || !FileExists(path);
}

QString FormatNo6(double value) {
    return VbFormat(value, QStringLiteral("######"));
}

double NumField(const Recordset &rs, const QString &field) {
    // The index is looked up first, so a field the table lacks is not asked for by name.
    const int i = rs.FieldIndex(field);
    return i < 0 ? 0.0 : Nz_Num(rs.Value(i));
}

QString TextField(const Recordset &rs, const QString &field) {
    const int i = rs.FieldIndex(field);
    return i < 0 ? QString() : Nz_Str(rs.Value(i));
}

void WriteValueRow(Recordset &rs, const QString &kanri1, double kanri2, double page, double valueNo,
                   const QVariant &value) {
    // The seek values follow the column order of the index that UseIndex1 selects. The key fields
    // are set only on a new row; a found row has just its 値 replaced.
    UseIndex1(rs);
    rs.Seek(QStringLiteral("="), QVariantList{kanri1, kanri2, page, valueNo});
    if (rs.NoMatch()) {
        rs.AddNew();
        rs.SetValue(QStringLiteral("管理１"), kanri1);
        rs.SetValue(QStringLiteral("管理２"), kanri2);
        rs.SetValue(QStringLiteral("頁番号"), page);
        rs.SetValue(QStringLiteral("値番号"), valueNo);
    } else {
        rs.Edit();
    }
    rs.SetValue(QStringLiteral("値"), value);
    rs.Update();
}

double ReadValueRow(Recordset &rs, const QString &kanri1, double kanri2, double page, double valueNo) {
    UseIndex1(rs);
    rs.Seek(QStringLiteral("="), QVariantList{kanri1, kanri2, page, valueNo});
    return rs.NoMatch() ? 0.0 : NumField(rs, QStringLiteral("値"));
}

double GetLotSummaryValue(const QString &field, const LotKey &key) {
    if (field.isEmpty() || key.IsEmpty())
        return 0;
    // The scope joins a running save or stands alone. Every exception ends as 0, so a caller
    // cannot tell a failed read from a stored 0.
    try {
        LotTransaction scope;
        Recordset *rs = ChainTable(scope, ChainOpenFile(scope, QStringLiteral("SI_00.MDB")));
        double value = 0;
        if (rs && SeekLot(*rs, key))
            value = NumField(*rs, field);
        scope.Commit();
        return value;
    } catch (...) {
        return 0;
    }
}

} // namespace doza
