/*
 * Runs a modal dialog that collects the settings of one price list print, saves them on closing
 * and hands them to the printing code. Prepare loads the stored options into m_options and from
 * there into the controls; PRN_MAIN and unload read the controls back, so while the dialog is open
 * the widgets hold the current values. Disp_Init derives from the chosen layout which panels show
 * and which output choices are open. The code fields share one floating list: taking the focus
 * fills it and records its owner, then Enter or a double click turns a code into a name.
 */
#include "reports/pricelists/ui/SI_prn_03.h"

#include <QAction>
#include <QCheckBox>
#include <QColor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "common/Context.h"
#include "common/IgnoringErrors.h"
#include "common/Paths.h"
#include "common/TitleInfo.h"
#include "controls/FileDialogs.h"
#include "controls/FloatingListGuard.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/ListHelpers.h"
#include "controls/ToolBars.h"
#include "controls/Twips.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/text/VbText.h"
#include "reports/output/PrintJob.h"
#include "reports/ui/PrintDialogParts.h"
#include "reports/ui/PrinterOpt.h"
#include "settings/CodeMasters.h"
#include "settings/ui/ListEmptyHint.h"
#include "settings/SettingsLoader.h"

namespace doza {

namespace {

// One name serves the object, the loaded-form register, the form factory and the printer settings,
// so all four refer to the same dialog.
const QString kFormName = QString::fromLatin1(kAppraisedPriceListForm);

constexpr ToolDef kBarTools[] = {
    {"ID_戻る", "戻る"},       {"ID_印刷設定", "印刷設定"}, {"ID_印刷", "印刷"}, {"ID_プレビュー", "プレビュー"},
    {"ID_PDF出力", "PDF出力"},
};
constexpr ToolDef kPrinterTool[] = {{"ID_プリンターの設定", "プリンターの設定"}};

// A caption's position is the value kept in option2 or option3, so reordering either list would
// change what saved options mean.
const char *const kOutputCaptions[] = {"両方印刷", "（１）価格のみ", "（２）調書のみ"};
const char *const kNumberCaptions[] = {"印刷する宅地の順番。", "整理番号は行番号で印刷する。",
                                       "標準宅地調書の整理番号で印刷する。"};
// Entry n labels Check1[n] and is stored in check1[n]. Entry 6 is placed in the title box by
// build, apart from the other nine.
const char *const kCheckCaptions[] = {"建蔽率，容積率は両方印刷する。",
                                      "容積率は基準を印刷する。",
                                      "形状欄に標準的画地の間口・奥行を印刷する。",
                                      "用途区分は、課税用途区分で印刷する。",
                                      "非線引は（都）で印刷する。",
                                      "行政その他を追加して印刷する。",
                                      "下記タイトルで印刷する",
                                      "(2)調書の宅地番号は半角で印刷する。",
                                      "備考欄を印字しない",
                                      "不動産鑑定士名は印刷しない(手書きする)"};

// Gives the stored form of a radio group: with the third button checked it returns 2. With none
// checked it returns -1, which optionsToControls later ignores instead of checking a button.
template <size_t N> int ChosenIndex(const std::array<QRadioButton *, N> &group) {
    for (size_t i = 0; i < N; ++i)
        if (group[i]->isChecked())
            return int(i);
    return -1;
}

// Repaints the whole group, because checking one button silently unchecks another, which then
// needs its plain look back.
template <size_t N> void PaintGroup(const std::array<QRadioButton *, N> &group) {
    for (QRadioButton *b : group)
        PaintPrintChoice(b, b->isChecked(), false);
}

constexpr int kStatusFootTwips = 1600;

// Zero becomes an empty field, and Val reads an empty field back as 0, so an unset number survives
// the round trip through the controls.
QString NumberText(double v) {
    return v == 0 ? QString() : CStr(v);
}

} // namespace

// build comes first because the later steps use its widgets: the input method is tied to vaSpread3
// and showProgress writes to Text1 and CSMeter1.
SI_prn_03::SI_prn_03(QWidget *parent) : UnloadOnceDialog(parent) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("【メモ価格印刷】"));
    build();
    DisableSpinButtons(this);
    m_ime = std::make_unique<ClsIME>();
    m_ime->SetContext(vaSpread3);
    // The print names are typed without the input method.
    m_ime->CloseWhenEntered();
    List1->raise();
    m_progress.repaint = [this] { showProgress(); };
    RegisterLoadedForm(this, kFormName);
}

