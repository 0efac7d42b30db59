/*
 * Shows the map capture window around a MapCaptureSession and joins its widgets, the map page and
 * the calling form. The constructor installs callbacks through which the session reads and writes
 * the caller, closes the window, prints and captures; Disp then loads the point and navigates the
 * page, whose completion event starts the actual drawing. User actions change the session, and
 * syncFromSession copies its state back to the widgets. The session's busy flag is shared by the
 * buttons, tools and page events and keeps one handler from running inside another. The result
 * leaves through LastMapCapture, filled by handBack.
 */
#include "cases/mapcapture/ui/FrmMapCapture.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "cases/mapcapture/MapCaptureCommands.h"
#include "common/Paths.h"
#include "controls/FormHelpers.h"
#include "controls/WindowPos.h"
#include "grid/ui/SpreadWidget.h"
#include "maps/MapJs.h"
#include "maps/MapPageLink.h"
#include "maps/MapListRows.h"
#include "maps/ui/FrmMapDisp.h"
#include "maps/ui/MapPrint.h"
#include "maps/ui/frmMapSetting.h"
#include "platform/instance/ProgramFolder.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

// Twips per pixel of the designed layout (96 dots per inch).
constexpr int kTpp = 15;
// Integer division, so fractions of a pixel are dropped: 10695 twips give 713 pixels, 400 twips
// give 26.
int px(int twips) {
    return twips / kTpp;
}

struct ToolDef {
    const char *id;
    const char *caption;
    bool toggle;
};

// The id is the key for everything else: buildTools picks actions for the bars and menus by it,
// and the session uses it for commands and for the enabled and pressed states. The order here has
// no effect on the bars.
const ToolDef kToolDefs[] = {
    {"ID_戻る", "戻る", false},
    {"ID_選択地に移動", "選択地に移動", false},
    {"ID_ポイント移動", "ポイント移動", true},
    {"ID_ﾚﾍﾞﾙ１", "1/1700", false},
    {"ID_ﾚﾍﾞﾙ２", "1/7000", false},
    {"ID_ﾚﾍﾞﾙ３", "1/14000", false},
    {"ID_対象地", "対象地", true},
    {"ID_公示地", "公示地", true},
    {"ID_基準地", "基準地", true},
    {"ID_取引事例", "取引事例", true},
    {"ID_位置図Capture", "位置図ｷｬﾌﾟﾁｬｰ", false},
    {"ID_地形図Capture", "地形図ｷｬﾌﾟﾁｬｰ", false},
};

// Object name and caption of each pan button. The caption is also the direction text that
// MapJs_SetMove receives, so rewording one changes the command sent to the page. The order must
// match the grid cells in buildWidgets.
const char *kPanButtons[][2] = {{"CmdUp", "上"},       {"CmdDown", "下"},       {"CmdLeft", "左"},
                                {"CmdRight", "右"},    {"CmdLeftUp", "左上"},   {"CmdLeftDown", "左下"},
                                {"CmdRightUp", "右上"}, {"CmdRightDown", "右下"}};

// Gives null both without a calling form and when the form has no line edit of that name; callers
// check for it and leave their value at its default.
QLineEdit *callerBox(QObject *form, const char *name) {
    return form ? form->findChild<QLineEdit *>(QString::fromLatin1(name)) : nullptr;
}

double boxNumber(QObject *form, const char *name) {
    const QLineEdit *box = callerBox(form, name);
    return box ? Val(box->text()) : 0;
}

} // namespace

