/*
 * Lets the user move lots between a candidate list and a replacement list, choose one of eleven
 * forms and print or preview the result. The constructor prepares the models and widgets, and Disp
 * then loads the lists and the remembered options. Toolbar and menu commands arrive in RunTool,
 * the buttons around the lists in CommandClick. Printing reads a snapshot from options() and
 * reports through m_progress, whose running flag blocks further commands and closing. The list and
 * the options are saved when the window closes.
 */
#include "reports/lists/ui/SI_OPT_005.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "reports/lists/ListJob.h"
#include "reports/lists/ReplacementList.h"
#include "reports/lists/ReplacementPrint.h"
#include "reports/lists/ui/ListCommands.h"
#include "settings/SettingsLoader.h"

namespace doza {

const QString SI_OPT_005::kFormName = QStringLiteral("SI_OPT_005");

namespace {

using namespace replacement;

// RunTool handles the first id itself and passes the others on to ListPrinterTool and
// ListOutputMode. The same actions are put in the file menu, while kPrinterTool appears in the
// menu only.
constexpr ToolDef kTools[] = {
    {"ID_戻る", "戻る"},       {"ID_印刷設定", "印刷設定"}, {"ID_印刷", "印刷"}, {"ID_プレビュー", "プレビュー"},
    {"ID_PDF出力", "PDF出力"},
};
constexpr ToolDef kPrinterTool = {"ID_プリンターの設定", "プリンターの設定"};

// The position in this table matters: it is the button index, the value kept by writeOptions and,
// plus one, the kind given to the print run. Reordering the captions would change what stored
// options select.
constexpr const char *kKinds[11] = {
    "差替様式　（様式1・2）",
    "評価書様式(提出先入)公示地の時点修正無し",
    "評価書様式(提出先入)公示地の時点修正有り",
    "自治省(公示)1月時点",
    "自治省(基準)1月時点",
    "公示地の補正率一覧表",
    "公示地の時点修正率・補正率一覧表",
    "基準地の時点修正率・補正率一覧表",
    "自治省(公示)7月時点",
    "自治省(基準)7月時点",
    "基準地の補正率一覧表",
};
// Entry 0 is a filler, so that index 1 belongs to Check1 and the loops can run from 1 to 4;
// kCheckDefaults is laid out in the same way.
constexpr const char *kChecks[5] = {"", "ページ番号をつける", "備考欄に標準宅地番号を印刷する。",
                                    "「メモ価格」と印刷する", "時点修正率は分子を100にする"};
constexpr bool kCheckDefaults[5] = {false, true, true, false, false};

} // namespace

SI_OPT_005::SI_OPT_005(QWidget *parent) : QWidget(parent) {
    setObjectName(kFormName);
    setWindowTitle(U("差し替え様式　印刷"));
    // The window is the parent of the three models and frees them. m_work has the same layout as
    // m_list but no view; it is handed to the print run as a second grid.
    m_list = new GridModel(this);
    m_candidates = new GridModel(this);
    m_work = new GridModel(this);
    SetUpReplacementList(*m_list);
    SetUpCandidateList(*m_candidates);
    SetUpReplacementList(*m_work);
    build();
    // The page number display is refreshed for edits in the page column; changes in other columns
    // do not affect it.
    connect(m_list, &GridModel::Change, this, [this](int col, int row) {
        if (col == kColPage)
            ShowPageNumber(*m_list, row);
    });
    DisableSpinButtons(this);
    move(0, 0);
    setWindowState(windowState() | Qt::WindowMaximized);
    m_progress.repaint = [this] { showProgress(); };
    RegisterLoadedForm(this, kFormName);
}

SI_OPT_005::~SI_OPT_005() {
    // showProgress uses child widgets, so the callback is dropped before the base destructor
    // deletes them.
    m_progress.repaint = nullptr;
}

void SI_OPT_005::build() {
    auto *top = new QVBoxLayout(this);
    const ToolRun run = [this](const QString &id) { RunTool(id); };
    auto *menuBar = new QMenuBar(this);
    QMenu *file = menuBar->addMenu(U("ﾌｧｲﾙ(&F)"));
    SSActiveToolBars1 = new QToolBar(this);
    SSActiveToolBars1->setObjectName(QStringLiteral("SSActiveToolBars1"));
    for (QAction *a : AddTools(SSActiveToolBars1, this, kTools, run))
        file->addAction(a);
    file->addAction(NewToolAction(this, kPrinterTool, run));
    top->setMenuBar(menuBar);
    top->addWidget(SSActiveToolBars1);

    auto *title = new QLabel(U("差し替え様式"), this);
    title->setObjectName(QStringLiteral("Label3"));
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 4);
    title->setFont(bold);
    top->addWidget(title);
    top->addWidget(buildLists(), 1);
    top->addWidget(buildOptions());
}

