/*
 * Fills a grid with one row per lot and two leading columns of its own, checks it and writes the
 * ticked rows to a text file. Disp drives the path: InitOutputScreen opens the scratch database
 * and builds m_fill on it, LoadOutputGrid fills the grid through m_fill and pr_Spread, then
 * Command1_Click(4) puts the findings into checkGrid, from which a double click leads back to the
 * cell. Long steps let events through, so m_running turns away the commands and the closing until
 * they end. m_fill works on pr_TempDb and therefore goes before that database is closed or
 * dropped.
 */
#include "handover/tokyo/ui/SI_OPT_13_OUTPUT.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

#include "common/Context.h"
#include "common/Paths.h"
#include "controls/FileDialogs.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "controls/PagePrinter.h"
#include "controls/ToolBars.h"
#include "grid/GridPrint.h"
#include "grid/ui/SpreadWidget.h"
#include "handover/tokyo/output/TokyoLotList.h"
#include "handover/tokyo/output/TokyoOutputDriver.h"
#include "handover/tokyo/output/TokyoOutputFill.h"
#include "handover/tokyo/output/TokyoOutputWriter.h"
#include "handover/ui/EnterFocus.h"
#include "lots/TokyoValueCheck.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "shell/ui/MainMenu.h"

namespace doza {

const QString SI_OPT_13_OUTPUT::kFormName = QStringLiteral("SI_OPT_13_OUTPUT");

namespace {

// ToolbarCommand compares these ids as text, so an id changed here must be changed there too,
// otherwise the button silently does nothing.
const ToolDef kTools[] = {
    {"ID_戻る", "戻る"},
    {"ID_データチェック", "データチェック"},
    {"ID_全ON", "全ON"},
    {"ID_全OFF", "全OFF"},
    {"ID_鑑定ON", "鑑定ON"},
    {"ID_一回目追加ON", "一回目追加ON"},
    {"ID_二回目追加ON", "二回目追加ON"},
};

// The format's items start in grid column 3, so an item's column is its number plus 2: item 249
// stands in column 251. Command1_Click(3) and showPosition count with the same offset.
constexpr int kTickCol = 2;
constexpr int kAdditionalFlagCol = 249 + 2; // 追加鑑定フラグ
constexpr int kFrozenCols = 7; // row number, tick, 区名, 区番号, 用途番号, 標宅番号, 修正内容

// Read-only, since the title values come from the work file and are not edited on this screen.
QLineEdit *box(QWidget *parent, const QString &name, int width) {
    auto *b = new QLineEdit(parent);
    b->setObjectName(name);
    b->setReadOnly(true);
    b->setFixedWidth(width);
    return b;
}

QString numberText(double v) {
    return CStr(v);
}

} // namespace

// The factory makes the form without a parent; Disp relies on that to tell whether it still has to
// go into the MDI area.
void RegisterTokyoOutputScreen() {
    RegisterFormFactory(SI_OPT_13_OUTPUT::kFormName, [] { return new SI_OPT_13_OUTPUT; });
}

// build() comes first because the later calls work on its widgets. StartObject ties pr_Spread to
// outputGrid, and the filling, the check and the writing all reach the grid through it.
SI_OPT_13_OUTPUT::SI_OPT_13_OUTPUT(QWidget *parent) : QWidget(parent) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("東京都仕様-共通フォーマット"));
    build();
    RegisterLoadedForm(this, kFormName);
    DisableSpinButtons(this);
    pr_Spread.StartObject(&outputGrid);
    setUpCheckList();
    // Codes and numbers are typed into the output grid: the input method goes off when it takes the focus.
    KeepInputMethodOffWithin(vaSpread1[0]);
}

// Covers a form destroyed without closeEvent having run: the scratch database is dropped here only
// if it is still open. m_fill goes first because it works on that database.
SI_OPT_13_OUTPUT::~SI_OPT_13_OUTPUT() {
    m_fill.reset();
    pr_Spread.EndObject();
    if (pr_TempDb.IsOpen())
        DropTempTokyoDb(pr_TempDb, pr_WorkPath);
}

