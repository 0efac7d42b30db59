/*
 * Shows a parent lot and its children as a header grid above a factor grid, with a price list on a
 * second tab, all backed by the one record m_rec. The grids are built on models inside that
 * record, while the key boxes are copied in by toRecord and out by fromRecord. Activate runs once
 * after the first show and picks the starting lot; ShowLot then loads whatever key the boxes hold.
 * Closing saves and returns to the main menu, unless leave() has cleared the flag because another
 * screen takes over.
 */
#include "determination/ui/SI_14.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "shell/ScreenSwitcher.h"
#include "shell/ui/MainMenu.h"
#include "approach/ApproachScreen.h"
#include "approach/CorrectionGrid.h"
#include "common/Context.h"
#include "common/Paths.h"
#include "common/TitleInfo.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "controls/Twips.h"
#include "determination/TableDisplay.h"
#include "determination/ui/LotKeyFocus.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/LotKey.h"
#include "lots/LotNavigation.h"
#include "lots/LotOrder.h"
#include "platform/db/Database.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "settings/SettingsLoader.h"
#include "common/SettingsRecord.h"
#include "storage/FactorDifferenceDbs.h"

namespace doza {

namespace {

// Used as object name, registration name and ScreenKeys key, so these have to stay the same
// string.
const QString kFormName = QStringLiteral("SI_14");

struct MenuTool : ToolDef {
    int menu; // 0 ﾌｧｲﾙ, 1 編集, 2 表示, 3 格差
    // Also offered in the right-click menu. The same QAction serves menu, toolbar and pop-up, so
    // its enabled and checked states agree everywhere.
    bool popup;
};
// The menu number indexes the menus array in buildTools and must stay within 0 to 3. The ID
// becomes the action's key in tools and selects the branch in ToolCommand.
constexpr MenuTool kTools[] = {
    {"ID_戻る", "戻る", 0, false},
    {"ID_保存", "保存", 0, false},
    {"ID_印刷", "印刷", 0, false},
    {"ID_比準表表示", "比準表表示", 3, true},
    {"ID_一括格差クリア", "一括格差クリア", 3, true},
    {"ID_比準表再計算", "一括比準表再計算", 3, true},
    {"ID_比準表格差複写", "一括比準格差複写", 3, true},
    {"ID_未入力行を非表示", "未入力行を非表示", 2, true},
};
// Tools that open another screen work only when that screen is part of the program.
QString ToolScreen(const QString &id) {
    if (id == u"ID_印刷")
        return QStringLiteral("SI_prn_01");
    // An empty name means the tool needs no other screen, and buildTools leaves it enabled.
    return QString();
}

// Position carries meaning: MenuTabClick treats index 5 as this screen and opens the others as
// index + 1, so reordering the captions alone would open the wrong screens.
constexpr const char16_t *kMenuTabs[] = {
    u"１.取引事例",     u"２.収益還元法", u"３.原価法",  u"４.規(比)準", u"５.標準価格・鑑定評価額",
    u"６.要因別格差率", u"７.価格一覧表", u"８.一括表示"};

// QColor::name() gives the #rrggbb form that style sheets accept: QColor(239, 181, 22) becomes
// #efb516.
void Paint(QPushButton *b, const QColor &back, const QColor &fore, bool bold) {
    b->setStyleSheet(QStringLiteral("background-color:%1;color:%2;font-weight:%3")
                         .arg(back.name(), fore.name(), bold ? QStringLiteral("bold") : QStringLiteral("normal")));
}

} // namespace

// The controls must exist before fromRecord fills them. Only the lot key is set here; reading the
// lot waits for Activate, when the form is on screen.
SI_14::SI_14(QWidget *parent) : QWidget(parent) {
    setObjectName(kFormName);
    setWindowTitle(U(u"親子格差"));
    buildControls();
    RegisterLoadedForm(this, kFormName);

    // Loading the form.
    const QString path14 = LotFilePath(QStringLiteral("SI_14.MDB"));
    // Creates the lot's database only when a work folder is set and the file is absent, so
    // existing data is never overwritten here.
    if (!LotWorkFolder().isEmpty() && !FileExists(path14)) {
        try {
            Database created;
            CreateDb_SI_14(workFile().glFileNo, path14, created);
        } catch (const std::exception &) {
            // the save reports a file it cannot make
        }
    }
    // A failed settings load does not stop the form from opening.
    try {
        LoadSettings();
    } catch (const std::exception &) {
    }
    // A key that was not supplied reads as an empty string or 0. With all three blank, Activate
    // looks for a previous lot instead.
    const QVariantMap &k = ScreenKeys(kFormName);
    m_rec.SetKeyInputs(k.value(QStringLiteral("標準宅地番号")).toString(),
                       k.value(QStringLiteral("標準宅地番号１")).toDouble(),
                       k.value(QStringLiteral("標準宅地番号２")).toDouble());
    const bool determined = PricesOnDetermination();
    cmdKakaku->setVisible(determined);
    lblMsg->setVisible(determined);
    fromRecord();
    m_saveOnClose = true;
}

SI_14::~SI_14() = default;

void SI_14::buildControls() {
    auto *top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    // Needs the layout created above, because it attaches the menu bar and toolbar through
    // layout().
    buildTools();

    // Lot menu tabs.
    auto *menuRow = new QHBoxLayout;
    for (int i = 0; i < 8; ++i) {
        MenuTab[size_t(i)] = new QPushButton(U(kMenuTabs[i]), this);
        MenuTab[size_t(i)]->setFlat(true);
        connect(MenuTab[size_t(i)], &QPushButton::clicked, this, [this, i] { MenuTabClick(i); });
        menuRow->addWidget(MenuTab[size_t(i)]);
    }
    // Tab 5 hides on some lots: the tabs after it stay where they are.
    KeepPlaceWhenHidden(MenuTab[5]);
    menuRow->addStretch();
    top->addLayout(menuRow);
    top->addWidget(buildKeyRow());

    // Tab buttons.
    auto *tabRow = new QHBoxLayout;
    const char16_t *tabs[] = {u"親子格差", u"標準地価格一覧"};
    for (int i = 0; i < 2; ++i) {
        SSCommand1[size_t(i)] = new QPushButton(U(tabs[i]), this);
        connect(SSCommand1[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand1Click(i); });
        tabRow->addWidget(SSCommand1[size_t(i)]);
    }
    tabRow->addStretch();
    top->addLayout(tabRow);

    // Tab 0: the lot header grid above the factor grid.
    SSPanel1[0] = new QWidget(this);
    auto *p0 = new QVBoxLayout(SSPanel1[0]);
    // The grid works on the model inside m_rec, which is why toRecord and fromRecord deal with the
    // key boxes and labels but not with grid cells.
    vaSpread3 = new SpreadWidget(SSPanel1[0], &m_rec.header);
    vaSpread3->setObjectName(QStringLiteral("vaSpread3"));
    vaSpread3->setMaximumHeight(260);
    vaSpread2 = new SpreadWidget(SSPanel1[0], &m_rec.factors);
    vaSpread2->setObjectName(QStringLiteral("vaSpread2"));
    p0->addWidget(vaSpread3);
    p0->addWidget(vaSpread2, 1);
    top->addWidget(SSPanel1[0], 1);

    // Tab 1: the price list.
    SSPanel1[1] = new QWidget(this);
    auto *p1 = new QVBoxLayout(SSPanel1[1]);
    auto *captionRow = new QHBoxLayout;
    captionRow->addWidget(new QLabel(U(u"(上段)評価格 (中段)メモ価格　(下段)比準表価格"), SSPanel1[1]));
    cmdKakaku = new QPushButton(U(u"本評価へ価格を転送"), SSPanel1[1]);
    connect(cmdKakaku, &QPushButton::clicked, this, &SI_14::CmdKakakuClick);
    captionRow->addWidget(cmdKakaku);
    lblMsg = new QLabel(U(u"親子格差モードでは、本評価にて標準価格・鑑定評価額を入力してください。"), SSPanel1[1]);
    captionRow->addWidget(lblMsg);
    captionRow->addStretch();
    p1->addLayout(captionRow);
    vaSpread1 = new SpreadWidget(SSPanel1[1], &m_rec.prices);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    p1->addWidget(vaSpread1, 1);
    top->addWidget(SSPanel1[1], 1);
    SSPanel1[1]->hide();

    // The pick list is in no layout: it floats over the form, and showPickList sets its position
    // each time.
    List1 = new QListWidget(this);
    List1->setStyleSheet(QStringLiteral("background-color:#008080;color:white"));
    List1->hide();
    connect(List1, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { PickListDblClick(item->text()); });

    // Grid events.
    connect(&m_rec.factors, &GridModel::Change, this, [this](int c, int r) { SI_14_FactorCellChanged(m_rec, c, r); });
    // Only buttons in row 1 of the factor grid act; clicks in other rows are dropped here.
    connect(&m_rec.factors, &GridModel::ButtonClicked, this, [this](int c, int r, int) {
        if (r == 1)
            SI_14_FactorButton(m_rec, c);
    });
    connect(&m_rec.header, &GridModel::Change, this, [this](int c, int r) { SI_14_HeaderCellChanged(m_rec, c, r); });
    connect(&m_rec.header, &GridModel::ButtonClicked, this, [this](int c, int r, int) { headerButton(c, r); });
    connect(vaSpread2, &SpreadWidget::RightClick, this, [this](int, int, const QPoint &pos) { popup->popup(pos); });
    for (SpreadWidget *w : {vaSpread1, vaSpread2, vaSpread3})
        w->installEventFilter(this);
    // The two grids scroll together: factor column L stands under header column L + 5.
    m_rec.factors.SetColsFrozen(3);
    // Eight frozen columns against three in the factor grid keeps the same distance of 5: the
    // first scrolling columns are header 9 and factor 4. A change to one count needs the other,
    // and the shifts below, changed too.
    m_rec.header.SetColsFrozen(8);
    connect(vaSpread2->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { followScroll(vaSpread2, vaSpread3, 5); });
    connect(vaSpread3->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { followScroll(vaSpread3, vaSpread2, -5); });
    // Differences, rates and prices are typed into the grids: the input method is off in each of them.
    for (SpreadWidget *w : {vaSpread1, vaSpread2, vaSpread3})
        KeepInputMethodOffWithin(w);
    // Comes last because it hides the pick list and both panels before showing tab 0, so all of
    // them must already exist.
    SSCommand1Click(0);
}

QWidget *SI_14::buildKeyRow() {
    auto *row = new QWidget(this);
    auto *h = new QHBoxLayout(row);
    h->addWidget(new QLabel(U(u"主要標準宅地番号"), row));
    for (int i = 0; i < 2; ++i) {
        ImText1[size_t(i)] = new QLineEdit(row);
        ImText1[size_t(i)]->setObjectName(QStringLiteral("ImText1_%1").arg(i));
        connect(ImText1[size_t(i)], &QLineEdit::returnPressed, this, [this, i] { KeyEnter(i); });
    }
    for (int i = 0; i < 3; ++i) {
        ImNumber1[size_t(i)] = new QLineEdit(row);
        ImNumber1[size_t(i)]->setObjectName(QStringLiteral("ImNumber1_%1").arg(i));
        ImNumber1[size_t(i)]->setMaximumWidth(70);
        // Enter in a number box only moves the focus on; in a text box it goes to KeyEnter, which
        // may also load the lot.
        connect(ImNumber1[size_t(i)], &QLineEdit::returnPressed, this,
                [this, i] { SI_SetFocus(QStringLiteral("ImNumber1"), i, Qt::Key_Return); });
    }
    // Watched for focus: entering this box opens the pick list through eventFilter.
    ImText1[0]->installEventFilter(this);
    // The second text box and third number box stay hidden and outside the layout. They carry the
    // use district and its number, filled by fromRecord, and KeyEnter tests the district before it
    // loads.
    ImText1[1]->hide();
    ImNumber1[2]->hide();
    h->addWidget(ImText1[0]);
    h->addWidget(ImNumber1[0]);
    h->addWidget(new QLabel(U(u"－"), row));
    h->addWidget(ImNumber1[1]);
    const char16_t *pics[] = {u"呼出", u"◀", u"▶"};
    for (int i = 0; i < 3; ++i) {
        CSCmdBtn1[size_t(i)] = new QPushButton(U(pics[i]), row);
        connect(CSCmdBtn1[size_t(i)], &QPushButton::clicked, this, [this, i] { CSCmdBtn1Click(i); });
        h->addWidget(CSCmdBtn1[size_t(i)]);
    }
    h->addWidget(new QLabel(U(u"比準表名："), row));
    Label2[0] = new QLabel(row);
    h->addWidget(Label2[0]);
    h->addWidget(new QLabel(U(u"用途："), row));
    Label2[1] = new QLabel(row);
    h->addWidget(Label2[1]);
    h->addStretch();
    SSCmd = new QPushButton(U(u"標準宅地調書へ"), row);
    connect(SSCmd, &QPushButton::clicked, this, &SI_14::SSCmdClick);
    h->addWidget(SSCmd);
    return row;
}

void SI_14::buildTools() {
    auto *bar = new QMenuBar(this);
    QMenu *menus[] = {bar->addMenu(U(u"ﾌｧｲﾙ(&F)")), bar->addMenu(U(u"編集(&E)")), bar->addMenu(U(u"表示(&H)")),
                      bar->addMenu(U(u"格差(&K)"))};
    auto *toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("ToolBar1"));
    popup = new QMenu(this);
    popup->setObjectName(U(u"ID_ポップアップ"));
    for (const MenuTool &t : kTools) {
        QAction *a = NewToolAction(this, t, [this](const QString &id) { ToolCommand(id); });
        const QString id = a->objectName();
        a->setCheckable(id == u"ID_未入力行を非表示");
        const QString screen = ToolScreen(id);
        // A tool tied to another screen is greyed out if that screen is unavailable; the rest are
        // enabled.
        a->setEnabled(screen.isEmpty() || ScreenAvailable(screen));
        menus[t.menu]->addAction(a);
        toolBar->addAction(a);
        if (t.popup)
            popup->addAction(a);
        tools[id] = a;
    }
    layout()->setMenuBar(bar);
    // The cast relies on buildControls having installed a QVBoxLayout; a different layout type
    // there would make it invalid.
    static_cast<QVBoxLayout *>(layout())->addWidget(toolBar);
}

