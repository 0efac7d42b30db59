// The taxes-and-public-charges sheet on a direct-method card's record: what it takes from the card, what
// "評価書に代入" gives back, what every close saves, the judgement table, the bulk rates and the print.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "../../calc/WorkFolderFixture.h"
#include "cases/CardBuffer.h"
#include "cases/charges/ui/KAN_Kousokouka.h"
#include "common/IniFiles.h"
#include "controls/FormHelpers.h"
#include "controls/PagePrinter.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "support/WhenShown.h"
#include "support/WidgetKeys.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

// Section of the work file that belongs to one lot and one appraiser: 中央, 12, 0 and 3 are the
// values open() hands to Prepare. Change one side alone and saved() looks in a section the sheet
// never wrote.
const QString kSection = QStringLiteral("KAN_Kousokouka中央-12-0-3");

// Fixture for tests that drive the sheet while it runs as a modal dialog and then look at what it
// left behind. Inside a test, the card and the ini files are the only things that outlive a sheet,
// so a second open() starts from whatever the first one wrote there.
class KAN_KousokoukaTest : public test::WorkFolderTest {
protected:
    void SetUp() override {
        WorkFolderTest::SetUp();
        // These three fields come back in the assertions: the zoning decides the starting share in
        // box 5, the 250 appears in box 4 as "250.00", and the tax name fills ImText1[1]. A test
        // that needs another zoning overwrites the field before it opens the sheet.
        card.setText("ImT_S01_1", 10, U("住宅"));
        card.setNumber("ImN_S01_1", 17, 250);
        card.setText("ImT_S01_5", 0, U("固定資産税"));
    }
    void TearDown() override {
        // The printer output path and the form factories are set through free functions and are
        // not part of the fixture, so they are put back here. Otherwise a later test would print
        // to this test's file or find its factory still registered.
        SetPrinterOutputFile(QString());
        ResetFormFactories();
        WorkFolderTest::TearDown();
    }
    // Opens the sheet for lot 中央-12-0 and appraiser 3 and runs `act` while it is up.
    void open(const std::function<void(KAN_Kousokouka *)> &act, const QString &kubun = U("固定")) {
        KAN_Kousokouka sheet;
        sheet.Prepare(&card, kubun, U("中央"), 12, 0, 3);
        // The action has to be queued before exec(), because exec() blocks until the sheet closes.
        // For the same reason each action must end by closing the sheet, or the test never gets
        // past the next line.
        test::whenShown<KAN_Kousokouka>(act);
        sheet.exec();
    }
    QString saved(const char *key) const { return ReadIni(kSection, U(key), work("Vovov.ini")); }
    CardBuffer card;
};

