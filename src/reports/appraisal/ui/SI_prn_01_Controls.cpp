// The controls of the report print dialog: its tool bands, the six tab panels and their buttons, and the
// binding of the option controls to the dialog's ReportPrintOptions.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

#include "common/IgnoringErrors.h"
#include "grid/ui/SpreadWidget.h"
#include "reports/appraisal/ReportPageGrids.h"
#include "reports/appraisal/SummaryTab.h"
#include "reports/appraisal/ui/AdoptedCaseTab.h"
#include "reports/appraisal/ui/SI_prn_01.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

// Builds the dialog's widgets and keeps them in step with m_state. buildForm creates the tool
// actions and check boxes first, lets each tab method place what it needs in its panel, and ends
// by showing tab 0. When the user changes a check box or radio button, controlsToOptions gathers
// the widgets into m_state.options, then optionsToControls writes the options back and repaints.
// m_syncing is true during that write-back, so handlers that test it do not mistake the program's
// own changes for the user's. The grid widgets work on grids held in m_state, and SelectTab
// decides which panel and tool band is visible.
const QColor kTickedBack(192, 0, 0), kTickedText(Qt::white), kUntickedText(0, 0, 128), kOptionText(Qt::black);

// n is both the key in the Check map and the number given to ReportPrintOptions::Check and
// SetCheck, so renumbering a row ties its caption to a different option.
struct CheckItem {
    int n;
    const char *caption;
    int tab; // the panel that shows it
};

// Where each option check box sits.
const CheckItem kChecks[] = {
    {1, "標準地の所在は、市区町村名＋所在地で印刷する", 2},
    {2, "様式１の不動産鑑定士名は印刷しない(手書きする)", 2},
    {3, "ページ番号をつける", 1},
    {4, "親に主を印刷する", 3},
    {5, "様式1の評価条件に、標準的画地としての鑑定評価を追加する", 2},
    {6, "標準宅地位置図を印刷する", 2},
    {7, "保存したページ番号を常に呼び出す", 1},
    {8, "タイトルは総括表にする", 3},
    {9, "標準宅地番号順で表示する", 2},
    {10, "様式2、様式3、様式4は、横浜市様式（2024仕様）にする", 2},
    {11, "ページ番号を印刷しない", 3},
    {12, "両面印刷する(両面印刷可能なﾌﾟﾘﾝﾀに限る)", 0},
    {13, "様式１のタイトルを変更する", 2},
    {14, "主税局様式－取引事例カードの（その他特記事項）を空欄で印刷する", 2},
    {15, "取引事例の取引時点に和暦記号(H/R)を追加する", 2},
    {16, "標準価格が事例の試算価格の範囲内かチェックする", 4},
    {17, "様式2、補足2の事例の所在は、丁目を印字しない", 2},
    {18, "収益がマイナスになった場合は補足３補足４を印刷しない", 2},
};

// The position is the tab index: caption i goes on button SSCommand1_i, which shows SSPanel1[i]. A
// new order here also needs the panel list in buildForm and the tests for tabs 4 and 5 in
// SelectTab to change.
const char *const kTabCaptions[] = {"印 刷",          "ページ番号設定", "詳細設定", "オプション総括表",
                                    "チェックリスト", "採用事例"};

// The position is the mode number kept in options.Cbo1, so the order has to stay as it is.
// Choosing the fourth line, for example, hands index 3 to Cbo1Changed.
const char *const kPageNumberModes[] = {
    "様式1～補足資料4で、通し番号",
    "様式1～補足資料4で、1～8 の固定にする",
    "様式1～様式4で、通し番号にする(補足資料は空白)",
    "様式1～ 1-1, 1-2, 1-3 ・・・の番号にする",
    "様式2～ 1-1, 1-2, 1-3 ・・・の番号にする",
    "様式1～様式4で通し番号、補足で通し番号",
    "様式1～様式3で、通し番号にする(調書と補足資料は空白)",
    "様式1～補足資料4で整理番号にする",
    "様式1は市区町村名で、様式2～1～8 の固定にする",
    "様式1～ 整理番号-1, 整理番号-2, 整理番号-3 ・・・の番号にする",
};

