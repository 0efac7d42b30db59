/*
 * Runs a nearest-point search from one dialog: it gathers the target and the options, starts the
 * search, shows the results in a grid beside a map page and hands the chosen row back to the
 * caller. The boxes hold what the user sees and PointSearchRun holds what the search works on, so
 * readControls() copies the boxes into the run before the run is used, and writeTarget() brings
 * the coordinates back. The run and the grid widget share m_grid, and the run reaches the window
 * through three callbacks. ShowSearch() fills the boxes, loads the kind's options, blocks in the
 * modal loop and then reports m_result.
 */
#include "maps/ui/frmPointMap1.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "common/EraMaster.h"
#include "common/ReportingErrors.h"
#include "controls/FormHelpers.h"
#include "grid/ui/SpreadWidget.h"
#include "maps/OutsidePages.h"
#include "maps/PointMapDb.h"
#include "maps/RouteDistance.h"
#include "maps/ui/WebMapPage.h"
#include "platform/cursor/Hourglass.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/net/WebServers.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("frmPointMap1");

QLineEdit *newBox(QWidget *parent, const QString &name, bool readOnly = false) {
    auto *b = new QLineEdit(parent);
    b->setObjectName(name);
    b->setReadOnly(readOnly);
    return b;
}

} // namespace

// The static inside the function is created on first use and shared by all windows. It is an empty
// function until RegisterfrmPointMap1() fills it, so a reader has to test it before calling, as
// showPickList() does.
std::function<double()> &frmPointMap1::SettingsPrefecture() {
    static std::function<double()> f;
    return f;
}

// The run is built on m_grid, which works because the class declares m_grid before m_run: it is
// constructed first and destroyed last. The callbacks capture this, and the window owns the run,
// so they cannot outlive it.
frmPointMap1::frmPointMap1(QWidget *parent) : QDialog(parent), m_run(std::make_unique<PointSearchRun>(m_grid)) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("最寄駅・最寄バス停"));
    SetupResultGrid(m_grid);
    buildControls();
    wireControls();
    m_run->view.navigate = [this](const QString &address) { navigate(address); };
    m_run->view.setBusy = [this](bool busy) { setBusy(busy); };
    m_run->view.pageScale = [this] { return pageScale(); };
    m_run->savedZoom = QStringLiteral("12");
    m_run->ShowStatus(QString());
}

// Qt would drop this connection by itself in ~QObject, but that runs after ~QWidget has deleted
// the children and after this class's own members are gone.
frmPointMap1::~frmPointMap1() {
    // The focus leaves the inputs while the children are freed: the watcher must not see this half-freed form.
    disconnect(m_focusWatch);
}

