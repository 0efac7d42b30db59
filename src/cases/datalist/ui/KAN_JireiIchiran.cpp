/*
 * Builds the modal case-list dialog and turns its clicks, keys and buttons into operations on the
 * shared list state that state() returns. Prepare fills that state for one kind and file, runs the
 * opening search and restores the stored display options; Disp then shows the dialog. ListButton
 * copies the key box into the state, runs the command and copies key box, order and count back to
 * the controls. A double click hands the active row to the calling card and closes. Closing stores
 * the screen settings and takes the dialog's pointers out of the state, which outlives the dialog.
 */
#include "cases/datalist/ui/KAN_JireiIchiran.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "cases/datalist/DataListOps.h"
#include "cases/datalist/ListSheets.h"
#include "cases/datalist/ui/CardCallers.h"
#include "cases/datalist/ui/KAN_JireiIchiran_Progress.h"
#include "cases/search/SortOrderNames.h"
#include "common/IniFiles.h"
#include "common/SettingsRecord.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "controls/Twips.h"
#include "controls/WindowPos.h"
#include "grid/ColumnLayout.h"
#include "grid/ui/ColumnFit.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/cursor/Hourglass.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

// This one name is the object name, the registry key and the key of the stored column layouts, so
// the saving and the loading of a layout meet only while it stays the same.
const QString kFormName = QStringLiteral("KAN_JireiIchiran");

// The notes behind these colours are in blue-green-red order, the reverse of qRgb: red EF, green
// B5, blue 16 reads &H16B5EF.
constexpr QRgb kTabOn = qRgb(0xEF, 0xB5, 0x16);     // &H16B5EF
constexpr QRgb kTabOnText = qRgb(0x30, 0x02, 0x03); // &H030230
constexpr QRgb kTabOff = qRgb(0xE0, 0xE0, 0xE0);    // &HE0E0E0

// QColor::name() gives #rrggbb without alpha, so kTabOn becomes #efb516 and a plain 0 passed as
// the text colour becomes #000000.
QString colourStyle(QRgb back, QRgb text) {
    return QStringLiteral("background-color: %1; color: %2;").arg(QColor(back).name(), QColor(text).name());
}

// The items whose ascending and descending orders a kind offers, in the order of the box.
constexpr const char16_t *kT01Pairs[] = {
    u"調査年月日", u"取引時点", u"推定価格", u"取引価格",           u"路線価",       u"幅員",  u"地積",
    u"事情補正",   u"土地総額", u"取引総額", u"比準相続税路線価格", u"比準価格水準", u"価格比"};
constexpr const char16_t *kS02Pairs[] = {u"調査年月日", u"収益価格", u"事情補正"};
constexpr const char16_t *kS05Pairs[] = {u"調査年月日",     u"実質賃料",         u"支払賃料",
                                         u"補正後実質賃料", u"補正後(支払賃料)", u"事情補正",
                                         u"延床面積",       u"契約面積",         u"賃貸時点"};
constexpr const char16_t *kZ01Pairs[] = {u"調査年月日", u"素地の取得価格"};
// These three enter the box as they stand; they get no ascending or descending suffix from
// addPairs.
constexpr const char16_t *kLocationOrders[] = {u"所在及び地番順", u"住居表示順", u"所在地番(カタカナ)"};

// The array is taken by reference so that its length is deduced. Each item yields two entries,
// ascending first: the 13 items of kT01Pairs become 26 orders.
template <size_t N> void addPairs(QStringList &orders, const char16_t *const (&items)[N]) {
    for (const char16_t *item : items) {
        orders << QString::fromUtf16(item) + QStringLiteral("の昇順");
        orders << QString::fromUtf16(item) + QStringLiteral("の降順");
    }
}

