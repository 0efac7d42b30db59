/*
 * Lets the user exchange lot data in both directions: creating files or transferring to the price
 * system, and taking files or that system's data back in. One class serves an old and a new form
 * of the screen, chosen at construction, which differ in their buttons and in what some radio
 * buttons mean. The work itself is done by functions outside the class; they get a shared context
 * that is filled from the widgets by context() just before each action. The lists, status line and
 * progress bar are reached through that same context. Closing by any route goes through finish(),
 * which saves the settings once.
 */
#include "handover/set/ui/HandoverScreen.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "appraisal/memo/ui/SI_03.h"
#include "common/Context.h"
#include "common/Paths.h"
#include "common/TitleInfo.h"
#include "controls/FileDialogs.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "controls/Twips.h"
#include "controls/WindowPos.h"
#include "grid/ui/SpreadWidget.h"
#include "handover/set/HandoverKinds.h"
#include "handover/set/ui/SI_FD_2027_PNOTE.h"
#include "lots/LotKey.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

// RunTool compares these ids as plain strings, so an id changed here must be changed there too, or
// the tool does nothing.
constexpr ToolDef kTools[] = {
    {"ID_戻る", "戻る"},
    {"ID_メモ価格集計システム起動", "メモ価格集計システム起動"},
};

// The position is the kind number used throughout the screen: caption i belongs to Check1[i] and
// to kinds[i] of the context.
const char *const kKindCaptions[5] = {"標準宅地調書_h", "メモ価格_m＋時点修正率", "参考価格_s", "項目内容_k", "現況図"};

template <class W> W *named(W *w, const QString &name) {
    w->setObjectName(name);
    return w;
}

QString menuStyle(bool chosen) {
    return chosen ? QStringLiteral("background-color: rgb(239, 181, 22); color: rgb(48, 2, 3);")
                  : QStringLiteral("background-color: rgb(224, 224, 224); color: black;");
}

} // namespace

// The order matters: the context gets its list pointers and callbacks here, but the callbacks use
// widgets that exist only after build(). The closing ssCmdMenu_Click(0) also needs the panels and
// the emptied lists. Prepare() later switches to the create panel.
HandoverScreen::HandoverScreen(bool oldScreen, const QString &formName, QWidget *parent)
    : QDialog(parent), m_old(oldScreen), m_formName(formName) {
    setObjectName(formName);
    setWindowTitle(U("標準宅地調書・メモ価格データ授受"));
    RegisterLoadedForm(this, formName);
    m_ctx.oldScreen = oldScreen;
    SetUpCreateList(createGrid, oldScreen);
    SetUpRestoreList(restoreGrid, oldScreen);
    // The context points at lists that are members of this same screen, so the pointers hold as
    // long as the screen does and must not be kept beyond it.
    m_ctx.createList = &createGrid;
    m_ctx.restoreList = &restoreGrid;
    build();
    m_ctx.status = [this](const QString &text) {
        Text1->setText(text);
        // setText alone only schedules painting. During a long run the event loop does not get
        // control, so the label is painted at once.
        Text1->repaint();
    };
    m_ctx.meter = [this](int value, int maximum) {
        // A maximum of 0 would give the range 0 to 0, which QProgressBar shows as a busy
        // animation, so at least 1 is used. The value is kept inside the range as well: 12 of 10
        // shows as 10.
        CSMeter1->setRange(0, std::max(1, maximum));
        CSMeter1->setValue(std::clamp(value, 0, std::max(1, maximum)));
    };
    m_ctx.focusMunicipality = [this] { ImNumber1_0->setFocus(); };
    m_hooks.chooseDestFolder = [this] { ChooseFolder(0); };
    m_hooks.chooseSourceFolder = [this] { ChooseFolder(1); };
    // The memo form is looked up at the time of the call, since it may have been opened or closed
    // meanwhile. If it is not loaded, there is no flag to clear.
    m_hooks.clearMemoDirty = [] {
        if (auto *memo = qobject_cast<SI_03 *>(FindLoadedForm(QStringLiteral("SI_03"))))
            memo->editor().state().gbMemoDirty = 0;
    };
    m_hooks.openPnoteDialog = [this](const QString &mode) { OpenPnoteDialog(this, mode, m_ctx); };

    // Load.
    DisableSpinButtons(this);
    resize(TwipsToPixels(m_old ? 13000 : 15360), TwipsToPixels(9600));
    RestoreFormPosition(this, m_formName);
    createGrid.SetMaxRows(0);
    restoreGrid.SetMaxRows(0);
    ssCmdMenu_Click(0);
}

