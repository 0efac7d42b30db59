// The map window's widgets: top panel, toolbar and menus, the list and property panes, the map panel with
// its pan buttons, the pop-up menu, and the layout that follows resizes.
#include <QAction>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "common/SettingsRecord.h"
#include "controls/Twips.h"
#include "grid/GridTypes.h"
#include "grid/ui/SpreadWidget.h"
#include "maps/MapListRows.h"
#include "maps/MapTools.h"
#include "maps/ui/FrmMapDisp.h"

namespace doza {

namespace {

// name is both the button's object name and its key in m_pan, so it has to match the names used in
// layoutMapPanel. direction serves as the tooltip and as the value handed to panPressed.
struct Pan {
    const char *name;
    const char *direction;
};
// Only the names tie a button to its place: layoutMapPanel looks each one up and skips a name it
// does not find, so a button renamed here alone would keep its default geometry.
constexpr Pan kPans[] = {{"CmdLeftUp", "左上"}, {"CmdUp", "上"},         {"CmdRightUp", "右上"},
                         {"CmdLeft", "左"},     {"CmdRight", "右"},      {"CmdLeftDown", "左下"},
                         {"CmdDown", "下"},     {"CmdRightDown", "右下"}};

// Items of the pop-up menu 採用; the even ones up to 12 are separators.
const char *const kMenu01[] = {nullptr,  "a 事例", "-",      "b 事例",     "-",          "c 事例", "-",
                               "予備1",  "-",      "予備2",  "公示地採用", "基準地採用", "-",      "選択解除"};

// Row 0 is the heading row. The 36 fixed captions fill columns 1 to 36 and the numbered ones 37 to
// 64, which is why the last three can name 65 to 67 outright. One more fixed caption would push
// the numbered run into column 65, where 事例番号 then overwrites it.
void setCaptions(GridModel &list) {
    static const char *const fixed[] = {"表示",     "区分",     "採用",         "市区町村ｺｰﾄﾞ", "番号１",
                                        "番号２",   "番号３",   "県名",         "市区町村名",   "所在及び地番",
                                        "住居表示", "地積",     "取引時点",     "取引価格",     "更地補正後価格",
                                        "事情補正", "時点補正", "建付減価補正", "標準化補正",   "標準価格",
                                        "地域格差", "査定価格", "緯度",         "経度",         "緯度[値]",
                                        "経度[値]", "比準価格", "収益価格",     "積算価格",     "規準価格",
                                        "比準価格", "メモ標準", "個性率",       "鑑定価格",     "メモ鑑定",
                                        "総額"};
    int col = 1;
    for (const char *c : fixed)
        list.SetText(col++, 0, QString::fromUtf8(c));
    // Three digits with leading zeros: i = 1 puts "001" in column 37 and i = 28 puts "028" in
    // column 64.
    for (int i = 1; i <= 28; ++i)
        list.SetText(col++, 0, QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')));
    list.SetText(65, 0, QStringLiteral("事例番号"));
    list.SetText(66, 0, QStringLiteral("事例番号2"));
    list.SetText(67, 0, QStringLiteral("GEO住所"));
}

} // namespace

// Has to run before buildTools, which fills the menu bar and casts the layout of ssToolBars to the
// QVBoxLayout made here. The two grids show models that live in the session m_s, so captions,
// locks and signals are set on the models and not on the widgets.
void FrmMapDisp::buildWidgets() {
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    m_menuBar = new QMenuBar(this);
    outer->setMenuBar(m_menuBar);
    ssToolBars = new QWidget(this);
    ssToolBars->setObjectName(QStringLiteral("ssToolBars"));
    auto *bars = new QVBoxLayout(ssToolBars);
    bars->setContentsMargins(0, 0, 0, 0);
    bars->setSpacing(0);
    outer->addWidget(ssToolBars);

    SSPanelTop = new QWidget(this);
    SSPanelTop->setObjectName(QStringLiteral("SSPanelTop"));
    auto *top = new QHBoxLayout(SSPanelTop);
    top->setContentsMargins(4, 2, 4, 2);
    Command3 = new QPushButton(QStringLiteral("前頁"), SSPanelTop);
    Command3->setObjectName(QStringLiteral("Command3"));
    lblPage = new QLabel(QStringLiteral("1"), SSPanelTop);
    lblPage->setObjectName(QStringLiteral("lblPage"));
    auto *slash = new QLabel(QStringLiteral("/"), SSPanelTop);
    lblMaxPage = new QLabel(QStringLiteral("1"), SSPanelTop);
    lblMaxPage->setObjectName(QStringLiteral("lblMaxPage"));
    Command2 = new QPushButton(QStringLiteral("次頁"), SSPanelTop);
    Command2->setObjectName(QStringLiteral("Command2"));
    lblMessage = new QLabel(SSPanelTop);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    DouleClickPanel = new QLabel(QStringLiteral("処理中です。しばらくお待ちください。"), SSPanelTop);
    DouleClickPanel->setObjectName(QStringLiteral("DouleClickPanel"));
    DouleClickPanel->hide();
    top->addWidget(Command3);
    top->addWidget(lblPage);
    top->addWidget(slash);
    top->addWidget(lblMaxPage);
    top->addWidget(Command2);
    // The stretch gives the message all the spare width, which keeps the paging buttons together
    // at the left.
    top->addWidget(lblMessage, 1);
    top->addWidget(DouleClickPanel);
    outer->addWidget(SSPanelTop);
    connect(Command2, &QPushButton::clicked, this, [this] { pageButton(true); });
    connect(Command3, &QPushButton::clicked, this, [this] { pageButton(false); });

    SSSplitterMain = new QSplitter(Qt::Horizontal, this);
    SSSplitterMain->setObjectName(QStringLiteral("SSSplitterMain"));
    outer->addWidget(SSSplitterMain, 1);

    m_listSplit = new QSplitter(Qt::Vertical, SSSplitterMain);
    setCaptions(m_s.list);
    m_s.list.SetCellType(GridBlock(MapCol::kShown, -1), kCellTypeCheckBox);
    // The lock begins at column 2, so column 1 stays outside the locked block.
    m_s.list.SetLock(GridBlock(2, -1, MapCol::kCount, -1), true);
    SpdList = new SpreadWidget(m_listSplit, &m_s.list);
    SpdList->setObjectName(QStringLiteral("SpdList"));
    SSPanel1 = new QWidget(m_listSplit);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    auto *propLayout = new QVBoxLayout(SSPanel1);
    propLayout->setContentsMargins(0, 0, 0, 0);
    m_s.prop.SetText(MapPropCol::kShow, 0, QStringLiteral("表示"));
    m_s.prop.SetText(MapPropCol::kKey, 0, QStringLiteral("項目ID"));
    m_s.prop.SetText(MapPropCol::kCaption, 0, QStringLiteral("項　目"));
    m_s.prop.SetText(MapPropCol::kValue, 0, QStringLiteral("内　　容"));
    SpdProp = new SpreadWidget(SSPanel1, &m_s.prop);
    SpdProp->setObjectName(QStringLiteral("SpdProp"));
    propLayout->addWidget(SpdProp);
    // Moving a splitter handle resizes this panel without resizing the window, so the window
    // watches the panel's own events.
    SSPanel1->installEventFilter(this);
    // The panel's 20 to 39 items want about as much room as the list.
    m_listSplit->setSizes({1, 1});

    SSPanel_Map = new QWidget(SSSplitterMain);
    SSPanel_Map->setObjectName(QStringLiteral("SSPanel_Map"));
    for (const Pan &p : kPans) {
        auto *b = new QPushButton(SSPanel_Map);
        const QString name = QString::fromLatin1(p.name);
        const QString dir = QString::fromUtf8(p.direction);
        b->setObjectName(name);
        b->setToolTip(dir);
        m_pan.insert(name, b);
        // The direction is captured by value, because the loop variable is gone by the time a
        // button is pressed. Timer2 is created further down, which is fine since the handlers read
        // the member when they run.
        connect(b, &QPushButton::pressed, this, [this, dir] { panPressed(dir); });
        // Letting go ends the movement: the timer stops and the direction is cleared, so no
        // direction is left over for a later tick.
        connect(b, &QPushButton::released, this, [this] {
            Timer2->stop();
            m_s.panDirection.clear();
        });
    }
    SSPanel_Map->installEventFilter(this);
    SSSplitterMain->setStretchFactor(0, 2);
    SSSplitterMain->setStretchFactor(1, 5);
    // The pan buttons and the browser are not in a layout, so they have to be placed again
    // whenever the handle changes the width of the map panel.
    connect(SSSplitterMain, &QSplitter::splitterMoved, this, [this] { layoutMapPanel(); });

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    // Only the interval is set here, giving about ten ticks a second while a button is held.
    // Building the window does not start the timer.
    Timer2->setInterval(100);
    connect(Timer2, &QTimer::timeout, this, [this] { panTick(); });

    // Only the row left and the row entered are passed on; the columns and the flag pointer are
    // dropped.
    connect(&m_s.list, &GridModel::LeaveCell, this,
            [this](int, int row, int, int newRow, bool *) { listLeaveCell(row, newRow); });
    connect(&m_s.list, &GridModel::ButtonClicked, this, [this](int col, int row, int) { listButton(col, row); });
    connect(&m_s.prop, &GridModel::ButtonClicked, this, [this](int col, int row, int) { propButton(col, row); });
    connect(SpdList, &SpreadWidget::RightClick, this,
            [this](int, int, const QPoint &pos) { listRightClick(pos); });
}

// Makes one action per tool and shares it between its menu and its bars, so enabling, hiding or
// checking it once in syncFromSession shows everywhere. The menus come first because each tool
// looks its menu up by caption.
void FrmMapDisp::buildTools() {
    for (const QString &caption : MapToolMenus()) {
        QMenu *m = m_menuBar->addMenu(caption);
        m_menus.insert(caption, m);
    }
    QHash<QString, QMenu *> regions;
    for (const MapTool &t : MapTools()) {
        auto *a = new QAction(t.caption, this);
        a->setObjectName(t.id);
        // All kinds but Command can stay pressed; syncFromSession uses this flag to decide whether
        // to set the check mark.
        a->setCheckable(t.kind != MapToolKind::Command);
        const QString id = t.id;
        // triggered, unlike toggled, is not sent by setChecked, so mirroring the session's state
        // does not run the tool.
        connect(a, &QAction::triggered, this, [this, id] { runTool(id); });
        m_tools.insert(t.id, a);
        // A tool without a menu is already in m_tools, so a bar can still show it.
        if (t.menu.isEmpty())
            continue;
        // t.menu must be one of the captions from MapToolMenus, since an unknown one gives null
        // and the pointer is used below.
        QMenu *m = m_menus.value(t.menu);
        if (!t.submenu.isEmpty()) {
            // The first tool that names a submenu creates it in its own menu. The key is the
            // caption alone, so a submenu caption must not be used under two menus.
            if (!regions.contains(t.submenu))
                regions.insert(t.submenu, m->addMenu(t.submenu));
            m = regions.value(t.submenu);
        }
        m->addAction(a);
    }
    // Two rows, so that no tool of a bar hides behind its overflow at the usual window widths.
    auto *rows = static_cast<QVBoxLayout *>(ssToolBars->layout());
    QHBoxLayout *row = nullptr;
    const QStringList names = MapToolBars();
    for (int i = 0; i < names.size(); ++i) {
        // Bars 0 and 1 share the first row and all later ones the second. The row being left gets
        // a stretch so that its bars stay at the left; the last row gets its stretch after the
        // loop.
        if (i == 0 || i == 2) {
            if (row)
                row->addStretch(1);
            row = new QHBoxLayout;
            row->setSpacing(2);
            rows->addLayout(row);
        }
        auto *bar = new QToolBar(names[i], ssToolBars);
        bar->setObjectName(names[i]);
        for (const QString &id : MapToolBarTools(names[i]))
            bar->addAction(m_tools.value(id));
        row->addWidget(bar);
    }
    if (row)
        row->addStretch(1);
}

void FrmMapDisp::buildPopup() {
    m_menu01 = new QMenu(QStringLiteral("採用"), this);
    m_menu01->setObjectName(QStringLiteral("Menu01"));
    // Starts at 1 because slot 0 is empty, so the index equals the item number that popupClicked
    // and the hidden set use. Items 2, 4, 6, 8 and 12 become separators, and they get names too,
    // so setupForOpening can hide them like the others.
    for (int i = 1; i <= 13; ++i) {
        QAction *a = QString::fromUtf8(kMenu01[i]) == u"-" ? m_menu01->addSeparator()
                                                           : m_menu01->addAction(QString::fromUtf8(kMenu01[i]));
        a->setObjectName(QStringLiteral("Menu01_01_%1").arg(i));
        connect(a, &QAction::triggered, this, [this, i] { popupClicked(i); });
    }
}

QMenu *FrmMapDisp::menu(const QString &caption) const {
    return m_menus.value(caption);
}

// Finds the item by the object name that buildPopup gave it. The result is null before the menu is
// built and for numbers outside 1 to 13, so callers test it.
QAction *FrmMapDisp::popupItem(int index) const {
    return m_menu01 ? m_menu01->findChild<QAction *>(QStringLiteral("Menu01_01_%1").arg(index)) : nullptr;
}

void FrmMapDisp::setupForOpening() {
    // The fourth slot is a regular case when the work file uses four comparison cases.
    if (QAction *a = popupItem(7))
        a->setText(gtSettings().SalesFourCases == 1 ? QStringLiteral("d 事例") : QStringLiteral("予備1"));
    const QSet<int> hidden = Menu01_HiddenItems(m_s.caller, m_s.flag);
    // Visibility is written for shown and hidden items alike, so an item hidden at one opening
    // comes back at the next.
    for (int i = 1; i <= 13; ++i)
        if (QAction *a = popupItem(i))
            a->setVisible(!hidden.contains(i));
}

// Copies the session's state into the widgets and never the other way round. The flag turns a
// nested call, set off by one of the changes below, into a no-op.
void FrmMapDisp::syncFromSession() {
    if (m_syncing)
        return;
    m_syncing = true;
    for (auto it = m_tools.cbegin(); it != m_tools.cend(); ++it) {
        QAction *a = it.value();
        // Holds back the action's signals for this pass of the loop, so that setting its state is
        // not taken for a user's action.
        const QSignalBlocker block(a);
        a->setEnabled(m_s.ToolEnabled(it.key()));
        a->setVisible(!m_s.hiddenTools.contains(it.key()));
        if (a->isCheckable())
            a->setChecked(m_s.ToolPressed(it.key()));
    }
    // A menu is hidden through its menuAction, the entry it has in the menu bar. Its id is in
    // hiddenTools but it is no tool of its own here.
    if (QMenu *m = m_menus.value(QStringLiteral("事例選択(&J)")))
        m->menuAction()->setVisible(!m_s.hiddenTools.contains(QStringLiteral("ID_事例選択(J)")));
    lblMessage->setText(m_s.message);
    lblPage->setText(QString::number(m_s.pageNo));
    lblMaxPage->setText(QString::number(m_s.maxPage));
    // MapCol counts columns from 1, the view from 0.
    SpdList->setColumnHidden(MapCol::kMark - 1, m_s.markColumnHidden);
    SpdProp->setVisible(m_s.prop.MaxRows() > 0);
    m_syncing = false;
}

// Works in twips and converts at the end. In a panel of 9000 by 6000, CmdUp spans x 1200 to 7800,
// CmdRight starts at x 8700 and is 3600 high, and the browser takes 8400 by 5400 from (300, 300).
// Returns early when the panel does not exist yet.
void FrmMapDisp::layoutMapPanel() {
    if (!SSPanel_Map)
        return;
    const int w = PixelsToTwips(SSPanel_Map->width());
    const int h = PixelsToTwips(SSPanel_Map->height());
    // Sizes are cut off at zero for small panels: with w = 2000, CmdUp would be 400 twips below
    // zero and gets width 0.
    const auto place = [&](const char *name, int x, int y, int cw, int ch) {
        if (QPushButton *b = m_pan.value(QString::fromLatin1(name)))
            b->setGeometry(TwipsToPixels(x), TwipsToPixels(y), TwipsToPixels(std::max(cw, 0)),
                           TwipsToPixels(std::max(ch, 0)));
    };
    place("CmdLeftUp", 0, 0, 1200, 1200);
    place("CmdRightUp", w - 1200, 0, 1200, 1200);
    place("CmdLeftDown", 0, h - 1200, 1200, 1200);
    place("CmdRightDown", w - 1200, h - 1200, 1200, 1200);
    place("CmdUp", 1200, 0, w - 2400, 300);
    place("CmdDown", 1200, h - 300, w - 2400, 300);
    place("CmdLeft", 0, 1200, 300, h - 2400);
    place("CmdRight", w - 300, 1200, 300, h - 2400);
    if (m_page && m_page->Widget()) {
        QWidget *browser = m_page->Widget();
        browser->setGeometry(TwipsToPixels(300), TwipsToPixels(300), TwipsToPixels(std::max(w - 600, 0)),
                             TwipsToPixels(std::max(h - 600, 0)));
        // The corner buttons are 1200 square but the browser begins at 300, so it must lie on top;
        // what remains visible of each corner is an L-shaped strip 300 wide.
        browser->raise();
    }
}

// Widens the value column to the panel, then sets the height of the long text's row. The order
// matters, because the wrapping depends on the new column width.
void FrmMapDisp::fitProperty() {
    GridModel &prop = m_s.prop;
    if (prop.MaxRows() < 1)
        return;
    const double width = SpreadWidget::PixelsToWidth(SSPanel1->width());
    // With a panel width of 60, a show column of 5 and a caption column of 20, the value column
    // gets 33. When nothing is left, the old width stays.
    const double rest = width - prop.ColWidth(MapPropCol::kShow) - prop.ColWidth(MapPropCol::kCaption) - 2;
    if (rest > 0)
        prop.SetColWidth(MapPropCol::kValue, rest);
    // Item 1 names the layer of the row shown; during a row change the list's active row is still the old one.
    const int item = MapProp_LongTextItem(GetGridText(prop, 1, MapPropCol::kValue));
    if (item < 1 || item > prop.MaxRows())
        return;
    const int px = SpreadWidget::WidthToPixels(prop.ColWidth(MapPropCol::kValue));
    const QFontMetrics fm(SpdProp->font());
    // The rectangle is far higher than needed, so only the width limits the wrapping. Four pixels
    // are kept free at the sides, and the width never falls below 10.
    const QRect need = fm.boundingRect(QRect(0, 0, std::max(px - 4, 10), 100000), Qt::TextWordWrap,
                                       prop.GetText(MapPropCol::kValue, item));
    // Heights are in points.
    prop.SetRowHeight(item, std::max(13.0, (need.height() + 4) * 72.0 / 96.0));
}

} // namespace doza
