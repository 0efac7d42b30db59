#pragma once
// The work file the lot benchmarks read: kLots lots "中央" 1 to kLots of one municipality, each parent followed by
// its kChildren children, in a temporary folder.
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include "common/Context.h"
#include "common/TitleInfo.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "storage/LotTreeDbs.h"
#include "storage/MemoPriceDbs.h"
#include "storage/PriceSummaryDb.h"
#include "storage/RegisterDb.h"

namespace doza::bench {

inline constexpr int kLots = 3000;
inline constexpr int kChildren = 2; // per parent: 1,000 parents and 2,000 children
inline constexpr double kShikuNo = 101;
inline const QString kShiku = QStringLiteral("千代田区");
inline const QString kLotNo = QStringLiteral("中央");

inline QString work(const QString &name) {
    return LotFilePath(name);
}

inline LotKey lotKey(int i) {
    return {kShikuNo, kShiku, kLotNo, double(i + 1), 0};
}

inline QString memoFileName() {
    return MemoPriceDbFileName(long(kShikuNo), MemoPriceDb::M);
}

// Fills a table with one row per lot: the key, then the values `row` gives by field name.
template <class Row> void fill(const QString &path, const QString &table, Row &&row) {
    Database db = Database::OpenDatabase(path);
    db.BeginTrans();
    Recordset rs = db.OpenRecordset(table, RecordsetType::Table);
    for (int i = 0; i < kLots; ++i) {
        rs.AddNew();
        WriteLotKey(rs, lotKey(i));
        row(rs, i);
        rs.Update();
    }
    rs.Close();
    db.CommitTrans();
    db.Close();
}

// Points the contexts at a new temporary folder holding work file 1 of the municipality, creates its lot tree
// (filled), register, memo prices (memoFileName()) and price summary, and returns the folder; `cell` is the
// database the creations pass through, for the caller's further files.
inline QTemporaryDir *MakeWorkFile(Database &cell) {
    auto *dir = new QTemporaryDir;
    ResetContexts();
    SetAppPath(dir->path());
    folders().gszDataPath = dir->path();
    workFile().glFileNo = 1;
    titleInfo().gdShikuNo = kShikuNo;
    titleInfo().gszCityName = kShiku;
    QDir().mkpath(LotWorkFolder());

    CreateDb_SI_04(1, work("SI_04.MDB"), cell);
    CreateDb_H(1, RegisterDbPath(kShikuNo), cell, QFileInfo(RegisterDbPath(kShikuNo)).fileName(), true);
    CreateDb_M(1, work(memoFileName()), cell, memoFileName(), false);
    CreateDb_SI_00(1, work("SI_00.MDB"), cell);

    fill(work("SI_04.MDB"), QStringLiteral("主テーブル"), [](Recordset &rs, int i) {
        const int parent = i / (kChildren + 1);
        const int place = i % (kChildren + 1); // 0: the parent itself
        rs.SetValue(QStringLiteral("親"), place == 0 ? 1.0 : 0.0);
        rs.SetValue(QStringLiteral("位置"), double(place == 0 ? parent + 1 : place));
        if (place != 0)
            WriteLotKey(rs, lotKey(i - place), QStringLiteral("親"));
    });
    return dir;
}

} // namespace doza::bench
