/*
 * Rebuilds the factor grid of a work folder from SI_11.MDB into a newly created file, using
 * SI_04.MDB to find the grid column of each lot. Migrate_SI_11_To_SI_14 creates the target, copies
 * all lots in one transaction, carries a settings switch over and writes the date stamp last. That
 * stamp decides whether a later call has work to do, so a run that fails earlier is repeated from
 * the start. Pending events are processed between lots, and a flag turns away a second call made
 * meanwhile.
 */
#include "storage/MigrateSi11.h"

#include <QCoreApplication>
#include <cmath>

#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "platform/db/Database.h"
#include "storage/FactorDifferenceDbs.h"
#include "storage/SchemaVersion.h"

namespace doza {

namespace {

bool g_running = false;

// Resets the flag on every way out of the migration, exceptions included.
struct RunningGuard {
    RunningGuard() { g_running = true; }
    ~RunningGuard() { g_running = false; }
};

void letEventsRun() {
    // Without an application object there is no event processing to do, so the call is skipped.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

// The five placeholders are filled by position from the key list built in migrateLot. The same
// order serves addCell and the index seek, so a change of order must be made in all of them.
const QString kKeyWhere = QStringLiteral(" Where ((市区町村№ = ?) And (市区町村 = ?) And (標準宅地番号 = ?)"
                                         " And (標準宅地番号1 = ?) And (標準宅地番号2 = ?)) ");

// These are the target rows that Si11RowToSi14Row gives for source rows 16, 24, 35 and 43. Both
// places must change together.
bool isSumRow(int row) {
    return row == 3 || row == 19 || row == 36 || row == 55;
}

void addCell(Recordset &rs, const QVariantList &key, double column, double row, const QVariant &value) {
    static const QStringList keyFields = {QStringLiteral("市区町村№"), QStringLiteral("市区町村"),
                                          QStringLiteral("標準宅地番号"), QStringLiteral("標準宅地番号1"),
                                          QStringLiteral("標準宅地番号2")};
    rs.AddNew();
    for (int i = 0; i < keyFields.size(); ++i)
        rs.SetValue(keyFields[i], key[i]);
    rs.SetValue(QStringLiteral("№"), 2.0);
    rs.SetValue(QStringLiteral("列"), column);
    rs.SetValue(QStringLiteral("行"), row);
    // An invalid value means that the cell is written without touching 値, which keeps the field's
    // default.
    if (value.isValid())
        rs.SetValue(QStringLiteral("値"), value);
    rs.Update();
}

// One lot: its main row, then its breakdown rows as grid cells.
void migrateLot(Recordset &main11, Recordset &sub11, Database &db11, Database &db04, Recordset &main14,
                Recordset &sub14, Recordset &texts14) {
    const QVariantList key = {
        Nz_Num(main11.Value(QStringLiteral("市区町村№"))), Nz_Str(main11.Value(QStringLiteral("市区町村"))),
        Nz_Str(main11.Value(QStringLiteral("標準宅地番号"))), Nz_Num(main11.Value(QStringLiteral("標準宅地番号1"))),
        Nz_Num(main11.Value(QStringLiteral("標準宅地番号2")))};

    main14.AddNew();
    Dbc_ClearFields(main14);
    for (int i = 0; i < main11.FieldCount(); ++i) {
        const QVariant v = main11.Value(i);
        const QString name = main11.Field(i).name;
        // Null source values are skipped, so the target keeps what Dbc_ClearFields left there.
        // Fields the new table does not have are dropped.
        if (!v.isNull() && main14.FieldIndex(name) >= 0)
            main14.SetValue(name, v);
    }
    // Row 47 of the breakdown goes to a field of the main row. Si11RowToSi14Row has no target for
    // it, so the loop below does not copy it as a cell.
    sub11.Seek(QStringLiteral("="), key + QVariantList{47.0});
    if (!sub11.NoMatch())
        main14.SetValue(QStringLiteral("格差率合計２"), Nz_Num(sub11.Value(QStringLiteral("格差率１"))));
    main14.Update();

    Recordset tree =
        db04.OpenRecordset(QStringLiteral("SELECT * From 主テーブル") + kKeyWhere, RecordsetType::Snapshot, key);
    // A lot without an entry in SI_04.MDB keeps its main row, already written above, but gets no
    // grid cells.
    if (tree.IsEOF())
        return;
    // The column of the lot's texts: 3 for a parent, otherwise four columns per position. Position
    // 1 has its text in column 4 and its rates in 5 and 6; position 2 uses 8, 9 and 10.
    const double base =
        Nz_Num(tree.Value(QStringLiteral("親"))) == 1 ? 3 : 4 * Nz_Num(tree.Value(QStringLiteral("位置")));
    tree.Close();

    Recordset rows = db11.OpenRecordset(QStringLiteral("SELECT * From サブテーブル１") + kKeyWhere +
                                            QStringLiteral(" ORDER BY 行番号 "),
                                        RecordsetType::Snapshot, key);
    for (; !rows.IsEOF(); rows.MoveNext()) {
        const int row = Si11RowToSi14Row(Nz_Num(rows.Value(QStringLiteral("行番号"))));
        if (row < 0)
            continue;
        // Column 3 is the parent's, which gets texts but no rates.
        if (base != 3) {
            for (int k = 1; k <= 2; ++k) {
                const QVariant rate = rows.Value(QStringLiteral("格差率%1").arg(k));
                QVariant value = rate;
                // In a sum row 105 becomes 5 and 97 becomes -3. Other rows take the rate as it is.
                if (isSumRow(row)) // the sum rows hold the difference from 100; a rate of 0 leaves the default
                    value = Nz_Num(rate) > 0 ? QVariant(Nz_Num(rate) - 100) : QVariant();
                addCell(sub14, key, base + k, row, value);
            }
        }
        const QVariant number = rows.Value(QStringLiteral("データ２"));
        // The number in データ２ wins, written as text; only when it is 0 is データ１ used.
        const QString text = Nz_Num(number) == 0 ? Nz_Str(rows.Value(QStringLiteral("データ１"))) : Nz_Str(number);
        addCell(texts14, key, base, row, text);
    }
}

// The settings switch that follows the migrated grid: 617 is turned on where 186 was.
bool carrySettingOver(const QString &workFolder) {
    const QString path = AddBackslash(workFolder) + QStringLiteral("SI_SET_1.MDB");
    // No settings file means there is nothing to carry over, which counts as success. A file that
    // cannot be opened does not.
    if (!FileExists(path))
        return true;
    Database db;
    if (!DB_Open(db, path))
        return false;
    try {
        Recordset rs = db.OpenRecordset(QStringLiteral("数値テーブル"), RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        rs.Seek(QStringLiteral("="), 1.0, 186.0);
        // A setting 186 that is missing or not 1 leaves 617 as it is; nothing is ever turned off
        // here.
        if (!rs.NoMatch() && Nz_Num(rs.Value(QStringLiteral("データ"))) == 1) {
            rs.Seek(QStringLiteral("="), 1.0, 617.0);
            // A new row needs its two key fields filled in, while an existing one only has its
            // value replaced.
            if (rs.NoMatch()) {
                rs.AddNew();
                rs.SetValue(QStringLiteral("頁番号"), 1.0);
                rs.SetValue(QStringLiteral("インデックス番号"), 617.0);
            } else {
                rs.Edit();
            }
            rs.SetValue(QStringLiteral("データ"), 1.0);
            rs.Update();
        }
    } catch (...) {
        DB_Close(db);
        throw;
    }
    DB_Close(db);
    return true;
}

} // namespace

// Source rows 10 to 43 form four blocks, each ending with its sum row. In the target the sum row
// comes first: rows 10 to 15 become 4 to 9 and their sum row 16 becomes 3. Likewise 25 becomes 37,
// 34 becomes 46 and the sum row 35 becomes 36. Fractions and rows outside the blocks give -1,
// which the caller skips.
int Si11RowToSi14Row(double rowNo) {
    if (rowNo != std::floor(rowNo))
        return -1;
    const int r = static_cast<int>(rowNo);
    if (r == 16)
        return 3;
    if (r >= 10 && r <= 15)
        return r - 6;
    if (r == 24)
        return 19;
    if (r >= 17 && r <= 23)
        return r + 3;
    if (r == 35)
        return 36;
    if (r >= 25 && r <= 34)
        return r + 12;
    if (r == 43)
        return 55;
    if (r >= 36 && r <= 42)
        return r + 20;
    return -1;
}

bool Migrate_SI_11_To_SI_14(const QString &workFolder, const QString &fileName, const QString &date) {
    // Reached when an event handled during a running migration asks for another one. False here
    // means not done, not that the data failed.
    if (g_running)
        return false;
    const QString folder = AddBackslash(workFolder);
    if (!FileExists(folder + QStringLiteral("SI_11.MDB")))
        return true;
    // Stamps are compared as text, which follows time only while both have the same year-first
    // form with equal length.
    if (ReadSchemaStamp(workFolder, fileName) >= date)
        return true;
    RunningGuard running;

    const QString path14 = folder + fileName;
    // An existing target is deleted and not merged, so whatever it held is replaced by the data
    // from SI_11.MDB.
    if (FileExists(path14)) {
        KillIfExists(path14);
        letEventsRun();
    }
    Database db14, db11, db04;
    CreateDb_SI_14(PathNamePart(workFolder).toLong(), path14, db14);
    // The new file carries the program's stamp; until the grid is complete it must not count as migrated.
    WriteSchemaStamp(workFolder, fileName, QString());

    const auto closeAll = [&] {
        DB_Close(db14);
        DB_Close(db11);
        DB_Close(db04);
    };
    if (!DB_Open(db14, path14) || !DB_Open(db11, folder + QStringLiteral("SI_11.MDB")) ||
        !DB_Open(db04, folder + QStringLiteral("SI_04.MDB"))) {
        closeAll();
        return false;
    }
    // The recordsets are declared inside the try block, so they are destroyed before closeAll
    // closes their databases, on success and on failure alike.
    try {
        Recordset main11 = db11.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        main11.SetIndex(QStringLiteral("IDX1"));
        Recordset sub11 = db11.OpenRecordset(QStringLiteral("サブテーブル１"), RecordsetType::Table);
        sub11.SetIndex(QStringLiteral("IDX1"));
        Recordset main14 = db14.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        main14.SetIndex(QStringLiteral("IDX1"));
        Recordset sub14 = db14.OpenRecordset(QStringLiteral("サブテーブル"), RecordsetType::Table);
        sub14.SetIndex(QStringLiteral("IDX1"));
        Recordset texts14 = db14.OpenRecordset(QStringLiteral("サブテーブル２"), RecordsetType::Table);
        texts14.SetIndex(QStringLiteral("IDX1"));

        db14.BeginTrans(); // one commit for the whole new file
        for (; !main11.IsEOF(); main11.MoveNext()) {
            migrateLot(main11, sub11, db11, db04, main14, sub14, texts14);
            letEventsRun();
        }
        db14.CommitTrans();
    } catch (...) {
        // A failure of the rollback is swallowed so that the rethrow below still passes on the
        // first exception.
        try {
            if (db14.IsOpen() && db14.TransactionDepth() > 0)
                db14.Rollback();
        } catch (...) {
        }
        closeAll();
        throw;
    }
    closeAll();

    // On failure the grid is already committed but the date is not yet stamped, so the next call
    // builds the file again.
    if (!carrySettingOver(workFolder))
        return false;
    WriteSchemaStamp(workFolder, fileName, date);
    return true;
}

} // namespace doza
