/*
 * Lists the standard lots matching the entered conditions, calls one up on a double click and runs
 * commands on the marked rows. Open fills the municipality from the current register record and
 * extracts at once; the button on the conditions page extracts again. Both read the inputs through
 * Conditions and let Kensaku fill the grid that marks and commands then work on. Commands come in
 * through ToolClick, which checks for marks, locks the inputs and hands over to runCommand. The
 * code inputs share one pick list, so m_listOwner must name the input it belongs to.
 */
#include "lots/ui/SI_02_0.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

#include "controls/ListPlacement.h"
#include "controls/ListHelpers.h"
#include "shell/ScreenSwitcher.h"
#include "shell/AppContext.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "common/TitleInfo.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "controls/Twips.h"
#include "grid/ColumnLayout.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/RegisterListCommands.h"
#include "lots/RegisterStore.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/CodeMasters.h"
#include "common/SettingsRecord.h"
#include "settings/ui/ListEmptyHint.h"

namespace doza {

namespace {

// Also the key under which Open loads and closeEvent saves the column layout, so both must use the
// same name.
const char *const kFormName = "SI_02_0";
// The register and memo-price hand-over screen.
const QString kHandOverScreen = QStringLiteral("SI_FD_2027");

// In the toolbar's order; the last ones are on the menus only.
constexpr ToolDef kTools[] = {
    {"ID_戻る", "戻る"},
    {"ID_全ＯＮ", "全ＯＮ"},
    {"ID_全ＯＦＦ", "全ＯＦＦ"},
    {"ID_選択の反転", "選択の反転"},
    {"ID_印刷", "印刷"},
    {"ID_一覧コピー", "一覧コピー"},
    {"ID_ﾃﾞｰﾀ削除", "ﾃﾞｰﾀ完全削除"},
    {"ID_ＦＤ保存", "ＦＤ保存"},
    {"ID_整理番号クリア", "整理番号クリア"},
    {"ID_一括複写", "一括複写"},
    {"ID_緯度経度変換", "緯度経度取得"},
    {"ID_地図表示", "地図表示"},
    {"ID_一括確定", "一括確定"},
    {"ID_確定一括解除", "確定一括解除"},
    {"ID_地点一覧表より最寄駅を再取得", "地点一覧表より最寄駅を再取得"},
    {"ID_所在地番全角変換", "所在地番全角変換"},
    {"ID_メモへ転送", "メモへ転送"},
};
// Indexes 0 to 13 of kTools go on the toolbar; 14 to 16, from ID_地点一覧表より最寄駅を再取得 on, are reached
// through the menus. A toolbar tool added among the first ones raises this count.
constexpr int kToolbarTools = 14;

// The IDs must be spelled as in kTools: buildTools looks the actions up by them, and an unknown ID
// gives a null action.
struct MenuDef {
    const char *title;
    std::initializer_list<const char *> ids;
};
const MenuDef kMenus[] = {
    {"ﾌｧｲﾙ(&F)", {"ID_ＦＤ保存", "ID_印刷", "ID_戻る"}},
    {"編集(&E)", {"ID_全ＯＮ", "ID_全ＯＦＦ", "ID_選択の反転", "ID_ﾃﾞｰﾀ削除"}},
    {"ﾂｰﾙ(&T)",
     {"ID_整理番号クリア", "ID_一覧コピー", "ID_一括複写", "ID_地点一覧表より最寄駅を再取得", "ID_所在地番全角変換",
      "ID_メモへ転送"}},
    {"MAP(&M)", {"ID_緯度経度変換", "ID_確定一括解除", "ID_地図表示"}},
};

// Commands that need a marked row first.
const char *const kMarkedCommands[] = {
    "ID_印刷",
    "ID_ＦＤ保存",
    "ID_ﾃﾞｰﾀ削除",
    "ID_メモへ転送",
    "ID_整理番号クリア",
    "ID_一括複写",
    "ID_緯度経度変換",
    "ID_地図表示",
    "ID_一括確定",
    "ID_確定一括解除",
    "ID_地点一覧表より最寄駅を再取得",
    "ID_所在地番全角変換",
};

// Rows of the conditions page: label, code input, name input (-1 none).
struct ConditionRow {
    const char *label;
    int code;
    int name;
};
// In display order; the numbers index m_number and m_text. Code inputs 2 and 3 have no row of
// their own and join the row of code 1. An input placed nowhere would get no parent and never
// appear on the page.
constexpr ConditionRow kConditionRows[] = {
    {"市区町村", 0, 0},   {"標準宅地番号", 1, 1},   {"用途区分(比準表)", 4, 2}, {"課税用途区分", 8, 6},
    {"ブロック名", 5, 3}, {"担当鑑定評価員", 6, 4}, {"所在及び地番", 7, 5},
};

// Focus order after Enter: next code input (-1 "抽出開始") after a code input, and after a name input.
int nextAfterCode(int index) {
    // Follows the rows on the page: 0, 1, 2, 3, 4, 8, 5, 6, 7, then the button. So entry 4 holds 8
    // and entry 8 holds 5.
    constexpr int next[] = {1, 2, 3, 4, 8, 6, 7, -1, 5};
    return next[index];
}
int nextAfterName(int index) {
    // Indexed by name input, but the result is a code input: name 2 shares its row with code 4,
    // and its entry 8 is the code input of the row below.
    constexpr int next[] = {1, 2, 8, 6, 7, -1, 5};
    return next[index];
}

const QString kTabOnStyle = QStringLiteral("background-color: #EFB516; color: #300203;");
const QString kTabOffStyle = QStringLiteral("background-color: #E0E0E0; color: black;");

} // namespace

// The progress panel SSMsg as the long commands drive it.
class SI_02_0::Progress : public RegisterListProgress {
public:
    explicit Progress(SI_02_0 &form) : m_form(form) {}
    void Begin(const QString &title, int rows) override {
        m_form.m_msg[0]->setText(title);
        m_form.m_msg[1]->clear();
        // At least 1, because a QProgressBar with the range 0 to 0 turns into a busy indicator.
        m_form.m_meter->setRange(0, std::max(rows, 1));
        m_form.m_meter->setValue(0);
        // The panel is in no layout, so it is centred by hand at each start, for the size the
        // dialog has now.
        m_form.m_msgPanel->move((m_form.width() - m_form.m_msgPanel->width()) / 2,
                                (m_form.height() - m_form.m_msgPanel->height()) / 2);
        m_form.m_msgPanel->show();
        m_form.m_msgPanel->raise();
        // Gets the panel painted before the command occupies the GUI thread.
        QCoreApplication::processEvents();
    }
    void Step(int row) override {
        m_form.m_meter->setValue(row);
        // Lets a click on the cancel button through to set stopRequested. Other waiting input is
        // delivered too, which is why ToolClick locks the bars and pages and closeEvent refuses
        // during a run.
        QCoreApplication::processEvents();
    }
    void ShowLot(const QString &text) override {
        m_form.m_msg[1]->setText(text);
        // Paints the label at once without running the event loop, so no click is handled at this
        // point.
        m_form.m_msg[1]->repaint();
    }
    void End() override { m_form.m_msgPanel->hide(); }

private:
    SI_02_0 &m_form;
};

// The pick list and the progress panel are children of the dialog but in none of its layouts, so
// they float over the pages. Progress only keeps a reference to the form here; it first touches
// the widgets in Begin.
SI_02_0::SI_02_0(QWidget *parent)
    : QDialog(parent), m_spread(new SpreadWidget), m_list(new QListWidget(this)), m_msgPanel(new QFrame(this)),
      m_meter(new QProgressBar), m_break(new QPushButton(U("ｷｬﾝｾﾙ"))), m_bar(new QToolBar(this)),
      m_menuBar(new QMenuBar(this)), m_progress(std::make_unique<Progress>(*this)) {
    setObjectName(QString::fromUtf8(kFormName));
    setWindowTitle(U("標準宅地調書一覧"));
    m_spread->setObjectName(QStringLiteral("vaSpread1"));
    m_list->setObjectName(QStringLiteral("List1"));
    m_list->hide();
    m_bar->setObjectName(QStringLiteral("SSActiveToolBars1"));
    buildTools();

    auto *tabs = new QHBoxLayout;
    const char *captions[] = {"　抽出条件", "　 データ一覧"};
    for (int i = 0; i < 2; ++i) {
        m_tab[i] = new QPushButton(U(captions[i]));
        m_tab[i]->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        connect(m_tab[i], &QPushButton::clicked, this, [this, i] { SelectPage(i); });
        tabs->addWidget(m_tab[i]);
        m_panel[i] = new QWidget;
    }
    tabs->addStretch(1);
    buildConditionsPage(m_panel[0]);
    auto *listLayout = new QVBoxLayout(m_panel[1]);
    listLayout->addWidget(new QLabel(U("呼び出したい標準宅地をダブルクリックしてください。")));
    listLayout->addWidget(m_spread, 1);

    auto *top = new QVBoxLayout(this);
    top->setMenuBar(m_menuBar);
    top->addWidget(m_bar);
    top->addLayout(tabs);
    top->addWidget(m_panel[0], 1);
    top->addWidget(m_panel[1], 1);

    m_msgPanel->setObjectName(QStringLiteral("SSMsg"));
    m_msgPanel->setFrameShape(QFrame::Panel);
    m_msgPanel->setAutoFillBackground(true);
    auto *msgLayout = new QVBoxLayout(m_msgPanel);
    for (QLabel *&l : m_msg) {
        l = new QLabel;
        msgLayout->addWidget(l);
    }
    msgLayout->addWidget(m_meter);
    msgLayout->addWidget(m_break);
    m_msgPanel->resize(420, 150);
    m_msgPanel->hide();
    // Only raises a flag: the command goes on until it reads the flag itself.
    connect(m_break, &QPushButton::clicked, this, [this] { m_progress->stopRequested = true; });

    GridModel *g = m_spread->grid();
    SetupRegisterListGrid(*g);
    g->SetLock(GridBlock(kListMark, kGridAll), true); // the list toggles its marks itself
    connect(m_spread, &SpreadWidget::Click, this, &SI_02_0::GridClick);
    connect(m_spread, &SpreadWidget::DblClick, this, &SI_02_0::GridDoubleClick);
    // Every move of the cursor, the user's in the view included, asks LeaveCell first.
    connect(g, &GridModel::LeaveCell, this, [this](int, int row, int, int newRow, bool *) {
        // A move along the same row keeps the last pair. Going from row 3 to row 8 stores 3 and 8,
        // the range GridMouseUp marks when Shift is held.
        if (newRow == row)
            return;
        m_rowLeft = row;
        m_rowEntered = newRow;
    });
    m_spread->viewport()->installEventFilter(this);
    // The mark column is frozen: a button released over it comes to the frozen view.
    if (QTableView *frozen = m_spread->frozenView())
        frozen->viewport()->installEventFilter(this);
    connect(m_list, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { PickListDoubleClicked(m_list->row(item)); });
    resize(1100, 700);
}

// Defined here, below Progress, where its type is complete and the owning pointer can delete it.
SI_02_0::~SI_02_0() = default;

// The actions come first, since the menus fetch them from m_tools. Toolbar and menus share one
// QAction per tool, so what Open enables, disables or hides changes in both places.
void SI_02_0::buildTools() {
    for (int i = 0; i < int(std::size(kTools)); ++i) {
        QAction *a = NewToolAction(this, kTools[i], [this](const QString &id) { ToolClick(id); });
        m_tools.insert(a->objectName(), a);
        if (i < kToolbarTools)
            m_bar->addAction(a);
    }
    for (const MenuDef &m : kMenus) {
        QMenu *menu = m_menuBar->addMenu(U(m.title));
        for (const char *id : m.ids)
            menu->addAction(m_tools.value(U(id)));
    }
}

// Creates the inputs before the rows, which pick them by index. The event filter on each input is
// what brings up the pick list and handles Enter and the page keys.
void SI_02_0::buildConditionsPage(QWidget *page) {
    for (int i = 0; i < 9; ++i) {
        m_number[i] = new QLineEdit;
        m_number[i]->setObjectName(QStringLiteral("ImNumber1_%1").arg(i));
        m_number[i]->installEventFilter(this);
    }
    for (int i = 0; i < 7; ++i) {
        m_text[i] = new QLineEdit;
        m_text[i]->setObjectName(QStringLiteral("ImText1_%1").arg(i));
        m_text[i]->installEventFilter(this);
    }
    auto *grid = new QGridLayout(page);
    int row = 0;
    for (const ConditionRow &c : kConditionRows) {
        grid->addWidget(new QLabel(U(c.label)), row, 0);
        grid->addWidget(m_number[c.code], row, 1);
        grid->addWidget(m_text[c.name], row, 2);
        // The lot number is entered in three parts, codes 1, 2 and 3, so this row alone runs on to
        // column 5.
        if (c.code == 1) {
            grid->addWidget(m_number[2], row, 3);
            grid->addWidget(new QLabel(U("－")), row, 4);
            grid->addWidget(m_number[3], row, 5);
        }
        ++row;
    }
    const char *buttons[] = {"抽出開始", "閉じる"};
    for (int i = 0; i < 2; ++i) {
        m_cmd[i] = new QPushButton(U(buttons[i]));
        m_cmd[i]->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(i));
        grid->addWidget(m_cmd[i], row, 1 + i);
    }
    grid->setRowStretch(row + 1, 1);
    grid->setColumnStretch(6, 1);
    connect(m_cmd[0], &QPushButton::clicked, this, &SI_02_0::Extract);
    connect(m_cmd[1], &QPushButton::clicked, this, &QDialog::close);
}

