/*
 * Drives StringReplace, which lists the distinct values of one register field and rewrites them
 * with the new values typed beside them, both directly and through the dialog SI_02_Conv. The
 * order is to choose the item, call LOAD_DATA, fill column 2 and then call StartConversion, which
 * asks before it writes. Results are read back from the register, not from the grid. Expected
 * message boxes are queued in a MsgBoxResponder before the call that raises them.
 */
#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "controls/FormHelpers.h"
#include "lots/RegisterFactorItems.h"
#include "lots/RegisterItems.h"
#include "lots/RegisterTestEnv.h"
#include "support/DbTestUtil.h"
#include "lots/StringReplace.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/ui/SI_02_Conv.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/ChoiceMasters.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

// Finds an item by name, so that the tests don't depend on its position; the result is used as
// StringReplace's item index. An unknown name gives -1, which StringReplace treats as no item
// chosen.
int itemNamed(const char *name) {
    const auto &items = StringReplace::Items();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (U(items[i].name) == U(name))
            return int(i);
    return -1;
}

class StringReplaceTest : public test::RegisterTestEnv {
protected:
    void SetUp() override {
        // The base class has to run first: it sets up the folders that the masters and the
        // register are then placed in.
        RegisterTestEnv::SetUp();
        useLotMasters();
        // The values are picked to trip a careless conversion: O'Neil carries a quote into the
        // SQL, one 対象形状 is empty, and 整形 is also a part of 不整形, 整形地 and やや不整形.
        Database db = makeRegister();
        // lot, 標準形状, 対象形状
        const char *rows[][3] = {{"A", "整形", "整形"},
                                 {"B", "不整形", ""},
                                 {"C", "O'Neil", "整形地"},
                                 {"D", "台形", "台形"},
                                 {"E", "整形", "やや不整形"}};
        for (const auto &r : rows)
            db.Execute(U("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準形状, 対象形状) "
                         "VALUES (7, '東町', ?, ?, ?)"),
                       {U(r[0]), U(r[1]), U(r[2])});
    }
    QStringList column(StringReplace &s, int col) {
        QStringList out;
        for (int r = 1; r <= s.grid().MaxRows(); ++r)
            out << s.grid().GetText(col, r);
        return out;
    }
    QString shape(const char *lot, const char *field = "標準形状") { return mainField(lot, field).toString(); }
};

TEST_F(StringReplaceTest, EveryItemChangesATextFieldOfTheRegister) {
    ASSERT_EQ(StringReplace::Items().size(), 25u);
    for (const StringReplace::Item &item : StringReplace::Items())
        EXPECT_NO_THROW(StringReplace::RegisterItemOf(item)) << item.name;
    EXPECT_EQ(U(StringReplace::RegisterItemOf(StringReplace::Items()[3]).field), U("街路その他１"));
}

