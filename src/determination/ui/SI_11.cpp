/*
 * Builds the factor-difference screen and binds its title boxes and two grids to one record,
 * m_rec, on which loading, saving and recalculation work. Keys typed in the title reach the record
 * through takeInputs and come back through syncInputs, with m_syncing keeping the two from
 * answering each other. A change of lot runs as save, new key, reload. The first showing loads a
 * lot and looks up its rates; later activations refresh the active row. Moves to other screens
 * pass through leaveFor, which turns off the save and the main menu that closeEvent otherwise
 * adds.
 */
#include "determination/ui/SI_11.h"

#include <QAction>
#include <QCloseEvent>
#include <QDoubleValidator>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "shell/ScreenSwitcher.h"
#include "shell/ui/MainMenu.h"
#include "common/Context.h"
#include "common/IgnoringErrors.h"
#include "common/Paths.h"
#include "common/TitleInfo.h"
#include "controls/FloatingListGuard.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "controls/Twips.h"
#include "determination/FactorListSave.h"
#include "determination/ui/LotKeyFocus.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/LotOrder.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "settings/SettingsLoader.h"
#include "common/SettingsRecord.h"
#include "storage/FactorDifferenceDbs.h"

namespace doza {

namespace {

// One name serves the list of loaded forms, the stored screen keys and the form factory, so all
// three uses have to agree.
const QString kFormName = QStringLiteral("SI_11");

// Tab i opens evaluation screen i + 1, except index 5, which stands for this screen. The order of
// the captions therefore decides the target.
const char *const kMenuTabs[] = {
    "１.取引事例",     "２.収益還元法", "３.原価法",  "４.規(比)準", "５.標準価格・鑑定評価額",
    "６.要因別格差率", "７.価格一覧表", "８.一括表示"};
// Entry i arrives as Menu03Click(i + 1), where 6 is this screen and 8 the print screen.
const char *const kMenu03[] = {"【取引】",       "【収益】",   "【原価】",     "【規(比)準】",
                               "【標準・鑑定】", "【要因別】", "【価格一覧】", "【印　刷】"};
// DoToolCommand compares these ids literally, and the button caption is the id without its first
// three characters: ID_保存 shows 保存.
const char *const kTools[] = {"ID_保存",           "ID_印刷",         "ID_戻る",          "ID_比準表表示",
                              "ID_一括格差クリア", "ID_比準表再計算", "ID_比準表格差複写"};

} // namespace

// The controls are built first because the loading steps write into them. buildTitle has to
// precede buildPanels: the latter ends in SSCommand1Click, which hides List1, and List1 is created
// in buildTitle.
SI_11::SI_11(QWidget *parent) : QWidget(parent) {
    RegisterLoadedForm(this, kFormName);
    setWindowTitle(U("要因別格差率一覧表"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    buildMenus(layout);
    buildTitle(layout);
    buildPanels(layout);

    // Loading.
    ignoringErrors([] {
        const QString path = LotFilePath(U("SI_11.MDB"));
        if (!FileExists(path)) {
            Database db;
            CreateDb_SI_11(workFile().glFileNo, path, db);
        }
    });
    ignoringErrors([] { LoadSettings(); });
    // A key missing from the map gives an empty lot number and 0 for the two numbers;
    // Form_Activate then looks for a lot by itself.
    const QVariantMap &keys = ScreenKeys(kFormName);
    m_rec.screenKey.shikuNo = titleInfo().gdShikuNo;
    m_rec.screenKey.shiku = titleInfo().gszCityName;
    m_rec.setLotInputs(keys.value(U("標準宅地番号")).toString(), keys.value(U("標準宅地番号１")).toDouble(),
                       keys.value(U("標準宅地番号２")).toDouble());
    syncInputs();
    DisableSpinButtons(this);
    const bool transfer = FactorListDifferenceOnly();
    cmdKakaku->setVisible(transfer);
    lblMsg0->setVisible(transfer);
    // Set after the boxes have been filled for the first time. From here on a change in the
    // record's controls shows in the boxes, unless syncInputs or takeInputs is at work.
    m_rec.controls.setOnChanged([this](const CardAddress &) {
        if (!m_syncing)
            syncInputs();
    });
}

// The callback captures this, and m_rec is destroyed after this body, so the callback is taken off
// while the form's members still exist.
SI_11::~SI_11() {
    m_rec.controls.setOnChanged(nullptr);
}

// Edit menu, tool bar and popup share one numbering: 1 shows the table, 3 clears, 4 recalculates,
// 5 copies. Position 2 is the separator and uses up a number, so an entry added or removed shifts
// the cases in Menu02Click and PopupClick.
void SI_11::buildMenus(QVBoxLayout *layout) {
    auto *bar = new QMenuBar(this);
    QMenu *file = bar->addMenu(U("ファイル(&F)"));
    file->addAction(U("終了"), this, [this] { close(); });
    QMenu *edit = bar->addMenu(U("編集(&H)"));
    const char *editItems[] = {"比準表表示", "-", "全宅地一括格差クリア", "全宅地一括比準表再計算",
                               "全宅地一括比準表格差複写"};
    for (int i = 1; i <= 5; ++i) {
        if (i == 2)
            edit->addSeparator();
        else
            edit->addAction(U(editItems[i - 1]), this, [this, i] { Menu02Click(i); });
    }
    QMenu *menu = bar->addMenu(U("メニュー(&M)"));
    for (int i = 1; i <= 8; ++i)
        menu->addAction(U(kMenu03[i - 1]), this, [this, i] { Menu03Click(i); });
    layout->setMenuBar(bar);

    SSActiveToolBars1 = new QToolBar(this);
    for (const char *id : kTools) {
        QAction *a = SSActiveToolBars1->addAction(U(id).mid(3));
        a->setObjectName(U(id));
        // The lambda keeps the bare pointer, which stays valid because kTools holds string
        // literals.
        connect(a, &QAction::triggered, this, [this, id] { DoToolCommand(U(id)); });
    }
    layout->addWidget(SSActiveToolBars1);

    pop01 = new QMenu(this);
    const char *popItems[] = {"比準表表示", "-", "格差クリア", "再計算", "試算格差複写"};
    for (int i = 1; i <= 5; ++i) {
        if (i == 2)
            pop01->addSeparator();
        else
            pop01->addAction(U(popItems[i - 1]), this, [this, i] { PopupClick(i); });
    }
}

// The lot number and the first two number boxes form the lot key. ImText1[1] and ImNumber1[2] show
// the use district from the record and are read-only.
void SI_11::buildTitle(QVBoxLayout *layout) {
    auto *title = new QWidget(this);
    auto *row = new QHBoxLayout(title);
    auto box = [&](int width) {
        auto *e = new QLineEdit(title);
        e->setFixedWidth(width);
        e->installEventFilter(this);
        return e;
    };
    row->addWidget(new QLabel(U("主要標準宅地番号"), title));
    ImText1 = {box(160), box(120)};
    ImNumber1 = {box(60), box(60), box(40)};
    for (QLineEdit *n : ImNumber1)
        n->setValidator(new QDoubleValidator(n));
    ImText1[0]->setObjectName(U("ImText1_0"));
    row->addWidget(ImText1[0]);
    row->addWidget(ImNumber1[0]);
    row->addWidget(new QLabel(U("－"), title));
    row->addWidget(ImNumber1[1]);
    row->addWidget(new QLabel(U("用途"), title));
    row->addWidget(ImText1[1]);
    row->addWidget(ImNumber1[2]);
    ImText1[1]->setReadOnly(true);
    ImNumber1[2]->setReadOnly(true);
    const char *buttons[] = {"価格一覧", "前の宅地", "次の宅地"};
    for (int i = 0; i < 3; ++i) {
        CSCmdBtn1[i] = new QPushButton(U(buttons[i]), title);
        connect(CSCmdBtn1[i], &QPushButton::clicked, this, [this, i] { CSCmdBtn1Click(i); });
        row->addWidget(CSCmdBtn1[i]);
    }
    SSCmd = new QPushButton(U("調書"), title);
    connect(SSCmd, &QPushButton::clicked, this, [this] { SSCmdClick(); });
    row->addWidget(SSCmd);
    row->addStretch();
    layout->addWidget(title);
    for (int i = 0; i < 2; ++i) {
        // textEdited comes from typing and not from setText, so the writes in syncInputs do not
        // lead back into takeInputs.
        connect(ImText1[size_t(i)], &QLineEdit::textEdited, this, [this] { takeInputs(); });
        connect(ImText1[size_t(i)], &QLineEdit::returnPressed, this, [this, i] { ImTextEnter(i); });
    }
    for (int i = 0; i < 2; ++i) {
        connect(ImNumber1[size_t(i)], &QLineEdit::textEdited, this, [this] { takeInputs(); });
        connect(ImNumber1[size_t(i)], &QLineEdit::returnPressed, this,
                [this, i] { SI_SetFocus(U("ImNumber1"), i, Qt::Key_Return); });
    }

    auto *tabs = new QWidget(this);
    auto *tabRow = new QHBoxLayout(tabs);
    tabRow->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 8; ++i) {
        MenuTab[i] = new QPushButton(U(kMenuTabs[i]), tabs);
        MenuTab[i]->setFlat(true);
        connect(MenuTab[i], &QPushButton::clicked, this, [this, i] { MenuTabClick(i); });
        tabRow->addWidget(MenuTab[i]);
    }
    layout->addWidget(tabs);

    // The list is a child of the form but in no layout; showLotList places it over the other
    // controls when it is needed.
    List1 = new QListWidget(this);
    List1->setStyleSheet(U("background-color: #008080;"));
    List1->hide();
    // Esc closes the lot list and leaves the focus in the lot number; nothing else of the screen goes with it.
    auto *listGuard = new FloatingListGuard(
        List1,
        [this] {
            ImText1[0]->setFocus(Qt::OtherFocusReason);
            hideLotList();
        },
        nullptr);
    listGuard->setOwner(ImText1[0]);
    connect(List1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        if (item)
            List1DblClick(item->text());
    });
}

// Page 0 holds the factor grid and page 1 the price list. SSCommand1Click uses the button's index
// as the page index, so buttons and pages have to be added in the same order.
void SI_11::buildPanels(QVBoxLayout *layout) {
    auto *tabRow = new QHBoxLayout;
    const char *tabCaptions[] = {"要因別格差率", "標準地価格一覧"};
    for (int i = 0; i < 2; ++i) {
        SSCommand1[i] = new QPushButton(U(tabCaptions[i]), this);
        connect(SSCommand1[i], &QPushButton::clicked, this, [this, i] { SSCommand1Click(i); });
        tabRow->addWidget(SSCommand1[i]);
    }
    tabRow->addStretch();
    layout->addLayout(tabRow);

    SSPanel1 = new QStackedWidget(this);
    // The grid displays a model that lives in m_rec, so commands work on the record and need no
    // access to the widget.
    vaSpread2 = new SpreadWidget(SSPanel1, &m_rec.factors);
    vaSpread2->setObjectName(QStringLiteral("vaSpread2"));
    vaSpread2->installEventFilter(this);
    SSPanel1->addWidget(vaSpread2);
    auto *pricePanel = new QWidget(SSPanel1);
    auto *priceLayout = new QVBoxLayout(pricePanel);
    auto *priceTop = new QHBoxLayout;
    priceTop->addWidget(new QLabel(U("(上段)評価格 (中段)メモ価格　(下段)比準表価格"), pricePanel));
    priceTop->addStretch();
    lblMsg0 = new QLabel(U("親子格差モードでは、本評価にて標準価格・鑑定評価額を入力してください。"), pricePanel);
    priceTop->addWidget(lblMsg0);
    cmdKakaku = new QPushButton(U("本評価へ価格を転送"), pricePanel);
    connect(cmdKakaku, &QPushButton::clicked, this, [this] { CmdKakakuClick(); });
    priceTop->addWidget(cmdKakaku);
    priceLayout->addLayout(priceTop);
    vaSpread1 = new SpreadWidget(pricePanel, &m_rec.prices);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    vaSpread1->installEventFilter(this);
    priceLayout->addWidget(vaSpread1);
    SSPanel1->addWidget(pricePanel);
    layout->addWidget(SSPanel1, 1);
    // Differences and prices are typed into both grids: the input method is off whenever either has the focus.
    KeepInputMethodOffWithin(vaSpread1);
    KeepInputMethodOffWithin(vaSpread2);

    connect(&m_rec.factors, &GridModel::ButtonClicked, this,
            [this](int col, int row, int) { GridButtonClicked(col, row); });
    connect(&m_rec.factors, &GridModel::Change, this, [this](int col, int row) { GridChanged(col, row); });
    // The active cell decides, not the position handed over: column 5, row 10 is the first cell
    // that opens the menu, while column 4 or row 9 does not.
    connect(vaSpread2, &SpreadWidget::RightClick, this, [this](int, int, const QPoint &pos) {
        const GridModel &g = m_rec.factors;
        if (g.ActiveCol() >= 5 && g.ActiveRow() >= 10)
            pop01->popup(pos);
    });
    // Last step, because it needs both pages, both buttons and the lot list.
    SSCommand1Click(0);
}

// Copies the record into the boxes. With m_syncing set, a change reported meanwhile does not start
// a second pass.
void SI_11::syncInputs() {
    m_syncing = true;
    ImText1[0]->setText(m_rec.lotNoInput());
    ImText1[1]->setText(m_rec.useDistrict());
    for (int i = 0; i < 3; ++i) {
        const double v = m_rec.controls.number(U("ImNumber1"), i);
        ImNumber1[size_t(i)]->setText(v == 0 && i < 2 ? U("0") : CStr(v));
    }
    m_syncing = false;
}

// The flag keeps the record's change report from rewriting the box under the user's hands. Without
// it, typing "1." would be read as 1 and written back as "1", and the decimal point would be lost.
void SI_11::takeInputs() {
    m_syncing = true;
    m_rec.setLotInputs(ImText1[0]->text(), Val(ImNumber1[0]->text()), Val(ImNumber1[1]->text()));
    m_syncing = false;
}

// Runs the first activation. It sets m_activated, so hiding and showing the form again does not
// load the lot anew.
void SI_11::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (!m_activated) {
        // The grids fill what the work area gives, not the size the layout asks for.
        if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
            sub->showMaximized();
        Form_Activate();
    }
}

