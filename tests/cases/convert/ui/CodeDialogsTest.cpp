/*
 * Tests the dialogs that take their choices from databases: committee and appraiser from masters,
 * land types from a case database and the current list, and reading patterns from a master. The
 * databases are filled first, then the dialog is driven either through whenShown while Disp runs
 * or directly through its methods without being shown. Names and codes travel together, so the
 * tests check both after a pick, after typing and after a reset. The land-type choices also end up
 * in the INI file.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDoubleSpinBox>
#include <QMouseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "cases/convert/LandTypeFixture.h"
#include "cases/convert/ui/KAN_BUNKAKAI.h"
#include "cases/convert/ui/KAN_DLG_KANA.h"
#include "cases/convert/ui/KAN_SHUBETU.h"
#include "common/IniFiles.h"
#include "platform/msgbox/MsgBox.h"

using namespace doza;
using doza::U;
using doza::test::whenShown;

namespace {

// Masters for prefecture 2, which the settings name as their own: one subcommittee with code 7 and
// one appraiser with code 12. The prefecture list has three rows, so code 2 stands in row 1
// counted from 0. The tests rely on these positions and codes.
class CommitteeDialogTest : public test::ConvertFixture {
protected:
    void SetUp() override {
        ConvertFixture::SetUp();
        // The settings' prefecture matches the 02 in the names of the two masters below, from
        // which the dialog fills its lists.
        defaultInfo().gaSetteiPrefCode[0] = 2;
        makeMaster(QStringLiteral("MST_002.MDB"), {{"北海道", 1}, {"青森県", 2}, {"岩手県", 3}}, 8);
        makeMaster(QStringLiteral("MST_005_02.MDB"), {{"第一分科会", 7}}, 16);
        Database db;
        const QString appraisers = path("MASTER/MST_004_02.MDB");
        Create_MasterDB(2, 0, appraisers, db);
        ASSERT_TRUE(DB_Open(db, appraisers));
        db.Execute(U("INSERT INTO マスタ (コード, 評価員, TEL, 住所) VALUES (12, '鈴木一郎', '017', '青森市')"));
        DB_Close(db);
    }
};

TEST_F(CommitteeDialogTest, OnlyAnAppraiserIsEnough) {
    KAN_BUNKAKAI d;
    whenShown<KAN_BUNKAKAI>([](KAN_BUNKAKAI *w) {
        EXPECT_EQ(w->windowTitle(), U("分科会・評価員一括変換"));
        EXPECT_EQ(w->KenCode(), 2); // the settings' prefecture
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("分科会・評価員がいずれも入力されていません！"));
        w->Command1[0]->click();
        // List 1 belongs to the appraiser box and list 0 to the subcommittee box, the same order
        // as ImText1.
        w->openList(1);
        ASSERT_EQ(w->List1->count(), 1);
        w->chooseListLine(0);
        EXPECT_EQ(w->HYOKAIN(), U("鈴木一郎"));
        // The question names only the boxes that are filled: there is a line for the appraiser,
        // code and name joined as 12鈴木一郎, and none for the subcommittee.
        boxes.answer(vbYes, U("分科会・評価員を変換します。\r\n　評価員：12鈴木一郎\r\nよろしいですか？"));
        w->Command1[0]->click();
        EXPECT_TRUE(boxes.allAnswered());
    });
    ASSERT_TRUE(d.Disp());
    const CommitteeChoice c = d.choice();
    EXPECT_EQ(c.kenCode, 2);
    EXPECT_EQ(c.hyokainCode, 12);
    EXPECT_TRUE(c.bunkakai.isEmpty());
}

TEST_F(CommitteeDialogTest, PicksAndTypedNamesAndThePrefectureCheck) {
    KAN_BUNKAKAI d;
    // This first part works on a dialog that is not shown, so the lists are opened and picked
    // through its methods.
    d.KenCode(2);
    d.openList(0);
    ASSERT_EQ(d.List1->count(), 1);
    d.chooseListLine(0);
    EXPECT_EQ(d.BUNKAKAI(), U("第一分科会"));
    EXPECT_EQ(d.BunkakaiCode(), 7);
    // A name typed by hand keeps the code 0.
    d.ImText1[1]->setText(U("手入力"));
    EXPECT_EQ(d.HyokainCode(), 0);
    // From prefecture 0 the settings' prefecture is selected in the list; a choice takes the row's code.
    d.KenCode(0);
    d.openList(KAN_BUNKAKAI::kPrefectureList);
    // Rows count from 0: row 1 is 青森県 with code 2, and the row 2 picked next is 岩手県 with code 3.
    EXPECT_EQ(d.List1->currentRow(), 1);
    d.chooseListLine(2);
    EXPECT_EQ(d.KenCode(), 3);
    EXPECT_TRUE(d.List1->isHidden() || d.listOwner() == 0); // the focus moved on to the subcommittee box
    d.KenCode(0);
    whenShown<KAN_BUNKAKAI>([](KAN_BUNKAKAI *w) {
        // The prefecture is set to 0 again once the dialog is up, because an opened dialog can
        // start with the settings' prefecture, as the test above finds.
        w->KenCode(0);
        // A name in one box gets OK past the check for two empty boxes, so that the prefecture
        // check is reached.
        w->ImText1[0]->setText(U("第二"));
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("県コードを指定して下さい！"));
        w->Command1[0]->click();
        w->Command1[1]->click();
    });
    EXPECT_FALSE(d.Disp());
}

// Both names in the question, the appraiser rows with telephone and address (a blank appraiser left out), and the
// reset of a box (a double-click) emptying it with its code and opening its list again.
TEST_F(CommitteeDialogTest, BothLinesAppraiserRowsAndTheReset) {
    Database db;
    ASSERT_TRUE(DB_Open(db, path("MASTER/MST_004_02.MDB")));
    db.Execute(U("INSERT INTO マスタ (コード, 評価員, TEL, 住所) VALUES (5, '', '018', '八戸市')"));
    DB_Close(db);
    KAN_BUNKAKAI d;
    whenShown<KAN_BUNKAKAI>([](KAN_BUNKAKAI *w) {
        w->openList(1);
        // The master now holds two appraisers, but the one with the blank name is not listed.
        ASSERT_EQ(w->List1->count(), 1);
        // With a full-width character counted as two places, the name fills 20, the telephone 12
        // and the address 60: 青森市 takes 6, which leaves 54 spaces. After two tabs comes the code,
        // right-aligned in five places.
        EXPECT_EQ(w->List1->item(0)->text(), U("鈴木一郎            017         青森市") +
                                                 QString(54, QLatin1Char(' ')) + QStringLiteral("\t\t   12"));
        w->chooseListLine(0);
        EXPECT_TRUE(w->List1->isHidden());
        w->openList(0);
        w->chooseListLine(0);
        MsgBoxResponder boxes;
        boxes.answer(vbNo, U("分科会・評価員を変換します。\r\n　分科会：7第一分科会\r\n　評価員：12鈴木一郎\r\nよろしいですか？"));
        w->Command1[0]->click();
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(boxes.allAnswered());
        QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
        // The event goes straight to the subcommittee box, which held 第一分科会 with code 7. Name and
        // code must go together, or a stale 7 would remain behind an empty name.
        QApplication::sendEvent(w->ImText1[0], &dbl);
        EXPECT_TRUE(w->BUNKAKAI().isEmpty());
        EXPECT_EQ(w->BunkakaiCode(), 0);
        EXPECT_TRUE(w->List1->isVisible());
        EXPECT_EQ(w->listOwner(), 0);
        w->Command1[1]->click();
    });
    EXPECT_FALSE(d.Disp());
}

using LandTypeDialogTest = test::LandTypeFixture;

TEST_F(LandTypeDialogTest, ConfirmsClearingAndRemembersTheChoices) {
    // Disp gets only a path and a kind, so the cases go into the grid of dataList() and not into
    // the fixture's own list. A3 has a valid current code and yields no row.
    store(dataList().list(), {{"A1", "住宅地（混在）", "14"}, {"A2", "ナシ", nullptr}, {"A3", "宅地見込", "41"}});
    KAN_SHUBETU d;
    whenShown<KAN_SHUBETU>([](KAN_SHUBETU *w) {
        ASSERT_EQ(w->Spd.MaxRows(), 2);
        EXPECT_EQ(w->Spd.GetText(1, 2), QStringLiteral("14"));
        // The combo offers an empty item and the two names of the fixture's list. The name
        // proposed for code 14 is not among them, so the test picks 住宅地.
        EXPECT_EQ(w->Spd.ComboItems(3, 2), (QStringList{QString(), U("住宅地"), U("商業地")}));
        w->Spd.SetText(3, 2, U("住宅地"));
        MsgBoxResponder boxes;
        // The row for ナシ has no new name, so OK first asks about clearing. Cancel ends it there,
        // and the second question is not asked.
        boxes.answer(vbCancel, U("新コードが指定されていない場合はクリアされます。"));
        w->Command1[0]->click();
        // OK to the clearing passes on to the second question, whose No still leaves the dialog
        // open. Each further click on OK asks both again.
        boxes.answer(vbOK).answer(vbNo, U("選択した内容に変換します。"));
        w->Command1[0]->click();
        EXPECT_TRUE(w->isVisible());
        boxes.answer(vbOK).answer(vbYes);
        w->Command1[0]->click();
        EXPECT_TRUE(boxes.allAnswered());
    });
    ASSERT_TRUE(d.Disp(dbPath, U("取引宅地")));
    // The row number comes back as text, counted from 1. Row 1 is the empty code, 14 is row 2, and
    // a code without a row, such as 41 below, gives 0.
    EXPECT_EQ(d.GetRow(QStringLiteral("14")), QStringLiteral("2"));
    EXPECT_EQ(d.NewShubetu(QStringLiteral("14")), U("住宅地"));
    EXPECT_EQ(d.NewShubetuCode(QStringLiteral("14")), QStringLiteral("110"));
    EXPECT_EQ(d.NewShubetu(QString()), QString());
    EXPECT_EQ(d.NewShubetuCode(QString()), QString());
    EXPECT_EQ(d.GetRow(QStringLiteral("41")), QStringLiteral("0"));
    EXPECT_EQ(d.choice().size(), 2u);
    EXPECT_EQ(ReadIni(U("土地の種別置換"), U("住宅地（混在）")), U("住宅地"));
    EXPECT_TRUE(ReadIniSection(U("土地の種別置換"), path("Vovov.ini")).contains(U("ナシ=")));
}

TEST_F(LandTypeDialogTest, WithoutACaseDatabaseOnlyTheQuestionRemains) {
    KAN_SHUBETU d;
    whenShown<KAN_SHUBETU>([](KAN_SHUBETU *w) {
        EXPECT_EQ(w->Spd.MaxRows(), 0);
        MsgBoxResponder boxes;
        // With no rows nothing would be cleared, so this is the only answer the click needs.
        boxes.answer(vbYes, U("選択した内容に変換します。"));
        w->Command1[0]->click();
    });
    EXPECT_TRUE(d.Disp(WorkFolderPath() + QStringLiteral("SI_S05.MDB"), U("賃貸")));
    EXPECT_TRUE(d.choice().empty());
}

class KanaDialogTest : public test::ConvertFixture {
protected:
    // Puts the patterns into the table, ticked as given.
    static void patterns(KAN_DLG_KANA &d, const std::vector<KanaPattern> &rows) {
        // The row count is set before the cells. Grid rows count from 1 and the vector from 0,
        // hence the r - 1. Column 1 holds the tick, 2 the text to find and 3 its replacement.
        d.Spd.SetMaxRows(int(rows.size()));
        for (int r = 1; r <= int(rows.size()); ++r) {
            d.Spd.SetText(1, r, rows[size_t(r - 1)].ticked ? QStringLiteral("1") : QStringLiteral("0"));
            d.Spd.SetText(2, r, rows[size_t(r - 1)].before);
            d.Spd.SetText(3, r, rows[size_t(r - 1)].after);
        }
    }
};

TEST_F(KanaDialogTest, FillsFromTheMasterTickedAndStartsWhateverIsTicked) {
    const QString master = path("MASTER/mst_104.MDB");
    Database db;
    Create_MasterDB(6, 20, master, db);
    ASSERT_TRUE(DB_Open(db, master));
    db.Execute(U("INSERT INTO マスタ (内容, 内容２) VALUES ('マチ', 'チョウ')"));
    db.Execute(U("INSERT INTO マスタ (内容, 内容２) VALUES ('', 'ムラ')")); // a blank pattern: an empty row at the end
    DB_Close(db);
    KAN_DLG_KANA d;
    whenShown<KAN_DLG_KANA>([&](KAN_DLG_KANA *w) {
        EXPECT_EQ(w->windowTitle(), U("マスタメンテナンス [") + master + U("]"));
        ASSERT_EQ(w->Spd.MaxRows(), 2);
        EXPECT_EQ(w->Spd.GetText(2, 1), U("マチ"));
        // ムラ stands in the master without a text to find, and its row shows no replacement either.
        EXPECT_EQ(w->Spd.GetText(3, 2), QString());
        // A ticked pattern replaces each place where it occurs, so both マチ become チョウ.
        EXPECT_EQ(w->KanaReplace(U("チュウオウマチマチ")), U("チュウオウチョウチョウ"));
        w->CSCmdBtn1[1]->click(); // 全Ｏｆｆ
        EXPECT_EQ(w->KanaReplace(U("チュウオウマチ")), U("チュウオウマチ"));
        // OK does not insist on a tick: the dialog closes with true and a later replacement then
        // changes nothing.
        w->Command1[0]->click(); // 変換開始 with nothing ticked
    });
    EXPECT_TRUE(d.Disp());
    EXPECT_FALSE(d.SSCommand1->isEnabled()); // no master maintenance screen in this build
    d.CSCmdBtn1[0]->click();                 // 全Ｏｎ
    EXPECT_EQ(d.KanaReplace(U("マチ")), U("チョウ"));
    whenShown<KAN_DLG_KANA>([](KAN_DLG_KANA *w) { w->Command1[1]->click(); });
    EXPECT_FALSE(d.Disp());
}

TEST_F(KanaDialogTest, ReplacementsApplyRowByRow) {
    const QString chuo = U("チュウオウマチ");
    // Each row works on the result of the row before. In the first case チュウオウマチ becomes チュウオウチョウ
    // and then チュウオウチヨウ. With the rows swapped, チョウ is not there yet when its row runs, so the
    // result stays チュウオウチョウ. The fourth case shows that an empty replacement does not delete the
    // text, and the last that an unticked row and a blank one do nothing.
    struct Case {
        std::vector<KanaPattern> rows;
        QString in, out;
    } cases[] = {
        {{{true, U("チュウオウマチ"), U("チュウオウチョウ")}, {true, U("チョウ"), U("チヨウ")}},
         chuo,
         U("チュウオウチヨウ")},
        {{{true, U("チョウ"), U("チヨウ")}, {true, U("チュウオウマチ"), U("チュウオウチョウ")}},
         chuo,
         U("チュウオウチョウ")},
        {{{true, U("マチ"), U("チョウ")}}, U("ﾁｭｳｵｳﾏﾁ"), U("ﾁｭｳｵｳﾏﾁ")}, // full-width does not match half-width
        {{{true, U("マチ"), U("マチ")}, {true, U("マチ"), QString()}}, chuo, chuo},
        {{{false, U("マチ"), U("チョウ")}, {}}, chuo, chuo},
    };
    // One dialog serves the cases in turn, since patterns() resizes the table and rewrites its
    // cells for each.
    KAN_DLG_KANA d;
    for (const Case &c : cases) {
        patterns(d, c.rows);
        EXPECT_EQ(d.KanaReplace(c.in), c.out) << c.out.toStdString();
    }
    // A missing master leaves the table empty and the reading as it is.
    d.fillTable();
    // The two rows of the last case are gone: filling the table again drops what was there even
    // when there is no master to read.
    EXPECT_EQ(d.Spd.MaxRows(), 0);
    EXPECT_EQ(d.KanaReplace(chuo), chuo);
}

} // namespace
