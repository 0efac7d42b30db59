// The transaction card's calculator buttons: the setback button sets 有/無 from the area, both
// floor-area-ratio buttons fill the ratio, the zoning and the distance.
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "cases/CaseCardStore.h"
#include "cases/TransactionCard.h"
#include "cases/charges/ui/KAN_SETBK.h"
#include "cases/charges/ui/KAN_TOKU.h"
#include "cases/transaction/CardFormFixture.h"
#include "cases/transaction/ui/SI_T01.h"
#include "platform/msgbox/MsgBox.h"
#include "support/WhenShown.h"
#include "support/WidgetKeys.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

// Drives the calculator dialogs from a stored card and checks that their results reach both the
// card and its input fields. The fixture saves a card, points the screen keys at it and opens the
// form; the test then clicks each button while a prepared callback fills in and confirms the
// dialog.
class CardCalculatorButtonsTest : public test::CardFormFixture {
protected:
    SI_T01 *open() {
        RegisterFormFactory(U("SI_MENU1"), [] { return new QWidget; });
        makeDb();
        CardBuffer stored;
        ClearTransactionCard(stored);
        // Width 8 and the zoning below give the ratio dialog its starting 8 × 40 = 320, since no
        // distance is stored yet.
        stored.setNumber("ImN_T01_2", 0, 8);
        stored.setNumber("ImN_T01_3", 3, 12);
        stored.setText("ImT_T01_3", 14, U("１住居"));
        const CaseKey key{U("Ａ"), 1};
        EXPECT_EQ(SaveCaseCard(dbPath, TransactionCardKind(), key, stored), CaseSaveResult::Saved);
        // The keys name the card just saved, so they are set before the form is created and
        // displayed.
        ScreenKeys(U("SI_T01")) = {{U("管理１"), key.kanri1}, {U("管理２"), key.kanri2}};
        auto *form = new SI_T01;
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->Disp({QString()});
        return form;
    }
};

TEST_F(CardCalculatorButtonsTest, SetbackAndFloorAreaRatioFillTheCard) {
    SI_T01 *form = open();
    auto *setback = form->findChild<QPushButton *>(U("CSCmd_T01_3_2"));
    ASSERT_TRUE(setback);
    EXPECT_TRUE(setback->isEnabled());
    // The callback has to be registered before the click, because the checks right after the click
    // already expect the dialog's result.
    test::whenShown<KAN_SETBK>([](KAN_SETBK *d) {
        EXPECT_EQ(d->ImNumber1[1]->text(), "8.0");
        EXPECT_EQ(d->ImNumber1[3]->text(), "12.0");
        test::TypeInto(d->ImNumber1[0], "9");
        EXPECT_EQ(d->ImNumber1[4]->text(), "6.00"); // (9 − 8) × 50 % × 12
        d->Command1[0]->click();
    });
    setback->click();
    EXPECT_EQ(form->card().number("ImN_T01_3", 11), 6);
    EXPECT_EQ(form->input("ImT_T01_3", 11)->text(), U("有"));
    EXPECT_EQ(form->card().code(11, 3), 1);

    MsgBoxResponder boxes;
    // One answer is queued for each of the two ratio buttons; the last check of the test fails if
    // either is left over.
    boxes.answer(vbYes).answer(vbYes);
    for (const char *name : {"CSCmd_T01_2_1", "CSCmd_T01_3_3"}) {
        auto *ratio = form->findChild<QPushButton *>(U(name));
        ASSERT_TRUE(ratio) << name;
        test::whenShown<KAN_TOKU>([](KAN_TOKU *d) {
            EXPECT_EQ(d->ImNumber1[0]->text(), "320");
            // Distance 30 adds 2.28 to the width, so 320 becomes 411.
            test::TypeInto(d->ImNumber1[2], "30");
            d->Command1[0]->click();
        });
        ratio->click();
        EXPECT_EQ(form->card().number("ImN_T01_3", 21), 411) << name;
        EXPECT_EQ(form->card().number("ImN_T01_2", 1), 30);
        EXPECT_EQ(form->input("ImN_T01_3", 21)->text().remove(QLatin1Char(',')), "411");
        // Clears the distance the first button wrote, so that the second one also starts from 320
        // and must fill it in itself.
        form->card().setNumber("ImN_T01_2", 1, 0);
    }
    EXPECT_TRUE(boxes.allAnswered());
}

} // namespace
} // namespace doza
