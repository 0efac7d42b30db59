// The controls of the drawing screen and their placing.
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QHeaderView>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <span>

#include "cases/drawings/CaseDrawingLists.h"
#include "cases/drawings/ui/KAN_MAP.h"
#include "controls/Twips.h"
#include "grid/ui/SpreadWidget.h"

namespace doza {

namespace {

// Builds the screen's widgets once and wires them to the command methods, mostly from constant
// tables. buildControls runs the steps from top to bottom, and their order matters: the menus need
// the actions made just before, the right pane connects a button made in the left one, and the
// drawing pane connects the picture buttons of both right-hand panes. Buttons are kept in members
// by index, and that index is what the click handlers receive. Qt parents own the widgets, so
// nothing is deleted here.
QPushButton *newButton(QWidget *parent, const QString &caption, const QString &name) {
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // In a QDialog an auto-default button would react to Enter, which is needed for moving on from
    // the input fields.
    b->setAutoDefault(false);
    return b;
}

// Plain captions get no object name; labels that are looked up or filled later pass one.
QLabel *newLabel(QWidget *parent, const QString &text, const QString &name = QString()) {
    auto *l = new QLabel(text, parent);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

struct Tool {
    // One string serves as key in m_tools, as object name of the action and as the value
    // ToolCommand compares with. A changed spelling must be changed in the menu tables and in
    // ToolCommand too.
    const char *id;
    const char *caption;
};
// Each id used in a menu or the toolbar must have an entry here, because buildTop fetches the
// action with at(), which throws for an unknown key.
constexpr Tool kTools[] = {
    {"ID_未設定ファイルの削除", "未設定ファイルの削除"},
    {"ID_スキャナー設定", "スキャナー設定"},
    {"ID_戻る", "戻る"},
    {"ID_BMPをJPGへ", "BMPをJPGへ"},
    {"ID_JPGをBMPへ", "JPGをBMPへ"},
    {"ID_TIFFをBMPへ", "TIFFをBMPへ"},
    {"ID_TIFFをJPGへ", "TIFFをJPGへ"},
    {"ID_図面名変更", "図面名変更"},
    {"ID_図面ﾌｧｲﾙｻｲｽﾞ縮小", "図面ﾌｧｲﾙｻｲｽﾞ縮小"},
    {"ID_地図ｸﾞﾚｰｽｹｰﾙ", "地図白黒変換"},
    {"ID_位置図名と地形図名ｸﾘｱ", "位置図名と地形図名ｸﾘｱ"},
    {"ID_位置図名ｸﾘｱ", "位置図名ｸﾘｱ"},
    {"ID_地形図名ｸﾘｱ", "地形図名ｸﾘｱ"},
    {"ID_FD複写", "ﾌｧｲﾙ複写"},
    {"ID_FD復元", "ﾌｧｲﾙ復元"},
    {"ID_地図表示", "地図表示"},
    {"ID_賃貸(大)地図表示", "賃貸(大)地図表示"},
    {"ID_JAREA取込", "JAREAr図面取込（ｾﾞﾝﾘﾝｶｯﾄ図）"},
};

// Menus and the toolbar; nullptr is a separator.
const char *const kFileMenu[] = {"ID_未設定ファイルの削除", "ID_スキャナー設定", nullptr, "ID_戻る"};
const char *const kConvertMenu[] = {"ID_BMPをJPGへ",  nullptr, "ID_JPGをBMPへ",        nullptr,
                                    "ID_TIFFをBMPへ", "ID_TIFFをJPGへ", nullptr,         "ID_図面名変更",
                                    nullptr,          "ID_図面ﾌｧｲﾙｻｲｽﾞ縮小", nullptr, "ID_地図ｸﾞﾚｰｽｹｰﾙ"};
const char *const kClearMenu[] = {"ID_位置図名と地形図名ｸﾘｱ", nullptr, "ID_位置図名ｸﾘｱ", nullptr, "ID_地形図名ｸﾘｱ"};
const char *const kToolBar[] = {"ID_戻る",   nullptr, "ID_スキャナー設定", nullptr,
                                "ID_FD複写", nullptr, "ID_FD復元",         nullptr,
                                "ID_地図表示", "ID_賃貸(大)地図表示", nullptr, "ID_JAREA取込"};
// The span points into the constant arrays above and copies nothing; those arrays live as long as
// the program, so the view stays valid.
struct Menu {
    const char *title;
    std::span<const char *const> items;
};
const Menu kMenus[] = {{"ﾌｧｲﾙ(&F)", kFileMenu}, {"画像変換ﾂｰﾙ", kConvertMenu}, {"図面名ｸﾘｱ", kClearMenu}};

// The picture buttons by index with their tool tips.
struct PicButton {
    // Key in Command2, choice of icon in iconOf and case number in Command2_Click, so the three
    // have to agree.
    int index;
    const char *tip;
};

// Picture buttons carry an icon and their tool tip, no caption.
QStyle::StandardPixmap iconOf(int index) {
    switch (index) {
    case 0:
        return QStyle::SP_FileDialogInfoView;
    case 1:
    case 10:
    case 11:
        return QStyle::SP_BrowserReload;
    case 2:
        return QStyle::SP_FileDialogDetailedView;
    case 3:
    case 4:
        return QStyle::SP_FileDialogListView;
    case 5:
        return QStyle::SP_FileDialogContentsView;
    case 8:
    case 9:
    case 20:
        return QStyle::SP_DialogOpenButton;
    case 13:
    case 14:
        return QStyle::SP_DesktopIcon;
    case 15:
    case 16:
        return QStyle::SP_DialogApplyButton;
    case 23:
        return QStyle::SP_TrashIcon;
    default:
        return QStyle::SP_DialogResetButton;
    }
}

// The object name carries the index, so button 13 is "Command2_13". Event wiring is left to
// buildDrawingPane.
QPushButton *picButton(QWidget *parent, const PicButton &b) {
    auto *button = newButton(parent, QString(), QStringLiteral("Command2_%1").arg(b.index));
    button->setToolTip(QString::fromUtf8(b.tip));
    button->setIcon(parent->style()->standardIcon(iconOf(b.index)));
    return button;
}
// The order here is the order in the row beside the type filter, which is why 20 and 23 follow 5.
constexpr PicButton kSelectionButtons[] = {{0, "プロパティ"}, {1, "再表示"}, {2, "レポート"},
                                           {3, "リスト"},     {4, "小さいアイコン"}, {5, "大きいアイコン"},
                                           {20, "ｱﾌﾟﾘｹｰｼｮﾝから開く"}, {23, "ゴミ箱へ削除"}};
// The order has no effect on the screen, since kButtons in buildDrawingPane decides the places.
// Together with the selection buttons the table gives Command2 an entry for each index from 0 to
// 23.
constexpr PicButton kDrawingButtons[] = {
    {8, "ｱﾌﾟﾘｹｰｼｮﾝから開く"}, {9, "ｱﾌﾟﾘｹｰｼｮﾝから開く"}, {10, "再表示"},     {11, "再表示"},
    {13, "スキャン"},         {14, "スキャン"},         {15, "イメージ貼付"}, {16, "イメージ貼付"},
    {17, "図面を切り取る"},   {18, "賃貸事例大　図面を切り取る"}, {19, "図面を切り取る"},
    {6, ""}, {7, ""}, {12, ""}, {21, ""}, {22, ""}};

} // namespace

// The left pane is built before the right one because buildSelectionPane connects SSCommand1[6],
// which buildLeftPane creates.
void KAN_MAP::buildControls() {
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    buildTop(root);
    Splitter = new QSplitter(Qt::Horizontal, this);
    Splitter->setObjectName(QStringLiteral("Splitter"));
    // Neither pane can be dragged to nothing.
    Splitter->setChildrenCollapsible(false);
    Splitter->addWidget(buildLeftPane());
    Splitter->addWidget(buildRightPane());
    // Extra width goes to the right pane, which is child 1; the left pane keeps its width when the
    // window grows.
    Splitter->setStretchFactor(1, 1);
    root->addWidget(Splitter, 1);
    connect(Splitter, &QSplitter::splitterMoved, this, [this] { Form_Layout(); });

    // The loading panel belongs to no layout. It floats over the window, so Form_Layout has to
    // place it. At 15 twips to the pixel it is 160 by 40 pixels.
    SSPanel3[0] = new QFrame(this);
    SSPanel3[0]->setObjectName(QStringLiteral("SSPanel3_0"));
    SSPanel3[0]->setFrameShape(QFrame::Panel);
    (new QHBoxLayout(SSPanel3[0]))->addWidget(newLabel(SSPanel3[0], QStringLiteral("読み込み中")));
    SSPanel3[0]->resize(TwipsToPixels(2400), TwipsToPixels(600));
    SSPanel3[0]->hide();

    // These two labels are in no layout and stay hidden; without hide() they would appear in the
    // window's top left corner.
    picDummy = newLabel(this, QString(), QStringLiteral("picDummy"));
    picDummy->hide();
    Picture1 = newLabel(this, QString(), QStringLiteral("Picture1"));
    Picture1->hide();
}

// Creates the actions first, then hangs them into menus and toolbar. An action in both places is
// one object, so disabling it once greys out both.
void KAN_MAP::buildTop(QVBoxLayout *root) {
    MenuBar = new QMenuBar(this);
    MenuBar->setObjectName(QStringLiteral("MenuBar"));
    for (const Tool &t : kTools) {
        const QString id = QString::fromUtf8(t.id);
        auto *action = new QAction(QString::fromUtf8(t.caption), this);
        action->setObjectName(id);
        // The lambda holds its own copy of the id, since the loop's string is gone by the time the
        // user clicks.
        connect(action, &QAction::triggered, this, [this, id] { ToolCommand(id); });
        m_tools[id] = action;
    }
    for (const Menu &m : kMenus) {
        QMenu *menu = MenuBar->addMenu(QString::fromUtf8(m.title));
        for (const char *id : m.items) {
            if (id)
                menu->addAction(m_tools.at(QString::fromUtf8(id)));
            else
                menu->addSeparator();
        }
    }
    // The layout keeps the menu bar above its other rows, outside the normal order of items.
    root->setMenuBar(MenuBar);
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    for (const char *id : kToolBar) {
        if (id)
            ToolBar1->addAction(m_tools.at(QString::fromUtf8(id)));
        else
            ToolBar1->addSeparator();
    }
    root->addWidget(ToolBar1);

    auto *title = new QHBoxLayout;
    Label1 = newLabel(this, QStringLiteral("事例地の図面設定"), QStringLiteral("Label1"));
    QFont f = Label1->font();
    // Scaled from the current font rather than set to a fixed size, so 10 points become 14 and the
    // title follows the system font.
    f.setPointSizeF(f.pointSizeF() * 1.4);
    f.setBold(true);
    Label1->setFont(f);
    title->addWidget(Label1);
    ImText2[0] = new QLineEdit(this);
    ImText2[0]->setObjectName(QStringLiteral("ImText2_0"));
    ImText2[0]->setReadOnly(true);
    title->addWidget(ImText2[0], 1);
    root->addLayout(title);
}

QWidget *KAN_MAP::buildLeftPane() {
    auto *pane = new QWidget(this);
    PanelBody[0] = pane;
    pane->setObjectName(QStringLiteral("PanelBody_0"));
    auto *v = new QVBoxLayout(pane);
    auto *head = new QHBoxLayout;
    head->addWidget(newLabel(pane, QStringLiteral("STEP 1 事例選択")));
    Combo1 = new QComboBox(pane);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    // Editable so that a card's kind outside the items (収益(間接)) can stand in it.
    Combo1->setEditable(true);
    // These texts have to match the kinds compared in cardTablesOf and cardSessionOf letter for
    // letter; otherwise captures and scales find no card tables.
    Combo1->addItems({QStringLiteral("取引(宅地・見込地)"), QStringLiteral("賃貸事例"), QStringLiteral("造成事例")});
    // An editable combo box selects its first item when filled. Selection and text are cleared
    // before the signals are connected, so building the screen does not start a load.
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QString());
    // activated comes from a choice by the user, while editTextChanged also follows typing and
    // text set by code; the two go to separate handlers.
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(Combo1, &QComboBox::editTextChanged, this, [this] { combo1_change(); });
    head->addWidget(Combo1, 1);
    v->addLayout(head);

