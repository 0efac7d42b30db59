/*
 * Runs a two-tab screen on top of m_record, which holds the grid data and does the loading and
 * storing. The first tab extracts cases into a list that can be edited, and the second shows the
 * factor grid of one chosen case. Box contents reach the record through syncToRecord and come back
 * through syncFromRecord, while m_syncing silences the combo handlers when code rather than the
 * user changes a box. Disp has to follow construction, since it fills the display orders, restores
 * the settings and loads the first list. Closing stores the displayed case and then the settings
 * before the form is unloaded.
 */
#include "reports/arealists/ui/SI_OPT_008.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QIntValidator>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "shell/MasterCopySource.h"
#include "cases/calc/JitenPeriod.h"
#include "common/CaseDbLocation.h"
#include "common/IgnoringErrors.h"
#include "common/Paths.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "controls/ToolBars.h"
#include "grid/ui/Clipboard.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "settings/ChoiceMasters.h"
#include "settings/CodeMasters.h"
#include "settings/ui/frmListBox.h"
#include "shell/ScreenSwitcher.h"

namespace doza {

namespace {

// One key serves as object name, loaded-form name, factory name, caller name and return-to-menu
// name, so these cannot drift apart.
const QString kForm = QString::fromLatin1(SI_OPT_008::kFormName);

// The ids are compared literally in RunTool, and Disp finds the actions by the same ids through
// tool(). Changing an id here means changing it in both places.
constexpr ToolDef kTools[] = {
    {"ID_ＦＤ複写", "複写"},
    {"ID_ＦＤ復元", "復元"},
    {"ID_比準計算より取込", "比準計算より取込"},
    {"ID_戻る", "戻る"},
};
constexpr ToolDef kEditTools[] = {
    {"ID_コピー", "コピー"},
    {"ID_貼り付け", "貼り付け"},
    {"ID_削除", "削除"},
};

const QString kChosenTab = QStringLiteral("background: rgb(239, 181, 22); color: rgb(48, 2, 3);");
const QString kOtherTab = QStringLiteral("background: rgb(224, 224, 224); color: black;");

bool IsEnter(const QEvent *event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    // Qt reports the main Return key and the keypad Enter key as different codes, so both are
    // tested.
    const int k = static_cast<const QKeyEvent *>(event)->key();
    return k == Qt::Key_Return || k == Qt::Key_Enter;
}

} // namespace

SI_OPT_008::SI_OPT_008(QWidget *parent) : QWidget(parent) {
    setObjectName(kForm);
    setWindowTitle(U("事例カードの地域要因一括入力"));
    buildControls();
    DisableSpinButtons(this);
    m_list = new frmListBox(this);
    m_list->hide();
    connect(m_list, &frmListBox::ListEnter, this, &SI_OPT_008::pr_fmListBox_ListEnter);
    // The record closes the pick list through this callback and needs no knowledge of the widgets.
    // It captures this, which is why the destructor takes it back.
    m_record.hidePickList = [this] { hidePickList(); };
    RegisterLoadedForm(this, kForm);
}

SI_OPT_008::~SI_OPT_008() {
    // Cleared before the members go, so that the record cannot call into a form that is being
    // destroyed.
    m_record.hidePickList = nullptr;
}

void SI_OPT_008::buildControls() {
    auto *top = new QVBoxLayout(this);
    auto *bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("SSActiveToolBars1"));
    AddTools(bar, this, kTools, [this](const QString &id) { RunTool(id); });
    EditMenu = new QMenu(U("編集(&E)"), this);
    EditMenu->setObjectName(QStringLiteral("ID_編集"));
    AddTools(EditMenu, this, kEditTools, [this](const QString &id) { RunTool(id); });
    auto *editButton = new QToolButton(bar);
    editButton->setText(U("編集(&E)"));
    editButton->setMenu(EditMenu);
    ShowAsMenuTitle(editButton);
    bar->addWidget(editButton);
    top->addWidget(bar);