// Handles later returns to the window. Before the first activation is through, m_activated is
// false and the event does nothing extra here.
bool SI_11::event(QEvent *event) {
    if (event->type() == QEvent::WindowActivate && m_activated)
        Form_Activate();
    return QWidget::event(event);
}

// Reacts to focus without consuming the event, which goes on to the base class in every case. The
// lot list opens with the lot number box and closes when the use box or a grid takes over.
bool SI_11::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == ImText1[0])
            ImText1GotFocus(0);
        else if (watched == ImText1[1] || watched == vaSpread1 || watched == vaSpread2)
            hideLotList();
    }
    return QWidget::eventFilter(watched, event);
}

void SI_11::Form_Activate() {
    if (m_activated) {
        refreshActiveRow();
        return;
    }
    if (!FileExists(LotTreeDbPath())) {
        // Shown again while the box below stands, the screen does not tell twice; it closes after the box.
        m_activated = true;
        // The message box runs its own event loop, in which the form may be deleted. The pointer
        // is then null and close is not called on a dead object.
        const QPointer<SI_11> self(this);
        MsgBox(U("先に親子設定を入力して下さい！"), vbCritical);
        if (self)
            close();
        return;
    }
    // A key with at least one part filled in is loaded directly. With an empty key SI_11_next_prev
    // is asked for a lot, and only a result of 1 leads to a reload.
    takeInputs();
    if (!m_rec.lotNoInput().isEmpty() || m_rec.lotNo1Input() != 0 || m_rec.lotNo2Input() != 0) {
        Reload();
    } else if (SI_11_next_prev(U("prev"), m_rec, QString(), 0, 0) == 1) {
        Reload();
    }
    SSCommand1Click(0);
    // Set after the load, so that activation events arriving during it do not refresh a row of a
    // list that is still being filled.
    m_activated = true;
    lookUpAll();
}

