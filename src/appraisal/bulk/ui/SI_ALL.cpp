#include "appraisal/bulk/ui/SI_ALL.h"

#include "appraisal/bulk/BulkPrint.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTextCursor>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <vector>

#include "approach/ApproachScreen.h"
#include "common/IgnoringErrors.h"
#include "common/IniFiles.h"
#include "common/SettingsRecord.h"
#include "common/TitleInfo.h"
#include "controls/CachedScrollBar.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "controls/ToolBars.h"
#include "controls/Twips.h"
#include "controls/WindowPos.h"
#include "grid/GridTypes.h"
#include "grid/ui/ColumnFit.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/LotNavigation.h"
#include "platform/db/Database.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "reports/ui/PrinterOpt.h"
#include "settings/SettingsLoader.h"
#include "shell/ScreenSwitcher.h"
#include "shell/ui/MainMenu.h"
#include "controls/TextArea.h"

namespace doza {

namespace {

constexpr int kColTick = 1, kColNo = 2, kColNo1 = 3, kColNo2 = 4, kColParentNo = 13, kListCols = 15;
constexpr int kStandardPaneTwips = 1000;
constexpr int kUpperPanelTwips = 675;
constexpr int kLotRowsShown = 3;

const char *const kTabs[] = {"１.取引事例",     "２.収益還元法", "３.原価法",  "４.規(比)準", "５.標準価格・鑑定評価額",
                             "６.要因別格差率", "７.価格一覧表", "８.一括表示"};
constexpr int kFactorTab = 5, kThisTab = 7;

// The tools by ID; the ones neither on the bar nor in a menu are left out.
constexpr ToolDef kTools[] = {
    {"ID_前の宅地", "前の宅地"},
    {"ID_次の宅地", "次の宅地"},
    {"ID_印刷設定", "印刷設定"},
    {"ID_プリンターの設定", "プリンターの設定"},
    {"ID_印刷", "印刷"},
    {"ID_戻る", "戻る"},
    {"ID_全ON", "全ON"},
    {"ID_全OFF", "全OFF"},
    {"ID_地域格差補正", "地域格差補正"},
};

// The form the factory built last: closed, it is hidden and kept, so that the next open fills its cells again
// rather than building the screen and its grids anew.
QPointer<SI_ALL> &keptForm() {
    static QPointer<SI_ALL> form;
    return form;
}

BulkPrintCommand &printRun() {
    static BulkPrintCommand run;
    return run;
}

// The multi-line box given the text it holds is left as setPlainText would leave it (the cursor at the start,
// scrolled to the top), without laying its document out again.
void SetBoxText(QPlainTextEdit *box, const QString &text) {
    if (box->toPlainText() != text) {
        box->setPlainText(text);
        return;
    }
    // A cursor already at the start, with nothing selected, stays where the move would put it.
    const QTextCursor cursor = box->textCursor();
    if (cursor.position() != 0 || cursor.hasSelection())
        box->moveCursor(QTextCursor::Start);
    box->verticalScrollBar()->setValue(0);
    box->horizontalScrollBar()->setValue(0);
}

} // namespace

BulkPrintCommand SetBulkPrintCommand(BulkPrintCommand run) {
    BulkPrintCommand previous = std::move(printRun());
    printRun() = std::move(run);
    return previous;
}

const QString SI_ALL::kFormName = QStringLiteral("SI_ALL");

SI_ALL::SI_ALL(QWidget *parent) : QWidget(parent), m_panel(std::make_unique<BulkDisplay>()) {
    setObjectName(kFormName);
    setWindowTitle(U("一括表示"));
    m_lotList.SetMaxCols(kListCols);
    m_lotList.SetMaxRows(0);
    SetLotListCaptions(m_lotList);
    m_lotList.SetCellType(GridBlock(kColTick, -1), kCellTypeCheckBox);
    // Read-only; the tick column is toggled by the screen itself on a click.
    m_lotList.SetLock(GridBlock(1, -1, kListCols, -1), true);
    buildControls();
    RegisterLoadedForm(this, kFormName);
    // The settings as the menu loaded them.
    applySettings();
    standardHeight();
}

SI_ALL::~SI_ALL() = default;

SI_ALL *SI_ALL::NewOrKept() {
    SI_ALL *form = keptForm();
    if (form && !form->isVisible() && !form->parentWidget() && !LoadedForms().contains(form)) {
        form->startOver();
        return form;
    }
    form = new SI_ALL;
    keptForm() = form;
    return form;
}

void SI_ALL::startOver() {
    m_returnToMenu = true;
    m_closing = false;
    m_ownMove = 0;
    BulkPrintMode = 0;
    for (QPushButton *tab : MenuTab)
        tab->setStyleSheet(QString());
    CSMeter1->setRange(0, 100);
    CSMeter1->setValue(0);
    // The lot list empty as a new one, its ticks with it; every grid at its first cell, unselected, unscrolled.
    m_listing.Drop();
    ++m_opens;
    // The old rows' memory goes with the rest of the list, after the first lot is shown.
    m_lotList.DropRowsReleasingLater();
    m_lotList.SetActiveCell(1, 1);
    for (int g = 0; g < BulkDisplay::kGrids; ++g)
        m_panel->grid(g).SetActiveCell(1, 1);
    std::vector<SpreadWidget *> spreads{ssHyotaku};
    spreads.insert(spreads.end(), vaSpread2.begin(), vaSpread2.end());
    for (SpreadWidget *s : spreads) {
        s->clearSelection();
        s->horizontalScrollBar()->setValue(0);
        s->verticalScrollBar()->setValue(0);
    }
    SSScroll1->horizontalScrollBar()->setValue(0);
    SSScroll1->verticalScrollBar()->setValue(0);
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
}

void SI_ALL::buildControls() {
    auto *top = new QVBoxLayout(this);
    const ToolRun run = [this](const QString &id) { RunBulkToolCommand(id); };
    for (const ToolDef &t : kTools)
        m_tools[U(t.id)] = NewToolAction(this, t, run);
    auto *menuBar = new QMenuBar(this);
    QMenu *file = menuBar->addMenu(U("ﾌｧｲﾙ(&F)"));
    for (const char *id :
         {"ID_前の宅地", "ID_次の宅地", "", "ID_印刷設定", "ID_プリンターの設定", "", "ID_印刷", "", "ID_戻る"}) {
        if (*id == 0)
            file->addSeparator();
        else
            file->addAction(tool(U(id)));
    }
    QMenu *edit = menuBar->addMenu(U("編集(&E)"));
    edit->addAction(tool(U("ID_全ON")));
    edit->addAction(tool(U("ID_全OFF")));
    top->setMenuBar(menuBar);
    SSActiveToolBars1 = new QToolBar(this);
    SSActiveToolBars1->setObjectName(QStringLiteral("SSActiveToolBars1"));
    for (const char *id : {"ID_戻る", "ID_全ON", "ID_全OFF", "ID_印刷設定", "ID_印刷", "ID_地域格差補正"})
        SSActiveToolBars1->addAction(tool(U(id)));
    top->addWidget(SSActiveToolBars1);

    // Title area.
    auto *title = new QHBoxLayout;
    title->addWidget(new QLabel(U("主要標準宅地番号"), this));
    ImText1_0 = new QLineEdit(this);
    ImText1_0->setObjectName(QStringLiteral("ImText1_0"));
    title->addWidget(ImText1_0);
    for (int i = 0; i < 2; ++i) {
        ImNumber1[size_t(i)] = new QLineEdit(this);
        ImNumber1[size_t(i)]->setObjectName(QStringLiteral("ImNumber1_%1").arg(i));
        title->addWidget(ImNumber1[size_t(i)]);
        if (i == 0)
            title->addWidget(new QLabel(U("－"), this));
    }
    title->addWidget(new QLabel(U("用途"), this));
    Label5_1 = new QLabel(this);
    Label5_1->setObjectName(QStringLiteral("Label5_1"));
    title->addWidget(Label5_1);
    SSCommand1[7] = new QPushButton(U("地域格差補正"), this);
    SSCommand1[7]->setToolTip(U("地域格差を一覧で入力します。"));
    title->addWidget(SSCommand1[7]);
    title->addStretch(1);
    top->addLayout(title);

    // Tab strip MenuPanel.
    auto *tabs = new QHBoxLayout;
    for (int i = 0; i < 8; ++i) {
        MenuTab[size_t(i)] = new QPushButton(U(kTabs[i]), this);
        MenuTab[size_t(i)]->setObjectName(QStringLiteral("MenuTab_%1").arg(i));
        connect(MenuTab[size_t(i)], &QPushButton::clicked, this, [this, i] { MenuTabClick(i); });
        tabs->addWidget(MenuTab[size_t(i)]);
    }
    tabs->addStretch(1);
    top->addLayout(tabs);

    SSSplitter1 = new QSplitter(Qt::Vertical, this);
    SSSplitter1->setObjectName(QStringLiteral("SSSplitter1"));
    top->addWidget(SSSplitter1, 1);

    // Upper pane: the lot list and its buttons.
    SSPanel1_0 = new QWidget(SSSplitter1);
    SSPanel1_0->setObjectName(QStringLiteral("SSPanel1_0"));
    auto *upper = new QVBoxLayout(SSPanel1_0);
    upper->setContentsMargins(0, 0, 0, 0);
    auto *buttons = new QHBoxLayout;
    const char *const captions[] = {
        "先頭の宅地", "前の宅地", "次ぎの宅地", "最後の宅地", "幅を標準にする", "幅を広げて宅地一覧表示", "印刷"};
    for (int i = 0; i < 7; ++i) {
        SSCommand1[i] = new QPushButton(U(captions[i]), SSPanel1_0);
        buttons->addWidget(SSCommand1[i]);
    }
    CSMeter1 = new QProgressBar(SSPanel1_0);
    CSMeter1->setObjectName(QStringLiteral("CSMeter1"));
    CSMeter1->setValue(0);
    buttons->addWidget(CSMeter1, 1);
    upper->addLayout(buttons);
    for (auto &[i, b] : SSCommand1) {
        b->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        connect(b, &QPushButton::clicked, this, [this, i = i] { SSCommand1Click(i); });
    }
    ssHyotaku = new SpreadWidget(SSPanel1_0, &m_lotList);
    ssHyotaku->setObjectName(QStringLiteral("ssHyotaku"));
    // The long bars of the list, the grids and the panel are drawn again at every open as they were.
    UseCachedScrollBars(ssHyotaku, Qt::Horizontal);
    upper->addWidget(ssHyotaku, 1);
    // The list keeps its header, a few rows and its scroll bar in sight however the splitter is dragged.
    const int rows = ssHyotaku->horizontalHeader()->sizeHint().height() +
                     kLotRowsShown * ssHyotaku->verticalHeader()->defaultSectionSize() +
                     ssHyotaku->horizontalScrollBar()->sizeHint().height() + 2 * ssHyotaku->frameWidth();
    ssHyotaku->setMinimumHeight(std::max(TwipsToPixels(kStandardPaneTwips - 50), rows));
    connect(ssHyotaku, &SpreadWidget::Click, this, [this](int col, int row) { ToggleLotTick(col, row); });
    connect(&m_lotList, &GridModel::LeaveCell, this, [this](int, int row, int, int newRow, bool *) {
        // Only the user's moves switch the lot; the screen's own moves have loaded theirs already.
        if (newRow != row && newRow >= 1 && !m_closing && m_ownMove == 0)
            QTimer::singleShot(0, this, [this, newRow] {
                if (!m_closing && m_lotList.ActiveRow() == newRow)
                    ShowLotOfRow(newRow);
            });
    });

    // Lower pane: the display panel in its scroll container.
    SSScroll1 = new QScrollArea(SSSplitter1);
    SSScroll1->setObjectName(QStringLiteral("SSScroll1"));
    UseCachedScrollBars(SSScroll1, Qt::Horizontal | Qt::Vertical);
    SSScroll1->setWidgetResizable(true);
    SSPanel1_1 = buildPanel();
    SSScroll1->setWidget(SSPanel1_1);
    SSSplitter1->setStretchFactor(0, 0);
    SSSplitter1->setStretchFactor(1, 1);
    SSSplitter1->setCollapsible(0, false);
    connect(SSSplitter1, &QSplitter::splitterMoved, this, [this] {
        fitPanels();
        m_lotList.ShowCell(kColTick, std::max(1, m_lotList.ActiveRow()));
    });
}

QWidget *SI_ALL::buildPanel() {
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("SSPanel1_1"));
    auto *v = new QVBoxLayout(panel);
    const auto box = [&](const QString &name, int index, QWidget *parent) {
        auto *e = new QLineEdit(parent);
        e->setObjectName(QStringLiteral("%1_%2").arg(name).arg(index));
        e->setReadOnly(true);
        e->setFrame(false);
        fieldBoxes[QStringLiteral("%1(%2)").arg(name).arg(index)] = e;
        return e;
    };
    const auto grid = [&](int index, QWidget *parent) {
        auto *s = new SpreadWidget(parent, &m_panel->grid(index));
        s->setObjectName(QStringLiteral("vaSpread2_%1").arg(index));
        UseCachedScrollBars(s, Qt::Horizontal);
        vaSpread2[size_t(index)] = s;
        return s;
    };
    const auto section = [&](const char *caption) {
        auto *g = new QGroupBox(U(caption), panel);
        v->addWidget(g);
        return g;
    };