FrmMapCapture::FrmMapCapture(bool large, QWidget *parent) : QDialog(parent) {
    // Set before the widgets and tools are built, because both builders read it for sizes and bar
    // contents.
    m_c.large = large;
    setObjectName(large ? QStringLiteral("FrmMapCaptureL") : QStringLiteral("FrmMapCapture"));
    setWindowTitle(QStringLiteral("地図表示"));
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    buildWidgets();
    buildTools();
    if (large)
        resize(px(10695), px(13125));
    else
        resize(px(11430), px(8940));

    // Clicks that arrive while a handler waits are handled now and dropped by the busy flag, not kept.
    m_c.map.yield = [] { QCoreApplication::processEvents(); };
    m_c.map.changed = [this] { syncFromSession(); };
    // Closing from a command does not rely on closeEvent, so the position is saved and the result
    // handed over here, before done() ends the dialog.
    m_c.map.closeWindow = [this] {
        SaveFormPosition(this);
        handBack();
        done(QDialog::Accepted);
    };
    // Runs inside a tool command, while runTool shows the wait cursor; that is lifted so the
    // settings dialog can be used normally. The later restore in runTool is harmless, since Qt
    // ignores it when no override cursor is left.
    m_c.map.mapSettings = [this] {
        QApplication::restoreOverrideCursor();
        frmMapSetting dialog(this);
        dialog.Disp({objectName()});
        return !dialog.blnCancel();
    };
    m_c.map.printMap = [this] {
        const MapPrintHooks &print = mapPrintHooks();
        if (!print.print || !m_page) {
            MsgBox(QStringLiteral("この環境では地図を印刷できません。"), vbExclamation);
            return false;
        }
        return print.print(this, m_page->Capture(), objectName());
    };
    m_c.capture = [this](const QString &kindId) { return capturePage(kindId); };
    // Reads the caller's boxes at the moment of the call, so Disp has to set m_caller before it
    // loads the point. A missing box leaves an empty address or 0.
    m_c.readSearch = [this] {
        CaptureSearchInputs in;
        if (const QLineEdit *box = callerBox(m_caller, "ImText2_0"))
            in.address = box->text();
        in.prefecture = boxNumber(m_caller, "ImNumber1_2");
        in.municipality = boxNumber(m_caller, "ImNumber1_3");
        in.latitude = boxNumber(m_caller, "ImNumber2_0");
        in.longitude = boxNumber(m_caller, "ImNumber2_1");
        return in;
    };
    m_c.writeSearch = [this](double lat, double lon) {
        if (QLineEdit *box = callerBox(m_caller, "ImNumber2_0"))
            box->setText(CStr(lat));
        if (QLineEdit *box = callerBox(m_caller, "ImNumber2_1"))
            box->setText(CStr(lon));
    };
}

// The callback touches widgets and the page pointer comes from m_page, so both links are cut
// before the members are destroyed.
FrmMapCapture::~FrmMapCapture() {
    m_c.map.changed = nullptr;
    m_c.map.page = nullptr;
}

