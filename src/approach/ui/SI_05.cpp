#include "approach/ui/SI_05.h"
#include "approach/ui/MethodScreen.h"
#include "approach/ui/SI_05_Internal.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/AppContext.h"
#include "shell/MenuDispatch.h"
#include "shell/ScreenSwitcher.h"
#include "approach/ApproachScreen.h"
#include "approach/CaseColumns.h"
#include "approach/CorrectionGrid.h"
#include "approach/SalesComparison.h"
#include "approach/SalesScreenTables.h"
#include "cases/select/CaseSelection.h"
#include "cases/select/ui/KAN_JireiSelect.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/EraDate.h"
#include "common/EraMaster.h"
#include "common/ErrorBox.h"
#include "common/IniFiles.h"
#include "common/RecordHelpers.h"
#include "common/ReportingErrors.h"
#include "common/TextBytes.h"
#include "common/TitleInfo.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "controls/Twips.h"
#include "grid/GridModel.h"
#include "grid/ui/Clipboard.h"
#include "settings/ui/frmListBox.h"
#include "lots/LotKey.h"
#include "lots/LotNavigation.h"
#include "lots/RegisterEntryRules.h"
#include "platform/cursor/Hourglass.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "settings/CodeMasters.h"
#include "settings/SettingsLoader.h"
#include "common/SettingsRecord.h"
#include "settings/ui/SI_SET_1.h"
#include "storage/MemoPriceDbs.h"