    auto *buttons = new QHBoxLayout;
    const std::pair<int, const char *> kLoads[] = {{0, "全 呼 出"}, {4, "評価員呼出"}};
    for (const auto &[index, caption] : kLoads) {
        Command1[index] = newButton(pane, QString::fromUtf8(caption), QStringLiteral("Command1_%1").arg(index));
        buttons->addWidget(Command1[index]);
    }
    SSCommand1[6] = newButton(pane, QStringLiteral("採用事例呼出"), QStringLiteral("SSCommand1_6"));
    buttons->addWidget(SSCommand1[6]);
    Command1[6] = newButton(pane, QStringLiteral("採用事例呼出"), QStringLiteral("Command1_6"));
    // Hidden and in no layout, but the loop below connects it, so click() from code still runs
    // Command1_Click(6).
    Command1[6]->hide();
    const std::pair<int, const char *> kTicks[] = {{1, "ON"}, {2, "OFF"}, {3, "ｸﾘｱ"}};
    for (const auto &[index, caption] : kTicks) {
        Command1[index] = newButton(pane, QString::fromUtf8(caption), QStringLiteral("Command1_%1").arg(index));
        buttons->addWidget(Command1[index]);
    }
    v->addLayout(buttons);

    auto *who = new QHBoxLayout;
    ImNumber1[0] = new QLineEdit(pane);
    ImNumber1[0]->setObjectName(QStringLiteral("ImNumber1_0"));
    // Limits the prefecture number to 0 to 99. The field is the validator's parent and deletes it.
    ImNumber1[0]->setValidator(new QIntValidator(0, 99, ImNumber1[0]));
    ImNumber1[0]->setMaximumWidth(TwipsToPixels(600));
    // Events of this field, the next one and the grid pass through this screen's eventFilter
    // before the widgets see them.
    ImNumber1[0]->installEventFilter(this);
    ImNumber1[0]->setToolTip(QStringLiteral("都道府県番号"));
    ImText1[0] = new QLineEdit(pane);
    ImText1[0]->setObjectName(QStringLiteral("ImText1_0"));
    ImText1[0]->setToolTip(QStringLiteral("評価員"));
    ImText1[0]->installEventFilter(this);
    who->addWidget(ImNumber1[0]);
    who->addWidget(ImText1[0], 1);
    FrameCursor = new QGroupBox(QStringLiteral("ｶｰｿﾙ移動"), pane);
    FrameCursor->setObjectName(QStringLiteral("Frame_Cursor"));
    auto *options = new QHBoxLayout(FrameCursor);
    const char *kOptions[] = {"↓", "→", "なし"};
    for (int i = 0; i < 3; ++i) {
        Option1[i] = new QRadioButton(QString::fromUtf8(kOptions[i]), FrameCursor);
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        options->addWidget(Option1[i]);
    }
    // One option is checked from the start, so the cursor direction is defined before the user
    // picks one.
    Option1[0]->setChecked(true);
    who->addWidget(FrameCursor);
    v->addLayout(who);

