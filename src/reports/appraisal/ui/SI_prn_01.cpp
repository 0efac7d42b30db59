#include "reports/appraisal/ui/SI_prn_01.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "shell/MenuDispatch.h"
#include "shell/ScreenSwitcher.h"
#include "shell/ui/MainMenu.h"
#include "common/Context.h"
#include "common/ErrorBox.h"
#include "common/IgnoringErrors.h"
#include "common/TitleInfo.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "grid/ColumnLayout.h"
#include "grid/GridPrint.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/PageNumbers.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/appraisal/PrintGroup.h"
#include "reports/appraisal/ReportPageGrids.h"
#include "reports/appraisal/ReportPrintRun.h"
#include "reports/appraisal/SummaryTab.h"
#include "reports/appraisal/ui/AdoptedCaseTab.h"
#include "reports/appraisal/ui/SI_SOK_GROUP.h"
#include "reports/output/OutputConditions.h"
#include "reports/output/PrintJob.h"
#include "reports/output/ui/DevicePrint.h"
#include "reports/pages/PageFrame.h"
#include "reports/ui/PrinterOpt.h"
#include "settings/SettingsLoader.h"
#include "settings/SettingsRecord.h"
#include "settings/ui/SI_SET_1.h"

namespace doza {

namespace {

const QString kFormName = QString::fromLatin1(kReportPrintForm);

const QColor kTickedBack(192, 0, 0), kTickedText(Qt::white), kUntickedText(0, 0, 128), kOptionText(Qt::black);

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

const char *const kTabCaptions[] = {"印 刷",          "ページ番号設定", "詳細設定", "オプション総括表",
                                    "チェックリスト", "採用事例"};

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

QString U(const char *text) {
    return QString::fromUtf8(text);
}

// A step that reads or writes the work file: a storage error is shown as the other screens show it, and the
// dialog goes on; other failures have been told by the services themselves.
template <class F> void storageStep(F &&f) {
    try {
        f();
    } catch (const DbError &e) {
        ShowErrorBox(e);
    } catch (...) {
    }
}

QString callerNameOf(const QVariant &v) {
    if (v.canConvert<QObject *>())
        if (QObject *o = v.value<QObject *>())
            return o->objectName();
    return v.toString();
}

} // namespace

SI_prn_01::SI_prn_01(QWidget *parent) : QWidget(parent) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("評価書印刷"));
    buildForm();
    m_state.repaint = [this] {
        statusLine->setText(m_state.status);
        statusLine->repaint();
        showProgress();
    };
    InstallPicturePageDrawer();
    InstallFormSetPages();
    m_state.selectTab = [this](int index) { SelectTab(index); };
    // The output conditions are asked with this dialog as their owner, while it exists.
    SetPdfConditionsAsker([this](ReportPrintState &state) {
        const PdfOutputConditions answer = AskPdfOutputConditions(this, 0);
        state.pu_iPdfKbn = answer.pu_iPdfKbn;
        state.pu_sHyokainNo = answer.pu_sHyokainNo;
        state.pu_sPdfFolderPath = answer.pu_sPdfFolderPath;
        return answer.result == 1;
    });
    SetExcelConditionsAsker([this](ReportPrintState &state) {
        const ExcelOutputConditions answer = AskExcelOutputConditions(this);
        state.excelFolder = answer.folder;
        state.excelPassword = answer.password;
        state.excelUpdate = answer.updateFlag;
        return answer.result != 2;
    });
}

SI_prn_01::~SI_prn_01() {
    SetPdfConditionsAsker({});
    SetExcelConditionsAsker({});
}

QAction *SI_prn_01::tool(const QString &id) const {
    const auto it = m_tools.find(id);
    return it == m_tools.end() ? nullptr : it->second;
}

