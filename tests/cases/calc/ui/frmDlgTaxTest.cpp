#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "cases/calc/ui/frmDlgTax.h"
#include "common/IniFiles.h"
#include "platform/msgbox/MsgBox.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

class frmDlgTaxTest : public test::TestEnv {};

TEST_F(frmDlgTaxTest, ConfirmedPriceComesBackAfterTheChecks) {
    frmDlgTax dialog;
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("消費税率が入力されていません！"))
        .answer(vbNo, U("税抜価格を代入します。\r\nよろしいですか？"))
        .answer(vbYes);
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_EQ(dialog.ImNumber1[1]->text(), "10"); // first use
        EXPECT_TRUE(dialog.Option1[0]->isChecked());
        EXPECT_EQ(dialog.ImNumber1[2]->text(), "1122333");
        dialog.Option1[1]->click();
        EXPECT_EQ(dialog.ImNumber1[2]->text(), "1122334");
        dialog.ImNumber1[1]->clear();
        dialog.Command1[0]->click(); // no rate: stays open
        dialog.ImNumber1[1]->setText("10");
        dialog.Command1[0]->click(); // No: stays open
        EXPECT_TRUE(dialog.isVisible());
        dialog.Command1[0]->click();
    });
    EXPECT_TRUE(dialog.Disp(1234567));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(dialog.ZikinukiKakaku(), 1122334);
    EXPECT_EQ(ReadIni("frmDlgTax", "Option1(1)"), "True");
}

TEST_F(frmDlgTaxTest, CloseBoxReturnsNothingButKeepsTheRate) {
    frmDlgTax dialog;
    QTimer::singleShot(0, &dialog, [&] {
        dialog.ImNumber1[1]->setText("8");
        EXPECT_EQ(dialog.ImNumber1[2]->text(), "1000");
        dialog.close();
    });
    EXPECT_FALSE(dialog.Disp(1080));
    EXPECT_EQ(ReadIni("frmDlgTax", "ImNumber1(1)"), "8");
    EXPECT_EQ(ReadIni("frmDlgTax", "Option1(0)"), "True");
}

} // namespace
