// Esc with a screen's own floating list open closes the list and keeps the screen, so what the user entered
// there is not lost; with the list closed, Esc is the screen's own again.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "appraisal/memo/ui/SI_03_san.h"
#include "appraisal/tables/ui/SI_WizHijun.h"
#include "appraisal/tables/ui/SI_WizHijunAll.h"
#include "appraisal/tables/ui/SI_YOUTOHJN.h"
#include "cases/charges/ui/KAN_TOKU.h"
#include "cases/points/ui/SI_KOUKI_0.h"
#include "common/Context.h"
#include "common/TitleInfo.h"
#include "controls/FormHelpers.h"
#include "grid/ui/SpreadWidget.h"
#include "handover/set/ui/SI_FD_2027_PNOTE.h"
#include "lots/MemoPrices.h"
#include "reports/pricelists/ui/SI_prn_03.h"
#include "settings/CodeMasters.h"
#include "support/LotTestEnv.h"
#include "support/WidgetKeys.h"

namespace doza {
namespace {

// A screen with its list just opened, and the control the list serves.
struct EscOpenedScreen {
    std::unique_ptr<QDialog> dialog;
    QWidget *input = nullptr;
    QListWidget *list = nullptr;
};

void EscFocusIn(QWidget *w) {
    w->setFocus(Qt::OtherFocusReason);
    QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(w, &in);
}

// Shows the screen and opens its list from the input, as the user's arrival there does.
template <typename Dialog>
EscOpenedScreen EscOpenFrom(std::unique_ptr<Dialog> d, QWidget *input, QListWidget *list) {
    Dialog *raw = d.get();
    raw->show();
    raw->activateWindow();
    QApplication::processEvents();
    EscFocusIn(input);
    return {std::move(d), input, list};
}

class FloatingListEscTest : public test::LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        folders().gszLotCodePath = path(QStringLiteral("CODE"));
        QDir().mkpath(folders().gszLotCodePath);
        titleInfo().prefectureNo = 13;
        LotCode_SaveGrid(LotCodeEra, 0, {{"1988", "平成"}, {"2018", "令和"}});
        LotCode_SaveGrid(LotCodePrefecture, 0, {{"13", "東京都"}, {"14", "神奈川県"}});
        LotCode_SaveGrid(LotCodeCity, 13, {{"101", "千代田区"}, {"102", "中央区"}});
    }
    void TearDown() override {
        UnloadAllForms();
        LotTestEnv::TearDown();
    }
};

TEST_F(FloatingListEscTest, EscClosesTheListFirstAndTheScreenOnlyAfter) {
    const struct {
        const char *screen;
        std::function<EscOpenedScreen()> open;
    } cases[] = {
        {"SI_WizHijun",
         [] {
             auto d = std::make_unique<SI_WizHijun>();
             auto *p = d.get();
             return EscOpenFrom(std::move(d), p->ImText1[3], p->List1);
         }},
        {"SI_WizHijunAll",
         [] {
             auto d = std::make_unique<SI_WizHijunAll>();
             auto *p = d.get();
             return EscOpenFrom(std::move(d), p->ImText1[2], p->List1);
         }},
        {"SI_YOUTOHJN",
         [] {
             auto d = std::make_unique<SI_YOUTOHJN>();
             auto *p = d.get();
             p->Prepare(QString());
             return EscOpenFrom(std::move(d), p->ImText1, p->List1);
         }},
        {"KAN_TOKU",
         [] {
             auto d = std::make_unique<KAN_TOKU>();
             auto *p = d.get();
             return EscOpenFrom(std::move(d), p->ImText1[0], p->List1);
         }},
        {"SI_03_san",
         [] {
             auto d = std::make_unique<SI_03_san>();
             auto *p = d.get();
             p->Prepare(7, QStringLiteral("東町"), QStringLiteral("A"), 1, 0);
             EscOpenedScreen s = EscOpenFrom(std::move(d), p->vaSpread1, p->List1);
             p->PrepareList(related_points::PrefNo, 1);
             return s;
         }},
        {"SI_KOUKI_0",
         [] {
             auto d = std::make_unique<SI_KOUKI_0>();
             auto *p = d.get();
             return EscOpenFrom(std::move(d), p->ImNumber1(1), p->List1());
         }},
        {"SI_FD_2027_PNOTE",
         [] {
             auto d = std::make_unique<SI_FD_2027_PNOTE>();
             auto *p = d.get();
             return EscOpenFrom(std::move(d), p->ImNumber1[0], p->List1);
         }},
        {"SI_prn_03",
         [] {
             auto d = std::make_unique<SI_prn_03>();
             auto *p = d.get();
             return EscOpenFrom(std::move(d), p->ImNumber1[3], p->List1);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.screen);
        EscOpenedScreen s = c.open();
        ASSERT_TRUE(s.list->isVisible());
        test::PressKey(s.input, Qt::Key_Escape);
        EXPECT_FALSE(s.list->isVisible());
        EXPECT_TRUE(s.dialog->isVisible());
        EXPECT_EQ(s.dialog->result(), 0);
        // With the list closed, Esc closes the screen as it always did.
        test::PressKey(s.input, Qt::Key_Escape);
        EXPECT_FALSE(s.dialog->isVisible());
        EXPECT_EQ(s.dialog->result(), int(QDialog::Rejected));
        s.dialog.reset();
        UnloadAllForms();
    }
}

} // namespace
} // namespace doza
