/*
 * Builds the memo-price window and ties its controls to the MemoPriceEditor it holds, which keeps
 * the data and runs the commands. The two grids show the editor's own models, so a cell edit
 * reaches the data directly; the Change handlers then mark it dirty and, for the lot list,
 * recompute the row. Menu, toolbar and popup actions meet in RunTool, which deals with what needs
 * widgets and passes the rest to the editor. The constructor builds the controls, loads the
 * settings and copies them to the controls; Disp then lists the municipality and shows the form.
 * Closing saves the list, the settings and the column layout before control returns to the menu.
 */
#include "appraisal/memo/ui/SI_03.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "controls/FocusOrder.h"
#include "shell/ScreenSwitcher.h"
#include "common/AddressText.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "common/TitleInfo.h"
#include "controls/FileDialogs.h"
#include "controls/FloatingListGuard.h"
#include "controls/ListHelpers.h"
#include "controls/Twips.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "controls/ToolBars.h"
#include "grid/ColumnLayout.h"
#include "grid/SortKeys.h"
#include "grid/ui/FrmSort.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/LotKey.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/CodeMasters.h"
#include "settings/SettingsLoader.h"

namespace doza {

namespace {

using namespace memo_list;

// Also the key for the return callback, the form factory, the stored sort keys and the stored
// column layout, so another value would no longer find what was saved under this one.
const QString kFormName = QStringLiteral("SI_03");

// The order counts: buildControls puts just the first entry into the file menu, while the toolbar
// takes the whole table.
constexpr ToolDef kBarTools[] = {
    {"ID_戻る", "戻る"},
    {"ID_全ＯＮ", "全ＯＮ"},
    {"ID_全ＯＦＦ", "全ＯＦＦ"},
    {"ID_印刷", "印刷"},
    {"ID_データ授受", "標準宅地調書・メモ価格データ授受"},
    {"ID_今回の価格を前回価格へ移動", "今回の価格を前回価格へ移動"},
    {"ID_価格チェック", "評価書の価格とのチェック"},
    {"ID_評価書の価格取込", "評価書の価格取込"},
};
// The actions made from this table appear in the edit menu and again in the popup.
constexpr ToolDef kEditTools[] = {
    {"ID_複写", "複写"},     {"ID_クリア", "クリア"}, {"ID_コピー", "コピー(&C)"}, {"ID_貼り付け", "貼り付け(&V)"},
    {"ID_再計算", "再計算"},
};
// The order counts: the popup and the right-click handler take the second entry by its position,
// toolActions[1].
constexpr ToolDef kToolTools[] = {
    {"ID_評価書へ転送", "評価書へ転送"},
    {"ID_課税用途区分取込", "課税用途区分取込"},
    {"ID_標準宅地の時点修正率一覧表の③価格を取込", "標準宅地の時点修正率一覧表の③価格を取込"},
    {"ID_CSV出力", "CSV出力"},
};
constexpr ToolDef kMemoTools[] = {
    {"ID_メモ価格集計システムよりデータ取込", "メモ価格集計システムよりデータ取込"},
    {"ID_メモ価格集計システムへデータ転送", "メモ価格集計システムへデータ転送"},
};

// The text itself is the value handed to the editor as combo2, and 自由並替 is also compared literally
// to enable the free-sort button, so a changed caption must be changed there too.
const char *const kSortChoices[] = {"標準宅地番号", "価格Ａ昇順", "価格Ａ降順", "価格Ｂ昇順", "価格Ｂ降順",
                                    "価格Ｃ昇順",   "価格Ｃ降順", "価格Ｄ昇順", "価格Ｄ降順", "自由並替"};
// The chosen text goes to the editor as combo1, from which SS_ColLock works out the frozen
// columns; the spelling therefore has to match what the editor knows.
const char *const kLockChoices[] = {
    "標準宅地番号", "今回メモ標準Ａ",      "前回標準価格Ｂ", "今回メモ鑑定Ｃ", "前回鑑定価格Ｄ", "A/B",
    "C/D",          "代表不動産鑑定士意見"};

} // namespace

// The callback is kept under the form's name, not in the object. closeEvent runs it as its last
// step, and a later call replaces the earlier callback.
void SI_03::SetReturnToMenu(std::function<void()> show) {
    ReturnToMenu(kFormName) = std::move(show);
}

// The order matters: syncControls needs both the finished controls and the loaded settings,
// because it copies the editor's values into the controls.
SI_03::SI_03(QWidget *parent) : QWidget(parent) {
    setObjectName(kFormName);
    setWindowTitle(U("メモ価格入力"));
    buildControls();
    m_editor.LoadSettings();
    syncControls();
    // Going through close() means that leaving by command runs closeEvent too, with its saving and
    // its return to the menu.
    m_editor.closeScreen = [this] { close(); };
    m_editor.openScreen = [this](const QString &screen, bool modal) {
        // The form passes itself as the argument, so that the opened screen can reach it.
        ScreenOpenRequest request{screen, {QVariant::fromValue<QObject *>(this)}};
        request.modal = modal;
        // A screen that is not available is passed over without a message; the same holds for
        // openDialog below.
        if (ScreenAvailable(screen))
            OpenScreen(request);
    };
    m_editor.openDialog = [](const QString &screen, const QVariantList &args) {
        ScreenOpenRequest request{screen, args};
        request.modal = true;
        if (ScreenAvailable(screen))
            OpenScreen(request);
    };
    m_editor.exploreFolder = [this](const QString &folder) { ExploreFolder(this, folder); };
    RegisterLoadedForm(this, kFormName);
}

// Creates each control once and connects it. The grid models already exist as part of m_editor, so
// the widgets are only views on them, and the settings are not yet loaded while this runs.
void SI_03::buildControls() {
    auto *top = new QVBoxLayout(this);
    auto *menuBar = new QMenuBar(this);
    const auto run = [this](const QString &id) { RunTool(id); };
    QMenu *file = menuBar->addMenu(U("ファイル(&F)"));
    AddTools(file, this, std::span(kBarTools).first(1), run);
    QMenu *edit = menuBar->addMenu(U("編集(&E)"));
    const std::vector<QAction *> editActions = AddTools(edit, this, kEditTools, run);
    QMenu *tools = menuBar->addMenu(U("ツール(&T)"));
    const std::vector<QAction *> toolActions = AddTools(tools, this, kToolTools, run);
    QMenu *memo = menuBar->addMenu(U("メモ価格集計システム"));
    AddTools(memo, this, kMemoTools, run);
    top->setMenuBar(menuBar);
    auto *bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("SSActiveToolBars1"));
    AddTools(bar, this, kBarTools, run);
    top->addWidget(bar);
    popup = new QMenu(this);
    popup->setObjectName(QStringLiteral("ID_PopUp"));
    // These are the same QAction objects as in the edit menu, not copies, so enabling or disabling
    // one shows in both places.
    for (QAction *a : editActions)
        popup->addAction(a);
    popup->addAction(toolActions[1]); // 課税用途区分取込
    // Commands whose screens are not part of the program yet stay off rather than dead.
    const std::pair<const char *, const char *> screenTools[] = {
        {"ID_印刷", "SI_prn_03"},
        {"ID_データ授受", "SI_FD_2027"},
        {"ID_メモ価格集計システムよりデータ取込", "SI_FD_2027_PNOTE"},
        {"ID_メモ価格集計システムへデータ転送", "SI_FD_2027_PNOTE"},
    };
    // The search goes through all the form's actions by object name, so it must come after the
    // menus and the toolbar are filled.
    for (QAction *action : findChildren<QAction *>())
        for (const auto &[id, screen] : screenTools)
            if (action->objectName() == U(id))
                action->setEnabled(ScreenAvailable(U(screen)));