HandoverScreen::~HandoverScreen() = default;

// The index is both the slot in CSCmdBtn1 and the case number in CSCmdBtn1_Click, so each number
// may be used for one button per screen. Auto-default is off because Enter in a text box of a
// dialog would otherwise press one of these buttons.
QPushButton *HandoverScreen::button(int index, const char *caption, QWidget *parent) {
    auto *b = CSCmdBtn1[size_t(index)] =
        named(new QPushButton(U(caption), parent), QStringLiteral("CSCmdBtn1_%1").arg(index));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, index] { RunGuarded([&] { CSCmdBtn1_Click(index); }); });
    return b;
}

void HandoverScreen::build() {
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    auto *bar = named(new QToolBar(this), QStringLiteral("SSActiveToolBars1"));
    m_tools = AddTools(bar, this, kTools, [this](const QString &id) { RunTool(id); });
    root->addWidget(bar);

    auto *menu = new QHBoxLayout;
    const char *menuCaptions[2] = {"　取　込", "作成・転送"};
    for (int i = 0; i < 2; ++i) {
        ssCmdMenu[size_t(i)] = named(new QPushButton(U(menuCaptions[i]), this), QStringLiteral("ssCmdMenu_%1").arg(i));
        ssCmdMenu[size_t(i)]->setAutoDefault(false);
        ssCmdMenu[size_t(i)]->setMinimumWidth(TwipsToPixels(1800));
        connect(ssCmdMenu[size_t(i)], &QPushButton::clicked, this,
                [this, i] { RunGuarded([&] { ssCmdMenu_Click(i); }); });
    }
    // The create button is placed first although its number is 1. The numbers follow the panels,
    // where 0 takes data in and 1 creates it.
    menu->addWidget(ssCmdMenu[1]);
    menu->addWidget(ssCmdMenu[0]);
    menu->addStretch();
    root->addLayout(menu);
    root->addWidget(buildKinds());
    SSPanel1[1] = buildCreatePanel();
    SSPanel1[0] = buildRestorePanel();
    // Both panels get the same stretch in one layout. ssCmdMenu_Click hides one of them, and a
    // hidden widget takes no space, so the other fills the area.
    root->addWidget(SSPanel1[1], 1);
    root->addWidget(SSPanel1[0], 1);

    auto *bottom = named(new QWidget(this), QStringLiteral("sspBottom"));
    auto *line = new QHBoxLayout(bottom);
    Text1 = named(new QLabel(bottom), QStringLiteral("Text1"));
    CSMeter1 = named(new QProgressBar(bottom), QStringLiteral("CSMeter1"));
    CSMeter1->setTextVisible(false);
    CSMeter1->setRange(0, 1);
    CSMeter1->setValue(0);
    line->addWidget(Text1, 2);
    line->addWidget(CSMeter1, 1);
    root->addWidget(bottom);

    // Remembers for each list the row that was left and the row that was entered, as ListMouseUp
    // needs both ends of a range. Moving from row 3 to row 8 stores 3 and 8. Slot 0 is the create
    // list here and slot 1 the restore list.
    for (int i = 0; i < 2; ++i) {
        GridModel &grid = i == 0 ? createGrid : restoreGrid;
        connect(&grid, &GridModel::LeaveCell, this, [this, i](int, int row, int, int newRow, bool *) {
            m_rowLeft[size_t(i)] = row;
            m_rowEntered[size_t(i)] = newRow;
        });
    }
    // A scroll area gets its mouse events through the viewport, so a filter on the list widget
    // itself would miss the button release. The two widgets are created by the panel builders, so
    // this has to come after them.
    Spd->viewport()->installEventFilter(this);
    vaSpread1->viewport()->installEventFilter(this);
}

