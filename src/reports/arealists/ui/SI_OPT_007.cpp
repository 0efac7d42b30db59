/*
 * Searches transaction cases and shows beside them the lots that adopt them. The inputs of the
 * condition tab go through conditions() into the search that fills m_cases, and Kensaku_SI_05
 * fills m_lots from that grid. Disp may also start from a lot, whose cases are then loaded in
 * place of a search. One list box serves the inputs that have a pick list: focus opens it,
 * m_listTarget remembers for whom, and the chosen line returns through pr_fmListBox_ListEnter.
 * Closing leads to the main menu or to screen SI_05 with the lot key held here, which a click in
 * the lot grid can replace.
 */
#include "reports/arealists/ui/SI_OPT_007.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPagedPaintDevice>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "cases/CardPickList.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/PickList.h"
#include "common/SettingsRecord.h"
#include "controls/InputLimit.h"
#include "controls/FileDialogs.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "controls/PagePrinter.h"
#include "controls/ToolBars.h"
#include "controls/Twips.h"
#include "grid/ColumnLayout.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "reports/ui/PrinterOpt.h"
#include "settings/DefaultInfo.h"
#include "settings/SettingsLoader.h"
#include "settings/ui/frmListBox.h"
#include "shell/MenuDispatch.h"
#include "shell/ScreenSwitcher.h"
#include "shell/ui/MainMenu.h"
#include "storage/MasterLookups.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

using namespace adopted_case;

// These tools appear in the menu and on the toolbar, those of kMenuTools in the menu alone.
// TOOL_COMMAND tells them apart by id.
constexpr ToolDef kBarTools[] = {
    {"ID_戻る", "戻る"},
    {"ID_全ON", "全ON"},
    {"ID_全OFF", "全OFF"},
    {"ID_印刷", "印刷"},
};
constexpr ToolDef kMenuTools[] = {
    {"ID_印刷設定", "印刷設定"},
    {"ID_プリンターの設定", "プリンターの設定"},
};

// With this number in the menu context the screen has no report to go back to: Disp hides the
// ToReport column and closing shows the main menu.
constexpr int kMenuScreenNo = 4006;
constexpr long kTabOnBack = 0x16B5EF, kTabOnFore = 0x30230, kTabOffBack = 0xE0E0E0, kTabOffFore = 0;
constexpr QRgb kTeal = qRgb(0x00, 0x80, 0x80); // &H808000
// The hex notation beside the colours has blue in its highest byte, so &H800000 is blue 0x80 and
// not red.
constexpr QRgb kNavy = qRgb(0x00, 0x00, 0x80); // &H800000
// Lets one integer address both input arrays: 0 to 7 are ImText1, 100 to 103 are ImNumber1, so 102
// is the lower price limit.
constexpr int kNumberTarget = 100;

// The pick list of an input: target (text index, or 100 + number index), master, list type, item width, size.
enum class Folder { CaseMaster, UnifiedCode, None };
// Type and item width go to GET_MST, height and list width to the size calls of the list box.
struct ListDef {
    int target;
    Folder folder;
    const char *master; // a name ending in "_" takes the prefecture code as two digits
    int type, width;
    int height, listWidth;
    QRgb colour;
};
// Targets 0, 102 and 103 have no entry and so open no list. Target 1 names no master because
// kanri_get fills its list from the case database.
constexpr ListDef kLists[] = {
    {kNumberTarget + 0, Folder::CaseMaster, "MST_002.MDB", 2, 8, 5000, 2000, kTeal},
    {kNumberTarget + 1, Folder::CaseMaster, "MST_003_", 2, 10, 5000, 2000, kTeal},
    {1, Folder::None, "", 0, 0, 3000, 3200, kTeal},
    {2, Folder::CaseMaster, "MST_014.MDB", 6, 60, 4000, 3500, kNavy},
    {3, Folder::CaseMaster, "MST_219.MDB", 6, 30, 4000, 2500, kNavy},
    {4, Folder::CaseMaster, "MST_215.MDB", 6, 40, 4000, 2500, kNavy},
    {5, Folder::UnifiedCode, "CODE_017.MDB", 4, 6, 3000, 700, kTeal},
    {6, Folder::CaseMaster, "MST_004_", 0, 20, 5000, 1800, kTeal},
    {7, Folder::UnifiedCode, "CODE_106.MDB", 3, 20, 5000, 1800, kTeal},
};