    auto *header = new QHBoxLayout;
    header->addWidget(new QLabel(U("市区町村"), this));
    ImNumber1_0 = new QLineEdit(this);
    ImNumber1_0->setObjectName(QStringLiteral("ImNumber1_0"));
    ImNumber1_0->setMaximumWidth(80);
    ImText1_0 = new QLineEdit(this);
    ImText1_0->setObjectName(QStringLiteral("ImText1_0"));
    header->addWidget(ImNumber1_0);
    header->addWidget(ImText1_0);
    CSCmdBtn1[0] = new QPushButton(U("再表示"), this);
    CSCmdBtn1[1] = new QPushButton(U("保存"), this);
    header->addWidget(CSCmdBtn1[0]);
    header->addWidget(CSCmdBtn1[1]);
    header->addStretch();
    top->addLayout(header);
    connect(ImNumber1_0, &QLineEdit::returnPressed, this, [this] { municipalityEntered(); });
    ImNumber1_0->installEventFilter(this);
    ImText1_0->installEventFilter(this);
    List1 = NewOwnPickList(this, [this](int row) { pr_fmListBox_ListEnter(row); });
    m_listGuard = new FloatingListGuard(List1, [this] {
        List1->hide();
        m_listPath.clear();
    });
    // The editor lists the municipality held in its header state, not the one in the fields, so
    // both values are copied before Reload. The name is taken as it stands in its field, without a
    // lookup by code.
    connect(CSCmdBtn1[0], &QPushButton::clicked, this, [this] {
        m_editor.state().headerShikuNo = Val(ImNumber1_0->text());
        m_editor.state().headerShiku = ImText1_0->text();
        m_editor.Reload();
    });
    connect(CSCmdBtn1[1], &QPushButton::clicked, this, [this] { m_editor.Save(); });