// The display orders of a kind.
QStringList ordersOf(const QString &code) {
    // These two kinds have six orders of their own and share none of the entries below. The texts
    // are values as well as captions: OrderChosen puts the chosen text into the state, ListButton
    // finds it again by exact match, and saveScreenState stores it.
    if (code == u"K01" || code == u"K02")
        return {QStringLiteral("公基準地番号順"), QStringLiteral("公基準地番号降順"), QStringLiteral("価格時点の昇順"),
                QStringLiteral("価格時点の降順"), QStringLiteral("価格の昇順"),       QStringLiteral("価格の降順")};
    QStringList orders{QStringLiteral("管理番号（整理番号）順"), QStringLiteral("管理番号（整理番号）降順")};
    if (code == u"S01") {
        orders << QStringLiteral("評価員番号順") << QStringLiteral("収益価格の昇順") << QStringLiteral("収益価格の降順")
               << QStringLiteral("宅地番号順");
        return orders;
    }
    // Kinds other than K01, K02 and S01 get these four after the two number orders. For T01 the
    // box then holds 2 + 4 + 3 + 26 = 35 entries.
    orders << QStringLiteral("事例番号順") << QStringLiteral("評価員番号順")
           << QStringLiteral("管理番号（整理番号）の番号のみ順") << QStringLiteral("事例番号の番号のみ順");
    if (code == u"T01" || code == u"S05")
        for (const char16_t *o : kLocationOrders)
            orders << QString::fromUtf16(o);
    if (code == u"T01")
        addPairs(orders, kT01Pairs);
    else if (code == u"S02")
        addPairs(orders, kS02Pairs);
    else if (code == u"S05")
        addPairs(orders, kS05Pairs);
    else if (code == u"Z01")
        addPairs(orders, kZ01Pairs);
    return orders;
}

// An unknown kind gives an empty code, which matches none of the code comparisons, so callers take
// their default branch without testing s.kind.
QString kindCode(const DataListState &s) {
    return s.kind ? QString::fromUtf8(s.kind->code) : QString();
}

// Columns beyond the sheet's last one are skipped, so a fixed column number can be passed even
// when the sheet has fewer columns.
void showColumns(GridModel &list, std::initializer_list<int> cols, bool shown) {
    for (int c : cols)
        if (c <= list.MaxCols())
            list.SetColHidden(c, !shown);
}

} // namespace

// buildForm comes first because it attaches the sheet widgets to the state's grids, which
// buildExtractionSheet then fills. The position is restored last, after the default size has been
// set.
KAN_JireiIchiran::KAN_JireiIchiran(QWidget *parent) : QDialog(parent) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("データ一覧"));
    resize(TwipsToPixels(15000), TwipsToPixels(10500));
    buildForm();
    buildToolbar();
    buildExtractionSheet();
    RegisterLoadedForm(this, kFormName);
    RestoreFormPosition(this);
}

// A dialog that was prepared but destroyed without a close event passes only through here. The
// caller adapter may belong to m_callerHolder, which dies with the dialog, so the state must not
// keep pointing at it. Both pointers are compared first, so that a value set by someone else
// stays.
KAN_JireiIchiran::~KAN_JireiIchiran() {
    DataListState &s = state();
    if (s.progress == SSMsg)
        s.progress = nullptr;
    if (m_caller && s.caller == m_caller)
        s.caller = nullptr;
}

