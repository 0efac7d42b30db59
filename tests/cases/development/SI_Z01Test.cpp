#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <gtest/gtest.h>

#include <cmath>

#include "cases/CaseCardStore.h"
#include "cases/CaseMasterCommon.h"
#include "cases/DevelopmentCard.h"
#include "cases/calc/DevelopmentCalc.h"
#include "cases/development/DevelopmentEntryRules.h"
#include "cases/development/ui/SI_Z01.h"
#include "cases/transaction/CardFormFixture.h"
#include "cases/ui/CardFormBinder.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "controls/FormHelpers.h"
#include "controls/Twips.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/ui/frmListBox.h"
#include "support/CardCaseList.h"
#include "support/ListCover.h"
#include "storage/DevelopmentCaseDb.h"
#include "storage/MasterLookups.h"
#include "support/DialogToolCheck.h"
#include "support/InputPlaces.h"
#include "support/WidgetKeys.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

const CaseKey kCase{QStringLiteral("中央"), 1};

class SI_Z01Test : public test::CardFormFixture {
protected:
    void SetUp() override {
        CardFormFixture::SetUp();
        ResetCardSessions();
        RegisterSI_Z01();
        RegisterFormFactory(QStringLiteral("SI_MENU1"), [this] {
            ++menuShown;
            return new QWidget;
        });
        SetScreenCheck(
            [](const QString &name) { return name == u"SI_07" || name == u"SI_08" || HasFormFactory(name); });
        SetScreenOpener([this](const ScreenOpenRequest &r) {
            opened << r.screen;
            return true;
        });
        z01Path = developmentCardSession().OwnPath();
        QDir().mkpath(QFileInfo(z01Path).path());
        Database db;
        Create_ZouseiDB(QStringLiteral("SI_Z01"), 0, z01Path, db);
    }
    void TearDown() override {
        SetScreenOpener(nullptr);
        SetScreenCheck(nullptr);
        CardFormFixture::TearDown();
    }
    // A computed case: raw land 50,000 円/㎡, 1,000 ㎡ of which 800 sellable, one direct cost of 2,000,000.
    void store(const CaseKey &key) {
        CardBuffer card;
        ClearDevelopmentCard(card);
        card.setText("ImT_Z01_1", 6, U("一丁目"));
        card.setNumber("ImN_Z01_1", 8, 1000);
        card.setNumber("ImN_Z01_1", 9, 800);
        card.setNumber("ImN_Z01_1", 13, 80);
        card.setNumber("ImN_Z01_1", 30, 50000);
        card.setCell(DevelopmentCostGrid(0), 2, 1, QStringLiteral("2000000"));
        Keisan_Card_Z01(card);
        ASSERT_EQ(SaveCaseCard(z01Path, DevelopmentCardKind(), key, card), CaseSaveResult::Saved);
    }
    CardBuffer stored(const CaseKey &key) {
        CardBuffer card;
        WithOpenDatabase(z01Path, [&](Database &db) {
            if (CaseExists(db, DevelopmentCardKind(), key))
                ReadCaseCard(db, DevelopmentCardKind(), key, card);
        });
        return card;
    }
    SI_Z01 *open(const QVariantList &args) {
        auto *f = new SI_Z01;
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->Disp(args);
        return f;
    }
    static QLineEdit *in(SI_Z01 *f, const char *array, int index) { return f->binder().input({U(array), index}); }

    QString z01Path;
    QStringList opened;
    int menuShown = 0;
};

