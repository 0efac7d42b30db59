#include "determination/ui/SI_HOSEI.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "approach/ApproachScreen.h"
#include "approach/ConditionStore.h"
#include "approach/CorrectionGrid.h"
#include "common/IgnoringErrors.h"
#include "common/IniFiles.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "controls/ToolBars.h"
#include "controls/Twips.h"
#include "determination/CorrectionHandBack.h"
#include "determination/CorrectionLayout.h"
#include "grid/ColumnLayout.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/text/VbText.h"
#include "settings/SettingsLoader.h"
#include "common/SettingsRecord.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("SI_HOSEI");
const QString kLayoutKey = QStringLiteral("vaSpread2");

// A tool: its ID, caption, the menu it stands in ("" the toolbar) and whether it is a state tool.
struct MenuTool : ToolDef {
    const char *menu;
    bool state = false;
};
constexpr const char *kFile = "ﾌｧｲﾙ(&F)";
constexpr const char *kEdit = "編集(&E)";
constexpr const char *kReload = "基本データ再読込(&K)";
constexpr const char *kJump = "ジャンプ(&J)";
constexpr const char *kView = "表示(&H)";
constexpr const char *kRates = "格差(&K)";
const MenuTool kTools[] = {
    {"ID_戻る", "戻る", kFile},
    {"ID_対象地読込", "対象地読込", kReload},
    {"ID_ａ事例読込", "ａ事例読込", kReload},
    {"ID_ｂ事例読込", "ｂ事例読込", kReload},
    {"ID_ｃ事例読込", "ｃ事例読込", kReload},
    {"ID_d事例読込", "ｄ事例読込", kReload},
    {"ID_予備1事例読込", "予備1事例読込", kReload},
    {"ID_予備2事例読込", "予備2事例読込", kReload},
    {"ID_間接法読込", "間接法読込", kReload},
    {"ID_造成事例読込", "造成事例読込", kReload},
    {"ID_公示地読込", "公示地読込", kReload},
    {"ID_基準地読込", "基準地読込", kReload},
    {"ID_取引事例へ", "取引事例へ", kJump, true},
    {"ID_間接法へ", "間接法へ", kJump, true},
    {"ID_造成事例へ", "造成事例へ", kJump, true},
    {"ID_公示地・基準地へ", "公示地・基準地へ", kJump, true},
    {"ID_全事例一括比準表再計算", "全事例一括比準表再計算", kEdit},
    {"ID_全事例一括比準格差複写", "一括比準格差複写", kEdit},
    {"ID_一括親子格差複写", "一括親子格差複写", kEdit},
    {"ID_列幅をリセット", "列幅をリセット", kEdit},
    {"ID_比準表表示", "比準表表示...", kView},
    {"ID_親子格差計算表示", "親子格差計算表示...", kView},
    {"ID_最寄り検索", "最寄り検索...", kView},
    {"ID_未入力行を非表示", "未入力行を非表示", kView, true},
    {"ID_未入力列を非表示", "未入力列を非表示", kView, true},
    {"ID_比準格差列を非表示", "比準格差列を非表示", kView, true},
    {"ID_子の場合のみ、比準格差列を非表示", "子の場合のみ、比準格差列を非表示", kView, true},
    {"ID_一括格差クリア", "一括格差クリア", kRates},
    {"ID_格差率クリア", "格差率クリア", ""},
    {"ID_比準率クリア", "比準率クリア", ""},
};

// The toggles kept in the work folder's INI: key, tool, state when the key is empty.
struct Toggle {
    const char *key;
    const char *tool;
    bool defined;
};
constexpr Toggle kToggles[] = {{"RowHidden", "ID_未入力行を非表示", true},
                               {"ColHidden", "ID_未入力列を非表示", true},
                               {"HijunHide", "ID_比準格差列を非表示", false},
                               {"KoHijunHide", "ID_子の場合のみ、比準格差列を非表示", false}};

QString workIni() {
    return LotFilePath(QStringLiteral("Vovov.ini"));
}

} // namespace