const ListDef *listOf(int target) {
    for (const ListDef &d : kLists)
        if (d.target == target)
            return &d;
    return nullptr;
}

// The Enter order of the inputs, by target.
constexpr int kEnterOrder[] = {kNumberTarget + 0, kNumberTarget + 1, 0, 1, 2, 3, 4, 5,
                               kNumberTarget + 2, kNumberTarget + 3, 6, 7};

// The order leaves the text fields for the prices in between: 5 leads to 102, then 103, then 6.
// The last target, 7, and an unknown one return themselves, which callers take as "stay".
int nextTarget(int target) {
    for (size_t i = 0; i + 1 < std::size(kEnterOrder); ++i)
        if (kEnterOrder[i] == target)
            return kEnterOrder[i + 1];
    return target;
}

} // namespace

const QString SI_OPT_007::kFormName = QStringLiteral("SI_OPT_007");

SI_OPT_007::SI_OPT_007(QWidget *parent) : QWidget(parent) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("採用事例検索"));
    // Both grids get their columns before the widgets are created on them and before restoreLayout
    // loads saved column settings.
    SetUpCaseGrid(m_cases);
    SetUpLotGrid(m_lots);
    buildControls();
    DisableSpinButtons(this);
    m_pickList = new frmListBox(this);
    m_pickList->hide();
    connect(m_pickList, &frmListBox::ListEnter, this,
            [this](const QString &line) { RunGuarded([&] { pr_fmListBox_ListEnter(line); }); });
    restoreLayout();
    RegisterLoadedForm(this, kFormName);
}

SI_OPT_007::~SI_OPT_007() = default;

// Searches the form's children by object name, so it gives null until the action has been created.
QAction *SI_OPT_007::tool(const QString &toolId) const {
    return findChild<QAction *>(toolId);
}

void SI_OPT_007::buildControls() {
    auto *top = new QVBoxLayout(this);
    const auto run = [this](const QString &id) { TOOL_COMMAND(id); };
    auto *menuBar = new QMenuBar(this);
    QMenu *file = menuBar->addMenu(QStringLiteral("ファイル(&F)"));
    AddTools(file, this, kMenuTools, run);
    AddTools(file, this, kBarTools, run);
    top->setMenuBar(menuBar);
    auto *bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("SSActiveToolBars1"));
    // The toolbar takes the menu's own actions instead of new ones, so this loop has to follow the
    // AddTools calls.
    for (const ToolDef &t : kBarTools)
        bar->addAction(tool(U(t.id)));
    top->addWidget(bar);

    auto *title = new QLabel(QStringLiteral("採用事例検索"), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    top->addWidget(title);

    auto *tabs = new QHBoxLayout;
    const char *captions[] = {"データ一覧", "検索条件"};
    for (int i = 0; i < 2; ++i) {
        SSCommand1[size_t(i)] = new QPushButton(U(captions[i]), this);
        SSCommand1[size_t(i)]->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        connect(SSCommand1[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand1Click(i); });
        tabs->addWidget(SSCommand1[size_t(i)]);
    }
    tabs->addStretch();
    top->addLayout(tabs);
    // The list panel goes first: it creates button 4, which buildConditionPanel then names and
    // connects together with its own.
    SSPanel1[0] = buildListPanel();
    SSPanel1[1] = buildConditionPanel();
    for (int i = 0; i < 2; ++i) {
        SSPanel1[size_t(i)]->setObjectName(QStringLiteral("SSPanel1_%1").arg(i));
        top->addWidget(SSPanel1[size_t(i)], 1);
    }
    selectTab(0);
}