    auto *title = new QWidget(this);
    title->setObjectName(QStringLiteral("SSTitlePanel"));
    auto *titleLayout = new QHBoxLayout(title);
    Label3 = new QLabel(U("事例カードの地域要因一括入力"), title);
    Label3->setObjectName(QStringLiteral("Label3"));
    titleLayout->addWidget(Label3);
    titleLayout->addStretch();
    Status = new QLabel(title);
    Status->setObjectName(QStringLiteral("Status"));
    titleLayout->addWidget(Status);
    top->addWidget(title);

    auto *tabs = new QHBoxLayout;
    const char *captions[] = {"用途区域・比準表名一括設定", "地域要因入力"};
    for (int i = 0; i < 2; ++i) {
        SSCommand1[size_t(i)] = new QPushButton(U(captions[i]), this);
        SSCommand1[size_t(i)]->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        // i is captured by value, so each button keeps its own tab number after the loop has
        // ended.
        connect(SSCommand1[size_t(i)], &QPushButton::clicked, this, [this, i] { RunGuarded([&] { SwitchTab(i); }); });
        tabs->addWidget(SSCommand1[size_t(i)]);
    }
    tabs->addStretch();
    top->addLayout(tabs);

    auto *stack = new QStackedWidget(this);
    // Both panels are created without a parent. Adding them to the stack gives them one, and
    // SwitchTab relies on that when it looks for the stack above a panel.
    SSPanel1[0] = buildExtractionPanel();
    SSPanel1[1] = buildInputPanel();
    stack->addWidget(SSPanel1[0]);
    stack->addWidget(SSPanel1[1]);
    top->addWidget(stack, 1);
}

QWidget *SI_OPT_008::buildExtractionPanel() {
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("SSPanel1_0"));
    auto *layout = new QVBoxLayout(panel);
    auto *row = new QHBoxLayout;
    Frame1 = new QGroupBox(U("抽出条件"), panel);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *frame = new QGridLayout(Frame1);
    ImNumber1 = new QLineEdit(Frame1);
    ImNumber1->setObjectName(QStringLiteral("ImNumber1_0"));
    // Every text the box lets through is a whole code: the extraction reads the box as it stands.
    ImNumber1->setValidator(new QIntValidator(0, 99999, ImNumber1));
    ImNumber1->setMaximumWidth(80);
    ImNumber1->installEventFilter(this);
    ImText1 = new QLineEdit(Frame1);
    ImText1->setObjectName(QStringLiteral("ImText1_0"));
    ImText1->setToolTip(U("評価員名"));
    ImText1->installEventFilter(this);
    frame->addWidget(new QLabel(U("評価員"), Frame1), 0, 0);
    frame->addWidget(ImNumber1, 0, 1);
    frame->addWidget(ImText1, 0, 2);
    const char *options[] = {"評価員抽出", "全事例表示"};
    for (int i = 0; i < 2; ++i) {
        Option1[size_t(i)] = new QRadioButton(U(options[i]), Frame1);
        Option1[size_t(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        frame->addWidget(Option1[size_t(i)], 1, 1 + i);
    }
    Combo1[0] = new QComboBox(Frame1);
    Combo1[0]->setObjectName(QStringLiteral("Combo1_0"));
    // Being editable, this combo can hold text that is not in its list. The current text is what
    // goes to the record, not an item index.
    Combo1[0]->setEditable(true);
    Combo1[0]->setToolTip(U("事例区分"));
    Combo1[0]->addItem(BulkAreaFactorInput::kindTransaction());
    frame->addWidget(Combo1[0], 2, 1);
    row->addWidget(Frame1);

    const char *buttons[] = {"全印 On", "全印 Oｆｆ", "抽出開始"};
    // The buttons are created in index order but placed differently: 抽出開始 next to the conditions,
    // the two tick buttons after the display order. The event filter lets focus on one of them
    // close the pick list.
    for (int i = 0; i < 3; ++i) {
        CSCmdBtn1[size_t(i)] = new QPushButton(U(buttons[i]), panel);
        CSCmdBtn1[size_t(i)]->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(i));
        CSCmdBtn1[size_t(i)]->installEventFilter(this);
    }
    connect(CSCmdBtn1[0], &QPushButton::clicked, this, [this] { m_record.TickAll(true); });
    connect(CSCmdBtn1[1], &QPushButton::clicked, this, [this] { m_record.TickAll(false); });
    connect(CSCmdBtn1[2], &QPushButton::clicked, this, [this] { RunGuarded([&] { extract(); }); });
    row->addWidget(CSCmdBtn1[2]);
    row->addStretch();
    Label2 = new QLabel(U("表示順 ："), panel);
    Label2->setObjectName(QStringLiteral("Label2"));
    row->addWidget(Label2);
    Combo1[2] = new QComboBox(panel);
    Combo1[2]->setObjectName(QStringLiteral("Combo1_2"));
    Combo1[2]->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // textActivated is sent for a choice by the user, not for changes made by code, so filling the
    // combo in Disp or setting it in syncFromRecord does not sort the list.
    connect(Combo1[2], &QComboBox::textActivated, this, [this](const QString &order) {
        if (m_syncing)
            return;
        m_record.sortOrder = order;
        RunGuarded([&] { m_record.SortList(order); });
    });
    row->addWidget(Combo1[2]);
    row->addWidget(CSCmdBtn1[0]);
    row->addWidget(CSCmdBtn1[1]);
    layout->addLayout(row);

    vaSpread1[0] = new SpreadWidget(panel, &m_record.caseList);
    vaSpread1[0]->setObjectName(QStringLiteral("vaSpread1_0"));
    vaSpread1[0]->installEventFilter(this);
    layout->addWidget(vaSpread1[0], 1);
    // Changes are passed on cell by cell as the model reports them; there is no separate save step
    // for the case list on this tab.
    connect(&m_record.caseList, &GridModel::Change, this,
            [this](int col, int row) { RunGuarded([&] { m_record.DATA_YOUTO_SAVE(col, row); }); });
    connect(vaSpread1[0], &SpreadWidget::RightClick, this, [this](int col, int row, const QPoint &at) {
        if (row >= 1 && (col == BulkAreaFactorInput::kUseDistrict || col == BulkAreaFactorInput::kTableName ||
                         col == BulkAreaFactorInput::kClass))
            EditMenu->popup(at);
    });
    return panel;
}

