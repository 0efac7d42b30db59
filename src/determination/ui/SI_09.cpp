/*
 * Builds the determination screen's three sections and keeps the widgets, the control buffer and
 * the decision record in step. Typed text goes from its widget into the buffer; onEntry copies the
 * buffer into the record, runs a calculation there, copies the result back and has syncFromRecord
 * show it. Loading, saving and clearing make the same trip with their own step in the middle. The
 * grids bypass the buffer, since their models live in the record itself. The sections must be
 * built before binding starts, because later steps find the widgets by index.
 */
#include "determination/ui/SI_09.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <functional>

#include "shell/ScreenSwitcher.h"
#include "approach/ApproachScreen.h"
#include "common/Context.h"
#include "common/ErrorBox.h"
#include "common/IgnoringErrors.h"
#include "common/ReportingErrors.h"
#include "common/IniFiles.h"
#include "common/TitleInfo.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/Twips.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "settings/ui/frmListBox.h"
#include "lots/DecisionRecord.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "common/SettingsRecord.h"
#include "controls/TextArea.h"

namespace doza {

namespace {

// Milliseconds that noteAgainAfterMenu waits before it shows the input limit note again, so that
// the closing menu does not take the new note away with it.
constexpr int kNoteAfterMenuMs = 200;

const QString kFormName = QStringLiteral("SI_09");
const QString kText = QStringLiteral("ImText1");
const QString kNumber = QStringLiteral("ImNumber1");
const QString kButton = QStringLiteral("SSCommand2");
// This caption and the next must stay equal to the menu names in the constructor's tool table. The
// callers of menu() skip their step when it gives null, so a caption changed in one place would
// drop separators, popups and enabling without any message.
const QString kSymbolMenu = QStringLiteral("価格記号(&K)");
const QString kDifferenceMenu = QStringLiteral("格差");
constexpr int kEnterKey = 13;

// The menu colour of a disabled note field.
constexpr QRgb kMenuColour = qRgb(240, 240, 240);

// Without a name the label gets no object name; the labels whose text changes later are given one.
QLabel *note(QWidget *parent, const QString &text, const QString &name = {}) {
    auto *l = new QLabel(text, parent);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

// The list of the symbols the price texts take, beside the text it serves.
QGroupBox *priceSymbolsFrame(QWidget *parent, int index) {
    auto *frame = new QGroupBox(QStringLiteral("価格記号"), parent);
    // The index keeps the two frames apart by name: 0 stands beside text 1 in the first section, 1
    // beside text 2 in the second.
    frame->setObjectName(QStringLiteral("FrameKigou_%1").arg(index));
    auto *list = new QVBoxLayout(frame);
    for (const char *s : {"比準価格→＄J", "収益価格→＄S", "積算価格→＄G", "公示価格→＄O", "基準価格→＄C",
                          "標準価格→＄H", "個性率　 →＄R", "㎡鑑定価格→＄Ｋ", "地　積　 →＄M", "総　額　 →＄T"})
        list->addWidget(note(frame, QString::fromUtf8(s)));
    return frame;
}

} // namespace

SI_09::SI_09(QWidget *parent) : ApproachFrame(kFormName, QStringLiteral("標準価格・鑑定評価額の決定"), parent) {
    const char *file = "ﾌｧｲﾙ(&F)";
    const char *edit = "編集(&E)";
    const char *view = "表示(&H)";
    const char *tools = "ﾂｰﾙ(&T)";
    const char *symbols = "価格記号(&K)";
    const char *diff = "格差";
    const std::vector<Tool> toolTable = {
        {"ID_前の宅地", "前の宅地", file, "", true},
        {"ID_次の宅地", "次の宅地", file, "", true},
        {"ID_印刷", "印刷", file, "SI_prn_01", true},
        {"ID_戻る", "戻る", file, "", true},
        {"ID_画面クリア", "画面クリア", edit},
        {"ID_データ複写", "データ複写", edit, "SI_DAT_COPY"},
        {"ID_全ON", "全ON", edit},
        {"ID_全OFF", "全OFF", edit},
        {"ID_印欄一括画面クリア", "印欄一括画面クリア", edit},
        {"ID_左最大表示", "左最大表示", view},
        {"ID_標準表示", "標準表示", view},
        {"ID_右最大表示", "右最大表示", view},
        {"ID_設定事項", "設定事項(&O)...", tools},
        {"ID_メモ価格取込", "メモ価格の「標準価格」を取込", tools},
        {"ID_一括再計算", "一括再計算", tools},
        {"ID_一括内訳代入", "一括個性率内訳代入", tools},
        {"ID_比準価格", "比準価格", symbols},
        {"ID_収益価格", "収益価格", symbols},
        {"ID_積算価格", "積算価格", symbols},
        {"ID_公示価格", "公示価格", symbols},
        {"ID_基準価格", "基準価格", symbols},
        {"ID_標準価格", "標準価格", symbols},
        {"ID_個性率", "個性率", symbols},
        {"ID_㎡鑑定価格", "㎡鑑定価格", symbols},
        {"ID_地積", "地積", symbols},
        {"ID_総額", "総額", symbols},
        {"ID_円／㎡", "円／㎡", symbols},
        {"ID_コピー", "ｺﾋﾟｰ(&C)", symbols},
        {"ID_切り取り", "切り取り(&K)", symbols},
        {"ID_貼り付け", "貼り付け(&P)", symbols},
        {"ID_比準表表示", "比準表表示...", diff, "SI_HJN_1"},
        {"ID_格差クリア", "格差クリア...", diff},
        {"ID_再計算", "再計算", diff},
        {"ID_比準格差複写", "比準格差複写", diff},
    };
    // This comes first: the menus, the tab buttons, the section panels and the price line view
    // used below are in place only after it.
    buildFrame(toolTable, {QStringLiteral("１．市場の特性　２．試算価格の調整と標準価格の査定"),
                           QStringLiteral("３．個性率・鑑定評価額の決定"), QStringLiteral("　（個性率の内訳）")});
    // Separators of the price-symbol menu: after 基準価格... 標準価格, 総額 and 円／㎡.
    if (QMenu *m = menu(kSymbolMenu)) {
        m->insertSeparator(tool(QStringLiteral("ID_個性率")));
        m->insertSeparator(tool(QStringLiteral("ID_円／㎡")));
        m->insertSeparator(tool(QStringLiteral("ID_コピー")));
    }
    // This screen's tab row names the price list in full.
    MenuTab[6]->setText(QStringLiteral("７.価格一覧表"));
    for (int i = 0; i < int(MenuTab.size()); ++i) {
        // Qt adds connections and does not replace them. A handler already connected from the tab
        // to this screen would run besides MenuTabClick, so it is removed first.
        disconnect(MenuTab[size_t(i)], &QPushButton::clicked, this, nullptr);
        connect(MenuTab[size_t(i)], &QPushButton::clicked, this, [this, i] { MenuTabClick(i); });
    }
    // The price line of the shown lot is the decision record's.
    auto *line = new SpreadWidget(nullptr, &entry().priceLine);
    line->setObjectName(QStringLiteral("vaSpread5"));
    // The height is read from the old view while it still exists. From its deletion until
    // vaSpread5 is set to the new view, the member must not be used.
    line->setMaximumHeight(vaSpread5->maximumHeight());
    // The replaced view leaves the splitter without a parent: it goes now, while its model is still there.
    delete rightSplitter->replaceWidget(1, line);
    vaSpread5 = line;

    // Set ahead of the three build calls, because they create the number boxes. 1200 twips are
    // 1200/1440 of an inch, which is 80 pixels at 96 dpi.
    m_look.numberWidthTwips = 1200;
    m_look.numberAlignment = Qt::AlignRight | Qt::AlignVCenter;
    buildSection1();
    buildSection2();
    buildSection3();
    // Binding starts once all three sections have registered their widgets. The symbol and
    // difference menus then begin switched off, as neither a price text nor the breakdown grid has
    // the focus yet.
    startBinding();
    setSymbolsEnabled(false);
    if (QMenu *m = menu(kDifferenceMenu))
        m->menuAction()->setEnabled(false);
    connect(m_pickList, &frmListBox::ListEnter, this, &SI_09::pr_fmListBox_ListEnter);
    RegisterLoadedForm(this, kFormName);
}

SI_09::~SI_09() {
    // The children give up the focus as they go: no focus change may reach this screen by then.
    disconnect(m_focusWatch);
    // Takes out the lookup hook that loadRecord put into the entry, so that later work on the
    // entry does not look differences up for a screen that is gone.
    entry().lookupDifferences = nullptr;
}

DecisionEntry &SI_09::entry() {
    return decisionEntry();
}

// Runs f on a record that holds the current input. The copy back comes after ignoringErrors, so
// when f stops halfway the screen still shows what it had changed by then. Work on the record that
// skips the first copy would use old values and then overwrite newer input with them.
void SI_09::onEntry(const std::function<void(DecisionEntry &)> &f) {
    DecisionEntry &e = entry();
    DecisionFromControls(screen().controls, e);
    ignoringErrors([&] { f(e); });
    DecisionToControls(e, screen().controls);
    syncFromRecord();
}

// --- building ---

QPlainTextEdit *SI_09::textArea(QWidget *parent, int index) {
    // The box is entered under its index in both Texts and ImText1, and it is bound under the same
    // index in the control buffer. The index is therefore the text's identity throughout and must
    // not be used twice.
    auto *p = NewTextArea(parent);
    p->setObjectName(QStringLiteral("ImText1_%1").arg(index));
    p->installEventFilter(this);
    bindWidget({kText, index}, p);
    Texts[index] = p;
    ImText1[index] = p;
    // Texts and sets are numbered differently. As the sections are laid out, text 5 has the notes
    // of set 0, while texts 1 to 4 have those of the set with their own number. Limits and
    // messages go by set, record texts by index.
    const int set = DecisionTextSet(index);
    if (TakesPriceSymbols(index)) {
        // A right click pops the price symbols up beside the text.
        p->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(p, &QPlainTextEdit::customContextMenuRequested, this, [this, p, index](const QPoint &at) {
            TextFocused(index);
            if (QMenu *m = menu(kSymbolMenu))
                m->popup(p->mapToGlobal(at));
        });
    }
    connect(p, &QPlainTextEdit::textChanged, this, [this, set, index, p] {
        // A nonzero m_binding means that the box is being filled by the program, so its text is
        // not sent back as input. TextChanged runs in both cases, so the length warning also
        // follows a text that was loaded.
        if (m_binding == 0) {
            // The record keeps line breaks as CR LF. A text past the limits is kept as typed and only warned
            // about under the box, so that nothing typed or pasted is lost.
            const QString t = p->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
            fromInput([&] { screen().setText(index, t); });
        }
        TextChanged(set);
    });
    return p;
}

QPushButton *SI_09::command2(QWidget *parent, int index, const QString &caption, const QString &tip) {
    auto *b = button(parent, kButton, index, caption);
    b->setToolTip(tip);
    SSCommand2[index] = b;
    // All these buttons share one handler, which tells them apart by index alone. The pairs and
    // triples passed to textButtons therefore decide what a button does.
    connect(b, &QPushButton::clicked, this, [this, index] { SSCommand2Click(index); });
    return b;
}

// The three buttons of a text: master, clear and (when it has one) preview.
static QHBoxLayout *
textButtons(SI_09 *form, QWidget *parent, int master, int clear, int preview,
            const std::function<QPushButton *(QWidget *, int, const QString &, const QString &)> &make) {
    auto *row = new QHBoxLayout;
    row->addWidget(make(parent, master, QStringLiteral("　  マスタ"), QStringLiteral("文章マスタを表示します。")));
    row->addWidget(make(parent, clear, QStringLiteral("　  クリア"), QStringLiteral("文章をクリアします。")));
    // A preview index below 0 leaves the third button out, as for text 3, which passes 4, 5 and
    // -1.
    if (preview >= 0)
        row->addWidget(
            make(parent, preview, QStringLiteral("印刷イメージ"), QStringLiteral("文章の印刷イメージを表示します。")));
    row->addStretch(1);
    (void)form;
    return row;
}

void SI_09::buildSection1() {
    QWidget *panel = SSPanelTab[0];
    auto *outer = new QVBoxLayout(panel);
    auto make = [this](QWidget *p, int i, const QString &c, const QString &t) { return command2(p, i, c, t); };

    // The title strip, beside the work file's name and over the sections whatever they scroll to: the lot key,
    // its use district and location, the way to its register record.
    auto *keyRow = new QHBoxLayout;
    keyRow->addWidget(note(titlePanel, QStringLiteral("主要標準宅地番号")));
    auto *no = ApproachFrame::textBox(titlePanel, 0);
    // Text 0 with numbers 0 and 1 forms the lot key, in the order lotNo, lotNo1, lotNo2 used by
    // saveRecord. The boxes are read-only so that typing cannot turn the shown lot into another
    // one.
    no->setReadOnly(true);
    no->setFixedWidth(TwipsToPixels(1500));
    ImText1[0] = no;
    keyRow->addWidget(no);
    for (int i : {0, 1}) {
        ImNumber1[i] = numberBox(titlePanel, kNumber, i);
        ImNumber1[i]->setReadOnly(true);
        keyRow->addWidget(ImNumber1[i]);
        if (i == 0)
            keyRow->addWidget(note(titlePanel, QStringLiteral("－")));
    }
    keyRow->addWidget(note(titlePanel, QStringLiteral("用途")));
    for (int i : {0, 1}) {
        Label5[i] = note(titlePanel, QString(), QStringLiteral("Label5_%1").arg(i));
        keyRow->addWidget(Label5[i]);
    }
    // A long location gives way: the key boxes and the button keep their room on a small screen.
    ImText1[100] = note(titlePanel, QString(), QStringLiteral("ImText1_100"));
    ImText1[100]->setMinimumWidth(TwipsToPixels(300));
    keyRow->addWidget(ImText1[100]);
    SSCommand1[2] = new QPushButton(QStringLiteral("標準宅地調書へ"), titlePanel);
    SSCommand1[2]->setObjectName(QStringLiteral("SSCommand1_2"));
    connect(SSCommand1[2], &QPushButton::clicked, this, [this] { SSCommand1Click(2); });
    keyRow->addWidget(SSCommand1[2]);
    // The cast does not check, so the title panel must already have a QHBoxLayout. Position 1 puts
    // the key row behind the first item of the strip.
    static_cast<QHBoxLayout *>(titlePanel->layout())->insertLayout(1, keyRow);
    // 前 and 次 lead the tab bar of the sections.
    if (QWidget *tabs = findChild<QWidget *>(QStringLiteral("TabPanel1"))) {
        auto *moves = new QHBoxLayout;
        addButtons(tabs, moves, QStringLiteral("SSCommand1"), {"　　　　前", "　　　　次"}, SSCommand1,
                   [this](int i) { SSCommand1Click(i); });
        static_cast<QHBoxLayout *>(tabs->layout())->insertLayout(0, moves);
    }

    // Section 1: the market characteristics, with the entered mark and the font option.
    auto *head1 = new QHBoxLayout;
    head1->addWidget(note(panel, QStringLiteral("１．市場の特性")));
    Label_OyakoBun[0] = note(panel, QString(), QStringLiteral("Label_OyakoBun_0"));
    head1->addWidget(Label_OyakoBun[0]);
    head1->addStretch(1);
    Check2 = check(panel, QStringLiteral("Check2"), 0, QStringLiteral("●入力済印"));
    Check2->installEventFilter(this);
    head1->addWidget(Check2);
    head1->addWidget(addFontCheck(panel));
    outer->addLayout(head1);
    outer->addWidget(textArea(panel, 5));
    outer->addLayout(textButtons(this, panel, 6, 9, 10, make));

    // Section 2: the route price, the standard price and its reasoning.
    outer->addWidget(note(panel, QStringLiteral("■ ２．試算価格の調整と標準価格の査定")));
    auto *web = new QHBoxLayout;
    sscRosankaMap = new QPushButton(QStringLiteral("    国税庁路線価"), panel);
    sscRosankaMap->setObjectName(QStringLiteral("sscRosankaMap"));
    connect(sscRosankaMap, &QPushButton::clicked, this, &SI_09::RosenkaClick);
    SSCommand3 = new QPushButton(QStringLiteral("    全国地価マップ"), panel);
    SSCommand3->setObjectName(QStringLiteral("SSCommand3"));
    connect(SSCommand3, &QPushButton::clicked, this, &SI_09::LandPriceMapClick);
    web->addWidget(sscRosankaMap);
    web->addWidget(SSCommand3);
    web->addStretch(1);
    outer->addLayout(web);

    auto *prices = new QGridLayout;
    prices->addWidget(note(panel, QStringLiteral("相続税路線価")), 0, 0);
    // Number 6 is typed, while 7 and 8 are read-only results refreshed through CalcPrices. By the
    // captions, a route price of 80,000 in box 6 stands as 80,000 ÷ 0.8 = 100,000 in box 7.
    ImNumber1[6] = numberBox(panel, kNumber, 6);
    prices->addWidget(ImNumber1[6], 0, 1);
    prices->addWidget(note(panel, QStringLiteral("÷0.8 ＝")), 0, 2);
    ImNumber1[7] = numberBox(panel, kNumber, 7);
    ImNumber1[7]->setReadOnly(true);
    prices->addWidget(ImNumber1[7], 0, 3);
    prices->addWidget(note(panel, QStringLiteral("１平方メートル当たり")), 1, 0);
    prices->addWidget(note(panel, QStringLiteral("①　標 準 価 格")), 1, 1);
    ImNumber1[2] = numberBox(panel, kNumber, 2);
    prices->addWidget(ImNumber1[2], 1, 2);
    prices->addWidget(note(panel, QStringLiteral("円/㎡")), 1, 3);
    Label_KAKAKU[1] = note(panel, QString(), QStringLiteral("Label_KAKAKU_1"));
    prices->addWidget(Label_KAKAKU[1], 1, 4);
    prices->addWidget(note(panel, QStringLiteral("路線価比：")), 2, 1);
    ImNumber1[8] = numberBox(panel, kNumber, 8);
    ImNumber1[8]->setReadOnly(true);
    prices->addWidget(ImNumber1[8], 2, 2);
    prices->addWidget(note(panel, QStringLiteral("％")), 2, 3);
    outer->addLayout(prices);

    auto *head2 = new QHBoxLayout;
    Label_OyakoBun[1] = note(panel, QString(), QStringLiteral("Label_OyakoBun_1"));
    head2->addWidget(Label_OyakoBun[1]);
    head2->addStretch(1);
    outer->addLayout(head2);
    auto *text1 = new QHBoxLayout;
    text1->addWidget(textArea(panel, 1));
    text1->addWidget(priceSymbolsFrame(panel, 0));
    text1->addStretch(1);
    outer->addLayout(text1);
    outer->addLayout(textButtons(this, panel, 0, 1, 7, make));
    // Both note pairs are made here, after both texts. Set 0 is inserted under text 5, which works
    // because that box is a direct item of outer; inside a nested layout indexOf would give -1 and
    // the note would land at the top. Text 1 sits in a nested row, so the notes of set 1 are
    // simply appended.
    for (int set : {0, 1}) {
        LabelMoji[set] = note(panel, QString(), QStringLiteral("LabelMoji_%1").arg(set));
        MsgPanel[set] = note(panel, QString(), QStringLiteral("MsgPanel_%1").arg(set));
        MsgPanel[set]->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
        MsgPanel[set]->setVisible(false);
    }
    // The notes under each text, in the order of the texts.
    outer->insertWidget(outer->indexOf(Texts[5]) + 1, LabelMoji[0]);
    outer->insertWidget(outer->indexOf(LabelMoji[0]) + 1, MsgPanel[0]);
    outer->addWidget(LabelMoji[1]);
    outer->addWidget(MsgPanel[1]);
    outer->addStretch(1);
}

void SI_09::buildSection2() {
    QWidget *panel = SSPanelTab[1];
    auto *outer = new QVBoxLayout(panel);
    auto make = [this](QWidget *p, int i, const QString &c, const QString &t) { return command2(p, i, c, t); };
    outer->addWidget(note(panel, QStringLiteral("３．個性率・鑑定評価額の決定")));
    outer->addWidget(note(panel, QStringLiteral("対象標準宅地の鑑定評価額の決定")));
    auto *row = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    auto *text2 = new QHBoxLayout;
    text2->addWidget(textArea(panel, 2));
    text2->addWidget(priceSymbolsFrame(panel, 1));
    text2->addStretch(1);
    left->addLayout(text2);
    left->addLayout(textButtons(this, panel, 2, 3, 8, make));
    // Set 2 goes under text 2 on the left and set 3 under text 3 in the right-hand grid. Both are
    // created before either layout needs them.
    for (int set : {2, 3}) {
        LabelMoji[set] = note(panel, QString(), QStringLiteral("LabelMoji_%1").arg(set));
        MsgPanel[set] = note(panel, QString(), QStringLiteral("MsgPanel_%1").arg(set));
        MsgPanel[set]->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
        MsgPanel[set]->setVisible(false);
    }
    left->addWidget(LabelMoji[2]);
    left->addWidget(MsgPanel[2]);
    row->addLayout(left);

    auto *right = new QGridLayout;
    right->addWidget(note(panel, QStringLiteral("②個性率")), 0, 0);
    ImNumber1[3] = numberBox(panel, kNumber, 3);
    ImNumber1[3]->setReadOnly(true); // from the breakdown
    right->addWidget(ImNumber1[3], 0, 1);
    right->addWidget(note(panel, QStringLiteral("100")), 1, 1);
    right->addWidget(textArea(panel, 3), 2, 0, 1, 2);
    right->addLayout(textButtons(this, panel, 4, 5, -1, make), 3, 0, 1, 2);
    right->addWidget(LabelMoji[3], 4, 0, 1, 2);
    right->addWidget(MsgPanel[3], 5, 0, 1, 2);
    right->addWidget(note(panel, QStringLiteral("鑑    定    評    価    額")), 6, 0, 1, 2);
    right->addWidget(note(panel, QStringLiteral("１㎡当たり価格　③＝①×②")), 7, 0);
    // The indexes run against the order on the screen: 5 is the price per ㎡ and 4, below it, the
    // total. By the captions, a standard price of 100,000 at a rate of 98 gives 98,000 per ㎡, and
    // 200 ㎡ of it make 19,600,000, leaving any rounding aside.
    ImNumber1[5] = numberBox(panel, kNumber, 5);
    ImNumber1[5]->setReadOnly(true);
    right->addWidget(ImNumber1[5], 7, 1);
    right->addWidget(note(panel, QStringLiteral("円/㎡")), 7, 2);
    Label_KAKAKU[2] = note(panel, QString(), QStringLiteral("Label_KAKAKU_2"));
    right->addWidget(Label_KAKAKU[2], 7, 3);
    right->addWidget(note(panel, QStringLiteral("総　　額　⑤＝③×④地積")), 8, 0);
    ImNumber1[4] = numberBox(panel, kNumber, 4);
    ImNumber1[4]->setReadOnly(true);
    right->addWidget(ImNumber1[4], 8, 1);
    right->addWidget(note(panel, QStringLiteral("円")), 8, 2);
    Label_KAKAKU[3] = note(panel, QString(), QStringLiteral("Label_KAKAKU_3"));
    right->addWidget(Label_KAKAKU[3], 8, 3);
    row->addLayout(right);
    row->addStretch(1);
    outer->addLayout(row);
    LabelKumamoto = note(panel, QStringLiteral("　熊本県仕様－「規定標準宅地としての評価」で個性率は100%です。"),
                         QStringLiteral("LabelKumamoto"));
    outer->addWidget(LabelKumamoto);
    outer->addStretch(1);
}

void SI_09::buildSection3() {
    QWidget *panel = SSPanelTab[2];
    auto *outer = new QVBoxLayout(panel);
    outer->addWidget(note(panel, QStringLiteral(" ■ 個性率の内訳")));
    auto *head = new QHBoxLayout;
    head->addWidget(note(panel, QStringLiteral("用途：")));
    Label2[25] = note(panel, QString(), QStringLiteral("Label2_25"));
    head->addWidget(Label2[25]);
    head->addWidget(note(panel, QStringLiteral("比準表名：")));
    Label2[26] = note(panel, QString(), QStringLiteral("Label2_26"));
    head->addWidget(Label2[26]);
    head->addStretch(1);
    outer->addLayout(head);
    LabelYouin = note(panel, QString(), QStringLiteral("LabelYouin"));
    LabelYouin->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    outer->addWidget(LabelYouin);

    // The widgets get pointers to models inside the record. Loading and calculating change those
    // models directly, and the models have to outlive the views.
    IndividualityBlock &b = entry().block;
    vaSpread2 = new SpreadWidget(panel, &b.breakdown);
    vaSpread2->setObjectName(QStringLiteral("vaSpread2"));
    vaSpread2->setMinimumHeight(TwipsToPixels(4200));
    outer->addWidget(vaSpread2);
    outer->addWidget(note(panel, QStringLiteral("※設定事項-[スタイル] -画地条件(個性率)にて変更可")));
    Label_stCalcType1 = note(panel, QString(), QStringLiteral("Label_stCalcType1"));
    outer->addWidget(Label_stCalcType1);
    // Needs vaSpread2, whose signals it connects. vaSpread4 is created further down, which is
    // enough because the handler reads that member when a cell is left and not while connecting.
    buildBreakdown();

    FrameShuzei = new QGroupBox(QStringLiteral("主税局仕様"), panel);
    FrameShuzei->setObjectName(QStringLiteral("FrameShuzei"));
    auto *frame = new QVBoxLayout(FrameShuzei);
    vaSpread3 = new SpreadWidget(FrameShuzei, &b.tokyoFactors);
    vaSpread3->setObjectName(QStringLiteral("vaSpread3"));
    vaSpread3->setMaximumHeight(TwipsToPixels(900));
    frame->addWidget(vaSpread3);
    vaSpread4 = new SpreadWidget(FrameShuzei, &b.tokyoRows);
    vaSpread4->setObjectName(QStringLiteral("vaSpread4"));
    frame->addWidget(vaSpread4);
    // Rates are typed into the breakdown and the Tokyo group row: the input method is off in either.
    KeepInputMethodOffWithin(vaSpread2);
    KeepInputMethodOffWithin(vaSpread3);
    frame->addWidget(note(FrameShuzei, QStringLiteral("※各条件ごとの項目及び格差率")));
    frame->addWidget(note(FrameShuzei, QStringLiteral("その他の内訳")));
    frame->addWidget(textArea(FrameShuzei, 4));
    auto *buttons = new QHBoxLayout;
    addButtons(FrameShuzei, buttons, QStringLiteral("Command1"), {"クリア", "↓内訳代入", "｢格差なし｣代入"}, Command1,
               [this](int i) { Command1Click(i); });
    buttons->addStretch(1);
    frame->addLayout(buttons);
    LabelMoji[4] = note(FrameShuzei, QString(), QStringLiteral("LabelMoji_4"));
    MsgPanel[4] = note(FrameShuzei, QString(), QStringLiteral("MsgPanel_4"));
    MsgPanel[4]->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    MsgPanel[4]->setVisible(false);
    frame->addWidget(LabelMoji[4]);
    frame->addWidget(MsgPanel[4]);
    frame->addWidget(note(FrameShuzei, QStringLiteral("※上記内訳は、評価書に印刷されます。")));
    frame->addWidget(note(FrameShuzei, QStringLiteral("※ＣＳＶに出力可能な個性率の内訳は、")));
    frame->addWidget(note(FrameShuzei, QStringLiteral("全条件で、最大６項目です。")));
    outer->addWidget(FrameShuzei);
    outer->addStretch(1);
}

void SI_09::buildBreakdown() {
    // The headings are written before the Change handlers are connected, so this first layout does
    // not set off a recalculation.
    setBreakdownLayout();
    IndividualityBlock &b = entry().block;
    connect(&b.breakdown, &GridModel::Change, this, [this](int col, int row) { BreakdownCellChanged(col, row); });
    connect(&b.breakdown, &GridModel::ButtonClicked, this,
            [this](int col, int row, int) { BreakdownButton(col, row); });
    // Only the user's moves in a grid open its pick lists; the loaders move the cursor too.
    auto userIn = [](QWidget *grid) {
        // The focus often sits on a child of the grid, such as its viewport or an open cell
        // editor, hence the ancestor test. With no focused widget the answer is no, and a cursor
        // moved by a load opens no list.
        QWidget *focus = QApplication::focusWidget();
        return focus && (focus == grid || grid->isAncestorOf(focus));
    };
    // The first two numbers, the cell being left, are ignored; the handler works on the cell the
    // cursor goes to.
    connect(&b.breakdown, &GridModel::LeaveCell, this, [this, userIn](int, int, int col, int row, bool *) {
        if (userIn(vaSpread2))
            BreakdownCellEntered(col, row);
    });
    // The difference commands serve the grid only: leaving it for another control turns them off.
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        // The focus has to pass from inside the grid to a widget outside it. When it goes to no
        // widget at all, as on a switch to another program, now is null and the menu keeps its
        // state.
        const auto in = [this](QWidget *w) { return w && (w == vaSpread2 || vaSpread2->isAncestorOf(w)); };
        if (in(old) && now && !in(now))
            if (QMenu *m = menu(kDifferenceMenu))
                m->menuAction()->setEnabled(false);
    });
    // Enter redoes the row as an edit would: a picked condition is looked up only then.
    connect(vaSpread2, &SpreadWidget::EnterPressed, this, [this] {
        // Rows and columns 1 to 4 hold headings, captions and item names, so Enter does nothing
        // there; cell (5, 5) is the first that counts. The right-click test below, col > 4 && row
        // > 4, marks the same range.
        const GridModel &g = entry().block.breakdown;
        if (g.ActiveCol() >= 5 && g.ActiveRow() >= 5)
            BreakdownCellChanged(g.ActiveCol(), g.ActiveRow());
    });
    connect(vaSpread2, &SpreadWidget::RightClick, this, [this](int col, int row, const QPoint &at) {
        if (col > 4 && row > 4)
            if (QMenu *m = menu(kDifferenceMenu))
                m->popup(at);
    });
    connect(&b.tokyoRows, &GridModel::Change, this, [this](int, int) { TokyoRowsChanged(); });
    connect(&b.tokyoRows, &GridModel::LeaveCell, this, [this, userIn](int, int, int col, int row, bool *) {
        if (userIn(vaSpread4))
            List_Disp(col, row);
    });
    connect(&b.tokyoFactors, &GridModel::Change, this, [this](int, int) { TokyoFactorsChanged(); });
}

