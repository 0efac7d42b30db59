/*
 * Builds and runs the balance screen as three stacked pages, one visible at a time, each showing a
 * grid model that belongs to m_review. Buttons, tabs and tools all end in command(), ShowTab() or
 * RunTool(), which hand the calculation, ticking and printing to the review object or the print
 * code. Disp() loads the grids after the widgets exist, and closeEvent() stores them again. Edits
 * in the case grid go straight back to the review through its Change signal. SI_OPT_010 adds only
 * the kind and the rate dialog behind button 8.
 */
#include "reports/arealists/ui/SI_OPT_010.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "controls/FileDialogs.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "controls/ToolBars.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "reports/arealists/BalancePrint.h"
#include "reports/arealists/ui/SI_OPT_010_Shubetu.h"
#include "reports/output/PrintJob.h"
#include "reports/ui/PrinterOpt.h"

namespace doza {

namespace {

// The ids serve three times: AddTools receives them, tool() looks the actions up by them, and
// RunTool() compares against the same text. An id changed here must change in RunTool() too, or
// the tool does nothing.
constexpr ToolDef kTools[] = {
    {"ID_印刷設定", "印刷設定"}, {"ID_プリンターの設定", "プリンターの設定"},
    {"ID_印刷", "印刷"},         {"ID_プレビュー", "プレビュー"},
    {"ID_PDF出力", "PDF出力"},   {"ID_戻る", "戻る"},
};

// Indexes into vaSpread1, which differ from the tab indexes: the target list is tab 1 but grid 2,
// and the lot choice is tab 2 but grid 1.
constexpr int kCaseGrid = 0, kLotGrid = 1, kTargetGrid = 2;

QString titleOf(BalanceKind kind) {
    return kind == BalanceKind::Transaction ? U("地域格差バランス検討表(取引事例)")
                                            : U("地域格差バランス検討表(間接事例)");
}

QLabel *label(const char *text, QWidget *parent) {
    auto *l = new QLabel(U(text), parent);
    l->setWordWrap(true);
    return l;
}

} // namespace

// The object name and window title are set before build(), since build() copies the title into
// Label3, and the name is also what the form is registered under at the end.
BalanceScreen::BalanceScreen(BalanceKind kind, QWidget *parent) : QWidget(parent), m_review(kind) {
    setObjectName(BalanceFormName(kind));
    setWindowTitle(titleOf(kind));
    build();
    DisableSpinButtons(this);
    m_progress.repaint = [this] { showProgress(); };
    RegisterLoadedForm(this, objectName());
}

QPushButton *BalanceScreen::button(int index, const char *caption, QWidget *parent) {
    auto *b = new QPushButton(U(caption), parent);
    b->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(index));
    CSCmdBtn1[index] = b;
    // The index is captured by value because the click comes long after this call has returned.
    // The inner lambda may capture by reference, as it runs within the click.
    connect(b, &QPushButton::clicked, this, [this, index] { RunGuarded([&] { command(index); }); });
    return b;
}