// Takes just the three visible key boxes. The use district flows only from record to box, so
// editing the hidden boxes would change nothing in the record.
void SI_14::toRecord() {
    m_rec.SetKeyInputs(ImText1[0]->text(), Val(ImNumber1[0]->text()), Val(ImNumber1[1]->text()));
}

// A branch number of 0 is shown as an empty box, which Val turns back into 0 in toRecord, so the
// round trip keeps the key.
void SI_14::fromRecord() {
    ImText1[0]->setText(m_rec.lotNo());
    ImText1[1]->setText(m_rec.useDistrict());
    ImNumber1[0]->setText(m_rec.lotNo1() == 0 ? QString() : CStr(m_rec.lotNo1()));
    ImNumber1[1]->setText(m_rec.lotNo2() == 0 ? QString() : CStr(m_rec.lotNo2()));
    ImNumber1[2]->setText(CStr(m_rec.useDistrictNo()));
    Label2[0]->setText(m_rec.controls.text(QStringLiteral("Label2"), 0));
    Label2[1]->setText(m_rec.controls.text(QStringLiteral("Label2"), 1));
}

void SI_14::Disp() {
    if (!isVisible())
        show();
}

void SI_14::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    // Ignored until Activate has begun, since Activate loads the table name itself.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_shownOnce) {
        // A screen opened from here may have taken another lot's table; the lookups here use this lot's.
        const TitleInfo &t = titleInfo();
        LoadStyleName(t.gdShikuNo, t.gszCityName, m_rec.lotNo(), m_rec.lotNo1(), m_rec.lotNo2());
        Label2[0]->setText(gtSettings().AdoptedTableName);
    }
}