QWidget *SI_OPT_008::buildInputPanel() {
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("SSPanel1_1"));
    auto *layout = new QVBoxLayout(panel);
    vaSpread1[1] = new SpreadWidget(panel, &m_record.inputList);
    vaSpread1[1]->setObjectName(QStringLiteral("vaSpread1_1"));
    vaSpread1[1]->installEventFilter(this);
    layout->addWidget(vaSpread1[1], 1);
    // Only a move to another row loads a case. Going from row 3 to row 4 calls ChooseCase(4);
    // moving between columns of row 3 does nothing, and neither does a new row below 1. The key
    // labels are refreshed after the record has changed cases.
    connect(&m_record.inputList, &GridModel::LeaveCell, this, [this](int, int row, int, int newRow, bool *) {
        if (newRow >= 1 && newRow != row)
            RunGuarded([&] {
                Status->setText(U("ただ今、呼出中・・"));
                m_record.ChooseCase(newRow);
                Status->clear();
                showKey();
            });
    });

    auto *keyRow = new QHBoxLayout;
    keyRow->addWidget(new QLabel(U("用途区分"), panel));
    // Shows the five parts of m_record.key, with the dash after the third: parts 0 to 2, dash,
    // parts 3 and 4.
    for (int i = 0; i < 5; ++i) {
        Label5[size_t(i)] = new QLabel(panel);
        Label5[size_t(i)]->setObjectName(QStringLiteral("Label5_%1").arg(i));
        Label5[size_t(i)]->setMinimumWidth(60);
        keyRow->addWidget(Label5[size_t(i)]);
        if (i == 2)
            keyRow->addWidget(new QLabel(U("－"), panel));
    }
    keyRow->addStretch();
    Combo1[1] = new QComboBox(panel);
    Combo1[1]->setObjectName(QStringLiteral("Combo1_1"));
    Combo1[1]->setEditable(true);
    Combo1[1]->setMinimumWidth(100);
    // The handler uses cmdCopy, which is created a few lines further down, so nothing may change
    // this combo's text before then. An empty class disables the copy button.
    connect(Combo1[1], &QComboBox::currentTextChanged, this, [this](const QString &text) {
        if (m_syncing)
            return;
        m_record.classChoice = text;
        cmdCopy->setEnabled(!text.isEmpty());
    });
    keyRow->addWidget(Combo1[1]);
    cmdCopy = new QPushButton(U("状類一括コピー"), panel);
    cmdCopy->setObjectName(QStringLiteral("cmdCopy"));
    connect(cmdCopy, &QPushButton::clicked, this, [this] {
        RunGuarded([&] { m_record.ClassCopy(); });
        showKey();
    });
    keyRow->addWidget(cmdCopy);
    Label4 = new QLabel(U("表示中の「地域要因」を指定した状類へすべてコピーします"), panel);
    Label4->setObjectName(QStringLiteral("Label4"));
    keyRow->addWidget(Label4);
    layout->addLayout(keyRow);

    vaSpread2 = new SpreadWidget(panel, &m_record.factor);
    vaSpread2->setObjectName(QStringLiteral("vaSpread2"));
    vaSpread2->installEventFilter(this);
    layout->addWidget(vaSpread2, 2);
    // Of all the buttons the factor grid may report, only the one in row 1 of the area column
    // starts the copy.
    connect(&m_record.factor, &GridModel::ButtonClicked, this, [this](int col, int row, int) {
        if (col == BulkAreaFactorInput::kAreaCol && row == 1)
            RunGuarded([&] { m_record.CopyCaseToArea(); });
    });
    return panel;
}

