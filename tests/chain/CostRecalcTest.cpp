#include <gtest/gtest.h>

#include <QFile>

#include "chain/CostRecalc.h"
#include "approach/CostFixture.h"
#include "grid/GridModel.h"
#include "chain/LotRecalc.h"
#include "lots/LotTransaction.h"
#include "platform/msgbox/MsgBox.h"

namespace doza {
namespace {

class CostRecalcTest : public test::CostFixture {
protected:
    GridModel grid;
    CheckSink sink{CheckSink::Form::PrintDialog, &grid};

    void SetUp() override {
        CostFixture::SetUp();
        grid.SetMaxCols(1);
    }

    QStringList messages() const {
        QStringList out;
        for (int r = 1; r <= grid.MaxRows(); ++r)
            out << grid.GetText(1, r);
        return out;
    }
    void run(const QString &label = QStringLiteral("L1")) { LotRecalc_SI_07(&sink, label, key); }

    // The case A-1 / 12 after its card's 有効価格 was changed to 50000.
    void addChangedCase() { addCase("A-1", 12, {{0, 30000}, {1, 100}, {3, 100}, {4, 30000}, {15, 80}, {16, 50000}}); }
    void putAdopting(double method) {
        putCost(key, {{"算定方法", method},
                      {"管理", "A-1"},
                      {"番号", 12},
                      {"有効価格", 62500},
                      {"地域格差", 125},
                      {"熟成度修正", 0},
                      {"地域印", 0},
                      {"目標格差", 99.5},
                      {"積算価格", 50000}});
    }
};

TEST_F(CostRecalcTest, AdoptedCaseRewritesTheBreakdownAndThePrices) {
    addChangedCase();
    putAdopting(1);
    run();
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(cost(key, "有効価格").toDouble(), 50000);
    EXPECT_EQ(cost(key, "素地取得原価").toDouble(), 30000);
    EXPECT_EQ(cost(key, "有効宅地化率").toDouble(), 0.8);
    EXPECT_EQ(cost(key, "再調達原価").toDouble(), 40000);
    EXPECT_EQ(cost(key, "積算価格").toDouble(), 40000);
    EXPECT_EQ(cost(key, "目標格差").toDouble(), 99.5); // not touched
    EXPECT_EQ(summary(key, "積算価格"), 40000);
    EXPECT_TRUE(approachContext().gszZ01Kanri1.isEmpty());
    EXPECT_EQ(approachContext().gdZ01Kanri2, 0);
}

// Each of the fourteen card values lands in its own field; a value row the card lacks stores 0, and the
// fields the step does not own keep what they held.
TEST_F(CostRecalcTest, EveryCardValueGoesToItsFieldAndTheRestStays) {
    const std::pair<int, const char *> map[] = {
        {0, "素地取得原価"}, {1, "素地事情補正"},   {3, "素地時点修正"},   {4, "素地価格"},   {5, "造成工事費"},
        {6, "造成標準化補正"}, {8, "造成時点修正"}, {9, "造成価格"},       {10, "付帯費用"},  {11, "付帯標準化補正"},
        {13, "付帯時点修正"}, {14, "付帯価格"},     {16, "有効価格"}};
    addCase("A-1", 12,
            {{0, 1000}, {1, 1001}, {3, 1003}, {4, 1004}, {5, 1005}, {6, 1006}, {8, 1008}, {9, 1009}, {10, 1010},
             {11, 1011}, {13, 1013}, {14, 1014}, {16, 1016}}); // no row for 15
    putAdopting(1);
    putCost(key, {{"地域印", 1}, {"目標価格", 70000}, {"入力済", 1}, {"理由", "前の理由"}, {"有効宅地化率", 0.9}});
    run();
    for (const auto &[no, field] : map)
        EXPECT_EQ(cost(key, field).toDouble(), 1000 + no) << field;
    EXPECT_EQ(cost(key, "有効宅地化率").toDouble(), 0);
    EXPECT_EQ(cost(key, "地域印").toDouble(), 1);
    EXPECT_EQ(cost(key, "目標価格").toDouble(), 70000);
    EXPECT_EQ(cost(key, "入力済").toDouble(), 1);
    EXPECT_EQ(cost(key, "理由").toString(), "前の理由");
}

TEST_F(CostRecalcTest, AreaDifferenceZeroIsLeftOutNotMadeHundred) {
    addChangedCase();
    putAdopting(2);
    putCost(key, {{"地域格差", 0}, {"熟成度修正", 90}});
    run();
    EXPECT_EQ(cost(key, "地域格差").toDouble(), 0);
    EXPECT_EQ(cost(key, "再調達原価").toDouble(), 50000);
    EXPECT_EQ(cost(key, "積算価格").toDouble(), 45000);
}

TEST_F(CostRecalcTest, MessagesAndUntouchedRecords) {
    struct Case {
        const char *name;
        double method;
        bool caseFile, caseRow, record;
        QString label;
        QStringList expected;
    };
    const QString gone = QString::fromUtf8(
        "L1 で採用している、A-1－12の事例が、造成事例マスタの中に存在しません。もう一度入力して下さい！");
    const Case cases[] = {
        {"case deleted", 1, true, false, true, "L1", {gone}},
        {"no method", 0, true, true, true, "L1", {U("L1 原価法の算定方法が、選択されていないのでチェック不可能。")}},
        {"method 5", 5, true, true, true, "", {U(" 原価法の算定方法が、選択されていないのでチェック不可能。")}},
        {"not computable", 3, true, true, true, "L1", {}},
        {"struck through", 4, true, true, true, "L1", {}},
        {"no case file", 1, false, false, true, "L1", {U(" 造成事例カード（造成）のファイルが存在しません。")}},
        {"no record", 1, true, true, false, "", {U(" の原価法データが存在しません。")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(LotFilePath("SI_07.MDB"));
        QFile::remove(casePath());
        grid.SetMaxRows(0);
        if (c.caseFile)
            addCase("X", 1, {});
        if (c.caseRow)
            addChangedCase();
        if (c.record)
            putAdopting(c.method);
        else
            putCost(lot("other"), {});
        run(c.label);
        EXPECT_EQ(messages(), c.expected);
        if (c.record) {
            EXPECT_EQ(cost(key, "有効価格").toDouble(), 62500);
            EXPECT_EQ(cost(key, "積算価格").toDouble(), 50000);
        }
        EXPECT_FALSE(hasRow("SI_00.MDB", key));
    }
}

TEST_F(CostRecalcTest, QuietWithoutCaseFileOrKey) {
    putCost(key, {{"算定方法", 1}});
    run();
    LotRecalc_SI_07(&sink, "L1", lot(""));
    QFile::remove(LotFilePath("SI_07.MDB"));
    run();
    EXPECT_TRUE(messages().isEmpty());
    // Without a sink the messages go nowhere.
    putCost(key, {{"算定方法", 0}});
    LotRecalc_SI_07(nullptr, "L1", key);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(CostRecalcTest, InsideAnOuterSaveTheStepJoinsItAndKeepsNothingOnRollback) {
    addChangedCase();
    putAdopting(1);
    {
        LotTransaction outer;
        ASSERT_NE(outer.Open(LotFilePath("SI_07.MDB")), nullptr); // held exclusively by the outer save
        run();
        EXPECT_TRUE(messages().isEmpty());
        // not committed: dropped
    }
    EXPECT_EQ(cost(key, "積算価格").toDouble(), 50000);
    {
        LotTransaction outer;
        ASSERT_NE(outer.Open(LotFilePath("SI_07.MDB")), nullptr);
        run();
        EXPECT_TRUE(outer.Commit());
    }
    EXPECT_EQ(cost(key, "積算価格").toDouble(), 40000);
    EXPECT_EQ(summary(key, "積算価格"), 40000);
}

TEST_F(CostRecalcTest, DamagedCaseFileIsReportedAndTheRecordKept) {
    putAdopting(1);
    QFile bad(casePath());
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(QByteArray(4096, 'x'));
    bad.close();
    MsgBoxResponder boxes;
    boxes.answer(vbOK);
    run();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(cost(key, "積算価格").toDouble(), 50000);
    EXPECT_TRUE(approachContext().gszZ01Kanri1.isEmpty());
}

} // namespace
} // namespace doza