// Creates and lays out the controls. Apart from the menu actions nothing is connected here, so the
// initial values set below start no handler; wireControls() has to run afterwards because it uses
// these pointers.
void frmPointMap1::buildControls() {
    auto *top = new QWidget(this);
    top->setObjectName(QStringLiteral("SSPanelTop"));
    auto *tl = new QGridLayout(top);
    cmdCalc = new QPushButton(QStringLiteral("最寄再検索"), top);
    cmdCalc->setObjectName(QStringLiteral("cmdCalc"));
    Combo1_0 = new QComboBox(top);
    Combo1_0->setObjectName(QStringLiteral("Combo1_0"));
    Combo3 = new QComboBox(top);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    // The kind is fixed by the caller unless ShowSearch() is called with mode 1 or 2, which enable
    // this list.
    Combo3->setEnabled(false);
    // The codes, the municipality name and the address start read-only. RestoreTarget() unlocks
    // the two codes and the address; the name stays locked because it follows from the
    // municipality picked. The coordinates can be typed over in every mode.
    ImNumber1_2 = newBox(top, QStringLiteral("ImNumber1_2"), true);
    ImNumber1_3 = newBox(top, QStringLiteral("ImNumber1_3"), true);
    ImText1_0 = newBox(top, QStringLiteral("ImText1_0"), true);
    ImText2_0 = newBox(top, QStringLiteral("ImText2_0"), true);
    ImNumber2_0 = newBox(top, QStringLiteral("ImNumber2_0"));
    ImNumber2_1 = newBox(top, QStringLiteral("ImNumber2_1"));
    const char *toolCaptions[] = {"位置取得", "座標移動"};
    for (int i = 0; i < 2; ++i) {
        CSCmdTool[size_t(i)] = new QPushButton(QString::fromUtf8(toolCaptions[i]), top);
        CSCmdTool[size_t(i)]->setObjectName(QStringLiteral("CSCmdTool_%1").arg(i));
        // Both tools stay hidden until RestoreTarget() shows them, which happens in call mode 1.
        CSCmdTool[size_t(i)]->setVisible(false);
    }
    // The capture map is another screen; without it the tool has nothing to open.
    CSCmdTool[1]->setEnabled(HasFormFactory(QStringLiteral("FrmMapCapture")));
    tl->addWidget(cmdCalc, 0, 0);
    tl->addWidget(new QLabel(QStringLiteral("検索種類"), top), 0, 1);
    tl->addWidget(Combo3, 0, 2);
    tl->addWidget(new QLabel(QStringLiteral("表示順 ："), top), 0, 3);
    tl->addWidget(Combo1_0, 0, 4);
    tl->addWidget(ImNumber1_2, 1, 0);
    tl->addWidget(ImNumber1_3, 1, 1);
    tl->addWidget(ImText1_0, 1, 2);
    tl->addWidget(ImText2_0, 1, 3, 1, 2);
    tl->addWidget(new QLabel(QStringLiteral("Y座標緯度"), top), 2, 0);
    tl->addWidget(ImNumber2_0, 2, 1);
    tl->addWidget(new QLabel(QStringLiteral("Ｘ座標経度"), top), 2, 2);
    tl->addWidget(ImNumber2_1, 2, 3);
    tl->addWidget(CSCmdTool[0], 1, 5);
    tl->addWidget(CSCmdTool[1], 2, 5);

    auto *options = new QWidget(this);
    options->setObjectName(QStringLiteral("OptionsPanel"));
    auto *ol = new QVBoxLayout(options);
    // The order of the captions fixes the meaning of the index: Frame1[2] is the facility group
    // that is shown or hidden by kind, and Frame1[3] holds the search settings.
    const char *frameCaptions[] = {"移動手段", "優先経路", "施設", "検索設定"};
    for (int i = 0; i < 4; ++i) {
        Frame1[size_t(i)] = new QGroupBox(QString::fromUtf8(frameCaptions[i]), options);
        Frame1[size_t(i)]->setObjectName(QStringLiteral("Frame1_%1").arg(i));
    }
    auto *settings = new QGridLayout(Frame1[3]);
    Combo2_0 = new QComboBox(Frame1[3]);
    Combo2_0->setObjectName(QStringLiteral("Combo2_0"));
    Combo2_0->setEditable(true);
    settings->addWidget(new QLabel(QStringLiteral("範囲約："), Frame1[3]), 0, 0);
    settings->addWidget(Combo2_0, 0, 1);
    settings->addWidget(new QLabel(QStringLiteral("ｍ"), Frame1[3]), 0, 2);
    ImText1_1 = newBox(Frame1[3], QStringLiteral("ImText1_1"));
    cmdFolder = new QPushButton(QStringLiteral("参照"), Frame1[3]);
    cmdFolder->setObjectName(QStringLiteral("cmdFolder"));
    settings->addWidget(new QLabel(QStringLiteral("VaRizadIduの場所："), Frame1[3]), 1, 0);
    settings->addWidget(ImText1_1, 1, 1);
    settings->addWidget(cmdFolder, 1, 2);
    // The position in this array is the index used everywhere else: in readControls(), in the kind
    // defaults and in the saved keys "Check1(n)". Inserting or moving a caption would shift the
    // meaning of options already saved.
    const char *checkCaptions[12] = {"有料道路を使用しない", "直進優先", "ZeReveDad検索のみ", "同一市区町村のみ検索",
                                     "スタートとゴールを逆にする", "", "役所", "高速ＩＣ", "小学校・中学校", "百貨店",
                                     "スーパー", "郵便局"};
    for (int i = 0; i < 12; ++i) {
        // Check1[5] stays null, so a loop over all twelve entries has to test the pointer first.
        if (i == 5)
            continue;
        // Boxes 0 and 1 go to the route priority frame, 2 to 4 to the settings and 6 to 11 to the
        // facilities.
        QWidget *owner = i >= 6 ? Frame1[2] : (i <= 1 ? Frame1[1] : Frame1[3]);
        Check1[size_t(i)] = new QCheckBox(QString::fromUtf8(checkCaptions[i]), owner);
        Check1[size_t(i)]->setObjectName(QStringLiteral("Check1_%1").arg(i));
    }
    for (int i = 2; i <= 4; ++i)
        settings->addWidget(Check1[size_t(i)], i, 0, 1, 3);
    const char *optionCaptions[] = {"徒歩", "車", "時間優先", "距離優先", "楽な道を優先", "屋根のある道を優先"};
    // Two groups keep the choices independent: buttons 0 and 1 exclude each other, and so do 2 to
    // 5. Checking one button therefore clears the others of its group.
    auto *travel = new QButtonGroup(this);
    auto *priority = new QButtonGroup(this);
    for (int i = 0; i < 6; ++i) {
        Option1[size_t(i)] = new QRadioButton(QString::fromUtf8(optionCaptions[i]), Frame1[i < 2 ? 0 : 1]);
        Option1[size_t(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        (i < 2 ? travel : priority)->addButton(Option1[size_t(i)], i);
    }
    auto *tv = new QVBoxLayout(Frame1[0]);
    tv->addWidget(Option1[0]);
    tv->addWidget(Option1[1]);
    tv->addWidget(new QLabel(QStringLiteral("徒歩の場合は5000m以上は検出されません。"), Frame1[0]));
    auto *pv = new QVBoxLayout(Frame1[1]);
    // Distance is shown above time although its index is higher. Just the display order differs;
    // the indexes used for reading and saving stay as they are.
    for (int i : {3, 2, 4, 5})
        pv->addWidget(Option1[size_t(i)]);
    pv->addWidget(Check1[0]);
    pv->addWidget(Check1[1]);
    auto *fv = new QVBoxLayout(Frame1[2]);
    for (int i = 6; i <= 11; ++i)
        fv->addWidget(Check1[size_t(i)]);
    for (int i : {3, 0, 1, 2})
        ol->addWidget(Frame1[size_t(i)]);
    ol->addStretch();

    WebKokudo = new WebMapPage(this);
    WebKokudo->setObjectName(QStringLiteral("WebKokudo"));
    lblNoServer = new QLabel(QStringLiteral("地図サーバが設定されていないため、地図の表示と地図サーバでの検索・距離の計測はできません。"), this);
    lblNoServer->setObjectName(QStringLiteral("lblNoServer"));
    lblNoServer->setWordWrap(true);
    lblNoServer->setVisible(false);
    auto *pageBox = new QWidget(this);
    auto *pageLayout = new QVBoxLayout(pageBox);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(lblNoServer);
    pageLayout->addWidget(WebKokudo, 1);
    // The widget shows the same GridModel the run was given, so results written by the run appear
    // here without being copied.
    vaSpread1 = new SpreadWidget(this, &m_grid);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));

    auto *split = new QSplitter(Qt::Horizontal, this);
    split->setObjectName(QStringLiteral("SSSplitterMain"));
    auto *right = new QSplitter(Qt::Vertical, split);
    split->addWidget(options);
    right->addWidget(pageBox);
    right->addWidget(vaSpread1);
    split->addWidget(right);

    lblErrMsg = new QLabel(this);
    lblErrMsg->setObjectName(QStringLiteral("lblErrMsg"));
    lblErrMsg->setStyleSheet(QStringLiteral("color: red;"));
    lblErrMsg->setVisible(false);

    // The pick list is a child of the dialog but in no layout, so it can float over the other
    // controls where showPickList() places it.
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setVisible(false);
    List1->setStyleSheet(QStringLiteral("background-color: #008080;"));

    ssToolBars = new QToolBar(this);
    ssToolBars->setObjectName(QStringLiteral("ssToolBars"));
    auto *menu = new QMenuBar(this);
    QMenu *file = menu->addMenu(QStringLiteral("ファイル(&F)"));
    QMenu *tools = menu->addMenu(QStringLiteral("ツール(&T)"));
    // Puts one action on both the toolbar and the menu, so the two share one handler. The id
    // becomes the object name that tool() searches for. The connection keeps its own copy of act,
    // as the parameter is gone once this lambda returns.
    const auto add = [&](const char *id, const char *caption, QMenu *m, std::function<void()> act) {
        auto *a = new QAction(QString::fromUtf8(caption), this);
        a->setObjectName(QString::fromUtf8(id));
        connect(a, &QAction::triggered, this, [act] { act(); });
        ssToolBars->addAction(a);
        m->addAction(a);
        return a;
    };
    add("ID_戻る", "戻る", file, [this] { CloseWithoutResult(); });
    add("ID_ポイント追加", "新規ポイント追加", tools, [this] { AddNewPoint(); });
    add("ID_ポイント削除", "ポイント削除", tools, [this] { DeleteActivePoint(); });

    auto *main = new QVBoxLayout(this);
    main->setMenuBar(menu);
    main->addWidget(ssToolBars);
    main->addWidget(top);
    main->addWidget(lblErrMsg);
    main->addWidget(split, 1);
    resize(1000, 700);
}

