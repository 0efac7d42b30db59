/*
 * Builds and runs a screen that examines a lot's price from published points, in two halves of the
 * same layout: kind 1 for the 公示地 and kind 2 for the 基準地. Fields are described once, by stem or by
 * their index in the official half, and PointControlIndex turns that into the control of the
 * wanted half. Values, colours, visibility and enabled states are kept in screen().controls and
 * written to the widgets from there, while m_readOnly holds which boxes refuse typing. Three rules
 * act on the inputs side by side: the link to the point card, the child-lot lock and the settings
 * for the area breakdown. They must be applied again when the record or the settings change, which
 * is why loading and clearing end with applyLink.
 */
#include "approach/ui/SI_08.h"
#include "approach/ui/SI_08_Focus.h"
#include "approach/ui/SI_08_Internal.h"

#include <QAction>
#include <QCheckBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

#include "shell/ScreenSwitcher.h"
#include "shell/AppContext.h"
#include "approach/ApproachScreen.h"
#include "approach/PointApproach.h"
#include "approach/PointCalc.h"
#include "approach/PointFields.h"
#include "common/Context.h"
#include "common/EraDate.h"
#include "common/TitleInfo.h"
#include "controls/FormHelpers.h"
#include "controls/Twips.h"
#include "grid/GridModel.h"
#include "settings/ui/frmListBox.h"
#include "lots/RegisterEntryRules.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "settings/CodeMasters.h"
#include "common/SettingsRecord.h"