// Controls are created in layout order, and SelectTab comes last because it touches the tab
// buttons, both panels and the pick list.
void KAN_JireiIchiran::buildForm() {
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(2, 2, 2, 2);
    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("MenuBar"));
    root->setMenuBar(menuBar);
    auto *bars = new QVBoxLayout;
    bars->setSpacing(0);
    for (int i = 0; i < 3; ++i) {
        toolBars[size_t(i)] = new QToolBar(this);
        bars->addWidget(toolBars[size_t(i)]);
    }
    toolBars[0]->setObjectName(QStringLiteral("ToolBar1"));
    toolBars[1]->setObjectName(QStringLiteral("ToolBar2"));
    toolBars[2]->setObjectName(QStringLiteral("地図ツールバー"));
    root->addLayout(bars);

    // The key box frame, the display order and the labels.
    auto *top = new QHBoxLayout;
    auto *frame = new QGroupBox(QStringLiteral("管理番号"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto *fl = new QHBoxLayout(frame);
    ImText1 = new QLineEdit(frame);
    ImText1->setObjectName(QStringLiteral("ImText1_0"));
    ImText1->installEventFilter(this);
    fl->addWidget(ImText1, 1);
    // The index ties three things together: the object name, the slot in CSCmdBtn1 and the case in
    // ListButton. The place on the form comes from the order of the calls, which is why 5 follows
    // 1 here and 2 is made last.
    const auto button = [this](QWidget *owner, QBoxLayout *into, int index, const QString &caption) {
        auto *b = new QPushButton(caption, owner);
        b->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(index));
        // Push buttons in a QDialog are auto-default unless told otherwise; without this, Enter in
        // the key box could press one of them.
        b->setAutoDefault(false);
        into->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, index] { RunGuarded([&] { ListButton(index); }); });
        CSCmdBtn1[size_t(index)] = b;
    };
    button(frame, fl, 0, QStringLiteral("呼出"));
    button(frame, fl, 1, QStringLiteral("全呼出"));
    button(frame, fl, 5, QStringLiteral("抽出"));
    top->addWidget(frame, 2);
    auto *orderLabel = new QLabel(QStringLiteral("表示順 ："), this);
    top->addWidget(orderLabel);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setMinimumWidth(TwipsToPixels(3000));
    // activated fires only for a choice by the user, not for setCurrentIndex. Code can therefore
    // change the shown order without sorting, and must call OrderChosen itself when it wants the
    // sort.
    connect(Combo1, &QComboBox::activated, this, [this] { RunGuarded([&] { OrderChosen(); }); });
    top->addWidget(Combo1, 1);
    auto *labels = new QVBoxLayout;
    JireiCount = new QLabel(this);
    JireiCount->setObjectName(QStringLiteral("JireiCount"));
    LabelMode = new QLabel(this);
    LabelMode->setObjectName(QStringLiteral("LabelMode"));
    labels->addWidget(JireiCount);
    labels->addWidget(LabelMode);
    top->addLayout(labels, 1);
    root->addLayout(top);

    // The tab buttons and their panels.
    auto *tabs = new QHBoxLayout;
    const QString tabCaptions[] = {QStringLiteral("表示"), QStringLiteral("抽出条件")};
    for (int i = 0; i < 2; ++i) {
        auto *b = new QPushButton(tabCaptions[i], this);
        b->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { SelectTab(i); });
        SSCommand1[size_t(i)] = b;
        tabs->addWidget(b);
    }
    tabs->addStretch(1);
    root->addLayout(tabs);

    DataListState &s = state();
    SSPanel1[0] = new QWidget(this);
    SSPanel1[0]->setObjectName(QStringLiteral("SSPanel1_0"));
    auto *p0 = new QVBoxLayout(SSPanel1[0]);
    p0->setContentsMargins(0, 0, 0, 0);
    // The widget shows a grid that belongs to the state, so the rows can be filled and read
    // without the widget. The extraction sheet below is attached in the same way.
    vaSpread1 = new SpreadWidget(SSPanel1[0], &s.list());
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    KeepValuesWhole(vaSpread1);
    p0->addWidget(vaSpread1, 1);
    auto *under = new QHBoxLayout;
    const QString chk[] = {QStringLiteral("全印 On"), QStringLiteral("全印 Oｆｆ")};
    for (int i = 0; i < 2; ++i) {
        cmdChk[size_t(i)] = new QPushButton(chk[i], SSPanel1[0]);
        cmdChk[size_t(i)]->setObjectName(QStringLiteral("cmdChk_%1").arg(i));
        cmdChk[size_t(i)]->setAutoDefault(false);
        connect(cmdChk[size_t(i)], &QPushButton::clicked, this, [this, i] { datalist::TickAll(state(), i == 0); });
        under->addWidget(cmdChk[size_t(i)]);
    }
    under->addStretch(1);
    CheckBox = new QCheckBox(QStringLiteral("推定価格～価格比は表示しない"), SSPanel1[0]);
    CheckBox->setObjectName(QStringLiteral("CheckBox"));
    ChkLog = new QCheckBox(QStringLiteral("閲覧情報を表示しない"), SSPanel1[0]);
    ChkLog->setObjectName(QStringLiteral("ChkLog"));
    // toggled also fires when code changes the tick, so restoreDisplayOptions reaches the columns
    // through this as well.
    connect(CheckBox, &QCheckBox::toggled, this, [this] { applyOptionBoxes(); });
    connect(ChkLog, &QCheckBox::toggled, this, [this] { applyOptionBoxes(); });
    under->addWidget(CheckBox);
    under->addWidget(ChkLog);
    p0->addLayout(under);
    root->addWidget(SSPanel1[0], 1);

    SSPanel1[1] = new QWidget(this);
    SSPanel1[1]->setObjectName(QStringLiteral("SSPanel1_1"));
    auto *p1 = new QVBoxLayout(SSPanel1[1]);
    p1->setContentsMargins(0, 0, 0, 0);
    auto *sheetRow = new QHBoxLayout;
    vaSpread2 = new SpreadWidget(SSPanel1[1], &s.extraction());
    vaSpread2->setObjectName(QStringLiteral("vaSpread2"));
    vaSpread2->installEventFilter(this);
    sheetRow->addWidget(vaSpread2, 1);
    p1->addLayout(sheetRow, 1);
    auto *conditionButtons = new QHBoxLayout;
    button(SSPanel1[1], conditionButtons, 3, QStringLiteral("全条件クリア"));
    button(SSPanel1[1], conditionButtons, 4, QStringLiteral("選択行条件クリア"));
    conditionButtons->addStretch(1);
    button(SSPanel1[1], conditionButtons, 2, QStringLiteral("抽出開始"));
    p1->addLayout(conditionButtons);
    root->addWidget(SSPanel1[1], 1);

    // The list is a child of the dialog but in no layout: it floats over the other controls, and
    // its place is set each time it is opened for the key box or for a cell.
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->hide();
    connect(List1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { RunGuarded([&] { PickListChosen(item->text()); }); });

    SSMsg = new KAN_JireiIchiran_Progress(this);

    connect(vaSpread1, &SpreadWidget::Click, this, [this](int col, int row) { ListClicked(col, row); });
    connect(vaSpread1, &SpreadWidget::DblClick, this,
            [this](int col, int row) { RunGuarded([&] { ListDoubleClicked(col, row); }); });
    // Mouse events of an item view arrive at its viewport, not at the view. The frozen column is a
    // view of its own, so its viewport needs the filter too, or releases on the tick column there
    // would be missed.
    vaSpread1->viewport()->installEventFilter(this);
    if (QTableView *frozen = vaSpread1->frozenView())
        frozen->viewport()->installEventFilter(this);
    // The sheet, its frozen column and its cell editors take keys with the input method off, as the condition
    // dialog's sheet does.
    KeepInputMethodOffWithin(vaSpread2);
    connect(vaSpread2, &SpreadWidget::Click, this, [this](int col, int row) { Mst_Disp(col, row); });
    // A click that moves the active cell can call Mst_Disp twice, here and through Click; its
    // pickCell test lets the second call for the same cell return at once. The grid outlives the
    // dialog, and having this as the context object ends the connection with it.
    connect(&s.extraction(), &GridModel::activeCellChanged, this, [this](int col, int row) { Mst_Disp(col, row); });
    SelectTab(0);
}

