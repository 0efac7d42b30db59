/*
 * Shows the income-price list of a work folder for editing, ticking, checking and printing. build
 * creates one action per tool, and toolbar, menus and grid menu share these actions, which all end
 * in RunIncomeListCommand. Disp loads the cases and then lays the stored list over them; printing,
 * reloading and closing store the list first. The header inputs share one pick list, and
 * m_listTarget tells which input it serves. While a print runs, m_progress.running blocks commands
 * and closing, and once m_closed is set the event handlers leave the screen alone.
 */
#include "reports/lists/ui/SI_OPT_002.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>
#include <utility>

#include "cases/CardPickList.h"
#include "common/Context.h"
#include "common/IniFiles.h"
#include "common/PickList.h"
#include "common/TextBytes.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/InputLimit.h"
#include "controls/ToolBars.h"
#include "grid/ColumnLayout.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "reports/lists/IncomeCheck.h"
#include "reports/lists/IncomeListFigures.h"
#include "reports/lists/IncomeListPrint.h"
#include "reports/lists/ListJob.h"
#include "reports/lists/ui/ListCommands.h"
#include "settings/DefaultInfo.h"
#include "settings/ui/frmListBox.h"
#include "storage/MasterLookups.h"

namespace doza {

using namespace incomelist;

// One name serves as object name, ini section, key of the print settings and factory name, so
// changing it cuts the screen off from its stored values.
const QString SI_OPT_002::kFormName = QStringLiteral("SI_OPT_002");

namespace {

// The ID is what tool() searches for and what RunIncomeListCommand compares, so it has to be the
// same in these tables, in the menus and in the command code. The caption can change freely.
constexpr ToolDef kBarTools[] = {
    {"ID_戻る", "戻る"},
    {"ID_全ON", "全ON"},
    {"ID_採用On", "採用On"},
    {"ID_全OFF", "全OFF"},
    {"ID_印刷設定", "印刷設定"},
    {"ID_印刷", "印刷"},
    {"ID_プレビュー", "プレビュー"},
    {"ID_PDF出力", "PDF出力"},
    {"ID_収益チェック", "収益チェック"},
};
// Tools only the menus carry.
constexpr ToolDef kMenuOnlyTools[] = {
    {"ID_プリンターの設定", "プリンターの設定"},
    {"ID_収益マスタ再読込", "収益マスタ再読込"},
    {"ID_選択ON", "選択ON"},
    {"ID_選択の反転", "選択の反転"},
    {"ID_記憶", "コピー"},
    {"ID_貼り付け", "貼り付け"},
    {"ID_クリア", "クリア"},
};
// The menus by tool ID; an empty ID is a separator.
const std::pair<const char *, std::vector<const char *>> kMenus[] = {
    {"ﾌｧｲﾙ(&F)",
     {"ID_印刷設定", "ID_プリンターの設定", "", "ID_印刷", "ID_プレビュー", "ID_PDF出力", "", "ID_収益マスタ再読込", "",
      "ID_戻る"}},
    {"編集(&E)", {"ID_全ON", "", "ID_全OFF"}},
    {"ﾂｰﾙ(&T)", {"ID_収益チェック"}},
    {"選択(&S)", {"ID_全ON", "ID_全OFF", "ID_選択ON", "ID_選択の反転"}},
};

constexpr QRgb kTeal = qRgb(0x00, 0x80, 0x80);

// The pick-list targets: the header inputs with a master.
enum Target { kPref = 0, kCity = 1, kSubcommittee = 2, kAppraiser = 3 };
struct ListDef {
    const char *master; // a name ending in "_" takes the prefecture code as two digits
    int type, width;
    int height, listWidth; // twips
};
// Indexed by Target, so the order must follow that enum.
constexpr ListDef kLists[] = {
    {"MST_002.MDB", 2, 8, 3840, 1200},
    {"MST_003_", 2, 20, 5500, 1500},
    {"MST_005_", 2, 16, 3840, 1700},
    {"MST_004_", 0, 20, 3840, 1700},
};

// A name ending in an underscore is completed with the prefecture: the municipality list for
// prefecture 5 is "MST_003_05.MDB". The prefecture master itself has a full name and ignores the
// code.
QString masterPath(int target, double pref) {
    QString name = QString::fromUtf8(kLists[target].master);
    if (name.endsWith(u'_'))
        name += QStringLiteral("%1.MDB").arg(int(pref), 2, 10, QLatin1Char('0'));
    return folders().gszCaseMasterPath + QLatin1Char('/') + name;
}

} // namespace

// The grid model has to exist before build, which hands it to the spread widget, and the
// input-method context needs the widget that build creates.
SI_OPT_002::SI_OPT_002(QWidget *parent) : QWidget(parent) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("収益価格算定内訳一覧表"));
    m_grid = new GridModel(this);
    m_grid->setObjectName(QStringLiteral("IncomeListGrid"));
    SetUpIncomeGrid(*m_grid);
    build();
    DisableSpinButtons(this);
    m_pickList = new frmListBox(this);
    m_pickList->hide();
    connect(m_pickList, &frmListBox::ListEnter, this,
            [this](const QString &line) { RunGuarded([&] { pr_fmListBox_ListEnter(line); }); });
    move(0, 0);
    setWindowState(windowState() | Qt::WindowMaximized);
    // The callback captures this screen, so the destructor takes it away again.
    m_progress.repaint = [this] { showProgress(); };
    m_ime.SetContext(vaSpread1);
    m_ime.CloseWhenEntered();
    RegisterLoadedForm(this, kFormName);
}

