/*
 * Drives a five-page wizard that writes the ticked cases of one kind into a public-format file in
 * the work folder, copies it to a destination and can check it. The kind chosen on page 1 sets
 * m_kindCode, m_kindName and m_caseDb, which the list, the saved settings and the writers depend
 * on. Entering page 2 loads the cases, with the ticks kept as "1" or "0" in column 1. REST_START
 * runs CreatePublicFiles, and FD_COPY follows only when that succeeded and no stop was requested.
 * Open reads the saved settings, closing writes them back.
 */
#include "publicfmt/ui/KAN_WizPub01.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "backup/wizards/ui/DestinationRow.h"
#include "cases/CaseTableNames.h"
#include "cases/search/CaseListLayout.h"
#include "cases/search/KindSearches.h"
#include "cases/search/FindText.h"
#include "cases/search/UsedBy.h"
#include "cases/search/WizardLists.h"
#include "cases/select/ui/KAN_JireiSearch.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/TextBytes.h"
#include "common/TitleInfo.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "controls/Twips.h"
#include "controls/WindowPos.h"
#include "grid/ColumnLayout.h"
#include "grid/ui/ColumnFit.h"
#include "grid/GridModel.h"
#include "grid/GridTypes.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "publicfmt/CaseListOrders.h"
#include "publicfmt/ui/CaseCheckPage.h"
#include "publicfmt/write/AttributeFile.h"
#include "publicfmt/write/MediaCopy.h"
#include "publicfmt/write/RentalFile.h"
#include "settings/DefaultInfo.h"
#include "settings/ui/AppraiserPick.h"
#include "settings/unifiedcodes/UniCodeLists.h"
#include "storage/CodeTableCache.h"
#include "storage/WorkFolderCleanup.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("KAN_WizPub01");

// Shows the message and returns false, so that a failed check can report and refuse in a single
// return statement.
bool fail(const char *text) {
    MsgBox(U(text), vbExclamation);
    return false;
}

QLabel *redLabel(const QString &text, QWidget *parent, const QString &name) {
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    return l;
}

// The work folder as the writers take it: without a final separator.
QString workFolderArgument() {
    // The file number is padded with zeros to four digits: 12 gives a folder named 0012 under the
    // data path. A longer number keeps all its digits.
    return AddBackslash(folders().gszDataPath) + QStringLiteral("%1").arg(workFile().glFileNo, 4, 10, QLatin1Char('0'));
}

// One case kind: option is its index in SSOption1, code selects the writer in CreatePublicFiles,
// name is the key for layouts, orders and settings, and db is the file name from which
// JireiDB_Path makes the database path.
struct KindOption {
    int option;
    int code;
    const char16_t *name;
    const char16_t *db;
};
// The option numbers have gaps, so they are indexes and not positions in this table. A further
// kind needs a row here, a button in its SSOption1 slot and a branch in CreatePublicFiles.
constexpr KindOption kKinds[] = {
    {0, 1, u"取引宅地", u"T01.MDB"},
    {4, 5, u"賃貸", u"S05.MDB"},
};

} // namespace

// Makes the wizard creatable by its form name; each call of the factory gives a new one without a
// parent.
void RegisterKAN_WizPub01() {
    RegisterFormFactory(kFormName, [] { return new KAN_WizPub01; });
}