// The headings and cell kinds of the breakdown and the Tokyo grids.
void SI_09::setBreakdownLayout() {
    // Runs once while building and again after each load, so it has to give the same result when
    // repeated and must not touch the loaded conditions and rates.
    GridModel &g = entry().block.breakdown;
    // Its headings are rows 1 and 4: no column captions above them.
    g.SetRowHidden(0, true);
    g.SetText(2, 1, QStringLiteral("個　性　率　の　内　訳"));
    g.SetText(5, 1, QStringLiteral("　　標　準　的　画　地"));
    g.SetText(7, 1, QStringLiteral("　　　　対　象　標　準　宅　地"));
    g.SetText(1, 2, QStringLiteral("標準価格／鑑定評価額"));
    g.SetText(1, 3, QStringLiteral("　　　　　試算鑑定評価額"));
    // The headings and captions run on over the empty cells beside them.
    g.AddCellSpan(2, 1, 3, 1);
    g.AddCellSpan(5, 1, 2, 1);
    g.AddCellSpan(7, 1, 4, 1);
    g.AddCellSpan(1, 2, 4, 1);
    g.AddCellSpan(1, 3, 6, 1);
    // The empty first entry stands for column 1, which the loop leaves out. Column c takes heads[c
    // - 1], so column 6 gets heads[5], the first 距離(m), and column 10 gets heads[9].
    const char *heads[] = {"",        "要因項目", "標宅ﾌｨｰﾙﾄﾞ", "比準", "データ",
                           "距離(m)", "データ",   "距離(m)",    "格差", "比格差"};
    for (int c = 2; c <= 10; ++c)
        g.SetText(c, 4, QString::fromUtf8(heads[c - 1]));
    // One heading written downwards in column 1, a character to a row, over rows 6 to 9.
    const char *side[] = {"画", "地", "条", "件"};
    for (int i = 0; i < 4; ++i)
        g.SetText(1, 6 + i, QString::fromUtf8(side[i]));
    g.SetCellType(GridBlock(10, 2), kCellTypeButton);
    g.SetTypeButtonText(GridBlock(10, 2), QStringLiteral("比計算"));
    g.SetCellType(GridBlock(10, 3), kCellTypeButton);
    g.SetTypeButtonText(GridBlock(10, 3), QStringLiteral("<-複写"));
    // Only the conditions and the two rate columns of the item rows are typed.
    g.SetLock(GridBlock(1, 1, 10, 4), true);
    // This must follow the lock of the heading block, which covers the two button cells as well;
    // the other way round the buttons would stay locked. With the two locks after it, the cells
    // open to input in the item area are columns 5 to 10 of rows 5 to 14.
    g.SetLock(GridBlock(10, 2, 10, 3), false);
    g.SetLock(GridBlock(1, 5, 4, 15), true);
    g.SetLock(GridBlock(1, 15, 10, 15), true);
    // Distances and rates are numbers: letters are refused where they would be saved as 0.
    for (int c : {6, 8, 9, 10})
        g.SetTypeEditCharSet(GridBlock(c, 5, c, 14), 3);

    // The price line: headings of rows 1 and 2; the load fills rows 3 and 4.
    SetLotSummaryHeadings(entry().priceLine);

    GridModel &f = entry().block.tokyoFactors;
    const char *fh[] = {"街路", "交通", "環境", "行政", "他", "個性率", "個性率  (比格差)"};
    for (int c = 1; c <= 7; ++c)
        f.SetText(c, 0, QString::fromUtf8(fh[c - 1]));
    f.SetText(0, 1, QStringLiteral("条件"));
    GridModel &t = entry().block.tokyoRows;
    const char *th[] = {"条件", "和積", "内容", "格差"};
    for (int c = 1; c <= 4; ++c)
        t.SetText(c, 0, QString::fromUtf8(th[c - 1]));
}