TEST_F(KAN_KousokoukaTest, TheWorkedExampleGoesIntoTheCardAndEveryInputIsSaved) {
    MsgBoxResponder boxes;
    // The answers are used in order: the first click on the button meets Cancel and leaves the
    // sheet open, the second meets OK and lets it close. allAnswered() at the end proves that the
    // question really came up twice.
    boxes.answer(vbCancel, U("公租公課（土地）を評価書に代入しても良いですか？")).answer(vbOK);
    open([](KAN_Kousokouka *s) {
        EXPECT_TRUE(s->Option1[1]->isChecked());
        EXPECT_TRUE(s->SSPanelKotei->isVisibleTo(s));
        EXPECT_FALSE(s->SSPanelKouji->isVisibleTo(s));
        EXPECT_EQ(s->ImNumber1[4]->text(), "250.00");
        EXPECT_EQ(s->ImNumber1[5]->text(), "1.00"); // no state, not commercial
        EXPECT_EQ(s->ImText1[1]->text(), U("固定資産税"));
        EXPECT_FALSE(s->ImNumber1[3]->isEnabled()); // from the price summary
        // Box 3 is locked while the first entry of the combo is chosen, so the second entry must
        // be selected before a price can be typed.
        s->Combo1[0]->setCurrentIndex(1);
        EXPECT_TRUE(s->ImNumber1[3]->isEnabled());
        test::TypeInto(s->ImNumber1[3], "100000");
        test::PressEnter(s->ImNumber1[3]);
        EXPECT_EQ(s->focusWidget(), s->ImNumber1[5]);
        // Ticking this box locks box 5 and splits the card's 250 at 200: box 8 takes 200 and box
        // 14 the remaining 50. With the price of 100,000, box 12 is 100,000 × 200 / 6 × 1.40 % =
        // 46,667 after rounding.
        s->Check1[1]->click();
        EXPECT_FALSE(s->ImNumber1[5]->isEnabled());
        EXPECT_EQ(s->ImNumber1[8]->text(), "200.00");
        EXPECT_EQ(s->ImNumber1[14]->text(), "50.00");
        EXPECT_EQ(s->ImNumber1[12]->text(), "46,667");
        EXPECT_EQ(s->ImNumber1[32]->text(), "100,000");
        // This tick scales the total to 70 %, from 100,000 to 70,000. The second click takes it
        // off again, so 100,000 is the amount that must reach the card below.
        s->Check1[2]->click();
        EXPECT_EQ(s->ImNumber1[32]->text(), "70,000");
        s->Check1[2]->click();
        s->CSCmdBtn1[0]->click(); // Cancel: stays
        EXPECT_TRUE(s->isVisible());
        test::TypeInto(s->ImText1[1], U("都市計画税込"));
        s->CSCmdBtn1[0]->click();
    });
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(card.number("ImN_S01_5", 6), 100000);
    EXPECT_EQ(card.text("ImT_S01_5", 0), U("都市計画税込")); // 同時に代入する is ticked at first
    // The file holds plain values, not the text on screen: "100000" without the thousands
    // separator. The same holds for the other inputs, and the option group is stored under one key
    // as the index of the chosen button.
    EXPECT_EQ(saved("ImNumber1(3)"), "100000");
    EXPECT_EQ(saved("Combo1(0)"), "1");
    EXPECT_EQ(saved("Check1(1)"), "1");
    EXPECT_EQ(saved("Option1"), "1");
    EXPECT_EQ(saved("ImNumber1(9)"), "6");
    // The judgement table goes to a file of its own, in a section without lot or appraiser, so
    // every lot shares it. Its rows are written on close even though this test never touched the
    // grid.
    EXPECT_EQ(ReadIni(U("KAN_Kousokouka"), U("区分1"), path("KousoTochi.ini")), U("イ：専用住宅"));
    EXPECT_EQ(ReadIni(U("KAN_Kousokouka"), U("住宅用地割合5"), path("KousoTochi.ini")), U("0.75"));
    EXPECT_EQ(ReadIni(kSection, U("ImNumber1(3)")), QString()); // never the program folder
}

TEST_F(KAN_KousokoukaTest, CancelLeavesTheCardButReopeningRestoresTheSheet) {
    // Leaving by the second button asks nothing and puts no amount in the card, yet the inputs are
    // still saved. The second half of the test depends on that.
    open([](KAN_Kousokouka *s) {
        s->Combo1[0]->setCurrentIndex(1);
        test::TypeInto(s->ImNumber1[3], "80000");
        s->Check1[0]->click(); // 同時に代入する off
        test::TypeInto(s->ImText1[0], U("メモ"));
        s->CSCmdBtn1[1]->click();
    });
    EXPECT_EQ(card.number("ImN_S01_5", 6), 0);
    // The first sheet closed with 固定資産税 in its text box. Emptying the card's field now makes the
    // saved text and the card's text differ, which shows which of the two the reopened sheet
    // follows.
    card.setText("ImT_S01_5", 0, QString());
    MsgBoxResponder boxes;
    boxes.answer(vbOK);
    open([](KAN_Kousokouka *s) {
        EXPECT_EQ(s->ImNumber1[3]->text(), "80,000");
        EXPECT_EQ(s->Combo1[0]->currentIndex(), 1);
        EXPECT_FALSE(s->Check1[0]->isChecked());
        EXPECT_EQ(s->ImText1[0]->text(), U("メモ"));
        EXPECT_EQ(s->ImText1[1]->text(), QString()); // the card's text, even empty
        test::TypeInto(s->ImText1[1], U("固定"));
        s->CSCmdBtn1[0]->click();
    });
    EXPECT_GT(card.number("ImN_S01_5", 6), 0);
    EXPECT_EQ(card.text("ImT_S01_5", 0), QString()); // only the amount went in
}

TEST_F(KAN_KousokoukaTest, CommercialZoneStartsWithoutResidentialLand) {
    card.setText("ImT_S01_1", 10, U("近商"));
    open([](KAN_Kousokouka *s) {
        // With a commercial zoning the residential share starts at 0, so 0 × 250 leaves no
        // residential land and the whole 250 lands in box 33.
        EXPECT_EQ(s->ImNumber1[5]->text(), "0.00");
        EXPECT_EQ(s->ImNumber1[33]->text(), "250.00");
        EXPECT_EQ(s->ImNumber1[34]->text(), "1");
        EXPECT_EQ(s->ImNumber1[40]->text(), "1");
        EXPECT_EQ(s->ImNumber1[45]->text(), "1");
        // Closing the window without any of the buttons saves too; the expectation after open()
        // reads the result of this close.
        s->close();
    });
    EXPECT_EQ(saved("ImNumber1(5)"), "0");
}