TEST_F(StringReplaceTest, CallUpListsTheDistinctValuesAndTheMastersChoices) {
    LotMaster_AddItem(EnsureLotMaster(30), 1, U("正方形"));
    LotMaster_AddItem(EnsureLotMaster(30), 2, U("長方形"));
    StringReplace s;
    MsgBoxResponder boxes;
    // No item is chosen yet, so the first LOAD_DATA brings up this message; the second one fills
    // the grid.
    boxes.answer(vbOK, U("項目を選択して下さい！"));
    s.LOAD_DATA();
    s.item = itemNamed("対象地形状");
    // Five lots give four rows here, because the empty 対象形状 of B is not listed.
    s.LOAD_DATA();
    // Sorted by the register's Japanese order.
    EXPECT_EQ(column(s, 1), QStringList({U("やや不整形"), U("整形"), U("整形地"), U("台形")}));
    EXPECT_EQ(s.grid().ComboItems(2, 1), QStringList({U("正方形"), U("長方形")}));
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(StringReplaceTest, ConvertsWholeValuesInRowOrderOnlyInTheChosenField) {
    StringReplace s;
    s.item = itemNamed("標準画地形状");
    s.LOAD_DATA();
    // 整形 stands on both A and E but is listed once. The row numbers used below rest on this order,
    // hence the ASSERT.
    ASSERT_EQ(column(s, 1), QStringList({"O'Neil", U("整形"), U("台形"), U("不整形")}));
    s.grid().SetText(2, 1, U("オニール's"));
    s.grid().SetText(2, 3, U("不整形")); // 台形 → 不整形, then 不整形 → 正方形 below
    s.grid().SetText(2, 4, U("正方形"));
    MsgBoxResponder boxes;
    boxes.answer(vbYes, U("一括変換しても良いですか？"));
    boxes.answer(vbOK, U("変換作業が終了しました！"));
    s.StartConversion();
    EXPECT_EQ(shape("C"), U("オニール's"));
    // D passes through two rows: row 3 makes 台形 into 不整形, and row 4 finds that value and makes it
    // 正方形. Run in the opposite order, D would end as 不整形.
    EXPECT_EQ(shape("D"), U("正方形"));
    EXPECT_EQ(shape("B"), U("正方形"));
    EXPECT_EQ(shape("A"), U("整形")); // no new value
    EXPECT_EQ(shape("A", "対象形状"), U("整形"));
    EXPECT_EQ(shape("C", "対象形状"), U("整形地")); // holds the old text only as a part
    // The meter counts rows, not changes: row 2 has no new value and is counted all the same.
    EXPECT_EQ(s.meterValue, 4);
    EXPECT_TRUE(s.statusText.isEmpty());
    EXPECT_EQ(column(s, 1).size(), 4); // the rows stay as they were
}

// A row the register refuses ends the run with the error box naming the file and the row: the rows before it
// stay converted, the meter counts them, the rows after it are not converted.
TEST_F(StringReplaceTest, ARefusedRowEndsTheRunAndTheRowsBeforeItStay) {
    // The trigger aborts an update that would set 標準形状 to 正方形, so the engine itself refuses row 3
    // after row 1 has been written.
    ASSERT_EQ(test::ExecEngineSql(RegisterDbPath(7), "CREATE TRIGGER refuse BEFORE UPDATE ON 主テーブル WHEN "
                                                     "NEW.標準形状 = '正方形' BEGIN SELECT RAISE(ABORT, 'refused'); END"),
              "");
    StringReplace s;
    s.item = itemNamed("標準画地形状");
    s.LOAD_DATA();
    ASSERT_EQ(column(s, 1), QStringList({"O'Neil", U("整形"), U("台形"), U("不整形")}));
    s.grid().SetText(2, 1, U("オニール"));
    s.grid().SetText(2, 3, U("正方形"));
    s.grid().SetText(2, 4, U("長方形"));
    MsgBoxResponder boxes;
    boxes.answer(vbYes, U("一括変換しても良いですか？"));
    boxes.answer(vbOK, U("_H.MDB 一覧の3行目"));
    s.StartConversion();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(shape("C"), U("オニール"));
    EXPECT_EQ(shape("D"), U("台形"));
    // Row 4 would have changed B, but the run ended at row 3.
    EXPECT_EQ(shape("B"), U("不整形"));
    // Row 1 was converted and row 2 had nothing to convert; both count as done when row 3 fails.
    EXPECT_EQ(s.meterValue, 2);
    EXPECT_TRUE(s.statusText.isEmpty());
}

TEST_F(StringReplaceTest, DecliningOrAMissingRegisterWritesNothing) {
    StringReplace s;
    s.item = itemNamed("標準画地形状");
    s.LOAD_DATA();
    s.grid().SetText(2, 4, U("X"));
    MsgBoxResponder boxes;
    boxes.answer(vbNo, U("一括変換しても良いですか？"));
    s.StartConversion();
    EXPECT_EQ(shape("A"), U("整形"));
    QFile::remove(RegisterDbPath(7));
    s.cnv_main();
    // The rows were loaded while the file still existed; finding it gone drops them from the grid.
    EXPECT_EQ(s.grid().MaxRows(), 0);
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(StringReplaceTest, TheScreenCallsUpAndConvertsThroughItsControls) {
    auto *form = new SI_02_Conv;
    form->Set_Combo();
    EXPECT_EQ(form->Combo1->count(), 25);
    // The combo's index serves as the item index, so Set_Combo has to add the names in the order
    // of Items().
    form->Combo1->setCurrentIndex(itemNamed("標準画地形状"));
    form->CSCmdBtn1[0]->click();
    ASSERT_EQ(form->replace().grid().MaxRows(), 4);
    form->replace().grid().SetTextFromUser(2, 4, U("不整形地"));
    MsgBoxResponder boxes;
    boxes.answer(vbYes, U("一括変換しても良いですか？"));
    boxes.answer(vbOK, U("変換作業が終了しました！"));
    form->CSCmdBtn1[1]->click();
    EXPECT_EQ(shape("B"), U("不整形地"));
    EXPECT_TRUE(boxes.allAnswered());
    // The form is unloaded while the object still exists and deleted only afterwards.
    UnloadAllForms();
    delete form;
}

// Each item changes the register field that the factor items name for it.
TEST_F(StringReplaceTest, ItemsChangeTheFieldsTheFactorItemsName) {
    for (const StringReplace::Item &item : StringReplace::Items()) {
        const RegisterItem *named = FindRegisterField(Get_HyotakuFieldName(U(item.name)));
        // FindRegisterField returns a pointer, so equal pointers mean the same register field.
        // Without this check two failed lookups would compare equal and pass.
        EXPECT_NE(named, nullptr) << item.name;
        EXPECT_EQ(named, FindRegisterField(U(item.field))) << item.name;
    }
}

TEST_F(StringReplaceTest, CallUpWithoutRegisterEmptiesTheGridAndTheConversionNeedsAnItem) {
    StringReplace s;
    s.item = itemNamed("標準画地形状");
    s.LOAD_DATA();
    ASSERT_EQ(s.grid().MaxRows(), 4);
    MsgBoxResponder boxes;
    // The rows of the call-up are still listed, so the missing item alone is what stops the
    // conversion.
    s.item = -1;
    boxes.answer(vbOK, U("項目を選択して下さい！"));
    s.cnv_main();
    EXPECT_TRUE(boxes.allAnswered());
    QFile::remove(RegisterDbPath(7));
    // A valid item again, which leaves the missing file as the only reason for an empty grid.
    s.item = 0;
    s.LOAD_DATA();
    EXPECT_EQ(s.grid().MaxRows(), 0);
    s.cnv_main(); // no rows: nothing to do, nothing asked
    // The one box is the request to choose an item; neither the later LOAD_DATA nor the last
    // cnv_main added another.
    EXPECT_EQ(boxes.calls().size(), 1u);
}

// At its designed size the dialog shows both columns whole: the new values are typed without scrolling.
TEST_F(StringReplaceTest, TheDialogShowsBothColumnsAtItsDesignedSize) {
    auto *form = new SI_02_Conv;
    form->Set_Combo();
    form->show();
    // The scroll range is settled while the show and layout events are handled; read earlier, a
    // maximum of 0 would prove nothing.
    QCoreApplication::processEvents();
    EXPECT_EQ(form->vaSpread1->horizontalScrollBar()->maximum(), 0);
    UnloadAllForms();
    delete form;
}

} // namespace
} // namespace doza
