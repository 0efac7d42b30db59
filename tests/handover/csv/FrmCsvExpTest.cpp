/*
 * Drives the CSV export screen by clicking its own buttons and reading back its inputs, its two
 * grids and the file it writes. The fixture stores a title page and two lots of one municipality,
 * and replaces the main menu and the file dialog with handlers it controls. Tests that open the
 * form hold it through a guarded pointer, so a screen that closes itself can be told from one that
 * stays open. Where a click or an opening brings up a message box, its answer has to be queued
 * beforehand.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "CsvExpTitle.h"
#include "common/DbOpener.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "handover/csv/CsvExport.h"
#include "handover/csv/ui/CsvCodeInputs.h"
#include "handover/csv/ui/FrmCsvExp.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "settings/CodeMasters.h"
#include "shell/ui/MainMenu.h"
#include "storage/CatalogueDbs.h"
#include "storage/RegisterDb.h"
#include "support/LotRows.h"
#include "support/LotTestEnv.h"
#include "support/ListCover.h"
#include <QListWidget>

namespace doza::test {
namespace {

// Both lots share every input but the fourth, so they belong to the same register, SI_007_H.MDB,
// and come out in one file.
const LotKey kExpScreenLot1 = LotKey::FromInputs(7, U("東町"), U("宅"), 1, 0);
const LotKey kExpScreenLot2 = LotKey::FromInputs(7, U("東町"), U("宅"), 2, 0);

class CsvExpScreenTest : public LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        // Each setter returns the handler it replaces, which TearDown puts back. The lambdas hold
        // this fixture's pointer, so they must not stay installed after it.
        m_menu = SetMainMenuShower([this] { ++menuShown; });
        m_dialogs = SetFileDialogHandler([this](const FileDialogRequest &) -> std::optional<QString> {
            // An empty answer stands for a cancelled dialog.
            if (answer.isEmpty())
                return std::nullopt;
            return answer;
        });
        // The name is stored with trailing blanks on purpose: the opening test expects the screen
        // to show it without them.
        PutCsvExpTitle(U("東京都  "));
        // Lot 2 is stored before lot 1, while the run test expects 1 ahead of 2 in the file, so
        // storing order must not decide the output order.
        PutLotRow(U("SI_007_H.MDB"), mkRegister, kExpScreenLot2, {{U("整理番号"), 2.0}});
        PutLotRow(U("SI_007_H.MDB"), mkRegister, kExpScreenLot1, {{U("整理番号"), 1.0}});
        // This only names the folder. The run test creates it when it needs it.
        out = path(QStringLiteral("out"));
    }
    void TearDown() override {
        // Forms go first, while the menu and dialog handlers and the base environment are still in
        // place, because a closing screen may call the menu handler.
        UnloadAllForms();
        SetFileDialogHandler(m_dialogs);
        SetMainMenuShower(m_menu);
        LotTestEnv::TearDown();
    }
    // The first argument is ignored and the file name is fixed, since both rows go into the one
    // register.
    static void mkRegister(long, const QString &p, Database &db) { CreateDb_H(1, p, db, U("SI_007_H.MDB"), false); }

    // The screen may close itself in Disp (no usable title page): then form is null afterwards.
    void show() {
        form = new FrmCsvExp;
        // Deletion on close is what turns the QPointer null, which the tests read as "the screen
        // has closed".
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->Disp();
        QApplication::processEvents();
    }
    FrmCsvExp &open() {
        show();
        EXPECT_FALSE(form.isNull());
        return *form;
    }
    // The item numbers of the mapping grid, row by row.
    QStringList mapped() const {
        QStringList items;
        // Grid rows count from 1; row 0 holds the headings.
        for (int r = 1; r <= form->mapping().MaxRows(); ++r) {
            items << form->mapping().GetText(3, r);
            // Column 4 is hidden but must keep the same text as column 2. Checking it on each call
            // catches an insert, move or delete that shifts one column without the other.
            EXPECT_EQ(form->mapping().GetText(2, r), form->mapping().GetText(4, r)) << r;
        }
        return items;
    }
    void pickItems(std::initializer_list<int> rows) {
        for (int row : rows) {
            // The cursor is set for each item, so the picks do not depend on the grid moving on by
            // itself.
            form->items().SetActiveCell(1, row);
            form->CsCmd.at(0)->click();
        }
    }

    QPointer<FrmCsvExp> form;
    QString answer;
    QString out;
    int menuShown = 0;

private:
    MainMenuShower m_menu;
    FileDialogHandler m_dialogs;
};

TEST_F(CsvExpScreenTest, OpensWithTheTitleCodesAndTheFixedItems) {
    MsgBoxResponder boxes;
    FrmCsvExp &w = open();
    EXPECT_TRUE(boxes.calls().empty());
    EXPECT_EQ(w.windowTitle(), U("CSVデータ出力"));
    EXPECT_EQ(w.ImNumber1.at(0)->text(), U("13"));
    EXPECT_EQ(w.ImText1.at(0)->text(), U("東京都"));
    EXPECT_EQ(w.ImNumber1.at(1)->text(), U("7"));
    EXPECT_EQ(w.ImText1.at(1)->text(), U("東町"));
    EXPECT_TRUE(w.Opt.at(0)->isChecked());
    // The run writes one municipality: the all-municipalities option is shown but cannot be chosen.
    EXPECT_FALSE(w.Opt.at(1)->isEnabled());
    EXPECT_EQ(w.Opt.at(1)->toolTip(), U("この機能は使用できません。"));
    ASSERT_EQ(w.items().MaxRows(), kCsvExportItemCount);
    EXPECT_EQ(w.items().GetText(1, 100), U("100"));
    EXPECT_EQ(w.items().GetText(2, 100), U("Ａ／Ｂ(±)"));
    EXPECT_EQ(w.mapping().MaxRows(), 0);
    EXPECT_TRUE(w.mapping().ColHidden(1));
    EXPECT_TRUE(w.mapping().ColHidden(4));
    EXPECT_EQ(w.mapping().GetText(3, 0), U("対象列番号"));

    w.Cmd.at(7)->click();
    QApplication::processEvents();
    EXPECT_TRUE(form.isNull());
    EXPECT_EQ(menuShown, 1);
}

TEST_F(CsvExpScreenTest, WithoutUsableTitleCodesTheScreenSaysSoAndCloses) {
    // The order matters: the first pass needs the title file to set its municipality code to 0,
    // the second removes that file.
    for (bool removeFile : {false, true}) {
        if (removeFile) {
            ASSERT_TRUE(QFile::remove(LotFilePath(U("SI_01.MDB"))));
        } else {
            Database db;
            ASSERT_TRUE(DB_Open(db, LotFilePath(U("SI_01.MDB"))));
            db.Execute(U("UPDATE 主テーブル SET 市区町村コード№ = 0"));
            // Closed before the screen reads the file and before the next pass removes it.
            DB_Close(db);
        }
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("表題入力にて、初期設定を先に行ってください！"));
        show();
        QApplication::processEvents();
        EXPECT_TRUE(boxes.allAnswered()) << removeFile;
        EXPECT_TRUE(form.isNull()) << removeFile;
    }
}

TEST_F(CsvExpScreenTest, TheFifthStepButtonsBuildAndReorderTheMapping) {
    FrmCsvExp &w = open();
    MsgBoxResponder boxes;
    // At the end consecutive items are appended; the item grid's cursor moves on by itself.
    pickItems({1});
    w.CsCmd.at(0)->click();
    w.CsCmd.at(0)->click();
    EXPECT_EQ(mapped(), QStringList({"1", "2", "3"}));
    EXPECT_EQ(w.mapping().GetText(2, 2), U("市区町村番号"));
    // In the middle they go in before the row that was active, in order.
    w.mapping().SetActiveCell(2, 2);
    // Item 10 goes in at row 2 and pushes item 2 down to row 3; item 11 then goes in at row 3,
    // between the two.
    pickItems({10, 11});
    EXPECT_EQ(mapped(), QStringList({"1", "10", "11", "2", "3"}));

    w.mapping().SetActiveCell(2, 1);
    boxes.answer(vbOK, U("これ以上移動できません。"));
    w.CsCmd.at(1)->click();
    EXPECT_EQ(boxes.calls().back().title, U("CSVデータ出力"));
    // The cursor is not set again between the clicks, so it has to follow the moved row: 1,10,11
    // becomes 10,1,11 and then 10,11,1, with row 3 active.
    w.CsCmd.at(2)->click();
    w.CsCmd.at(2)->click();
    EXPECT_EQ(mapped(), QStringList({"10", "11", "1", "2", "3"}));
    EXPECT_EQ(w.mapping().ActiveRow(), 3);
    w.mapping().SetActiveCell(2, 5);
    boxes.answer(vbOK, U("これ以上移動できません。"));
    w.CsCmd.at(2)->click();

    boxes.answer(vbNo, U("選択している行の内容を削除しても良いですか？"));
    // The refused move left row 5 active, so the delete concerns item 3, the last row.
    w.Cmd.at(5)->click();
    EXPECT_EQ(mapped().size(), 5);
    boxes.answer(vbYes, U("選択している行の内容を削除しても良いですか？"));
    w.Cmd.at(5)->click();
    EXPECT_EQ(mapped(), QStringList({"10", "11", "1", "2"}));

    // The mapping is unchanged between the No and the Yes, so both clicks raise the same question
    // and the two texts check different parts of it.
    boxes.answer(vbNo, U("既に設定されている項目はクリアされます。"));
    w.CsCmd.at(3)->click();
    EXPECT_EQ(mapped().size(), 4);
    boxes.answer(vbYes, U("よろしいですか？"));
    w.CsCmd.at(3)->click();
    // The four rows are replaced, not added to: row n now holds item n.
    ASSERT_EQ(w.mapping().MaxRows(), kCsvExportItemCount);
    EXPECT_EQ(w.mapping().GetText(3, 114), U("114"));

    boxes.answer(vbNo, U("全設定内容を削除しても良いですか？"));
    w.Cmd.at(4)->click();
    EXPECT_EQ(w.mapping().MaxRows(), kCsvExportItemCount);
    boxes.answer(vbYes, U("全設定内容を削除しても良いですか？"));
    w.Cmd.at(4)->click();
    EXPECT_EQ(w.mapping().MaxRows(), 0);
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(CsvExpScreenTest, TheRunChecksItsInputsThenWritesTheFile) {
    FrmCsvExp &w = open();
    MsgBoxResponder boxes;
    // Blanks alone count as no folder.
    w.imTxt0->setText(QStringLiteral("  "));
    boxes.answer(vbOK, U("出力先フォルダが設定されていません。"));
    w.Cmd.at(6)->click();

    // 参照: a cancel empties the input, a chosen folder fills it.
    answer = out;
    ASSERT_TRUE(QDir().mkpath(out));
    w.Cmd.at(0)->click();
    EXPECT_EQ(w.imTxt0->text(), out);

    // From here one input at a time is made wrong and then corrected, so each box belongs to one
    // check. The mapping is still empty, which shows that these refusals do not wait for it.
    w.ImNumber1.at(0)->setText(QStringLiteral("0"));
    boxes.answer(vbOK, U("県コードが設定されていません。"));
    w.Cmd.at(6)->click();
    w.ImNumber1.at(0)->setText(QStringLiteral("13"));
    w.ImNumber1.at(1)->setText(QStringLiteral("0"));
    boxes.answer(vbOK, U("市区町村が設定されていません。"));
    w.Cmd.at(6)->click();
    w.ImNumber1.at(1)->setText(QStringLiteral("9"));
    w.ImText1.at(1)->setText(U("北町"));
    boxes.answer(vbOK, U("9 北町 の標準宅地調書が存在しませんでした。"));
    w.Cmd.at(6)->click();
    EXPECT_TRUE(boxes.allAnswered());
    // None of the refused runs may leave anything in the folder.
    EXPECT_TRUE(QDir(out).isEmpty());

    w.ImNumber1.at(1)->setText(QStringLiteral("7"));
    // This subfolder does not exist yet; the run has to create it.
    w.imTxt0->setText(out + U("/新"));
    w.Chk0->setChecked(true);
    pickItems({1, 8});
    boxes.answer(vbOK, U("CSV出力が完了しました。"));
    w.Cmd.at(6)->click();
    EXPECT_TRUE(boxes.allAnswered());
    // The name input was last set to 北町, yet the file must carry 東町, so that stale text must not
    // reach the file name.
    QFile f(out + U("/新/7_東町.csv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Compared as CP932 bytes: every field is quoted, lines end in CRLF, and the stored 1.0 is
    // written as 1.
    EXPECT_EQ(f.readAll(), ToCp932(U("\"県コード\",\"整理番号\"\r\n\"13\",\"1\"\r\n\"13\",\"2\"\r\n")));

    answer.clear();
    w.Cmd.at(0)->click();
    EXPECT_EQ(w.imTxt0->text(), QString());
}

TEST_F(CsvExpScreenTest, TheCodePickListFillsTheCodeAndName) {
    LotCode_SaveGrid(LotCodePrefecture, 0, {{"13", "東京都"}, {"14", "神奈川県"}});
    // Municipalities are saved under prefecture 13, the code the screen takes from the title page,
    // so only that prefecture has a list.
    LotCode_SaveGrid(LotCodeCity, 13, {{"101", "千代田区"}, {"102", "中央区"}});
    FrmCsvExp &w = open();
    CsvCodeInputs &c = w.codeInputs();
    c.ShowCodePickList(1);
    ASSERT_EQ(c.List1->count(), 2);
    EXPECT_FALSE(c.List1->isHidden());
    // The position is checked only when the screen is really shown.
    if (w.isVisible())
        test::ExpectOwnListClearOf(c.List1, w.ImNumber1.at(1));
    EXPECT_TRUE(c.List1->item(1)->text().endsWith(U("|中央区")));
    c.ListClicked(1);
    EXPECT_TRUE(c.List1->isHidden());
    EXPECT_EQ(w.ImNumber1.at(1)->text(), U("102"));
    EXPECT_EQ(w.ImText1.at(1)->text(), U("中央区"));
    // PageUp goes 30 entries down, at most to the last, and picks it.
    c.ShowCodePickList(1);
    c.List1->setCurrentRow(0);
    // From row 0 the jump would reach row 30; with two entries it stops at row 1, which is 102.
    c.CodePageKey(33);
    EXPECT_EQ(w.ImNumber1.at(1)->text(), U("102"));

    // Enter looks a changed code up by code (an unknown code empties the name) and moves on to the municipality,
    // whose list has no master for these prefectures.
    MsgBoxResponder boxes;
    // The last list shown was the municipalities', so the prefecture list is opened again before
    // Enter looks up 14.
    c.ShowCodePickList(0);
    w.ImNumber1.at(0)->setText(QStringLiteral("14"));
    // Queued before Enter, because moving on to the municipality looks for the list of prefecture
    // 14, which was not saved.
    boxes.answer(vbOK, U("対象のファイルが存在しません！"));
    c.CodeEnter(0);
    EXPECT_EQ(w.ImText1.at(0)->text(), U("神奈川県"));
    c.ShowCodePickList(0);
    w.ImNumber1.at(0)->setText(QStringLiteral("15"));
    boxes.answer(vbOK, U("対象のファイルが存在しません！"));
    c.CodeEnter(0);
    EXPECT_EQ(w.ImText1.at(0)->text(), QString());
    EXPECT_EQ(w.ImNumber1.at(1)->text(), U("102")); // the municipality stays
    EXPECT_TRUE(boxes.allAnswered());

    boxes.answer(vbOK, U("対象のファイルが存在しません！"));
    c.ShowCodePickList(1); // no sicd_315.MDB
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(c.List1->isHidden());
}

// A nameless record is not listed: a pick takes the code of the record its line shows, not of the record at
// the line's position.
TEST_F(CsvExpScreenTest, APickTakesTheRecordItsLineShowsPastANamelessOne) {
    LotCode_SaveGrid(LotCodeCity, 13, {{"101", "千代田区"}, {"102", ""}, {"103", "港区"}});
    FrmCsvExp &w = open();
    CsvCodeInputs &c = w.codeInputs();
    c.ShowCodePickList(1);
    ASSERT_EQ(c.List1->count(), 2);
    c.ListClicked(1);
    EXPECT_EQ(w.ImNumber1.at(1)->text(), U("103"));
    EXPECT_EQ(w.ImText1.at(1)->text(), U("港区"));
}

} // namespace
} // namespace doza::test
