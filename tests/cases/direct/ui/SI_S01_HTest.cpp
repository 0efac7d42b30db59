/*
 * Runs the rent difference form through OpenRentDiffTable and checks what it leaves in the card,
 * in the lot's database and on the screen. The tests queue the expected message box answers first,
 * then register a callback that works on the form once it is shown, and only then open it. What
 * the form shows is checked inside the callback, while the card and the stored rows are checked
 * after the call returns. The card and the lot file come from the base fixture, so a second
 * opening within one test sees what the first one saved.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "../RentDiffFixture.h"
#include "cases/direct/RentDiffTable.h"
#include "cases/direct/ui/SI_S01_H.h"
#include "platform/msgbox/MsgBox.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/text/VbVariant.h"
#include "support/LayoutCheck.h"
#include "support/WhenShown.h"
#include "support/WidgetKeys.h"

using namespace doza;

namespace {

class SI_S01_HTest : public test::RentDiffFixture {
protected:
    void SetUp() override {
        RentDiffFixture::SetUp();
        RegisterSI_S01_H();
    }
    void TearDown() override {
        // The opener is set through a free function and so outlives the test object; clearing it
        // keeps this form out of later tests.
        SetRentDiffTableOpener(nullptr);
        RentDiffFixture::TearDown();
    }
    // Counts the stored rows of one case for the lot D'1. Both keys are bound as parameters, so
    // the apostrophe in the lot key needs no escaping, and an empty case number selects the rows
    // of the subject.
    long storedRows(const QString &caseNo) {
        long n = 0;
        WithOpenDatabase(LotFilePath(U("SI_S01_H.MDB")), [&](Database &db) {
            Recordset rs = db.OpenRecordset(U("SELECT COUNT(*) FROM 主テーブル WHERE 管理番号 = ? AND 対象地番号 = ?"),
                                            RecordsetType::Snapshot, {caseNo, U("D'1")});
            n = long(Nz_Num(rs.Value(0)));
        });
        return n;
    }
};

TEST_F(SI_S01_HTest, TypedDifferencesRecomputeAndNoOnClosingStillSaves) {
    MsgBoxResponder boxes;
    // The answers stand in the order of the boxes: the transfer question, its confirmation, and
    // the closing question, whose No refuses the transfer but not the saving.
    boxes.answer(vbYes, U("ａ事例の結果を事例マスタに代入しても良いですか？"))
        .answer(vbOK, U("ａ事例を転送しました"))
        .answer(vbNo, U("計算表の結果を事例マスタに転送して閉じますか？"));
    test::whenShown<SI_S01_H>([this](SI_S01_H *form) {
        RentDiffTable &t = form->table();
        EXPECT_EQ(form->windowTitle(), U("賃貸事例格差計算表"));
        EXPECT_EQ(form->ImNumber1[0]->text(), U("2,520"));
        EXPECT_EQ(form->Label1_5->text(), U("※基準階 3 F "));
        GridModel &g = t.sheet.rows;
        // Grid cells are addressed as column, then row. The mean starts at 2,520, which with 3000
        // for the other case means 2040 for ａ; 2040 × 100 / 105 is 1942.86, rounded to 1943.
        g.SetTextFromUser(7, 2, U("5")); // building +5
        EXPECT_EQ(t.cases.GetText(RentDiffTable::BuildingIndexCol, 1), U("105"));
        EXPECT_EQ(form->ImNumber1[0]->text(), U("2,472")); // (1943 + 3000) / 2 rounded
        g.SetTextFromUser(6, 8, U("1"));                   // the neighbourhood box of ａ
        EXPECT_EQ(t.cases.GetText(RentDiffTable::AreaIndexCol, 1), U("0"));
        EXPECT_EQ(t.cases.GetText(RentDiffTable::NeighbourCol, 1), U("1"));
        t.cases.ClickButtonFromUser(RentDiffTable::TransferCol, 1);
        EXPECT_EQ(card.number("ImN_S01_2", 12), 1943);
        g.SetTextFromUser(7, 3, U("-5")); // after the transfer: not written to the card on No
        form->CSCmdBtn1->click();
    });
    OpenRentDiffTable(nullptr, card);
    EXPECT_TRUE(boxes.allAnswered());
    // The card still holds the values of the transfer, index 105 included, although -5 was typed
    // afterwards.
    EXPECT_EQ(card.number("ImN_S01_2", 12), 1943);
    EXPECT_EQ(card.number("ImN_S01_2", 9), 105);
    EXPECT_EQ(card.number("SSCheck_S01_2", 0), 1);
    EXPECT_EQ(storedRows(U("R1")), 29);
    EXPECT_EQ(storedRows(U("R3")), 29);
    EXPECT_EQ(storedRows(U("")), 29); // the subject
    EXPECT_EQ(storedRows(U("R2")), 0);

    // The second opening must load the stored -5 and the ticked box, as nothing is typed this
    // time. Yes on closing then carries the later sum to the card: 100 + 5 - 5 = 100.
    MsgBoxResponder again;
    again.answer(vbYes, U("転送して閉じますか？"));
    test::whenShown<SI_S01_H>([](SI_S01_H *form) {
        EXPECT_EQ(form->table().sheet.rows.GetText(7, 3), U("-5"));
        EXPECT_EQ(form->table().sheet.rows.GetText(6, 8), U("1"));
        form->close();
    });
    OpenRentDiffTable(nullptr, card);
    EXPECT_EQ(card.number("ImN_S01_2", 9), 100); // +5 -5
}

// The difference columns take numbers with the input method off; the content and subject columns take
// Japanese text with it on.
TEST_F(SI_S01_HTest, DifferenceColumnsTakeKeysWithTheInputMethodOff) {
    MsgBoxResponder boxes;
    boxes.answer(vbNo, U("計算表の結果を事例マスタに転送して閉じますか？"));
    test::whenShown<SI_S01_H>([](SI_S01_H *form) {
        QApplication::setActiveWindow(form);
        GridModel &g = form->table().sheet.rows;
        // Columns that want the input method off alternate with those that want it on, so a state
        // left over from the previous cell fails at the next one.
        for (auto [col, on] : {std::pair{7, false}, {6, true}, {10, false}, {4, true}, {13, false}, {12, true}}) {
            g.SetActiveCell(col, 2);
            EXPECT_EQ(test::InputMethodOnEntering(form->vaSpread2), on) << col;
        }
        // The cell editor of a difference takes the number with it off too.
        g.SetActiveCell(7, 3);
        // The model index counts row and column from 0, so (2, 6) is the cell that SetActiveCell
        // names as column 7, row 3.
        form->vaSpread2->edit(g.index(2, 6));
        QWidget *editor = form->vaSpread2->activeEditor();
        ASSERT_NE(editor, nullptr);
        EXPECT_FALSE(test::InputMethodOnEntering(editor));
        form->close();
    });
    OpenRentDiffTable(nullptr, card);
    EXPECT_TRUE(boxes.allAnswered());
}

// The user reads the factors by their names and the cases by their captions: every name shows whole, the
// neighbourhood box's words fit beside it, and no column shows a letter for a caption.
TEST_F(SI_S01_HTest, FactorNamesAndCaseCaptionsShowWhole) {
    MsgBoxResponder boxes;
    boxes.answer(vbNo, U("計算表の結果を事例マスタに転送して閉じますか？"));
    test::whenShown<SI_S01_H>([](SI_S01_H *form) {
        SpreadWidget *view = form->vaSpread2;
        const GridModel &g = form->table().sheet.rows;
        for (int row = 1; row <= g.MaxRows(); ++row) {
            QFont font = view->font();
            // Bold text is wider, so each name is measured in the weight its own row is drawn
            // with.
            font.setBold(g.FontBold(1, row));
            const int needed = QFontMetrics(font).horizontalAdvance(g.GetText(1, row));
            EXPECT_LT(needed, view->columnWidth(0)) << g.GetText(1, row).toStdString();
        }
        const int box = view->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, view);
        for (int j = 1; j <= 3; ++j)
            EXPECT_LT(box + view->fontMetrics().horizontalAdvance(U("／(近隣地域)")),
                      view->columnWidth(RentDiffTable::ContentCol(j) - 1))
                << j;
        EXPECT_EQ(test::DefaultColumnLabels(view).join(QLatin1Char(' ')).toStdString(), "");
        form->close();
    });
    OpenRentDiffTable(nullptr, card);
    EXPECT_TRUE(boxes.allAnswered());
}

} // namespace