// The id becomes the action's object name and its key in m_tools, so it must be unique across the
// three tables; a repeated id would replace the earlier action in the map.
struct ToolItem {
    const char *id;
    const char *caption;
    const char *screen; // "" always available; else enabled only when that screen is part of the program
};

const ToolItem kHyokaTools[] = {
    {"ID_戻る", "戻る", ""},
    {"ID_評価書へ戻る", "評価書へ戻る", ""},
    {"ID_評価書データチェック", "評価書データチェック", "SI_UT_001"},
    {"ID_価格チェック", "価格チェック", "SI_UT_002"},
    {"ID_設定事項", "設定事項(&O)...", ""},
    {"ID_印刷設定", "印刷設定", ""},
    {"ID_印刷", "評価書印刷", ""},
    {"ID_プレビュー", "プレビュー", ""},
    {"ID_PDF出力", "PDF出力", ""},
    {"ID_エクセル出力", "エクセル出力", ""},
    {"ID_主税局エクセル出力", "主税局仕様エクセル出力", "FrmExcelOut"},
    {"ID_CSV出力", "鑑定評価書CSV出力", "FrmExcelOut"},
    {"ID_プリンターの設定", "プリンターの設定", ""},
};

// These go into the file menu instead of a tool band, so they stay reachable whichever band
// SelectTab is showing.
const ToolItem kCheckTools[] = {
    {"ID_印刷チェック", "チェック印刷", ""},
    {"ID_プレビューチェック", "チェックプレビュー", ""},
    {"ID_PDF出力チェック", "チェックPDF出力", ""},
};

// The adopted-case tab's band; its two returns are the other band's commands.
const ToolItem kJireiTools[] = {
    {"ID_戻る事例", "戻る", ""},
    {"ID_評価書へ戻る事例", "評価書へ戻る", ""},
    {"ID_採用事例印刷設定", "採用事例印刷設定", "Qv_SI_T01_P01"},
    {"ID_印刷開始事例", "印刷開始", ""},
    {"ID_プレビュー事例", "プレビュー", ""},
    {"ID_PDF出力事例", "PDF出力", ""},
};

using ButtonItem = std::pair<const char *, std::function<void()>>;

// A row of buttons named by their captions.
template <size_t N> void addButtons(QWidget *form, QWidget *panel, QHBoxLayout *row, const ButtonItem (&buttons)[N]) {
    // Qt copies fn into the connection, so the callers' button arrays may be local. With form as
    // the context object the connection ends when the form is destroyed, which matters because the
    // callbacks hold the form's this pointer.
    for (const auto &[caption, fn] : buttons) {
        auto *b = new QPushButton(U(caption), panel);
        b->setObjectName(U(caption));
        QObject::connect(b, &QPushButton::clicked, form, fn);
        row->addWidget(b);
    }
}

} // namespace

// Searches with find instead of operator[], so that an unknown id gives nullptr and leaves no
// empty entry in the map.
QAction *SI_prn_01::tool(const QString &id) const {
    const auto it = m_tools.find(id);
    return it == m_tools.end() ? nullptr : it->second;
}

// Turns the three tables into actions through one lambda, which takes a tool band or a menu and
// nullptr for the other. HyokaBar, JireiBar and m_checkMenu are created here, so this must run
// before buildForm puts them in place.
void SI_prn_01::buildTools() {
    const auto add = [this](QToolBar *bar, QMenu *menu, const ToolItem &t) {
        QAction *a = new QAction(U(t.caption), this);
        const QString id = U(t.id);
        a->setObjectName(id);
        // The screen name travels with the action as its data, so code that holds only the action
        // can tell which screen it depends on.
        a->setData(U(t.screen));
        // The two returns need ids of their own as keys, but are turned back into the shared
        // command here: ID_戻る事例 reaches Tool_Command as ID_戻る, while ID_プレビュー事例 passes unchanged.
        connect(a, &QAction::triggered, this, [this, id] {
            Tool_Command(id == u"ID_戻る事例"           ? U("ID_戻る")
                         : id == u"ID_評価書へ戻る事例" ? U("ID_評価書へ戻る")
                                                        : id);
        });
        if (bar)
            bar->addAction(a);
        if (menu)
            menu->addAction(a);
        m_tools[id] = a;
    };
    HyokaBar = new QToolBar(QStringLiteral("HyokaBar"), this);
    HyokaBar->setObjectName(QStringLiteral("HyokaBar"));
    JireiBar = new QToolBar(QStringLiteral("JireiBar"), this);
    JireiBar->setObjectName(QStringLiteral("JireiBar"));
    for (const ToolItem &t : kHyokaTools)
        add(HyokaBar, nullptr, t);
    for (const ToolItem &t : kJireiTools)
        add(JireiBar, nullptr, t);
    m_checkMenu = new QMenu(QStringLiteral("チェック用印刷"), this);
    for (const ToolItem &t : kCheckTools)
        add(nullptr, m_checkMenu, t);
}