// The callback captures this and reaches child widgets, so it is cut before the members and
// children are torn down.
SI_prn_03::~SI_prn_03() {
    m_progress.repaint = nullptr;
}

// Creates the widgets without their values, which Prepare fills in later. The order counts where a
// layout takes in a widget made earlier: Check1, ImNumber1 and ImText1 must exist before the title
// box and the right column place them.
void SI_prn_03::build() {
    auto *top = new QVBoxLayout(this);
    const auto run = [this](const QString &id) { Tool_Command(id); };
    auto *menuBar = new QMenuBar(this);
    QMenu *file = menuBar->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
    AddTools(file, this, kBarTools, run);
    AddTools(file, this, kPrinterTool, run);
    top->setMenuBar(menuBar);
    auto *bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("SSActiveToolBars1"));
    // The tool bar shows the menu's own actions, not copies, so both run the same command. The
    // printer setup stays in the menu alone.
    for (QAction *a : file->actions())
        if (a->objectName() != u"ID_プリンターの設定")
            bar->addAction(a);
    top->addWidget(bar);
    AddPrintTitle(this, top, QStringLiteral("Label1"), QStringLiteral("メモ価格印刷"));

    auto *columns = new QHBoxLayout;
    top->addLayout(columns, 1);

    auto *styles = new QGroupBox(QStringLiteral("印刷スタイル"), this);
    auto *styleLayout = new QVBoxLayout(styles);
    for (int i = 0; i < kPriceListLayoutButtons; ++i) {
        auto *b = new QRadioButton(PriceListLayoutCaption(i), styles);
        b->setObjectName(QStringLiteral("Option1_%1").arg(i));
        // The signal is clicked, not toggled: setting a button from code does not fire it. That is
        // why Prepare calls Disp_Init itself after the options have been put into the controls.
        connect(b, &QRadioButton::clicked, this, [this] {
            PaintGroup(Option1);
            Disp_Init();
        });
        b->installEventFilter(this);
        styleLayout->addWidget(b);
        Option1[size_t(i)] = b;
    }
    columns->addWidget(styles);

    auto *middle = new QVBoxLayout;
    columns->addLayout(middle);
    // The middle column sets the dialog's height: its lines stand close so that the dialog fits a 768-pixel
    // screen with its title bar.
    const auto tight = [](QLayout *l) {
        // A grid layout has its vertical spacing alone reduced, so the gap between a label and its
        // field stays as it was.
        if (auto *grid = qobject_cast<QGridLayout *>(l))
            grid->setVerticalSpacing(1);
        else
            l->setSpacing(1);
        // Left and right margins stay; top and bottom are halved in whole pixels, so 9 becomes 4.
        QMargins m = l->contentsMargins();
        l->setContentsMargins(m.left(), m.top() / 2, m.right(), m.bottom() / 2);
    };
    const auto group = [this, middle, tight](const QString &caption, const QString &name, const char *const *captions,
                                      std::array<QRadioButton *, 3> &buttons) {
        // Qt makes radio buttons with the same parent exclude one another, so each group needs a
        // box of its own to stay independent.
        auto *box = new QGroupBox(caption, this);
        auto *l = new QVBoxLayout(box);
        tight(l);
        for (int i = 0; i < 3; ++i) {
            auto *b = new QRadioButton(QString::fromUtf8(captions[i]), box);
            b->setObjectName(name + QStringLiteral("_%1").arg(i));
            // The captured reference leads to the member array Option2 or Option3, not to a local,
            // so it is still valid when a click comes long after build has returned.
            connect(b, &QRadioButton::clicked, this, [&buttons] { PaintGroup(buttons); });
            b->installEventFilter(this);
            l->addWidget(b);
            buttons[size_t(i)] = b;
        }
        middle->addWidget(box);
    };
    group(QStringLiteral("出力様式"), QStringLiteral("Option2"), kOutputCaptions, Option2);
    group(QStringLiteral("整理番号"), QStringLiteral("Option3"), kNumberCaptions, Option3);

    for (int i = 0; i < 10; ++i) {
        auto *c = new QCheckBox(QString::fromUtf8(kCheckCaptions[i]), this);
        c->setObjectName(QStringLiteral("Check1_%1").arg(i));
        connect(c, &QCheckBox::clicked, c, [c] { PaintPrintChoice(c, c->isChecked(), true); });
        Check1[size_t(i)] = c;
    }
    for (int i = 0; i < 7; ++i) {
        ImNumber1[size_t(i)] = new QLineEdit(this);
        ImNumber1[size_t(i)]->setObjectName(QStringLiteral("ImNumber1_%1").arg(i));
        // Fixed width: the narrow right column would otherwise squeeze a four-digit era code to two digits.
        ImNumber1[size_t(i)]->setFixedWidth(TwipsToPixels(i == 0 || i == 1 || i == 3 ? 700 : 500));
        ImNumber1[size_t(i)]->installEventFilter(this);
        connect(ImNumber1[size_t(i)], &QLineEdit::returnPressed, this, [this, i] { CodeEntered(i); });
    }
    for (int i = 0; i < 6; ++i) {
        ImText1[size_t(i)] = new QLineEdit(this);
        ImText1[size_t(i)]->setObjectName(QStringLiteral("ImText1_%1").arg(i));
    }
    // These two fields are watched because eventFilter turns a key press in them into a move to
    // the next field.
    ImText1[1]->installEventFilter(this);
    ImText1[4]->installEventFilter(this);

    auto *titleBox = new QGroupBox(QStringLiteral("タイトル"), this);
    auto *titleLayout = new QGridLayout(titleBox);
    tight(titleLayout);
    titleLayout->addWidget(Check1[6], 0, 0, 1, 2);
    titleLayout->addWidget(new QLabel(QStringLiteral("１枚目："), titleBox), 1, 0);
    titleLayout->addWidget(ImText1[2], 1, 1);
    titleLayout->addWidget(new QLabel(QStringLiteral("２枚目："), titleBox), 2, 0);
    titleLayout->addWidget(ImText1[3], 2, 1);
    middle->addWidget(titleBox);
    auto *other = new QGroupBox(QStringLiteral("その他"), this);
    auto *otherLayout = new QVBoxLayout(other);
    tight(otherLayout);
    // Check1[6] already sits in the title box; adding it here as well would pull it out again.
    for (int i = 0; i < 10; ++i)
        if (i != 6)
            otherLayout->addWidget(Check1[size_t(i)]);
    middle->addWidget(other);
    middle->addStretch();

    auto *right = new QVBoxLayout;
    columns->addLayout(right, 1);
    auto *entries = new QGridLayout;
    right->addLayout(entries);
    lblBlock = new QLabel(QStringLiteral("ブロック・団体名"), this);
    entries->addWidget(lblBlock, 0, 0);
    entries->addWidget(ImNumber1[0], 0, 1);
    entries->addWidget(ImText1[0], 0, 2, 1, 3);
    entries->addWidget(new QLabel(QStringLiteral("価格時点"), this), 1, 0);
    entries->addWidget(ImNumber1[1], 1, 1);
    entries->addWidget(ImText1[1], 1, 2);
    entries->addWidget(ImNumber1[2], 1, 3);
    auto *yearLine = new QHBoxLayout;
    yearLine->addWidget(new QLabel(QStringLiteral("年１月１日"), this));
    SSPanelNendo = new QLabel(QStringLiteral("←年注意"), this);
    SSPanelNendo->setObjectName(QStringLiteral("SSPanelNendo"));
    SSPanelNendo->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    SSPanelNendo->hide();
    yearLine->addWidget(SSPanelNendo);
    entries->addLayout(yearLine, 1, 4);

    SSPanelDate = new QWidget(this);
    SSPanelDate->setObjectName(QStringLiteral("SSPanelDate"));
    auto *date = new QHBoxLayout(SSPanelDate);
    date->setContentsMargins(0, 0, 0, 0);
    date->addWidget(new QLabel(QStringLiteral("提出年月日"), SSPanelDate));
    date->addWidget(ImNumber1[3]);
    date->addWidget(ImText1[4]);
    const char *units[] = {"年", "月", "日"};
    // The unit follows its field: ImNumber1[4] gets units[0], ImNumber1[5] units[1] and
    // ImNumber1[6] units[2].
    for (int i = 4; i <= 6; ++i) {
        date->addWidget(ImNumber1[size_t(i)]);
        date->addWidget(new QLabel(QString::fromUtf8(units[i - 4]), SSPanelDate));
    }
    right->addWidget(SSPanelDate);
    SSPanelTochigi = new QWidget(this);
    SSPanelTochigi->setObjectName(QStringLiteral("SSPanelTochigi"));
    auto *tochigi = new QHBoxLayout(SSPanelTochigi);
    tochigi->setContentsMargins(0, 0, 0, 0);
    tochigi->addWidget(new QLabel(QStringLiteral("団体名"), SSPanelTochigi));
    tochigi->addWidget(ImText1[5], 1);
    right->addWidget(SSPanelTochigi);

    // One row is enough, since Prepare fills in just the municipality of the open work file.
    // Column 1 is its tick box and so has no heading.
    cities.SetMaxCols(5);
    cities.SetMaxRows(1);
    cities.SetCellType(GridBlock(1, kGridAll), kCellTypeCheckBox);
    const char *cityCaptions[] = {"", "ｺｰﾄﾞ", "市区町村", "開始", "終了"};
    for (int c = 1; c <= 5; ++c)
        cities.SetText(c, 0, QString::fromUtf8(cityCaptions[c - 1]));
    vaSpread1 = new SpreadWidget(this, &cities);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    vaSpread1->setMaximumHeight(TwipsToPixels(1500));
    right->addWidget(vaSpread1);

    useNames.SetMaxCols(2);
    useNames.SetText(1, 0, QStringLiteral("用途区分"));
    useNames.SetText(2, 0, QStringLiteral("用途区分(印刷用)"));
    // The use districts are the master's, filled at every opening: only their print names are typed.
    useNames.SetLock(GridBlock(1, kGridAll, 1, kGridAll), true);
    useNames.SetProtect(true);
    vaSpread3 = new SpreadWidget(this, &useNames);
    vaSpread3->setObjectName(QStringLiteral("vaSpread3"));
    vaSpread3->installEventFilter(this);
    right->addWidget(vaSpread3, 1);
    auto *note = new QLabel(QStringLiteral("※用途区分(印刷用)が空欄の場合は、　用途区分そのものを印刷します。"), this);
    note->setWordWrap(true);
    right->addWidget(note);
    // Shows the work grid that m_run was given by reference. It stays hidden, as the user has
    // nothing to enter there.
    vaSpread2 = new SpreadWidget(this, &work);
    vaSpread2->setObjectName(QStringLiteral("vaSpread2"));
    vaSpread2->hide();

    // The window ends 1600 twips below the top of the status line, whatever the rows above it take: the status
    // line and the meter stand in a foot of that height at the bottom edge.
    auto *foot = new QWidget(this);
    foot->setObjectName(QStringLiteral("StatusFoot"));
    auto *footLayout = new QVBoxLayout(foot);
    footLayout->setContentsMargins(0, 0, 0, 0);
    AddPrintStatus(this, footLayout, Text1, CSMeter1);
    footLayout->addStretch(1);
    foot->setFixedHeight(TwipsToPixels(kStatusFootTwips));
    top->addWidget(foot);
    // Without a bottom margin the foot reaches the dialog's edge; a margin would add to the 1600
    // twips, about 107 pixels at 96 dpi.
    QMargins margins = top->contentsMargins();
    margins.setBottom(0);
    top->setContentsMargins(margins);

    // The list belongs to no layout, so it can float over the other controls; CodeFocused gives it
    // its place and size.
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->hide();
    connect(List1, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { ListChosen(List1->row(item)); });
    // Esc closes the code list, not the dialog.
    m_listGuard = new FloatingListGuard(List1, [this] { List1->hide(); });
}