    auto *details = new QHBoxLayout;
    const char *detailLabels[] = {"所在地番", "用途区分", "分科会名", "担当鑑定評価員"};
    for (int i = 0; i < 4; ++i) {
        details->addWidget(new QLabel(U(detailLabels[i]), this));
        Text1[size_t(i)] = new QLineEdit(this);
        Text1[size_t(i)]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        Text1[size_t(i)]->setReadOnly(true);
        details->addWidget(Text1[size_t(i)]);
    }
    top->addLayout(details);

    auto *tabs = new QHBoxLayout;
    const char *tabCaptions[] = {"メモ価格一覧", "項目設定"};
    for (int i = 0; i < 2; ++i) {
        SSCommand1[size_t(i)] = new QPushButton(U(tabCaptions[i]), this);
        SSCommand1[size_t(i)]->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        connect(SSCommand1[size_t(i)], &QPushButton::clicked, this, [this, i] { SelectTab(i); });
        tabs->addWidget(SSCommand1[size_t(i)]);
    }
    tabs->addStretch();
    top->addLayout(tabs);

    // メモ価格一覧
    SSPanel1[0] = new QWidget(this);
    auto *listLayout = new QVBoxLayout(SSPanel1[0]);
    auto *controls = new QHBoxLayout;
    auto *sortBox = new QGroupBox(U("並替設定"), SSPanel1[0]);
    auto *sortLayout = new QHBoxLayout(sortBox);
    Combo2 = new QComboBox(sortBox);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    for (const char *c : kSortChoices)
        Combo2->addItem(U(c));
    CSCmdBtn1[6] = new QPushButton(U("自由並替設定"), sortBox);
    CSCmdBtn1[7] = new QPushButton(U("並替開始"), sortBox);
    sortLayout->addWidget(Combo2);
    sortLayout->addWidget(CSCmdBtn1[6]);
    sortLayout->addWidget(CSCmdBtn1[7]);
    controls->addWidget(sortBox);
    auto *lockBox = new QGroupBox(U("固定列設定"), SSPanel1[0]);
    auto *lockLayout = new QHBoxLayout(lockBox);
    Combo1 = new QComboBox(lockBox);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    for (const char *c : kLockChoices)
        Combo1->addItem(U(c));
    lockLayout->addWidget(Combo1);
    controls->addWidget(lockBox);
    auto *cursorBox = new QGroupBox(U("ｶｰｿﾙの動き"), SSPanel1[0]);
    auto *cursorLayout = new QHBoxLayout(cursorBox);
    const char *cursorCaptions[] = {"今回・前回", "→向き", "↓向き"};
    for (int i = 0; i < 3; ++i) {
        Option1[size_t(i)] = new QRadioButton(U(cursorCaptions[i]), cursorBox);
        Option1[size_t(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        cursorLayout->addWidget(Option1[size_t(i)]);
        connect(Option1[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            // toggled fires for the button switched off as well as for the one switched on; only
            // the latter carries the new choice. No button is checked during building, so the grid
            // used here, which is created further down, exists by the time this runs.
            if (on) {
                m_editor.cursorOption = i;
                vaSpread1->setFocus();
            }
        });
    }
    controls->addWidget(cursorBox);
    controls->addStretch();
    listLayout->addLayout(controls);
    vaSpread1 = new SpreadWidget(SSPanel1[0], &m_editor.list());
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    KeepInputMethodOffWithin(vaSpread1);
    // Enter moves the cursor whether or not a cell was being edited.
    connect(vaSpread1, &SpreadWidget::EnterPressed, this, [this] { EnterKey(); });
    // Mouse events of a scrolling widget arrive at its viewport, so the filter that watches for a
    // Shift release must sit there and not on the grid itself.
    vaSpread1->viewport()->installEventFilter(this);
    listLayout->addWidget(vaSpread1, 1);
    top->addWidget(SSPanel1[0], 1);

    // Choosing an order just records it and switches the free-sort setup button; the rows stay as
    // they are until 並替開始 is pressed.
    const auto sortChosen = [this] {
        m_editor.combo2 = Combo2->currentText();
        CSCmdBtn1[6]->setEnabled(m_editor.combo2 == U("自由並替"));
    };
    // Connected after the box is filled, because adding the first entry to an empty combo box
    // selects it and emits this signal.
    connect(Combo2, &QComboBox::currentTextChanged, this, sortChosen);
    connect(CSCmdBtn1[7], &QPushButton::clicked, this, [this] { m_editor.SS_Sort(); });
    connect(CSCmdBtn1[6], &QPushButton::clicked, this, [this] { FreeSortSetup(); });
    // Unlike the sort choice, a new frozen column takes effect at once.
    connect(Combo1, &QComboBox::currentTextChanged, this, [this](const QString &text) {
        m_editor.combo1 = text;
        m_editor.SS_ColLock();
    });

    // 項目設定
    SSPanel1[1] = new QWidget(this);
    auto *itemLayout = new QVBoxLayout(SSPanel1[1]);
    auto *itemButtons = new QHBoxLayout;
    CSCmdBtn1[4] = new QPushButton(U("非表示全On"), SSPanel1[1]);
    CSCmdBtn1[5] = new QPushButton(U("非表示全Off"), SSPanel1[1]);
    itemButtons->addWidget(CSCmdBtn1[4]);
    itemButtons->addWidget(CSCmdBtn1[5]);
    itemButtons->addStretch();
    itemLayout->addLayout(itemButtons);
    vaSpread2_0 = new SpreadWidget(SSPanel1[1], &m_editor.items());
    vaSpread2_0->setObjectName(QStringLiteral("vaSpread2_0"));
    itemLayout->addWidget(vaSpread2_0, 1);
    top->addWidget(SSPanel1[1], 1);
    // Writes row 1, the hide flag, in columns 1 to 10, one for each free item: "1" hides, an empty
    // text shows. The list itself follows when its tab is selected again, since SelectTab then
    // runs SS_INIT.
    const auto hideAll = [this](bool on) {
        for (int n = 1; n <= 10; ++n)
            m_editor.items().SetText(n, 1, on ? QStringLiteral("1") : QString());
        m_editor.SetDirty();
    };
    connect(CSCmdBtn1[4], &QPushButton::clicked, this, [hideAll] { hideAll(true); });
    connect(CSCmdBtn1[5], &QPushButton::clicked, this, [hideAll] { hideAll(false); });

    // Indexes 2 and 3 get no button here, hence the null check.
    for (size_t i = 0; i < CSCmdBtn1.size(); ++i)
        if (CSCmdBtn1[i])
            CSCmdBtn1[i]->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(i));

    StatusBar1 = new QLabel(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    top->addWidget(StatusBar1);

    GridModel &list = m_editor.list();
    // Filling the list while m_loading is set must count neither as the user's edit nor start a
    // recomputation per cell; Disp and municipalityEntered set the flag around Open and Reload.
    connect(&list, &GridModel::Change, this, [this](int, int row) {
        if (m_loading)
            return;
        m_editor.SetDirty();
        m_editor.KEISAN(row);
    });
    connect(&m_editor.items(), &GridModel::Change, this, [this] { m_editor.SetDirty(); });
    connect(&list, &GridModel::ButtonClicked, this, [this](int col, int row, int) {
        // Only the button column of the related points opens a screen, and row 0 is the title row,
        // which has no lot.
        if (col != Related || row < 1)
            return;
        // The related points of the row's lot, in the municipality the screen lists.
        const LotKey k = MemoRowKey(m_editor.state().memoKey, m_editor.list(), row);
        ScreenOpenRequest request{QStringLiteral("SI_03_san"), {k.shikuNo, k.shiku, k.lotNo, k.lotNo1, k.lotNo2}};
        request.modal = true;
        if (ScreenAvailable(request.screen))
            OpenScreen(request);
    });
    connect(&list, &GridModel::LeaveCell, this, [this](int, int row, int newCol, int newRow, bool *) {
        // The four detail fields depend on the row alone, so they are refilled only when the row
        // changes, while the status line also names the column and is renewed on each move.
        if (newRow != row)
            lineColor(newRow);
        cellStatus(newCol, newRow);
    });
    // toolActions is captured by copy because the vector is local to buildControls and gone by the
    // time of a click.
    connect(vaSpread1, &SpreadWidget::RightClick, this, [this, toolActions](int col, int row, const QPoint &at) {
        // The ten free items occupy consecutive columns, FreeItem1 to FreeItem1 + 9; clearing and
        // the use-category import are enabled on those alone.
        const bool freeItem = col >= FreeItem1 && col < FreeItem1 + 10;
        if (QAction *clear = tool(QStringLiteral("ID_クリア")))
            clear->setEnabled(freeItem);
        toolActions[1]->setEnabled(freeItem);
        // The clicked cell becomes the active one before the menu opens, so a command chosen from
        // it finds that cell active. A click on the titles opens the menu but leaves the cursor
        // where it was.
        if (row >= 1)
            m_editor.list().SetActiveCell(col, row);
        popup->popup(at);
    });
}

QAction *SI_03::tool(const QString &toolId) const {
    return findChild<QAction *>(toolId);
}

// Copies the editor's loaded values into the controls. Setting a control fires its handler, which
// writes the value back to the editor, so both sides end up alike.
void SI_03::syncControls() {
    // A stored number outside the three buttons is pulled to the nearest one: 5 checks button 2
    // and -1 checks button 0. Checking it runs the toggled handler, which puts the corrected
    // number into the editor.
    Option1[size_t(std::clamp(m_editor.cursorOption, 0, 2))]->setChecked(true);
    if (const int i = Combo2->findText(m_editor.combo2); i >= 0)
        Combo2->setCurrentIndex(i);
    else
        Combo2->setEditText(m_editor.combo2);
    CSCmdBtn1[6]->setEnabled(m_editor.combo2 == U("自由並替"));
    if (const int i = Combo1->findText(m_editor.combo1); i >= 0)
        Combo1->setCurrentIndex(i);
    // A stored name that is not in the list leaves the box on its present entry; reading it back
    // keeps the editor from holding a name the user does not see.
    m_editor.combo1 = Combo1->currentText();
}

// Fills and shows the form for the municipality of the current title information; the three
// arguments are not used.
void SI_03::Disp(const QString &, double, double) {
    LoadSettings();
    SelectTab(0);
    // Covers Open, so that cells written while the lots are listed are not taken for edits.
    m_loading = true;
    ImNumber1_0->setText(QString::number(titleInfo().gdShikuNo));
    ImText1_0->setText(titleInfo().gszCityName);
    // Setting the text gives the field no focus event, so the code to fall back on is remembered
    // here by hand.
    m_focusCode = ImNumber1_0->text();
    m_editor.Open();
    m_loading = false;
    // The form and grid names must be the same as in closeEvent, which stores the layout under
    // them.
    Grid_LoadColumns(m_editor.list(), kFormName, QStringLiteral("vaSpread1"));
    // Called explicitly because setting Combo1 to the entry it already shows emits no signal, so
    // syncControls may not have applied the freeze.
    m_editor.SS_ColLock();
    // Once added to the MDI area the form has a parent, so a second Disp of the same form does not
    // add it again.
    if (MainWindow *main = FindMainWindow(); main && !parentWidget())
        main->mdiArea()->addSubWindow(this);
    FormFrame(this)->move(0, 0);
    show();
    vaSpread1->setFocus();
    lineColor(1);
}

void SI_03::SelectTab(int index) {
    // The pick list floats over the panels and would otherwise stay on top of the newly chosen
    // one.
    List1->hide();
    m_listPath.clear();
    for (int i = 0; i < 2; ++i) {
        const bool chosen = i == index;
        SSCommand1[size_t(i)]->setStyleSheet(
            chosen ? QStringLiteral("background: rgb(239, 181, 22); color: rgb(48, 2, 3); font-weight: bold;")
                   : QStringLiteral("background: rgb(224, 224, 224); color: black; font-weight: normal;"));
        SSPanel1[size_t(i)]->setVisible(chosen);
    }
    // Edits made on the item settings tab reach the free-item columns at this point, on the way
    // back to the list.
    if (index == 0)
        m_editor.SS_INIT();
}

// Copies the row's location, use, subcommittee and appraiser into the read-only fields; no colour
// is set here. For a row outside the list the fields keep their previous text.
void SI_03::lineColor(int row) {
    GridModel &list = m_editor.list();
    if (row < 1 || row > list.MaxRows())
        return;
    const int cols[] = {Location, UseKind, Bunkakai, Appraiser};
    for (int i = 0; i < 4; ++i)
        Text1[size_t(i)]->setText(list.GetText(cols[i], row));
}

// Shows the lot number and the column title, which is read from row 0. The label is cleared first,
// so that a position outside the grid leaves it blank instead of naming the previous cell.
void SI_03::cellStatus(int col, int row) {
    GridModel &list = m_editor.list();
    StatusBar1->clear();
    if (col < 1 || row < 1 || col > list.MaxCols() || row > list.MaxRows())
        return;
    StatusBar1->setText(
        LotNumberDisplay(list.GetText(LotNo, row), Val(list.GetText(LotNo1, row)), Val(list.GetText(LotNo2, row))) +
        U("：") + list.GetText(col, 0));
}

// Enter in the code field: checks the code, settles its name, hands both to the editor and lists
// the municipality again.
void SI_03::municipalityEntered() {
    const double code = Val(ImNumber1_0->text());
    // An empty or non-numeric text reads as 0 too. The code remembered on focus is put back and
    // the listed municipality stays.
    if (code == 0) {
        MsgBox(U("市区町村コードを入力して下さい！"), vbExclamation);
        ImNumber1_0->setText(m_focusCode);
        return;
    }
    // A code typed over the remembered one takes its name from the list's master.
    if (!m_listPath.isEmpty() && ImNumber1_0->text() != m_focusCode)
        ImText1_0->setText(LotCode_Lookup(m_listPath, code, QStringLiteral("IDX2")));
    m_editor.state().headerShikuNo = code;
    m_editor.state().headerShiku = ImText1_0->text();
    m_loading = true;
    m_editor.Reload();
    m_loading = false;
    vaSpread1->setFocus();
}

void SI_03::EnterKey() {
    GridModel &list = m_editor.list();
    // EnterMove recomputes the row it leaves, so this call is needed even when the cursor then
    // stays where it is.
    const auto [col, row] = m_editor.EnterMove(list.ActiveCol(), list.ActiveRow());
    // A target below the last row is dropped: with 20 lots, a move to row 21 leaves the cursor in
    // row 20.
    if (row > list.MaxRows() || (col == list.ActiveCol() && row == list.ActiveRow()))
        return;
    // Compared before SetActiveCell, since afterwards the active row is already the new one.
    if (row != list.ActiveRow())
        lineColor(row);
    list.SetActiveCell(col, row);
    cellStatus(col, row);
}

void SI_03::FreeSortSetup() {
    m_editor.ResetBackColor();
    const QString ini = LotFilePath(QStringLiteral("QvSystem.ini"));
    FrmSort dialog(this);
    // Any result other than 1 ends the setup with the stored keys and the row order untouched.
    if (dialog.Disp(m_editor.FreeSortCandidates(), ReadSortKeys(ini, kFormName)) != 1)
        return;
    // The keys have to be written before FreeSort, which takes them from storage and not from the
    // dialog.
    WriteSortKeys(ini, kFormName, dialog.Keys());
    m_editor.FreeSort();
}

// CSV output, copy and paste are handled here because they need a folder dialog, the open cell
// editor or the clipboard. Every other ID goes to the editor.
void SI_03::RunTool(const QString &toolId) {
    GridModel &list = m_editor.list();
    if (toolId == u"ID_CSV出力") {
        m_editor.CsvOutput([this](const QString &last) { return BrowseForFolder(this, QString(), last, true, false); });
    } else if (toolId == u"ID_コピー") {
        // While a cell is being edited, its selected text is what is copied.
        if (auto *editing = qobject_cast<QLineEdit *>(vaSpread1->activeEditor()))
            QApplication::clipboard()->setText(editing->selectedText());
        else
            list.ClipboardCopy(list.SelBlock());
    } else if (toolId == u"ID_貼り付け") {
        // The active column decides, not the whole selection: with the cursor in columns 1 to
        // LotNo1 the paste is refused without a message.
        if (list.ActiveCol() >= 1 && list.ActiveCol() <= LotNo1)
            return;
        const QString text = QApplication::clipboard()->text();
        if (text.isEmpty()) {
            MsgBox(U("データの型が一致しません！"), vbExclamation);
            return;
        }
        // With a cell editor open the text goes in at its cursor, replacing what is selected
        // there, and not into the selected block.
        if (auto *editing = qobject_cast<QLineEdit *>(vaSpread1->activeEditor())) {
            editing->insert(text);
            m_editor.KEISAN(list.ActiveRow());
            m_editor.SetDirty();
            return;
        }
        // Line ends are unified and empty lines skipped when counting, so "a", CR LF, "b", CR LF
        // counts as 2 lines and not 3.
        GridBlock sel = list.SelBlock();
        // A text of several lines pasted at one cell runs on into the rows below: each row it reaches is
        // recomputed.
        const int lines = int(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                                  .split(u'\n', Qt::SkipEmptyParts)
                                  .size());
        // Row 0 holds the titles, so both ends are raised to at least 1.
        const int first = std::max(1, sel.row), last = std::max(1, sel.row2);
        // The text is pasted into each selected row separately, so one copied line fills them all:
        // with rows 3 to 5 selected, it lands in 3, 4 and 5.
        for (int row = first; row <= last && row <= list.MaxRows(); ++row)
            list.PasteTextAsUser(GridBlock(sel.col, row, sel.col2, row), text);
        // Four lines pasted at row 3 alone give max(3, 3 + 4 - 1) = 6, so rows 3 to 6 are
        // recomputed, or fewer if the list ends sooner.
        for (int row = first; row <= std::max(last, first + lines - 1) && row <= list.MaxRows(); ++row)
            m_editor.KEISAN(row);
        m_editor.SetDirty();
    } else {
        m_editor.RunCommand(toolId);
    }
}

// Only field 0, the municipality code, has a master: the city list of the current prefecture. An
// empty path tells CodeFocused that there is nothing to offer.
QString SI_03::mst_name(int index) {
    return index == 0 ? LotCodePath(LotCodeCity, int(titleInfo().prefectureNo)) : QString();
}

// Remembers the code as it was on entering the field, then opens the municipality list below it.
// Without a master file no list opens and m_listPath stays empty, which also turns off the name
// lookup in municipalityEntered.
void SI_03::CodeFocused() {
    m_focusCode = ImNumber1_0->text();
    if (!m_listPath.isEmpty() && List1->isVisible())
        return; // already open for this input
    List1->hide();
    m_listPath.clear();
    const QString path = mst_name(0);
    if (path.isEmpty() || !FileExists(path))
        return;
    LotCode_FillList(m_listBox, path);
    m_listPath = path;
    const int nameWidth = ImText1_0->width();
    // A name field wider than 3200 twips gives a list of 3200, a narrower one its own width plus
    // 800: 4000 gives 3200, 2000 gives 2800.
    const int width = nameWidth > TwipsToPixels(3200) ? TwipsToPixels(3200) : nameWidth + TwipsToPixels(800);
    // The list is placed in the form's coordinates and belongs to no layout, so the field's lower
    // left corner is converted to them and the list is raised above the other controls.
    const QPoint at = ImNumber1_0->mapTo(this, QPoint(0, ImNumber1_0->height()));
    List1->setGeometry(at.x(), at.y(), width, TwipsToPixels(5000));
    List1->setStyleSheet(QStringLiteral("background-color: #008080; color: white;"));
    m_listGuard->setOwner(ImNumber1_0);
    List1->show();
    List1->raise();
}

void SI_03::pr_fmListBox_ListEnter(int row) {
    List1->hide();
    // The path is copied before it is cleared, because the lookup below still needs it.
    const QString path = m_listPath;
    m_listPath.clear();
    if (path.isEmpty() || row < 0 || row >= List1->count())
        return;
    double code = 0;
    QString name;
    // The list row is first turned into the record number of the master, which is what the lookup
    // searches by. The result only fills the two fields; the lots are listed on Enter or with 再表示.
    LotCode_LookupOut(path, ListRecordNo(List1, row), QStringLiteral("IDX1"), code, name);
    ImNumber1_0->setText(CStr(code));
    ImText1_0->setText(name);
}

void SI_03::listPage(int keyCode) {
    if (!m_listPath.isEmpty() && List1->isVisible())
        ListPageRow(List1, keyCode, 25);
}

bool SI_03::eventFilter(QObject *watched, QEvent *event) {
    if (watched == ImNumber1_0 && event->type() == QEvent::FocusIn)
        CodeFocused();
    // Moving on to the name field closes the list, which serves the code field alone.
    if (watched == ImText1_0 && event->type() == QEvent::FocusIn) {
        List1->hide();
        m_listPath.clear();
    }
    if (watched == ImNumber1_0) {
        // Page Up (33) and Page Down (34) page the list while the focus stays in the code field.
        // They are consumed even when no list is open.
        if (const int keyCode = PickListKeyCode(event); keyCode == 33 || keyCode == 34) {
            listPage(keyCode);
            return true;
        }
    }
    // The header fields get this filter before the grid is created, hence the null check. The
    // modifiers must be exactly Shift, so Ctrl+Shift does not tick; the event is still passed on,
    // so the grid handles the release itself.
    if (vaSpread1 && watched == vaSpread1->viewport() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->modifiers() == Qt::ShiftModifier &&
        m_editor.list().ActiveCol() == Check)
        m_editor.TickSelectedRows();
    return QWidget::eventFilter(watched, event);
}

// Everything that reads the form or the editor comes before UnloadClosingForm; the step after it
// uses only the form's name.
void SI_03::closeEvent(QCloseEvent *event) {
    // With no lots listed there is nothing to write, so Save is skipped; the settings and the
    // column layout are stored all the same.
    if (m_editor.list().MaxRows() > 0)
        m_editor.Save();
    m_editor.SaveSettings();
    Grid_SaveColumns(m_editor.list(), kFormName, QStringLiteral("vaSpread1"));
    UnloadClosingForm(this, event);
    RunReturnToMenu(kFormName);
}

void RegisterSI_03() {
    // The form is created without a parent, which is the case in which Disp adds it to the main
    // window's MDI area.
    RegisterFormFactory(kFormName, [] { return new SI_03; });
}

} // namespace doza