    // Register data.
    QGroupBox *reg = section("");
    auto *rg = new QGridLayout(reg);
    const char *const regTexts[] = {"評 価 員 名", "所在及び地番", "住居表示", "所有者名", "用途区分"};
    for (int i = 0; i < 5; ++i) {
        rg->addWidget(new QLabel(U(regTexts[i]), reg), i, 0);
        rg->addWidget(box(QStringLiteral("ImTxt02"), i, reg), i, 1);
    }
    const char *const regNums[] = {"地　積", "標準的画地の規模", "※対象地の規模"};
    for (int i = 0; i < 3; ++i) {
        rg->addWidget(new QLabel(U(regNums[i]), reg), i, 2);
        rg->addWidget(box(QStringLiteral("ImNum02"), i, reg), i, 3);
        rg->addWidget(new QLabel(U("㎡"), reg), i, 4);
    }

    // Prices.
    QGroupBox *prices = section("");
    auto *pv = new QVBoxLayout(prices);
    pv->addWidget(grid(BulkDisplay::kPrices, prices));
    auto *pr = new QHBoxLayout;
    pr->addWidget(new QLabel(U("個性率"), prices));
    pr->addWidget(box(QStringLiteral("ImNum12"), 0, prices));
    pr->addWidget(new QLabel(U("％"), prices));
    pr->addWidget(new QLabel(U("総額"), prices));
    pr->addWidget(box(QStringLiteral("ImNum09"), 0, prices));
    pr->addWidget(new QLabel(U("円"), prices));
    pr->addStretch(1);
    pv->addLayout(pr);