// Finds the action by its object name, which is the tool ID, and returns null for an unknown ID.
QAction *SI_prn_03::tool(const QString &id) const {
    return findChild<QAction *>(id);
}

// Everything must be prepared before exec, which returns only when the dialog has been closed. A
// caller that is not a widget becomes null here, and Prepare then takes the active form instead.
void SI_prn_03::Disp(QObject *caller, double, const QString &, const QString &, double, double) {
    Prepare(qobject_cast<QWidget *>(caller));
    CenterFormOnScreen(this);
    exec();
}

// The order matters: the options go into the controls before yearCheck compares the year field
// with m_title and before Disp_Init reads the chosen layout.
void SI_prn_03::Prepare(QWidget *caller) {
    m_caller = caller ? caller : ActiveFormForDialog(this);
    // A failure while loading the settings does not keep the dialog from opening.
    ignoringErrors([] { LoadSettings(); });
    cities.SetText(1, 1, QStringLiteral("1"));
    cities.SetText(2, 1, CStr(titleInfo().gdShikuNo));
    cities.SetText(3, 1, titleInfo().gszCityName);
    // si_mst_get: the choice master's use districts, at least a screenful of rows to type into.
    const std::vector<QString> master = UseDistrictMasterRows();
    // A master of 12 districts gives 30 rows, one of 35 gives 35.
    useNames.SetMaxRows(std::max(int(master.size()), 30));
    // Assigning empties the pairs left from an earlier opening. The master's names then fill the
    // first column from the top, and rows beyond the master start empty.
    m_options.useNames.assign(size_t(useNames.MaxRows()), {});
    for (size_t r = 0; r < master.size(); ++r)
        m_options.useNames[r].first = master[r];
    LoadAppraisedPriceListOptions(m_options);
    SI_01_get(m_options, m_title);
    optionsToControls();
    yearCheck();
    Disp_Init();
}

