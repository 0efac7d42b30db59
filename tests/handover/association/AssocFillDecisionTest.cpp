#include <gtest/gtest.h>

#include <QFile>

#include "common/SettingsRecord.h"
#include "handover/association/AssocFillFixture.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "storage/ComparisonTableDbs.h"
#include "storage/DeterminationDbs.h"
#include "storage/FactorDifferenceDbs.h"
#include "storage/PriceSummaryDb.h"
#include "support/LotRows.h"

using namespace doza;

namespace assoc_decision_test {

using test::kAssocFillLot;
using test::kAssocFillRegister;

class AssocFillDecisionTest : public test::AssocFillFixture {
protected:
    void SetUp() override {
        AssocFillFixture::SetUp();
        gtSettings().AdoptedTableName = U("標準表");
        start();
    }
    void start() { AssocFillFixture::start(3); }
    QString lineText(int k) const {
        return text(U("個別・内訳") + QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')) + U("文言"));
    }
    double lineRate(int k) const {
        return number(U("個別・内訳") + QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')) + U("率"));
    }

    void putReasons(const QString &standard, const QString &appraised) {
        test::PutLotRow(U("SI_09.MDB"), CreateDb_SI_09, kAssocFillLot,
                        {{U("標準価格文章"), standard}, {U("鑑定価格文章"), appraised}});
    }
    void putRegister(const QString &use) {
        test::PutLotRow(kAssocFillRegister, test::MakeAssocFillRegister, kAssocFillLot, {{U("用途区分"), use}});
    }
    void putItem(const QString &use, int n, const QString &name) {
        const QString path = LotFilePath(U("SI_YOU_2.MDB"));
        if (!FileExists(path))
            CreateDb_SI_YOU_2(path);
        test::InsertRow(
            path, "サブテーブル1",
            {{"用途区域", use}, {"書式名", gtSettings().AdoptedTableName}, {"行番号", double(n)}, {"要因項目", name}});
    }
    void putFactorRow(int row, const QString &condition, double rate) {
        const QString path = LotFilePath(U("SI_12.MDB"));
        if (!FileExists(path)) {
            Database made;
            CreateDb_SI_12(1, path, made);
        }
        test::InsertRow(path, "サブテーブル１",
                        {{"行番号", double(row)}, {"対象データ１", condition}, {"対象格差率１", rate}}, &kAssocFillLot);
    }
};

TEST_F(AssocFillDecisionTest, ReasonsWithTheLotsFigures) {
    test::PutLotRow(U("SI_00.MDB"), CreateDb_SI_00, kAssocFillLot,
                    {{U("標準価格"), 123456.0}, {U("鑑定価格"), 120000.0}});
    putReasons(U("標準価格は＄Ｈ円と査定した。  "), U("鑑定評価額を＄Ｋ円と決定した。"));
    PRN_SI_09(rec, lot);
    EXPECT_EQ(text(U("標準価格決定理由")), U("標準価格は123,456円と査定した。"));
    EXPECT_EQ(text(U("鑑定価格決定理由")), U("鑑定評価額を120,000円と決定した。"));
}

TEST_F(AssocFillDecisionTest, TheRurStyleLeavesTheAppraisedReasonEmptyOnlyWithARegister) {
    gtSettings().SummaryStyleNo = 4; // H21rur様式
    putReasons(U("標準の理由"), U("鑑定の理由"));
    PRN_SI_09(rec, lot);
    EXPECT_EQ(text(U("鑑定価格決定理由")), U("鑑定の理由"));

    putRegister(U("住宅"));
    start();
    PRN_SI_09(rec, lot);
    EXPECT_EQ(text(U("標準価格決定理由")), U("標準の理由"));
    EXPECT_EQ(text(U("鑑定価格決定理由")), QString());

    gtSettings().SummaryStyleNo = 6;
    start();
    PRN_SI_09(rec, lot);
    EXPECT_EQ(text(U("鑑定価格決定理由")), U("鑑定の理由"));
}

TEST_F(AssocFillDecisionTest, NoDecisionFileOrRowSetsNothing) {
    PRN_SI_09(rec, lot);
    EXPECT_EQ(rec.RecordLine(), clearedLine());
    putReasons(U("標準の理由"), U("鑑定の理由"));
    lot.key = LotKey::FromInputs(7, U("東町"), U("宅"), 99, 0);
    PRN_SI_09(rec, lot);
    EXPECT_EQ(rec.RecordLine(), clearedLine());
}

TEST_F(AssocFillDecisionTest, OnlyRatedFactorRowsMakeBreakdownLines) {
    putRegister(U("住宅"));
    putItem(U("住宅"), 1, U("形状"));
    putItem(U("住宅"), 3, U("方位"));
    putItem(U("住宅"), 5, U("間口"));
    putItem(U("商業"), 1, U("別の表"));
    putFactorRow(5, U("不整形"), -5);
    putFactorRow(7, U("南"), 0);
    putFactorRow(8, U("  東  "), 2); // item 4 has no name
    putFactorRow(9, QString(), 3);
    PRN_SI_12(rec, lot);
    EXPECT_EQ(lineText(1), U("形状 不整形"));
    EXPECT_EQ(lineRate(1), -5);
    EXPECT_EQ(lineText(2), U("東"));
    EXPECT_EQ(lineRate(2), 2);
    EXPECT_EQ(lineText(3), U("間口"));
    EXPECT_EQ(lineRate(3), 3);
    for (int k = 4; k <= 7; ++k) {
        EXPECT_EQ(lineText(k), QString());
        EXPECT_EQ(lineRate(k), 0);
    }
    EXPECT_EQ(text(U("個別・内訳01コード")), QString());
}

TEST_F(AssocFillDecisionTest, AtMostSevenLines) {
    putRegister(U("住宅"));
    for (int r = 5; r <= 13; ++r)
        putFactorRow(r, U("行") + QString::number(r), r);
    PRN_SI_12(rec, lot);
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(lineText(k), U("行") + QString::number(k + 4));
        EXPECT_EQ(lineRate(k), k + 4);
    }
    EXPECT_FALSE(rec.RecordLine().contains(U("行12"))) << rec.RecordLine().toStdString();
}

TEST_F(AssocFillDecisionTest, MissingSourcesOfTheBreakdown) {
    putFactorRow(5, U("不整形"), -5);
    putItem(QString(), 1, U("形状"));
    // No register: nothing at all.
    PRN_SI_12(rec, lot);
    EXPECT_EQ(rec.RecordLine(), clearedLine());

    // A register without the lot: the items are looked up under an empty use district.
    test::PutLotRow(kAssocFillRegister, test::MakeAssocFillRegister, LotKey::FromInputs(7, U("東町"), U("別"), 1, 0),
                    {});
    PRN_SI_12(rec, lot);
    EXPECT_EQ(lineText(1), U("形状 不整形"));

    // No item set: the condition alone.
    ASSERT_TRUE(QFile::remove(LotFilePath(U("SI_YOU_2.MDB"))));
    start();
    PRN_SI_12(rec, lot);
    EXPECT_EQ(lineText(1), U("不整形"));
    EXPECT_EQ(lineRate(1), -5);

    // No individuality grid: nothing.
    ASSERT_TRUE(QFile::remove(LotFilePath(U("SI_12.MDB"))));
    start();
    PRN_SI_12(rec, lot);
    EXPECT_EQ(rec.RecordLine(), clearedLine());
}

// A lot register or factor-item set that cannot be read counts as missing: the reasons and the breakdown stay.
TEST_F(AssocFillDecisionTest, UnreadableSourcesCountAsMissing) {
    putRegister(U("住宅"));
    putItem(U("住宅"), 1, U("形状"));
    putFactorRow(5, U("不整形"), -5);
    putReasons(U("標準の理由"), U("鑑定の理由"));
    damage(U("SI_YOU_2.MDB"));
    MsgBoxResponder boxes;
    PRN_SI_12(rec, lot);
    EXPECT_EQ(lineText(1), U("不整形"));
    EXPECT_EQ(lineRate(1), -5);

    damage(kAssocFillRegister);
    gtSettings().SummaryStyleNo = 4; // H21rur様式
    start();
    PRN_SI_12(rec, lot);
    EXPECT_EQ(rec.RecordLine(), clearedLine());
    PRN_SI_09(rec, lot);
    EXPECT_EQ(text(U("鑑定価格決定理由")), U("鑑定の理由"));
    EXPECT_EQ(text(U("標準価格決定理由")), U("標準の理由"));
}

} // namespace assoc_decision_test