    // Sales comparison.
    QGroupBox *sales = section("取引事例比較法");
    auto *sv = new QVBoxLayout(sales);
    sv->addWidget(grid(BulkDisplay::kCases, sales));
    auto *sr = new QHBoxLayout;
    sr->addWidget(new QLabel(U("平均"), sales));
    sr->addWidget(box(QStringLiteral("ImNum05"), 0, sales));
    sr->addWidget(new QLabel(U("円/㎡"), sales));
    sr->addWidget(new QLabel(U("比準価格"), sales));
    sr->addWidget(box(QStringLiteral("ImNum05"), 1, sales));
    sr->addWidget(new QLabel(U("円/㎡"), sales));
    Label3_37 = new QLabel(U("重視abcd平均"), sales);
    Label3_37->setObjectName(QStringLiteral("Label3_37"));
    sr->addWidget(Label3_37);
    sr->addWidget(box(QStringLiteral("ImNum05"), 2, sales));
    sr->addWidget(new QLabel(U("円/㎡"), sales));
    sr->addStretch(1);
    sv->addLayout(sr);
    QGroupBox *standard = section("取引事例標準化補正内容");
    (new QVBoxLayout(standard))->addWidget(grid(BulkDisplay::kStandardization, standard));

    // Income.
    QGroupBox *income = section("収益還元法");
    auto *iv = new QVBoxLayout(income);
    auto *io = new QHBoxLayout;
    const char *const methods[] = {"直接法", "間接法", "算定不可能"};
    for (int i = 0; i < 3; ++i) {
        SSOpt1_06[size_t(i)] = new QRadioButton(U(methods[i]), income);
        SSOpt1_06[size_t(i)]->setObjectName(QStringLiteral("SSOpt1_06_%1").arg(i));
        SSOpt1_06[size_t(i)]->setAutoExclusive(false);
        SSOpt1_06[size_t(i)]->setAttribute(Qt::WA_TransparentForMouseEvents);
        SSOpt1_06[size_t(i)]->setFocusPolicy(Qt::NoFocus);
        io->addWidget(SSOpt1_06[size_t(i)]);
    }
    io->addStretch(1);
    iv->addLayout(io);
    for (int g : {BulkDisplay::kDirect, BulkDisplay::kFarmland, BulkDisplay::kIndirect})
        iv->addWidget(grid(g, income));