TEST_F(KAN_KousokoukaTest, JudgementRowsBulkRatesAndThePrint) {
    const QString pdf = homeFolder() + U("/sheet.pdf");
    SetPrinterOutputFile(pdf);
    MsgBoxResponder boxes;
    // Both answers belong to the same question, asked once per click on the print button. After
    // Cancel no file may exist; after OK the PDF is written and the sheet stays open.
    boxes.answer(vbCancel, U("この画面を印刷します。")).answer(vbOK, U("この画面を印刷します。"));
    open(
        [pdf](KAN_Kousokouka *s) {
            GridModel &g = s->judgementGrid();
            g.SetText(1, 3, QString()); // row 3 keeps its share and ratio without a 区分
            // Emitting the signal stands in for pressing the button in column 4 of row 5. That
            // row's ratio of 0.75 goes into box 5, and box 6 follows with 0.75 × 250 = 187.50.
            Q_EMIT g.ButtonClicked(4, 5, 0);
            EXPECT_EQ(s->ImNumber1[5]->text(), "0.75");
            EXPECT_EQ(s->ImNumber1[6]->text(), "187.50");
            Q_EMIT g.ButtonClicked(4, 8, 0); // below the last row with data
            EXPECT_EQ(s->ImNumber1[5]->text(), "0.75");
            // The input dialog is modal, so its handler must be queued before the click that opens
            // it. One answer then fills the rate in several boxes at once, shown as "0.250" but
            // saved as "0.25".
            test::whenShown<QInputDialog>([](QInputDialog *ask) {
                EXPECT_EQ(ask->windowTitle(), U("一括代入－都市計画税率"));
                ask->setTextValue("0.25");
                ask->accept();
            });
            s->cmdIkkatu[1]->click();
            EXPECT_EQ(s->ImNumber1[22]->text(), "0.250");
            EXPECT_EQ(s->ImNumber1[41]->text(), "0.250");
            // Rejecting the dialog must leave the rate as it was, here the 1.40 already in box 10.
            test::whenShown<QInputDialog>([](QInputDialog *ask) { ask->reject(); });
            s->cmdIkkatu[0]->click();
            EXPECT_EQ(s->ImNumber1[10]->text(), "1.40");
            s->CSCmdBtn1[2]->click(); // Cancel
            EXPECT_FALSE(QFile::exists(pdf));
            s->CSCmdBtn1[2]->click();
            EXPECT_TRUE(s->isVisible());
            s->close();
        },
        U("収益"));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(QFile::exists(pdf));
    const QString file = path("KousoTochi.ini");
    EXPECT_EQ(ReadIni(U("KAN_Kousokouka"), U("区分3"), file), QString());
    EXPECT_EQ(ReadIni(U("KAN_Kousokouka"), U("床面積割合3"), file), U("1/2以上"));
    EXPECT_EQ(ReadIni(U("KAN_Kousokouka"), U("住宅用地割合3"), file), U("1.0"));
    EXPECT_EQ(saved("Option1"), "0");
    EXPECT_EQ(saved("ImNumber1(29)"), "0.25");
    // Prepare alone loads the saved state, so this second sheet is checked without being shown.
    // The caller passes 固定, which would select option 1, but the first sheet saved option 0.
    KAN_Kousokouka again;
    again.Prepare(&card, U("固定"), U("中央"), 12, 0, 3);
    EXPECT_EQ(again.judgementGrid().GetText(2, 3), U("1/2以上"));
    EXPECT_EQ(again.judgementGrid().GetText(1, 7), QString());
    EXPECT_TRUE(again.Option1[0]->isChecked()); // the saved option beats the caller's
}

