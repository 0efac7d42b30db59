// The income screen's commands beyond what SI_06Test drives: the screen clear's area and summary cell, printing,
// the settings dialog left with and without its confirmation, the duplicate-use list, the third area caption and
// the font option kept under the screen's own section.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

#include "approach/ApproachScreen.h"
#include "approach/IncomeFixture.h"
#include "approach/ui/ApproachScreenFixture.h"
#include "approach/ui/SI_06.h"
#include "common/IniFiles.h"
#include "common/SettingsRecord.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "support/WhenShown.h"
#include "settings/ui/SI_SET_1.h"
#include "platform/text/VbText.h"
#include "storage/RegisterDb.h"

namespace doza {
namespace si_06_commands_test {

class LoggingSI_06 : public SI_06 {
public:
    explicit LoggingSI_06(QStringList &log) : calls(log) {}
    QStringList &calls;

protected:
    bool loadRecord() override {
        calls << QStringLiteral("load ") + screen().KeyFromBoxes().lotNo;
        return SI_06::loadRecord();
    }
    bool saveRecord() override {
        calls << QStringLiteral("save ") + screen().screenKey.lotNo;
        return SI_06::saveRecord();
    }
};

class SI_06CommandsTest : public test::ApproachScreenFixture<test::IncomeFixture> {
protected:
    LoggingSI_06 *open(const QString &lotNo) {
        m_calls.clear();
        auto *f = new LoggingSI_06(m_calls);
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->Disp(lotNo, 0, 0, 0, 0);
        return f;
    }
};

// The screen clear keeps the lot, takes the area the settings name from the register, shows the cleared income
// value in the lot header and puts the focus on the gross income; it stores nothing.
TEST_F(SI_06CommandsTest, TheScreenClearTakesTheRegisterAreaAndShowsTheClearedValue) {
    put(RegisterDbFileName(7), CreateRegister, lot("B"), {{"地積", 100}, {"標準規模", 150}, {"対象規模", 120}});
    LoggingSI_06 *f = open("B");
    f->screen().setNumber(24, 50000); // the income value
    f->show();
    QApplication::setActiveWindow(f);
    f->screen().controls.setNumber("ImNumber2", 2, 999);
    f->screen().summary.SetText(3, 3, "50,000");
    f->calls.clear();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, "画面をクリアしても良いですか？");
        f->DoToolCommand("ID_画面クリア");
    }
    EXPECT_EQ(f->screen().number(24), 50000);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "画面をクリアしても良いですか？");
        f->DoToolCommand("ID_画面クリア");
    }
    EXPECT_EQ(f->screen().controls.number("ImNumber2", 2), 150); // 標準的画地の地積, the default basis
    EXPECT_EQ(f->screen().number(24), 0);
    EXPECT_EQ(Val(f->screen().summary.GetText(3, 3)), 0);
    EXPECT_EQ(QApplication::focusWidget(), f->ImNumber1[3]);
    EXPECT_TRUE(f->calls.isEmpty());
    f->close();
}

// 印刷 saves, opens the print dialog on the lot without preview and leaves without the menu.
TEST_F(SI_06CommandsTest, PrintSavesAndOpensTheDialogOnTheLot) {
    m_available << "SI_prn_01";
    LoggingSI_06 *f = open("B");
    f->calls.clear();
    f->DoToolCommand("ID_印刷");
    flushDeletes();
    EXPECT_EQ(m_calls, QStringList({"save B"}));
    ASSERT_EQ(m_opened, QStringList({"SI_prn_01"}));
    const QVariantList args = m_openedArgs.value(0).toList();
    EXPECT_EQ(args.value(1).toString(), "B");
    EXPECT_FALSE(args.value(4).toBool());
    EXPECT_EQ(FindLoadedForm("SI_MENU1"), nullptr);
}

// The settings dialog: closed without its confirmation nothing is reloaded; confirmed, the settings and the lot
// are read again. The lot is saved before the dialog either way.
TEST_F(SI_06CommandsTest, TheSettingsDialogReloadsOnlyWhenConfirmed) {
    LoggingSI_06 *f = open("B");
    f->calls.clear();
    test::whenShown<SI_SET_1>([](SI_SET_1 *d) { d->close(); });
    f->DoToolCommand("ID_設定事項");
    EXPECT_EQ(f->calls, QStringList({"save B"}));
    EXPECT_EQ(FindLoadedForm("SI_SET_1"), nullptr);

    f->calls.clear();
    test::whenShown<SI_SET_1>([](SI_SET_1 *d) { d->CsCmdOK->click(); });
    f->DoToolCommand("ID_設定事項");
    EXPECT_EQ(f->calls, QStringList({"save B", "load B"}));
    EXPECT_EQ(FindLoadedForm("SI_SET_1"), nullptr);
    f->close();
}

TEST_F(SI_06CommandsTest, TheDuplicateUseListOpensOverThisScreen) {
    m_available << "KAN_JufukuLIST";
    LoggingSI_06 *f = open("B");
    f->DoToolCommand("ID_同一採用賃貸事例");
    ASSERT_EQ(m_opened, QStringList({"KAN_JufukuLIST"}));
    EXPECT_EQ(m_openedArgs.value(0).toList().value(0).value<QObject *>(), f);
    EXPECT_NE(FindLoadedForm("SI_06"), nullptr); // the screen stays
    f->close();
}

// Area basis 2 names 画地条件の地積 in the label and the caution's first line; closing keeps the font option under
// the screen's own section.
TEST_F(SI_06CommandsTest, TheThirdAreaBasisIsNamedAndTheFontOptionIsKeptUnderItsSection) {
    storeSettings({{211, -1}});
    ASSERT_EQ(gtSettings().CalcAreaChoice, 2);
    LoggingSI_06 *f = open("B");
    EXPECT_EQ(f->Label2_0->text(), "画地条件の地積");
    EXPECT_TRUE(f->MsgPanel[2]->text().startsWith("(注意) 地積の設定が画地条件の地積に設定されています。\r\n"
                                                  "基本は、「標準的画地の地積」です。\r\n"));
    f->FontCheck->click();
    f->close();
    flushDeletes();
    EXPECT_EQ(ReadIni("SI_06", "FontCheck"), "1");
    LoggingSI_06 *g = open("B");
    EXPECT_TRUE(g->FontCheck->isChecked());
    g->close();
}

} // namespace si_06_commands_test
} // namespace doza