void SI_prn_03::optionsToControls() {
    const AppraisedPriceListOptions &o = m_options;
    for (size_t i = 0; i < ImText1.size(); ++i)
        ImText1[i]->setText(o.imText1[i]);
    for (size_t i = 0; i < ImNumber1.size(); ++i)
        ImNumber1[i]->setText(NumberText(o.imNumber1[i]));
    // An index outside the group, such as the -1 of ChosenIndex, leaves the buttons as they are
    // instead of reading past the array.
    const auto choose = [](auto &buttons, int index) {
        if (index >= 0 && index < int(buttons.size()))
            buttons[size_t(index)]->setChecked(true);
    };
    choose(Option1, o.option1);
    choose(Option2, o.option2);
    choose(Option3, o.option3);
    for (size_t i = 0; i < Check1.size(); ++i)
        Check1[i]->setChecked(o.check1[i]);
    for (int r = 1; r <= useNames.MaxRows(); ++r) {
        useNames.SetText(1, r, o.useNames[size_t(r - 1)].first);
        useNames.SetText(2, r, o.useNames[size_t(r - 1)].second);
    }
    paintChoices();
}

// The reverse of optionsToControls, needed before printing or saving, because typing changes the
// widgets and not m_options. Grid rows count from 1 and the vector from 0, so row 1 goes to entry
// 0.
void SI_prn_03::controlsToOptions() {
    AppraisedPriceListOptions &o = m_options;
    for (size_t i = 0; i < ImText1.size(); ++i)
        o.imText1[i] = ImText1[i]->text();
    for (size_t i = 0; i < ImNumber1.size(); ++i)
        o.imNumber1[i] = Val(ImNumber1[i]->text());
    o.option1 = ChosenIndex(Option1);
    o.option2 = ChosenIndex(Option2);
    o.option3 = ChosenIndex(Option3);
    for (size_t i = 0; i < Check1.size(); ++i)
        o.check1[i] = Check1[i]->isChecked();
    o.useNames.resize(size_t(useNames.MaxRows()));
    for (int r = 1; r <= useNames.MaxRows(); ++r)
        o.useNames[size_t(r - 1)] = {useNames.GetText(1, r), useNames.GetText(2, r)};
}