QAction *SI_OPT_008::tool(const QString &toolId) const {
    return findChild<QAction *>(toolId);
}

// Copies every input at once, so callers need not know which box changed. If neither radio button
// is checked, the option counts as 0, 評価員抽出.
void SI_OPT_008::syncToRecord() {
    m_record.appraiserCode = Nz_Num(ImNumber1->text());
    m_record.appraiserName = ImText1->text();
    m_record.option = Option1[1]->isChecked() ? 1 : 0;
    m_record.caseKind = Combo1[0]->currentText();
    m_record.classChoice = Combo1[1]->currentText();
    m_record.sortOrder = Combo1[2]->currentText();
}

void SI_OPT_008::syncFromRecord() {
    // With the handlers silenced, nothing else updates the copy button, so its state is set by
    // hand below.
    m_syncing = true;
    // Code 0 stands for no appraiser and is shown as an empty box.
    ImNumber1->setText(m_record.appraiserCode == 0 ? QString() : CStr(m_record.appraiserCode));
    ImText1->setText(m_record.appraiserName);
    // The option is used directly as an index, so the record must hold 0 or 1.
    Option1[size_t(m_record.option)]->setChecked(true);
    Combo1[0]->setCurrentText(m_record.caseKind);
    Combo1[1]->setCurrentText(m_record.classChoice);
    Combo1[2]->setCurrentText(m_record.sortOrder);
    cmdCopy->setEnabled(!m_record.classChoice.isEmpty());
    m_syncing = false;
    showKey();
}

void SI_OPT_008::showKey() {
    for (int i = 0; i < 5; ++i)
        Label5[size_t(i)]->setText(m_record.key[size_t(i)]);
}

