/*
 * Builds the cost approach card and keeps its widgets and the screen record in step. The
 * constructor creates the inputs, binds them by array name and index, and starts the binding once
 * they all exist. Typed values go into the record, recompute runs the calculation and then the
 * target difference, and syncFromRecord carries the results back to the widgets. Enabled, visible
 * and colour states are kept in the same record, so code changes them there and syncs. The free
 * functions at the top hold the case list format, the reason limits and the Enter order.
 */
#include "approach/ui/SI_07.h"
#include "approach/ui/MethodScreen.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "shell/ScreenSwitcher.h"
#include "approach/ApproachScreen.h"
#include "approach/CostApproach.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IgnoringErrors.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/TextBytes.h"
#include "common/TitleInfo.h"
#include "controls/FormHelpers.h"
#include "controls/Twips.h"
#include "grid/GridModel.h"
#include "platform/text/Cp932.h"
#include "platform/text/VbText.h"
#include "common/SettingsRecord.h"
#include "controls/TextArea.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("SI_07");
const QString kText = QStringLiteral("ImText1");
const QString kNumber = QStringLiteral("ImNumber1");
const QString kTarget = QStringLiteral("ImNumber2");
const QString kOption = QStringLiteral("Option1");
const QString kButton = QStringLiteral("SSCommand2");
// The reason is text 2 of the record, although ImText1 holds just 0 and 1; its widget is the
// separate Reason text area.
constexpr int kReason = 2;
constexpr int kEnterKey = 13;

// The text padded with blanks or cut (whole characters) to the byte width.
QString fitBytes(const QString &text, int width) {
    QString t = MidByAnsiBytes(text, 1, width);
    // A full-width character that would straddle the limit is dropped whole and its byte filled
    // with a blank: one narrow and ten full-width characters, 21 bytes, become 19 bytes and one
    // blank in width 20. The qMax keeps the count from going negative.
    return t + QString(qMax<qsizetype>(0, width - Cp932ByteLength(t)), QLatin1Char(' '));
}

// A number right-aligned in the width; a longer text keeps its leftmost characters.
QString rightAligned(const QString &text, int width) {
    // Digits take one byte each, so counting characters gives the byte width here. 123 in width 2
    // becomes 12, which keeps the fields behind it in place.
    return text.size() >= width ? text.left(width) : QString(width - text.size(), QLatin1Char(' ')) + text;
}

// The position is the Option1 index, and ReasonChanged relies on 2 being 算定不可能.
const char *const kOptionCaptions[] = {"直接法", "間接法", "算定不可能", "斜線印刷"};

} // namespace

// Builds one row by bytes, a full-width mark counting as two: 1 to 20 the case number, 21 to 22
// value 4, 25 to 30 value 5, 33 to 72 the text key, 75 to 80 the number key, the location from 83.
// DevelopmentCaseKeyOfLine reads the same positions, so the two must change together.
QString DevelopmentCaseListLine(const QString &caseNo, double value4, double value5, const QString &kanri1,
                                double kanri2, const QString &location) {
    return fitBytes(caseNo, 20) + rightAligned(VbFormat(value4, QStringLiteral("##")), 2) + QStringLiteral("－") +
           rightAligned(VbFormat(value5, QStringLiteral("######")), 6) + QStringLiteral("（") + fitBytes(kanri1, 40) +
           QStringLiteral("－") + rightAligned(VbFormat(kanri2, QStringLiteral("######")), 6) + QStringLiteral("）") +
           location;
}

// Recovers the case key from a picked row. The blanks fitBytes added behind the text key are
// dropped; a number part of four blanks and 15 gives 15.
void DevelopmentCaseKeyOfLine(const QString &line, QString &kanri1, double &kanri2) {
    kanri1 = RTrimBlanks(MidB_Ansi(line, 33, 40));
    kanri2 = Val(MidB_Ansi(line, 75, 6).trimmed());
}