namespace doza {

using namespace si08;

namespace si08 {

// Wraps the index in a field description without a stem, so the shift between the halves stays in
// PointControlIndex alone.
int HalfNumber(int officialIndex, int kind) {
    return PointControlIndex({{}, PointCtl::Number, officialIndex}, kind);
}
int HalfText(int officialIndex, int kind) {
    return PointControlIndex({{}, PointCtl::Text, officialIndex}, kind);
}

} // namespace si08

namespace {

// Colours of the value text: blue marks a read-only input, black one that can be typed in.
const QColor kBlue(0, 0, 255), kBlack(0, 0, 0);

// One line of a point half: the fields on it by their stem, each after the caption naming its item ("" none).
struct PointLine {
    // The stem must be one that PointBlockFields() knows: buildHalf looks it up with at(), which
    // throws for an unknown one.
    struct Item {
        QString caption;
        QString stem;
    };
    std::vector<Item> items;
};

// Both halves get the same stems in the same order, and only two price captions depend on the
// kind. The result has 22 lines: 5 fixed ones, 5 for the time breakdown, 1 for the condition
// groups, 6 for the standardization breakdown and 5 for the area breakdown.
std::vector<PointLine> PointHalfLines(int kind) {
    const bool official = kind != 2;
    std::vector<PointLine> lines = {
        {{{QStringLiteral("番号"), QStringLiteral("番号№")},
          {{}, QStringLiteral("番号")},
          {{}, QStringLiteral("番号1")},
          {QStringLiteral("－"), QStringLiteral("番号2")}}},
        {{{QStringLiteral("価格時点"), QStringLiteral("和暦№")},
          {{}, QStringLiteral("和暦")},
          {QStringLiteral("年"), QStringLiteral("年")},
          {QStringLiteral("月"), QStringLiteral("月")}}},
        {{{official ? QStringLiteral("公示価格") : QStringLiteral("基準価格"), QStringLiteral("価格1")},
          {QStringLiteral("時点修正"), QStringLiteral("時点")},
          {QStringLiteral("標準化補正"), QStringLiteral("標準化")},
          {QStringLiteral("地域格差"), QStringLiteral("地域格差")},
          {{}, QStringLiteral("地域印")},
          {official ? QStringLiteral("規準価格") : QStringLiteral("(比)準価格"), QStringLiteral("価格2")}}},
        {{{QStringLiteral("目標価格"), QStringLiteral("目標価格")},
          {QStringLiteral("目標格差"), QStringLiteral("目標格差")}}},
        {{{QStringLiteral("前年価格"), QStringLiteral("前年価格")},
          {QStringLiteral("対前年変動率"), QStringLiteral("対前年変動率")},
          {QStringLiteral("月率変動率"), QStringLiteral("月率変動率")}}},
    };
    // Breakdown rows 1 to count: the row's caption with its number in full width, then its fields.
    const auto rows = [&](const char16_t *caption, int count, std::initializer_list<const char16_t *> stems) {
        // U+FF10 is the full-width zero, so n = 3 gives the caption digit ３, while the stem gets a
        // plain 3, as in 時点内訳№3. One character is added, so this works for counts up to 9. The
        // first field of a line takes the caption; the others have none.
        for (int n = 1; n <= count; ++n) {
            PointLine line;
            for (const char16_t *stem : stems)
                line.items.push_back({line.items.empty() ? QString::fromUtf16(caption) + QChar(0xFF10 + n) : QString(),
                                      QString::fromUtf16(stem) + QString::number(n)});
            lines.push_back(line);
        }
    };
    rows(u"時点修正内訳", 5, {u"時点内訳№", u"時点内訳", u"時点格差"});
    // The six condition groups share one line. The heading is joined to the caption of the first
    // group, and the stems are 標準化 followed by the group's name.
    PointLine groups;
    const char16_t *names[] = {u"街路", u"交通", u"環境", u"画地", u"行政", u"その他"};
    for (const char16_t *g : names)
        groups.items.push_back(
            {groups.items.empty() ? QStringLiteral("標準化補正　") + QString::fromUtf16(g) : QString::fromUtf16(g),
             QStringLiteral("標準化") + QString::fromUtf16(g)});
    lines.push_back(groups);
    rows(u"標準化補正内訳", 6, {u"標準化条件", u"標準化内訳№", u"標準化内訳", u"標準化格差"});
    rows(u"地域格差内訳", 5, {u"地域内訳№", u"地域内訳", u"地域格差"});
    return lines;
}

// The official inputs a point card fills: key, survey date, price, time rows, standardization rows and the
// previous-year figures (the condition words and groups are the appraiser's).
struct Ref {
    // Tells ImNumber1 from ImText1. The index beside it is that of the official half, also when
    // the benchmark half is meant; addressOf does the conversion.
    bool number;
    int index;
};
// Gives 45 inputs for a half. applyLink makes them read-only while the half is linked, and
// lockedFields builds on the same list, so an index added here falls under both rules.
std::vector<Ref> cardFields() {
    std::vector<Ref> r;
    for (int i = 2; i <= 8; ++i)
        r.push_back({true, i});
    for (int i : {1, 2})
        r.push_back({false, i});
    for (int i = 13; i <= 32; ++i)
        r.push_back({true, i});
    for (int i : {93, 94, 84, 85, 86})
        r.push_back({true, i});
    for (int i = 3; i <= 12; ++i)
        r.push_back({false, i});
    r.push_back({false, 41});
    return r;
}

// The inputs the child-lot lock covers (beyond the card fields): 9, 10, the groups and the condition words.
std::vector<Ref> lockedFields() {
    // Adds 8 numbers and 6 texts to the 45 card fields, 59 inputs in all. The added ones stay open
    // to typing while the card is linked and are closed only by the child-lot lock.
    std::vector<Ref> r = cardFields();
    for (int i : {9, 10, 87, 88, 89, 90, 91, 92})
        r.push_back({true, i});
    for (int i = 35; i <= 40; ++i)
        r.push_back({false, i});
    return r;
}

// The area breakdown of the official half: its codes and rates, their item texts.
std::vector<Ref> areaFields() {
    // These 15 inputs do not overlap with cardFields or lockedFields. Keep it so: the settings and
    // the link both write to m_readOnly, and on a shared input the later call would undo the
    // earlier one.
    std::vector<Ref> r;
    for (int i = 33; i <= 42; ++i)
        r.push_back({true, i});
    for (int i = 13; i <= 17; ++i)
        r.push_back({false, i});
    return r;
}

// The one place where an official index becomes a control address; using Ref::index directly would
// address the official half for both kinds.
CardAddress addressOf(const Ref &f, int kind) {
    return f.number ? CardAddress{kNumber, HalfNumber(f.index, kind)} : CardAddress{kText, HalfText(f.index, kind)};
}

} // namespace

SI_08::SI_08(QWidget *parent) : ApproachFrame(kFormName, kCaption, parent) {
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
        {"ID_設定事項", "設定事項(&O)...", "編集(&E)"},
        {"ID_左最大表示", "左最大表示", "表示(&H)"},
        {"ID_標準表示", "標準表示", "表示(&H)"},
        {"ID_右最大表示", "右最大表示", "表示(&H)"},
        {"ID_地域格差補正", "地域格差補正", ""},
        {"ID_採用公基地図", "採用公基地図", ""},
    };
    // Must run first, as the tools, tabs and panels used below belong to the frame.
    buildFrame(tools, {QStringLiteral("１．公示地から検討"), QStringLiteral("２.基準地から検討")});
    // This screen's tab row names the price list in full.
    MenuTab[6]->setText(QStringLiteral("７.価格一覧表"));
    // Tools that lead to another screen are enabled only if that screen is available.
    const std::pair<const char *, const char *> screens[] = {{"ID_印刷", "SI_prn_01"},
                                                             {"ID_データ複写", "SI_DAT_COPY"},
                                                             {"ID_設定事項", "SI_SET_1"},
                                                             {"ID_地域格差補正", "SI_HOSEI"},
                                                             {"ID_採用公基地図", "FrmMapDisp"}};
    for (const auto &[id, name] : screens)
        tool(QString::fromUtf8(id))->setEnabled(ScreenAvailable(QString::fromUtf8(name)));
    // The frame's tab handler treats tab 0 as this screen's section; here tab 3 is.
    for (int i = 0; i < int(MenuTab.size()); ++i) {
        // Removes every connection from the tab to this screen, so that a click does not run the
        // frame's handler as well as the one connected next.
        QObject::disconnect(MenuTab[size_t(i)], nullptr, this, nullptr);
        connect(MenuTab[size_t(i)], &QPushButton::clicked, this, [this, i] { MenuTabClick(i); });
    }
    m_look.groupedLabels = true;
    buildInputs();
    startBinding();
    connect(m_pickList, &frmListBox::ListEnter, this, &SI_08::pr_fmListBox_ListEnter);
    RegisterLoadedForm(this, kFormName);
}

