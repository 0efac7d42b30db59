/*
 * Edits one lot at a time in a register entry that outlives the screen. The entry's inputs hold
 * what is typed, while its registerKey names the lot actually shown, and the two may differ.
 * Moving, running a command, saving and closing therefore go through leaveTypedLot, which decides
 * whether the typed data is saved, dropped or kept on screen. A change of lot then puts the new
 * key in the inputs, loads the record, and refreshes the drawings and an open map. The constructor
 * only builds widgets; Disp must follow to fill them, and closeEvent saves and returns to the
 * caller.
 */
#include "lots/ui/SI_02.h"
#include "lots/ui/SI_02_Internal.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "shell/CaseServiceLogin.h"
#include "shell/ScreenSwitcher.h"
#include "shell/ui/MainMenu.h"
#include "common/Context.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/TitleInfo.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "controls/Twips.h"
#include "controls/WindowPos.h"
#include "grid/ClaSpread.h"
#include "grid/ColumnLayout.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "settings/ui/frmListBox.h"
#include "lots/LotKey.h"
#include "lots/RegisterChecks.h"
#include "lots/RegisterList.h"
#include "lots/RegisterListCommands.h"
#include "lots/RegisterLookups.h"
#include "lots/RegisterStore.h"
#include "maps/DrawingDb.h"
#include "platform/cursor/Hourglass.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/SettingsLoader.h"
#include "common/SettingsRecord.h"
#include "settings/ui/SI_SET_1.h"
#include "storage/LotDelete.h"

namespace doza {

using si02::record;

namespace {

const QString kFormName = QStringLiteral("SI_02");
// The column layout and the splitter width are both stored under this name, so changing it would
// leave the user's saved widths unread.
const QString kLayoutName = QStringLiteral("Hyotaku");
// Pane sizes are in twips, 1440 to the inch: at 96 dpi, 4000 twips come to about 267 pixels and
// 2700 twips to 180.
constexpr int kListPaneTwips = 4000;
constexpr int kDrawingPaneTwips = 2700;
constexpr QRgb kTitleOn = qRgb(239, 181, 22);
constexpr QRgb kTitleOnText = qRgb(48, 2, 3);
constexpr QRgb kTitleOff = qRgb(224, 224, 224);

// The commands of the toolbar and menu, with the screen each one opens (its tool stays disabled while that
// screen is not part of the program).
struct Tool {
    const char *id;
    const char *caption;
    const char *screen;
};
// An id serves as the action's object name, as its key in m_tools and as the string ExecCommand
// compares, so a renamed id must change there and in kCallerLocked too. An empty screen means the
// command needs no other screen and is not checked for availability.
constexpr Tool kTools[] = {
    {"ID_戻る", "戻る", ""},
    {"ID_前の宅地", "前の宅地", ""},
    {"ID_次の宅地", "次の宅地", ""},
    {"ID_抽出", "抽出", "SI_02_0"},
    {"ID_保存", "保存", ""},
    {"ID_削除", "完全削除", ""},
    {"ID_印刷", "印刷", "SI_prn_02"},
    {"ID_ＦＤ復元", "標準宅地調書・メモ価格データ授受", "SI_FD_2027"},
    {"ID_メモ価格集計システムより取込", "メモ価格集計システムより取込", "SI_FD_2027_PNOTE"},
    {"ID_画面クリア", "画面クリア", ""},
    {"ID_整理番号自動割付", "整理番号自動割付", ""},
    {"ID_文字列一括置換", "文字列一括置換", "SI_02_Conv"},
    {"ID_マスタ登録", "マスタ登録(&F1)", ""},
    {"ID_比準表表示", "比準表表示(&F2)", "SI_HJN_1"},
    {"ID_標準宅地番号一括登録", "標準宅地番号一括登録", "SI_02_IK"},
    {"ID_標準宅地調書一覧入力", "標準宅地調書一覧入力", "SI_02_Hyo"},
    {"ID_設定事項", "設定事項(&O)...", "SI_SET_1"},
    {"ID_一覧表示", "一覧表示", ""},
    {"ID_一覧非表示", "一覧非表示", ""},
    {"ID_地図表示", "地図表示", "FrmMapDisp"},
    {"ID_図面設定", "現況図設定", "frmPicEntry"},
    {"ID_Qv事例ライブラリ", "事例ライブラリ", ""},
};

// Tools a lot screen's register leaves disabled: it shows one lot only.
const char *const kCallerLocked[] = {
    "ID_一覧非表示",
    "ID_一覧表示",
    "ID_前の宅地",
    "ID_次の宅地",
    "ID_画面クリア",
    "ID_抽出",
    "ID_保存",
    "ID_削除",
    "ID_ＦＤ復元",
    "ID_地図表示",
    "ID_標準宅地調書一覧入力",
    "ID_設定事項",
    "ID_整理番号自動割付",
    "ID_文字列一括置換",
    "ID_標準宅地番号一括登録",
    "ID_比準表表示",
};

// QColor::name gives the form style sheets expect: kTitleOn, with 239, 181 and 22, becomes
// #efb516.
QString colourStyle(QRgb back, QRgb text, bool bold) {
    return QStringLiteral("background-color: %1; color: %2; font-weight: %3;")
        .arg(QColor(back).name(), QColor(text).name(), bold ? QStringLiteral("bold") : QStringLiteral("normal"));
}

RegisterEntry &entry() {
    return registerEntry();
}

// The key as typed now. It can name another lot than registerKey, which is why leaveTypedLot
// compares the two before anything is written.
LotKey keyOfInputs() {
    const RegisterRecord &r = entry().inputs;
    return LotKey::FromInputs(r.Number(0), r.Text(0), r.Text(1), r.Number(2), r.Number(3));
}

// The lot is taken up by Enter in 標準宅地番号２, the box after 「－」 on the key row; until then a save has no lot
// to write. The message names the box as the screen shows it.
QString unsavedEntryMessage(bool keyTyped) {
    return keyTyped ? QStringLiteral("標準宅地番号が確定していないため、保存されていません。\n"
                                     "標準宅地番号の「－」の後の欄でEnterキーを押して標準宅地を呼び出してから、"
                                     "保存して下さい。")
                    : QStringLiteral("標準宅地番号が入力されていないため、保存されていません。\n"
                                     "標準宅地番号を入力し、「－」の後の欄でEnterキーを押して下さい。");
}

// Asked when data was typed while the key inputs name another lot than the one shown, in the words of the case
// cards' same question.
QString typedLotQuestion(const LotKey &shown, const LotKey &typed, SI_02::TypedLeave leave) {
    const QString crlf = QStringLiteral("\r\n");
    const QString s = LotKeyText(shown);
    // Saving has its own text because it offers two answers only: there いいえ means going on typing,
    // so there is no third choice to explain.
    if (leave == SI_02::TypedLeave::Saving)
        return s + QStringLiteral("の内容は保存されていません。") + crlf + QStringLiteral("標準宅地番号には") +
               LotKeyText(typed) + QStringLiteral("が入力されています。") + crlf + QStringLiteral("変更を") + s +
               QStringLiteral("に保存しますか？") + crlf + crlf + QStringLiteral("［はい］") + s +
               QStringLiteral("に保存します。") + crlf + QStringLiteral("［いいえ］保存せずに入力を続けます。");
    // The verbs fit the sentence to the way out. When closing, the はい line ends in 保存してから閉じます。 and
    // the キャンセル line reads 閉じずに入力を続けます。; a command takes 実行 and a move takes 移動 in the same
    // places.
    const bool closing = leave == SI_02::TypedLeave::Closing;
    const QString act = closing                                ? QStringLiteral("閉じます。")
                        : leave == SI_02::TypedLeave::Command ? QStringLiteral("実行します。")
                                                              : QStringLiteral("移動します。");
    const QString notAct = closing                                ? QStringLiteral("閉じずに")
                           : leave == SI_02::TypedLeave::Command ? QStringLiteral("実行せずに")
                                                                 : QStringLiteral("移動せずに");
    return s + QStringLiteral("の内容は保存されていません。") + crlf + QStringLiteral("標準宅地番号には") +
           LotKeyText(typed) + QStringLiteral("が入力されています。") + crlf + QStringLiteral("変更を") + s +
           QStringLiteral("に保存しますか？") + crlf + crlf + QStringLiteral("［はい］") + s +
           QStringLiteral("に保存してから") + act + crlf + QStringLiteral("［いいえ］") + s +
           QStringLiteral("には保存せずに") + act + crlf + QStringLiteral("［キャンセル］") + notAct +
           QStringLiteral("入力を続けます。");
}

} // namespace

// The order of building matters. The grid models exist before buildListPane hands one to its
// widget, Spt exists before the panes that take it as parent, and the key panel goes into the
// right layout before the scroll area so that it sits above it.
SI_02::SI_02(QWidget *parent) : QWidget(parent) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("標準宅地調書"));
    m_listGrid = std::make_unique<GridModel>();
    m_depthGrid = std::make_unique<GridModel>();
    auto *top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    buildToolbar(top);

    Spt = new QSplitter(Qt::Horizontal, this);
    Spt->setObjectName(QStringLiteral("Spt"));
    top->addWidget(Spt, 1);
    buildListPane();
    auto *rightSplit = new QSplitter(Qt::Vertical, Spt);
    auto *right = new QWidget(rightSplit);
    right->setObjectName(QStringLiteral("PanRight"));
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    buildKeyPanel(right);
    SSScroll1 = new QScrollArea(right);
    SSScroll1->setObjectName(QStringLiteral("SSScroll1"));
    SSScroll1->setWidgetResizable(true);
    rightLayout->addWidget(SSScroll1, 1);
    buildSections();
    createInputs();
    buildDrawingPane();
    rightSplit->addWidget(DrawingPane);

    // Opening (once per load).
    DisableSpinButtons(this);
    // The wrapper is attached to the grid here and must be released with EndObject before the grid
    // goes; closeEvent and the destructor both do so.
    m_listWrapper = std::make_unique<ClaSpread>();
    m_listWrapper->StartObject(m_listGrid.get());
    m_list = new frmListBox(this);
    m_list->hide();
    connect(m_list, &frmListBox::ListEnter, this, &SI_02::pr_fmListBox_ListEnter);
    SetupRegisterListGrid(*m_listGrid);
    // Starting with no rows makes arrangeListPane hide the pane and both list tools until an
    // extraction fills the list.
    m_listGrid->SetMaxRows(0);
    arrangeListPane();
    tool(QStringLiteral("ID_地図表示"))->setEnabled(false);
    // Code that holds only the shared search area can rebuild this screen's list through this
    // callback. It captures this, so it has to be reset before the screen is gone.
    registerSearchArea().searchReDisp = [this](qint32 save, const QString &idx) { ZpfSearchReDisp(save, idx); };
    RegisterLoadedForm(this, kFormName);
}

