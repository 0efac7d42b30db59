#include "reports/lists/ui/SI_OPT_009.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "reports/lists/RateListImport.h"
#include "reports/lists/RateListPrint.h"
#include "reports/lists/ui/ListCommands.h"
#include "reports/lists/ui/SI_OPT_009_1.h"
#include "reports/output/PrintJob.h"
#include "settings/ui/frmListBox.h"

namespace doza {

const QString SI_OPT_009::kFormName = QStringLiteral("SI_OPT_009");

namespace {

constexpr ToolDef kTools[] = {
    {"ID_戻る", "戻る"}, {"ID_印刷設定", "印刷設定"}, {"ID_プリンターの設定", "プリンターの設定"},
    {"ID_全ON", "全ON"}, {"ID_全OFF", "全OFF"},       {"ID_補正の有るものだけON", "補正の有るものだけON"},
};

const char *const kTitleNotes[] = {
    "主税局仕様に設定してください。",
    "(注意) 計算方法は、設定事項の⑦価格を参照しています。",
    "標準化補正後価格は、有効数字上位3桁とし、以下を切り捨てること。なお、価格が10万未満の場合は、千円未満を切り捨てる"
    "こと。",
    "時点修正率の算定に当たっては、小数点以下2位を四捨五入し小数点1位までとすること。",
    "時点修正後価格及び標準化補正後価格は、有効数字上位3桁とし、以下を切り捨てること。なお、価格が10万未満の場合は、千"
    "円未満を切り捨てること。",
};

struct PanelTexts {
    const char *import;
    const char *options[2];
    const char *notes[2];
};
constexpr PanelTexts kPanels[] = {
    {"公示地取込",
     {"見込補正率算定一覧表", "公示地補正率算定一覧表"},
     {"[取込]・・・ メニューの、①TXT取込で取得した「公示地」と「重複地」を取り込みます。",
      "[印刷]・・・ 標準化補正の必要な公示地のみ提出です。"}},
    {"基準地取込",
     {"見込時点修正率兼見込補正率算定一覧表", "基準地時点修正率兼補正率算定一覧表"},
     {"[取込]・・・ メニューの、①TXT取込で取得した「基準地」を取り込みます。",
      "[印刷]・・・ 時点修正・標準化補正の無い場合、Ｃ欄以降は空欄"}},
};

// Where Enter leaves the active cell of a list: some columns go on to the next row.
std::pair<int, int> EnterTarget(RateListKind kind, int col, int row) {
    if (kind == RateListKind::Official) {
        if (col == 9 || col == 12)
            return {1, row + 1};
    } else {
        if (col == 9)
            return {11, row};
        if (col == 11 || col == 15)
            return {1, row + 1};
    }
    return {col + 1, row};
}

class EnterKeys : public QObject {
public:
    EnterKeys(QObject *parent, GridModel &list, RateListKind kind) : QObject(parent), m_list(list), m_kind(kind) {}
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        const auto [col, row] = EnterTarget(m_kind, m_list.ActiveCol(), m_list.ActiveRow());
        if (col <= m_list.MaxCols() && row <= m_list.MaxRows())
            m_list.SetActiveCell(col, row);
        return true;
    }

private:
    GridModel &m_list;
    RateListKind m_kind;
};

} // namespace

SI_OPT_009::SI_OPT_009(QWidget *parent) : QWidget(parent) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("地価公示・基準地補正率一覧表(主税局仕様)"));
    for (RateListKind kind : {RateListKind::Official, RateListKind::Benchmark}) {
        m_lists[int(kind)] = new GridModel(this);
        SetUpRateList(*m_lists[int(kind)], kind);
    }
    build();
    m_pickList = new frmListBox(this);
    m_pickList->hide();
    connect(m_pickList, &frmListBox::ListEnter, this,
            [this](const QString &line) { RunGuarded([&] { pr_fmListBox_ListEnter(line); }); });
    DisableSpinButtons(this);
    move(0, 0);
    setWindowState(windowState() | Qt::WindowMaximized);
    RegisterLoadedForm(this, kFormName);
}

