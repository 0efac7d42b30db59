#include <QApplication>
#include <QClipboard>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/TitleMasters.h"
#include "common/IniFiles.h"
#include "grid/ui/FrmSpreadCursor.h"
#include "settings/ChoiceMasters.h"
#include "support/DbTestUtil.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/LotNumbering.h"
#include "lots/RegisterFixture.h"
#include "lots/ui/SI_02_IK.h"
#include "platform/msgbox/MsgBox.h"

namespace doza {
namespace {

class SI_02_IKTest : public test::RegisterFixture {
protected:
    void SetUp() override {
        RegisterFixture::SetUp();
        folders().gszLotMasterPath = path("MST_SI");
        folders().gszLotCodePath = path("CD_SI");
        titleInfo().gdTantoShimeiNo = 25;
        titleInfo().gszTantoShimei = "山田";
        addLot("A", 1, 0);
    }
    // Masters are missing in this folder: each of the three lists says so.
    void open(SI_02_IK &form) {
        MsgBoxResponder answers;
        for (int i = 0; i < 3; ++i)
            answers.answer(vbOK, "対象のファイルが存在しません！");
        form.Open();
        EXPECT_TRUE(answers.allAnswered());
    }
};

TEST_F(SI_02_IKTest, LeavingWithYesInsertsTheNewLotsAndStaysWhileOneWasRefused) {
    SI_02_IK form;
    open(form);
    GridModel *g = form.Spd()->grid();
    EXPECT_EQ(g->MaxRows(), kNumberingRows);
    EXPECT_EQ(g->GetText(kNumAppraiser, 7), "   25：山田"); // the title's appraiser preselected
    g->SetTextFromUser(kNumLotNo, 1, "A");
    g->SetTextFromUser(kNumLotNo1, 1, "1");
    g->SetTextFromUser(kNumLotNo, 2, "B");
    g->SetTextFromUser(kNumAbbrev, 2, "新");
    {
        MsgBoxResponder answers;
        answers.answer(vbYes, "2件のデータが");
        answers.answer(vbOK, "赤く表示されているデータをご確認ください。");
        EXPECT_FALSE(form.Leave());
        EXPECT_TRUE(answers.allAnswered());
    }
    EXPECT_EQ(form.RefusedRows(), 1);
    EXPECT_EQ(fieldOf({7, "東町", "B", 0, 0}, "担当鑑定士").toString(), "山田");
    EXPECT_EQ(LoadSpreadDirect("SI_02_IK"), "5");
    // Nothing left to save: the screen closes without a question.
    EXPECT_TRUE(form.Leave());
}

TEST_F(SI_02_IKTest, CancelStaysAndNoLeavesWithoutSaving) {
    SI_02_IK form;
    open(form);
    form.Spd()->grid()->SetTextFromUser(kNumLotNo, 3, "C");
    MsgBoxResponder answers;
    answers.answer(vbCancel, "1件のデータが");
    answers.answer(vbNo, "1件のデータが");
    EXPECT_FALSE(form.Leave());
    EXPECT_TRUE(form.Leave());
    EXPECT_EQ(lotCount(), 1);
}

TEST_F(SI_02_IKTest, ThePopupOffersWhatTheSelectionAllowsAndUnknownToolsAreNamed) {
    SI_02_IK form;
    open(form);
    GridModel *g = form.Spd()->grid();
    g->SetSelBlock(GridBlock(7, 2, 9, 5));
    EXPECT_FALSE(form.MenuFor().any());
    g->SetSelBlock(GridBlock(2, 2, 2, 5));
    QApplication::clipboard()->setText("Q");
    EXPECT_TRUE(form.MenuFor().paste);
    EXPECT_TRUE(form.MenuFor().pasteEnabled);
    EXPECT_TRUE(form.MenuFor().renumber);
    EXPECT_FALSE(form.MenuFor().copy);
    form.Menu_Paste();
    EXPECT_EQ(g->GetText(2, 5), "Q");
    EXPECT_TRUE(NumberingRowChanged(*g, 5));
    g->SetText(2, 2, "K1");
    form.Menu_Ren();
    EXPECT_EQ(g->GetText(2, 4), "K3");
    MsgBoxResponder answers;
    answers.answer(vbOK, "[ ID_XX ] が存在しません！");
    form.ToolClick("ID_XX");
}

// The lists of columns 7 to 9 come from their masters in row order, blank items left out, each entry its number
// right-aligned and "：" with its name.
TEST_F(SI_02_IKTest, ComboListsComeFromTheMastersInRowOrder) {
    QDir().mkpath(folders().gszLotMasterPath);
    QDir().mkpath(folders().gszLotCodePath);
    EnsureLotMaster(2);
    LotMaster_AddItem(LotMasterPath(2), 1, "住宅");
    LotMaster_AddItem(LotMasterPath(2), 2, "  ");
    LotMaster_AddItem(LotMasterPath(2), 12, "商業");
    test::MakeLotCodeMaster(folders().gszLotCodePath, LotCodeBlock, 13, {{7, "北"}, {3, "南"}});
    test::MakeLotCodeMaster(folders().gszLotCodePath, LotCodeAppraiser, 13, {{25, "山田"}});
    SI_02_IK form;
    MsgBoxResponder answers; // no master is missing
    form.Open();
    GridModel *g = form.Spd()->grid();
    EXPECT_EQ(g->ComboItems(kNumUse, 5), QStringList({"  1：住宅", " 12：商業"}));
    EXPECT_EQ(g->ComboItems(kNumBlock, 5), QStringList({"    7：北", "    3：南"}));
    EXPECT_EQ(g->ComboItems(kNumAppraiser, 1000), QStringList({"   25：山田"}));
    EXPECT_EQ(g->GetText(kNumUse, 5), QString()); // nothing selected
    EXPECT_TRUE(g->ColHidden(kNumMark) && g->ColHidden(kNumChanged));
    EXPECT_FALSE(g->IsEditable(kNumChanged, 1));
    EXPECT_EQ(g->ColsFrozen(), 4);
}

// An insert the database refuses is told in a plain box and is not counted as refused; the rows after it are
// saved. Copy takes the active cell; a single cell takes the clipboard as the grid pastes it. Leaving with nothing
// to save keeps no Enter direction; the direction dialog's choice is applied unless it is cancelled.
TEST_F(SI_02_IKTest, AFailedInsertIsToldCopyPasteAndTheEnterDirection) {
    {
        SI_02_IK untouched;
        open(untouched);
        EXPECT_TRUE(untouched.Leave()); // nothing typed: no question, and no direction kept
        EXPECT_TRUE(LoadSpreadDirect("SI_02_IK").isEmpty());
    }
    SI_02_IK form;
    open(form);
    GridModel *g = form.Spd()->grid();
    ASSERT_EQ(test::ExecEngineSql(registerPath(), "CREATE TRIGGER refuse_c BEFORE INSERT ON 主テーブル WHEN "
                                                  "NEW.標準宅地番号 = 'C' BEGIN SELECT RAISE(ABORT, 'refused'); END"),
              "");
    g->SetTextFromUser(kNumLotNo, 1, "C");
    g->SetTextFromUser(kNumLotNo, 2, "D");
    {
        MsgBoxResponder answers;
        answers.answer(vbYes, "2件のデータが");
        answers.answer(vbOK, "refused");
        EXPECT_TRUE(form.Leave());
        ASSERT_TRUE(answers.allAnswered());
        EXPECT_EQ(answers.calls().at(1).buttons, vbOKOnly);
    }
    EXPECT_EQ(form.RefusedRows(), 0);
    EXPECT_EQ(lotCount(), 2); // A and D
    EXPECT_FALSE(NumberingRowChanged(*g, 1));

    SI_02_IK third;
    open(third);
    g = third.Spd()->grid();
    g->SetText(kNumAbbrev, 3, "略");
    g->SetActiveCell(kNumAbbrev, 3);
    third.Menu_Copy();
    EXPECT_EQ(QApplication::clipboard()->text(), "略");
    g->SetSelBlock(GridBlock(kNumAbbrev, 4, kNumAbbrev, 4));
    third.Menu_Paste();
    EXPECT_EQ(g->GetText(kNumAbbrev, 4), "略");
    EXPECT_TRUE(NumberingRowChanged(*g, 4));

    for (const bool cancel : {true, false}) {
        QTimer::singleShot(0, [cancel] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *dlg = qobject_cast<FrmSpreadCursor *>(w)) {
                    dlg->OptCur(1)->setChecked(true);
                    (cancel ? dlg->CmdCancel() : dlg->CmdOK())->click();
                }
        });
        const int before = g->EditEnterAction();
        third.ToolClick("ID_DATA_CURSOR");
        if (cancel)
            EXPECT_EQ(g->EditEnterAction(), before);
        else
            EXPECT_NE(g->EditEnterAction(), before);
    }
}

} // namespace
} // namespace doza