namespace doza {

using namespace si05;

namespace {

constexpr int kLocationMaster = 3;
constexpr int kEraMaster = 1;
// Full-width characters of a case's 所在 its box shows whole.
constexpr int kLocationChars = 12;

// The screens the tools open: a tool whose screen is not part of the program stays disabled.
const std::vector<ApproachFrame::Tool> kTools = {
    {"ID_前の宅地", "前の宅地", "", ""},
    {"ID_次の宅地", "次の宅地", "", ""},
    {"ID_印刷", "印刷", "", "SI_prn_01"},
    {"ID_様式２印刷", "様式２印刷", "", "SI_prn_01"},
    {"ID_戻る", "戻る", "", ""},
    {"ID_画面クリア", "画面クリア", "編集(&E)", ""},
    {"ID_データ複写", "データ複写", "編集(&E)", "SI_DAT_COPY"},
    {"ID_全ON", "全ON", "編集(&E)", ""},
    {"ID_全OFF", "全OFF", "編集(&E)", ""},
    {"ID_印欄一括画面クリア", "事例選択クリア", "編集(&E)", ""},
    {"ID_設定事項", "設定事項(&O)...", "編集(&E)", "SI_SET_1"},
    {"ID_コピー", "ｺﾋﾟｰ(&C)", "編集(&E)", ""},
    {"ID_貼り付け", "貼り付け(&P)", "編集(&E)", ""},
    {"ID_行挿入", "行挿入", "編集(&E)", ""},
    {"ID_行削除", "行削除", "編集(&E)", ""},
    {"ID_事例を採用", "事例を採用", "編集(&E)", ""},
    {"ID_左最大表示", "左最大表示", "表示(&H)", ""},
    {"ID_標準表示", "標準表示", "表示(&H)", ""},
    {"ID_右最大表示", "右最大表示", "表示(&H)", ""},
    {"ID_ａ事例価格", "ａ事例価格", "価格記号(&K)", ""},
    {"ID_ｂ事例価格", "ｂ事例価格", "価格記号(&K)", ""},
    {"ID_ｃ事例価格", "ｃ事例価格", "価格記号(&K)", ""},
    {"ID_ｄ事例価格", "ｄ事例価格", "価格記号(&K)", ""},
    {"ID_平均値", "平均値", "価格記号(&K)", ""},
    {"ID_比準価格", "比準価格", "価格記号(&K)", ""},
    {"ID_円／㎡", "円／㎡", "価格記号(&K)", ""},
    {"ID_地域格差補正", "地域格差補正", "", "SI_HOSEI"},
    {"ID_メモ価格取込", "メモ価格の「標準価格」を取込", "", ""},
    {"ID_採用事例検索", "採用事例検索", "", "SI_OPT_007"},
    {"ID_事例入替", "事例入替", "", ""},
    {"ID_採用事例地図", "地図表示", "", "-"},
};

// The SSCommand2 buttons: caption and tooltip.
struct Button {
    int index;
    const char *caption;
    const char *tip;
};
constexpr Button kButtons[] = {
    {0, "呼出", "事例を呼び出します。"},
    {1, "ｸﾘｱ", "ａ事例をクリアします。"},
    {2, "ｸﾘｱ", "ｂ事例をクリアします。"},
    {3, "ｸﾘｱ", "ｃ事例をクリアします。"},
    {12, "ｸﾘｱ", "予備1事例をクリアします。"},
    {14, "ｸﾘｱ", "予備2事例をクリアします。"},
    {7, "ﾏｽﾀ", "ａ事例のマスタを表示します。"},
    {8, "ﾏｽﾀ", "ｂ事例のマスタを表示します。"},
    {9, "ﾏｽﾀ", "ｃ事例のマスタを表示します。"},
    {13, "ﾏｽﾀ", "予備1事例のマスタを表示します。"},
    {15, "ﾏｽﾀ", "予備2事例のマスタを表示します。"},
    {4, "マスタ", "文章マスタを表示します。"},
    {5, "地域格差補正", "※地域格差を一覧表で入力します。"},
    {6, "クリア", "文章をクリアします。"},
    {10, "ｲﾒｰｼﾞ", "文章の印刷イメージを表示します。"},
    {11, "採用事例検索", "※検索したい事例がどの標準地で採用しているかを検索します。"},
    {16, "事例入替", "※abc予備1・2の事例を入れ替えます。"},
};

const char *const kSlotNames[kSalesSlots] = {"ａ", "ｂ", "ｃ", "予備1", "予備2"};

} // namespace

SI_05::SI_05(QWidget *parent) : ApproachFrame(kFormName, QStringLiteral("取引事例比較法"), parent) {
    buildFrame(kTools, {QStringLiteral("１．算　　　定"), QStringLiteral("２.理由の要旨")});
    for (const char *id : {"ID_行挿入", "ID_行削除", "ID_事例を採用"})
        tool(QString::fromUtf8(id))->setVisible(false);
    tool(QStringLiteral("ID_採用事例地図"))->setEnabled(false);
    if (QMenu *m = menu(QStringLiteral("価格記号(&K)")))
        m->menuAction()->setVisible(false);

    m_look.groupedLabels = m_look.colouredLabels = true;
    buildInputs();
    buildReason();
    startBinding();
    connect(m_pickList, &frmListBox::ListEnter, this, &SI_05::pr_fmListBox_ListEnter);
    RegisterLoadedForm(this, kFormName);
}

SI_05::~SI_05() {
    if (approachContext().goSi05 == &screen())
        approachContext().goSi05 = nullptr;
    delete m_select;
}

// --- building ---

void SI_05::buildInputs() {
    ImText1.assign(17, nullptr);
    ImNumber1.assign(79, nullptr);
    ImNumber2.assign(6, nullptr);
    Check1.assign(10, nullptr);
    Chk.assign(20, nullptr);
    QWidget *panel = SSPanelTab[0];
    auto *outer = new QVBoxLayout(panel);

    // The lot key boxes of the title strip: shown, never typed.
    auto *keyRow = new QHBoxLayout;
    keyRow->addWidget(new QLabel(QStringLiteral("標準宅地番号"), panel));
    auto *lotNo = new QLineEdit(panel);
    lotNo->setObjectName(QStringLiteral("ImText1_0"));
    lotNo->setReadOnly(true);
    ImText1[0] = lotNo;
    bindWidget({kText, 0}, lotNo);
    keyRow->addWidget(lotNo);
    for (int i : {0, 1}) {
        ImNumber1[size_t(i)] = numberBox(panel, kNumber, i);
        ImNumber1[size_t(i)]->setReadOnly(true);
        keyRow->addWidget(ImNumber1[size_t(i)]);
    }
    keyRow->addStretch(1);
    outer->addLayout(keyRow);

    // Each slot takes two lines, so that the slots fit the width of the screen: its case (key, location, area,
    // date) above and its prices and corrections below, each line under its own heading row.
    auto *grid = new QGridLayout;
    // Twenty columns side by side: a little less room between them keeps the slots within the screen's width.
    grid->setHorizontalSpacing(4);
    const char *caseHeads[] = {"", "", "", "管理", "番号", "所在№", "所在", "", "", "地番", "地積", "和暦№", "和暦",
                               "年", "月"};
    const char *priceHeads[] = {"", "", "", "取引価格", "事情補正", "時点修正", "建付減価", "建付印", "標準補正",
                                "推定価格", "地域格差", "地域印", "補正後価格", "目標格差", "重視・関連", "比較",
                                "参考等", "比較(4)", "比\n率"};
    for (int c = 0; c < int(std::size(caseHeads)); ++c)
        if (*caseHeads[c])
            grid->addWidget(new QLabel(QString::fromUtf8(caseHeads[c]), panel), 0, c);
    for (int c = 0; c < int(std::size(priceHeads)); ++c)
        if (*priceHeads[c])
            grid->addWidget(new QLabel(QString::fromUtf8(priceHeads[c]), panel), 1, c);
    constexpr int kLocationSpan = 3;
    for (int s = 1; s <= kSalesSlots; ++s) {
        const SalesSlotControls &c = SalesSlot(s);
        const int row = 2 * s; // the case line; the price line follows
        auto *name = new QLabel(QString::fromUtf8(kSlotNames[s - 1]), panel);
        const int labelIndex = s == 4 ? 84 : 80 + s;
        name->setObjectName(QStringLiteral("Label1_%1").arg(labelIndex));
        Label1[labelIndex] = name;
        grid->addWidget(name, row, 0);
        int col = 1;
        for (int button : {c.clearButton, c.masterButton}) {
            auto *b = ApproachFrame::button(panel, QStringLiteral("SSCommand2"), button);
            // A small button beside the slot's name; its tooltip says what it does.
            if (b->text().isEmpty())
                b->setFixedWidth(TwipsToPixels(420));
            SSCommand2[button] = b;
            connect(b, &QPushButton::clicked, this, [this, button] { SSCommand2Click(button); });
            grid->addWidget(b, row, col++);
        }
        int line = row;
        auto text = [&](int index, int span = 1) {
            ImText1[size_t(index)] = textBox(panel, index);
            grid->addWidget(ImText1[size_t(index)], line, col, 1, span);
            col += span;
        };
        auto number = [&](int index) {
            ImNumber1[size_t(index)] = numberBox(panel, kNumber, index);
            grid->addWidget(ImNumber1[size_t(index)], line, col++);
        };
        text(c.kanri);
        number(c.number);
        number(c.locationNo);
        text(c.location, kLocationSpan);
        // The location and lot number of a case fit their column.
        QLineEdit *location = ImText1[size_t(c.location)];
        location->setMinimumWidth(location->fontMetrics().horizontalAdvance(QString(kLocationChars, QChar(0x4E2D))) +
                                  2 * location->fontMetrics().averageCharWidth());
        grid->addWidget(display(panel, QStringLiteral("LabelChiban"), c.chiban), line, col++);
        number(c.area);
        number(c.eraNo);
        text(c.era);
        for (int i : {c.year, c.month})
            number(i);
        // The price-year warning takes the room left on the case line, on two lines if need be, rather than
        // widening the slots past the screen.
        QLabel *warning = display(panel, QStringLiteral("MsgWareki"), s);
        warning->setWordWrap(true);
        warning->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        grid->addWidget(warning, line, col, 1, -1);

        line = row + 1;
        col = 3;
        for (int i : {c.price, c.circumstance, c.time, c.building})
            number(i);
        auto mark = [&](int index) {
            Check1[size_t(index)] = check(panel, QStringLiteral("Check1"), index, QStringLiteral("-"));
            connect(Check1[size_t(index)], &QCheckBox::clicked, this, [this, index] { Check1Click(index); });
            grid->addWidget(Check1[size_t(index)], line, col++);
        };
        mark(c.buildingMark);
        for (int i : {c.standard, c.estimated, c.areaDiff})
            number(i);
        mark(c.areaMark);
        number(c.corrected);
        ImNumber2[size_t(c.target)] = numberBox(panel, kTarget, c.target);
        grid->addWidget(ImNumber2[size_t(c.target)], line, col++);
        for (int g = 0; g < 4; ++g) {
            const int index = 5 * g + (s - 1);
            Chk[size_t(index)] = check(panel, QStringLiteral("Chk"), index, QString());
            connect(Chk[size_t(index)], &QCheckBox::clicked, this, [this, index] { ChkClick(index); });
            grid->addWidget(Chk[size_t(index)], line, col++);
        }
        // The slot's corrected price as a ratio of the comparison price, under its heading.
        QLabel *ratio = display(panel, QStringLiteral("ImNumber3"), s);
        ratio->setProperty("numberFormat", QStringLiteral("0.00"));
        grid->addWidget(ratio, line, col++);
    }
    grid->setColumnStretch(int(std::size(priceHeads)) + 1, 1);
    outer->addLayout(grid);

    // Averages, weights, prices.
    auto *bottom = new QGridLayout;
    int col = 0;
    auto labelled = [&](const QString &caption, QWidget *w, int row) {
        bottom->addWidget(new QLabel(caption, panel), row, col);
        bottom->addWidget(w, row + 1, col);
        ++col;
    };
    ImNumber1[44] = numberBox(panel, kNumber, 44);
    labelled(QStringLiteral("平均価格"), ImNumber1[44], 0);
    // The group averages Lbl(0), (3), (4), (5) and the corrected prices of the spare slots Lbl(1), (2).
    const char *averages[] = {"重視・関連平均", "予備1補正後", "予備2補正後", "比較平均", "参考等平均", "比較(4)平均"};
    for (int i = 0; i < 6; ++i)
        labelled(QString::fromUtf8(averages[i]), display(panel, QStringLiteral("Lbl"), i), 0);
    const char *weights[] = {"重視加重割合", "関連加重割合", "参考加重割合", "比較加重割合", "加重平均価格"};
    for (int i = 74; i <= 78; ++i) {
        ImNumber1[size_t(i)] = numberBox(panel, kNumber, i);
        labelled(QString::fromUtf8(weights[i - 74]), ImNumber1[size_t(i)], 0);
    }
    col = 0;
    ImNumber2[0] = numberBox(panel, kTarget, 0);
    labelled(QStringLiteral("目標価格"), ImNumber2[0], 2);
    ImNumber1[45] = numberBox(panel, kNumber, 45);
    labelled(QStringLiteral("比準価格"), ImNumber1[45], 2);
    // The prices the calculation shows beside the slots and the weighted prices.
    const char *shown[] = {"ａ補正後", "ｂ補正後", "ｃ補正後", "平均", "比準"};
    for (int i = 0; i <= 4; ++i)
        labelled(QString::fromUtf8(shown[i]), display(panel, QStringLiteral("Label3"), i), 2);
    for (int i = 0; i <= 2; ++i)
        labelled(QStringLiteral("加重%1").arg(i + 1), display(panel, QStringLiteral("Lbl2"), i), 2);
    outer->addLayout(bottom);
    outer->addWidget(display(panel, QStringLiteral("DouleClickPanel"), 0));
    outer->addWidget(display(panel, QStringLiteral("MsgPanel"), 1));
    Label2[3] = new QLabel(QStringLiteral("abc事例の平均値"), panel);
    Label2[3]->setObjectName(QStringLiteral("Label2_3"));
    Label2[10] = new QLabel(QStringLiteral("予備1"), panel);
    Label2[10]->setObjectName(QStringLiteral("Label2_10"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Label2[3]);
    buttons->addWidget(Label2[10]);
    Check2 = check(panel, QStringLiteral("Check2"), 0, QStringLiteral("●入力済印"));
    Check2->installEventFilter(this);
    buttons->addWidget(Check2);
    for (int index : {0, 5, 11, 16}) {
        auto *b = button(panel, QStringLiteral("SSCommand2"), index);
        SSCommand2[index] = b;
        connect(b, &QPushButton::clicked, this, [this, index] { SSCommand2Click(index); });
        buttons->addWidget(b);
    }
    MapButton = new QPushButton(QStringLiteral("採用事例地図"), panel);
    MapButton->setObjectName(QStringLiteral("MapButton"));
    MapButton->setEnabled(false);
    connect(MapButton, &QPushButton::clicked, this, [this] { DoToolCommand(QStringLiteral("ID_採用事例地図")); });
    buttons->addWidget(MapButton);
    addLotMoveButtons(panel, buttons);
    buttons->addStretch(1);
    outer->addLayout(buttons);
}

void SI_05::buildReason() {
    QWidget *panel = SSPanelTab[1];
    auto *layout = new QGridLayout(panel);
    Reason = reasonBox(panel, 10);
    Reason->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Reason, &QPlainTextEdit::textChanged, this, [this] { ReasonChanged(); });
    connect(Reason, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        if (QMenu *m = menu(QStringLiteral("価格記号(&K)")))
            m->popup(Reason->mapToGlobal(pos));
    });
    // The limits note stands 100 twips under the box; a size warning reads beside it.
    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    column->addWidget(Reason);
    column->addSpacing(TwipsToPixels(100));
    auto *limits = new QHBoxLayout;
    LabelMoji = new QLabel(panel);
    LabelMoji->setObjectName(QStringLiteral("LabelMoji_0"));
    limits->addWidget(LabelMoji);
    MsgPanel0 = new QLabel(panel);
    MsgPanel0->setObjectName(QStringLiteral("MsgPanel_0"));
    MsgPanel0->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    MsgPanel0->setVisible(false);
    limits->addWidget(MsgPanel0);
    column->addLayout(limits);
    column->addStretch(1);
    layout->addLayout(column, 0, 0, 5, 1);
    auto *side = new QVBoxLayout;
    side->addWidget(addFontCheck(panel));
    for (int index : {4, 6, 10}) {
        auto *b = button(panel, QStringLiteral("SSCommand2"), index);
        SSCommand2[index] = b;
        connect(b, &QPushButton::clicked, this, [this, index] { SSCommand2Click(index); });
        side->addWidget(b);
    }
    auto *legend = new QLabel(QStringLiteral("価格記号\nａ事例価格→＄Ａ\nｂ事例価格→＄Ｂ\nｃ事例価格→＄Ｃ\n"
                                             "d事例価格→＄予備１\n平均値→＄Ｄ\n比準価格→＄J"),
                              panel);
    legend->setObjectName(QStringLiteral("Frame1"));
    side->addWidget(legend);
    side->addStretch(1);
    layout->addLayout(side, 0, 1, 5, 1);
    for (const Button &b : kButtons) {
        QPushButton *w = SSCommand2[b.index];
        w->setText(QString::fromUtf8(b.caption));
        w->setToolTip(QString::fromUtf8(b.tip));
    }
    // Tools and buttons whose screens are not part of the program stay disabled.
    const std::pair<int, const char *> unavailable[] = {
        {4, "SI_BUN2"}, {5, "SI_HOSEI"}, {10, "SI_Bun_Prev"}, {11, "SI_OPT_007"}};
    for (const auto &[index, name] : unavailable)
        if (QString::fromUtf8(name) == u"-" || !ScreenAvailable(QString::fromUtf8(name)))
            screen().controls.setEnabled({QStringLiteral("SSCommand2"), index}, false);
}