// Picks the limits of the reason text and the size of its box; styles 3, 6 and 7 take the wide
// one. The line limit counts bytes, two for a full-width character, so 84 is the 42 characters of
// the label and 36 is 18. The font choice leaves the bytes per line and the number of lines alone.
CostReasonLimits CostReasonLimitsFor(int reportFormat, bool largeFont) {
    const bool wide = reportFormat == 3 || reportFormat == 6 || reportFormat == 7;
    const char *narrowLabel = "※１行に全角１８文字、５行まで";
    const char *wideLabel = "※１行に全角４２文字、４行まで";
    if (!largeFont)
        return wide ? CostReasonLimits{84, 4, 336, wideLabel, 7740, 870, 9}
                    : CostReasonLimits{36, 5, 180, narrowLabel, 3360, 1035, 9};
    return wide ? CostReasonLimits{84, 4, 336, wideLabel, 10200, 1050, 11}
                : CostReasonLimits{36, 5, 360, narrowLabel, 4440, 1275, 11};
}

// Gives the input that Enter leads to; the same address back means the focus stays. The default is
// the next number, and the listed cases are mostly jumps over calculated boxes: 5 goes to 7, past
// the corrected figure 6, and 15 goes to 17, past 16. From 19 or 20 the way leads to the reason.
CardAddress CostEnterNext(const QString &control, int index) {
    if (control == kText) {
        if (index == 0)
            return {kNumber, 0};
        if (index == 1)
            return {kNumber, 2};
        return {kText, index};
    }
    switch (index) {
    case 1:
        return {kText, 1};
    case 5:
        return {kNumber, 7};
    case 9:
        return {kNumber, 11};
    case 13:
        return {kNumber, 15};
    case 15:
        return {kNumber, 17};
    case 17:
        return {kNumber, 18};
    case 19:
    case 20:
        return {kText, kReason};
    default:
        return {kNumber, index + 1};
    }
}

// Builds the card in a fixed order: the frame first, since the tabs, tools and panel used
// afterwards come from it, then the inputs, the reason and the binding. The settings tool is left
// out of the availability test and keeps the state buildFrame gave it.
SI_07::SI_07(QWidget *parent) : ApproachFrame(kFormName, QStringLiteral("原価法"), parent) {
    const std::vector<Tool> tools = {
        {"ID_前の宅地", "前の宅地", ""},
        {"ID_次の宅地", "次の宅地", ""},
        {"ID_印刷", "印刷", ""},
        {"ID_戻る", "戻る", ""},
        {"ID_画面クリア", "画面クリア", "編集(&E)"},
        {"ID_データ複写", "データ複写", "編集(&E)"},
        {"ID_全ON", "全ON", "編集(&E)"},
        {"ID_全OFF", "全OFF", "編集(&E)"},
        {"ID_印欄一括画面クリア", "印欄一括画面クリア", "編集(&E)"},
        {"ID_一括不適用", "一括不適用", "編集(&E)"},
        {"ID_設定事項", "設定事項(&O)...", "編集(&E)"},
        {"ID_左最大表示", "左最大表示", "表示(&H)"},
        {"ID_標準表示", "標準表示", "表示(&H)"},
        {"ID_右最大表示", "右最大表示", "表示(&H)"},
        {"ID_地域格差補正", "地域格差補正", ""},
    };
    buildFrame(tools, {QStringLiteral("１．算　　　定")});
    // This screen's tab row names the price list in full.
    MenuTab[6]->setText(QStringLiteral("７.価格一覧表"));
    method::ConnectMenuTabs(*this, [this](int i) { MenuTabClick(i); });
    // Tools whose screen is not part of the program stay disabled.
    for (const auto &[id, screen] : {std::pair{"ID_印刷", "SI_prn_01"}, std::pair{"ID_データ複写", "SI_DAT_COPY"},
                                     std::pair{"ID_設定事項", "SI_SET_1"}, std::pair{"ID_地域格差補正", "SI_HOSEI"}})
        if (QString::fromUtf8(screen) != u"SI_SET_1")
            tool(QString::fromUtf8(id))->setEnabled(ScreenAvailable(QString::fromUtf8(screen)));
    // Set before buildInputs, so the number look is in place when the boxes are created.
    m_look.numberWidthTwips = 1200;
    m_look.numberAlignment = Qt::AlignRight | Qt::AlignVCenter;
    buildInputs();
    buildReason();
    screen().controls.setVisible({QStringLiteral("MsgPanel"), 0}, false);
    screen().controls.setEnabled({kButton, 7}, ScreenAvailable(QStringLiteral("SI_Z01")));
    screen().controls.setEnabled({kButton, 1}, ScreenAvailable(QStringLiteral("SI_BUN2")));
    // Called after the inputs and the reason box have been registered with bindWidget or the box
    // helpers.
    startBinding();
    connect(m_pickList, &frmListBox::ListEnter, this, &SI_07::pr_fmListBox_ListEnter);
    RegisterLoadedForm(this, kFormName);
}