// --- record ---

bool SI_09::loadRecord() {
    DecisionEntry &e = entry();
    // The key is settled and the controls are copied before the load, which finds its lot through
    // the record. The lookup hook is set ahead of LoadDecision too, so it is in place if the load
    // asks for differences.
    screen().TakeKeyFromBoxes();
    DecisionFromControls(screen().controls, e);
    e.lookupDifferences = [](DecisionEntry &en) { DecisionLookup(en); };
    bool ok = true;
    {
        GridLoadingScope loading;
        // Whatever stops the load is told; the lot is then shown empty, never half read.
        try {
            // A load can fail in two ways: reportingErrors returns false, or an exception gets
            // past it and is shown here. Both leave ok false and so lead to the clearing below.
            ok = reportingErrors([&] { LoadDecision(e); });
        } catch (...) {
            ShowErrorBox(0, CurrentErrorText());
            ok = false;
        }
        // A lot read in part shows nothing of the lot before it, and is never saved (see saveLot).
        if (!ok)
            ClearUnreadDecision(e);
    }
    // Runs after a failed load as well, so that the cleared record replaces the previous lot in
    // the controls. The layout is then written again over whatever the load or the clearing did to
    // the headings.
    DecisionToControls(e, screen().controls);
    setBreakdownLayout();
    Label5[0]->setText(e.panel.useDistrict);
    Label5[1]->setText(e.panel.useDistrictNo);
    static_cast<QLabel *>(ImText1[100])->setText(e.panel.location);
    Label2[25]->setText(e.useCaption);
    Label2[26]->setText(e.tableCaption);
    // An empty caption keeps the text the tab already has, while its visibility is set on each
    // load.
    MenuTab[5]->setVisible(e.parentChildTab.visible);
    if (!e.parentChildTab.caption.isEmpty())
        MenuTab[5]->setText(e.parentChildTab.caption);
    // Marks a lot that has a key but could not be read. A failed load with an empty key does not
    // count, since no lot is at stake then, and a good load takes the mark off.
    m_lotUnread = !ok && !screen().KeyFromBoxes().IsEmpty();
    return ok;
}