SI_OPT_002::~SI_OPT_002() {
    m_progress.repaint = nullptr;
}

// Returns null for an unknown ID, so an ID used in a menu must also stand in one of the two tool
// tables.
QAction *SI_OPT_002::tool(const QString &toolId) const {
    return findChild<QAction *>(toolId);
}

void SI_OPT_002::build() {
    auto *top = new QVBoxLayout(this);
    const auto run = [this](const QString &id) { RunIncomeListCommand(id); };
    // Both loops come before the menus and the toolbar, which look the actions up instead of
    // creating them.
    for (const ToolDef &t : kBarTools)
        NewToolAction(this, t, run);
    for (const ToolDef &t : kMenuOnlyTools)
        NewToolAction(this, t, run);
    auto *menuBar = new QMenuBar(this);
    for (const auto &[caption, ids] : kMenus) {
        QMenu *menu = menuBar->addMenu(QString::fromUtf8(caption));
        for (const char *id : ids) {
            if (*id == 0)
                menu->addSeparator();
            else
                menu->addAction(tool(QString::fromUtf8(id)));
        }
    }
    top->setMenuBar(menuBar);
    auto *bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar1"));
    for (const ToolDef &t : kBarTools)
        bar->addAction(tool(QString::fromUtf8(t.id)));
    top->addWidget(bar);
    gridMenu = new QMenu(this);
    for (const char *id : {"ID_記憶", "ID_貼り付け", "ID_クリア"})
        gridMenu->addAction(tool(QString::fromUtf8(id)));

    auto *title = new QLabel(QStringLiteral("収益価格算定内訳一覧表"), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 4);
    title->setFont(bold);
    top->addWidget(title);
    top->addWidget(buildHeader());

    vaSpread1 = new SpreadWidget(this, m_grid);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    vaSpread1->installEventFilter(this);
    // The block menu opens only on a data row of this one column. The pick list is hidden first so
    // that the two don't overlap.
    connect(vaSpread1, &SpreadWidget::RightClick, this, [this](int col, int row, const QPoint &at) {
        if (col == kColUse && row >= 1) {
            hideList();
            gridMenu->popup(at);
        }
    });
    top->addWidget(vaSpread1, 1);

    auto *status = new QHBoxLayout;
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setToolTip(QStringLiteral("処理状況"));
    status->addWidget(Text1, 3);
    CSMeter1 = new QProgressBar(this);
    CSMeter1->setObjectName(QStringLiteral("CSMeter1"));
    CSMeter1->setRange(0, 1);
    CSMeter1->setValue(0);
    status->addWidget(CSMeter1, 1);
    top->addLayout(status);
}