void SI_OPT_008::Disp() {
    // Only a form without a parent is put into the main window's area. When Disp is called again
    // the form already has its frame and is not added twice.
    if (MainWindow *main = FindMainWindow(); main && !parentWidget())
        main->mdiArea()->addSubWindow(this);
    // This has to come before RestoreSettings: SwitchTab copies the boxes into the record, and
    // would overwrite restored settings with boxes that do not show them yet.
    SwitchTab(0);
    m_record.visible = true;
    FormFrame(this)->showMaximized();
    show();
    m_syncing = true;
    Combo1[2]->clear();
    // This combo is not editable, so setCurrentText can only select an item that exists. The
    // orders must be in the list before syncFromRecord sets the restored one.
    Combo1[2]->addItems(BulkAreaFactorInput::SortOrders());
    m_syncing = false;
    // The dialogs of the toolbar that this build has.
    tool(QStringLiteral("ID_ＦＤ複写"))->setEnabled(ScreenAvailable(QStringLiteral("SI_TXT_COPY")));
    tool(QStringLiteral("ID_ＦＤ復元"))->setEnabled(ScreenAvailable(QStringLiteral("SI_TXT_REST")));
    tool(QStringLiteral("ID_比準計算より取込"))->setEnabled(ScreenAvailable(QStringLiteral("KAN_HI_TXT_REST")));
    // The boxes are filled after both record steps and so show their combined result. The list is
    // loaded last, directly from the record, with no need to read the boxes back.
    RunGuarded([&] {
        m_record.RestoreSettings();
        m_record.TakeTitleAppraiser();
        syncFromRecord();
        m_record.LabelCommercialRow();
        m_record.DATA_JIREI_LOAD();
    });
}

// The load takes no arguments, so the conditions must be copied from the boxes into the record
// first.
void SI_OPT_008::extract() {
    hidePickList();
    syncToRecord();
    m_record.DATA_JIREI_LOAD();
}

void SI_OPT_008::SwitchTab(int tab) {
    // The record gets the current box values before it is told of the switch, and the widgets
    // follow only after it has dealt with it.
    syncToRecord();
    m_record.SwitchTab(tab);
    for (int i = 0; i < 2; ++i) {
        SSCommand1[size_t(i)]->setStyleSheet(i == tab ? kChosenTab : kOtherTab);
        SSPanel1[size_t(i)]->setVisible(i == tab);
    }
    if (auto *stack = qobject_cast<QStackedWidget *>(SSPanel1[size_t(tab)]->parentWidget()))
        stack->setCurrentWidget(SSPanel1[size_t(tab)]);
    if (tab == 1)
        fillClassList();
    showKey();
}

void SI_OPT_008::fillClassList() {
    // Refilling the list can replace the text in the box, so the text is kept and put back. As the
    // combo is editable, this works even for a class that the new list no longer has.
    const QString kept = Combo1[1]->currentText();
    m_syncing = true;
    Combo1[1]->clear();
    Combo1[1]->addItems(m_record.ClassList());
    Combo1[1]->setCurrentText(kept);
    m_syncing = false;
    // The change handler was silenced during the refill, so its two effects are repeated here.
    m_record.classChoice = kept;
    cmdCopy->setEnabled(!kept.isEmpty());
}

void SI_OPT_008::openDialog(const QString &screen) {
    gszCallerName() = kForm;
    caseStore().giCaseFileFormat = 0;
    if (!ScreenAvailable(screen))
        return;
    ScreenOpenRequest request{screen, {0}};
    // RunTool reloads the list as soon as this function returns, which relies on the dialog being
    // finished by then.
    request.modal = true;
    OpenScreen(request);
}

void SI_OPT_008::RunTool(const QString &toolId) {
    if (toolId == u"ID_ＦＤ複写") {
        syncToRecord();
        MasterCopySource source;
        // The source points at the live case list, and its repaint callback uses this form's grid,
        // so both are usable only while the form exists. It must be set before the dialog opens.
        source.list = &m_record.caseList;
        source.caseKind = Combo1[0]->currentText();
        source.repaint = [this] { vaSpread1[0]->viewport()->update(); };
        SetMasterCopySource(std::move(source));
        openDialog(QStringLiteral("SI_TXT_COPY"));
    } else if (toolId == u"ID_ＦＤ復元") {
        SwitchTab(0);
        openDialog(QStringLiteral("SI_TXT_REST"));
        // The list is read again whatever the dialog did, even if it was cancelled.
        extract();
    } else if (toolId == u"ID_比準計算より取込") {
        syncToRecord();
        // The import may bring rows of the displayed case: the grid is not stored over them afterwards.
        SwitchTab(0);
        openDialog(QStringLiteral("KAN_HI_TXT_REST"));
        extract();
    } else if (toolId == u"ID_戻る") {
        close();
    } else if (toolId == u"ID_コピー") {
        EditCopy();
    } else if (toolId == u"ID_貼り付け") {
        EditPaste();
    } else if (toolId == u"ID_削除") {
        EditDelete();
    }
}