SI_HOSEI::SI_HOSEI(QWidget *parent) : QWidget(parent) {
    setObjectName(kFormName);
    setWindowTitle(U("地域要因一覧補正入力"));
    buildTools();
    buildForm();
    m_ime = std::make_unique<ClsIME>();
    m_ime->SetContext(vaSpread2);
    // The factor grid takes numbers: no input method when it gets the focus.
    m_ime->CloseWhenEntered();
    connectGrids();
    // The differences of every case are numbers: letters are refused where they would count as 0.
    for (int g = 1; g <= 9; ++g) {
        const int c = CorrectionScreen::GroupColumn(g);
        hosei().factor.SetTypeEditCharSet(GridBlock(c + kDecidedOffset, kGridAll, c + kParentChildOffset, kGridAll), 3);
    }
    // Loading: the widths the reset brings back are the designed ones, until the user's own are read.
    Hosei_ResetColumnWidths(hosei());
    ignoringErrors([&] { Grid_LoadColumns(hosei().factor, kFormName, kLayoutKey); });
    ignoringErrors([&] { DisableSpinButtons(this); });
    m_page = 0;
    m_caller = nullptr;
    loadOptions();
    m_firstActivation = true;
    hosei().cases[0].SetActiveCell(0, 0);
    hosei().factor.SetActiveCell(1, 2);
}

SI_HOSEI::~SI_HOSEI() = default;

CorrectionScreen &SI_HOSEI::hosei() const {
    return CurrentCorrection();
}

QAction *SI_HOSEI::tool(const QString &id) const {
    const auto it = m_tools.find(id);
    return it == m_tools.end() ? nullptr : it->second;
}

void SI_HOSEI::buildTools() {
    SSActiveToolBars1 = new QToolBar(this);
    SSActiveToolBars1->setObjectName(QStringLiteral("SSActiveToolBars1"));
    auto menuOf = [&](const char *name) -> QMenu * {
        if (!*name)
            return nullptr;
        const QString key = U(name);
        auto it = m_menus.find(key);
        if (it != m_menus.end())
            return it->second;
        auto *m = new QMenu(key, this);
        m_menus[key] = m;
        return m;
    };
    // Menus in their order on the bar; the submenus hang in 編集.
    for (const char *name : {kFile, kEdit, kView, kRates})
        menuOf(name);
    m_menus[U(kEdit)]->addMenu(menuOf(kReload));
    m_menus[U(kEdit)]->addMenu(menuOf(kJump));
    for (const MenuTool &t : kTools) {
        QAction *a = NewToolAction(this, t, [this](const QString &id) { ToolCommand(id); });
        a->setCheckable(t.state);
        m_tools[a->objectName()] = a;
        if (QMenu *m = menuOf(t.menu))
            m->addAction(a);
        else
            SSActiveToolBars1->addAction(a);
    }
    m_menus[U(kRates)]->insertAction(m_tools[U("ID_一括格差クリア")], m_tools[U("ID_比準表表示")]);
    for (const char *name : {kFile, kEdit, kView, kRates}) {
        auto *b = new QToolButton(SSActiveToolBars1);
        b->setText(U(name));
        b->setMenu(m_menus[U(name)]);
        ShowAsMenuTitle(b);
        SSActiveToolBars1->insertWidget(SSActiveToolBars1->actions().value(0), b);
    }
    // The pop-up menu of the factor grid.
    auto *popup = new QMenu(this);
    m_menus[U("ID_ポップアップ")] = popup;
    for (const char *id : {"ID_比準表表示", "ID_親子格差計算表示", "ID_最寄り検索"})
        popup->addAction(m_tools[U(id)]);
    popup->addMenu(m_menus[U(kJump)]);
    // As the toolbar is defined: the sales-case jump and the empty-row toggle start pressed.
    m_tools[U("ID_取引事例へ")]->setChecked(true);
    m_tools[U("ID_未入力行を非表示")]->setChecked(true);
}