bool SI_09::saveRecord() {
    DecisionEntry &e = entry();
    DecisionFromControls(screen().controls, e);
    // The save writes under the screen's key copy (a copy to another row points it elsewhere).
    const LotKey &key = screen().screenKey;
    // The values of the key boxes are set aside while the save runs. With the boxes on lot 3 and
    // the screen key on lot 7, the record is saved as lot 7 and the boxes show 3 again afterwards.
    const QString no = e.text[0];
    const double no1 = e.number[0], no2 = e.number[1];
    e.text[0] = key.lotNo;
    e.number[0] = key.lotNo1;
    e.number[1] = key.lotNo2;
    bool saved = false;
    // saved stays false when SaveDecision is stopped by an error that ignoringErrors holds back,
    // so the caller learns of the failure from the result.
    ignoringErrors([&] { saved = SaveDecision(e); });
    // The box values return after a failed save too, and before DecisionToControls; otherwise the
    // screen key would be copied into the boxes.
    e.text[0] = no;
    e.number[0] = no1;
    e.number[1] = no2;
    DecisionToControls(e, screen().controls);
    return saved;
}

void SI_09::clearRecord(int keepKey) {
    DecisionEntry &e = entry();
    DecisionFromControls(screen().controls, e);
    ClearDecisionScreen(e, qint16(keepKey));
    DecisionToControls(e, screen().controls);
}