// --- opening ---

void KAN_JireiIchiran::Disp(const QVariantList &args) {
    // QVariantList::value returns an invalid QVariant for a missing position, so a short list
    // gives a null card, empty texts and false.
    Prepare(args.value(0).value<QObject *>(), args.value(1).toString(), args.value(2).toString(),
            args.value(3).toString(), args.value(4).toBool());
    // The opening search runs inside Prepare; if the form was closed by then, it is not shown.
    if (!m_closed)
        exec();
}

void KAN_JireiIchiran::Prepare(QObject *maeForm, const QString &kubun, const QString &fileName,
                               const QString &kanriBangou, bool copySearch) {
    DataListState &s = state();
    s.lastButton = 0;
    s.callUpDone = false;
    s.keyBox.clear();
    s.pickCell = 0;
    // A QPointer turns null when the card is destroyed, so MaeFormObj does not return a dangling
    // pointer.
    m_maeForm = maeForm;
    // The adapter of a case card puts the card's state back to 0: it holds its case while the list runs.
    m_caller = DataListCallerOf(maeForm, m_callerHolder);
    s.caller = m_caller;
    s.progress = SSMsg;
    s.file = fileName;
    s.kindName = kubun;
    // The kind must be set before Disp_INI, which takes the caption, table names, orders and
    // column layout from it.
    s.kind = FindListKind(kubun);
    Disp_INI();
    s.copySearch = copySearch;
    layOutPanels();
    s.lastSearchCode = -1;
    // In mode 1 the condition dialog opens at once and the passed number is not used. Otherwise
    // the number decides: "12" calls up that number, while an empty or blank one calls up
    // everything.
    if (gtSettings().CaseListFilterMode == 1) {
        LabelMode->setText(QStringLiteral("[抽出条件呼出モード]"));
        ListButton(5);
    } else {
        LabelMode->setText(QStringLiteral("[管理番号呼出モード]"));
        // The box is filled before the button runs because ListButton reads the key from ImText1,
        // not from the argument.
        ImText1->setText(kanriBangou);
        ListButton(kanriBangou.trimmed().isEmpty() ? 1 : 0);
        SelectTab(0);
    }
    // This runs once per dialog and after the opening search, since restoring the order also sorts
    // the rows that were found.
    if (!m_activated) {
        restoreDisplayOptions();
        m_activated = true;
    }
    ShowCount();
    SetFocusPair(this, vaSpread1);
}