SI_07::~SI_07() = default;

// --- building ---

QPushButton *SI_07::commandButton(QWidget *parent, int index, const QString &caption, const QString &tip) {
    auto *b = button(parent, kButton, index, caption);
    b->setToolTip(tip);
    SSCommand2[index] = b;
    // The index is captured by value, so a click reports the number under which the button is
    // stored.
    connect(b, &QPushButton::clicked, this, [this, index] { SSCommand2Click(index); });
    return b;
}

// Creates the inputs in the order they are read on the card. Together the key row, the case row,
// the grid and the labelled rows fill all 21 places of ImNumber1: 0 and 1, then 2, 3 to 14 and 15
// to 20. A place left out would stay null.
void SI_07::buildInputs() {
    ImText1.assign(2, nullptr);
    ImNumber1.assign(21, nullptr);
    ImNumber2.assign(2, nullptr);
    Option1.assign(4, nullptr);
    QWidget *panel = SSPanelTab[0];
    auto *outer = new QVBoxLayout(panel);
    // Hides the frame's own button helper within this method, so every button made here also gets
    // its tip and its click handler.
    auto button = [&](int index, const QString &caption, const QString &tip) {
        return commandButton(panel, index, caption, tip);
    };
    auto text = [&](int index) { return ImText1[size_t(index)] = textBox(panel, index); };

    // The lot key of the title strip: shown, never typed.
    auto *keyRow = new QHBoxLayout;
    keyRow->addWidget(new QLabel(QStringLiteral("標準宅地番号"), panel));
    keyRow->addWidget(text(0));
    ImText1[0]->setReadOnly(true);
    for (int i : {0, 1}) {
        ImNumber1[size_t(i)] = numberBox(panel, kNumber, i);
        ImNumber1[size_t(i)]->setReadOnly(true);
        keyRow->addWidget(ImNumber1[size_t(i)]);
    }
    keyRow->addStretch(1);
    outer->addLayout(keyRow);

    auto *methods = new QHBoxLayout;
    methods->addWidget(new QLabel(QStringLiteral("算定方法"), panel));
    for (int i = 0; i < 4; ++i) {
        auto *r = new QRadioButton(QString::fromUtf8(kOptionCaptions[i]), panel);
        r->setObjectName(QStringLiteral("Option1_%1").arg(i));
        // Qt would otherwise refuse to uncheck the last checked button of the group, and the
        // record could not show a card without a method. OptionClick keeps the choice single
        // instead.
        r->setAutoExclusive(false);
        bindWidget({kOption, i}, r);
        // clicked comes from the user and not from setChecked, so a sync that sets the buttons
        // does not start a calculation.
        connect(r, &QRadioButton::clicked, this, [this, i] { OptionClick(i); });
        Option1[size_t(i)] = r;
        methods->addWidget(r);
    }
    methods->addStretch(1);
    outer->addLayout(methods);

    auto *caseRow = new QHBoxLayout;
    caseRow->addWidget(new QLabel(QStringLiteral("造成事例"), panel));
    caseRow->addWidget(button(0, QStringLiteral("呼出"), QStringLiteral("造成事例を呼び出します。")));
    caseRow->addWidget(text(1));
    ImNumber1[2] = numberBox(panel, kNumber, 2);
    caseRow->addWidget(ImNumber1[2]);
    caseRow->addWidget(button(3, QStringLiteral("ｸﾘｱ"), QStringLiteral("造成事例をクリアします。")));
    caseRow->addWidget(button(7, QStringLiteral("ﾏｽﾀ"), QStringLiteral("造成事例のマスタを表示します。")));
    caseRow->addStretch(1);
    outer->addLayout(caseRow);

    auto *grid = new QGridLayout;
    const char *heads[] = {"", "価格", "事情(標準化)補正", "時点修正", "補正後"};
    for (int c = 0; c < 5; ++c)
        grid->addWidget(new QLabel(QString::fromUtf8(heads[c]), panel), 0, c);
    const char *rows[] = {"素地の取得原価", "造成工事費", "付帯費用"};
    for (int r = 0; r < 3; ++r) {
        grid->addWidget(new QLabel(QString::fromUtf8(rows[r]), panel), r + 1, 0);
        for (int c = 0; c < 4; ++c) {
            // Four boxes to a row, starting at 3: row 1, column 2, the time correction of the
            // construction cost, is 3 + 4 + 2 = 9. CostEnterNext relies on this numbering.
            const int index = 3 + 4 * r + c;
            ImNumber1[size_t(index)] = numberBox(panel, kNumber, index);
            grid->addWidget(ImNumber1[size_t(index)], r + 1, c + 1);
        }
    }
    int row = 4;
    // Returns the grid row it used and moves on to the next, so that further widgets can be put
    // beside the box. Rows 0 to 3 are taken by the headings and the three cost lines.
    auto labelled = [&](const QString &caption, QWidget *w) {
        grid->addWidget(new QLabel(caption, panel), row, 0);
        grid->addWidget(w, row, 1);
        return row++;
    };
    for (const auto &[index, caption] :
         {std::pair{15, "有効宅地化率補正"}, std::pair{16, "有効宅地価格"}, std::pair{17, "地域格差"},
          std::pair{18, "再調達原価"}, std::pair{19, "熟成度修正"}, std::pair{20, "積算価格"}}) {
        ImNumber1[size_t(index)] = numberBox(panel, kNumber, index);
        // The cost price is always the calculation's: a figure typed there would be overwritten unseen.
        if (index == 20)
            ImNumber1[size_t(index)]->setReadOnly(true);
        const int at = labelled(QString::fromUtf8(caption), ImNumber1[size_t(index)]);
        if (index == 17) {
            Check1 = check(panel, QStringLiteral("Check1"), 0, QStringLiteral("-"));
            connect(Check1, &QCheckBox::clicked, this, [this] { Check1Click(); });
            grid->addWidget(Check1, at, 2);
            grid->addWidget(
                button(6, QStringLiteral("地域格差補正"), QStringLiteral("※地域格差を一覧表で入力します。")), at, 3);
        }
    }
    for (int i : {0, 1}) {
        ImNumber2[size_t(i)] = numberBox(panel, kTarget, i);
        labelled(i == 0 ? QStringLiteral("目標格差") : QStringLiteral("目標価格"), ImNumber2[size_t(i)]);
    }
    outer->addLayout(grid);

    auto *buttons = new QHBoxLayout;
    Check2 = check(panel, QStringLiteral("Check2"), 0, QStringLiteral("●入力済印"));
    Check2->installEventFilter(this);
    buttons->addWidget(Check2);
    addLotMoveButtons(panel, buttons);
    buttons->addStretch(1);
    outer->addLayout(buttons);
}