QWidget *SI_OPT_007::buildListPanel() {
    auto *panel = new QWidget(this);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    Spt = new QSplitter(Qt::Horizontal, panel);
    Spt->setObjectName(QStringLiteral("Spt"));
    layout->addWidget(Spt);

    PanLeft = new QWidget(Spt);
    PanLeft->setObjectName(QStringLiteral("PanLeft"));
    auto *left = new QVBoxLayout(PanLeft);
    auto *order = new QGroupBox(QStringLiteral("表示順"), PanLeft);
    auto *orderRow = new QHBoxLayout(order);
    const char *orders[] = {"管理番号順", "事例番号順"};
    for (int i = 0; i < 2; ++i) {
        Option1[size_t(i)] = new QRadioButton(U(orders[i]), order);
        Option1[size_t(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        connect(Option1[size_t(i)], &QRadioButton::clicked, this, [this, i] { Option1Click(i); });
        orderRow->addWidget(Option1[size_t(i)]);
    }
    orderRow->addStretch();
    left->addWidget(order);
    vaSpread1 = new SpreadWidget(PanLeft, &m_cases);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    left->addWidget(vaSpread1, 1);
    // Remembers the last change of row for a later shift click, which ticks the range between the
    // two. A move within a row leaves the pair alone.
    connect(&m_cases, &GridModel::LeaveCell, this, [this](int, int row, int, int newRow, bool *) {
        if (newRow != row) {
            m_rowLeft = row;
            m_rowEntered = newRow;
        }
    });
    // Mouse events reach the viewport of the grid, not the grid widget, so the filter sits there.
    vaSpread1->viewport()->installEventFilter(this);

    PanRight = new QWidget(Spt);
    PanRight->setObjectName(QStringLiteral("PanRight"));
    auto *right = new QVBoxLayout(PanRight);
    auto *head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("採 用 標 準 地 一 覧"), PanRight));
    head->addStretch();
    CSCmdBtn1[4] = new QPushButton(QStringLiteral("検索開始"), PanRight);
    head->addWidget(CSCmdBtn1[4]);
    right->addLayout(head);
    vaSpread2 = new SpreadWidget(PanRight, &m_lots);
    vaSpread2->setObjectName(QStringLiteral("vaSpread2"));
    right->addWidget(vaSpread2, 1);
    connect(&m_lots, &GridModel::ButtonClicked, this,
            [this](int col, int row, int) { RunGuarded([&] { LotButtonClicked(col, row); }); });
    Spt->addWidget(PanLeft);
    Spt->addWidget(PanRight);
    return panel;
}

QWidget *SI_OPT_007::buildConditionPanel() {
    auto *panel = new QWidget(this);
    auto *grid = new QGridLayout(panel);
    const auto text = [&](int i, int maxLen) {
        ImText1[size_t(i)] = new QLineEdit(panel);
        ImText1[size_t(i)]->setObjectName(QStringLiteral("ImText1_%1").arg(i));
        LimitTextInput(ImText1[size_t(i)], {maxLen, 0});
        // Through this filter the field gets its pick list on focus, its double click and its
        // Enter order; a new input without it would have none of them.
        ImText1[size_t(i)]->installEventFilter(this);
        return ImText1[size_t(i)];
    };
    const auto number = [&](int i, int digits) {
        ImNumber1[size_t(i)] = new QLineEdit(panel);
        ImNumber1[size_t(i)]->setObjectName(QStringLiteral("ImNumber1_%1").arg(i));
        // The lower bound of 0 digits lets the user empty the field; three digits give the pattern
        // "[0-9]{0,3}".
        ImNumber1[size_t(i)]->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(digits)), panel));
        ImNumber1[size_t(i)]->setAlignment(Qt::AlignRight);
        ImNumber1[size_t(i)]->installEventFilter(this);
        return ImNumber1[size_t(i)];
    };
    // Shared by the helpers by reference. The last widget of a line carries the row++, so the
    // label call after it lands on the next line.
    int row = 0;
    const auto label = [&](const char *caption) { grid->addWidget(new QLabel(U(caption), panel), row, 0); };
    label("市区町村");
    grid->addWidget(number(0, 3), row, 1);
    grid->addWidget(number(1, 3), row, 2);
    grid->addWidget(text(0, 20), row++, 3, 1, 2);
    label("管理番号");
    grid->addWidget(text(1, 40), row++, 1, 1, 4);
    label("所在地");
    grid->addWidget(text(2, 60), row++, 1, 1, 4);
    label("最寄駅名");
    grid->addWidget(text(3, 30), row++, 1, 1, 4);
    label("最寄バス停");
    grid->addWidget(text(4, 40), row++, 1, 1, 4);
    label("用途地区");
    grid->addWidget(text(5, 6), row++, 1);
    label("取引価格");
    grid->addWidget(number(2, 12), row, 1);
    grid->addWidget(new QLabel(QStringLiteral("円／㎡以上"), panel), row, 2);
    grid->addWidget(number(3, 12), row, 3);
    grid->addWidget(new QLabel(QStringLiteral("円／㎡以下"), panel), row++, 4);
    label("評価員名");
    grid->addWidget(text(6, 20), row++, 1, 1, 2);
    label("土地の種別");
    grid->addWidget(text(7, 20), row++, 1, 1, 2);
    // Filled by choosing a municipality from the list, not by typing.
    ImText1[0]->setReadOnly(true);

    auto *buttons = new QHBoxLayout;
    const std::pair<int, const char *> commands[] = {{7, "抽出開始"}, {8, "全表示"}, {9, "条件クリア"}};
    for (const auto &[index, caption] : commands) {
        CSCmdBtn1[index] = new QPushButton(U(caption), panel);
        buttons->addWidget(CSCmdBtn1[index]);
    }
    buttons->addStretch();
    grid->addLayout(buttons, row++, 0, 1, 5);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(5, 1);
    for (auto &[index, button] : CSCmdBtn1) {
        button->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(index));
        connect(button, &QPushButton::clicked, this, [this, i = index] { RunGuarded([&] { CSCmdBtn1Click(i); }); });
    }
    return panel;
}

