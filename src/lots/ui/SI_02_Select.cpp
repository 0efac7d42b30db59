/*
 * Shows a modal list of lots in which the user marks rows to create from, sorts them by a simple
 * or an advanced order, and confirms or cancels. Disp runs Open, which fills the grid, restores
 * the last sort choices and sorts, then runs the dialog and hands back m_result: 1 after Create, 2
 * after Cancel. The marks live in the grid itself, in column kPickMark as "1" or "0". Both buttons
 * only hide the dialog, so sort choices and column widths are stored by keepScreenState when the
 * window is closed or destroyed.
 */
#include "lots/ui/SI_02_Select.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "common/AddressText.h"
#include "common/ErrorBox.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/ModalResult.h"
#include "controls/ToolBars.h"
#include "grid/ColumnLayout.h"
#include "grid/GridModel.h"
#include "grid/ui/FrmSort.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/LotPicker.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/SettingsLoader.h"

namespace doza {

namespace {

const char *const kFormName = "SI_02_Select";
// Two separate sets of column widths are stored under the form name: the user's last ones, and the
// built-in ones that the reset command goes back to.
const char *const kUserWidths = "vaSpread1-ColWidth";
const char *const kDesignedWidths = "vaSpread1-InitColWidth";

} // namespace

// The grid, buttons, radios and combos start without a parent; adding the layouts to the dialog's
// top layout makes the dialog their owner. That shared parent also makes the two radio buttons
// exclude each other.
SI_02_Select::SI_02_Select(QWidget *parent)
    : QDialog(parent), m_spread(new SpreadWidget), m_ok(new QPushButton(U("作成"))),
      m_cancel(new QPushButton(U("キャンセル"))), m_status(new QStatusBar(this)), m_bar(new QToolBar(this)) {
    setObjectName(QString::fromUtf8(kFormName));
    setWindowTitle(U("標準宅地調書選択"));
    m_spread->setObjectName(QStringLiteral("vaSpread1"));
    KeepInputMethodOffWithin(m_spread);
    m_bar->setObjectName(QStringLiteral("SSActiveToolBars1"));
    auto *menuBar = new QMenuBar(this);
    QMenu *menu = menuBar->addMenu(U("表示(&V)"));
    const struct {
        const char *id;
        const char *caption;
        bool onBar;
    } tools[] = {{"ID_戻る", "戻る", true},
                 {"ID_標準表示", "標準表示", true},
                 {"ID_列幅を初期値へ戻す", "列幅を初期値へ戻す", false}};
    // The bar and the menu are different pointer types, so both are cast to QWidget for the choice
    // between them. Each lambda copies its id, because the local one is gone when the action
    // fires.
    for (const auto &t : tools) {
        const QString id = U(t.id);
        auto *a = new QAction(U(t.caption), this);
        a->setObjectName(id);
        (t.onBar ? static_cast<QWidget *>(m_bar) : static_cast<QWidget *>(menu))->addAction(a);
        m_tools.insert(id, a);
        connect(a, &QAction::triggered, this, [this, id] { ToolClick(id); });
    }

    auto *options = new QGridLayout;
    m_option[0] = new QRadioButton(U("簡易並べ替え"));
    m_option[1] = new QRadioButton(U("高度並べ替え"));
    m_option[0]->setChecked(true);
    m_combo[0] = new QComboBox;
    m_combo[0]->addItems({U("親子順"), U("宅地番号順"), U("用途別標準価格")});
    m_combo[1] = new QComboBox;
    m_combo[1]->addItems({U("昇順"), U("降順")});
    const char *commands[] = {"並べ替え開始", "　 全Off", "　 全ON", "    高度並べ替え(&H)..."};
    // The index fixes the meaning used by the connections below: 0 sorts, 1 clears all marks, 2
    // sets all marks, 3 opens the advanced sort. The layout places 2 to the left of 1.
    for (int i = 0; i < 4; ++i) {
        m_command[i] = new QPushButton(U(commands[i]));
        m_command[i]->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
    }
    options->addWidget(m_option[0], 0, 0);
    options->addWidget(m_combo[0], 0, 1);
    options->addWidget(m_combo[1], 0, 2);
    options->addWidget(m_command[0], 0, 3);
    options->addWidget(new QLabel(U("(設定後に『並べ替え開始』ボタンを押してください。)")), 0, 4);
    options->addWidget(m_option[1], 1, 0);
    options->addWidget(m_command[3], 1, 1, 1, 2);
    options->addWidget(m_command[2], 0, 5);
    options->addWidget(m_command[1], 0, 6);
    options->addWidget(m_ok, 1, 5);
    options->addWidget(m_cancel, 1, 6);
    options->setColumnStretch(4, 1);
    auto *note =
        new QLabel(U("※既に評価書の「収益還元法」にて、直接法を採用している場合は、「収益還元法」で[編集]-[印欄一括"
                     "画面クリア]を行ってから直接法一括コピーをしてください。"));
    note->setWordWrap(true);

    auto *top = new QVBoxLayout(this);
    top->setMenuBar(menuBar);
    top->addWidget(m_bar);
    top->addLayout(options);
    top->addWidget(note);
    top->addWidget(m_spread, 1);
    top->addWidget(m_status);

    // Watching one radio is enough, since choosing the other one unchecks it and so toggles it
    // too.
    connect(m_option[0], &QRadioButton::toggled, this, &SI_02_Select::OptionChanged);
    connect(m_command[0], &QPushButton::clicked, this, &SI_02_Select::SortList);
    connect(m_command[1], &QPushButton::clicked, this, [this] { SetAllMarks(false); });
    connect(m_command[2], &QPushButton::clicked, this, [this] { SetAllMarks(true); });
    connect(m_command[3], &QPushButton::clicked, this, &SI_02_Select::AdvancedSortDialog);
    connect(m_ok, &QPushButton::clicked, this, &SI_02_Select::Create);
    connect(m_cancel, &QPushButton::clicked, this, &SI_02_Select::Cancel);
    // The cell the cursor moves to, by the user or by the program.
    connect(m_spread->grid(), &GridModel::LeaveCell, this,
            [this](int, int, int newCol, int newRow, bool *) { activeCellMoved(newCol, newRow); });
    // The first radio was checked before its signal was connected, so the enabled states are set
    // here by hand.
    OptionChanged();
}

SI_02_Select::~SI_02_Select() {
    keepScreenState();
}

void SI_02_Select::Open() {
    // Starts as cancelled, so that only a successful Create reports 1.
    m_result = 2;
    m_stateKept = false;
    DisableSpinButtons(this);
    GridModel *g = m_spread->grid();
    SetupPickerGrid(*g);
    // The designed widths are kept on every opening, before the user's own are applied.
    Grid_SaveColumns(*g, QString::fromUtf8(kFormName), U(kDesignedWidths));
    // Must follow the save above; otherwise the user's widths would be stored as the designed
    // ones.
    Grid_LoadColumns(*g, QString::fromUtf8(kFormName), U(kUserWidths));
    setWindowState(windowState() | Qt::WindowMaximized);
    LoadSettings();
    m_status->showMessage(U("只今データを表示中です・・・"));
    try {
        // After a database error the opening carries on, and the sort below works on whatever rows
        // the grid holds.
        LoadPickerList(*g);
    } catch (const DbError &e) {
        ShowErrorBox(e);
    }
    m_status->clearMessage();
    const PickerOptions o = ReadPickerOptions();
    // An empty mode, as when nothing has been stored, counts as simple. Any value other than "0",
    // "1" or empty leaves the radios as they are.
    if (o.mode == QStringLiteral("0") || o.mode.isEmpty())
        m_option[0]->setChecked(true);
    else if (o.mode == QStringLiteral("1"))
        m_option[1]->setChecked(true);
    // findText gives -1 for a text that is not in the list, and the first entry is then used. A
    // stored "降順" gives order index 1; an empty one falls back to 0, "昇順".
    const int item = m_combo[0]->findText(o.item);
    m_combo[0]->setCurrentIndex(item < 0 ? 0 : item);
    const int order = m_combo[1]->findText(o.order);
    m_combo[1]->setCurrentIndex(order < 0 ? 0 : order);
    // Runs last because it reads the radios and combos just restored.
    SortList();
}

int SI_02_Select::Disp() {
    Open();
    setModal(true);
    // The result is passed as a lambda so that it can be read after the dialog has run, not
    // before.
    return ExecAndRead(this, [this] { return m_result; });
}

void SI_02_Select::OptionChanged() {
    const bool simple = m_option[0]->isChecked();
    m_combo[0]->setEnabled(simple);
    m_combo[1]->setEnabled(simple);
    m_command[0]->setEnabled(simple);
    m_command[3]->setEnabled(!simple);
}

void SI_02_Select::SortList() {
    GridModel *g = m_spread->grid();
    // The advanced branch uses the stored keys without asking; AdvancedSortDialog is where the
    // user picks them.
    if (m_option[0]->isChecked())
        SimplePickerSort(*g, m_combo[0]->currentText(), m_combo[1]->currentText());
    else
        AdvancedPickerSort(*g, ReadPickerSortKeys());
}

void SI_02_Select::AdvancedSortDialog() {
    // Without chosen keys the list keeps its present order.
    if (const auto keys = ChooseSortKeys(this, PickerSortFile(), QString::fromUtf8(kFormName), PickerSortCandidates()))
        AdvancedPickerSort(*m_spread->grid(), *keys);
}

void SI_02_Select::SetAllMarks(bool marked) {
    GridModel *g = m_spread->grid();
    // Rows count from 1; row 0 holds the column headings.
    for (int r = 1; r <= g->MaxRows(); ++r)
        g->SetText(kPickMark, r, marked ? QStringLiteral("1") : QStringLiteral("0"));
}

void SI_02_Select::Create() {
    const GridModel *g = m_spread->grid();
    bool any = false;
    // Stops at the first marked row, as one is enough.
    for (int r = 1; r <= g->MaxRows() && !any; ++r)
        any = g->GetText(kPickMark, r) == QStringLiteral("1");
    if (!any) {
        MsgBox(U("作成したい行に印をつけてください！"), vbExclamation);
        return;
    }
    // Set before hiding, because hiding a modal dialog ends its event loop.
    m_result = 1;
    hide();
}

void SI_02_Select::Cancel() {
    m_result = 2;
    hide();
}

void SI_02_Select::ToolClick(const QString &id) {
    if (id == U("ID_戻る")) {
        Cancel();
    } else if (id == U("ID_標準表示")) {
        setWindowState(windowState() | Qt::WindowMaximized);
    } else if (id == U("ID_列幅を初期値へ戻す")) {
        // Cancel is the default button, so a stray Enter changes nothing. Once confirmed, the
        // designed widths are also what keepScreenState next stores as the user's own.
        if (MsgBox(U("列幅を初期値へ戻します。\nよろしいですか？"), vbOKCancel | vbQuestion | vbDefaultButton2) == vbOK)
            Grid_LoadColumns(*m_spread->grid(), QString::fromUtf8(kFormName), U(kDesignedWidths));
    }
}

void SI_02_Select::activeCellMoved(int col, int row) {
    const GridModel *g = m_spread->grid();
    // Moves to a heading or outside the rows leave the last message standing.
    if (col < 1 || row < 1 || row > g->MaxRows())
        return;
    m_status->showMessage(LotNumberDisplay(g->GetText(kPickLotNo, row), Val(g->GetText(kPickLotNo1, row)),
                                           Val(g->GetText(kPickLotNo2, row))) +
                          U("：") + g->GetText(col, 0));
}

// Qt calls this for Escape and, through QDialog::closeEvent, for closing a visible window, so both
// end as a cancel with result 2.
void SI_02_Select::reject() {
    Cancel();
}

// Reached from both closeEvent and the destructor; the flag lets the first call store and makes
// the second do nothing until Open clears it.
void SI_02_Select::keepScreenState() {
    if (m_stateKept)
        return;
    m_stateKept = true;
    // The combos are stored by their text, not index: reordering entries keeps old choices valid,
    // while rewording one sends it back to the first entry at the next Open.
    WritePickerOptions({m_option[1]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"), m_combo[0]->currentText(),
                        m_combo[1]->currentText()});
    Grid_SaveColumns(*m_spread->grid(), QString::fromUtf8(kFormName), U(kUserWidths));
}

void SI_02_Select::closeEvent(QCloseEvent *event) {
    keepScreenState();
    UnloadFormByHwnd(this);
    QDialog::closeEvent(event);
}

} // namespace doza