void SI_OPT_13_OUTPUT::build() {
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(2);
    SSActiveToolBars1 = new QToolBar(this);
    SSActiveToolBars1->setObjectName(QStringLiteral("SSActiveToolBars1"));
    m_tools = AddTools(SSActiveToolBars1, this, kTools, [this](const QString &id) { ToolbarCommand(id); });
    page->addWidget(SSActiveToolBars1);

    auto *title = new QWidget(this);
    title->setObjectName(QStringLiteral("SSTitlePanel"));
    auto *titleRow = new QHBoxLayout(title);
    auto *heading = new QLabel(QStringLiteral(" 鑑定評価書　ＴＸＴ作成"), title);
    heading->setStyleSheet(QStringLiteral("font-weight: bold;"));
    titleRow->addWidget(heading);
    const auto label = [&](const char *text) { titleRow->addWidget(new QLabel(QString::fromUtf8(text), title)); };
    label("市区町村コード：");
    titleRow->addWidget(ImNumber1[1] = box(title, QStringLiteral("ImNumber1_1"), 60));
    titleRow->addWidget(ImText1[3] = box(title, QStringLiteral("ImText1_3"), 110));
    ImText1[3]->setToolTip(QStringLiteral("市区町村名"));
    label("東京都評価員コード：");
    titleRow->addWidget(ImNumber1[2] = box(title, QStringLiteral("ImNumber1_2"), 60));
    titleRow->addWidget(ImText1[0] = box(title, QStringLiteral("ImText1_0"), 130));
    ImText1[0]->setToolTip(QStringLiteral("評価員氏名"));
    label("価格時点");
    titleRow->addWidget(ImText1[1] = box(title, QStringLiteral("ImText1_1"), 50));
    titleRow->addWidget(ImNumber1[0] = box(title, QStringLiteral("ImNumber1_0"), 40));
    ImNumber1[0]->setToolTip(QStringLiteral("価格時点の年"));
    titleRow->addStretch();
    page->addWidget(title);
    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("TopLine"));
    line->setFrameShape(QFrame::HLine);
    page->addWidget(line);

    SSSplitter1 = new QSplitter(Qt::Vertical, this);
    SSSplitter1->setObjectName(QStringLiteral("SSSplitter1"));
    // The check list is folded away by giving it the height 0, which QSplitter allows only for
    // collapsible panes.
    SSSplitter1->setChildrenCollapsible(true);
    page->addWidget(SSSplitter1, 1);

    // Upper pane: the output grid and its commands.
    auto *upper = SSPanel1[0] = new QWidget(SSSplitter1);
    upper->setObjectName(QStringLiteral("SSPanel1_0"));
    auto *upperBox = new QVBoxLayout(upper);
    upperBox->setContentsMargins(0, 0, 0, 0);
    auto *commands = new QHBoxLayout;
    // The index is both the slot in Command1 and the number handed to Command1_Click. Only 2 to 5
    // are made, so slots 0 and 1 stay null.
    const auto button = [&](int i, const char *caption, QWidget *owner) {
        auto *b = Command1[size_t(i)] = new QPushButton(QString::fromUtf8(caption), owner);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { RunGuarded([&] { Command1_Click(i); }); });
        return b;
    };
    LblMsg = new QLabel(upper);
    LblMsg->setObjectName(QStringLiteral("LblMsg"));
    LblMsg->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    LblMsg->hide();
    commands->addWidget(LblMsg);
    Label3 = new QLabel(upper);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setMinimumWidth(90);
    commands->addWidget(Label3);
    imNumber2 = new QLineEdit(upper);
    imNumber2->setObjectName(QStringLiteral("imNumber2"));
    // The validator only keeps the entry a number; whether the column exists is decided in
    // Command1_Click(3).
    imNumber2->setValidator(new QIntValidator(0, 99999, imNumber2));
    imNumber2->setAlignment(Qt::AlignRight);
    imNumber2->setFixedWidth(60);
    imNumber2->installEventFilter(this);
    commands->addWidget(imNumber2);
    commands->addWidget(button(3, "ジャンプ", upper));
    commands->addWidget(button(4, "ﾏｯﾁﾝｸﾞ ﾁｪｯｸ", upper));
    commands->addStretch();
    commands->addWidget(button(2, "TXT出力開始", upper));
    auto *hints = new QVBoxLayout;
    auto *hint = new QLabel(QStringLiteral("TKH評価員番号_yyyymmddhhnnss.txt"), upper);
    hint->setObjectName(QStringLiteral("Label2_2"));
    auto *hint2 = new QLabel(QStringLiteral("※ ファイル名には、表題入力の評価員番号＋日付が入ります。"), upper);
    hint2->setObjectName(QStringLiteral("Label2_0"));
    hints->addWidget(hint);
    hints->addWidget(hint2);
    commands->addLayout(hints);
    upperBox->addLayout(commands);
    // The widget shows the form's own model, so code that changes outputGrid or pr_Spread needs no
    // access to the widget.
    vaSpread1[0] = new SpreadWidget(upper, &outputGrid);
    vaSpread1[0]->setObjectName(QStringLiteral("vaSpread1_0"));
    upperBox->addWidget(vaSpread1[0], 1);

    // Lower pane: the check list.
    auto *lower = SSPanel1[1] = new QWidget(SSSplitter1);
    lower->setObjectName(QStringLiteral("SSPanel1_1"));
    auto *lowerBox = new QVBoxLayout(lower);
    lowerBox->setContentsMargins(0, 0, 0, 0);
    auto *listRow = new QHBoxLayout;
    listRow->addWidget(new QLabel(QStringLiteral("件数："), lower));
    listRow->addWidget(ImNumber1[3] = box(lower, QStringLiteral("ImNumber1_3"), 60));
    auto *note = new QLabel(QStringLiteral("※表示された行をダブルクリックすると、該当項目に移動します。"), lower);
    note->setObjectName(QStringLiteral("Label4"));
    listRow->addWidget(note);
    listRow->addStretch();
    listRow->addWidget(button(5, "印刷開始", lower));
    lowerBox->addLayout(listRow);
    vaSpread1[1] = new SpreadWidget(lower, &checkGrid);
    vaSpread1[1]->setObjectName(QStringLiteral("vaSpread1_1"));
    lowerBox->addWidget(vaSpread1[1], 1);
    connect(vaSpread1[1], &SpreadWidget::DblClick, this,
            [this](int col, int row) { RunGuarded([&] { CheckListDblClick(col, row); }); });

    // The screen's own moves and the user's (which only ask LeaveCell) both show the new position.
    for (GridModel *g : {&outputGrid, &checkGrid}) {
        connect(g, &GridModel::activeCellChanged, this, [this](int col, int row) { showPosition(col, row); });
        connect(g, &GridModel::LeaveCell, this,
                [this](int, int, int newCol, int newRow, bool *) { showPosition(newCol, newRow); });
    }
}

