/*
 * Drives the import screen through its buttons and compares the grid, the labels and the register
 * afterwards. 参照 only takes a file path, 表示 fills the grid from that file, and the import button
 * stores the ticked rows one lot at a time. ScreenHooks supplies the answer to the file dialog,
 * and MsgBoxResponder answers message boxes in the order they were announced. The title page
 * written by the base fixture supplies municipality and appraiser, so two of the tests change it
 * before the screen opens.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <memory>

#include "controls/FormHelpers.h"
#include "handover/othersystems/ImportLotGrid.h"
#include "handover/othersystems/kagaku/KagakuFixture.h"
#include "handover/othersystems/kagaku/ui/SI_OPT_5003.h"
#include "lots/RegisterStore.h"
#include "platform/msgbox/MsgBox.h"
#include "support/ScreenHooks.h"

namespace doza::test {
namespace si_opt_5003_test {

using namespace import_grid;

class KagakuScreenTest : public KagakuEnv {
protected:
    // The hooks must exist before a test sets answer() or opens the form. The register entry is
    // state shared across tests, so it is cleared here and again in TearDown.
    void SetUp() override {
        KagakuEnv::SetUp();
        hooks = std::make_unique<ScreenHooks>();
        ResetRegisterEntry();
        RegisterSI_OPT_5003();
    }
    // Forms are unloaded while the hooks still exist, and the base fixture is torn down last.
    void TearDown() override {
        UnloadAllForms();
        hooks.reset();
        ResetRegisterEntry();
        KagakuEnv::TearDown();
    }
    // Opens the screen by name and keeps a guarded pointer to it, then lets pending events run so
    // that the labels are filled before a test reads them. Call it before click or cell, which use
    // that pointer unchecked.
    SI_OPT_5003 &open() {
        EXPECT_TRUE(DispFormByName(SI_OPT_5003::kFormName));
        form = qobject_cast<SI_OPT_5003 *>(FindLoadedForm(SI_OPT_5003::kFormName));
        EXPECT_TRUE(form);
        QApplication::processEvents();
        return *form;
    }
    // Buttons go by index: 0 lists the file, 1 ticks all rows, 3 imports the ticked ones and 5
    // opens the file dialog.
    void click(int index) { form->CSCmdBtn1.at(index)->click(); }
    QString cell(int col, int row) const { return form->lots().GetText(col, row); }
    // Blanks around the number and address of B2 show where trimming happens, and the empty line
    // shows that it yields no grid row.
    QStringList threeLots() {
        return {KagakuHeading(), KagakuLine({{1, U("A1")}, {3, U("一番")}, {15, U("注記")}}), QString(),
                KagakuLine({{1, U(" B2 ")}, {3, U(" 二番")}, {6, U("乙")}}),
                KagakuLine({{1, U("C3")}, {3, U("三番")}})};
    }

    QPointer<SI_OPT_5003> form;
    std::unique_ptr<ScreenHooks> hooks;
    // The path that the file dialog hands back. Left unset, the dialog counts as cancelled.
    QString &answer() { return hooks->answer; }
};

TEST_F(KagakuScreenTest, ChoosesListsTicksAndImportsIntoTheRegister) {
    SI_OPT_5003 &w = open();
    EXPECT_EQ(w.Label3->text(), U("システム科学データ取込"));
    EXPECT_EQ(w.Label4->text(), U("(標準宅地調書情報.csv)"));
    EXPECT_EQ(w.Label2->text(), U("標準宅地調書のファイルを指定してください。"));

    MsgBoxResponder boxes; // an unexpected box fails the test
    boxes.answer(vbOK, U("参照ボタンをクリックして、ファイルを指定してください。"));
    // With no file chosen, listing stops at a message box that asks for one.
    click(0);
    EXPECT_TRUE(boxes.allAnswered());

    // Cancelled, then chosen: the path is only taken, the listing waits for 表示.
    click(5);
    EXPECT_EQ(w.Label2->text(), U("ファイル名を指定して下さい！"));
    ASSERT_EQ(hooks->requests.size(), 1u);
    EXPECT_EQ(hooks->requests[0].title, U("ﾌｧｲﾙの参照"));
    answer() = writeCsv(threeLots());
    click(5);
    EXPECT_EQ(w.Label2->text(), answer());
    EXPECT_EQ(w.lots().MaxRows(), 0);

    click(0);
    ASSERT_EQ(w.lots().MaxRows(), 3);
    EXPECT_EQ(w.Text1->text(), U("3　件　のデータを呼び出しました。"));
    EXPECT_EQ(cell(Shiku, 1), U("東町"));
    EXPECT_EQ(cell(LotNo, 2), U("B2"));
    EXPECT_EQ(cell(Appraiser, 2), U("山田"));
    // The grid trims the lot number but shows the address as the file has it; the leading blank
    // goes when the lot is stored, as the register check further down shows.
    EXPECT_EQ(cell(Location, 2), U(" 二番"));
    EXPECT_EQ(cell(CityCode, 3), U("7"));
    EXPECT_EQ(cell(LotNo1, 1), QString());

    // A second 参照 keeps the rows.
    click(5);
    EXPECT_EQ(w.lots().MaxRows(), 3);

    w.lots().SetText(Tick, 1, QStringLiteral("1"));
    w.lots().SetText(Tick, 2, QStringLiteral("1"));
    click(3); // no closing count
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(w.Text1->text(), U("終了しました。"));
    // Imported rows lose their tick. Row 3 was never ticked and also reads "0".
    EXPECT_EQ(cell(Tick, 1) + cell(Tick, 2) + cell(Tick, 3), U("000"));
    EXPECT_EQ(registerRow(key(U("A1"))).value(U("整理番号")), 1.0);
    EXPECT_EQ(registerRow(key(U("A1")), U("サブテーブル")).value(U("街路その他")), U("注記"));
    EXPECT_EQ(registerRow(key(U("B2"))).value(U("所在地番")), U("二番"));
    EXPECT_EQ(registerRow(key(U("B2"))).value(U("整理番号")), 2.0);
    EXPECT_TRUE(registerRow(key(U("C3"))).isEmpty());
    // The register entry is left on the last lot imported, and going back from the screen clears
    // it.
    EXPECT_EQ(registerEntry().registerKey, key(U("B2")));

    w.ToolbarCommand(U("ID_戻る"));
    EXPECT_EQ(registerEntry().registerKey, LotKey{});
    EXPECT_EQ(hooks->menuShown, 1);
}

TEST_F(KagakuScreenTest, WithoutTheTitlePagesMunicipalityEveryLotIsLeftOutAndNamed) {
    onTitlePage(QStringLiteral("UPDATE 主テーブル SET 市区町村コード№ = 0"));
    answer() = writeCsv(threeLots());
    SI_OPT_5003 &w = open();
    click(5);
    click(0);
    ASSERT_EQ(w.lots().MaxRows(), 3);
    EXPECT_EQ(cell(CityCode, 1), U("0"));
    // Ticks all three rows, which the joined tick string below relies on.
    click(1);
    // Nothing was written: every lot keeps its tick and is named.
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("次の宅地は取り込みませんでした（チェックを残しています）。\n標準宅地「") + cell(LotNo, 1) +
                           U("」：市ｺｰﾄﾞがないため、取り込みませんでした。"));
    click(3);
    EXPECT_TRUE(boxes.allAnswered());
    // The refusals are gathered into one box. The announced text covers just the first lot, so the
    // reason is counted in the prompt to prove that all three are named.
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].prompt.count(U("市ｺｰﾄﾞがないため")), 3);
    EXPECT_EQ(cell(Tick, 1) + cell(Tick, 2) + cell(Tick, 3), U("111"));
    EXPECT_FALSE(FileExists(LotFilePath(U("SI_000_H.MDB"))));
    EXPECT_FALSE(FileExists(LotFilePath(U("SI_007_H.MDB"))));
}

TEST_F(KagakuScreenTest, AFailingListingAsksToRetryAndStopsOnCancel) {
    // A title page whose table is gone: reading it fails every time.
    onTitlePage(QStringLiteral("DROP TABLE 主テーブル"));
    answer() = writeCsv(threeLots());
    SI_OPT_5003 &w = open();
    click(5);
    MsgBoxResponder boxes;
    // The first box reports the error and the second asks whether to go on. Exactly two boxes
    // means that Cancel ended the listing without another attempt.
    boxes.answer(vbOK, U("エラー内容：")).answer(vbCancel, U(" 継続しますか？"));
    click(0);
    EXPECT_TRUE(boxes.allAnswered());
    ASSERT_EQ(boxes.calls().size(), 2u);
    EXPECT_EQ(boxes.calls()[0].title, U("複写エラー"));
    EXPECT_EQ(w.lots().MaxRows(), 0);
    EXPECT_EQ(w.Text1->text(), U("　件　のデータを呼び出しました。"));
}

} // namespace si_opt_5003_test
} // namespace doza::test