// Builds the inputs, the use buttons and the two command buttons. The event filter set on each
// input is what opens the pick list and handles Enter.
QWidget *SI_OPT_002::buildHeader() {
    auto *panel = new QWidget(this);
    auto *grid = new QGridLayout(panel);
    const auto input = [&](QLineEdit *&edit, const QString &name, int maxLength) {
        edit = new QLineEdit(panel);
        edit->setObjectName(name);
        if (maxLength > 0)
            LimitTextInput(edit, {maxLength, 0});
        edit->installEventFilter(this);
        // textEdited reports only what the user types, not setText. Codes set from the ini file or
        // the pick list therefore don't raise m_cityTyped, and the name that came with them is
        // kept.
        connect(edit, &QLineEdit::textEdited, this, [this, edit](const QString &text) {
            if (edit == ImNumber1[1])
                m_cityTyped = true;
            if (text.isEmpty())
                RunGuarded([&] { inputCleared(edit); });
        });
    };
    input(ImNumber1[0], QStringLiteral("ImNumber1_0"), 2);
    input(ImNumber1[1], QStringLiteral("ImNumber1_1"), 5);
    input(ImText1[2], QStringLiteral("ImText1_2"), 16);
    // This signal also comes when the focus merely leaves the input; cityCodeTyped does nothing
    // then unless the code was typed.
    connect(ImNumber1[1], &QLineEdit::editingFinished, this, [this] { RunGuarded([&] { cityCodeTyped(); }); });
    // The store keeps 16 and 20 characters.
    input(ImText1[0], QStringLiteral("ImText1_0"), 16);
    input(ImText1[1], QStringLiteral("ImText1_1"), 20);
    grid->addWidget(new QLabel(QStringLiteral("県ｺｰﾄﾞ"), panel), 0, 0);
    grid->addWidget(ImNumber1[0], 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("市区町村"), panel), 0, 2);
    grid->addWidget(ImNumber1[1], 0, 3);
    grid->addWidget(ImText1[2], 0, 4);
    grid->addWidget(new QLabel(QStringLiteral("所属分科会"), panel), 1, 0);
    grid->addWidget(ImText1[0], 1, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("評価員名"), panel), 1, 3);
    grid->addWidget(ImText1[1], 1, 4);

    auto *frame = new QGroupBox(QStringLiteral("印刷区分"), panel);
    auto *options = new QHBoxLayout(frame);
    const char *captions[] = {"住宅地", "商業地"};
    for (int i = 0; i < 2; ++i) {
        Option1[size_t(i)] = new QRadioButton(QString::fromUtf8(captions[i]), frame);
        Option1[size_t(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        // clicked is not sent by setChecked, so restoring the stored use in setHeader doesn't
        // change the ticks.
        connect(Option1[size_t(i)], &QRadioButton::clicked, this, [this, i] { RunGuarded([&] { Option1Click(i); }); });
        options->addWidget(Option1[size_t(i)]);
    }
    grid->addWidget(frame, 0, 5, 2, 1);
    const char *buttons[] = {"収益マスタ再読込", "見込欄に1㎡標準価格を読込"};
    for (int i = 0; i < 2; ++i) {
        auto *b = new QPushButton(QString::fromUtf8(buttons[i]), panel);
        b->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(i));
        connect(b, &QPushButton::clicked, this, [this, i] { RunGuarded([&] { CSCmdBtn1Click(i); }); });
        CSCmdBtn1[i] = b;
        grid->addWidget(b, i, 6);
    }
    grid->addWidget(new QLabel(QStringLiteral("※構造が『その他』の場合、編集可能"), panel), 2, 0, 1, 5);
    grid->setColumnStretch(7, 1);
    return panel;
}

// The order matters: the store must exist before it is read, and the cases must be in the grid
// before the stored list is laid over them. Code and name of the municipality are not part of the
// stored header and come from the ini file.
void SI_OPT_002::Disp() {
    EnsureIncomeStore();
    ImNumber1[1]->setText(CStr(Val(ReadIni(kFormName, QStringLiteral("市区町村コード"), WorkFolderVovovIni()))));
    ImText1[2]->setText(ReadIni(kFormName, QStringLiteral("市区町村名"), WorkFolderVovovIni()));
    show();
    LOAD_SI_01();
    LOAD_DATA();
    SI_OPT_2_LOAD(false);
    m_grid->SetActiveCell(1, 1);
}

void SI_OPT_002::LOAD_SI_01() {
    m_point = LoadPricePoint();
}

void SI_OPT_002::LOAD_DATA() {
    LoadCases(*m_grid);
}

void SI_OPT_002::LOAD_SI_00() {
    LoadStandardPrices(*m_grid);
}

