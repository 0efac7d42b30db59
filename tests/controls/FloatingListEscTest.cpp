// Esc with a screen's own floating list open closes the list and keeps the screen, so what the user entered
// there is not lost; with the list closed, Esc is the screen's own again.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <functional>
#include <vector>
#include <gtest/gtest.h>
#include <memory>

#include "appraisal/memo/ui/SI_03_san.h"
#include "appraisal/tables/ui/SI_WizHijun.h"
#include "appraisal/tables/ui/SI_WizHijunAll.h"
#include "appraisal/tables/ui/SI_YOUTOHJN.h"
#include "cases/charges/ui/KAN_TOKU.h"
#include "cases/convert/ui/KAN_YEAR.h"
#include "cases/points/ui/SI_KOUKI_0.h"
#include "common/Context.h"
#include "common/TitleInfo.h"
#include "controls/FormHelpers.h"
#include "grid/ui/SpreadWidget.h"
#include "handover/set/ui/SI_FD_2027_PNOTE.h"
#include "lots/MemoPrices.h"
#include "reports/pricelists/ui/SI_prn_03.h"
#include "settings/CodeMasters.h"
#include "settings/ui/ListEmptyHint.h"
#include "support/ListCover.h"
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

struct EscControls {
    QWidget *input;
    QListWidget *list;
};

// Builds the screen, shows it and opens its list from the input, as the user's arrival there does; `then` runs
// after the focus came (a grid's list opens on the cell, not on the focus).
template <typename Dialog>
std::function<EscOpenedScreen()> EscScreen(std::function<EscControls(Dialog &)> controls,
                                           std::function<void(Dialog &)> then = {}) {
    return [controls, then] {
        auto d = std::make_unique<Dialog>();
        const EscControls c = controls(*d);
        d->show();
        d->activateWindow();
        QApplication::processEvents();
        c.input->setFocus(Qt::OtherFocusReason);
        QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(c.input, &in);
        if (then)
            then(*d);
        return EscOpenedScreen{std::move(d), c.input, c.list};
    };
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

// The screens whose own list floats over them, each opened with its list shown.
struct OwnListScreen {
    const char *screen;
    std::function<EscOpenedScreen()> open;
};

std::vector<OwnListScreen> OwnListScreens() {
    return {
        {"SI_WizHijun", EscScreen<SI_WizHijun>([](SI_WizHijun &d) {
             return EscControls{d.ImText1[3], d.List1};
         })},
        {"SI_WizHijunAll", EscScreen<SI_WizHijunAll>([](SI_WizHijunAll &d) {
             return EscControls{d.ImText1[2], d.List1};
         })},
        {"SI_YOUTOHJN", EscScreen<SI_YOUTOHJN>([](SI_YOUTOHJN &d) {
             d.Prepare(QString());
             return EscControls{d.ImText1, d.List1};
         })},
        {"KAN_TOKU", EscScreen<KAN_TOKU>([](KAN_TOKU &d) {
             return EscControls{d.ImText1[0], d.List1};
         })},
        {"SI_03_san", EscScreen<SI_03_san>(
                          [](SI_03_san &d) {
                              d.Prepare(7, QStringLiteral("東町"), QStringLiteral("A"), 1, 0);
                              return EscControls{d.vaSpread1, d.List1};
                          },
                          [](SI_03_san &d) { d.PrepareList(related_points::PrefNo, 1); })},
        {"SI_KOUKI_0", EscScreen<SI_KOUKI_0>([](SI_KOUKI_0 &d) {
             return EscControls{d.ImNumber1(1), d.List1()};
         })},
        {"SI_FD_2027_PNOTE", EscScreen<SI_FD_2027_PNOTE>([](SI_FD_2027_PNOTE &d) {
             return EscControls{d.ImNumber1[0], d.List1};
         })},
        {"SI_prn_03", EscScreen<SI_prn_03>([](SI_prn_03 &d) {
             return EscControls{d.ImNumber1[3], d.List1};
         })},
        // The bulk date conversion of the case data list: its era list.
        {"KAN_YEAR", EscScreen<KAN_YEAR>([](KAN_YEAR &d) {
             return EscControls{d.ImText1, d.List1};
         })},
    };
}

TEST_F(FloatingListEscTest, EscClosesTheListFirstAndTheScreenOnlyAfter) {
    const std::vector<OwnListScreen> cases = OwnListScreens();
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

// Each screen's own list opens where its screen puts it without standing over the input it serves (a grid: its
// current cell), and whole inside the screen's window.
TEST_F(FloatingListEscTest, OwnListsStandOffTheirInputAndInsideTheirWindow) {
    const std::vector<OwnListScreen> cases = OwnListScreens();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.screen);
        EscOpenedScreen s = c.open();
        ASSERT_TRUE(s.list->isVisible());
        test::ExpectOwnListClearOf(s.list, s.input);
        s.dialog.reset();
        UnloadAllForms();
    }
}