    // Cost.
    QGroupBox *cost = section("原価法");
    auto *cv = new QVBoxLayout(cost);
    auto *co = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        SSOpt1_07[size_t(i)] = new QRadioButton(U(methods[i]), cost);
        SSOpt1_07[size_t(i)]->setObjectName(QStringLiteral("SSOpt1_07_%1").arg(i));
        SSOpt1_07[size_t(i)]->setAutoExclusive(false);
        SSOpt1_07[size_t(i)]->setAttribute(Qt::WA_TransparentForMouseEvents);
        SSOpt1_07[size_t(i)]->setFocusPolicy(Qt::NoFocus);
        co->addWidget(SSOpt1_07[size_t(i)]);
    }
    ImTxt07_0 = NewTextArea(cost);
    ImTxt07_0->setObjectName(QStringLiteral("ImTxt07_0"));
    ImTxt07_0->setReadOnly(true);
    ImTxt07_0->setMaximumHeight(TwipsToPixels(600));
    co->addWidget(ImTxt07_0, 1);
    cv->addLayout(co);
    cv->addWidget(grid(BulkDisplay::kCost, cost));

    // Published points.
    QGroupBox *points = section("公示(基準)価格を規(比)準とした価格");
    auto *ptv = new QVBoxLayout(points);
    ptv->addWidget(grid(BulkDisplay::kPoints, points));
    ptv->addWidget(grid(BulkDisplay::kBreakdown, points));

    QGroupBox *indiv = section("個性率");
    (new QVBoxLayout(indiv))->addWidget(grid(BulkDisplay::kIndividuality, indiv));
    v->addStretch(1);

    for (SpreadWidget *s : vaSpread2) {
        WidenColumnsToContent(s);
        // The panel scrolls, not the grids: each is as high as its rows, its scroll bar included when shown.
        connect(s->horizontalScrollBar(), &QScrollBar::rangeChanged, s, [s] { FitSpreadHeightToRows(s); });
        FitSpreadHeightToRows(s);
    }
    return panel;
}