void SI_prn_03::paintChoices() {
    PaintGroup(Option1);
    PaintGroup(Option2);
    PaintGroup(Option3);
    for (QCheckBox *c : Check1)
        PaintPrintChoice(c, c->isChecked(), true);
}

// Opens everything first and then restricts it, so the result depends on the current layout and
// not on the one chosen before. It must run after each change of Option1.
void SI_prn_03::Disp_Init() {
    SSPanelDate->hide();
    Option2[0]->setEnabled(true);
    Option2[2]->setEnabled(true);
    // Layouts 11 and 12 show the submission date and allow the middle output choice alone. Moving
    // on to another layout enables the other two again but leaves the middle one checked.
    if (Option1[11]->isChecked() || Option1[12]->isChecked()) {
        SSPanelDate->show();
        Option2[1]->setChecked(true);
        Option2[0]->setEnabled(false);
        Option2[2]->setEnabled(false);
        // setChecked sends no clicked signal, so the group has to be repainted by hand.
        PaintGroup(Option2);
    }
    SSPanelTochigi->hide();
    const bool tochigi = Option1[13]->isChecked() || Option1[14]->isChecked();
    if (tochigi) {
        SSPanelTochigi->show();
        // The default fills an empty field only; a name loaded from the options or typed by the
        // user stays.
        if (ImText1[5]->text().isEmpty())
            ImText1[5]->setText(QStringLiteral("社団法人　栃木県不動産鑑定士協会"));
    }
    // The block fields give way to the panel shown above. Hidden fields keep their contents, and
    // controlsToOptions still reads them.
    for (QWidget *w : std::initializer_list<QWidget *>{lblBlock, ImNumber1[0], ImText1[0]})
        w->setVisible(!tochigi);
}

