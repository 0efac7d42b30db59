/*
 * Runs the lot picker against two parent lots, P and Q, and reads the outcome from its grid, its
 * Result and the stored options. The fixture writes the registers first. A test then opens the
 * form, changes the sort or the marks, and ends by Create, by the back command or by closing. What
 * one form leaves in the store is what the next one opens with, so several tests build a second
 * picker or read the options back. Message box answers are queued before the call that raises the
 * box.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/AddressText.h"
#include "grid/GridModel.h"
#include "grid/ui/FrmSort.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/LotFixture.h"
#include "lots/LotPicker.h"
#include "lots/ui/SI_02_Select.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/PriceSummaryDb.h"
#include "storage/RegisterDb.h"
#include "support/LayoutCheck.h"

namespace doza {
namespace {

class SI_02_SelectTest : public test::LotFixture {
protected:
    void SetUp() override {
        LotFixture::SetUp();
        const Create reg = [](long fileNo, const QString &path, Database &db) {
            CreateDb_H(fileNo, path, db, RegisterDbFileName(7), true);
        };
        // P gets 2 and Q gets 1 here, while 整理番号 below runs the other way (P 1, Q 2). An order by
        // position therefore reads Q, P and a rising order by number reads P, Q, so the two can't
        // be confused.
        addParent(lot("P"), 2);
        addParent(lot("Q"), 1);
        for (const LotKey &key : {lot("P"), lot("Q")}) {
            put(RegisterDbFileName(7), reg, key, {{"整理番号", key.lotNo == "P" ? 1 : 2}});
            put("SI_00.MDB", CreateDb_SI_00, key, {{"標準価格", 1000}});
        }
    }
    // Reads the rows from the grid as shown, top to bottom; grid rows count from 1, so MaxRows
    // itself is included.
    QStringList lots(SI_02_Select &form) {
        GridModel *g = form.vaSpread1()->grid();
        QStringList out;
        for (int r = 1; r <= g->MaxRows(); ++r)
            out << g->GetText(kPickLotNo, r);
        return out;
    }
};

TEST_F(SI_02_SelectTest, OpensSortedByTheStoredChoiceAndCreatesOnlyWithAMark) {
    WritePickerOptions({"0", "宅地番号順", "降順"});
    SI_02_Select form;
    form.Open();
    EXPECT_EQ(form.Combo1(0)->currentText(), "宅地番号順");
    EXPECT_EQ(lots(form), (QStringList{"Q", "P"}));
    EXPECT_FALSE(form.SSCommand1(3)->isEnabled());
    form.Combo1(0)->setCurrentIndex(0);
    form.Combo1(1)->setCurrentIndex(0);
    form.SortList();
    EXPECT_EQ(lots(form), (QStringList{"Q", "P"})); // 親子順: Q is at 位置 1

    MsgBoxResponder answers;
    // With no row marked, Create only shows this message, and Result stays at 2, the same value
    // the back command gives.
    answers.answer(vbOK, "作成したい行に印をつけてください！");
    form.Create();
    EXPECT_EQ(form.Result(), 2);
    form.SetAllMarks(true);
    form.Create();
    EXPECT_EQ(form.Result(), 1);
    // The sort button was off in mode 0; the second option turns it on at once and is stored as
    // mode "1". The combo's item is stored beside it even though that mode is not in use.
    form.Option2(1)->setChecked(true);
    EXPECT_TRUE(form.SSCommand1(3)->isEnabled());
    form.close();
    const PickerOptions stored = ReadPickerOptions();
    EXPECT_EQ(stored.mode, "1");
    EXPECT_EQ(stored.item, "親子順");
}

TEST_F(SI_02_SelectTest, CancelGivesTwoAndDesignedWidthsComeBack) {
    SI_02_Select form;
    form.Open();
    GridModel *g = form.vaSpread1()->grid();
    // Read before the width is changed, as the reset at the end is measured against it.
    const double designed = g->ColWidth(kPickLocation);
    g->SetColWidth(kPickLocation, 40);
    form.close(); // the user's widths are kept
    SI_02_Select again;
    again.Open();
    GridModel *g2 = again.vaSpread1()->grid();
    EXPECT_EQ(g2->ColWidth(kPickLocation), 40);
    MsgBoxResponder answers;
    answers.answer(vbOK, "列幅を初期値へ戻します。");
    again.ToolClick("ID_列幅を初期値へ戻す");
    EXPECT_EQ(g2->ColWidth(kPickLocation), designed);
    again.ToolClick("ID_戻る");
    EXPECT_EQ(again.Result(), 2);
}

// The caller reads the hidden picker and then unloads it without closing it: the options and widths are kept
// all the same.
TEST_F(SI_02_SelectTest, OptionsAndWidthsAreKeptWhenTheCallerUnloadsTheHiddenPicker) {
    {
        SI_02_Select picker;
        picker.Open();
        picker.Combo1(0)->setCurrentIndex(2);
        picker.Combo1(1)->setCurrentIndex(1);
        picker.vaSpread1()->grid()->SetColWidth(kPickLocation, 40);
        picker.SetAllMarks(true);
        picker.Create();
        ASSERT_EQ(picker.Result(), 1);
    }
    // The picker is destroyed by now without a call to close, so these values must have been
    // written earlier or on destruction.
    const PickerOptions stored = ReadPickerOptions();
    EXPECT_EQ(stored.mode, "0");
    EXPECT_EQ(stored.item, "用途別標準価格");
    EXPECT_EQ(stored.order, "降順");
    SI_02_Select again;
    again.Open();
    EXPECT_EQ(again.vaSpread1()->grid()->ColWidth(kPickLocation), 40);
    EXPECT_EQ(again.Combo1(0)->currentText(), "用途別標準価格");
}

// The user moves the cursor in the grid: the status bar names the lot and the column; headings left empty show
// no column letters.
TEST_F(SI_02_SelectTest, TheStatusBarFollowsTheUsersCursorAndEmptyHeadingsStayEmpty) {
    SI_02_Select form;
    form.Open();
    SpreadWidget *view = form.vaSpread1();
    EXPECT_EQ(test::DefaultColumnLabels(view).join(' '), "");
    ASSERT_EQ(lots(form), (QStringList{"Q", "P"}));
    // The model counts from 0 and the grid from 1: model row 1 is the second grid row, which is P,
    // and the column constant needs the minus one.
    view->setCurrentIndex(view->model()->index(1, kPickLocation - 1));
    EXPECT_EQ(form.StatusBar1()->currentMessage(), LotNumberDisplay("P", 0, 0) + "：所在及び地番");
}

TEST_F(SI_02_SelectTest, TheSortDialogsKeysAreStoredAndApplied) {
    SI_02_Select form;
    form.Open();
    form.Option2(1)->setChecked(true);
    // Clicking the button opens a modal dialog and does not return until it ends, so the work
    // inside it is queued first and runs in the dialog's own event loop.
    QTimer::singleShot(0, [] {
        auto *dlg = qobject_cast<FrmSort *>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        QListWidget *items = dlg->Lst(0);
        for (int i = 0; i < items->count(); ++i)
            items->item(i)->setSelected(items->item(i)->text() == "整理番号");
        dlg->CsCmd(1)->click();
        dlg->CmdOK()->click();
    });
    form.SSCommand1(3)->click();
    EXPECT_EQ(ReadPickerSortKeys(), (std::vector<SortKeyName>{{"整理番号", true}}));
    // The key stored with true sorts upwards: P has 1 and Q has 2, so the opening order Q, P turns
    // round.
    EXPECT_EQ(lots(form), (QStringList{"P", "Q"}));
    EXPECT_TRUE(form.vaSpread1()->grid()->ColHidden(kPickParent));
}

} // namespace
} // namespace doza