SI_08::~SI_08() = default;

// --- building ---

QLineEdit *SI_08::lineEdit(QWidget *parent, const QString &array, int index) {
    QLineEdit *e = array == kText ? textBox(parent, index) : numberBox(parent, array, index);
    if (array == kText)
        e->setFixedWidth(TwipsToPixels(1500));
    // Qt sends textEdited for typing but not for setText, so writing a box from the record does
    // not start the check. syncFromRecord therefore calls it itself.
    connect(e, &QLineEdit::textEdited, this, [this] { CheckPointDates(); });
    return e;
}

void SI_08::buildInputs() {
    // The vectors are indexed by control number and hold null where no widget is made. buildHalf
    // stores into them without a bounds check, so a field with a higher index needs a larger size
    // here.
    ImText1.assign(49, nullptr);
    ImNumber1.assign(106, nullptr);
    ImNumber2.assign(4, nullptr);
    Check1.assign(2, nullptr);
    Option1.assign(4, nullptr);

    // The title strip: the lot key, shown and never typed, and the lot's place.
    auto *keys = new QHBoxLayout;
    keys->addWidget(new QLabel(QStringLiteral("標準宅地番号"), titlePanel));
    ImText1[0] = lineEdit(titlePanel, kText, 0);
    ImText1[0]->setReadOnly(true);
    keys->addWidget(ImText1[0]);
    for (int i : {0, 1}) {
        ImNumber1[size_t(i)] = lineEdit(titlePanel, kNumber, i);
        ImNumber1[size_t(i)]->setReadOnly(true);
        keys->addWidget(ImNumber1[size_t(i)]);
    }
    // Text 100 is shown in a label and has no slot in ImText1, which ends at 48.
    keys->addWidget(display(titlePanel, kText, 100));
    for (int i : {0, 1})
        keys->addWidget(display(titlePanel, QStringLiteral("Label5"), i));
    SSCommand1[2] = button(titlePanel, QStringLiteral("SSCommand1"), 2, QStringLiteral("標準宅地調書へ"));
    keys->addWidget(SSCommand1[2]);
    // The cast relies on titlePanel having a QHBoxLayout; the key row goes in as its second entry.
    static_cast<QHBoxLayout *>(titlePanel->layout())->insertLayout(1, keys);

    // Gives each panel its QVBoxLayout, which the cast further down relies on, so the halves come
    // before the row with the move buttons.
    buildHalf(1, SSPanelTab[0]);
    buildHalf(2, SSPanelTab[1]);

    // These controls serve the whole lot but stand once, below the second half.
    auto *moves = new QHBoxLayout;
    SSCommand1[0] = button(SSPanelTab[1], QStringLiteral("SSCommand1"), 0, QStringLiteral("前"));
    SSCommand1[1] = button(SSPanelTab[1], QStringLiteral("SSCommand1"), 1, QStringLiteral("次"));
    Check2 = check(SSPanelTab[1], QStringLiteral("Check2"), 0, QStringLiteral("●入力済印"));
    Check2->installEventFilter(this);
    moves->addWidget(SSCommand1[0]);
    moves->addWidget(SSCommand1[1]);
    moves->addWidget(Check2);
    moves->addStretch(1);
    static_cast<QVBoxLayout *>(SSPanelTab[1]->layout())->addLayout(moves);
    for (int i = 0; i < 3; ++i)
        connect(SSCommand1[i], &QPushButton::clicked, this, [this, i] { SSCommand1Click(i); });
}