SI_02::~SI_02() {
    // The record outlives the screen: nothing of this screen may stay behind in it.
    registerSearchArea().searchReDisp = nullptr;
    entry().inputs.SetChangeHandler(nullptr);
    entry().beforeSave = nullptr;
    entry().repaint = nullptr;
    entry().cleared = nullptr;
    if (m_listWrapper)
        m_listWrapper->EndObject();
    if (m_list)
        UnloadFormSafe(m_list);
    delete m_list;
}

frmListBox *SI_02::listBox() const {
    return m_list;
}

// An unknown id gives null. Callers that pass an id from outside test for it, while those that use
// an id from kTools rely on buildToolbar having run.
QAction *SI_02::tool(const QString &id) const {
    const auto it = m_tools.find(id);
    return it == m_tools.end() ? nullptr : it->second;
}

void SI_02::buildToolbar(QVBoxLayout *top) {
    auto *bar = new QMenuBar(this);
    QMenu *file = bar->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
    QMenu *edit = bar->addMenu(QStringLiteral("編集(&E)"));
    QMenu *view = bar->addMenu(QStringLiteral("表示(&V)"));
    auto *tools = new QToolBar(this);
    tools->setObjectName(QStringLiteral("SSActiveToolBars1"));
    for (const Tool &t : kTools) {
        const QString id = QString::fromUtf8(t.id);
        auto *action = new QAction(QString::fromUtf8(t.caption), this);
        action->setObjectName(id);
        const QString screen = QString::fromUtf8(t.screen);
        if (!screen.isEmpty() && !ScreenAvailable(screen))
            action->setEnabled(false);
        connect(action, &QAction::triggered, this, [this, id] { ExecCommand(id); });
        m_tools[id] = action;
        tools->addAction(action);
        // Ids not named in these tests fall through to 編集: ID_一覧表示 goes to 表示, ID_戻る to ﾌｧｲﾙ and
        // ID_保存 to 編集. A new tool lands in 編集 unless it is added to a test here.
        QMenu *menu = id == u"ID_一覧表示" || id == u"ID_一覧非表示" || id == u"ID_地図表示" || id == u"ID_図面設定"
                          ? view
                      : id == u"ID_戻る" || id == u"ID_印刷" || id == u"ID_設定事項" ? file
                                                                                     : edit;
        menu->addAction(action);
    }
    tool(QStringLiteral("ID_マスタ登録"))->setShortcut(Qt::Key_F1);
    tool(QStringLiteral("ID_比準表表示"))->setShortcut(Qt::Key_F2);
    // Both tools start hidden because they depend on the input in use. ExecCommand tests the
    // visibility of ID_比準表表示 again before it opens the table.
    tool(QStringLiteral("ID_マスタ登録"))->setVisible(false);
    tool(QStringLiteral("ID_比準表表示"))->setVisible(false);
    top->setMenuBar(bar);
    top->addWidget(tools);
}