// A fresh installation ships the code masters of blocks and appraisers, and a table file, without rows: each
// screen's own list then names the screen where they are entered instead of opening as a bare box.
TEST_F(FloatingListEscTest, AnEmptyListNamesTheScreenThatKeepsIt) {
    const QString lotCodes = QStringLiteral("※このリストは未登録です。「固評コード」で登録してください。");
    const struct {
        const char *screen;
        std::function<EscOpenedScreen()> open;
        QString hint;
    } cases[] = {
        {"SI_FD_2027_PNOTE blocks", EscScreen<SI_FD_2027_PNOTE>([](SI_FD_2027_PNOTE &d) {
             EnsureLotCode(LotCodeBlock, 13);
             return EscControls{d.ImNumber1[5], d.List1};
         }),
         lotCodes},
        {"SI_FD_2027_PNOTE appraisers", EscScreen<SI_FD_2027_PNOTE>([](SI_FD_2027_PNOTE &d) {
             EnsureLotCode(LotCodeAppraiser, 13);
             return EscControls{d.ImNumber1[6], d.List1};
         }),
         lotCodes},
        {"SI_prn_03 blocks", EscScreen<SI_prn_03>([](SI_prn_03 &d) {
             EnsureLotCode(LotCodeBlock, 0);
             return EscControls{d.ImNumber1[0], d.List1};
         }),
         lotCodes},
        {"SI_03_san municipalities", EscScreen<SI_03_san>(
                                          [](SI_03_san &d) {
                                              EnsureLotCode(LotCodeCity, 14);
                                              d.Prepare(7, QStringLiteral("東町"), QStringLiteral("A"), 1, 0);
                                              d.grid()->SetText(related_points::PrefNo, 1, QStringLiteral("14"));
                                              return EscControls{d.vaSpread1, d.List1};
                                          },
                                          [](SI_03_san &d) { d.PrepareList(related_points::CityNo, 1); }),
         lotCodes},
        {"SI_KOUKI_0 municipalities", EscScreen<SI_KOUKI_0>([](SI_KOUKI_0 &d) {
             titleInfo().prefectureNo = 14;
             EnsureLotCode(LotCodeCity, 14);
             return EscControls{d.ImNumber1(0), d.List1()};
         }),
         lotCodes},
        {"SI_YOUTOHJN", EscScreen<SI_YOUTOHJN>([](SI_YOUTOHJN &d) {
             d.Prepare(QString());
             return EscControls{d.ImText1, d.List1};
         }),
         QStringLiteral("※このリストは未登録です。「比準表作成」で登録してください。")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.screen);
        EscOpenedScreen s = c.open();
        ASSERT_TRUE(s.list->isVisible());
        EXPECT_EQ(s.list->count(), 0);
        const auto *label = s.list->findChild<QLabel *>(QStringLiteral("EmptyHint"));
        const QString shown = ListShowsEmptyHint(s.list) && label ? label->text() : QString();
        EXPECT_EQ(shown.toStdString(), c.hint.toStdString());
        s.dialog.reset();
        UnloadAllForms();
        titleInfo().prefectureNo = 13;
    }
}

} // namespace
} // namespace doza