// The order matters. buildTools runs before its menu and bands are added, the check boxes are made
// before the tab methods fetch them from Check, and SelectTab comes last because it touches the
// tab buttons, the panels and both bands.
void SI_prn_01::buildForm() {
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *bar = new QMenuBar(this);
    QMenu *file = bar->addMenu(QStringLiteral("ファイル(&F)"));
    buildTools();
    file->addMenu(m_checkMenu);
    outer->addWidget(bar);
    outer->addWidget(HyokaBar);
    outer->addWidget(JireiBar);
    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    outer->addWidget(lblTitle);

    auto *tabs = new QHBoxLayout;
    for (int i = 0; i < 6; ++i) {
        auto *b = new QPushButton(U(kTabCaptions[i]), this);
        b->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        connect(b, &QPushButton::clicked, this, [this, i] { SelectTab(i); });
        SSCommand1.push_back(b);
        tabs->addWidget(b);
    }
    tabs->addStretch();
    outer->addLayout(tabs);

    // The boxes start with the dialog as parent, and adding one to a tab's layout later moves it
    // to that panel. A number without a row in kChecks would give a box with no caption.
    for (int n = 1; n <= kReportPrintChecks; ++n) {
        auto *box = new QCheckBox(this);
        box->setObjectName(QStringLiteral("Check%1").arg(n));
        for (const CheckItem &c : kChecks)
            if (c.n == n)
                box->setText(U(c.caption));
        connect(box, &QCheckBox::toggled, this, [this, n] { checkClicked(n); });
        Check[n] = box;
    }

    // A braced list is evaluated from left to right, so the panels are built in tab order and the
    // position of a panel is its tab index.
    SSPanel1 = {buildPrintTab(), buildPageTab(), buildDetailTab(), buildSummaryTab(), buildCheckTab(), buildCaseTab()};
    for (int i = 0; i < 6; ++i) {
        SSPanel1[size_t(i)]->setObjectName(QStringLiteral("SSPanel1_%1").arg(i));
        outer->addWidget(SSPanel1[size_t(i)], 1);
    }
    auto *bottom = new QHBoxLayout;
    statusLine = new QLabel(this);
    statusLine->setObjectName(QStringLiteral("statusLine"));
    bottom->addWidget(statusLine, 1);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    // A range of 0 to 1 with value 0 shows an empty bar; a range of 0 to 0 would make Qt show the
    // moving busy indicator instead.
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    bottom->addWidget(ProgressBar1);
    outer->addLayout(bottom);
    SelectTab(0);
}