// --- record and widgets ---

void SI_05::syncFromRecord() {
    syncBoundWidgets();
    const CardBuffer &c = screen().controls;
    Label_OyakoBun->setVisible(c.visible({QStringLiteral("Label_OyakoBun"), 0}));
    Label_OyakoBun->setText(c.text(QStringLiteral("Label_OyakoBun"), 0));
}

bool SI_05::loadRecord() {
    screen().TakeKeyFromBoxes();
    bool ok = Load_SI_05(screen());
    rememberSlotKeys();
    // The fetch of an empty slot unlocks its inputs: a child lot reloaded in place locks them again.
    if (shownRowIsChildLot())
        SetCaseEntryEnabled(false);
    const LotKey key = screen().KeyFromBoxes();
    m_lotUnread = !ok && !key.IsEmpty();
    ignoringErrors([&] {
        const ParentChildTab tab = ShowParentChildTab(kFormName, key.lotNo, key.lotNo1, key.lotNo2);
        if (!tab.leaveAlone) {
            MenuTab[5]->setVisible(tab.visible);
            if (tab.visible)
                MenuTab[5]->setText(tab.caption);
        }
    });
    return ok;
}

bool SI_05::saveRecord() {
    return Save_SI_05(screen());
}

void SI_05::clearRecord(int keepKey) {
    Clear_SI_05(screen(), keepKey);
    rememberSlotKeys();
}