void SI_OPT_007::restoreLayout() {
    // A width of 0, as with no stored value, leaves the splitter at its own division.
    const int width = int(Val(ReadIni(kFormName, QStringLiteral("PanLeftWidth"))));
    if (width != 0) {
        const int left = TwipsToPixels(width);
        // Before the screen is shown the splitter may be narrower than the stored width; the right
        // pane then still gets 1 instead of a negative size.
        Spt->setSizes({left, std::max(1, Spt->width() - left)});
        // The screen grows after this: the adopted-lot pane takes the growth, the case pane keeps its width.
        Spt->setStretchFactor(0, 0);
        Spt->setStretchFactor(1, 1);
    }
    Grid_LoadColumns(m_cases, kFormName, QStringLiteral("Spd"));
}

void SI_OPT_007::saveLayout() {
    // With the condition tab in front the pane is hidden, so the stored width is left untouched.
    // The columns are saved either way.
    if (PanLeft->isVisible())
        WriteIni(kFormName, QStringLiteral("PanLeftWidth"), QString(),
                 QString::number(PixelsToTwips(PanLeft->width())));
    Grid_SaveColumns(m_cases, kFormName, QStringLiteral("Spd"));
}

// Any one part of the key is enough; an empty text with both numbers 0 means that no lot was
// given.
bool SI_OPT_007::lotMode() const {
    return !m_lotNo.isEmpty() || m_lotNo1 != 0 || m_lotNo2 != 0;
}

// The default prefecture is set before the search because DATA_KENSAKU reads its conditions from
// the input fields. The tab is chosen last, when the number of cases is known.
void SI_OPT_007::Disp(const QString &lotNo, double lotNo1, double lotNo2) {
    m_lotNo = lotNo;
    m_lotNo1 = lotNo1;
    m_lotNo2 = lotNo2;
    LoadSettings();
    Option1[0]->setChecked(true);
    m_lots.SetColHidden(ToCase, true);
    m_lots.SetColHidden(ToReport, menuContext().giMenuScreenNo == kMenuScreenNo);
    // Fills in the default only where no prefecture is entered, so a value from an earlier call
    // survives.
    if (Val(ImNumber1[0]->text()) == 0 && defaultInfo().gaSetteiPrefCode[0] != 0)
        ImNumber1[0]->setText(CStr(defaultInfo().gaSetteiPrefCode[0]));
    m_lots.SetMaxRows(0);
    if (lotMode()) {
        LOAD_LOT_CASES(m_lotNo, m_lotNo1, m_lotNo2, m_cases);
        // No completion message here, since the search belongs to opening the screen and was not
        // asked for by a button.
        Kensaku_SI_05(false);
    } else {
        DATA_KENSAKU();
    }
    selectTabByCases();
    // Only a form without a parent is added to the MDI area; on a later call it already has its
    // subwindow and is not wrapped again.
    if (MainWindow *main = FindMainWindow(); main && !parentWidget())
        main->mdiArea()->addSubWindow(this);
    FormFrame(this)->move(0, 0);
    show();
}

