#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTextCursor>
#include <functional>
#include <gtest/gtest.h>

#include "appraisal/bulk/ui/SI_ALL.h"
#include "approach/ui/ApproachScreenFixture.h"
#include "common/SettingsRecord.h"
#include "common/IniFiles.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "controls/WindowPos.h"
#include "platform/ini/PrivateProfile.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/output/RecordingSink.h"
#include "shell/ScreenSwitcher.h"
#include "storage/ComparisonTableDbs.h"
#include "storage/CostApproachDb.h"
#include "storage/DeterminationDbs.h"
#include "storage/RegisterDb.h"
#include "storage/SalesComparisonDb.h"
#include "support/RecordedPages.h"

namespace doza {
namespace {

class SI_ALLTest : public test::ApproachScreenFixture<> {
protected:
    void SetUp() override {
        ApproachScreenFixture::SetUp();
        RegisterFormFactory(QStringLiteral("SI_MENU1"), [this] {
            m_calls << QStringLiteral("menu");
            return new QWidget;
        });
    }
    // Parents A (child A-1, listed only under group evaluation), B and C.
    void addLots() override {
        addParent(lot("A"), 1);
        addChild(lot("A", 1), lot("A"), 1);
        addParent(lot("B"), 2);
        addParent(lot("C"), 3);
    }
    void TearDown() override {
        SetBulkPrintCommand({});
        ApproachScreenFixture::TearDown();
    }
    SI_ALL *open(const QString &lotNo = QString(), double no1 = 0) {
        auto *f = new SI_ALL;
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->Disp(lotNo, no1, 0, 0, 0);
        return f;
    }
    static QString shown(SI_ALL *f) { return f->ImText1_0->text() + QLatin1Char('/') + f->ImNumber1[0]->text(); }
};

TEST_F(SI_ALLTest, OpensOnTheFirstLotOrTheGivenOneAndWalksTheList) {
    put("SI_09.MDB", CreateDb_SI_09, lot("B"), {{"標準価格", 120000}});
    put(RegisterDbFileName(7), CreateRegister, lot("A"), {{"担当鑑定士", "山田"}, {"用途区分№", 3}});
    SI_ALL *f = open();
    EXPECT_EQ(f->fieldBoxes.at("ImTxt02(0)")->text(), "山田");
    EXPECT_EQ(f->Label5_1->text(), "3");
    EXPECT_EQ(shown(f), "A/0");
    EXPECT_EQ(f->lotList().ActiveRow(), 1);
    EXPECT_EQ(f->panel().loadedRow(), 1);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "最初のデータです。");
        f->SSCommand1[1]->click();
        boxes.answer(vbOK, "先頭の宅地です。");
        f->SSCommand1[0]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    f->SSCommand1[2]->click();
    EXPECT_EQ(shown(f), "B/0");
    EXPECT_EQ(f->lotList().ActiveRow(), 2);
    EXPECT_EQ(f->view().cell("vaSpread2(0)", 4, 2), "120,000");
    f->SSCommand1[3]->click(); // the last lot
    const int last = f->lotList().MaxRows();
    EXPECT_EQ(f->lotList().ActiveRow(), last);
    EXPECT_EQ(shown(f), "C/0");
    EXPECT_EQ(f->view().cell("vaSpread2(0)", 4, 2), "");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "最後のデータです。");
        f->tool("ID_次の宅地")->trigger();
        boxes.answer(vbOK, "最後の宅地です。");
        f->SSCommand1[3]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    f->SSCommand1[0]->click();
    EXPECT_EQ(shown(f), "A/0");
    f->close();
    EXPECT_EQ(m_calls, QStringList{"menu"});

    SI_ALL *g = open("B");
    EXPECT_EQ(shown(g), "B/0");
    EXPECT_EQ(g->lotList().ActiveRow(), 2);
    EXPECT_EQ(g->panel().loadedRow(), 2);
    g->close();
}