// Prepares the dialog without showing it. Only the municipality code and name are set from the
// register record; the other conditions keep what they hold.
void SI_02_0::Open(bool copyConditions) {
    m_copyConditions = copyConditions;
    DisableSpinButtons(this);
    Grid_LoadColumns(*m_spread->grid(), QString::fromUtf8(kFormName), QStringLiteral("vaSpread1"));
    SelectPage(1);
    const RegisterRecord &in = registerEntry().inputs;
    // Code 0 is shown as blank, which Extract then treats as missing: it asks for the code and
    // turns to the conditions page.
    m_number[0]->setText(in.Number(0) == 0 ? QString() : CStr(in.Number(0)));
    m_text[0]->setText(in.Text(0));
    // Emptied first, so that no rows of an earlier extraction stay behind when Extract stops at a
    // missing code.
    m_spread->grid()->SetMaxRows(0);
    Extract();
    // Map and print are screens of their own; without them their tools stay off.
    m_tools.value(U("ID_地図表示"))
        ->setEnabled(!appContext().gszMapSwitch.isEmpty() && ScreenAvailable(QStringLiteral("FrmMapDisp")));
    m_tools.value(U("ID_印刷"))->setEnabled(ScreenAvailable(QStringLiteral("SI_prn_02")));
    // Both hand the marked lots over through the hand-over screen; without it they would do nothing.
    for (const char *id : {"ID_ＦＤ保存", "ID_メモへ転送"})
        m_tools.value(U(id))->setEnabled(ScreenAvailable(kHandOverScreen));
    m_tools.value(U("ID_地点一覧表より最寄駅を再取得"))->setVisible(gtSettings().PrintStyleNo == 3);
    CenterFormOnScreen(this);
    m_list->raise();
}