void SI_14::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // Queued so that the show finishes first; Activate may raise a message box or load a lot,
    // which should not happen inside the show event.
    if (!m_shownOnce)
        QMetaObject::invokeMethod(this, &SI_14::Activate, Qt::QueuedConnection);
}

void SI_14::Activate() {
    if (m_shownOnce || m_closing)
        return;
    // Shown twice before this ran, the second call comes while the box below stands: it does nothing.
    m_shownOnce = true;
    const LotKey key = m_rec.BlockKey(kParentBlock);
    LoadStyleName(key.shikuNo, key.shiku, m_rec.lotNo(), m_rec.lotNo1(), m_rec.lotNo2());
    if (!FileExists(LotTreeDbPath())) {
        // The message box runs its own event loop, in which the form can be deleted; the guarded
        // pointer turns null then, and close() is skipped.
        const QPointer<SI_14> self(this);
        MsgBox(U(u"先に親子設定を入力して下さい！"), vbCritical);
        // Closed as by the user: back to the main menu (no lot is loaded, so the save writes nothing).
        if (self)
            close();
        return;
    }
    // Any non-blank part of the key counts as a chosen lot. Otherwise the search for a previous
    // lot supplies one, and when it does not return 1 the form stays without a lot.
    if (!Trim(m_rec.lotNo()).isEmpty() || m_rec.lotNo1() != 0 || m_rec.lotNo2() != 0) {
        ShowLot();
    } else if (SI_14_next_prev(m_rec, QStringLiteral("prev")) == 1) {
        // Must precede ShowLot, which starts by reading the boxes: without it the old box contents
        // would overwrite the key just found.
        fromRecord();
        ShowLot();
    }
    Spread_HideEmptyRows(m_rec.factors, m_rec.hideEmptyRows);
    SSCommand1Click(0);
    Label2[0]->setText(gtSettings().AdoptedTableName);
}