void SI_02::buildListPane() {
    PanLeft = new QWidget(Spt);
    PanLeft->setObjectName(QStringLiteral("PanLeft"));
    auto *layout = new QVBoxLayout(PanLeft);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *buttons = new QHBoxLayout;
    const char *captions[] = {"一覧表示", "一覧非表示", "再表示", "クリア"};
    for (int i = 0; i < 4; ++i) {
        auto *b = new QPushButton(QString::fromUtf8(captions[i]), PanLeft);
        b->setObjectName(QStringLiteral("PanSearchDisp_%1").arg(i));
        connect(b, &QPushButton::clicked, this, [this, i] {
            hideList(false);
            if (i == 0)
                openListPane(true);
            else if (i == 1)
                openListPane(false);
            else if (i == 2)
                ZpfSearchReDisp(-1);
            else {
                // Only the rows are removed. The lot in the inputs and the search conditions stay,
                // so a later rebuild can bring the same list back.
                m_listGrid->SetMaxRows(0);
                arrangeListPane();
            }
        });
        PanSearchDisp.push_back(b);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    Spd = new SpreadWidget(PanLeft, m_listGrid.get());
    Spd->setObjectName(QStringLiteral("Spd"));
    layout->addWidget(Spd, 1);
    Spd->installEventFilter(this);
    connect(m_listGrid.get(), &GridModel::LeaveCell, this, [this](int, int row, int, int newRow, bool *) {
        // Only the user's moves show a lot; the screen's own moves have shown theirs already.
        if (newRow != row && newRow >= 1 && !m_closing && m_ownMove == 0)
            QTimer::singleShot(0, this, [this, newRow] {
                // The lot is loaded from the event loop, after the grid has finished its own move.
                // If the user goes from row 3 to 4 and on to 5 before that, the call queued for
                // row 4 finds row 5 active and does nothing, so only the last row is loaded.
                if (m_listGrid->ActiveRow() == newRow)
                    ShowListRow(newRow);
            });
    });
}

void SI_02::buildKeyPanel(QWidget *right) {
    // The cast is unchecked: it relies on the constructor having given this widget a QVBoxLayout
    // before the call.
    auto *layout = static_cast<QVBoxLayout *>(right->layout());
    auto *tabs = new QWidget(right);
    tabs->setObjectName(QStringLiteral("TabPanel1"));
    auto *tabLayout = new QHBoxLayout(tabs);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    const char *titles[] = {" １．近隣・街路・交通", "２．環 境 ・ 行 政", "３．画　地　条　件",
                            "　　 設定図面非表示中"};
    for (int i = 0; i < 4; ++i) {
        auto *b = new QPushButton(QString::fromUtf8(titles[i]), tabs);
        b->setObjectName(QStringLiteral("TabTitle_%1").arg(i));
        // The first three titles scroll to a section; the fourth is a switch that shows or hides
        // the drawing pane and keeps no section number.
        connect(b, &QPushButton::clicked, this, [this, i] {
            if (i < 3)
                SelectSection(i);
            else
                setDrawingsShown(!m_drawingsShown);
        });
        TabTitle.push_back(b);
        tabLayout->addWidget(b);
    }
    layout->addWidget(tabs);
    auto *key = new QWidget(right);
    key->setObjectName(QStringLiteral("SSPanel1_0"));
    key->setLayout(new QGridLayout);
    layout->addWidget(key);
    // The position in this array is the number KeyButton switches on, 0 for 抽出 up to 4 for 位置クリア,
    // and lockForCaller disables by the same numbers. Reordering the captions would change what
    // the buttons do.
    const char *buttons[] = {"抽出", "前の宅地", "次の宅地", "保存", "位置クリア"};
    for (int i = 0; i < 5; ++i) {
        auto *b = new QPushButton(QString::fromUtf8(buttons[i]), key);
        b->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(i));
        connect(b, &QPushButton::clicked, this, [this, i] { KeyButton(i); });
        CSCmdBtn1.push_back(b);
    }
    if (!ScreenAvailable(QStringLiteral("SI_02_0")))
        CSCmdBtn1[0]->setEnabled(false);
    Label_SONOTA_OPT_0 = new QLabel(key);
    Label_SONOTA_OPT_0->setObjectName(QStringLiteral("Label_SONOTA_OPT_0"));
}

void SI_02::buildDrawingPane() {
    // Created without a parent; the vertical splitter takes it over when the constructor adds it.
    DrawingPane = new QWidget;
    DrawingPane->setObjectName(QStringLiteral("DrawingPane"));
    auto *layout = new QHBoxLayout(DrawingPane);
    for (int i = 0; i < 4; ++i) {
        auto *frame = new QWidget(DrawingPane);
        frame->setObjectName(QStringLiteral("picIti_%1").arg(i));
        auto *v = new QVBoxLayout(frame);
        auto *pic = new QLabel(frame);
        pic->setObjectName(QStringLiteral("ImagePic_%1").arg(i));
        // The picture is stretched to the label's size, and the minimum of 1500 twips, 100 pixels
        // at 96 dpi, keeps a frame from collapsing while it has no picture.
        pic->setScaledContents(true);
        pic->setMinimumSize(TwipsToPixels(1500), TwipsToPixels(1500));
        pic->installEventFilter(this);
        auto *name = new QLabel(frame);
        name->setObjectName(QStringLiteral("FNameLabel_%1").arg(i));
        v->addWidget(pic, 1);
        v->addWidget(name);
        ImagePic.push_back(pic);
        FNameLabel.push_back(name);
        layout->addWidget(frame);
    }
    // Frame, name label and file entry of one drawing share an index from 0 to 3, so this list
    // must have as many places as the loop makes frames.
    m_drawingFiles.resize(4);
}

