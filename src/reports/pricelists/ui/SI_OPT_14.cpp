/*
 * The window around the quick table: it builds its controls by hand, fills the grid on opening,
 * sorts it and opens the print dialog. m_table holds the data, vaSpread1 displays it, and the
 * sort, tick and tool commands all work on that one model. Disp runs the opening in a fixed order:
 * column widths, settings, build, sort controls, first sort. Closing stores the sort choice and
 * the user's widths, which the next opening reads back.
 */
#include "reports/pricelists/ui/SI_OPT_14.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "common/AddressText.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "controls/ToolBars.h"
#include "grid/ColumnLayout.h"
#include "grid/ui/FrmSort.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "reports/pricelists/QuickTable.h"
#include "reports/pricelists/QuickTableSort.h"
#include "settings/SettingsLoader.h"
#include "shell/ScreenSwitcher.h"

namespace doza {

namespace {

using namespace quick_table;

constexpr ToolDef kFileTools[] = {{"ID_印刷", "印刷"}, {"ID_戻る", "戻る"}};
constexpr ToolDef kViewTools[] = {{"ID_標準表示", "標準表示"}, {"ID_列幅を初期値へ戻す", "列幅を初期値へ戻す"}};
const QString kPrintDialog = QStringLiteral("SI_OPT_14_prn");
const QString kUserWidths = QStringLiteral("vaSpread1-ColWidth");
const QString kDesignedWidths = QStringLiteral("vaSpread1-InitColWidth");
constexpr qint64 kRepaintEveryMs = 50;

} // namespace

const QString SI_OPT_14::kFormName = QString::fromLatin1(kQuickTableForm);

// The order matters: the grid has its columns before a widget is put on it, and vaSpread1 is
// created in buildControls, so the input-method context can only be set afterwards.
SI_OPT_14::SI_OPT_14(QWidget *parent) : QWidget(parent) {
    setObjectName(kFormName);
    setWindowTitle(U("オプション書式－試算価格早見表"));
    SetUpQuickTableGrid(m_table);
    buildControls();
    DisableSpinButtons(this);
    m_ime.SetContext(vaSpread1);
    m_ime.CloseWhenEntered();
    RegisterLoadedForm(this, kFormName);
}

// The menus come before the toolbar because the toolbar takes over their actions, which tool finds
// by object name. One action thus serves both places, and disabling it switches off both.
void SI_OPT_14::buildControls() {
    auto *top = new QVBoxLayout(this);
    const auto run = [this](const QString &id) { RunTool(id); };
    auto *menuBar = new QMenuBar(this);
    AddTools(menuBar->addMenu(U("ファイル(&F)")), this, kFileTools, run);
    AddTools(menuBar->addMenu(U("表示(&V)")), this, kViewTools, run);
    top->setMenuBar(menuBar);
    auto *bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("SSActiveToolBars1"));
    for (const char *id : {"ID_戻る", "ID_標準表示", "ID_印刷"})
        bar->addAction(tool(U(id)));
    top->addWidget(bar);
    // Without the print dialog in this build the command stays off rather than dead.
    tool(U("ID_印刷"))->setEnabled(ScreenAvailable(kPrintDialog));