// Loads the lot named in the key boxes, not the one in the record, so a caller that has changed
// the record's key calls fromRecord first.
void SI_14::ShowLot() {
    toRecord();
    Load_SI_14(m_rec);
    // The labels are set in the record after the load, because fromRecord copies them from there
    // to the screen.
    m_rec.controls.setText(QStringLiteral("Label2"), 1, m_rec.useDistrict());
    m_rec.controls.setText(QStringLiteral("Label2"), 0, gtSettings().AdoptedTableName);
    fromRecord();
    Spread_HideEmptyRows(m_rec.factors, m_rec.hideEmptyRows);
    const ParentChildTab tab = ShowParentChildTab(kFormName, m_rec.lotNo(), m_rec.lotNo1(), m_rec.lotNo2());
    // With leaveAlone set, the tab keeps its present visibility and caption. Otherwise the caption
    // changes only for a visible tab.
    if (!tab.leaveAlone) {
        MenuTab[5]->setVisible(tab.visible);
        if (tab.visible)
            MenuTab[5]->setText(tab.caption);
    }
}

bool SI_14::Save() {
    return SI_14_SAVE(m_rec);
}

namespace {

// Pixel width taken by the frozen columns, which is where the scrolling part starts. Hidden
// columns add nothing: frozen widths 60, 80 (hidden) and 40 give 100. The second bound covers a
// model with fewer columns than the frozen count.
int FrozenWidth(const SpreadWidget *w) {
    int width = 0;
    for (int c = 0; c < w->grid()->ColsFrozen() && c < w->model()->columnCount(); ++c)
        if (!w->isColumnHidden(c))
            width += w->columnWidth(c);
    return width;
}

} // namespace