void SI_prn_01::buildTools() {
    const auto add = [this](QToolBar *bar, QMenu *menu, const ToolItem &t) {
        QAction *a = new QAction(U(t.caption), this);
        const QString id = U(t.id);
        a->setObjectName(id);
        a->setData(U(t.screen));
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

    for (int n = 1; n <= kReportPrintChecks; ++n) {
        auto *box = new QCheckBox(this);
        box->setObjectName(QStringLiteral("Check%1").arg(n));
        for (const CheckItem &c : kChecks)
            if (c.n == n)
                box->setText(U(c.caption));
        connect(box, &QCheckBox::toggled, this, [this, n] { checkClicked(n); });
        Check[n] = box;
    }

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
    const std::pair<const char *, std::function<void()>> buttons[] = {
        {"全ON", [this] { AllOn(true); }},
        {"全OFF", [this] { AllOn(false); }},
        {"列選択On", [this] { ColumnsOn(true); }},
        {"列選択OFF", [this] { ColumnsOn(false); }},
    };
    for (const auto &[caption, fn] : buttons) {
        auto *b = new QPushButton(U(caption), panel);
        b->setObjectName(U(caption));
        connect(b, &QPushButton::clicked, this, fn);
        row->addWidget(b);
    }
    row->addWidget(Check[12]);
    row->addWidget(new QLabel(QStringLiteral("事例の地積丸め："), panel));
    Combo1 = new QComboBox(panel);
    Combo1->setObjectName(QStringLiteral("Combo1"));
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
    lblStation->hide();
    lblAppraiserNo->hide();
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
    const std::pair<const char *, std::function<void()>> buttons[] = {
        {"保存", [this] { SavePages(); }},
        {"呼出", [this] { LoadPages(); }},
        {"クリア", [this] { ClearPages(); }},
        {"再計算", [this] { RecalculatePages(); }},
    };
    for (const auto &[caption, fn] : buttons) {
        auto *b = new QPushButton(U(caption), panel);
        b->setObjectName(U(caption));
        connect(b, &QPushButton::clicked, this, fn);
        row->addWidget(b);
    }
    fraPageNo = new QGroupBox(QStringLiteral("評価書の頁番号"), panel);
    auto *fl = new QHBoxLayout(fraPageNo);
    Cbo1 = new QComboBox(fraPageNo);
    Cbo1->setObjectName(QStringLiteral("Cbo1"));
    for (int i = 0; i < 10; ++i)
        Cbo1->addItem(U(kPageNumberModes[i]), i);
    // The arrow keys do not change the numbering mode.
    Cbo1->installEventFilter(this);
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
    m_state.vaSpread2.SetEditEnterAction(kEnterNone);
    vaSpread2->installEventFilter(this);
    layout->addWidget(vaSpread2, 1);
    return panel;
}

QWidget *SI_prn_01::buildDetailTab() {
    auto *panel = new QWidget(this);
    auto *layout = new QVBoxLayout(panel);
    for (int n : {1, 2, 5, 6, 10, 14, 15, 17, 18})
        layout->addWidget(Check[n]);
    auto *title = new QHBoxLayout;
    title->addWidget(Check[13]);
    lblTitleCaption = new QLabel(QStringLiteral("タイトル"), panel);
    title->addWidget(lblTitleCaption);
    auto *text = new QLineEdit(panel);
    text->setObjectName(QStringLiteral("ImText1_0"));
    ImText1.push_back(text);
    title->addWidget(text, 1);
    layout->addLayout(title);

    const auto group = [&](const QString &caption, std::vector<QRadioButton *> &buttons,
                           std::initializer_list<const char *> captions, const QString &name) {
        auto *box = new QGroupBox(caption, panel);
        auto *bl = new QHBoxLayout(box);
        int i = 0;
        for (const char *c : captions) {
            auto *b = new QRadioButton(U(c), box);
            b->setObjectName(QStringLiteral("%1_%2").arg(name).arg(i++));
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
    top->addWidget(new QLabel(QStringLiteral("グループ"), panel));
    ComboGroup = new QComboBox(panel);
    ComboGroup->setObjectName(QStringLiteral("ComboGroup"));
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
        b->setObjectName(QStringLiteral("OptH24_TATE_%1").arg(OptH24_TATE.size()));
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (m_syncing || !on)
                return;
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
    for (int n : {4, 8, 11})
        layout->addWidget(Check[n]);

    auto *range = new QHBoxLayout;
    const auto spin = [&](const QString &name) {
        auto *box = new QSpinBox(panel);
        box->setObjectName(name);
        box->setRange(0, 1);
        box->setButtonSymbols(QAbstractSpinBox::NoButtons);
        return box;
    };
    ImNumber1_0 = spin(QStringLiteral("ImNumber1_0"));
    ImNumber1_1 = spin(QStringLiteral("ImNumber1_1"));
    ImNumber1_2 = spin(QStringLiteral("ImNumber1_2"));
    connect(ImNumber1_0, &QSpinBox::valueChanged, this, [this](int v) {
        if (!m_syncing)
            m_state.summary.range.from = v;
    });
    connect(ImNumber1_1, &QSpinBox::valueChanged, this, [this](int v) {
        if (!m_syncing)
            m_state.summary.range.to = v;
    });
    connect(ImNumber1_2, &QSpinBox::valueChanged, this, [this](int v) {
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
    ssCheck->viewport()->installEventFilter(this);
    layout->addWidget(ssCheck, 1);
    return panel;
}

QWidget *SI_prn_01::buildCaseTab() {
    m_caseTab = std::make_unique<AdoptedCaseTab>(this, m_state, m_caseGrid);
    QWidget *panel = m_caseTab->buildPanel(this);
    vaSpread5 = m_caseTab->spread();
    return panel;
}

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
    if (index == 4)
        FitCheckColumn();
}

void SI_prn_01::FitCheckColumn() {
    // The one column spans the grid and widens to the longest message, so that no message is cut off.
    const QFontMetrics metrics(ssCheck->font());
    int width = ssCheck->viewport()->width();
    for (int row = 1; row <= m_state.ssCheck.MaxRows(); ++row)
        width = std::max(width,
                         metrics.horizontalAdvance(m_state.ssCheck.GetText(1, row)) + 2 * metrics.averageCharWidth());
    m_state.ssCheck.SetColWidth(1, SpreadWidget::PixelsToWidth(width));
}

// ---- Opening.

void SI_prn_01::Disp(const QVariantList &args) {
    const auto arg = [&](int i) { return i < args.size() ? args[i] : QVariant(); };
    const QString caller = callerNameOf(arg(0));
    int preview = 0;
    if (arg(4).typeId() == QMetaType::Bool)
        preview = arg(4).toBool() ? -1 : 0;
    else
        preview = arg(4).toInt() != 0 ? -1 : 0;
    if (args.size() > 5 && !arg(5).toString().isEmpty())
        gszPrnPresetPages() = arg(5).toString();
    Disp(caller, arg(1).toString(), arg(2).toDouble(), arg(3).toDouble(), preview);
}

void SI_prn_01::Disp(const QString &caller, const QString &lotNo, double lotNo1, double lotNo2, int bPreview) {
    // Loading: grids and layouts.
    for (GridModel *g : {&m_state.vaSpread1, &m_state.vaSpread2})
        InitPageGrid(*g);
    ignoringErrors([&] { Grid_LoadColumns(m_state.vaSpread1, kFormName, QStringLiteral("vaSpread1")); });
    ignoringErrors([&] { Grid_LoadColumns(m_state.vaSpread2, kFormName, QStringLiteral("vaSpread2")); });
    ignoringErrors([&] { Grid_LoadColumns(m_caseGrid, kFormName, QStringLiteral("vaSpread5")); });

    m_state.bPreview = bPreview;
    if (MainWindow *main = FindMainWindow(); main && !parentWidget())
        main->mdiArea()->addSubWindow(this);
    FormFrame(this)->move(0, 0);
    FormFrame(this)->showMaximized();
    show();
    lblTitle->setText(titleInfo().gszWorkFileTitle);
    storageStep([] { LoadSettings(); });
    m_state.caseAreaRounding = gtSettings().SalesAreaRounding;
    Disp_KeisanSet();
    m_state.rememberedCbo1 = 0;

    m_state.callerName = caller;
    m_state.current = LotKey{titleInfo().gdShikuNo, titleInfo().gszCityName, lotNo, lotNo1, lotNo2};
    m_state.returnFlag = 0;
    if (!IsReturnableCaller(caller)) {
        tool(QStringLiteral("ID_評価書へ戻る"))->setVisible(false);
        tool(QStringLiteral("ID_評価書へ戻る事例"))->setVisible(false);
    }
    SelectTab(0);

    const int style = gtSettings().SummaryStyleNo;
    m_state.options = ReadReportPrintOptions(style);
    m_state.rememberedCbo1 = m_state.options.Cbo1;
    optionsToControls();
    applyStyle();

    if (!Disp_Reload())
        return;
    m_caseTab->Disp_CardPaper();
    if (m_state.options.Check(7))
        storageStep([&] { LoadPageNumbers(m_state.vaSpread2); });
    Mark_CurrentRow(m_state.vaSpread1, m_state.vaSpread2, m_state.currentRow());
    showAppraiserNumber();
    for (const auto &[id, action] : m_tools) {
        const QString screen = action->data().toString();
        if (screen == u"-")
            action->setEnabled(false);
        else if (!screen.isEmpty())
            action->setEnabled(ScreenAvailable(screen));
    }
    if (m_state.bPreview == -1)
        QTimer::singleShot(0, this, [this] { activatePreview(); });
}

void SI_prn_01::activatePreview() {
    if (m_state.bPreview != -1 || m_closing)
        return;
    // Once: returning from the preview does not start it again.
    m_state.bPreview = 0;
    Tool_Command(QStringLiteral("ID_プレビュー"));
}

void SI_prn_01::Disp_KeisanSet() {
    lblStyle->setText(QStringLiteral("総括表設定：") + styleNames().gszStyleVariant);
    lblPageStyle->setText(QStringLiteral("頁番号設定：") + styleNames().gszPageNumberStyle);
    const int i = Combo1->findData(m_state.caseAreaRounding);
    Combo1->setCurrentIndex(i < 0 ? 0 : i);
}

void SI_prn_01::applyStyle() {
    const SettingsRecord &s = gtSettings();
    const int style = s.SummaryStyleNo;
    const bool s6 = style == 6, s3 = style == 3;
    if (!s6) {
        // 横浜市様式 exists only in the 2027 standard style.
        const bool was = m_syncing;
        m_syncing = true;
        Check[10]->setChecked(false);
        m_state.options.SetCheck(10, 0);
        paintOption(Check[10], false, true);
        m_syncing = was;
    }
    Check[10]->setVisible(s6);
    Check[13]->setVisible(s6);
    lblTitleCaption->setVisible(s6);
    ImText1[0]->setVisible(s6);
    tool(QStringLiteral("ID_CSV出力"))->setVisible(s6);
    tool(QStringLiteral("ID_エクセル出力"))->setVisible(s6);
    Check[14]->setVisible(s3);
    lblStation->setVisible(s3);
    lblStation->setText(s.NoEkiTokyo == 1 ? QStringLiteral("標準宅地調書様式（駅の文字）印刷しない")
                                          : QStringLiteral("標準宅地調書様式（駅の文字）印刷する"));
    lblTokyoNote->setVisible(s3);
    tool(QStringLiteral("ID_印刷"))->setText(s3 ? QStringLiteral("提出印刷(提出用)") : QStringLiteral("評価書印刷"));
    tool(QStringLiteral("ID_プレビュー"))
        ->setText(s3 ? QStringLiteral("提出プレビュー") : QStringLiteral("プレビュー"));
    tool(QStringLiteral("ID_PDF出力"))->setText(s3 ? QStringLiteral("提出PDF出力") : QStringLiteral("PDF出力"));
    fraStamp->setVisible(style == 6 || style == 7);
}

bool SI_prn_01::Disp_Reload() {
    controlsToOptions();
    if (m_state.LOAD_DATA() == SiteListResult::NoSites) {
        close();
        return false;
    }
    applyPageFrame();
    m_caseTab->LOAD_JIREI();
    syncSummary();
    m_state.vaSpread1.SetActiveCell(1, 1);
    statusLine->clear();
    const SettingsRecord &s = gtSettings();
    const int style = s.SummaryStyleNo;
    m_syncing = true;
    if (style == 3) {
        Check[5]->setEnabled(false);
        Check[17]->setChecked(false);
        m_state.options.SetCheck(17, 0);
        Check[17]->hide();
    } else {
        Check[5]->setEnabled(true);
        Check[17]->show();
    }
    m_syncing = false;
    const bool order = (style == 3 || style == 6 || style == 7) && s.GroupEvaluation != 0;
    Check[9]->setVisible(order);
    cmdRedisplay->setVisible(order);
    fraOrder->setVisible(order);
    return true;
}

// The cover's appraiser number, shown in the Tokyo style only.
void SI_prn_01::showAppraiserNumber() {
    const QString label = gtSettings().SummaryStyleNo == 3 ? TokyoAppraiserNumberLabel() : QString();
    lblAppraiserNo->setText(label);
    lblAppraiserNo->setVisible(!label.isEmpty());
}

void SI_prn_01::showProgress() {
    ProgressBar1->setRange(0, std::max(1, m_state.meterMax));
    ProgressBar1->setValue(std::clamp(m_state.meterValue, 0, std::max(1, m_state.meterMax)));
    ProgressBar1->repaint();
}

void SI_prn_01::syncSummary() {
    const SummaryTabState &t = m_state.summary;
    const bool was = m_syncing;
    m_syncing = true;
    fraRows->setVisible(t.rowsOptionShown);
    Check[4]->setVisible(t.parentMarkShown);
    QStringList shown;
    for (int i = 0; i < ComboGroup->count(); ++i)
        shown << ComboGroup->itemText(i);
    if (shown != t.groupItems) {
        ComboGroup->clear();
        ComboGroup->addItems(t.groupItems);
    }
    ComboGroup->setCurrentIndex(std::max(0, ComboGroup->findText(t.group)));
    for (QSpinBox *box : {ImNumber1_0, ImNumber1_1, ImNumber1_2})
        box->setRange(0, std::max(1, t.range.max));
    ImNumber1_0->setValue(t.range.from);
    ImNumber1_1->setValue(t.range.to);
    ImNumber1_2->setValue(t.range.max);
    m_syncing = was;
}

void SI_prn_01::GroupChosen(const QString &group) {
    if (m_syncing)
        return;
    storageStep([&] { Apply_Group(m_state, group); });
    syncSummary();
}

void SI_prn_01::GroupRegister() {
    if (m_state.running)
        return;
    {
        SI_SOK_GROUP dialog(this);
        storageStep([&] { dialog.Disp(); });
    }
    storageStep([&] { Init_GroupCombo(m_state); });
    syncSummary();
}

void SI_prn_01::SummaryPrint(int mode) {
    if (m_state.running)
        return;
    controlsToOptions();
    if (mode == 2) {
        const QString path = SavePdfDialog(this);
        if (path.isEmpty())
            return;
        printJob().gszPdfPath = path;
    }
    PrintSummaryTab(m_state, mode);
    showProgress();
    syncSummary();
}

void SI_prn_01::applyPageFrame() {
    m_syncing = true;
    fraPageNo->setVisible(m_state.pageFrame.frameVisible);
    Cbo1->setEnabled(m_state.pageFrame.comboEnabled);
    Cbo1->setCurrentIndex(m_state.options.Cbo1);
    if (m_state.pageFrame.item >= 0)
        m_state.rememberedCbo1 = m_state.options.Cbo1;
    m_syncing = false;
}

// ---- Options and controls.

void SI_prn_01::optionsToControls() {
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
            buttons[i]->setChecked(int(i) == index);
            if (paint)
                paintOption(buttons[i], int(i) == index, false);
        }
    };
    choose(Option1, o.Option1, true);
    choose(Option2, o.Option2, false);
    choose(Option3, o.Option3, true);
    choose(OptH24_TATE, o.OptH24_TATE, true);
    if (ImText1[0]->text() != o.ImText1_0)
        ImText1[0]->setText(o.ImText1_0);
    fraFont->setEnabled(o.Check(2) == 0);
    m_syncing = was;
}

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
    if (const QVariant d = Combo1->currentData(); d.isValid())
        m_state.caseAreaRounding = d.toInt();
}

void SI_prn_01::paintOption(QWidget *control, bool chosen, bool isCheck) {
    if (control == Check[16])
        return;
    const QColor back = chosen ? kTickedBack : palette().color(QPalette::Button);
    const QColor text = chosen ? kTickedText : isCheck ? kUntickedText : kOptionText;
    control->setStyleSheet(QStringLiteral("background-color: %1; color: %2;").arg(back.name(), text.name()));
}

void SI_prn_01::checkClicked(int n) {
    if (m_syncing)
        return;
    controlsToOptions();
    optionsToControls();
    if (n >= 16)
        ignoringErrors([&] { WriteReportPrintCheck(n, m_state.options.Check(n)); });
    if (n == 18)
        m_state.Set_Page();
}

// ---- Grids and buttons.

void SI_prn_01::SiteGridClick(int col, int row) {
    if (row < 1)
        return;
    if (col == kColRowOn)
        Check_Row(m_state.vaSpread1, row, 1);
    else if (col == kColRowOff)
        Check_Row(m_state.vaSpread1, row, 0);
}

void SI_prn_01::AllOn(bool on) {
    Check_Row(m_state.vaSpread1, 0, on ? 1 : 0);
}

void SI_prn_01::ColumnsOn(bool on) {
    Check_Selection(m_state.vaSpread1, on ? 1 : 0);
}

void SI_prn_01::SavePages() {
    if (MsgBox(QStringLiteral("頁番号を保存しても良いですか？"), vbYesNo | vbQuestion) == vbYes)
        storageStep([&] { SavePageNumbers(m_state.vaSpread2); });
}

void SI_prn_01::LoadPages() {
    if (MsgBox(QStringLiteral("頁番号を読み込んでも良いですか？"), vbYesNo | vbQuestion) == vbYes)
        storageStep([&] { LoadPageNumbers(m_state.vaSpread2); });
}

void SI_prn_01::ClearPages() {
    if (MsgBox(QStringLiteral("頁番号をクリアしても良いですか？"), vbYesNo | vbQuestion) == vbYes)
        ClearPageNumbers(m_state.vaSpread2);
}

void SI_prn_01::RecalculatePages() {
    controlsToOptions();
    m_state.Recalculate();
}

void SI_prn_01::Redisplay() {
    Disp_Reload();
    Mark_CurrentRow(m_state.vaSpread1, m_state.vaSpread2, m_state.currentRow());
}

bool SI_prn_01::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Resize && ssCheck && watched == ssCheck->viewport())
        FitCheckColumn();
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (watched == Cbo1 && (key == Qt::Key_Up || key == Qt::Key_Down))
            return true;
        if (watched == vaSpread2 && (key == Qt::Key_Return || key == Qt::Key_Enter) && !vaSpread2->activeEditor()) {
            PageNumberEnter(m_state.vaSpread2);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Commands.

void SI_prn_01::PrintCheckList() {
    if (m_state.ssCheck.MaxRows() < 1) {
        MsgBox(QStringLiteral("印刷対象のデータがありません！"), vbInformation);
        return;
    }
    if (MsgBox(QStringLiteral("表示されている内容を印刷しますか？"), vbYesNo | vbQuestion) != vbYes)
        return;
    PrintPagesOnPrinter(QStringLiteral("SI_prn_01"), [&](QPagedPaintDevice &device) {
        return PrintGrid(m_state.ssCheck, device, GridPrintOptions{});
    });
}

void SI_prn_01::Tool_Command(const QString &id) {
    QAction *a = tool(id);
    // Nothing starts while a run yields to the event loop.
    if ((a && !a->isEnabled()) || m_state.running)
        return;
    controlsToOptions();
    try {
        runCommand(id);
    } catch (const DbError &e) {
        // A storage error that no step caught: told, and the dialog stays usable.
        ShowErrorBox(e);
        m_state.running = false;
    }
    optionsToControls();
    showProgress();
}

void SI_prn_01::runCommand(const QString &id) {
    if (id == u"ID_戻る") {
        close();
    } else if (id == u"ID_評価書へ戻る") {
        m_state.returnFlag = 1;
        close();
    } else if (id == u"ID_評価書データチェック") {
        OpenScreen({QStringLiteral("SI_UT_001"), {QVariant::fromValue<QObject *>(this)}});
    } else if (id == u"ID_価格チェック") {
        OpenScreen({QStringLiteral("SI_UT_002"), {QVariant::fromValue<QObject *>(this)}});
    } else if (id == u"ID_設定事項") {
        storageStep([&] { SAVE_SI_SET_1(m_state.caseAreaRounding); });
        auto *dialog = new SI_SET_1;
        int result = 0;
        ignoringErrors([&] { result = dialog->Disp(12, 0); });
        if (result == 1) {
            storageStep([] { LoadSettings(); });
            m_state.caseAreaRounding = gtSettings().SalesAreaRounding;
            Disp_KeisanSet();
            applyStyle();
            if (Disp_Reload())
                showAppraiserNumber();
        }
        UnloadFormSafe(dialog);
        delete dialog;
    } else if (id == u"ID_印刷設定") {
        PrinterOpt dialog(this);
        dialog.Disp(kFormName);
    } else if (id == u"ID_印刷") {
        PRN_MAIN(m_state, 0, false);
    } else if (id == u"ID_プレビュー") {
        PRN_MAIN(m_state, 1, false);
    } else if (id == u"ID_PDF出力") {
        PRN_PDF(m_state, false);
    } else if (id == u"ID_エクセル出力") {
        PRN_EXCEL(m_state, false);
    } else if (id == u"ID_主税局エクセル出力" || id == u"ID_CSV出力") {
        const QString folder =
            QStringLiteral("%1/%2/").arg(folders().gszDataPath).arg(workFile().glFileNo, 4, 10, QLatin1Char('0'));
        OpenScreen({QStringLiteral("FrmExcelOut"),
                    {QVariant::fromValue<QObject *>(this), folder, id == u"ID_CSV出力" ? 1 : 0}});
    } else if (id == u"ID_印刷チェック") {
        PRN_MAIN(m_state, 0, true);
    } else if (id == u"ID_プレビューチェック") {
        PRN_MAIN(m_state, 1, true);
    } else if (id == u"ID_PDF出力チェック") {
        PRN_PDF(m_state, true);
    } else if (id == u"ID_プリンターの設定") {
        ShowPrinterDialog(this);
    } else {
        m_caseTab->Command(id);
    }
}

// ---- Closing.

void SI_prn_01::closeEvent(QCloseEvent *event) {
    if (m_state.running) {
        event->ignore();
        return;
    }
    if (m_closing) {
        event->accept();
        return;
    }
    m_closing = true;
    controlsToOptions();
    storageStep([&] { SAVE_SI_SET_1(m_state.caseAreaRounding); });
    ignoringErrors([&] { WriteReportPrintOptions(m_state.options, m_state.pu_sPdfFolderPath); });
    ignoringErrors([&] { Grid_SaveColumns(m_state.vaSpread1, kFormName, QStringLiteral("vaSpread1")); });
    ignoringErrors([&] { Grid_SaveColumns(m_state.vaSpread2, kFormName, QStringLiteral("vaSpread2")); });
    ignoringErrors([&] { Grid_SaveColumns(m_caseGrid, kFormName, QStringLiteral("vaSpread5")); });
    UnloadFormByHwnd(this);
    event->accept();
    hide();
    if (QWidget *frame = FormFrame(this); frame != this)
        frame->close();
    if (m_state.returnFlag == 1) {
        if (IsReturnableCaller(m_state.callerName)) {
            reopenCaller();
            return;
        }
        menuContext().giMenuScreenNo = 0;
    }
    ignoringErrors([] { ShowMainMenu(); });
}

void SI_prn_01::reopenCaller() {
    const QString name = m_state.callerName.toUpper();
    const LotKey &k = m_state.current;
    if (name == u"SI_11" || name == u"SI_14") {
        SetScreenLotKey(name, k.lotNo, k.lotNo1, k.lotNo2);
        if (QWidget *shown = FindLoadedForm(name)) {
            FormFrame(shown)->show();
            return;
        }
        ScreenOpenRequest r{name, {}};
        r.plainShow = true;
        OpenScreen(r);
    } else if (name == u"SI_13") {
        OpenScreen({name, {QString(), 0.0, 0.0}});
    } else if (name == u"SI_08") {
        OpenScreen({name, {k.lotNo, k.lotNo1, k.lotNo2, 0, 0, QString()}});
    } else {
        OpenScreen({name, {k.lotNo, k.lotNo1, k.lotNo2, 0, 0}});
    }
}

void RegisterSI_prn_01() {
    RegisterFormFactory(kFormName, [] { return new SI_prn_01; });
}

} // namespace doza