// Adds the reason part below the inputs. It must run after buildInputs, which gives the panel the
// vertical layout the cast relies on.
void SI_07::buildReason() {
    QWidget *panel = SSPanelTab[0];
    auto *outer = static_cast<QVBoxLayout *>(panel->layout());
    outer->addWidget(new QLabel(QStringLiteral("求めることが出来なかった理由"), panel));
    MsgPanel0 = new QLabel(panel);
    MsgPanel0->setObjectName(QStringLiteral("MsgPanel_0"));
    MsgPanel0->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    bindWidget({QStringLiteral("MsgPanel"), 0}, MsgPanel0);
    outer->addWidget(MsgPanel0);
    auto *row = new QHBoxLayout;
    Reason = NewTextArea(panel);
    Reason->setObjectName(QStringLiteral("ImText1_2"));
    Reason->installEventFilter(this);
    bindWidget({kText, kReason}, Reason);
    // Fires for typed text and for text set by a sync. With m_binding at 0 the change is the
    // user's and goes into the record, unless it is refused as too long. ReasonChanged follows in
    // both cases, so the warnings also fit a text that was just loaded.
    connect(Reason, &QPlainTextEdit::textChanged, this, [this] {
        if (m_binding == 0) {
            // The widget separates lines with a bare line feed, while the record keeps a carriage
            // return and line feed; the length is tested on the form that is stored.
            QString t = Reason->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
            if (ReasonTypedPastLength(t, screen().text(kReason), m_limits.maxLength)) {
                refuseReasonTyping(Reason, {kText, kReason}, m_limits.maxLength);
                return;
            }
            fromInput([&] { screen().setText(kReason, t); });
        }
        ReasonChanged();
    });
    row->addWidget(Reason);
    auto *side = new QVBoxLayout;
    side->addWidget(addFontCheck(panel));
    side->addWidget(commandButton(panel, 1, QStringLiteral("マスタ"), QStringLiteral("文章マスタを表示します。")));
    side->addWidget(commandButton(panel, 2, QStringLiteral("クリア"), QStringLiteral("文章をクリアします。")));
    side->addStretch(1);
    row->addLayout(side);
    row->addStretch(1);
    outer->addLayout(row);
    // The size warning reads beside the limits it refers to.
    auto *limits = new QHBoxLayout;
    LabelMoji = new QLabel(panel);
    LabelMoji->setObjectName(QStringLiteral("LabelMoji_0"));
    limits->addWidget(LabelMoji);
    MsgPanel1 = new QLabel(panel);
    MsgPanel1->setObjectName(QStringLiteral("MsgPanel_1"));
    MsgPanel1->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    MsgPanel1->setVisible(false);
    limits->addWidget(MsgPanel1);
    limits->addStretch(1);
    outer->addLayout(limits);
    outer->addStretch(1);
}