// First scrolling column in view, counted from 1 as in the grid model, while the Qt view counts
// from 0. With three frozen columns and no scrolling, view column 3 gives 4. Returns -1 when no
// column lies at that position.
int SI_14::LeftCol(const SpreadWidget *w) {
    const int c = w->columnAt(FrozenWidth(w));
    return c < 0 ? -1 : c + 1;
}

void SI_14::SetLeftCol(SpreadWidget *w, int col) {
    if (col < 1 || col > w->model()->columnCount())
        return;
    QScrollBar *bar = w->horizontalScrollBar();
    // columnViewportPosition already includes the current scroll, so only the remaining distance
    // is added: bar at 100, column at 350 and frozen width 200 give 250. The scroll bar clamps a
    // value beyond its range.
    bar->setValue(bar->value() + w->columnViewportPosition(col - 1) - FrozenWidth(w));
}

// Moving the second grid fires its own valueChanged, which calls back here with the roles swapped;
// m_scrolling stops that echo. Factor column 4 moves the header to 9, and header column 9 moves
// the factors to 4.
void SI_14::followScroll(SpreadWidget *from, SpreadWidget *to, int shift) {
    if (m_scrolling)
        return;
    m_scrolling = true;
    const int left = LeftCol(from);
    if (left > 0)
        SetLeftCol(to, left + shift);
    m_scrolling = false;
}