void SI_05::SetCaseEntryEnabled(bool enabled) {
    CardBuffer &c = screen().controls;
    for (const SalesLockItem &item : SalesCaseEntryControls())
        c.setEnabled({QString::fromUtf8(item.array), item.index}, enabled);
    // Tools and buttons whose screens are missing stay disabled whatever the lot.
    c.setEnabled({QStringLiteral("SSCommand2"), 16}, enabled);
    tool(QStringLiteral("ID_画面クリア"))->setEnabled(enabled);
    tool(QStringLiteral("ID_事例入替"))->setEnabled(enabled);
    const bool reason = enabled || gtSettings().GroupSkipSales == 1;
    for (const SalesLockItem &item : SalesReasonControls()) {
        const CardAddress a{QString::fromUtf8(item.array), item.index};
        c.setEnabled(a, reason && (a != CardAddress{QStringLiteral("SSCommand2"), 4} ||
                                   ScreenAvailable(QStringLiteral("SI_BUN2"))));
    }
    syncFromRecord();
}

void SI_05::relabelFourthCase() {
    const bool four = gtSettings().SalesFourCases == 1;
    Label1[84]->setText(four ? QStringLiteral("ｄ") : QStringLiteral("予備1"));
    Label2[10]->setText(four ? QStringLiteral("ｄ事例") : QStringLiteral("予備1"));
    SSCommand2[12]->setToolTip(four ? QStringLiteral("ｄ事例をクリアします。")
                                    : QStringLiteral("予備1事例をクリアします。"));
    SSCommand2[13]->setToolTip(four ? QStringLiteral("ｄ事例のマスタを表示します。")
                                    : QStringLiteral("予備1事例のマスタを表示します。"));
    Label2[3]->setText(four ? QStringLiteral("abcd事例の平均値") : QStringLiteral("abc事例の平均値"));
}

