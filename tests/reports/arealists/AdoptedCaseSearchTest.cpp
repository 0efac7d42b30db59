#include <QFile>
#include <gtest/gtest.h>

#include "platform/msgbox/MsgBox.h"
#include "reports/arealists/AdoptedCaseSearchTestFixture.h"
#include "shell/ScreenSwitcher.h"

namespace doza {
namespace adopted_case_search_test {

using namespace adopted_case;
using doza::U;

class AdoptedCaseSearchTest : public test::AdoptedCaseSearchFixture {
protected:
    GridModel cases, lots;
    void SetUp() override {
        AdoptedCaseSearchFixture::SetUp();
        SetUpCaseGrid(cases);
        SetUpLotGrid(lots);
    }
};

TEST_F(AdoptedCaseSearchTest, ExtractionAppliesEachConditionAsItsKindOfMatch) {
    makeSixCases();
    struct Case {
        const char *what;
        CaseConditions c;
        QStringList expected;
    };
    const auto with = [](auto set) {
        CaseConditions c;
        set(c);
        return c;
    };
    const Case table[] = {
        {"defaults: a price of at least 0", {}, {U("A-1"), U("A-2"), U("AB-1"), U("D-1")}},
        {"管理番号 without wildcard", with([](auto &c) { c.kanri = U("A"); }), {U("A-1"), U("A-2")}},
        {"管理番号 with wildcard", with([](auto &c) { c.kanri = U("A*"); }), {U("A-1"), U("A-2"), U("AB-1")}},
        {"所在地 contained", with([](auto &c) { c.location = U(" 丁目 "); }), {U("A-1"), U("A-2")}},
        {"a quote is a character", with([](auto &c) { c.location = U("'北"); }), {U("A-2")}},
        {"最寄駅 contained", with([](auto &c) { c.station = U("東"); }), {U("A-1")}},
        {"最寄バス停 contained", with([](auto &c) { c.busStop = U("北"); }), {U("A-2")}},
        {"用途地区 equal", with([](auto &c) { c.zoning = U("1"); }), {}},
        {"評価員 equal", with([](auto &c) { c.appraiser = U("山田"); }), {U("A-1"), U("AB-1")}},
        {"土地の種別 equal keeps the price floor", with([](auto &c) { c.landType = U("住宅地"); }), {U("A-1")}},
        {"lower bound", with([](auto &c) { c.priceFrom = 60000; }), {U("A-2"), U("AB-1")}},
        {"upper bound alone lets a negative price in",
         with([](auto &c) { c.priceTo = 60000; }),
         {U("A-1"), U("C-1"), U("D-1")}},
        {"both bounds inclusive",
         with([](auto &c) {
             c.priceFrom = 50000;
             c.priceTo = 80000;
         }),
         {U("A-1"), U("A-2")}},
        {"municipality alone: every prefecture, no price needed",
         with([](auto &c) {
             c.prefecture = 13;
             c.municipality = 101;
         }),
         {U("A-1"), U("AB-1"), U("B-1")}},
        {"one code only: no municipality condition",
         with([](auto &c) { c.municipality = 101; }),
         {U("A-1"), U("A-2"), U("AB-1"), U("D-1")}},
        {"municipality with another condition: codes tested, a missing code keeps the case",
         with([](auto &c) {
             c.prefecture = 13;
             c.municipality = 101;
             c.kanri = U("*");
         }),
         {U("A-1"), U("D-1")}},
    };
    for (const Case &t : table) {
        MsgBoxResponder boxes;
        if (t.expected.isEmpty())
            boxes.answer(vbOK, U("対象データが存在しません！"));
        EXPECT_EQ(DATA_KENSAKU(t.c, cases), t.expected.size()) << t.what;
        EXPECT_EQ(keys(cases), t.expected) << t.what;
        EXPECT_TRUE(boxes.allAnswered()) << t.what;
    }
}

TEST_F(AdoptedCaseSearchTest, ExtractedRowCarriesTheCaseColumnsAndMissingValuesStayEmpty) {
    makeSixCases();
    ASSERT_EQ(DATA_KENSAKU({}, cases), 4);
    const QStringList first{U("0"),     U("A"),     U("1"),   U("J"),      U("7"),   U("東町一丁目"),
                            U("50000"), U("48000"), U("1住"), U("住宅地"), U("山田")};
    for (int c = 1; c <= kCaseCols; ++c)
        EXPECT_EQ(cases.GetText(c, 1), first[c - 1]) << c;
    EXPECT_EQ(cases.GetText(CorrectedPrice, 2), QString()); // no value 13
    EXPECT_EQ(cases.GetText(CaseNoNumber, 4), QString());   // D-1 has no value 4
    EXPECT_EQ(cases.CellType(Tick, 1), kCellTypeCheckBox);
    EXPECT_EQ(cases.TypeMaxEditLen(Location, 1), 60);
    EXPECT_EQ(cases.ActiveRow(), 1);
}

TEST_F(AdoptedCaseSearchTest, WithoutCaseDatabaseNothingHappens) {
    cases.SetMaxRows(2);
    cases.SetText(Kanri1, 1, U("keep"));
    MsgBoxResponder boxes;
    EXPECT_EQ(DATA_KENSAKU({}, cases), -1);
    EXPECT_EQ(DATA_LOAD(cases), -1);
    EXPECT_EQ(cases.GetText(Kanri1, 1), U("keep"));
    EXPECT_TRUE(boxes.calls().empty());
}

TEST_F(AdoptedCaseSearchTest, FullListTakesEveryCaseAndKeepsTheRowsWhenThereIsNone) {
    makeSixCases();
    cases.SetMaxRows(9);
    cases.SetActiveCell(1, 9);
    ASSERT_EQ(cases.ActiveRow(), 9);
    EXPECT_EQ(DATA_LOAD(cases), 6);
    EXPECT_EQ(keys(cases), (QStringList{U("A-1"), U("A-2"), U("AB-1"), U("B-1"), U("C-1"), U("D-1")}));
    EXPECT_EQ(cases.ActiveRow(), 6); // the remembered row lay beyond the list
    cases.SetActiveCell(1, 2);
    DATA_LOAD(cases);
    EXPECT_EQ(cases.ActiveRow(), 2);

    execute(CaseDbPath(), U("DELETE FROM 取引宅地１"), {});
    ScreenKeys(U("SI_T01")).insert(U("管理１"), U("A"));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("対象データが存在しません！"));
    EXPECT_EQ(DATA_LOAD(cases), 0);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(cases.MaxRows(), 6);
    EXPECT_EQ(ScreenKeys(U("SI_T01")).value(U("管理１")).toString(), QString());
    ResetScreenKeys();
}

// Lot A1 adopts A-1 (a), A-2 (b) and the unknown case X-9 (予備1); A2 adopts A-1 as b and 予備1; A3 adopts A-1
// but is not in the register.
class AdoptingLotsTest : public AdoptedCaseSearchTest {
protected:
    void SetUp() override {
        AdoptedCaseSearchTest::SetUp();
        makeSixCases();
        makeRegister({lot(1), lot(2)});
        adopt(lot(1), {{1, "A", 1, 0.9}, {2, "A", 2, 0.95}, {4, "X", 9, 1.2}});
        adopt(lot(2), {{2, "A", 1, 1.1}, {4, "A", 1, 1.05}});
        adopt(lot(3), {{1, "A", 1, 1.3}});
    }
};

TEST_F(AdoptingLotsTest, LotsOwnCasesAreTickedAndFilledWhereTheCaseExists) {
    EXPECT_EQ(LOAD_LOT_CASES(U("A"), 1, 0, cases), 3);
    EXPECT_EQ(keys(cases), (QStringList{U("A-1"), U("A-2"), U("X-9")}));
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(cases.GetText(Tick, r), U("1"));
    EXPECT_EQ(cases.GetText(Location, 1), U("東町一丁目"));
    EXPECT_EQ(cases.GetText(CaseNo, 3), QString());
    EXPECT_EQ(LOAD_LOT_CASES(U("A"), 9, 0, cases), 0);
    EXPECT_EQ(cases.MaxRows(), 0);
}

TEST_F(AdoptingLotsTest, AdoptingLotsComeCaseBySlotByLotWithTheSlotsDifference) {
    LOAD_LOT_CASES(U("A"), 1, 0, cases);
    ASSERT_EQ(FindAdoptingLots(cases, lots, false), AdoptingResult::Done);
    EXPECT_EQ(adopted(lots), (QStringList{U("A1:A1:ａ:0.9"), U("A1:A2:ｂ:1.1"), U("A1:A2:予備1:1.05"),
                                          U("A2:A1:ｂ:0.95"), U("X9:A1:予備1:1.2")}));
    EXPECT_EQ(lots.GetText(ShikuNo, 1), U("7"));
    EXPECT_EQ(lots.GetText(LotNo2, 1), QString()); // 0 left empty
    // A grey line closes each case's group.
    for (int row : {3, 4, 5}) {
        EXPECT_TRUE(lots.BorderType(kLotCols, row) & kBorderBottom) << row;
        EXPECT_EQ(lots.BorderColor(1, row), kGroupLineColor) << row;
    }
    EXPECT_FALSE(lots.BorderType(1, 2) & kBorderBottom);

    ASSERT_EQ(FindAdoptingLots(cases, lots, true), AdoptingResult::Done);
    EXPECT_EQ(lots.GetText(SlotSymbol, 3), U("ｄ"));

    // An unticked row and a ticked row without a key are passed over.
    cases.SetText(Tick, 1, U("0"));
    cases.SetText(Kanri1, 3, U(" "));
    cases.SetText(Kanri2, 3, U("0"));
    FindAdoptingLots(cases, lots, false);
    EXPECT_EQ(adopted(lots), QStringList{U("A2:A1:ｂ:0.95")});
}

TEST_F(AdoptingLotsTest, MissingFilesAreToldApart) {
    LOAD_LOT_CASES(U("A"), 1, 0, cases);
    QFile::remove(RegisterPath());
    EXPECT_EQ(FindAdoptingLots(cases, lots, false), AdoptingResult::NoRegister);
    QFile::remove(SalesComparisonDbPath());
    EXPECT_EQ(FindAdoptingLots(cases, lots, false), AdoptingResult::NoSalesComparison);
    EXPECT_EQ(lots.MaxRows(), 0);
    EXPECT_EQ(LOAD_LOT_CASES(U("A"), 1, 0, cases), 0);
}

// "管理番号順" keeps the case-key order the full list reads (the database's: width and case aside).
TEST_F(AdoptedCaseSearchTest, KeyOrderOptionKeepsTheOrderOfTheFile) {
    makeCaseDb();
    for (const char *k : {"住宅2", "c", "Ａ", "住宅１０", "b"})
        addCase(k, 1, {}, {});
    const QStringList order{U("Ａ-1"), U("b-1"), U("c-1"), U("住宅１０-1"), U("住宅2-1")};
    ASSERT_EQ(DATA_LOAD(cases), 5);
    EXPECT_EQ(keys(cases), order);
    SortCases(cases, 0);
    EXPECT_EQ(keys(cases), order);
}

TEST_F(AdoptedCaseSearchTest, DisplayOrderAndTicks) {
    cases.SetMaxRows(3);
    SPREAD_INIT(cases);
    const char *rows[3][4] = {{"B", "2", "J", "1"}, {"A", "10", "K", "0"}, {"A", "9", "K", "5"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            cases.SetText(Kanri1 + c, r + 1, U(rows[r][c]));
    SortCases(cases, 0);
    EXPECT_EQ(keys(cases), (QStringList{U("A-9"), U("A-10"), U("B-2")}));
    SortCases(cases, 1);
    EXPECT_EQ(keys(cases), (QStringList{U("B-2"), U("A-10"), U("A-9")}));

    TickAll(cases, false);
    TickRange(cases, 3, 1); // upwards: nothing
    EXPECT_EQ(cases.GetText(Tick, 2), U("0"));
    TickRange(cases, 2, 3);
    EXPECT_EQ(cases.GetText(Tick, 1) + cases.GetText(Tick, 2) + cases.GetText(Tick, 3), U("011"));
    TickAll(cases, true);
    EXPECT_EQ(cases.GetText(Tick, 1), U("1"));
}

} // namespace adopted_case_search_test
} // namespace doza