QAction *SI_ALL::tool(const QString &id) const {
    const auto it = m_tools.find(id);
    return it == m_tools.end() ? nullptr : it->second;
}

void SI_ALL::applySettings() {
    MenuTab[kFactorTab]->setEnabled(gtSettings().SummaryStyleNo != 3);
    const bool correction = !(gtSettings().SalesNoAreaList == 1 || gtSettings().SummaryStyleNo == 7);
    SSCommand1[7]->setVisible(correction);
    tool(U("ID_地域格差補正"))->setVisible(correction);
}

// --- opening ---

void SI_ALL::Disp(const QString &lotNo, double lotNo1, double lotNo2, int rowCount, int activeRow) {
    openLots(lotNo, lotNo1, lotNo2, rowCount, activeRow);
    syncPanel();
    if (MainWindow *main = FindMainWindow(); main && !parentWidget())
        main->mdiArea()->addSubWindow(this);
    FormFrame(this)->move(0, 0);
    FormFrame(this)->showMaximized();
    show();
}

// The lot list and the first lot read the tree, the register and the lot's files: their connections are kept
// until both are read, then closed before the screen is shown.
void SI_ALL::openLots(const QString &lotNo, double lotNo1, double lotNo2, int rowCount, int activeRow) {
    const DbKeepOpenScope keepFilesOpen;
    m_panel->SetTitleKey(QString(), 0, 0);
    standardHeight();
    // The tree is read and the row of the lot to show is listed; the rest of the list follows from the event
    // loop, once the lot is shown, or at once when anything needs the list.
    ++m_ownMove;
    ignoringErrors([&] { m_listing.Start(kFormName, m_lotList, rowCount, activeRow, lotNo, lotNo1, lotNo2); });
    --m_ownMove;
    QTimer::singleShot(0, this, [this, open = ++m_opens] {
        if (open == m_opens)
            finishOpening();
    });
    if (!m_listing.Pending())
        m_lotList.ReleaseDroppedRows();
    ignoringErrors([] { LoadSettingsUnlessCurrent(); });
    applySettings();
    SSCommand1[2]->setFocus();
    LotKey &key = m_panel->screen().screenKey;
    key.shikuNo = titleInfo().gdShikuNo;
    key.shiku = titleInfo().gszCityName;
    m_panel->ForgetLoadedRow();

    bool loading = false;
    if (!RTrimBlanks(lotNo).isEmpty() || lotNo1 != 0 || lotNo2 != 0) {
        m_panel->SetTitleKey(lotNo, lotNo1, lotNo2);
        loading = true;
    } else {
        QString no;
        double no1 = 0, no2 = 0;
        int moved = 0;
        // The tree just read tells whether a lot has the empty key; without one the first parent is the step.
        const bool keyNotInTree = m_listing.TreeHasLot(no, no1, no2) == false;
        ignoringErrors([&] { moved = MoveLotInTree(QStringLiteral("next"), kFormName, no, no1, no2, keyNotInTree); });
        if (moved == 1) {
            m_panel->SetTitleKey(no, no1, no2);
            loading = true;
        }
    }
    // A load clears the panel first (the panel was just told to forget its row); without one it is cleared here.
    // The cleared panel reaches the widgets with the lot: Disp syncs them once, before the screen is shown (a sync
    // of the cleared panel would restyle every option only to restyle it back). The correction grid's records,
    // which the panel does not show, are read from the event loop once the lot is shown.
    if (loading)
        m_panel->Load(m_lotList, m_lotList.ActiveRow(), true);
    if (!loading || m_panel->loadedRow() == 0)
        m_panel->Clear();
}