TEST_F(SI_Z01Test, OpenedFromTheCostApproachShowsItsCaseAndReturnsThere) {
    store(kCase);
    ScreenKeys(QStringLiteral("SI_Z01")) = {{U("管理１"), kCase.kanri1}, {U("管理２"), kCase.kanri2}};
    menuContext().giReturnScreen = 15;
    menuContext().giMenuScreenNo = 9;
    SI_Z01 *f = open({});
    EXPECT_EQ(in(f, "ImT_Z01_1", 6)->text(), U("一丁目"));
    EXPECT_TRUE(f->LabelTop->text().startsWith(U("中央－1")));
    EXPECT_EQ(f->card().number("ImN_Z01_4", 12), 80);

    // 分譲可能面積 typed: the ratio follows at once and the card is recomputed.
    test::TypeInto(in(f, "ImT_Z01_1", 7), U("緑団地"));
    test::TypeInto(in(f, "ImN_Z01_1", 9), U("500"));
    EXPECT_EQ(in(f, "ImN_Z01_1", 13)->text(), U("50.0"));
    EXPECT_EQ(f->card().number("ImN_Z01_5", 15), 50);
    f->close();

    // Closing saved the case; page 5, which the cost-approach screen adopts, holds the new ratio.
    const CardBuffer after = stored(kCase);
    EXPECT_EQ(after.text("ImT_Z01_1", 7), U("緑団地"));
    EXPECT_EQ(after.number("ImN_Z01_5", 15), 50);
    EXPECT_DOUBLE_EQ(
        after.number("ImN_Z01_5", 16),
        std::round((after.number("ImN_Z01_5", 4) + after.number("ImN_Z01_5", 9) + after.number("ImN_Z01_5", 14)) /
                   0.5));
    EXPECT_EQ(opened, QStringList{U("SI_07")});
    EXPECT_EQ(menuShown, 0);
    EXPECT_TRUE(ScreenKeys(QStringLiteral("SI_Z01")).isEmpty());
}

TEST_F(SI_Z01Test, FromTheMenuAnEmptyCardItsKeyEntryListAndPanes) {
    store(kCase);
    SI_Z01 *f = open({U("SI_MENU1")});
    f->show();
    EXPECT_TRUE(in(f, "ImT_Z01_1", 6)->text().isEmpty());
    EXPECT_TRUE(f->findChild<QRadioButton *>(U("SSOption_Z01_1_2"))->isChecked());
    EXPECT_FALSE(f->tool(U("ID_図面設定"))->isEnabled());
    EXPECT_FALSE(f->tool(U("ID_印刷"))->isEnabled()); // the print dialog is not in this program
    EXPECT_EQ(f->MenuButton.size(), 5u);

    // Enter in 管理２ shows the case of the key typed and moves on to the price year.
    test::TypeInto(in(f, "ImT_Z01_1", 0), kCase.kanri1);
    test::TypeInto(in(f, "ImN_Z01_1", 0), U("1"));
    in(f, "ImN_Z01_1", 0)->setFocus();
    test::PressEnter(in(f, "ImN_Z01_1", 0));
    EXPECT_EQ(in(f, "ImT_Z01_1", 6)->text(), U("一丁目"));
    EXPECT_EQ(f->focusWidget(), in(f, "ImT_Z01_1", 1));

    // 事情の内容 from its list: 8 bytes written, the focus moves on.
    in(f, "ImT_Z01_1", 22)->setFocus();
    QFocusEvent focusIn(QEvent::FocusIn);
    QCoreApplication::sendEvent(in(f, "ImT_Z01_1", 22), &focusIn);
    EXPECT_EQ(f->listOwner().tab, 1);
    EXPECT_EQ(f->listOwner().index[1], 22);
    f->pr_fmListBox_ListEnter(PickListCut(U("売急ぎ"), 10) + QStringLiteral("\t\t") + PickListCodeColumn(3));
    EXPECT_EQ(in(f, "ImT_Z01_1", 22)->text(), U("売急ぎ  "));
    EXPECT_EQ(f->focusWidget(), in(f, "ImT_Z01_1", 23));

    // The environment defaults without a saved file; a row command on a total row asks nothing.
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("保存済の環境条件規定値はありません！"));
        f->cardButton({U("CSCmdBtn_Z01_2"), 1})->click();
        EXPECT_TRUE(boxes.allAnswered());
        f->costGrid(0)->SetActiveCell(2, 13);
        f->cardButton({U("CSCmdBtn_Z01_4"), 0})->click();
    }

    // The drawing pane opens 5,000 twips wide without zoom.
    EXPECT_TRUE(f->PanPic->isHidden());
    f->resize(1600, 1000);
    f->tool(U("ID_図面パネル"))->trigger();
    EXPECT_FALSE(f->PanPic->isHidden());
    EXPECT_EQ(f->Spt->sizes().last(), TwipsToPixels(5000));
    f->chkZoom->setChecked(true);
    f->ZpfPicPanel(true);
    EXPECT_EQ(f->Spt->sizes().last(), TwipsToPixels(7650));
    f->close();
    EXPECT_EQ(menuShown, 1);
    EXPECT_NE(ReadIni(U("SI_Z01"), U("PanPicWidth")), U("0"));
}

