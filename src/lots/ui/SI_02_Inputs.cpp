// The register screen's inputs: made from the register item table, bound to the working record, and the item
// entry, checks, map buttons and drawings that hang on them.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleValidator>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <utility>

#include "factors/ComparisonTable.h"
#include "shell/ScreenSwitcher.h"
#include "shell/AppContext.h"
#include "factors/FactorLookups.h"
#include "common/EraMaster.h"
#include "common/Paths.h"
#include "common/PickList.h"
#include "common/ReportingErrors.h"
#include "common/ShellOps.h"
#include "common/TextLimit.h"
#include "common/TitleInfo.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/Twips.h"
#include "grid/GridModel.h"
#include "settings/ui/MasterPickList.h"
#include "grid/ui/SpreadWidget.h"
#include "settings/ui/frmListBox.h"
#include "lots/RegisterChecks.h"
#include "lots/RegisterEntryRules.h"
#include "lots/RegisterLookups.h"
#include "lots/RegisterStore.h"
#include "lots/ui/SI_02.h"
#include "lots/ui/SI_02_Internal.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/net/WebServers.h"
#include "platform/text/Cp932.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "settings/CodeMasters.h"
#include "common/SettingsRecord.h"
#include "storage/RegisterDb.h"
#include "controls/TextArea.h"

namespace doza {

using si02::record;

namespace {

// The kinds are plain ints because, paired with an index, they form the keys of rowOf and
// m_captionOf and the value of m_editing. Combo and final flag have one widget each and use index
// 0.
enum Kind : int { kNumber = 0, kText = 1, kCheck = 2, kCombo = 3, kFinal = 4 };
constexpr int kEnterKey = 13;
// What eventFilter passes on for the plus key of the keypad; SI_SetFocus hands it to the Enter
// rules in place of kEnterKey.
constexpr int kAddKey = 107;
constexpr int kRemarkTexts[] = {9, 17, 24, 34, 39, 45, 52, 54};
// These inputs get the blue background. NumberEnter refuses a zero in the same four but has its
// own list, so the two must be changed together.
constexpr int kRequiredCodes[] = {0, 5, 6, 7};
constexpr QRgb kRequiredBack = qRgb(0, 0, 255);

// The caption labels that the district captions of H21宮崎県様式 address, by their designed number, and the
// input whose line each heads.
constexpr struct {
    // For example {24, 0, 21} makes the caption heading ImNumber1(21) reachable as Label1[24].
    int label;
    int kind; // 0 ImNumber1, 1 ImText1
    int index;
} kCaptionLabels[] = {
    {24, 0, 21}, {25, 0, 23}, {26, 0, 25}, {27, 0, 27}, {38, 0, 34}, {43, 0, 35},
    {44, 0, 36}, {45, 0, 86}, {46, 0, 38}, {9, 1, 8},   {132, 0, 29},
};

bool contains(std::initializer_list<int> set, int i) {
    return std::find(set.begin(), set.end(), i) != set.end();
}

// Zero is shown as an empty input. Fifteen significant digits keep the binary remainder out of
// sight, so 0.1 reads "0.1".
QString numberText(double v) {
    return v == 0 ? QString() : QString::number(v, 'g', 15);
}

int kindOf(RegInput input) {
    switch (input) {
    case RegInput::Number:
        return kNumber;
    case RegInput::Text:
        return kText;
    case RegInput::Check:
        return kCheck;
    case RegInput::Combo:
        return kCombo;
    case RegInput::Final:
        return kFinal;
    }
    return kNumber;
}

// Asked afresh at each call, so a print style changed in the settings counts from the next use.
QString printStyle() {
    return PrintStyleName(gtSettings().PrintStyleNo);
}

// Whether a typed text fits the field of ImText1(index); when not, the user is told.
bool textFitsField(int index, const QString &text) {
    // An input without an entry in the register item table has no field, and so no limit.
    const RegisterItem *item = FindRegisterItem(RegInput::Text, index);
    if (!item)
        return true;
    const QString field = QString::fromUtf8(item->field);
    const int size = RegisterTextSize(
        item->table == RegTable::Main ? QStringLiteral("主テーブル") : QStringLiteral("サブテーブル"), field);
    // The message names the item by its caption, or by the field name when the table has none.
    const QString caption = QString::fromUtf8(item->caption).isEmpty() ? field : QString::fromUtf8(item->caption);
    if (!TextFitsLimit(text, size, caption))
        return false;
    // 行政その他 and 対象その他 hold what their report boxes and sentence lists take, in Shift-JIS bytes.
    const int bytes = index == 39 ? 186 : index == 52 ? 264 : 0;
    // Zero in bytes means that only the field's size counts. For index 39 the limit is 186: 94
    // full-width characters make 188 bytes and are refused, and the message gives 186 half-width
    // or 93 full-width characters as the limit.
    const qsizetype typed = Cp932ByteLength(text);
    if (bytes == 0 || typed <= bytes)
        return true;
    MsgBox(QStringLiteral("「%1」は、半角%2文字（全角%3文字）以内で入力して下さい。（半角%4文字分入力されています）")
               .arg(caption)
               .arg(bytes)
               .arg(bytes / 2)
               .arg(typed),
           vbExclamation);
    return false;
}

// The text inputs are either single-line or multi-line editors; any other widget gives an empty
// text.
QString widgetText(const QWidget *w) {
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    if (auto *p = qobject_cast<const QPlainTextEdit *>(w))
        return p->toPlainText();
    return {};
}

} // namespace

// The inputs of the lot key: typing them names a lot, it enters no data.
bool SI_02::isKeyInput(int kind, int index) {
    // ImNumber1(1) and ImText1(2) also stand in the key panel but are not part of the key, so
    // typing in them counts as entered data.
    return (kind == kNumber && (index == 0 || index == 2 || index == 3)) || (kind == kText && index <= 1);
}

// -1 says that the object is none of these inputs; eventFilter relies on it to tell the kinds of
// widget apart. Unused slots are null and are passed over.
int SI_02::indexOf(const std::vector<QLineEdit *> &v, const QObject *o) const {
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i] && v[i] == o)
            return int(i);
    return -1;
}

int SI_02::textIndexOf(const QObject *o) const {
    for (size_t i = 0; i < ImText1.size(); ++i)
        if (ImText1[i] && ImText1[i] == o)
            return int(i);
    return -1;
}

void SI_02::buildSections() {
    auto *holder = new QWidget;
    auto *stack = new QVBoxLayout(holder);
    const char *titles[] = {"１．近隣・街路・交通", "２．環境・行政", "３．画地条件"};
    for (int i = 0; i < 3; ++i) {
        auto *section = new QWidget(holder);
        section->setObjectName(QStringLiteral("SSPanelTab_%1").arg(i));
        auto *v = new QVBoxLayout(section);
        auto *title = new QLabel(QString::fromUtf8(titles[i]), section);
        title->setObjectName(QStringLiteral("SSPanelTabTitle_%1").arg(i));
        title->setStyleSheet(QStringLiteral("background-color: rgb(224, 224, 224); font-weight: bold;"));
        v->addWidget(title);
        auto *grid = new QGridLayout;
        // The grid has to be the second item, after the title: newLine in createInputs fetches it
        // with itemAt(1) and casts it without a check.
        v->addLayout(grid);
        SSPanelTab.push_back(section);
        stack->addWidget(section);
    }
    stack->addStretch();
    SSScroll1->setWidget(holder);
}