// Finds an action by the id given to it in buildControls(); an unknown id gives null.
QAction *frmPointMap1::tool(const QString &id) const { return findChild<QAction *>(id); }

void frmPointMap1::wireControls() {
    connect(cmdCalc, &QPushButton::clicked, this, [this] { Search(); });
    connect(cmdFolder, &QPushButton::clicked, this, [this] { ChooseFolder(); });
    // The order matters: the boxes are read into the run, the run works on its target, and the
    // target's coordinates are then shown.
    connect(CSCmdTool[0], &QPushButton::clicked, this, [this] {
        readControls();
        m_run->GeocodeTarget();
        writeTarget();
    });
    connect(CSCmdTool[1], &QPushButton::clicked, this, [this] { PickCapturedPoint(); });
    // activated is sent for a choice by the user and not for changes made in code, so refilling
    // the list in FillSortList() sorts nothing.
    connect(Combo1_0, &QComboBox::activated, this, [this] {
        readControls();
        m_run->SortResult();
    });
    // Choosing the current kind again is ignored, because SwitchKind() would empty the result grid
    // and reload the options.
    connect(Combo3, &QComboBox::activated, this, [this] {
        if (!m_filling && Combo3->currentText() != m_run->kind)
            SwitchKind(Combo3->currentText());
    });
    connect(Combo2_0, &QComboBox::activated, this, [this] { rangeEdited(); });
    connect(Combo2_0->lineEdit(), &QLineEdit::editingFinished, this, [this] { rangeEdited(); });
    connect(Option1[0], &QRadioButton::clicked, this, [this] { travelModeClicked(true); });
    connect(Option1[1], &QRadioButton::clicked, this, [this] { travelModeClicked(false); });
    // Coordinates belong to the place they were found for, so typing another code or address
    // resets them to zero, which firstActivation() treats as "no position". textEdited is not sent
    // by setText(), so the values filled in by ShowSearch() leave the coordinates alone.
    for (QLineEdit *b : {ImNumber1_2, ImNumber1_3, ImText2_0})
        connect(b, &QLineEdit::textEdited, this, [this] {
            setNumber(ImNumber2_0, 0, 7);
            setNumber(ImNumber2_1, 0, 7);
        });
    ImNumber1_2->installEventFilter(this);
    ImNumber1_3->installEventFilter(this);
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { pickListClicked(List1->row(item)); });
    // Closes an open pick list once the focus moves to another control of this window. The list
    // itself is excepted, or a click on it would hide it before itemClicked arrives; so are the
    // two code boxes, which open it. A null widget, or one outside this window, leaves the list
    // open.
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (m_pickMode != -1 && now && now != List1 && now != ImNumber1_2 && now != ImNumber1_3 && isAncestorOf(now))
            hidePickList();
    });
    connect(&m_grid, &GridModel::ButtonClicked, this, [this](int col, int row, int) {
        // Row 0 is the header and carries no point, so a button event outside 1 to MaxRows() is
        // dropped.
        if (row < 1 || row > m_grid.MaxRows())
            return;
        if (col == PointCol::Assign)
            AssignAndClose();
        else if (col == PointCol::Change)
            ChangePointOfRow(row);
        else if (col == PointCol::Google)
            OpenRouteInBrowser(row);
    });
    // Moving sideways within a row, or to no row at all, changes nothing. Otherwise the options
    // are read first, so that the route of the new row is shown with the settings now on the
    // screen.
    connect(&m_grid, &GridModel::LeaveCell, this, [this](int, int row, int, int newRow, bool *) {
        if (newRow > 0 && newRow != row && !m_pointUpkeep) {
            readControls();
            MarkRow(*m_run, row, newRow);
            ShowRoute(*m_run, newRow);
        }
    });
}