// The fields are emptied first, so an unknown kind leaves no names of the previous kind behind;
// KanriBangou_get, for one, does nothing while the header is empty.
void KAN_JireiIchiran::Disp_INI() {
    DataListState &s = state();
    s.header.clear();
    s.values.clear();
    s.codes.clear();
    s.correction.clear();
    // Columns 1 to 5 are the first block of the designed extraction sheet, label column included.
    s.firstExtractionCol = 1;
    s.lastExtractionCol = 5;
    showToolsForKind();
    const QString code = kindCode(s);
    Combo1->clear();
    s.order.clear();
    CheckBox->hide();
    ChkLog->hide();
    if (!s.kind)
        return;
    setWindowTitle(ListKindCaption(*s.kind));
    s.header = QString::fromUtf8(s.kind->header);
    s.values = QString::fromUtf8(s.kind->values);
    s.codes = QString::fromUtf8(s.kind->codes);
    s.correction = QString::fromUtf8(s.kind->correction);
    if (code == u"T01") {
        CheckBox->show();
        ChkLog->show();
    }
    Combo1->addItems(ordersOf(code));
    // Adding items to an empty combo box selects the first one. Setting -1 keeps the box in step
    // with s.order, which was just cleared.
    Combo1->setCurrentIndex(-1);
    GridModel &list = s.list();
    list.SetMaxRows(0);
    // The set-up comes before the stored layout is loaded, so that the layout is applied to the
    // columns of this kind and not overwritten by the defaults.
    datalist::ZpfSetupSpd(s, list);
    // The screen toggles the ticks itself (a click, Shift and the tick buttons).
    list.SetLock(GridBlock(1, kGridAll), true);
    Grid_LoadColumns(list, kFormName, s.kindName, 2);
    // The setting decides the kana column both ways: a layout stored while it hid the column would keep it hidden.
    const bool kanaShown = gtSettings().CardKanaEdit != 2;
    if (code == u"T01")
        showColumns(list, {44}, kanaShown);
    else if (code == u"S05")
        showColumns(list, {37}, kanaShown);
}

// The stored order wins if the box offers it. A missing entry, or a text findText does not know,
// leaves the box blank, and the kind's default is chosen instead.
void KAN_JireiIchiran::restoreDisplayOptions() {
    DataListState &s = state();
    const QString stored = ReadIni(s.kindName, QStringLiteral("SortKey"));
    if (!stored.isEmpty())
        Combo1->setCurrentIndex(Combo1->findText(SortOrderName_ForKind(stored, s.kindName)));
    if (Combo1->currentText().isEmpty()) {
        const QString code = kindCode(s);
        const QString fallback = code == u"S01"                       ? QStringLiteral("宅地番号順")
                                 : (code == u"K01" || code == u"K02") ? QStringLiteral("公基準地番号順")
                                                                      : QStringLiteral("管理番号（整理番号）順");
        Combo1->setCurrentIndex(Combo1->findText(fallback));
    }
    // setCurrentIndex does not emit activated, so the sort has to be asked for here.
    OrderChosen();
    const QString box = ReadIni(s.kindName, QStringLiteral("CheckBox"));
    // Stored as "1" or "0". An absent entry leaves the box as it is.
    if (!box.isEmpty())
        CheckBox->setChecked(int(Val(box)) != 0);
    const QString log = ReadIni(s.kindName, QStringLiteral("ChkLog"));
    if (!log.isEmpty())
        ChkLog->setChecked(int(Val(log)) != 0);
    // setChecked emits nothing when the tick does not change, so the columns are set once more for
    // that case.
    applyOptionBoxes();
}