// Kind counts from 1 and h from 0, and the control arrays follow either one. For kind 2, h is 1,
// which gives options 2 and 3, Label2 3 to 5 and the row clear buttons 6 to 11.
void SI_08::buildHalf(int kind, QWidget *panel) {
    const int h = kind - 1;
    auto *outer = new QVBoxLayout(panel);
    // Twelve columns of the record's fields beside the lot list: narrow margins keep the half within its
    // window at full-screen width, so that it scrolls down only.
    outer->setContentsMargins(4, 4, 4, 4);
    SSPanelTabTitle[h] =
        button(panel, QStringLiteral("SSPanelTabTitle"), h,
               kind == 1 ? QStringLiteral("１．公示地から検討") : QStringLiteral("２．基準地から検討"));
    connect(SSPanelTabTitle[h], &QPushButton::clicked, this, [this, h] {
        hidePickList();
        SelectSection(h);
    });
    outer->addWidget(SSPanelTabTitle[h]);

    // Link options and the half's buttons.
    auto *top = new QHBoxLayout;
    top->addWidget(
        new QLabel(kind == 1 ? QStringLiteral("公示地ｶｰﾄﾞとの連動") : QStringLiteral("基準地ｶｰﾄﾞとの連動"), panel));
    // The even option links the half to its point card and the odd one does not.
    for (int o = 2 * h; o <= 2 * h + 1; ++o) {
        auto *r = new QRadioButton(o % 2 == 0 ? QStringLiteral("する") : QStringLiteral("しない"), panel);
        r->setObjectName(QStringLiteral("Option1_%1").arg(o));
        // With Qt's own exclusivity off, the two buttons do not switch each other. The pair can
        // then show just what the record holds, including neither chosen.
        r->setAutoExclusive(false);
        bindWidget({kOption, o}, r);
        Option1[size_t(o)] = r;
        connect(r, &QRadioButton::clicked, this, [this, o] { Option1Click(o); });
        top->addWidget(r);
    }
    struct B {
        int index;
        const char *caption;
        const char *tip;
    };
    // Call, clear and master have the indices kind, kind + 3 and kind + 6, and SetCaseEntryEnabled
    // relies on that pattern. The area button is outside it, with 0 for the official and 3 for the
    // benchmark half.
    const B officialButtons[] = {{1, "公示地呼出", "公示地マスタ一覧を表示します。"},
                                 {4, "ｸﾘｱ", "公示地データをクリアします。"},
                                 {7, "ﾏｽﾀ", "公示地のマスタを表示します。"},
                                 {0, "地域格差補正", "地域格差を一覧で入力します。"}};
    const B benchmarkButtons[] = {{2, "基準地呼出", "基準地マスタ一覧を表示します。"},
                                  {5, "ｸﾘｱ", "基準地データをクリアします。"},
                                  {8, "ﾏｽﾀ", "基準地のマスタを表示します。"},
                                  {3, "地域格差補正", "地域格差を一覧で入力します。"}};
    for (const B &b : kind == 1 ? officialButtons : benchmarkButtons) {
        QPushButton *w = button(panel, QStringLiteral("SSCommand2"), b.index, QString::fromUtf8(b.caption));
        w->setToolTip(QString::fromUtf8(b.tip));
        SSCommand2[b.index] = w;
        // Copied by value for the handler, since b refers to an array that is gone once this
        // method returns.
        const int index = b.index;
        connect(w, &QPushButton::clicked, this, [this, index] { SSCommand2Click(index); });
        top->addWidget(w);
    }
    MapButton[kind] = button(panel, QStringLiteral("MapButton"), kind, QStringLiteral("選択"));
    MapButton[kind]->setToolTip(kind == 1 ? QStringLiteral("公示地を呼び出します。")
                                          : QStringLiteral("基準地を呼び出します。"));
    connect(MapButton[kind], &QPushButton::clicked, this, [this, kind] { MapButtonClick(kind); });
    top->addWidget(MapButton[kind]);
    if (kind == 1) {
        cmdHyokasho = button(panel, QStringLiteral("cmdHyokasho"), 0, QStringLiteral("評価書"));
        connect(cmdHyokasho, &QPushButton::clicked, this, [this] { cmdHyokashoClick(0); });
        top->addWidget(cmdHyokasho);
    }
    top->addStretch(1);
    outer->addLayout(top);
    auto *notes = new QHBoxLayout;
    for (const char *array : {"MsgWareki", "DouleClickPanel", "Label_tukiritu"}) {
        QLabel *l = display(panel, QString::fromUtf8(array), h);
        // The first two displays are warnings and are shown in red; the third keeps the normal
        // colour.
        if (QString::fromUtf8(array) != u"Label_tukiritu")
            l->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
        notes->addWidget(l);
    }
    // The text is fixed here and the label starts hidden, so showing the warning later takes no
    // more than a change of visibility.
    screen().controls.setText(QStringLiteral("DouleClickPanel"), h,
                              kind == 1 ? QStringLiteral("注意！基準地からも検討しています。")
                                        : QStringLiteral("注意！公示地からも検討しています。"));
    screen().controls.setVisible({QStringLiteral("DouleClickPanel"), h}, false);
    screen().controls.setVisible({QStringLiteral("MsgWareki"), h}, false);
    notes->addStretch(1);
    outer->addLayout(notes);

    // The record's fields on lines named by their items, each breakdown row on a line of its own; the lines'
    // captions share one width, so that the rows of a breakdown stand in columns.
    auto *lines = new QVBoxLayout;
    // The map keeps pointers to the entries, so PointBlockFields() has to hand out a list that
    // stays alive until the lines are built.
    std::map<QString, const PointField *> fields;
    for (const PointField &f : PointBlockFields())
        fields[f.stem] = &f;
    for (const PointLine &line : PointHalfLines(kind)) {
        auto *row = new QHBoxLayout;
        row->setSpacing(4);
        for (const PointLine::Item &item : line.items) {
            // The first item gets a label of fixed width even when its caption is empty, which
            // keeps the columns in line; later items get a label only if they have a caption.
            if (&item == &line.items.front()) {
                auto *head = new QLabel(item.caption, panel);
                head->setFixedWidth(TwipsToPixels(1800));
                row->addWidget(head);
            } else if (!item.caption.isEmpty()) {
                row->addWidget(new QLabel(item.caption, panel));
            }
            const PointField &f = *fields.at(item.stem);
            const int index = PointControlIndex(f, kind);
            QWidget *w = nullptr;
            // The field's control type decides which array takes the widget. The last branch
            // treats any other type as a mark, so a new type needs a branch of its own.
            if (f.ctl == PointCtl::Number) {
                w = ImNumber1[size_t(index)] = lineEdit(panel, kNumber, index);
            } else if (f.ctl == PointCtl::Text) {
                w = ImText1[size_t(index)] = lineEdit(panel, kText, index);
            } else if (f.ctl == PointCtl::Target) {
                w = ImNumber2[size_t(index)] = lineEdit(panel, kTarget, index);
            } else {
                auto *c = check(panel, kMark, index, QStringLiteral("-"));
                Check1[size_t(index)] = c;
                connect(c, &QCheckBox::clicked, this, [this, index] { Check1Click(index); });
                w = c;
            }
            row->addWidget(w);
            // Each standardization rate gets its own clear button, numbered across both halves.
            // For 標準化格差3 in kind 2, n is 3 and k is 1 * 6 + 3 - 1 = 8. Only the last character is
            // read, so the row number must be a single digit.
            if (f.stem.startsWith(QStringLiteral("標準化格差"))) {
                const int n = f.stem.right(1).toInt();
                const int k = (kind - 1) * 6 + n - 1;
                QPushButton *b = button(panel, QStringLiteral("SSCommand3"), k, QStringLiteral("ｸﾘｱ"));
                SSCommand3[k] = b;
                connect(b, &QPushButton::clicked, this, [this, k] { SSCommand3Click(k); });
                row->addWidget(b);
            }
        }
        row->addStretch(1);
        lines->addLayout(row);
    }
    outer->addLayout(lines);
    auto *labels = new QHBoxLayout;
    // Created without text; ApplySettingsToScreen fills these labels, so it needs both halves to
    // be built.
    for (int i = 3 * h; i < 3 * h + 3; ++i) {
        Label2[i] = new QLabel(panel);
        Label2[i]->setObjectName(QStringLiteral("Label2_%1").arg(i));
        labels->addWidget(Label2[i]);
    }
    Label_KAKAKU[kind] = new QLabel(panel);
    Label_KAKAKU[kind]->setObjectName(QStringLiteral("Label_KAKAKU_%1").arg(kind));
    labels->addWidget(Label_KAKAKU[kind]);
    labels->addStretch(1);
    outer->addLayout(labels);
}