    // Covers the buttons present in the map by now. Command1[5] is made later, in the right pane,
    // and is connected there; moving this loop behind that would make its clicks count twice.
    for (auto &[index, button] : Command1) {
        const int i = index;
        connect(button, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }

    // The columns are set up before the widget is made over the grid. The widget gets the address
    // of the member, so the commands and the display share one model.
    LayOutCaseMapGrid(grid);
    vaSpread1 = new SpreadWidget(pane, &grid);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    vaSpread1->installEventFilter(this);
    v->addWidget(vaSpread1, 1);
    return pane;
}

QWidget *KAN_MAP::buildRightPane() {
    auto *pane = new QWidget(this);
    // Set before the two inner panes are built, because they take PanelBody[1] as their parent.
    PanelBody[1] = pane;
    pane->setObjectName(QStringLiteral("PanelBody_1"));
    auto *v = new QVBoxLayout(pane);
    auto *switches = new QHBoxLayout;
    const char *kPanes[] = {"図面選択", "図面表示"};
    for (int i = 0; i < 2; ++i) {
        CsCmdChange[i] = newButton(pane, QString::fromUtf8(kPanes[i]), QStringLiteral("CsCmdChange_%1").arg(i));
        connect(CsCmdChange[i], &QPushButton::clicked, this, [this, i] { CsCmdChange_Click(i); });
        switches->addWidget(CsCmdChange[i]);
    }
    switches->addStretch(1);
    v->addLayout(switches);
    // Both panes sit in the same column with equal stretch, and one is hidden at a time, so the
    // visible one gets the whole space. The screen starts with the file selection.
    v->addWidget(buildSelectionPane(), 1);
    v->addWidget(buildDrawingPane(), 1);
    SSPanel2[1]->hide();
    return pane;
}

QWidget *KAN_MAP::buildSelectionPane() {
    auto *panel = new QFrame(PanelBody[1]);
    SSPanel2[0] = panel;
    panel->setObjectName(QStringLiteral("SSPanel2_0"));
    auto *v = new QVBoxLayout(panel);
    v->addWidget(newLabel(panel, QStringLiteral("STEP2 図面フォルダ指定")));
    auto *folder = new QHBoxLayout;
    ImTxtDrive = new QLineEdit(panel);
    ImTxtDrive->setObjectName(QStringLiteral("ImTxtDrive"));
    folder->addWidget(ImTxtDrive, 1);
    Command1[5] = newButton(panel, QStringLiteral("参照"), QStringLiteral("Command1_5"));
    connect(Command1[5], &QPushButton::clicked, this, [this] { Command1_Click(5); });
    folder->addWidget(Command1[5]);
    SSCommand1[7] = newButton(panel, QStringLiteral("作業ﾌｫﾙﾀﾞを表示"), QStringLiteral("SSCommand1_7"));
    folder->addWidget(SSCommand1[7]);
    v->addLayout(folder);
    // Button 6 comes from the left pane and is connected here together with 7, once both exist.
    for (int i : {6, 7})
        connect(SSCommand1[i], &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });

