/*
 * Tests the frame shared by the import screens: listing, ticking, choosing a file, running,
 * stopping, failing and closing. Most tests use FrameProbe, which fills the grid from memory and
 * records what the frame shows at each lot. The fixture catches the file dialog and the main menu,
 * so a test sets the answer, presses buttons by number and then reads the grid and the records. A
 * run needs listed rows, a tick and a passed CheckBeforeRun; it then calls ImportLot row by row,
 * and AfterRun when it reaches the end. One test opens the three real screens, and the last checks
 * the layout inside the main window.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QToolBar>
#include <array>
#include <functional>
#include <memory>

#include "controls/FileDialogs.h"
#include "handover/apoffice/ui/SI_OPT_5001.h"
#include "handover/othersystems/kagaku/ui/SI_OPT_5003.h"
#include "handover/othersystems/topology/ui/SI_OPT_5002.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "grid/ui/SpreadWidget.h"
#include "handover/othersystems/ImportLotGrid.h"
#include "handover/othersystems/ui/ImportFrame.h"
#include "lots/RegisterStore.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "shell/ScreenSwitcher.h"
#include "shell/ui/MainMenu.h"
#include "support/LayoutCheck.h"
#include "support/TestEnv.h"

namespace doza::test {
namespace import_frame_test {

using namespace import_grid;

// The frame with a listing from memory and per-lot steps that only record what they saw.
class FrameProbe : public ImportFrame {
public:
    explicit FrameProbe(ImportFrameOptions options) : ImportFrame(std::move(options)) {}

    // 市区町村, 標準宅地, 番, 号, 市ｺｰﾄﾞ per row.
    std::vector<std::array<const char *, 5>> source;
    // Holds the keys in the order of the calls, so it proves both which rows were run and in what
    // order.
    std::vector<LotKey> imported;
    QStringList statusSeen;
    std::vector<int> meterSeen;
    std::vector<bool> redrawSeen;
    int listed = 0;
    bool checks = true;
    // Stays at -1 until AfterRun is called, as no count can be negative; a stopped or failed run
    // must leave it so.
    int afterRun = -1;
    int unloaded = 0;
    std::function<void(int row)> onLot;
    // Called before the grid is filled, so it sees the grid as the frame left it, and an exception
    // from it stands for a failing listing.
    std::function<void()> onList;

protected:
    void DISP_DATA() override {
        ++listed;
        if (onList)
            onList();
        lots().SetMaxRows(int(source.size()));
        // Grid rows count from 1 and the vector from 0, hence the r - 1.
        for (int r = 1; r <= int(source.size()); ++r) {
            const auto &s = source[size_t(r - 1)];
            lots().SetText(Tick, r, QStringLiteral("0"));
            lots().SetText(Shiku, r, U(s[0]));
            lots().SetText(LotNo, r, U(s[1]));
            lots().SetText(LotNo1, r, U(s[2]));
            lots().SetText(LotNo2, r, U(s[3]));
            lots().SetText(CityCode, r, U(s[4]));
        }
    }
    bool CheckBeforeRun() override { return checks; }
    // The state is recorded before onLot is called, so a lot whose hook throws is still in the
    // list: a failure at row 2 leaves two keys.
    void ImportLot(int row, const LotKey &key) override {
        imported.push_back(key);
        statusSeen << Text1->text();
        meterSeen.push_back(CSMeter1->value());
        redrawSeen.push_back(lots().ReDraw());
        registerEntry().registerKey = key; // as the per-lot steps leave it
        if (onLot)
            onLot(row);
    }
    void AfterRun(int count) override { afterRun = count; }
    void Unloading() override { ++unloaded; }
};

// Options in the manner of the topology screen. A test changes its own copy to switch off a single
// behaviour, such as listOnChoice or announceCount.
ImportFrameOptions topologyLikeOptions() {
    ImportFrameOptions s;
    s.formName = QStringLiteral("FrameProbe");
    s.title = U("トポロジーデータ取込");
    s.expectedFiles = U("(標準宅地.txt)");
    s.notes = {U("(注意)表題入力を先に入力してから取込開始してください。")};
    s.sourcePrompt = U("標準宅地調書のファイルを指定してください。");
    s.fileFilter = 1;
    s.missingCaption = U("標準宅地調書のファイルを指定して下さい！");
    s.listOnChoice = true;
    // Puts 市区町村 into the lot key; when it is off, that part of the key stays empty.
    s.keyWithShiku = true;
    s.redrawOffDuringRun = true;
    s.announceCount = true;
    return s;
}

// Gives each test a menu counter and a file dialog that answers at once.
class ImportFrameTest : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        // The earlier handlers are kept, because these lambdas hold the fixture's pointer and must
        // not outlive it.
        m_menu = SetMainMenuShower([this] { ++menuShown; });
        m_dialogs = SetFileDialogHandler([this](const FileDialogRequest &r) -> std::optional<QString> {
            requests.push_back(r);
            // An empty answer stands for the user cancelling the dialog.
            if (answer.isEmpty())
                return std::nullopt;
            return answer;
        });
        ResetRegisterEntry();
    }
    void TearDown() override {
        // Comes first, since closing a form calls the menu shower, which must still be the
        // fixture's.
        UnloadAllForms();
        SetFileDialogHandler(m_dialogs);
        SetMainMenuShower(m_menu);
        ResetRegisterEntry();
        TestEnv::TearDown();
    }
    // The frame deletes itself when closed, so nothing here frees it. Displaying it does not list
    // anything; a test has to press a button for that.
    FrameProbe &open(ImportFrameOptions options = topologyLikeOptions()) {
        form = new FrameProbe(std::move(options));
        form->setAttribute(Qt::WA_DeleteOnClose);
        // The second row ends its lot number with a blank and has no 番 or 号, and the third has a 号
        // of 0, to test how such values enter the key and the status text.
        form->source = {
            {"東町", "宅", "12", "3", "101"}, {"西町", "商 ", "", "", "102"}, {"南町", "工", "5", "0", "103"}};
        form->Disp();
        QApplication::processEvents();
        return *form;
    }
    QString ticks() const {
        QString t;
        // Whatever is not 1 counts as 0, so a cell that was never set still gives one character
        // and the text stays as long as the list.
        for (int r = 1; r <= form->lots().MaxRows(); ++r)
            t += form->lots().GetText(Tick, r) == u"1" ? u'1' : u'0';
        return t;
    }
    void click(int button) { form->CSCmdBtn1.at(button)->click(); }
    // Outside an event loop processEvents does not carry out deferred deletes, so these are sent
    // by hand; without this a closed form would still exist.
    static void flush() {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QPointer<FrameProbe> form;
    std::vector<FileDialogRequest> requests;
    QString answer;
    int menuShown = 0;

private:
    MainMenuShower m_menu;
    FileDialogHandler m_dialogs;
};

TEST_F(ImportFrameTest, OpensEmptyListsTicksAndImportsEveryTickedRowInOrder) {
    FrameProbe &w = open();
    EXPECT_EQ(w.lots().MaxRows(), 0);
    EXPECT_EQ(w.lots().MaxCols(), 12);
    // Row 0 is the heading row.
    EXPECT_EQ(w.lots().GetText(1, 0), U("印"));
    EXPECT_EQ(w.lots().GetText(12, 0), U("市ｺｰﾄﾞ"));
    EXPECT_EQ(w.Label3->text(), U("トポロジーデータ取込"));
    EXPECT_EQ(w.Label2->text(), U("標準宅地調書のファイルを指定してください。"));
    // The grid taking the focus hides the list box.
    w.activateWindow();
    w.List1->show();
    // The focus goes to a button first, so that setting it on the grid afterwards is a real change
    // and sends the event that hides the list box.
    w.CSCmdBtn1.at(0)->setFocus();
    QApplication::processEvents();
    w.vaSpread1->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(w.List1->isVisible());

    click(0);
    EXPECT_EQ(w.listed, 1);
    click(1);
    EXPECT_EQ(ticks(), U("111"));
    EXPECT_EQ(w.MAIN_BAN(), 3);
    click(2);
    EXPECT_EQ(ticks(), U("000"));
    click(1);

    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("3件のデータを取り込みました！"));
    click(3);
    EXPECT_TRUE(boxes.allAnswered());
    ASSERT_EQ(w.imported.size(), 3u);
    EXPECT_EQ(w.imported[0], LotKey::FromInputs(101, U("東町"), U("宅"), 12, 3));
    // Blanks at the end of the lot number and empty 番 and 号 read as nothing and 0.
    EXPECT_EQ(w.imported[1], LotKey::FromInputs(102, U("西町"), U("商"), 0, 0));
    // The text is set before the lot's step runs. A 号 of 0 shows as nothing after the dash, just
    // like an empty one, so the third row reads 工5－.
    EXPECT_EQ(w.statusSeen, (QStringList{U("ただいま、宅12－3作成中・・"), U("ただいま、商－作成中・・"),
                                         U("ただいま、工5－作成中・・")}));
    // Read from inside the steps, the meter shows the lots already finished: 0 in the first, 2 in
    // the third. It reaches its maximum of 3 after the last.
    EXPECT_EQ(w.meterSeen, (std::vector<int>{0, 1, 2}));
    // Redrawing is off during every step because the options ask for it, and must be on again
    // after the run.
    EXPECT_EQ(w.redrawSeen, (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(w.lots().ReDraw());
    EXPECT_EQ(w.CSMeter1->maximum(), 3);
    EXPECT_EQ(w.CSMeter1->value(), 3);
    EXPECT_EQ(ticks(), U("000"));
    EXPECT_EQ(w.Text1->text(), U("終了しました。"));
    EXPECT_EQ(w.lots().ActiveRow(), 1);
    EXPECT_EQ(w.afterRun, 3);

    // A second run on the same listing; closing forgets the register's remembered lot.
    w.lots().SetText(Tick, 3, QStringLiteral("1"));
    boxes.answer(vbOK, U("1件のデータを取り込みました！"));
    click(3);
    EXPECT_EQ(w.imported.size(), 4u);
    // The last lot's step left its key here; closing has to empty it, which the next lines check.
    EXPECT_FALSE(registerEntry().registerKey.IsEmpty());
    w.close();
    EXPECT_TRUE(registerEntry().registerKey.IsEmpty());
    EXPECT_EQ(registerEntry().registerKey, LotKey{});
    EXPECT_EQ(menuShown, 1);
    flush();
    EXPECT_TRUE(form.isNull());
}

TEST_F(ImportFrameTest, RunNeedsRowsTicksAndTheScreensChecks) {
    // Turns off the 市区町村 key part and the count box, to show that the frame follows its options.
    ImportFrameOptions options = topologyLikeOptions();
    options.keyWithShiku = false;
    options.announceCount = false;
    options.activateVisitedRow = true;
    FrameProbe &w = open(options);
    MsgBoxResponder boxes; // an unexpected box fails the test
    click(3);              // no rows: nothing at all
    click(0);
    boxes.answer(vbOK, U("取り込みたい宅地にチェックして下さい！"));
    click(3);
    EXPECT_TRUE(boxes.allAnswered());
    // In the VB values vbExclamation is 48, made of the bits of vbCritical (16) and vbQuestion
    // (32). Testing for nonzero would accept those too, so the masked value is compared with the
    // whole constant.
    EXPECT_EQ(boxes.calls().back().buttons & vbExclamation, vbExclamation);
    w.lots().SetText(Tick, 2, QStringLiteral("1"));
    // When the screen's own check refuses, no lot is run and the tick stays, so the same press
    // works once the check passes.
    w.checks = false;
    click(3);
    EXPECT_TRUE(w.imported.empty());
    EXPECT_EQ(ticks(), U("010"));
    w.checks = true;
    click(3);
    ASSERT_EQ(w.imported.size(), 1u);
    EXPECT_EQ(w.imported[0].shiku, QString()); // this screen's key leaves 市区町村 to its steps
    EXPECT_EQ(w.imported[0].shikuNo, 102);
    EXPECT_TRUE(boxes.allAnswered()); // no count box for this screen
    EXPECT_EQ(w.afterRun, 1);
}

// What a user's double click sends: the grid toggles the box on the first release, not on the second.
void doubleClickCell(SpreadWidget *view, int col, int row) {
    // Grid positions count from 1, model indexes from 0.
    const QRect r = view->visualRect(view->model()->index(row - 1, col - 1));
    const QPointF at = r.center();
    const QPointF global = view->viewport()->mapToGlobal(at.toPoint());
    // Item views receive mouse events on their viewport, so the events go there and not to the
    // view itself.
    QWidget *vp = view->viewport();
    const auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
        QMouseEvent e(type, at, global, Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(vp, &e);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    // Qt sends a double-click event in place of the second press, so the order is press, release,
    // double click, release.
    send(QEvent::MouseButtonDblClick, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    QApplication::processEvents();
}

TEST_F(ImportFrameTest, DoubleClickFlipsATickExactlyOnce) {
    FrameProbe &w = open();
    click(0);
    // Gives the grid room, so that the cell to be clicked has a visible place for the mouse
    // events.
    w.resize(1000, 700);
    QApplication::processEvents();
    // The first release already ticks the box. A second flip on the double click would bring it
    // back and give 000.
    doubleClickCell(w.vaSpread1, Tick, 2);
    EXPECT_EQ(ticks(), U("010"));
    doubleClickCell(w.vaSpread1, Tick, 2);
    EXPECT_EQ(ticks(), U("000"));
    // Another column, the header row or a row past the list change nothing.
    doubleClickCell(w.vaSpread1, Shiku, 1);
    w.vaSpread1_DblClick(Shiku, 1);
    w.vaSpread1_DblClick(Tick, 0);
    w.vaSpread1_DblClick(Tick, 4);
    EXPECT_EQ(ticks(), U("000"));
    // Without a press of its own (a cell never set reads unticked).
    w.lots().SetText(Tick, 3, QString());
    // Called directly there was no release to toggle the box, so here the handler has to do the
    // flip itself.
    w.vaSpread1_DblClick(Tick, 3);
    EXPECT_EQ(ticks(), U("001"));
    w.vaSpread1_DblClick(Tick, 3);
    EXPECT_EQ(ticks(), U("000"));
}

TEST_F(ImportFrameTest, ChoosesTheSourceFileAndListsItAtOnce) {
    FrameProbe &w = open();
    click(0);
    // A tick left from the old listing; the new listing must not keep it.
    w.lots().SetText(Tick, 1, QStringLiteral("1"));
    // The file has to exist, because a chosen path that is not there is refused. Its content does
    // not matter, as the probe lists from memory.
    writeFile(U("src/標準宅地.txt"), "x");
    answer = path(U("src/標準宅地.txt"));
    int rowsAtListing = -1;
    w.onList = [&] { rowsAtListing = w.lots().MaxRows(); };
    click(5);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].kind, FileDialogRequest::OpenFile);
    EXPECT_EQ(requests[0].title, U("ﾌｧｲﾙの参照"));
    EXPECT_EQ(requests[0].filter, QtFileFilter(ImportFileFilter(1), QLatin1Char('|')));
    EXPECT_EQ(w.Label2->text(), answer);
    // One listing came from button 0 and one from choosing the file.
    EXPECT_EQ(w.listed, 2);
    EXPECT_EQ(rowsAtListing, 0); // the grid was emptied first
    EXPECT_EQ(ticks(), U("000"));

    // A cancel or a file that is not there leaves the request in the label, and no listing.
    answer.clear();
    click(5);
    EXPECT_EQ(w.Label2->text(), U("標準宅地調書のファイルを指定して下さい！"));
    answer = path(U("src/無い.txt"));
    click(5);
    EXPECT_EQ(w.Label2->text(), U("標準宅地調書のファイルを指定して下さい！"));
    EXPECT_EQ(w.listed, 2);

    // A failure of the listing is told with its number; 3055 ends the step silently.
    answer = path(U("src/標準宅地.txt"));
    w.onList = [] { throw DbError::make(dberr::ItemNotFound, U("項目")); };
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("ｴﾗｰ番号：3265 "));
    click(5);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls().back().buttons & vbCritical, vbCritical);
    w.onList = [] { throw DbError::make(3055); };
    click(5);
    // The count is still 1, so the second failure, 3055, raised no box.
    EXPECT_EQ(boxes.calls().size(), 1u);

    // Filter 2 without listing on the choice.
    ImportFrameOptions csv = topologyLikeOptions();
    csv.fileFilter = 2;
    csv.listOnChoice = false;
    csv.missingCaption = U("ファイル名を指定して下さい！");
    // The first frame is closed before the next one opens, because the fixture's pointer holds one
    // form at a time.
    w.close();
    FrameProbe &c = open(csv);
    c.onList = {};
    click(5);
    EXPECT_EQ(c.Label2->text(), answer);
    // Without listOnChoice the path goes into the label and nothing is listed until asked.
    EXPECT_EQ(c.listed, 0);
    EXPECT_EQ(requests.back().filter, QtFileFilter(ImportFileFilter(2), QLatin1Char('|')));
}

// A close during a run is remembered, not obeyed at once: the lot in hand is finished, the run
// stops, and the frame goes afterwards.
TEST_F(ImportFrameTest, CloseDuringARunStopsAfterTheLotInHand) {
    FrameProbe &w = open();
    click(0);
    click(1);
    w.onLot = [&](int row) {
        if (row == 1) {
            w.close(); // refused for now: the run is going
            EXPECT_TRUE(w.isVisible());
            w.CSCmdBtn1.at(3)->click(); // no second run meanwhile
        }
    };
    MsgBoxResponder boxes; // no count box after a stop
    click(3);
    // The form must outlive the run, since the loop is still using it; it is deleted in the flush
    // below.
    ASSERT_FALSE(form.isNull());
    EXPECT_EQ(w.imported.size(), 1u);
    // The finished lot has lost its tick as in a full run, and the two not reached keep theirs.
    EXPECT_EQ(ticks(), U("011"));
    EXPECT_EQ(w.Text1->text(), U("中止しました。"));
    // AfterRun belongs to a run that got to the end, so a stopped run does not call it.
    EXPECT_EQ(w.afterRun, -1);
    EXPECT_TRUE(w.lots().ReDraw());
    flush();
    EXPECT_EQ(menuShown, 1);
    EXPECT_TRUE(form.isNull());
}

TEST_F(ImportFrameTest, AFailingLotEndsTheRunAndKeepsItsTick) {
    FrameProbe &w = open();
    click(0);
    click(1);
    // Row 1 succeeds and row 2 throws, so row 3 must not be tried: two keys are recorded and the
    // ticks read 011.
    w.onLot = [](int row) {
        if (row == 2)
            throw DbError::make(dberr::ItemNotFound, U("項目"));
    };
    MsgBoxResponder boxes;
    boxes.answer(vbOK); // the standard error box
    click(3);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(w.imported.size(), 2u);
    EXPECT_EQ(ticks(), U("011"));
    // After an exception the frame must be usable again: not running, the start button enabled and
    // the grid redrawing.
    EXPECT_FALSE(w.running());
    EXPECT_TRUE(w.CSCmdBtn1.at(3)->isEnabled());
    EXPECT_TRUE(w.lots().ReDraw());
    EXPECT_EQ(w.afterRun, -1);
}

// The three import screens' own texts, buttons and the single toolbar tool, which closes the screen.
TEST_F(ImportFrameTest, TheThreeScreensShowTheirTextsButtonsAndBackTool) {
    // One entry per screen. An empty expected or source text stands for a label the screen does
    // not have, whose pointer is then null.
    struct Case {
        std::function<ImportFrame *()> make;
        const char *title;
        const char *expected; // empty: no Label4
        QStringList notes;
        const char *source; // empty: no Label2
    } cases[] = {
        {[] { return new SI_OPT_5001; }, "APOfficeデータ取込", "",
         {U("(注意) 設定事項の⑦価格の端数処理を行ってから取込開始を行ってください。")}, ""},
        {[] { return new SI_OPT_5002; }, "トポロジーデータ取込",
         "(標準宅地.txt　比準表.txt　要因名.txt 評価員.txt 文章登録.txt 収益価格.txt)",
         {U("(注意)表題入力を先に入力してから取込開始してください。"),
          U("改行コードが含まれるデータは取り込めません。改行を削除して取り込んでください。")},
         "標準宅地調書のファイルを指定してください。"},
        {[] { return new SI_OPT_5003; }, "システム科学データ取込", "(標準宅地調書情報.csv)",
         {U("(注意)表題入力を先に入力してから取込開始してください。")}, "標準宅地調書のファイルを指定してください。"},
    };
    for (const Case &c : cases) {
        QPointer<ImportFrame> w = c.make();
        w->setAttribute(Qt::WA_DeleteOnClose);
        EXPECT_EQ(w->Label3->text(), U(c.title));
        EXPECT_EQ(w->Label4 ? w->Label4->text() : QString(), U(c.expected)) << c.title;
        EXPECT_EQ(w->Label2 ? w->Label2->text() : QString(), U(c.source)) << c.title;
        QStringList notes;
        // The notes are named Note0, Note1 and so on; the search ends at the first number with no
        // label, so a note too many is found as well.
        for (int i = 0; QLabel *note = w->findChild<QLabel *>(QStringLiteral("Note%1").arg(i)); ++i)
            notes << note->text();
        EXPECT_EQ(notes, c.notes) << c.title;
        QStringList captions;
        // There is no button 4: the numbers go from 3 to 5, which fits the size of 5 checked
        // below.
        for (int i : {0, 1, 2, 3, 5})
            captions << w->CSCmdBtn1.at(i)->text();
        EXPECT_EQ(captions.join(u','), U("表示,全ON,全OFF,取込開始,参照")) << c.title;
        EXPECT_EQ(w->CSCmdBtn1.size(), 5u) << c.title;
        // The APOffice import leaves the approach and decision screens on its last lot; its closing forgets them.
        const QStringList lotScreens{U("SI_03"), U("SI_04"), U("SI_05"), U("SI_06"),
                                     U("SI_07"), U("SI_08"), U("SI_09"), U("SI_10")};
        const bool apo = qobject_cast<SI_OPT_5001 *>(w.data()) != nullptr;
        if (apo) {
            EXPECT_EQ(static_cast<SI_OPT_5001 *>(w.data())->Label1->text(), U("読込元"));
            // Gives each of these screens a lot key first, so that finding it empty after closing
            // proves that closing cleared it.
            for (const QString &screen : lotScreens)
                SetScreenLotKey(screen, U("Ａ１"), 0, 3);
        }
        const QList<QAction *> tools = w->SSActiveToolBars1->actions();
        ASSERT_EQ(tools.size(), 1) << c.title;
        EXPECT_EQ(tools.at(0)->text(), U("戻る"));
        // The counter runs on through the three screens, so the check is for a growth of one.
        const int shown = menuShown;
        tools.at(0)->trigger();
        flush();
        EXPECT_TRUE(w.isNull()) << c.title;
        EXPECT_EQ(menuShown, shown + 1) << c.title;
        for (const QString &screen : apo ? lotScreens : QStringList()) {
            EXPECT_EQ(ScreenKeys(screen).value(U("標準宅地番号")).toString(), QString()) << screen.toStdString();
            EXPECT_EQ(ScreenKeys(screen).value(U("標準宅地番号２")).toDouble(), 0.0) << screen.toStdString();
        }
    }
    // Screen keys are shared beyond this fixture, so they are emptied for the tests that follow.
    ResetScreenKeys();
}

TEST_F(ImportFrameTest, FitsTheScreen) {
    MainWindow main;
    main.show();
    main.setGeometry(0, 0, kLayoutScreen.width(), kLayoutScreen.height());
    QCoreApplication::processEvents();
    // The frame's size is known once the window is shown, so its borders and title bar are
    // subtracted here. With borders adding 30 to the height, for instance, the inside becomes 30
    // lower and the whole window just fills the screen.
    main.resize(kLayoutScreen - (main.frameGeometry().size() - main.size()));
    main.move(0, 0);
    QCoreApplication::processEvents();
    FrameProbe &w = open();
    // The frame must have opened inside the main window, otherwise checking the main window's
    // layout would not cover it.
    ASSERT_EQ(w.window(), &main);
    click(0);
    w.vaSpread1->setFocus();
    QCoreApplication::processEvents();
    QStringList faults;
    // All faults are gathered before the check, so a failure lists every widget concerned at once.
    for (const LayoutIssue &i : CheckLayout(&main, LayoutRules::All))
        faults << i.screen + u' ' + i.widget + u' ' + i.kind + u' ' + i.detail;
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    // The main window is a local and is destroyed before TearDown runs, so the frame is closed
    // while its window still exists.
    w.close();
}

} // namespace import_frame_test
} // namespace doza::test