// With no decimals zero becomes an empty box, so a missing code looks blank: 13 gives "13", 0
// gives "". With seven decimals zero stays visible: 35.5 gives "35.5000000", 0 gives "0.0000000".
// Val() reads both the blank and the zeros back as 0, so the readers need no special case.
void frmPointMap1::setNumber(QLineEdit *box, double value, int decimals) {
    if (decimals == 0)
        box->setText(value == 0 ? QString() : CStr(value));
    else
        box->setText(QString::number(value, 'f', decimals));
}

// Copies the whole state of the controls into the run. The run does not look at the controls
// itself, so a new option has to be read here to have an effect.
void frmPointMap1::readControls() {
    PointSearchTarget &t = m_run->target;
    t.prefecture = Val(ImNumber1_2->text());
    t.city = Val(ImNumber1_3->text());
    t.cityName = ImText1_0->text();
    t.address = ImText2_0->text();
    t.latitude = Val(ImNumber2_0->text());
    t.longitude = Val(ImNumber2_1->text());
    t.pointMapFolder = ImText1_1->text();
    PointSearchOptions &o = m_run->options;
    o.range = Combo2_0->currentText();
    o.walk = Option1[0]->isChecked();
    o.car = Option1[1]->isChecked();
    // The four buttons exclude each other, so at most one test holds and their order does not
    // matter; None remains when no button is checked.
    o.priority = Option1[3]->isChecked()   ? RoutePriority::Distance
                 : Option1[2]->isChecked() ? RoutePriority::Time
                 : Option1[4]->isChecked() ? RoutePriority::Easy
                 : Option1[5]->isChecked() ? RoutePriority::Roofed
                                           : RoutePriority::None;
    o.noToll = Check1[0]->isChecked();
    o.straightRoads = Check1[1]->isChecked();
    o.pointDbOnly = Check1[2]->isChecked();
    o.sameCity = Check1[3]->isChecked();
    o.reverse = Check1[4]->isChecked();
    // isVisible() would be false for every control until the dialog is on the screen, and this
    // already runs before that, from FillKindList(). isHidden() tells whether the frame itself was
    // hidden, as ApplyKindDefaults() does for stations and bus stops.
    o.facilitiesShown = !Frame1[2]->isHidden();
    for (int i = 6; i <= 11; ++i)
        o.facility[i] = Check1[size_t(i)]->isChecked();
    m_run->sortHeader = Combo1_0->currentText();
}