// The municipality enters by its code. The name in ImText1[0] is display only and is not a
// condition.
adopted_case::CaseConditions SI_OPT_007::conditions() const {
    CaseConditions c;
    c.prefecture = Val(ImNumber1[0]->text());
    c.municipality = Val(ImNumber1[1]->text());
    c.kanri = ImText1[1]->text();
    c.location = ImText1[2]->text();
    c.station = ImText1[3]->text();
    c.busStop = ImText1[4]->text();
    c.zoning = ImText1[5]->text();
    c.priceFrom = Val(ImNumber1[2]->text());
    c.priceTo = Val(ImNumber1[3]->text());
    c.appraiser = ImText1[6]->text();
    c.landType = ImText1[7]->text();
    return c;
}

void SI_OPT_007::DATA_KENSAKU() {
    // The qualifier is needed: inside the class the plain name finds the method, which hides the
    // function of the same name.
    adopted_case::DATA_KENSAKU(conditions(), m_cases);
}

void SI_OPT_007::DATA_LOAD() {
    // Without a case the tab in front stays, so the user is not moved to an empty list.
    if (adopted_case::DATA_LOAD(m_cases) > 0)
        selectTab(0);
}

void SI_OPT_007::SPREAD_INIT() {
    adopted_case::SPREAD_INIT(m_cases);
}

// Works on the case grid as it stands. The three unsuccessful results leave before the completion
// message, two of them with a reason of their own.
void SI_OPT_007::Kensaku_SI_05(bool tellDone) {
    switch (FindAdoptingLots(m_cases, m_lots, gtSettings().SalesFourCases == 1)) {
    case AdoptingResult::NoSalesComparison:
        MsgBox(QStringLiteral("取引事例比較法のファイルがありません。"), vbExclamation);
        return;
    case AdoptingResult::NoRegister:
        MsgBox(QStringLiteral("標準宅地調書のファイルがありません。"), vbExclamation);
        return;
    case AdoptingResult::Failed:
        return;
    case AdoptingResult::Done:
        break;
    }
    if (tellDone)
        MsgBox(QStringLiteral("検索終了しました。"), vbInformation);
}

void SI_OPT_007::selectTab(int index) {
    m_tab = index;
    for (int i = 0; i < 2; ++i) {
        const bool on = i == index;
        SSPanel1[size_t(i)]->setVisible(on);
        SSCommand1[size_t(i)]->setStyleSheet(
            QStringLiteral("QPushButton { background-color: %1; color: %2; }")
                .arg(GridColor(on ? kTabOnBack : kTabOffBack).name(), GridColor(on ? kTabOnFore : kTabOffFore).name()));
    }
}

void SI_OPT_007::selectTabByCases() {
    // An empty result brings up the conditions so that they can be changed; one case or more
    // brings up the list.
    selectTab(m_cases.MaxRows() < 1 ? 1 : 0);
}

void SI_OPT_007::SSCommand1Click(int index) {
    hideList();
    if (index == 0 || index == 1)
        selectTab(index);
}

void SI_OPT_007::CSCmdBtn1Click(int index) {
    // Done ahead of any command, so the pick list does not stay open over another tab or a
    // message.
    hideList();
    switch (index) {
    case 4:
        Kensaku_SI_05();
        break;
    // Commands 7 and 8 refill the case grid only; the lot grid is refilled by command 4.
    case 7:
        DATA_KENSAKU();
        selectTabByCases();
        break;
    case 8:
        DATA_LOAD();
        break;
    case 9:
        clearConditions();
        break;
    default:
        break;
    }
}

// Also removes the default prefecture, which Disp alone enters. Numbers become "0" rather than
// empty.
void SI_OPT_007::clearConditions() {
    for (QLineEdit *t : ImText1)
        t->clear();
    for (QLineEdit *n : ImNumber1)
        n->setText(QStringLiteral("0"));
}