void FrmMapCapture::buildWidgets() {
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    auto *menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("MenuBar"));
    root->setMenuBar(menuBar);
    ssToolBars = new QToolBar(this);
    ssToolBars->setObjectName(QStringLiteral("ssToolBars"));
    root->addWidget(ssToolBars);

    SSPanelTop = new QWidget(this);
    SSPanelTop->setObjectName(QStringLiteral("SSPanelTop"));
    SSPanelTop->setFixedHeight(px(1500));
    auto *top = new QGridLayout(SSPanelTop);
    const char *captures[] = {"位置図ｷｬﾌﾟﾁｬｰ", "地形図ｷｬﾌﾟﾁｬｰ"};
    // Index 0 is the location map, 1 the topographic map. captureButton and the session's
    // zuMessage use the same numbering.
    for (int i = 0; i < 2; ++i) {
        Command1[i] = new QPushButton(U(captures[i]), SSPanelTop);
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { captureButton(i); });
        top->addWidget(Command1[i], i, 0);
        lblZuMessage[i] = new QLabel(SSPanelTop);
        lblZuMessage[i]->setObjectName(QStringLiteral("lblZuMessage_%1").arg(i));
        top->addWidget(lblZuMessage[i], i, 1);
    }
    LabelCuority = new QLabel(QStringLiteral("クオリティー設定："), SSPanelTop);
    LabelCuority->setObjectName(QStringLiteral("LabelCuority"));
    top->addWidget(LabelCuority, 0, 2);
    lblMessage = new QLabel(SSPanelTop);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    top->addWidget(lblMessage, 2, 0, 1, 3);
    root->addWidget(SSPanelTop);

    auto *body = new QHBoxLayout;
    SSPanelScale = new QWidget(this);
    SSPanelScale->setObjectName(QStringLiteral("SSPanelScale"));
    auto *scale = new QVBoxLayout(SSPanelScale);
    Command2[0] = new QPushButton(QStringLiteral("選択地に移動"), SSPanelScale);
    // Fills slots 1 to 6 from the scale list. The loop below uses all seven buttons, so the list
    // must supply each of those indexes.
    for (const CaptureScale &s : CaptureScales())
        Command2[s.button] = new QPushButton(s.caption, SSPanelScale);
    for (int i = 0; i < 7; ++i) {
        Command2[i]->setObjectName(QStringLiteral("Command2_%1").arg(i));
        connect(Command2[i], &QPushButton::clicked, this, [this, i] {
            if (m_c.map.busy)
                return;
            m_c.map.busy = true;
            Capture_ScaleButton(m_c, i);
            m_c.map.busy = false;
            syncFromSession();
        });
        scale->addWidget(Command2[i]);
    }
    auto *pan = new QGridLayout;
    // Row and column in a 3 by 3 grid, parallel to kPanButtons: entry 0 (上) sits at row 0, column
    // 1, and entry 4 (左上) at row 0, column 0. The centre stays empty.
    const int cells[][2] = {{0, 1}, {2, 1}, {1, 0}, {1, 2}, {0, 0}, {2, 0}, {0, 2}, {2, 2}};
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(100);
    // Repeats the move every 100 ms while a pan button is held. Release stops the timer, and so
    // does a move that reports false, for example when the page can no longer take it.
    connect(Timer2, &QTimer::timeout, this, [this] {
        if (!MapJs_SetMove(m_c.map.page, m_c.map.panDirection))
            Timer2->stop();
    });
    for (int i = 0; i < 8; ++i) {
        auto *b = new QPushButton(U(kPanButtons[i][1]), SSPanelScale);
        b->setObjectName(QString::fromLatin1(kPanButtons[i][0]));
        const QString direction = U(kPanButtons[i][1]);
        connect(b, &QPushButton::pressed, this, [this, direction] { panPressed(direction); });
        connect(b, &QPushButton::released, Timer2, &QTimer::stop);
        pan->addWidget(b, cells[i][0], cells[i][1]);
    }
    scale->addLayout(pan);
    scale->addStretch();
    body->addWidget(SSPanelScale);

    SSPanel_Map = new QWidget(this);
    SSPanel_Map->setObjectName(QStringLiteral("SSPanel_Map"));
    if (m_c.large)
        SSPanel_Map->setMinimumSize(px(9792), px(11085));
    else
        SSPanel_Map->setMinimumSize(px(9090), px(6405));
    body->addWidget(SSPanel_Map, 1);

    SSPanelProp = new QWidget(this);
    SSPanelProp->setObjectName(QStringLiteral("SSPanelProp"));
    auto *prop = new QVBoxLayout(SSPanelProp);
    prop->setContentsMargins(0, 0, 0, 0);
    m_c.map.prop.SetText(MapPropCol::kShow, 0, QStringLiteral("表示"));
    m_c.map.prop.SetText(MapPropCol::kKey, 0, QStringLiteral("項目ID"));
    m_c.map.prop.SetText(MapPropCol::kCaption, 0, QStringLiteral("項　目"));
    m_c.map.prop.SetText(MapPropCol::kValue, 0, QStringLiteral("内　　容"));
    // The widget displays the session's own grid, so rows filled by the session appear without
    // being copied.
    SpdProp = new SpreadWidget(SSPanelProp, &m_c.map.prop);
    SpdProp->setObjectName(QStringLiteral("SpdProp"));
    prop->addWidget(SpdProp);
    body->addWidget(SSPanelProp);
    root->addLayout(body, 1);

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->hide();

    // The cell text is turned into the tick state: "1" means ticked, anything else unticked.
    connect(&m_c.map.prop, &GridModel::ButtonClicked, this, [this](int col, int row, int) {
        Prop_CheckClick(m_c.map, col, row, GetGridText(m_c.map.prop, row, col) == u"1" ? 1 : 0);
    });
}