QWidget *HandoverScreen::buildKinds() {
    auto *frame = named(new QGroupBox(U("対象ファイル"), this), QStringLiteral("sspFD"));
    auto *line = new QHBoxLayout(frame);
    line->addWidget(new QLabel(U("市区町村"), frame));
    ImNumber1_0 = named(new QLineEdit(frame), QStringLiteral("ImNumber1_0"));
    ImNumber1_0->setValidator(new QIntValidator(0, 999999, ImNumber1_0));
    ImNumber1_0->setAlignment(Qt::AlignRight);
    ImNumber1_0->setFixedWidth(TwipsToPixels(900));
    ImText1_0 = named(new QLineEdit(frame), QStringLiteral("ImText1_0"));
    ImText1_0->setFixedWidth(TwipsToPixels(2000));
    ImText1_0->setToolTip(U("市区町村"));
    line->addWidget(ImNumber1_0);
    line->addWidget(ImText1_0);
    for (int i = 0; i < 5; ++i) {
        Check1[size_t(i)] = named(new QCheckBox(U(kKindCaptions[i]), frame), QStringLiteral("Check1_%1").arg(i));
        Check1[size_t(i)]->setChecked(i < 2);
        // The signal is clicked, not toggled, so the setChecked calls made by code, including
        // those inside Check1_Click, do not start the handler again.
        connect(Check1[size_t(i)], &QCheckBox::clicked, this, [this, i] { RunGuarded([&] { Check1_Click(i); }); });
        line->addWidget(Check1[size_t(i)]);
    }
    // On the old screen Opt holds the choice between H27 and H24. On the new screen
    // buildRestorePanel fills the same array with the choice between Zip and TXT, so code that
    // reads Opt must look at m_old first.
    if (m_old) {
        // The variant the old screen writes; its register reader sets it to the file's.
        auto *group = new QButtonGroup(frame);
        const char *captions[2] = {"H27形式", "H24形式"};
        for (int i = 0; i < 2; ++i) {
            Opt[size_t(i)] = named(new QRadioButton(U(captions[i]), frame), QStringLiteral("Opt_%1").arg(i));
            group->addButton(Opt[size_t(i)]);
            line->addWidget(Opt[size_t(i)]);
        }
        Opt[0]->setChecked(true);
    }
    line->addStretch();
    return frame;
}

// Opt2 is created only for the new screen. The old one writes text files alone and picks their
// variant with Opt, so nothing may touch Opt2 while m_old is set.
QWidget *HandoverScreen::buildCreatePanel() {
    auto *panel = named(new QWidget(this), QStringLiteral("SSPanel1_1"));
    auto *box = new QVBoxLayout(panel);
    auto *top = new QHBoxLayout;
    FD_Path[1] = named(new QLineEdit(panel), QStringLiteral("FD_Path_1"));
    if (m_old) {
        auto *frame = new QGroupBox(U("ﾃｷｽﾄﾌｧｲﾙ作成"), panel);
        auto *line = new QHBoxLayout(frame);
        line->addWidget(new QLabel(U("作成先"), frame));
        line->addWidget(FD_Path[1], 1);
        line->addWidget(button(4, "参照", frame));
        line->addWidget(button(0, "txt 作成開始", frame));
        top->addWidget(frame, 1);
    } else {
        auto *layouts = new QGroupBox(panel);
        auto *l = new QVBoxLayout(layouts);
        auto *group = new QButtonGroup(layouts);
        const char *captions[2] = {"Zip（2027形式）", "TXT（～H27形式）"};
        for (int i = 0; i < 2; ++i) {
            Opt2[size_t(i)] = named(new QRadioButton(U(captions[i]), layouts), QStringLiteral("Opt2_%1").arg(i));
            group->addButton(Opt2[size_t(i)]);
            l->addWidget(Opt2[size_t(i)]);
        }
        Opt2[0]->setChecked(true);
        top->addWidget(layouts);
        auto *frame = new QGroupBox(U("作成先フォルダ"), panel);
        auto *line = new QHBoxLayout(frame);
        line->addWidget(FD_Path[1], 1);
        line->addWidget(button(4, "参照", frame));
        top->addWidget(frame, 1);
        top->addWidget(button(0, "作成開始", panel));
    }
    top->addWidget(button(3, "メモ価格集計ｼｽﾃﾑへ転送", panel));
    box->addLayout(top);
    auto *ticks = new QHBoxLayout;
    ticks->addWidget(button(8, "対象ファイルを表示", panel));
    ticks->addWidget(button(9, "全ON", panel));
    ticks->addWidget(button(10, "全OFF", panel));
    // Button 12, like button 13 on the other panel, does not exist on the old screen, so code
    // going through CSCmdBtn1 must allow for those two slots.
    if (!m_old)
        ticks->addWidget(button(12, "標準価格Ａ全ON　", panel));
    ticks->addStretch();
    box->addLayout(ticks);
    Spd = named(new SpreadWidget(panel, &createGrid), QStringLiteral("Spd"));
    box->addWidget(Spd, 1);
    return panel;
}