// The frame gets one title for each page, and pageLayout(0) to pageLayout(4) below fill the pages
// in the same order.
KAN_WizPub01::KAN_WizPub01(QWidget *parent)
    : WizardFrame(kFormName, U("公的評価フォマット作成ウィザード"), U("公的評価フォーマット作成　(2027年度形式)"),
                  {U("STEP 1 事例の種類を選択します。"), U("STEP 2 作成したいデータに印を付けます。"),
                   U("STEP 3 作成先の場所を指定します。"), U("STEP ４ 準備完了！"), U("STEP 5 事例チェックを行います。")},
                  parent) {
    auto button = [this](const QString &name, const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };
    auto lineEdit = [this](const QString &name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(name);
        return e;
    };

    SSActiveToolBars1 = new QToolBar(this);
    SSActiveToolBars1->setObjectName(QStringLiteral("SSActiveToolBars1"));
    SSActiveToolBars1->addAction(
        NewToolAction(this, U("ID_戻る"), U("戻る"), [this](const QString &id) { DoToolCommand(id); }));
    if (auto *root = qobject_cast<QVBoxLayout *>(layout()))
        root->insertWidget(0, SSActiveToolBars1);
    ImText2_0 = lineEdit(QStringLiteral("ImText2_0"));
    ImText2_0->hide();

    // Step 1: the kinds.
    auto *kinds = new QGridLayout;
    SSOption1[0] = new QRadioButton(U("取引事例（宅地）"), this);
    SSOption1[4] = new QRadioButton(U("賃貸事例"), this);
    Label4[0] = redLabel(QString(), this, QStringLiteral("Label4_0"));
    Label4[1] = redLabel(U("<PCF.txt>"), this, QStringLiteral("Label4_1"));
    // Slot 0 goes to grid row 0 and slot 4 to row 1, each with the file name label of the same row
    // beside it.
    for (int i : {0, 4}) {
        SSOption1[size_t(i)]->setObjectName(QStringLiteral("SSOption1_%1").arg(i));
        const int row = i == 0 ? 0 : 1;
        kinds->addWidget(SSOption1[size_t(i)], row, 0);
        kinds->addWidget(Label4[size_t(row)], row, 1);
        // clicked comes from the user and not from setChecked, which is why Open calls
        // ChangeCaseKind itself after presetting an option.
        connect(SSOption1[size_t(i)], &QRadioButton::clicked, this, [this] { ChangeCaseKind(); });
    }
    kinds->setColumnStretch(2, 1);
    pageLayout(0)->addLayout(kinds);
    pageLayout(0)->addStretch(1);

    // Step 2: the order, the list and its buttons.
    auto *orderRow = new QHBoxLayout;
    orderRow->addWidget(new QLabel(U("表示順 ："), this));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    orderRow->addWidget(Combo1, 1);
    pageLayout(1)->addLayout(orderRow);
    // activated is emitted for a choice by the user only, so refilling the box in SelectCaseKind
    // does not start a sort.
    connect(Combo1, &QComboBox::activated, this, [this] { SortCaseList(); });
    vaSpread1 = new SpreadWidget(this);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    // A click in another column leaves the ticks alone. The modifier keys are read at this moment
    // because the signal carries just the cell.
    connect(vaSpread1, &SpreadWidget::Click, this, [this](int col, int row) {
        if (col == 1)
            ListTickClick(row, QApplication::keyboardModifiers());
    });
    // Keeps the ends of a possible Shift range up to date for ListTickClick.
    connect(&list(), &GridModel::LeaveCell, this,
            [this](int, int row, int, int newRow, bool *) { ListRowChanged(row, newRow); });
    pageLayout(1)->addWidget(vaSpread1, 1);
    auto *listButtons = new QHBoxLayout;
    // The numbers are the indexes that CSCmdBtn1_Click switches on, so a number changed here has
    // to be changed there too.
    const std::pair<int, const char *> captions[] = {{0, "全On"},     {1, "全Off"},  {2, "再表示"},
                                                     {5, "評価員On"}, {8, "採用On"}, {9, "反転"}};
    for (const auto &[i, caption] : captions) {
        CSCmdBtn1[size_t(i)] = button(QStringLiteral("CSCmdBtn1_%1").arg(i), U(caption));
        // The init-capture i = i is needed because a structured binding could not be captured by
        // its plain name before C++20.
        connect(CSCmdBtn1[size_t(i)], &QPushButton::clicked, this, [this, i = i] { CSCmdBtn1_Click(i); });
        listButtons->addWidget(CSCmdBtn1[size_t(i)]);
        if (i == 5) {
            ImNumber1[0] = lineEdit(QStringLiteral("ImNumber1_0"));
            ImNumber1[0]->setMaximumWidth(TwipsToPixels(600));
            ImText1_0 = lineEdit(QStringLiteral("ImText1_0"));
            ImText1_0->setMaximumWidth(TwipsToPixels(2000));
            // The two boxes beside 評価員On have no label of their own: they say what they hold.
            ImNumber1[0]->setToolTip(U("県コード"));
            ImText1_0->setToolTip(U("評価員名"));
            listButtons->addWidget(ImNumber1[0]);
            listButtons->addWidget(ImText1_0);
        }
    }
    listButtons->addStretch(1);
    cmdSelect = button(QStringLiteral("cmdSelect"), U("抽出"));
    cmdPrintSpd = button(QStringLiteral("cmdPrintSpd"), U("印刷"));
    listButtons->addWidget(cmdSelect);
    listButtons->addWidget(cmdPrintSpd);
    connect(cmdSelect, &QPushButton::clicked, this, &KAN_WizPub01::cmdSelect_Click);
    pageLayout(1)->addLayout(listButtons);
    pick = new AppraiserPick(this, kFormName, ImNumber1[0], ImText1_0, 2000, 5);
    pick->HideOnFocus(vaSpread1);

    // Step 3: the destination and the copies.
    const DestinationRow dest = AddDestinationRow(this, pageLayout(2), {U("に複写します。"), U("表示"), false},
                                                  [this] { ShowDestinationFolder(); });
    ImTxtDrive = dest.box;
    Command1 = dest.browse;
    cmdExp_0 = dest.show;
    pageLayout(2)->addWidget(new QLabel(U("※変更する場合は『参照』で変更してください。"), this));
    auto *copiesRow = new QHBoxLayout;
    copiesRow->addWidget(new QLabel(U("作成部数："), this));
    ImNumber1[1] = lineEdit(QStringLiteral("ImNumber1_1"));
    // The validator limits what can be typed but still lets the box be emptied; REST_START reads
    // it with Val and leaves the final number to MediaCopyCount.
    ImNumber1[1]->setValidator(new QIntValidator(0, 99999, ImNumber1[1]));
    ImNumber1[1]->setText(QStringLiteral("1"));
    ImNumber1[1]->setMaximumWidth(TwipsToPixels(800));
    copiesRow->addWidget(ImNumber1[1]);
    copiesRow->addWidget(new QLabel(U("部"), this));
    copiesRow->addStretch(1);
    pageLayout(2)->addLayout(copiesRow);
    SSCheck5 = new QCheckBox(U("類型が、底地・借地権の場合は、更地価格補正後の価格が同じ場合も出力する。"), this);
    SSCheck5->setObjectName(QStringLiteral("SSCheck5"));
    pageLayout(2)->addWidget(SSCheck5);
    pageLayout(2)->addStretch(1);

    // Step 4.
    pageLayout(3)->addWidget(new QLabel(U("『開始』ﾎﾞﾀﾝを押すと処理を開始します。"), this));
    sspTools = new QWidget(this);
    sspTools->setObjectName(QStringLiteral("sspTools"));
    auto *tools = new QVBoxLayout(sspTools);
    tools->addWidget(new QLabel(U("情報の収集が完了しました。"), sspTools));
    auto *toolRow = new QHBoxLayout;
    toolRow->addWidget(new QLabel(U("フォルダの中身を確認します。"), sspTools));
    CSCmdBtn2_5 = new QPushButton(U("フォルダ表示"), sspTools);
    CSCmdBtn2_5->setObjectName(QStringLiteral("CSCmdBtn2_5"));
    CSCmdBtn2_5->setAutoDefault(false);
    toolRow->addWidget(CSCmdBtn2_5);
    toolRow->addStretch(1);
    tools->addLayout(toolRow);
    // Stays hidden until REST_START has finished a run that made the files and was not stopped.
    sspTools->hide();
    connect(CSCmdBtn2_5, &QPushButton::clicked, this, &KAN_WizPub01::ShowDestinationFolder);
    pageLayout(3)->addWidget(sspTools);
    pageLayout(3)->addStretch(1);

    // Step 5.
    checkPage = new CaseCheckPage(QStringLiteral("vaSpread3"), U("公的評価フォマット作成ウィザード"), this);
    // The page does not know the work folder or the kind, so its request comes back here and
    // MAIN_Check supplies both.
    connect(checkPage, &CaseCheckPage::checkRequested, this, &KAN_WizPub01::MAIN_Check);
    pageLayout(4)->addWidget(checkPage, 1);

    resize(TwipsToPixels(11685), TwipsToPixels(8500));
}

