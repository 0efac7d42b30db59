/*
 * Exercises the dialog that marks sites in a grid and keeps the marks as named groups in an ini
 * file. The fixture creates the sites, then prepares and shows the dialog, so each test begins
 * with a filled grid. Clicks are sent as real mouse events, marked() reads the result from the
 * grid, and the ini file is read separately to see what was saved. Message boxes are answered by a
 * responder that must exist before the action that raises them.
 */
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

#include "../SummaryFixture.h"
#include "grid/ui/SpreadWidget.h"
#include "reports/appraisal/PrintGroup.h"
#include "reports/appraisal/ui/SI_SOK_GROUP.h"

using namespace doza;
using namespace doza::test;

namespace {

class SI_SOK_GROUPTest : public SummaryFixture {
protected:
    void SetUp() override {
        SummaryFixture::SetUp();
        // The sites must exist before Prepare(), which fills the grid from the register.
        makeSites();
        dlg = std::make_unique<SI_SOK_GROUP>();
        dlg->Prepare();
        dlg->show();
    }
    void TearDown() override {
        // Destroys the dialog while the fixture's files and settings are still in place.
        dlg.reset();
        SummaryFixture::TearDown();
    }
    // Collects the 1-based rows whose first column holds the text "1"; other text counts as
    // unmarked.
    QList<int> marked() {
        QList<int> out;
        for (int r = 1; r <= dlg->grid().MaxRows(); ++r)
            if (dlg->grid().GetText(1, r) == "1")
                out << r;
        return out;
    }
    void clickCell(int col, int row, Qt::KeyboardModifiers mods = {}) {
        // Grid cells count from 1 and model indexes from 0, so cell (1, 2) becomes index(1, 0).
        // The dialog has to be shown and the cell laid out for the rectangle to have a usable
        // centre.
        const QRect rect = dlg->vaSpread1->visualRect(dlg->grid().index(row - 1, col - 1));
        // Item views take their mouse events on the viewport, not on the view itself.
        QWidget *w = dlg->vaSpread1->viewport();
        const QPoint pos = rect.center();
        QMouseEvent press(QEvent::MouseButtonPress, pos, w->mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton, mods);
        QApplication::sendEvent(w, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, pos, w->mapToGlobal(pos), Qt::LeftButton, Qt::NoButton, mods);
        QApplication::sendEvent(w, &release);
    }
    std::unique_ptr<SI_SOK_GROUP> dlg;
};

TEST_F(SI_SOK_GROUPTest, SaveExtractAndDeleteThroughTheButtons) {
    ASSERT_EQ(dlg->grid().MaxRows(), 5);
    EXPECT_EQ(dlg->CboGroup->count(), 0);

    // A click on 印 toggles; Shift marks the rows from the one left to the one clicked.
    clickCell(1, 2);
    EXPECT_EQ(marked(), QList<int>{2});
    clickCell(1, 4, Qt::ShiftModifier);
    EXPECT_EQ(marked(), QList<int>({2, 3, 4}));
    clickCell(1, 3);
    EXPECT_EQ(marked(), QList<int>({2, 4}));

    {
        MsgBoxResponder r;
        r.answer(vbOK, "グループ名を入力してください。");
        dlg->cmdSave->click();
        EXPECT_TRUE(r.allAnswered());
    }
    // Without a group name the save stops at the box and writes nothing.
    EXPECT_TRUE(ReadGroupNames(SokGroupIniPath()).isEmpty());

    dlg->CboGroup->setEditText("駅北");
    {
        MsgBoxResponder r;
        r.answer(vbOK, "データが保存されました。");
        dlg->cmdSave->click();
    }
    // The number before the equals sign matches the marked row and the rest is its site key: row 2
    // is A,1,0 and row 4 is C,12,0.
    EXPECT_EQ(ReadGroupEntries(SokGroupIniPath(), "駅北"), QStringList({"2=A,1,0", "4=C,12,0"}));
    EXPECT_EQ(dlg->CboGroup->count(), 1);
    EXPECT_EQ(dlg->CboGroup->currentText(), "駅北");

    // Marking all five rows first shows that extracting also clears rows outside the group, not
    // just adds its own.
    dlg->cmdAllOn->click();
    EXPECT_EQ(marked().size(), 5);
    dlg->cmdExtract->click();
    EXPECT_EQ(marked(), QList<int>({2, 4}));

    {
        MsgBoxResponder r;
        r.answer(vbNo, "駅北のグループ名を削除して良いですか？");
        dlg->cmdDelete->click();
    }
    EXPECT_EQ(ReadGroupNames(SokGroupIniPath()), QStringList{"駅北"});
    {
        MsgBoxResponder r;
        // The two answers are used in order: first the question, then the notice after the
        // deletion.
        r.answer(vbYes, "駅北のグループ名を削除して良いですか？").answer(vbOK, "削除しました。");
        dlg->cmdDelete->click();
        EXPECT_TRUE(r.allAnswered());
    }
    EXPECT_TRUE(ReadGroupNames(SokGroupIniPath()).isEmpty());
    EXPECT_EQ(dlg->CboGroup->count(), 0);
    EXPECT_TRUE(dlg->CboGroup->currentText().isEmpty());
    // Deleting a group clears the name field and the marks too, which is why the next click on
    // delete finds no name and asks for one.
    EXPECT_TRUE(marked().isEmpty());
    {
        MsgBoxResponder r;
        r.answer(vbOK, "削除するグループ名を選択してください。");
        dlg->cmdDelete->click();
    }
}

TEST_F(SI_SOK_GROUPTest, ShiftClickAboveTheRowLeftTogglesOnlyTheClickedRow) {
    clickCell(1, 4);
    EXPECT_EQ(marked(), QList<int>{4});
    // Upwards the range adds nothing, and the click itself still toggles its row.
    clickCell(1, 2, Qt::ShiftModifier);
    EXPECT_EQ(marked(), QList<int>({2, 4}));
    clickCell(1, 1, Qt::ShiftModifier);
    EXPECT_EQ(marked(), QList<int>({1, 2, 4}));
    // Downwards the rows already marked stay marked; Shift with another modifier is a plain click.
    clickCell(1, 3, Qt::ShiftModifier);
    // The row left is 1, so the range is 1 to 3: rows 1 and 2 keep their marks, 3 gains one, and 4
    // lies outside and is untouched.
    EXPECT_EQ(marked(), QList<int>({1, 2, 3, 4}));
    clickCell(1, 5, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(marked(), QList<int>({1, 2, 3, 4, 5}));
    clickCell(1, 3, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(marked(), QList<int>({1, 2, 4, 5}));
}

TEST_F(SI_SOK_GROUPTest, MissingRegisterLeavesTheGridEmpty) {
    ASSERT_TRUE(QFile::remove(registerFile()));
    MsgBoxResponder r;
    r.answer(vbOK, "標準宅地調書がありません。");
    // SetUp already filled the grid with five rows, so this second Prepare() has to empty it and
    // not merely skip the loading.
    dlg->Prepare();
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(dlg->grid().MaxRows(), 0);
}

TEST_F(SI_SOK_GROUPTest, MissingSettingLeavesTheGridEmpty) {
    // The register is still present; the parent-child setting file alone is enough to stop the
    // filling.
    QFile::remove(file("SI_04.MDB"));
    MsgBoxResponder r;
    r.answer(vbOK, "親子設定を先に行って下さい！");
    dlg->Prepare();
    EXPECT_EQ(dlg->grid().MaxRows(), 0);
}

} // namespace