// The case list hides the pick list and forgets its input; a cost grid turns the input method off and
// leaves the list as it is.
// Page 1's time correction takes typing while page 5's is 0, whichever way page 5's came to be: loaded, typed,
// or emptied. With page 5's set it is disabled and looks so, not a white box that refuses every digit.
TEST_F(SI_Z01Test, PageOnesTimeCorrectionTakesTypingWhilePageFivesIsZero) {
    store(kCase); // page 5's time correction 100
    SI_Z01 *f = open({U("SI_MENU1")});
    f->show();
    test::TypeInto(in(f, "ImT_Z01_1", 0), kCase.kanri1);
    test::TypeInto(in(f, "ImN_Z01_1", 0), U("1"));
    test::PressEnter(in(f, "ImN_Z01_1", 0));
    QLineEdit *pageOne = in(f, "ImN_Z01_1", 31);
    EXPECT_FALSE(pageOne->isEnabled());
    EXPECT_FALSE(pageOne->styleSheet().contains(QStringLiteral("#ffffff"))) << pageOne->styleSheet().toStdString();

    test::TypeInto(in(f, "ImN_Z01_5", 3), U("0"));
    EXPECT_EQ(f->card().number("ImN_Z01_5", 3), 0);
    EXPECT_TRUE(pageOne->isEnabled());
    EXPECT_FALSE(pageOne->isReadOnly());
    test::TypeInto(pageOne, U("95"));
    EXPECT_EQ(f->card().number("ImN_Z01_1", 31), 95);

    test::TypeInto(in(f, "ImN_Z01_5", 3), U("98"));
    EXPECT_FALSE(pageOne->isEnabled());
    f->close();
}

TEST_F(SI_Z01Test, CaseListHidesThePickListAndCostGridsTypeWithoutInputMethod) {
    SI_Z01 *f = open({U("SI_MENU1")});
    f->show();
    QApplication::setActiveWindow(f);
    in(f, "ImT_Z01_1", 22)->setFocus();
    ASSERT_EQ(f->listOwner().index[1], 22);
    ASSERT_TRUE(f->listBox()->isVisible());
    f->Spd->setFocus();
    EXPECT_EQ(f->listOwner().index[1], -1);
    EXPECT_FALSE(f->listBox()->isVisible());

    in(f, "ImT_Z01_1", 22)->setFocus();
    for (int g = 0; g < 3; ++g) {
        SpreadWidget *grid = f->costSpread(g);
        grid->setFocus();
        EXPECT_FALSE(grid->testAttribute(Qt::WA_InputMethodEnabled)) << g;
    }
    EXPECT_EQ(f->listOwner().index[1], 22);
    f->close();
}