// Columns 4 and 5 hold the grid row and column of a finding; CheckListDblClick reads them back as
// numbers, so their places must not change without it.
void SI_OPT_13_OUTPUT::setUpCheckList() {
    checkGrid.SetMaxCols(5);
    checkGrid.SetMaxRows(0);
    const char *heads[] = {"用途番号", "標宅番号", "マッチング結果", "行", "列"};
    const double widths[] = {8, 8, 70, 6, 6};
    for (int c = 1; c <= 5; ++c) {
        checkGrid.SetText(c, 0, QString::fromUtf8(heads[c - 1]));
        checkGrid.SetColWidth(c, widths[c - 1]);
    }
    // The list has no rows yet, so the lock names all rows instead of a range and also holds for
    // those the check adds.
    checkGrid.SetLock(GridBlock(1, kGridAll, 5, kGridAll), true);
    checkGrid.SetProtect(true);
}

// Gives nullptr for an id that is not in kTools.
QAction *SI_OPT_13_OUTPUT::tool(const QString &id) const {
    for (QAction *a : m_tools)
        if (a->objectName() == id)
            return a;
    return nullptr;
}

// The window is shown before LoadOutputGrid so that the waiting message can be seen during the
// load. The check list starts folded and opens with the first check that runs.
void SI_OPT_13_OUTPUT::Disp() {
    InitOutputScreen();
    // addSubWindow gives the form a parent, so a second Disp does not add it to the MDI area
    // again.
    if (MainWindow *main = FindMainWindow(); main && !parentWidget())
        main->mdiArea()->addSubWindow(this);
    FormFrame(this)->showMaximized();
    show();
    FormFrame(this)->raise();
    setCheckListHeight(0);
    LoadOutputGrid();
}

