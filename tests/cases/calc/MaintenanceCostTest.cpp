/*
 * Checks the building maintenance cost calculation twice: on the bare sheet, where the test sets
 * cells and calls KEISAN itself, and through the dialog, where text put into the inputs drives the
 * same figures. Both start from the card built by DirectCard, so the dialog's totals can be
 * compared with the sheet's. The dialog test also follows the results out: the rate goes into the
 * card after a confirmed OK, while the inputs go to an INI section and come back on the next
 * opening.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "cases/calc/MaintenanceCost.h"
#include "cases/calc/ui/SI_IJIKANRI.h"
#include "common/IniFiles.h"
#include "platform/msgbox/MsgBox.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace maintenance_cost_test {

using S = MaintenanceCostSheet;

const QString kQuestion = U("建物維持管理費率を評価書に代入しても良いですか？");

// A direct-method card with its breakdown totals and page 3's income figures.
CardBuffer DirectCard() {
    CardBuffer card;
    card.setCell("vaSpread_S01_3", 9, 8, "1000");    // ④有効面積 total
    card.setCell("vaSpread_S01_3", 11, 8, "500000"); // ⑥月額支払賃料 total
    // These three figures add up to the full income of 67,000,000 that both tests expect.
    card.setNumber("ImN_S01_3", 1, 60000000);
    card.setNumber("ImN_S01_3", 15, 6000000);
    card.setNumber("ImN_S01_3", 10, 1000000);
    // An old rate of 7, unlike the computed 8.1, shows whether the dialog has written to the card.
    card.setNumber("ImN_S01_5", 4, 7);
    return card;
}

class MaintenanceCostTest : public test::TestEnv {};

TEST_F(MaintenanceCostTest, Calculation) {
    MaintenanceCostSheet sheet;
    sheet.Data_IN(DirectCard());
    EXPECT_EQ(sheet[S::kRate], 1); // 0 on opening becomes 1
    EXPECT_EQ(sheet[S::kEffectiveArea], 1000);
    EXPECT_EQ(sheet[S::kMonthlyRent], 500000);
    sheet[S::kUnitCost] = 300;
    sheet[S::kPmFeeRate] = 2.5;
    sheet[S::kTurnoverYears] = 4;
    sheet.KEISAN();
    EXPECT_EQ(sheet[S::kBuildingMgmt], 3600000); // 300 × 12 × 1 × 1,000
    EXPECT_EQ(sheet[S::kFullIncome], 67000000);
    // 67,000,000 × 2.5 % = 1,675,000.
    EXPECT_EQ(sheet[S::kPmFee], 1675000);
    EXPECT_DOUBLE_EQ(sheet[S::kTurnoverRate], 0.3); // 0.25 half away from zero
    // Monthly rent 500,000 × the rounded 0.3; the unrounded 0.25 would give 125,000.
    EXPECT_EQ(sheet[S::kRecruitment], 150000);
    // 3,600,000 + 1,675,000 + 150,000.
    EXPECT_EQ(sheet[S::kTotal], 5425000);
    EXPECT_DOUBLE_EQ(sheet[S::kMaintenanceRate], 8.1); // 8.097 %

    // Turnover rate by period; without income the rate is 0.
    const struct { double years, rate, recruitment; } turnovers[] = {{3, 0.3, 150000}, {0, 0, 0}, {1.5, 0.7, 350000}};
    // 1 / 3 rounds to 0.3 and 1 / 1.5 to 0.7, each times the rent of 500,000. A period of 0 gives
    // rate 0 instead of a division by zero.
    for (const auto &t : turnovers) {
        sheet[S::kTurnoverYears] = t.years;
        sheet.KEISAN();
        EXPECT_DOUBLE_EQ(sheet[S::kTurnoverRate], t.rate) << t.years;
        EXPECT_EQ(sheet[S::kRecruitment], t.recruitment) << t.years;
    }
    // The full income divides the total cost, so with all its parts at 0 the rate must come out as
    // 0 although building management still costs something.
    sheet[S::kAnnualRent] = sheet[S::kCommonCharge] = sheet[S::kOtherIncome] = 0;
    sheet.KEISAN();
    EXPECT_EQ(sheet[S::kPmFee], 0);
    EXPECT_EQ(sheet[S::kMaintenanceRate], 0);
}

// First use shows ③率 1 and zeros; the entered values come back on the next opening, whichever way it closed.
TEST_F(MaintenanceCostTest, DialogWritesTheRateIntoTheCardOnlyOnOk) {
    CardBuffer card = DirectCard();
    {
        SI_IJIKANRI dialog;
        MsgBoxResponder boxes;
        // The answers are used up in order: the first OK click meets Cancel, the second meets OK.
        boxes.answer(vbCancel, kQuestion).answer(vbOK, kQuestion);
        // Disp blocks until the dialog closes, so the steps are queued beforehand and run inside
        // its event loop.
        QTimer::singleShot(0, &dialog, [&] {
            EXPECT_EQ(dialog.focusWidget(), dialog.ImNumber1[S::kUnitCost]);
            EXPECT_EQ(dialog.ImNumber1[S::kRate]->text(), "1");
            EXPECT_EQ(dialog.ImNumber1[S::kUnitCost]->text(), "0");
            EXPECT_EQ(dialog.ImNumber1[S::kFullIncome]->text(), "67000000");
            EXPECT_TRUE(dialog.ImNumber1[S::kTotal]->isReadOnly());
            dialog.ImNumber1[S::kUnitCost]->setText("300");
            dialog.ImNumber1[S::kPmFeeRate]->setText("2.5");
            dialog.ImNumber1[S::kTurnoverYears]->setText("4");
            EXPECT_EQ(dialog.ImNumber1[S::kTotal]->text(), "5425000");
            EXPECT_EQ(dialog.ImNumber1[S::kMaintenanceRate]->text(), "8.1");
            // Enter walks the entered inputs only.
            Q_EMIT dialog.ImNumber1[S::kRate]->returnPressed();
            EXPECT_EQ(dialog.focusWidget(), dialog.ImNumber1[S::kPmFeeRate]);
            Q_EMIT dialog.ImNumber1[S::kTurnoverYears]->returnPressed();
            EXPECT_EQ(dialog.focusWidget(), dialog.CSCmdBtn1[0]);
            // Enter on a read-only total leaves the focus where it was.
            Q_EMIT dialog.ImNumber1[S::kTotal]->returnPressed();
            EXPECT_EQ(dialog.focusWidget(), dialog.CSCmdBtn1[0]);

            dialog.CSCmdBtn1[0]->click(); // Cancel on the question: still open, card untouched
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(card.number("ImN_S01_5", 4), 7);
            dialog.CSCmdBtn1[0]->click();
        });
        dialog.Disp(card);
        EXPECT_TRUE(boxes.allAnswered());
    }
    // The card gets the rate rounded to one decimal, not 8.097.
    EXPECT_DOUBLE_EQ(card.number("ImN_S01_5", 4), 8.1);
    EXPECT_EQ(ReadIni("SI_IJIKANRI", "ImNumber1(0)"), "300");
    EXPECT_EQ(ReadIni("SI_IJIKANRI", "ImNumber1(1)"), "1");
    EXPECT_EQ(ReadIni("SI_IJIKANRI", "ImNumber1(8)"), "2.5");
    EXPECT_EQ(ReadIni("SI_IJIKANRI", "ImNumber1(11)"), "4");

    // キャンセル: nothing into the card, the changed rate remembered all the same.
    card.setNumber("ImN_S01_5", 4, 7);
    // A new dialog object starts without the first one's state, so the 300 it shows must come from
    // the INI file.
    SI_IJIKANRI again;
    QTimer::singleShot(0, &again, [&] {
        EXPECT_EQ(again.ImNumber1[S::kUnitCost]->text(), "300");
        EXPECT_EQ(again.ImNumber1[S::kMaintenanceRate]->text(), "8.1");
        again.ImNumber1[S::kRate]->setText("2");
        again.CSCmdBtn1[1]->click();
    });
    again.Disp(card);
    EXPECT_EQ(card.number("ImN_S01_5", 4), 7);
    EXPECT_EQ(ReadIni("SI_IJIKANRI", "ImNumber1(1)"), "2");
}

} // namespace maintenance_cost_test
