/*
 * Builds the income-approach screen and handles its input: method choice, case keys, the number
 * chain, target values and the reason text. Handlers change the ApproachScreen record, let
 * Keisan_SI_06 or MokuhyoKakusa_SI_06 calculate on it, and then copy it to the widgets with
 * syncFromRecord. Enter and plus move the focus along the fixed paths of NextAfterNumber and
 * NextAfterText. The location code box also opens a pick list, whose state (m_listOwner,
 * m_remembered, m_registration) is shared by the focus, Enter, plus and lost-focus handlers, so
 * the order of their steps matters.
 */
#include "approach/ui/SI_06.h"
#include "approach/ui/MethodScreen.h"
#include "approach/ui/SI_06_Internal.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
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
#include <QRadioButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/ScreenSwitcher.h"
#include "approach/ApproachScreen.h"
#include "approach/IncomeApproach.h"
#include "approach/IncomeControls.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/ReportingErrors.h"
#include "common/TextBytes.h"
#include "common/TitleInfo.h"
#include "controls/FormHelpers.h"
#include "controls/Twips.h"
#include "settings/ui/frmListBox.h"
#include "lots/LotKey.h"
#include "lots/RegisterEntryRules.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "common/SettingsRecord.h"

namespace doza {

using namespace si06;
using namespace income;

namespace {

// The screens the tools open (a tool whose screen is not part of the program stays disabled); the entries
// without an action on this screen are hidden. The bars are kBars.
const std::vector<ApproachFrame::Tool> kTools = {
    {"ID_前の宅地", "前の宅地", "ﾌｧｲﾙ(&F)"},
    {"ID_次の宅地", "次の宅地", "ﾌｧｲﾙ(&F)"},
    {"ID_印刷", "印刷", "ﾌｧｲﾙ(&F)", "SI_prn_01"},
    {"ID_ﾌｧｲﾙの修復と最適化", "ﾌｧｲﾙの修復と最適化", "ﾌｧｲﾙ(&F)"},
    {"ID_戻る", "戻る", "ﾌｧｲﾙ(&F)"},
    {"ID_画面クリア", "画面クリア", "編集(&E)"},
    {"ID_データ複写", "データ複写", "編集(&E)", "SI_DAT_COPY"},
    {"ID_全ON", "全ON", "編集(&E)"},
    {"ID_全OFF", "全OFF", "編集(&E)"},
    {"ID_印欄一括画面クリア", "印欄一括画面クリア", "編集(&E)"},
    {"ID_行挿入", "行挿入", "編集(&E)"},
    {"ID_行削除", "行削除", "編集(&E)"},
    {"ID_開く", "開く", "編集(&E)"},
    {"ID_ﾃﾞｰﾀ複写", "ﾃﾞｰﾀ複写", "編集(&E)"},
    {"ID_左最大表示", "左最大表示", "表示(&H)"},
    {"ID_標準表示", "標準表示", "表示(&H)"},
    {"ID_右最大表示", "右最大表示", "表示(&H)"},
    {"ID_設定事項", "設定事項(&O)...", "ﾂｰﾙ(&T)", "SI_SET_1"},
    {"ID_同一採用賃貸事例", "同一採用賃貸事例", "ﾂｰﾙ(&T)", "KAN_JufukuLIST"},
    {"ID_直接法一括採用", "直接法一括採用", "ﾂｰﾙ(&T)"},
    {"ID_一括算定不可能", "一括算定不可能...", "ﾂｰﾙ(&T)"},
    {"ID_地域格差補正", "地域格差補正", "", "SI_HOSEI"},
};
// The button bar and the bar "全般", each in its own order.
const std::vector<ApproachFrame::ToolBarDef> kBars = {
    {"",
     {"ID_左最大表示", "ID_標準表示", "ID_右最大表示", "ID_前の宅地", "ID_次の宅地", "ID_データ複写",
      "ID_印欄一括画面クリア", "ID_全OFF", "ID_全ON", "ID_地域格差補正"}},
    {"全般", {"ID_直接法一括採用", "ID_一括算定不可能", "ID_同一採用賃貸事例"}},
};
// The constructor looks these ids up with tool() and uses the result directly, so an id listed
// here must also stand in kTools. None of them appears in kBars.
constexpr const char *kHiddenTools[] = {"ID_ﾌｧｲﾙの修復と最適化", "ID_行挿入", "ID_行削除", "ID_開く", "ID_ﾃﾞｰﾀ複写"};

// index is both the key in SSCommand2 and the number handed to SSCommand2Click. An entry here
// gives a button its caption and tip but does not create it; that is done in buildInputs and
// buildReason.
struct Button {
    int index;
    const char *caption;
    const char *tip;
};
constexpr Button kButtons[] = {
    {0, "呼出", "直接法マスタ一覧を表示します。"},
    {1, "呼出", "間接法マスタ一覧を表示します。"},
    {2, "ｸﾘｱ", "直接法データをクリアします。"},
    {3, "ｸﾘｱ", "間接法データをクリアします。"},
    {4, "クリア", "文章をクリアします。"},
    {5, "マスタ", "文章マスタを表示します。"},
    {6, "地域格差補正", "地域格差を一覧で入力します。"},
    {7, "編集", "直接法のマスタを表示します。"},
    {8, "編集", "間接法のマスタを表示します。"},
    {9, "新規", "直接法のマスタを表示します。"},
};

// The captions of the income chain's number inputs.
const char *const kNumberCaptions[] = {"標準宅地番号１",
                                       "標準宅地番号２",
                                       "番号",
                                       "総収益",
                                       "総費用",
                                       "純収益",
                                       "建物純収益",
                                       "画地純収益",
                                       "純収益率",
                                       "純収益総額",
                                       "純収益単価",
                                       "番号",
                                       "所在№",
                                       "純収益",
                                       "修正後純収益率",
                                       "修正後純収益単価",
                                       "事情補正",
                                       "時点修正",
                                       "標準化補正",
                                       "地域格差",
                                       "画地純収益",
                                       "ｒ",
                                       "ｇ",
                                       "還元利回り",
                                       "収益価格",
                                       "収益価格総額",
                                       "主産物",
                                       "副産物",
                                       "粗利益計",
                                       "生産費",
                                       "資産利子",
                                       "純収益単価",
                                       "還元利回り",
                                       "ｒ",
                                       "ｇ",
                                       "収益価格"};

} // namespace

namespace si06 {

// Picks the size of the reason text from the report format. Formats 0, 1, 2, 4 and 5 get a narrow,
// tall block of 36 bytes by 10 lines; other formats, such as 3, get a wide, low one of 84 bytes by
// 4 lines. A full-width character counts as two bytes, hence 18 and 42 characters in the notes.
// The large font changes the last three numbers of an entry but not how much text fits.
IncomeReasonLimits ReasonLimitsFor(int reportFormat, bool largeFont) {
    const bool h21 =
        reportFormat == 0 || reportFormat == 1 || reportFormat == 2 || reportFormat == 4 || reportFormat == 5;
    if (h21)
        return largeFont ? IncomeReasonLimits{36, 10, "※１行に全角１８文字、１０行まで", 4410, 2385, 11}
                         : IncomeReasonLimits{36, 10, "※１行に全角１８文字、１０行まで", 3360, 1935, 9};
    return largeFont ? IncomeReasonLimits{84, 4, "※１行に全角４２文字、４行まで", 10215, 1035, 11}
                     : IncomeReasonLimits{84, 4, "※１行に全角４２文字、４行まで", 7740, 855, 9};
}

// Tells where the focus goes after number box index. The first member of the result chooses
// between number boxes (true) and text boxes (false); index -1 means that the focus stays where it
// is. The listed cases jump over boxes: from 4 (総費用) to 6, passing 純収益 at 5, and from 8 or 19
// straight to ｒ at 21.
FocusTarget NextAfterNumber(int index) {
    switch (index) {
    case 1:
        return {false, kDirectKey};
    case 4:
        return {true, 6};
    case 6:
        return {true, 8};
    case 8:
    case 19:
        return {true, 21};
    case 12:
        return {false, kIndirectLocation};
    case 14:
        return {true, 16};
    case 22:
        return {true, 24};
    case 27:
        return {true, 29};
    case 30:
        return {true, 33};
    case 24:
    case 25:
    case 34:
        return {true, -1};
    default:
        // Boxes without a case of their own go to their right-hand neighbour, for instance 16 to
        // 17. The upper bound keeps kFarmValue, the last box, from pointing past the end of
        // ImNumber1, and a negative index also ends in -1.
        return {true, index >= 0 && index < kFarmValue ? index + 1 : -1};
    }
}

// The text-box half of the same path. A case key's text part leads to its number part and the
// indirect location to the first case value; other text boxes end the path with -1.
FocusTarget NextAfterText(int index) {
    switch (index) {
    case kLotNo:
        return {true, kLotNo1};
    case kDirectKey:
        return {true, kDirectNo};
    case kIndirectKey:
        return {true, kIndirectNo};
    case kIndirectLocation:
        return {true, kCaseNet};
    default:
        return {true, -1};
    }
}

} // namespace si06

SI_06::SI_06(QWidget *parent) : ApproachFrame(kFormName, QStringLiteral("収益還元法"), parent) {
    // The frame has to exist before tool() and SSPanelTab are used below. buildInputs must precede
    // buildReason, because buildReason ends by captioning the buttons made in both.
    buildFrame(kTools, {QStringLiteral("１．算　　　定"), QStringLiteral("２.求められない理由")}, kBars);
    for (const char *id : kHiddenTools)
        tool(QString::fromUtf8(id))->setVisible(false);
    // The frame's tabs take tab 0 for the screen itself; here it is tab 1.
    method::ConnectMenuTabs(*this, [this](int i) { MenuTabClick(i); });

    m_look.numberWidthTwips = 1100;
    buildInputs();
    buildReason();
    startBinding();
    connect(m_pickList, &frmListBox::ListEnter, this, &SI_06::pr_fmListBox_ListEnter);
    RegisterLoadedForm(this, kFormName);
}

SI_06::~SI_06() = default;

// --- building ---

QLineEdit *SI_06::textBox(QWidget *parent, int index) {
    QLineEdit *e = ApproachFrame::textBox(parent, index);
    // textEdited is emitted for typing but not for setText, so key changes that come from a load
    // or a clear update the buttons through afterRecordChange instead.
    if (index == kDirectKey || index == kIndirectKey)
        connect(e, &QLineEdit::textEdited, this, [this] { SetNewOpenBtnEnable(); });
    ImText1[size_t(index)] = e;
    return e;
}

// A case key as the screen shows it: 管理１ "－" 管理２.
QHBoxLayout *SI_06::caseKeyRow(QWidget *panel, int text, int number) {
    auto *row = new QHBoxLayout;
    row->addWidget(textBox(panel, text), 1);
    row->addWidget(new QLabel(QStringLiteral("－"), panel));
    ImNumber1[size_t(number)] = numberBox(panel, kNumber, number);
    row->addWidget(ImNumber1[size_t(number)]);
    return row;
}

void SI_06::buildInputs() {
    // The vectors get their full size before any box is made, since textBox, caseKeyRow and the
    // number lambda store by index. ImText1[4] stays null: that number belongs to the reason box,
    // which is held in Reason.
    ImText1.assign(5, nullptr);
    ImNumber1.assign(kFarmValue + 1, nullptr);
    ImNumber2.assign(3, nullptr);
    QWidget *panel = SSPanelTab[0];
    auto *outer = new QVBoxLayout(panel);
    // Creates a button, files it under its index in SSCommand2 and routes its click to
    // SSCommand2Click. Its caption is still missing at this point and is filled in from kButtons
    // at the end of buildReason.
    auto button = [&](int index) {
        auto *b = ApproachFrame::button(panel, kCommand2, index);
        SSCommand2[index] = b;
        connect(b, &QPushButton::clicked, this, [this, index] { SSCommand2Click(index); });
        return b;
    };
    auto number = [&](int index) {
        ImNumber1[size_t(index)] = numberBox(panel, kNumber, index);
        return ImNumber1[size_t(index)];
    };

    // The title strip: the lot key boxes (shown, never typed), the register location, the register button.
    auto *keyRow = new QHBoxLayout;
    keyRow->addWidget(new QLabel(QStringLiteral("標準宅地番号"), panel));
    QLineEdit *lotNo = textBox(panel, kLotNo);
    lotNo->setReadOnly(true);
    keyRow->addWidget(lotNo);
    for (int i : {kLotNo1, kLotNo2}) {
        number(i)->setReadOnly(true);
        keyRow->addWidget(ImNumber1[size_t(i)]);
    }
    keyRow->addWidget(display(panel, kText, 100), 1);
    addLotMoveButtons(panel, keyRow);
    outer->addLayout(keyRow);

    // 算定方法.
    auto *methods = new QHBoxLayout;
    methods->addWidget(new QLabel(QStringLiteral("算定方法"), panel));
    const char *methodNames[] = {"直接法", "間接法", "算定不可能", "斜線印刷"};
    for (int i = kDirect; i <= kSlashed; ++i) {
        auto *o = new QRadioButton(QString::fromUtf8(methodNames[i]), panel);
        o->setObjectName(QStringLiteral("Option1_%1").arg(i));
        // Qt's own exclusivity would refuse to uncheck the chosen button, so a record with no
        // method could not be shown. With it off, selectMethod keeps the four options exclusive in
        // the record.
        o->setAutoExclusive(false);
        bindWidget({kOption, i}, o);
        connect(o, &QRadioButton::clicked, this, [this, i] { OptionClick(i); });
        Option1.push_back(o);
        methods->addWidget(o);
    }
    methods->addStretch(1);
    outer->addLayout(methods);

    // Direct method: case key, buttons and the income chain.
    auto *direct = new QGridLayout;
    int row = 0;
    direct->addWidget(new QLabel(QStringLiteral("直接法　管理番号"), panel), row, 0);
    direct->addLayout(caseKeyRow(panel, kDirectKey, kDirectNo), row, 1, 1, 2);
    int col = 3;
    for (int b : {0, 2, 7, 9})
        direct->addWidget(button(b), row, col++);
    ++row;
    col = 0;
    for (int i = kGrossIncome; i <= kNetUnit; ++i) {
        direct->addWidget(new QLabel(QString::fromUtf8(kNumberCaptions[i]), panel), row, col);
        direct->addWidget(number(i), row + 1, col++);
    }
    // kDirectTotal lies outside the run of indices laid out by the loop, so it is appended by hand
    // in the next free column.
    direct->addWidget(new QLabel(QString::fromUtf8(kNumberCaptions[kDirectTotal]), panel), row, col);
    direct->addWidget(number(kDirectTotal), row + 1, col);
    outer->addLayout(direct);

    // Indirect method.
    auto *indirect = new QGridLayout;
    row = 0;
    indirect->addWidget(new QLabel(QStringLiteral("間接法　管理番号"), panel), row, 0);
    indirect->addLayout(caseKeyRow(panel, kIndirectKey, kIndirectNo), row, 1, 1, 2);
    col = 3;
    for (int b : {1, 3, 8})
        indirect->addWidget(button(b), row, col++);
    ++row;
    indirect->addWidget(new QLabel(QStringLiteral("所在"), panel), row, 0);
    indirect->addWidget(number(kLocationCode), row, 1);
    indirect->addWidget(textBox(panel, kIndirectLocation), row, 2, 1, 3);
    ++row;
    col = 0;
    for (int i = kCaseNet; i <= kStdLotNet; ++i) {
        indirect->addWidget(new QLabel(QString::fromUtf8(kNumberCaptions[i]), panel), row, col);
        indirect->addWidget(number(i), row + 1, col);
        // The area difference has a mark "-" of its own right beneath it. Check1Click uses that
        // mark to set the difference to 0.
        if (i == kAreaDiff) {
            Check1 = check(panel, kAreaMark, 0, QStringLiteral("-"));
            connect(Check1, &QCheckBox::clicked, this, [this] { Check1Click(); });
            indirect->addWidget(Check1, row + 2, col);
        }
        ++col;
    }
    indirect->addWidget(button(6), row + 2, 0);
    outer->addLayout(indirect);
    Label3 = new QLabel(QStringLiteral("※新書式では、「間接法」はありません。"), panel);
    Label3->setObjectName(QStringLiteral("Label3"));
    outer->addWidget(Label3);

    // Capitalization, income value, target.
    auto *result = new QGridLayout;
    col = 0;
    for (int i = kR; i <= kIncomeValue; ++i) {
        result->addWidget(new QLabel(QString::fromUtf8(kNumberCaptions[i]), panel), 0, col);
        result->addWidget(number(i), 1, col++);
    }
    const char *targets[] = {"目標格差", "目標価格", "地積"};
    for (int i = kTargetDiff; i <= kArea; ++i) {
        QLabel *caption = new QLabel(QString::fromUtf8(targets[i]), panel);
        // This caption is kept because ApplySettingsToScreen rewrites it to name the area used in
        // the calculation.
        if (i == kArea) {
            Label2_0 = caption;
            Label2_0->setObjectName(QStringLiteral("Label2_0"));
        }
        result->addWidget(caption, 0, col);
        ImNumber2[size_t(i)] = numberBox(panel, kNumber2, i);
        result->addWidget(ImNumber2[size_t(i)], 1, col++);
    }
    outer->addLayout(result);
    MsgPanel[2] = display(panel, QStringLiteral("MsgPanel"), 2);
    MsgPanel[2]->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    outer->addWidget(MsgPanel[2]);

    // The agricultural panel.
    SSPanel1 = new QWidget(panel);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    auto *farm = new QGridLayout(SSPanel1);
    col = 0;
    for (int i = kFarmMain; i <= kFarmValue; ++i) {
        farm->addWidget(new QLabel(QString::fromUtf8(kNumberCaptions[i]), SSPanel1), 0, col);
        ImNumber1[size_t(i)] = numberBox(SSPanel1, kNumber, i);
        farm->addWidget(ImNumber1[size_t(i)], 1, col++);
    }
    SSPanel1->setVisible(false);
    outer->addWidget(SSPanel1);

    auto *bottom = new QHBoxLayout;
    Check2 = check(panel, kEntered, 0, QStringLiteral("●入力済印"));
    Check2->installEventFilter(this);
    bottom->addWidget(Check2);
    bottom->addStretch(1);
    outer->addLayout(bottom);
}

void SI_06::buildReason() {
    QWidget *panel = SSPanelTab[1];
    auto *layout = new QGridLayout(panel);
    layout->addWidget(new QLabel(QStringLiteral("２．求めることが出来なかった理由"), panel), 0, 0);
    MsgPanel[0] = display(panel, QStringLiteral("MsgPanel"), 0);
    MsgPanel[0]->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    screen().controls.setText(QStringLiteral("MsgPanel"), 0,
                              QStringLiteral("↓算定方法が【非適用】で文章が未入力です。"));
    screen().controls.setVisible({QStringLiteral("MsgPanel"), 0}, false);
    layout->addWidget(MsgPanel[0], 1, 0);
    Reason = reasonBox(panel, kReason);
    connect(Reason, &QPlainTextEdit::textChanged, this, [this] { ReasonChanged(); });
    layout->addWidget(Reason, 2, 0);
    LabelMoji = new QLabel(panel);
    LabelMoji->setObjectName(QStringLiteral("LabelMoji_0"));
    layout->addWidget(LabelMoji, 3, 0);
    MsgPanel[1] = display(panel, QStringLiteral("MsgPanel"), 1);
    MsgPanel[1]->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    screen().controls.setVisible({QStringLiteral("MsgPanel"), 1}, false);
    layout->addWidget(MsgPanel[1], 3, 1);
    auto *side = new QVBoxLayout;
    side->addWidget(addFontCheck(panel));
    for (int index : {4, 5}) {
        auto *b = button(panel, kCommand2, index);
        SSCommand2[index] = b;
        connect(b, &QPushButton::clicked, this, [this, index] { SSCommand2Click(index); });
        side->addWidget(b);
    }
    side->addStretch(1);
    layout->addLayout(side, 0, 2, 4, 1);
    // By now the ten buttons named in kButtons exist: 4 and 5 were made just above, the rest in
    // buildInputs. An index without a button would make the map insert a null pointer, which the
    // next lines would then dereference.
    for (const Button &b : kButtons) {
        QPushButton *w = SSCommand2[b.index];
        w->setText(QString::fromUtf8(b.caption));
        w->setToolTip(QString::fromUtf8(b.tip));
    }
    // Buttons whose screens are not part of the program stay disabled.
    if (!ScreenAvailable(QStringLiteral("SI_BUN2")))
        screen().controls.setEnabled({kCommand2, 5}, false);
    if (!ScreenAvailable(QStringLiteral("SI_HOSEI")))
        screen().controls.setEnabled({kCommand2, 6}, false);
}

// --- record and widgets ---

void SI_06::syncFromRecord() {
    syncBoundWidgets();
    const CardBuffer &c = screen().controls;
    const CardAddress tab{QStringLiteral("MenuTab"), 5};
    if (!c.visible(tab)) {
        MenuTab[5]->setVisible(false);
    } else {
        MenuTab[5]->setVisible(true);
        if (!c.text(tab.array, tab.index).isEmpty())
            MenuTab[5]->setText(c.text(tab.array, tab.index));
    }
}

// Brings what depends on the record's content up to date after a load or a clear: option colours,
// the note about the reason text, and the case buttons.
void SI_06::afterRecordChange() {
    recolourOptions();
    DispLabelShuekiBun();
    SetNewOpenBtnEnable();
}

// Reads the lot named in the key boxes into the record. The key is taken from the boxes first
// because Load_SI_06 works on the record. The result is true even after a failed load; such a
// failure is kept in m_lotUnread instead.
bool SI_06::loadRecord() {
    screen().TakeKeyFromBoxes();
    const bool ok = Load_SI_06(screen());
    // A failed load with an empty key just means that no lot is chosen, so it does not count as an
    // unread lot.
    m_lotUnread = !ok && !screen().KeyFromBoxes().IsEmpty();
    // The opening does not depend on the load: a lot that cannot be read shows the cleared screen after
    // the opener's error box.
    if (!ok && !screen().KeyFromBoxes().IsEmpty())
        ignoringErrors([&] { Clear_SI_06(screen(), 1); });
    // The fetch of an empty indirect case unlocks its inputs: a child lot reloaded in place (settings, copy)
    // locks them again. A switch to another row locks after moving the cursor.
    if (shownRowIsChildLot())
        SetCaseEntryEnabled(false);
    afterRecordChange();
    return true;
}

bool SI_06::saveRecord() {
    return Save_SI_06(screen());
}

void SI_06::clearRecord(int keepKey) {
    Clear_SI_06(screen(), keepKey);
    afterRecordChange();
}

// Locks or unlocks the inputs of the indirect case together with the method options. For a child
// lot (enabled false) that uses the indirect method, the four options end up locked, which keeps
// that method fixed; with another method the remaining three are opened again below. That
// exception has to follow the loop that sets the four.
void SI_06::SetCaseEntryEnabled(bool enabled) {
    CardBuffer &c = screen().controls;
    for (int b : {1, 3})
        c.setEnabled({kCommand2, b}, enabled);
    for (int i : {kIndirectKey, kIndirectLocation})
        c.setEnabled({kText, i}, enabled);
    for (int i : {kIndirectNo, kLocationCode})
        c.setEnabled({kNumber, i}, enabled);
    for (int i = kCaseNet; i <= kStandardize; ++i)
        c.setEnabled({kNumber, i}, enabled);
    for (int i = kDirect; i <= kSlashed; ++i)
        c.setEnabled({kOption, i}, enabled);
    // A child without the indirect method may still choose among the others.
    if (!enabled && !screen().checked(kOption, kIndirect))
        for (int i : {kDirect, kNotFound, kSlashed})
            c.setEnabled({kOption, i}, true);
    // The indirect clear stays off without a case whatever the lot.
    SetNewOpenBtnEnable();
    syncFromRecord();
}

// Adapts the screen to the settings. The area difference is typed by hand if either
// SalesNoAreaList is 1 or SummaryStyleNo is 7; then the box is writable and black, the "-" mark
// works, and both ways into the correction screen are hidden. Otherwise the box is read-only and
// red and the mark is disabled.
void SI_06::ApplySettingsToScreen() {
    const SettingsRecord &s = gtSettings();
    CardBuffer &c = screen().controls;
    const bool typed = s.SalesNoAreaList == 1 || s.SummaryStyleNo == 7;
    c.setVisible({kCommand2, 6}, !typed);
    tool(QStringLiteral("ID_地域格差補正"))->setVisible(!typed);
    // toolAvailable is asked again so that this switch cannot enable a tool whose screen is
    // absent.
    tool(QStringLiteral("ID_地域格差補正"))->setEnabled(!typed && toolAvailable(QStringLiteral("ID_地域格差補正")));
    // From the correction screen the area difference is read-only: Enter still stops on it.
    c.setReadOnly({kNumber, kAreaDiff}, !typed);
    c.setColour({kNumber, kAreaDiff}, typed ? QColor(0, 0, 0) : QColor(192, 0, 0), CardBuffer::ColourRole::Value);
    c.setEnabled({kAreaMark, 0}, typed);

    const QString area = s.CalcAreaChoice == 1   ? QStringLiteral("標準的画地の地積")
                         : s.CalcAreaChoice == 2 ? QStringLiteral("画地条件の地積")
                                                 : QStringLiteral("地積");
    Label2_0->setText(area);
    const CardAddress caution{QStringLiteral("MsgPanel"), 2};
    // The caution appears unless the area choice is 1. With choice 2, for example, both the
    // caption and the caution name 画地条件の地積; values other than 1 and 2 give plain 地積.
    c.setVisible(caution, s.CalcAreaChoice != 1);
    if (s.CalcAreaChoice != 1)
        c.setText(caution.array, caution.index,
                  QStringLiteral("(注意) 地積の設定が") + area + QStringLiteral("に設定されています。\r\n") +
                      QStringLiteral("基本は、「標準的画地の地積」です。\r\n") +
                      QStringLiteral("変更が必要な場合は、システム設定－地積－\r\n") +
                      QStringLiteral("「計算に用いる地積  収益（直接法）１㎡収益価格」にて確認をしてください。"));
    MenuTab[5]->setEnabled(s.SummaryStyleNo != 3);
    syncFromRecord();
}

// Puts the display into its starting state for an opening. Summary style 7 shows the agricultural
// panel and takes the indirect option away. The reason limits begin with the normal font, option
// "0", before restoreFontCheck runs.
void SI_06::initDisplay() {
    showTitleAndFirstSection();
    screen().controls.setVisible({QStringLiteral("MsgPanel"), 0}, false);
    const int style = gtSettings().SummaryStyleNo;
    ZpfFont_Cenge(QStringLiteral("0"));
    SSPanel1->setVisible(style == 7);
    screen().controls.setVisible({kOption, kIndirect}, style != 7);
    restoreFontCheck();
}

void SI_06::hidePickList() {
    ApproachFrame::hidePickList();
    // A hidden list has no owner. Code that opens a list must therefore set m_listOwner after
    // calling this method, as NumberFocused does.
    m_listOwner = ListOwner::None;
}

// Without arguments the key comes from the copy that ScreenKeys holds for this form; with
// arguments an empty map is passed and the arguments decide.
void SI_06::Disp(const QVariantList &args) {
    method::DispFromArgs(*this, args, args.isEmpty() ? ScreenKeys(kFormName) : QVariantMap());
}

// --- method options, notes and case buttons ---

void SI_06::recolourOptions() {
    CardBuffer &c = screen().controls;
    for (int i = kDirect; i <= kSlashed; ++i) {
        method::ColourOption(c, {kOption, i}, screen().checked(kOption, i));
    }
}

// Makes index the one chosen method in the record and recalculates. The income chain is run before
// the target difference, and the note comes last because it reads the income value. The two
// calculations are wrapped separately, so an error in the first does not skip the second.
void SI_06::selectMethod(int index) {
    for (int i = kDirect; i <= kSlashed; ++i)
        screen().setChecked(kOption, i, i == index);
    recolourOptions();
    ignoringErrors([&] { Keisan_SI_06(screen()); });
    ignoringErrors([&] { MokuhyoKakusa_SI_06(screen()); });
    DispLabelShuekiBun();
}

void SI_06::OptionClick(int index) {
    // Past this guard an index outside the four options would uncheck them all in selectMethod,
    // leaving the lot without a method.
    if (index < kDirect || index > kSlashed)
        return;
    selectMethod(index);
    // As the buttons are not auto-exclusive, clicking the one already chosen unchecks it on
    // screen. selectMethod has set it again in the record, and this sync shows it as checked.
    syncFromRecord();
}

// Compares the chosen method with the reason text and shows a note when they do not fit. The panel
// is hidden first, so a note whose cause is gone disappears. For the direct and indirect methods a
// reason is questioned only once there is an income value: with value 0 the text passes without a
// note, with 50000 it brings one up. 斜線印刷 is judged without looking at the value.
void SI_06::DispLabelShuekiBun() {
    ApproachScreen &s = screen();
    const CardAddress panel{QStringLiteral("MsgPanel"), 0};
    s.controls.setVisible(panel, false);
    const bool reason = !TrimNoCrLf(s.text(kReason)).isEmpty();
    const double value = s.number(kIncomeValue);
    auto show = [&](const QString &text) {
        s.controls.setText(panel.array, panel.index, text);
        s.controls.setVisible(panel, true);
    };
    if (s.checked(kOption, kNotFound) && !reason)
        show(QStringLiteral("↓算定方法が【算定不可能】で文章が未入力です。"));
    if (value > 0 && s.checked(kOption, kDirect) && reason)
        show(QStringLiteral("↓算定方法が【直接法】の場合、文章入力は不要です。"));
    if (value > 0 && s.checked(kOption, kIndirect) && reason)
        show(QStringLiteral("↓算定方法が【間接法】の場合、文章入力は不要です。"));
    if (s.checked(kOption, kSlashed) && reason)
        show(QStringLiteral("↓算定方法が【斜線印刷】の場合、文章入力は不要です。"));
}

// Sets the case buttons by whether a case key is present. Either half of the key is enough: an
// empty text with number 3 counts as a case, so 新規 (9) goes off while 編集 (7) and ｸﾘｱ (2) come on.
// Call it after a change to the keys or to button 1.
void SI_06::SetNewOpenBtnEnable() {
    CardBuffer &c = screen().controls;
    const bool direct = !screen().text(kDirectKey).isEmpty() || screen().number(kDirectNo) != 0;
    c.setEnabled({kCommand2, 9}, !direct);
    c.setEnabled({kCommand2, 7}, direct);
    c.setEnabled({kCommand2, 2}, direct);
    const bool indirect = !screen().text(kIndirectKey).isEmpty() || screen().number(kIndirectNo) != 0;
    c.setEnabled({kCommand2, 8}, indirect);
    // The indirect clear also follows the child-lot lock of the indirect entry.
    c.setEnabled({kCommand2, 3}, indirect && c.enabled({kCommand2, 1}));
}

void SI_06::Check1Click() {
    // While the record is being loaded, a change of the mark must not zero the loaded difference
    // or start a calculation.
    if (screen().loading == 1)
        return;
    // Setting the mark replaces the area difference with 0 before the calculation uses it. Taking
    // the mark away does not bring the former number back.
    if (screen().checked(kAreaMark, 0))
        screen().setNumber(kAreaDiff, 0);
    recompute();
}

void SI_06::Check2Released() {
    SetEnteredMark(screen().checked(kEntered, 0));
}

// Runs the income chain and shows the result. Unlike selectMethod, it calls neither
// MokuhyoKakusa_SI_06 nor DispLabelShuekiBun.
void SI_06::recompute() {
    ignoringErrors([&] { Keisan_SI_06(screen()); });
    syncFromRecord();
}

// --- input ---

QString SI_06::mst_name(int index) {
    return index == kLocationCode ? LotMasterPath(kLocationMaster) : QString();
}

int SI_06::SI_ListInNo(int index) {
    return index == kLocationCode ? kIndirectLocation : -1;
}

// Moves the focus to a box and runs its focus handler. A null or disabled box is left alone, and
// no other box is tried in its place. index must not be negative because it is used directly as a
// vector position; SI_SetFocus filters out -1 beforehand.
void SI_06::focusBox(bool number, int index) {
    QWidget *w = number ? static_cast<QWidget *>(ImNumber1[size_t(index)])
                        : (index == kReason ? static_cast<QWidget *>(Reason) : ImText1[size_t(index)]);
    if (!w || !w->isEnabled())
        return;
    SSScroll1->ensureWidgetVisible(w);
    w->setFocus(Qt::OtherFocusReason);
    if (number)
        NumberFocused(index);
    else
        TextFocused(index);
}

// Looks up the next box and focuses it. The key code is not consulted, so Enter and plus follow
// the same path; control names other than the two known ones do nothing.
void SI_06::SI_SetFocus(const QString &control, int index, int) {
    FocusTarget to;
    if (control == kNumber)
        to = NextAfterNumber(index);
    else if (control == kText)
        to = NextAfterText(index);
    else
        return;
    if (to.index < 0)
        return;
    focusBox(to.number, to.index);
}

// Prepares a number box on entry. The present text is remembered first, even when the method then
// returns early, so that NumberEnter can tell whether the code was changed. If the location list
// is already open for this box it is kept; otherwise an old list and a pending registration are
// dropped.
void SI_06::NumberFocused(int index) {
    m_remembered = ImNumber1[size_t(index)] ? ImNumber1[size_t(index)]->text() : QString();
    if (m_listOwner == ListOwner::LocationCode && index == kLocationCode && m_pickList && m_pickList->isVisible())
        return;
    hidePickList();
    m_registration = -1;
    const QString master = mst_name(index);
    if (master.isEmpty() || !m_pickList)
        return;
    m_masterFile = master;
    // The owner is set before the file checks, so it can say LocationCode although no list came
    // up. That is why the other handlers test isVisible() together with the owner.
    m_listOwner = ListOwner::LocationCode;
    // A missing master shows no list and no message; the box still takes typing.
    if (!FileExists(m_masterFile))
        return;
    // A master that cannot be read is told; no list is shown for it.
    if (!m_listRead.run([&] { LotMaster_FillList(*m_pickList, m_masterFile); }, m_masterFile))
        return;
    m_pickList->SetPos(ImNumber1[size_t(index)], false, 0, 0, 0, 0, false);
    // The list is 800 twips wider than the location box, or 3200 twips when that box is 3201 or
    // wider: 2000 gives 2800, 3500 gives 3200.
    const int width = PixelsToTwips(ImText1[kIndirectLocation]->width());
    m_pickList->ScreenWidth(this, width < 3201 ? width + 800 : 3200);
    m_pickList->ScreenHeight(this, 5000);
    // Already placed beside the input; placing it again would undo the size asked for.
    m_pickList->ShowForm(false);
}

// Recalculates, looks up the location name if the code was changed, then moves on. The lookup must
// come before SI_SetFocus, because focusing the next box hides the list that the condition tests.
// An unchanged code leaves the location text alone, so a name typed by hand survives a plain
// Enter.
void SI_06::NumberEnter(int index) {
    recompute();
    if (index == kLocationCode && m_listOwner == ListOwner::LocationCode && m_pickList && m_pickList->isVisible() &&
        ImNumber1[size_t(index)]->text() != m_remembered) {
        QString item;
        // A master that cannot be read keeps the text shown (the user is told) rather than emptying it.
        if (reportingErrors([&] { item = LotMaster_Lookup(m_masterFile, screen().number(index)); }, m_masterFile))
            screen().setText(kIndirectLocation, item);
    }
    SI_SetFocus(kNumber, index, kEnterKey);
}

// The plus key starts registering a new location name. With code 5 entered and the list open, the
// focus moves to the location text; when that box loses the focus, TextLostFocus stores its text
// in the master under 5. A code of 0 cannot be registered.
void SI_06::NumberPlusKey(int index) {
    if (screen().number(index) == 0)
        return;
    // The list state is read before the focus moves, since TextFocused hides the list and clears
    // its owner. m_registration is set afterwards for a similar reason: NumberFocused resets it to
    // -1.
    const bool choiceList =
        m_listOwner == ListOwner::LocationCode && index == kLocationCode && m_pickList && m_pickList->isVisible();
    SI_SetFocus(kNumber, index, kAddKey);
    if (choiceList)
        m_registration = index;
}

void SI_06::TextFocused(int) {
    hidePickList();
}

void SI_06::TextLostFocus(int index) {
    // Acts only when a registration is pending and the box being left is the one that belongs to
    // it; leaving another text box keeps the registration waiting.
    if (m_registration < 0 || SI_ListInNo(m_registration) != index)
        return;
    const QString path = mst_name(m_registration);
    const double row = screen().number(m_registration);
    // A master that cannot take the new name is told, not passed over as registered.
    reportingErrors([&] { LotMaster_AddItem(path, row, screen().text(index)); }, path);
    // Cleared whether or not the master took the name, so a failed attempt is not repeated the
    // next time the box is left.
    m_registration = -1;
}

void SI_06::TargetEnter(int) {
    ignoringErrors([&] { MokuhyoKakusa_SI_06(screen()); });
    syncFromRecord();
}

// Checks the reason text after a change. The note about the method is refreshed first, then the
// length is tested against the limits held in the record as MOJI and GYO; with 36 and 10 the total
// passed on is 360. An empty message means the text fits, and the panel stays hidden.
void SI_06::ReasonChanged() {
    DispLabelShuekiBun();
    CardBuffer &c = screen().controls;
    const CardAddress panel{QStringLiteral("MsgPanel"), 1};
    c.setVisible(panel, false);
    const int perLine = int(c.number(QStringLiteral("MOJI"), 0));
    const int lines = int(c.number(QStringLiteral("GYO"), 0));
    const QString message =
        CheckTextLength(screen().text(kReason), double(perLine) * lines, qint16(perLine), qint16(lines));
    if (!message.isEmpty()) {
        c.setText(panel.array, panel.index, message);
        c.setVisible(panel, true);
    }
    // The two panels' visibility is copied straight to their labels, without a full syncFromRecord
    // for a change of the text.
    MsgPanel[0]->setVisible(c.visible({QStringLiteral("MsgPanel"), 0}));
    MsgPanel[1]->setVisible(c.visible(panel));
}

// Applies the reason limits for the report format and font; option "1" means the large font and
// other values the normal one. The byte maximum is the product of both limits, 360 for 36 by 10
// and 336 for 84 by 4.
void SI_06::ZpfFont_Cenge(const QString &option) {
    const IncomeReasonLimits limits = ReasonLimitsFor(gtSettings().SummaryStyleNo, option == u"1");
    method::ApplyReasonLimits(screen(), LabelMoji, Reason, limits);
    m_reasonMaxBytes = limits.bytesPerLine * limits.lines;
}

// Lets a paging key scroll the open pick list. False tells the caller that the key was not used
// here, which is the case when no list is open.
bool SI_06::numberPageKey(int, int key) {
    if (m_listOwner == ListOwner::None || !m_pickList || !m_pickList->isVisible())
        return false;
    pagePickList(key);
    return true;
}

// Registers how to create the screen, not a screen itself: the lambda builds a new SI_06 when it
// is called, and the constructor then enters that instance under the same form name.
void RegisterSI_06() {
    RegisterFormFactory(kFormName, [] { return new SI_06; });
}

} // namespace doza