// --- opening ---

void SI_02::Disp(const QVariantList &args) {
    QString from;
    if (!args.isEmpty()) {
        const QVariant &caller = args.value(0);
        // The caller may be passed as the screen object, whose object name is used, or as a plain
        // name. A null object leaves the name empty, and the screen then opens as it does without
        // a caller.
        if (caller.canConvert<QObject *>()) {
            if (const QObject *o = caller.value<QObject *>())
                from = o->objectName();
        } else {
            from = caller.toString();
        }
    }
    // Arguments left out are harmless: value() gives an empty variant past the end of the list,
    // which turns into an empty string or 0.
    Disp(from, args.value(1).toString(), args.value(2).toDouble(), args.value(3).toDouble(), args.value(4).toInt(),
         args.value(5).toInt());
}

// Starts from a cleared record, fills in the title's defaults and prepares the drawing folder.
// Only when a caller is named does it load that caller's lot and lock the commands that would
// leave it.
void SI_02::Disp(const QString &caller, const QString &szLoadName3, double dLoadName4, double dLoadName5, int ssHyoMaxRow,
                 int ssHyoRow) {
    RegisterEntry &e = entry();
    m_typed = false;
    ignoringErrors([] { LoadSettings(); });
    ZpfInit();
    ignoringErrors([&] { ClearLotRecordScreen(e, 0); });
    e.saved = 0;
    SelectSection(0);
    e.inputs.SetNumber(0, titleInfo().gdShikuNo);
    e.inputs.SetText(0, titleInfo().gszCityName);
    SI_01_get();
    ApplyStyleLayout();

    m_workFolder = LotWorkFolder();
    m_picIni = m_workFolder + QStringLiteral("/GaikyoPic.ini");
    const QString drawingDb = m_workFolder + QStringLiteral("/GenkyoMap.mdb");
    if (!FileExists(ResolvePath(drawingDb))) {
        // The folder has to exist before the database can be created in it. Later openings find
        // the file and skip both steps.
        MakeFolderTree(m_workFolder);
        GenkyoDB_Create(drawingDb);
    }
    // closeEvent stores "1" or "0" under this entry. An empty value counts as 0, so the pane then
    // starts hidden.
    setDrawingsShown(Val(ReadIni(QStringLiteral("DATA"), QStringLiteral("HYOTAKUDISP"), m_picIni)) != 0);
    updateMapTool();

    // Adding the screen to the MDI area gives it a parent, so a repeated Disp on the same screen
    // does not add it a second time.
    if (MainWindow *main = FindMainWindow(); main && !parentWidget())
        main->mdiArea()->addSubWindow(this);
    FormFrame(this)->move(0, 0);
    m_callerName = caller;
    if (!caller.isEmpty()) {
        m_ssHyoMaxRow = ssHyoMaxRow;
        m_ssHyoRow = ssHyoRow;
        FormFrame(this)->showMaximized();
        // The caller hands over only the last three parts of the key. The municipality number and
        // name were set from titleInfo above, so the load finds all five parts in the inputs.
        e.inputs.SetText(1, szLoadName3);
        e.inputs.SetNumber(2, dLoadName4);
        e.inputs.SetNumber(3, dLoadName5);
        e.saved = 1;
        ignoringErrors([&] { LoadLotRecord(e); });
        lotShown();
        refreshMapWindow();
        lockForCaller();
    }
    // Filling the inputs from code is not typing. With the mark cleared, leaving straight away
    // raises no question.
    m_typed = false;
    FormFrame(this)->show();
    show();
    FormFrame(this)->raise();
    focusInput(1, 0);
}

void SI_02::ZpfInit() {
    ignoringErrors([&] { Grid_LoadColumns(*m_listGrid, kLayoutName, QStringLiteral("spd")); });
    m_listGrid->SetEditEnterAction(kEnterNext);
    registerSearchArea().searchText.clear();
    for (QPushButton *b : cmdPointMap)
        b->setVisible(true);
}

void SI_02::SI_01_get() {
    TitleInfo title;
    ignoringErrors([&] {
        // The title is read into a local copy and only the two surveyor fields are taken over, so
        // a failed read leaves the shared title information as it was.
        if (ReadTitleInfo(LotWorkFolder(), title)) {
            titleInfo().gdTantoShimeiNo = title.gdTantoShimeiNo;
            titleInfo().gszTantoShimei = title.gszTantoShimei;
        }
    });
    RegisterRecord &r = entry().inputs;
    // Only a zero number or an empty name is filled in, so a surveyor already entered in the
    // record is not replaced by the title's.
    if (r.Number(7) == 0)
        r.SetNumber(7, titleInfo().gdTantoShimeiNo);
    if (r.Text(5).isEmpty())
        r.SetText(5, titleInfo().gszTantoShimei);
}

void SI_02::lockForCaller() {
    for (const char *id : kCallerLocked)
        if (QAction *a = tool(QString::fromUtf8(id)))
            a->setEnabled(false);
    // These four buttons call KeyButton directly and would get past the disabled tools. 位置クリア,
    // number 4, stays usable for the caller's lot.
    for (int i = 0; i < 4; ++i)
        CSCmdBtn1[i]->setEnabled(false);
}

// --- panes and sections ---

void SI_02::SelectSection(int index) {
    // The sections are not separate pages: they lie one below another in a single scroll area, and
    // choosing one scrolls to its top. Title 3 belongs to the drawing pane, so only 0 to 2 are
    // accepted. The number is kept so that the section can be chosen again when the window becomes
    // active.
    if (index < 0 || index > 2)
        return;
    m_section = index;
    for (int i = 0; i < 3; ++i)
        TabTitle[i]->setStyleSheet(i == index ? colourStyle(kTitleOn, kTitleOnText, true)
                                              : colourStyle(kTitleOff, qRgb(0, 0, 0), false));
    if (SSPanelTab.size() > size_t(index) && SSPanelTab[index])
        SSScroll1->verticalScrollBar()->setValue(SSPanelTab[index]->y());
}