SI_OPT_009::~SI_OPT_009() = default;

void SI_OPT_009::build() {
    auto *top = new QVBoxLayout(this);
    SSActiveToolBars1 = new QToolBar(this);
    SSActiveToolBars1->setObjectName(QStringLiteral("SSActiveToolBars1"));
    AddTools(SSActiveToolBars1, this, kTools, [this](const QString &id) { RunGuarded([&] { RunTool(id); }); });
    top->addWidget(SSActiveToolBars1);
    top->addWidget(buildTitlePanel());

    auto *tabs = new QHBoxLayout;
    const char16_t *const captions[] = {u"地 価 公 示", u"基 準 地"};
    for (int i = 0; i < 2; ++i) {
        Tab[i] = new QPushButton(QString::fromUtf16(captions[i]), this);
        Tab[i]->setObjectName(QStringLiteral("Tab_%1").arg(i));
        connect(Tab[i], &QPushButton::clicked, this, [this, i] { SelectTab(i); });
        tabs->addWidget(Tab[i]);
    }
    tabs->addStretch();
    top->addLayout(tabs);
    Panels = new QStackedWidget(this);
    Panels->setObjectName(QStringLiteral("Panels"));
    Panels->addWidget(buildPanel(RateListKind::Official));
    Panels->addWidget(buildPanel(RateListKind::Benchmark));
    top->addWidget(Panels, 1);
}

QWidget *SI_OPT_009::buildTitlePanel() {
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("SSTitlePanel"));
    auto *v = new QVBoxLayout(panel);
    auto *heading = new QLabel(QStringLiteral("② 地価公示・基準地補正率一覧表"), panel);
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 4);
    heading->setFont(bold);
    v->addWidget(heading);

    auto *inputs = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        ImText1[i] = new QLineEdit(panel);
        ImText1[i]->setObjectName(QStringLiteral("ImText1_%1").arg(i));
    }
    ImNumber1_0 = new QLineEdit(panel);
    ImNumber1_0->setObjectName(QStringLiteral("ImNumber1_0"));
    ImText1[0]->setMaximumWidth(80);
    ImText1[1]->setMaximumWidth(70);
    ImNumber1_0->setMaximumWidth(50);
    inputs->addWidget(new QLabel(QStringLiteral("東京都評価員コード："), panel));
    inputs->addWidget(ImText1[0]);
    inputs->addWidget(new QLabel(QStringLiteral("評価員名"), panel));
    inputs->addWidget(ImText1[2]);
    inputs->addWidget(new QLabel(QStringLiteral("価格時点:"), panel));
    LblPriceDate = new QLabel(panel);
    LblPriceDate->setObjectName(QStringLiteral("LblPriceDate"));
    LblPriceDate->setMinimumWidth(140);
    inputs->addWidget(LblPriceDate);
    inputs->addWidget(ImText1[1]);
    inputs->addWidget(ImNumber1_0);
    inputs->addStretch();
    v->addLayout(inputs);

    auto *checks = new QGridLayout; // two by two: one row of four does not fit the window
    const char16_t *const checkCaptions[] = {u"評価員名は印刷時に手書きする", u"公・基準地番号は「0-000」で印刷をする",
                                             u"頁番号はつけない"};
    for (int i = 0; i < 3; ++i) {
        Check1[i] = new QCheckBox(QString::fromUtf16(checkCaptions[i]), panel);
        Check1[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        checks->addWidget(Check1[i], i / 2, i % 2);
    }
    Check12 = new QCheckBox(QStringLiteral("両面印刷する(両面印刷可能なﾌﾟﾘﾝﾀに限る)"), panel);
    Check12->setObjectName(QStringLiteral("Check12"));
    connect(Check12, &QCheckBox::toggled, this, [this] { colourOptions(); });
    checks->addWidget(Check12, 1, 1);
    checks->setColumnStretch(2, 1);
    v->addLayout(checks);
    for (const char *note : kTitleNotes) {
        auto *label = new QLabel(QString::fromUtf8(note), panel);
        label->setWordWrap(true);
        v->addWidget(label);
    }
    return panel;
}

