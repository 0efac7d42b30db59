/*
 * Drives the income screen's load, save and clear against SI_06.MDB and checks what else they
 * touch: the price in SI_00.MDB, the copies for child lots, and the correction screen shared
 * through CurrentCorrection. A test shows a lot in the key boxes, loads or fills the screen,
 * saves, and then reads the stored fields back directly. A load also fetches the adopted cases and
 * recalculates, so an expected price is often a calculated one and not the stored one.
 * MsgBoxResponder stands in for the user, and tests that expect no message check that none was
 * raised.
 */
#include <gtest/gtest.h>

#include "storage/CommonLayouts.h"

#include "approach/ApproachScreen.h"
#include "approach/ConditionStore.h"
#include "approach/IncomeApproach.h"
#include "approach/IncomeFixture.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/CreateDatabase.h"
#include "storage/IncomeApproachDb.h"
#include "storage/PriceSummaryDb.h"
#include "storage/RegisterDb.h"

namespace doza {
namespace income_approach_test {

const QString N1 = QStringLiteral("ImNumber1");
const QString N2 = QStringLiteral("ImNumber2");
const QString T1 = QStringLiteral("ImText1");

class IncomeApproachTest : public test::IncomeFixture {
protected:
    // Built with the fixture object, before SetUp runs, and used there for the register row.
    const LotKey key = lot("A", 1);