KAN_WizPub01::~KAN_WizPub01() = default;

GridModel &KAN_WizPub01::list() const {
    return *vaSpread1->grid();
}

void KAN_WizPub01::Disp(int nOption) {
    Open(nOption);
    exec();
}

// Prepares the wizard without showing it; Disp adds the modal loop. The saved settings and the
// preset kind are put in place before ChangeCaseKind lays out the list.
void KAN_WizPub01::Open(int nOption) {
    DisableSpinButtons(this);
    CenterFormOnScreen(this);
    const int mode = folders().giJireiStoreMode;
    if (mode == 2 || mode == 3)
        ImText2_0->setText(titleInfo().gszWorkFileTitle);
    // Lets the next showEvent do its first-show work again when the same wizard object is opened
    // once more.
    m_firstActivation = false;
    ImNumber1[0]->setText(CStr(defaultInfo().gaSetteiPrefCode[0]));
    ImText1_0->setText(defaultInfo().gaSetteiAppraiserName[0]);
    Label4[0]->setText(U("<KOTEI_ZOKUSEI_") + QString::number(2026) + U(".ptf>"));
    setWindowState(windowState() | Qt::WindowMaximized);
    const QString order = ReadIni(kFormName, U("Combo1"));
    if (!order.isEmpty() && Combo1->findText(order) >= 0)
        Combo1->setCurrentIndex(Combo1->findText(order));
    // A missing entry leaves the box as it is; a stored "0" clears it and "1" ticks it, the two
    // values that closing writes.
    const QString check = ReadIni(kFormName, U("SSCheck5"));
    if (!check.isEmpty())
        SSCheck5->setChecked(Val(check) != 0);

    ShowWizardStep(0);
    // Only slots 0 and 4 hold a button, so the index is tested before it is used. Another value
    // presets nothing here.
    if (nOption == 4 || nOption == 0)
        SSOption1[size_t(nOption)]->setChecked(true);
    // Has to be called explicitly, as setChecked raises no clicked signal. If no option is
    // checked, it leaves an empty list and m_kindCode 0.
    ChangeCaseKind();
    cmdPrintSpd->hide();
    CSCmdBtn1[9]->show();
    CSCmdBtn1[2]->show();
}