// Shows the warning when the typed year differs from the title's price year. An empty field counts
// as 0 and so warns unless that year is 0 too. It runs on opening and on Enter in the year field,
// not while typing.
void SI_prn_03::yearCheck() {
    SSPanelNendo->setVisible(Val(ImNumber1[2]->text()) != m_title.priceYear);
}

QString SI_prn_03::masterPath(int index) const {
    // The block master of the work file's prefecture, the one the register, the bulk input and the lot
    // numbering read and the code-master screen keeps.
    if (index == 0)
        return LotCodePath(LotCodeBlock, int(titleInfo().prefectureNo));
    // Both era fields read the same master. The remaining fields have none and get an empty path,
    // which CodeEntered takes as a sign not to look anything up.
    if (index == 1 || index == 3)
        return LotCodePath(LotCodeEra, 0);
    return {};
}

// Code and name fields do not run in parallel: code 3 belongs to name 4. Fields without a name
// give null, so callers must test the result or the index.
QLineEdit *SI_prn_03::nameField(int index) const {
    return index == 0 ? ImText1[0] : index == 1 ? ImText1[1] : index == 3 ? ImText1[4] : nullptr;
}

// Prepares the field for CodeEntered by noting its text, then drops the previous field's list. The
// owner is reset before the early return, so a field without a master leaves no owner behind.
void SI_prn_03::CodeFocused(int index) {
    m_tags[size_t(index)] = ImNumber1[size_t(index)]->text();
    List1->hide();
    m_listOwner = -1;
    m_listPath = masterPath(index);
    if (index != 0 && index != 1 && index != 3)
        return;
    const bool exists = FileExists(m_listPath);
    // The base class is private, so this cast is possible only from inside the class. The items
    // arrive through the overrides further down.
    LotCode_FillList(static_cast<ListBoxOwner &>(*this), m_listPath);
    // The owner is set even when the master file does not exist; in that case the list just stays
    // hidden.
    m_listOwner = index;
    if (exists) {
        m_listGuard->setOwner(ImNumber1[size_t(index)]);
        List1->setGeometry(TwipsToPixels(7000), TwipsToPixels(200), TwipsToPixels(2000), TwipsToPixels(4000));
        List1->show();
        List1->raise();
    }
}