// --- record and widgets ---

void SI_07::syncFromRecord() {
    syncBoundWidgets();
    const CardBuffer &c = screen().controls;
    // This label is copied by hand after the bound widgets, from the visibility and text that
    // ApplySettingsToScreen put into the record.
    Label_OyakoBun->setVisible(c.visible({QStringLiteral("Label_OyakoBun"), 0}));
    Label_OyakoBun->setText(c.text(QStringLiteral("Label_OyakoBun"), 0));
}

// Takes the key from the boxes before loading, because the load works on the record's key. The
// widgets are not synced here, apart from the parent/child tab, which is set directly.
bool SI_07::loadRecord() {
    screen().TakeKeyFromBoxes();
    const bool ok = Load_SI_07(screen());
    // A failed load counts as unread when there is a key; with an empty key there was no lot to
    // read.
    m_lotUnread = !ok && !screen().KeyFromBoxes().IsEmpty();
    // The record says whether the parent/child tab shows.
    const CardAddress tab{QStringLiteral("MenuTab"), 5};
    MenuTab[5]->setVisible(screen().controls.visible(tab));
    // An empty caption in the record leaves the tab with the one it has.
    if (!screen().controls.text(tab.array, tab.index).isEmpty())
        MenuTab[5]->setText(screen().controls.text(tab.array, tab.index));
    colourOptions();
    return ok;
}

bool SI_07::saveRecord() {
    return Save_SI_07(screen());
}

void SI_07::clearRecord(int keepKey) {
    Clear_SI_07(screen(), keepKey);
}

// Locks or opens case entry as a whole: the case call and clear buttons, the case key, the method
// and numbers 3 to 16. Numbers from 17 up, the targets and the master button are not touched. The
// states go into the record, and the closing sync brings them to the widgets.
void SI_07::SetCaseEntryEnabled(bool enabled) {
    CardBuffer &c = screen().controls;
    for (int i : {0, 3})
        c.setEnabled({kButton, i}, enabled);
    c.setEnabled({kText, 1}, enabled);
    c.setEnabled({kNumber, 2}, enabled);
    for (int i = 0; i < 4; ++i)
        c.setEnabled({kOption, i}, enabled);
    for (int i = 3; i <= 16; ++i)
        c.setEnabled({kNumber, i}, enabled);
    // With GroupSkipCost at 1 the label in ApplySettingsToScreen says the parent's text is not
    // copied, so the reason stays open for input even while case entry is locked.
    const bool reason = enabled || gtSettings().GroupSkipCost == 1;
    c.setEnabled({kButton, 1}, reason && ScreenAvailable(QStringLiteral("SI_BUN2")));
    c.setEnabled({kButton, 2}, reason);
    c.setEnabled({kText, kReason}, reason);
    syncFromRecord();
}