void SI_09::syncFromRecord() {
    // This sets the widgets from the buffer, enabled states included, so the buttons of
    // unavailable screens have to be switched off after it. In the reverse order they would come
    // on again.
    syncBoundWidgets();
    // The sentence picker and the text preview stay off while they are not part of the program.
    for (const auto &[screenName, buttons] :
         {std::pair{"SI_BUN2", std::vector<int>{0, 2, 4, 6}}, std::pair{"SI_Bun_Prev", std::vector<int>{7, 8, 10}}})
        if (!ScreenAvailable(QString::fromUtf8(screenName)))
            for (int b : buttons)
                SSCommand2[b]->setEnabled(false);
    const IndividualityBlock &b = entry().block;
    LabelYouin->setText(b.youinWarning);
    LabelYouin->setVisible(b.youinWarningShown);
    // Visibility is taken from the message already in the panel; the message itself is made by
    // TextChanged.
    for (int set = 0; set < kDecisionTextSets; ++set)
        if (MsgPanel[set])
            MsgPanel[set]->setVisible(!MsgPanel[set]->text().isEmpty());
}

void SI_09::Disp_OyakoLock(bool enable) {
    CardBuffer &c = screen().controls;
    // With enable set, both texts are open. Without it each one is decided separately, so a lot
    // may have its market text open and its standard price text locked. A text is switched
    // together with its master and clear buttons, while the preview buttons 10 and 7 are left
    // alone.
    const bool market = enable || ChildTextEditable(0);
    const bool standard = enable || ChildTextEditable(1);
    for (const CardAddress &a : {CardAddress{kText, 5}, CardAddress{kButton, 6}, CardAddress{kButton, 9}})
        c.setEnabled(a, market);
    for (const CardAddress &a : {CardAddress{kText, 1}, CardAddress{kButton, 0}, CardAddress{kButton, 1}})
        c.setEnabled(a, standard);
    syncFromRecord();
}