// The list is filled before the dialog appears, and exec returns only when the dialog has ended.
void SI_02_0::Disp(bool copyConditions) {
    Open(copyConditions);
    setModal(true);
    exec();
}

// Hands over the texts as typed, under the same indexes as the input arrays; a blank input stays
// an empty text and does not become 0.
RegisterListConditions SI_02_0::Conditions() const {
    RegisterListConditions c;
    for (int i = 0; i < 9; ++i)
        c.number[i] = m_number[i]->text();
    for (int i = 0; i < 7; ++i)
        c.text[i] = m_text[i]->text();
    return c;
}

// Reads the inputs afresh at each call, so a command gets the conditions as they stand when it
// starts, even if they were changed after the last extraction. Each call overwrites m_running.
RegisterListView SI_02_0::view() {
    m_running = Conditions();
    return {*m_spread->grid(), m_running};
}

void SI_02_0::SelectPage(int page) {
    // The pick list floats over both pages and would otherwise stay in front of the list page.
    m_list->hide();
    m_page = page;
    for (int i = 0; i < 2; ++i) {
        m_panel[i]->setVisible(i == page);
        m_tab[i]->setStyleSheet(i == page ? kTabOnStyle : kTabOffStyle);
    }
}

// The municipality code is the one condition that must be filled in.
void SI_02_0::Extract() {
    if (Trim(m_number[0]->text()).isEmpty()) {
        MsgBox(U("市区町村コードを入力して下さい！"), vbExclamation);
        // The page has to be visible before its input can take the focus.
        SelectPage(0);
        focusInput(m_number[0]);
        return;
    }
    SelectPage(1);
    m_spread->setFocus();
    // Caught here because the button's click calls this straight from Qt's event handling, which
    // an exception must not pass through.
    try {
        Kensaku(*m_spread->grid(), Conditions());
    } catch (const DbError &e) {
        ShowErrorBox(e);
    }
}