void SI_HOSEI::buildForm() {
    CorrectionScreen &h = hosei();
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(SSActiveToolBars1);

    auto *head = new QWidget(this);
    auto *grid = new QGridLayout(head);
    auto label = [&](int index, const QString &text, int row, int col) {
        auto *l = new QLabel(text, head);
        Label1[index] = l;
        grid->addWidget(l, row, col);
        return l;
    };
    auto number = [&](int index, int row, int col) {
        auto *l = new QLabel(head);
        l->setObjectName(QStringLiteral("ImNumber1(%1)").arg(index));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFrameShape(QFrame::StyledPanel);
        ImNumber1[index] = l;
        grid->addWidget(l, row, col);
    };
    ImText1_0 = new QLabel(head);
    grid->addWidget(ImText1_0, 0, 0);
    number(4, 0, 1);
    number(3, 0, 2);
    Label2[0] = new QLabel(head);
    grid->addWidget(Label2[0], 0, 3);
    Command1_2 = new QPushButton(U("比準表名"), head);
    grid->addWidget(Command1_2, 0, 4);
    label(15, U("用途："), 0, 5);
    Label2[1] = new QLabel(head);
    grid->addWidget(Label2[1], 0, 6);
    label(2, U("表示モード："), 0, 7);
    sspMode = new QLabel(head);
    grid->addWidget(sspMode, 0, 8);
    label(5, U("比準価格"), 1, 0);
    number(0, 1, 1);
    label(6, U("試算価格平均"), 1, 2);
    number(1, 1, 3);
    label(0, U("比準価格平均"), 1, 4);
    number(2, 1, 5);
    label(13, QString(), 1, 6);
    number(5, 1, 7);
    label(9, QString(), 1, 8);
    label(12, QString(), 1, 9);
    Check1 = new QCheckBox(U("比準格差を自動複写する"), head);
    grid->addWidget(Check1, 2, 0, 1, 3);
    label(14, U("注意：↑このチェックを入れると[その他要因]のみ手入力可能"), 2, 3)->setParent(head);
    grid->addWidget(Label1[14], 2, 3, 1, 4);
    SSCommand1[0] = new QPushButton(U("一括比準格差複写"), head);
    SSCommand1[1] = new QPushButton(U("一括親子格差複写"), head);
    grid->addWidget(SSCommand1[0], 2, 7);
    grid->addWidget(SSCommand1[1], 2, 8);
    sspYouin = new QLabel(U("※比準項目（地域格差）で要因ｼｰﾄを作成してください！"), head);
    sspYouin->setStyleSheet(QStringLiteral("color: red"));
    grid->addWidget(sspYouin, 3, 0, 1, 9);
    outer->addWidget(head);

    SSSplitter1 = new QSplitter(Qt::Vertical, this);
    SSScroll1 = new QScrollArea(SSSplitter1);
    SSScroll1->setWidgetResizable(true);
    auto *lists = new QWidget(SSScroll1);
    auto *listLayout = new QVBoxLayout(lists);
    static const char *const kCaptions[4] = {"取引事例", "収益還元法（間接法）", "原価法（造成事例）",
                                             "公示地・基準地"};
    for (int i = 0; i < 4; ++i) {
        panList[size_t(i)] = new QWidget(lists);
        auto *l = new QVBoxLayout(panList[size_t(i)]);
        l->setContentsMargins(0, 0, 0, 0);
        auto *caption = new QLabel(U(kCaptions[i]), panList[size_t(i)]);
        caption->setObjectName(QStringLiteral("MenuPanel(%1)").arg(i));
        l->addWidget(caption);
        vaSpread1[size_t(i)] = new SpreadWidget(panList[size_t(i)], &h.cases[size_t(i)]);
        vaSpread1[size_t(i)]->setObjectName(QStringLiteral("vaSpread1(%1)").arg(i));
        l->addWidget(vaSpread1[size_t(i)]);
        listLayout->addWidget(panList[size_t(i)]);
    }
    SSScroll1->setWidget(lists);
    auto *panBody = new QWidget(SSSplitter1);
    auto *bodyLayout = new QVBoxLayout(panBody);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    vaSpread2 = new SpreadWidget(panBody, &h.factor);
    vaSpread2->setObjectName(QStringLiteral("vaSpread2"));
    bodyLayout->addWidget(vaSpread2);
    SSSplitter1->addWidget(SSScroll1);
    SSSplitter1->addWidget(panBody);
    outer->addWidget(SSSplitter1, 1);

    connect(Check1, &QCheckBox::clicked, this, [this](bool on) {
        SetAutoCopy(hosei(), on);
        autoCopyClicked();
    });
    connect(SSCommand1[0], &QPushButton::clicked, this, [this] { Hosei_CopyHijun(hosei(), 0, false); });
    connect(SSCommand1[1], &QPushButton::clicked, this, [this] { Hosei_CopyOyako(hosei(), 0, false); });
    connect(Command1_2, &QPushButton::clicked, this, [this] { Hosei_ChangeHijunName(); });
}