void SI_OPT_13_OUTPUT::InitOutputScreen() {
    pr_WorkPath = AddBackslash(WorkFolderPath());
    const TokyoOutputTitle t = ReadTokyoOutputTitle(pr_WorkPath);
    // Without a title record the boxes keep what they held, and on a fresh form they are empty.
    if (t.found) {
        ImText1[1]->setText(t.priceEra);
        ImNumber1[0]->setText(numberText(t.priceYear));
        ImNumber1[1]->setText(numberText(t.shikuNo));
        ImText1[3]->setText(t.shiku);
        ImText1[0]->setText(t.appraiser);
        ImNumber1[2]->setText(numberText(t.appraiserNo));
    }
    // Read back from the box, not from the record, so the missing title counts here too: an empty
    // box gives 0, and the register file name is made from that.
    pr_ShikuNo = Val(ImNumber1[1]->text());
    pr_HFile = TokyoOutputRegisterFile(pr_ShikuNo);
    // On a repeated Disp the old filling goes before its database is closed, and the new one is
    // built last, when the database is open and the paths and pr_HFile are set.
    m_fill.reset();
    if (pr_TempDb.IsOpen())
        pr_TempDb.Close();
    OpenTempTokyoDb(pr_TempDb, pr_WorkPath);
    outputGrid.SetMaxRows(0);
    outputGrid.SetMaxCols(0);
    m_fill = std::make_unique<TokyoOutputFill>(pr_Spread, pr_TempDb, pr_FmtFile, pr_WorkPath, pr_HFile);
}