// Expects the wanted key in the record already. syncInputs stands outside the guarded call, so the
// boxes are brought in line with the record even when the load gives up early.
void SI_11::Reload() {
    ignoringErrors([&] { ReloadFactorList(m_rec); });
    syncInputs();
}

// Saves under the key that stands in the boxes. Code that switches lots must call this before
// putting a new key into the record, because takeInputs would overwrite the new key with the old
// one.
void SI_11::Save() {
    takeInputs();
    ignoringErrors([&] { SI_11_SAVE(m_rec); });
}

// Neither column nor row is passed, so the lookup is not narrowed to one lot. It has to come
// before the recalculation, which works on the rates it brings in.
void SI_11::lookUpAll() {
    ignoringErrors([&] {
        LookUpFactorRates(m_rec);
        RecalcBlocks(m_rec, 1);
    });
}

// Narrows the lookup to the active row across the blocks, while the recalculation still runs
// without a column limit.
void SI_11::refreshActiveRow() {
    const int row = m_rec.factors.ActiveRow();
    ignoringErrors([&] {
        LookUpFactorRates(m_rec, std::nullopt, row);
        RecalcBlocks(m_rec, 1);
    });
}

// The key code is ignored. The callback brings the factor page forward before focusing its grid,
// because a widget on a hidden page cannot hold the focus.
void SI_11::SI_SetFocus(const QString &control, int index, int) {
    MoveKeyFocus(control, index, ImText1, ImNumber1, [this] {
        SSCommand1Click(0);
        vaSpread2->setFocus();
    });
}