// Writes back just the coordinates; the codes, the name and the address remain as the user sees
// them.
void frmPointMap1::writeTarget() {
    setNumber(ImNumber2_0, m_run->target.latitude, 7);
    setNumber(ImNumber2_1, m_run->target.longitude, 7);
}

// Brings the run up to date, asks it for a hint and shows that in red above the map. The old
// message is hidden first, so it vanishes as soon as the input needs no hint. The coordinates come
// back in their seven-decimal form: a typed 35.5 becomes 35.5000000.
void frmPointMap1::showHint() {
    readControls();
    lblErrMsg->setVisible(false);
    const QString hint = m_run->ShowInputHint();
    writeTarget();
    if (!hint.isEmpty()) {
        lblErrMsg->setText(hint);
        lblErrMsg->setVisible(true);
    }
}

// showHint() may rewrite the coordinate boxes, so they are read once more before the run starts. A
// hint is shown but does not hold the search back.
void frmPointMap1::Search() {
    showHint();
    readControls();
    m_run->RunSearch();
}

// Disabling the whole window keeps the user from starting a second search or changing the options
// while the run is working. Each call with true needs one with false, or the window stays locked.
void frmPointMap1::setBusy(bool busy) {
    setEnabled(!busy);
    SetHourglass(busy);
}