void SI_OPT_007::Option1Click(int index) {
    SortCases(m_cases, index);
}

void SI_OPT_007::CaseGridShiftRelease() {
    // The rows come from the last LeaveCell, not from the mouse position, and a shift click in
    // another column does nothing.
    if (m_cases.ActiveCol() == Tick)
        TickRange(m_cases, m_rowLeft, m_rowEntered);
}

void SI_OPT_007::LotButtonClicked(int col, int row) {
    // Rows below 1 are headings. The test for the hidden column keeps the screen from closing for
    // a report when it was opened from the menu.
    if (col != ToReport || row < 1 || row > m_lots.MaxRows() || m_lots.ColHidden(ToReport))
        return;
    // Replaces the lot passed to Disp; closeEvent then opens SI_05 with this key, so the three
    // values must be set before close().
    m_lotNo = m_lots.GetText(LotNo, row);
    m_lotNo1 = Val(m_lots.GetText(LotNo1, row));
    m_lotNo2 = Val(m_lots.GetText(LotNo2, row));
    close();
}

void SI_OPT_007::TOOL_COMMAND(const QString &id) {
    hideList();
    if (id == u"ID_戻る") {
        close();
    } else if (id == u"ID_全ON" || id == u"ID_全OFF") {
        TickAll(m_cases, id == u"ID_全ON");
    } else if (id == u"ID_印刷") {
        if (m_lots.MaxRows() < 1) {
            MsgBox(QStringLiteral("印刷対象データが存在しません。"), vbExclamation);
            return;
        }
        const GridPrintOptions options = AdoptedLotPrintOptions();
        PrintPagesOnPrinter(kFormName, [&](QPagedPaintDevice &device) { return PrintGrid(m_lots, device, options); });
    } else if (id == u"ID_印刷設定") {
        PrinterOpt dialog(this);
        dialog.Disp(kFormName);
    } else if (id == u"ID_プリンターの設定") {
        ShowPrinterDialog(this);
    }
}

// ---- the pick list

void SI_OPT_007::hideList() {
    // -1 stands for "no list". Resetting it also lets the same input open its list again at the
    // next focus.
    m_listTarget = -1;
    if (m_pickList)
        m_pickList->hide();
}

// Needs a target with an entry in kLists, because the entry is used without a test. It empties the
// box, so callers fill it afterwards.
void SI_OPT_007::showList(QWidget *input, int target) {
    const ListDef *d = listOf(target);
    m_listTarget = target;
    m_pickList->SetPos(input, false, 0, 0, 0, 0, false);
    m_pickList->ScreenWidth(this, d->listWidth);
    m_pickList->ScreenHeight(this, d->height);
    m_pickList->Clear(QString());
    m_pickList->SetListColors(d->colour, m_pickList->ListTextColor());
    m_pickList->ShowForm(false);
}

namespace {

QString masterPath(const ListDef &d, double pref) {
    QString name = U(d.master);
    // A name ending in "_" has one file per prefecture: "MST_003_" with prefecture 9 becomes
    // "MST_003_09.MDB". Other names are used as they are.
    if (name.endsWith(u'_'))
        name += QStringLiteral("%1.MDB").arg(int(pref), 2, 10, QLatin1Char('0'));
    return (d.folder == Folder::UnifiedCode ? folders().gszUnifiedCodePath : folders().gszCaseMasterPath) +
           QLatin1Char('/') + name;
}

} // namespace

void SI_OPT_007::kanri_get() {
    showList(ImText1[1], 1);
    Database db;
    if (!FileExists(CaseDbPath()) || !DB_Open(db, CaseDbPath()))
        return;
    // Counts the lines added, so that a case file without a single number ends with the list
    // hidden instead of an empty box.
    int lines = 0;
    // Read at every focus: a case file that cannot be read is told once while it keeps failing, and no list shown.
    const bool read = m_listRead.run(
        [&] {
            Recordset rs = db.OpenRecordset(QStringLiteral("SELECT DISTINCT 管理１ FROM 取引宅地１ ORDER BY 管理１"),
                                            RecordsetType::Snapshot);
            for (; !rs.IsEOF(); rs.MoveNext(), ++lines)
                m_pickList->AddItem(Nz_Str(rs.Value(0)));
        },
        CaseDbPath());
    if (!read) {
        // Lines added before the reading failed are dropped, and the zero count below then hides
        // the list.
        m_pickList->ClearList();
        lines = 0;
    }
    DB_Close(db);
    if (lines == 0)
        hideList();
}