// An index without a master clears the path, so the previous choice does not linger.
void SI_11::mst_name(int index) {
    if (index == 0)
        m_masterPath = LotFilePath(U("SI_04.MDB"));
    else if (index == 2)
        m_masterPath = LotFilePath(U("SI_YOU_1.MDB"));
    else if (index == 102)
        m_masterPath = LotMasterPath(2);
    else
        m_masterPath.clear();
}

QVariant SI_11::SI_ListInNo(int) const {
    return QString();
}

// The list needs the lot tree database and stays closed without it. m_listMode is 0 while the list
// is open and goes back to -1 in hideLotList.
void SI_11::ImText1GotFocus(int index) {
    if (index != 0 || !FileExists(LotTreeDbPath()))
        return;
    m_listMode = 0;
    showLotList();
}

// Clearing comes first, so if the items cannot be read the list appears without the lots of an
// earlier opening.
void SI_11::showLotList() {
    List1->clear();
    ignoringErrors([&] { List1->addItems(FactorListItems()); });
    // The box's lower left corner is turned into form coordinates, because the list's parent is
    // the form and the box's is the title row. A twip is 1/1440 inch: at 96 dots per inch the gap
    // of 300 is 20 pixels and the list measures 291 by 186.
    const QPoint at = ImText1[0]->mapTo(this, QPoint(0, ImText1[0]->height() + TwipsToPixels(300)));
    List1->setGeometry(at.x(), at.y(), TwipsToPixels(4365), TwipsToPixels(2790));
    List1->raise();
    List1->show();
}