void KAN_WizPub01::showEvent(QShowEvent *event) {
    WizardFrame::showEvent(event);
    // A window can be shown more than once, for example after being minimised. Without this test a
    // later show would overwrite a destination or prefecture code the user has entered since.
    if (m_firstActivation)
        return;
    ShowLastDestination(ImTxtDrive);
    m_firstActivation = true;
    if (defaultInfo().gaSetteiPrefCode[0] != 0)
        ImNumber1[0]->setText(CStr(defaultInfo().gaSetteiPrefCode[0]));
}

// The kind's name is part of the section, so that each kind keeps its own columns: for 賃貸 the
// section is KAN_WizPub01賃貸.
QString KAN_WizPub01::columnsSection() const {
    return kFormName + m_kindName;
}

// Counts the ticked rows and keeps the count in m_selected, from which CreatePublicFiles takes the
// length of the progress bar. It must therefore run before a writer starts.
int KAN_WizPub01::MAIN_BAN() {
    m_selected = int(TickedRows(list()).size());
    return m_selected;
}

// Takes over the kind from the option buttons and rebuilds the order box for it. Code 0 stands for
// no choice, and the callers test for it.
void KAN_WizPub01::SelectCaseKind() {
    m_kindCode = 0;
    for (const KindOption &k : kKinds) {
        if (SSOption1[size_t(k.option)]->isChecked()) {
            m_kindCode = k.code;
            m_kindName = U(k.name);
            m_caseDb = JireiDB_Path(U(k.db));
        }
    }
    SSCheck5->setVisible(m_kindCode == 1);
    Combo1->clear();
    Combo1->addItems(PubCaseListOrders(m_kindName));
    // The default order is selected first, and a saved order for this kind replaces it below if
    // the box still offers it. findText returns -1 for an unknown text, which would otherwise
    // clear the selection.
    Combo1->setCurrentIndex(Combo1->findText(PubDefaultCaseListOrder()));
    if (m_kindName.isEmpty())
        return;
    const QString saved = ReadIni(U("事例表示順"), m_kindName);
    if (!saved.isEmpty() && Combo1->findText(saved) >= 0)
        Combo1->setCurrentIndex(Combo1->findText(saved));
}