void SI_prn_03::CodeEntered(int index) {
    const QString path = masterPath(index);
    QLineEdit *field = ImNumber1[size_t(index)];
    // The name is looked up only if the code changed since the field got the focus. With "5" noted
    // and "5" still there, a name edited by hand survives Enter; with "6" it is replaced by the
    // master's.
    if (m_listOwner != -1 && !path.isEmpty() && field->text() != m_tags[size_t(index)])
        if (QLineEdit *name = nameField(index))
            name->setText(LotCode_Lookup(path, Val(field->text()), QStringLiteral("IDX2")));
    switch (index) {
    case 0:
        ImText1[0]->setFocus();
        break;
    case 1:
        ImText1[1]->setFocus();
        break;
    case 2:
        yearCheck();
        // Disp_Init hides one of these two fields whenever it shows the other, so one of them
        // takes the focus. isVisibleTo also takes account of a hidden panel around the field.
        if (ImNumber1[0]->isVisibleTo(this))
            ImNumber1[0]->setFocus();
        if (ImText1[5]->isVisibleTo(this))
            ImText1[5]->setFocus();
        break;
    case 3:
        ImText1[4]->setFocus();
        break;
    // Year leads to month and month to day; Enter in field 6, the day, moves nowhere.
    case 4:
    case 5:
        ImNumber1[size_t(index + 1)]->setFocus();
        break;
    default:
        break;
    }
}

// The row is turned into its record number before anything else, and the list closes even if the
// choice is then rejected. Only fields 0, 1 and 3 pass the test, so nameField cannot return null
// below.
void SI_prn_03::ListChosen(int row) {
    const int n = ListRecordNo(List1, row);
    List1->hide();
    if (n < 1 || (m_listOwner != 0 && m_listOwner != 1 && m_listOwner != 3))
        return;
    double code = 0;
    QString text;
    LotCode_LookupOut(m_listPath, n, QStringLiteral("IDX1"), code, text);
    ImNumber1[size_t(m_listOwner)]->setText(NumberText(code));
    nameField(m_listOwner)->setText(text);
}

// m_run holds references to m_options and m_progress, so the controls must be read before the run
// starts. A second call during a run returns at once.
void SI_prn_03::PRN_MAIN(int mode) {
    if (m_progress.running)
        return;
    controlsToOptions();
    MemoPriceSource memo;
    memo.grid = FormGrid(m_caller, QStringLiteral("vaSpread1"));
    // m_caller is a QPointer and turns null if the calling screen has been destroyed; the
    // municipality's number and name then keep their defaults.
    if (m_caller) {
        // Reading the text as a property works for any widget class that has one, so the caller's
        // field type need not be known.
        if (QWidget *w = m_caller->findChild<QWidget *>(QStringLiteral("ImNumber1_0")))
            memo.cityNo = Val(w->property("text").toString());
        if (QWidget *w = m_caller->findChild<QWidget *>(QStringLiteral("ImText1_0")))
            memo.cityName = w->property("text").toString();
    }
    PrintAppraisedPriceList(m_options, cities, m_run, m_progress, memo, mode);
    // The title record may have filled the price point.
    ImNumber1[1]->setText(NumberText(m_options.imNumber1[1]));
    ImText1[1]->setText(m_options.imText1[1]);
    ImNumber1[2]->setText(NumberText(m_options.imNumber1[2]));
    // Shows the state the run ended with, in case the last callback came earlier.
    showProgress();
}