void SI_ALL::finishOpening() {
    m_panel->LoadPendingCorrection();
    if (!m_listing.Pending())
        return;
    ++m_ownMove;
    m_lotList.ReleaseDroppedRows();
    ignoringErrors([&] { m_listing.Finish(); });
    m_listing.Drop();
    --m_ownMove;
}

GridModel &SI_ALL::lotList() {
    finishOpening();
    return m_lotList;
}

bool SI_ALL::LoadLotRow(int row) {
    finishOpening();
    return loadRow(row);
}

bool SI_ALL::loadRow(int row) {
    const bool loaded = m_panel->Load(m_lotList, row);
    syncPanel();
    return loaded;
}

// Writes the panel's fields, options, captions and grid visibility into the widgets.
void SI_ALL::syncPanel() {
    const BulkDisplay &p = *m_panel;
    const CardBuffer &c = p.screen().controls;
    ImText1_0->setText(c.text(QStringLiteral("ImText1"), 0));
    for (int i = 0; i < 2; ++i)
        ImNumber1[size_t(i)]->setText(p.field(QStringLiteral("ImNumber1(%1)").arg(i)));
    Label5_1->setText(p.field(QStringLiteral("Label5(1)")));
    Label3_37->setText(p.field(QStringLiteral("Label3(37)")));
    for (auto &[name, e] : fieldBoxes)
        e->setText(p.field(name));
    SetBoxText(ImTxt07_0, p.field(QStringLiteral("ImTxt07(0)")));
    const auto options = [&](std::array<QRadioButton *, 3> &buttons, const QString &name) {
        for (int i = 0; i < 3; ++i) {
            buttons[size_t(i)]->setChecked(c.number(name, i) != 0);
            const QColor colour = c.colour({name, i}, CardBuffer::ColourRole::Value);
            const QString sheet = colour.isValid() ? QStringLiteral("color:%1").arg(colour.name()) : QString();
            // A style sheet set again restyles the button all the same: only a change is set.
            if (buttons[size_t(i)]->styleSheet() != sheet)
                buttons[size_t(i)]->setStyleSheet(sheet);
        }
    };
    options(SSOpt1_06, QStringLiteral("SSOpt1_06"));
    options(SSOpt1_07, QStringLiteral("SSOpt1_07"));
    for (int g = 0; g < BulkDisplay::kGrids; ++g) {
        vaSpread2[size_t(g)]->setVisible(c.visible({QStringLiteral("vaSpread2"), g}));
        // The panel scrolls: its columns grow to show the lot's values and their headings whole.
        WidenColumnsToContent(vaSpread2[size_t(g)]);
        FitSpreadHeightToRows(vaSpread2[size_t(g)]);
        vaSpread2[size_t(g)]->viewport()->update();
    }
}