// The column numbers below are those of the T01 list; in another kind's list they would hide
// unrelated columns, hence the early return.
void KAN_JireiIchiran::applyOptionBoxes() {
    if (kindCode(state()) != u"T01")
        return;
    GridModel &list = state().list();
    // Ticked means hidden: the tick takes columns 13 to 19 away, and clearing it brings them back.
    showColumns(list, {13, 14, 15, 16, 17, 18, 19}, !CheckBox->isChecked());
    showColumns(list, {8, 9, 10}, !ChkLog->isChecked());
}

// The text itself goes into the state and SortByOrder works from there. The inner block ends the
// wait cursor before the focus moves.
void KAN_JireiIchiran::OrderChosen() {
    DataListState &s = state();
    s.order = Combo1->currentText();
    {
        HourglassCursor wait;
        datalist::SortByOrder(s);
    }
    SetFocusPair(this, vaSpread1);
}

void KAN_JireiIchiran::ShowCount() {
    JireiCount->setText(datalist::CountLabelText(state()));
}

long KAN_JireiIchiran::ListCol(const QString &name) const {
    return ListKindColumn(state().kindName, name);
}

// --- the list buttons and the tabs ---

void KAN_JireiIchiran::ListButton(int index) {
    DataListState &s = state();
    // The commands read the key from the state, so the box is copied in before the switch and
    // written back after it, which lets a command change both key and order.
    s.keyBox = ImText1->text();
    switch (index) {
    case 0:
        datalist::PressCallUp(s);
        break;
    case 1:
        datalist::PressCallAll(s);
        break;
    case 2:
        // A true result shows the list tab; a false one leaves the user on the conditions tab.
        SelectTab(datalist::PressExtract(s) ? 0 : 1);
        break;
    case 3:
    case 4:
        clearConditions(index == 4);
        break;
    case 5:
        extractionDialog();
        break;
    default:
        return;
    }
    ImText1->setText(s.keyBox);
    // An order the box does not offer, or an empty one, gives -1 and a blank box.
    Combo1->setCurrentIndex(Combo1->findText(s.order));
    ShowCount();
}

void KAN_JireiIchiran::SelectTab(int index) {
    if (index < 0 || index > 1)
        return;
    // The pick list floats on the dialog rather than in a panel, so it would otherwise stay
    // visible over the other tab.
    hidePickList();
    m_tab = index;
    for (int i = 0; i < 2; ++i) {
        SSCommand1[size_t(i)]->setStyleSheet(i == index ? colourStyle(kTabOn, kTabOnText) : colourStyle(kTabOff, 0));
        SSPanel1[size_t(i)]->setVisible(i == index);
    }
}

void KAN_JireiIchiran::layOutPanels() {
    // The panels follow the form through the layouts; the pick list stands beside the extraction sheet.
    if (List1->isVisible() && state().pickCell != 0) {
        // The sheet's geometry is relative to its panel and the list's to the dialog, so the
        // panel's position is added. Only a list opened for a sheet cell is moved; with pickCell 0
        // it belongs to the key box and stays there.
        const QRect r = vaSpread2->geometry().translated(SSPanel1[1]->pos());
        List1->setGeometry(r.right() + TwipsToPixels(100), r.top(), TwipsToPixels(3500), r.height());
    }
    if (SSMsg->isVisible())
        SSMsg->move((width() - SSMsg->width()) / 2, (height() - SSMsg->height()) / 2);
}

// Qt holds back the event of the constructor's resize until the dialog is shown, and by then
// buildForm has made List1 and SSMsg, which layOutPanels uses without a null test.
void KAN_JireiIchiran::resizeEvent(QResizeEvent *event) {
    QDialog::resizeEvent(event);
    layOutPanels();
}