// --- record and widgets ---

void SI_08::lineEditWritten(QLineEdit *e, const CardAddress &a) {
    // The lot key boxes are never typed, whatever the read-only set says.
    if (a != CardAddress{kText, 0} && a != CardAddress{kNumber, 0} && a != CardAddress{kNumber, 1})
        e->setReadOnly(m_readOnly.contains(a));
}

// The date check comes first, so that what it changes in the record reaches the widgets in the
// same pass.
void SI_08::syncFromRecord() {
    CheckPointDates();
    syncBoundWidgets();
    const CardBuffer &c = screen().controls;
    // The visibility and caption of this tab are copied from the record by hand. An empty text
    // there leaves the present caption in place.
    const CardAddress tab{QStringLiteral("MenuTab"), 5};
    MenuTab[5]->setVisible(c.visible(tab));
    if (!c.text(tab.array, tab.index).isEmpty())
        MenuTab[5]->setText(c.text(tab.array, tab.index));
}

bool SI_08::loadRecord() {
    screen().TakeKeyFromBoxes();
    bool ok = false;
    ignoringErrors([&] { ok = Load_SI_08(screen()); });
    // A failed load counts as unread only when there was a lot to read. With an empty key the flag
    // stays false and the clear below is skipped too.
    m_lotUnread = !ok && !screen().screenKey.IsEmpty();
    // A lot that could not be read shows the cleared screen; the opener has told the user.
    if (!ok && !screen().screenKey.IsEmpty())
        ignoringErrors([&] { Clear_SI_08(screen(), 1); });
    // The record now holds other link options, so the locks and colours of both halves are worked
    // out anew, after a failed load as well.
    for (int kind : {1, 2})
        applyLink(kind);
    // True is returned for an unread lot too; the failure is told by m_lotUnread and not by the
    // result.
    return true;
}

