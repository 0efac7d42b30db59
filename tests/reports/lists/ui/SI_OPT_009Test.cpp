/*
 * Drives the rate list screen SI_OPT_009 and its modal breakdown dialog SI_OPT_009_1 through their
 * widgets and checks grids, ini entries, databases, messages and recorded print jobs. The screen
 * holds an official and a benchmark list; a button cell in a row opens the breakdown, whose OK
 * writes rates and texts back into that row, from which the corrected price is worked out. Because
 * the dialog blocks its opener, a test queues its actions with whenBreakdownShown before clicking
 * the cell. Closing the screen through its tool saves both lists, and tests load them into fresh
 * grids to see what was stored.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>

#include "common/IniFiles.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "controls/WindowPos.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/lists/ListJob.h"
#include "reports/lists/RateListFixture.h"
#include "reports/lists/ui/SI_OPT_009.h"
#include "reports/lists/ui/SI_OPT_009_1.h"
#include "reports/output/RecordingSink.h"
#include "reports/ui/PrinterOpt.h"
#include "settings/DefaultInfo.h"
#include "settings/ui/frmListBox.h"
#include "storage/MasterDbs.h"
#include "support/LayoutCheck.h"

namespace doza::test {
namespace {

class SI_OPT_009Test : public RateListFixture {
protected:
    void SetUp() override {
        RateListFixture::SetUp();
        RecordPrinterAndPreview(true);
        // The hook counts returns to the menu and holds a pointer to this fixture, so TearDown
        // clears it.
        ReturnToMenu(SI_OPT_009::kFormName) = [this] { ++menuShown; };
        titlePage(U("令和"), 9, 1, U("山田 太郎"), 5);
        assigned(1, 1, U("千代田"), U("5"), U("12"), U("5012"));
        assigned(2, 2, U("千代田"), U("3"), U("1"), U("3001"), 1000000);
    }
    void TearDown() override {
        // The handlers refer to test locals and to this fixture, so both are cleared before
        // UnloadAllForms closes what a test left open.
        SetFileDialogHandler({});
        ReturnToMenu(SI_OPT_009::kFormName) = {};
        UnloadAllForms();
        ResetFormFactories();
        RateListFixture::TearDown();
    }
    SI_OPT_009 *open() {
        RegisterSI_OPT_009();
        EXPECT_TRUE(DispFormByName(U("SI_OPT_009")));
        for (QWidget *w : LoadedForms())
            if (auto *s = qobject_cast<SI_OPT_009 *>(w))
                return s;
        ADD_FAILURE() << "SI_OPT_009 not open";
        return nullptr;
    }
    // ASSERT_TRUE returns from this helper only; after a missing action the calling test goes on.
    static void tool(SI_OPT_009 *s, const char *id) {
        QAction *a = s->findChild<QAction *>(U(id));
        ASSERT_TRUE(a) << id;
        a->trigger();
    }
    // Acts on the breakdown dialog once it shows.
    static void whenBreakdownShown(std::function<void(SI_OPT_009_1 *)> act, int turns = 500) {
        // The zero timer runs in the event loop, also the one the modal dialog starts, so this
        // must be called before the click that opens it. act and turns are copied into the timer,
        // but whatever act holds by reference must live until it runs. A look that finds no
        // breakdown queues another, and with turns at 0 the test fails instead of waiting forever.
        QTimer::singleShot(0, [act, turns] {
            if (auto *d = qobject_cast<SI_OPT_009_1 *>(QApplication::activeModalWidget())) {
                act(d);
                return;
            }
            if (turns > 0)
                whenBreakdownShown(act, turns - 1);
            else
                ADD_FAILURE() << "the breakdown did not show";
        });
    }
    // The prefecture master (prefecture 13) with these benchmark numbers in its rows 1, 2, ...; its path.
    QString benchmarkMaster(std::initializer_list<const char *> numbers) {
        // The path and the prefecture code are set so that the screen finds the file: 13 is also
        // the last part of MST_003_13.MDB. An empty string in numbers makes a row with an empty
        // number.
        folders().gszCaseMasterPath = path(U("master"));
        QDir().mkpath(folders().gszCaseMasterPath);
        defaultInfo().gaSetteiPrefCode[0] = 13;
        const QString master = path(U("master/MST_003_13.MDB"));
        Database db;
        Create_MasterDB(5, 40, master, db);
        db = Database::OpenDatabase(master);
        double row = 0;
        for (const char *n : numbers)
            db.Execute(U("INSERT INTO マスタ (行番号, 基準地番号) VALUES (?, ?)"), {++row, U(n)});
        return master;
    }
    int menuShown = 0;
};

// Follows one row of each list from import through the breakdown to the saved file. The steps
// build on each other: the corrected price needs the price typed in column 8, and the cancelled
// second breakdown is checked against the values the first one wrote.
TEST_F(SI_OPT_009Test, ImportEditBreakdownAndCloseSaves) {
    SI_OPT_009 *s = open();
    ASSERT_TRUE(s);
    // The stored 5 is shown padded to four digits, and the same text goes to the ini file at the
    // close.
    EXPECT_EQ(s->ImText1[0]->text(), U("0005"));
    EXPECT_EQ(s->ImText1[1]->text(), U("令和"));
    EXPECT_EQ(s->ImNumber1_0->text(), U("9"));
    EXPECT_TRUE(s->Option1[1]->isChecked());
    EXPECT_TRUE(s->Check1[1]->isChecked());
    EXPECT_TRUE(QFile::exists(RateListDbPath()));
    s->resize(test::kLayoutScreen);
    for (const test::LayoutIssue &issue : test::CheckLayout(s))
        ADD_FAILURE() << issue.describe().toStdString();

    GridModel &ko = s->list(RateListKind::Official);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("公示地の内容を取り込んでも良いですか？"));
        s->CmdImport[0]->click();
    }
    EXPECT_EQ(ko.GetText(2, 1), U("千代田"));
    EXPECT_EQ(ko.GetText(6, 1), U("5"));
    // SetTextFromUser acts as typing and sets off the calculation. Without a breakdown the rate in
    // column 10 is 100, so column 11 equals the price.
    ko.SetTextFromUser(8, 1, U("1000000"));
    EXPECT_EQ(ko.GetText(10, 1), U("100"));
    EXPECT_EQ(ko.GetText(11, 1), U("1000000"));

    whenBreakdownShown([](SI_OPT_009_1 *d) {
        EXPECT_EQ(d->windowTitle(), U("標準化補正の格差内訳"));
        EXPECT_TRUE(d->List1->isVisible());
        EXPECT_EQ(d->List1->count(), 5);
        d->List1->setCurrentRow(0);
        d->PickLine(0); // 街路 into row 1, column 1
        EXPECT_EQ(d->grid().GetText(1, 1), U("街路"));
        EXPECT_FALSE(d->List1->isVisible());
        d->grid().SetActiveCell(3, 1);
        EXPECT_TRUE(d->List1->isVisible()); // a pick hid the list; the next cell shows it again
        EXPECT_EQ(d->List1->count(), 4);
        d->PickLine(1);
        // The rate counts towards 街路, the category picked in column 1: its box shows 2.0 and the
        // total in row 7 is 100 + 2.
        d->grid().SetTextFromUser(4, 1, U("2"));
        EXPECT_EQ(d->ImNumber1[0]->text(), U("2.0"));
        EXPECT_EQ(d->grid().GetText(4, 7), U("102.0"));
        d->CmdOK->click();
    });
    ko.ClickButtonFromUser(9, 1);
    EXPECT_EQ(ko.GetText(12, 1), U("幅員 +2.0"));
    EXPECT_EQ(ko.GetText(13, 1), U("2"));
    EXPECT_EQ(ko.GetText(19, 1), U("102"));
    EXPECT_EQ(ko.GetText(20, 1), U("街路"));
    EXPECT_EQ(ko.GetText(10, 1), U("102"));
    // 1000000 / 1.02 is 980392, kept to three leading digits as 980000.
    EXPECT_EQ(ko.GetText(11, 1), U("980000"));

    // Cancel must drop the typed 9; had it been written, column 19 would no longer read 102.
    whenBreakdownShown([](SI_OPT_009_1 *d) {
        d->grid().SetTextFromUser(4, 1, U("9"));
        d->CmdCancel->click();
    });
    ko.ClickButtonFromUser(9, 1);
    EXPECT_EQ(ko.GetText(19, 1), U("102"));
    EXPECT_EQ(ko.GetText(12, 1), U("幅員 +2.0"));

    s->Tab[1]->click();
    EXPECT_EQ(s->Panels->currentIndex(), 1);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("基準地の内容を取り込んでも良いですか？"));
        s->CmdImport[1]->click();
    }
    GridModel &co = s->list(RateListKind::Benchmark);
    // The second price against the imported one in column 8 gives the rate: 985000 is 98.5% of
    // 1000000.
    co.SetTextFromUser(9, 1, U("985000"));
    EXPECT_EQ(co.GetText(10, 1), U("98.5"));
    s->Check1[0]->setChecked(true);
    s->Option2[0]->setChecked(true);

    tool(s, "ID_戻る");
    EXPECT_EQ(menuShown, 1);
    EXPECT_TRUE(LoadedForms().isEmpty());
    const QString ini = WorkFolderVovovIni();
    EXPECT_EQ(ReadIni(U("SI_OPT_009"), U("Check1_0"), ini), U("1"));
    // Option2 is stored as the index of the chosen button, here 0, while a check box is stored as
    // 1 when ticked.
    EXPECT_EQ(ReadIni(U("SI_OPT_009"), U("Option2"), ini), U("0"));
    EXPECT_EQ(ReadIni(U("SI_OPT_009"), U("ImText1_00"), ini), U("0005"));
    // New grids hold nothing from the screen, so what they show comes from the store.
    // SetUpRateList prepares them before loading.
    GridModel o2, b2;
    SetUpRateList(o2, RateListKind::Official);
    SetUpRateList(b2, RateListKind::Benchmark);
    SI_OPT_9_LOAD(o2, b2);
    EXPECT_EQ(o2.GetText(12, 1), U("幅員 +2.0"));
    EXPECT_EQ(o2.GetText(11, 1), U("980000"));
    EXPECT_EQ(b2.GetText(10, 1), U("98.5"));
}

// Stored as 0, the title option and the second check box still open as the screen starts them.
TEST_F(SI_OPT_009Test, StoredZerosOfOption1AndCheck1_1OpenAsTheDefaults) {
    WriteIni(U("SI_OPT_009"), U("Option1"), WorkFolderVovovIni(), U("0"));
    WriteIni(U("SI_OPT_009"), U("Check1_1"), WorkFolderVovovIni(), U("0"));
    SI_OPT_009 *s = open();
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->Option1[1]->isChecked());
    EXPECT_TRUE(s->Check1[1]->isChecked());
}

// Runs the commands that work on marked or active rows of the official list, then the point-number
// list of the benchmark one.
TEST_F(SI_OPT_009Test, MarksRowsPrintsAndPicksPointNumbers) {
    SI_OPT_009 *s = open();
    ASSERT_TRUE(s);
    GridModel &ko = s->list(RateListKind::Official);
    for (int r = 1; r <= 3; ++r)
        row(ko, r, {{2, "港"}, {3, "1"}, {4, "1"}, {8, "500000"}});
    // Row 2 alone gets a correction text in column 12, so the command that marks rows with
    // corrections gives 0, 1, 0.
    ko.SetText(12, 2, U("角地 +5.0"));
    tool(s, "ID_補正の有るものだけON");
    EXPECT_EQ(ko.GetText(1, 1) + ko.GetText(1, 2) + ko.GetText(1, 3), U("010"));
    tool(s, "ID_全ON");
    EXPECT_EQ(ko.GetText(1, 1) + ko.GetText(1, 2) + ko.GetText(1, 3), U("111"));

    // The button names end in the list and the action: 0 prints, 1 previews and 2 makes a PDF.
    auto *preview = s->findChild<QPushButton *>(U("CmdPrint_0_1"));
    ASSERT_TRUE(preview);
    preview->click();
    ASSERT_EQ(recordedJobs().size(), 1u);
    EXPECT_EQ(recordedJobs()[0].mode, kPrintPreview);
    ASSERT_EQ(recordedJobs()[0].pages.size(), 1u);
    ClearRecordedJobs();

    std::optional<QString> answer = path(U("公示地.pdf"));
    SetFileDialogHandler([&answer](const FileDialogRequest &) { return answer; });
    {
        // Two questions come up in turn: the first starts the job, the second follows the finished
        // PDF and is declined.
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("地価公示地補正率算定一覧表を印刷しても良いですか？"));
        boxes.answer(vbNo, U("ＰＤＦファイルを作成しました。"));
        s->findChild<QPushButton *>(U("CmdPrint_0_2"))->click();
    }
    ASSERT_EQ(recordedJobs().size(), 1u);
    EXPECT_EQ(recordedJobs()[0].mode, kPrintPdf);
    EXPECT_EQ(printJob().gszPdfPath, path(U("公示地.pdf")));
    ClearRecordedJobs();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbNo, U("地価公示地補正率算定一覧表を印刷しても良いですか？"));
        s->findChild<QPushButton *>(U("CmdPrint_0_0"))->click();
    }
    EXPECT_TRUE(recordedJobs().empty());

    // Deleting acts on the active row and moves the rows below up. Cancel keeps row 2; OK replaces
    // it by the former row 3, which had no correction text, and leaves row 3 empty.
    ko.SetActiveCell(2, 2);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, U("2行目を削除しても良いですか？"));
        s->CmdDelete[0]->click();
        EXPECT_EQ(ko.GetText(12, 2), U("角地 +5.0"));
        boxes.answer(vbOK, U("2行目を削除しても良いですか？"));
        s->CmdDelete[0]->click();
        EXPECT_TRUE(ko.GetText(12, 2).isEmpty());
        EXPECT_TRUE(ko.GetText(2, 3).isEmpty());
    }

    // The benchmark numbers of the prefecture master, up to the first empty one.
    const QString master = benchmarkMaster({"基準1-1", "基準1-2", "", "基準1-4"});
    s->Tab[1]->click();
    GridModel &co = s->list(RateListKind::Benchmark);
    co.SetActiveCell(5, 4);
    ASSERT_TRUE(s->pickList()->isVisible());
    // Four rows are in the master, but the third number is empty, so the list stops after two and
    // does not offer 基準1-4.
    EXPECT_EQ(s->pickList()->ListCount(), 2);
    EXPECT_EQ(s->pickList()->windowTitle(), U("基準地番号 [") + master + U("]"));
    // The trailing blank is cut off before the number goes into the active cell.
    s->pr_fmListBox_ListEnter(U("基準1-2 "));
    EXPECT_EQ(co.GetText(5, 4), U("基準1-2"));
    s->Tab[0]->click();
    EXPECT_FALSE(s->pickList()->isVisible());
    // With the list hidden a late choice is ignored: the cell keeps 基準1-2 and does not take 基準1-1.
    s->pr_fmListBox_ListEnter(U("基準1-1"));
    EXPECT_EQ(co.GetText(5, 4), U("基準1-2"));
}

// The title panel's texts and stored ticks, the tab and option colours, Enter's moves, the row questions, the
// mark commands, the printer commands and the official point-number list.
TEST_F(SI_OPT_009Test, TitleTabsEnterRowsAndCommands) {
    // Stored ticks have to be read back at opening; Check1_0 has nothing stored here and is
    // expected to stay unticked.
    WriteIni(U("SI_OPT_009"), U("Check1_2"), WorkFolderVovovIni(), U("1"));
    WriteIni(U("SI_OPT_009"), U("Check12"), WorkFolderVovovIni(), U("1"));
    SI_OPT_009 *s = open();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->windowTitle(), U("地価公示・基準地補正率一覧表(主税局仕様)"));
    EXPECT_EQ(s->LblPriceDate->text(), U("令和 9年1月1日"));
    EXPECT_EQ(s->ImText1[2]->text(), U("山田 太郎"));
    EXPECT_FALSE(s->Check1[0]->isChecked());
    EXPECT_TRUE(s->Check1[2]->isChecked());
    EXPECT_TRUE(s->Check12->isChecked());
    EXPECT_TRUE(s->Check12->styleSheet().contains(U("#C00000")));
    s->Check12->setChecked(false);
    EXPECT_TRUE(s->Check12->styleSheet().contains(U("navy")));
    const QStringList checks = {U("評価員名は印刷時に手書きする"), U("公・基準地番号は「0-000」で印刷をする"),
                                U("頁番号はつけない")};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(s->Check1[i]->text(), checks[i]);
    EXPECT_EQ(s->Check12->text(), U("両面印刷する(両面印刷可能なﾌﾟﾘﾝﾀに限る)"));
    QStringList labels;
    for (const QLabel *l : s->findChildren<QLabel *>())
        labels << l->text();
    for (const char *t : {"② 地価公示・基準地補正率一覧表", "東京都評価員コード：", "価格時点:",
                          "主税局仕様に設定してください。", "(注意) 計算方法は、設定事項の⑦価格を参照しています。",
                          "時点修正率の算定に当たっては、小数点以下2位を四捨五入し小数点1位までとすること。",
                          "[印刷]・・・ 標準化補正の必要な公示地のみ提出です。",
                          "[取込]・・・ メニューの、①TXT取込で取得した「基準地」を取り込みます。",
                          "[印刷]・・・ 時点修正・標準化補正の無い場合、Ｃ欄以降は空欄"})
        EXPECT_TRUE(labels.contains(U(t))) << t;
    EXPECT_EQ(s->Tab[0]->text(), U("地 価 公 示"));
    EXPECT_EQ(s->Tab[1]->text(), U("基 準 地"));
    EXPECT_EQ(s->CmdImport[1]->text(), U("基準地取込"));
    EXPECT_EQ(s->Option2[0]->text(), U("見込時点修正率兼見込補正率算定一覧表"));
    EXPECT_EQ(s->Option1[1]->text(), U("公示地補正率算定一覧表"));
    // The front tab is #EFB516 and the other one #E0E0E0; the chosen option is #C00000 and the
    // other #F3F3F3.
    EXPECT_TRUE(s->Tab[0]->styleSheet().contains(U("#EFB516")));
    s->Tab[1]->click();
    EXPECT_TRUE(s->Tab[1]->styleSheet().contains(U("#EFB516")));
    EXPECT_TRUE(s->Tab[0]->styleSheet().contains(U("#E0E0E0")));
    EXPECT_TRUE(s->Option2[1]->styleSheet().contains(U("#C00000")));
    s->Option2[0]->setChecked(true);
    EXPECT_TRUE(s->Option2[0]->styleSheet().contains(U("#C00000")));
    EXPECT_TRUE(s->Option2[1]->styleSheet().contains(U("#F3F3F3")));

    // Enter: (list, column) -> where the active cell goes from row 4.
    const struct {
        // In the official list 9 and 12 go to column 1 of the next row; in the benchmark list 11
        // and 15 do, and 9 jumps over the calculated column 10 to 11. The other cases go one
        // column right.
        RateListKind kind;
        int col, toCol, toRow;
    } moves[] = {{RateListKind::Official, 9, 1, 5},   {RateListKind::Official, 12, 1, 5},
                 {RateListKind::Official, 8, 9, 4},   {RateListKind::Official, 10, 11, 4},
                 {RateListKind::Benchmark, 9, 11, 4}, {RateListKind::Benchmark, 11, 1, 5},
                 {RateListKind::Benchmark, 15, 1, 5}, {RateListKind::Benchmark, 12, 13, 4},
                 {RateListKind::Benchmark, 1, 2, 4}};
    for (const auto &m : moves) {
        GridModel &l = s->list(m.kind);
        l.SetActiveCell(m.col, 4);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // The event is sent straight to the widget and handled before sendEvent returns, so no
        // focus is needed and the active cell can be read next.
        QApplication::sendEvent(s->vaSpread[int(m.kind)], &enter);
        EXPECT_EQ(l.ActiveCol(), m.toCol) << int(m.kind) << " from " << m.col;
        EXPECT_EQ(l.ActiveRow(), m.toRow) << int(m.kind) << " from " << m.col;
    }

    GridModel &co = s->list(RateListKind::Benchmark);
    for (int r = 1; r <= 4; ++r)
        row(co, r, {{2, "港"}, {3, "1"}, {4, r == 3 ? "3" : "1"}});
    // A different height on all rows lets the check below show that inserting sets the row height
    // back to 11.9.
    co.SetRowHeight(-1, 20);
    co.SetActiveCell(2, 3);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, U("3行目に行を挿入しても良いですか？"));
        s->CmdInsert[1]->click();
        EXPECT_EQ(co.GetText(4, 3), U("3"));
        boxes.answer(vbOK, U("3行目に行を挿入しても良いですか？"));
        s->CmdInsert[1]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_TRUE(co.GetText(2, 3).isEmpty());
    EXPECT_EQ(co.GetText(4, 4), U("3"));
    EXPECT_EQ(co.MaxRows(), 50);
    EXPECT_DOUBLE_EQ(co.RowHeight(7), 11.9);
    tool(s, "ID_全ON");
    EXPECT_EQ(co.GetText(1, 1), U("1"));
    tool(s, "ID_全OFF");
    for (int r = 1; r <= 5; ++r)
        EXPECT_NE(co.GetText(1, r), U("1")) << r;

    bool settingsShown = false;
    // Queued before the tool is triggered, because the settings dialog is modal and has to be
    // closed from its own event loop.
    QTimer::singleShot(0, [&] {
        if (auto *d = qobject_cast<PrinterOpt *>(QApplication::activeModalWidget())) {
            settingsShown = true;
            d->reject();
        }
    });
    tool(s, "ID_印刷設定");
    EXPECT_TRUE(settingsShown);
    std::optional<FileDialogRequest::Kind> asked;
    SetFileDialogHandler([&](const FileDialogRequest &r) -> std::optional<QString> {
        asked = r.kind;
        return std::nullopt;
    });
    tool(s, "ID_プリンターの設定");
    EXPECT_EQ(asked, FileDialogRequest::PrinterSetup);

    // The official list offers the 標準地番号 of the master.
    const QString master = benchmarkMaster({"基準1-1"});
    {
        // Adds a 標準地番号 to the row that already has a 基準地番号; the block closes the database before
        // the screen reads it.
        Database db = Database::OpenDatabase(master);
        db.Execute(U("UPDATE マスタ SET 標準地番号 = ? WHERE 行番号 = 1"), {U("標準1-1")});
    }
    s->Tab[0]->click();
    GridModel &ko = s->list(RateListKind::Official);
    ko.SetActiveCell(5, 2);
    ASSERT_TRUE(s->pickList()->isVisible());
    EXPECT_EQ(s->pickList()->windowTitle(), U("標準地番号 [") + master + U("]"));
    EXPECT_EQ(s->pickList()->ListCount(), 1);
    // Leaving column 5 hides the list, and the choice made afterwards must not land in column 6.
    ko.SetActiveCell(6, 2);
    EXPECT_FALSE(s->pickList()->isVisible());
    s->pr_fmListBox_ListEnter(U("標準1-1"));
    EXPECT_TRUE(ko.GetText(6, 2).isEmpty());
}

// The benchmark list's breakdown: its own factor and condition columns, the pick list white on navy, the
// stored position, and the close box writing nothing back.
TEST_F(SI_OPT_009Test, BenchmarkBreakdownColumnsAndTheCloseBox) {
    SI_OPT_009 *s = open();
    ASSERT_TRUE(s);
    s->Tab[1]->click();
    GridModel &co = s->list(RateListKind::Benchmark);
    // Columns 23 to 25 are category, item and rate of the first breakdown row; the next row takes
    // the next three, so row 2 lands in 26 to 28.
    row(co, 1, {{2, "港"}, {3, "1"}, {4, "1"}, {8, "1000000"}, {9, "985000"}, {23, "交通"},
                {24, "最寄り駅への接近性"}, {25, "3"}});
    // Nothing stored: the dialog stands in the middle of the screen; then where it was left.
    bool centred = false;
    whenBreakdownShown([&centred](SI_OPT_009_1 *d) {
        const QPoint middle = d->screen()->geometry().center();
        centred = (d->frameGeometry().center() - middle).manhattanLength() <= 10; // a few pixels of layout
        // Moved away from the centre so that the second opening can show the position was kept
        // when OK closed the dialog.
        d->move(37, 41);
        EXPECT_TRUE(d->List1->styleSheet().contains(U("#000080")));
        EXPECT_TRUE(d->List1->styleSheet().contains(U("white")));
        QStringList shown;
        for (int i = 0; i < d->List1->count(); ++i)
            shown << d->List1->item(i)->text();
        EXPECT_EQ(shown, (QStringList{U("街路"), U("交通"), U("環境"), U("行政"), U("その他")}));
        EXPECT_EQ(d->grid().GetText(1, 1), U("交通"));
        EXPECT_EQ(d->grid().GetText(3, 1), U("最寄り駅への接近性"));
        EXPECT_EQ(d->ImNumber1[1]->text(), U("3.0"));
        d->grid().SetText(1, 2, U("画地"));
        d->grid().SetText(3, 2, U("角地"));
        d->grid().SetTextFromUser(4, 2, U("5"));
        d->CmdOK->click();
    });
    co.ClickButtonFromUser(11, 1);
    EXPECT_TRUE(centred);
    // Rates 3 and 5 make 108. The price 1000000 / 1.08 is 925926, kept as 926000 in column 13; the
    // second price 985000 / 1.08 is 912037, kept as 912000 in column 14.
    const struct {
        int col;
        const char *text;
    } cells[] = {{15, "最寄り駅への接近性 +3.0 ，角地 +5.0"},
                 {16, "0"},
                 {17, "3"},
                 {19, "5"},
                 {21, "0"},
                 {22, "108"},
                 {26, "画地"},
                 {27, "角地"},
                 {28, "5"},
                 {12, "108"},
                 {13, "926000"},
                 {14, "912000"},
                 {10, "98.5"}};
    for (const auto &c : cells)
        EXPECT_EQ(co.GetText(c.col, 1), U(c.text)) << "column " << c.col;
    EXPECT_FALSE(ReadIni(U("SI_OPT_009_1"), U("FormTop"), WindowPosFile()).isEmpty());

    QPoint reopened;
    whenBreakdownShown([&reopened](SI_OPT_009_1 *d) {
        reopened = d->pos();
        // Closing through the frame counts as a cancel: this 9 must not reach columns 17, 25 or
        // 12.
        d->grid().SetTextFromUser(4, 1, U("9"));
        d->close();
    });
    co.ClickButtonFromUser(11, 1);
    EXPECT_EQ(reopened, QPoint(37, 41));
    EXPECT_EQ(co.GetText(17, 1), U("3"));
    EXPECT_EQ(co.GetText(25, 1), U("3"));
    EXPECT_EQ(co.GetText(12, 1), U("108"));
}

// The dialog takes no more than the store keeps: 20 characters of a category, 40 of an item (typed; a longer
// text put in otherwise is refused at OK with its row) and 200 of the joined breakdown text (six items of 30
// characters make 220).
TEST_F(SI_OPT_009Test, TheBreakdownTakesNoMoreThanTheStoreKeeps) {
    SI_OPT_009 *s = open();
    ASSERT_TRUE(s);
    GridModel &ko = s->list(RateListKind::Official);
    row(ko, 1, {{2, "港"}, {3, "1"}, {4, "1"}, {8, "1000000"}});
    const QString thirty(30, u'あ'), twenty(20, u'あ');
    whenBreakdownShown([&](SI_OPT_009_1 *d) {
        EXPECT_EQ(d->grid().TypeMaxEditLen(1, 1), 20);
        EXPECT_EQ(d->grid().TypeMaxEditLen(3, 6), 40);
        // An item carries its rate into the joined text as a blank and +1.0, 5 characters more,
        // and 2 characters stand between items: 6 x 35 + 5 x 2 = 220.
        for (int k = 1; k <= 6; ++k) {
            d->grid().SetText(1, k, U("街路"));
            d->grid().SetText(3, k, thirty);
            d->grid().SetTextFromUser(4, k, U("1"));
        }
        {
            MsgBoxResponder boxes;
            boxes.answer(vbOK, U("補正項目(補正率の内訳)が200文字を超えています。内容を短くしてください。"));
            d->CmdOK->click();
            EXPECT_TRUE(boxes.allAnswered());
        }
        EXPECT_TRUE(d->isVisible());
        // SetText gets past the length limit of typing. The joined text is still over 200, yet the
        // row is named, so the row lengths are checked before the total.
        d->grid().SetText(3, 2, QString(41, u'い'));
        {
            MsgBoxResponder boxes;
            boxes.answer(vbOK, U("2行目の内容が40文字を超えています。"));
            d->CmdOK->click();
            EXPECT_TRUE(boxes.allAnswered());
        }
        // Rows 2 and 4 are now both too long; the message still names row 2, so rows are checked
        // from the top.
        d->grid().SetText(1, 4, QString(21, u'う'));
        {
            MsgBoxResponder boxes;
            boxes.answer(vbOK, U("2行目の内容が40文字を超えています。"));
            d->CmdOK->click();
            EXPECT_TRUE(boxes.allAnswered());
        }
        d->grid().SetText(3, 2, thirty);
        {
            MsgBoxResponder boxes;
            boxes.answer(vbOK, U("4行目の条件が20文字を超えています。"));
            d->CmdOK->click();
            EXPECT_TRUE(boxes.allAnswered());
        }
        d->grid().SetText(1, 4, U("街路"));
        for (int k = 1; k <= 6; ++k)
            d->grid().SetText(3, k, twenty);
        d->CmdOK->click();
    });
    ko.ClickButtonFromUser(9, 1);
    EXPECT_EQ(ko.GetText(21, 1), twenty);
    EXPECT_EQ(ko.GetText(19, 1), U("106"));
    tool(s, "ID_戻る");
    EXPECT_EQ(menuShown, 1);
    GridModel o2, b2;
    SetUpRateList(o2, RateListKind::Official);
    SetUpRateList(b2, RateListKind::Benchmark);
    SI_OPT_9_LOAD(o2, b2);
    EXPECT_EQ(o2.GetText(12, 1).size(), 6 * (20 + 5) + 5 * 2);
    // Column 36 holds the item of the sixth row: 20 + 5 x 3 + 1.
    EXPECT_EQ(o2.GetText(36, 1), twenty);
}

// A save that fails stores nothing and, unless the user leaves without it, keeps the screen with every edit of both
// lists; the message names the row.
TEST_F(SI_OPT_009Test, ASaveThatFailsKeepsTheScreenAndNamesTheRow) {
    SI_OPT_009 *s = open();
    ASSERT_TRUE(s);
    GridModel &ko = s->list(RateListKind::Official);
    GridModel &co = s->list(RateListKind::Benchmark);
    row(ko, 1, {{2, "港"}, {3, "1"}, {4, "1"}});
    ko.SetTextFromUser(8, 1, U("500000"));
    // One character over the limit while the official list stays valid, so one bad row in one list
    // decides the whole save.
    co.SetText(2, 3, QString(61, u'長')); // 標準宅地番号 keeps 60
    {
        MsgBoxResponder boxes;
        // No means stay on the screen, and it is the default button, so Enter does not throw the
        // edits away.
        boxes.answer(vbNo, U("基準地の3行目が保存できませんでした。"));
        tool(s, "ID_戻る");
        EXPECT_TRUE(boxes.allAnswered());
        ASSERT_EQ(boxes.calls().size(), 1u);
        EXPECT_TRUE(boxes.calls()[0].prompt.endsWith(U("保存せずに閉じますか？")));
        EXPECT_EQ(boxes.calls()[0].buttons, vbYesNo | vbExclamation | vbDefaultButton2);
    }
    EXPECT_EQ(menuShown, 0);
    ASSERT_TRUE(LoadedForms().contains(s));
    EXPECT_EQ(ko.GetText(8, 1), U("500000"));
    EXPECT_EQ(co.GetText(2, 3).size(), 61);
    // The official row was valid on its own; finding it absent shows that both lists are stored
    // together or not at all.
    GridModel o2, b2;
    SetUpRateList(o2, RateListKind::Official);
    SetUpRateList(b2, RateListKind::Benchmark);
    SI_OPT_9_LOAD(o2, b2);
    EXPECT_TRUE(o2.GetText(8, 1).isEmpty()); // nothing of either list was stored

    // Mended, the next close stores both lists.
    co.SetText(2, 3, QString(60, u'長'));
    tool(s, "ID_戻る");
    EXPECT_EQ(menuShown, 1);
    SI_OPT_9_LOAD(o2, b2);
    EXPECT_EQ(o2.GetText(8, 1), U("500000"));
    EXPECT_EQ(b2.GetText(2, 3), QString(60, u'長'));
}

// A damaged assigned-point database is reported and leaves the list as it was.
TEST_F(SI_OPT_009Test, ADamagedAssignedDatabaseIsReported) {
    SI_OPT_009 *s = open();
    ASSERT_TRUE(s);
    GridModel &ko = s->list(RateListKind::Official);
    row(ko, 1, {{2, "港"}, {3, "1"}, {4, "1"}});
    const QString assignedDb = QDir(WorkFolderPath()).filePath(U("SI_OPT_13.MDB"));
    QFile::remove(assignedDb);
    {
        // The file is replaced by 4096 bytes that are no database; the block closes it so they are
        // on disk before the import reads it.
        QFile f(assignedDb);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    MsgBoxResponder boxes;
    boxes.answer(vbYes, U("公示地の内容を取り込んでも良いですか？"));
    boxes.answer(vbOK, U("SI_OPT_13.MDB"));
    s->CmdImport[0]->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls().size(), 2u);
    // Row 1 keeps its ward and gets no mark, and no half-imported row follows it.
    EXPECT_EQ(ko.GetText(2, 1), U("港"));
    EXPECT_TRUE(ko.GetText(1, 1).isEmpty());
    EXPECT_TRUE(ko.GetText(2, 2).isEmpty());
}

// A print command hides the point-number list first; a cancelled PDF file choice prints nothing.
TEST_F(SI_OPT_009Test, PrintHidesThePointListAndACancelledPdfPrintsNothing) {
    benchmarkMaster({"基準1-1"});
    SI_OPT_009 *s = open();
    ASSERT_TRUE(s);
    s->Tab[1]->click();
    GridModel &co = s->list(RateListKind::Benchmark);
    co.SetActiveCell(5, 1);
    ASSERT_TRUE(s->pickList()->isVisible());
    {
        MsgBoxResponder boxes;
        // No row is marked yet, so printing is refused, but the list is hidden all the same.
        boxes.answer(vbOK, U("印刷したい基準地に、印をつけてください。"));
        s->findChild<QPushButton *>(U("CmdPrint_1_1"))->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_FALSE(s->pickList()->isVisible());
    EXPECT_TRUE(recordedJobs().empty());

    row(co, 1, {{1, "1"}, {2, "港"}, {3, "1"}, {4, "1"}, {8, "300000"}});
    bool asked = false;
    SetFileDialogHandler([&asked](const FileDialogRequest &) -> std::optional<QString> {
        asked = true;
        return std::nullopt;
    });
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("基準地時点修正率兼補正率算定一覧表を印刷しても良いですか？"));
        s->findChild<QPushButton *>(U("CmdPrint_1_2"))->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_TRUE(asked);
    EXPECT_TRUE(recordedJobs().empty());
}

// Both lists and the breakdown grid take keys without the input method; the breakdown loads and writes back
// under the hourglass.
TEST_F(SI_OPT_009Test, ListsTakeKeysWithoutTheInputMethodAndTheBreakdownWorksUnderTheHourglass) {
    SI_OPT_009 *s = open();
    ASSERT_TRUE(s);
    // Focus is given in the active window, and the events have to run before the attribute is
    // checked.
    QApplication::setActiveWindow(s);
    for (int k = 0; k < 2; ++k) {
        s->Tab[k]->click();
        s->vaSpread[k]->setFocus();
        QApplication::processEvents();
        EXPECT_FALSE(s->vaSpread[k]->testAttribute(Qt::WA_InputMethodEnabled)) << k;
        GridModel &l = s->list(k == 0 ? RateListKind::Official : RateListKind::Benchmark);
        l.SetActiveCell(2, 1); // the ward
        // index() takes row and column from 0, SetActiveCell column and row from 1: (0, 1) and (2,
        // 1) are the same cell.
        s->vaSpread[k]->edit(l.index(0, 1));
        QWidget *editor = s->vaSpread[k]->activeEditor();
        ASSERT_NE(editor, nullptr) << k;
        editor->setFocus();
        QApplication::processEvents();
        EXPECT_FALSE(editor->testAttribute(Qt::WA_InputMethodEnabled)) << k;
        s->vaSpread[k]->setFocus();
    }
    // A text box on the title panel still takes the input method, so it was not switched off for
    // the whole screen.
    s->ImText1[2]->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(s->ImText1[2]->testAttribute(Qt::WA_InputMethodEnabled));

    GridModel &ko = s->list(RateListKind::Official);
    row(ko, 1, {{2, "港"}, {8, "500000"}, {20, "街路"}, {21, "幅員"}, {22, "2"}});
    const auto waiting = [] {
        return QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    };
    bool loadedWaiting = false, wroteWaiting = false, imeOff = false;
    {
        SI_OPT_009_1 d(s);
        // The cursor is sampled while Load changes the box, as it is back to normal once Load
        // returns.
        QObject::connect(d.ImNumber1[0], &QLineEdit::textChanged, &d,
                         [&] { loadedWaiting = loadedWaiting || waiting(); });
        // Columns 20 to 37 are the six breakdown rows of three columns; 13 is the first rate
        // column of the official list.
        d.Load(ko, 1, 20, 37, 13);
        EXPECT_EQ(d.grid().GetText(1, 1), U("街路"));
    }
    EXPECT_FALSE(waiting());
    whenBreakdownShown([&](SI_OPT_009_1 *d) {
        QApplication::setActiveWindow(d);
        d->vaSpread1->setFocus();
        QApplication::processEvents();
        imeOff = !d->vaSpread1->testAttribute(Qt::WA_InputMethodEnabled);
        // The boxes are worked out again while the row is written back.
        d->ImNumber1[0]->setText(QString());
        // textChanged fires just on a change, so the box was emptied first; connecting afterwards
        // keeps that emptying out of the sample.
        QObject::connect(d->ImNumber1[0], &QLineEdit::textChanged, d,
                         [&] { wroteWaiting = wroteWaiting || waiting(); });
        d->CmdOK->click();
    });
    ko.ClickButtonFromUser(9, 1);
    EXPECT_TRUE(loadedWaiting);
    EXPECT_TRUE(wroteWaiting);
    EXPECT_TRUE(imeOff);
    EXPECT_EQ(ko.GetText(19, 1), U("102"));
    EXPECT_FALSE(waiting());
}

// The pick lists follow the cell the user moves to, not only a move the program makes.
TEST_F(SI_OPT_009Test, PickListsFollowTheUsersCellMoves) {
    benchmarkMaster({"基準1-1", "基準1-2"});
    SI_OPT_009 *s = open();
    ASSERT_TRUE(s);
    s->Tab[1]->click();
    GridModel &co = s->list(RateListKind::Benchmark);
    // Moves the cell through the view, as a click or key does, and not through the model's
    // SetActiveCell.
    s->vaSpread[1]->setCurrentIndex(co.index(3, 4)); // column 5, row 4
    ASSERT_TRUE(s->pickList()->isVisible());
    EXPECT_EQ(s->pickList()->ListCount(), 2);
    s->pr_fmListBox_ListEnter(U("基準1-2"));
    EXPECT_EQ(co.GetText(5, 4), U("基準1-2"));
    s->vaSpread[1]->setCurrentIndex(co.index(3, 5));
    EXPECT_FALSE(s->pickList()->isVisible());

    row(co, 1, {{2, "港"}, {23, "街路"}});
    bool shown = false, items = false, hidden = false;
    whenBreakdownShown([&](SI_OPT_009_1 *d) {
        d->PickLine(0); // hides the list
        // The list hidden by the choice has to come back, now with the four items of 街路.
        d->vaSpread1->setCurrentIndex(d->grid().index(0, 2)); // column 3, row 1
        shown = d->List1->isVisible();
        items = d->List1->count() == 4;
        d->vaSpread1->setCurrentIndex(d->grid().index(0, 3)); // the rate
        hidden = !d->List1->isVisible();
        d->CmdCancel->click();
    });
    co.ClickButtonFromUser(11, 1);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(items);
    EXPECT_TRUE(hidden);
}

// Closed, the screen lives on until its deletion runs: a cell move still queued for its lists (the point-number
// column with numbers in the master) opens no list.
TEST_F(SI_OPT_009Test, ACellMoveAfterTheCloseDoesNothing) {
    benchmarkMaster({"基準1-1"});
    SI_OPT_009 *s = open();
    ASSERT_TRUE(s);
    // Turns null when the form is deleted, so the assertion below proves that the form still
    // exists before it is used again.
    const QPointer<SI_OPT_009> closed(s);
    tool(s, "ID_戻る");
    ASSERT_TRUE(closed);
    EXPECT_EQ(s->pickList(), nullptr);
    // On an open screen this move would show the list; here the list is gone and must not be made
    // again.
    s->list(RateListKind::Benchmark).SetActiveCell(5, 1);
    EXPECT_EQ(s->pickList(), nullptr);
    EXPECT_EQ(menuShown, 1);
}

} // namespace
} // namespace doza::test
