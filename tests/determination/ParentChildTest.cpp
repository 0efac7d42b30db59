#include <QFile>
#include <functional>
#include <gtest/gtest.h>

#include "factors/FactorItemArrays.h"
#include "approach/ApproachScreen.h"
#include "determination/ParentChildScreen.h"
#include "lots/LotFixture.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "storage/DeterminationDbs.h"
#include "storage/FactorDifferenceDbs.h"
#include "storage/MemoPriceDbs.h"
#include "storage/PriceSummaryDb.h"
#include "storage/RegisterDb.h"

namespace doza::test {

namespace {

class ParentChild : public LotFixture {
protected:
    void SetUp() override {
        LotFixture::SetUp();
        ResetApproachContext();
        ResetFactorItems();
        addParent(P, 1);
        addChild(C1, P, 1);
        addChild(C2, P, 2);
        for (const LotKey &k : {P, C1, C2})
            put(RegisterDbFileName(7), CreateRegister, k,
                {{"用途区分", "住宅"}, {"所在地番", "東町" + k.lotNo}, {"地積", 150.0}});
        put("SI_00.MDB", CreateDb_SI_00, P, {{"標準価格", 100000.0}, {"鑑定価格", 100000.0}, {"地域格差", 95.0}});
    }
    void TearDown() override {
        ResetFactorItems();
        ResetApproachContext();
        LotFixture::TearDown();
    }

    void load(ParentChildScreen &s, const LotKey &k) {
        s.SetKeyInputs(k.lotNo, k.lotNo1, k.lotNo2);
        Load_SI_14(s);
    }
    long count(const QString &table, const LotKey &k) {
        Database db = Database::OpenDatabase(LotFilePath("SI_14.MDB"));
        Recordset rs = db.OpenRecordset("SELECT COUNT(*) FROM " + table + " WHERE " + LotKeyWhere(),
                                        RecordsetType::Snapshot, k.Values());
        return long(rs.Value(0).toDouble());
    }
    static double num(const GridModel &g, int c, int r) { return Val(g.GetText(c, r)); }