    void SetUp() override {
        IncomeFixture::SetUp();
        // The three areas differ so that a loaded area shows which one was chosen: 150, 165 or
        // 180.
        put(RegisterDbFileName(7), CreateRegister, key,
            {{"地積", 150}, {"標準規模", 165}, {"対象規模", 180}, {"用途区分", "住宅"}, {"所在地番", "東町1-1"}});
    }
    void show(const LotKey &k) { screen.SetKeyBoxes(k); }
    // Counts the rows of the whole table, not those of one lot, so a duplicate or a stray row is
    // noticed.
    long rowCount(const QString &file) {
        Database db = Database::OpenDatabase(LotFilePath(file));
        Recordset rs = db.OpenRecordset("SELECT COUNT(*) AS n FROM 主テーブル", RecordsetType::Snapshot);
        return rs.Value("n").toInt();
    }
    QVariant stored(const QString &field) { return get("SI_06.MDB", key, field); }
};

// Checks the mapping in both directions: control to field by reading the file, and field to
// control by loading a second screen that shares nothing with the first.
TEST_F(IncomeApproachTest, SaveWritesEveryControlAndLoadBringsItBack) {
    MsgBoxResponder boxes;
    show(key);
    // No load has run yet, so the lot has to be moved from the boxes into the screen's key before
    // saving.
    screen.TakeKeyFromBoxes();
    // A different value per control exposes swapped fields: control 21 holds 210.5 and control 33
    // holds 330.5.
    for (int i = 2; i <= 35; ++i)
        screen.setNumber(i, i * 10 + 0.5);
    screen.controls.setNumber(N2, 0, 101.5);
    screen.controls.setNumber(N2, 1, 98000);
    screen.controls.setNumber(N2, 2, 123.45);
    screen.setText(1, "D-1");
    screen.setText(2, "I-1");
    // The trailing spaces are stored as typed and trimmed only on loading, as the two sets of
    // checks below show.
    screen.setText(3, "西町1-2  ");
    screen.setText(4, "求められない  ");
    screen.setChecked("Check1", 0, true);
    screen.setChecked("Check2", 0, true);
    screen.setChecked("Option1", 3, true);
    Save_SI_06(screen);
    Save_SI_06(screen); // the second save edits the first row
    EXPECT_EQ(rowCount("SI_06.MDB"), 1);

    // The fields as the creator names them.
    EXPECT_EQ(stored("ｒ").toDouble(), 210.5);
    EXPECT_EQ(stored("ｇ").toDouble(), 220.5);
    EXPECT_EQ(stored("農ｒ").toDouble(), 330.5);
    EXPECT_EQ(stored("農ｇ").toDouble(), 340.5);
    EXPECT_EQ(stored("農還元利回り").toDouble(), 320.5);
    EXPECT_EQ(stored("直番号").toDouble(), 20.5);
    EXPECT_EQ(stored("間所在№").toDouble(), 120.5);
    EXPECT_EQ(stored("収益価格").toDouble(), 240.5);
    EXPECT_EQ(stored("直収益価格総額").toDouble(), 250.5);
    EXPECT_EQ(stored("目標格差").toDouble(), 101.5);
    EXPECT_EQ(stored("地積").toDouble(), 123.45);
    EXPECT_EQ(stored("間所在").toString(), "西町1-2  ");
    EXPECT_EQ(stored("入力済").toDouble(), 1);
    EXPECT_EQ(stored("間地域印").toDouble(), 1);
    // The method is stored as the option's index plus one, so option 3 becomes 4 and 0 is left to
    // mean no choice.
    EXPECT_EQ(stored("算定方法").toDouble(), 4);
    // A save also carries the price into the lot's row in the summary file.
    EXPECT_EQ(get("SI_00.MDB", key, "収益価格").toDouble(), 240.5);

    ApproachScreen again(QStringLiteral("SI_06"));
    again.SetKeyBoxes(key);
    ASSERT_TRUE(Load_SI_06(again));
    EXPECT_EQ(again.text(1), "D-1");
    EXPECT_EQ(again.text(3), "西町1-2");
    EXPECT_EQ(again.text(4), "求められない");
    EXPECT_EQ(again.number(12), 120.5);
    EXPECT_EQ(again.number(21), 210.5);
    EXPECT_EQ(again.number(33), 330.5);
    EXPECT_EQ(again.controls.number(N2, 1), 98000);
    EXPECT_TRUE(again.checked("Check2", 0));
    EXPECT_TRUE(again.checked("Option1", 3));
    EXPECT_FALSE(again.checked("Option1", 0));
    // The area is the register's by the settings' choice (標準規模 by default), not the one stored.
    EXPECT_EQ(again.controls.number(N2, 2), 165);
    EXPECT_EQ(again.controls.text("Label5", 0), "住宅");
    EXPECT_EQ(again.text(100), "東町1-1");
    // 斜線印刷 keeps the stored price, which the lot's summary row shows.
    EXPECT_EQ(again.number(24), 240.5);
    EXPECT_EQ(again.summary.GetText(3, 3), "240.5");
    EXPECT_TRUE(boxes.calls().empty());
}

// Loads codes both inside and outside the known range, then saves at once to see what they are
// turned into.
TEST_F(IncomeApproachTest, MethodAndEnteredMarkLoadAndSaveByTheirCodes) {
    MsgBoxResponder boxes;
    struct Case {
        double stored;
        int option; // -1: none
        double entered;
        bool ticked;
        double savedMethod;
    };
    // Method 7 is unknown: no option is selected and the next save writes 0. The entered mark is
    // ticked for exactly 1, so 2 and -1 load unticked and are saved as 0.
    const Case cases[] = {{0, -1, 1, true, 0},  {1, 0, 2, false, 1}, {2, 1, 0, false, 2},
                          {3, 2, -1, false, 3}, {4, 3, 1, true, 4},  {7, -1, 1, true, 0}};
    for (const Case &c : cases) {
        put("SI_06.MDB", CreateDb_SI_06, key, {{"算定方法", c.stored}, {"入力済", c.entered}});
        // A fresh context and a new screen per case keep the previous case's option from passing
        // for a loaded one.
        ResetApproachContext();
        ApproachScreen s(QStringLiteral("SI_06"));
        s.SetKeyBoxes(key);
        ASSERT_TRUE(Load_SI_06(s));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(s.checked("Option1", i), i == c.option) << c.stored << " option " << i;
        EXPECT_EQ(s.checked("Check2", 0), c.ticked) << c.entered;
        Save_SI_06(s);
        EXPECT_EQ(stored("算定方法").toDouble(), c.savedMethod) << c.stored;
        EXPECT_EQ(stored("入力済").toDouble(), c.ticked ? 1 : 0) << c.entered;
    }
}

// Follows a load from the stored case keys to the price. The cases supply the figures, the
// indirect method is selected, and the stored results must give way to newly calculated ones.
TEST_F(IncomeApproachTest, LoadFetchesTheAdoptedCasesAndPricesTheLot) {
    gtSettings().CalcAreaChoice = 0; // the lot's 地積, 150
    addCase("SI_S01", "D-1", 1, {{{6, 0}, 1000000}, {{4, 0}, 9}, {{1, 17}, 100}});
    addCase("SI_S02", "I-1", 2,
            {{{8, 0}, 5000},
             {{8, 1}, 1},
             {{8, 3}, 100},
             {{8, 5}, 100},
             {{8, 6}, 99.96},
             {{5, 0}, 5},
             {{5, 4}, 0.5},
             {{7, 8}, 4.5}},
            "西町");
    // The price 1 and the old location are deliberately outdated, so they would be noticed if the
    // load kept them.
    put("SI_06.MDB", CreateDb_SI_06, key,
        {{"算定方法", 2},
         {"直管理", "D-1"},
         {"直番号", 1},
         {"間管理", "I-1"},
         {"間番号", 2},
         {"間地域格差", 80},
         {"間所在", "古い所在"},
         {"収益価格", 1}});
    MsgBoxResponder boxes;
    // The direct case has an area of 100 and the lot 150, and the load reports the difference. The
    // answer is tied to that text, and allAnswered confirms that the message came.
    boxes.answer(vbOK, "直接法マスタの地積 100.00㎡ と、計算に用いる標準宅地調書の地積 150.00㎡");
    show(key);
    ASSERT_TRUE(Load_SI_06(screen));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(screen.controls.number(N2, 2), 150);
    EXPECT_EQ(screen.number(3), 1000000);
    EXPECT_EQ(screen.text(3), "西町");
    EXPECT_EQ(screen.number(18), 100); // 99.96 to one decimal
    EXPECT_EQ(screen.number(21), 5);   // the indirect card's rates under the indirect method
    EXPECT_EQ(screen.number(23), 4.5);
    EXPECT_EQ(screen.number(20), 6250); // 5000 × 100 / 80
    // The rate is 5 − 0.5 = 4.5 %, and 6250 / 0.045 = 138,888.9, which is rounded to three digits
    // as 139,000.
    EXPECT_EQ(screen.number(24), 139000);
    EXPECT_EQ(screen.summary.GetText(3, 3), "139000");
    // r, g and the rate follow the indirect fetch, which ran last.
    EXPECT_TRUE(screen.controls.readOnly({N1, 21}));
    EXPECT_TRUE(screen.controls.readOnly({N1, 3}));
    EXPECT_EQ(CurrentCorrection().controls.text(T1, 0), "A");

    // A lot whose cases have gone loads with emptied case keys and no division by a missing area.
    put(RegisterDbFileName(7), CreateRegister, key, {{"地積", 0}});
    // Neither D-9 nor I-9 was ever added as a case, and the register's area is now 0, which would
    // be the divisor of the unit income.
    put("SI_06.MDB", CreateDb_SI_06, key, {{"直管理", "D-9"}, {"間管理", "I-9"}, {"算定方法", 1}});
    ApproachScreen gone(QStringLiteral("SI_06"));
    gone.SetKeyBoxes(key);
    ASSERT_TRUE(Load_SI_06(gone));
    EXPECT_EQ(gone.text(1), "");
    EXPECT_EQ(gone.text(2), "");
    EXPECT_EQ(gone.number(10), 0);
    EXPECT_EQ(gone.number(24), 0);
}

// The correction screen has its own copy of the lot panel, which the income load has to refresh
// along with its own.
TEST_F(IncomeApproachTest, LoadFillsTheCorrectionScreensLotPanelToo) {
    put("SI_00.MDB", CreateDb_SI_00, key, {{"標準価格", 200000}, {"個性率", 95}});
    CorrectionScreen &hosei = CurrentCorrection();
    hosei.controls.setText(QStringLiteral("Label5"), 0, "商業"); // as another lot's load left it
    show(key);
    ASSERT_TRUE(Load_SI_06(screen));
    EXPECT_EQ(hosei.controls.text(QStringLiteral("Label5"), 0), "住宅");
    EXPECT_EQ(hosei.summary.GetText(1, 3), "東町1-1");
    EXPECT_EQ(hosei.summary.GetText(7, 3), screen.summary.GetText(7, 3));
    EXPECT_EQ(hosei.summary.GetText(8, 3), screen.summary.GetText(8, 3));
    // Two blank cells would also compare equal, so this makes sure that the column was really
    // filled.
    EXPECT_NE(hosei.summary.GetText(7, 3), QString());
}

// Separates two situations: without a key the load returns false and leaves the screen alone,
// while a lot that has no row yet loads successfully as an empty form.
TEST_F(IncomeApproachTest, ALotWithoutARowOrWithoutAKey) {
    MsgBoxResponder boxes;
    // Without a key nothing is read or written.
    screen.setNumber(24, 5);
    EXPECT_FALSE(Load_SI_06(screen));
    Save_SI_06(screen);
    EXPECT_FALSE(FileExists(LotFilePath("SI_06.MDB")));
    EXPECT_EQ(screen.number(24), 5);

    // A lot without a row loads as the cleared screen, keeping its number.
    show(key);
    // Leftovers from before the load, which must not end up in the new lot's row.
    screen.setText(4, "前の理由");
    screen.setChecked("Option1", 0, true);
    EXPECT_TRUE(Load_SI_06(screen));
    EXPECT_EQ(screen.number(24), 0);
    EXPECT_EQ(screen.text(4), "");
    EXPECT_FALSE(screen.checked("Option1", 0));
    EXPECT_EQ(screen.text(0), "A");
    EXPECT_EQ(screen.number(0), 1);
    // The area comes from the register, so it is there even before the lot has an income row.
    EXPECT_EQ(screen.controls.number(N2, 2), 165);
    Save_SI_06(screen); // its first save adds the row
    EXPECT_TRUE(hasRow("SI_06.MDB", key));
}

// The lot's row, the child's copy and the summary price belong to one save: they change together
// or stay as they were.
TEST_F(IncomeApproachTest, SaveCopiesToChildrenAndAFailedSaveLeavesTheLotAsItWas) {
    // Both settings are switched on before the load, which is expected to show menu tab 5 for this
    // parent lot.
    gtSettings().GroupEvaluation = 1;
    gtSettings().GroupEvaluationInUse = 1;
    const LotKey child = lot("A", 1, 1);
    addParent(key, 1);
    addChild(child, key, 1);
    MsgBoxResponder boxes;
    show(key);
    ASSERT_TRUE(Load_SI_06(screen));
    EXPECT_TRUE(screen.controls.visible({"MenuTab", 5}));
    screen.setChecked("Option1", 1, true);
    screen.setText(2, "I-1");
    screen.setNumber(13, 5000);
    screen.setNumber(21, 5);
    // The save takes the price as it stands on the screen and does not recalculate it, so 111000
    // is expected in the summary.
    screen.setNumber(24, 111000);
    Save_SI_06(screen);
    EXPECT_EQ(get("SI_06.MDB", child, "間管理").toString(), "I-1");
    EXPECT_EQ(get("SI_06.MDB", child, "ｒ").toDouble(), 5);
    EXPECT_EQ(get("SI_06.MDB", child, "算定方法").toDouble(), 2);
    EXPECT_EQ(get("SI_00.MDB", key, "収益価格").toDouble(), 111000);

    // The summary cannot be opened: neither the row, nor the child's copy, nor the summary change.
    screen.setText(2, "I-2");
    screen.setNumber(24, 222000);
    Database held = Database::OpenDatabase(LotFilePath("SI_00.MDB"));
    boxes.answer(vbOK);
    Save_SI_06(screen);
    // Closed before the checks, because they read SI_00.MDB themselves.
    held.Close();
    // The count runs from the start of the test, so the earlier load and save raised no message
    // either.
    EXPECT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(stored("間管理").toString(), "I-1");
    EXPECT_EQ(stored("収益価格").toDouble(), 111000);
    EXPECT_EQ(get("SI_06.MDB", child, "間管理").toString(), "I-1");
    EXPECT_EQ(get("SI_00.MDB", key, "収益価格").toDouble(), 111000);
}

TEST_F(IncomeApproachTest, AFileWithoutTheFarmlandFieldsStillLoads) {
    Database made;
    // Builds SI_06.MDB with only the key, method and price fields, plus the grid tables taken from
    // the common layouts.
    CreateDatabaseFromSchema(LotFilePath("SI_06.MDB"), made,
                             {QString::fromUtf8(R"(
table 主テーブル
市区町村№     | Double    | 0 |
市区町村       | Text(255) |   | allowed
標準宅地番号   | Text(255) |   | allowed
標準宅地番号１ | Double    | 0 |
標準宅地番号２ | Double    | 0 |
算定方法       | Double    | 0 |
収益価格       | Double    | 0 |
index IDX1 | plain | 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２
)") + QString::fromUtf8(kLotGridTables),
                              "SI_06"});
    // The file exists by now, so no creator is passed.
    put("SI_06.MDB", nullptr, key, {{"算定方法", 4}, {"収益価格", 88000}});
    MsgBoxResponder boxes;
    show(key);
    // A field the file lacks has to load as 0 and not leave this earlier value standing.
    screen.setNumber(26, 7);
    ASSERT_TRUE(Load_SI_06(screen));
    EXPECT_TRUE(screen.checked("Option1", 3));
    EXPECT_EQ(screen.number(24), 88000);
    EXPECT_EQ(screen.number(26), 0);
}

// Mode 1 empties the form but keeps the lot, and mode 0 forgets the lot as well. The mode also
// decides how much of the correction screen is cleared.
TEST_F(IncomeApproachTest, ClearKeepsOrForgetsTheLotAndClearsTheCorrectionColumns) {
    CorrectionScreen &hosei = CurrentCorrection();
    // Sets up both screens again before the second clear, since the first one has emptied them.
    auto fill = [&] {
        show(key);
        screen.TakeKeyFromBoxes();
        screen.setNumber(35, 9);
        screen.setText(4, "理由");
        screen.setChecked("Check2", 0, true);
        screen.setChecked("Option1", 2, true);
        // A disabled box must become writable again on clearing, or the next lot could not be
        // typed in.
        screen.controls.setEnabled({N1, 13}, false);
        hosei.factor.SetText(4, 10, "a事例"); // a sales case's condition
        hosei.factor.SetText(24, 2, "1");     // the indirect case's mark
        hosei.factor.SetText(25, 10, "-3");   // and its difference
        hosei.cases[1].SetText(3, 1, "5000");
    };
    fill();
    Clear_SI_06(screen, 1);
    EXPECT_EQ(screen.text(0), "A");
    EXPECT_EQ(screen.screenKey.lotNo1, 1);
    EXPECT_EQ(screen.number(35), 0);
    EXPECT_EQ(screen.text(4), "");
    EXPECT_FALSE(screen.checked("Check2", 0));
    EXPECT_FALSE(screen.checked("Option1", 2));
    EXPECT_EQ(screen.controls.colour({"Option1", 2}), QColor(243, 243, 243));
    EXPECT_FALSE(screen.controls.readOnly({N1, 13}));
    // With the lot kept, only the income columns and the income case list are emptied; the sales
    // condition in column 4 belongs to the same lot and stays.
    EXPECT_EQ(hosei.factor.GetText(4, 10), "a事例");
    EXPECT_EQ(hosei.factor.GetText(24, 2), "");
    EXPECT_EQ(hosei.factor.GetText(25, 10), "");
    EXPECT_EQ(hosei.cases[1].GetText(3, 1), "");

    fill();
    Clear_SI_06(screen, 0);
    EXPECT_EQ(screen.text(0), "");
    EXPECT_EQ(screen.number(0), 0);
    EXPECT_TRUE(screen.screenKey.IsEmpty());
    // Once the lot is forgotten, its sales conditions go too.
    EXPECT_EQ(hosei.factor.GetText(4, 10), "");
}

// With the area differences typed by hand the load brings the lot's stored conditions onto the correction screen.
TEST_F(IncomeApproachTest, HandTypedAreaDifferencesLoadTheLotsStoredConditions) {
    constexpr int kRoadWidthRow = 4; // 道路幅員 under 【街路条件】
    MsgBoxResponder boxes;
    show(key);
    CurrentCorrection().factor.SetText(3, kRoadWidthRow, "6.0m");
    Save_SI_HOSEI(screen, CurrentCorrection());
    // The order matters. The first load must remove the 6.0m still on the screen, so when the
    // second load shows it again, it can only have come from the file.
    for (int live : {1, 0}) {
        SCOPED_TRACE(live);
        gtSettings().IncomeMasterLive = qint16(live);
        ASSERT_TRUE(Load_SI_06(screen));
        EXPECT_EQ(CurrentCorrection().factor.GetText(3, kRoadWidthRow), live == 1 ? "" : "6.0m");
    }
}

} // namespace income_approach_test
} // namespace doza