void SI_02_0::focusInput(QWidget *w) {
    m_focusTarget = w;
    if (w)
        w->setFocus();
}

// Moves on after Enter. A code input that has a name input and holds 0 or nothing leads to that
// name input, so the lot can be searched by name; otherwise the tables decide. With 12 in code 4
// the focus goes to code 8, with a blank it goes to the name beside it.
void SI_02_0::SI_SetFocus(bool codeInput, int index) {
    int next = -1;
    if (codeInput) {
        const int name = SI_ListInNo(index);
        if (name >= 0 && Val(m_number[index]->text()) == 0) {
            focusInput(m_text[name]);
            return;
        }
        next = nextAfterCode(index);
    } else {
        next = nextAfterName(index);
    }
    focusInput(next < 0 ? static_cast<QWidget *>(m_cmd[0]) : m_number[next]);
}

void SI_02_0::CodeInputFocused(int index) {
    // Remembers the text on entry; CodeInputEnter compares with it to see whether the code was
    // changed.
    m_tag[index] = m_number[index]->text();
    m_list->hide();
    // Cleared before the master is known, so that an input without a list leaves no owner and the
    // page keys do nothing there.
    m_listOwner = -1;
    m_listMaster = RegisterListMasterFile(index);
    if (m_listMaster.isEmpty())
        return;
    showPickList(index);
}

