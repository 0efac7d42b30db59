#pragma once
// The work file of the report-import kill test and the process it kills: work file 1 of a data folder holding
// three lots with old values in the title page, the report conditions, the register and the lot tree; the records
// that give them new values; and each lot's state read back.
#include <QDir>
#include <QString>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "exchange/report/ReportTextRecord.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbVariant.h"
#include "storage/CatalogueDbs.h"
#include "storage/DeterminationDbs.h"
#include "storage/LotTreeDbs.h"
#include "storage/RegisterDb.h"

namespace doza::importkill {

inline constexpr int kLots = 3;

inline LotKey Lot(int i) {
    return {7, QStringLiteral("東町"), QString(QChar(u'A' + i)), 1, 0};
}

inline void UseDataFolder(const QString &data) {
    folders().gszDataPath = data;
    workFile().glFileNo = 1;
}

inline void Exec(const QString &file, const QString &sql, const QVariantList &params = {}) {
    WithOpenDatabase(LotFilePath(file), [&](Database &db) { db.Execute(sql, params); });
}

// The work file with every lot "旧" + its letter, each a child of lot A's parent row "P".
inline void MakeOldWorkFile(const QString &data) {
    UseDataFolder(data);
    QDir().mkpath(LotWorkFolder());
    Database db;
    CreateDb_SI_01(1, LotFilePath(QStringLiteral("SI_01.MDB")), db);
    CreateDb_SI_10(1, LotFilePath(QStringLiteral("SI_10.MDB")), db);
    CreateDb_SI_04(1, LotFilePath(QStringLiteral("SI_04.MDB")), db);
    CreateDb_H(1, RegisterDbPath(7), db, RegisterDbFileName(7), false);
    Exec(QStringLiteral("SI_01.MDB"), QStringLiteral("INSERT INTO 主テーブル (頁番号, 氏名) VALUES (1, '旧')"));
    const QString keys = QStringLiteral("市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２");
    for (int i = 0; i < kLots; ++i) {
        const QVariantList k = Lot(i).Values();
        const QString old = QStringLiteral("旧") + Lot(i).lotNo;
        Exec(QStringLiteral("SI_10.MDB"), "INSERT INTO 主テーブル (" + keys + ", 縁故) VALUES (?, ?, ?, ?, ?, ?)",
             k + QVariantList{old});
        Exec(RegisterDbFileName(7), "INSERT INTO 主テーブル (" + keys + ", 所有者名) VALUES (?, ?, ?, ?, ?, ?)",
             k + QVariantList{old});
        Exec(RegisterDbFileName(7), "INSERT INTO サブテーブル (" + keys + ", 街路その他) VALUES (?, ?, ?, ?, ?, ?)",
             k + QVariantList{old});
        Exec(QStringLiteral("SI_04.MDB"),
             "INSERT INTO 主テーブル (" + keys + ", 親, 位置, 親標準宅地番号) VALUES (?, ?, ?, ?, ?, 0, ?, 'P')",
             k + QVariantList{i + 1});
    }
}

// The record that gives lot i "新" + its letter everywhere.
inline void FillNewRecord(ClsTVovovFmt2024 &rec, int i) {
    rec.ClearData();
    const LotKey k = Lot(i);
    const QString now = QStringLiteral("新") + k.lotNo;
    rec.SetCOLDATA(QStringLiteral("市区町村コード"), QStringLiteral("007"));
    rec.SetCOLDATA(QStringLiteral("市区町村名"), k.shiku);
    rec.SetCOLDATA(QStringLiteral("標準地番号1"), k.lotNo);
    rec.SetCOLDATA(QStringLiteral("標準地番号2"), QStringLiteral("0001"));
    for (const char *column : {"利害関係と縁故関係の有無", "所有者名", "街路－その他", "評価員名"})
        rec.SetCOLDATA(QString::fromUtf8(column), now);
}

inline QString ValueOf(const QString &file, const QString &table, const LotKey &key, const QString &field) {
    QString out;
    WithOpenDatabase(LotFilePath(file), [&](Database &db) {
        Recordset rs = db.OpenRecordset(table, RecordsetType::Table);
        if (SeekLot(rs, key))
            out = Nz_Str(rs.Value(field));
    });
    return out;
}

// "旧", "新", or what is mixed: lot i's values in every file it is stored in (opened through the program's
// layer, which settles an interrupted unit first).
inline QString LotState(int i) {
    const LotKey k = Lot(i);
    const QString parent = ValueOf(QStringLiteral("SI_04.MDB"), QStringLiteral("主テーブル"), k, QStringLiteral("親"));
    const QStringList values = {
        ValueOf(QStringLiteral("SI_10.MDB"), QStringLiteral("主テーブル"), k, QStringLiteral("縁故")),
        ValueOf(RegisterDbFileName(7), QStringLiteral("主テーブル"), k, QStringLiteral("所有者名")),
        ValueOf(RegisterDbFileName(7), QStringLiteral("サブテーブル"), k, QStringLiteral("街路その他")),
        parent == u"1" ? QStringLiteral("新") + k.lotNo : QStringLiteral("旧") + k.lotNo};
    for (const QString &state : {QStringLiteral("旧"), QStringLiteral("新")})
        if (values == QStringList(4, state + k.lotNo))
            return state;
    return values.join(u',');
}

inline QString TitleName() {
    QString out;
    WithOpenDatabase(LotFilePath(QStringLiteral("SI_01.MDB")), [&](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT 氏名 FROM 主テーブル"), RecordsetType::Snapshot);
        out = rs.IsEOF() ? QString() : Nz_Str(rs.Value(0));
    });
    return out;
}

} // namespace doza::importkill