bool SI_08::saveRecord() {
    return Save_SI_08(screen());
}

// A clear can change the link options, so both halves are brought in line with them afterwards.
void SI_08::clearRecord(int keepKey) {
    Clear_SI_08(screen(), keepKey);
    for (int kind : {1, 2})
        applyLink(kind);
}

bool SI_08::linked(int kind) const {
    // The cast is needed to call screen() from a const method; the record is only read here.
    return const_cast<SI_08 *>(this)->screen().checked(kOption, LinkOption(kind));
}

// Changes the set before writeWidget, because lineEditWritten takes the box's read-only state from
// it. In the other order the box would keep its former state until the next write.
void SI_08::Set_ReadOnlyColor(const CardAddress &control, bool readOnly) {
    if (readOnly)
        m_readOnly.insert(control);
    else
        m_readOnly.erase(control);
    screen().controls.setColour(control, readOnly ? kBlue : kBlack, CardBuffer::ColourRole::Value);
    writeWidget(control);
}

// Derives a half's look and locks from its link option. Neither option chosen counts as not
// linked, so the card fields can then be typed in.
void SI_08::applyLink(int kind) {
    CardBuffer &c = screen().controls;
    const int yes = LinkOption(kind);
    const bool on = c.number(kOption, yes) != 0;
    // The chosen option is shown white on red, the other one black on light grey.
    for (int o : {yes, yes + 1}) {
        const bool chosen = c.number(kOption, o) != 0;
        c.setColour({kOption, o}, chosen ? QColor(192, 0, 0) : QColor(243, 243, 243));
        c.setColour({kOption, o}, chosen ? QColor(255, 255, 255) : kBlack, CardBuffer::ColourRole::Value);
    }
    // While the link is on, the point card supplies these values, so typing is refused. The boxes
    // stay enabled, as that state belongs to the child-lot lock.
    for (const Ref &f : cardFields())
        Set_ReadOnlyColor(addressOf(f, kind), on);
    // Both conditions are needed: the link must not reopen buttons that the child-lot lock has
    // closed. SetCaseEntryEnabled uses the same pair, so change them together.
    for (int k = 0; k < 6; ++k)
        c.setEnabled({QStringLiteral("SSCommand3"), (kind - 1) * 6 + k}, !on && m_entryEnabled);
}