int SI_OPT_002::UseClass() const {
    return Option1[0]->isChecked() ? kUseResidential : Option1[1]->isChecked() ? kUseCommercial : kUseNone;
}

IncomeListHeader SI_OPT_002::Header() const {
    return IncomeListHeader{Val(ImNumber1[0]->text()), ImText1[0]->text(), ImText1[1]->text(), UseClass()};
}

QString SI_OPT_002::UseHint() const {
    const int use = UseClass();
    return use == kUseResidential ? QStringLiteral("住宅") : use == kUseCommercial ? QStringLiteral("商業") : QString();
}

// A prefecture code of 0 is shown as an empty input.
void SI_OPT_002::setHeader(const IncomeListHeader &header) {
    ImNumber1[0]->setText(header.prefCode == 0 ? QString() : CStr(header.prefCode));
    ImText1[0]->setText(header.subcommittee);
    ImText1[1]->setText(header.appraiser);
    // The button index is the use class minus one. A header without a use leaves the buttons as
    // they are.
    if (header.useClass == kUseResidential || header.useClass == kUseCommercial)
        Option1[size_t(header.useClass - 1)]->setChecked(true);
}

void SI_OPT_002::SI_OPT_2_SAVE() {
    SaveIncomeList(Header(), *m_grid);
}

// The current header goes in and is replaced by the stored one if there is one. During a reload
// the inputs keep what the user sees, whatever was found.
void SI_OPT_002::SI_OPT_2_LOAD(bool keepStructures) {
    IncomeListHeader header = Header();
    const bool headerFound = LoadIncomeList(header, *m_grid, !keepStructures, m_reloading);
    if (m_reloading)
        return;
    if (headerFound)
        setHeader(header);
    else
        DATA_CLA();
}

// The use buttons and the municipality stay as they are.
void SI_OPT_002::DATA_CLA() {
    ImText1[0]->clear();
    ImText1[1]->clear();
    ImNumber1[0]->clear();
}

void SI_OPT_002::KUBUN_CHAK() {
    TickByUse(*m_grid, UseClass());
}

void SI_OPT_002::KEISAN(int row) {
    // The qualified name is needed because this method hides the free function of the same name;
    // without it the call would go to itself. The row test keeps header rows and an empty grid
    // out.
    if (row >= 1 && row <= m_grid->MaxRows())
        incomelist::KEISAN(*m_grid, row);
}

void SI_OPT_002::PRN_MAIN(int mode) {
    // showProgress lets events through during a print, so a second call could otherwise start
    // inside the first.
    if (m_progress.running)
        return;
    PrintIncomeList(*m_grid, IncomePageHeading{m_point, UseClass(), ImText1[0]->text(), ImText1[1]->text()}, mode,
                    m_progress);
}