// ---- Edit commands

namespace {

// Shows an error of an edit command in a message box instead of letting it leave the command.
// DbError is caught first to show its own number; other exceptions are shown with number 0.
template <class Command> void EditCommand(Command &&command) {
    try {
        command();
    } catch (const DbError &e) {
        MsgBox(U("エラー番号：") + QString::number(e.number) + u' ' + e.description, vbCritical);
    } catch (const std::exception &e) {
        MsgBox(U("エラー番号：0 ") + QString::fromUtf8(e.what()), vbCritical);
    }
}

} // namespace

void SI_OPT_008::EditCopy() {
    EditCommand([&] { Clip_Copy(vaSpread1[0]); });
}

void SI_OPT_008::EditPaste() {
    EditCommand([&] {
        GridModel &g = m_record.caseList;
        // In a column that takes no paste the command ends silently, before the clipboard is even
        // read.
        if (!BulkAreaFactorInput::PasteColumn(g.ActiveCol()))
            return;
        // The text is also empty when the clipboard holds something other than text, such as an
        // image, and that leads to the message below.
        const QString text = QGuiApplication::clipboard()->text();
        if (text.isEmpty()) {
            MsgBox(U("データの型が一致しません！"), vbExclamation);
            return;
        }
        // While a cell is being edited the text goes into the open editor; otherwise the record
        // spreads it over the selected block.
        if (g.EditMode() && vaSpread1[0]->activeEditor()) {
            Clip_Paste(vaSpread1[0]);
            return;
        }
        m_record.PasteIntoList(g.SelBlock(), text);
    });
}

void SI_OPT_008::EditDelete() {
    EditCommand([&] {
        GridModel &g = m_record.caseList;
        // In an open editor del() works like the Delete key: it removes the selected text, or else
        // the one character right of the cursor. Without an editor the whole selected block is
        // cleared.
        if (g.EditMode() && vaSpread1[0]->activeEditor()) {
            if (auto *edit = qobject_cast<QLineEdit *>(vaSpread1[0]->activeEditor()))
                edit->del();
            else if (auto *combo = qobject_cast<QComboBox *>(vaSpread1[0]->activeEditor()); combo && combo->lineEdit())
                combo->lineEdit()->del();
            m_record.DATA_YOUTO_SAVE(g.ActiveCol(), g.ActiveRow());
            return;
        }
        m_record.ClearListBlock(g.SelBlock());
    });
}

// ---- The appraiser code and its pick list

void SI_OPT_008::hidePickList() {
    if (m_list)
        m_list->hide();
    // -1 means that no pick is pending: codeEntered then skips the name lookup, and
    // pr_fmListBox_ListEnter ignores an entry. 0 means that the list belongs to the code box.
    m_pickIndex = -1;
}

void SI_OPT_008::showPickList() {
    // Noted before the early return, so codeEntered compares with the text at the latest focus
    // even if the list is already open.
    m_codeBefore = ImNumber1->text();
    if (m_pickIndex == 0 || !m_list)
        return;
    hidePickList();
    m_list->SetPos(ImNumber1, false, 0, 0, 0, 0, false);
    const QString master = m_record.AppraiserMaster();
    LotCode_FillList(*m_list, master);
    // Set after hidePickList, which resets it, and before the file test. Without a master file the
    // list is not shown, but the pick still counts as pending and a typed code is still looked up.
    m_pickIndex = 0;
    if (FileExists(master)) {
        m_list->ScreenWidth(this, 3000);
        m_list->ScreenHeight(this, 6000);
        m_list->ShowForm(false);
    }
}