QWidget *HandoverScreen::buildRestorePanel() {
    auto *panel = named(new QWidget(this), QStringLiteral("SSPanel1_0"));
    auto *box = new QVBoxLayout(panel);
    auto *top = new QHBoxLayout;
    FD_Path[0] = named(new QLineEdit(panel), QStringLiteral("FD_Path_0"));
    if (m_old) {
        auto *frame = new QGroupBox(U("ﾃｷｽﾄﾌｧｲﾙ取込"), panel);
        auto *line = new QHBoxLayout(frame);
        line->addWidget(new QLabel(U("取込元"), frame));
        line->addWidget(FD_Path[0], 1);
        line->addWidget(button(5, "参照", frame));
        line->addWidget(new QLabel(U("のデータを"), frame));
        line->addWidget(button(2, "表示", frame));
        line->addWidget(button(1, "txt 取込開始", frame));
        top->addWidget(frame, 1);
    } else {
        auto *layouts = new QGroupBox(panel);
        auto *l = new QVBoxLayout(layouts);
        auto *group = new QButtonGroup(layouts);
        const char *captions[2] = {"Zip（2027形式～）", "TXT（～H27形式）"};
        for (int i = 0; i < 2; ++i) {
            Opt[size_t(i)] = named(new QRadioButton(U(captions[i]), layouts), QStringLiteral("Opt_%1").arg(i));
            group->addButton(Opt[size_t(i)]);
            l->addWidget(Opt[size_t(i)]);
            // Picking the other format by hand reads the list again, because the source is then
            // looked at differently. Setting the button from code, as below and in Prepare(), does
            // not emit clicked and so starts no reading.
            connect(Opt[size_t(i)], &QRadioButton::clicked, this, [this, i] { RunGuarded([&] { Opt_Click(i); }); });
        }
        Opt[0]->setChecked(true);
        top->addWidget(layouts);
        auto *frame = new QGroupBox(U("復元元ファイル"), panel);
        auto *line = new QHBoxLayout(frame);
        line->addWidget(FD_Path[0], 1);
        line->addWidget(button(5, "参照", frame));
        line->addWidget(button(2, "表示", frame));
        top->addWidget(frame, 1);
        top->addWidget(button(1, "取込開始", panel));
    }
    top->addWidget(button(11, "メモ価格集計ｼｽﾃﾑより取込", panel));
    box->addLayout(top);
    auto *ticks = new QHBoxLayout;
    ticks->addWidget(button(6, "全ON", panel));
    ticks->addWidget(button(7, "全OFF", panel));
    if (!m_old)
        ticks->addWidget(button(13, "標準価格Ａ全ON　", panel));
    ticks->addStretch();
    box->addLayout(ticks);
    vaSpread1 = named(new SpreadWidget(panel, &restoreGrid), QStringLiteral("vaSpread1"));
    box->addWidget(vaSpread1, 1);
    return panel;
}

// Compares the object names of the actions and gives null for an unknown id, which callers have to
// test.
QAction *HandoverScreen::tool(const QString &id) const {
    for (QAction *a : m_tools)
        if (a->objectName() == id)
            return a;
    return nullptr;
}

void HandoverScreen::Disp(QObject *caller) {
    callerName = caller ? caller->objectName() : QString();
    Disp();
}

void HandoverScreen::Disp(const QString &caller) {
    callerName = caller;
    Disp();
}

// The widgets are filled before the dialog starts running, since ExecHeld holds this call until
// the screen is done. The other two overloads only note the caller's name first.
void HandoverScreen::Disp() {
    Prepare();
    ExecHeld(*this);
}

// Settings and title values go into the widgets first, because context() reads them from there for
// the list filled at the end. Selecting panel 1 also avoids reading the source folder on opening;
// that waits until the user turns to the other panel.
void HandoverScreen::Prepare() {
    const HandoverFolderSettings s = ReadHandoverSettings();
    FD_Path[0]->setText(s.source);
    FD_Path[1]->setText(s.dest);
    const TitleInfo &title = titleInfo();
    ImNumber1_0->setText(CStr(title.gdShikuNo));
    ImText1_0->setText(title.gszCityName);
    // A negative option means that none was saved. The old screen skips it, as its Opt buttons
    // stand for the file variant and not for the source format.
    if (!m_old && s.restoreOption >= 0)
        Opt[size_t(s.restoreOption)]->setChecked(true);
    ssCmdMenu_Click(1);
    FillCreateLotList(context(), false);
}