// Switches the list to the chosen kind. The columns are saved before SelectCaseKind runs, because
// columnsSection uses m_kindName: saved afterwards, the old kind's widths would land in the new
// kind's section.
void KAN_WizPub01::ChangeCaseKind() {
    list().SetMaxRows(0);
    if (!m_kindName.isEmpty())
        Grid_SaveColumns(list(), columnsSection(), U("vaSpread1"));
    SelectCaseKind();
    if (m_kindCode == 0)
        return;
    // The standard layout comes first and the user's saved columns are laid over it; in the other
    // order the layout would override them.
    Jirei_ListLayout(list(), m_kindName);
    Grid_LoadColumns(list(), columnsSection(), U("vaSpread1"));
}

// Turns column 1 of the loaded rows into centred check boxes. It has to follow each refill, since
// it covers rows 1 to MaxRows as they are now; with an empty list that range would be 1 to 0,
// hence the early return.
void KAN_WizPub01::showTicks() {
    GridModel &g = list();
    if (g.MaxRows() < 1)
        return;
    // The layout's widths are too narrow for some figures (100.0 in a percent column): every value shows whole.
    WidenColumnsToValues(vaSpread1);
    g.SetCellType(GridBlock(1, 1, 1, g.MaxRows()), kCellTypeCheckBox);
    g.SetTypeCheckCenter(GridBlock(1, 1, 1, g.MaxRows()), true);
}

// Loads the cases of the current kind from m_caseDb, gives them check boxes, sorts them and
// scrolls to the top left corner. It serves the entry to page 2, the reload button and mode 0 of
// the extraction dialog.
void KAN_WizPub01::LOAD_DATA() {
    if (m_kindCode == 0) {
        fail("呼び出したい事例を、表示選択の中から選択して下さい！");
        return;
    }
    Jirei_SearchForWizard(list(), m_kindName, m_caseDb, QString(), false);
    showTicks();
    SortCaseList();
    vaSpread1->scrollToTop();
    vaSpread1->horizontalScrollBar()->setValue(0);
    vaSpread1->viewport()->update();
}

void KAN_WizPub01::SortCaseList() {
    if (list().MaxRows() < 1)
        return;
    // Qt keeps override cursors on a stack, so this call needs exactly one restore after the sort.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PubSortCaseList(list(), m_kindName, Combo1->currentText());
    QApplication::restoreOverrideCursor();
    // Moves the focus from the order box into the list, so that the arrow keys then walk through
    // cases and do not change the order.
    setFocus();
    vaSpread1->setFocus();
}

void KAN_WizPub01::cmdSelect_Click() {
    // The dialog lives until the end of this method because mode 1 below still reads the result
    // grid inside it. When it is cancelled, the list and its ticks stay as they were.
    KAN_JireiSearch search(this);
    if (!search.Disp(this, m_kindName, m_caseDb, true))
        return;
    // The extraction is confirmed: the find text held since the last one goes.
    ReleaseJireiFind();
    // This path is shared state outside the wizard, so it is set to the current kind's database
    // before the list is filled, just as before Jirei_MarkUsedBy.
    caseTables().gszJireiDbPath = m_caseDb;
    // Mode 0 loads the whole kind again, mode 1 takes over the rows of the result grid chosen in
    // the dialog, and mode 2 just sets up the list grid, without a sort.
    switch (search.SeachMode()) {
    case 0:
        LOAD_DATA();
        break;
    case 2:
        Jirei_SetupListGrid(list(), m_kindName);
        showTicks();
        break;
    case 1:
        // Painting is off so that the rows do not appear unsorted first; it must be on again
        // before leaving the case.
        vaSpread1->setUpdatesEnabled(false);
        Jirei_SearchByKind(list(), search.vaSpread2(search.SpdIndex()), m_kindName);
        showTicks();
        SortCaseList();
        vaSpread1->setUpdatesEnabled(true);
        break;
    default:
        break;
    }
}

void KAN_WizPub01::markAppraiserRows() {
    // Rows whose appraiser (column 6) is the one in the box beside the button.
    const QString name = Trim(ImText1_0->text());
    GridModel &g = list();
    // Each row is written, so ticks set earlier on other appraisers' rows are cleared. An empty
    // name clears the whole list instead of ticking the cases that have no appraiser.
    for (int r = 1; r <= g.MaxRows(); ++r)
        g.SetText(1, r, !name.isEmpty() && Trim(g.GetText(6, r)) == name ? U("1") : U("0"));
    vaSpread1->viewport()->update();
}