void SI_05::ApplySettingsToScreen() {
    const SettingsRecord &s = gtSettings();
    CardBuffer &c = screen().controls;
    const bool typed = s.SalesNoAreaList == 1 || s.SummaryStyleNo == 7;
    const bool hoseiAvailable = ScreenAvailable(QStringLiteral("SI_HOSEI"));
    c.setVisible({QStringLiteral("SSCommand2"), 5}, !typed);
    tool(QStringLiteral("ID_地域格差補正"))->setVisible(!typed);
    tool(QStringLiteral("ID_地域格差補正"))->setEnabled(!typed && hoseiAvailable);
    // From the correction screen the area differences are read-only: Enter still stops on them.
    for (int i : {14, 28, 42})
        c.setReadOnly({kNumber, i}, !typed);
    for (int i : {1, 3, 5, 7, 9})
        c.setEnabled({QStringLiteral("Check1"), i}, typed);
    for (int i : {14, 28, 42, 71, 59})
        c.setColour({kNumber, i}, typed ? QColor(0, 0, 0) : QColor(192, 0, 0), CardBuffer::ColourRole::Value);
    const bool group = s.GroupEvaluationInUse == 1;
    c.setVisible({QStringLiteral("Label_OyakoBun"), 0}, group);
    c.setText(QStringLiteral("Label_OyakoBun"), 0,
              s.GroupSkipSales == 1 ? QStringLiteral("親の文章を複写しない") : QStringLiteral("親の文章を複写する"));
    MenuTab[5]->setEnabled(s.SummaryStyleNo != 3);
    relabelFourthCase();
    syncFromRecord();
}