// --- settings ---

void SI_09::Disp_KeisanSet() {
    for (int i = 1; i <= 3; ++i)
        Label_KAKAKU[i]->setText(DecisionPriceNote(i));
    Label_stCalcType1->setText(DecisionCombinationNote());
    // Filling in the breakdown for all lots is offered in the Tokyo style alone, the same style
    // that shows the frame with the Tokyo grids.
    if (QAction *a = tool(QStringLiteral("ID_一括内訳代入")))
        a->setEnabled(DecisionTokyoStyle());
}

void SI_09::Disp_StyleSet() {
    CardBuffer &c = screen().controls;
    // In the Tokyo style the breakdown frame with text 4 appears, and text 3 with its master and
    // clear buttons is switched off. The states go into the buffer and reach the widgets in
    // syncFromRecord at the end, whereas colour and visibility are set on the widgets directly.
    const bool tokyo = DecisionTokyoStyle();
    for (const CardAddress &a : {CardAddress{kText, 3}, CardAddress{kButton, 4}, CardAddress{kButton, 5}})
        c.setEnabled(a, !tokyo);
    Texts[3]->setStyleSheet(tokyo ? QStringLiteral("background-color: %1;").arg(QColor(kMenuColour).name())
                                  : QStringLiteral("background-color: white;"));
    FrameShuzei->setVisible(tokyo);
    LabelKumamoto->setVisible(DecisionRurStyle());
    const bool group = gtSettings().GroupEvaluationInUse == 1;
    for (int which : {0, 1}) {
        Label_OyakoBun[which]->setVisible(group);
        Label_OyakoBun[which]->setText(ParentTextNote(which));
    }
    syncFromRecord();
}