void SI_OPT_007::inputFocused(QWidget *input) {
    int target = -1;
    for (int i = 0; i < 8; ++i)
        if (ImText1[size_t(i)] == input)
            target = i;
    for (int i = 0; i < 4; ++i)
        if (ImNumber1[size_t(i)] == input)
            target = kNumberTarget + i;
    // Back in the input the list serves, it stays as it is: shown, or closed by the user.
    if (target < 0 || target == m_listTarget)
        return;
    // Comes before the look-up so that moving to an input without a list, such as a price, closes
    // the list of the previous one.
    hideList();
    const ListDef *d = listOf(target);
    if (!d)
        return;
    pickList().gszPickListCaller = kFormName;
    if (target == 1) {
        kanri_get();
        return;
    }
    showList(input, target);
    // Built from the prefecture in the field at this moment; a change of prefecture therefore
    // affects the lists of municipalities and appraisers at their next opening.
    const QString path = masterPath(*d, Val(ImNumber1[0]->text()));
    pickList().gszMdbPath = path;
    m_pickList->GET_MST(path, qint16(d->type), qint16(d->width), kFormName);
    m_pickList->SetListColors(d->colour, m_pickList->ListTextColor());
    // Preselects the default prefecture by position: code 9 is row 8, which relies on the list
    // running by code from 1. The count test covers a shorter list.
    if (target == kNumberTarget && Val(ImNumber1[0]->text()) == 0) {
        const int pref = int(defaultInfo().gaSetteiPrefCode[0]);
        if (pref != 0 && pref - 1 < m_pickList->List1()->count())
            m_pickList->List1()->setCurrentRow(pref - 1);
    }
}

// Fields 2 to 4 add their text to the master and then show the list with it; the other fields with
// a list are emptied for a new choice. Field 0 has no entry in kLists and is left alone.
void SI_OPT_007::inputDoubleClicked(int i) {
    const ListDef *d = listOf(i);
    if (!d)
        return;
    m_pickList->Clear(QString());
    pickList().gszPickListCaller = kFormName;
    if (i == 1) {
        ImText1[1]->clear();
        kanri_get();
        return;
    }
    const QString path = masterPath(*d, Val(ImNumber1[0]->text()));
    // Set before Mst_AddText, which is given only the width and the text and no path.
    pickList().gszMdbPath = path;
    if (i >= 2 && i <= 4)
        Mst_AddText(d->width, ImText1[size_t(i)]->text());
    else
        ImText1[size_t(i)]->clear();
    if (m_listTarget != i)
        showList(ImText1[size_t(i)], i);
    m_pickList->GET_MST(path, qint16(d->type), qint16(d->width), kFormName);
    m_pickList->SetListColors(d->colour, m_pickList->ListTextColor());
}

namespace {

// Does not check its range: the target must be 0 to 7 or 100 to 103.
QLineEdit *inputOf(const std::array<QLineEdit *, 8> &texts, const std::array<QLineEdit *, 4> &numbers, int target) {
    return target >= kNumberTarget ? numbers[size_t(target - kNumberTarget)] : texts[size_t(target)];
}

} // namespace

void SI_OPT_007::enterPressed(QWidget *input) {
    for (int target : kEnterOrder) {
        if (inputOf(ImText1, ImNumber1, target) == input) {
            const int next = nextTarget(target);
            // Enter in the last input, 7, keeps the focus where it is.
            if (next != target)
                SetFocusSafe(inputOf(ImText1, ImNumber1, next));
            return;
        }
    }
}