// Copies the present state of the widgets into the one shared context and returns a reference to
// it. Values typed afterwards are not seen until the next call, so an action should call this
// first. Later calls change the same object, including references already held.
HandoverContext &HandoverScreen::context() {
    m_ctx.shikuNo = Val(ImNumber1_0->text());
    m_ctx.shiku = ImText1_0->text();
    m_ctx.workFolder = LotWorkFolder();
    m_ctx.programFolder = AppPath();
    m_ctx.sourceFolder = FD_Path[0]->text();
    m_ctx.destFolder = FD_Path[1]->text();
    // The old screen has no Zip form in either direction, so both flags are cleared. The new
    // screen has no choice of variant for text files, so its tag is fixed at H27.
    if (m_old) {
        m_ctx.zipCreate = false;
        m_ctx.zipRestore = false;
        m_ctx.oldTag = Opt[1]->isChecked() ? U("H24") : U("H27");
    } else {
        m_ctx.zipCreate = Opt2[0]->isChecked();
        m_ctx.zipRestore = Opt[0]->isChecked();
        m_ctx.oldTag = U("H27");
    }
    for (size_t i = 0; i < 5; ++i)
        m_ctx.kinds[i] = Check1[i]->isChecked();
    return m_ctx;
}

// Without this step the next context() call would read the unchanged radio button and overwrite
// the tag that a file has just set.
void HandoverScreen::syncBack() {
    // The old register reader sets the variant to the file's.
    if (m_old)
        Opt[m_ctx.oldTag == u"H24" ? 1 : 0]->setChecked(true);
}

// isVisible() would be false for both panels while the window itself is not yet shown. isHidden()
// reports just what was set on the panel, so the answer is right during construction and loading
// too.
bool HandoverScreen::restorePanelShown() const {
    return !SSPanel1[0]->isHidden();
}

// Button and panel share the number, so one loop colours the chosen button and shows its panel
// while resetting the other. A number outside 0 and 1 changes nothing.
void HandoverScreen::ssCmdMenu_Click(int index) {
    if (index < 0 || index > 1)
        return;
    for (int i = 0; i < 2; ++i) {
        ssCmdMenu[size_t(i)]->setStyleSheet(menuStyle(i == index));
        SSPanel1[size_t(i)]->setVisible(i == index);
    }
    // The source is read without being asked only if the list is still empty and the folder
    // exists. Once it has rows, going back and forth between the panels keeps the ticks the user
    // has set.
    if (index == 0 && !m_old && restoreGrid.MaxRows() == 0 && FolderExists(FD_Path[0]->text())) {
        SI_02_GET(context(), m_hooks);
    }
}

void HandoverScreen::Opt_Click(int) {
    if (!m_old && restorePanelShown())
        SI_02_GET(context(), m_hooks);
}

// Keeps the kinds consistent after a click. Ticking kind 4 ticks kind 0 with it, and on the new
// screen kind 0 cannot be unticked while the create panel is shown. Clicking kind 1 changes the
// columns, and context() is called there so that the lists see the new tick.
void HandoverScreen::Check1_Click(int index) {
    if (index == 4 && Check1[4]->isChecked())
        Check1[0]->setChecked(true);
    if (index == 0 && !m_old && !Check1[0]->isChecked() && !restorePanelShown())
        Check1[0]->setChecked(true); // the register kind stays in create mode
    if (index == 1)
        ShowTimeCorrectionColumns(context());
}

// The context is refreshed once before the branch, so each action sees the widgets as they were at
// the click. Afterwards syncBack() takes over a tag the action may have changed; a case that
// returned early would skip that.
void HandoverScreen::CSCmdBtn1_Click(int index) {
    HandoverContext &ctx = context();
    switch (index) {
    case 0:
        COPY_START(ctx, m_hooks);
        break;
    case 1:
        REST_START(ctx, m_hooks);
        break;
    case 2:
        SI_02_GET(ctx, m_hooks);
        break;
    case 3:
        transfer();
        break;
    case 4:
        ChooseFolder(0);
        break;
    case 5:
        ChooseFolder(1);
        break;
    case 6:
        // The second argument is 1 for the buttons that switch on and 2 for those that switch off.
        // The last one is 0 for the plain ticks, while the 標準価格Ａ buttons pass a constant belonging
        // to their own list, as the two lists have different ones.
        TickRows(restoreGrid, 1, 0);
        break;
    case 7:
        TickRows(restoreGrid, 2, 0);
        break;
    case 8:
        FillCreateLotList(ctx, true);
        break;
    case 9:
        TickRows(createGrid, 1, 0);
        break;
    case 10:
        TickRows(createGrid, 2, 0);
        break;
    case 11:
        importFromPnote();
        break;
    case 12:
        TickRows(createGrid, 1, handover_list::kCreatePriceA);
        break;
    case 13:
        TickRows(restoreGrid, 1, handover_list::kRestorePriceA);
        break;
    default:
        break;
    }
    syncBack();
}