void SI_09::ApplySettingsToScreen() {
    Disp_KeisanSet();
    Disp_StyleSet();
}

void SI_09::Disp_Init(int) {
    showTitleAndFirstSection();
    restoreFontCheck();
}

void SI_09::initDisplay() {
    Disp_Init(1);
}

void SI_09::afterOpen() {
    // The determination screen is no approach screen: the correction screen's life is not its business.
    approachContext().giApproachClosed = 1;
    m_pickId = kPickNone;
    // The lookup comes first so that the totals are made from the rates it has just filled in.
    onEntry([](DecisionEntry &e) {
        DecisionLookup(e);
        TotalDecisionRates(e, 1);
    });
}

void SI_09::hidePickList() {
    ApproachFrame::hidePickList();
    // The pick id is reset together with the list, so no earlier choice stays active behind a
    // hidden list.
    m_pickId = kPickNone;
}

void SI_09::Disp(const QVariantList &args) {
    // QVariantList::value gives an invalid variant past the end, so missing arguments arrive as an
    // empty string or 0.
    Disp(args.value(0).toString(), args.value(1).toDouble(), args.value(2).toDouble(), args.value(3).toInt(),
         args.value(4).toInt());
}

// --- texts ---

void SI_09::ZpfFont_Cenge(const QString &value) {
    // Only the exact text "1" means the large font; an empty or other value gives the normal one.
    m_largeFont = value == u"1";
    for (int set = 0; set < kDecisionTextSets; ++set) {
        const DecisionTextLimits l = DecisionTextLimitsFor(set, gtSettings().SummaryStyleNo, m_largeFont);
        // Kept for TextChanged, which measures against m_limits. It has to be stored before the
        // call at the end of the loop, or the message would be judged by the limits of the former
        // font.
        m_limits[size_t(set)] = l;
        screen().controls.setNumber(QStringLiteral("MOJI"), set, l.bytesPerLine);
        screen().controls.setNumber(QStringLiteral("GYO"), set, l.lines);
        LabelMoji[set]->setText(l.note);
        QPlainTextEdit *box = Texts[DecisionTextIndex(set)];
        box->setFixedSize(TwipsToPixels(l.widthTwips), TwipsToPixels(l.heightTwips));
        LimitTextInput(box, {0, l.maxLength}, true); // the record keeps CR LF
        QFont f = box->font();
        f.setPointSize(l.fontSize);
        box->setFont(f);
        // The text is unchanged but its limits may not be: one that fitted at the small size can
        // be too long at the large one, so the message is made anew.
        TextChanged(set);
    }
}