void SI_OPT_008::codeEntered() {
    // The name is looked up only for a changed code. If the box held 12 on focus and 15 is
    // entered, the name of 15 is fetched; Enter on an unchanged 12 leaves a name typed by hand
    // alone.
    if (m_pickIndex != -1 && ImNumber1->text() != m_codeBefore)
        ImText1->setText(m_record.AppraiserNameOf(Nz_Num(ImNumber1->text())));
    m_codeBefore = ImNumber1->text();
    SetFocusPair(this, ImText1);
}

void SI_OPT_008::pr_fmListBox_ListEnter(const QString &entry) {
    // Hides the list without calling hidePickList, because the index is still needed for the test
    // below. It is reset when the name box receives the focus.
    if (m_list)
        m_list->hide();
    if (entry.isEmpty() || m_pickIndex != 0)
        return;
    // The parts of the entry are left in the shared mstLookup(), so they are read at once, before
    // another lookup can replace them.
    SplitListItem(entry);
    ImNumber1->setText(CStr(mstLookup().gdMstCode));
    ImText1->setText(mstLookup().gszMstItem);
    // The chosen code becomes the comparison value, so a later Enter does not look its name up
    // again.
    m_codeBefore = ImNumber1->text();
    SetFocusPair(this, ImText1);
}

// Enter moves from the code to the name and back again. Only index 0 is handled, and the key
// argument is not used.
void SI_OPT_008::SI_SetFocus(const QString &controlName, int index, int) {
    if (index != 0)
        return;
    if (controlName == u"ImNumber1")
        codeEntered();
    else if (controlName == u"ImText1")
        SetFocusPair(this, ImNumber1);
}

bool SI_OPT_008::eventFilter(QObject *watched, QEvent *event) {
    // Focus on the code box opens the pick list, and focus on any other watched control closes it,
    // so the list never needs a close button of its own.
    if (watched == ImNumber1 && event->type() == QEvent::FocusIn)
        showPickList();
    else if (event->type() == QEvent::FocusIn && watched != m_list)
        hidePickList();
    if (IsEnter(event)) {
        if (watched == ImNumber1) {
            SI_SetFocus(QStringLiteral("ImNumber1"), 0, Qt::Key_Return);
            // Returning true consumes the key. Enter on the grids and buttons is passed on and
            // keeps its usual effect.
            return true;
        }
        if (watched == ImText1) {
            SI_SetFocus(QStringLiteral("ImText1"), 0, Qt::Key_Return);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SI_OPT_008::changeEvent(QEvent *event) {
    // Clicking into the list can make it the active window and this form inactive. The list is
    // therefore closed only when some other window has become active.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && m_list &&
        QApplication::activeWindow() != m_list)
        hidePickList();
    QWidget::changeEvent(event);
}

void SI_OPT_008::closeEvent(QCloseEvent *event) {
    // A second close event is accepted at once, so that storing, unloading and the return to the
    // menu happen only once.
    if (m_closed) {
        event->accept();
        return;
    }
    m_closed = true;
    // Storing runs under ignoringErrors here and for the settings below, so a failed write does
    // not keep the form open.
    ignoringErrors(QStringLiteral("Save_SI_HOSEI"), [&] { m_record.SaveDisplayed(); });
    m_record.visible = false;
    if (m_list) {
        UnloadFormSafe(m_list);
        delete m_list;
    }
    // WriteSettings works from the record, so the final box contents are copied there first, while
    // the boxes still exist.
    syncToRecord();
    ignoringErrors(QStringLiteral("WriteSettings"), [&] { m_record.WriteSettings(); });
    UnloadClosingForm(this, event);
    RunReturnToMenu(kForm);
}

void RegisterSI_OPT_008() {
    // The form is created without a parent, which is what makes Disp add it to the main window.
    RegisterFormFactory(kForm, [] { return new SI_OPT_008; });
}

} // namespace doza