// Fills the list for one code input. The index must have a name input, because SI_ListInNo's
// result is used here as a subscript unchecked.
void SI_02_0::showPickList(int index) {
    if (IsCodeMasterInput(index))
        LotCode_FillList(static_cast<ListBoxOwner &>(*this), m_listMaster);
    else
        LotMaster_FillList(static_cast<ListBoxOwner &>(*this), m_listMaster);
    // Without the master file the list stays hidden and has no owner.
    if (!FileExists(m_listMaster))
        return;
    m_listOwner = index;
    // Measured in twips: a name box of 2400 gives a list 3200 wide, whose left edge is then at
    // 11000 - 3200 = 7800.
    const int nameTwips = PixelsToTwips(m_text[SI_ListInNo(index)]->width());
    const int widthTwips = nameTwips <= 3200 ? nameTwips + 800 : 3200;
    // Right edge at 11000 twips, 800 from the top, where that leaves the input and the others free; else beside
    // the input, the screen beside the dialog counting as room.
    m_list->setStyleSheet(QStringLiteral("background-color: #008080; color: white;"));
    PlaceOwnList(m_list, m_number[size_t(index)],
                 QRect(mapToGlobal(QPoint(TwipsToPixels(11000 - widthTwips), TwipsToPixels(800))),
                       QSize(TwipsToPixels(widthTwips), TwipsToPixels(5000))));
    m_list->show();
    m_list->raise();
}