// After 抽出 the list beside the card shows what the data list found, in the data list's leading columns (the
// secrecy mark before the case number); a click on a row loads that case, saving the one shown.
TEST_F(SI_Z01Test, TheCaseListShowsTheDataListsColumnsAndAClickedRowLoadsItsCase) {
    const CaseKey other{U("北"), 2};
    store(kCase);
    store(other);
    WithOpenDatabase(z01Path, [](Database &d) {
        d.Execute(U("UPDATE 造成１ SET 事例区分公開 = 9, 事例番号 = 'J2', 評価員 = '山田' WHERE 管理１ = '北'"));
    });
    SetScreenCheck([](const QString &) { return true; });
    SI_Z01 *f = open({U("SI_MENU1")});
    f->resize(1280, 900);
    f->show();
    QApplication::setActiveWindow(f);
    test::TypeInto(in(f, "ImT_Z01_1", 0), kCase.kanri1);
    test::TypeInto(in(f, "ImN_Z01_1", 0), U("1"));
    test::PressEnter(in(f, "ImN_Z01_1", 0));
    test::TypeInto(in(f, "ImT_Z01_1", 6), U("二丁目"));
    // 抽出: the data list calls every case up and hands its search over as it closes.
    SetScreenOpener([f](const ScreenOpenRequest &r) {
        if (r.screen == u"KAN_JireiIchiran") {
            WriteIni(U("造成_検索"), U("検索方法"), QString(), U("1"));
            f->ZpfSearchReDisp(false);
        }
        return true;
    });
    f->cardButton({U("CSCmdBtn_Z01_1"), 0})->click();
    QCoreApplication::processEvents();
    const GridModel &list = *f->listGrid();
    ASSERT_EQ(list.MaxRows(), 2);
    EXPECT_TRUE(f->PanLeft->isVisible()) << "the list the data list left is shown";
    EXPECT_EQ(test::ShownListCells(list, 0),
              (QStringList{U("管　理"), U("番号"), U("事例区分"), U("事　例"), U("番号"), U("評価員名")}));
    const int row = FindCaseListRow(list, other);
    ASSERT_GT(row, 0);
    EXPECT_EQ(test::ShownListCells(list, row), (QStringList{U("北"), U("2"), U("秘"), U("J2"), U("0"), U("山田")}));

    test::ClickListCell(f->Spd, 5, row);
    EXPECT_EQ(f->card().text("ImT_Z01_1", 0), U("北"));
    EXPECT_EQ(f->card().number("ImN_Z01_1", 0), 2);
    EXPECT_EQ(in(f, "ImT_Z01_1", 2)->text(), U("J2"));
    EXPECT_EQ(stored(kCase).text("ImT_Z01_1", 6), U("二丁目")) << "the case shown before is saved";
    f->close();
}

// Every warning of the card comes and goes without moving an input at 1280 pixels.
TEST_F(SI_Z01Test, WarningsTakeTheirPlaceWithoutMovingTheInputs) {
    SI_Z01 *f = open({U("SI_MENU1")});
    f->resize(1280, 900);
    f->show();
    EXPECT_EQ(test::InputsMovedBy(f,
                                  [&] {
                                      for (const Z01PanelItem &p : Z01Panels())
                                          if (p.warning) {
                                              const CardAddress a{U(p.array), p.index};
                                              f->card().set(a, U("※その他以外で[その他の内容]が入っています。"));
                                              f->card().setVisible(a, true);
                                          }
                                      f->binder().applyLooks(); // as after every change the user makes
                                  }),
              "");
    f->close();
}

// A caption keeps the boxes it names on its row, and the two publication options stand together; 土地の種別's
// caption panel is its input's caption, through a clearing as well.
TEST_F(SI_Z01Test, CaptionsKeepTheirInputsOnTheirRow) {
    SI_Z01 *f = open({U("SI_MENU1")});
    f->resize(1280, 900);
    f->show();
    const auto w = [&](const char *array, int index) { return f->binder().widget({U(array), index}); };
    const std::vector<std::vector<QWidget *>> rows = {
        {w("SSOption_Z01_1", 2), w("SSOption_Z01_1", 3)},
        {w("MsgPanel_Z01_1", 6), w("ImT_Z01_1", 8)},
        {w("ImT_Z01_1", 5), w("ImN_Z01_1", 5), w("ImN_Z01_1", 6), w("ImN_Z01_1", 7)},
        {w("ImT_Z01_1", 18), w("ImN_Z01_1", 24), w("ImN_Z01_1", 26), w("ImT_Z01_1", 19), w("ImN_Z01_1", 29)},
        {w("ImT_Z01_1", 12), w("ImN_Z01_1", 18), w("ImN_Z01_1", 19)},
    };
    for (const auto &row : rows)
        EXPECT_EQ(test::OffTheRowOf(f, row), "") << row.front()->objectName().toStdString();
    EXPECT_EQ(f->binder().widget({U("MsgPanel_Z01_1"), 6}), f->binder().caption({U("ImT_Z01_1"), 8}));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes);
        f->tool(U("ID_クリア"))->trigger();
    }
    EXPECT_EQ(f->binder().caption({U("ImT_Z01_1"), 8})->text(), U("土地の種別"));
    EXPECT_TRUE(f->binder().caption({U("ImT_Z01_1"), 8})->isVisible());
    f->close();
}

