/*
 * Shows the price list in a grid window, lets the user sort and tick rows, and leads on to the
 * other evaluation screens. Disp builds the rows in m_list, restores the stored sort choice and
 * sorts; vaSpread1 is the view of that same model. A cursor move passes through cellEntered, which
 * copies the row's lot number into the title inputs, and MenuTabClick later reads the lot from
 * there. Closing stores the sort choice, and m_returnToMenu decides whether the menu comes back.
 */
#include "appraisal/pricelist/ui/SI_13.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "controls/FocusOrder.h"
#include "shell/ScreenSwitcher.h"
#include "common/AddressText.h"
#include "common/Context.h"
#include "common/TitleInfo.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "controls/ToolBars.h"
#include "grid/SortKeys.h"
#include "grid/ui/FrmSort.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/PriceList.h"
#include "platform/text/VbText.h"
#include "settings/SettingsLoader.h"
#include "common/SettingsRecord.h"

namespace doza {

namespace {

using namespace price_list;

constexpr ToolDef kBarTools[] = {
    {"ID_戻る", "戻る"},
    {"ID_標準表示", "標準表示"},
    {"ID_印刷", "印刷"},
    {"ID_プレビュー", "プレビュー"},
};
// The position is the tab index that MenuTab, kFactorTab and kThisTab rely on, so the order cannot
// change alone.
const char *const kTabs[] = {"１.取引事例",     "２.収益還元法", "３.原価法",  "４.規(比)準", "５.標準価格・鑑定評価額",
                             "６.要因別格差率", "７.価格一覧表", "８.一括表示"};
constexpr int kFactorTab = 5;
constexpr int kThisTab = 6;

} // namespace

const QString SI_13::kFormName = QStringLiteral("SI_13");

SI_13::SI_13(QWidget *parent) : QWidget(parent) {
    setObjectName(kFormName);
    setWindowTitle(U("価格一覧表"));
    SetUpPriceListGrid(m_list);
    buildControls();
    RegisterLoadedForm(this, kFormName);
}

void SI_13::buildControls() {
    auto *top = new QVBoxLayout(this);
    const auto run = [this](const QString &id) { RunTool(id); };
    auto *menuBar = new QMenuBar(this);
    // AddTools must come first: the toolbar reuses the same actions, which tool() finds by object
    // name among the window's children.
    AddTools(menuBar->addMenu(U("ファイル(&F)")), this, kBarTools, run);
    top->setMenuBar(menuBar);
    auto *bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("SSActiveToolBars1"));
    for (const ToolDef &t : kBarTools)
        bar->addAction(tool(U(t.id)));
    top->addWidget(bar);
    // The price-list print dialog is not part of the program yet: its command stays off rather than dead.
    tool(U("ID_印刷"))->setEnabled(ScreenAvailable(QStringLiteral("SI_prn_04")));

    auto *tabs = new QHBoxLayout;
    for (int i = 0; i < 8; ++i) {
        MenuTab[size_t(i)] = new QPushButton(U(kTabs[i]), this);
        MenuTab[size_t(i)]->setObjectName(QStringLiteral("MenuTab_%1").arg(i));
        connect(MenuTab[size_t(i)], &QPushButton::clicked, this, [this, i] { MenuTabClick(i); });
        tabs->addWidget(MenuTab[size_t(i)]);
    }
    // The factor tab is hidden on parent rows as the cursor moves: its place stays, so the tabs after it do not
    // shift under the mouse.
    KeepPlaceWhenHidden(MenuTab[kFactorTab]);
    tabs->addStretch();
    NowName = new QLabel(this);
    tabs->addWidget(NowName);
    top->addLayout(tabs);

    // The title panel is laid out with no height: its inputs only carry the current lot.
    auto *title = new QWidget(this);
    auto *titleRow = new QHBoxLayout(title);
    titleRow->addWidget(new QLabel(U("主要標準宅地番号"), title));
    ImText1_0 = new QLineEdit(title);
    titleRow->addWidget(ImText1_0);
    for (int i = 0; i < 2; ++i) {
        ImNumber1[size_t(i)] = new QLineEdit(title);
        titleRow->addWidget(ImNumber1[size_t(i)]);
    }
    title->setFixedHeight(0);
    top->addWidget(title);

