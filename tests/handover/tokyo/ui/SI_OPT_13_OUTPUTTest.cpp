/*
 * Opens the Tokyo text-output screen on freshly made work databases and drives its buttons, tools
 * and grids as a user would. The fixture replaces the hooks for the file dialog, the main menu and
 * the lot recomputation with lambdas that record into its members. A test stores its points first,
 * because the display reads them, then opens the screen and compares grids, labels and written
 * files. Boxes can come up during the display itself, so a test that expects one installs its box
 * handler before opening.
 */
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <functional>
#include <gtest/gtest.h>
#include <QScrollBar>
#include <memory>

#include "chain/LotRecalc.h"
#include "../output/TokyoOutputWorkFile.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "controls/PagePrinter.h"
#include "grid/ui/SpreadWidget.h"
#include "handover/tokyo/ui/SI_OPT_13_OUTPUT.h"
#include "lots/LotRecompute.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "shell/ui/MainMenu.h"
#include "support/LayoutCheck.h"

namespace doza {
namespace si_opt_13_output_test {

class SI_OPT_13_OUTPUTTest : public test::TokyoOutputWorkFile {
protected:
    void SetUp() override {
        TokyoOutputWorkFile::SetUp();
        MakeOutputFiles();
        // An empty answer plays the cancelled dialog. The request is recorded either way, so an
        // empty requests list proves that no dialog was asked for at all.
        m_dialogs = SetFileDialogHandler([this](const FileDialogRequest &r) -> std::optional<QString> {
            requests.push_back(r);
            if (answer.isEmpty())
                return std::nullopt;
            return answer;
        });
        // Taken after the base SetUp, so m_menu holds whatever hook the base left; TearDown puts
        // that one back before the base undoes its own.
        m_menu = SetMainMenuShower([this] { ++menuShown; });
        // No calculation runs here: the stub notes the second lot number and reports success. A
        // test that needs a failure installs its own stub over this one.
        SetLotRecompute([this](const LotKey &key, int) {
            recomputed << key.lotNo2;
            return true;
        });
    }
    void TearDown() override {
        // Forms go while the recording hooks still stand, since leaving the screen can call the
        // main menu hook. The lambdas hold this, so all three must be replaced before the fixture
        // dies.
        UnloadAllForms();
        form.reset();
        InstallCheckChain(); // the chain every other test runs with
        SetMainMenuShower(m_menu);
        SetFileDialogHandler(m_dialogs);
        TokyoOutputWorkFile::TearDown();
    }
    SI_OPT_13_OUTPUT &open() {
        // The member is set before Disp(), so a box handler running during the display can already
        // reach form->LblMsg. The returned reference lasts until form is reset or open() is called
        // again.
        form = std::make_unique<SI_OPT_13_OUTPUT>();
        form->Disp();
        return *form;
    }
    // Two grid columns precede the format columns, so format column 14 is read from grid column
    // 16. Rows count from 1, and the screen must be open.
    QString cell(int formatCol, int row) { return form->outputGrid.GetText(formatCol + 2, row); }
    bool tick(int row) { return form->outputGrid.GetText(2, row) == u"1"; }