// The label is set again on each call, so it disappears once a server address exists. One leading
// slash is removed because the parts are joined without a separator: "/a/b" is appended as "a/b",
// and the slash before it has to come from the server address.
void frmPointMap1::navigate(const QString &pathAndQuery) {
    const QString server = MapServerAddress();
    lblNoServer->setVisible(server.isEmpty());
    if (server.isEmpty())
        return;
    QString path = pathAndQuery;
    if (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    WebKokudo->Navigate(server + path);
}

// Runs the page's script function and then reads the field. An empty string means that either step
// failed, so the caller has to allow for a missing scale.
QString frmPointMap1::pageScale() {
    QString error, value;
    if (!WebKokudo->Run(QStringLiteral("getMapScale()"), error))
        return QString();
    if (!WebKokudo->Field(QStringLiteral("mapSchale"), value))
        return QString();
    return value;
}

// The steps depend on each other. m_slot and the kind name the sections of the saved options, so
// both are set before anything is loaded. In mode 1 saved target values then replace those passed
// in. FillKindList() loads the point folder into ImText1_1, which the step after it needs.
int frmPointMap1::ShowSearch(const QString &kind, double prefecture, double city, const QString &address,
                             double latitude, double longitude, int slot, int callMode) {
    // Cleared here, so that a window opened again does not report the result of its previous use.
    m_result = false;
    m_callMode = callMode;
    m_slot = slot;
    setNumber(ImNumber1_2, prefecture, 0);
    setNumber(ImNumber1_3, city, 0);
    QString cityName;
    reportingErrors([&] { cityName = Mst003_Text(prefecture, city, QStringLiteral("印刷内容")); },
                    MunicipalityMasterPath(prefecture));
    ImText1_0->setText(cityName);
    ImText2_0->setText(address);
    setNumber(ImNumber2_0, latitude, 7);
    setNumber(ImNumber2_1, longitude, 7);
    m_run->kind = kind.isEmpty() ? QStringLiteral("駅") : kind;
    if (callMode == 1)
        RestoreTarget();
    else if (callMode == 2)
        Combo3->setEnabled(true);
    FillKindList();
    // Points an earlier version kept in the open work folder join those of the point-map folder.
    CarryWorkFolderPoints(WorkFolderPointFolder(), ImText1_1->text());
    ExecHeld(*this);
    return m_result ? -1 : 0;
}

void frmPointMap1::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // The first activation is due once per window object. The zero timer puts it off until the
    // event loop runs again, after this show event has been handled, so the search starts with the
    // window already open.
    if (!m_activated) {
        m_activated = true;
        QTimer::singleShot(0, this, [this] { firstActivation(); });
    }
}

// A search needs both coordinates; if either is 0 the user is sent to the prefecture code instead.
// When that box is editable, gaining the focus also opens its pick list through eventFilter().
void frmPointMap1::firstActivation() {
    readControls();
    if (m_run->target.latitude != 0 && m_run->target.longitude != 0)
        Search();
    else
        ImNumber1_2->setFocus();
}

// A single result counts as chosen without a click. With several rows the active one is taken, and
// 0 stands for "no row".
int frmPointMap1::SelectRow() const {
    const int rows = m_grid.MaxRows();
    if (rows == 0)
        return 0;
    if (rows == 1)
        return 1;
    return m_grid.ActiveRow();
}