QWidget *SI_OPT_005::buildLists() {
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("ListPanel"));
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    // The index is the slot in CSCmdBtn1 as well as the case in CommandClick, so both must be kept
    // in step with the numbers given below.
    const auto button = [this](int index, const char *caption) {
        auto *b = new QPushButton(U(caption), this);
        b->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(index));
        connect(b, &QPushButton::clicked, this, [this, index] { RunGuarded([&] { CommandClick(index); }); });
        CSCmdBtn1[index] = b;
        return b;
    };
    // The view is passed by reference to pointer, so the helper sets the member, vaSpread1 or
    // vaSpread2, while it builds the column.
    const auto column = [&](const char *caption, std::initializer_list<std::pair<int, const char *>> buttons,
                            SpreadWidget *&view, GridModel *grid, const char *name) {
        auto *box = new QVBoxLayout;
        auto *head = new QHBoxLayout;
        head->addWidget(new QLabel(U(caption), panel));
        head->addStretch();
        for (const auto &[i, c] : buttons)
            head->addWidget(button(i, c));
        box->addLayout(head);
        view = new SpreadWidget(panel, grid);
        view->setObjectName(QString::fromLatin1(name));
        box->addWidget(view, 1);
        return box;
    };
    row->addLayout(column("差し替え標準宅地一覧", {{2, "全ON"}, {3, "全OFF"}}, vaSpread1, m_list, "vaSpread1"), 1);
    auto *moves = new QVBoxLayout;
    moves->addStretch();
    moves->addWidget(button(4, "<< 設定"));
    moves->addWidget(button(5, ">> 解除"));
    moves->addStretch();
    row->addLayout(moves);
    row->addLayout(column("標準宅地一覧", {{6, "全Off"}, {7, "全On"}, {8, "公示On"}, {9, "基準On"}}, vaSpread2,
                          m_candidates, "vaSpread2"),
                   1);
    return panel;
}

QWidget *SI_OPT_005::buildOptions() {
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("OptionPanel"));
    auto *box = new QVBoxLayout(panel);
    box->setContentsMargins(0, 0, 0, 0);
    auto *line = new QHBoxLayout;
    auto *kinds = new QGroupBox(U("様式"), panel);
    auto *grid = new QGridLayout(kinds);
    for (int i = 0; i < 11; ++i) {
        Option1[i] = new QRadioButton(U(kKinds[i]), kinds);
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        // Six buttons go into each column from top to bottom: index 7 lands in row 1 of the second
        // column.
        grid->addWidget(Option1[i], i % 6, i / 6);
    }
    Option1[0]->setChecked(true);
    line->addWidget(kinds, 2);
    auto *checks = new QVBoxLayout;
    for (int i = 1; i <= 4; ++i) {
        Check[i] = new QCheckBox(U(kChecks[i]), panel);
        Check[i]->setObjectName(QStringLiteral("Check%1").arg(i));
        Check[i]->setChecked(kCheckDefaults[i]);
        checks->addWidget(Check[i]);
    }
    for (const char *note : {"※印刷物の発行番号・発行年月日は表題入力で入力したデータが印刷されます。",
                             "『 ＳＴＥＰ３ 』　評価書作成の　４．規（比）準価格で入力したデータが印刷されます。"}) {
        auto *l = new QLabel(U(note), panel);
        l->setWordWrap(true);
        checks->addWidget(l);
    }
    checks->addStretch();
    line->addLayout(checks, 1);
    box->addLayout(line);
    auto *status = new QHBoxLayout;
    Text1 = new QLineEdit(panel);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setToolTip(QStringLiteral("処理状況"));
    status->addWidget(Text1, 3);
    CSMeter1 = new QProgressBar(panel);
    CSMeter1->setObjectName(QStringLiteral("CSMeter1"));
    CSMeter1->setRange(0, 1);
    CSMeter1->setValue(0);
    status->addWidget(CSMeter1, 1);
    box->addLayout(status);
    return panel;
}

// Shows the window without waiting for it to close. readOptions comes after the widgets have their
// defaults, because it leaves them alone when nothing is stored.
void SI_OPT_005::Disp() {
    show();
    LoadSettings();
    LOAD_DATA();
    readOptions();
    m_list->SetActiveCell(1, 1);
    Text1->clear();
}

void SI_OPT_005::LOAD_DATA() {
    LoadReplacementLists(*m_list, *m_candidates);
}