    auto *sortBox = new QGroupBox(this);
    auto *sortRow = new QHBoxLayout(sortBox);
    const char *modes[] = {"簡易並べ替え", "高度並べ替え"};
    for (int i = 0; i < 2; ++i) {
        Option2[size_t(i)] = new QRadioButton(U(modes[i]), sortBox);
        Option2[size_t(i)]->setObjectName(QStringLiteral("Option2_%1").arg(i));
        // At a change both radio buttons emit toggled; only the one switched on sets the mode.
        connect(Option2[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                modeChosen(i);
        });
    }
    // Both radio buttons have sortBox as parent, so Qt keeps them exclusive although other
    // controls stand between them.
    sortRow->addWidget(Option2[0]);
    for (int i = 0; i < 2; ++i) {
        Combo1[size_t(i)] = new QComboBox(sortBox);
        Combo1[size_t(i)]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        // The items come after the first show: the box grows to them so that "宅地番号順" reads whole.
        Combo1[size_t(i)]->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        sortRow->addWidget(Combo1[size_t(i)]);
    }
    SSCommand1[0] = new QPushButton(U("並べ替え開始"), sortBox);
    sortRow->addWidget(SSCommand1[0]);
    // The note stands on two lines: on one the sort panel is wider than a 1024-pixel screen.
    sortRow->addWidget(new QLabel(U("(設定後に『並べ替え開始』\nボタンを押してください。)"), sortBox));
    sortRow->addWidget(Option2[1]);
    SSCommand1[3] = new QPushButton(U("高度並べ替え(&H)..."), sortBox);
    sortRow->addWidget(SSCommand1[3]);
    sortRow->addStretch();
    SSCommand1[2] = new QPushButton(U("全ON"), sortBox);
    SSCommand1[1] = new QPushButton(U("全Off"), sortBox);
    sortRow->addWidget(SSCommand1[2]);
    sortRow->addWidget(SSCommand1[1]);
    top->addWidget(sortBox);
    connect(SSCommand1[0], &QPushButton::clicked, this, [this] { SortNow(); });
    connect(SSCommand1[3], &QPushButton::clicked, this, [this] { AdvancedSortSetup(); });
    for (int i : {1, 2})
        connect(SSCommand1[size_t(i)], &QPushButton::clicked, this, [this, i] {
            // Button 2 writes 1 into the tick column and button 1 writes 0. The row count is read
            // at the click, since the rows come only with Disp.
            for (int r = 1; r <= m_list.MaxRows(); ++r)
                m_list.SetText(kPriceListTickCol, r, i == 2 ? QStringLiteral("1") : QStringLiteral("0"));
        });

    vaSpread1 = new SpreadWidget(this, &m_list);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    KeepInputMethodOffWithin(vaSpread1);
    top->addWidget(vaSpread1, 1);
    connect(&m_list, &GridModel::LeaveCell, this,
            [this](int, int, int newCol, int newRow, bool *) { cellEntered(newCol, newRow); });
    StatusBar1 = new QLabel(this);
    top->addWidget(StatusBar1);
}

QAction *SI_13::tool(const QString &toolId) const {
    // Gives null for an id without an action.
    return findChild<QAction *>(toolId);
}

LotKey SI_13::municipality() const {
    return LotKey{titleInfo().gdShikuNo, titleInfo().gszCityName, QString(), 0, 0};
}

void SI_13::Disp(const QString &lotName, double lotNo1, double lotNo2) {
    NowName->setText(titleInfo().gszWorkFileTitle);
    // Only a window without a parent is added. addSubWindow gives it one, so a further Disp does
    // not add it again.
    if (MainWindow *main = FindMainWindow(); main && !parentWidget())
        main->mdiArea()->addSubWindow(this);
    LoadSettings();
    // The factor tab has no place in the tax-bureau report style.
    MenuTab[kFactorTab]->setEnabled(gtSettings().SummaryStyleNo != 3);
    ImText1_0->setText(lotName);
    // A part number of 0 is shown as empty text, which Val in MenuTabClick turns back into 0.
    ImNumber1[0]->setText(lotNo1 != 0 ? CStr(lotNo1) : QString());
    ImNumber1[1]->setText(lotNo2 != 0 ? CStr(lotNo2) : QString());
    StatusBar1->setText(U("只今データを表示中です・・・"));
    FormFrame(this)->showMaximized();
    show();
    BuildPriceList(m_list, LotKey{0, QString(), lotName, lotNo1, lotNo2});
    StatusBar1->clear();

    for (const char *item : {"親子順", "宅地番号順", "用途別標準価格"})
        Combo1[0]->addItem(U(item));
    for (const char *order : {"昇順", "降順"})
        Combo1[1]->addItem(U(order));
    const PriceListSort stored = LoadPriceListSort();
    // The items must be in the boxes before findText looks for the stored ones. A text not among
    // them gives -1, which leaves the box without a choice.
    Combo1[0]->setCurrentIndex(Combo1[0]->findText(stored.item));
    Combo1[1]->setCurrentIndex(Combo1[1]->findText(stored.order));
    Option2[size_t(stored.mode)]->setChecked(true);
    // setChecked emits toggled only when the state changes, so the controls are matched to the
    // mode here in either case.
    modeChosen(stored.mode);
    // Sorting waits until the rows are built and the choices restored, because currentSort reads
    // the controls.
    SortNow();
    vaSpread1->setFocus();
}