    const LotKey P = lot("P"), C1 = lot("C", 1), C2 = lot("C", 2);
};

TEST_F(ParentChild, LoadLaysOutOneBlockPerLot) {
    ParentChildScreen s;
    load(s, P);
    EXPECT_EQ(s.header.MaxCols(), 16);
    EXPECT_EQ(s.factors.MaxCols(), 11);
    EXPECT_EQ(s.prices.MaxRows(), 11);
    EXPECT_EQ(s.header.GetText(5, 9), "P");
    EXPECT_EQ(s.header.GetText(9, 9), "C");
    EXPECT_EQ(num(s.header, 13, 10), 2);
    EXPECT_EQ(s.useDistrict(), "住宅");
    EXPECT_EQ(s.factors.GetText(8, 0), "子2");
    // The parent's area difference is 100 whatever the summary holds; a child's price follows the parent's.
    EXPECT_EQ(num(s.header, 7, 8), 100);
    EXPECT_EQ(num(s.header, 5, 3), 100000);
    EXPECT_EQ(num(s.header, 9, 3), 100000);
    EXPECT_EQ(s.prices.GetText(1, 7), "    (子1)");
    EXPECT_EQ(s.prices.GetText(2, 4), "150");
    EXPECT_EQ(s.prices.GetText(2, 6), "東町C");
}

TEST_F(ParentChild, ParentWithoutChildrenShowsItsBlockOnly) {
    const LotKey lone = lot("L");
    addParent(lone, 2);
    ParentChildScreen s;
    load(s, lone);
    EXPECT_EQ(s.factors.MaxCols(), 3);
    EXPECT_EQ(s.header.MaxCols(), 8);
    EXPECT_EQ(s.prices.MaxRows(), 5);
}

TEST_F(ParentChild, SaveReplacesTheCellsAndLoadMapsThemByPosition) {
    {
        ParentChildScreen s;
        load(s, P);
        s.factors.SetText(8, 20, "北側"); // child 2's condition
        s.factors.SetText(9, 20, "-2.5"); // its decided difference
        s.factors.SetText(2, 20, "1");    // print suppression
        s.header.SetText(15, 3, "0");     // individuality 0 is stored as 100
        ASSERT_TRUE(SI_14_SAVE(s));
        ASSERT_TRUE(SI_14_SAVE(s));
    }
    EXPECT_EQ(count("サブテーブル", C2), 166);
    EXPECT_EQ(count("サブテーブル２", C2), 83);
    EXPECT_EQ(count("サブテーブル", P), 83);
    EXPECT_EQ(get("SI_14.MDB", C2, "個性率").toDouble(), 100);

    // Child 2 moves to position 1: its cells follow it into block 1.
    addChild(C2, P, 1);
    addChild(C1, P, 2);
    ParentChildScreen s;
    load(s, P);
    EXPECT_EQ(s.header.GetText(9, 9), "C");
    EXPECT_EQ(num(s.header, 9, 10), 2);
    EXPECT_EQ(s.factors.GetText(4, 20), "北側");
    EXPECT_EQ(num(s.factors, 5, 20), -2.5);
    EXPECT_EQ(s.factors.GetText(5, 21), QString()); // a stored 0 stays empty
    EXPECT_EQ(num(s.factors, 2, 20), 1);
    EXPECT_EQ(num(s.factors, 5, 2), 97.5); // totals follow at once
}

TEST_F(ParentChild, SummaryTakesOnlyTheAreaDifferenceWhenPricesAreDetermined) {
    gtSettings().GroupEvaluation = 1;
    gtSettings().SummaryStyleNo = 6;
    put("SI_00.MDB", CreateDb_SI_00, C1, {{"標準価格", 55555.0}});
    ParentChildScreen s;
    load(s, P);
    s.header.SetText(11, 5, "1");
    s.header.SetText(11, 8, "90");
    SI_14_HeaderCellChanged(s, 11, 8);
    ASSERT_TRUE(SI_14_SAVE(s));
    EXPECT_EQ(get("SI_00.MDB", C1, "地域格差").toDouble(), 90);
    EXPECT_EQ(get("SI_00.MDB", C1, "標準価格").toDouble(), 55555);

    gtSettings().SummaryStyleNo = 5;
    ASSERT_TRUE(SI_14_SAVE(s));
    EXPECT_EQ(get("SI_00.MDB", C1, "標準価格").toDouble(), 90000);
}

TEST_F(ParentChild, HandEnteredAreaDifferenceStaysUntilTheBoxIsCleared) {
    ParentChildScreen s;
    load(s, P);
    s.factors.SetText(5, 4, "-10");
    SI_14_FactorCellChanged(s, 5, 4);
    EXPECT_EQ(num(s.header, 11, 8), 90);
    EXPECT_EQ(num(s.header, 9, 3), 90000);

    s.header.SetText(11, 5, "1");
    s.header.SetText(11, 8, "80");
    SI_14_HeaderCellChanged(s, 11, 8);
    EXPECT_EQ(num(s.header, 11, 8), 80);
    EXPECT_EQ(num(s.header, 9, 3), 80000);

    s.header.SetText(11, 5, "0");
    SI_14_HandCheckClicked(s, 11);
    EXPECT_EQ(num(s.header, 11, 8), 90);
    EXPECT_EQ(num(s.header, 9, 3), 90000);
}

TEST_F(ParentChild, ClearAndCopyCommands) {
    ParentChildScreen s;
    load(s, P);
    factorItems().gaszYouHikakuHouhou[4] = "マトリクス";
    for (int c : {5, 9}) {
        s.factors.SetText(c, 4, "1");
        s.factors.SetText(c, 5, "2");
    }
    s.factors.SetText(6, 4, "-3");
    s.factors.SetText(6, 5, "4");

    // One child's copy takes only rows with a comparison method.
    SI_14_CopyHijun(s, 6, false);
    EXPECT_EQ(num(s.factors, 5, 4), -3);
    EXPECT_EQ(num(s.factors, 5, 5), 2);

    // "一括格差クリア" asks twice; Cancel on the second leaves the values.
    {
        MsgBoxResponder r;
        r.answer(vbOK, "表示されている全宅地の格差").answer(vbCancel, "全宅地の決定格差");
        EXPECT_TRUE(SI_14_GridTool(s, "ID_一括格差クリア"));
        EXPECT_TRUE(r.allAnswered());
    }
    EXPECT_EQ(num(s.factors, 9, 4), 1);

    // "一括比準格差複写" copies every row: a decided value without a comparison one becomes empty.
    {
        MsgBoxResponder r;
        r.answer(vbOK, "「比準格差」を「決定格差」へ複写");
        SI_14_GridTool(s, "ID_比準表格差複写");
    }
    EXPECT_EQ(num(s.factors, 5, 5), 4);
    EXPECT_EQ(s.factors.GetText(9, 4), QString());

    {
        MsgBoxResponder r;
        r.answer(vbCancel, "子1の決定格差をクリアしますか？");
        SI_14_ClearKettei(s, 5);
    }
    EXPECT_EQ(num(s.factors, 5, 5), 4);
    {
        MsgBoxResponder r;
        r.answer(vbOK, "子1の決定格差をクリアしますか？");
        SI_14_ClearKettei(s, 5);
    }
    EXPECT_EQ(s.factors.GetText(5, 5), QString());
    EXPECT_EQ(num(s.header, 11, 8), 100);
}

// A parent the register lacks keeps no use district or items of the lot shown before, and saves none.
TEST_F(ParentChild, AParentMissingFromTheRegisterKeepsNothingOfThePreviousLot) {
    const LotKey q = lot("Q"), q1 = lot("Q", 1);
    addParent(q, 2);
    addChild(q1, q, 1);
    ParentChildScreen s;
    load(s, P);
    ASSERT_EQ(s.useDistrict(), "住宅");
    // What the parent's register row and item set leave besides the district.
    s.controls.setNumber("ImNumber1", 2, 3);
    s.factors.SetText(1, 9, "形状");
    factorItems().Reserve(9);
    factorItems().gaszFactorItemNames[9] = "形状";
    factorItems().gaszYouHyotakuField[9] = "形状";
    load(s, q);
    EXPECT_EQ(s.useDistrict(), "");
    EXPECT_EQ(s.useDistrictNo(), 0);
    EXPECT_EQ(s.factors.GetText(1, 9), "");
    EXPECT_EQ(FactorItemArrays::At(factorItems().gaszYouHyotakuField, 9), "");
    EXPECT_EQ(s.factors.GetText(1, 4), "道路幅員"); // the form's own item names stay
    EXPECT_EQ(s.header.GetText(9, 9), "Q");         // the child still has its block
    ASSERT_TRUE(SI_14_SAVE(s));
    for (const LotKey &k : {q, q1}) {
        EXPECT_EQ(get("SI_14.MDB", k, "用途区域").toString(), "");
        EXPECT_EQ(get("SI_14.MDB", k, "用途区域番号").toDouble(), 0);
    }
}

// A register that cannot be opened leaves the lot shown, its grids and its use district as they were.
TEST_F(ParentChild, ARefusedRegisterLeavesTheLotShown) {
    const LotKey q = lot("Q");
    addParent(q, 2);
    addChild(lot("Q", 1), q, 1);
    ParentChildScreen s;
    load(s, P);
    s.factors.SetText(5, 4, "-10");
    Database held = Database::OpenDatabase(LotFilePath(RegisterDbFileName(7))); // held exclusively elsewhere
    {
        MsgBoxResponder r;
        r.answer(vbOK); // the opener's error box
        load(s, q);
        EXPECT_TRUE(r.allAnswered());
    }
    held.Close();
    EXPECT_EQ(s.header.MaxCols(), 16);
    EXPECT_EQ(s.factors.MaxCols(), 11);
    EXPECT_EQ(s.header.GetText(5, 9), "P");
    EXPECT_EQ(s.header.GetText(13, 9), "C");
    EXPECT_EQ(s.factors.GetText(5, 4), "-10");
    EXPECT_EQ(s.useDistrict(), "住宅");
}

// The rate SI_12 hands back is shown with one decimal, 0 included.
TEST_F(ParentChild, AHandedBackRateShowsWithOneDecimal) {
    ParentChildScreen s;
    load(s, P);
    for (const auto &[rate, text] : {std::pair{0.0, "0.0"}, std::pair{95.0, "95.0"}, std::pair{97.5, "97.5"}}) {
        SI_14_TakeIndividualityRate(s, 9, rate);
        EXPECT_EQ(s.header.DisplayText(11, 3), text) << rate;
    }
    EXPECT_EQ(num(s.header, 9, 4), 97500); // 100000 × 97.5 %
}

TEST_F(ParentChild, TransferWritesTheChildrenOnly) {
    ParentChildScreen s;
    load(s, P);
    s.factors.SetText(5, 4, "-10");
    SI_14_FactorCellChanged(s, 5, 4);
    {
        MsgBoxResponder r;
        r.answer(vbOK, "子宅地の価格を本評価に転送します。");
        ASSERT_TRUE(SI_14_TransferPrices(s));
    }
    EXPECT_EQ(get("SI_09.MDB", C1, "標準価格").toDouble(), 90000);
    EXPECT_EQ(get("SI_09.MDB", C1, "入力済").toDouble(), 0);
    EXPECT_EQ(get("SI_09.MDB", C1, "総額").toDouble(), 90000 * 150.0);
    EXPECT_TRUE(hasRow("SI_09.MDB", C2));
    EXPECT_FALSE(hasRow("SI_09.MDB", P));
    EXPECT_EQ(get("SI_00.MDB", C1, "標準価格").toDouble(), 90000);
}

TEST_F(ParentChild, ATransferThatFailsWritesNoChild) {
    ParentChildScreen s;
    load(s, P);
    Database held = Database::OpenDatabase(LotFilePath("SI_00.MDB"));
    MsgBoxResponder r;
    r.answer(vbOK, "子宅地の価格を本評価に転送します。");
    r.answer(vbOK);
    r.answer(vbOK);
    EXPECT_FALSE(SI_14_TransferPrices(s));
    held.Close();
    EXPECT_GE(r.calls().size(), 2u); // the question and the refusal of the summary
    EXPECT_FALSE(hasRow("SI_09.MDB", C1));
    EXPECT_FALSE(hasRow("SI_09.MDB", C2));
}

TEST_F(ParentChild, NavigationAndPickList) {
    const LotKey second = lot("Q"), unplaced = lot("R"), zero = lot("Z", 0, 3);
    addParent(second, 2);
    addChild(lot("Q", 1), second, 1);
    addParent(unplaced, 3);
    addChild(lot("R", 1), unplaced, 0);
    addParent(zero, 4);
    addChild(lot("Z", 1), zero, 1);

    ParentChildScreen s;
    EXPECT_EQ(SI_14_next_prev(s, "prev"), 1); // an empty key takes the first parent
    EXPECT_EQ(s.lotNo(), "P");
    {
        MsgBoxResponder r;
        r.answer(vbOK, "最初のデータです。");
        EXPECT_EQ(SI_14_next_prev(s, "prev"), 0);
    }
    EXPECT_EQ(SI_14_next_prev(s, "next"), 1);
    EXPECT_EQ(s.lotNo(), "Q");
    EXPECT_EQ(SI_14_next_prev(s, "next"), 1); // R has no placed child
    EXPECT_EQ(s.lotNo(), "Z");

    const QStringList items = ParentPickList();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[2].left(20).trimmed(), "R");
    EXPECT_EQ(items[3], "Z" + QString(19, ' ') + " " + QString(4, ' ') + "－" + "     3");
    QString no;
    double no1 = -1, no2 = 0;
    ASSERT_TRUE(ParsePickItem(items[3], no, no1, no2));
    EXPECT_EQ(no, "Z");
    EXPECT_EQ(no1, 0);
    EXPECT_EQ(no2, 3);
}

TEST_F(ParentChild, LinkedConditionsFromTheRegister) {
    put(RegisterDbFileName(7), CreateRegister, C1,
        {{"最寄駅直線印刷", 1.0}, {"最寄駅m", 800.0}, {"最寄駅直線距離m", 650.0}, {"最寄バス停m", 120.0}});
    ParentChildScreen s;
    load(s, P);
    FactorItemArrays &a = factorItems();
    a.gaszFactorItemNames[20] = "最寄り駅への距離";
    a.gaszYouHyotakuField[20] = "最寄り駅への距離";
    a.gaszFactorItemNames[21] = "最寄りバス停への距離";
    a.gaszYouHyotakuField[21] = "最寄りバス停への距離";
    Load_SI_14_Joken(s, "C", 1, 0, 4);
    EXPECT_EQ(s.factors.GetText(4, 20), "650");
    EXPECT_EQ(s.factors.GetText(4, 21), "120");
    EXPECT_TRUE(s.factors.Lock(4, 20));
    EXPECT_FALSE(s.factors.Lock(4, 22));
}

// The station name loses its blanks (and its line under CutTrunkLineStdLot) but, unlike the correction screen's
// lot column, keeps its trailing 駅 whatever CutEkiStdLot says.
TEST_F(ParentChild, LinkedStationNameKeepsItsEki) {
    put(RegisterDbFileName(7), CreateRegister, C1, {{"最寄駅", "JR 山手線目黒駅"}});
    ParentChildScreen s;
    load(s, P);
    FactorItemArrays &a = factorItems();
    a.gaszFactorItemNames[26] = "最寄り駅名";
    a.gaszYouHyotakuField[26] = "最寄り駅名";
    gtSettings().CutEkiStdLot = 1;
    gtSettings().CutTrunkLineStdLot = 0;
    Load_SI_14_Joken(s, "C", 1, 0, 4);
    EXPECT_EQ(s.factors.GetText(4, 26), "JR山手線目黒駅");
    gtSettings().CutTrunkLineStdLot = 1;
    Load_SI_14_Joken(s, "C", 1, 0, 4);
    EXPECT_EQ(s.factors.GetText(4, 26), "目黒駅");
}

// Stored trial prices, the "手動" tick, a rate of 0, memo prices and the chosen area field; a child the register
// lacks still gets its block, key, memo and stored prices and its price-list rows.
TEST_F(ParentChild, LoadTakesStoredMemoAndTrialValuesAlsoForALotTheRegisterLacks) {
    const LotKey gone = lot("C", 3);
    addChild(gone, P, 3);
    put("SI_14.MDB", CreateDb_SI_14, P, {{"標準価格１", 120000.0}, {"標準価格２", 1.0}, {"個性率", 0.0}});
    put("SI_14.MDB", CreateDb_SI_14, C1, {{"標準価格２", 88000.0}, {"格差率合計２", 1.0}});
    put("SI_14.MDB", CreateDb_SI_14, gone, {{"標準価格２", 70000.0}, {"個性率", 90.0}});
    const QString memo = MemoPriceDbFileName(7, MemoPriceDb::M);
    const auto createMemo = [&](long no, const QString &path, Database &db) { CreateDb_M(no, path, db, memo, false); };
    put(memo, createMemo, gone, {{"今回標準価格A", 61000.0}, {"今回鑑定価格C", 62000.0}});
    put(RegisterDbFileName(7), CreateRegister, C1, {{"対象規模", 120.0}});
    gtSettings().ValuationAreaChoice = 1;
    ParentChildScreen s;
    load(s, P);
    EXPECT_EQ(num(s.header, 5, 7), 120000); // the parent's own price
    EXPECT_EQ(num(s.header, 7, 3), 100);     // rate 0 shows 100
    // A child's stored trial prices give way to those derived from the parent's.
    EXPECT_EQ(num(s.header, 9, 7), 100000);
    EXPECT_EQ(num(s.header, 11, 5), 1);
    EXPECT_EQ(s.header.GetText(13, 5), QString());
    EXPECT_EQ(num(s.prices, 2, 7), 120); // 対象規模 under the area choice
    ASSERT_EQ(s.header.MaxCols(), 20);
    EXPECT_EQ(s.header.GetText(17, 9), "C");
    EXPECT_EQ(num(s.header, 17, 10), 3);
    EXPECT_EQ(num(s.header, 17, 5), 61000);
    EXPECT_EQ(num(s.header, 17, 6), 62000);
    EXPECT_EQ(num(s.header, 19, 3), 90);
    EXPECT_EQ(num(s.header, 17, 4), 90000); // the derived value takes its stored rate
    EXPECT_EQ(s.prices.GetText(1, 13), "    (子3)");
    EXPECT_EQ(s.prices.GetText(2, 12), QString());
    EXPECT_EQ(s.header.GetText(5, 5), QString()); // no memo row: empty
}

// Each stop of the load says why and leaves the lot shown as it was.
TEST_F(ParentChild, LoadStopsWithItsMessagesAndKeepsTheLotShown) {
    const LotKey lone = lot("L");
    addParent(lone, 2);
    const std::pair<std::function<void()>, QString> stops[] = {
        {[] { titleInfo().gdShikuNo = 0; }, "表題入力で、市区町村番号を入力して下さい。"},
        {[] { QFile::remove(LotFilePath(RegisterDbFileName(7))); }, "標準宅地調書のﾌｧｲﾙが存在しません！"},
        {[] { QFile::remove(LotFilePath("SI_04.MDB")); }, "東町の親子設定がありません！"},
    };
    // The causes pile up: the register goes, then the lot setting, which is looked for first.
    ParentChildScreen s;
    load(s, P);
    ASSERT_EQ(s.header.MaxCols(), 16);
    for (const auto &[stop, message] : stops) {
        stop();
        MsgBoxResponder r;
        r.answer(vbOK, message);
        load(s, lone);
        EXPECT_TRUE(r.allAnswered()) << message.toStdString();
        EXPECT_EQ(s.header.MaxCols(), 16) << message.toStdString();
        EXPECT_EQ(s.header.GetText(9, 9), "C") << message.toStdString();
        titleInfo().gdShikuNo = 7;
    }
}

// The buttons of the factor grid's first row: "読込" asks and reads the linked conditions again, "クリア" asks,
// "←複写" of a child copies at once, the hidden column's does nothing; without the register a reload keeps the
// conditions and still totals.
TEST_F(ParentChild, FactorGridButtonsAndTheReloadOfConditions) {
    put(RegisterDbFileName(7), CreateRegister, C1, {{"最寄バス停m", 120.0}});
    ParentChildScreen s;
    load(s, P);
    FactorItemArrays &a = factorItems();
    a.gaszFactorItemNames[21] = "最寄りバス停への距離";
    a.gaszYouHyotakuField[21] = "最寄りバス停への距離";
    s.factors.SetText(4, 21, "遠い");
    {
        MsgBoxResponder r;
        r.answer(vbCancel, "標準宅地調書のデータを再読込します。");
        SI_14_FactorButton(s, 4);
        EXPECT_EQ(s.factors.GetText(4, 21), "遠い");
        r.answer(vbOK, "標準宅地調書のデータを再読込します。");
        SI_14_FactorButton(s, 4);
        EXPECT_EQ(s.factors.GetText(4, 21), "120");
        EXPECT_TRUE(s.factors.Lock(4, 21));
        EXPECT_TRUE(r.allAnswered());
    }
    s.factors.SetText(5, 4, "-2");
    s.factors.SetText(6, 4, "-5");
    SI_14_FactorButton(s, 7); // the hidden column's "←複写": no question, no change
    EXPECT_EQ(num(s.factors, 5, 4), -2);
    {
        MsgBoxResponder r;
        r.answer(vbCancel, "子1の決定格差をクリアしますか？");
        SI_14_FactorButton(s, 5);
        EXPECT_TRUE(r.allAnswered());
    }
    EXPECT_EQ(num(s.factors, 5, 4), -2);

    QFile::remove(LotFilePath(RegisterDbFileName(7)));
    s.factors.SetText(4, 21, "遠い");
    {
        MsgBoxResponder r;
        r.answer(vbOK, "標準宅地調書のデータを再読込します。");
        SI_14_FactorButton(s, 4);
    }
    EXPECT_EQ(s.factors.GetText(4, 21), "遠い");
    EXPECT_EQ(num(s.header, 12, 8), 95); // the comparison total followed all the same
}

// The toolbar's switch hides the rows without any text and shows them again; an unknown tool does nothing.
TEST_F(ParentChild, TheEmptyRowSwitchAndUnknownTools) {
    ParentChildScreen s;
    load(s, P);
    ASSERT_EQ(s.factors.GetText(1, 80), QString());
    EXPECT_TRUE(SI_14_GridTool(s, "ID_未入力行を非表示"));
    EXPECT_TRUE(s.factors.RowHidden(80));
    EXPECT_FALSE(s.factors.RowHidden(4)); // 道路幅員
    EXPECT_TRUE(SI_14_GridTool(s, "ID_未入力行を非表示"));
    EXPECT_FALSE(s.factors.RowHidden(80));
    EXPECT_FALSE(SI_14_GridTool(s, "ID_なし"));
    EXPECT_FALSE(SI_09_put(s, 15)); // a price row without a lot writes nothing
    EXPECT_FALSE(QFile::exists(LotFilePath("SI_09.MDB")));
}

// What an edit of each kind of factor-grid column brings about, and the all-lot recomputation's question.
TEST_F(ParentChild, EditsFollowTheirColumnAndTheRecomputationAsks) {
    ParentChildScreen s;
    load(s, P);
    s.factors.SetText(5, 4, "-10"); // written without its own follow-up
    s.factors.SetText(9, 4, "-20");
    for (int col : {2, 6, 7}) {
        SI_14_FactorCellChanged(s, col, 4);
        EXPECT_EQ(num(s.header, 11, 8), 100) << col;
    }
    SI_14_FactorCellChanged(s, 3, 4); // the parent's condition: every child totals again
    EXPECT_EQ(num(s.header, 11, 8), 90);
    EXPECT_EQ(num(s.header, 15, 8), 80);
    EXPECT_EQ(num(s.header, 13, 3), 80000);

    s.factors.SetText(5, 4, "-4");
    {
        MsgBoxResponder r;
        r.answer(vbCancel, "表示されている全宅地の格差を再計算します。よろしいですか？");
        SI_14_GridTool(s, "ID_比準表再計算");
        EXPECT_EQ(num(s.header, 11, 8), 90);
        r.answer(vbOK, "表示されている全宅地の格差を再計算します。よろしいですか？");
        SI_14_GridTool(s, "ID_比準表再計算");
        EXPECT_TRUE(r.allAnswered());
    }
    EXPECT_EQ(num(s.header, 11, 8), 96);
}

} // namespace

} // namespace doza::test