// Runs in a fixed order: column set-up, lot list, defaults, then the values from the work file,
// and last the check. It expects InitOutputScreen to have run; without m_fill no lots are loaded
// or filled.
void SI_OPT_13_OUTPUT::LoadOutputGrid() {
    if (!pr_FmtFile.InitClass(QString(), 3))
        return;
    // A failed set-up may leave part of the columns behind, so the grid is emptied again before
    // the return.
    if (!pr_FmtFile.InitSpread(pr_Spread, true)) {
        MsgBox(QStringLiteral("表の初期化に失敗しました。"), vbCritical);
        outputGrid.SetMaxRows(0);
        outputGrid.SetMaxCols(0);
        return;
    }
    // From here on processEvents may deliver clicks; Command1_Click, ToolbarCommand and closeEvent
    // refuse them while this is set.
    m_running = true;
    // Clears the running state, the message and the wait cursor on every way out, an exception
    // included; otherwise the screen would refuse its commands and could not be closed. The test
    // for an override cursor matters because the normal path has already restored it.
    struct Done {
        SI_OPT_13_OUTPUT *form;
        ~Done() {
            form->m_running = false;
            form->LblMsg->hide();
            if (QApplication::overrideCursor())
                QApplication::restoreOverrideCursor();
        }
    } done{this};
    // Missing work files end the load before it begins: their boxes are not read under "please wait".
    if (!m_fill || !TellMissingTokyoOutputFiles(*m_fill)) {
        LblMsg->setText(QStringLiteral("ただ今、対象地点　表示中・・・　しばらくお待ちください。"));
        LblMsg->show();
        // Lets the message be painted before the load occupies the thread.
        QCoreApplication::processEvents();
        double firstNo = 0;
        // With at least one lot, the number found by the lot list replaces the appraiser number
        // from the title, and its text is kept for the output request. With none, both stay as
        // they were.
        if (m_fill && LoadLotList(*m_fill, &firstNo) > 0) {
            ImNumber1[2]->setText(numberText(firstNo));
            pr_HyokainNo = ImNumber1[2]->text();
        }
    }
    LayoutGridRows();
    // The defaults go in before FillOutputGrid, so that values from the work file can overwrite
    // them and not the reverse.
    FillDefaults(pr_Spread, pr_FmtFile);
    LblMsg->setText(QStringLiteral("ただ今、対象地　取込中・・・　しばらくお待ちください。"));
    QCoreApplication::processEvents();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    pr_PointMissing = false;
    if (m_fill && outputGrid.MaxRows() > 0) {
        TokyoOutputProgress progress;
        // Events are let through only at every fiftieth count (0, 50, 100 and so on), which keeps
        // the window alive without slowing each step.
        progress.step = [](int done, int) {
            if (done % 50 == 0)
                QCoreApplication::processEvents();
        };
        FillOutputGrid(*m_fill, TokyoOutputSteps(), progress);
        // Copied now because the message about it comes only at the end, after the check.
        pr_PointMissing = m_fill->pointMissing;
    }
    QApplication::restoreOverrideCursor();
    outputGrid.SetActiveCell(1, 1);
    // Cell (1, 1) lies in the hidden frozen column, which scrolls nothing: the lot list's writes left the grid
    // scrolled to their last column, so the first scrolling column is brought back into view.
    outputGrid.ShowCell(kFrozenCols + 1, 1);
    LblMsg->hide();
    // Cleared by hand ahead of the guard, because Command1_Click returns at once while m_running
    // is set and the check would not run.
    m_running = false;
    Command1_Click(4);
    // The messages wait until the grid and the check list are ready, so the user sees the result
    // behind them.
    if (m_fill && (!m_fill->fillFailures.isEmpty() || !m_fill->staleLots.isEmpty()))
        MsgBox(TokyoFillFailureText(m_fill->fillFailures, m_fill->staleLots), vbExclamation);
    if (pr_PointMissing)
        MsgBox(
            QStringLiteral("正常に出力出来ませんでした。\r\n\r\n\r\n公示地・基準地にて、変更された情報があります。\r\n"
                           "③公示地・基準地補正率一覧表画面にて、\r\n再度[取込]ボタンをクリックしてください。\r\n"),
            vbInformation);
}

// The general setting comes before its exception: all columns are shown and then column 1 hidden,
// all rows get the height 13 and then the heading row 50. In the reverse order the exceptions
// would be lost.
void SI_OPT_13_OUTPUT::LayoutGridRows() {
    outputGrid.SetColHidden(-1, false);
    outputGrid.SetColHidden(1, true);
    outputGrid.SetRowHeight(-1, 13);
    outputGrid.SetRowHeight(0, 50);
    outputGrid.SetColsFrozen(kFrozenCols);
}