    // The step's caption has a line of its own, as STEP2's, so that the type filter shows whole beside the buttons.
    v->addWidget(newLabel(panel, QStringLiteral("STEP3 図形ファイル選択")));
    auto *files = new QHBoxLayout;
    Combo2 = new QComboBox(panel);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    Combo2->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    files->addWidget(Combo2);
    for (const PicButton &b : kSelectionButtons) {
        QPushButton *button = picButton(panel, b);
        // Stored but not connected here. buildDrawingPane connects everything in Command2, and a
        // second connection would run each click twice.
        Command2[b.index] = button;
        files->addWidget(button);
    }
    files->addStretch(1);
    v->addLayout(files);
    ListView1 = new QTreeWidget(panel);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setColumnCount(4);
    ListView1->setHeaderLabels({QStringLiteral("名前"), QStringLiteral("種類"), QStringLiteral("ｻｲｽﾞ"), QStringLiteral("更新日時")});
    ListView1->setRootIsDecorated(false);
    ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The tree does not sort on its own, so the rows stay in the order they are added. The header
    // still reports clicks because its sections are made clickable.
    ListView1->setSortingEnabled(false);
    ListView1->header()->setSectionsClickable(true);
    ListView1->header()->resizeSection(0, 200);
    // Column 2 is the size; its heading is set to the right.
    ListView1->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    m_fileIcons = new QListView(panel);
    m_fileIcons->setObjectName(QStringLiteral("ListView1_icons"));
    // The icon view reads the tree's own model, so the files are filled in once for both. The
    // model must be set before the selection model, since setModel installs a fresh one and both
    // have to refer to the same model.
    m_fileIcons->setModel(ListView1->model());
    m_fileIcons->setSelectionModel(ListView1->selectionModel());
    m_fileIcons->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_fileIcons->setResizeMode(QListView::Adjust);
    m_fileIcons->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Page 0 is the tree and page 1 the icon view. The page added first is the one shown at the
    // start.
    m_fileViews = new QStackedWidget(panel);
    m_fileViews->addWidget(ListView1);
    m_fileViews->addWidget(m_fileIcons);
    v->addWidget(m_fileViews, 1);
    v->addWidget(newLabel(panel, QStringLiteral("設定したいファイルをﾀﾞﾌﾞﾙｸﾘｯｸしてください。")));