// --- the list sheet ---

void KAN_JireiIchiran::ListClicked(int col, int row) {
    if (col == 1 && row >= 1)
        datalist::ToggleTick(state(), row);
}

// A plain release on the tick column sets the anchor; a Shift release passes the range from the
// anchor and leaves it in place. Row 3, then Shift on row 7, gives rows 3 and 7; a further Shift
// on row 5 starts from 3 again.
void KAN_JireiIchiran::ListReleased(int col, int row, bool shift) {
    if (col != 1 || row < 1)
        return;
    if (shift)
        datalist::TickRange(state(), m_anchorRow, row);
    else
        m_anchorRow = row;
}

void KAN_JireiIchiran::ListDoubleClicked(int, int row) {
    if (row < 1 || row > datalist::RowCount(state()))
        return;
    // The hand-back works on the active row, so the clicked row has to be made active first. The
    // column is always 1, wherever the click fell.
    state().list().SetActiveCell(1, row);
    handBack(state().copySearch);
}

// The closing must come last: closeEvent clears the caller in the state, and both steps before it
// run while it is still set.
void KAN_JireiIchiran::handBack(bool withSearch) {
    LoadData();
    if (withSearch)
        state().HandSearchOver();
    close();
}

void KAN_JireiIchiran::LoadData(const QString &) {
    DataListState &s = state();
    s.keyBox = ImText1->text();
    s.LoadData(0);
    ShowCount();
}

// Focus changes and mouse releases are only observed and go on to their normal handling. Enter in
// the extraction sheet is consumed.
bool KAN_JireiIchiran::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        (watched == vaSpread1->viewport() ||
         (vaSpread1->frozenView() && watched == vaSpread1->frozenView()->viewport()))) {
        auto *me = static_cast<QMouseEvent *>(event);
        // The parent of a viewport is its view, so the same lines serve the main and the frozen
        // view. The position is already in viewport coordinates, as indexAt expects.
        auto *view = qobject_cast<QAbstractItemView *>(static_cast<QWidget *>(watched)->parentWidget());
        const QModelIndex idx = view ? view->indexAt(me->position().toPoint()) : QModelIndex();
        // Model indexes count from 0 and the sheet from 1: model row 4 is sheet row 5. A release
        // on empty ground gives an invalid index and is ignored.
        if (idx.isValid())
            ListReleased(idx.column() + 1, idx.row() + 1, me->modifiers() & Qt::ShiftModifier);
    } else if (watched == ImText1 && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        keyBoxFocused(event->type() == QEvent::FocusIn);
    } else if (watched == vaSpread2 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            RunGuarded([&] { ExtractionEnter(); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// --- closing ---

void KAN_JireiIchiran::saveScreenState() {
    DataListState &s = state();
    // Everything is filed under the kind name, so without a kind nothing is stored, the form
    // position included.
    if (!s.kind)
        return;
    WriteIni(s.kindName, QStringLiteral("SortKey"), QString(), Combo1->currentText());
    WriteIni(s.kindName, QStringLiteral("CheckBox"), QString(),
             CheckBox->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    WriteIni(s.kindName, QStringLiteral("ChkLog"), QString(),
             ChkLog->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    Grid_SaveColumns(s.list(), kFormName, s.kindName, 2);
    SaveFormPosition(this);
}

void KAN_JireiIchiran::closeEvent(QCloseEvent *event) {
    // While the progress box reports a running job the close is refused, because that job still
    // uses the state and the box.
    if (SSMsg->running()) {
        event->ignore();
        return;
    }
    if (!m_closed) {
        // The flag is set before the work, so a close event that arrives during these steps passes
        // them by. Disp reads it too, to decide whether to show the form.
        m_closed = true;
        hidePickList();
        RunGuarded([&] { saveScreenState(); });
        DataListState &s = state();
        s.progress = nullptr;
        if (m_caller && s.caller == m_caller)
            s.caller = nullptr;
        UnloadFormByHwnd(this);
    }
    QDialog::closeEvent(event);
}

void RegisterKAN_JireiIchiran() {
    // Each call of the factory makes a new dialog without a parent.
    RegisterFormFactory(kFormName, [] { return new KAN_JireiIchiran; });
}

} // namespace doza