void SI_OPT_002::showProgress() {
    Text1->setText(m_progress.status);
    // A range of 0 to 0 would turn the bar into a busy indicator, hence at least 1. The value is
    // capped because QProgressBar ignores one outside its range.
    CSMeter1->setRange(0, std::max(1, m_progress.meterMax));
    CSMeter1->setValue(std::min(m_progress.meterValue, CSMeter1->maximum()));
    repaint();
    // Lets the window redraw during the print but holds back keys and mouse clicks until it is
    // over.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// The single entry for toolbar and menus. The pick list is closed first, so that no open list
// remains over a dialog or a changed grid.
void SI_OPT_002::RunIncomeListCommand(const QString &id) {
    hideList();
    if (m_progress.running)
        return;
    if (ListPrinterTool(this, id, kFormName))
        return;
    if (id == u"ID_印刷" || id == u"ID_プレビュー" || id == u"ID_PDF出力") {
        // The mode is settled before saving: a cancelled PDF choice neither stores nor prints
        // anything.
        const int mode = ListOutputMode(this, id);
        if (mode < 0)
            return;
        SI_OPT_2_SAVE();
        PRN_MAIN(mode);
    } else if (id == u"ID_戻る") {
        close();
    } else if (id == u"ID_全ON" || id == u"ID_全OFF") {
        SetTicks(*m_grid, 1, m_grid->MaxRows(), id == u"ID_全ON");
    } else if (id == u"ID_選択ON") {
        // A selection can be dragged upwards, so the ends are sorted: rows 7 to 3 tick 3 to 7. A
        // selection of whole columns ticks all rows.
        const GridBlock sel = m_grid->SelBlock();
        const int first = sel.row == kGridAll ? 1 : std::min(sel.row, sel.row2);
        const int last = sel.row == kGridAll ? m_grid->MaxRows() : std::max(sel.row, sel.row2);
        SetTicks(*m_grid, first, last, true);
    } else if (id == u"ID_選択の反転") {
        InvertTicks(*m_grid);
    } else if (id == u"ID_採用On") {
        TickAdoptedCases(*m_grid, Val(ImNumber1[0]->text()));
    } else if (id == u"ID_収益チェック") {
        openIncomeCheck();
    } else if (id == u"ID_記憶") {
        m_grid->ClipboardCopy(m_grid->SelBlock());
    } else if (id == u"ID_貼り付け") {
        pasteBlock();
    } else if (id == u"ID_クリア") {
        clearBlock();
    }
}

void SI_OPT_002::openIncomeCheck() {
    if (TickedRows(*m_grid).empty()) {
        MsgBox(QStringLiteral("チェックしたい宅地に印をつけて下さい"), vbExclamation);
        return;
    }
    // The check dialog is built apart from this list; without it the command does nothing.
    const QString dialog = QStringLiteral("SI_OPT_002_SET");
    // Hands over this screen, the use as a text hint and a source built from the grid.
    if (HasFormFactory(dialog))
        DispFormByName(dialog, {QVariant::fromValue<QObject *>(this), UseHint(),
                                QVariant::fromValue(IncomeListCheckSource(*m_grid))});
}

// Pastes row by row into the selected columns. Selections of whole rows or columns are ignored.
void SI_OPT_002::pasteBlock() {
    const GridBlock sel = m_grid->SelBlock();
    if (sel.row == kGridAll || sel.col == kGridAll)
        return;
    const int firstCol = std::min(sel.col, sel.col2), lastCol = std::max(sel.col, sel.col2);
    // One copied row fills every selected row.
    for (int row = std::min(sel.row, sel.row2); row <= std::max(sel.row, sel.row2); ++row)
        m_grid->ClipboardPaste(GridBlock(firstCol, row, lastCol, row));
}

void SI_OPT_002::clearBlock() {
    if (MsgBox(QStringLiteral("指定した範囲の内容をクリアしても良いですか？"), vbOKCancel) != vbOK)
        return;
    m_grid->ClearText(m_grid->SelBlock());
}

// Both buttons ask first, because they replace figures in the grid.
void SI_OPT_002::CSCmdBtn1Click(int index) {
    hideList();
    if (index == 0) {
        if (MsgBox(QStringLiteral("表をクリアして再読込を行います。\n見込価格もクリアしますが良いですか？"),
                   vbYesNo | vbQuestion) != vbYes)
            return;
        // Stores the list before the cases are read afresh, then loads it back with the structures
        // kept. m_reloading is set for that load alone, so the header inputs stay untouched.
        SI_OPT_2_SAVE();
        LOAD_DATA();
        m_reloading = true;
        SI_OPT_2_LOAD(true);
        m_reloading = false;
    } else if (index == 1) {
        if (MsgBox(QStringLiteral("評価書より1㎡標準価格を読み込んでも良いですか？"), vbYesNo | vbQuestion) != vbYes)
            return;
        LOAD_SI_00();
    }
}

void SI_OPT_002::Option1Click(int) {
    KUBUN_CHAK();
}

// ---- the pick list

void SI_OPT_002::hideList() {
    // Forgetting the target lets inputFocused offer the list again for the same input. The pointer
    // is tested because closing the screen deletes the list.
    m_listTarget = -1;
    if (m_pickList)
        m_pickList->hide();
}

// The path is built from the prefecture in the input at this moment, so the other three lists
// follow a changed prefecture the next time they are filled.
void SI_OPT_002::fillPickList(int target) {
    const ListDef &d = kLists[target];
    const QString path = masterPath(target, Val(ImNumber1[0]->text()));
    pickList().gszPickListCaller = kFormName;
    pickList().gszMdbPath = path;
    m_pickList->GET_MST(path, qint16(d.type), qint16(d.width), kFormName);
    m_pickList->SetListColors(kTeal, m_pickList->ListTextColor());
}

namespace {

// The municipality name, like any other widget, has no list and gives -1.
int targetOf(const std::array<QLineEdit *, 2> &numbers, const std::array<QLineEdit *, 3> &texts, QWidget *input) {
    if (input == numbers[0])
        return kPref;
    if (input == numbers[1])
        return kCity;
    if (input == texts[0])
        return kSubcommittee;
    if (input == texts[1])
        return kAppraiser;
    return -1;
}

} // namespace

void SI_OPT_002::inputFocused(QWidget *input) {
    const int target = targetOf(ImNumber1, ImText1, input);
    // A list already open for this input is left alone, so its chosen row isn't lost when the
    // focus comes back.
    if (target >= 0 && target == m_listTarget)
        return;
    hideList();
    if (target < 0)
        return;
    const ListDef &d = kLists[target];
    // Set after hideList, which resets it to -1.
    m_listTarget = target;
    m_pickList->SetPos(input, false, 0, 0, 0, 0, false);
    m_pickList->ScreenHeight(this, d.height);
    m_pickList->ScreenWidth(this, d.listWidth);
    m_pickList->Clear(QString());
    m_pickList->SetListColors(kTeal, m_pickList->ListTextColor());
    m_pickList->ShowForm(false);
    fillPickList(target);
    if (target == kPref && Val(ImNumber1[0]->text()) == 0) {
        // With no code entered, the default prefecture is preselected by position: code 13 selects
        // row 12. This needs a master listing the prefectures in code order without gaps; a code
        // past the end selects nothing.
        const int pref = int(defaultInfo().gaSetteiPrefCode[0]);
        if (pref != 0 && pref - 1 < m_pickList->List1()->count())
            m_pickList->List1()->setCurrentRow(pref - 1);
    } else if (target == kPref || target == kCity) {
        // The list opens on the code the input holds, so that an OK without a choice keeps it.
        const double code = Val(static_cast<QLineEdit *>(input)->text());
        QListWidget *rows = m_pickList->List1();
        for (int i = 0; code != 0 && i < rows->count(); ++i)
            if (PickListCode(rows->item(i)->text().trimmed()) == code) {
                rows->setCurrentRow(i);
                break;
            }
    }
}

void SI_OPT_002::inputCleared(QLineEdit *input) {
    if (input == ImText1[0] || input == ImText1[1] || input == ImText1[2]) {
        m_pickList->Clear(QString());
        pickList().gszPickListCaller = kFormName;
    }
    // The name belongs to the code, so it goes when the code is emptied.
    if (input == ImNumber1[1])
        ImText1[2]->clear();
    const int target = targetOf(ImNumber1, ImText1, input);
    // Refills only if the open list is this input's own.
    if (target >= 0 && target == m_listTarget)
        fillPickList(target);
}

// A typed municipality code takes its name from the prefecture's master, so that code and name never
// disagree; a code the master lacks leaves the name empty for the user to type.
void SI_OPT_002::cityCodeTyped() {
    if (!m_cityTyped || m_closed)
        return;
    // Lowered before the lookup, so a second call for the same entry, by Enter and then by the
    // loss of focus, does nothing.
    m_cityTyped = false;
    const QString code = ImNumber1[1]->text();
    QString name;
    if (Val(code) != 0)
        name = Trim(Mst_LookupByMode(masterPath(kCity, Val(ImNumber1[0]->text())), kLists[kCity].type,
                                     kLists[kCity].width, code));
    ImText1[2]->setText(name);
}

// The event filter swallows Enter, so the line edit never sends editingFinished for it; the typed
// code must be resolved here before the focus moves on.
void SI_OPT_002::enterPressed(QWidget *input) {
    if (input == ImNumber1[1])
        cityCodeTyped();
    QWidget *next = nullptr;
    // Enter walks from prefecture to municipality code, subcommittee, appraiser and the grid. The
    // municipality name leads to the subcommittee as well.
    if (input == ImNumber1[0])
        next = ImNumber1[1];
    else if (input == ImNumber1[1] || input == ImText1[2])
        next = ImText1[0];
    else if (input == ImText1[0])
        next = ImText1[1];
    else if (input == ImText1[1])
        next = vaSpread1;
    if (next)
        SetFocusSafe(next);
}

// Takes the chosen line into the input the list was opened for; without a target the line is
// dropped.
void SI_OPT_002::pr_fmListBox_ListEnter(const QString &line) {
    QWidget *focus = nullptr;
    switch (m_listTarget) {
    case kPref:
        ImNumber1[0]->setText(CStr(PickListCode(line)));
        // A choice from the list skips the municipality, unlike Enter in the input.
        focus = ImText1[0];
        break;
    case kCity:
        ImNumber1[1]->setText(CStr(PickListCode(line)));
        ImText1[2]->setText(Trim(line.left(16)));
        // The name was just taken from the list, so a code typed earlier must not trigger a lookup
        // that replaces it.
        m_cityTyped = false;
        focus = ImText1[0];
        break;
    case kSubcommittee:
        // Cut to the length the input accepts, as is the appraiser's name below.
        ImText1[0]->setText(MidB_Ansi(line, 1, 16));
        focus = ImText1[1];
        break;
    case kAppraiser:
        ImText1[1]->setText(MidB_Ansi(line, 1, 20));
        break;
    default:
        return;
    }
    // Closed before the focus moves, because the next input opens the same list for itself and
    // would otherwise lose it again.
    hideList();
    if (focus)
        SetFocusSafe(focus);
}

bool SI_OPT_002::eventFilter(QObject *watched, QEvent *event) {
    // Closed, the screen waits for its deletion without its list: a focus or key that still reaches it
    // (an activation queued before the close) does nothing.
    if (m_closed)
        return QWidget::eventFilter(watched, event);
    if (watched == vaSpread1) {
        if (event->type() == QEvent::FocusIn)
            hideList();
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // Enter recalculates the active row, and the key still goes on to the grid for its
            // usual handling.
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                RunGuarded([&] { KEISAN(m_grid->ActiveRow()); });
        }
        return QWidget::eventFilter(watched, event);
    }
    auto *input = qobject_cast<QLineEdit *>(watched);
    if (!input)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        RunGuarded([&] { inputFocused(input); });
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            enterPressed(input);
            // The key ends here, so neither the input nor its parents act on it again.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SI_OPT_002::changeEvent(QEvent *event) {
    // Back from its own pick list the screen keeps the focus the pick gave: moving it to the municipality
    // code would offer that list again, and a second OK would overwrite the code just chosen.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_closed &&
        !std::exchange(m_activeInList, false))
        SetFocusSafe(Val(ImNumber1[0]->text()) == 0 ? ImNumber1[0] : ImNumber1[1]);
    // Losing activation to its own pick list keeps the list open and is remembered for the next
    // activation, which then skips the focus move once. Any other window closes the list.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        QWidget *active = QApplication::activeWindow();
        m_activeInList = m_pickList && active && (active == m_pickList || m_pickList->isAncestorOf(active));
        if (!m_activeInList)
            hideList();
    }
    QWidget::changeEvent(event);
}