void SI_07::ApplySettingsToScreen() {
    const SettingsRecord &s = gtSettings();
    CardBuffer &c = screen().controls;
    // The area difference is either typed on the card or taken from the correction screen, and one
    // of these settings is enough for typing. The box is then writable and black, Check1 works,
    // and button 6 and its tool are hidden. Otherwise all of this is reversed and the figure is
    // dark red.
    const bool typed = s.SalesNoAreaList == 1 || s.SummaryStyleNo == 7;
    c.setVisible({kButton, 6}, !typed);
    c.setEnabled({kButton, 6}, ScreenAvailable(QStringLiteral("SI_HOSEI")));
    tool(QStringLiteral("ID_地域格差補正"))->setVisible(!typed);
    // From the correction screen the area difference is read-only: Enter still passes through it.
    c.setReadOnly({kNumber, 17}, !typed);
    c.setColour({kNumber, 17}, typed ? QColor(0, 0, 0) : QColor(192, 0, 0), CardBuffer::ColourRole::Value);
    c.setEnabled({QStringLiteral("Check1"), 0}, typed);
    c.setVisible({QStringLiteral("Label_OyakoBun"), 0}, s.GroupEvaluationInUse == 1);
    c.setText(QStringLiteral("Label_OyakoBun"), 0,
              s.GroupSkipCost == 1 ? QStringLiteral("親の文章を複写しない") : QStringLiteral("親の文章を複写する"));
    MenuTab[5]->setEnabled(s.SummaryStyleNo != 3);
    syncFromRecord();
}

void SI_07::Disp_Init(int) {
    showTitleAndFirstSection();
    restoreFontCheck();
}

void SI_07::initDisplay() {
    Disp_Init(0);
}

// A list mode left from an earlier use must not claim a pick made after the screen is opened
// again.
void SI_07::afterOpen() {
    m_pickMode = PickMode::None;
}

void SI_07::hidePickList() {
    ApproachFrame::hidePickList();
}

// Drops the pick mode when the window loses activation to something other than the pick list. The
// test waits for the next turn of the event loop, because the newly active window is not settled
// during the event itself. With this form as context, the call is dropped if the form is destroyed
// first.
bool SI_07::event(QEvent *e) {
    if (e->type() == QEvent::WindowDeactivate)
        QTimer::singleShot(0, this, [this] {
            if (!m_pickList || QApplication::activeWindow() != m_pickList)
                m_pickMode = PickMode::None;
        });
    return ApproachFrame::event(e);
}

// Called without arguments, it falls back on the keys kept for this screen; given arguments go
// with an empty key map, so old keys cannot mix in.
void SI_07::Disp(const QVariantList &args) {
    method::DispFromArgs(*this, args, args.isEmpty() ? ScreenKeys(kFormName) : QVariantMap());
}

// --- input ---

void SI_07::recompute() {
    // The two calculations are guarded separately, so a failure here still lets the target
    // difference and the sync run.
    ignoringErrors([&] { Keisan_SI_07(screen()); });
    // The target difference follows the cost price as well as the target price, whichever comes last.
    ignoringErrors([&] { MokuhyoKakusa_SI_07(screen()); });
    syncFromRecord();
}

// Scrolls the box into view and focuses it. An address without a widget, or a disabled one, is
// ignored and the focus stays where it was; a read-only box is accepted.
void SI_07::focusBox(const CardAddress &a) {
    const auto it = m_widgets.find(a);
    if (it == m_widgets.end() || !it->second->isEnabled())
        return;
    SSScroll1->ensureWidgetVisible(it->second);
    it->second->setFocus(Qt::OtherFocusReason);
    if (a.array == kNumber)
        NumberFocused(a.index);
    else if (a.array == kText)
        TextFocused(a.index);
}

// Moves on in the order of CostEnterNext. The key code is not used, so Enter and plus lead to the
// same box. If that box is disabled, focusBox turns it down and the one after it is not tried.
void SI_07::SI_SetFocus(const QString &control, int index, int) {
    if (control != kNumber && control != kText)
        return;
    const CardAddress to = CostEnterNext(control, index);
    if (to == CardAddress{control, index})
        return;
    focusBox(to);
}

// Keeps the value the box had on entry, and closes a list that belonged to the box before.
void SI_07::NumberFocused(int index) {
    m_focusValue = screen().number(index);
    hidePickList();
    m_pickMode = PickMode::None;
}