TEST_F(SI_ALLTest, TicksTabsAndPrintHook) {
    SI_ALL *f = open();
    const int rows = f->lotList().MaxRows();
    ASSERT_EQ(rows, 3);
    f->ToggleLotTick(1, 2);
    EXPECT_EQ(f->lotList().GetText(1, 2), "1");
    f->ToggleLotTick(1, 2);
    EXPECT_EQ(f->lotList().GetText(1, 2), "0");
    f->ToggleLotTick(2, 3); // another column does nothing
    EXPECT_NE(f->lotList().GetText(1, 3), "1");
    f->tool("ID_全ON")->trigger();
    for (int r = 1; r <= rows; ++r)
        EXPECT_EQ(f->lotList().GetText(1, r), "1") << r;
    f->tool("ID_全OFF")->trigger();
    for (int r = 1; r <= rows; ++r)
        EXPECT_EQ(f->lotList().GetText(1, r), "0") << r;

    int printed = 0;
    SetBulkPrintCommand([&](SI_ALL &s) {
        ++printed;
        EXPECT_EQ(s.BulkPrintMode, 1);
        EXPECT_EQ(s.view().field("ImText1(0)"), "A");
    });
    f->SSCommand1[6]->click();
    f->tool("ID_印刷")->trigger();
    EXPECT_EQ(printed, 2);

    // Its own tab stays; another tab leaves for that screen on the lot without the menu.
    f->MenuTab[7]->click();
    EXPECT_TRUE(m_opened.isEmpty());
    f->MenuTab[4]->click();
    EXPECT_EQ(m_opened, QStringList{"SI_09"});
    EXPECT_EQ(m_openedArgs.value(0).toList().value(0).toString(), "A");
    EXPECT_TRUE(m_calls.isEmpty());
}

// Without a replacement the print command puts one page per ticked lot on the preview and shows the lot of
// before again.
TEST_F(SI_ALLTest, PrintCommandPrintsEveryTickedLot) {
    gtSettings().SummaryStyleNo = 6;
    test::StartRecordingPages();
    SI_ALL *f = open();
    f->ToggleLotTick(1, 2);
    f->ToggleLotTick(1, 3);
    f->tool("ID_印刷")->trigger();
    const std::vector<ReportPage> pages = test::TakeRecordedPages();
    ASSERT_EQ(pages.size(), 2u);
    const char *lots[] = {"B", "C"};
    for (size_t i = 0; i < pages.size(); ++i) {
        EXPECT_TRUE(pages[i].path().endsWith("/SI_ALL_1.crf"));
        EXPECT_EQ(test::FieldText(pages[i], "宅地1"), lots[i]);
    }
    EXPECT_EQ(shown(f), "A/0");
    EXPECT_EQ(f->panel().loadedRow(), 1);
    test::StopRecordingPages();
}

// The previous-lot tool on the first row stays there with its message; the bureau style offers no factor tab;
// closing keeps the lot pane's height under the form's name.
TEST_F(SI_ALLTest, FirstRowToolBureauStyleAndTheStoredPaneHeight) {
    gtSettings().SummaryStyleNo = 3;
    {
        auto *loaded = new SI_ALL;
        loaded->setAttribute(Qt::WA_DeleteOnClose);
        EXPECT_FALSE(loaded->MenuTab[5]->isEnabled());
        EXPECT_TRUE(loaded->MenuTab[4]->isEnabled());
        loaded->close();
        flushDeletes();
    }
    gtSettings().SummaryStyleNo = 6;
    SI_ALL *f = open();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "最初のデータです。");
        f->tool("ID_前の宅地")->trigger();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(f->lotList().ActiveRow(), 1);
    // A click of the mouse on a lot's 印 turns it on, a second one off.
    const auto click = [&](int col, int row) {
        const QRect rect = f->ssHyotaku->visualRect(f->lotList().index(row - 1, col - 1));
        QWidget *w = f->ssHyotaku->viewport();
        const QPoint pos = rect.center();
        QMouseEvent press(QEvent::MouseButtonPress, pos, w->mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(w, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, pos, w->mapToGlobal(pos), Qt::LeftButton, Qt::NoButton, {});
        QApplication::sendEvent(w, &release);
        QApplication::processEvents();
    };
    click(1, 2);
    EXPECT_EQ(f->lotList().GetText(1, 2), "1");
    click(1, 2);
    EXPECT_EQ(f->lotList().GetText(1, 2), "0");
    f->close();
    EXPECT_FALSE(GetPrivateProfileString("SI_ALL", "SptPanesWidth:SSSplitter1:0", QString(), 255, WindowPosFile()).isEmpty());
}

// Leaving by a tab hands the lot list to the next screen unless the screens are kept in memory.
TEST_F(SI_ALLTest, ATabHandsTheLotListOverOnlyWhenScreensAreNotKept) {
    for (const char *cache : {"0", "1"}) {
        WriteIni("SI_MENU1", "cache", QString(), cache);
        m_opened.clear();
        m_openedArgs.clear();
        SI_ALL *f = open("B");
        f->ToggleLotTick(1, 1); // a mark only this screen's list has
        f->MenuTab[2]->click();
        flushDeletes();
        ASSERT_EQ(m_opened, QStringList({"SI_07"})) << cache;
        EXPECT_TRUE(m_calls.isEmpty()); // no main menu on the way
        const QVariantList args = m_openedArgs[0].toList();
        EXPECT_EQ(args.value(0).toString(), "B");
        SI_ALL *next = new SI_ALL;
        next->setAttribute(Qt::WA_DeleteOnClose);
        next->Disp(args.value(0).toString(), args.value(1).toDouble(), args.value(2).toDouble(), args.value(3).toInt(),
                   args.value(4).toInt());
        EXPECT_EQ(next->lotList().GetText(1, 1), cache == QString("0") ? "1" : "") << cache;
        next->close();
        flushDeletes();
        m_calls.clear();
    }
}