    std::unique_ptr<SI_OPT_13_OUTPUT> form;
    std::vector<FileDialogRequest> requests;
    QString answer;
    QList<double> recomputed;
    int menuShown = 0;

private:
    FileDialogHandler m_dialogs;
    MainMenuShower m_menu;
};

TEST_F(SI_OPT_13_OUTPUTTest, OpensFilledCheckedAndWritesTheTickedRows) {
    // Rows 1 and 4 carry no additional-appraisal flag, row 2 carries 1 and row 3 carries 2, which
    // gives each selection below its own pattern of ticks.
    AddPoint(U("千代田"), 1, 1, 1, 4, {{U("評価員番号"), 7}});
    AddPoint(U("千代田"), 1, 1, 2, 1, {{U("追加鑑定フラグ"), 1}});
    AddPoint(U("千代田"), 1, 1, 3, 2, {{U("追加鑑定フラグ"), 2}});
    AddPoint(U("千代田"), 1, 1, 4, 1);
    // The published points have no rows in the correction list: the notice follows the display.
    MsgBoxResponder notice;
    notice.answer(vbOK, U("公示地・基準地にて、変更された情報があります。"));
    SI_OPT_13_OUTPUT &w = open();
    EXPECT_TRUE(notice.allAnswered());
    EXPECT_TRUE(w.pr_PointMissing);
    EXPECT_EQ(w.windowTitle(), U("東京都仕様-共通フォーマット"));
    EXPECT_EQ(w.ImText1[0]->text(), U("東京　花子")); // trailing blanks removed
    EXPECT_EQ(w.ImText1[1]->text(), U("令和"));
    EXPECT_EQ(w.ImNumber1[1]->text(), U("101"));
    EXPECT_EQ(w.ImNumber1[2]->text(), U("7")); // the first point's appraiser replaces the title's
    ASSERT_EQ(w.outputGrid.MaxRows(), 4);
    // The whole list is compared, so a lot recomputed twice or out of order fails as surely as one
    // left out.
    EXPECT_EQ(recomputed, QList<double>({1, 2, 3, 4}));
    EXPECT_EQ(cell(14, 1), U("00"));
    EXPECT_TRUE(w.outputGrid.ColHidden(1));
    EXPECT_EQ(w.outputGrid.ColsFrozen(), 7);
    EXPECT_FALSE(w.LblMsg->isVisible());
    EXPECT_TRUE(QFile::exists(work() + "TempTokyo.mdb"));

    // The check ran at once on the appraisal lot's empty coded columns and opened the list.
    const int findings = w.checkGrid.MaxRows();
    EXPECT_GT(findings, 0);
    EXPECT_EQ(w.ImNumber1[3]->text(), QString::number(findings));
    EXPECT_TRUE(w.CheckListOpen());
    EXPECT_NEAR(w.SSSplitter1->sizes()[1], w.height() / 4, 1); // a quarter of the form, not of the splitter
    // Column 5 of a finding holds the grid column it concerns. The double click on row 1 must go
    // there, while the label shows the format column, two less.
    const int col = int(w.checkGrid.GetText(5, 1).toDouble());
    w.CheckListDblClick(3, 1);
    EXPECT_EQ(w.outputGrid.ActiveCol(), col);
    EXPECT_EQ(w.Label3->text(), QStringLiteral("(%1 , 1)").arg(col - 2));

    // Jumps: 790 is the last format column, 791 lies outside.
    w.imNumber2->setText("790");
    w.Command1[3]->click();
    EXPECT_EQ(w.outputGrid.ActiveCol(), 792);
    w.imNumber2->setText("791");
    w.Command1[3]->click();
    // 790 led to grid column 790 + 2 = 792. 791 would need 793, so the jump is refused and the
    // active cell stays where it was.
    EXPECT_EQ(w.outputGrid.ActiveCol(), 792);

    // Selections by the additional-appraisal flag.
    w.tool(U("ID_鑑定ON"))->trigger();
    EXPECT_TRUE(tick(1) && !tick(2) && !tick(3) && tick(4));
    w.tool(U("ID_一回目追加ON"))->trigger();
    // A selection replaces the one before it: rows 1 and 4 lose their ticks here instead of
    // keeping them beside row 2.
    EXPECT_TRUE(!tick(1) && tick(2) && !tick(3) && !tick(4));
    w.tool(U("ID_二回目追加ON"))->trigger();
    EXPECT_TRUE(!tick(1) && !tick(2) && tick(3) && !tick(4));
    w.tool(U("ID_全OFF"))->trigger();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("出力したいデータの印欄に、チェックを入れてください。"));
        w.Command1[2]->click();
        EXPECT_TRUE(boxes.allAnswered());
        // With nothing ticked the write stops at the box, before any file name is requested.
        EXPECT_TRUE(requests.empty());
    }
    w.tool(U("ID_全ON"))->trigger();
    answer = path("TKH.txt");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("TXT出力が完了しました。"));
        w.Command1[2]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    ASSERT_EQ(requests.size(), 1u);
    // The proposed name carries the appraiser number shown on the screen, 7, padded to four
    // digits.
    EXPECT_TRUE(requests[0].fileName.startsWith(U("TKH0007_")));
    EXPECT_TRUE(requests[0].filter.contains(U("テキスト ファイル (*.txt)")));
    const QByteArray bytes = readFile("TKH.txt");
    // Four ticked rows give four line ends, and the next check finds the first point at the very
    // start, so there is no heading line.
    ASSERT_EQ(bytes.count("\r\n"), 4);
    // Compared as CP932 bytes, the encoding of the written file. The comma inside "4,3" is data,
    // so a line cannot simply be split at its commas.
    EXPECT_TRUE(bytes.startsWith(ToCp932(QStringLiteral("\"千代田\",\"1\",\"1\",\"1\",\"4,3\",2027,\"7\",4,"))));

    // The check list prints after the question.
    SetPrinterOutputFile(path("check.pdf"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("チェックリストを印刷しても良いですか？"));
        w.Command1[5]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    SetPrinterOutputFile(QString());
    EXPECT_TRUE(QFile::exists(path("check.pdf")));

    w.tool(U("ID_戻る"))->trigger();
    EXPECT_FALSE(QFile::exists(work() + "TempTokyo.mdb"));
    EXPECT_EQ(menuShown, 1);
}