void SI_HOSEI::loadOptions() {
    for (const Toggle &t : kToggles) {
        const QString v = ReadIni(kFormName, U(t.key), workIni());
        m_tools[U(t.tool)]->setChecked(v.isEmpty() ? t.defined : Val(v) != 0);
    }
}

void SI_HOSEI::saveToggles() {
    for (const Toggle &t : kToggles)
        WriteIni(kFormName, U(t.key), workIni(), m_tools[U(t.tool)]->isChecked() ? U("1") : U("0"));
}

ApproachScreen *SI_HOSEI::callerScreen() const {
    auto *owner = dynamic_cast<ApproachScreenOwner *>(m_caller.data());
    return owner ? &owner->approachScreen() : nullptr;
}

QString SI_HOSEI::callerName() const {
    return m_caller ? m_caller->objectName() : QString();
}

bool SI_HOSEI::childUnderGroupEvaluation() const {
    return gtSettings().GroupEvaluationInUse == 1 && !m_session.isParent;
}

void SI_HOSEI::takeCallerKey() {
    const QString name = callerName();
    static const QStringList kKnown = {U("SI_05"), U("SI_06"), U("SI_07"), U("SI_08"), U("SI_ALL")};
    if (!kKnown.contains(name))
        return;
    if (ApproachScreen *s = callerScreen())
        m_lotKey = s->screenKey;
    CorrectionScreen &h = hosei();
    const bool fourth = name == u"SI_05" && gtSettings().SalesFourCases == 1;
    // The shared grids keep the labels of the last caller; the fourth case is named for this one.
    h.factor.SetText(16, 0, fourth ? U("ｄ事例") : U("予備1"));
    h.factor.SetTypeButtonText(GridBlock(16, 1), fourth ? U("ｄ事例読込") : U("予備1読込"));
    h.cases[0].SetText(0, 4, fourth ? U("ｄ") : U("1"));
    m_tools[U("ID_d事例読込")]->setVisible(fourth);
    m_tools[U("ID_予備1事例読込")]->setVisible(!fourth);
}

void SI_HOSEI::showCaptions() {
    ignoringErrors(
        [&] { LoadStyleName(m_lotKey.shikuNo, m_lotKey.shiku, m_lotKey.lotNo, m_lotKey.lotNo1, m_lotKey.lotNo2); });
    Label2[0]->setText(gtSettings().AdoptedTableName);
    if (ApproachScreen *s = callerScreen())
        m_session.useDistrict = ScreenUseDistrict(*s);
    Label2[1]->setText(m_session.useDistrict);
    sspMode->setText(gtSettings().SalesMasterLive == 0 ? U("手入力内容") : U("マスタ内容"));
}