// Buttons, toolbar and LoadOutputGrid all come through here. Other numbers do nothing.
void SI_OPT_13_OUTPUT::Command1_Click(int index) {
    if (m_running)
        return;
    switch (index) {
    case 2: {
        // One ticked row is enough; the search ends at the first.
        bool any = false;
        for (int row = 1; row <= outputGrid.MaxRows() && !any; ++row)
            any = Val(pr_Spread.CellValue(kTickCol, row).toString()) != 0;
        if (!any) {
            MsgBox(QStringLiteral("出力したいデータの印欄に、チェックを入れてください。"), vbInformation);
            return;
        }
        TokyoWriteRequest request;
        request.appraiserNo = Val(ImNumber1[2]->text());
        request.appraiserText = pr_HyokainNo;
        request.workPath = pr_WorkPath;
        // What went wrong in the filling travels with the request, so the writer knows of it as
        // well.
        if (m_fill) {
            request.fillFailures = m_fill->fillFailures;
            request.staleLots = m_fill->staleLots;
        }
        request.chooseFile = [this](const QString &startFolder, const QString &fileName) {
            QString start = startFolder;
            QString title;
            // The filter is a chain of caption and pattern pairs, each part ended by a NUL and the
            // whole by a second one, as the Windows file dialogs expect it.
            const QChar nul(0);
            const QString filter = QStringLiteral("テキスト ファイル (*.txt)") + nul + QStringLiteral("*.txt") + nul +
                                   QStringLiteral("すべてのファイル(*.*)") + nul + QStringLiteral("*.*") + nul + nul;
            return SaveFileDialog(this, filter, start, title, fileName);
        };
        request.busy = [](bool on) {
            if (on)
                QApplication::setOverrideCursor(Qt::WaitCursor);
            else if (QApplication::overrideCursor())
                QApplication::restoreOverrideCursor();
        };
        m_running = true;
        // Resets the flag even if the writing throws; RunGuarded around the click would otherwise
        // leave a screen that refuses everything.
        struct Done {
            bool &running;
            ~Done() { running = false; }
        } done{m_running};
        WriteTokyoFile(pr_Spread, pr_FmtFile, request);
        break;
    }
    case 3: {
        // The user types the item number as shown in Label3: 249 leads to column 251. An empty box
        // counts as 0 and leads to the tick column.
        const int target = int(Val(imNumber2->text())) + 2;
        if (target < 1 || target > outputGrid.MaxCols())
            return;
        outputGrid.SetActiveCell(target, outputGrid.ActiveRow());
        outputGrid.ShowCell(target, outputGrid.ActiveRow(), 3);
        break;
    }
    case 4: {
        const int row = outputGrid.ActiveRow();
        // An empty grid has no valid active row, so the check is skipped and the list stays as it
        // is.
        if (row < 1 || row > outputGrid.MaxRows())
            return;
        const int findings = CheckTokyoOutputGrid(pr_Spread, checkGrid);
        checkGrid.WidenColToText(3); // the messages are read whole
        ImNumber1[3]->setText(QString::number(findings));
        // The list opens to a quarter of the form's height, also when there are no findings.
        setCheckListHeight(height() / 4);
        break;
    }
    case 5:
        printCheckList();
        break;
    default:
        break;
    }
}

void SI_OPT_13_OUTPUT::printCheckList() {
    if (checkGrid.MaxRows() < 1) {
        MsgBox(QStringLiteral("印刷する内容はありません！"), vbInformation);
        return;
    }
    if (MsgBox(QStringLiteral("チェックリストを印刷しても良いですか？"), vbYesNo | vbQuestion) != vbYes)
        return;
    GridPrintOptions o;
    o.jobName = QStringLiteral("チェックリスト");
    o.header = QStringLiteral("/r") + QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    o.footer.clear();
    o.border = o.colHeaders = o.gridLines = o.rowHeaders = o.shadows = true;
    o.color = false;
    o.marginLeft = o.marginTop = o.marginRight = o.marginBottom = 500;
    o.usedAreaOnly = true;
    o.landscape = true;
    PrintPagesOnPrinter(kFormName, [&](QPagedPaintDevice &device) { return PrintGrid(checkGrid, device, o); });
}