// The wait message is up only while the screen loads: no box of the opening is read under it, and it is gone
// once the screen is open, however the load ends.
TEST_F(SI_OPT_13_OUTPUTTest, NoBoxOfTheOpeningShowsUnderTheWaitMessage) {
    const struct {
        const char *what;
        std::function<void()> arrange;
        // Fragments of the expected prompts, in the order they must appear.
        QStringList boxes;
    } cases[] = {
        {"no point", [] {}, {}},
        {"a published point changed",
         [this] { AddPoint(U("千代田"), 1, 1, 1, 1); },
         {U("公示地・基準地にて、変更された情報があります。")}},
        {"a work file missing",
         [this] { QFile::remove(work() + "SI_00.MDB"); },
         {U("価格が存在しません。"), U("出力する評価書データが不足しています。")}},
    }; // each case keeps what the one before it made
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        QStringList told;
        const MsgBoxHandler previous = SetMsgBoxHandler([&](const MsgBoxCall &call) {
            told << call.prompt;
            // isHidden() reads the label's own state. isVisible() would also be false while the
            // form itself is not yet shown, and the check would then pass with the message still
            // up.
            EXPECT_TRUE(form->LblMsg->isHidden()) << call.prompt.toStdString();
            return vbOK;
        });
        open();
        // Put back before the ASSERT, which leaves the test at once on failure; the handler refers
        // to told, a local of this loop pass.
        SetMsgBoxHandler(previous);
        // Equal sizes are required first because the loop below indexes c.boxes by the position in
        // told.
        ASSERT_EQ(told.size(), c.boxes.size()) << told.join(u'|').toStdString();
        for (int i = 0; i < told.size(); ++i)
            EXPECT_TRUE(told[i].contains(c.boxes[i])) << told[i].toStdString();
        EXPECT_TRUE(form->LblMsg->isHidden());
        form->close();
        form.reset();
    }
}

