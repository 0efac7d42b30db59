/*
 * Exercises the row-copy dialog against real sheet screens: a kind, a source row and a target row
 * go in, a button is clicked, and the message boxes, the focus and the sheet's saves and loads are
 * checked. Bad input is refused before the sheet copies anything; with good input the sheet asks
 * the question and does the copying. The sheet subclass notes each load and save before passing it
 * on, so a copy can be compared as a list of strings.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "approach/ui/ApproachScreenFixture.h"
#include "approach/ui/SI_05.h"
#include "approach/ui/SI_06.h"
#include "approach/ui/SI_07.h"
#include "approach/ui/SI_08.h"
#include "determination/ui/SI_09.h"
#include "support/WidgetKeys.h"
#include "backup/datacopy/ui/SI_DAT_COPY.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "support/WhenShown.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

// The sales-comparison screen with its record saves and loads counted.
class CountingSI_05 : public SI_05 {
public:
    // In call order: a load is logged with the lot in the key boxes, a save with the lot and
    // number of screenKey, so lot B with number 0 gives "save B0".
    QStringList calls;

protected:
    bool loadRecord() override {
        calls << QStringLiteral("load ") + screen().KeyFromBoxes().lotNo;
        return SI_05::loadRecord();
    }
    bool saveRecord() override {
        calls << QStringLiteral("save ") + screen().screenKey.lotNo + QString::number(screen().screenKey.lotNo1);
        return SI_05::saveRecord();
    }
};

class DataCopyTest : public test::ApproachScreenFixture<> {
protected:
    // The screen on lot A (row 1 of A, A-1, A-2, B).
    CountingSI_05 *open() {
        auto *f = new CountingSI_05;
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->Disp(QStringLiteral("A"), 0, 0, 0, 0);
        f->calls.clear();
        return f;
    }
};

TEST_F(DataCopyTest, TheChecksComeBeforeTheSheetsCopy) {
    CountingSI_05 *sheet = open();
    // Both refused kinds come with rows 1 and 2, which pass the row checks, so the kind alone is
    // what gets refused. MaxRows() + 1 is the first row past the end.
    const struct {
        const char *kind;
        int source, target;
        const char *message;
    } cases[] = {
        {"取引事例比較法", 1, 1, "選択された行は同じです。"},
        {"取引事例比較法", 1, 0, "複写先を指定してください。"},
        {"収益", 1, 2, "対象画面が指定されていません。"},
        {"取引事例比較法", 1, sheet->lotList().MaxRows() + 1, "複写先が存在しません。"},
        {"原価法", 1, 2, "対象画面が指定されていません。"}, // that sheet is not open
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        SI_DAT_COPY d;
        d.Prepare(U(c.kind), c.source, c.target, sheet);
        MsgBoxResponder answers;
        answers.answer(vbOK, U(c.message));
        d.Command1[0]->click();
        EXPECT_TRUE(answers.allAnswered());
        // isHidden() rather than isVisible(): the dialog is not shown here, so isVisible() would
        // be false for the line in any case.
        EXPECT_TRUE(d.Label2[2]->isHidden());
    }
    EXPECT_TRUE(sheet->calls.isEmpty());
}

// The last row is accepted; the sheet copies the lot it shows whatever the source row says.
TEST_F(DataCopyTest, TheSheetCopiesTheLotItShowsOntoTheTargetRow) {
    CountingSI_05 *sheet = open();
    SI_DAT_COPY d;
    d.Prepare(U("取引事例比較法"), 1, 0, sheet);
    d.show();
    const int last = sheet->lotList().MaxRows();
    ASSERT_GE(last, 2);
    d.ImNumber1[0]->setText(QStringLiteral("9")); // only checked against the target
    d.ImNumber1[1]->setText(QString::number(last));
    MsgBoxResponder answers;
    answers.answer(vbOK, U("1行目のデータを ") + QString::number(last) + U("行目に複写しても良いですか？"));
    d.Command1[0]->click();
    EXPECT_TRUE(answers.allAnswered());
    // Lot A is saved under its own key first, then under the target's key, then loaded, so the
    // sheet ends on the lot it began with.
    EXPECT_EQ(sheet->calls, QStringList({"save A0", "save B0", "load A"}));
    EXPECT_FALSE(d.isVisible());
}

// The sheet's tool hands its name, its row and itself; the dialog opens on them.
TEST_F(DataCopyTest, TheSheetsToolOpensTheDialogOnItsRow) {
    m_available << QStringLiteral("SI_DAT_COPY");
    CountingSI_05 *sheet = open();
    sheet->ShowLotRow(2);
    sheet->calls.clear();
    sheet->DoToolCommand(QStringLiteral("ID_データ複写"));
    ASSERT_EQ(m_opened, QStringList{"SI_DAT_COPY"});
    auto *d = new SI_DAT_COPY;
    // Set up before InvokeDisp, which opens the dialog; the last click is on キャンセル, so the dialog
    // ends without a copy.
    test::whenShown<SI_DAT_COPY>([](SI_DAT_COPY *w) {
        EXPECT_EQ(w->Kubun->text(), U("取引事例比較法"));
        EXPECT_EQ(w->ImNumber1[0]->text(), "2");
        EXPECT_EQ(w->ImNumber1[1]->text(), "0");
        w->Command1[1]->click();
    });
    EXPECT_TRUE(InvokeDisp(d, m_openedArgs[0].toList()));
    delete d;
}

// Each sheet opens the dialog under its own name, and that name leads the dialog back to that sheet.
TEST_F(DataCopyTest, EachSheetsNameSelectsItsScreen) {
    m_available << QStringLiteral("SI_DAT_COPY");
    const auto check = [&](auto &&sheet, const char *name) {
        SCOPED_TRACE(name);
        // Without the reset the list would hold two names from the second sheet on, and entry 0
        // would still be the first sheet's.
        m_opened.clear();
        m_openedArgs.clear();
        sheet.DoToolCommand(QStringLiteral("ID_データ複写"));
        ASSERT_EQ(m_opened, QStringList{"SI_DAT_COPY"});
        EXPECT_EQ(m_openedArgs[0].toList().value(0).toString(), U(name));
        EXPECT_EQ(SI_DAT_COPY::SheetForm(U(name)), sheet.objectName());
    };
    check(SI_05(), "取引事例比較法");
    check(SI_06(), "収益還元法");
    check(SI_07(), "原価法");
    check(SI_08(), "規（比）準とした価格");
    check(SI_09(), "標準価格・鑑定評価額の決定");
    // One trailing space is enough to find no screen: the name is matched untrimmed.
    EXPECT_EQ(SI_DAT_COPY::SheetForm(U("取引事例比較法 ")), QString());
}

// The captions; Enter walks source, target, 複写開始; a refused target takes the focus back (not after the
// missing screen); "ただ今、複写中・・・" shows while the sheet asks; the position is kept for the next dialog.
TEST_F(DataCopyTest, CaptionsEnterFocusAndTheCopyingLine) {
    CountingSI_05 *sheet = open();
    {
        SI_DAT_COPY d;
        EXPECT_EQ(d.windowTitle(), U("データの複写"));
        EXPECT_EQ(d.Label3->text(), U("データの複写"));
        EXPECT_EQ(d.Label2[0]->text() + d.Label2[1]->text() + d.Label2[2]->text(),
                  U("行目のデータを行目に複写します。ただ今、複写中・・・"));
        EXPECT_EQ(d.Command1[0]->text() + d.Command1[1]->text(), U("複写開始キャンセル"));
        d.Prepare(U("取引事例比較法"), 1, 0, sheet);
        d.show();
        d.activateWindow();
        QApplication::processEvents();
        d.ImNumber1[0]->setFocus();
        test::PressEnter(d.ImNumber1[0]);
        // focusWidget() gives the child that last took the focus in this window, so the check does
        // not depend on the desktop activating it.
        EXPECT_EQ(d.focusWidget(), d.ImNumber1[1]);
        test::PressEnter(d.ImNumber1[1]);
        EXPECT_EQ(d.focusWidget(), d.Command1[0]);
        // Row 1 equals the source, 0 is no target and 99 is past the end; the last case has a good
        // row but an unknown kind.
        for (const auto &[kind, target, focusBack] :
             {std::tuple{"取引事例比較法", 1, true}, {"取引事例比較法", 0, true}, {"取引事例比較法", 99, true},
              {"その他", 2, false}}) {
            SCOPED_TRACE(target);
            d.Kubun->setText(U(kind));
            d.ImNumber1[1]->setText(QString::number(target));
            d.Command1[0]->setFocus();
            MsgBoxResponder answers;
            answers.answer(vbOK);
            d.Command1[0]->click();
            EXPECT_EQ(answers.calls().at(0).buttons, vbInformation);
            EXPECT_EQ(d.focusWidget(), focusBack ? static_cast<QWidget *>(d.ImNumber1[1]) : d.Command1[0]);
        }
        d.Kubun->setText(U("取引事例比較法"));
        d.ImNumber1[1]->setText(QStringLiteral("2"));
        d.move(140, 90);
        bool lineShown = false;
        // The line is sampled inside the handler because the dialog has closed by the time the
        // click returns. vbNo declines the copy, yet the dialog closes all the same.
        MsgBoxHandler previous = SetMsgBoxHandler([&](const MsgBoxCall &) {
            lineShown = d.Label2[2]->isVisible();
            return vbNo;
        });
        d.Command1[0]->click();
        SetMsgBoxHandler(previous);
        EXPECT_TRUE(lineShown);
        EXPECT_FALSE(d.isVisible());
    }
    // Built after the first dialog is destroyed, so the position must have been kept outside it;
    // 140, 90 is what move() set.
    SI_DAT_COPY next;
    EXPECT_EQ(next.pos(), QPoint(140, 90));
}

} // namespace
} // namespace doza