// Writes the tick of every row, so it also clears rows that do not match: with the flags 0, 1 and
// 2, ID_一回目追加ON leaves only the second ticked, and ID_鑑定ON only the first.
void SI_OPT_13_OUTPUT::setTicks(const std::function<bool(double flag)> &tick) {
    for (int row = 1; row <= outputGrid.MaxRows(); ++row) {
        // An empty flag reads as 0 and so counts with the rows that are neither 1 nor 2.
        const double flag = Val(pr_Spread.CellValue(kAdditionalFlagCol, row).toString());
        pr_Spread.CellValue(kTickCol, row, tick(flag) ? 1 : 0);
    }
}

void SI_OPT_13_OUTPUT::ToolbarCommand(const QString &id) {
    if (m_running)
        return;
    if (id == u"ID_戻る")
        close();
    else if (id == u"ID_データチェック")
        Command1_Click(4);
    else if (id == u"ID_全ON")
        setTicks([](double) { return true; });
    else if (id == u"ID_全OFF")
        setTicks([](double) { return false; });
    else if (id == u"ID_鑑定ON")
        setTicks([](double f) { return f != 1 && f != 2; });
    else if (id == u"ID_一回目追加ON")
        setTicks([](double f) { return f == 1; });
    else if (id == u"ID_二回目追加ON")
        setTicks([](double f) { return f == 2; });
}

void SI_OPT_13_OUTPUT::CheckListDblClick(int col, int row) {
    if (col < 0 || row < 0 || row > checkGrid.MaxRows())
        return;
    // A double click on the heading row ends at the next test, since its captions read as 0.
    const int r = int(Val(checkGrid.GetText(4, row)));
    const int c = int(Val(checkGrid.GetText(5, row)));
    // The list may be older than the grid, so the target is checked against the grid's present
    // size.
    if (r < 1 || r > outputGrid.MaxRows() || c < 1 || c > outputGrid.MaxCols())
        return;
    outputGrid.SetActiveCell(c, r);
    // Moves in the check list write Label3 too, so the position in the output grid is set
    // expressly.
    showPosition(c, r);
    outputGrid.ShowCell(c, r, 3);
}

// Shows item numbers, not grid columns: column 251 appears as 249, the tick column as 0 and the
// hidden column 1 as -1.
void SI_OPT_13_OUTPUT::showPosition(int col, int row) {
    Label3->setText(QStringLiteral("(%1 , %2)").arg(col - 2).arg(row));
}

// Also false when the user has dragged the pane shut.
bool SI_OPT_13_OUTPUT::CheckListOpen() const {
    const QList<int> sizes = SSSplitter1->sizes();
    return sizes.size() == 2 && sizes[1] > 0;
}

void SI_OPT_13_OUTPUT::setCheckListHeight(int height) {
    // The panes share the splitter less its handle; before the first layout the form's height stands for it.
    const int total = SSSplitter1->height() > 0 ? SSSplitter1->height() - SSSplitter1->handleWidth() : this->height();
    // QSplitter spreads sizes in proportion if they do not add up to its own, hence the exact
    // total: of 600, a height of 150 leaves 450 above. The upper pane keeps at least 1.
    SSSplitter1->setSizes({std::max(total - height, 1), std::max(height, 0)});
}

bool SI_OPT_13_OUTPUT::eventFilter(QObject *watched, QEvent *event) {
    // Returning true stops the key here, so the number box does not handle Enter itself.
    if (MoveFocusOnEnter(watched, event, imNumber2, Command1[3]))
        return true;
    return QWidget::eventFilter(watched, event);
}

void SI_OPT_13_OUTPUT::closeEvent(QCloseEvent *event) {
    // The filling holds the scratch database: the window stays until it ends.
    if (m_running) {
        event->ignore();
        return;
    }
    // Unloading can bring a second close event; it is accepted without repeating the clean-up.
    if (m_closing) {
        event->accept();
        return;
    }
    m_closing = true;
    m_fill.reset();
    DropTempTokyoDb(pr_TempDb, pr_WorkPath);
    pr_Spread.EndObject();
    UnloadClosingForm(this, event);
    ShowMainMenu();
}

} // namespace doza