void SI_02::setDrawingsShown(bool shown) {
    m_drawingsShown = shown;
    TabTitle[3]->setText(shown ? QStringLiteral("　　 設 定 図 面 表 示") : QStringLiteral("　　 設定図面非表示中"));
    TabTitle[3]->setStyleSheet(shown ? colourStyle(qRgb(64, 64, 64), qRgb(255, 255, 255), false)
                                     : colourStyle(kTitleOff, qRgb(0, 0, 0), false));
    DrawingPane->setVisible(shown);
    if (shown)
        DrawingPane->setMinimumHeight(TwipsToPixels(kDrawingPaneTwips));
}

void SI_02::openListPane(bool open) {
    // Just one of the two tools is visible at a time, the one that would change the present state.
    tool(QStringLiteral("ID_一覧表示"))->setVisible(!open);
    tool(QStringLiteral("ID_一覧非表示"))->setVisible(open);
    if (open) {
        PanLeft->setVisible(true);
        QList<int> sizes = Spt->sizes();
        // This is a starting width. RestoreSplitterWidth comes after it so that a width the user
        // saved earlier wins.
        sizes[0] = TwipsToPixels(kListPaneTwips);
        Spt->setSizes(sizes);
        ignoringErrors([&] { RestoreSplitterWidth(this, Spt, 2, 0, kLayoutName); });
    } else {
        QList<int> sizes = Spt->sizes();
        // Closing sets the width to 0 but does not hide PanLeft. arrangeListPane leaves a visible
        // pane alone, so a list the user folded away stays folded when its rows are rebuilt.
        sizes[0] = 0;
        Spt->setSizes(sizes);
    }
}

void SI_02::arrangeListPane() {
    if (m_listGrid->MaxRows() > 0) {
        if (PanLeft->isVisible())
            return;
        PanLeft->setVisible(true);
        // The setting applies only when the pane comes out of hiding: with CardNoDataList at 1 it
        // appears folded, with another value it appears open.
        openListPane(gtSettings().CardNoDataList != 1);
        return;
    }
    tool(QStringLiteral("ID_一覧表示"))->setVisible(false);
    tool(QStringLiteral("ID_一覧非表示"))->setVisible(false);
    PanLeft->setVisible(false);
}

// --- the list ---

void SI_02::ZpfSearchReDisp(qint32 b_Save, const QString &) {
    // With -1 the lot shown is saved before the rows are read again. Callers that have just
    // deleted or cleared pass 0, as there is nothing on the screen that should be written.
    if (b_Save == -1)
        saveLot();
    m_listGrid->SetReDraw(false);
    {
        HourglassCursor wait;
        // Before any extraction there are no conditions and so no list to rebuild.
        if (Val(ConditionsOfSearchArea(registerSearchArea()).number[0]) != 0) {
            // Filling the grid can move its active cell. The raised counter makes the LeaveCell
            // handler ignore such moves, which would otherwise queue a lot to be loaded.
            ++m_ownMove;
            ignoringErrors([&] { KensakuFromRegisterScreen(*m_listGrid); });
            --m_ownMove;
        }
    }
    // A rebuilt list may hold the lot on another row or not at all, so it is looked up by key. If
    // it is missing, -1 falls back to row 1 when there are rows; otherwise row 0 is passed on,
    // which ShowListRow rejects without loading anything.
    const int found = listRowOf(keyOfInputs());
    if (found > 0)
        ShowListRow(found);
    else
        ShowListRow(b_Save == -1 && m_listGrid->MaxRows() > 0 ? 1 : 0);
    m_listGrid->SetReDraw(true);
    arrangeListPane();
}

int SI_02::listRowOf(const LotKey &key) const {
    // Grid rows count from 1, which leaves 0 free to mean that the key is not in the list. If two
    // rows carry the same key, the first is taken.
    for (int row = 1; row <= m_listGrid->MaxRows(); ++row)
        if (RegisterListRowKey(*m_listGrid, row) == key)
            return row;
    return 0;
}

void SI_02::ShowListRow(int row) {
    // A row the list does not have: the active cell stays where it is and nothing is loaded.
    if (row < 1 || row > m_listGrid->MaxRows())
        return;
    // The question comes before the inputs change, because a save needs the old lot's data still
    // in them. Drop passes both tests below, so the typed data is simply overwritten by the load.
    const TypedLot step = leaveTypedLot(TypedLeave::Moving);
    if (step == TypedLot::Stay) {
        // The list points at the lot still shown, as before the user moved in it.
        if (const int shown = listRowOf(entry().registerKey); shown > 0)
            moveListCursor(2, shown);
        return;
    }
    if (step == TypedLot::Save)
        saveLot();
    RegisterEntry &e = entry();
    // From here the inputs name the new lot, so a save of the old one must be finished by now. The
    // saved flag goes up before the load, as in reloadAfterModal, so that loading does not save
    // once more.
    ShowKeyInInputs(e.inputs, RegisterListRowKey(*m_listGrid, row));
    e.saved = 1;
    ignoringErrors([&] { LoadLotRecord(e); });
    lotShown();
    refreshMapWindow();
    moveListCursor(2, row);
}

void SI_02::moveListCursor(int col, int row) {
    // A counter and not a flag, so that a cursor move made inside another guarded step does not
    // lift the guard too early.
    ++m_ownMove;
    m_listGrid->SetActiveCell(col, row);
    --m_ownMove;
}

void SI_02::stepLot(int direction) {
    // With a list the step follows its rows, whatever their order; without one MoveLotRecord looks
    // for the neighbour of the typed key. In a list of 10 rows, a step back from row 3 shows row
    // 2, and a step forward from row 10 only gives the message.
    if (m_listGrid->MaxRows() > 0) {
        const int row = m_listGrid->ActiveRow();
        if (direction < 0 && row <= 1) {
            MsgBox(QStringLiteral("最初のデータです。"), vbInformation);
            return;
        }
        if (direction > 0 && row >= m_listGrid->MaxRows()) {
            MsgBox(QStringLiteral("最後のデータです。"), vbInformation);
            return;
        }
        ShowListRow(row + direction);
    } else {
        // The step starts from the key typed; what was typed goes into the lot shown only when the user says so.
        const TypedLot step = leaveTypedLot(TypedLeave::Moving);
        if (step == TypedLot::Stay)
            return;
        const LotKey key = keyOfInputs();
        ignoringErrors([&] {
            MoveLotRecord(entry(), direction < 0 ? QStringLiteral("prev") : QStringLiteral("next"), key,
                          step == TypedLot::Save);
        });
    }
    lotShown();
    refreshMapWindow();
}

