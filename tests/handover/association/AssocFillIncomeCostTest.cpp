#include <gtest/gtest.h>

#include <QFile>

#include "common/SettingsRecord.h"
#include "handover/association/AssocApproachFixture.h"
#include "storage/CostApproachDb.h"
#include "storage/IncomeApproachDb.h"
#include "storage/IncomeCaseDbs.h"

using namespace doza;

namespace {

QStringList names(std::initializer_list<const char *> list) {
    QStringList out;
    for (const char *n : list)
        out << U(n);
    return out;
}

const QStringList kDirectFigures = names({"総収益", "総費用", "純収益", "建物純収益", "土地純収益"});
const QStringList kDirectYields =
    names({"修正後純収益", "修正後純収益・単価", "還元利回り・ｒ", "還元利回り・ｇ", "還元利回り・ｒーｇ"});
const QStringList kDirectCase =
    names({"現況・構造", "現況・地上階層", "現況・地下階層", "想定・構造", "想定・地上階層", "想定・地下階層", "有効率",
           "延床面積", "基準階の月額支払賃料", "基準階地上 ", "基準階地下 ", "経費率", "建築単価"});
const QStringList kIndirectCase =
    names({"収益事例番号１", "収益事例番号２", "間接・市区町村コード", "間接・市区町村名"});
const QStringList kIndirect =
    names({"間接・印刷用所在地", "純収益・単価", "間接・修正後純収益・単価", "事情補正率", "時点修正率", "標準化補正率",
           "地域格差率", "地域補正後純収益", "還元利回り（ｒ－ｇ）", "収益価格・単価"});

// The columns of the list in layout order, as changed() lists them.
QStringList inLayoutOrder(const ClsKyokaiFmt &rec, const QStringList &columns) {
    QStringList out;
    for (const ColumnDef &c : rec.Columns())
        if (columns.contains(c.ColName))
            out << c.ColName;
    return out;
}

class AssocFillIncomeCostTest : public test::AssocApproachFixture {
protected:
    void putIncome(const QVariantMap &values) { put(U("SI_06.MDB"), CreateDb_SI_06, key, values); }
    void putCost(const QVariantMap &values) { put(U("SI_07.MDB"), CreateDb_SI_07, key, values); }
    void directIncome(double total, double lotNet) {
        putIncome({{U("算定方法"), 1.0},
                   {U("直管理"), U("D1 ")},
                   {U("直番号"), 1.0},
                   {U("直総収益"), 5000000.0},
                   {U("直総費用"), 1000000.0},
                   {U("直純収益"), 4000000.0},
                   {U("直建物純収益"), 2500000.0},
                   {U("直画地純収益"), lotNet},
                   {U("直純収益総額"), total},
                   {U("直純収益単価"), 4500.0},
                   {U("ｒ"), 5.5},
                   {U("ｇ"), 0.5},
                   {U("還元利回り"), 5.0},
                   {U("収益価格"), 90000.0},
                   {U("理由"), U("収益の理由  ")}});
    }
    void directCase() {
        Database db;
        Create_ShuekiDB(U("SI_S01"), LotFilePath(U("SI_S01.MDB")), db);
        addCase(U("SI_S01.MDB"), U("直接法"), U("D1"), 1, {{U("構造１"), U("ＲＣ ")}, {U("構造２"), U("ＳＲＣ")}},
                {{{1, 8}, 5},
                 {{1, 9}, 1},
                 {{1, 10}, 8},
                 {{1, 11}, 2},
                 {{1, 22}, 80},
                 {{1, 13}, 1234.56},
                 {{2, 43}, 350000},
                 {{2, 44}, 3},
                 {{2, 45}, 1},
                 {{5, 24}, 12.5},
                 {{4, 8}, 250000}});
    }
    void indirectIncome() {
        putIncome({{U("算定方法"), 2.0},
                   {U("間管理"), U("S7")},
                   {U("間番号"), 4.0},
                   {U("間所在"), U("神田一丁目")},
                   {U("間純収益"), 3000.0},
                   {U("間修正後純収益単価"), 3100.0},
                   {U("間事情補正"), 100.0},
                   {U("間時点修正"), 101.2},
                   {U("間標準化補正"), 99.0},
                   {U("間地域格差"), 98.0},
                   {U("間画地純収益"), 3050.0},
                   {U("還元利回り"), 4.5},
                   {U("収益価格"), 67000.0},
                   {U("理由"), U("間接法")}});
        Database db;
        Create_ShuekiDB(U("SI_S02"), LotFilePath(U("SI_S02.MDB")), db);
        addCase(U("SI_S02.MDB"), U("間接法"), U("S7"), 4, {{U("事例番号"), U("I-20")}},
                {{{1, 2}, 13}, {{1, 3}, 101}, {{1, 4}, 6}});
        cityMaster();
    }
    void runIncome() {
        init("HYOUTAKU_20.TXT");
        PRN_SI_06(rec, assocLot(2));
    }
    void runCost() {
        init("HYOUTAKU_20.TXT");
        PRN_SI_07(rec, assocLot(2));
    }
};

TEST_F(AssocFillIncomeCostTest, DirectMethodWithholdsNegativeFiguresByTheOption) {
    directCase();
    const QStringList head = names({"収益還元・非適用理由", "収益還元・算定方法区分"});
    const QStringList figures = kDirectFigures + names({"総収益価格"});
    const struct {
        double total, lotNet;
        bool printNegative, withFigures, withYields;
    } cases[] = {
        {1000000, 50000, false, true, true},
        {-1000000, 50000, false, false, false},
        {-1000000, 50000, true, true, true},
        {-1000000, -5, true, true, false},
        // Only the printed negatives hide the yields of a negative land income.
        {1000000, -5, false, true, true},
    };
    for (const auto &c : cases) {
        directIncome(c.total, c.lotNet);
        gtSettings().IncomePrintNegative = c.printNegative ? 1 : 0;
        runIncome();
        QStringList expected = head + kDirectCase;
        if (c.withFigures)
            expected += figures;
        if (c.withYields)
            expected += kDirectYields;
        EXPECT_EQ(joined(changed()), joined(inLayoutOrder(rec, expected)))
            << c.total << " " << c.lotNet << " " << c.printNegative;
    }
    EXPECT_EQ(col(U("収益還元・算定方法区分")), 1.0);
    EXPECT_EQ(col(U("収益還元・非適用理由")), U("収益の理由"));
    EXPECT_EQ(col(U("土地純収益")), -5.0);
    EXPECT_EQ(col(U("総収益価格")), 90000.0);
    EXPECT_FALSE(heldOpen(U("SI_06.MDB")));
    EXPECT_FALSE(heldOpen(U("SI_S01.MDB")));
}

TEST_F(AssocFillIncomeCostTest, DirectMethodTakesTheBuildingOfItsCase) {
    directCase();
    directIncome(1000000, 50000);
    runIncome();
    const struct {
        const char *column;
        QVariant value;
    } expected[] = {
        {"修正後純収益", 1000000.0},
        {"修正後純収益・単価", 4500.0},
        {"還元利回り・ｒ", 5.5},
        {"還元利回り・ｇ", 0.5},
        {"還元利回り・ｒーｇ", 5.0},
        {"現況・構造", U("ＲＣ")},
        {"現況・地上階層", 5.0},
        {"現況・地下階層", 1.0},
        {"想定・構造", U("ＳＲＣ")},
        {"想定・地上階層", 8.0},
        {"想定・地下階層", 2.0},
        {"有効率", 80.0},
        {"延床面積", 1234.56},
        {"基準階の月額支払賃料", 350000.0},
        {"基準階地上 ", 3.0},
        {"基準階地下 ", 1.0},
        {"経費率", 12.5},
        {"建築単価", 250000.0},
    };
    for (const auto &e : expected)
        EXPECT_EQ(col(U(e.column)), e.value) << e.column;
    EXPECT_EQ(rec.Column(U("基準階地上")), nullptr); // the name carries its blank

    // No case key: the building columns stay as they were.
    putIncome({{U("直管理"), QString()}, {U("直番号"), 0.0}});
    runIncome();
    for (const QString &c : kDirectCase)
        EXPECT_TRUE(untouched(c)) << c.toStdString();
    EXPECT_FALSE(untouched(U("総収益")));
}

TEST_F(AssocFillIncomeCostTest, IndirectMethodReadsItsCaseOnlyWhenAsked) {
    indirectIncome();
    gtSettings().IncomeCardAddCity = 1;
    runIncome();
    const QStringList head = names({"収益還元・非適用理由", "収益還元・算定方法区分"});
    EXPECT_EQ(joined(changed()), joined(inLayoutOrder(rec, head + kIndirectCase + kIndirect)));
    const struct {
        const char *column;
        QVariant value;
    } expected[] = {
        {"収益還元・算定方法区分", 2.0},
        {"収益事例番号１", U("I-20")},
        {"収益事例番号２", 6.0},
        {"間接・市区町村コード", U("13101")},
        {"間接・市区町村名", U("千代田区")},
        {"間接・印刷用所在地", U("神田一丁目")},
        {"純収益・単価", 3000.0},
        {"間接・修正後純収益・単価", 3100.0},
        {"事情補正率", 100.0},
        {"時点修正率", 101.2},
        {"標準化補正率", 99.0},
        {"地域格差率", 98.0},
        {"地域補正後純収益", 3050.0},
        {"還元利回り（ｒ－ｇ）", 4.5},
        {"収益価格・単価", 67000.0},
    };
    for (const auto &e : expected)
        EXPECT_EQ(col(U(e.column)), e.value) << e.column;
    EXPECT_FALSE(heldOpen(U("SI_S02.MDB")));

    // Option off, or a case that is not in the case database: the case columns stay, the others are written.
    gtSettings().IncomeCardAddCity = 0;
    runIncome();
    EXPECT_EQ(joined(changed()), joined(inLayoutOrder(rec, head + kIndirect)));
    gtSettings().IncomeCardAddCity = 1;
    putIncome({{U("間番号"), 5.0}});
    runIncome();
    EXPECT_EQ(joined(changed()), joined(inLayoutOrder(rec, head + kIndirect)));
}

TEST_F(AssocFillIncomeCostTest, AnotherMethodWritesOnlyItsKindAndReason) {
    directCase();
    directIncome(1000000, 50000);
    putIncome({{U("算定方法"), 0.0}});
    runIncome();
    EXPECT_EQ(joined(changed()), joined(names({"収益還元・非適用理由", "収益還元・算定方法区分"})));
    EXPECT_EQ(col(U("収益還元・算定方法区分")), 0.0);
}

TEST_F(AssocFillIncomeCostTest, CostApproachWritesItsFiguresWhenTheRawLandHasACost) {
    putCost({{U("算定方法"), 1.0},
             {U("素地取得原価"), 50000.0},
             {U("素地事情補正"), 100.0},
             {U("素地時点修正"), 101.0},
             {U("素地価格"), 50500.0},
             {U("造成工事費"), 8000.0},
             {U("造成標準化補正"), 99.0},
             {U("造成時点修正"), 102.0},
             {U("造成価格"), 8100.0},
             {U("付帯費用"), 3000.0},
             {U("付帯標準化補正"), 98.0},
             {U("付帯時点修正"), 103.0},
             {U("付帯価格"), 3050.0},
             {U("有効宅地化率"), 0.85},
             {U("有効価格"), 72000.0},
             {U("地域格差"), 97.0},
             {U("再調達原価"), 70000.0},
             {U("熟成度修正"), 100.5},
             {U("理由"), U("造成事例による  ")}});
    runCost();
    const QStringList all =
        names({"原価・不適用理由", "原価法・区分", "素地価格", "素地価格・事情補正", "素地価格・時点修正",
               "素地価格・標準価格", "造成工事価格", "造成工事価格・事情補正", "造成工事価格・時点修正",
               "造成工事価格・標準価格", "付帯費用価格", "付帯費用価格・事情補正", "付帯費用価格・時点修正",
               "付帯費用価格・標準価格", "有効化補正", "有効化補正・標準価格", "地域格差", "再調達原価", "熟成度修正"});
    EXPECT_EQ(joined(changed()), joined(all));
    const struct {
        const char *column;
        QVariant value;
    } expected[] = {
        {"原価・不適用理由", U("造成事例による")},
        {"原価法・区分", U("直接法")},
        {"素地価格", 50000.0},
        {"素地価格・標準価格", 50500.0},
        {"造成工事価格・事情補正", 99.0},
        {"付帯費用価格・事情補正", 98.0},
        {"有効化補正", 0.85},
        {"有効化補正・標準価格", 72000.0},
        {"熟成度修正", 100.5},
    };
    for (const auto &e : expected)
        EXPECT_EQ(col(U(e.column)), e.value) << e.column;

    for (const auto &[form, rate] : {std::pair{3, 85.0}, {4, 85.0}, {5, 0.85}}) {
        gtSettings().PrintStyleNo = qint16(form);
        runCost();
        EXPECT_DOUBLE_EQ(col(U("有効化補正")).toDouble(), rate) << form;
    }

    for (const auto &[method, kind] : {std::pair{2.0, u"間接法"}, {0.0, u""}}) {
        putCost({{U("算定方法"), method}, {U("素地取得原価"), 0.0}});
        runCost();
        EXPECT_EQ(joined(changed()), joined(names({"原価・不適用理由", "原価法・区分"}))) << method;
        EXPECT_EQ(col(U("原価法・区分")), U(kind));
    }
    EXPECT_FALSE(heldOpen(U("SI_07.MDB")));
}

TEST_F(AssocFillIncomeCostTest, NothingIsSetWithoutTheDatabaseOrTheLotRow) {
    runIncome();
    EXPECT_EQ(joined(changed()), "");
    runCost();
    EXPECT_EQ(joined(changed()), "");

    directCase();
    directIncome(1000000, 50000);
    putCost({{U("素地取得原価"), 1.0}});
    key = lot(U("B"), 2, 0);
    runIncome();
    EXPECT_EQ(joined(changed()), "");
    runCost();
    EXPECT_EQ(joined(changed()), "");
    EXPECT_FALSE(heldOpen(U("SI_06.MDB")));
    EXPECT_FALSE(heldOpen(U("SI_07.MDB")));

    // A damaged file is as if it were missing.
    key = lot(U("A"), 1, 0);
    for (const char *file : {"SI_06.MDB", "SI_07.MDB"})
        damage(U(file));
    runIncome();
    EXPECT_EQ(joined(changed()), "");
    runCost();
    EXPECT_EQ(joined(changed()), "");
}

// A case database that cannot be read is as if it were missing: the lot's own figures are still written. The
// effective-land rate reaches the file as the percentage it is.
TEST_F(AssocFillIncomeCostTest, DamagedCaseDatabasesAndThePercentageInTheFile) {
    directCase();
    directIncome(1000000, 50000);
    damage(U("SI_S01.MDB"));
    runIncome();
    EXPECT_EQ(col(U("総収益")), 5000000.0);
    EXPECT_EQ(col(U("還元利回り・ｒ")), 5.5);
    for (const QString &c : kDirectCase)
        EXPECT_TRUE(untouched(c)) << c.toStdString();

    indirectIncome();
    gtSettings().IncomeCardAddCity = 1;
    damage(U("SI_S02.MDB"));
    runIncome();
    EXPECT_EQ(joined(changed()),
              joined(inLayoutOrder(rec, names({"収益還元・非適用理由", "収益還元・算定方法区分"}) + kIndirect)));

    putCost({{U("素地取得原価"), 1.0}, {U("有効宅地化率"), 0.85}});
    gtSettings().PrintStyleNo = 3;
    init("HYOUTAKU_20.TXT");
    rec.ClearData();
    PRN_SI_07(rec, assocLot(2));
    EXPECT_EQ(rec.RecordLine().split(u',').at(198), U("85"));
}

} // namespace