// A lot whose recomputation fails would be written from the values stored before: it is named after the
// display and again at the write, and no file is written.
TEST_F(SI_OPT_13_OUTPUTTest, ALotThatCannotBeRecomputedIsNamedAndNoFileIsWritten) {
    AddPoint(U("千代田"), 1, 1, 1, 4, {{U("評価員番号"), 7}});
    AddPoint(U("千代田"), 1, 1, 2, 4, {{U("評価員番号"), 7}});
    // Lot 1 succeeds and lot 2 throws, so the messages must name the one and leave out the other.
    // The exception must not escape from the display.
    SetLotRecompute([](const LotKey &key, int) {
        if (key.lotNo2 == 2)
            throw DbError(3049, "damaged");
        return true;
    });
    QStringList told;
    const MsgBoxHandler previous = SetMsgBoxHandler([&](const MsgBoxCall &call) {
        told << call.prompt;
        return vbOK;
    });
    SI_OPT_13_OUTPUT &w = open();
    ASSERT_EQ(told.size(), 1) << told.join(u'|').toStdString();
    EXPECT_TRUE(told[0].contains(U("再計算できなかった"))) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(U("千代田 1－2"))) << told[0].toStdString();
    EXPECT_FALSE(told[0].contains(U("千代田 1－1"))) << told[0].toStdString();
    // Cleared so that the next count covers only the boxes of the write.
    told.clear();
    w.tool(U("ID_全ON"))->trigger();
    // With a path ready, a missing file can only come from the refusal and not from a cancelled
    // dialog.
    answer = path("TKH.txt");
    w.Command1[2]->click();
    SetMsgBoxHandler(previous);
    ASSERT_EQ(told.size(), 1) << told.join(u'|').toStdString();
    EXPECT_TRUE(told[0].contains(U("千代田 1－2"))) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(U("TXT出力は行いませんでした。"))) << told[0].toStdString();
    EXPECT_FALSE(told[0].contains(U("TXT出力が完了しました。")));
    EXPECT_FALSE(QFile::exists(path("TKH.txt")));
    EXPECT_TRUE(requests.empty());
}

TEST_F(SI_OPT_13_OUTPUTTest, AnEmptyPointTableOpensEmptyAndTwiceLeavesNoScratchFile) {
    for (int pass = 0; pass < 2; ++pass) {
        SI_OPT_13_OUTPUT &w = open();
        EXPECT_EQ(w.outputGrid.MaxRows(), 0);
        EXPECT_FALSE(w.CheckListOpen()); // no check without a row
        // open() needs no responder here: without a point the display brings up no box.
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("出力したいデータの印欄に、チェックを入れてください。"));
        boxes.answer(vbOK, U("印刷する内容はありません！"));
        w.Command1[2]->click();
        w.Command1[5]->click();
        EXPECT_TRUE(boxes.allAnswered());
        w.close();
        EXPECT_FALSE(QFile::exists(work() + "TempTokyo.mdb"));
        form.reset();
    }
}

TEST_F(SI_OPT_13_OUTPUTTest, FitsTheScreenWithTheCheckListOpen) {
    AddPoint(U("千代田"), 1, 1, 1, 4);
    MainWindow main;
    main.show();
    main.setGeometry(0, 0, test::kLayoutScreen.width(), test::kLayoutScreen.height());
    QCoreApplication::processEvents();
    // setGeometry() sized the area inside the frame. If the frame adds 16 by 39, the inside must
    // shrink by as much for the whole window to fit kLayoutScreen.
    main.resize(test::kLayoutScreen - (main.frameGeometry().size() - main.size()));
    main.move(0, 0);
    QCoreApplication::processEvents();
    SI_OPT_13_OUTPUT *w = new SI_OPT_13_OUTPUT;
    // The form deletes itself on close, so it is held by a plain pointer; the fixture's unique_ptr
    // would delete it a second time.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->Disp();
    // The form must sit inside the main window, or the layout check of main would not cover it.
    ASSERT_EQ(w->window(), &main);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->CheckListOpen());
    QStringList faults;
    for (const test::LayoutIssue &i : test::CheckLayout(&main, test::LayoutRules::All))
        faults << i.screen + u' ' + i.widget + u' ' + i.kind;
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    w->close();
}