TEST_F(SI_ALLTest, CorrectionButtonFollowsTheSettings) {
    m_available << "SI_HOSEI";
    struct Case {
        qint16 noAreaList, style;
        bool visible;
    } cases[] = {{0, 6, true}, {1, 6, false}, {0, 7, false}};
    for (const Case &c : cases) {
        gtSettings().SalesNoAreaList = c.noAreaList;
        gtSettings().SummaryStyleNo = c.style;
        auto *f = new SI_ALL;
        f->setAttribute(Qt::WA_DeleteOnClose);
        EXPECT_EQ(f->tool("ID_地域格差補正")->isVisible(), c.visible) << c.noAreaList << c.style;
        EXPECT_EQ(f->SSCommand1[7]->isVisibleTo(f), c.visible);
        f->close();
        flushDeletes();
    }
    gtSettings().SalesNoAreaList = 0;
    gtSettings().SummaryStyleNo = 6;
    SI_ALL *f = open();
    f->SSCommand1[7]->click();
    ASSERT_EQ(m_opened, QStringList{"SI_HOSEI"});
    EXPECT_EQ(m_openedArgs.value(0).toList().value(0).value<QObject *>(), f);
    EXPECT_TRUE(m_openedArgs.value(0).toList().value(2).toBool()); // A has no parent
    // A child's row (column 13 holds its parent) opens it as a child.
    f->lotList().SetText(13, 1, "A");
    f->tool("ID_地域格差補正")->trigger();
    EXPECT_FALSE(m_openedArgs.value(1).toList().value(2).toBool());
}

// The factory's form, closed, is opened again as a new one would open: the first lot, no ticks, the tabs and
// the meter as built, the list unscrolled, and what the files hold now.
TEST_F(SI_ALLTest, AFormOpenedAgainStartsOverOnTheFilesAsTheyAreNow) {
    put(RegisterDbFileName(7), CreateRegister, lot("A"), {{"担当鑑定士", "山田"}});
    QPointer<SI_ALL> f = SI_ALL::NewOrKept();
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->Disp();
    f->ToggleLotTick(1, 2);
    f->SSCommand1[3]->click();
    ASSERT_EQ(shown(f), "C/0");
    f->CSMeter1->setMaximum(7);
    f->CSMeter1->setValue(5);
    f->MenuTab[2]->setStyleSheet("color: red");
    f->tool("ID_戻る")->trigger();
    flushDeletes();
    ASSERT_TRUE(f) << "closed, the factory's form is kept";
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("SI_ALL")));

    put(RegisterDbFileName(7), CreateRegister, lot("A"), {{"担当鑑定士", "佐藤"}});
    SI_ALL *g = SI_ALL::NewOrKept();
    EXPECT_EQ(g, f.data());
    g->setAttribute(Qt::WA_DeleteOnClose);
    g->Disp();
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(shown(g), "A/0");
    EXPECT_EQ(g->fieldBoxes.at("ImTxt02(0)")->text(), "佐藤");
    EXPECT_EQ(g->lotList().ActiveRow(), 1);
    EXPECT_EQ(g->panel().loadedRow(), 1);
    for (int r = 1; r <= g->lotList().MaxRows(); ++r)
        EXPECT_NE(g->lotList().GetText(1, r), "1") << r;
    EXPECT_EQ(g->CSMeter1->value(), 0);
    EXPECT_EQ(g->CSMeter1->maximum(), 100);
    EXPECT_TRUE(g->MenuTab[2]->styleSheet().isEmpty());
    EXPECT_TRUE(g->returnToMenu());
    EXPECT_EQ(g->SSScroll1->verticalScrollBar()->value(), 0);
    // A move shows the new lot's rows.
    g->SSCommand1[2]->click();
    EXPECT_EQ(shown(g), "B/0");
    EXPECT_EQ(g->fieldBoxes.at("ImTxt02(0)")->text(), "");

    // An open form is never handed out twice.
    SI_ALL *other = SI_ALL::NewOrKept();
    EXPECT_NE(other, g);
    delete other;
    g->close();
    EXPECT_EQ(m_calls, (QStringList{"menu", "menu"}));
    delete f.data();
}