void SI_HOSEI::applyColumnRules() {
    CorrectionColumnView v;
    v.isParent = m_session.isParent;
    v.groupEvaluation = gtSettings().GroupEvaluationInUse == 1;
    v.fourCases = callerName() == u"SI_05" && gtSettings().SalesFourCases == 1;
    v.hideEmptyColumns = m_tools[U("ID_未入力列を非表示")]->isChecked();
    v.hideHijunParent = m_tools[U("ID_比準格差列を非表示")]->isChecked();
    v.hideHijunChild = m_tools[U("ID_子の場合のみ、比準格差列を非表示")]->isChecked();
    const bool hijunHidden = Hosei_ApplyColumnRules(hosei(), v);
    m_hijunHidden = hijunHidden;
    // The copy command shows with the comparison columns, whoever called; the caller layout hides it on opening
    // from the screens without sales cases, and the tool stays disabled for them.
    m_tools[U("ID_全事例一括比準格差複写")]->setVisible(!hijunHidden);
    SSCommand1[0]->setVisible(!hijunHidden);
}

void SI_HOSEI::applyCallerLayout() {
    const QString name = callerName();
    for (int i : {5, 9, 13, 12})
        Label1[i]->setVisible(name == u"SI_05");
    ImNumber1[0]->setVisible(name == u"SI_05");
    ImNumber1[5]->setVisible(name == u"SI_05");
    hosei().caller = name;
    ignoringErrors([&] { Hosei_CallerGridLayout(hosei()); });
    static const char *const kLoadTools[] = {"ID_ａ事例読込",
                                             "ID_ｂ事例読込",
                                             "ID_ｃ事例読込",
                                             "ID_d事例読込",
                                             "ID_予備1事例読込",
                                             "ID_予備2事例読込",
                                             "ID_間接法読込",
                                             "ID_造成事例読込",
                                             "ID_公示地読込",
                                             "ID_基準地読込",
                                             "ID_全事例一括比準格差複写"};
    for (const char *id : kLoadTools)
        m_tools[U(id)]->setEnabled(false);
    auto enable = [&](std::initializer_list<const char *> ids) {
        for (const char *id : ids)
            m_tools[U(id)]->setEnabled(true);
    };
    if (name == u"SI_05") {
        enable({"ID_ａ事例読込", "ID_ｂ事例読込", "ID_ｃ事例読込", "ID_d事例読込", "ID_予備1事例読込",
                "ID_予備2事例読込", "ID_全事例一括比準格差複写"});
    } else if (name == u"SI_06" || name == u"SI_07" || name == u"SI_08") {
        if (name == u"SI_06")
            enable({"ID_間接法読込"});
        else if (name == u"SI_07")
            enable({"ID_造成事例読込"});
        else
            enable({"ID_公示地読込", "ID_基準地読込"});
        SSCommand1[0]->setVisible(false);
        SSCommand1[1]->setVisible(false);
    }
    m_tools[U("ID_対象地読込")]->setEnabled(name != u"SI_ALL");
}

void SI_HOSEI::autoCopyClicked() {
    const bool on = AutoCopyOn(hosei());
    ignoringErrors([&] { Hosei_ApplyAutoCopy(hosei(), m_session); });
    SSCommand1[0]->setEnabled(!on);
    SSCommand1[1]->setEnabled(!on);
}