TEST_F(SI_OPT_13_OUTPUTTest, TheCheckRunsOnlyWithAnActiveRow) {
    AddPoint(U("千代田"), 1, 1, 1, 4, {{U("評価員番号"), 7}});
    MsgBoxResponder notices;
    notices.answer(vbOK);
    SI_OPT_13_OUTPUT &w = open();
    const int findings = w.checkGrid.MaxRows();
    ASSERT_GT(findings, 0);
    w.checkGrid.SetMaxRows(99); // stands for an earlier list
    // Row 0 is no data row, so the button must leave the 99 rows alone. With row 1 active the tool
    // runs the same check and the count returns to findings.
    w.outputGrid.SetActiveCell(3, 0);
    w.Command1[4]->click();
    EXPECT_EQ(w.checkGrid.MaxRows(), 99);
    w.outputGrid.SetActiveCell(3, 1);
    w.tool(U("ID_データチェック"))->trigger();
    EXPECT_EQ(w.checkGrid.MaxRows(), findings);
    EXPECT_EQ(w.ImNumber1[3]->text(), QString::number(findings));
}

// Codes and numbers are typed into the output grid: taking the focus switches the input method off there.
TEST_F(SI_OPT_13_OUTPUTTest, TheOutputGridTakesTheFocusWithoutTheInputMethod) {
    AddPoint(U("千代田"), 1, 1, 1, 4);
    MsgBoxResponder notices;
    notices.answer(vbOK);
    SI_OPT_13_OUTPUT &w = open();
    QApplication::setActiveWindow(&w);
    // The focus starts elsewhere, so that giving it to the grid is a real change and raises a
    // focus event.
    w.imNumber2->setFocus();
    w.outputGrid.SetActiveCell(12 + 2, 1); // 発行年月日(令和年): an open text cell
    // Asserted beforehand, or the last check could pass with the attribute off from the start.
    ASSERT_TRUE(w.vaSpread1[0]->testAttribute(Qt::WA_InputMethodEnabled));
    w.vaSpread1[0]->setFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.vaSpread1[0]->testAttribute(Qt::WA_InputMethodEnabled));
}

// The position follows the user's moves in either grid, not only the screen's own.
TEST_F(SI_OPT_13_OUTPUTTest, ThePositionFollowsTheUsersMoves) {
    AddPoint(U("千代田"), 1, 1, 1, 4);
    AddPoint(U("千代田"), 1, 1, 2, 4);
    MsgBoxResponder notices;
    notices.answer(vbOK);
    SI_OPT_13_OUTPUT &w = open();
    SpreadWidget *out = w.vaSpread1[0];
    // Model indexes count from 0 with the row first. The move is made on the widget, not through
    // outputGrid, and the label shows 12 - 2 = 10.
    out->setCurrentIndex(out->model()->index(1, 11)); // grid column 12, row 2
    EXPECT_EQ(w.Label3->text(), U("(10 , 2)"));
    ASSERT_GT(w.checkGrid.MaxRows(), 2);
    SpreadWidget *list = w.vaSpread1[1];
    // Index (2, 2) is row 3, column 3, hence the need for more than two findings; the label takes
    // off two columns in this grid too, giving 1.
    list->setCurrentIndex(list->model()->index(2, 2));
    EXPECT_EQ(w.Label3->text(), U("(1 , 3)"));
}

// The list opens at its first columns, whatever cells the check marked or the load wrote last.
TEST_F(SI_OPT_13_OUTPUTTest, OpensAtTheFirstColumn) {
    AddPoint(U("千代田"), 1, 1, 1, 4);
    MsgBoxResponder notices;
    notices.answer(vbOK);
    MainWindow main;
    main.resize(1024, 768);
    main.show();
    QCoreApplication::processEvents();
    SI_OPT_13_OUTPUT *w = new SI_OPT_13_OUTPUT;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->Disp();
    QCoreApplication::processEvents();
    ASSERT_GT(w->checkGrid.MaxRows(), 0); // cells far to the right were marked
    SpreadWidget *out = w->vaSpread1[0];
    EXPECT_EQ(out->horizontalScrollBar()->value(), out->horizontalScrollBar()->minimum());
    // Index 7 is grid column 8, the first after the seven frozen ones and so the first that
    // sideways scrolling would move out of sight.
    EXPECT_TRUE(out->viewport()->rect().intersects(out->visualRect(out->model()->index(0, 7))));
    w->close();
}

} // namespace si_opt_13_output_test
} // namespace doza