// In the main window the kept form leaves its closed window frame and opens again in a frame of its own.
// At 1280×1024 the lot list opens showing rows, and no drag of the splitter closes it.
TEST_F(SI_ALLTest, TheLotListOpensWithRowsToSeeAndStaysOpen) {
    auto *main = new MainWindow;
    main->resize(1280, 1024);
    main->show();
    SI_ALL *f = SI_ALL::NewOrKept();
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->Disp();
    QApplication::processEvents();
    const auto rowsShown = [f] {
        return f->ssHyotaku->viewport()->height() / f->ssHyotaku->verticalHeader()->defaultSectionSize();
    };
    EXPECT_GE(rowsShown(), 3);
    f->SSSplitter1->setSizes({0, f->SSSplitter1->height()});
    QApplication::processEvents();
    EXPECT_GE(rowsShown(), 3);
    delete main;
    flushDeletes();
}

TEST_F(SI_ALLTest, AKeptFormLeavesItsWindowFrameAndOpensInANewOne) {
    auto *main = new MainWindow;
    main->show();
    QPointer<SI_ALL> f = SI_ALL::NewOrKept();
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->Disp();
    QPointer<QWidget> frame = FormFrame(f);
    ASSERT_NE(frame.data(), f.data());
    f->tool("ID_戻る")->trigger();
    flushDeletes();
    ASSERT_TRUE(f);
    EXPECT_FALSE(frame);
    EXPECT_EQ(f->parentWidget(), nullptr);
    SI_ALL *g = SI_ALL::NewOrKept();
    ASSERT_EQ(g, f.data());
    g->setAttribute(Qt::WA_DeleteOnClose);
    g->Disp();
    EXPECT_NE(FormFrame(g), static_cast<QWidget *>(g));
    EXPECT_TRUE(FormFrame(g)->isVisible());
    EXPECT_EQ(shown(g), "A/0");
    // The main window going takes the open form with it.
    delete main;
    flushDeletes();
    EXPECT_FALSE(f);
}

// The first lot shows before the rest of the list is listed; whatever needs the list lists it first, and the
// event loop lists it otherwise.
TEST_F(SI_ALLTest, TheFirstLotShowsAtOnceAndTheListFollows) {
    put(RegisterDbFileName(7), CreateRegister, lot("A"), {{"担当鑑定士", "山田"}, {"所在地番", "東町1"}});
    put(RegisterDbFileName(7), CreateRegister, lot("C"), {{"担当鑑定士", "佐藤"}, {"所在地番", "東町3"}});
    const struct Road {
        const char *name;
        std::function<void(SI_ALL *)> act;
        QString shown;
    } roads[] = {
        {"the last lot", [](SI_ALL *f) { f->SSCommand1[3]->click(); }, "C/0"},
        {"the next lot", [](SI_ALL *f) { f->tool("ID_次の宅地")->trigger(); }, "B/0"},
        {"a click on a row",
         [](SI_ALL *f) { qobject_cast<GridModel *>(f->ssHyotaku->model())->SetActiveCellFromView(2, 3); }, "C/0"},
        {"every tick on", [](SI_ALL *f) { f->tool("ID_全ON")->trigger(); }, "A/0"},
        {"the event loop", [](SI_ALL *) {}, "A/0"},
    };
    for (const Road &r : roads) {
        SCOPED_TRACE(r.name);
        SI_ALL *f = open();
        EXPECT_EQ(shown(f), "A/0");
        EXPECT_EQ(f->fieldBoxes.at("ImTxt02(0)")->text(), "山田");
        EXPECT_TRUE(f->listingLots());
        r.act(f);
        QApplication::processEvents();
        EXPECT_FALSE(f->listingLots());
        EXPECT_EQ(shown(f), r.shown);
        const GridModel &list = f->lotList();
        ASSERT_EQ(list.MaxRows(), 3);
        for (int row = 1; row <= 3; ++row)
            EXPECT_EQ(list.GetText(2, row), QStringList({"A", "B", "C"})[row - 1]);
        EXPECT_EQ(list.GetText(9, 3), "東町3");
        if (QString(r.name) == "every tick on")
            for (int row = 1; row <= 3; ++row)
                EXPECT_EQ(list.GetText(1, row), "1") << row;
        f->close();
    }
}