void SI_14::hidePickList() {
    List1->hide();
}

void SI_14::showPickList() {
    hidePickList();
    // PickListDblClick acts only on kind 0, so the kind is set before the list is shown.
    m_listKind = 0;
    m_master = mst_name(0);
    List1->clear();
    List1->addItems(ParentPickList());
    // The position is mapped from the text box to the form, since the list is the form's child,
    // and lies 300 twips (20 pixels at 96 dpi) below the box.
    const QPoint at = ImText1[0]->mapTo(this, QPoint(0, ImText1[0]->height() + TwipsToPixels(300)));
    List1->setGeometry(at.x(), at.y(), TwipsToPixels(4365), TwipsToPixels(2790));
    List1->raise();
    List1->show();
}

// Saves the current lot before the key changes, as the record then still holds that lot's key and
// data. An item that cannot be parsed leaves the lot shown and the list open.
void SI_14::PickListDblClick(const QString &item) {
    if (m_listKind != 0)
        return;
    Save();
    QString no;
    double no1 = 0, no2 = 0;
    if (!ParsePickItem(item, no, no1, no2))
        return;
    m_rec.SetKeyInputs(no, no1, no2);
    fromRecord();
    ShowLot();
    vaSpread3->setFocus();
    hidePickList();
}

// Loads only when both the lot number and the hidden use district have text; the focus moves on
// from the first box either way.
void SI_14::KeyEnter(int textIndex) {
    if (!ImText1[0]->text().isEmpty() && !ImText1[1]->text().isEmpty())
        ShowLot();
    if (textIndex == 0)
        SI_SetFocus(QStringLiteral("ImText1"), 0, Qt::Key_Return);
}

void SI_14::SI_SetFocus(const QString &control, int index, int) {
    MoveKeyFocus(control, index, ImText1, ImNumber1, [this] {
        // The header grid sits on tab 0, and a widget on a hidden panel cannot take the focus, so
        // the tab is brought forward first.
        SSCommand1Click(0);
        vaSpread3->setFocus();
    });
}

// An index other than 0, 2 or 102 yields an empty path.
QString SI_14::mst_name(int index) const {
    if (index == 0)
        return LotTreeDbPath();
    if (index == 2)
        return LotFilePath(QStringLiteral("SI_YOU_1.MDB"));
    if (index == 102)
        return LotMasterPath(2);
    return QString();
}

QVariant SI_14::SI_ListInNo(int) const {
    return QVariant();
}