void SI_prn_03::Tool_Command(const QString &id) {
    if (m_progress.running)
        return;
    // Printing and PDF output close the dialog afterwards, while a preview leaves it open so that
    // settings can be changed and tried again.
    RunGuarded([&] {
        if (id == u"ID_戻る") {
            close();
        } else if (id == u"ID_印刷設定") {
            PrinterOpt settings(this);
            settings.Disp(kFormName);
        } else if (id == u"ID_印刷") {
            PRN_MAIN(kPrintPrinter);
            close();
        } else if (id == u"ID_プレビュー") {
            PRN_MAIN(kPrintPreview);
        } else if (id == u"ID_PDF出力") {
            const QString path = SavePdfDialog(this);
            printJob().gszPdfPath = path;
            // An empty path means the user cancelled: nothing is printed and the dialog stays
            // open.
            if (path.isEmpty())
                return;
            PRN_MAIN(kPrintPdf);
            close();
        } else if (id == u"ID_プリンターの設定") {
            ShowPrinterDialog(this);
        }
    });
}

void SI_prn_03::showProgress() {
    ShowPrintProgress(m_progress, Text1, CSMeter1);
}

// Focus events are only observed and passed on, so the field still receives them. A focused radio
// button or name grid needs no code list, so the list is hidden there.
bool SI_prn_03::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusIn) {
        for (int i = 0; i < int(ImNumber1.size()); ++i)
            if (watched == ImNumber1[size_t(i)])
                RunGuarded([&] { CodeFocused(i); });
        if (watched == vaSpread3 || qobject_cast<QRadioButton *>(watched))
            List1->hide();
    } else if (event->type() == QEvent::KeyPress) {
        // The era names come from the code or the pick list: any key moves on.
        if (watched == ImText1[1]) {
            // Returning true swallows the key, so it neither changes the era name nor arrives in
            // the next field.
            ImNumber1[2]->setFocus();
            return true;
        }
        if (watched == ImText1[4]) {
            ImNumber1[4]->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// This and the next four overrides let the shared list code work on List1 through the ListBoxOwner
// interface without knowing the dialog.
void SI_prn_03::ClearList() {
    List1->clear();
}

// The record number is stored with the item, since ListChosen needs it to find the entry again.
void SI_prn_03::AddListItem(const QString &text, qint32 rowNo) {
    ListControl(List1).addItem(text, rowNo);
}

void SI_prn_03::HideList() {
    List1->hide();
}

void SI_prn_03::ShowEmptyHint(const QString &hint) {
    ShowListEmptyHint(List1, hint);
}

// name() gives the colour as #rrggbb without its alpha part, so 0xff000080 becomes #000080. The
// text is white whatever the background.
void SI_prn_03::SetListBackColor(QRgb color) {
    List1->setStyleSheet(QStringLiteral("background-color: %1; color: white;").arg(QColor(color).name()));
}

// Saves on closing, so changes are kept even if nothing was printed. The input method is released
// before its object goes, and the null test covers a dialog that no longer has one.
void SI_prn_03::unload() {
    controlsToOptions();
    SaveAppraisedPriceListOptions(m_options);
    if (m_ime)
        m_ime->ReleaseContext();
    m_ime.reset();
}

// Lets the dialog be created by name. Each call makes a new one, whose values come from Prepare
// and not from an earlier instance.
void RegisterSI_prn_03() {
    RegisterFormFactory(kFormName, [] { return new SI_prn_03; });
}

} // namespace doza