QWidget *SI_OPT_009::buildPanel(RateListKind kind) {
    const int k = int(kind);
    const PanelTexts &texts = kPanels[k];
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel_%1").arg(k));
    auto *v = new QVBoxLayout(panel);
    auto *bar = new QHBoxLayout;
    CmdImport[k] = new QPushButton(QString::fromUtf8(texts.import), panel);
    CmdImport[k]->setObjectName(QStringLiteral("CmdImport_%1").arg(k));
    connect(CmdImport[k], &QPushButton::clicked, this, [this, kind] { RunGuarded([&] { Import(kind); }); });
    CmdInsert[k] = new QPushButton(QStringLiteral("行挿入"), panel);
    CmdInsert[k]->setObjectName(QStringLiteral("CmdInsert_%1").arg(k));
    connect(CmdInsert[k], &QPushButton::clicked, this, [this, kind] { InsertRow(kind); });
    CmdDelete[k] = new QPushButton(QStringLiteral("行削除"), panel);
    CmdDelete[k]->setObjectName(QStringLiteral("CmdDelete_%1").arg(k));
    connect(CmdDelete[k], &QPushButton::clicked, this, [this, kind] { DeleteRow(kind); });
    bar->addWidget(CmdImport[k]);
    bar->addWidget(CmdInsert[k]);
    bar->addWidget(CmdDelete[k]);

    auto *frame = new QGroupBox(QStringLiteral("印刷タイトル"), panel);
    auto *options = new QVBoxLayout(frame);
    auto &group = kind == RateListKind::Official ? Option1 : Option2;
    for (int i = 0; i < 2; ++i) {
        group[i] = new QRadioButton(QString::fromUtf8(texts.options[i]), frame);
        group[i]->setObjectName(
            QStringLiteral("%1_%2").arg(k == 0 ? QStringLiteral("Option1") : QStringLiteral("Option2")).arg(i));
        connect(group[i], &QRadioButton::toggled, this, [this] { colourOptions(); });
        options->addWidget(group[i]);
    }
    bar->addWidget(frame);
    const char16_t *const printCaptions[] = {u"印刷開始", u"プレビュー", u"PDF出力"};
    const char16_t *const printTools[] = {u"ID_印刷", u"ID_プレビュー", u"ID_PDF出力"};
    for (int i = 0; i < 3; ++i) {
        auto *b = new QPushButton(QString::fromUtf16(printCaptions[i]), panel);
        b->setObjectName(QStringLiteral("CmdPrint_%1_%2").arg(k).arg(i));
        const QString tool = QString::fromUtf16(printTools[i]);
        connect(b, &QPushButton::clicked, this, [this, kind, tool] { RunGuarded([&] { Print(kind, tool); }); });
        bar->addWidget(b);
    }
    auto *notes = new QGroupBox(QStringLiteral("注意！"), panel);
    auto *noteLines = new QVBoxLayout(notes);
    for (const char *note : texts.notes)
        noteLines->addWidget(new QLabel(QString::fromUtf8(note), notes));
    bar->addStretch();
    v->addLayout(bar);
    v->addWidget(notes);

    GridModel &list = *m_lists[k];
    vaSpread[k] = new SpreadWidget(panel, &list);
    vaSpread[k]->setObjectName(QStringLiteral("vaSpread_%1").arg(k));
    vaSpread[k]->installEventFilter(new EnterKeys(vaSpread[k], list, kind));
    KeepInputMethodOffWithin(vaSpread[k]);
    v->addWidget(vaSpread[k], 1);
    connect(&list, &GridModel::Change, this,
            [this, kind](int, int row) { RunGuarded([&] { RecalcRateRow(this->list(kind), kind, row); }); });
    connect(&list, &GridModel::ButtonClicked, this, [this, kind](int col, int row, int) {
        if (col == RateListLayoutOf(kind).button)
            RunGuarded([&] { OpenBreakdown(kind, row); });
    });
    // The cell the user or the program moves to.
    connect(&list, &GridModel::LeaveCell, this, [this, kind](int, int, int col, int row, bool *cancel) {
        if (!*cancel)
            RunGuarded([&] { ShowPointList(kind, col, row); });
    });
    return panel;
}