void SI_05::initDisplay() {
    showTitleAndFirstSection();
    restoreFontCheck();
}

void SI_05::afterOpen() {
    approachContext().gszT01Kanri1.clear();
    approachContext().gdT01Kanri2 = 0;
    approachContext().goSi05 = &screen();
    if (!m_select) {
        // The case selection dialog is kept loaded, hidden, while the screen is open.
        m_select = new KAN_JireiSelect;
    }
    const bool map = !appContext().gszMapSwitch.isEmpty() && ScreenAvailable(QStringLiteral("FrmMapDisp"));
    tool(QStringLiteral("ID_採用事例地図"))->setEnabled(map);
    MapButton->setEnabled(map);
}

void SI_05::unloadDialogs() {
    delete m_select;
    m_select = nullptr;
}

void SI_05::hidePickList() {
    ApproachFrame::hidePickList();
    m_listOwner = -1;
}

// --- opening ---

void SI_05::Disp(const QVariantList &args) {
    if (args.isEmpty()) {
        // Back from the case master: the lot this screen showed last.
        const QVariantMap &keys = ScreenKeys(kFormName);
        Disp(keys.value(QStringLiteral("標準宅地番号")).toString(),
             keys.value(QStringLiteral("標準宅地番号１")).toDouble(),
             keys.value(QStringLiteral("標準宅地番号２")).toDouble(), 0, 0);
        return;
    }
    Disp(args.value(0).toString(), args.value(1).toDouble(), args.value(2).toDouble(), args.value(3).toInt(),
         args.value(4).toInt());
}

