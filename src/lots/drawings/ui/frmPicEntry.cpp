/*
 * Runs the screen that lists the lots of one municipality and previews the four drawings of the
 * active lot. Disp sets the paths, opens the drawing database and either jumps to the lot held in
 * the register entry or offers the pick list of municipalities. Extract fills m_grid, and showRow
 * draws the previews from it. Grid signals, the event filter and the tools meet in m_grid, m_slot
 * and m_drawDb, so most commands act on the active row and the current slot. Disp has to run
 * before the commands; closing saves the list first and then releases the database.
 */
#include "lots/drawings/ui/frmPicEntry.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/TitleInfo.h"
#include "controls/FocusOrder.h"
#include "controls/InputLimit.h"
#include "controls/FormHelpers.h"
#include "controls/ListHelpers.h"
#include "controls/MainWindow.h"
#include "controls/RowRangeTick.h"
#include "controls/ToolBars.h"
#include "controls/ListPlacement.h"
#include "controls/Twips.h"
#include "controls/WindowPos.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/RegisterStore.h"
#include "lots/drawings/PicEntryList.h"
#include "maps/DrawingDb.h"
#include "maps/DrawingLots.h"
#include "maps/ImageConvert.h"
#include "platform/instance/ProgramFolder.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "settings/CodeMasters.h"
#include "settings/PicturePageOptions.h"
#include "shell/ui/MainMenu.h"