// Row 0 has to be caught here and in the getters below: it is the header row, so reading it would
// return the column caption instead of a result.
QString frmPointMap1::SelectName() const {
    const int r = SelectRow();
    return r == 0 ? QString() : m_grid.GetText(PointCol::Name, r);
}
QString frmPointMap1::SelectName2() const {
    const int r = SelectRow();
    return r == 0 ? QString() : m_grid.GetText(PointCol::Name2, r);
}
QString frmPointMap1::SelectRosen() const {
    const int r = SelectRow();
    return r == 0 ? QString() : m_grid.GetText(PointCol::Line, r);
}
double frmPointMap1::SelectDKyori() const {
    const int r = SelectRow();
    return r == 0 ? 0 : Val(m_grid.GetText(PointCol::Road, r));
}
double frmPointMap1::SelectCKyori() const {
    const int r = SelectRow();
    return r == 0 ? 0 : Val(m_grid.GetText(PointCol::Straight, r));
}

// A failed lookup in the master gives an empty name rather than an exception for the caller. Other
// exceptions than DbError still pass through.
QString frmPointMap1::KenName() const {
    try {
        return Ken_NameByCode(Val(ImNumber1_2->text()));
    } catch (const DbError &) {
        return QString();
    }
}

QString frmPointMap1::SikuName() const {
    try {
        return Mst003_Text(Val(ImNumber1_2->text()), Val(ImNumber1_3->text()), QStringLiteral("印刷内容"));
    } catch (const DbError &) {
        return QString();
    }
}

// Yes and No both save the options and close the window, but Yes alone sets m_result: ShowSearch()
// then returns -1, after No it returns 0. Cancel goes back to the list with nothing saved.
void frmPointMap1::AssignAndClose() {
    if (SelectRow() == 0) {
        MsgBox(QStringLiteral("代入したい行を選択してください！"), vbExclamation);
        return;
    }
    const int answer = MsgBox(QStringLiteral("選択されているデータを評価書へ代入します。\nよろしいですか？"),
                              vbYesNoCancel | vbQuestion);
    if (answer == vbCancel)
        return;
    m_result = answer == vbYes;
    SaveOptions();
    done(QDialog::Accepted);
}

// Uses done() and not reject(), because reject() is overridden to call this method and the two
// would call each other without end. The options are kept even though no row is handed back.
void frmPointMap1::CloseWithoutResult() {
    SaveOptions();
    m_result = false;
    done(QDialog::Rejected);
}

// The close box and Escape end here too (QDialog's close handling rejects).
void frmPointMap1::reject() { CloseWithoutResult(); }

// The doza:: prefix is needed: inside the class the plain name finds this one-argument method and
// hides the free function. The start comes from the boxes as they stand now, not from the last
// search.
void frmPointMap1::OpenRouteInBrowser(int row) {
    doza::OpenRouteInBrowser(ImNumber2_0->text(), ImNumber2_1->text(), m_grid.GetText(PointCol::Lat, row),
                             m_grid.GetText(PointCol::Lon, row), Check1[4]->isChecked());
}

void frmPointMap1::PickCapturedPoint() {
    QWidget *capture = NewFormInstance(QStringLiteral("FrmMapCapture"));
    if (!capture)
        return;
    // The capture window may be gone by the time its call returns, so the hold is tested before
    // its properties are read.
    FormHold hold(capture);
    InvokeDisp(capture, {QVariant::fromValue<QObject *>(this), QString(), 0.0, QString(), QString(), QString(), 0});
    if (!hold)
        return;
    // The result is fetched by property name, so this file needs no header of the capture form. A
    // missing property reads as 0, which counts as no point.
    const double lat = capture->property("pu_lat").toDouble();
    const double lon = capture->property("pu_lon").toDouble();
    if (lat != 0 && lon != 0) {
        setNumber(ImNumber2_0, lat, 7);
        if (lon > 0)
            setNumber(ImNumber2_1, lon, 7);
    }
    Search();
}

frmPointMap1::MasterLinesReader &frmPointMap1::MasterLines() {
    static MasterLinesReader f;
    return f;
}

// Calling this without arguments replaces both hooks with empty functions; the pick lists then
// stay empty and no prefecture is preselected. The factory makes windows without a parent.
void RegisterfrmPointMap1(std::function<double()> settingsPrefecture, frmPointMap1::MasterLinesReader masterLines) {
    frmPointMap1::SettingsPrefecture() = std::move(settingsPrefecture);
    frmPointMap1::MasterLines() = std::move(masterLines);
    RegisterFormFactory(kFormName, [] { return new frmPointMap1; });
}

} // namespace doza