void SI_08::SetCaseEntryEnabled(bool enabled) {
    // Remembered because applyLink runs again on a later load or clear and needs the lock state
    // for the row clear buttons.
    m_entryEnabled = enabled;
    CardBuffer &c = screen().controls;
    for (int kind : {1, 2}) {
        // Sets the enabled state and leaves m_readOnly alone, so unlocking a lot does not make the
        // card fields of a linked half typable.
        for (const Ref &f : lockedFields())
            c.setEnabled(addressOf(f, kind), enabled);
        const int yes = LinkOption(kind);
        c.setEnabled({kOption, yes}, enabled);
        c.setEnabled({kOption, yes + 1}, enabled);
        // For kind 1 these are buttons 1 and 4, for kind 2 buttons 2 and 5: calling up a point and
        // clearing it.
        for (int b : {kind, kind + 3})
            c.setEnabled({QStringLiteral("SSCommand2"), b}, enabled);
        c.setEnabled({QStringLiteral("SSCommand2"), kind + 6}, enabled && ScreenAvailable(QStringLiteral("SI_KJN")));
        for (int k = 0; k < 6; ++k)
            c.setEnabled({QStringLiteral("SSCommand3"), (kind - 1) * 6 + k}, enabled && !linked(kind));
    }
    syncFromRecord();
}