QWidget *SI_prn_01::buildPrintTab() {
    auto *panel = new QWidget(this);
    auto *layout = new QVBoxLayout(panel);
    auto *row = new QHBoxLayout;
    const ButtonItem buttons[] = {
        {"全ON", [this] { AllOn(true); }},
        {"全OFF", [this] { AllOn(false); }},
        {"列選択On", [this] { ColumnsOn(true); }},
        {"列選択OFF", [this] { ColumnsOn(false); }},
    };
    addButtons(this, panel, row, buttons);
    row->addWidget(Check[12]);
    row->addWidget(new QLabel(QStringLiteral("事例の地積丸め："), panel));
    Combo1 = new QComboBox(panel);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    // The first item added becomes the current one, so with a filled list controlsToOptions finds
    // a valid rounding value even if the user never opens the combo box.
    for (const CaseAreaRoundingItem &item : CaseAreaRoundingItems())
        Combo1->addItem(QString::fromUtf16(item.caption), item.data);
    row->addWidget(Combo1);
    row->addStretch();
    layout->addLayout(row);
    auto *labels = new QHBoxLayout;
    lblStyle = new QLabel(panel);
    lblPageStyle = new QLabel(panel);
    lblStation = new QLabel(panel);
    lblAppraiserNo = new QLabel(panel);
    lblAppraiserNo->setObjectName(QStringLiteral("lblAppraiserNo"));
    for (QLabel *l : {lblStyle, lblPageStyle, lblStation, lblAppraiserNo})
        labels->addWidget(l);
    labels->addStretch();
    layout->addLayout(labels);
    // Both labels start hidden and take no room in the row until they are shown.
    lblStation->hide();
    lblAppraiserNo->hide();
    // The widget gets the address of the grid in m_state, so the screen and the code that works on
    // m_state.vaSpread1 share one grid and no copying back is needed.
    vaSpread1 = new SpreadWidget(panel, &m_state.vaSpread1);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    connect(vaSpread1, &SpreadWidget::Click, this, &SI_prn_01::SiteGridClick);
    layout->addWidget(vaSpread1, 1);
    layout->addWidget(
        new QLabel(QStringLiteral("※主税局仕様で、「取引事例補足資料」の一部の項目（総額・その他価格・建物等・環"
                                  "境条件・その他特記事項）は、印刷されません。"),
                   panel));
    return panel;
}

QWidget *SI_prn_01::buildPageTab() {
    auto *panel = new QWidget(this);
    auto *layout = new QVBoxLayout(panel);
    auto *row = new QHBoxLayout;
    row->addWidget(Check[3]);
    row->addWidget(Check[7]);
    const ButtonItem buttons[] = {
        {"保存", [this] { SavePages(); }},
        {"呼出", [this] { LoadPages(); }},
        {"クリア", [this] { ClearPages(); }},
        {"再計算", [this] { RecalculatePages(); }},
    };
    addButtons(this, panel, row, buttons);
    fraPageNo = new QGroupBox(QStringLiteral("評価書の頁番号"), panel);
    auto *fl = new QHBoxLayout(fraPageNo);
    Cbo1 = new QComboBox(fraPageNo);
    Cbo1->setObjectName(QStringLiteral("Cbo1"));
    for (int i = 0; i < 10; ++i)
        Cbo1->addItem(U(kPageNumberModes[i]), i);
    // The arrow keys do not change the numbering mode.
    Cbo1->installEventFilter(this);
    // Connected after the list is filled, because adding the first item moves the index from -1 to
    // 0 and would otherwise count as a change of mode. The m_syncing test does the same for
    // optionsToControls, and a negative index means that nothing is selected.
    connect(Cbo1, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_syncing || index < 0)
            return;
        m_state.Cbo1Changed(index);
    });
    fl->addWidget(Cbo1);
    row->addWidget(fraPageNo);
    row->addStretch();
    layout->addLayout(row);
    lblTokyoNote =
        new QLabel(QStringLiteral("※主税局仕様では担当した地点毎に 01-01, 01-02, 01-03, ・・とする。"), panel);
    lblTokyoNote->hide();
    layout->addWidget(lblTokyoNote);
    vaSpread2 = new SpreadWidget(panel, &m_state.vaSpread2);
    vaSpread2->setObjectName(QStringLiteral("vaSpread2"));
    // Enter is not left to the grid's own action: eventFilter catches it on vaSpread2 and hands
    // the grid to PageNumberEnter, unless a cell editor is open.
    m_state.vaSpread2.SetEditEnterAction(kEnterNone);
    vaSpread2->installEventFilter(this);
    layout->addWidget(vaSpread2, 1);
    return panel;
}