void SI_OPT_005::SAVE_DATA() {
    SaveReplacementList(*m_list);
}

void SI_OPT_005::readOptions() {
    // Without a stored kind the defaults stay, the ticks included.
    const int kind = ReadListOption(kFormName, QStringLiteral("Option1"), -1);
    if (kind < 0)
        return;
    // The stored kind counts from 0. A value of 11 or more has no button, so the selection stays
    // as it is, but the ticks are still read.
    if (kind < 11)
        Option1[kind]->setChecked(true);
    // Once a kind is stored, a missing tick counts as off, even for Check2, which is on by
    // default.
    for (int i = 1; i <= 4; ++i)
        Check[i]->setChecked(ReadListOption(kFormName, QStringLiteral("Check%1").arg(i), 0) != 0);
}

void SI_OPT_005::writeOptions() const {
    WriteListOption(kFormName, QStringLiteral("Option1"), options().kind - 1);
    for (int i = 1; i <= 4; ++i)
        WriteListOption(kFormName, QStringLiteral("Check%1").arg(i), Check[i]->isChecked() ? 1 : 0);
}

// The kind counts from 1 here, so Option1[5] gives 6; writeOptions takes the 1 off again before
// storing.
ReplacementOptions SI_OPT_005::options() const {
    ReplacementOptions o;
    for (int i = 0; i < 11; ++i)
        if (Option1[i]->isChecked())
            o.kind = i + 1;
    o.pageNumbers = Check[1]->isChecked();
    o.lotNumberInRemarks = Check[2]->isChecked();
    o.memoPriceCaption = Check[3]->isChecked();
    o.timeRateOver100 = Check[4]->isChecked();
    return o;
}

void SI_OPT_005::PRN_MAIN(int mode) {
    if (m_progress.running)
        return;
    PrintReplacementForms(*m_list, *m_work, options(), mode, m_progress);
}

void SI_OPT_005::showProgress() {
    Text1->setText(m_progress.status);
    // The maximum is at least 1, since a range of 0 to 0 would show the busy bar. The value is
    // capped because QProgressBar ignores one above its maximum: meterMax 0 with meterValue 3
    // shows 1 of 1.
    CSMeter1->setRange(0, std::max(1, m_progress.meterMax));
    CSMeter1->setValue(std::min(m_progress.meterValue, CSMeter1->maximum()));
    repaint();
    // Repaints and other system events are handled during a run, while mouse and key input stays
    // queued, so the user cannot start another command from inside this call.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void SI_OPT_005::RunTool(const QString &id) {
    if (m_progress.running)
        return;
    if (id == u"ID_戻る") {
        close();
        return;
    }
    // ListPrinterTool returns true when it has dealt with the id. What is left is an output
    // command or an unknown id, and for the latter the negative mode means that nothing is
    // printed.
    if (ListPrinterTool(this, id, kFormName))
        return;
    if (const int mode = ListOutputMode(this, id); mode >= 0)
        PRN_MAIN(mode);
}

void SI_OPT_005::CommandClick(int index) {
    switch (index) {
    case 2:
        TickRows(*m_list, true);
        break;
    case 3:
        TickRows(*m_list, false);
        break;
    case 4:
        // The last argument sets the direction: false for the "<<" button, which moves ticked lots
        // into the replacement list, true for ">>", which takes them out.
        MoveTickedLots(*m_list, *m_candidates, false);
        break;
    case 5:
        MoveTickedLots(*m_list, *m_candidates, true);
        break;
    case 6:
        TickRows(*m_candidates, false);
        break;
    case 7:
        TickRows(*m_candidates, true);
        break;
    case 8:
        // Buttons 8 and 9 narrow the ticking to rows by the text in the kCandPointKind column; 6
        // and 7 pass no such text.
        TickRows(*m_candidates, true, U("公示"), kCandPointKind);
        break;
    case 9:
        TickRows(*m_candidates, true, U("基準"), kCandPointKind);
        break;
    default:
        break;
    }
}

// A close request during a print run is refused, because the run still uses the grids and the
// progress widgets of this window. Otherwise the list and options are saved first, while the
// widgets they are read from still exist, then the form is unloaded and the menu is called back.
void SI_OPT_005::closeEvent(QCloseEvent *event) {
    if (m_progress.running) {
        event->ignore();
        return;
    }
    SAVE_DATA();
    writeOptions();
    UnloadClosingForm(this, event);
    RunReturnToMenu(kFormName);
}

void RegisterSI_OPT_005() {
    RegisterFormFactory(SI_OPT_005::kFormName, [] { return new SI_OPT_005; });
}

} // namespace doza