namespace doza {

using namespace picentry;

namespace {

const QString kFormName = QStringLiteral("frmPicEntry");
constexpr int kPanelHeightTwips = 3600;

// Adds the menu text to the shared tool definition. buildControls uses that text as the key of the
// menu, so two tools share a menu only when it is spelled the same.
struct MenuTool : ToolDef {
    const char *menu;
};
// The order matters: a menu is created when its text first appears, and the toolbar gets a
// separator at that point. A tool placed away from its menu's block would still land in the right
// menu but in a foreign toolbar group. RunTool compares the ids literally, and toolOfDirection
// repeats the four cursor ids.
constexpr MenuTool kTools[] = {
    {"ID_保存", "保存(&S)", "ﾌｧｲﾙ(&F)"},
    {"ID_書式設定", "書式設定(&T)", "ﾌｧｲﾙ(&F)"},
    {"ID_ｽｷｬﾅの設定", "ｽｷｬﾅの設定", "ﾌｧｲﾙ(&F)"},
    {"ID_印刷", "印刷(&P)", "ﾌｧｲﾙ(&F)"},
    {"ID_印刷ﾌﾟﾚﾋﾞｭｰ", "印刷ﾌﾟﾚﾋﾞｭｰ(&V)", "ﾌｧｲﾙ(&F)"},
    {"ID_ﾌﾟﾘﾝﾀの設定", "ﾌﾟﾘﾝﾀの設定(&R)", "ﾌｧｲﾙ(&F)"},
    {"ID_図面ﾌｧｲﾙ全削除", "図面ﾌｧｲﾙ全削除", "ﾌｧｲﾙ(&F)"},
    {"ID_FD複写", "ﾌｧｲﾙ複写", "ﾌｧｲﾙ(&F)"},
    {"ID_FD復元", "ﾌｧｲﾙ復元", "ﾌｧｲﾙ(&F)"},
    {"ID_ｲﾝﾎﾟｰﾄ", "ｲﾝﾎﾟｰﾄ", "ﾌｧｲﾙ(&F)"},
    {"ID_終了", "戻る", "ﾌｧｲﾙ(&F)"},
    {"ID_全て選択", "全ON(&A)", "編集(&E)"},
    {"ID_選択を反転", "反転(&R)", "編集(&E)"},
    {"ID_選択の解除", "全OFF(&L)", "編集(&E)"},
    {"ID_ﾃﾞｰﾀ削除", "ﾁｪｯｸしたﾃﾞｰﾀを削除", "編集(&E)"},
    {"ID_画面ｷｬﾌﾟﾁｬ", "画面ｷｬﾌﾟﾁｬ(&C)", "図面(&P)"},
    {"ID_スキャン", "スキャン", "図面(&P)"},
    {"ID_図面切り取り", "図面切り取り", "図面(&P)"},
    {"ID_図面切り取り(大ｻｲｽﾞ)", "図面切り取り(大ｻｲｽﾞ)", "図面(&P)"},
    {"ID_図面ﾌｧｲﾙ選択", "図面ﾌｧｲﾙ選択(&S)", "図面(&P)"},
    {"ID_図面ﾌｧｲﾙ削除", "図面ﾌｧｲﾙ削除(&D)", "図面(&P)"},
    {"ID_図面ﾌｧｲﾙｻｲｽﾞ縮小", "図面ﾌｧｲﾙｻｲｽﾞ縮小", "図面(&P)"},
    {"ID_図面ﾌｧｲﾙを開く", "図面ﾌｧｲﾙを開く", "図面(&P)"},
    {"ID_ｱﾌﾟﾘｹｰｼｮﾝから開く", "ｱﾌﾟﾘｹｰｼｮﾝから開く(&H)", "図面(&P)"},
    {"ID_再表示", "再表示", "図面(&P)"},
    {"ID_ﾌﾟﾛﾊﾟﾃｨ", "ﾌﾟﾛﾊﾟﾃｨ(&P)", "図面(&P)"},
    {"ID_上のｾﾙへ移動", "上のｾﾙへ移動(&U)", "ｶｰｿﾙ(&C)"},
    {"ID_下のｾﾙへ移動", "下のｾﾙへ移動(&D)", "ｶｰｿﾙ(&C)"},
    {"ID_右のｾﾙへ移動", "右のｾﾙへ移動(&R)", "ｶｰｿﾙ(&C)"},
    {"ID_左のｾﾙへ移動", "左のｾﾙへ移動(&L)", "ｶｰｿﾙ(&C)"},
    {"ID_ﾊﾞｰｼﾞｮﾝ情報", "ﾊﾞｰｼﾞｮﾝ情報", "ﾍﾙﾌﾟ(&H)"},
};
// Tools of the set that run no command: shown, never enabled.
constexpr const char *kIdleTools[] = {"ID_ｲﾝﾎﾟｰﾄ", "ID_ﾃﾞｰﾀ削除"};

const QColor kCurrentBack(255, 0, 0);
const QColor kCurrentText(255, 255, 255);
const QColor kOtherBack(157, 83, 71);
const QColor kOtherText(224, 224, 224);

// Gives the tool whose tick shows a direction. setEnterDirection passes 1, 2, 3 or 5, so the
// default branch stands for right.
QString toolOfDirection(int direction) {
    switch (direction) {
    case 1:
        return U("ID_上のｾﾙへ移動");
    case 2:
        return U("ID_下のｾﾙへ移動");
    case 3:
        return U("ID_左のｾﾙへ移動");
    default:
        return U("ID_右のｾﾙへ移動");
    }
}

// Worked out anew on each use, so the path follows the prefecture number currently held in the
// title data.
QString cityMaster() {
    return LotCodePath(LotCodeCity, int(titleInfo().prefectureNo));
}

} // namespace

// One chooser serves all instances. As a function-local static it exists from the first call on,
// whoever calls first, and starts empty; chooseFile tests for that.
frmPicEntry::FileChooser &frmPicEntry::fileChooser() {
    static FileChooser chooser;
    return chooser;
}

// WA_DeleteOnClose lets Qt free the form once a close is accepted, so it must be created with new,
// as the form factory does, and plain pointers to it end with the close.
frmPicEntry::frmPicEntry(QWidget *parent) : QWidget(parent) {
    setObjectName(kFormName);
    setWindowTitle(U("現況図設定"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    RegisterLoadedForm(this, kFormName);
}

// Covers a form destroyed without a close event; after a normal close the database is already shut
// and this does nothing.
frmPicEntry::~frmPicEntry() {
    closeDrawingDb();
}

// Builds the controls once. The grid signals are connected last, after PicEntry_SetupGrid, so the
// setup's own changes reach no handler here.
void frmPicEntry::buildControls() {
    auto *top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    auto *bar = new QMenuBar(this);
    auto *tools = new QToolBar(this);
    tools->setObjectName(QStringLiteral("SSActiveToolBars1"));
    QMap<QString, QMenu *> menus;
    auto *cursor = new QActionGroup(this);
    for (const MenuTool &t : kTools) {
        QAction *a = NewToolAction(this, t, [this](const QString &id) { RunTool(id); });
        const QString menu = U(t.menu);
        if (!menus.contains(menu)) {
            menus[menu] = bar->addMenu(menu);
            if (!tools->actions().isEmpty())
                tools->addSeparator();
        }
        menus[menu]->addAction(a);
        tools->addAction(a);
        // The cursor tools share an exclusive action group: checking one unchecks the others, so
        // the tick shows the direction Enter moves in.
        if (menu == U("ｶｰｿﾙ(&C)")) {
            a->setCheckable(true);
            cursor->addAction(a);
        }
    }
    // Each idle id must also stand in kTools, since the action found is used without a null test.
    for (const char *id : kIdleTools)
        tool(U(id))->setEnabled(false);
    // The text must equal the one in kTools; any other spelling gives null, and the previews'
    // context menu uses the pointer directly.
    picMenu = menus.value(U("図面(&P)"));
    top->setMenuBar(bar);
    top->addWidget(tools);

    auto *head = new QHBoxLayout;
    head->addWidget(new QLabel(U("市区町村"), this));
    ImNumber1 = new QLineEdit(this);
    ImNumber1->setObjectName(QStringLiteral("ImNumber1"));
    ImNumber1->setFixedWidth(TwipsToPixels(900));
    LimitTextInput(ImNumber1, {5, 0});
    ImNumber1->installEventFilter(this);
    ImText1 = new QLineEdit(this);
    ImText1->setObjectName(QStringLiteral("ImText1"));
    ImText1->setToolTip(U("市区町村名"));
    ImText1->setFixedWidth(TwipsToPixels(2400));
    ImText1->installEventFilter(this);
    cmdExtract = new QPushButton(U("抽出"), this);
    cmdExtract->setObjectName(QStringLiteral("cmdExtract"));
    connect(cmdExtract, &QPushButton::clicked, this, [this] { RunGuarded([this] { Extract(); }); });
    head->addWidget(ImNumber1);
    head->addWidget(ImText1);
    head->addWidget(cmdExtract);
    head->addStretch();
    top->addLayout(head);
    connect(ImNumber1, &QLineEdit::returnPressed, this, [this] { NumberEntered(); });

    SpdList = new SpreadWidget(this, &m_grid);
    SpdList->setObjectName(QStringLiteral("SpdList"));
    SpdList->installEventFilter(this);
    KeepInputMethodOffWithin(SpdList); // lot numbers and scales: no input method
    top->addWidget(SpdList, 1);
    PicEntry_SetupGrid(m_grid);

    lstPick = new QListWidget(this);
    lstPick->setObjectName(QStringLiteral("lstPick"));
    lstPick->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // The pick list is a window of its own. It must not take the activation when shown, or typing
    // in ImNumber1 would be interrupted as soon as the list appears.
    lstPick->setAttribute(Qt::WA_ShowWithoutActivating);
    lstPick->setStyleSheet(QStringLiteral("background-color: #008080; color: white;"));
    lstPick->hide();
    connect(lstPick, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { ChooseListEntry(lstPick->row(item)); });

    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("picPanel"));
    m_panel->setFixedHeight(TwipsToPixels(kPanelHeightTwips));
    auto *pv = new QVBoxLayout(m_panel);
    auto *caption = new QHBoxLayout;
    caption->addWidget(new QLabel(U("図面を設定している標準宅地："), m_panel));
    lblLot = new QLabel(m_panel);
    lblLot->setObjectName(QStringLiteral("lblLot"));
    caption->addWidget(lblLot);
    caption->addStretch();
    lblShosiki = new QLabel(m_panel);
    lblShosiki->setObjectName(QStringLiteral("lblShosiki"));
    caption->addWidget(lblShosiki);
    pv->addLayout(caption);
    auto *boxes = new QHBoxLayout;
    for (int i = 0; i < kSlots; ++i) {
        auto *col = new QVBoxLayout;
        lblZumen[i] = new QLabel(U("図面") + QString::number(i + 1), m_panel);
        lblZumen[i]->setObjectName(QStringLiteral("lblZumen_%1").arg(i));
        lblZumen[i]->setAlignment(Qt::AlignCenter);
        lblZumen[i]->setAutoFillBackground(true);
        Picture1[i] = new QLabel(m_panel);
        Picture1[i]->setObjectName(QStringLiteral("Picture1_%1").arg(i));
        Picture1[i]->setMinimumSize(120, 90);
        Picture1[i]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        Picture1[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Picture1[i]->setFrameShape(QFrame::Box);
        // A label takes no focus by default; with this a preview can be reached by Tab or click,
        // and its FocusIn makes the slot current.
        Picture1[i]->setFocusPolicy(Qt::StrongFocus);
        Picture1[i]->setAcceptDrops(true);
        Picture1[i]->setContextMenuPolicy(Qt::CustomContextMenu);
        Picture1[i]->installEventFilter(this);
        // The slot becomes current before the menu opens, because the menu's commands act on
        // m_slot and not on the box under the mouse.
        connect(Picture1[i], &QWidget::customContextMenuRequested, this, [this, i](const QPoint &at) {
            setCurrentSlot(i);
            picMenu->popup(Picture1[i]->mapToGlobal(at));
        });
        lblFile[i] = new QLabel(m_panel);
        lblFile[i]->setObjectName(QStringLiteral("lblFile_%1").arg(i));
        col->addWidget(lblZumen[i]);
        col->addWidget(Picture1[i], 1);
        col->addWidget(lblFile[i]);
        boxes->addLayout(col);
    }
    pv->addLayout(boxes, 1);
    top->addWidget(m_panel);

    // Both viewports are watched because the frozen columns have a view of their own. The callback
    // for a row can only set its tick, never clear it.
    auto *range = new RowRangeTick({SpdList->viewport(), SpdList->frozenView()->viewport()},
                                   {[this] { return m_grid.MaxRows(); },
                                    [this](int r) { return PicEntry_Ticked(m_grid, r); },
                                    [this](int r) { PicEntry_SetTicked(m_grid, r, true); }, nullptr});
    // Follows each move of the active cell. The range helper hears of it first, also when the move
    // is cancelled below.
    connect(&m_grid, &GridModel::LeaveCell, this, [this, range](int, int row, int newCol, int newRow, bool *cancel) {
        range->RowChanged(row, newRow);
        if (newCol == kColTick && newRow >= 1) {
            // Entering the tick column works like a click on a check box: the tick flips and the
            // move is cancelled. With row 2 active, a hit on the box of row 5 flips row 5 while
            // row 2 stays active and its drawings stay on show.
            PicEntry_SetTicked(m_grid, newRow, !PicEntry_Ticked(m_grid, newRow));
            *cancel = true;
        } else if (!m_moving && newRow >= 1 && newRow != row) {
            // Moves by the mouse and the keys come only through here.
            showRow(newRow);
        }
    });
    // Columns 2 and 3 hold the edited mark and the tick, so changes there do not count as an edit;
    // a new scale in column 18 does, and the row is then written by the next save.
    connect(&m_grid, &GridModel::Change, this, [this](int col, int row) {
        if (col >= kColShikuNo)
            PicEntry_MarkEdited(m_grid, row);
    });
    paintCaptions();
}

// Searches by object name, so it relies on each action being named after its id. An unknown id
// gives null.
QAction *frmPicEntry::tool(const QString &id) const {
    return findChild<QAction *>(id);
}

// The second argument may be the calling form or its name. With a form its object name is used, so
// the later tests for SI_02 and SI_MENU1 work either way. Missing arguments give file number 0, no
// caller and an empty name.
void frmPicEntry::Disp(const QVariantList &args) {
    const QVariant callerArg = args.size() > 1 ? args[1] : QVariant();
    QObject *caller = callerArg.canConvert<QObject *>() ? callerArg.value<QObject *>() : nullptr;
    const QString name = caller ? caller->objectName() : callerArg.toString();
    Disp(args.isEmpty() ? 0 : long(args[0].toLongLong()), caller, name);
}

// The order of steps counts: the format caption and the database need m_workFolder, the Enter
// direction needs m_iniPath, and Extract needs the open database. m_slot goes back to 0 before the
// captions are painted.
void frmPicEntry::Disp(long fileNo, QObject *caller, const QString &callerName) {
    // A caller given by name is looked up among the loaded forms. The QPointer turns null if that
    // form is freed while this screen is up, which closeEvent relies on.
    m_caller = caller ? caller : FindLoadedForm(callerName);
    m_callerName = callerName;
    m_fileNo = fileNo;
    m_slot = 0;
    m_workFolder = WorkFolderPath();
    m_iniPath = AddPathSep(AppPath()) + QStringLiteral("GaikyoPic.ini");
    GaikyoIni_WriteDefaults(m_iniPath);
    showFormatCaption();
    RestoreFormPosition(this, kFormName);
    paintCaptions();
    openDrawingDb();
    setEnterDirection(int(Val(ReadIni(QStringLiteral("SPREAD"), QStringLiteral("CURSOL"), m_iniPath))));
    ImNumber1->setText(titleInfo().gdShikuNo == 0 ? QString() : CStr(titleInfo().gdShikuNo));
    ImText1->setText(titleInfo().gszCityName);

    if (auto *w = qobject_cast<QWidget *>(m_caller.data()))
        FormFrame(w)->hide();
    // Only a form without a parent goes into the MDI area. addSubWindow gives it one, so a second
    // Disp does not wrap it again.
    if (MainWindow *main = FindMainWindow(); main && !parentWidget())
        main->mdiArea()->addSubWindow(this);
    FormFrame(this)->showMaximized();
    show();
    ImNumber1->setFocus();

    const LotKey &key = registerEntry().registerKey;
    if (callerName.compare(QLatin1String("SI_02"), Qt::CaseInsensitive) == 0 && !key.IsEmpty()) {
        // The focus set on ImNumber1 above may already have opened the pick list through
        // eventFilter; with a known lot there is nothing to pick.
        lstPick->hide();
        ImNumber1->setText(CStr(key.shikuNo));
        ImText1->setText(key.shiku);
        Extract();
        // Looks for the row with the key of the register entry. Without a match row 1 stays
        // active, as Extract left it.
        for (int row = 1; row <= m_grid.MaxRows(); ++row) {
            if (PicEntry_RowKey(m_grid, row) == key) {
                SpdList->setFocus();
                m_grid.SetActiveCell(kColLotNo, row);
                showRow(row);
                break;
            }
        }
    } else {
        openPickList();
    }
}

// Creates the database and its folder on first use, then opens it. The wait cursor covers only the
// creation. The result stays false unless DB_Open itself reports success.
bool frmPicEntry::openDrawingDb() {
    const QString path = m_workFolder + QStringLiteral("GenkyoMap.mdb");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!FileExists(path)) {
        MakeFolderTree(m_workFolder);
        GenkyoDB_Create(path);
    }
    QApplication::restoreOverrideCursor();
    bool ok = false;
    RunGuarded([&] { ok = DB_Open(m_drawDb, path); }, path);
    return ok;
}

// The test makes repeated calls harmless: closeEvent, the destructor and withDrawingDbReleased all
// come through here.
void frmPicEntry::closeDrawingDb() {
    if (m_drawDb.IsOpen())
        DB_Close(m_drawDb);
}

// A missing or non-numeric entry reads as 0 and counts as format 1. The number is also kept in
// m_formatNo for the capture and cut tools, so this must run again whenever the setting may have
// changed.
void frmPicEntry::showFormatCaption() {
    const long n = long(Val(ReadIni(kPicIniSection, QStringLiteral("SHOSIKI"), m_workFolder + kPicIniFileName)));
    m_formatNo = n == 0 ? 1 : n;
    lblShosiki->setText(PicEntry_FormatCaption(m_formatNo));
}

// Only 1 (up), 2 (down) and 3 (left) pass; everything else becomes 5, right. An empty ini entry
// reads as 0 and so gives 5, with the right-hand tool ticked. closeEvent writes the value back
// from the grid.
void frmPicEntry::setEnterDirection(int direction) {
    if (direction != 1 && direction != 2 && direction != 3)
        direction = 5;
    m_grid.SetEditEnterAction(direction);
    if (QAction *a = tool(toolOfDirection(direction)))
        a->setChecked(true);
}

void frmPicEntry::paintCaptions() {
    for (int i = 0; i < kSlots; ++i) {
        const bool current = i == m_slot;
        lblZumen[i]->setStyleSheet(QStringLiteral("background-color: %1; color: %2;")
                                       .arg((current ? kCurrentBack : kOtherBack).name(),
                                            (current ? kCurrentText : kOtherText).name()));
    }
}

// Changes which slot the commands act on, without redrawing any preview. A slot outside 0 to 3 is
// ignored and the current one stays.
void frmPicEntry::setCurrentSlot(int slot) {
    if (slot < 0 || slot >= kSlots)
        return;
    m_slot = slot;
    lstPick->hide();
    paintCaptions();
}

// Rows count from 1, and 0 means that none can be used: the list is empty, or the active row lies
// past its end, such as row 8 of a list with 5 rows.
int frmPicEntry::activeRow() const {
    const int row = m_grid.ActiveRow();
    return row >= 1 && row <= m_grid.MaxRows() ? row : 0;
}

// Bundles what the drawing functions need. The row is fixed at this moment, while the redraw
// callback asks for the active row when it runs. The callbacks hold this form's pointer, so build
// the bundle anew per command and do not keep it.
PicSlotList frmPicEntry::slotList() {
    PicSlotList l;
    l.grid = &m_grid;
    l.row = activeRow();
    l.workFolder = m_workFolder;
    l.drawSlot = [this](int slot) {
        // Cleared first because drawSlot returns early when the file is missing or cannot be read,
        // and the old picture would stay.
        clearSlot(slot);
        drawSlot(slot, activeRow());
    };
    l.clearSlot = [this](int slot) { clearSlot(slot); };
    return l;
}

// Copies the file name from the row's slot column. An invalid row or slot leaves the label as it
// was, so clearing is up to the caller.
void frmPicEntry::DispFnameLabel(int slot, int row) {
    if (row < 1 || slot < 0 || slot >= kSlots)
        return;
    lblFile[slot]->setText(m_grid.GetText(PicEntry_SlotColumn(slot), row));
}

void frmPicEntry::clearSlot(int slot) {
    Picture1[slot]->clear();
    lblFile[slot]->clear();
}

void frmPicEntry::clearPreviews() {
    for (int i = 0; i < kSlots; ++i)
        clearSlot(i);
}

// Draws the slot's file into its box, scaled to fit. The label is set before the file is looked
// for, so a name can stand above or below an empty box. Early returns keep the previous picture;
// callers clear the slot first.
void frmPicEntry::drawSlot(int slot, int row) {
    DispFnameLabel(slot, row);
    PicSlotList l = slotList();
    const QString file = PicSlot_File(l, row, slot);
    if (file.isEmpty() || !FileExists(file))
        return;
    const QImage picture = ConvImage_LoadFile(file);
    if (picture.isNull())
        return;
    QLabel *box = Picture1[slot];
    // A box not yet laid out can have an empty area; at least 1 by 1 pixel keeps the canvas valid
    // and the scale from being worked out for a zero size.
    const QSize boxSize = box->contentsRect().size().expandedTo(QSize(1, 1));
    QPixmap canvas(boxSize);
    canvas.fill(palette().color(QPalette::Window));
    const double s = GenkyoPic_FitScale(picture.width(), picture.height(), boxSize.width(), boxSize.height());
    // int() drops the fraction, so a long thin picture can lose a whole dimension: 2000 by 3 at a
    // scale of 0.1 becomes 200 by 0. Then only the blank canvas is set, and previewShown still
    // reports true.
    const int w = int(picture.width() * s);
    const int h = int(picture.height() * s);
    if (w > 0 && h > 0) {
        QPainter p(&canvas);
        p.drawImage(QRect(0, 0, w, h), picture);
    }
    box->setPixmap(canvas);
}

// Judged by the pixmap alone: clearSlot leaves a null one, and drawSlot sets one only after the
// file has loaded.
bool frmPicEntry::previewShown(int slot) const {
    return slot >= 0 && slot < kSlots && !Picture1[slot]->pixmap().isNull();
}

// The row is handed down instead of being read from the grid, because LeaveCell calls this before
// the move is complete, when the old row can still be the active one.
void frmPicEntry::showRow(int row) {
    clearPreviews();
    for (int i = 0; i < kSlots; ++i)
        drawSlot(i, row);
    lblLot->setText(row >= 1 ? PicEntry_RowLabel(m_grid, row) : QString());
}

void frmPicEntry::Extract() {
    lstPick->hide();
    // Without a municipality the message is all: the list and its shown row stay as they were.
    if (Val(ImNumber1->text()) == 0) {
        PicEntry_Extract(m_grid, m_drawDb, 0);
        return;
    }
    clearPreviews();
    // While m_moving is set, LeaveCell does not draw previews, so none are loaded for rows that
    // are just being replaced.
    m_moving = true;
    PicEntry_Extract(m_grid, m_drawDb, Val(ImNumber1->text()));
    m_moving = false;
    if (m_grid.MaxRows() >= 1) {
        m_moving = true;
        // This move is held back too, and showRow is called by hand. It thus runs once in either
        // case, even if row 1 was active before and no change of row is reported.
        m_grid.SetActiveCell(kColLotNo, 1);
        m_moving = false;
        showRow(1);
    } else {
        lblLot->clear();
    }
}

void frmPicEntry::SaveList() {
    PicEntry_Save(m_grid, m_drawDb);
}

// Resets the shared lookup record so that nothing of an earlier search remains, then searches by
// number. The name is replaced only when an item is found. Nothing is extracted yet; the focus
// just moves to the button.
void frmPicEntry::NumberEntered() {
    const double number = Val(ImNumber1->text());
    mstLookup() = {};
    const QString item = LotCode_Lookup(cityMaster(), number, QStringLiteral("IDX2"));
    if (!item.isEmpty())
        ImText1->setText(item);
    lstPick->hide();
    cmdExtract->setFocus();
}

void frmPicEntry::openPickList() {
    // Filling the list again while it is open would drop the entry the user has moved to.
    if (lstPick->isVisible())
        return;
    const QString master = cityMaster();
    // Lets LotCode_FillList write into the list widget. It lives only for this call. The colour
    // request is ignored because the style sheet from buildControls sets the colours.
    struct Owner : ListBoxOwner {
        QListWidget *list;
        void ClearList() override { list->clear(); }
        void AddListItem(const QString &text, qint32 rowNo) override { ListControl(list).addItem(text, rowNo); }
        void HideList() override { list->hide(); }
        void SetListBackColor(QRgb) override {}
    } owner;
    owner.list = lstPick;
    LotCode_FillList(owner, master);
    // An empty window is never shown: without a master file or entries the list stays hidden.
    if (master.isEmpty() || !FileExists(master) || lstPick->count() == 0)
        return;
    // Under the input where the screen has room, else beside it: never over it nor past the screen's edge.
    const QPoint at = ImNumber1->mapToGlobal(QPoint(0, ImNumber1->height()));
    PlaceOwnList(lstPick, ImNumber1, QRect(at, QSize(TwipsToPixels(3200 + 200), TwipsToPixels(5000 + 300))));
    lstPick->show();
}

// The index is -1 for an item not in the list, which only hides it. The lookup by record number
// leaves its result in mstLookup(), so it must come before both reads.
void frmPicEntry::ChooseListEntry(int index) {
    lstPick->hide();
    if (index < 0)
        return;
    LotCode_Lookup(cityMaster(), ListRecordNo(lstPick, index), QStringLiteral("IDX1"));
    ImNumber1->setText(CStr(mstLookup().gdMstCode));
    ImText1->setText(mstLookup().gszMstItem);
    SpdList->setFocus();
}

// Watches the inputs, the list and the previews. Focus and single clicks are noted and passed on,
// so the widgets still do their own work; F2, double clicks, drags and drops end here.
bool frmPicEntry::eventFilter(QObject *watched, QEvent *event) {
    if (watched == ImNumber1 && event->type() == QEvent::FocusIn) {
        openPickList();
    } else if ((watched == ImText1 || watched == SpdList) && event->type() == QEvent::FocusIn) {
        lstPick->hide();
    } else if (watched == SpdList && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_F2) {
            const int col = m_grid.ActiveCol(), row = m_grid.ActiveRow();
            // The grid counts from 1 and the Qt model from 0: row 3, column 18 is index(2, 17). On
            // a locked cell F2 is swallowed without opening an editor.
            if (row >= 1 && !m_grid.Lock(col, row))
                SpdList->edit(SpdList->model()->index(row - 1, col - 1));
            return true;
        }
    }
    for (int i = 0; i < kSlots; ++i) {
        if (watched != Picture1[i])
            continue;
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::MouseButtonPress:
            setCurrentSlot(i);
            break;
        case QEvent::MouseButtonDblClick:
            setCurrentSlot(i);
            RunGuarded([&] { openInProgram(i); });
            return true;
        case QEvent::DragEnter:
            // Qt sends a Drop only if the drag was accepted on entry. What is being dragged is
            // looked at when it is dropped.
            static_cast<QDragEnterEvent *>(event)->acceptProposedAction();
            return true;
        case QEvent::Drop: {
            const auto *drop = static_cast<QDropEvent *>(event);
            QStringList files;
            // Web links and other non-local addresses are left out. If nothing remains, DropFiles
            // receives an empty list and shows its message.
            for (const QUrl &url : drop->mimeData()->urls())
                if (url.isLocalFile())
                    files << url.toLocalFile();
            RunGuarded([&] { DropFiles(i, files); });
            return true;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmPicEntry::closeEvent(QCloseEvent *event) {
    // The flag makes saving and handing back happen once, even if a further close event arrives.
    // SaveList needs the open database and so comes before closeDrawingDb.
    if (!m_closed) {
        m_closed = true;
        RunGuarded([this] { SaveList(); });
        lstPick->hide();
        WriteIni(QStringLiteral("SPREAD"), QStringLiteral("CURSOL"), m_iniPath,
                 QString::number(m_grid.EditEnterAction()));
        SaveFormPosition(this, kFormName);
        closeDrawingDb();
        // The menu closes itself once this screen is up; it comes back through its own way.
        if (m_callerName.compare(QLatin1String("SI_MENU1"), Qt::CaseInsensitive) == 0) {
            ShowMainMenu();
        } else if (auto *w = qobject_cast<QWidget *>(m_caller.data())) {
            // Undoes the hiding done in Disp. If the caller has been freed meanwhile, the pointer
            // is null and nothing is shown.
            FormFrame(w)->show();
            FormFrame(w)->activateWindow();
        }
    }
    UnloadClosingForm(this, event);
}

// Installs the program's file chooser and registers the form under its name. A later call replaces
// the chooser for forms already open too, as they share it.
void RegisterfrmPicEntry(frmPicEntry::FileChooser chooser) {
    frmPicEntry::fileChooser() = std::move(chooser);
    RegisterFormFactory(kFormName, [] { return new frmPicEntry; });
}

} // namespace doza