QWidget *SI_prn_01::buildDetailTab() {
    auto *panel = new QWidget(this);
    auto *layout = new QVBoxLayout(panel);
    // Checks 13 and 9 are missing from this list because they are placed further down, 13 beside
    // the title text box and 9 just above the order buttons.
    for (int n : {1, 2, 5, 6, 10, 14, 15, 17, 18})
        layout->addWidget(Check[n]);
    auto *title = new QHBoxLayout;
    title->addWidget(Check[13]);
    lblTitleCaption = new QLabel(QStringLiteral("タイトル"), panel);
    title->addWidget(lblTitleCaption);
    auto *text = new QLineEdit(panel);
    text->setObjectName(QStringLiteral("ImText1_0"));
    // controlsToOptions and optionsToControls read ImText1[0] without a size test, so this box
    // must exist before either of them runs.
    ImText1.push_back(text);
    title->addWidget(text, 1);
    layout->addLayout(title);

    // Makes a framed row of radio buttons and appends them to the given vector in caption order,
    // so the position is the option value: 正本 is value 1 of Option3. Qt makes radio buttons
    // exclusive among those with the same parent, so the frame as parent keeps the three groups
    // independent.
    const auto group = [&](const QString &caption, std::vector<QRadioButton *> &buttons,
                           std::initializer_list<const char *> captions, const QString &name) {
        auto *box = new QGroupBox(caption, panel);
        auto *bl = new QHBoxLayout(box);
        int i = 0;
        for (const char *c : captions) {
            auto *b = new QRadioButton(U(c), box);
            b->setObjectName(QStringLiteral("%1_%2").arg(name).arg(i++));
            // Moving the choice toggles two buttons, the one going off and the one coming on, so
            // this runs for both. While m_syncing is set the options are the source and must not
            // be overwritten from half-updated buttons.
            connect(b, &QRadioButton::toggled, this, [this] {
                if (!m_syncing)
                    controlsToOptions();
                optionsToControls();
            });
            buttons.push_back(b);
            bl->addWidget(b);
        }
        layout->addWidget(box);
        return box;
    };
    auto *order = new QHBoxLayout;
    order->addWidget(Check[9]);
    layout->addLayout(order);
    fraOrder = group(QStringLiteral("順番"), Option1, {"整理番号", "標準宅地番号"}, QStringLiteral("Option1"));
    cmdRedisplay = new QPushButton(QStringLiteral("再表示"), panel);
    cmdRedisplay->setObjectName(QStringLiteral("再表示"));
    connect(cmdRedisplay, &QPushButton::clicked, this, &SI_prn_01::Redisplay);
    layout->addWidget(cmdRedisplay);
    fraFont = group(QStringLiteral("鑑定士名フォント"), Option2, {"ゴシック体", "明朝体"}, QStringLiteral("Option2"));
    fraStamp = group(QStringLiteral("表紙（様式1）スタンプ"), Option3, {"印字なし", "正本", "副本"},
                     QStringLiteral("Option3"));
    layout->addStretch();
    return panel;
}