void FrmMapCapture::buildTools() {
    for (const ToolDef &t : kToolDefs) {
        auto *a = new QAction(U(t.caption), this);
        const QString id = U(t.id);
        a->setObjectName(id);
        a->setCheckable(t.toggle);
        // Connected to triggered, not toggled: QAction::setChecked emits only the latter, so
        // ticking a tool from syncFromSession does not run its command.
        connect(a, &QAction::triggered, this, [this, id] { runTool(id); });
        m_tools.insert(id, a);
    }
    // The other bars sit in one row under the main one.
    auto *row = new QWidget(this);
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    // Index 0 is the main bar and 1 the top panel, so the new row slips between them. This needs
    // the layout made by buildWidgets, which must therefore run first.
    static_cast<QVBoxLayout *>(layout())->insertWidget(1, row);
    // A null name adds to the main bar instead of making a new one. With `separators` set, a
    // separator goes between entries but not before the first.
    const auto bar = [&](const char *name, std::initializer_list<const char *> ids, bool separators) {
        QToolBar *b = ssToolBars;
        if (name) {
            b = new QToolBar(U(name), row);
            b->setObjectName(U(name));
            rowLayout->addWidget(b);
        }
        bool first = true;
        for (const char *id : ids) {
            if (!first && separators)
                b->addSeparator();
            if (id)
                b->addAction(m_tools.value(U(id)));
            first = false;
        }
    };
    if (m_c.large)
        bar(nullptr, {"ID_戻る", "ID_ポイント移動", "ID_選択地に移動"}, false);
    else
        bar(nullptr, {"ID_戻る", "ID_選択地に移動", "ID_ポイント移動"}, true);
    bar("ﾂｰﾙ", {"ID_選択地に移動"}, false);
    bar("ﾚｲﾔ", {"ID_対象地", "ID_公示地", "ID_基準地"}, false);
    findChild<QToolBar *>(U("ﾚｲﾔ"))->addSeparator();
    findChild<QToolBar *>(U("ﾚｲﾔ"))->addAction(m_tools.value(U("ID_取引事例")));
    bar("ｷｬﾌﾟﾁｬｰ", {"ID_位置図Capture", "ID_地形図Capture"}, false);
    rowLayout->addStretch();
    // Menus and bars share the same QAction objects, so a tool disabled once is disabled in each
    // place it appears.
    auto *menuBar = findChild<QMenuBar *>(QStringLiteral("MenuBar"));
    menuBar->addMenu(U("ファイル(&F)"))->addAction(m_tools.value(U("ID_戻る")));
    QMenu *scales = menuBar->addMenu(U("縮尺(&S)"));
    for (const char *id : {"ID_ﾚﾍﾞﾙ１", "ID_ﾚﾍﾞﾙ２", "ID_ﾚﾍﾞﾙ３"})
        scales->addAction(m_tools.value(U(id)));
}

// Arguments in order: calling form or its name, the two case keys, database file, header table,
// value table, case flag. Missing ones become empty or 0, because QVariantList::value gives an
// invalid QVariant past the end. The per-showing state is cleared first, so nothing of an earlier
// point remains.
void FrmMapCapture::Disp(const QVariantList &args) {
    const QVariant fm = args.value(0);
    // Null when the caller passed a name instead of an object. The name still selects the kind of
    // point, but there are then no boxes to read or write.
    m_caller = fm.value<QObject *>();
    const QString caller = m_caller ? m_caller->objectName() : fm.toString();
    m_c.map.Reset();
    m_c.kanri1 = args.value(1).toString();
    m_c.kanri2 = args.value(2).toDouble();
    m_c.fid = args.value(3).toString();
    m_c.fnm1 = args.value(4).toString();
    m_c.fnm2 = args.value(5).toString();
    m_c.jireiFlag = args.value(6).toInt();
    m_c.result = {};
    m_c.scale = 0;
    m_c.zuMessage[0].clear();
    m_c.zuMessage[1].clear();
    m_c.map.list.SetMaxRows(0);
    m_c.map.prop.SetMaxRows(0);
    LastMapCapture() = {};

    // While busy is set pageCompleted drops its event, so no document is processed before the
    // point is loaded.
    m_c.map.busy = true;
    m_c.firstLoad = true;
    Capture_EnsureLabelFile();
    // The page is made once and kept for later showings; its events go to this window.
    if (!m_page) {
        m_page = MakeMapPage(SSPanel_Map);
        m_page->onComplete = [this](const QString &url, bool ok) { pageCompleted(url, ok); };
        m_page->onClick = [this] { pageEvent(false); };
        m_page->onMouseUp = [this] { pageEvent(true); };
        m_c.map.page = m_page->Link();
        layoutMap();
    }
    bool navigate = false;
    if (!FileExists(Capture_PagePath())) {
        MsgBox(AddBackslash(AppPath()) + QStringLiteral("Map/index_capture.html") + QStringLiteral("が存在しません！"),
               vbExclamation);
    } else {
        // Has to precede SearchCaller and Capture_LoadPoint, which both choose by the caller's
        // name. Without the page file it is not set and the list stays empty.
        m_c.map.caller = caller;
        if (m_c.SearchCaller()) {
            const int h = SSPanelTop->height();
            SSPanelTop->hide();
            resize(width(), height() - h);
        }
        m_c.map.SetToolEnabled(QStringLiteral("ID_賃貸事例"), false);
        // After a failed load the window still opens, but without navigating, so no map is drawn.
        if (Capture_LoadPoint(m_c)) {
            RestoreFormPosition(this, QString(), -1);
            QString caption;
            LabelCuority->setVisible(Capture_QualityCaption(caption));
            LabelCuority->setText(caption);
            navigate = true;
        }
    }
    m_c.map.busy = false;
    // Navigation waits until busy is cleared; a completion arriving while it was set would be
    // ignored and the map would never be filled.
    if (navigate)
        m_page->Navigate(Capture_PagePath(), Capture_PagePath());
    syncFromSession();
    setWindowModality(Qt::ApplicationModal);
    ExecHeld(*this);
    // Also covers endings that pass through neither closeEvent nor closeWindow; handing back twice
    // only repeats the same copy.
    handBack();
}