    auto *sizes = new QGroupBox(QStringLiteral("印刷範囲"), panel);
    sizes->setObjectName(QStringLiteral("Frame_Print"));
    // This local name hides the member grid for the rest of the method.
    auto *grid = new QGridLayout(sizes);
    const std::pair<const char *, const char *> kSizes[] = {{"位置図(取引事例他)", "縦10㎝×横14.5㎝"},
                                                            {"地形図(取引事例他)", "縦9.5㎝×横14.5㎝"},
                                                            {"位置図(賃貸事例)", "縦18.8㎝×横15.3㎝"}};
    int row = 0;
    for (const auto &[what, size] : kSizes) {
        grid->addWidget(newLabel(sizes, QString::fromUtf8(what)), row, 0);
        grid->addWidget(newLabel(sizes, QString::fromUtf8(size)), row, 1);
        ++row;
    }
    v->addWidget(sizes);
    return panel;
}

// Makes one block per slot, a heading row with name and buttons above the picture. It has to run
// after buildSelectionPane, as its last loop connects that pane's buttons too.
QWidget *KAN_MAP::buildDrawingPane() {
    auto *panel = new QFrame(PanelBody[1]);
    SSPanel2[1] = panel;
    panel->setObjectName(QStringLiteral("SSPanel2_1"));
    auto *v = new QVBoxLayout(panel);
    J_Name = newLabel(panel, QStringLiteral(" 事例番号："), QStringLiteral("J_Name"));
    J_SYOZAI = newLabel(panel, QStringLiteral(" 所 在 地："), QStringLiteral("J_SYOZAI"));
    v->addWidget(J_Name);
    v->addWidget(J_SYOZAI);
    const char *kTitles[] = {"【位置図】", "【地形図】"};
    // Row 0 serves the location map and row 1 the terrain map. The indexes pair up with the slot
    // arithmetic of Command2_Click, so 13 scans slot 1 and 14 slot 2.
    const int kButtons[2][5] = {{8, 10, 13, 15, 17}, {9, 11, 14, 16, 19}};
    for (const PicButton &b : kDrawingButtons) {
        QPushButton *button = picButton(panel, b);
        Command2[b.index] = button;
        // Every button starts hidden and is shown again once it has a place in a heading row; one
        // without a place would otherwise lie over the pane's corner.
        button->hide();
    }
    for (int i = 0; i < 2; ++i) {
        auto *head = new QHBoxLayout;
        head->addWidget(newLabel(panel, QString::fromUtf8(kTitles[i])));
        // A reference to the member pointer, so the assignment below fills J_Map1 or J_Map2
        // itself.
        QLabel *&name = i == 0 ? J_Map1 : J_Map2;
        name = newLabel(panel, QString(), i == 0 ? QStringLiteral("J_Map1") : QStringLiteral("J_Map2"));
        head->addWidget(name, 1);
        for (int index : kButtons[i]) {
            head->addWidget(Command2[index]);
            Command2[index]->show();
        }
        // Button 18, the cut for the large rental map, exists for the location map alone.
        if (i == 0) {
            head->addWidget(Command2[18]);
            Command2[18]->show();
        }
        v->addLayout(head);
        auto *box = new QFrame(panel);
        auto *stack = new QGridLayout(box);
        stack->setContentsMargins(0, 0, 0, 0);
        Pic[i] = newLabel(box, QString(), QStringLiteral("Pic_%1").arg(i));
        Pic[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Pic[i]->setMinimumSize(TwipsToPixels(3000), TwipsToPixels(2000));
        // A label asks for the size of its pixmap. Ignoring that keeps a large drawing from
        // pushing the window wider; the minimum size still holds, 200 by 133 pixels at 15 twips to
        // the pixel.
        Pic[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        Pic[i]->setAutoFillBackground(true);
        // Shares the grid cell of the picture and is created after it, so it lies on top. It stays
        // hidden until a file cannot be displayed.
        SSPanel1[i] = new QFrame(box);
        SSPanel1[i]->setObjectName(QStringLiteral("SSPanel1_%1").arg(i));
        SSPanel1[i]->setFrameShape(QFrame::Panel);
        (new QHBoxLayout(SSPanel1[i]))->addWidget(newLabel(SSPanel1[i], QStringLiteral("このファイルは表示できません")));
        SSPanel1[i]->hide();
        stack->addWidget(Pic[i], 0, 0);
        stack->addWidget(SSPanel1[i], 0, 0, Qt::AlignCenter);
        v->addWidget(box, 1);
    }
    // By now the map holds the buttons of both panes, so this one loop connects them together. The
    // index is copied for the lambda to keep.
    for (auto &[index, button] : Command2) {
        const int i = index;
        connect(button, &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
    }
    return panel;
}

// Places the loading panel again after the splitter moves. The splitter's signal is connected
// before the panel is made, so a call without a panel has to end quietly.
void KAN_MAP::Form_Layout() {
    // Errors of the layout are passed over; the layouts place the panes, the loading panel is placed here.
    if (!SSPanel3[0])
        return;
    // In a window 1000 wide a panel of 160 gets x = 500 - 160 = 340. In one 200 wide the result
    // would be -60, and the lower limit of 0 keeps the panel's left edge visible.
    SSPanel3[0]->move(std::max(0, width() / 2 - SSPanel3[0]->width()),
                      std::max(0, height() / 2 - SSPanel3[0]->height()));
}

} // namespace doza
