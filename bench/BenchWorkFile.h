#pragma once
// The work file the lot benchmarks read: kLots lots "中央" 1 to kLots of one municipality, each parent followed by
// its kChildren children, in a temporary folder.
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/TitleInfo.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "storage/CatalogueDbs.h"
#include "storage/ComparisonTableDbs.h"
#include "storage/CostApproachDb.h"
#include "storage/DeterminationDbs.h"
#include "storage/FactorDifferenceDbs.h"
#include "storage/IncomeApproachDb.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/LotTreeDbs.h"
#include "storage/MemoPriceDbs.h"
#include "storage/PointApproachDb.h"
#include "storage/PriceSummaryDb.h"
#include "storage/RegisterDb.h"
#include "storage/SalesComparisonDb.h"
#include "storage/SettingsDb.h"
#include "storage/TransactionCaseDb.h"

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

// One row of a table without the lot key.
inline void addRow(Database &db, const QString &table, const QStringList &names, const QVariantList &values) {
    QStringList marks;
    for (qsizetype i = 0; i < names.size(); ++i)
        marks << QStringLiteral("?");
    db.Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(u','), marks.join(u',')),
               values);
}

// Fills the work file of MakeWorkFile with what every report page of a lot reads: the register's items, the
// prices, the cover registration, three adopted sales cases and their cards, the income record with a
// direct-method case, the cost and published-point records, the decision texts and an individual factor; the
// figures vary with the lot. The report style is stored as 2027標準様式.
inline void FillReportLots(Database &cell) {
    const auto F = [](const char *s) { return QString::fromUtf8(s); };
    CreateDb_SI_01(1, work("SI_01.MDB"), cell);
    CreateDb_SI_05(1, work("SI_05.MDB"), cell);
    CreateDb_SI_06(1, work("SI_06.MDB"), cell);
    CreateDb_SI_07(1, work("SI_07.MDB"), cell);
    CreateDb_SI_08(1, work("SI_08.MDB"), cell);
    CreateDb_SI_09(1, work("SI_09.MDB"), cell);
    CreateDb_SI_10(1, work("SI_10.MDB"), cell);
    CreateDb_SI_12(1, work("SI_12.MDB"), cell);
    Create_TorihikiDB(QStringLiteral("SI_T01"), work("SI_T01.MDB"), cell);
    Create_ShuekiDB(QStringLiteral("SI_S01"), work("SI_S01.MDB"), cell);
    CreateDb_SI_YOU_2(work("SI_YOU_2.MDB"));
    CreateDb_SI_SET_1(work("SI_SET_1.MDB"));
    cell.Close();
    {
        Database db = Database::OpenDatabase(work("SI_SET_1.MDB"));
        addRow(db, F("数値テーブル"), {F("頁番号"), F("インデックス番号"), F("データ")}, {1, 273, -1}); // 2027標準様式
        db.Close();
        db = Database::OpenDatabase(work("SI_01.MDB"));
        addRow(db, F("主テーブル"),
               {F("頁番号"), F("価格時点"), F("価格年"), F("価格月"), F("提出先"), F("発行番号"), F("名称"), F("氏名")},
               {1, F("令和"), 8, 1, F("千代田区長"), F("77"), F("中央鑑定所"), F("山田 太郎")});
        db.Close();
        db = Database::OpenDatabase(work("SI_10.MDB"));
        addRow(db, F("サブテーブル"), {F("頁番号"), F("依頼目的"), F("評価員番号")}, {1, F("課税のため"), F("E-5")});
        db.Close();
        db = Database::OpenDatabase(work("SI_YOU_2.MDB"));
        const char *items[] = {"方位", "間口", "奥行"};
        for (int k = 0; k < 3; ++k)
            addRow(db, F("サブテーブル1"), {F("用途区域"), F("書式名"), F("行番号"), F("要因項目")},
                   {F("住宅"), F("2027標準"), k + 1, F(items[k])});
        db.Close();
    }
    const auto set = [](Recordset &rs, std::initializer_list<std::pair<const char *, QVariant>> fields) {
        for (const auto &[name, value] : fields)
            rs.SetValue(QString::fromUtf8(name), value);
    };
    fill(RegisterDbPath(kShikuNo), F("主テーブル"), [&](Recordset &rs, int i) {
        set(rs, {{"所在地番", F("中央一丁目") + QString::number(i + 1) + F("番")},
                 {"住居表示", QStringLiteral("1-%1").arg(i + 1)},
                 {"地積", 150.0 + i % 50},
                 {"標準規模", 165.5},
                 {"用途区分", F("住宅")},
                 {"略称", F("中") + QString::number(i + 1)},
                 {"整理番号", i + 1},
                 {"近隣地域", F("中央一丁目の住宅地域")},
                 {"所有者名", F("甲野 一郎")},
                 {"道路種別", F("区道")}});
    });
    {
        // MakeWorkFile's price summary has no rows yet.
        fill(work("SI_00.MDB"), F("主テーブル"), [&](Recordset &rs, int i) {
            set(rs,
                {{"標準価格", 120000 + i * 10}, {"個性率", 95.0}, {"鑑定価格", 114000 + i * 10}, {"総額", 18000000}});
        });
    }
    fill(work("SI_10.MDB"), F("主テーブル"), [&](Recordset &rs, int) {
        set(rs, {{"評価日", F("令和8年1月1日")}, {"資料", F("登記簿")}, {"発行年月日", F("令和8年1月25日")}});
    });
    fill(work("SI_05.MDB"), F("主テーブル"), [&](Recordset &rs, int i) {
        for (int c = 1; c <= 3; ++c) {
            const QString n = QString::number(c);
            rs.SetValue(F("管理") + n, QStringLiteral("K%1").arg(i));
            rs.SetValue(F("番号") + n, double(c));
            rs.SetValue(F("所在") + n, F("中央") + QString::number(i % 9 + c) + F("番"));
            rs.SetValue(F("地積") + n, 150.0 + c);
            rs.SetValue(F("取引価格") + n, 100000.0 + i + c);
            rs.SetValue(F("時点修正") + n, 101.5);
            rs.SetValue(F("標準補正") + n, 100.0);
            rs.SetValue(F("補正後価格") + n, 110000.0 + i);
        }
        set(rs, {{"理由", F("比準価格＄Ｊ円")}, {"比準価格", 115000 + i}});
    });
    {
        Database db; // the case files carry their password: opened as the program opens them
        DB_Open(db, work("SI_T01.MDB"));
        db.BeginTrans();
        for (int i = 0; i < kLots; ++i)
            for (int c = 1; c <= 3; ++c) {
                addRow(db, F("取引宅地１"), {F("管理１"), F("管理２"), F("所在地番"), F("類型"), F("最寄り駅")},
                       {QStringLiteral("K%1").arg(i), c, F("中央") + QString::number(i % 9 + c) + F("番"), F("更地"),
                        F("中央")});
                addRow(db, F("取引宅地２"), {F("管理１"), F("管理２"), F("頁番号"), F("値番号"), F("値")},
                       {QStringLiteral("K%1").arg(i), c, 1, 11, 12000000.0 + i});
            }
        db.CommitTrans();
        db.Close();
        DB_Open(db, work("SI_S01.MDB"));
        addRow(db, F("直接法１"), {F("管理１"), F("管理２"), F("用途２"), F("構造２")},
               {F("S1"), 1, F("事務所"), F("RC")});
        addRow(db, F("直接法２"), {F("管理１"), F("管理２"), F("頁番号"), F("値番号"), F("値")},
               {F("S1"), 1, 1, 7, 300.5});
        db.Close();
    }
    fill(work("SI_06.MDB"), F("主テーブル"), [&](Recordset &rs, int i) {
        set(rs, {{"算定方法", 1},
                 {"直管理", F("S1")},
                 {"直番号", 1},
                 {"直総収益", 12000000 + i},
                 {"直純収益", 9000000},
                 {"直純収益総額", 1800000},
                 {"還元利回り", 4.5},
                 {"直収益価格総額", 40000000 + i},
                 {"理由", F("収益物件として想定した。")}});
    });
    fill(work("SI_07.MDB"), F("主テーブル"), [&](Recordset &rs, int i) {
        set(rs, {{"算定方法", 1},
                 {"素地取得原価", 20000 + i},
                 {"素地価格", 20000 + i},
                 {"造成工事費", 8000},
                 {"有効宅地化率", 0.85},
                 {"再調達原価", 35232 + i},
                 {"理由", F("造成事例による。")}});
    });
    fill(work("SI_08.MDB"), F("主テーブル"), [&](Recordset &rs, int i) {
        set(rs, {{"公番号", F("中央")},
                 {"公番号1", 5},
                 {"公和暦", F("令和")},
                 {"公年", 8},
                 {"公月", 1},
                 {"公価格1", 120000 + i},
                 {"公時点", 101.2},
                 {"基番号", F("中央")},
                 {"基番号1", 3},
                 {"基価格1", 110000 + i},
                 {"基時点", 100}});
    });
    fill(work("SI_09.MDB"), F("主テーブル"), [&](Recordset &rs, int) {
        set(rs, {{"市場の特性", F("住宅地域として需要は堅調。")},
                 {"標準価格文章", F("標準価格は＄Ｈ円とした。")},
                 {"鑑定価格文章", F("鑑定評価額を決定した。")}});
    });
    fill(work("SI_12.MDB"), F("サブテーブル１"), [&](Recordset &rs, int i) {
        set(rs, {{"行番号", 1}, {"対象格差率1", -double(i % 5)}, {"対象データ1", F("北")}, {"標準データ1", F("南")}});
    });
}

} // namespace doza::bench