void FrmMapCapture::runTool(const QString &id) {
    if (m_syncing)
        return;
    const QAction *a = m_tools.value(id);
    // The new state of a toggle is stored before the command runs, so the command finds it in the
    // session. This happens even while busy, when the command itself is skipped.
    if (a && a->isCheckable())
        m_c.map.SetToolPressed(id, a->isChecked());
    // Goes straight to the command, without wait cursor or sync, since it can close the window.
    if (id == u"ID_戻る") {
        if (!m_c.map.busy)
            Capture_Command(m_c, id);
        return;
    }
    if (!m_c.map.busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        Capture_ToolClick(m_c, id);
        QApplication::restoreOverrideCursor();
    }
    syncFromSession();
}

// The top panel's buttons run the same commands as the capture tools, but ask first. The question
// is skipped while another handler is busy.
void FrmMapCapture::captureButton(int index) {
    if (m_c.map.busy)
        return;
    const QString text = index == 0 ? QStringLiteral("位置図キャプチャーを作成してよろしいですか？")
                                    : QStringLiteral("地形図キャプチャーを作成してよろしいですか？");
    if (MsgBox(text + QStringLiteral("\r\n"), vbYesNo | vbInformation) != vbYes)
        return;
    Capture_ToolClick(m_c, index == 0 ? kCaptureLocationId : kCaptureTopographicId);
    syncFromSession();
}