// Carries out the list buttons by index. The first number given to Grid_CheckColumn selects the
// action: 1 for 全On, 2 for 全Off and 3 for 反転; the last is the tick column.
void KAN_WizPub01::CSCmdBtn1_Click(int index) {
    switch (index) {
    case 0:
        Grid_CheckColumn(list(), 1, 1);
        break;
    case 1:
        Grid_CheckColumn(list(), 2, 1);
        break;
    case 2:
        LOAD_DATA();
        break;
    case 5:
        markAppraiserRows();
        break;
    case 8:
        caseTables().gszJireiDbPath = m_caseDb;
        Jirei_MarkUsedBy(m_kindName, list());
        break;
    case 9:
        Grid_CheckColumn(list(), 3, 1);
        break;
    default:
        break;
    }
}

// Remembers the row left as the start of a range and the row entered as its end.
void KAN_WizPub01::ListRowChanged(int rowLeft, int rowEntered) {
    m_rangeStart = rowLeft;
    m_rangeEnd = rowEntered;
}

// Toggles the clicked row and, with Shift alone, ticks the range down to it. Going from row 3 to
// row 7 sets m_rangeStart to 3; a Shift click on 7 then ticks rows 3 to 7, and row 7 ends ticked
// even if the toggle had just cleared it. Going upwards, from 7 to 3, the loop does not run and
// just row 3 toggles.
void KAN_WizPub01::ListTickClick(int row, Qt::KeyboardModifiers modifiers) {
    GridModel &g = list();
    if (row < 1 || row > g.MaxRows())
        return;
    g.SetText(1, row, IsListRowTicked(g, row) ? U("0") : U("1"));
    if ((modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::ShiftModifier) {
        m_rangeEnd = row;
        // The start can still be 0 when no row was left before, so it is raised to 1 to keep the
        // heading out of the range.
        for (int r = std::max(1, m_rangeStart); r <= m_rangeEnd && r <= g.MaxRows(); ++r)
            if (!IsListRowTicked(g, r))
                g.SetText(1, r, U("1"));
    } else if (!(modifiers & Qt::ShiftModifier)) {
        // A click without Shift begins a new range. Shift together with Ctrl or Alt reaches
        // neither branch and keeps the old start.
        m_rangeStart = row;
    }
}

void KAN_WizPub01::ShowDestinationFolder() {
    // The folder form is opened through its registered name, so this wizard needs no knowledge of
    // its class. It gets the destination as its argument and is unloaded when DispFormByName
    // returns true.
    const QString name = QStringLiteral("KAN_EXP");
    if (DispFormByName(name, {ImTxtDrive->text()}))
        UnloadFormSafe(FindLoadedForm(name));
}

void KAN_WizPub01::DoToolCommand(const QString &id) {
    if (id == u"ID_戻る")
        close();
}

// Tells whether the step, counted from 0, may be left, and shows the reason if not. Steps 0 to 2
// each need an input: a kind, at least one ticked case, a destination accepted by
// CheckDestination. The later steps have no condition.
bool KAN_WizPub01::CheckWizardStep(int step) {
    switch (step) {
    case 0:
        if (!SSOption1[0]->isChecked() && !SSOption1[4]->isChecked())
            return fail("事例の種類が選択されていません。");
        return true;
    case 1:
        if (TickedRows(list()).empty())
            return fail("事例が選択されていません。");
        return true;
    case 2:
        return CheckDestination(ImTxtDrive, false);
    default:
        return true;
    }
}

bool KAN_WizPub01::leavingStep(int step) {
    return CheckWizardStep(step);
}

void KAN_WizPub01::enteringStep(int step) {
    // The search needs m_kindCode and m_caseDb, which page 1 settles, so the list is loaded on
    // entering page 2 and not when the kind is clicked.
    if (step == 1)
        LOAD_DATA();
}

QString KAN_WizPub01::completionText() const {
    // A run that was not stopped ends without a message.
    return QString();
}

// Names the missing database and the file that was not made, and always returns false, so that
// CreatePublicFiles can pass the result straight on.
bool KAN_WizPub01::nothingMade(const QString &workFolder, const QString &caseDbName, int kind) {
    const QString text = U("作業フォルダに事例データベース「") + AddBackslash(workFolder) + caseDbName +
                         U("」がないため、「") + MediaCopyFileName(kind) + U("」を作成しませんでした。");
    ImText2_1->setText(U("作成しませんでした。"));
    MsgBox(text, vbExclamation);
    return false;
}

// Runs the writer for the chosen kind over the ticked cases. False means there is nothing to copy,
// and the user has been told or the writer has failed. True does not rule out a stop by the user,
// so REST_START asks stopRequested as well.
bool KAN_WizPub01::CreatePublicFiles() {
    if (MAIN_BAN() < 1)
        return fail("作成したい事例にチェックして下さい！");
    // The kind as the options give it; the display order the user chose stays.
    m_kindCode = 0;
    for (const KindOption &k : kKinds) {
        if (SSOption1[size_t(k.option)]->isChecked()) {
            m_kindCode = k.code;
            m_kindName = U(k.name);
            m_caseDb = JireiDB_Path(U(k.db));
        }
    }
    if (m_kindCode == 0)
        return fail("呼び出したい事例を、表示選択の中から選択して下さい！");

    // The writer makes its code-list objects anew from these folders at every run.
    gszUniCodePath() = folders().gszUnifiedCodePath;
    gszPubCodePath() = folders().gszCaseMasterPath;

    // The hooks through which a writer shows its progress, unticks the rows it handled and asks for the stop.
    const auto hooksOfRun = [this] {
        PubRunHooks hooks;
        hooks.checkAbort = [this] { return CheckAbortRequest(); };
        // The row is the grid row that tickedKeys stored with each key, so the list must not be
        // sorted or refilled while a writer runs.
        hooks.untick = [this](int row) { list().SetText(1, row, U("0")); };
        hooks.retick = [this](int row) { list().SetText(1, row, U("1")); };
        hooks.status = [this](const QString &text) { ImText2_1->setText(text); };
        hooks.progress = [this](int done, int total) {
            // The maximum is at least 1 and the value never exceeds it, as in the check run.
            // repaint draws at once, while update would wait for the event loop, which the working
            // writer holds up.
            CSMeter1->setRange(0, std::max(1, total));
            CSMeter1->setValue(std::min(done, std::max(1, total)));
            CSMeter1->repaint();
        };
        return hooks;
    };
    // Takes a snapshot of the ticked rows: the row number, the text of column 2 and the number in
    // column 3. As the writer works on this copy, unticking rows through the hooks does not change
    // which cases it handles.
    const auto tickedKeys = [this] {
        std::vector<PubCaseKey> keys;
        GridModel &g = list();
        for (int r : TickedRows(g))
            keys.push_back({r, g.GetText(2, r), Val(g.GetText(3, r))});
        return keys;
    };

    // The writers read the case databases of the work folder only: kept elsewhere, nothing of this run is made.
    if (folders().giJireiStoreMode != 3)
        return nothingMade(workFolderArgument(), U(m_kindCode == 1 ? "SI_T01.MDB" : "SI_S05.MDB"), m_kindCode);
    if (m_kindCode == 1) {
        ImText2_1->setText(U("ただいま、取引事例（宅地）") + U("作成中・・"));
        AttributeFileRun run;
        run.workFolder = workFolderArgument();
        run.keys = tickedKeys();
        run.bothForLeasehold = SSCheck5->isChecked();
        // m_selected was set by the MAIN_BAN call at the top, so the bar starts with the number of
        // ticked cases.
        CSMeter1->setRange(0, std::max(1, m_selected));
        CSMeter1->setValue(0);
        // The code lists are read once for the run.
        CodeTableCacheScope codeTables;
        // Both code objects live to the end of this branch and so outlast the JIREI_PTF call that
        // is given them.
        const ClsUniCode2011 uni;
        const ClsPubCode2013 pub;
        const AttributeFileResult result = JIREI_PTF(run, {uni, pub}, hooksOfRun());
        if (result != AttributeFileResult::NoDatabase) {
            list().SetActiveCell(1, 1);
            list().ShowCell(1, 1, 1);
        }
        // A failed run clears the status text and returns false, which keeps REST_START from
        // copying and from showing the folder tools.
        if (result == AttributeFileResult::Failed) {
            ImText2_1->clear();
            return false;
        }
        // Without a case database nothing was made: an archive of an earlier run is not copied as this run's.
        if (result == AttributeFileResult::NoDatabase)
            return nothingMade(run.workFolder, run.caseDbName, 1);
    }
    if (m_kindCode == 5) {
        ImText2_1->setText(U("ただいま、賃貸事例") + U("作成中・・"));
        const QString work = workFolderArgument();
        // A file left by an earlier run must not be copied in place of one this run failed to write.
        KillIfExists(AddBackslash(work) + MediaCopyFileName(5));
        // The keys are taken before the writer starts, for the same reason as in the other branch:
        // its hooks may untick rows.
        const std::vector<PubCaseKey> keys = tickedKeys();
        const PubRunHooks hooks = hooksOfRun();
        CSMeter1->setRange(0, std::max(1, m_selected));
        CSMeter1->setValue(0);
        // The code and master tables the writer looks names up in are read once for the whole run.
        CodeTableCacheScope codeTables;
        // The writer answers just written or not, so a missing database is recognised by looking
        // for the file afterwards. That test stands before the one of written, because a missing
        // database has a message of its own.
        const bool written = JIREI_PCF(work, U("SI_S05.MDB"), keys, hooks);
        if (!FileExists(AddBackslash(work) + U("SI_S05.MDB")))
            return nothingMade(work, U("SI_S05.MDB"), 5);
        // The writer walks the keys, not the list: the list goes back to its first cell here.
        list().SetActiveCell(1, 1);
        list().ShowCell(1, 1, 1);
        // The writer has told why it failed.
        if (!written) {
            ImText2_1->clear();
            return false;
        }
    }
    ImText2_1->setText(U("終了しました。"));
    return true;
}

void KAN_WizPub01::MAIN_Check() {
    // With the rental kind chosen the last argument is false, and RunCheck then empties the list
    // and finishes without checking.
    checkPage->RunCheck(*this, workFolderArgument(), SSOption1[0]->isChecked());
}

void KAN_WizPub01::Check_Msg_IN(const QString &text) {
    checkPage->Check_Msg_IN(text);
}

void KAN_WizPub01::Check_Msg_IN_Err() {
    checkPage->Check_Msg_IN_Err();
}

// Runs the whole creation: the file in the work folder first, then its copies at the destination.
void KAN_WizPub01::REST_START() {
    const int copies = MediaCopyCount(Val(ImNumber1[1]->text()));
    // The pages are disabled so that the ticks, the kind and the destination stay as they were at
    // the start. They are enabled again below whatever CreatePublicFiles returned.
    for (QWidget *page : PanWiz)
        page->setEnabled(false);
    const bool made = CreatePublicFiles();
    if (made && !stopRequested()) {
        // FD_COPY reports through this flag that copying was broken off.
        bool abort = false;
        FD_COPY(
            {m_kindCode, workFolderArgument(), ImTxtDrive->text(), copies},
            [this](const QString &text) { ImText2_1->setText(text); }, abort);
        // Turns a broken-off copy into a stop of the wizard, so that the test below also keeps the
        // folder tools hidden in that case.
        if (abort)
            requestStop();
    }
    for (QWidget *page : PanWiz)
        page->setEnabled(true);
    // The folder tools say the files are ready: not after a failed run.
    sspTools->setVisible(made && !stopRequested());
}

void KAN_WizPub01::closing() {
    KeepDestination(ImTxtDrive);
    SaveFormPosition(this);
    // The order is stored under the kind's name. Without a kind there is no key to write to, and
    // no column section either.
    if (!m_kindName.isEmpty())
        WriteIni(U("事例表示順"), m_kindName, QString(), Combo1->currentText());
    WriteIni(kFormName, U("SSCheck5"), QString(), SSCheck5->isChecked() ? U("1") : U("0"));
    if (!m_kindName.isEmpty())
        Grid_SaveColumns(list(), columnsSection(), U("vaSpread1"));
    CleanWorkFolder(QString(), true);
}

} // namespace doza