QWidget *SI_prn_01::buildSummaryTab() {
    auto *panel = new QWidget(this);
    auto *layout = new QVBoxLayout(panel);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("グループ指定"), panel));
    ComboGroup = new QComboBox(panel);
    ComboGroup->setObjectName(QStringLiteral("ComboGroup"));
    // textActivated is sent only when the user picks an entry, not when the program changes the
    // selection, so this connection needs no m_syncing test.
    connect(ComboGroup, &QComboBox::textActivated, this, &SI_prn_01::GroupChosen);
    top->addWidget(ComboGroup);
    auto *groupButton = new QPushButton(QStringLiteral("ｸﾞﾙｰﾌﾟ登録"), panel);
    groupButton->setObjectName(QStringLiteral("ｸﾞﾙｰﾌﾟ登録"));
    connect(groupButton, &QPushButton::clicked, this, &SI_prn_01::GroupRegister);
    top->addWidget(groupButton);
    fraRows = new QGroupBox(panel);
    fraRows->setObjectName(QStringLiteral("fraRows"));
    auto *bl = new QHBoxLayout(fraRows);
    for (const char *c : {"20行", "10行"}) {
        auto *b = new QRadioButton(U(c), fraRows);
        // The name is formed before the button is appended, so the vector's size is the new index:
        // 20行 becomes OptH24_TATE_0 and 10行 becomes OptH24_TATE_1.
        b->setObjectName(QStringLiteral("OptH24_TATE_%1").arg(OptH24_TATE.size()));
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            // Only the button coming on is handled, so a change of row count is processed once and
            // not again for the button going off.
            if (m_syncing || !on)
                return;
            // The options must hold the new row count before SummaryRowsChanged gets m_state, and
            // syncSummary follows so that the controls are updated from the result.
            controlsToOptions();
            optionsToControls();
            SummaryRowsChanged(m_state);
            syncSummary();
        });
        OptH24_TATE.push_back(b);
        bl->addWidget(b);
    }
    top->addWidget(fraRows);
    top->addStretch();
    layout->addLayout(top);
    layout->addWidget(new QLabel(
        QStringLiteral("※出力する宅地を指定する場合のみ、ｸﾞﾙｰﾌﾟの登録を行ってください。初期値は、「全て」です。"), panel));
    for (int n : {4, 8, 11})
        layout->addWidget(Check[n]);

    auto *range = new QHBoxLayout;
    const auto spin = [&](const QString &name) {
        auto *box = new QSpinBox(panel);
        box->setObjectName(name);
        // A spin box clamps its value to its range, so the range has to be widened before a page
        // number above 1 can be shown or typed.
        box->setRange(0, 1);
        box->setButtonSymbols(QAbstractSpinBox::NoButtons);
        return box;
    };
    ImNumber1_0 = spin(QStringLiteral("ImNumber1_0"));
    ImNumber1_1 = spin(QStringLiteral("ImNumber1_1"));
    ImNumber1_2 = spin(QStringLiteral("ImNumber1_2"));
    // Typed page numbers go straight into the summary range and do not pass through
    // controlsToOptions. The m_syncing test keeps values set by the program from being written
    // back.
    connect(ImNumber1_0, &QSpinBox::valueChanged, this, [this](int v) {
        if (!m_syncing)
            m_state.summary.range.from = v;
    });
    connect(ImNumber1_1, &QSpinBox::valueChanged, this, [this](int v) {
        if (!m_syncing)
            m_state.summary.range.to = v;
    });
    connect(ImNumber1_2, &QSpinBox::valueChanged, this, [this](int v) {
        // The page maximum is kept in two places, range.max and summaryPages, and both are set
        // together so that they stay equal.
        if (!m_syncing)
            m_state.summary.range.max = m_state.summaryPages = v;
    });
    range->addWidget(new QLabel(QStringLiteral("頁指定"), panel));
    range->addWidget(ImNumber1_0);
    range->addWidget(new QLabel(QStringLiteral("から"), panel));
    range->addWidget(ImNumber1_1);
    range->addWidget(new QLabel(QStringLiteral("まで（最大"), panel));
    range->addWidget(ImNumber1_2);
    range->addWidget(new QLabel(QStringLiteral("頁）"), panel));
    const std::pair<const char *, int> prints[] = {{"総括表印刷開始", 0}, {"総括表プレビュー", 1}, {"PDF出力", 2}};
    for (const auto &[caption, mode] : prints) {
        auto *b = new QPushButton(U(caption), panel);
        b->setObjectName(QStringLiteral("cmdSok%1").arg(mode));
        // The init capture copies mode into the lambda, because the structured binding itself
        // cannot be captured before C++20 and ends with the loop anyway.
        connect(b, &QPushButton::clicked, this, [this, m = mode] { SummaryPrint(m); });
        range->addWidget(b);
    }
    range->addStretch();
    layout->addLayout(range);

    auto *lists = new QHBoxLayout;
    vaSpread3 = new SpreadWidget(panel, &m_state.summary.vaSpread3);
    vaSpread3->setObjectName(QStringLiteral("vaSpread3"));
    vaSpread4 = new SpreadWidget(panel, &m_state.summary.vaSpread4);
    vaSpread4->setObjectName(QStringLiteral("vaSpread4"));
    lists->addWidget(vaSpread3, 1);
    lists->addWidget(vaSpread4, 1);
    layout->addLayout(lists, 1);
    return panel;
}