void SI_09::TextChanged(int set) {
    // Indexes without a text set fall out here, before m_limits and MsgPanel are used.
    if (set < 0 || set >= kDecisionTextSets)
        return;
    // The text measured is the record's, not the box's. That is why the textChanged handler stores
    // the input first and calls this afterwards; the other way round the message would lag one
    // keystroke behind.
    const QString message = DecisionTextMessage(screen().text(DecisionTextIndex(set)), m_limits[size_t(set)]);
    MsgPanel[set]->setText(message);
    MsgPanel[set]->setVisible(!message.isEmpty());
}

bool SI_09::symbolsEnabled() const {
    // A menu that does not exist counts as switched off.
    QMenu *m = menu(kSymbolMenu);
    return m && m->menuAction()->isEnabled();
}

void SI_09::setSymbolsEnabled(bool on) {
    if (QMenu *m = menu(kSymbolMenu))
        m->menuAction()->setEnabled(on);
}

void SI_09::insertSymbol(const QString &symbol) {
    // The target is -1 while no price text has the focus. A pick then does nothing, as it does
    // below when the box is disabled, for example because the text is locked.
    if (m_symbolTarget < 0 || !TakesPriceSymbols(m_symbolTarget))
        return;
    QPlainTextEdit *box = Texts[m_symbolTarget];
    if (!box->isEnabled())
        return;
    // The symbol counts against the box's length, as typing it would.
    box->setFocus(Qt::OtherFocusReason);
    if (auto *area = qobject_cast<TextArea *>(box)) {
        area->insertAsUser(symbol);
        noteAgainAfterMenu(area);
    } else {
        // A plain box has no insertAsUser. The symbol goes in at the cursor and replaces a
        // selection, if there is one.
        box->textCursor().insertText(symbol);
    }
}

void SI_09::noteAgainAfterMenu(QPlainTextEdit *box) {
    auto *area = qobject_cast<TextArea *>(box);
    // The note is renewed only if it is on display and belongs to this box, so a tooltip of
    // another control is left alone. The timer is tied to the box: if that is destroyed within the
    // delay, the call is dropped.
    if (area && area->limit().any() && QToolTip::isVisible() && QToolTip::text() == area->limit().note())
        QTimer::singleShot(kNoteAfterMenuMs, area, [area] { ShowInputNote(area, area->limit().note()); });
}

// --- input ---

void SI_09::focusControl(const QString &control, int index) {
    // This name stands for the tab row and not for a bound widget. The index is ignored: the first
    // section is opened and its title gets the focus.
    if (control == u"SSPanelTabTitle") {
        SelectSection(0);
        TabTitle[0]->setFocus(Qt::OtherFocusReason);
        return;
    }
    // An unknown control and a disabled one are treated alike: the focus stays where it was.
    const auto it = m_widgets.find({control, index});
    if (it == m_widgets.end() || !it->second->isEnabled())
        return;
    SSScroll1->ensureWidgetVisible(it->second);
    it->second->setFocus(Qt::OtherFocusReason);
    // Qt sends no focus event to a box that already has the focus, so the symbol target and menu
    // are set here as well.
    if (control == kText)
        TextFocused(index);
}

void SI_09::SI_SetFocus(const QString &control, int index, int) {
    if (control != kNumber && control != kText)
        return;
    // DecisionEnterNext names the control that follows. When it returns the one passed in, there
    // is nowhere to go and the focus stays.
    const auto [to, toIndex] = DecisionEnterNext(control, index);
    if (to == control && toIndex == index)
        return;
    focusControl(to, toIndex);
}

void SI_09::CalcPrices() {
    onEntry([](DecisionEntry &e) { CalcRoutePriceRatio(e); });
}

void SI_09::NumberFocused(int) {
    hidePickList();
}

void SI_09::NumberEnter(int index) {
    // The prices are worked out before the focus moves, so the next control is reached with the
    // new figures on the screen.
    CalcPrices();
    SI_SetFocus(kNumber, index, kEnterKey);
}

void SI_09::NumberPlusKey(int index) {
    // The key moves on only from a box that holds a value; at 0 the focus stays.
    if (screen().number(index) != 0)
        SI_SetFocus(kNumber, index, 107);
}

void SI_09::NumberLostFocus(int) {
    // Boxes also lose the focus while the screen closes. Calculating then would write into the
    // record and the widgets in the middle of the closing.
    if (!m_closing)
        CalcPrices();
}

void SI_09::TextFocused(int index) {
    hidePickList();
    const bool takes = TakesPriceSymbols(index);
    // The target is remembered because a pick from the menu comes later, when the box itself may
    // not have the focus. insertSymbol reads it then.
    m_symbolTarget = takes ? index : -1;
    setSymbolsEnabled(takes);
}

void SI_09::TextLostFocus(int) {
    m_symbolTarget = -1;
    setSymbolsEnabled(false);
}

bool SI_09::eventFilter(QObject *watched, QEvent *event) {
    // Picking a symbol from the menus takes the focus only for the moment of the pick.
    if (event->type() == QEvent::FocusOut) {
        // For these reasons the frame's own filter is passed over, so its handling of a lost focus
        // does not run and the symbol target survives the pick. QWidget::eventFilter returns
        // false, so the box still receives the event.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason || reason == Qt::ActiveWindowFocusReason)
            return QWidget::eventFilter(watched, event);
    }
    return ApproachFrame::eventFilter(watched, event);
}

void SI_09::Check2Released() {
    SetEnteredMark(screen().checked(QStringLiteral("Check2"), 0));
}

QString SI_09::mst_name(int index) const {
    // Of the master indexes, 0 and 12 have a file on this screen; others give an empty path.
    if (index == 0)
        return LotFilePath(QStringLiteral("SI_04.MDB"));
    if (index == 12)
        return LotMasterPath(3);
    return {};
}

QVariant SI_09::SI_ListInNo(int) const {
    return {};
}

void RegisterSI_09() {
    // The screen is created when the factory is called, not at registration. The name is the one
    // under which the constructor registers the loaded form, so the two have to stay the same.
    RegisterFormFactory(kFormName, [] { return new SI_09; });
}

} // namespace doza