// The first lot's correction records (which the panel does not show) are in the correction grid before anything
// that reads it or follows the open runs; a lot loaded after them leaves what its own records do not hold.
TEST_F(SI_ALLTest, TheFirstLotsCorrectionRecordsComeInBeforeAnythingFollows) {
    put("SI_05.MDB", CreateDb_SI_05, lot("A"), {{"比準価格", 125000}, {"管理1", "T"}, {"取引価格1", 150000}});
    const struct Road {
        const char *name;
        std::function<void(SI_ALL *)> act;
    } roads[] = {
        {"the event loop", [](SI_ALL *) { QApplication::processEvents(); }},
        {"the correction screen's read", [](SI_ALL *f) { f->approachScreen(); }},
        {"the next lot", [](SI_ALL *f) { f->SSCommand1[2]->click(); }},
        {"closing", [](SI_ALL *f) { f->close(); }},
    };
    for (const Road &r : roads) {
        SCOPED_TRACE(r.name);
        ResetApproachContext();
        QPointer<SI_ALL> f = open();
        ASSERT_EQ(shown(f), "A/0");
        r.act(f);
        const CorrectionScreen &hosei = CurrentCorrection();
        EXPECT_EQ(hosei.controls.number("ImNumber1", 0), 125000);
        const GridModel &cases = hosei.cases[CorrectionScreen::kSalesList];
        // B has no sales record: the list is cleared for it, A's price stays where no record of B replaces it.
        const bool movedOn = QString(r.name) == "the next lot";
        EXPECT_EQ(cases.GetText(1, 1), movedOn ? "" : "T");
        EXPECT_EQ(cases.GetText(3, 1), movedOn ? "" : "150000");
        if (QString(r.name) != "closing")
            f->close();
        flushDeletes();
    }
}

// A correction grid whose layout tells the user the comparison table is missing tells it while the first lot
// opens, as every load does; the lot's correction records still come in.
TEST_F(SI_ALLTest, AMissingComparisonTableIsToldWhileTheFirstLotOpens) {
    workFile().gszWorkPath = LotWorkFolder();
    CreateDb_SI_YOU_4(LotFilePath("SI_YOU_4.MDB"));
    put("SI_05.MDB", CreateDb_SI_05, lot("A"), {{"比準価格", 125000}});
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "対象のファイルが存在しません！");
    SI_ALL *f = open();
    EXPECT_TRUE(boxes.allAnswered());
    QApplication::processEvents();
    EXPECT_EQ(CurrentCorrection().controls.number("ImNumber1", 0), 125000);
    EXPECT_EQ(boxes.calls().size(), 1u);
    f->close();
}

// An open without a lot steps from the empty key as the tree walk does: past a parent that holds the empty key.
TEST_F(SI_ALLTest, AnOpenWithoutALotStepsPastAParentHoldingTheEmptyKey) {
    addParent(lot(""), 0);
    SI_ALL *f = open();
    EXPECT_EQ(shown(f), "A/0");
    EXPECT_EQ(f->lotList().ActiveRow(), 1);
    EXPECT_EQ(f->lotList().GetText(2, 1), "");
    f->close();
}

// The cost approach's reason box shows each lot's text from its start, whatever the last open left in it, also
// when the text is the one it holds.
TEST_F(SI_ALLTest, TheCostReasonBoxShowsEachLotsTextFromItsStart) {
    put("SI_07.MDB", CreateDb_SI_07, lot("A"), {{"算定方法", 3}, {"理由", "造成事例なし\n二行目"}});
    put("SI_07.MDB", CreateDb_SI_07, lot("C"), {{"算定方法", 3}, {"理由", "別の理由"}});
    QPointer<SI_ALL> f = SI_ALL::NewOrKept();
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->Disp();
    const auto fromItsStart = [](SI_ALL *form, const QString &text) {
        const QTextCursor cursor = form->ImTxt07_0->textCursor();
        EXPECT_EQ(form->ImTxt07_0->toPlainText(), text);
        EXPECT_FALSE(cursor.hasSelection());
        EXPECT_EQ(cursor.position(), 0);
    };
    fromItsStart(f, "造成事例なし\n二行目");
    f->ImTxt07_0->selectAll();
    f->tool("ID_戻る")->trigger();
    flushDeletes();
    ASSERT_TRUE(f);

    SI_ALL *g = SI_ALL::NewOrKept();
    ASSERT_EQ(g, f.data());
    g->setAttribute(Qt::WA_DeleteOnClose);
    g->Disp();
    fromItsStart(g, "造成事例なし\n二行目");
    g->ImTxt07_0->selectAll();
    g->SSCommand1[2]->click(); // B has no cost row
    fromItsStart(g, "");
    g->SSCommand1[2]->click();
    fromItsStart(g, "別の理由");
    g->close();
    delete f.data();
}

} // namespace
} // namespace doza