void SI_11::hideLotList() {
    List1->hide();
    m_listMode = -1;
}

// The old lot is saved while its key is still in the boxes; then the key parsed from the item
// replaces it and is loaded.
void SI_11::List1DblClick(const QString &item) {
    Save();
    QString lotNo;
    double no1 = 0, no2 = 0;
    ParseFactorListItem(item, lotNo, no1, no2);
    m_rec.setLotInputs(lotNo, no1, no2);
    Reload();
    hideLotList();
    vaSpread2->setFocus();
}

// Enter reloads when both the lot number and the use text are filled. The use text comes from the
// record, so a lot number alone does not trigger a reload.
void SI_11::ImTextEnter(int index) {
    takeInputs();
    if (!ImText1[0]->text().isEmpty() && !ImText1[1]->text().isEmpty())
        Reload();
    if (index == 0)
        ImText1[1]->setFocus();
}

// Button 0 opens the price dialog, 1 goes to the previous lot and 2 to the next. When
// SI_11_next_prev returns something other than 1, no reload follows.
void SI_11::CSCmdBtn1Click(int index) {
    hideLotList();
    Save();
    if (index == 0) {
        // The caller is set for the time of the modal dialog and cleared once OpenScreen returns,
        // so that no later screen takes this form for its opener.
        goDialogCaller() = this;
        if (ScreenAvailable(U("SI_00"))) {
            ScreenOpenRequest request{U("SI_00")};
            request.modal = true;
            OpenScreen(request);
        }
        goDialogCaller() = nullptr;
        return;
    }
    if (SI_11_next_prev(index == 1 ? U("prev") : U("next"), m_rec, RTrimBlanks(m_rec.lotNoInput()), m_rec.lotNo1Input(),
                        m_rec.lotNo2Input()) == 1)
        Reload();
}