// Every clear of the card, the one of a load included, puts the cost grids' active cell back to their corner.
TEST_F(SI_Z01Test, AClearTakesTheCostGridsBackToTheirCorner) {
    store(kCase);
    SI_Z01 *f = open({U("SI_MENU1")});
    f->show();
    const auto moveAway = [&] {
        for (int g = 0; g < 3; ++g)
            f->costGrid(g)->SetActiveCell(2, 5);
    };
    const auto atCorner = [&] {
        for (int g = 0; g < 3; ++g)
            if (f->costGrid(g)->ActiveCol() != 0 || f->costGrid(g)->ActiveRow() != 0)
                return false;
        return true;
    };
    EXPECT_TRUE(atCorner()); // the card is cleared as the screen opens
    moveAway();
    test::TypeInto(in(f, "ImT_Z01_1", 0), kCase.kanri1);
    test::TypeInto(in(f, "ImN_Z01_1", 0), U("1"));
    test::PressEnter(in(f, "ImN_Z01_1", 0));
    ASSERT_EQ(in(f, "ImT_Z01_1", 6)->text(), U("一丁目"));
    EXPECT_TRUE(atCorner());

    moveAway();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("画面をクリアしても良いですか？"));
        f->tool(U("ID_クリア"))->trigger();
    }
    EXPECT_TRUE(atCorner());
    // The focus coming back to a grid (the box closed) leaves its corner and opens no list.
    QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(f->costSpread(0), &back);
    EXPECT_TRUE(atCorner());
    EXPECT_FALSE(f->costSpread(0)->selectionModel()->hasSelection()); // no cell stays marked

    // はい to a key without a case keeps the card as it is, the grids' places too.
    moveAway();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("のデータは存在しません！"));
        test::TypeInto(in(f, "ImT_Z01_1", 0), U("新"));
        test::TypeInto(in(f, "ImN_Z01_1", 0), U("2"));
        test::PressEnter(in(f, "ImN_Z01_1", 0));
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(f->costGrid(0)->ActiveRow(), 5);
    f->close();
}

// Each dialog tool opens its screen with its mode, modally, named by this card, and reads the sibling
// system's layout only while the dialog is open: 固定ﾌｧｲﾙ復元 is the disc restore, not the Zip read.
TEST_F(SI_Z01Test, DialogToolsOpenTheirScreensWithTheirModes) {
    store(kCase);
    ScreenKeys(QStringLiteral("SI_Z01")) = {{U("管理１"), kCase.kanri1}, {U("管理２"), kCase.kanri2}};
    SetScreenCheck([](const QString &) { return true; });
    SI_Z01 *f = open({U("SI_MENU1")});
    struct Tool {
        const char *id, *screen;
        int mode, format;
    };
    std::vector<Tool> tools = {
        {"ID_データ授受", "SI_WizCRD", 6, 0},
        {"ID_データ授受調査", "SI_WizCRD", 3, 0},
        {"ID_データ授受公示", "SI_WizCRD", 2, 0},
    };
    for (const test::RestoreToolCase &r : test::kRestoreToolCases)
        tools.push_back({r.id, r.screen, r.mode, r.caseFileFormat});
    for (const Tool &t : tools) {
        SCOPED_TRACE(t.id);
        gszCallerName().clear();
        const std::vector<test::OpenedDialog> dialogs = test::TriggerRecordingDialogs(f->tool(U(t.id)));
        ASSERT_EQ(dialogs.size(), 1u);
        const ScreenOpenRequest &r = dialogs[0].request;
        EXPECT_EQ(r.screen, U(t.screen));
        EXPECT_EQ(r.args.last().toInt(), t.mode);
        if (QLatin1String(t.screen) == QLatin1String("SI_WizCRD"))
            EXPECT_EQ(r.args.first(), U("造成"));
        EXPECT_TRUE(r.modal);
        EXPECT_EQ(dialogs[0].caseFileFormat, t.format);
        EXPECT_EQ(caseStore().giCaseFileFormat, 0);
        EXPECT_EQ(gszCallerName(), U("SI_Z01"));
    }
    f->close();
}