// --- moving between lots ---

void SI_ALL::takeRowKeyIntoTitle(int row) {
    m_panel->SetTitleKey(m_lotList.GetText(kColNo, row), Val(m_lotList.GetText(kColNo1, row)),
                         Val(m_lotList.GetText(kColNo2, row)));
}

void SI_ALL::moveListCursor(int row) {
    ++m_ownMove;
    m_lotList.SetActiveCell(kColTick, row);
    --m_ownMove;
    m_lotList.ShowCell(kColTick, row);
}

void SI_ALL::ShowLotOfRow(int row) {
    finishOpening();
    if (row >= 1 && row <= m_lotList.MaxRows())
        takeRowKeyIntoTitle(row);
    LoadLotRow(row);
    if (row >= 1 && row <= m_lotList.MaxRows())
        moveListCursor(row);
}

void SI_ALL::ToggleLotTick(int col, int row) {
    finishOpening();
    if (col != kColTick || row < 1 || row > m_lotList.MaxRows())
        return;
    m_lotList.SetText(kColTick, row, m_lotList.GetText(kColTick, row) == u"1" ? U("0") : U("1"));
}

void SI_ALL::SSCommand1Click(int index) {
    finishOpening();
    const int row = m_lotList.ActiveRow();
    const int last = m_lotList.MaxRows();
    switch (index) {
    case 0:
        if (row == 1) {
            MsgBox(U("先頭の宅地です。"), vbInformation | vbOKOnly);
            return;
        }
        if (last < 1)
            return;
        takeRowKeyIntoTitle(1);
        LoadLotRow(1);
        moveListCursor(1);
        break;
    case 1:
        RunBulkToolCommand(U("ID_前の宅地"));
        break;
    case 2:
        RunBulkToolCommand(U("ID_次の宅地"));
        break;
    case 3:
        if (row == last) {
            MsgBox(U("最後の宅地です。"), vbInformation | vbOKOnly);
            return;
        }
        if (last < 1)
            return;
        moveListCursor(last);
        takeRowKeyIntoTitle(last);
        LoadLotRow(last);
        break;
    case 4:
        standardHeight();
        break;
    case 5:
        enlargedHeight();
        break;
    case 6:
        BulkPrintMode = 1;
        print();
        break;
    case 7:
        openCorrection();
        break;
    default:
        break;
    }
}

void SI_ALL::RunBulkToolCommand(const QString &id) {
    finishOpening();
    const int row = m_lotList.ActiveRow();
    if (id == u"ID_戻る") {
        close();
    } else if (id == u"ID_前の宅地") {
        if (row <= 1)
            MsgBox(U("最初のデータです。"), vbInformation | vbOKOnly);
        else
            ShowLotOfRow(row - 1);
    } else if (id == u"ID_次の宅地") {
        if (row >= m_lotList.MaxRows())
            MsgBox(U("最後のデータです。"), vbInformation | vbOKOnly);
        else
            ShowLotOfRow(row + 1);
    } else if (id == u"ID_全ON" || id == u"ID_全OFF") {
        if (m_lotList.MaxRows() >= 1)
            m_lotList.SetText(GridBlock(kColTick, 1, kColTick, m_lotList.MaxRows()),
                              id == u"ID_全ON" ? U("1") : U("0"));
    } else if (id == u"ID_印刷設定") {
        auto *dialog = new PrinterOpt(this);
        ignoringErrors([&] { dialog->Disp(kFormName); });
        delete dialog;
    } else if (id == u"ID_印刷") {
        BulkPrintMode = 1;
        print();
    } else if (id == u"ID_地域格差補正") {
        openCorrection();
    } else if (id == u"ID_プリンターの設定") {
        ignoringErrors([&] { ShowPrinterDialog(this); });
    }
}