// The save has to happen here, because leaveFor switches off the one in closeEvent.
void SI_11::SSCmdClick() {
    Save();
    const LotKey key = m_rec.takeKeyFromInputs();
    // The register screen opens on the lot only for a calling form, not for its name.
    leaveFor(U("SI_02"), {QVariant::fromValue<QObject *>(this), key.lotNo, key.lotNo1, key.lotNo2, 0, 0}, false);
}

// Callers save beforehand. Clearing m_returnToMenu makes closeEvent skip both its own save and the
// main menu, as another screen takes this one's place.
void SI_11::leaveFor(const QString &screen, const QVariantList &args, bool evaluation, int number) {
    m_returnToMenu = false;
    const LotKey key = m_rec.takeKeyFromInputs();
    if (evaluation) {
        // Here the form closes first. What follows uses the local key and number, so nothing is
        // read from the form after close.
        close();
        int rows = 0, row = 0;
        OpenEvaluationScreen(qint16(number), key.lotNo, key.lotNo1, key.lotNo2, rows, row);
        return;
    }
    // The target takes this form as its caller while it opens (and may run pending events, which would
    // delete a closed form), so it opens before this one closes.
    if (ScreenAvailable(screen))
        OpenScreen({screen, args});
    close();
}

// Tabs count from 0 and evaluation screens from 1: tab 2 opens screen 3. Index 5 is this screen
// and just brings the factor page forward, without saving.
void SI_11::MenuTabClick(int index) {
    if (index == 5) {
        SSCommand1Click(0);
        return;
    }
    MenuTab[index]->setStyleSheet(U("color: #C00000; border: none;"));
    hideLotList();
    Save();
    leaveFor(QString(), {}, true, index + 1);
}

void SI_11::SSCommand1Click(int index) {
    hideLotList();
    for (auto &[i, b] : SSCommand1) {
        const bool on = i == index;
        b->setStyleSheet(on ? U("background-color: #EFB516; color: #300203; font-weight: bold;")
                            : U("background-color: #E0E0E0; color: #000000; font-weight: normal;"));
    }
    SSPanel1->setCurrentIndex(index);
}

// Counts from 1, so this screen is 6 here where MenuTabClick has 5. Entry 8 goes to the print
// screen, while the tab with the same number opens evaluation screen 8.
void SI_11::Menu03Click(int index) {
    hideLotList();
    Save();
    if (index == 6) {
        SSCommand1Click(0);
        return;
    }
    if (index == 8) {
        const LotKey key = m_rec.takeKeyFromInputs();
        leaveFor(U("SI_prn_01"),
                 {QVariant::fromValue<QObject *>(this), RTrimBlanks(key.lotNo), key.lotNo1, key.lotNo2, 0}, false);
        return;
    }
    leaveFor(QString(), {}, true, index);
}

// A close event that arrives while the form is already closing is accepted at once, so saving and
// unloading run a single time.
void SI_11::closeEvent(QCloseEvent *event) {
    if (m_closing) {
        event->accept();
        return;
    }
    m_closing = true;
    // Copied to a local because it is needed after UnloadClosingForm, when members of the form
    // should no longer be read.
    const bool toMenu = m_returnToMenu;
    if (toMenu)
        Save();
    // Taken off after the save, so that unloading cannot write into boxes that are going away.
    m_rec.controls.setOnChanged(nullptr);
    UnloadClosingForm(this, event);
    if (toMenu)
        ignoringErrors([] { ShowMainMenu(); });
}

// First half of a call from outside: it sets the key without loading. LoadCalledLot, or the first
// activation, then reads the lot.
void SI_11::SetCalledLot(const QString &lotNo, double lotNo1, double lotNo2) {
    m_rec.setLotInputs(lotNo, lotNo1, lotNo2);
}

void SI_11::LoadCalledLot() {
    Reload();
}

void RegisterSI_11() {
    RegisterFormFactory(kFormName, [] { return new SI_11; });
}

} // namespace doza