// A ratio of three decimals goes into box 5 and back into the file whole: 0.125 is no 0.13.
TEST_F(KAN_KousokoukaTest, AJudgementRatioGoesIntoBoxFiveAndTheFileWhole) {
    // The table file is filled before the sheet is opened, because the grid is loaded while the
    // sheet is prepared. Note the argument order: WriteIni takes the file before the value.
    const QString file = path("KousoTochi.ini");
    WriteIni(U("KAN_Kousokouka"), U("区分1"), file, U("特例"));
    WriteIni(U("KAN_Kousokouka"), U("住宅用地割合1"), file, U("0.125"));
    open([](KAN_Kousokouka *s) {
        GridModel &g = s->judgementGrid();
        EXPECT_EQ(g.GetText(3, 1), U("0.125"));
        Q_EMIT g.ButtonClicked(4, 1, 0);
        EXPECT_EQ(s->ImNumber1[5]->text(), "0.125");
        EXPECT_EQ(s->ImNumber1[6]->text(), "31.25"); // 0.125 × 250, not 0.13 × 250
        s->close();
    });
    EXPECT_EQ(ReadIni(U("KAN_Kousokouka"), U("住宅用地割合1"), file), U("0.125"));
    EXPECT_EQ(saved("ImNumber1(5)"), "0.125");
}

TEST_F(KAN_KousokoukaTest, TheCardsCallReachesDispByName) {
    RegisterFormFactory(U("KAN_Kousokouka"), [] { return new KAN_Kousokouka; });
    // A plain QObject takes the card's place in the argument list. The sheet must still open,
    // close and save, and the numbers arriving as doubles must give the same section name as the
    // integers do, 12-0-3 and not 12.0.
    QObject notACard;
    test::whenShown<KAN_Kousokouka>([](KAN_Kousokouka *s) { s->close(); });
    EXPECT_TRUE(DispFormByName(U("KAN_Kousokouka"), {QVariant::fromValue<QObject *>(&notACard), U("固定"), U("中央"),
                                                     12.0, 0.0, 3.0}));
    EXPECT_EQ(saved("Option1"), "1");
}

TEST_F(KAN_KousokoukaTest, SheetEnterTableDetachedHouseAndBulkRates) {
    open(
        [](KAN_Kousokouka *s) {
            EXPECT_EQ(s->focusWidget(), s->ImNumber1[0]);
            EXPECT_TRUE(s->ImNumber1[0]->isReadOnly());
            // Box 0 can be focused but not edited until the second entry of this combo is chosen.
            s->Combo1[2]->setCurrentIndex(1);
            EXPECT_FALSE(s->ImNumber1[0]->isReadOnly());
            // The Enter order is not simply the next index: box 57 leads back to ImText1[1], box
            // 32 keeps the focus, and box 45 goes back to box 40. Each step sets the focus first,
            // so one wrong jump does not disturb the next check.
            s->ImText1[1]->setFocus();
            test::PressEnter(s->ImText1[1]);
            EXPECT_EQ(s->focusWidget(), s->ImText1[0]);
            s->ImNumber1[57]->setFocus();
            test::PressEnter(s->ImNumber1[57]);
            EXPECT_EQ(s->focusWidget(), s->ImText1[1]);
            s->ImNumber1[32]->setFocus();
            test::PressEnter(s->ImNumber1[32]);
            EXPECT_EQ(s->focusWidget(), s->ImNumber1[32]);
            s->ImNumber1[45]->setFocus();
            test::PressEnter(s->ImNumber1[45]);
            EXPECT_EQ(s->focusWidget(), s->ImNumber1[40]);
            // While ticked, the box holds the share at 1.00 and locks it; unticking only gives the
            // field back for editing.
            s->Check1[1]->click();
            EXPECT_FALSE(s->ImNumber1[5]->isEnabled());
            EXPECT_EQ(s->ImNumber1[5]->text(), "1.00");
            s->Check1[1]->click();
            EXPECT_TRUE(s->ImNumber1[5]->isEnabled());
            test::whenShown<QInputDialog>([](QInputDialog *ask) {
                EXPECT_EQ(ask->labelText(), U("税率(0.00%)を入力してください。"));
                ask->setTextValue("abc"); // no number: 0, which the calculation turns into the default
                ask->accept();
            });
            s->cmdIkkatu[0]->click();
            EXPECT_EQ(s->ImNumber1[10]->text(), "1.40");
            test::whenShown<QInputDialog>([](QInputDialog *ask) {
                ask->setTextValue("1.7");
                ask->accept();
            });
            s->cmdIkkatu[0]->click();
            EXPECT_EQ(s->ImNumber1[35]->text(), "1.70");
            // A typed other residential area leaves nothing for the non-residential land.
            s->ImNumber1[14]->setFocus();
            test::TypeInto(s->ImNumber1[14], "100");
            EXPECT_EQ(s->ImNumber1[33]->text(), "0.00");
            s->close();
        },
        U("収益"));
}

} // namespace
} // namespace doza