// --- input ---

void SI_05::focusBox(bool number, int index) {
    QWidget *w = number ? static_cast<QWidget *>(ImNumber1[size_t(index)])
                        : (index == 10 ? static_cast<QWidget *>(Reason) : ImText1[size_t(index)]);
    if (!w || !w->isEnabled())
        return;
    SSScroll1->ensureWidgetVisible(w);
    w->setFocus(Qt::OtherFocusReason);
    m_focusedInput = w;
    if (number)
        NumberFocused(index);
    else
        TextFocused(index);
}

void SI_05::SI_SetFocus(const QString &control, int index, int) {
    const bool fromNumber = control == kNumber;
    if (!fromNumber && control != kText)
        return;
    const SalesFocus to = SalesEnterNext(fromNumber, index, fromNumber ? screen().number(index) : 0);
    if (to.kind == SalesFocus::None)
        return;
    focusBox(to.kind == SalesFocus::Number, to.index);
}

void SI_05::NumberEnter(int index) {
    for (int s = 1; s <= kSalesSlots; ++s)
        if (SalesSlot(s).number == index && !enterTypedCase(s))
            return;
    if (SalesEnterRecomputes(index))
        recompute();
    SI_SetFocus(kNumber, index, kEnterKey);
}

void SI_05::TargetEnter(int) {
    ignoringErrors([&] { MokuhyoKakusa_SI_05(screen()); });
    syncFromRecord();
}

void SI_05::NumberFocused(int index) {
    m_focusedInput = ImNumber1[size_t(index)];
    if (m_listOwner == index && m_pickList && m_pickList->isVisible())
        return;
    hidePickList();
    if (m_pickList)
        m_pickList->SetPos(ImNumber1[size_t(index)], false, 0, 0, 0, 0, false);
    const SalesCodeBox *box = SalesCodeBoxOf(index);
    // A case's era and location are the case master's: a box whose value or name is locked takes neither
    // today's era nor a pick (nor a name registered through it).
    if (box && (screen().controls.readOnly({kNumber, index}) || screen().controls.readOnly({kText, box->text})))
        box = nullptr;
    if (box && !box->location && SalesEraBoxTakesTodaysEra(screen(), index)) {
        // An era box without a name takes today's era, unless its slot is empty: name and code together, or
        // neither when the era master cannot be read (the error box tells).
        RunGuarded([&] {
            const QString era = Format_Wareki(TodayText(), QStringLiteral("GGG"));
            const double code = double(Mst001_CodeByName(era));
            screen().setText(box->text, era);
            screen().setNumber(index, code);
        });
    }
    m_registration = -1;
    if (!box || !m_pickList)
        return;
    m_listIsLocation = box->location;
    m_masterFile = box->location ? LotMasterPath(kLocationMaster) : LotCodePath(kEraMaster, 0);
    m_listOwner = index;
    // A missing master shows no list and no message; the box still takes typing.
    if (!FileExists(m_masterFile))
        return;
    // A master that cannot be read is told (once while it keeps failing); no list is shown for it.
    if (!m_listRead.run(
            [&] {
                if (box->location)
                    LotMaster_FillList(*m_pickList, m_masterFile);
                else
                    LotCode_FillList(*m_pickList, m_masterFile);
            },
            m_masterFile))
        return;
    m_pickList->SetListColors(box->location ? kChoiceListBackColor : kCodeListBackColor, m_pickList->ListTextColor());
    const int width = ImText1[size_t(box->text)] ? PixelsToTwips(ImText1[size_t(box->text)]->width()) : 0;
    m_pickList->ScreenWidth(this, width <= 3200 ? width + 800 : 3200);
    m_pickList->ScreenHeight(this, 5000);
    m_pickList->ShowForm(true);
}