void SI_02_0::NameInputFocused() {
    m_list->hide();
}

// Looks the name up only when the code differs from the text it had on entry. Enter on an
// unchanged code therefore keeps a name typed by hand.
void SI_02_0::CodeInputEnter(int index) {
    const QString path = RegisterListMasterFile(index);
    const int name = SI_ListInNo(index);
    if (!path.isEmpty() && name >= 0 && m_number[index]->text() != m_tag[index]) {
        const double code = Val(m_number[index]->text());
        m_text[name]->setText(IsCodeMasterInput(index) ? LotCode_Lookup(path, code, QStringLiteral("IDX2"))
                                                       : LotMaster_Lookup(path, code));
    }
    SI_SetFocus(true, index);
}

void SI_02_0::NameInputEnter(int index) {
    SI_SetFocus(false, index);
}

// Moves the selection by 26 rows and stops at the ends: in a list of 30, row 10 goes to 29 or to
// 0. No selection counts as row 0, and a list belonging to another input is left alone.
void SI_02_0::CodeInputPage(int index, bool pageUp) {
    if (m_listOwner != index || m_list->count() == 0)
        return;
    const int row = std::max(m_list->currentRow(), 0);
    m_list->setCurrentRow(pageUp ? std::min(row + 26, m_list->count() - 1) : std::max(row - 26, 0));
}

void SI_02_0::PickListDoubleClicked(int listIndex) {
    // Copied before the list is hidden: hiding it can pass the focus to a code input, whose
    // handler resets m_listOwner.
    const int index = m_listOwner;
    m_list->hide();
    if (index < 0 || listIndex < 0)
        return;
    // The list row is turned into the record number stored with the item, so the lookups below go
    // by record and not by code as in CodeInputEnter.
    const qint32 rowNo = ListRecordNo(m_list, listIndex);
    if (IsCodeMasterInput(index))
        LotCode_Lookup(m_listMaster, rowNo, QStringLiteral("IDX1"));
    else
        LotMaster_Lookup(m_listMaster, rowNo);
    // The lookup leaves its result in mstLookup, so code and name must be read before another
    // lookup runs.
    m_number[index]->setText(CStr(mstLookup().gdMstCode));
    m_text[SI_ListInNo(index)]->setText(mstLookup().gszMstItem);
    // The picked code now counts as unchanged, so a following Enter does not look it up again.
    m_tag[index] = m_number[index]->text();
    SI_SetFocus(true, index);
}

// This and the next four methods are the ListBoxOwner side of the dialog, through which the fill
// functions called in showPickList write into the list.
void SI_02_0::ClearList() {
    m_list->clear();
}

// The record number travels with the text; PickListDoubleClicked needs it to find the record
// again.
void SI_02_0::AddListItem(const QString &text, qint32 rowNo) {
    ListControl(m_list).addItem(text, rowNo);
}

void SI_02_0::ShowEmptyHint(const QString &hint) {
    ShowListEmptyHint(m_list, hint);
}

void SI_02_0::HideList() {
    m_list->hide();
}

void SI_02_0::SetListBackColor(QRgb) {
    // The list of this screen always has its own colour (&H00808000).
}

// The mark column is locked against editing, so this click is what changes a mark. Row 0 holds the
// headings and is left out.
void SI_02_0::GridClick(int col, int row) {
    if (col == kListMark && row >= 1)
        ToggleRowMark(*m_spread->grid(), row);
}