void SI_HOSEI::Disp(QObject *fm, int page, bool isParent) {
    CorrectionScreen &h = hosei();
    m_session.isParent = isParent;
    ignoringErrors([] { LoadSettings(); });
    m_tools[U("ID_最寄り検索")]->setVisible(true);
    m_caller = fm;
    // The approach screen that owns this form unloads it when it closes.
    if (fm && fm != m_owner && callerName() != u"SI_ALL") {
        disconnect(m_ownerGone);
        m_owner = fm;
        m_ownerGone = connect(fm, &QObject::destroyed, this, [this] {
            if (approachContext().giApproachClosed == 1)
                UnloadForm(this);
        });
    }
    h.caller = callerName();
    m_inDisp = true;
    if (MainWindow *main = FindMainWindow()) {
        if (!parentWidget())
            main->mdiArea()->addSubWindow(this);
        if (!m_mdiWatch)
            m_mdiWatch = connect(main->mdiArea(), &QMdiArea::subWindowActivated, this,
                                 [this](QMdiSubWindow *w) { mdiChildActivated(w); });
    }
    if (QWidget *frame = FormFrame(this); frame != this) {
        show(); // leaving hid the form inside its frame too
        frame->showMaximized();
    } else {
        showMaximized();
    }
    // The page jump measures the case lists and the splitter: only once the form has its layout.
    if (layout())
        layout()->activate();
    ignoringErrors([&] { JumpToPage(page); });
    takeCallerKey();
    showCaptions();
    if (gtSettings().SalesBalanceSheet == 1) {
        ignoringErrors([&] { GET_MIKOMI10(h, m_lotKey); });
        ignoringErrors([&] { GET_MIKOMI11(h); });
    }
    if (gtSettings().SalesMasterLive == 0) {
        if (ApproachScreen *s = callerScreen())
            ignoringErrors([&] { Load_SI_HOSEI(*s, h); });
        h.factor.SetLock(GridBlock(3, 2, 3, h.factor.MaxRows()), false);
        h.factor.SetForeColor(GridBlock(3, 2, 3, h.factor.MaxRows()), 0x000000);
    }
    h.factor.SetReDraw(false);
    for (int s : kSlotColumnOrder) {
        const int c = SlotInfo(s)->column;
        ignoringErrors([&] { Hosei_GetKakusa(h, m_session, c); });
        for (int k = kDecidedOffset; k <= kParentChildOffset; ++k)
            ignoringErrors([&] { Hosei_Keisan(h, c + k, s); });
    }
    Spread_HideEmptyRows(h.factor, m_tools[U("ID_未入力行を非表示")]->isChecked());
    ignoringErrors([&] { applyColumnRules(); });
    m_tools[U("ID_比準格差列を非表示")]->setEnabled(m_session.isParent);
    m_tools[U("ID_子の場合のみ、比準格差列を非表示")]->setEnabled(!m_session.isParent);
    m_tools[U("ID_一括親子格差複写")]->setVisible(!m_session.isParent);
    ignoringErrors([&] { applyCallerLayout(); });

    // The auto-copy option: a child lot under group evaluation keeps its own.
    const bool childKey = childUnderGroupEvaluation();
    QString copy = childKey ? ReadIni(kFormName, U("CopyKakusaChild"), workIni()) : QString();
    if (copy.isEmpty())
        copy = ReadIni(kFormName, U("CopyKakusa"), workIni());
    SetAutoCopy(h, copy == u"1");
    Check1->setChecked(copy == u"1");
    autoCopyClicked();
    h.cases[0].SetActiveCell(0, 0);

    const bool parentChild = childUnderGroupEvaluation();
    for (int c : {7, 11, 15})
        h.factor.SetColHidden(c, !parentChild);
    if (callerName() == u"SI_05") {
        SSCommand1[1]->setVisible(parentChild);
        if (!parentChild)
            SSCommand1[0]->setVisible(!m_hijunHidden);
    }
    Check1->setText(parentChild ? U("親子格差を自動複写する") : U("比準格差を自動複写する"));
    sspYouin->setVisible(h.youinPanelVisible);
    h.factor.SetReDraw(true);
    showControls();
    // The form has become the active one (from its caller): the activation runs on the filled form.
    m_inDisp = false;
    m_lastActiveChild = FormFrame(this);
    ignoringErrors([&] { Activate(); });
}

void SI_HOSEI::mdiChildActivated(QWidget *child) {
    // No child: the main window lost the focus (a box, another program); coming back is no activation.
    if (!child)
        return;
    const bool fromAnother = m_lastActiveChild != child;
    m_lastActiveChild = child;
    if (child == FormFrame(this) && fromAnother && !m_inDisp && isVisible())
        ignoringErrors([&] { Activate(); });
}

void SI_HOSEI::showControls() {
    const CorrectionScreen &h = hosei();
    ImText1_0->setText(h.controls.text(U("ImText1"), 0));
    for (auto &[index, label] : ImNumber1) {
        const double v = h.controls.number(U("ImNumber1"), index);
        label->setText(v == 0 ? QString() : CStr(v));
    }
    Check1->setChecked(AutoCopyOn(h));
}

