#include <QApplication>
#include <QClipboard>
#include <gtest/gtest.h>

#include "common/IniFiles.h"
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

} // namespace
} // namespace doza