// Both panels are hidden before one is shown, so exactly one is visible. The index goes straight
// into the arrays and must be 0 or 1.
void SI_14::SSCommand1Click(int index) {
    hidePickList();
    for (int i = 0; i < 2; ++i) {
        Paint(SSCommand1[size_t(i)], QColor(224, 224, 224), Qt::black, false);
        SSPanel1[size_t(i)]->hide();
    }
    Paint(SSCommand1[size_t(index)], QColor(239, 181, 22), QColor(48, 2, 3), true);
    SSPanel1[size_t(index)]->show();
    m_tab = index;
}

// Closes without saving and without the main menu, so callers save and open the next screen
// beforehand.
void SI_14::leave() {
    m_saveOnClose = false;
    close();
}

void SI_14::MenuTabClick(int index) {
    // Index 5 is this screen itself: it only returns to the first tab, with no save and no close.
    if (index == 5) {
        SSCommand1Click(0);
        return;
    }
    MenuTab[size_t(index)]->setStyleSheet(QStringLiteral("color:#C00000;border:none"));
    hidePickList();
    toRecord();
    Save();
    int rows = 0, row = 0;
    // Evaluation screens are numbered from 1, so tab 0 opens number 1 and tab 7 opens number 8.
    OpenEvaluationScreen(qint16(index + 1), RTrimBlanks(m_rec.lotNo()), m_rec.lotNo1(), m_rec.lotNo2(), rows, row);
    leave();
}

void SI_14::SSCmdClick() {
    toRecord();
    Save();
    const QString no = m_rec.lotNo();
    const double no1 = m_rec.lotNo1(), no2 = m_rec.lotNo2();
    // The register takes this form as its caller while it opens (and may run pending events, which would
    // delete a closed form), so it opens before this one closes.
    if (ScreenAvailable(QStringLiteral("SI_02")))
        OpenScreen({QStringLiteral("SI_02"), {QVariant::fromValue<QObject *>(this), no, no1, no2, 0, 0}});
    leave();
}

// Saves first in every case, since both the dialog and the arrows can change the lot. Index 0
// opens the call dialog, 1 goes to the previous lot and 2 to the next; the lot stays when the
// search does not return 1.
void SI_14::CSCmdBtn1Click(int index) {
    hidePickList();
    toRecord();
    Save();
    if (index == 0) {
        // Set before the dialog opens, so that it can find this form as its caller, and cleared
        // again once OpenScreen returns.
        goDialogCaller() = this;
        if (ScreenAvailable(QStringLiteral("SI_00"))) {
            ScreenOpenRequest r{QStringLiteral("SI_00")};
            r.modal = true;
            OpenScreen(r);
        }
        goDialogCaller() = nullptr;
        return;
    }
    m_rec.SetKeyInputs(RTrimBlanks(m_rec.lotNo()), m_rec.lotNo1(), m_rec.lotNo2());
    if (SI_14_next_prev(m_rec, index == 1 ? QStringLiteral("prev") : QStringLiteral("next")) == 1) {
        fromRecord();
        ShowLot();
    }
}

void SI_14::CmdKakakuClick() {
    SI_14_TransferPrices(m_rec);
}

void SI_14::ToolCommand(const QString &id) {
    hidePickList();
    if (id == u"ID_戻る") {
        close();
    } else if (id == u"ID_保存") {
        toRecord();
        Save();
    } else if (id == u"ID_印刷") {
        if (!ScreenAvailable(QStringLiteral("SI_prn_01")))
            return;
        toRecord();
        Save();
        OpenScreen(
            {QStringLiteral("SI_prn_01"),
             {QVariant::fromValue<QObject *>(this), RTrimBlanks(m_rec.lotNo()), m_rec.lotNo1(), m_rec.lotNo2(), 0}});
        leave();
    } else if (id == u"ID_比準表表示") {
        TableDisplayCall call{SI_14_LookupTarget(m_rec), m_rec.useDistrictNo(), this};
        // Retotals the comparisons after a lookup, so the totals follow the differences it brought
        // in.
        call.afterLookup = [this](int) { SI_14_TotalComparisons(m_rec); };
        DISP_HJN(call);
    } else if (id == u"ID_未入力行を非表示") {
        SI_14_GridTool(m_rec, id);
        // The click has already toggled the checkable action; setting the tick from the record
        // makes the record's flag decide what is shown.
        if (QAction *a = tools[id])
            a->setChecked(m_rec.hideEmptyRows);
    } else {
        SI_14_GridTool(m_rec, id);
    }
}