void SI_HOSEI::Activate() {
    CorrectionScreen &h = hosei();
    if (!m_firstActivation) {
        showCaptions();
        const int row = h.factor.ActiveRow();
        for (int s : kSlotColumnOrder) {
            const int c = SlotInfo(s)->column;
            ignoringErrors([&] { Hosei_GetKakusa(h, m_session, c, row); });
            ignoringErrors([&] { Hosei_Keisan(h, c + kTableOffset, s); });
        }
    }
    m_firstActivation = false;
    m_tools[U("ID_親子格差計算表示")]->setVisible(childUnderGroupEvaluation());
    ignoringErrors([&] { Hosei_Recalc(h, m_session, true); });
    showCaptions();
    factorCellEntered(h.factor.ActiveCol(), h.factor.ActiveRow());
    showControls();
}

void SI_HOSEI::Leave() {
    CorrectionScreen &h = hosei();
    ignoringErrors([&] { Hosei_Recalc(h, m_session, false); });
    ApproachScreen *caller = callerScreen();
    if (gtSettings().SalesMasterLive == 0 && caller)
        ignoringErrors([&] { Save_SI_HOSEI(*caller, h); });
    ignoringErrors([&] { Data_OUT(h, caller); });
    if (gtSettings().SalesBalanceSheet == 1)
        ignoringErrors([&] { PutBalanceValues(h); });
    WriteIni(kFormName, childUnderGroupEvaluation() ? U("CopyKakusaChild") : U("CopyKakusa"), workIni(),
             AutoCopyOn(h) ? U("1") : U("0"));
    if (auto *w = qobject_cast<QWidget *>(m_caller.data()))
        w->setEnabled(true);
    m_caller = nullptr;
    if (QWidget *frame = FormFrame(this); frame != this)
        frame->hide();
    hide();
}

void SI_HOSEI::JumpToPage(int page) {
    static const char *const kJumpTools[4] = {"ID_取引事例へ", "ID_間接法へ", "ID_造成事例へ", "ID_公示地・基準地へ"};
    static constexpr int kFirstColumns[4] = {4, 24, 28, 32};
    if (page < 0 || page > 3)
        return;
    m_page = page;
    for (int i = 0; i < 4; ++i)
        m_tools[U(kJumpTools[i])]->setChecked(i == page);
    GridModel &grid = hosei().factor;
    ignoringErrors([&] {
        grid.SetActiveCell(kFirstColumns[page], 1);
        grid.ShowCell(kFirstColumns[page], 1);
    });
    // The page's case list at the top of the upper pane.
    ignoringErrors([&] {
        int offset = 0;
        for (int i = 0; i < page; ++i)
            offset += panList[size_t(i)]->height();
        SSScroll1->verticalScrollBar()->setValue(offset);
        const int upper = panList[size_t(page)]->height() + TwipsToPixels(200);
        const int total = SSSplitter1->height();
        // A small window keeps room for the factor grid rather than collapsing its pane.
        const int lower = std::max(total - upper, TwipsToPixels(1500));
        SSSplitter1->setSizes({upper, lower});
    });
}

void SI_HOSEI::closeEvent(QCloseEvent *e) {
    if (LoadedForms().contains(this)) {
        // The close box: leaving, the form stays.
        e->ignore();
        Leave();
        return;
    }
    ignoringErrors([&] { saveToggles(); });
    ignoringErrors([&] { Grid_SaveColumns(hosei().factor, kFormName, kLayoutKey); });
    m_firstActivation = true;
    if (auto *w = qobject_cast<QWidget *>(m_caller.data())) {
        w->setEnabled(true);
        setFocus();
        w->setFocus();
    }
    if (approachContext().giApproachClosed == 1) {
        m_ime->ReleaseContext();
        e->accept();
        return;
    }
    // The approach screen is still open: the unload only hides the form.
    e->ignore();
    RegisterLoadedForm(this, kFormName);
    hide();
}

void RegisterSI_HOSEI() {
    RegisterFormFactory(kFormName, [] { return new SI_HOSEI; });
    SetCaseClearedHandler(Hosei_CaseCleared);
}

} // namespace doza