// Runs after LeaveCell has stored the two rows. The modifiers must be Shift alone; Ctrl and Shift
// together mark no range.
void SI_02_0::GridMouseUp(Qt::KeyboardModifiers modifiers) {
    if (modifiers == Qt::ShiftModifier && m_spread->grid()->ActiveCol() == kListMark)
        MarkRowRange(*m_spread->grid(), m_rowLeft, m_rowEntered);
}

// Headings and rows beyond the data are ignored, as is a double click while a command still works
// on the rows.
void SI_02_0::GridDoubleClick(int col, int row) {
    Q_UNUSED(col);
    if (RegisterListCommandRunning() || row < 1 || row > m_spread->grid()->MaxRows())
        return;
    CallUpListRow(view(), row, m_copyConditions);
    close();
}

void SI_02_0::copyList() {
    GridModel *g = m_spread->grid();
    if (g->MaxRows() == 0) {
        MsgBox(U("データがありません。"), vbExclamation);
        return;
    }
    // Starts at row 0, so the column headings are copied along with the data.
    QApplication::clipboard()->setText(g->CopyText(GridBlock(kListShiku, 0, g->MaxCols(), g->MaxRows())));
    MsgBox(U("予めエクセルを起動しておきます。\nOKボタンで、内容が記憶されますので\nエクセルの貼り付けたいセルにて\n"
             "右ボタンで貼付けを行ってください。"),
           vbInformation);
}

// Extracts the list again and reloads the current register record, so that both show what is
// stored after the map screen was used. A DbError from here is reported by ToolClick.
void SI_02_0::afterMap() {
    Kensaku(*m_spread->grid(), Conditions());
    RegisterEntry &entry = registerEntry();
    entry.saved = 1;
    LoadLotRecord(entry);
}

// Runs one command on the marked rows. An ID gets here only if it is also in kMarkedCommands, so a
// new command needs its entry there, in kTools and in this chain. An unknown ID returns false.
bool SI_02_0::runCommand(const QString &id) {
    if (id == U("ID_ﾃﾞｰﾀ削除"))
        return DATA_DEL(view());
    if (id == U("ID_整理番号クリア"))
        return SEIRINO_Cla(view());
    if (id == U("ID_一括複写"))
        return ALL_COPY(view());
    if (id == U("ID_緯度経度変換"))
        return GeocodeMarkedLots(view(), *m_progress);
    // Both commands share one function: 1 sets the confirmation, 0 takes it back.
    if (id == U("ID_一括確定") || id == U("ID_確定一括解除"))
        return SetMapConfirmation(view(), id == U("ID_一括確定") ? 1 : 0, *m_progress);
    if (id == U("ID_地点一覧表より最寄駅を再取得"))
        return ZpfGet_SI_OPT_13(view(), *m_progress);
    if (id == U("ID_所在地番全角変換"))
        return ZpfConvShozaiWide(view());
    if (id == U("ID_印刷")) {
        ScreenOpenRequest request;
        request.screen = QStringLiteral("SI_prn_02");
        request.args = {QVariant::fromValue<QObject *>(this), 0.0, QString(), QString(), 0.0, 0.0};
        request.modal = true;
        return OpenScreen(request);
    }
    if (id == U("ID_地図表示")) {
        ScreenOpenRequest request;
        request.screen = QStringLiteral("FrmMapDisp");
        request.args = {QVariant::fromValue<QObject *>(this), 0}; // the caller lists standard lots
        request.modal = true;
        // The refresh is skipped when the map screen did not open.
        if (OpenScreen(request))
            afterMap();
        return true;
    }
    if (id == U("ID_ＦＤ保存") || id == U("ID_メモへ転送")) {
        ScreenOpenRequest request;
        request.screen = kHandOverScreen;
        request.args = {QVariant::fromValue<QObject *>(this)};
        request.modal = true;
        return OpenScreen(request);
    }
    return false;
}

