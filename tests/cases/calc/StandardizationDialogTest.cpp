/*
 * Checks the dialog model that compares a case's road width with a standard width and turns the
 * gap into a percentage correction. Open takes the widths and the use district from the card,
 * reads the method from the factor item file and looks both widths up in the comparison table.
 * Edits and copies recompute the grid. Results leave by two routes: Return adds a correction row
 * to the card's grid after asking, and PUT_SI_T01 writes the district and standard width back.
 * DISP_HJN prepares the comparison table editor, after which Activated recomputes.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "cases/CardBuffer.h"
#include "cases/calc/StandardizationDialog.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/PickList.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/ChoiceMasters.h"
#include "common/SettingsRecord.h"
#include "storage/ComparisonTableDbs.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace standardization_dialog_test {

using M = StandardizationDialogModel;
const QString kGrid4 = QStringLiteral("vaSpread_T01_4");

// Work file 1 with the comparison table of the road width (the linear example: headings 4/−10, 6/−5, 8/0,
// 12/5, one decimal, rounded half up) for use district "住宅" and table "2027標準".
class StandardizationDialogTest : public test::TestEnv {
protected:
    // Paths and the file number are set before the databases are made, because the model finds its
    // files through this shared state.
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path("Data");
        folders().gszLotMasterPath = path("MST");
        workFile().glFileNo = 1;
        workFile().gszWorkPath = path("Data/0001");
        QDir().mkpath(path("Data/0001"));
        QDir().mkpath(path("MST"));
        gtSettings().AdoptedTableName = U("2027標準");
        CreateDb_SI_HJN(path("Data/0001/SI_HJN.MDB"));
        WithOpenDatabase(path("Data/0001/SI_HJN.MDB"), [](Database &db) {
            db.Execute(U("INSERT INTO 主テーブル (用途区域, 比準表名, 条件, 項目名, カテゴリー, 表示桁数, 端数処理) "
                         "VALUES ('住宅', '2027標準', '街路条件', '道路幅員', 2, 2, 3)"));
            // The row number keeps the headings in ascending width, the order between which the
            // linear method interpolates.
            int order = 0;
            for (const auto &[title, level] : {std::pair{"4", -10}, {"6", -5}, {"8", 0}, {"12", 5}})
                db.Execute(U("INSERT INTO 見出しテーブル (用途区域, 比準表名, 条件, 項目名, 行番号, 行タイトル, 格差) "
                             "VALUES ('住宅', '2027標準', '街路条件', '道路幅員', ?, ?, ?)"),
                           {++order, U(title), level});
        });
        CreateDb_SI_YOU_4(path("Data/0001/SI_YOU_4.MDB"));
        setMethod("リニア");
        // Case width 10 lies midway between 8 and 12 and gives 2.5; standard width 6 gives -5.
        // (100 + 2.5) / (100 − 5) − 1 = 7.89 %, the 7.9 that many tests expect.
        card.setNumber("ImN_T01_2", 0, 10);
        card.setNumber("ImN_T01_4", 23, 6);
        card.setText("Cmb_T01_4", 0, U("住宅"));
    }
    // Replaces the one factor item, so a test can change the method before it opens the model.
    // Item row number 4 matches grid row 4, the road width.
    void setMethod(const char *method) {
        WithOpenDatabase(path("Data/0001/SI_YOU_4.MDB"), [&](Database &db) {
            db.Execute(U("DELETE FROM サブテーブル1"));
            db.Execute(U("INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, 比準項目, 比準方法) "
                         "VALUES ('住宅', '2027標準', 4, '道路幅員', ?)"),
                       {U(method)});
        });
    }
    // Fills one correction row of the card's grid: group, code, content and rate.
    void cardRow(int r, const char *group, const char *code, const char *rate) {
        card.setCell(kGrid4, 1, r, U(group));
        card.setCell(kGrid4, 2, r, U(code));
        card.setCell(kGrid4, 3, r, U("内容"));
        card.setCell(kGrid4, 5, r, U(rate));
    }
    static double cell(const M &m, int col, int row) { return m.grid.GetText(col, row).toDouble(); }
    // Expects the adopted and the table difference to agree. Road width is the lone item, so its
    // difference is also the subtotal in row 3, and row 2 shows it on a base of 100.
    static void expectTotals(const M &m, double difference) {
        for (int col : {int(M::Difference), int(M::TableDifference)}) {
            EXPECT_DOUBLE_EQ(cell(m, col, M::kRoadWidthRow), difference) << col;
            EXPECT_DOUBLE_EQ(cell(m, col, 3), difference) << col;
            EXPECT_DOUBLE_EQ(cell(m, col, 2), 100 + difference) << col;
        }
    }
    CardBuffer card;
};

TEST_F(StandardizationDialogTest, OpeningComputesTheRoadWidthDifferenceOfTheCard) {
    // The names are added out of order, with one blank, to show that the list is sorted by index
    // and filtered.
    const QString master = EnsureLotMaster(2);
    LotMaster_AddItem(master, 2, U("商業"));
    LotMaster_AddItem(master, 1, U("住宅"));
    LotMaster_AddItem(master, 3, U("  "));
    M m;
    m.Open(card);
    EXPECT_EQ(m.useDistricts, (QStringList{U("住宅"), U("商業")})); // index order, blanks skipped
    EXPECT_EQ(m.tableName, U("2027標準"));
    EXPECT_TRUE(m.gridShown);
    EXPECT_EQ(m.useDistrict(), U("住宅"));
    EXPECT_EQ(m.grid.GetText(M::Method, 4), U("リニア"));
    expectTotals(m, 7.9);
    // The shared factor-item lists of the shown row; the band table's contents are right-aligned.
    EXPECT_EQ(factorItemLists().gaFactorItemName[4], U("道路幅員"));
    EXPECT_EQ(factorItemLists().gaFactorItemMethod[4], U("リニア"));
    EXPECT_EQ(factorItemLists().gaFactorItemCategory[4], 2);
    EXPECT_EQ(factorItemLists().gaFactorItemName[5], QString()); // hidden rows are not prepared
    EXPECT_EQ(m.grid.TypeHAlign(M::Standard, 4), 1);
    // Only the road width shows.
    EXPECT_FALSE(m.grid.RowHidden(4));
    EXPECT_TRUE(m.grid.RowHidden(5));
    EXPECT_TRUE(m.grid.ColHidden(M::TableDifference));
}

TEST_F(StandardizationDialogTest, AFactorItemFileThatCannotBeReadIsToldNotTakenForMissing) {
    const QString items = path("Data/0001/SI_YOU_4.MDB");
    // The file exists but its table is gone, which must lead to one message naming the file and
    // not pass silently as an absent file.
    WithOpenDatabase(items, [](Database &db) { db.Execute(U("DROP TABLE サブテーブル1")); });
    MsgBoxResponder boxes;
    boxes.answer(vbOK, items);
    M m;
    m.Open(card);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls().size(), 1u);
}

TEST_F(StandardizationDialogTest, StoredDifferenceSurvivesOnlyWithoutAMethod) {
    // The road width row is second and is recognised by its code 1112, not by its position; the -5
    // of the other row must not be picked up.
    cardRow(1, "画地", "2101", "-5");
    cardRow(2, "街路", "1112", "3");
    // With a method the stored 3 gives way to the computed 7.9; with an empty method nothing is
    // computed and the 3 stays.
    for (const auto &[method, expected] : {std::pair{"リニア", 7.9}, std::pair{"", 3.0}}) {
        SCOPED_TRACE(method);
        setMethod(method);
        M m;
        m.Open(card);
        EXPECT_DOUBLE_EQ(cell(m, M::Difference, 4), expected);
        EXPECT_DOUBLE_EQ(cell(m, M::Difference, 2), 100 + expected);
    }
}

TEST_F(StandardizationDialogTest, GridWaitsForAUseDistrictAndEditsRecompute) {
    // Without a use district there is no table to look in, so the grid stays hidden until one is
    // set.
    card.setText("Cmb_T01_4", 0, QString());
    M m;
    m.Open(card);
    EXPECT_FALSE(m.gridShown);
    m.SetUseDistrict(U("住宅"));
    EXPECT_TRUE(m.gridShown);
    expectTotals(m, 7.9);

    m.grid.SetText(M::Standard, 4, "10"); // equal widths
    m.CellEdited(M::Standard, 4);
    expectTotals(m, 0);
    // A typed difference overrides the adopted column, 100 + 2.5, while the table column keeps the
    // computed result.
    m.grid.SetText(M::Difference, 4, "2.5"); // the adopted difference alone
    m.CellEdited(M::Difference, 4);
    EXPECT_DOUBLE_EQ(cell(m, M::Difference, 2), 102.5);
    EXPECT_DOUBLE_EQ(cell(m, M::TableDifference, 2), 100);
}

TEST_F(StandardizationDialogTest, CopyingTheCaseContentsAsksFirst) {
    M m;
    m.Open(card);
    MsgBoxResponder boxes;
    // Cancel has to leave the standard width at 6; OK sets it to the case's 10, and equal widths
    // give a difference of 0.
    boxes.answer(vbCancel, U("事例地のデータを標準的画地へコピーします。よろしいですか？")).answer(vbOK);
    EXPECT_FALSE(m.Copy_JireiChi());
    EXPECT_DOUBLE_EQ(cell(m, M::Standard, 4), 6);
    EXPECT_TRUE(m.Copy_JireiChi());
    EXPECT_DOUBLE_EQ(cell(m, M::Standard, 4), 10);
    expectTotals(m, 0);
}

TEST_F(StandardizationDialogTest, ReturnAddsTheRoadWidthRowOnYes) {
    cardRow(1, "画地", "2101", "-5");
    M m;
    m.Open(card);
    MsgBoxResponder boxes;
    // Four calls of Return, four answers. Cancel keeps the dialog open, Yes adds a row and closes,
    // and No closes without adding, which is why the card ends at three rows.
    boxes.answer(vbCancel, U("マスタへ転送しますか？")).answer(vbYes).answer(vbYes).answer(vbNo);
    EXPECT_FALSE(m.Return(card)); // stays, nothing written
    EXPECT_EQ(card.lastDataRow(kGrid4), 1);
    EXPECT_TRUE(m.Return(card));
    EXPECT_TRUE(m.Return(card)); // a second run adds a second row
    EXPECT_TRUE(m.Return(card));
    EXPECT_TRUE(boxes.allAnswered());
    for (int r : {2, 3}) {
        EXPECT_EQ(card.cell(kGrid4, 1, r), U("街路"));
        EXPECT_EQ(card.cell(kGrid4, 2, r), U("1112"));
        EXPECT_EQ(card.cell(kGrid4, 3, r), U("道路の幅員"));
        EXPECT_EQ(card.cell(kGrid4, 5, r), U("7.9"));
    }
    EXPECT_EQ(card.lastDataRow(kGrid4), 3);
}

TEST_F(StandardizationDialogTest, FullCardGridIsReportedAndAnEmptyUseDistrictClosesAtOnce) {
    // Twelve rows fill the card's grid.
    for (int r = 1; r <= 12; ++r)
        cardRow(r, "画地", "2101", "-1");
    M m;
    m.Open(card);
    MsgBoxResponder boxes;
    boxes.answer(vbYes).answer(vbOK, U("補正が最大行に達しているのでこれ以上補正できません。"));
    // The dialog still closes when there is no room; the last row keeps its old code.
    EXPECT_TRUE(m.Return(card));
    EXPECT_EQ(card.cell(kGrid4, 2, 12), U("2101"));
    EXPECT_TRUE(boxes.allAnswered());

    m.SetUseDistrict(QString());
    EXPECT_TRUE(m.Return(card)); // asks nothing
}

TEST_F(StandardizationDialogTest, ClosingWritesTheUseDistrictAndStandardWidthBack) {
    M m;
    m.Open(card);
    m.SetUseDistrict(U("商業"));
    m.grid.SetText(M::Case, 4, "3");
    // An emptied standard width is written back as 0, not left at the former 6.
    m.grid.SetText(M::Standard, 4, "");
    m.PUT_SI_T01(card);
    EXPECT_EQ(card.text("Cmb_T01_4", 0), U("商業"));
    EXPECT_EQ(card.number("ImN_T01_4", 23), 0);
    EXPECT_EQ(card.number("ImN_T01_2", 0), 10); // the case's width is the dialog's own
}

// The widths show one decimal but the dialog looks up and writes back the card's own figures: opening and
// closing leaves a standard width of 6.25 m as it was.
TEST_F(StandardizationDialogTest, WidthsKeepTheCardsDecimalsThroughTheDialog) {
    // 9.96 displays as 10.0 and 6.25 as 6.3. Code that took the displayed text would write the
    // rounded figure into the card.
    card.setNumber("ImN_T01_2", 0, 9.96);
    card.setNumber("ImN_T01_4", 23, 6.25);
    M m;
    m.Open(card);
    EXPECT_EQ(m.grid.DisplayText(M::Case, 4), "10.0");
    EXPECT_EQ(m.grid.GetText(M::Case, 4), "9.96");
    EXPECT_EQ(m.grid.DisplayText(M::Standard, 4), "6.3");
    m.PUT_SI_T01(card);
    EXPECT_EQ(card.number("ImN_T01_4", 23), 6.25);
}

TEST_F(StandardizationDialogTest, ComparisonTableRequestSetsTheKeyAndRecomputesOnReturn) {
    card.setText("Cmb_T01_4", 0, QString());
    M m;
    m.Open(card);
    MsgBoxResponder boxes;
    // The arguments are column and row. Row 4 is the item row; row 3 holds a subtotal and leads to
    // the message.
    EXPECT_FALSE(m.DISP_HJN(5, 4)); // grid hidden: nothing
    m.SetUseDistrict(U("住宅"));
    boxes.answer(vbOK, U("比準表を表示したい行を選択してください。"));
    EXPECT_FALSE(m.DISP_HJN(5, 3));
    EXPECT_TRUE(boxes.allAnswered());

    // This number is set beforehand to show that the request leaves it alone while it fills in the
    // names around it.
    pickList().hjnKey.gdHjnYoutoKuikiNo = 7;
    m.tableName = U("別表"); // the key takes the adopted name, not the input
    const auto request = m.DISP_HJN(5, 4);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->standardContent, U("6"));
    EXPECT_EQ(request->caseContent, U("10"));
    const HijunTableKey &key = pickList().hjnKey;
    EXPECT_EQ(key.gszHjnYoutoKuiki, U("住宅"));
    EXPECT_EQ(key.gszHjnHijunName, U("2027標準"));
    EXPECT_EQ(key.gszHjnJoken, U("街路条件"));
    EXPECT_EQ(key.gszHjnKomokuName, U("道路幅員"));
    EXPECT_EQ(key.gdHjnYoutoNo, 1);
    EXPECT_EQ(key.gdHjnYoutoKuikiNo, 7);
    EXPECT_TRUE(m.recomputeOnReturn);
    EXPECT_EQ(m.DISP_HJN(2, 4)->caseContent, QString()); // the item column hands over no contents

    // The editor changed the table: the next activation computes again, once.
    m.tableName = U("2027標準");
    WithOpenDatabase(path("Data/0001/SI_HJN.MDB"),
                     [](Database &db) { db.Execute(U("UPDATE 見出しテーブル SET 格差 = 格差 * 2")); });
    // Doubled, the case lies midway between 0 and 10, so 5, and the standard gives -10. The flag
    // is cleared here, so a later activation does not compute again.
    m.Activated();
    expectTotals(m, 16.7); // ((100 + 5) / (100 − 10) − 1) × 100
    EXPECT_FALSE(m.recomputeOnReturn);
}

} // namespace standardization_dialog_test