void SI_OPT_009::Disp() {
    show();
    SelectTab(0);
    EnsureRateListDb();
    LoadRateListSettings(m_loaded);
    applySettings(m_loaded);
    SI_OPT_9_LOAD(list(RateListKind::Official), list(RateListKind::Benchmark));
}

void SI_OPT_009::applySettings(const RateListSettings &s) {
    ImText1[0]->setText(s.appraiserNo);
    ImText1[1]->setText(s.era);
    ImText1[2]->setText(s.appraiserName);
    ImNumber1_0->setText(s.year == 0 ? QString() : VbFormat(s.year, QStringLiteral("#")));
    LblPriceDate->setText(s.priceDate);
    for (int i = 0; i < 3; ++i)
        Check1[i]->setChecked(s.check1[i]);
    Check12->setChecked(s.duplex);
    Option1[s.option1 == 0 ? 0 : 1]->setChecked(true);
    Option2[s.option2 == 0 ? 0 : 1]->setChecked(true);
    colourOptions();
}

RateListSettings SI_OPT_009::settings() const {
    RateListSettings s = m_loaded;
    s.appraiserNo = ImText1[0]->text();
    s.era = ImText1[1]->text();
    s.appraiserName = ImText1[2]->text();
    s.year = Val(ImNumber1_0->text());
    for (int i = 0; i < 3; ++i)
        s.check1[i] = Check1[i]->isChecked();
    s.duplex = Check12->isChecked();
    s.option1 = Option1[0]->isChecked() ? 0 : 1;
    s.option2 = Option2[0]->isChecked() ? 0 : 1;
    return s;
}

void SI_OPT_009::colourOptions() {
    for (auto *group : {&Option1, &Option2})
        for (QRadioButton *b : *group)
            if (b)
                b->setStyleSheet(b->isChecked() ? QStringLiteral("color: white; background: #C00000;")
                                                : QStringLiteral("color: black; background: #F3F3F3;"));
    if (Check12)
        Check12->setStyleSheet(Check12->isChecked() ? QStringLiteral("color: white; background: #C00000;")
                                                    : QStringLiteral("color: navy;"));
}

void SI_OPT_009::SelectTab(int index) {
    HidePointList();
    m_tab = index == 1 ? 1 : 0;
    for (int i = 0; i < 2; ++i)
        Tab[i]->setStyleSheet(i == m_tab ? QStringLiteral("background: #EFB516; color: #402000; font-weight: bold;")
                                         : QStringLiteral("background: #E0E0E0; color: black; font-weight: normal;"));
    Panels->setCurrentIndex(m_tab);
}

void SI_OPT_009::RunTool(const QString &id) {
    if (id == u"ID_戻る") {
        close();
        return;
    }
    if (ListPrinterTool(this, id, kFormName))
        return;
    GridModel &l = list(visibleKind());
    if (id == u"ID_全ON" || id == u"ID_全OFF")
        MarkAllRateRows(l, id == u"ID_全ON");
    else if (id == u"ID_補正の有るものだけON")
        MarkCorrectedRateRows(l, visibleKind());
}

void SI_OPT_009::Import(RateListKind kind) {
    ImportRateList(list(kind), kind);
}

void SI_OPT_009::InsertRow(RateListKind kind) {
    GridModel &l = list(kind);
    const int row = l.ActiveRow();
    if (row < 1 || row > kRateListRows)
        return;
    if (MsgBox(VbFormat(row, QStringLiteral("###")) + QStringLiteral("行目に行を挿入しても良いですか？"),
               vbOKCancel | vbQuestion) == vbOK)
        InsertRateRow(l, row);
}