void SI_05::TextFocused(int index) {
    m_focusedInput = index == 10 ? static_cast<QWidget *>(Reason) : ImText1[size_t(index)];
    hidePickList();
    if (m_pickList && m_focusedInput)
        m_pickList->SetPos(m_focusedInput, false, 0, 0, 0, 0, true);
    if (QMenu *m = menu(QStringLiteral("価格記号(&K)")))
        m->menuAction()->setVisible(index == 10);
}

void SI_05::TextLostFocus(int index) {
    if (m_registration >= 0) {
        const QString path = LotMasterPath(kLocationMaster);
        const double row = screen().number(m_registration);
        const QString text = index == 10 ? screen().text(10) : screen().text(index);
        reportingErrors([&] { LotMaster_AddItem(path, row, text); }, path);
        m_registration = -1;
    }
    if (QMenu *m = menu(QStringLiteral("価格記号(&K)")))
        m->menuAction()->setVisible(false);
}

void SI_05::NumberPlusKey(int index) {
    if (screen().number(index) == 0)
        return;
    const bool choiceList = m_listOwner == index && m_listIsLocation;
    SI_SetFocus(kNumber, index, kAddKey);
    if (choiceList)
        m_registration = index;
}

void SI_05::pr_fmListBox_ListEnter(const QString &item) {
    const int owner = m_listOwner;
    hidePickList();
    if (owner < 0 || item.isEmpty())
        return;
    if (const SalesCodeBox *box = SalesCodeBoxOf(owner)) {
        const double code = ListEntryCode(item);
        QString text;
        double found = 0;
        // A master that cannot be read leaves the code and its text as they were (the user is told).
        if (!reportingErrors(
                [&] {
                    if (box->location) {
                        text = LotMaster_Lookup(m_masterFile, code);
                        found = text.isEmpty() ? 0 : code;
                    } else {
                        LotCode_LookupOut(m_masterFile, code, QStringLiteral("IDX2"), found, text);
                    }
                },
                m_masterFile))
            return;
        screen().setNumber(owner, found);
        screen().setText(box->text, text);
    }
    SI_SetFocus(kNumber, owner, kEnterKey);
}

void SI_05::Check1Click(int index) {
    if (screen().loading == 1)
        return;
    // Ticking a building or area mark of a, b or c empties its value.
    static constexpr int kPaired[] = {11, 14, 25, 28, 39, 42};
    if (index >= 0 && index <= 5 && screen().checked(QStringLiteral("Check1"), index))
        screen().setNumber(kPaired[index], 0);
    recompute();
}

void SI_05::ChkClick(int) {
    recompute();
}

void SI_05::Check2Released() {
    SetEnteredMark(screen().checked(QStringLiteral("Check2"), 0));
}

void SI_05::ReasonChanged() {
    const ReasonLimits limits = SalesReasonLimits(gtSettings().SummaryStyleNo, FontCheck && FontCheck->isChecked());
    MsgPanel0->setVisible(false);
    const QString message = CheckTextLength(screen().text(10), limits.bytesPerLine * limits.lines,
                                            qint16(limits.bytesPerLine), qint16(limits.lines));
    if (message == u"文字数がオーバーしています。" || message == u"行数がオーバーしています。") {
        MsgPanel0->setText(message);
        MsgPanel0->setVisible(true);
    }
}

void SI_05::ZpfFont_Cenge(const QString &option) {
    const bool large = option == u"1";
    const ReasonLimits limits = SalesReasonLimits(gtSettings().SummaryStyleNo, large);
    method::ApplyReasonLimits(screen(), LabelMoji, Reason, limits);
    m_reasonMaxBytes = limits.maxLength;
    ReasonChanged();
}

void SI_05::NumberLostFocus(int index) {
    if (index == 0)
        hidePickList();
}

bool SI_05::numberPageKey(int index, int key) {
    if (m_listOwner != index || !m_pickList)
        return false;
    pagePickList(key);
    return true;
}

void RegisterSI_05() {
    RegisterFormFactory(kFormName, [] { return new SI_05; });
}

} // namespace doza