QWidget *SI_prn_01::buildCheckTab() {
    auto *panel = new QWidget(this);
    auto *layout = new QVBoxLayout(panel);
    auto *row = new QHBoxLayout;
    row->addWidget(Check[16]);
    auto *list = new QPushButton(QStringLiteral("リスト印刷"), panel);
    list->setObjectName(QStringLiteral("リスト印刷"));
    connect(list, &QPushButton::clicked, this, &SI_prn_01::PrintCheckList);
    row->addWidget(list);
    row->addStretch();
    layout->addLayout(row);
    layout->addWidget(new QLabel(QStringLiteral("現在の設定事項で価格のチェックをします。"), panel));
    layout->addWidget(new QLabel(
        QStringLiteral("チェックリストに内容が表示された場合は、必ず評価書に戻って確認してください。"), panel));
    ssCheck = new SpreadWidget(panel, &m_state.ssCheck);
    ssCheck->setObjectName(QStringLiteral("ssCheck"));
    // The filter sits on the viewport, not on the grid widget, because FitCheckColumn measures the
    // viewport's width and must run again when that changes.
    ssCheck->viewport()->installEventFilter(this);
    layout->addWidget(ssCheck, 1);
    return panel;
}

// The dialog owns the AdoptedCaseTab through m_caseTab and shares m_state and m_caseGrid with it.
// The spread is fetched only after buildPanel has run.
QWidget *SI_prn_01::buildCaseTab() {
    m_caseTab = std::make_unique<AdoptedCaseTab>(this, m_state, m_caseGrid);
    QWidget *panel = m_caseTab->buildPanel(this);
    vaSpread5 = m_caseTab->spread();
    return panel;
}

// An index outside 0 to 5 is ignored and the current tab stays. Tab 5 swaps HyokaBar for JireiBar,
// and the other tabs swap it back.
void SI_prn_01::SelectTab(int index) {
    if (index < 0 || index > 5)
        return;
    m_tab = index;
    for (int i = 0; i < 6; ++i) {
        const bool chosen = i == index;
        SSCommand1[size_t(i)]->setStyleSheet(chosen ? QStringLiteral("background-color: rgb(239, 181, 22); color: "
                                                                     "rgb(48, 2, 3); font-weight: bold;")
                                                    : QStringLiteral("background-color: rgb(224, 224, 224); color: "
                                                                     "black; font-weight: normal;"));
        if (i < int(SSPanel1.size()))
            SSPanel1[size_t(i)]->setVisible(chosen);
    }
    HyokaBar->setVisible(index != 5);
    JireiBar->setVisible(index == 5);
    // The column is fitted on entering the tab, after its panel has been made visible, so messages
    // added to the grid since the last visit are measured too.
    if (index == 4)
        FitCheckColumn();
}

void SI_prn_01::FitCheckColumn() {
    // The one column spans the grid and widens to the longest message, so that no message is cut off.
    const QFontMetrics metrics(ssCheck->font());
    int width = ssCheck->viewport()->width();
    // Rows count from 1, and two average character widths are added as a margin. With a 600-pixel
    // viewport and an 8-pixel average, a message of 650 pixels gives a column of 666, while one of
    // 500 leaves it at 600.
    for (int row = 1; row <= m_state.ssCheck.MaxRows(); ++row)
        width = std::max(width,
                         metrics.horizontalAdvance(m_state.ssCheck.GetText(1, row)) + 2 * metrics.averageCharWidth());
    m_state.ssCheck.SetColWidth(1, SpreadWidget::PixelsToWidth(width));
}