// 比準計算 saves the case, hands the comparison screen the card and its key, and hides the card, which reloads
// the case from its file when it is shown again.
TEST_F(SI_Z01Test, ComparisonCalculationSavesHidesAndReloadsLater) {
    store(kCase);
    ScreenKeys(QStringLiteral("SI_Z01")) = {{U("管理１"), kCase.kanri1}, {U("管理２"), kCase.kanri2}};
    SetScreenCheck([](const QString &) { return true; });
    SI_Z01 *f = open({U("SI_MENU1")});
    f->show();
    test::TypeInto(in(f, "ImT_Z01_1", 7), U("緑団地"));
    std::vector<test::OpenedDialog> dialogs;
    const ScreenOpener previous = SetScreenOpener([&](const ScreenOpenRequest &r) {
        dialogs.push_back({r, 0});
        return true;
    });
    f->cardButton({U("SSCmdHjn_Z01_5"), 0})->click();
    SetScreenOpener(previous);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].request.args.value(1), kCase.kanri1);
    EXPECT_EQ(dialogs[0].request.args.value(2).toDouble(), kCase.kanri2);
    EXPECT_TRUE(f->isHidden());
    EXPECT_EQ(developmentCardSession().cardState, 1);
    EXPECT_EQ(stored(kCase).text("ImT_Z01_1", 7), U("緑団地"));

    // The comparison screen changed the stored case meanwhile: the card shows it again.
    CardBuffer changed = stored(kCase);
    changed.setText("ImT_Z01_1", 7, U("青団地"));
    ASSERT_EQ(SaveCaseCard(z01Path, DevelopmentCardKind(), kCase, changed), CaseSaveResult::Saved);
    f->show();
    f->ZpfRe_Disp();
    EXPECT_EQ(in(f, "ImT_Z01_1", 7)->text(), U("青団地"));
    EXPECT_EQ(developmentCardSession().cardState, 0);
    f->close();
}

TEST_F(SI_Z01Test, ClosingWithoutACallerFollowsTheReturnCode) {
    struct Case {
        int returnScreen;
        qint16 menuScreen;
        QStringList opened;
        int menu;
    } cases[] = {
        {15, 9, {U("SI_07")}, 0},
        {21, 9, {}, 0},
        {0, 105, {U("SI_08")}, 0},
        {0, 9, {}, 1},
    };
    for (const Case &c : cases) {
        opened.clear();
        menuShown = 0;
        menuContext().giReturnScreen = c.returnScreen;
        menuContext().giMenuScreenNo = c.menuScreen;
        open({})->close();
        EXPECT_EQ(opened, c.opened) << c.returnScreen << " " << c.menuScreen;
        EXPECT_EQ(menuShown, c.menu) << c.returnScreen << " " << c.menuScreen;
    }
}

// After 保存 the focus goes back to the key box: scrolled down to the grids, the card brings the box back into
// sight, and its list opens beside it rather than over the card's top.
TEST_F(SI_Z01Test, SavingWhileScrolledDownBringsTheKeyBoxBackBesideItsList) {
    store(kCase);
    ScreenKeys(QStringLiteral("SI_Z01")) = {{U("管理１"), kCase.kanri1}, {U("管理２"), kCase.kanri2}};
    SI_Z01 *f = open({U("SI_MENU1")});
    f->resize(1280, 700);
    f->show();
    QCoreApplication::processEvents();
    QLineEdit *key = in(f, "ImT_Z01_1", 0);
    ASSERT_EQ(key->text(), kCase.kanri1);
    QScrollArea *area = nullptr;
    for (QWidget *p = key->parentWidget(); p && !area; p = p->parentWidget())
        area = qobject_cast<QScrollArea *>(p);
    ASSERT_TRUE(area);
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    ASSERT_TRUE(key->visibleRegion().isEmpty());
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes).answer(vbYes).answer(vbOK);
        f->tool(U("ID_保存"))->trigger();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(stored(kCase).text("ImT_Z01_1", 6), U("一丁目"));
    EXPECT_EQ(f->focusWidget(), key);
    EXPECT_FALSE(key->visibleRegion().isEmpty());
    ASSERT_TRUE(f->listBox()->isVisible());
    test::ExpectOwnListClearOf(f->listBox(), key);
    f->close();
}

} // namespace
} // namespace doza