// Entry point of the toolbar and the menus. A command that is still running blocks every tool,
// including the one that closes the dialog.
void SI_02_0::ToolClick(const QString &id) {
    m_list->hide();
    if (RegisterListCommandRunning())
        return;
    GridModel *g = m_spread->grid();
    if (id == U("ID_戻る")) {
        close();
    } else if (id == U("ID_全ＯＮ")) {
        Grid_CheckColumn(*g, 1, kListMark);
    } else if (id == U("ID_全ＯＦＦ")) {
        Grid_CheckColumn(*g, 2, kListMark);
    } else if (id == U("ID_選択の反転")) {
        Grid_CheckColumn(*g, 3, kListMark);
    } else if (id == U("ID_一覧コピー")) {
        copyList();
    } else {
        // What is left either needs marked rows or is not known here; the latter ends without a
        // message.
        const bool needsMark = std::any_of(std::begin(kMarkedCommands), std::end(kMarkedCommands),
                                           [&](const char *c) { return id == U(c); });
        if (!needsMark)
            return;
        if (CountMarkedRows(*g) == 0) {
            MsgBox(U("該当するデータに『印』をつけてください。"), vbExclamation);
            return;
        }
        // While a run lets the event loop in, only its stop button takes input.
        const auto lockInput = [this](bool locked) {
            // The progress panel is not in this list, so its cancel button stays usable.
            for (QWidget *w : {static_cast<QWidget *>(m_bar), static_cast<QWidget *>(m_menuBar), m_panel[0], m_panel[1],
                               static_cast<QWidget *>(m_tab[0]), static_cast<QWidget *>(m_tab[1])})
                w->setEnabled(!locked);
        };
        lockInput(true);
        try {
            runCommand(id);
        } catch (const DbError &e) {
            // A command broken off by the error may not have reached End, which would leave the
            // panel standing.
            m_msgPanel->hide();
            ShowErrorBox(e);
        }
        // Placed after the try block, so the inputs are freed after a reported DbError as well.
        lockInput(false);
    }
}

// Watches the two viewports of the grid and the inputs of the conditions page; the remaining
// events go to QDialog.
bool SI_02_0::eventFilter(QObject *watched, QEvent *event) {
    const QTableView *frozen = m_spread->frozenView();
    if ((watched == m_spread->viewport() || (frozen && watched == frozen->viewport())) &&
        event->type() == QEvent::MouseButtonRelease) {
        GridMouseUp(static_cast<QMouseEvent *>(event)->modifiers());
        // Not consumed: the grid still needs the release for its own mouse handling.
        return false;
    }
    for (int i = 0; i < 9; ++i) {
        if (watched != m_number[i])
            continue;
        if (event->type() == QEvent::FocusIn) {
            CodeInputFocused(i);
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                CodeInputEnter(i);
                // Consumed, since QDialog would otherwise answer Enter by clicking its default
                // button.
                return true;
            }
            if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
                CodeInputPage(i, key == Qt::Key_PageUp);
                return true;
            }
        }
        // The focus event and ordinary keys pass on to the line edit, which needs them for its
        // cursor and for typing.
        return false;
    }
    for (int i = 0; i < 7; ++i) {
        if (watched != m_text[i])
            continue;
        if (event->type() == QEvent::FocusIn) {
            NameInputFocused();
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                NameInputEnter(i);
                return true;
            }
        }
        return false;
    }
    return QDialog::eventFilter(watched, event);
}

// Refused during a command, because the command still works on this dialog's grid and progress
// panel while the event loop lets the close request in.
void SI_02_0::closeEvent(QCloseEvent *event) {
    if (RegisterListCommandRunning()) {
        event->ignore();
        return;
    }
    // Stores the layout under the same two names Open loads it by, so the columns come back as
    // they were left.
    Grid_SaveColumns(*m_spread->grid(), QString::fromUtf8(kFormName), QStringLiteral("vaSpread1"));
    UnloadFormByHwnd(this);
    QDialog::closeEvent(event);
}

} // namespace doza