void SI_07::TextFocused(int) {
    hidePickList();
    m_pickMode = PickMode::None;
}

// Recalculates before moving, because NumberFocused stores the value of the next box and has to
// see the fresh figure.
void SI_07::NumberEnter(int index) {
    recompute();
    SI_SetFocus(kNumber, index, kEnterKey);
}

// Moves on without recalculating, and stays when the record holds 0 for this box.
void SI_07::NumberPlusKey(int index) {
    if (screen().number(index) != 0)
        SI_SetFocus(kNumber, index, 107);
}

// A target changes just the target difference, so the cost calculation is not run and the focus is
// left alone.
void SI_07::TargetEnter(int) {
    ignoringErrors([&] { MokuhyoKakusa_SI_07(screen()); });
    syncFromRecord();
}

void SI_07::NumberLeftTyped(const CardAddress &input) {
    if (input.array == u"ImNumber2")
        TargetEnter(input.index);
    else
        recompute();
}

void SI_07::colourOptions() {
    CardBuffer &c = screen().controls;
    for (int i = 0; i < 4; ++i) {
        method::ColourOption(c, {kOption, i}, c.number(kOption, i) != 0);
    }
}

// Makes the choice single in the record, since the radio buttons do not exclude each other.
// Clicking the chosen method again leaves it chosen and recalculates.
void SI_07::OptionClick(int index) {
    for (int i = 0; i < 4; ++i)
        screen().setChecked(kOption, i, i == index);
    colourOptions();
    ignoringErrors([&] { Keisan_SI_07(screen()); });
    ignoringErrors([&] { MokuhyoKakusa_SI_07(screen()); });
    syncFromRecord();
}

// Ticking the box sets the area difference to 0 before the calculation, so the old figure does not
// enter the result. Unticking does not bring that figure back.
void SI_07::Check1Click() {
    if (screen().checked(QStringLiteral("Check1"), 0))
        screen().setNumber(17, 0);
    recompute();
}

void SI_07::Check2Released() {
    SetEnteredMark(screen().checked(QStringLiteral("Check2"), 0));
}

// Updates both warnings. The first asks for a reason and shows while 算定不可能 is chosen and the text
// is blank; the second tells that the text exceeds its limits.
void SI_07::ReasonChanged() {
    CardBuffer &c = screen().controls;
    c.setVisible({QStringLiteral("MsgPanel"), 0},
                 c.number(kOption, 2) != 0 && screen().text(kReason).trimmed().isEmpty());
    // Set on the widget as well as in the record: the label changes at once, and the next sync
    // finds the same state.
    MsgPanel0->setVisible(c.visible({QStringLiteral("MsgPanel"), 0}));
    MsgPanel1->setVisible(false);
    // The total is the bytes per line times the lines, 84 times 4 or 336 for the wide box. Just
    // the two messages compared below are shown; another result leaves the warning hidden.
    const QString message = CheckTextLength(screen().text(kReason), m_limits.bytesPerLine * m_limits.lines,
                                            qint16(m_limits.bytesPerLine), qint16(m_limits.lines));
    if (message == QString::fromUtf8(kMsgTooManyChars) || message == QString::fromUtf8(kMsgTooManyLines)) {
        MsgPanel1->setText(message);
        MsgPanel1->setVisible(true);
    }
}

// Takes the limits for the present report style and the font option, where 1 means the large font,
// then checks the existing text again, as it may fit one set of limits and not the other.
void SI_07::ZpfFont_Cenge(const QString &option) {
    m_limits = CostReasonLimitsFor(gtSettings().SummaryStyleNo, option == u"1");
    method::ApplyReasonLimits(screen(), LabelMoji, Reason, m_limits);
    ReasonChanged();
}

QVariant SI_07::SI_ListInNo(int) const {
    return {};
}

// Index 0 is the one master this card names; for another index the name is empty.
QString SI_07::mst_name(int index) const {
    return index == 0 ? LotFilePath(QStringLiteral("SI_04.MDB")) : QString();
}

// Makes the screen known by its name. The form itself is created when the factory is called, not
// at registration.
void RegisterSI_07() {
    RegisterFormFactory(kFormName, [] { return new SI_07; });
}

} // namespace doza