void SI_ALL::print() {
    if (printRun()) {
        printRun()(*this);
        return;
    }
    BulkPrintRun run;
    run.rowCount = m_lotList.MaxRows();
    run.activeRow = m_panel->loadedRow();
    run.ticked = [this](int row) { return m_lotList.GetText(1, row) == u"1"; };
    run.rowKey = [this](int row) {
        return BulkLotKey{RTrimBlanks(m_lotList.GetText(2, row)), Val(m_lotList.GetText(3, row)),
                          Val(m_lotList.GetText(4, row))};
    };
    run.loadRow = [this](int row) { LoadLotRow(row); };
    run.view = m_panel.get();
    run.meter = [this](int value, int maximum) {
        CSMeter1->setMaximum(maximum);
        CSMeter1->setValue(value);
        CSMeter1->show();
    };
    run.repaint = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
    run.printMode = &BulkPrintMode;
    PRN_MAIN(run);
}

void SI_ALL::openCorrection() {
    if (!ScreenAvailable(QStringLiteral("SI_HOSEI")))
        return;
    const int row = m_lotList.ActiveRow();
    const bool isParent =
        row < 1 || row > m_lotList.MaxRows() || RTrimBlanks(m_lotList.GetText(kColParentNo, row)).isEmpty();
    ScreenOpenRequest request{QStringLiteral("SI_HOSEI"), {QVariant::fromValue<QObject *>(this), 0, isParent}};
    // The correction screen lays out the shared grid its own way.
    m_panel->ForgetCorrectionLayout();
    OpenScreen(request);
}

void SI_ALL::MenuTabClick(int index) {
    finishOpening();
    if (index < 0 || index > 7)
        return;
    const LotKey key = m_panel->screen().KeyFromBoxes();
    if (index == kThisTab) {
        standardHeight();
        return;
    }
    MenuTab[size_t(index)]->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0); border: none;"));
    repaint();
    m_returnToMenu = false;
    int rowCount = m_lotList.MaxRows();
    int activeRow = m_lotList.ActiveRow();
    if (IsMenuCacheOff())
        HandOverLotGrid(m_lotList);
    close();
    OpenEvaluationScreen(qint16(index + 1), key.lotNo, key.lotNo1, key.lotNo2, rowCount, activeRow);
}

// --- layout ---

void SI_ALL::standardHeight() {
    // The standard height is the lot list's; the buttons above it come on top.
    const int pane = std::max(TwipsToPixels(kStandardPaneTwips), SSPanel1_0->minimumSizeHint().height());
    const int total = std::max(SSSplitter1->height(), pane + 1);
    SSSplitter1->setSizes({pane, total - pane});
    fitPanels();
    m_lotList.ShowCell(kColTick, std::max(1, m_lotList.ActiveRow()));
}

void SI_ALL::enlargedHeight() {
    const int pane = int(height() / 1.5);
    SSSplitter1->setSizes({pane, std::max(0, SSSplitter1->height() - pane)});
    fitPanels();
}

void SI_ALL::fitPanels() {
    // The farmland grid stands where the direct-method grid stands; the layout keeps them one above the other,
    // and only one of them is ever shown.
    SSPanel1_0->setMinimumHeight(std::min(TwipsToPixels(kUpperPanelTwips), SSSplitter1->sizes().value(0)));
}

void SI_ALL::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    fitPanels();
}

// --- closing ---

void SI_ALL::closeEvent(QCloseEvent *event) {
    if (m_closing) {
        event->accept();
        return;
    }
    m_closing = true;
    m_panel->LoadPendingCorrection();
    m_listing.Drop();
    m_lotList.ReleaseDroppedRows();
    ++m_opens;
    ignoringErrors([&] { SaveSplitterWidth(this, SSSplitter1, 2, 0, kFormName); });
    approachContext().giApproachClosed = 1;
    if (QWidget *hosei = FindLoadedForm(QStringLiteral("SI_HOSEI")))
        UnloadFormSafe(hosei);
    const bool toMenu = m_returnToMenu;
    // The kept form leaves its window frame, which goes, and only hides.
    QWidget *frame = FormFrame(this);
    if (keptForm() == this) {
        setAttribute(Qt::WA_DeleteOnClose, false);
        if (frame != this)
            setParent(nullptr);
    }
    UnloadFormByHwnd(this);
    event->accept();
    if (frame != this)
        frame->close();
    if (toMenu)
        ignoringErrors([] { ShowMainMenu(); });
}

void RegisterSI_ALL() {
    RegisterFormFactory(SI_ALL::kFormName, [] { return SI_ALL::NewOrKept(); });
}

} // namespace doza