// Builds the key panel, then the section lines from the screen rows, then the buttons that are
// inserted into those lines, and last connects the record to the widgets. buildSections, the panel
// SSPanel1_0, the CSCmdBtn1 buttons and m_depthGrid must exist before. The arrays reach to the
// last index in use, and a slot without an input stays null.
void SI_02::createInputs() {
    ImNumber1.assign(RegisterLastIndex(RegInput::Number) + 1, nullptr);
    ImText1.assign(RegisterLastIndex(RegInput::Text) + 1, nullptr);
    Chk.assign(RegisterLastIndex(RegInput::Check) + 1, nullptr);
    QWidget *keyPanel = findChild<QWidget *>(QStringLiteral("SSPanel1_0"));
    auto *keyGrid = static_cast<QGridLayout *>(keyPanel->layout());
    std::map<std::pair<int, int>, QHBoxLayout *> rowOf; // the row each input stands in

    // Makes one number input and enters it in ImNumber1. It reports through textEdited, which
    // QLineEdit sends for the user's typing but not for setText, so writeWidget does not come back
    // as an edit.
    auto makeNumber = [&](int i, QWidget *parent) {
        auto *e = new QLineEdit(parent);
        e->setObjectName(QStringLiteral("ImNumber1_%1").arg(i));
        e->setAlignment(Qt::AlignRight);
        auto *validator = new QDoubleValidator(e);
        // The C locale fixes the decimal point as "." whatever the system's setting, and standard
        // notation keeps out entries such as 1e3.
        validator->setLocale(QLocale::c());
        validator->setNotation(QDoubleValidator::StandardNotation);
        // A value shows the decimals of its format (地積 200.50), as the bulk input and the prints do.
        if (const int decimals = RegisterNumberDecimals(i); decimals > 0) {
            validator->setDecimals(decimals);
            m_decimals[i] = decimals;
        }
        e->setValidator(validator);
        // A code with a name input beside it needs less room than a free value.
        e->setFixedWidth(TwipsToPixels(RegisterNameInput(i) >= 0 ? 700 : 1100));
        // Focus changes, Enter, the keypad plus and the page keys of this input are all handled in
        // eventFilter.
        e->installEventFilter(this);
        connect(e, &QLineEdit::textEdited, this, [this, i] { inputEdited(kNumber, i); });
        ImNumber1[i] = e;
        return e;
    };
    auto makeText = [&](int i, QWidget *parent) -> QWidget * {
        QWidget *w;
        // These indexes are the remarks and get a multi-line editor; the others get a single line.
        // Code that handles ImText1 therefore has to allow for both classes.
        if (contains({9, 17, 24, 34, 39, 45, 52, 54}, i)) {
            auto *p = NewTextArea(parent);
            // Unlike textEdited, textChanged is also sent when the program sets the text, hence
            // the test of m_binding.
            connect(p, &QPlainTextEdit::textChanged, this, [this, i] {
                if (!m_binding)
                    inputEdited(kText, i);
            });
            w = p;
        } else {
            // No cut-off length: a text too long for its field is refused with a word, not shortened unseen.
            auto *e = new QLineEdit(parent);
            e->setMinimumWidth(TwipsToPixels(1500));
            connect(e, &QLineEdit::textEdited, this, [this, i] { inputEdited(kText, i); });
            w = e;
        }
        w->setObjectName(QStringLiteral("ImText1_%1").arg(i));
        w->installEventFilter(this);
        ImText1[i] = w;
        return w;
    };

    // The key panel: each input named by its field, the captions of the register's table before them.
    struct KeyInput {
        int kind;
        int index;
        const char16_t *caption; // before the input; null for none
    };
    // The order here is the order from left to right in the panel, with codes and names mixed.
    const KeyInput keyInputs[] = {{kNumber, 0, u"市区町村"}, {kText, 0, nullptr},   {kNumber, 1, u"標準宅地番号"},
                                  {kText, 1, nullptr},       {kNumber, 2, nullptr}, {kNumber, 3, u"－"},
                                  {kText, 2, u"略称"}};
    auto *keyRow = new QHBoxLayout;
    for (const KeyInput &k : keyInputs) {
        QWidget *w =
            k.kind == kNumber ? static_cast<QWidget *>(makeNumber(k.index, keyPanel)) : makeText(k.index, keyPanel);
        const RegisterItem *item = FindRegisterItem(k.kind == kNumber ? RegInput::Number : RegInput::Text, k.index);
        // Each key input must have an entry in the register item table, because item is used here
        // without a null test.
        const QString field = QString::fromUtf8(item->field);
        w->setToolTip(field);
        w->setAccessibleName(field);
        // Beside the open list on a 1024 pixel screen the row must fit: the lot number and the short name may
        // narrow (the layout widens them when there is room); the municipality's name keeps its width.
        if (k.kind == kText && k.index > 0)
            w->setMinimumWidth(TwipsToPixels(700));
        if (k.caption) {
            auto *label = new QLabel(QString::fromUtf16(k.caption), keyPanel);
            label->setObjectName(QStringLiteral("KeyCaption_%1_%2").arg(k.kind).arg(k.index));
            label->setBuddy(w);
            keyRow->addWidget(label);
        }
        keyRow->addWidget(w);
    }
    keyGrid->addLayout(keyRow, 0, 0, 1, 6);
    for (int b = 0; b < 5; ++b)
        keyGrid->addWidget(CSCmdBtn1[b], 1, b);
    CSCmd_MAP = new QPushButton(QStringLiteral("地図"), keyPanel);
    CSCmd_MAP->setObjectName(QStringLiteral("CSCmd_MAP"));
    CSCmd_MAP->setEnabled(ScreenAvailable(QStringLiteral("FrmMapDisp")));
    connect(CSCmd_MAP, &QPushButton::clicked, this, [this] { ExecCommand(QStringLiteral("ID_地図表示")); });
    keyGrid->addWidget(CSCmd_MAP, 1, 5);
    lbl_Tokyo = new QLabel(keyPanel);
    lbl_Tokyo->setObjectName(QStringLiteral("lbl_Tokyo"));
    keyGrid->addWidget(lbl_Tokyo, 2, 0, 1, 2);
    keyGrid->addWidget(Label_SONOTA_OPT_0, 2, 2, 1, 4);

    // The sections: the rows in Enter order, so that Enter goes to the next input down the page, each line headed
    // by its caption; an item's own caption that differs from its line's (道路距離, 直線距離) stands before it.
    QHBoxLayout *line = nullptr;
    QLabel *lineLabel = nullptr;
    QString lineCaption;
    // Starts a new line at the bottom of a section's grid and makes it the current one. place and
    // checkBox add to this line until the next call.
    auto newLine = [&](int section, const QString &caption) {
        QWidget *panel = SSPanelTab[section];
        auto *grid = static_cast<QGridLayout *>(static_cast<QVBoxLayout *>(panel->layout())->itemAt(1)->layout());
        const int r = grid->rowCount();
        lineLabel = new QLabel(caption, panel);
        grid->addWidget(lineLabel, r, 0, Qt::AlignTop);
        line = new QHBoxLayout;
        grid->addLayout(line, r, 1);
        lineCaption = caption;
    };
    // Puts an input on the current line and notes which label heads it. ApplyStyleLayout later
    // hides and renames captions through m_captionOf, so an input with its own caption must be
    // entered with that label and not with the line's.
    auto place = [&](int kind, int index, QWidget *w) {
        QLabel *caption = lineLabel;
        const RegisterItem *item = FindRegisterItem(kind == kNumber ? RegInput::Number : RegInput::Text, index);
        const QString own = item ? QString::fromUtf8(item->caption).trimmed() : QString();
        // The first input of a line is headed by the line's caption even if its own differs; only
        // a later one gets a label of its own.
        if (line->count() > 0 && !own.isEmpty() && own != lineCaption.trimmed()) {
            caption = new QLabel(own, w->parentWidget());
            line->addWidget(caption);
        }
        line->addWidget(w);
        rowOf[{kind, index}] = line;
        m_captionOf[{kind, index}] = caption;
    };
    auto checkBox = [&](const QString &text, const QString &name, int kind, int index) {
        auto *c = new QCheckBox(text, lineLabel->parentWidget());
        c->setObjectName(name);
        // toggled is also sent when the program sets the box; inputEdited drops those calls while
        // m_binding is above zero.
        connect(c, &QCheckBox::toggled, this, [this, kind, index] { inputEdited(kind, index); });
        line->addWidget(c);
        m_captionOf[{kind, index}] = lineLabel;
        return c;
    };
    int lastSection = -1;
    for (const RegisterScreenRow &row : RegisterScreenRows()) {
        // The section is compared as well as the caption, so equal captions in two sections still
        // give two lines. The start value -1 makes the first row open a line.
        if (row.section != lastSection || row.line != lineCaption)
            newLine(row.section, row.line);
        lastSection = row.section;
        QWidget *panel = SSPanelTab[row.section];
        // The list comes before the number and text inputs of the same row.
        if (row.combo) {
            Cbo0 = new QComboBox(panel);
            Cbo0->setObjectName(QStringLiteral("Cbo_0"));
            Cbo0->installEventFilter(this);
            connect(Cbo0, &QComboBox::currentIndexChanged, this, [this] { inputEdited(kCombo, 0); });
            line->addWidget(Cbo0);
            rowOf[{kCombo, 0}] = line;
            m_captionOf[{kCombo, 0}] = lineLabel;
        }
        if (row.number >= 0)
            place(kNumber, row.number, makeNumber(row.number, panel));
        if (row.text >= 0)
            place(kText, row.text, makeText(row.text, panel));
        // The items outside the Enter order stand where they belong.
        if (row.number >= 77 && row.number <= 81) {
            // The five distances 77 to 81 belong to the boxes 0 to 4: number 79 gets Chk[2]. A
            // distance for which the table has no box gets none.
            const int i = row.number - 77;
            if (Chk.size() <= size_t(i))
                continue;
            Chk[i] = checkBox(QStringLiteral("直線距離で計算"), QStringLiteral("Chk_%1").arg(i), kCheck, i);
        } else if (row.number == 86) {
            // This line is not among the table's rows. newLine also changes lineCaption, so the
            // next row with another caption opens its own line and does not join this one.
            newLine(row.section, QStringLiteral("旧H21営業の種別"));
            place(kNumber, 37, makeNumber(37, panel));
            place(kText, 32, makeText(32, panel));
        } else if (row.number == 88) {
            SSCheck_T01_3 = checkBox(QStringLiteral("確定フラグ"), QStringLiteral("SSCheck_T01_3"), kFinal, 0);
        }
    }
    for (const auto &c : kCaptionLabels) {
        // Runs after all lines are made, because a pair not yet placed would give a null label
        // here, and the next statement uses it.
        QLabel *label = m_captionOf[{c.kind, c.index}];
        label->setObjectName(QStringLiteral("Label1_%1").arg(c.label));
        Label1[c.label] = label;
    }
    // The stretch closes every row. Whatever is added to a row after this is inserted at count() -
    // 1 so that it stands before the stretch.
    for (auto &[key, layout] : rowOf)
        layout->addStretch();

    // The second display of 地積 after 対象規模, under its own caption: the line's caption heads 対象規模 alone.
    auto *areaEcho = makeNumber(kAreaEchoIndex, SSPanelTab[2]);
    // Only a display: numberChanged copies number 9 into it, so the user cannot let the two areas
    // differ.
    areaEcho->setReadOnly(true);
    QHBoxLayout *targetArea = rowOf[{kNumber, 58}];
    targetArea->insertWidget(targetArea->count() - 1, new QLabel(QStringLiteral("(4)地積"), SSPanelTab[2]));
    targetArea->insertWidget(targetArea->count() - 1, areaEcho);

    auto addButton = [&](std::vector<QPushButton *> &array, const QString &name, int i, const QString &caption,
                         std::pair<int, int> beside, auto handler) {
        auto *b = new QPushButton(caption);
        b->setObjectName(QStringLiteral("%1_%2").arg(name).arg(i));
        // handler is a pointer to a member function and receives the button's index, which lets
        // one handler serve a whole array of buttons.
        connect(b, &QPushButton::clicked, this, [this, i, handler] { (this->*handler)(i); });
        // The button is made without a parent and gets one when the row takes it in.
        if (QHBoxLayout *l = rowOf[beside])
            l->insertWidget(l->count() - 1, b);
        array.push_back(b);
        return b;
    };
    for (int i = 0; i < 8; ++i) {
        // The table entries for 0 to 7 must exist, since the target is read without a null test.
        // The button stands beside the text that it fills.
        QPushButton *b = addButton(CSCmdBtn2, QStringLiteral("CSCmdBtn2"), i, QStringLiteral("文章"),
                                   {kText, SentenceButtonOf(i)->target}, &SI_02::SentenceButton);
        b->setEnabled(ScreenAvailable(QStringLiteral("SI_BUN2")));
    }
    // Ten of the buttons search a route and stand beside the text input listed here. The -1 at
    // position 6 is the map button, which goes beside ImNumber1(88).
    const int routeInputs[] = {19, 20, 21, 22, 25, 23, -1, 63, 64, 65, 66};
    for (int i = 0; i < 11; ++i)
        addButton(CmdGMap, QStringLiteral("CmdGMap"), i, i == 6 ? QStringLiteral("地図") : QStringLiteral("経路"),
                  routeInputs[i] < 0 ? std::pair{kNumber, 88} : std::pair{kText, routeInputs[i]},
                  &SI_02::RouteSearchButton);
    for (int i = 0; i < 10; ++i) {
        QPushButton *b = addButton(cmdPointMap, QStringLiteral("cmdPointMap"), i, QStringLiteral("最寄検索"),
                                   {kText, NearestPointSlotOf(i)->nameInput}, &SI_02::NearestPointButton);
        b->setEnabled(ScreenAvailable(QStringLiteral("frmPointMap1")));
    }
    // addButton wants an array to append to; this one is only local, and the button itself is kept
    // in CSCmdTool0.
    std::vector<QPushButton *> tools;
    CSCmdTool0 = addButton(tools, QStringLiteral("CSCmdTool"), 0, QStringLiteral("容積率算出"), {kNumber, 44},
                           &SI_02::FloorAreaCalculator);
    CSCmdTool0->setEnabled(ScreenAvailable(QStringLiteral("KAN_TOKU")));

    // Notes and the depth table.
    MsgPanel_T01_2_1 = new QLabel(SSPanelTab[0]);
    MsgPanel_T01_2_1->setObjectName(QStringLiteral("MsgPanel_T01_2_1"));
    MsgPanel_T01_2_1->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    MsgPanel_T01_2_1->hide();
    // Position 1 is directly below the title and pushes the grid to position 2. newLine looks for
    // the grid at position 1, so the note may only go in after the last line is made.
    static_cast<QVBoxLayout *>(SSPanelTab[0]->layout())->insertWidget(1, MsgPanel_T01_2_1);
    LabelSeikei = new QLabel(SSPanelTab[2]);
    LabelSeikei->setObjectName(QStringLiteral("LabelSeikei"));
    LabelSeikei->hide();
    rowOf[{kNumber, 60}]->insertWidget(rowOf[{kNumber, 60}]->count() - 1, LabelSeikei);

    // The depth table and its notes share this container, and ApplyStyleLayout hides them together
    // through fpSpread1->parentWidget().
    auto *depth = new QWidget(SSPanelTab[2]);
    auto *depthLayout = new QVBoxLayout(depth);
    KazeiYouto = new QLabel(QStringLiteral("課税用途："), depth);
    KazeiYouto->setObjectName(QStringLiteral("KazeiYouto"));
    OkuyukiPanel = new QLabel(QStringLiteral("注意！"), depth);
    OkuyukiPanel->setObjectName(QStringLiteral("OkuyukiPanel"));
    OkuyukiPanel->setStyleSheet(QStringLiteral("background-color: rgb(255, 0, 0); color: white;"));
    OkuyukiPanel->hide();
    auto *note = new QLabel(
        QStringLiteral("※(31)奥行と「地区区分」は、課税用途区分で判断しています。（国税局：平成30年分以降用）"), depth);
    note->setObjectName(QStringLiteral("Label5"));
    SetupDepthTable(*m_depthGrid);
    fpSpread1 = new SpreadWidget(depth, m_depthGrid.get());
    fpSpread1->setObjectName(QStringLiteral("fpSpread1"));
    fpSpread1->setMinimumHeight(TwipsToPixels(4000));
    depthLayout->addWidget(KazeiYouto);
    depthLayout->addWidget(OkuyukiPanel);
    depthLayout->addWidget(fpSpread1);
    depthLayout->addWidget(note);
    static_cast<QVBoxLayout *>(SSPanelTab[2]->layout())->addWidget(depth);

    AssumedLotPanel = new QLabel(QStringLiteral("【想定標準宅地の画地条件】\n"
                                                "繁華街地区 10×16 160㎡\n"
                                                "高度商業地区Ⅱ・普通商業地区・併用住宅地区 15×18 270㎡\n"
                                                "高級住宅地区 15×20 300㎡\n"
                                                "普通住宅地区 12.5×16 200㎡\n"
                                                "中小工場地区 37.5×40 1500㎡\n"
                                                "集団地区 15×20 300㎡"),
                                 SSPanelTab[2]);
    AssumedLotPanel->setObjectName(QStringLiteral("AssumedLotPanel"));
    AssumedLotPanel->hide();
    static_cast<QVBoxLayout *>(SSPanelTab[2]->layout())->addWidget(AssumedLotPanel);

    for (int i : kRequiredCodes)
        ImNumber1[i]->setStyleSheet(
            QStringLiteral("background-color: %1; color: white;").arg(QColor(kRequiredBack).name()));

    // The record drives the widgets; loads, clears and the checks' writes all arrive here.
    registerEntry().inputs.SetChangeHandler([this](RegisterRecord::Address a) {
        const int kind = kindOf(a.input);
        // The input being typed in is not written back, which would change the text under the
        // cursor: "12." is the number 12 and would lose its point before the decimals are typed.
        // The follow-up below runs for it all the same.
        if (std::pair{kind, a.index} != m_editing)
            writeWidget(kind, a.index);
        if (kind == kNumber)
            numberChanged(a.index);
        else if (kind == kText)
            textChanged(a.index);
    });
    // Lets the screen paint during longer work on the record but leaves the user's keys and clicks
    // waiting, so no edit can begin in the middle of it.
    registerEntry().repaint = [] { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
    // Drawings are cleared only when the lot key has been cleared too; the caption is refreshed in
    // either case.
    registerEntry().cleared = [this](bool keyCleared) {
        if (keyCleared)
            clearDrawings();
        lbl_Tokyo->setText(registerEntry().tokyoCaption);
    };
}

// Gives null for an index out of range, an empty slot or an unknown kind. The lambda is generic
// because the arrays hold different widget classes.
QWidget *SI_02::inputWidget(int kind, int index) const {
    auto at = [index](const auto &v) -> QWidget * {
        return index >= 0 && size_t(index) < v.size() ? v[index] : nullptr;
    };
    switch (kind) {
    case kNumber:
        return at(ImNumber1);
    case kText:
        return at(ImText1);
    case kCheck:
        return at(Chk);
    case kCombo:
        return Cbo0;
    case kFinal:
        return SSCheck_T01_3;
    default:
        return nullptr;
    }
}

// Shows the record's value in its widget; the opposite direction is inputEdited. An item without a
// widget is passed over.
void SI_02::writeWidget(int kind, int index) {
    QWidget *w = inputWidget(kind, index);
    if (!w)
        return;
    // Setting a text area, box or list sends the same signal as the user's action, and inputEdited
    // ignores it while this is above zero. It is a counter so that a write inside another bound
    // stretch does not end that stretch early.
    ++m_binding;
    const RegisterRecord &r = record();
    if (kind == kNumber) {
        const auto decimals = m_decimals.find(index);
        // Zero shows as empty even for an input with fixed decimals. Otherwise 200.5 reads
        // "200.50" with two decimals and "200.5" when m_decimals has no entry.
        const double v = r.Number(index);
        static_cast<QLineEdit *>(w)->setText(
            decimals == m_decimals.end() || v == 0 ? numberText(v) : QString::number(v, 'f', decimals->second));
    } else if (kind == kText) {
        if (auto *e = qobject_cast<QLineEdit *>(w))
            e->setText(r.Text(index));
        else if (auto *p = qobject_cast<QPlainTextEdit *>(w))
            p->setPlainText(r.Text(index));
    } else if (kind == kCheck) {
        static_cast<QCheckBox *>(w)->setChecked(r.Checked(index));
    } else if (kind == kFinal) {
        static_cast<QCheckBox *>(w)->setChecked(r.Final());
    } else if (kind == kCombo) {
        // A stored 農地区分 that is not in the list selects nothing.
        Cbo0->setCurrentIndex(Cbo0->findText(r.Farmland()));
    }
    --m_binding;
}

// Takes the user's entry into the record. A value that fails its check is answered with a message
// and replaced by the record's, so the record holds only accepted values. A change that passes
// returns through the record's change handler, which updates the dependent inputs.
void SI_02::inputEdited(int kind, int index) {
    if (m_binding)
        return;
    QWidget *w = inputWidget(kind, index);
    RegisterRecord &r = record();
    // Refused only when the recorded lot number did fit, so a stored number that is already too
    // long can still be edited step by step.
    if (kind == kText && index == 1 && !LotNoFitsEntry(widgetText(w)) && LotNoFitsEntry(r.Text(1))) {
        MsgBox(LotNoTooLongMessage(), vbExclamation);
        writeWidget(kind, index);
        return;
    }
    // Every other text is held to its field's size as typed or pasted; a longer one would fail the whole save.
    if (kind == kText && index != 1) {
        const QString text = widgetText(w);
        // Only growth is checked, so a stored text that is already too long can be shortened bit
        // by bit. Both measures are needed: replacing "ab" with "あい" keeps two characters but goes
        // from 2 to 4 bytes.
        const bool grew =
            text.size() > r.Text(index).size() || Cp932ByteLength(text) > Cp932ByteLength(r.Text(index));
        if (grew && !textFitsField(index, text)) {
            writeWidget(kind, index);
            // setPlainText puts the cursor at the start; moving it to the end lets the user go on
            // where a text is normally continued.
            if (auto *p = qobject_cast<QPlainTextEdit *>(w))
                p->moveCursor(QTextCursor::End);
            return;
        }
    }
    double number = 0;
    // The call also fills number, which SetNumber uses further down, so the text is read only
    // once.
    if (kind == kNumber && !RegisterNumberOfText(widgetText(w), number)) {
        MsgBox(NumberOutOfRangeMessage(), vbExclamation);
        writeWidget(kind, index);
        return;
    }
    // Boxes and the list also change when the screen arranges itself; typing is the user's alone.
    if ((kind == kNumber || kind == kText) && !isKeyInput(kind, index)) {
        m_typed = true;
        m_warned = false;
    }
    // The edited widget already shows the value; every other input the change touches is written.
    const auto previous = std::exchange(m_editing, std::pair{kind, index});
    if (kind == kNumber)
        r.SetNumber(index, number);
    else if (kind == kText)
        r.SetText(index, widgetText(w));
    else if (kind == kCheck)
        r.SetChecked(index, static_cast<QCheckBox *>(w)->isChecked());
    else if (kind == kFinal)
        r.SetFinal(static_cast<QCheckBox *>(w)->isChecked());
    else if (kind == kCombo)
        r.SetFarmland(Cbo0->currentText());
    // The earlier value is put back, not a blank one: an edit started inside another must leave
    // the outer input marked as being edited.
    m_editing = previous;
}

// Runs after each change of a number in the record, whether typed, loaded or calculated, and
// refreshes what depends on it.
void SI_02::numberChanged(int index) {
    RegisterRecord &r = record();
    // Going through SetNumber sends the copy through the change handler too, which writes the
    // second display.
    if (index == 9)
        r.SetNumber(kAreaEchoIndex, r.Number(9));
    if (contains({0, 2, 3, 87, 88}, index))
        updateMapTool();
    // The depth is checked against the depth table, and leaving the input repeats the check in
    // eventFilter.
    if (index == 50)
        ZpfOkuyukiCheck(r.Number(50));
    if (contains({58, 59, 60}, index))
        updateShapeNote();
    // Not tied to an index: the guidance is worked out anew from the whole record after every
    // number.
    updateGuidance();
}

void SI_02::textChanged(int index) {
    // Only this print style takes its captions from the district in ImText1(3). Numbers without an
    // entry in Label1 are passed over.
    if (index == 3 && printStyle() == u"H21宮崎県様式")
        SetDistrictFactorCaptions(record().Text(3), [this](int label, const QString &caption) {
            if (const auto it = Label1.find(label); it != Label1.end())
                it->second->setText(caption);
        });
    if (contains({0, 1, 6, 7}, index))
        updateMapTool();
    // The depth check is repeated with the unchanged number 50 when this text changes.
    if (index == 60)
        ZpfOkuyukiCheck(record().Number(50));
}

// The tool needs three things at once: a record for which a map can be shown, the map screen
// itself, and an empty m_callerName.
void SI_02::updateMapTool() {
    const bool available = MapAvailable(record(), appContext().gszMapSwitch);
    if (QAction *map = tool(QStringLiteral("ID_地図表示")))
        map->setEnabled(available && ScreenAvailable(QStringLiteral("FrmMapDisp")) && m_callerName.isEmpty());
}

void SI_02::updateGuidance() {
    const QString text = RoadDistanceGuidance(record(), printStyle());
    MsgPanel_T01_2_1->setText(text);
    // Hidden when empty, so that the line takes no room in the section.
    MsgPanel_T01_2_1->setVisible(!text.isEmpty());
}

void SI_02::updateShapeNote() {
    const QString text = IrregularShapeNote(record(), titleInfo().prefectureNo);
    LabelSeikei->setText(text);
    LabelSeikei->setVisible(!text.isEmpty());
}

// All the candidate inputs lose their colour first, so none marked for an earlier choice of the
// calculation area keeps it.
void SI_02::markIncomeArea() {
    for (int i : {9, 47, 49, 50, 58, 59, 60})
        ImNumber1[i]->setStyleSheet(QString());
    const long c = kIncomeAreaColour;
    // The colour holds red in its lowest byte and blue in its highest, the reverse of the order in
    // the style sheet. A value of 0xC0FFFF, for instance, gives rgb(255, 255, 192).
    const QString style =
        QStringLiteral("background-color: rgb(%1, %2, %3);").arg(c & 0xFF).arg((c >> 8) & 0xFF).arg(c >> 16);
    for (int i : IncomeAreaInputs(gtSettings().CalcAreaChoice))
        ImNumber1[i]->setStyleSheet(style);
}

// Fits the screen to the print style and settings. It can run again after they change, so each
// step must set both the special and the usual state; a step that only switched something on would
// leave it on for the next style.
void SI_02::ApplyStyleLayout() {
    const QString style = printStyle();
    const SettingsRecord &settings = gtSettings();
    // ImText1(54) is left out, because its width follows a setting and is set further down.
    for (int i : {9, 17, 24, 34, 39, 45, 52}) {
        const QSize size = RemarkBoxSize(i, style);
        ImText1[i]->setFixedSize(TwipsToPixels(size.width()), TwipsToPixels(size.height()));
    }
    Label_SONOTA_OPT_0->setText(QStringLiteral("印刷スタイル：") + style);
    Label_SONOTA_OPT_0->show();
    const bool rur = style == u"H21rur様式";
    AssumedLotPanel->setVisible(rur);
    fpSpread1->parentWidget()->setHidden(rur);
    fpSpread1->setHidden(rur);
    // The caption is reached through m_captionOf, which gives the label heading this input whether
    // it is the line's or the input's own.
    m_captionOf[{kText, 54}]->setText(rur ? QStringLiteral("用途地区種別") : QStringLiteral("その他特記事項"));
    // Under this style Kuma_Soutei works on the record before each save. The null for other styles
    // removes the hook when the style is changed back.
    registerEntry().beforeSave = rur ? std::function<void()>([] { doza::Kuma_Soutei(record()); }) : nullptr;

    // The common layout first: no straight-line distances, no 特例的容積率, the usual colours and captions.
    const StyleLayout layout = StyleLayoutOf(style, settings.InputStraightDistance == 1);
    auto paint = [this](int kind, int i, QRgb colour) {
        // Replaces the whole style sheet of the input, and expects every index passed in to have a
        // widget.
        QWidget *w = inputWidget(kind, i);
        w->setStyleSheet(QStringLiteral("background-color: %1;").arg(QColor(colour).name()));
    };
    for (int i = 77; i <= 81; ++i) {
        paint(kNumber, i, layout.straightDistances ? qRgb(255, 255, 255) : qRgb(224, 224, 224));
        // Hiding touches only the widget; the record keeps the value.
        ImNumber1[i]->setVisible(layout.straightDistances);
    }
    m_captionOf[{kNumber, 77}]->setVisible(layout.straightDistances);
    for (QCheckBox *c : Chk)
        if (c)
            c->setVisible(layout.straightChecks);
    ImNumber1[82]->setVisible(layout.specialRatio);
    m_captionOf[{kNumber, 82}]->setVisible(layout.specialRatio);
    // With silver items both names hold the same 192 grey, so the three loops below need no case
    // of their own. Otherwise grey is 224 and white is 255.
    const QRgb grey = layout.silverItems ? qRgb(192, 192, 192) : qRgb(224, 224, 224);
    const QRgb white = layout.silverItems ? qRgb(192, 192, 192) : qRgb(255, 255, 255);
    for (int i : {51, 54, 75, 61, 64, 76, 70, 71})
        paint(kNumber, i, grey);
    for (int i : {52, 53, 62, 63, 72, 73})
        paint(kNumber, i, white);
    for (int i : {42, 43, 58, 48, 49, 59, 55, 56})
        paint(kText, i, white);
    Label1[9]->setText(layout.occupantCaption || settings.PrintOccupantName == 1 ? QStringLiteral("占有者名")
                                                                                 : QStringLiteral("(3)所有者名"));
    Label1[25]->setText(layout.occupantCaption ? QStringLiteral("(12)中心駅への距離(住宅)")
                                               : QStringLiteral("(12)圏域の中心 (住宅)"));
    ImText1[54]->setFixedWidth(TwipsToPixels(settings.OldRemarks25 == 1 ? 4635 : 8130));

    for (int i : {49, 50, 59, 60}) {
        // The number of decimals depends on the style and on separate settings for the subject and
        // the standard lot, so it replaces what makeNumber entered.
        const int decimals =
            FrontDepthDecimals(i, style, settings.SubjectFrontDepth2Dec == 1, settings.StandardFrontDepth2Dec == 1);
        m_decimals[i] = decimals;
        // validator() returns a const pointer although the object is this form's own; the cast
        // counts on makeNumber having set a QDoubleValidator.
        static_cast<QDoubleValidator *>(const_cast<QValidator *>(ImNumber1[i]->validator()))->setDecimals(decimals);
        // The new decimals show only once the value is written again: 12.5 becomes "12.50" when
        // two are asked for.
        writeWidget(kNumber, i);
    }

    // The farmland rows of the summary style "2027農地様式".
    const bool farmland = FarmlandPanelsShown(settings.SummaryStyleNo);
    for (int i : {97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109}) {
        ImNumber1[i]->setVisible(farmland);
        // Each of these numbers must have a name input, as the result of RegisterNameInput is used
        // directly as an index.
        ImText1[RegisterNameInput(i)]->setVisible(farmland);
        m_captionOf[{kNumber, i}]->setVisible(farmland);
    }
    Cbo0->setVisible(farmland);
    m_captionOf[{kCombo, 0}]->setVisible(farmland);
    Label1[132]->setText(farmland ? QStringLiteral("最寄り集落への距離") : QStringLiteral("交通その他 "));
    Label1[132]->setStyleSheet(farmland ? QStringLiteral("background-color: rgb(255, 255, 192);") : QString());

    // Clearing and filling the list changes its current entry several times; the counter keeps
    // those passing states out of the record.
    ++m_binding;
    Cbo0->clear();
    const QStringList farmlandKinds = FarmlandChoices();
    for (int i = 0; i < farmlandKinds.size(); ++i)
        Cbo0->addItem(farmlandKinds[i], i);
    Cbo0->setCurrentIndex(0);
    --m_binding;
    registerEntry().farmlandEntries = farmlandKinds;
    // The changes above were muted, so the first entry is passed to the record here. Applying the
    // layout thus sets 農地区分 to that entry.
    inputEdited(kCombo, 0);
}

// --- focus and keys ---

void SI_02::focusInput(int kind, int index) {
    QWidget *w = inputWidget(kind, index);
    if (!w)
        return;
    // The focus handler is called directly afterwards, so it also runs when the input already had
    // the focus and no FocusIn event comes.
    SetFocusSafe(w);
    if (kind == kNumber)
        NumberFocused(index);
    else if (kind == kText)
        textFocused(index);
    else
        hideList(true);
}

// Without clearOwner the list is only put out of sight, and m_listOwner still names the number
// input it was filled for.
void SI_02::hideList(bool clearOwner) {
    if (m_list)
        m_list->hide();
    if (clearOwner)
        m_listOwner = -1;
}

// More than a lookup: the path is also kept in m_masterFile, which a later pick from the list
// reads.
QString SI_02::mst_name(int numberIndex) {
    m_masterFile = RegisterMasterPath(numberIndex, titleInfo().prefectureNo);
    return m_masterFile;
}

int SI_02::SI_ListInNo(int numberIndex) const {
    return RegisterNameInput(numberIndex);
}

// Prepares a number input for entry: it keeps the value for comparison, sets the tools, and fills
// and shows the list of codes if the input has one.
void SI_02::NumberFocused(int i) {
    // NumberEnter compares with this value to see whether the code was changed, and puts it back
    // when a required code is left at zero. It is taken before the early return so that it is
    // fresh on every visit.
    m_focusValue[i] = record().Number(i);
    if (m_listOwner == i)
        return; // the list shown is this input's already
    hideList(true);
    if (m_list)
        m_list->SetPos(ImNumber1[i], false, 0, 0, 0, 0, false);
    // A registration still waiting is dropped here. When the focus comes from the name input, that
    // input's FocusOut has already run nameLostFocus.
    m_pendingRegistration = -1;
    m_masterFile.clear();
    tool(QStringLiteral("ID_比準表表示"))->setVisible(HasComparisonFactor(i));
    tool(QStringLiteral("ID_マスタ登録"))->setVisible(false);
    const RegisterListKind kind = RegisterListKindOf(i);
    if (kind == RegisterListKind::None || !m_list)
        return;
    const QString path = mst_name(i);
    // Becomes true for lists that accept new entries from the user, and decides the colour and the
    // tools below.
    bool navy = false;
    // A master that cannot be read is told; no list is shown for it.
    const bool read = m_listRead.run(
        [&] {
            switch (kind) {
            case RegisterListKind::CodeMaster:
                LotCode_FillList(*m_list, path);
                break;
            case RegisterListKind::FixedMaster:
                LotMaster_FillList(*m_list, path);
                break;
            case RegisterListKind::ChoiceMaster:
                LotMaster_FillList(*m_list, path);
                navy = true;
                break;
            case RegisterListKind::Headings:
                // The headings of the district's comparison table come first; if there are none to
                // show, the ordinary master takes their place and may be extended.
                if (!Get_HjnChoiceList(*m_list, record().Text(3), RegisterHeadingItem(i))) {
                    LotMaster_FillList(*m_list, path);
                    navy = true;
                }
                break;
            case RegisterListKind::None:
                break;
            }
        },
        path);
    if (!read)
        return;
    // A missing comparison-table file has been reported; its list stays hidden.
    if (kind == RegisterListKind::Headings && !navy && !FileExists(ComparisonTablePath()))
        return;
    // The background colour is more than looks: numberKey reads it to tell whether the list
    // accepts new names.
    m_list->SetListColors(navy ? kChoiceListBackColor : kCodeListBackColor, m_list->ListTextColor());
    // Set only after the list has been filled, so an input whose master could not be read does not
    // own a list. It is set even if the missing file below keeps the list hidden.
    m_listOwner = i;
    // Heading lists too are shown only beside an existing fallback master.
    if (!FileExists(m_masterFile))
        return;
    const int nameInput = RegisterNameInput(i);
    const int width = nameInput >= 0 && ImText1[nameInput] ? PixelsToTwips(ImText1[nameInput]->width()) : 0;
    m_list->ScreenWidth(this, width > 3200 ? 3200 : width + 800);
    m_list->ScreenHeight(this, i == 0 || i == 7 ? 5000 : 2500);
    m_list->ShowForm(true);
    // For a list that may be extended, the registration tool takes the place of the comparison
    // table tool.
    if (navy) {
        tool(QStringLiteral("ID_比準表表示"))->setVisible(false);
        tool(QStringLiteral("ID_マスタ登録"))->setVisible(true);
    }
}

// Leaves m_pendingRegistration alone: after the keypad plus, the focus comes here for the name,
// and the registration is finished when this input is left.
void SI_02::textFocused(int index) {
    hideList(true);
    if (m_list)
        m_list->SetPos(ImText1[index], false, 0, 0, 0, 0, true);
    tool(QStringLiteral("ID_マスタ登録"))->setVisible(false);
}

// Second half of a registration begun in numberKey: the name has now been typed, and code and name
// are added to the master. Leaving any other text input does nothing.
void SI_02::nameLostFocus(int textIndex) {
    const int pending = m_pendingRegistration;
    if (pending < 0 || RegisterNameInput(pending) != textIndex)
        return;
    const QString path = mst_name(pending);
    // A master that cannot take the new name is told, not passed over as registered.
    reportingErrors([&] { LotMaster_AddItem(path, record().Number(pending), record().Text(textIndex)); }, path);
    // Cleared after a failure too, so the same message does not come up each time the input is
    // left.
    m_pendingRegistration = -1;
}

// First half of registering a new code: it notes the number input and moves on to the next target,
// where the name can be typed. nameLostFocus does the rest.
void SI_02::numberKey(int i, int key) {
    if (key != kAddKey || m_listOwner < 0)
        return;
    if (m_list->ListBackColor() == kCodeListBackColor) {
        MsgBox(QStringLiteral("この項目は逆登録できません！"), vbExclamation);
        m_pendingRegistration = -1;
        return;
    }
    // Zero stands for an empty input, so there is no code to register.
    if (record().Number(i) != 0) {
        m_pendingRegistration = i;
        SI_SetFocus(QStringLiteral("ImNumber1"), i, kAddKey);
    }
}

// Completes the entry of a number: it checks it, looks up the name, loads the lot after the last
// part of the key, and moves the focus on.
void SI_02::NumberEnter(int i) {
    RegisterRecord &r = record();
    // The question comes only when the two areas differ, so pressing Enter again after copying
    // does not ask twice.
    if (i == 9 && r.Number(58) != r.Number(9) &&
        MsgBox(QStringLiteral("この地積を、対象地の画地条件の規模に複写しますか？"), vbOKCancel | vbQuestion) == vbOK)
        r.SetNumber(58, r.Number(9));
    if (contains({0, 5, 6, 7}, i) && r.Number(i) == 0) {
        MsgBox(RequiredCodeMessage(i), vbExclamation);
        // If 5 was there on entering and has been overwritten with 0, the 5 returns and the focus
        // stays in the input.
        r.SetNumber(i, m_focusValue[i]);
        SetFocusSafe(ImNumber1[i]);
        return;
    }
    const QString path = mst_name(i);
    // An unchanged code is not looked up, so a name that the user altered by hand survives an
    // Enter in the code input.
    if (m_listOwner == i && !path.isEmpty() && r.Number(i) != m_focusValue[i]) {
        // Heading inputs look the code up among the list's entries, whichever list it shows.
        QStringList entries;
        if (RegisterListKindOf(i) == RegisterListKind::Headings)
            for (int row = 0; row < m_list->ListCount(); ++row)
                entries << m_list->ListItem(row);
        // A master that cannot be read keeps the name shown (the user is told) rather than emptying it.
        reportingErrors([&] { LookUpRegisterName(r, i, path, entries); }, path);
    }
    // ImNumber1(3) is the last part of the lot key, so Enter here loads the lot. Without a
    // municipality there is no key to load by, and the focus goes back to ImNumber1(0).
    if (i == 3) {
        if (r.Number(0) == 0) {
            MsgBox(QStringLiteral("市区町村コードを入力して下さい！"), vbExclamation);
            focusInput(kNumber, 0);
            return;
        }
        registerEntry().saved = 0;
        ignoringErrors([] { LoadLotRecord(registerEntry()); });
        lotShown();
        refreshMapWindow();
    }
    // The accepted value becomes the new basis, so a further Enter without a change does no second
    // lookup.
    m_focusValue[i] = r.Number(i);
    SI_SetFocus(QStringLiteral("ImNumber1"), i, kEnterKey);
}

// Moves the focus to the next input. RegisterEnterNext holds the order; this method gives it the
// state of the screen and carries out its answer.
void SI_02::SI_SetFocus(const QString &control, int index, int keyCode) {
    const RegisterControl from = control == u"ImNumber1" ? RegisterControl::Number
                                 : control == u"ImText1" ? RegisterControl::Text
                                 : control == u"Cbo"     ? RegisterControl::Combo
                                                         : RegisterControl::None;
    if (from == RegisterControl::None)
        return;
    const SettingsRecord &s = gtSettings();
    RegisterEnterConditions conditions;
    conditions.farmland = FarmlandPanelsShown(s.SummaryStyleNo);
    // isHidden tells whether the input itself was hidden; isVisible would also be false while only
    // a parent is out of view.
    conditions.trunkLine = !ImNumber1[85]->isHidden();
    conditions.straightDistances = StraightDistancesEntered(printStyle(), s.InputStraightDistance == 1);
    conditions.specialRatio = !ImNumber1[82]->isHidden();
    const double value = from == RegisterControl::Number ? record().Number(index) : 0;
    const RegisterEnterTarget to = RegisterEnterNext(from, index, keyCode, value, conditions);
    if (to.control == RegisterControl::None)
        return;
    // The section comes first, so that the target's panel has been selected before the input in it
    // takes the focus.
    if (to.section >= 0)
        SelectSection(to.section);
    const int kind = to.control == RegisterControl::Number ? kNumber
                     : to.control == RegisterControl::Text ? kText
                                                           : kCombo;
    // A target that cannot take the focus leaves it where it was.
    QWidget *w = inputWidget(kind, to.index);
    if (w && w->isEnabled() && !w->isHidden() && w->focusPolicy() != Qt::NoFocus)
        focusInput(kind, to.index);
}

void SI_02::pr_fmListBox_ListEnter(const QString &strList) {
    // A pick from the list counts as an entry in the number input that owns it. Entries without a
    // positive code, such as headings, close the list and change nothing.
    const int owner = m_listOwner;
    hideList(false);
    if (owner < 0 || ListEntryCode(strList) <= 0)
        return;
    bool taken = false;
    // A master that cannot be read leaves the code and its name as they were, and the focus in the input (the
    // user is told).
    if (!reportingErrors([&] { taken = TakeRegisterListChoice(record(), owner, strList, m_masterFile); },
                         m_masterFile))
        return;
    // A pick is the user's entry as much as typing: leaving without a lot says so.
    if (taken && !isKeyInput(kNumber, owner)) {
        m_typed = true;
        m_warned = false;
    }
    // The picked code becomes the comparison value, so a later Enter in this input does not look
    // the name up again.
    m_focusValue[owner] = record().Number(owner);
    SI_SetFocus(QStringLiteral("ImNumber1"), owner, kEnterKey);
}

// Handles focus, keys and clicks for the inputs and drawings. Returning true consumes the event,
// so the widget does not also act on the key; everything else goes on as usual.
bool SI_02::eventFilter(QObject *watched, QEvent *event) {
    const int number = indexOf(ImNumber1, watched);
    const int text = textIndexOf(watched);
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn) {
        // A plain setFocus() carries this reason. focusInput calls the focus handlers itself, so
        // running them here as well would do the work twice.
        const bool byEnter = static_cast<QFocusEvent *>(event)->reason() == Qt::OtherFocusReason;
        if (number >= 0 && !byEnter)
            NumberFocused(number);
        else if (text >= 0 && !byEnter)
            textFocused(text);
        else if (watched == Cbo0 || watched == Spd)
            hideList(watched == Cbo0);
    } else if (type == QEvent::FocusOut) {
        if (number >= 0) {
            tool(QStringLiteral("ID_比準表表示"))->setVisible(false);
            if (number == 50)
                ZpfOkuyukiCheck(record().Number(50));
        } else if (text >= 0) {
            // Completes a registration that waits for this name.
            nameLostFocus(text);
        }
    } else if (type == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (number >= 0) {
            if (enter) {
                NumberEnter(number);
                return true;
            }
            // Only the keypad's plus starts a registration; the plus of the main keys goes on to
            // the input.
            if (m_listOwner >= 0 && key->key() == Qt::Key_Plus && (key->modifiers() & Qt::KeypadModifier)) {
                numberKey(number, kAddKey);
                return true;
            }
            // The page keys move through the list while the focus, and so the typing, stays in the
            // number input.
            if (m_listOwner >= 0 && (key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown)) {
                QListWidget *list = m_list->List1();
                list->setCurrentRow(PageListRow(list->currentRow(), list->count(), key->key() == Qt::Key_PageUp));
                return true;
            }
        } else if (enter && text >= 0) {
            // Shift or Ctrl+Enter in a remark breaks its line; what is typed next stays in the remark.
            auto *remark = qobject_cast<QPlainTextEdit *>(watched);
            // A plain Enter leaves a remark like any other input, so line breaks need one of these
            // keys.
            if (remark && (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))) {
                remark->insertPlainText(QStringLiteral("\n"));
                return true;
            }
            SI_SetFocus(QStringLiteral("ImText1"), text, kEnterKey);
            return true;
        } else if (enter && watched == Cbo0) {
            SI_SetFocus(QStringLiteral("Cbo"), 0, kEnterKey);
            return true;
        }
    } else if (type == QEvent::MouseButtonPress) {
        for (int i = 0; i < int(ImagePic.size()); ++i) {
            // ImagePic and m_drawingFiles run in step; an empty name means that no drawing is
            // shown in this place.
            if (watched != ImagePic[i] || m_drawingFiles[i].isEmpty())
                continue;
            // The stored name is relative to the work folder. The shell opens the file only if it
            // exists and has a known image kind.
            const QString file = m_workFolder + QLatin1Char('/') + m_drawingFiles[i];
            if (FileExists(file) && ImageFileKind(file) != 0)
                ShellOpenFile(this, file);
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace doza