// Header buttons repeat every four columns. In row 2, columns 7, 11 and 15 open blocks 5, 9 and
// 13; in row 5 the hand check starts at column 11, leaving column 7 out.
void SI_14::headerButton(int col, int row) {
    if (approachContext().gbGridLoading)
        return;
    if (row == 2 && col >= 7 && col % 4 == 3)
        openIndividuality(col - 2);
    else if (row == 5 && col > 8 && col % 4 == 3)
        SI_14_HandCheckClicked(m_rec, col);
}

void SI_14::openIndividuality(int block) {
    // A block without a lot (no parent shown) has no rate to open, and none to take back.
    if (m_rec.BlockKey(block).IsEmpty())
        return;
    Save();
    ApproachContext &ctx = approachContext();
    // Rows 9 to 11 of the block's column hold the lot number and its two branch numbers. They go
    // into the shared context before the screen opens, because it takes its lot from there.
    ctx.si12LotNo = RTrimBlanks(m_rec.header.GetText(block, 9));
    ctx.si12LotNo1 = Val(m_rec.header.GetText(block, 10));
    ctx.si12LotNo2 = Val(m_rec.header.GetText(block, 11));
    // Remembered because the rate comes back later through TakeIndividualityRate, which receives
    // no block number.
    m_rateBlock = block;
    goDialogCaller() = this;
    if (ScreenAvailable(QStringLiteral("SI_12")))
        OpenScreen({QStringLiteral("SI_12")});
}

// A remembered block below kParentBlock means there is no column to receive the rate, and it is
// dropped.
void SI_14::TakeIndividualityRate(double rate) {
    if (m_rateBlock >= kParentBlock)
        SI_14_TakeIndividualityRate(m_rec, m_rateBlock, rate);
}

// Sets and shows the key without reading any data; LoadCalledLot then loads by that key, so this
// has to come first.
void SI_14::SetCalledLot(const QString &lotNo, double lotNo1, double lotNo2) {
    m_rec.SetKeyInputs(lotNo, lotNo1, lotNo2);
    fromRecord();
}

void SI_14::LoadCalledLot() {
    Load_SI_14(m_rec);
    fromRecord();
}

bool SI_14::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == ImText1[0])
            showPickList();
        else if (watched == vaSpread1 || watched == vaSpread2 || watched == vaSpread3)
            hidePickList();
    }
    // The focus event is passed on, so the box or grid still receives the focus normally.
    return QWidget::eventFilter(watched, event);
}

void SI_14::closeEvent(QCloseEvent *event) {
    // A close event that arrives while the form is already closing is accepted at once, so the
    // save and the return to the menu do not run twice.
    if (m_closing) {
        event->accept();
        return;
    }
    m_closing = true;
    // Copied to a local so that the last step does not read a member after the form has been
    // unloaded.
    const bool toMenu = m_saveOnClose;
    if (toMenu) {
        toRecord();
        Save();
    }
    // Cleared only if it still points here, so a caller set by another form survives and no
    // pointer to this closed form remains.
    if (goDialogCaller() == this)
        goDialogCaller() = nullptr;
    UnloadClosingForm(this, event);
    if (toMenu)
        ShowMainMenu();
}

void RegisterSI_14() {
    // Each call makes a new form whose constructor reads ScreenKeys, so the keys must be in place
    // before the factory runs.
    RegisterFormFactory(kFormName, [] { return new SI_14; });
}

} // namespace doza