// Disabling keeps what the boxes show, so currentSort still returns item and order in the advanced
// mode and closing stores them too.
void SI_13::modeChosen(int mode) {
    const bool simple = mode == 0;
    for (QWidget *w :
         {static_cast<QWidget *>(Combo1[0]), static_cast<QWidget *>(Combo1[1]), static_cast<QWidget *>(SSCommand1[0])})
        w->setEnabled(simple);
    SSCommand1[3]->setEnabled(!simple);
}

PriceListSort SI_13::currentSort() const {
    PriceListSort s;
    s.mode = Option2[1]->isChecked() ? 1 : 0;
    s.item = Combo1[0]->currentText();
    s.order = Combo1[1]->currentText();
    return s;
}

void SI_13::SortNow() {
    SortPriceList(m_list, currentSort());
    vaSpread1->viewport()->update();
}

void SI_13::AdvancedSortSetup() {
    const QString ini = PriceListIniFile();
    FrmSort dialog(this);
    // A result other than 1 leaves the stored keys and the row order as they were.
    if (dialog.Disp(PriceListSortCandidates(m_list), ReadSortKeys(ini, kFormName)) != 1)
        return;
    // The keys must be in the ini file before SortNow, because SortPriceList reads them from
    // there. The button is enabled only in the advanced mode, so that is the sort that runs.
    WriteSortKeys(ini, kFormName, dialog.Keys());
    SortNow();
}

void SI_13::cellEntered(int col, int row) {
    // Targets outside the data, such as the caption row 0, are ignored and the last lot stays
    // current.
    if (col < 1 || row < 1 || col > m_list.MaxCols() || row > m_list.MaxRows())
        return;
    const QString lotNo = m_list.GetText(LotNo, row);
    const double no1 = Val(m_list.GetText(LotNo1, row)), no2 = Val(m_list.GetText(LotNo2, row));
    StatusBar1->setText(LotNumberDisplay(lotNo, no1, no2) + U("：") + m_list.GetText(col, 0));
    ImText1_0->setText(lotNo);
    ImNumber1[0]->setText(m_list.GetText(LotNo1, row));
    ImNumber1[1]->setText(m_list.GetText(LotNo2, row));
    // Visibility follows the row, while Disp enables the tab by the report style; the tab can be
    // clicked only when both allow it.
    MenuTab[kFactorTab]->setVisible(m_list.GetText(Kubun, row) != u"主");
}

void SI_13::MenuTabClick(int index) {
    if (index == kThisTab || index < 0 || index > 7)
        return;
    const int row = std::max(1, m_list.ActiveRow());
    // The title inputs hold the lot given to Disp until a cursor move replaces it. Only the factor
    // tab takes its lot from the grid, climbing from a child row to its 主 row.
    LotKey lot{0, QString(), ImText1_0->text(), Val(ImNumber1[0]->text()), Val(ImNumber1[1]->text())};
    if (index == kFactorTab && row <= m_list.MaxRows())
        lot = PriceListTabLot(m_list, row, index, municipality());
    MenuTab[size_t(index)]->setStyleSheet(QStringLiteral("color:#FF0000;border:none"));
    // Must be cleared before close(), whose closeEvent would otherwise bring back the menu besides
    // the screen just opened.
    m_returnToMenu = false;
    int rows = 0, current = 0;
    // The screen number counts from 1: tab 0 opens as 1, tab 7 as 8.
    OpenEvaluationScreen(qint16(index + 1), lot.lotNo, lot.lotNo1, lot.lotNo2, rows, current);
    close();
}

void SI_13::RunTool(const QString &toolId) {
    if (toolId == u"ID_戻る") {
        close();
    } else if (toolId == u"ID_標準表示") {
        FormFrame(this)->showMaximized();
    } else if (toolId == u"ID_印刷") {
        // The dialog prints this screen's list: it is handed over rather than guessed from the active window.
        ScreenOpenRequest request{QStringLiteral("SI_prn_04"), {QVariant::fromValue<QObject *>(this)}};
        // The check is repeated here, so a call by id opens nothing when the dialog is
        // unavailable, whatever the state of the action.
        if (ScreenAvailable(request.screen))
            OpenScreen(request);
    }
}

void SI_13::closeEvent(QCloseEvent *event) {
    // Also runs when a tab leads to another screen, so the sort choice is kept there too.
    SavePriceListSort(currentSort());
    UnloadClosingForm(this, event);
    if (m_returnToMenu)
        RunReturnToMenu(kFormName);
}

void RegisterSI_13() {
    RegisterFormFactory(SI_13::kFormName, [] { return new SI_13; });
}

} // namespace doza
