#pragma once
// Two work folders of one data folder for the lot-merge tests and the process the kill test stops: row 1 the
// source with three lots of two municipalities, row 2 the target holding one of them with other values.
#include <QDir>
#include <QStringList>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "lots/LotKey.h"
#include "storage/FactorDifferenceDbs.h"
#include "storage/MemoPriceDbs.h"
#include "storage/PriceSummaryDb.h"
#include "storage/RegisterDb.h"
#include "storage/SalesComparisonDb.h"

namespace doza::mergetest {

inline const LotKey kLotA{203, QStringLiteral("東町"), QStringLiteral("A"), 1, 0};
inline const LotKey kLotB{203, QStringLiteral("東町"), QStringLiteral("B"), 0, 0};
inline const LotKey kLotC{5, QStringLiteral("西村"), QStringLiteral("C"), 2, 3};

inline QString Work(const QString &data, int row) {
    return data + QStringLiteral("/%1").arg(row, 4, 10, QLatin1Char('0'));
}

inline void Exec(const QString &file, const QString &sql, const QVariantList &params = {}) {
    WithOpenDatabase(file, [&](Database &d) { d.Execute(sql, params); });
}

inline QVariantList KeyAnd(const LotKey &k, const QVariantList &more) {
    return k.Values() + more;
}

inline const QString kKeyCols = QStringLiteral("市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２");

// Source: price summary, registers of 203 and 005 (with their サブテーブル rows), sales comparison with grid
// cells. Target: the price summary and the register 203 with lot A under other values.
inline void MakeFolders(const QString &data) {
    folders().gszDataPath = data;
    const QString s = Work(data, 1), t = Work(data, 2);
    QDir().mkpath(s);
    QDir().mkpath(t);
    Database db;
    CreateDb_SI_00(1, s + "/SI_00.MDB", db);
    CreateDb_H(1, s + "/" + RegisterDbFileName(203), db, RegisterDbFileName(203), false);
    CreateDb_H(1, s + "/" + RegisterDbFileName(5), db, RegisterDbFileName(5), false);
    CreateDb_SI_05(1, s + "/SI_05.MDB", db);
    int i = 0;
    for (const LotKey &k : {kLotA, kLotB, kLotC}) {
        ++i;
        Exec(s + "/SI_00.MDB",
             "INSERT INTO 主テーブル (" + kKeyCols + ", 比準価格, 採用比準表名) VALUES (?, ?, ?, ?, ?, ?, ?)",
             KeyAnd(k, {100.0 * i, QStringLiteral("表%1").arg(i)}));
        const QString reg = s + "/" + RegisterDbFileName(long(k.shikuNo));
        Exec(reg, "INSERT INTO 主テーブル (" + kKeyCols + ", 所在地番) VALUES (?, ?, ?, ?, ?, ?)",
             KeyAnd(k, {QStringLiteral("所在%1").arg(i)}));
        Exec(reg, "INSERT INTO サブテーブル (" + kKeyCols + ", 街路その他) VALUES (?, ?, ?, ?, ?, ?)",
             KeyAnd(k, {QStringLiteral("街路%1").arg(i)}));
        Exec(s + "/SI_05.MDB", "INSERT INTO 主テーブル (" + kKeyCols + ", 比準価格, 理由) VALUES (?, ?, ?, ?, ?, ?, ?)",
             KeyAnd(k, {1000.0 * i, QVariant()}));
        for (int c = 1; c <= 2; ++c)
            Exec(s + "/SI_05.MDB",
                 "INSERT INTO サブテーブル (" + kKeyCols + ", №, 列, 行, 値) VALUES (?, ?, ?, ?, ?, 2, ?, 1, ?)",
                 KeyAnd(k, {c, 10.0 * i + c}));
    }
    CreateDb_SI_00(2, t + "/SI_00.MDB", db);
    CreateDb_H(2, t + "/" + RegisterDbFileName(203), db, RegisterDbFileName(203), false);
    CreateDb_SI_05(2, t + "/SI_05.MDB", db);
    Exec(t + "/SI_00.MDB",
         "INSERT INTO 主テーブル (" + kKeyCols +
             ", 比準価格, 収益価格, 採用比準表名) VALUES (?, ?, ?, ?, ?, 7, 8, '旧')",
         kLotA.Values());
    Exec(t + "/" + RegisterDbFileName(203),
         "INSERT INTO 主テーブル (" + kKeyCols + ", 所在地番) VALUES (?, ?, ?, ?, ?, '旧所在')", kLotA.Values());
    // A cell only the target has, and one the source overwrites.
    for (int c : {2, 9})
        Exec(t + "/SI_05.MDB",
             "INSERT INTO サブテーブル (" + kKeyCols + ", №, 列, 行, 値) VALUES (?, ?, ?, ?, ?, 2, ?, 1, -1)",
             KeyAnd(kLotA, {c}));
    // A lot only the target holds.
    Exec(t + "/SI_00.MDB", "INSERT INTO 主テーブル (" + kKeyCols + ", 比準価格) VALUES (203, '東町', 'Z', 0, 0, 5)");
}

// Every row of every database of the folder as text, file by file, table by table, rows sorted.
inline QStringList DumpFolder(const QString &folder) {
    QStringList out;
    const QStringList files =
        QDir(folder).entryList({QStringLiteral("*.MDB"), QStringLiteral("*.mdb")}, QDir::Files, QDir::Name);
    for (const QString &f : files) {
        out << QStringLiteral("== ") + f;
        Database db = Database::OpenDatabase(folder + u'/' + f);
        for (const TableDef &def : db.TableDefs()) {
            QStringList rows;
            Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM ") + def.name, RecordsetType::Snapshot);
            for (; !rs.IsEOF(); rs.MoveNext()) {
                QStringList cells;
                for (int c = 0; c < rs.FieldCount(); ++c)
                    cells << rs.Field(c).name + u'=' + rs.Value(c).toString();
                rows << cells.join(u'|');
            }
            rs.Close();
            rows.sort();
            out << QStringLiteral("-- ") + def.name;
            out += rows;
        }
        db.Close();
    }
    return out;
}

} // namespace doza::mergetest