// The first close does the work: it writes the municipality to the ini file, removes the pick
// list, stores the list and returns to the menu. A running print refuses the close, since it still
// uses the grid and the progress display.
void SI_OPT_002::closeEvent(QCloseEvent *event) {
    if (m_progress.running) {
        event->ignore();
        return;
    }
    // A repeated close is simply accepted, so nothing is stored or released twice.
    if (m_closed) {
        event->accept();
        return;
    }
    // Raised before anything is taken down, because deleting the list and unloading the form can
    // cause focus and activation events that must find the screen inactive.
    m_closed = true;
    WriteIni(kFormName, QStringLiteral("市区町村コード"), WorkFolderVovovIni(), ImNumber1[1]->text());
    WriteIni(kFormName, QStringLiteral("市区町村名"), WorkFolderVovovIni(), ImText1[2]->text());
    if (m_pickList) {
        m_pickList->close();
        delete m_pickList;
        // Cleared so that hideList and changeEvent see that the list is gone.
        m_pickList = nullptr;
    }
    m_ime.ReleaseContext();
    // Must come before the unload, as it reads the header inputs and the grid.
    RunGuarded([&] { SI_OPT_2_SAVE(); });
    UnloadClosingForm(this, event);
    RunReturnToMenu(kFormName);
}

// Lets the screen be created by its name, with a new instance for each call.
void RegisterSI_OPT_002() {
    RegisterFormFactory(SI_OPT_002::kFormName, [] { return new SI_OPT_002; });
}

} // namespace doza