// --- commands ---

bool SI_02::saveLot() {
    if (warnUnsavedEntry(false))
        return false;
    // An error during the save is swallowed and leaves saved false. The typed mark is lifted only
    // after a real save, so data that was not written still counts as typed.
    bool saved = false;
    ignoringErrors([&] { saved = SaveLotRecord(entry(), 0); });
    if (saved)
        m_typed = false;
    return saved;
}

bool SI_02::warnUnsavedEntry(bool asked) {
    if (!entry().registerKey.IsEmpty())
        return false;
    const bool keyTyped = !keyOfInputs().IsEmpty();
    // While no lot is taken up, automatic saves warn once and only about typed data, but pressing
    // 保存 warns each time a key or data is there. So typing data and moving on gives one message,
    // the next automatic save is silent, and 保存 gives it again. With nothing typed there is no
    // message.
    if (!(asked && (keyTyped || m_typed)) && !(m_typed && !m_warned))
        return false;
    m_warned = true; // once for what was typed, unless asked
    MsgBox(unsavedEntryMessage(keyTyped), vbExclamation);
    return true;
}

SI_02::TypedLot SI_02::leaveTypedLot(TypedLeave leave) {
    RegisterEntry &e = entry();
    const LotKey typed = keyOfInputs();
    // Save here means carrying on as usual, not that data is waiting. It is returned without a
    // question when nothing was typed, when no lot is taken up, and when the typed key is the lot
    // shown.
    if (!m_typed || e.registerKey.IsEmpty() || typed == e.registerKey)
        return TypedLot::Save;
    // Saving asks only whether to save: いいえ is staying.
    const int buttons = leave == TypedLeave::Saving ? vbYesNo | vbDefaultButton2 | kEscapeAnswersNo
                                                    : vbYesNoCancel | vbDefaultButton3;
    // The default button is the answer that stays on the screen, いいえ when saving and キャンセル
    // otherwise, so a stray Enter neither writes nor drops anything.
    const int answer = MsgBox(typedLotQuestion(e.registerKey, typed, leave), buttons | vbQuestion);
    if (answer == vbYes)
        return TypedLot::Save;
    if (answer == vbNo && leave != TypedLeave::Saving)
        return TypedLot::Drop;
    // キャンセル leaves everything as it was before the question: the key typed and the data typed with it, so
    // that the next way out asks again instead of writing that data into the lot shown.
    return TypedLot::Stay;
}

void SI_02::reloadLot() {
    ignoringErrors([&] { LoadLotRecord(entry()); });
}

// After a modal screen that may have changed register records: reload without saving again.
void SI_02::reloadAfterModal() {
    entry().saved = 1;
    reloadLot();
    lotShown();
    refreshMapWindow();
    // Lowered only after refreshMapWindow, which saves by itself when the map is open.
    entry().saved = 0;
}

void SI_02::lotShown() {
    // Data typed before any lot key stays typed: no save can write it, and leaving says so.
    if (!entry().registerKey.IsEmpty())
        m_typed = false;
    lbl_Tokyo->setText(entry().tokyoCaption);
    LoadGenkyoData();
}

void SI_02::refreshMapWindow() {
    if (QWidget *map = FindLoadedForm(QStringLiteral("FrmMapDisp"))) {
        // The save comes first so that the map, when it refreshes, finds the present values
        // already stored.
        saveLot();
        // The slot is called by name, so this screen does not depend on the map's class, and the
        // direct connection runs it before the call returns. Renaming RefreshData there would
        // break this without a compile error.
        QMetaObject::invokeMethod(map, "RefreshData", Qt::DirectConnection);
    }
}

bool SI_02::openNamed(const QString &screen, const QVariantList &args, bool modal) {
    ScreenOpenRequest request{screen, args};
    request.modal = modal;
    // Gives false without trying to open anything when the screen is not available. Callers that
    // ignore the result simply go on with the present lot.
    return ScreenAvailable(screen) && OpenScreen(request);
}

void SI_02::clearScreen() {
    // Clearing gives up the typed data on purpose; the mark has to go first, or the list rebuild
    // at the end could ask about data no longer there.
    m_typed = false;
    ignoringErrors([] { ClearLotRecordScreen(entry(), 0); });
    SelectSection(0);
    focusInput(0, 0);
    ZpfSearchReDisp(0);
}

void SI_02::KeyButton(int index) {
    RegisterRecord &r = entry().inputs;
    // Extraction is the only button that works without a municipality number. The others stop here
    // and put the user in that input.
    if (index != 0 && r.Number(0) == 0) {
        MsgBox(QStringLiteral("市区町村コードを入力して下さい！"), vbExclamation);
        focusInput(0, 0);
        return;
    }
    switch (index) {
    case 0: {
        const TypedLot step = leaveTypedLot(TypedLeave::Moving);
        if (step == TypedLot::Stay)
            return;
        // Left unsaved: the lot shown comes back as stored, so that the saves after the extraction write nothing
        // typed for another lot into it.
        if (step == TypedLot::Drop) {
            ShowKeyInInputs(entry().inputs, entry().registerKey);
            reloadAfterModal();
        }
        saveLot();
        // The lots chosen there come into this screen's list with the list's conditions.
        openNamed(QStringLiteral("SI_02_0"), {true}, true);
        entry().saved = 0;
        lotShown();
        refreshMapWindow();
        // With -1 the first extracted lot is shown when the present one is not among those chosen.
        ZpfSearchReDisp(-1);
        arrangeListPane();
        return;
    }
    case 1:
    case 2:
        stepLot(index == 1 ? -1 : 1);
        return;
    case 3: {
        // An explicit save always says why it cannot write, even if an automatic save has warned
        // already. The focus then goes to 標準宅地番号２, where Enter takes up the lot.
        if (warnUnsavedEntry(true)) {
            focusInput(0, 3);
            return;
        }
        // The lot shown is written under its own key; a key typed over it stays typed.
        if (leaveTypedLot(TypedLeave::Saving) == TypedLot::Save)
            saveLot();
        return;
    }
    case 4:
        if (r.Number(87) != 0 || r.Number(88) != 0) {
            if (MsgBox(QStringLiteral("位置情報をクリアします。\r\nよろしいですか？"), vbOKCancel | vbQuestion) !=
                vbCancel) {
                // Only the record in memory changes here; the cleared position reaches the store
                // with the next save.
                r.SetNumber(87, 0);
                r.SetNumber(88, 0);
                r.SetFinal(false);
            }
        }
        return;
    default:
        return;
    }
}