void BalanceScreen::build() {
    auto *top = new QVBoxLayout(this);
    const auto run = [this](const QString &id) { RunTool(id); };
    auto *menuBar = new QMenuBar(this);
    // The menu comes before the toolbar: the loop below fetches with tool() the actions created
    // here, so menu and toolbar share one action per tool.
    AddTools(menuBar->addMenu(U("ﾌｧｲﾙ(&F)")), this, kTools, run);
    top->setMenuBar(menuBar);
    auto *bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("SSActiveToolBars1"));
    for (const ToolDef &t : kTools)
        bar->addAction(tool(U(t.id)));
    top->addWidget(bar);

    Label3 = new QLabel(windowTitle(), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    QFont titleFont = Label3->font();
    titleFont.setBold(true);
    titleFont.setPointSize(titleFont.pointSize() + 4);
    Label3->setFont(titleFont);
    top->addWidget(Label3);
    TopLine = new QFrame(this);
    TopLine->setObjectName(QStringLiteral("TopLine"));
    TopLine->setFrameShape(QFrame::HLine);
    top->addWidget(TopLine);

    auto *tabs = new QHBoxLayout;
    // Caption i, button i and SSPanel1[i] belong together; ShowTab() relies on this order.
    const char *captions[] = {"公示水準価格入力", "　 目標地域格差一覧", "宅地選択"};
    for (int i = 0; i < 3; ++i) {
        SSCommand1[size_t(i)] = new QPushButton(U(captions[i]), this);
        SSCommand1[size_t(i)]->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        connect(SSCommand1[size_t(i)], &QPushButton::clicked, this, [this, i] { ShowTab(i); });
        tabs->addWidget(SSCommand1[size_t(i)]);
    }
    tabs->addStretch();
    top->addLayout(tabs);

    SSPanel1[0] = buildCasePage();
    SSPanel1[1] = buildTargetPage();
    SSPanel1[2] = buildLotPage();
    for (int i = 0; i < 3; ++i) {
        SSPanel1[size_t(i)]->setObjectName(QStringLiteral("SSPanel1_%1").arg(i));
        top->addWidget(SSPanel1[size_t(i)], 1);
    }

    auto *bottom = new QHBoxLayout;
    Text1 = new QLabel(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    CSMeter1 = new QProgressBar(this);
    CSMeter1->setObjectName(QStringLiteral("CSMeter1"));
    CSMeter1->setValue(0);
    bottom->addWidget(Text1, 1);
    bottom->addWidget(CSMeter1);
    top->addLayout(bottom);

    // Each changed case cell is passed on with its column and row, so keisan1 can work on that
    // row's values.
    connect(&m_review.cases, &GridModel::Change, this,
            [this](int col, int row) { RunGuarded([&] { m_review.keisan1(col, row); }); });
    // Remembers the last move between rows for the Shift range in CaseGridMouseUp(). Moves along
    // one row are skipped, so they don't overwrite the pair. The bool pointer is left alone, so
    // this handler never vetoes a move.
    connect(&m_review.cases, &GridModel::LeaveCell, this, [this](int, int row, int, int newRow, bool *) {
        if (newRow == row)
            return;
        m_rowLeft = row;
        m_rowEntered = newRow;
    });
}

QWidget *BalanceScreen::buildCasePage() {
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    auto *row = new QHBoxLayout;
    Frame1 = new QGroupBox(U("率より公示水準価格計算"), page);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *frameRow = new QHBoxLayout(Frame1);
    imNumber1_0 = new QLineEdit(Frame1);
    imNumber1_0->setObjectName(QStringLiteral("imNumber1_0"));
    imNumber1_0->setAlignment(Qt::AlignRight);
    imNumber1_0->setText(QStringLiteral("0.0000"));
    // Brings the typed rate into -99999 to 99999 with four decimals: 0.95 becomes 0.9500, 123456
    // becomes 99999.0000. Button 3 reads the text of this box, so the calculation uses the rounded
    // figure. The signal can come more than once for one entry, which does no harm, as formatted
    // text formats to itself.
    connect(imNumber1_0, &QLineEdit::editingFinished, this, [this] {
        const double v = std::clamp(Val(imNumber1_0->text()), -99999.0, 99999.0);
        imNumber1_0->setText(VbFormat(v, QStringLiteral("0.0000")));
    });
    frameRow->addWidget(imNumber1_0);
    frameRow->addWidget(button(3, "計算開始", Frame1));
    // Enter only moves the focus to the start button; the multiplication waits for that button to
    // be pressed.
    connect(imNumber1_0, &QLineEdit::returnPressed, this, [this] { CSCmdBtn1[3]->setFocus(); });
    row->addWidget(Frame1);
    const bool t = m_review.transaction();
    // Button 8 and the labels 3, 0 and 1 exist only for transaction cases. On the other kind their
    // keys are absent from the maps, and operator[] would insert a null pointer, so look them up
    // with find().
    if (t)
        row->addWidget(button(8, "種別ごと計算", page));
    row->addStretch();
    row->addWidget(button(1, "全ON", page));
    row->addWidget(button(2, "全OFF", page));
    layout->addLayout(row);
    if (t) {
        Label1[3] = label("(例)比準価格は1㎡単価の5％増しの場合　率=0.95", page);
        Label1[0] = label("※　推定価格とは、事例地の取引価格を標準化補正まで積した価格のことです。", page);
        Label1[1] = label("※　公示水準価格とは、事例地の推定価格を公示水準の価格に置き換えた価格のことです。", page);
        for (int i : {3, 0, 1}) {
            Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
            layout->addWidget(Label1[i]);
        }
    }
    vaSpread1[kCaseGrid] = new SpreadWidget(page, &m_review.cases);
    vaSpread1[kCaseGrid]->setObjectName(QStringLiteral("vaSpread1_0"));
    // The case grid takes numbers only: no input method on it.
    KeepInputMethodOffWithin(vaSpread1[kCaseGrid]);
    // A scroll area gets its mouse events through the viewport, so the filter sits there and not
    // on the grid widget itself.
    vaSpread1[kCaseGrid]->viewport()->installEventFilter(this);
    layout->addWidget(vaSpread1[kCaseGrid], 1);
    return page;
}

QWidget *BalanceScreen::buildTargetPage() {
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    auto *row = new QHBoxLayout;
    row->addWidget(button(0, "再計算", page));
    Label1[2] = label("次画面の目標地域格差一覧の宅地選択で選択している宅地のみ計算します。", page);
    Label1[2]->setObjectName(QStringLiteral("Label1_2"));
    row->addWidget(Label1[2], 1);
    row->addWidget(button(6, "全ON", page));
    row->addWidget(button(7, "全OFF", page));
    layout->addLayout(row);
    vaSpread1[kTargetGrid] = new SpreadWidget(page, &m_review.targets);
    vaSpread1[kTargetGrid]->setObjectName(QStringLiteral("vaSpread1_2"));
    layout->addWidget(vaSpread1[kTargetGrid], 1);
    return page;
}

QWidget *BalanceScreen::buildLotPage() {
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(button(4, "全ON", page));
    row->addWidget(button(5, "全OFF", page));
    layout->addLayout(row);
    vaSpread1[kLotGrid] = new SpreadWidget(page, &m_review.lots);
    vaSpread1[kLotGrid]->setObjectName(QStringLiteral("vaSpread1_1"));
    layout->addWidget(vaSpread1[kLotGrid], 1);
    return page;
}

// Searches all descendants by object name and returns null when no action has that name.
QAction *BalanceScreen::tool(const QString &toolId) const {
    return findChild<QAction *>(toolId);
}

// A form without a parent is put into the MDI area first; the subwindow then is its parent, so a
// second call doesn't add it again. The store is created before the first load. The target list
// starts with no rows on each call.
void BalanceScreen::Disp() {
    if (MainWindow *main = FindMainWindow(); main && !parentWidget())
        main->mdiArea()->addSubWindow(this);
    FormFrame(this)->move(0, 0);
    FormFrame(this)->showMaximized();
    show();
    ShowTab(0);
    m_review.CreateStoreWhenMissing();
    m_review.LoadCases();
    {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // The destructor puts the cursor back even if DATA_LOAD() throws, so the wait cursor can't
        // stay on.
        struct Restore {
            ~Restore() { QGuiApplication::restoreOverrideCursor(); }
        } restore;
        m_review.DATA_LOAD();
    }
    m_review.LOAD_SI_04();
    if (m_review.cases.MaxRows() > 0)
        m_review.cases.SetActiveCell(balance_case::kB, 1);
    m_review.targets.SetMaxRows(0);
    // What is typed at once goes into the current cell.
    vaSpread1[kCaseGrid]->setFocus();
}

// Resets all three tabs before showing one, so two pages never share the layout's space. An index
// outside 0 to 2 leaves every page hidden.
void BalanceScreen::ShowTab(int index) {
    for (int i = 0; i < 3; ++i) {
        SSCommand1[size_t(i)]->setStyleSheet(
            QStringLiteral("background-color: rgb(224,224,224); color: black; font-weight: normal;"));
        SSPanel1[size_t(i)]->setVisible(false);
    }
    if (index < 0 || index > 2)
        return;
    SSCommand1[size_t(index)]->setStyleSheet(
        QStringLiteral("background-color: rgb(239,181,22); color: rgb(48,2,3); font-weight: bold;"));
    SSPanel1[size_t(index)]->setVisible(true);
}

// The on and off buttons come in pairs, 1/2 for cases, 4/5 for lots and 6/7 for targets. The lower
// number of each pair sets the ticks and the higher clears them, which is what the comparison in
// each call yields.
void BalanceScreen::command(int index) {
    switch (index) {
    case 0:
        m_review.Recalculate();
        break;
    case 1:
    case 2:
        BalanceReview::SetTicks(m_review.cases, index == 1);
        break;
    case 3:
        m_review.MultiplyRate(Val(imNumber1_0->text()));
        vaSpread1[kCaseGrid]->setFocus();
        break;
    case 4:
    case 5:
        BalanceReview::SetTicks(m_review.lots, index == 4);
        break;
    case 6:
    case 7:
        BalanceReview::SetTicks(m_review.targets, index == 6);
        break;
    case 8: {
        // The kind rates need at least one ticked case row; the scan stops at the first one found.
        bool any = false;
        for (int row = 1; row <= m_review.cases.MaxRows() && !any; ++row)
            any = BalanceReview::Ticked(m_review.cases, row);
        if (any)
            RunKindRates();
        else
            MsgBox(U("対象の行に印をつけてください！"), vbExclamation);
        break;
    }
    default:
        break;
    }
}

void BalanceScreen::RunTool(const QString &toolId) {
    if (toolId == u"ID_印刷設定") {
        PrinterOpt dialog(this);
        dialog.Disp(formName());
    } else if (toolId == u"ID_プリンターの設定") {
        ShowPrinterDialog(this);
    } else if (toolId == u"ID_印刷") {
        PRN_MAIN(kPrintPrinter);
    } else if (toolId == u"ID_プレビュー") {
        PRN_MAIN(kPrintPreview);
    } else if (toolId == u"ID_PDF出力") {
        const QString path = SavePdfDialog(this);
        // The path is stored before the check, so a cancelled dialog leaves an empty path in the
        // print job and starts no print.
        printJob().gszPdfPath = path;
        if (!path.isEmpty())
            PRN_MAIN(kPrintPdf);
    } else if (toolId == u"ID_戻る") {
        close();
    }
}

// Prints from the target grid whichever tab is showing. Progress comes back through m_progress,
// whose repaint callback is showProgress().
void BalanceScreen::PRN_MAIN(int mode) {
    BalancePRN_MAIN(m_review.kind(), m_review.targets, mode, m_progress);
}

void BalanceScreen::showProgress() {
    Text1->setText(m_progress.status);
    // The maximum is kept at 1 or more, because a QProgressBar with the range 0 to 0 turns into a
    // busy indicator. With meterMax 0 and meterValue 5 the bar gets maximum 1 and value 1.
    CSMeter1->setMaximum(std::max(1, m_progress.meterMax));
    CSMeter1->setValue(std::clamp(m_progress.meterValue, 0, CSMeter1->maximum()));
    // Paints at once; update() would wait for the event loop, which a running print may not reach.
    repaint();
}

void BalanceScreen::CaseGridMouseUp(Qt::KeyboardModifiers modifiers) {
    if (!(modifiers & Qt::ShiftModifier) || m_review.cases.ActiveCol() != balance_case::kTick)
        return;
    // After a move from row 3 to row 7 this ticks 3 through 7. An upward move, 7 to 3, ticks
    // nothing, and neither does a click before any row change, as both rows are still 0. The end
    // is also held to MaxRows, since the grid may have shrunk since the move.
    for (int row = std::max(1, m_rowLeft); row <= m_rowEntered && row <= m_review.cases.MaxRows(); ++row)
        m_review.cases.SetText(balance_case::kTick, row, QStringLiteral("1"));
}

bool BalanceScreen::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonRelease && vaSpread1[kCaseGrid] &&
        watched == vaSpread1[kCaseGrid]->viewport())
        CaseGridMouseUp(static_cast<QMouseEvent *>(event)->modifiers());
    // The event is passed on, so the grid still handles the release itself.
    return QWidget::eventFilter(watched, event);
}

void BalanceScreen::closeEvent(QCloseEvent *event) {
    RunGuarded([&] { m_review.DATA_SAVE(); });
    // The name is copied before the form is unloaded, so the return to the menu no longer needs
    // this object.
    const QString name = formName();
    UnloadClosingForm(this, event);
    RunReturnToMenu(name);
}

SI_OPT_010::SI_OPT_010(QWidget *parent) : BalanceScreen(BalanceKind::Transaction, parent) {}

// The dialog works on this screen's own review by reference, so applied rates are already in the
// case grid when it returns and its result isn't needed.
void SI_OPT_010::RunKindRates() {
    SI_OPT_010_Shubetu dialog(review(), this);
    dialog.Disp();
}

void RegisterSI_OPT_010() {
    // The form is created without a parent, which is the case in which Disp() places it in the MDI
    // area.
    RegisterFormFactory(QStringLiteral("SI_OPT_010"), [] { return new SI_OPT_010; });
}

} // namespace doza