void SI_prn_01::optionsToControls() {
    // The old value is saved and put back because this method can be entered again from a radio
    // button's toggled handler. Simply clearing the flag in the inner call would leave the rest of
    // the outer call unguarded.
    const bool was = m_syncing;
    m_syncing = true;
    const ReportPrintOptions &o = m_state.options;
    for (auto &[n, box] : Check) {
        box->setChecked(o.Check(n) != 0);
        paintOption(box, o.Check(n) != 0, true);
    }
    Cbo1->setCurrentIndex(o.Cbo1);
    const auto choose = [&](std::vector<QRadioButton *> &buttons, int index, bool paint) {
        for (size_t i = 0; i < buttons.size(); ++i) {
            // Qt refuses to uncheck the checked button of an exclusive group directly; it goes off
            // when the button at index is checked. The painting therefore follows the index and
            // not isChecked.
            buttons[i]->setChecked(int(i) == index);
            if (paint)
                paintOption(buttons[i], int(i) == index, false);
        }
    };
    choose(Option1, o.Option1, true);
    choose(Option2, o.Option2, false);
    choose(Option3, o.Option3, true);
    choose(OptH24_TATE, o.OptH24_TATE, true);
    // setText moves the cursor to the end and clears the undo history, so text that already
    // matches is left alone.
    if (ImText1[0]->text() != o.ImText1_0)
        ImText1[0]->setText(o.ImText1_0);
    // Check 2 leaves the appraiser's name to be written by hand, so the choice of font for the
    // name is disabled while it is ticked.
    fraFont->setEnabled(o.Check(2) == 0);
    m_syncing = was;
}

// Reads the widgets into m_state. Where a widget has no selection the old value stays: a radio
// group with nothing checked returns its fallback, and a Cbo1 index of -1 is skipped.
void SI_prn_01::controlsToOptions() {
    ReportPrintOptions &o = m_state.options;
    for (auto &[n, box] : Check)
        o.SetCheck(n, box->isChecked() ? 1 : 0);
    const auto chosen = [](const std::vector<QRadioButton *> &buttons, int fallback) {
        for (size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i]->isChecked())
                return int(i);
        return fallback;
    };
    o.Option1 = chosen(Option1, o.Option1);
    o.Option2 = chosen(Option2, o.Option2);
    o.Option3 = chosen(Option3, o.Option3);
    o.OptH24_TATE = chosen(OptH24_TATE, o.OptH24_TATE);
    o.ImText1_0 = ImText1[0]->text();
    if (Cbo1->currentIndex() >= 0)
        o.Cbo1 = Cbo1->currentIndex();
    // The area rounding is kept in m_state itself, not in the options, and optionsToControls does
    // not write it back to Combo1.
    if (const QVariant d = Combo1->currentData(); d.isValid())
        m_state.caseAreaRounding = d.toInt();
}

// A chosen control gets white text on red. One that is not chosen gets the palette's button
// colour, with dark blue text for a check box and black for a radio button. Check 16 keeps its
// normal look.
void SI_prn_01::paintOption(QWidget *control, bool chosen, bool isCheck) {
    if (control == Check[16])
        return;
    const QColor back = chosen ? kTickedBack : palette().color(QPalette::Button);
    const QColor text = chosen ? kTickedText : isCheck ? kUntickedText : kOptionText;
    control->setStyleSheet(QStringLiteral("background-color: %1; color: %2;").arg(back.name(), text.name()));
}

// Ignores toggles made by optionsToControls. For the user's own click it stores all the controls
// and then repaints them, so the steps below read the new value from the options.
void SI_prn_01::checkClicked(int n) {
    if (m_syncing)
        return;
    controlsToOptions();
    optionsToControls();
    // Checks 16 to 18 are written out at once, and a failed write does not disturb the click.
    // Ticking 17 is written only, 18 is written and also runs Set_Page, and 5 does neither.
    if (n >= 16)
        ignoringErrors([&] { WriteReportPrintCheck(n, m_state.options.Check(n)); });
    if (n == 18)
        m_state.Set_Page();
}

// Returning true swallows an event; whatever is not handled goes on to QWidget. The ssCheck test
// comes first because its viewport is fetched in the same condition, and Cbo1 is already being
// filtered before ssCheck is created.
bool SI_prn_01::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Resize && ssCheck && watched == ssCheck->viewport())
        FitCheckColumn();
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (watched == Cbo1 && (key == Qt::Key_Up || key == Qt::Key_Down))
            return true;
        // With an editor open, Enter is let through so that the entry in the cell can be finished;
        // without one it goes to PageNumberEnter and the grid does not see it.
        if (watched == vaSpread2 && (key == Qt::Key_Return || key == Qt::Key_Enter) && !vaSpread2->activeEditor()) {
            PageNumberEnter(m_state.vaSpread2);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace doza
