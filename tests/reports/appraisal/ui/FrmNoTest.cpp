/*
 * Runs the FrmNo numbering dialog against a plain widget that plays the cover form SI_10 and holds
 * a five-row grid. A test hands a step to run, and Disp executes it inside the dialog's own event
 * loop; the step fills the inputs with compose, clicks a button and must leave the dialog hidden.
 * Where numbers are made or refused, the test then reads column 14 of the grid. Message boxes come
 * up inside the OK click, so their answers are queued before it.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/IniFiles.h"
#include "controls/FormHelpers.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/LotKey.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/appraisal/ui/FrmNo.h"
#include "support/LotTestEnv.h"

using namespace doza;

namespace {

class FrmNoDialog : public test::LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        cover = std::make_unique<QWidget>();
        cover->setObjectName(QStringLiteral("SI_10"));
        // The cover owns the grid, so this bare pointer is valid only until cover.reset(). Disp is
        // given nothing but the cover, so the grid has to be below it.
        spread = new SpreadWidget(cover.get());
        spread->setObjectName(QStringLiteral("vaSpread1"));
        GridModel &g = *spread->grid();
        g.SetMaxCols(16);
        g.SetMaxRows(5);
        for (int row = 1; row <= 5; ++row)
            g.SetText(14, row, QStringLiteral("old%1").arg(row));
        // The marks skip rows 2 and 5: numbering that counted grid rows would give 1, 3, 4 instead
        // of 1, 2, 3.
        for (int row : {1, 3, 4})
            g.SetText(1, row, QStringLiteral("1"));
    }
    void TearDown() override {
        UnloadAllForms();
        cover.reset();
        LotTestEnv::TearDown();
    }
    QString number(int row) const { return spread->grid()->GetText(14, row); }
    // Disp with the step run once the dialog is up; the dialog must be hidden by the step.
    void run(FrmNo &dlg, std::function<void()> step) {
        // Queued before Disp because Disp blocks until the dialog is hidden. If the step leaves it
        // open, done(0) ends the loop after the failure is noted; otherwise the test would hang.
        QTimer::singleShot(0, &dlg, [&dlg, step] {
            step();
            if (dlg.isVisible()) {
                ADD_FAILURE() << "dialog still open";
                dlg.done(0);
            }
        });
        EXPECT_EQ(dlg.Disp(cover.get()), 0);
    }
    void compose(FrmNo &dlg, const QString &prefix, const QString &separator, const QString &second, int start,
                 int option) {
        dlg.ImText1[0]->setText(prefix);
        dlg.Combo1->setEditText(separator);
        dlg.ImText1[1]->setText(second);
        dlg.ImNumber1->setValue(start);
        // A click, unlike setChecked, also emits clicked. Option 0 shows 1 as "1", option 3 shows
        // 7 as "0007".
        dlg.Option1[option]->click();
    }

    std::unique_ptr<QWidget> cover;
    SpreadWidget *spread = nullptr;
};

TEST_F(FrmNoDialog, OkAfterYesNumbersTheMarkedRowsOfTheCoverList) {
    FrmNo dlg;
    run(dlg, [&] {
        compose(dlg, "R6", "－", "", 1, 0);
        EXPECT_EQ(dlg.TextPrev->text(), "R6－1");
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "印のついている宅地に番号を作成しても良いですか？");
        dlg.CmdOK->click();
        EXPECT_EQ(MsgBoxButtons(boxes.calls().at(0).buttons), vbOKCancel);
    });
    const char *expected[] = {"R6－1", "old2", "R6－2", "R6－3", "old5"};
    for (int row = 1; row <= 5; ++row)
        EXPECT_EQ(number(row), QString::fromUtf8(expected[row - 1]));
}

TEST_F(FrmNoDialog, CancelAtTheQuestionChangesNothingAndStillHides) {
    FrmNo dlg;
    run(dlg, [&] {
        compose(dlg, "R6", "－", "", 1, 0);
        MsgBoxResponder boxes;
        boxes.answer(vbCancel);
        dlg.CmdOK->click();
    });
    for (int row = 1; row <= 5; ++row)
        EXPECT_EQ(number(row), QStringLiteral("old%1").arg(row));
}

TEST_F(FrmNoDialog, PreviewWarnsOfTooLongNumbersAndMakingReportsThemOnce) {
    FrmNo dlg;
    run(dlg, [&] {
        // Nine full-width characters count as 18 bytes, so 99 fills the 20 bytes exactly and 100
        // makes 21.
        compose(dlg, "一二三四五六七八九", "", "", 99, 1);
        EXPECT_EQ(dlg.TextPrev->text(), "一二三四五六七八九99"); // 20 bytes: accepted
        EXPECT_FALSE(dlg.LabelLen->isVisible());
        EXPECT_DOUBLE_EQ(dlg.TextPrev->font().pointSizeF(), 11.25);
        dlg.ImNumber1->setValue(100);
        EXPECT_EQ(dlg.TextPrev->text(), "一二三四五六七八九100"); // shown even when too long
        EXPECT_TRUE(dlg.LabelLen->isVisible());
        dlg.ImNumber1->setValue(99);
        MsgBoxResponder boxes;
        // The first answer is for the question, the second for the notice. Row 1 gets 99; 100 and
        // 101 for rows 3 and 4 are both too long, yet one notice covers them, and both rows lose
        // their old text.
        boxes.answer(vbOK).answer(vbOK, "途中で、文字数オーバーにより番号が作成されなかった宅地が存在します。");
        dlg.CmdOK->click();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(MsgBoxIcon(boxes.calls().at(1).buttons), vbInformation);
    });
    EXPECT_EQ(number(1), "一二三四五六七八九99");
    EXPECT_TRUE(number(3).isEmpty());
    EXPECT_TRUE(number(4).isEmpty());
    EXPECT_EQ(number(2), "old2");
}

TEST_F(FrmNoDialog, DaiSeparatorHidesTheLeadingLabel) {
    FrmNo dlg;
    run(dlg, [&] {
        compose(dlg, "R6", "", "", 1, 0);
        EXPECT_TRUE(dlg.LabelDai->isVisible());
        dlg.Combo1->setCurrentIndex(1);
        EXPECT_EQ(dlg.TextPrev->text(), "R6第1");
        EXPECT_FALSE(dlg.LabelDai->isVisible());
        dlg.CmdCancel->click();
    });
}

TEST_F(FrmNoDialog, InputsComeBackWhenReopenedAndMakingDoesNotAdvanceTheStart) {
    {
        auto *dlg = new FrmNo;
        run(*dlg, [&] {
            EXPECT_TRUE(dlg->Option1[0]->isChecked()); // nothing stored yet
            compose(*dlg, "R○固定", "－", "資", 7, 3);
            MsgBoxResponder boxes;
            boxes.answer(vbOK);
            dlg->CmdOK->click();
        });
        EXPECT_EQ(number(4), "R○固定－資0009");
        UnloadForm(dlg);
        delete dlg;
    }
    const QString ini = LotFilePath("Vovov.ini");
    // Rows 1, 3 and 4 took 7, 8 and 9, but the stored start is still 7, not 10.
    EXPECT_EQ(ReadIni("FrmNo", "ImNumber1_00", ini), "7");
    EXPECT_EQ(ReadIni("FrmNo", "Option1", ini), "3");
    FrmNo again;
    // Prepare fills in the stored inputs without entering the modal loop, so they can be checked
    // directly.
    again.Prepare(cover.get());
    EXPECT_EQ(again.ImText1[0]->text(), "R○固定");
    EXPECT_EQ(again.Combo1->currentText(), "－");
    EXPECT_EQ(again.ImText1[1]->text(), "資");
    EXPECT_EQ(again.ImNumber1->value(), 7);
    EXPECT_TRUE(again.Option1[3]->isChecked());
    EXPECT_EQ(again.TextPrev->text(), "R○固定－資0007");
}

} // namespace