void SI_08::ApplySettingsToScreen() {
    const SettingsRecord &s = gtSettings();
    CardBuffer &c = screen().controls;
    // Either setting lets the area difference be typed on this screen. Otherwise it comes from the
    // correction screen: the buttons leading there are shown, and the breakdown and the difference
    // itself are read-only.
    const bool typed = s.SalesNoAreaList == 1 || s.SummaryStyleNo == 7;
    const bool hosei = ScreenAvailable(QStringLiteral("SI_HOSEI"));
    for (int kind : {1, 2}) {
        const CardAddress areaButton{QStringLiteral("SSCommand2"), kind == 1 ? 0 : 3};
        c.setVisible(areaButton, !typed);
        c.setEnabled(areaButton, hosei);
        // The area mark can be changed only when the difference is typed here.
        c.setEnabled({kMark, kind - 1}, typed);
        for (const Ref &f : areaFields())
            Set_ReadOnlyColor(addressOf(f, kind), !typed);
        // The area difference itself turns read-only in the colour it has.
        const CardAddress area = addressOf({true, 11}, kind);
        if (typed)
            m_readOnly.erase(area);
        else
            m_readOnly.insert(area);
        writeWidget(area);
    }
    tool(QStringLiteral("ID_地域格差補正"))->setVisible(!typed);
    tool(QStringLiteral("ID_地域格差補正"))->setEnabled(!typed && hosei);
    // Both halves show the same rounding words, so each column fills two labels; column 2, for
    // example, goes to Label2 1 and 4.
    for (int column = 1; column <= 3; ++column) {
        const PointWords w = KijunWords(s, column);
        const QString words = w.combine + QStringLiteral(" | ") + w.digits + QStringLiteral(" | ") + w.method;
        Label2[column - 1]->setText(words);
        Label2[column + 2]->setText(words);
    }
    // With the three-digit setting on, the text is fixed; otherwise it names the rounding method
    // chosen in the detailed settings.
    const QString price = s.TopThreeDigits[4] == 1 ? QStringLiteral("上３桁表示|四捨五入")
                                                   : QStringLiteral("詳細設定|") + s.PriceRoundMethod[6];
    for (int i : {1, 2})
        Label_KAKAKU[i]->setText(price);
    MenuTab[5]->setEnabled(s.SummaryStyleNo != 3);
    syncFromRecord();
}

void SI_08::initDisplay() {
    showTitleAndFirstSection();
}

void SI_08::afterOpen() {
    // Any kind other than 基準地, an empty one included, opens the first section.
    SelectSection(m_kind == u"基準地" ? 1 : 0);
    // The map commands need both a map switch that is set and the map screen itself; the toolbar
    // action and the two buttons follow the same result.
    const bool map = !appContext().gszMapSwitch.isEmpty() && ScreenAvailable(QStringLiteral("FrmMapDisp"));
    tool(QStringLiteral("ID_採用公基地図"))->setEnabled(map);
    for (int i : {1, 2})
        screen().controls.setEnabled({QStringLiteral("MapButton"), i}, map);
    // Only turns the master buttons off. Enabling is left to SetCaseEntryEnabled, so a locked
    // child lot is not opened here.
    if (!ScreenAvailable(QStringLiteral("SI_KJN")))
        for (int i : {7, 8})
            screen().controls.setEnabled({QStringLiteral("SSCommand2"), i}, false);
}

void SI_08::hidePickList() {
    ApproachFrame::hidePickList();
    // With the list closed no button owns it; -1 stands for that, as the button indices start at
    // 0.
    m_listOwner = -1;
}

// --- opening ---

void SI_08::Disp(const QVariantList &args) {
    // Coming back without arguments, the screen reopens the lot in its own screen keys, with row
    // count and active row 0 and an empty kind, which leads to the first section.
    if (args.isEmpty()) {
        const QVariantMap &keys = ScreenKeys(kFormName);
        Disp(keys.value(QStringLiteral("標準宅地番号")).toString(),
             keys.value(QStringLiteral("標準宅地番号１")).toDouble(),
             keys.value(QStringLiteral("標準宅地番号２")).toDouble(), 0, 0, QString());
        return;
    }
    // QVariantList::value gives an invalid QVariant for a missing position, which converts to an
    // empty string or 0, so a shorter argument list is accepted.
    Disp(args.value(0).toString(), args.value(1).toDouble(), args.value(2).toDouble(), args.value(3).toInt(),
         args.value(4).toInt(), args.value(5).toString());
}

void SI_08::Disp(const QString &lotNo, double lotNo1, double lotNo2, int rowCount, int activeRow, const QString &kind) {
    // Must be set before the frame's Disp opens the lot, since afterOpen picks the section by
    // m_kind. The record gets its own copy.
    m_kind = kind;
    screen().pointKind = kind;
    ApproachFrame::Disp(lotNo, lotNo1, lotNo2, rowCount, activeRow);
}

void RegisterSI_08() {
    // Makes a new screen without a parent on each call.
    RegisterFormFactory(kFormName, [] { return new SI_08; });
}

} // namespace doza