void SI_OPT_007::pr_fmListBox_ListEnter(const QString &line) {
    // Copied because hideList resets m_listTarget before the method is finished.
    const int target = m_listTarget;
    int focus = -1;
    switch (target) {
    case 1:
        ImText1[1]->setText(line);
        focus = 2;
        break;
    case 2:
    case 3:
    case 4:
    case 6:
        ImText1[size_t(target)]->setText(RTrimBlanks(line));
        // Follows the Enter order, so 4 goes on to 5 and 6 to 7.
        focus = nextTarget(target);
        break;
    case 5:
        ImText1[5]->setText(PickListName(line, 6));
        focus = kNumberTarget + 2;
        break;
    case 7:
        // The last input of the order: focus stays at -1 and no other field is entered.
        ImText1[7]->setText(PickListName(line, 20));
        break;
    case kNumberTarget:
        ImNumber1[0]->setText(CStr(PickListCode(line)));
        focus = kNumberTarget + 1;
        break;
    case kNumberTarget + 1:
        ImNumber1[1]->setText(CStr(PickListCode(line)));
        // One chosen line fills both the code and the read-only name. The focus then passes over
        // the name to field 1.
        ImText1[0]->setText(PickListName(line, 10));
        focus = 1;
        break;
    default:
        return;
    }
    // Must precede the change of focus: the next input opens its own list on FocusIn, and hiding
    // afterwards would close that one.
    hideList();
    if (focus >= 0)
        SetFocusSafe(inputOf(ImText1, ImNumber1, focus));
}

bool SI_OPT_007::eventFilter(QObject *watched, QEvent *event) {
    if (vaSpread1 && watched == vaSpread1->viewport()) {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent *>(event)->modifiers() == Qt::ShiftModifier) {
            // After the view's own handling of the release (a tick cell toggles itself first).
            QTimer::singleShot(0, this, [this] { CaseGridShiftRelease(); });
        }
        return QWidget::eventFilter(watched, event);
    }
    auto *input = qobject_cast<QLineEdit *>(watched);
    // Closed, the screen waits for its deletion without its list: a focus, click or key still queued for an
    // input does nothing.
    if (!input || m_unloaded)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        RunGuarded([&] { inputFocused(input); });
        break;
    case QEvent::MouseButtonDblClick:
        // Only text fields are looked for; a double click in a number field finds no match and
        // keeps its normal effect.
        for (int i = 0; i < 8; ++i)
            if (ImText1[size_t(i)] == input)
                RunGuarded([&] { inputDoubleClicked(i); });
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            enterPressed(input);
            // The key stops here, so neither the field nor the form handles Enter a second time.
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void SI_OPT_007::changeEvent(QEvent *event) {
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        QWidget *active = QApplication::activeWindow();
        // The list box may become the active window itself, and hiding it then would make a choice
        // impossible. A null active window means that another program has the focus, and the list
        // is hidden.
        if (active != m_pickList && !(active && m_pickList && m_pickList->isAncestorOf(active)))
            hideList();
    }
    QWidget::changeEvent(event);
}

void SI_OPT_007::closeEvent(QCloseEvent *event) {
    // A second close event is accepted at once, so the layout is not saved twice and the next
    // screen is not opened twice.
    if (m_unloaded) {
        event->accept();
        return;
    }
    // Set before the list box is deleted, because eventFilter tests it to ignore input events that
    // come later.
    m_unloaded = true;
    if (m_pickList) {
        m_pickList->close();
        delete m_pickList;
        // hideList and changeEvent test this pointer and may still be called after the deletion.
        m_pickList = nullptr;
    }
    // Comes before the unloading, while the panes still have the sizes and visibility the user
    // left.
    saveLayout();
    UnloadClosingForm(this, event);
    if (menuContext().giMenuScreenNo == kMenuScreenNo) {
        ShowMainMenu();
        return;
    }
    // The key is handed over even if SI_05 cannot be opened. It is the lot chosen in the grid or,
    // without a choice, the one given to Disp.
    SetScreenLotKey(QStringLiteral("SI_05"), m_lotNo, m_lotNo1, m_lotNo2);
    if (ScreenAvailable(QStringLiteral("SI_05")))
        OpenScreen({QStringLiteral("SI_05"), {m_lotNo, m_lotNo1, m_lotNo2, 0, 0}});
}

void RegisterSI_OPT_007() {
    RegisterFormFactory(SI_OPT_007::kFormName, [] { return new SI_OPT_007; });
}

} // namespace doza