    auto *panel = new QFrame(this);
    SSPanel1 = panel;
    panel->setObjectName(QStringLiteral("SSPanel1"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto *grid = new QGridLayout(panel);
    const char *modes[] = {"簡易並べ替え ", "高度並べ替え"};
    for (int i = 0; i < 2; ++i) {
        Option2[size_t(i)] = new QRadioButton(U(modes[i]), panel);
        Option2[size_t(i)]->setObjectName(QStringLiteral("Option2_%1").arg(i));
        // A switch of mode toggles both buttons, one on and one off; reacting to the one turned on
        // updates the controls once. Neither button is checked during building, so modeChosen does
        // not run before the combos and commands exist.
        connect(Option2[size_t(i)], &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                modeChosen();
        });
    }
    for (int i = 0; i < 2; ++i) {
        Combo1[size_t(i)] = new QComboBox(panel);
        Combo1[size_t(i)]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
    }
    Combo1[0]->setToolTip(U("簡易並べ替え項目"));
    Combo1[1]->setToolTip(U("簡易並べ替え順"));
    const char *commands[] = {"　  並べ替え開始", "　 全Off", "　 全ON", "    高度並べ替え(&H)..."};
    for (int i = 0; i < 4; ++i) {
        SSCommand1[size_t(i)] = new QPushButton(U(commands[i]), panel);
        SSCommand1[size_t(i)]->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
    }
    Label2 = new QLabel(U("(設定後に『並べ替え開始』ボタンを押してください。)"), panel);
    Label2->setObjectName(QStringLiteral("Label2"));
    grid->addWidget(Option2[0], 0, 0);
    grid->addWidget(Combo1[0], 0, 1);
    grid->addWidget(Combo1[1], 0, 2);
    grid->addWidget(SSCommand1[0], 0, 3);
    grid->addWidget(Label2, 0, 4);
    grid->addWidget(Option2[1], 1, 0);
    grid->addWidget(SSCommand1[3], 1, 1, 1, 2);
    grid->addWidget(SSCommand1[2], 0, 6);
    grid->addWidget(SSCommand1[1], 0, 7);
    grid->setColumnStretch(5, 1);
    top->addWidget(panel);
    connect(SSCommand1[0], &QPushButton::clicked, this, [this] { RunGuarded([this] { ApplySort(); }); });
    connect(SSCommand1[3], &QPushButton::clicked, this, [this] { RunGuarded([this] { ShowAdvancedSort(); }); });
    // Command 1 clears the ticks and command 2 sets them. The texts must be exactly "1" and "0",
    // because the print takes only "1" for a tick.
    for (int i : {1, 2})
        connect(SSCommand1[size_t(i)], &QPushButton::clicked, this, [this, i] {
            for (int r = 1; r <= m_table.MaxRows(); ++r)
                m_table.SetText(Tick, r, i == 2 ? QStringLiteral("1") : QStringLiteral("0"));
        });

    vaSpread1 = new SpreadWidget(this, &m_table);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    top->addWidget(vaSpread1, 1);
    connect(&m_table, &GridModel::activeCellChanged, this, [this](int col, int r) { cellEntered(col, r); });

    auto *status = new QHBoxLayout;
    StatusBar1 = new QLabel(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setMaximumWidth(300);
    ProgressBar1->setVisible(false);
    status->addWidget(StatusBar1, 1);
    status->addWidget(ProgressBar1);
    top->addLayout(status);
}

// Gives null for an id that no action of this window carries, and the callers use the result
// unchecked, so the ids here and in the tool tables must agree.
QAction *SI_OPT_14::tool(const QString &toolId) const {
    return findChild<QAction *>(toolId);
}

// RunTool loads the designed widths back when the user resets the columns; saving them after the
// user's own were applied would make the reset return those instead.
void SI_OPT_14::Disp_Init() {
    // The designed layout is kept anew at every opening, before the user's own is applied.
    Grid_SaveColumns(m_table, kFormName, kDesignedWidths);
    Grid_LoadColumns(m_table, kFormName, kUserWidths);
}

void SI_OPT_14::Disp() {
    Disp_Init();
    // A window that already has a parent is not added a second time when Disp runs again.
    if (MainWindow *main = FindMainWindow(); main && !parentWidget())
        main->mdiArea()->addSubWindow(this);
    FormFrame(this)->showMaximized();
    // The build reads the settings record, for instance to choose the source of the area, so it
    // must be loaded first.
    LoadSettings();
    StatusBar1->setText(U("只今データを表示中です・・・"));
    // Paints the message at once; the build that follows keeps this thread busy, and an ordinary
    // update would wait for the event loop.
    StatusBar1->repaint();
    show();
    ProgressBar1->setVisible(true);
    // The result is not needed here: a failed build leaves an empty table, and the sort controls
    // are set up all the same so that closing has a choice to save.
    BuildQuickTable(m_table, [this](int done, int total) { showProgress(done, total); });
    ProgressBar1->setVisible(false);
    StatusBar1->clear();
    // ApplySort takes its choice from the controls, so the stored choice must be in them before it
    // runs.
    InitSortControls();
    ApplySort();
    vaSpread1->setFocus();
}

// The timer is static and not yet valid on the very first call, which therefore repaints at once.
// After that a lot finished 20 ms after the last repaint only moves the bar's value, and the last
// lot is painted whatever the time.
void SI_OPT_14::showProgress(int done, int total) {
    static QElapsedTimer sinceRepaint;
    ProgressBar1->setMaximum(total);
    ProgressBar1->setValue(done);
    // Repaints only, a few times a second: the user's input waits until the table stands.
    if (!sinceRepaint.isValid() || sinceRepaint.elapsed() >= kRepaintEveryMs || done == total) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        sinceRepaint.restart();
    }
}

void SI_OPT_14::InitSortControls() {
    // Emptied first so that a second opening does not list the items twice.
    Combo1[0]->clear();
    Combo1[1]->clear();
    for (const char *item : {"親子順", "宅地番号順", "用途別標準価格"})
        Combo1[0]->addItem(U(item));
    for (const char *order : {"昇順", "降順"})
        Combo1[1]->addItem(U(order));
    const QuickTableSort stored = LoadQuickTableSort();
    // findText gives -1 for a stored text that is not in the list, and the combo is then left
    // without a selection. currentSort reads that as an empty item, so the simple sort moves no
    // row; if the window is closed like this, the empty item is stored and read back as "親子順".
    Combo1[0]->setCurrentIndex(Combo1[0]->findText(stored.item));
    Combo1[1]->setCurrentIndex(Combo1[1]->findText(stored.order));
    // The mode serves as an index into the two buttons and must be 0 or 1; the loader turns every
    // other stored mode into the simple one.
    Option2[size_t(stored.mode)]->setChecked(true);
    // Called directly as well, because a button that was already checked sends no toggled signal.
    modeChosen();
}

// Only the controls of the chosen mode are enabled. Choosing a mode sorts nothing by itself: the
// simple sort waits for its start button and the advanced one for its dialog.
void SI_OPT_14::modeChosen() {
    const bool simple = Option2[0]->isChecked();
    for (QWidget *w :
         {static_cast<QWidget *>(Combo1[0]), static_cast<QWidget *>(Combo1[1]), static_cast<QWidget *>(SSCommand1[0])})
        w->setEnabled(simple);
    SSCommand1[3]->setEnabled(!simple);
}

// The combos are read in advanced mode too, when they are disabled, so the simple choice is saved
// along with mode 1 and is there again when the user switches back.
QuickTableSort SI_OPT_14::currentSort() const {
    QuickTableSort s;
    s.mode = Option2[1]->isChecked() ? 1 : 0;
    s.item = Combo1[0]->currentText();
    s.order = Combo1[1]->currentText();
    return s;
}

void SI_OPT_14::ApplySort() {
    ApplyQuickTableSort(m_table, currentSort());
    vaSpread1->viewport()->update();
}

// Sorts by the advanced keys directly instead of going through currentSort, after the dialog has
// been given the same file and form name that ApplyAdvancedSort reads from. Cancelling leaves the
// rows as they are.
void SI_OPT_14::ShowAdvancedSort() {
    if (ChooseSortKeys(this, QuickTableSortFile(), kFormName, QuickTableSortItems(m_table))) {
        ApplyAdvancedSort(m_table);
        vaSpread1->viewport()->update();
    }
}

void SI_OPT_14::cellEntered(int col, int row) {
    // Cleared before the range check, so that moving to a caption or into an empty table does not
    // leave the previous lot's text standing.
    StatusBar1->clear();
    if (col < 1 || row < 1 || col > m_table.MaxCols() || row > m_table.MaxRows())
        return;
    // Shows the lot number, then "：" and the column's caption from row 0, with the caption's
    // blanks kept.
    StatusBar1->setText(LotNumberDisplay(m_table.GetText(LotNo, row), Val(m_table.GetText(LotNo1, row)),
                                         Val(m_table.GetText(LotNo2, row))) +
                        U("：") + m_table.GetText(col, 0));
}

void SI_OPT_14::RunTool(const QString &toolId) {
    if (toolId == u"ID_戻る") {
        close();
    } else if (toolId == u"ID_標準表示") {
        FormFrame(this)->showMaximized();
    } else if (toolId == u"ID_印刷") {
        // The dialog receives this window as a plain QObject pointer and runs modally, so the
        // table cannot be sorted or closed by the user while it is open.
        ScreenOpenRequest request{kPrintDialog, {QVariant::fromValue<QObject *>(this)}};
        request.modal = true;
        if (ScreenAvailable(request.screen))
            OpenScreen(request);
    } else if (toolId == u"ID_列幅を初期値へ戻す") {
        // Cancel is the default button, so pressing Enter by habit keeps the user's widths.
        if (MsgBox(U("列幅を初期値へ戻します。\nよろしいですか？"), vbOKCancel | vbQuestion | vbDefaultButton2) == vbOK)
            Grid_LoadColumns(m_table, kFormName, kDesignedWidths);
    }
}

// The choice and the widths are read from the live controls and grid, so both are stored before
// the form is unloaded. The return to the menu comes last and uses the static form name, which
// does not depend on this object.
void SI_OPT_14::closeEvent(QCloseEvent *event) {
    SaveQuickTableSort(currentSort());
    Grid_SaveColumns(m_table, kFormName, kUserWidths);
    m_ime.ReleaseContext();
    UnloadClosingForm(this, event);
    RunReturnToMenu(kFormName);
}

// Registers only a way to make the window; nothing is built until the factory is called, and each
// call makes a new one without a parent, which Disp then places in the main window if there is
// one.
void RegisterSI_OPT_14() {
    RegisterFormFactory(SI_OPT_14::kFormName, [] { return new SI_OPT_14; });
}

} // namespace doza