void SI_OPT_009::DeleteRow(RateListKind kind) {
    GridModel &l = list(kind);
    const int row = l.ActiveRow();
    if (row < 1 || row > kRateListRows)
        return;
    if (MsgBox(VbFormat(row, QStringLiteral("###")) + QStringLiteral("行目を削除しても良いですか？"),
               vbOKCancel | vbQuestion) == vbOK)
        DeleteRateRow(l, row);
}

void SI_OPT_009::Print(RateListKind kind, const QString &toolId) {
    HidePointList();
    const RateListSettings s = settings();
    const int wanted = toolId == u"ID_印刷" ? kPrintPrinter : toolId == u"ID_プレビュー" ? kPrintPreview : kPrintPdf;
    if (!ConfirmRateListPrint(list(kind), kind, s, wanted))
        return;
    const int mode = ListOutputMode(this, toolId);
    if (mode < 0)
        return;
    Opt09_CorrectionRateList(list(kind), kind, mode, s);
}

void SI_OPT_009::OpenBreakdown(RateListKind kind, int row) {
    if (row < 1 || row > kRateListRows)
        return;
    const RateListLayout &l = RateListLayoutOf(kind);
    GridModel &g = list(kind);
    {
        SI_OPT_009_1 dialog(this);
        dialog.Disp(g, row, l.firstCondition, l.lastCondition(), l.firstFactor);
    }
    // Also after キャンセル the row takes its stored total again.
    g.SetText(l.standardized, row, g.GetText(l.total(), row));
    RecalcRateRow(g, kind, row);
}

void SI_OPT_009::ShowPointList(RateListKind kind, int col, int row) {
    // Closed, the screen waits for its deletion without its list: a cell move still queued does nothing.
    if (!m_pickList || col < 1 || row < 1)
        return;
    HidePointList();
    if (col != kRateListPointText || row > kRateListRows)
        return;
    QStringList numbers;
    QString caption;
    if (!RateListPointNumbers(kind, numbers, caption))
        return;
    m_pickListKind = int(kind);
    m_pickList->Clear(caption);
    m_pickList->SetListColors(qRgb(0x00, 0x80, 0x80), qRgb(0xFF, 0xFF, 0xFF));
    for (const QString &n : numbers)
        m_pickList->AddItem(n);
    m_pickList->SetPos(vaSpread[int(kind)], true, col, row, 1000, 2000, false);
    m_pickList->ShowForm(false);
}

void SI_OPT_009::pr_fmListBox_ListEnter(const QString &text) {
    if (m_pickListKind < 0 || text.isEmpty())
        return;
    GridModel &l = *m_lists[m_pickListKind];
    l.SetText(l.ActiveCol(), l.ActiveRow(), text.trimmed());
}

void SI_OPT_009::HidePointList() {
    m_pickListKind = -1;
    if (m_pickList) {
        m_pickList->SetCaption(QString());
        m_pickList->hide();
    }
}

void SI_OPT_009::closeEvent(QCloseEvent *event) {
    HidePointList();
    RunGuarded([&] { SaveRateListSettings(settings()); });
    // A save that fails stores nothing of either list: the screen stays open with what was typed, unless the
    // user chooses to leave without it (a file that cannot be written would keep them here).
    QString failure;
    try {
        SI_OPT_9_SAVE(list(RateListKind::Official), list(RateListKind::Benchmark));
    } catch (const RateListRowError &e) {
        failure = e.Message();
    } catch (const DbError &e) {
        failure = QStringLiteral("保存できませんでした。\r\n") + e.description;
    }
    if (!failure.isEmpty() &&
        MsgBox(failure + QStringLiteral("\r\n\r\n保存せずに閉じますか？"), vbYesNo | vbExclamation | vbDefaultButton2) !=
            vbYes) {
        event->ignore();
        return;
    }
    if (m_pickList) {
        UnloadFormSafe(m_pickList);
        m_pickList = nullptr;
    }
    UnloadClosingForm(this, event);
    RunReturnToMenu(kFormName);
}

void RegisterSI_OPT_009() {
    RegisterFormFactory(SI_OPT_009::kFormName, [] { return new SI_OPT_009; });
}

} // namespace doza