void SI_02::ExecCommand(const QString &id) {
    QAction *action = tool(id);
    // A null action passes, so an id without a tool can still be run. For known ids this test also
    // covers calls that do not come from the toolbar, such as those made in code.
    if (action && !action->isEnabled())
        return;
    hideList(false);
    // Closing and the key-panel commands save in their own first step; a second save would repeat its questions.
    const bool savesItself =
        id == u"ID_戻る" || id == u"ID_保存" || id == u"ID_前の宅地" || id == u"ID_次の宅地" || id == u"ID_抽出";
    // The deletion asks about the lot shown and takes it, not another lot whose key was typed over it.
    if (id == u"ID_削除" && !entry().registerKey.IsEmpty())
        ShowKeyInInputs(entry().inputs, entry().registerKey);
    if (!savesItself) {
        const TypedLot step = leaveTypedLot(TypedLeave::Command);
        if (step == TypedLot::Stay)
            return;
        if (step == TypedLot::Save)
            saveLot();
    }
    RegisterRecord &r = entry().inputs;
    // Read after the step above, so the screens opened below receive the key that is in the inputs
    // now, not necessarily the lot shown.
    const QVariantList key = {r.Number(0), r.Text(0), r.Text(1), r.Number(2), r.Number(3)};
    const QVariant self = QVariant::fromValue<QObject *>(this);
    if (id == u"ID_戻る") {
        // Asked to go back with typed data no save can write: the user may stay and take the lot up first.
        if (entry().registerKey.IsEmpty() && m_typed) {
            if (MsgBox(unsavedEntryMessage(!keyOfInputs().IsEmpty()) + QStringLiteral("\n\n保存せずに閉じますか？"),
                       vbYesNo | vbExclamation | vbDefaultButton2) != vbYes)
                return;
            // The user has already agreed to lose the data; without this line closeEvent would
            // give the same warning again.
            m_typed = false;
        }
        close();
    } else if (id == u"ID_前の宅地") {
        KeyButton(1);
    } else if (id == u"ID_次の宅地") {
        KeyButton(2);
    } else if (id == u"ID_抽出") {
        KeyButton(0);
    } else if (id == u"ID_保存") {
        KeyButton(3);
    } else if (id == u"ID_削除") {
        if (MsgBox(QStringLiteral("現在表示している標準宅地を完全に削除しても良いですか？"), vbYesNo | vbQuestion) ==
            vbYes) {
            bool deleted = false;
            ignoringErrors([&] { deleted = DATA_DEL(); });
            // A lot not deleted stays on the screen as it is (the deletion has told why).
            if (deleted) {
                // The deletion has emptied the lot part of the inputs, so the rebuild usually
                // finds no row for them. The next line then shows the lot under the cursor, or
                // nothing when the list has become empty.
                ZpfSearchReDisp(0);
                ShowListRow(m_listGrid->ActiveRow());
            }
        }
    } else if (id == u"ID_印刷") {
        openNamed(QStringLiteral("SI_prn_02"), QVariantList{self} + key, true);
    } else if (id == u"ID_ＦＤ復元") {
        openNamed(QStringLiteral("SI_FD_2027"), {self}, true);
        // The lot is read back before the map refresh and the list rebuild, because both can save.
        // In the other order the old inputs would overwrite records the opened screen may have
        // changed.
        entry().saved = 1;
        reloadLot();
        refreshMapWindow();
        ZpfSearchReDisp(-1);
    } else if (id == u"ID_メモ価格集計システムより取込") {
        openNamed(QStringLiteral("SI_FD_2027_PNOTE"), {}, true);
        ZpfSearchReDisp(-1);
    } else if (id == u"ID_画面クリア") {
        if (MsgBox(QStringLiteral("画面をクリアしても良いですか？"), vbOKCancel | vbQuestion) == vbOK)
            clearScreen();
    } else if (id == u"ID_整理番号自動割付") {
        if (MsgBox(QStringLiteral("整理番号を自動的に割り付けても良いですか？"), vbOKCancel | vbQuestion) == vbOK) {
            ignoringErrors([&] { RenumberSeiriBangou(r); });
            clearScreen();
        }
    } else if (id == u"ID_文字列一括置換") {
        openNamed(QStringLiteral("SI_02_Conv"), {}, true);
        reloadAfterModal();
    } else if (id == u"ID_マスタ登録") {
        if (m_listOwner >= 0)
            numberKey(m_listOwner, 107);
    } else if (id == u"ID_比準表表示") {
        if (action && action->isVisible()) {
            // The table opens for the number input that has the focus; with the focus anywhere
            // else the command does nothing.
            const int i = indexOf(ImNumber1, QApplication::focusWidget());
            if (i >= 0)
                Dsp_Hjn(i);
        }
    } else if (id == u"ID_標準宅地番号一括登録") {
        openNamed(QStringLiteral("SI_02_IK"), {self}, true);
        ZpfSearchReDisp(0);
    } else if (id == u"ID_標準宅地調書一覧入力") {
        openNamed(QStringLiteral("SI_02_Hyo"), {QString(), 0.0, 0.0}, true);
        reloadAfterModal();
    } else if (id == u"ID_設定事項") {
        auto *dialog = new SI_SET_1;
        // Only a result of 1 loads the settings again, lays out the inputs by them and reads the
        // lot back. The dialog is unloaded and deleted in either case.
        if (dialog->Disp(1, 0) == 1) {
            ignoringErrors([] { LoadSettings(); });
            ApplyStyleLayout();
            reloadAfterModal();
        }
        UnloadFormSafe(dialog);
        delete dialog;
    } else if (id == u"ID_一覧表示") {
        openListPane(true);
    } else if (id == u"ID_一覧非表示") {
        openListPane(false);
    } else if (id == u"ID_地図表示") {
        // A map already open is brought into focus, so the command does not make a second one. It
        // opens non-modally, and later changes of lot reach it through refreshMapWindow.
        if (QWidget *map = FindLoadedForm(QStringLiteral("FrmMapDisp")))
            map->setFocus();
        else
            openNamed(QStringLiteral("FrmMapDisp"), {self, 0}, false);
    } else if (id == u"ID_図面設定") {
        // The drawing screen is not modal, so this call returns at once. The mark tells the next
        // WindowActivate to load the drawings again.
        m_backFromDrawing = true;
        openNamed(QStringLiteral("frmPicEntry"), {qlonglong(workFile().glFileNo), self}, false);
    } else if (id == u"ID_Qv事例ライブラリ") {
        // A coordinate of 0 stands for no position and is passed as an empty string; 35.5 is
        // passed as "35.5".
        const auto coordinate = [](double v) { return v == 0 ? QString() : CStr(v); };
        ignoringErrors([&] {
            OpenCaselibMap(QString(), QString(), coordinate(r.Number(87)), coordinate(r.Number(88)), QString());
        });
    }
}

