#pragma once
// A work file with parent A (children A-1 at 位置 1, A-2 at 位置 2) and parent B (child B-1), their register
// rows, the factor-item set of 住宅 with three items, and the parent's standard price in the price summary.
#include <QDir>

#include "approach/ApproachScreen.h"
#include "common/Context.h"
#include "determination/FactorList.h"
#include "determination/IndividualityBatch.h"
#include "lots/LotFixture.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/ComparisonTableDbs.h"
#include "storage/FactorDifferenceDbs.h"
#include "storage/PriceSummaryDb.h"
#include "storage/RegisterDb.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza::test {

class FactorListFixture : public LotFixture {
protected:

    void SetUp() override {
        LotFixture::SetUp();
        ResetApproachContext();
        gtSettings() = SettingsRecord();
        gtSettings().AdoptedTableName = U("2027標準");
        // The individuality screen has its own tests; here its batch run is replaced where a test says so.
        SetIndividualityBatch({});
        workFile().gszWorkPath = LotWorkFolder();
        addParent(lot("A"), 1);
        addChild(lot("A", 1), lot("A"), 1);
        addChild(lot("A", 2), lot("A"), 2);
        addParent(lot("B"), 2);
        addChild(lot("B", 1), lot("B"), 1);
        for (const LotKey &k : {lot("A"), lot("A", 1), lot("A", 2), lot("B"), lot("B", 1)})
            put(RegisterDbFileName(7), CreateRegister, k,
                {{U("用途区分"), U("住宅")},
                 {U("用途区分№"), 2},
                 {U("所在地番"), U("東町") + k.lotNo},
                 {U("地積"), 100},
                 {U("道路幅員"), k.lotNo1 == 0 ? 6 : 4},
                 {U("道路舗装"), U("有")}});
        put("SI_00.MDB", CreateDb_SI_00, lot("A"), {{U("標準価格"), 100000}});
        CreateDb_SI_YOU_1(LotFilePath(U("SI_YOU_1.MDB")));
        Database db = Database::OpenDatabase(LotFilePath(U("SI_YOU_1.MDB")));
        const struct {
            int no;
            const char *item, *registerItem, *method;
        } items[] = {{1, "道路幅員", "道路幅員", "リニア差"},
                     {2, "舗装の有無", "舗装の有無", "マトリクス"},
                     {8, "最寄り駅への距離", "最寄り駅への距離", "リニア"}};
        for (const auto &i : items)
            db.Execute(U("INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, 要因項目, 標宅項目, 比準方法) "
                         "VALUES ('住宅', '2027標準', ?, ?, ?, ?)"),
                       {i.no, U(i.item), U(i.registerItem), U(i.method)});
        db.Close();
        CreateDb_SI_HJN(LotFilePath(U("SI_HJN.MDB")));
    }
    void TearDown() override {
        SetIndividualityBatch(RunIndividualityBatch);
        ResetApproachContext();
        LotFixture::TearDown();
    }
    static void open(FactorListScreen &s, const QString &lotNo) { s.setLotInputs(lotNo, 0, 0); }
    // A stored row of SI_11.MDB サブテーブル１ (and the lot's row of 主テーブル).
    void putRow(const LotKey &key, int row, const QVariantMap &values) {
        put("SI_11.MDB", CreateDb_SI_11, key, {});
        Database db = Database::OpenDatabase(LotFilePath(U("SI_11.MDB")));
        db.Execute(U("INSERT INTO サブテーブル１ (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, "
                     "行番号) VALUES (?, ?, ?, ?, ?, ?)"),
                   key.Values() + QVariantList{row});
        for (auto it = values.begin(); it != values.end(); ++it)
            db.Execute(U("UPDATE サブテーブル１ SET ") + it.key() + U(" = ? WHERE 行番号 = ? AND ") + LotKeyWhere(),
                       QVariantList{it.value(), row} + key.Values());
        db.Close();
    }
    // A linear table of 道路幅員 under 街路条件: 4 m -10, 6 m 0.
    void makeWidthTable() {
        Database db = Database::OpenDatabase(LotFilePath(U("SI_HJN.MDB")));
        db.Execute(U("INSERT INTO 主テーブル (用途区域, 比準表名, 条件, 項目名, カテゴリー, 表示桁数, 端数処理) "
                     "VALUES ('住宅', '2027標準', '街路条件', '道路幅員', 1, 2, 3)"));
        db.Execute(U("INSERT INTO 見出しテーブル (用途区域, 比準表名, 条件, 項目名, 行番号, 行タイトル, 格差) "
                     "VALUES ('住宅', '2027標準', '街路条件', '道路幅員', 1, '4', -10), "
                     "('住宅', '2027標準', '街路条件', '道路幅員', 2, '6', 0)"));
        db.Close();
    }
    QVariant rowValue(const LotKey &key, int row, const QString &field) {
        Database db = Database::OpenDatabase(LotFilePath(U("SI_11.MDB")));
        Recordset rs =
            db.OpenRecordset(U("SELECT ") + field + U(" FROM サブテーブル１ WHERE 行番号 = ? AND ") + LotKeyWhere(),
                             RecordsetType::Snapshot, QVariantList{row} + key.Values());
        return rs.IsEOF() ? QVariant() : rs.Value(0);
    }
};

} // namespace doza::test