// Resizes the page's map area for the kind of capture, grabs the page, cuts it to the canvas and
// saves it. True only when Capture_SaveImage returned a path.
bool FrmMapCapture::capturePage(const QString &kindId) {
    if (!m_page)
        return false;
    const bool location = kindId == kCaptureLocationId;
    QWidget *browser = m_page->Widget();
    // Worked out in twips and divided as double to keep the fraction. A panel 427 pixels high
    // gives (6405 - 1220) / 15 = 345.67 for the location map and (6405 - 1490) / 15 = 327.67 for
    // the topographic one, 18 pixels less.
    if (m_c.map.page && m_c.map.page->HasWindow())
        MapJs_DispResize(m_c.map.page, double(SSPanel_Map->width() * kTpp - 1450) / kTpp,
                         double(SSPanel_Map->height() * kTpp - (location ? 1220 : 1490)) / kTpp);
    // Gives the page a chance to take its new size and repaint before it is grabbed. User input is
    // held back so that no click lands in between.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const QImage page = m_page->Capture();
    if (page.isNull() || !browser)
        return false;
    // The canvas: the browser's size less the page's margins, drawn one pixel up and left.
    const int w = (browser->width() * kTpp - 1410) / kTpp;
    // Whole pixels here: a browser 427 pixels high leaves (6405 - 1150) / 15 = 350 rows for the
    // location map and 332 for the other. A browser smaller than the margins gives zero or less
    // and ends the capture.
    const int h = (browser->height() * kTpp - (location ? 1150 : 1420)) / kTpp;
    if (w <= 0 || h <= 0)
        return false;
    QImage canvas(w, h, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    const QImage part = page.copy(1, 1, w, h);
    for (int y = 0; y < qMin(h, part.height()); ++y)
        for (int x = 0; x < qMin(w, part.width()); ++x)
            canvas.setPixel(x, y, part.pixel(x, y));
    Picture1->setPixmap(QPixmap::fromImage(canvas));
    return !Capture_SaveImage(m_c, canvas, kindId).isEmpty();
}

void FrmMapCapture::closeEvent(QCloseEvent *event) {
    // A close while a handler runs leaves at once, without keeping the position.
    if (!m_c.map.busy)
        SaveFormPosition(this);
    handBack();
    // The window may close while a pan button is down, and the release that normally stops the
    // timer might then not arrive.
    Timer2->stop();
    event->accept();
    QDialog::closeEvent(event);
}

void FrmMapCapture::resizeEvent(QResizeEvent *event) {
    QDialog::resizeEvent(event);
    // Comes before sizeMapArea: in the small window layoutMap puts the browser at 0,0, and
    // sizeMapArea then moves it to its offset. Early resizes, before there is a page, fall through
    // both.
    layoutMap();
    // The map panel grows and shrinks with the window: the page's map area follows it.
    sizeMapArea();
}

void FrmMapCapture::layoutMap() {
    if (!m_page || !m_page->Widget())
        return;
    QWidget *browser = m_page->Widget();
    // The large window has a fixed browser size of 633 by 752 pixels and keeps its position; the
    // small one fills the map panel.
    if (m_c.large)
        browser->setGeometry(browser->x(), browser->y(), px(9500), px(11280));
    else
        browser->setGeometry(0, 0, SSPanel_Map->width(), SSPanel_Map->height());
}

void FrmMapCapture::sizeMapArea() {
    // The script call needs a loaded page window, so until then nothing is sized; pageCompleted
    // calls this again after a successful reload.
    if (!m_page || !m_c.map.page || !m_c.map.page->HasWindow())
        return;
    m_page->Widget()->move(px(400), px(400));
    MapJs_DispResize(m_c.map.page, double(SSPanel_Map->width() * kTpp - 1450) / kTpp,
                     double(SSPanel_Map->height() * kTpp - 1250) / kTpp);
}

// Whether the page counts as loaded is decided by Capture_DocumentComplete from the url, not by
// the flag passed in. The map area is sized before the first view is set, and a failed reload
// skips both.
void FrmMapCapture::pageCompleted(const QString &url, bool) {
    if (m_c.map.busy)
        return;
    m_c.map.busy = true;
    if (Capture_DocumentComplete(m_c, url)) {
        sizeMapArea();
        if (m_c.firstLoad)
            Capture_FirstView(m_c);
    }
    m_c.map.busy = false;
    syncFromSession();
}

void FrmMapCapture::pageEvent(bool mouseUp) {
    Capture_MarkerEvent(m_c, mouseUp);
    syncFromSession();
}

// Only stores the direction and starts the timer, so the first move comes one interval, 100 ms,
// after the press.
void FrmMapCapture::panPressed(const QString &direction) {
    m_c.map.panDirection = direction;
    Timer2->start();
}

void FrmMapCapture::handBack() {
    LastMapCapture() = m_c.result;
}

// One-way copy from session to widgets. While it runs, m_syncing makes runTool return at once, so
// setting the tools' states can't be taken for a user's click. The property grid is hidden while
// it has no rows.
void FrmMapCapture::syncFromSession() {
    m_syncing = true;
    lblMessage->setText(m_c.map.message);
    for (int i = 0; i < 2; ++i)
        lblZuMessage[i]->setText(m_c.zuMessage[i]);
    for (auto it = m_tools.begin(); it != m_tools.end(); ++it) {
        it.value()->setEnabled(m_c.map.ToolEnabled(it.key()));
        if (it.value()->isCheckable())
            it.value()->setChecked(m_c.map.ToolPressed(it.key()));
    }
    SpdProp->setVisible(m_c.map.prop.MaxRows() > 0);
    m_syncing = false;
}

// Makes both sizes available by form name, so other screens can open them without using the
// classes directly.
void RegisterFrmMapCapture() {
    RegisterFormFactory(QStringLiteral("FrmMapCapture"), [] { return new FrmMapCapture; });
    RegisterFormFactory(QStringLiteral("FrmMapCaptureL"), [] { return new FrmMapCaptureL; });
}

} // namespace doza