bool SI_02::DATA_DEL() {
    RegisterEntry &e = entry();
    const RegisterRecord &r = e.inputs;
    const LotKey key = LotKey::FromInputs(r.Number(0), r.Text(0), r.Text(1), r.Number(2), r.Number(3));
    // Nothing on the screen is touched until the deletion has succeeded. On failure the lot stays
    // as it is, and the false result keeps ExecCommand from rebuilding the list.
    if (!DeleteLotEverywhere(folders().gszDataPath, key.shikuNo, key.shiku, key.lotNo, key.lotNo1, key.lotNo2)) {
        MsgBox(LotNotDeletedText(key), vbExclamation);
        return false;
    }
    ClearLotRecordScreen(e, 0);
    m_typed = false;
    // Clearing may empty the municipality as well. It is set from the title as in Disp, so that
    // the key buttons do not stop for a missing number.
    e.inputs.SetNumber(0, titleInfo().gdShikuNo);
    e.inputs.SetText(0, titleInfo().gszCityName);
    return true;
}

// --- leaving ---

bool SI_02::event(QEvent *event) {
    // Once closing has begun, activation is ignored, since parts of the screen may already have
    // been released.
    if (event->type() == QEvent::WindowActivate && !m_closing) {
        if (m_backFromDrawing) {
            LoadGenkyoData();
            m_backFromDrawing = false;
        } else {
            SelectSection(m_section);
            markIncomeArea();
            ignoringErrors([&] { RestoreSplitterWidth(this, Spt, 2, 0, kLayoutName); });
        }
    } else if (event->type() == QEvent::WindowDeactivate) {
        // At this moment Qt may not yet have made the next window active. The check waits for the
        // event loop, so that going into the list itself does not hide it.
        QTimer::singleShot(0, this, [this] {
            if (m_list && QApplication::activeWindow() != m_list)
                hideList(true);
        });
    }
    return QWidget::event(event);
}

void SI_02::closeEvent(QCloseEvent *event) {
    // A second close event during the closing work is accepted at once, so the questions and the
    // save do not run twice.
    if (m_closing) {
        event->accept();
        return;
    }
    // However the screen goes, typed data that no save can write is not dropped without a word.
    if (entry().registerKey.IsEmpty() && m_typed) {
        MsgBox(unsavedEntryMessage(!keyOfInputs().IsEmpty()), vbExclamation);
        m_typed = false;
    }
    const TypedLot step = leaveTypedLot(TypedLeave::Closing);
    if (step == TypedLot::Stay) {
        event->ignore();
        // The screen stays open, so it is entered under its name again and FindLoadedForm keeps
        // finding it.
        RegisterLoadedForm(this, kFormName);
        return;
    }
    if (step == TypedLot::Drop)
        m_typed = false;
    // Raised before anything is taken apart: the LeaveCell handler and the activation code both
    // test it and stay quiet from here on.
    m_closing = true;
    if (QWidget *map = FindLoadedForm(QStringLiteral("FrmMapDisp")))
        UnloadFormSafe(map);
    if (m_list) {
        UnloadFormSafe(m_list);
        delete m_list;
    }
    WriteIni(QStringLiteral("DATA"), QStringLiteral("HYOTAKUDISP"), m_picIni,
             m_drawingsShown ? QStringLiteral("1") : QStringLiteral("0"));
    // After Drop nothing is written, and Stay has returned above, so only an agreed or
    // unquestioned save gets here.
    if (step == TypedLot::Save)
        saveLot();
    // A pane hidden because the list is empty has no width worth keeping, so the stored one is
    // left alone.
    if (PanLeft->isVisible())
        ignoringErrors([&] { SaveSplitterWidth(this, Spt, 2, 0, kLayoutName); });
    ignoringErrors([&] { Grid_SaveColumns(*m_listGrid, kLayoutName, QStringLiteral("Spd")); });
    m_listWrapper->EndObject();
    registerSearchArea().searchReDisp = nullptr;
    entry().inputs.SetChangeHandler(nullptr);

    const QString caller = m_callerName;
    const RegisterRecord &r = entry().inputs;
    // The evaluation screen is given the key as it stands at closing, which may differ from the
    // one the caller passed to Disp.
    const QString lotNo = r.Text(1);
    const double lotNo1 = r.Number(2);
    const double lotNo2 = r.Number(3);
    UnloadClosingForm(this, event);
    if (caller.isEmpty()) {
        ShowMainMenu();
        return;
    }
    // Upper case makes the match independent of how the caller wrote its name: "si_05" gives 1 and
    // "SI_09" gives 5. SI_11 and SI_14 share 6, which goes without a row limit. A name not listed
    // leaves 0, and no evaluation screen is opened.
    const QString name = caller.toUpper();
    int screen = 0;
    if (name == u"SI_05")
        screen = 1;
    else if (name == u"SI_06")
        screen = 2;
    else if (name == u"SI_07")
        screen = 3;
    else if (name == u"SI_08")
        screen = 4;
    else if (name == u"SI_09")
        screen = 5;
    else if (name == u"SI_11" || name == u"SI_14")
        screen = 6;
    if (screen == 0)
        return;
    int maxRow = screen == 6 ? 0 : m_ssHyoMaxRow;
    int row = 0;
    OpenEvaluationScreen(qint16(screen), lotNo, lotNo1, lotNo2, maxRow, row);
}

// Lets the screen be created by its name. The factory only constructs it; no lot is loaded until
// Disp is called.
void RegisterSI_02() {
    RegisterFormFactory(kFormName, [] { return new SI_02; });
}

} // namespace doza