// The argument runs opposite to the box numbers: 0 means the destination, which is FD_Path[1], and
// 1 means the source, FD_Path[0]. If nothing was chosen, it returns without reading the list. A
// new source on the new screen is read at once.
void HandoverScreen::ChooseFolder(int which) {
    QLineEdit *input = FD_Path[which == 0 ? 1 : 0];
    if (!BrowseIntoBox(this, input))
        return;
    if (which == 1 && !m_old)
        SI_02_GET(context(), m_hooks);
}

void HandoverScreen::transfer() {
    if (CountTicked(createGrid) == 0) {
        MsgBox(U("転送したい標準宅地を選択して下さい！"), vbOKOnly | vbExclamation);
        return;
    }
    PnoteLink &link = Pnote();
    // The answer and path are kept in a shared object, so those of an earlier dialog are cleared
    // before the next one opens. The context() call below has just refreshed m_ctx, which is why
    // it can be passed on directly afterwards.
    link.gbPnoteOk = 0;
    link.gszPnotePath.clear();
    OpenPnoteDialog(this, U("転送開始"), context());
    SendConfirmedToPnote(m_ctx);
}

void HandoverScreen::importFromPnote() {
    PnoteLink &link = Pnote();
    link.gbPnoteOk = 0;
    link.gszPnotePath.clear();
    OpenPnoteDialog(this, U("取込開始"), context());
    // The flag uses -1 for yes, in the Visual Basic way, so a test for 1 would not match. After a
    // confirmed import the screen closes itself; otherwise it stays open.
    if (link.gbPnoteOk == -1)
        close();
}

void HandoverScreen::RunTool(const QString &id) {
    if (id == u"ID_戻る")
        close();
    else if (id == u"ID_メモ価格集計システム起動")
        StartPnoteProgram(m_hooks);
}

// Handles a release with Shift on the tick column and returns true if it did. With 3 and 8 stored
// by LeaveCell, the span from row 3 to row 8 is passed on. List 0 is the create list here,
// although panel 0 is the restore panel.
bool HandoverScreen::ListMouseUp(int list, bool shift) {
    GridModel &grid = list == 0 ? createGrid : restoreGrid;
    if (!shift || grid.ActiveCol() != handover_list::kTick)
        return false;
    TickRowSpan(grid, m_rowLeft[size_t(list)], m_rowEntered[size_t(list)]);
    return true;
}

bool HandoverScreen::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        const bool shift = static_cast<QMouseEvent *>(event)->modifiers() & Qt::ShiftModifier;
        // A range ticked on the release must not be toggled again by the check box.
        if (watched == Spd->viewport() && ListMouseUp(0, shift))
            return true;
        if (watched == vaSpread1->viewport() && ListMouseUp(1, shift))
            return true;
    }
    // Events that were not used up go on to the dialog, so a plain click still reaches the check
    // box in the cell.
    return QDialog::eventFilter(watched, event);
}

// Both done() and closeEvent() call this, and closing a visible QDialog leads from closeEvent()
// through reject() to done(). The flag makes the second call return, so settings and position are
// saved once and the form is taken off the list once.
void HandoverScreen::finish() {
    if (m_finished)
        return;
    m_finished = true;
    // Stays -1 on the old screen, a value Prepare() ignores when it loads the settings. On the new
    // screen 0 stands for Zip and 1 for TXT, the same numbers as the Opt index.
    int option = -1;
    if (!m_old && (Opt[0]->isChecked() || Opt[1]->isChecked()))
        option = Opt[0]->isChecked() ? 0 : 1;
    WriteHandoverSettings(FD_Path[0]->text(), FD_Path[1]->text(), option);
    SaveFormPosition(this, m_formName);
    ForgetLoadedForm(this);
}

void HandoverScreen::done(int result) {
    // Runs before the dialog is hidden, so the position is taken while the window is still in
    // place.
    finish();
    QDialog::done(result);
}

void HandoverScreen::closeEvent(QCloseEvent *event) {
    finish();
    QDialog::closeEvent(event);
}

} // namespace doza
