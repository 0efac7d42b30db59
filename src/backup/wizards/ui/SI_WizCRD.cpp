/*
 * Copies ticked case cards of one kind between the case stores of this system and those of other
 * systems, with their drawings if wanted. The radio buttons set m_process; from it, the chosen
 * file and the three folder fields WizCRD_SetPaths derives m_paths, which the listing, the step
 * checks and the copy all use. Listing, extraction and copying call stageSource before they read
 * the source. REST_START then loads each ticked case with one session and hands its card to a
 * second one to save. Open has to come first, since it sets m_kind, which later steps dereference.
 */
#include "backup/wizards/ui/SI_WizCRD.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "cases/CardBatchRun.h"
#include "cases/CaseCardSession.h"
#include "cases/CaseTableNames.h"
#include "cases/drawingbackup/DrawingBackupSet.h"
#include "cases/search/CaseListLayout.h"
#include "cases/search/KindSearches.h"
#include "cases/search/SortOrderNames.h"
#include "cases/search/WizardLists.h"
#include "cases/search/FindText.h"
#include "cases/select/ui/KAN_JireiSearch.h"
#include "cases/transaction/CardCommands.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "controls/RowRangeTick.h"
#include "controls/WindowPos.h"
#include "grid/ColumnLayout.h"
#include "grid/GridModel.h"
#include "grid/ui/ColumnFit.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "shell/AppContext.h"
#include "shell/OverwriteQuestion.h"
#include "storage/TemplateTableRefresh.h"
#include "storage/WorkFolderUpgrade.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("SI_WizCRD");
const QString kWizardTitle = QStringLiteral("事例データ授受ウィザード");

bool fail(const char *text) {
    MsgBox(U(text), vbExclamation);
    return false;
}

// The storage mode the extraction screen works in for the source of a process.
int sourceStoreMode(int process) {
    // cmdSelect_Click puts the result into giJireiStoreMode while the extraction screen is open.
    // Processes 2 and 4 share mode 1, 3 and 5 share mode 2, and process 1 and those from 6 up fall
    // through to 3.
    switch (process) {
    case 0:
        return 0;
    case 2:
    case 4:
        return 1;
    case 3:
    case 5:
        return 2;
    default:
        return 3;
    }
}

} // namespace

void RegisterSI_WizCRD() {
    RegisterFormFactory(kFormName, [] { return new SI_WizCRD; });
}

SI_WizCRD::SI_WizCRD(QWidget *parent)
    : WizardFrame(kFormName, kWizardTitle, kWizardTitle,
                  {U("STEP 1 処理を選択します。"), U("STEP 2 事例を選択します。"), U("STEP 3 準備完了！")}, parent) {
    // The frame's header label doubles as this form's title, so the text Open sets on lblTitle
    // appears in the header.
    lblTitle = lblHeader;
    auto button = [this](const QString &name, const char *caption) { return StepButton(name, caption); };

    // Step 1: the processes, the file list and the folders of the other systems.
    auto *options = new QGridLayout;
    // The buttons run down columns of four: process 5 lands in row 5 % 4 = 1, column 5 / 4 = 1.
    // The loop index is the process number used throughout the class.
    for (int i = 0; i < kHandOverProcesses; ++i) {
        auto *o = SSOption1[size_t(i)] = new QRadioButton(HandOverProcessCaption(i), this);
        o->setObjectName(QStringLiteral("SSOption1_%1").arg(i));
        options->addWidget(o, i % 4, i / 4);
        connect(o, &QRadioButton::clicked, this, [this, i] { SSOption1_Click(i); });
    }
    pageLayout(0)->addLayout(options);
    picFile = new QWidget(this);
    picFile->setObjectName(QStringLiteral("picFile"));
    auto *fileRow = new QHBoxLayout(picFile);
    fileRow->setContentsMargins(0, 0, 0, 0);
    fileRow->addWidget(new QLabel(U("読み込み元："), picFile));
    Combo1[1] = new QComboBox(picFile);
    Combo1[1]->setObjectName(QStringLiteral("Combo1_1"));
    fileRow->addWidget(Combo1[1], 1);
    pageLayout(0)->addWidget(picFile);
    lblFullPath = new QLabel(this);
    lblFullPath->setObjectName(QStringLiteral("lblFullPath"));
    pageLayout(0)->addWidget(lblFullPath);
    // Builds one folder group and fills the member pointers passed by reference. The number
    // `which` is the slot in CsCmdRefer and the field number folderChanged compares with: 0, 1 and
    // 2 in the order of the calls below.
    auto folderFrame = [&](QGroupBox *&frame, QLineEdit *&edit, int which, const char *name, const char *caption) {
        frame = new QGroupBox(U(caption), this);
        frame->setObjectName(QStringLiteral("Fra") + U(name));
        auto *row = new QHBoxLayout(frame);
        edit = new QLineEdit(frame);
        edit->setObjectName(QStringLiteral("Im") + U(name) + QStringLiteral("TxtPath"));
        row->addWidget(edit, 1);
        CsCmdRefer[size_t(which)] = button(QStringLiteral("CsCmdRefer_") + U(name), "参照(&R)");
        row->addWidget(CsCmdRefer[size_t(which)]);
        connect(CsCmdRefer[size_t(which)], &QPushButton::clicked, this, [this, which] { CsCmdRefer_Click(which); });
        // editingFinished rather than textChanged, so the folder is looked at once the entry is
        // complete and not at each key.
        connect(edit, &QLineEdit::editingFinished, this, [this, which] { folderChanged(which); });
        pageLayout(0)->addWidget(frame);
    };
    folderFrame(FraVovov, ImVovovTxtPath, 0, "Vovov",
                "旧固定資産のﾊﾟｽ指定(\\Vestrel\\QvVovov_2024のフォルダを指定してください。)");
    folderFrame(FraRoDezava, ImRoDezavaTxtPath, 1, "RoDezava",
                "新QV鑑定評価ｼｽﾃﾑのﾊﾟｽ指定 (\\Vestrel\\RoDezavaのフォルダを指定してください。)");
    folderFrame(FraPelMar, ImPelMarTxtPath, 2, "PelMar",
                "旧鑑定評価ｼｽﾃﾑのﾊﾟｽ指定(\\Pelmar_V1のフォルダを指定してください。)");
    pageLayout(0)->addStretch(1);
    connect(Combo1[1], &QComboBox::activated, this, [this] { Combo1_Click(1); });

    // Step 2: the order, the case list and its buttons.
    auto *orderRow = new QHBoxLayout;
    orderRow->addWidget(new QLabel(U("表示順："), this));
    Combo1[0] = new QComboBox(this);
    Combo1[0]->setObjectName(QStringLiteral("Combo1_0"));
    orderRow->addWidget(Combo1[0], 1);
    Label3 = new QLabel(U("※独自事例のみ表示"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    orderRow->addWidget(Label3);
    pageLayout(1)->addLayout(orderRow);
    connect(Combo1[0], &QComboBox::activated, this, [this] { Combo1_Click(0); });
    SSPanelJAREA = new QLabel(U("事例番号（国土管理番号）がある事例は、ＲＥＡ－ＮＥＴより取得し、【メインメニュー】－【ＪＡＲＥＡ授受】－"
                                "【事例取込】にて取り込んでください。"),
                              this);
    SSPanelJAREA->setObjectName(QStringLiteral("SSPanelJAREA"));
    SSPanelJAREA->setWordWrap(true);
    pageLayout(1)->addWidget(SSPanelJAREA);
    vaSpread1 = new SpreadWidget(this);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    KeepValuesWhole(vaSpread1);
    // Lets eventFilter see the Space key before the grid does.
    vaSpread1->installEventFilter(this);
    // Only the tick column reacts to a click; clicks elsewhere in a row leave its tick alone.
    connect(vaSpread1, &SpreadWidget::Click, this, [this](int col, int row) {
        if (col == 1)
            ToggleListTick(row);
    });
    pageLayout(1)->addWidget(vaSpread1, 1);
    auto *listButtons = new QHBoxLayout;
    const char *captions[4] = {"全ON", "全OFF", "採用ON", "選択の反転"};
    for (int i = 0; i < 4; ++i) {
        CSCmdBtn1[size_t(i)] = button(QStringLiteral("CSCmdBtn1_%1").arg(i), captions[i]);
        connect(CSCmdBtn1[size_t(i)], &QPushButton::clicked, this, [this, i] { CSCmdBtn1_Click(i); });
        listButtons->addWidget(CSCmdBtn1[size_t(i)]);
    }
    listButtons->addStretch(1);
    cmdLoadList = button(QStringLiteral("cmdLoadList"), "全表示");
    cmdSelect = button(QStringLiteral("cmdSelect"), "抽出...");
    listButtons->addWidget(cmdLoadList);
    listButtons->addWidget(cmdSelect);
    connect(cmdLoadList, &QPushButton::clicked, this, &SI_WizCRD::cmdLoadList_Click);
    connect(cmdSelect, &QPushButton::clicked, this, &SI_WizCRD::cmdSelect_Click);
    pageLayout(1)->addLayout(listButtons);
    // The 印 column stands in the frozen part of the list, so both surfaces take the Shift release.
    m_range = new RowRangeTick({vaSpread1->viewport(), vaSpread1->frozenView()->viewport()},
                               {[this] { return list().MaxRows(); },
                                [this](int r) { return list().RowHidden(r) || IsListRowTicked(list(), r); },
                                [this](int r) { list().SetText(1, r, QStringLiteral("1")); },
                                {}});
    // Supplies the row left and the row entered for ListShiftRelease. In the test given to m_range
    // above, a hidden row answers as ticked, so that the range does not treat it as a row still to
    // be ticked.
    connect(&list(), &GridModel::LeaveCell, this,
            [this](int, int row, int, int newRow, bool *) { m_range->RowChanged(row, newRow); });

    // Step 3.
    Check1_0 = new QCheckBox(U("事例地の図面を含める"), this);
    Check1_0->setObjectName(QStringLiteral("Check1_0"));
    pageLayout(2)->addWidget(Check1_0);
    pageLayout(2)->addWidget(new QLabel(U("情報の収集が完了しました。『開始』ﾎﾞﾀﾝを押すと処理を開始します。"), this));
    pageLayout(2)->addStretch(1);

    // At 15 twips to the pixel, 12540 / 15 = 836, and 9500 / 15 = 633.3 is cut to 633.
    resize(836, 633); // 12540 by 9500 twips
    CenterFormOnScreen(this);
    // Comes after the centring, so that a kept position has the last word.
    RestoreFormPosition(this);
}

SI_WizCRD::~SI_WizCRD() = default;

GridModel &SI_WizCRD::list() const {
    return *vaSpread1->grid();
}

long SI_WizCRD::chosenFile() const {
    // The prompt line (index 0) and an empty box (-1) both give 0, meaning no file. Other lines
    // carry their number as item data.
    return Combo1[1]->currentIndex() <= 0 ? 0 : long(Combo1[1]->currentData().toLongLong());
}

HandOverFolders SI_WizCRD::enteredFolders() const {
    return {ImVovovTxtPath->text(), ImRoDezavaTxtPath->text(), ImPelMarTxtPath->text()};
}

void SI_WizCRD::Disp(const QString &kindText, int process) {
    Open(kindText, process);
    // Open leaves m_kind empty for a kind text it does not know, and then no dialog appears.
    if (m_kind)
        exec();
}

void SI_WizCRD::Open(const QString &kindText, int process) {
    // Everything below depends on the kind, so an unknown one returns before any shared state,
    // such as the batch mode, is touched.
    m_kind = HandOverKindOf(kindText);
    if (!m_kind)
        return;
    m_kindText = kindText;
    workFile().gvBatchMode = 1;
    const HandOverFolders f = LoadHandOverFolders();
    // The folders must be in their fields before folderChanged and SSOption1_Click run, because
    // both read the fields and not the stored settings.
    ImVovovTxtPath->setText(f.vovov);
    ImRoDezavaTxtPath->setText(f.rodezava);
    ImPelMarTxtPath->setText(f.pelmar);

    Jirei_ListLayout(list(), kindText);
    Combo1[0]->clear();
    Combo1[0]->addItems(HandOverSortOrders(kindText));
    const QString saved = SortOrderName_ForKind(ReadIni(U("事例表示順"), kindText), kindText);
    const int at = saved.isEmpty() ? -1 : Combo1[0]->findText(saved);
    // A saved order that is still in the list wins. Without a match 造成 starts with no order chosen
    // (-1), and the other kinds start with the first entry.
    Combo1[0]->setCurrentIndex(at >= 0 ? at : kindText == u"造成" ? -1 : 0);
    lblTitle->setText(U(m_kind->title) + kWizardTitle);
    setWindowTitle(lblTitle->text());
    Check1_0->setVisible(m_kind->drawingOption);
    // Any stored value but "0" ticks the box, an empty one included, so drawings are taken along
    // unless the user turned them off.
    Check1_0->setChecked(ReadIni(U("位置図も含む"), kindText) != u"0");
    // 間接法 has no transfer with this system; folderChanged keeps processes 2 and 3 disabled for the
    // same kind.
    FraRoDezava->setVisible(kindText != u"間接法");

    // -1 stands for no particular field: all buttons from process 2 up are enabled or disabled,
    // and no file list is loaded yet.
    folderChanged(-1);
    const int start = HandOverStartProcess(process);
    SSOption1[size_t(start)]->setChecked(true);
    // setChecked does not emit clicked, so the handler that sets m_process and the file list is
    // called directly.
    SSOption1_Click(start);
    ShowWizardStep(0);
}

void SI_WizCRD::clearList() {
    list().SetMaxRows(0);
}

void SI_WizCRD::WizCRD_SetPaths() {
    if (!m_kind)
        return;
    // The paths are replaced as a whole from what the fields show now. Callers therefore run this
    // before stageSource, and again whenever a choice may have changed since.
    m_paths = HandOverSetPaths(*m_kind, m_process, chosenFile(), enteredFolders());
    lblFullPath->setText(m_paths.sourceFolder.isEmpty() ? QString() : m_paths.sourceDb());
}

void SI_WizCRD::SSOption1_Click(int process) {
    // The order counts: m_process is set and the file box emptied before the paths are derived.
    // Otherwise the file number picked for the previous process would be combined with the new
    // one.
    m_process = process;
    clearList();
    Combo1[1]->clear();
    WizCRD_SetPaths();
    // Processes 0 and 1 need no choice of a source file, so the box is hidden and stays empty for
    // them.
    const bool withFile = process >= 2;
    picFile->setVisible(withFile);
    if (withFile)
        LoadSourceFileList();
    // The hint about own cases and the notice on numbered ones appear together, and for 取引宅地
    // alone.
    const bool note = HandOverOwnCasesOnly(process) && m_kindText == u"取引宅地";
    Label3->setVisible(note);
    SSPanelJAREA->setVisible(note);
}

void SI_WizCRD::folderChanged(int which) {
    const HandOverFolders f = enteredFolders();
    // Starts at 2, as the first two processes do not depend on these folders and stay enabled.
    for (int p = 2; p < kHandOverProcesses; ++p) {
        // Maps a process to the folder field it reads: 7 to field 0, 2 and 3 to field 1, 4 and 5
        // to field 2. Process 6 gives -1, so it is looked at just in the call with which = -1.
        // With which = 1, for example, processes 2 and 3 are examined and the others skipped.
        const int field = p == 7 ? 0 : p <= 3 ? 1 : p <= 5 ? 2 : -1;
        if (which >= 0 && field != which)
            continue;
        const bool on = HandOverProcessAvailable(p, f) && !(m_kindText == u"間接法" && (p == 2 || p == 3));
        SSOption1[size_t(p)]->setEnabled(on);
        // The chosen process whose folder changed and still serves: its file list again.
        if (which >= 0 && on && p == m_process)
            SSOption1_Click(p);
    }
}

void SI_WizCRD::LoadSourceFileList() {
    QComboBox *files = Combo1[1];
    files->clear();
    files->addItem(U("（ファイルを選択してください）"), 0);
    // From here on each failure returns with the prompt line alone in the box, which chosenFile
    // reports as 0.
    files->setCurrentIndex(0);
    const std::optional<HandOverCatalogue> catalogue = HandOverCatalogueOf(m_process, enteredFolders());
    if (!catalogue)
        return;
    if (!FileExists(catalogue->path)) {
        MsgBox(U("ファイルが見つかりません。\n[") + catalogue->path + U("]"), vbExclamation);
        return;
    }
    // The catalogue is read completely before the first entry is added, so an error during the
    // read leaves no half-filled list.
    try {
        for (const WorkFileEntry &e : ReadHandOverCatalogue(*catalogue))
            files->addItem(e.label, qlonglong(e.number));
    } catch (const DbError &e) {
        MsgBox(U("ファイルを読み込めませんでした。\n[") + catalogue->path + U("]\n") + e.description, vbExclamation);
    }
}

void SI_WizCRD::Combo1_Click(int index) {
    if (index == 1) {
        if (Combo1[1]->currentIndex() > 0) {
            // The listed cases come from the file chosen before. An empty list also makes
            // enteringStep load the new one.
            clearList();
            WizCRD_SetPaths();
        }
    } else {
        WizCRD_SortList();
    }
    vaSpread1->setFocus();
}

bool SI_WizCRD::stageSource() {
    // The folder is made on first use and then shared by later stagings. QTemporaryDir deletes it
    // with its contents when m_staging is destroyed.
    if (!m_staging)
        m_staging = std::make_unique<QTemporaryDir>();
    if (HandOverStageSource(*m_kind, m_paths, m_staging->path()))
        return true;
    MsgBox(U("読込元のファイルを読み込めませんでした。\n[") + m_paths.sourceFolder + m_paths.sourceFile + U("]"),
           vbExclamation);
    return false;
}

namespace {

// The tick column as check boxes: the case lists fill it with "0" and "1".
void showTicks(GridModel &g) {
    // An empty list has no row 1 for the block to start at.
    if (g.MaxRows() < 1)
        return;
    g.SetCellType(GridBlock(1, 1, 1, g.MaxRows()), kCellTypeCheckBox);
    g.SetTypeCheckCenter(GridBlock(1, 1, 1, g.MaxRows()), true);
}

} // namespace

void SI_WizCRD::cmdLoadList_Click() {
    // Derive the paths, then empty the list, then stage: when the source is missing or cannot be
    // staged, the old rows are already gone and cannot be mistaken for those of the new source.
    WizCRD_SetPaths();
    clearList();
    if (m_paths.sourceFolder.isEmpty() || !stageSource())
        return;
    // This system's own files get the stored text fix; another system's files are only read.
    if (m_paths.stagedDb.isEmpty() && FolderExists(m_paths.sourceFolder))
        FixCoverageWordInFolder(m_paths.sourceFolder, 0);
    // The last argument limits the search to own cases for the processes that call for it. The
    // sort comes after the ticks are formatted and ends with hideNumbered.
    Jirei_SearchForWizard(list(), m_kindText, m_paths.sourceDb(), QString(), HandOverOwnCasesOnly(m_process));
    showTicks(list());
    WizCRD_SortList();
}

void SI_WizCRD::hideNumbered() {
    // Called at the end of each sort, so it works on the final row order. For processes that take
    // every case the rows stay as they are.
    if (HandOverOwnCasesOnly(m_process))
        HoseiGrid_SelectFilled(list(), m_kindText);
}

void SI_WizCRD::WizCRD_SortList() {
    // isHidden is true only for a widget hidden explicitly. A combo box on a page that is not on
    // screen yet still counts as shown, so a list loaded while entering the step is sorted too.
    if (Combo1[0]->isHidden() || list().MaxRows() < 1)
        return;
    // Override cursors are stacked in Qt, so this call needs the matching restore below.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    HandOverSortList(list(), m_kindText, Combo1[0]->currentText());
    hideNumbered();
    QApplication::restoreOverrideCursor();
    vaSpread1->setFocus();
}

void SI_WizCRD::cmdSelect_Click() {
    WizCRD_SetPaths();
    if (m_paths.sourceFolder.isEmpty() || !stageSource())
        return;
    // The extraction screen works on the application-wide store mode and case database. Both are
    // kept here, turned to the source while the screen is open and put back at the end.
    const int oldMode = folders().giJireiStoreMode;
    const QString oldDb = caseTables().gszJireiDbPath;
    folders().giJireiStoreMode = sourceStoreMode(m_process);
    caseTables().gszJireiDbPath = m_paths.sourceDb();
    {
        // The block ends the screen's life before its find dialog is released and the shared
        // settings are restored.
        KAN_JireiSearch search(this);
        if (search.Disp(this, m_kindText, m_paths.sourceDb(), true)) {
            if (search.SeachMode() == 0) {
                // Showing all cases is the ordinary load, so it runs in the mode that was set
                // before the screen opened.
                folders().giJireiStoreMode = oldMode;
                cmdLoadList_Click();
            } else if (search.SeachMode() == 1) {
                // Takes the rows found on the extraction screen's active sheet, which must happen
                // while `search` still exists.
                Jirei_SearchByKind(list(), search.vaSpread2(search.SpdIndex()), m_kindText);
                showTicks(list());
                WizCRD_SortList();
            } else {
                Jirei_ListLayout(list(), m_kindText);
            }
        }
    }
    // The find dialog goes with the extraction screen: later searches start without its text.
    ReleaseJireiFind();
    folders().giJireiStoreMode = oldMode;
    caseTables().gszJireiDbPath = oldDb;
}

void SI_WizCRD::CSCmdBtn1_Click(int index) {
    if (index == 0)
        Grid_CheckColumn(list(), 1, 1);
    else if (index == 1)
        Grid_CheckColumn(list(), 2, 1);
    else if (index == 3)
        Grid_CheckColumn(list(), 3, 1);
}

void SI_WizCRD::ListShiftRelease() {
    m_range->Release(Qt::ShiftModifier);
}

void SI_WizCRD::CsCmdRefer_Click(int which) {
    QLineEdit *edit = which == 0 ? ImVovovTxtPath : which == 1 ? ImRoDezavaTxtPath : ImPelMarTxtPath;
    BrowseIntoBox(this, edit);
    // The chosen folder stays even when it belongs to another system.
    const QString upper = edit->text().toUpper();
    if (which == 0 && !upper.contains(U("ZIRUVID")))
        MsgBox(U("旧システムの\\Vestrel\\QvVovovのフォルダを指定してください。"), vbExclamation);
    else if (which == 1 && upper.contains(U("PELMAR")))
        MsgBox(U("新システムの\\Vestrel\\RoDezavaのフォルダを指定してください。"), vbExclamation);
    else if (which == 2 && upper.contains(U("RODEZAVA")))
        MsgBox(U("旧システムの\\PELMAR_V1のフォルダを指定してください。"), vbExclamation);
    else
        folderChanged(which);
}

bool SI_WizCRD::sourceChosenExists() const {
    // The empty test is needed as well: an empty folder means that nothing was chosen, which is
    // not a question for the disk.
    return !m_paths.sourceFolder.isEmpty() && FolderExists(m_paths.sourceFolder);
}

bool SI_WizCRD::leavingStep(int step) {
    // Processes 0 and 1 need no source picked by the user and may pass. For the others the paths
    // are derived again, since a folder or file may have been changed after the last time.
    if (step != 0 || m_process < 2)
        return true;
    WizCRD_SetPaths();
    return sourceChosenExists() || fail("読込元が指定されていないか、正しくありません。");
}

void SI_WizCRD::enteringStep(int step) {
    // A filled list is kept with its ticks when the user returns to the step. Choosing a process
    // or a file empties it, which brings about the reload here.
    if (step == 1 && list().MaxRows() == 0)
        cmdLoadList_Click();
}

bool SI_WizCRD::CheckWizardStep(int step) {
    if (step == 0) {
        // Refreshed first, so the checks judge the current fields and not paths from an earlier
        // choice.
        WizCRD_SetPaths();
        if (m_process < 0)
            return fail("処理が選択されていません。");
        if (!sourceChosenExists())
            return fail("読込元が指定されていないか、正しくありません。");
        // The card store is made on its first transfer.
        if (m_process == 1 && !m_paths.targetFolder.isEmpty())
            MakeFolderTree(m_paths.targetFolder);
        if (m_paths.targetFolder.isEmpty() || !FolderExists(m_paths.targetFolder))
            return fail("コピー先が指定されていないか、正しくありません。");
        // The plain comparison settles equal texts; SameFolder is asked when the two paths are
        // spelled differently. A copy onto itself would read and write the same cases.
        if (m_paths.sourceFolder == m_paths.targetFolder || SameFolder(m_paths.sourceFolder, m_paths.targetFolder))
            return fail("コピー先とコピー元が同じです。");
    } else if (step == 1) {
        if (TickedRows(list()).empty())
            return fail("事例が選択されていません。");
    }
    return true;
}

QString SI_WizCRD::completionText() const {
    QString text = U("完了しました。");
    if (m_kindText == u"取引宅地")
        text += U("\n\n価格年が価格時点と異なる場合は、[呼出]－事例一覧で[時点修正変換]を行ってください！");
    return text;
}

void SI_WizCRD::MAP_SAVE(const QString &kanri1, double kanri2) {
    // What could not be taken along is collected over the whole run and named in the closing
    // message of REST_START.
    try {
        m_drawingsLeftBehind << HandOverMapSave(*m_kind, CaseKey{kanri1, kanri2}, m_paths);
    } catch (const DbError &e) {
        // A drawing that cannot be carried does not stop the copy of the cases.
        ImText2_1->setText(e.description);
    }
}

void SI_WizCRD::REST_START() {
    GridModel &g = list();
    const int ticked = int(TickedRows(g).size());
    if (ticked == 0)
        return;
    CSMeter1->setRange(0, ticked);
    CSMeter1->setValue(0);
    // The pages are locked during the run, so the list, the folders and the options cannot change
    // under the loop.
    for (QWidget *page : PanWiz)
        page->setEnabled(false);
    // The destructor undoes the lock, the status text and the batch mode on each way out,
    // including the early returns for a failed staging and for Cancel.
    struct Restore {
        SI_WizCRD *w;
        ~Restore() {
            workFile().gvBatchMode = 0;
            w->ImText2_1->clear();
            for (QWidget *page : w->PanWiz)
                page->setEnabled(true);
        }
    } restore{this};
    // Set again although Open did so, because Restore puts it to 0 after each run and a second run
    // may follow in the same dialog.
    workFile().gvBatchMode = 1;
    appContext().giMsg1Answer = 0;
    appContext().gszMsg1Text.clear();
    if (!stageSource())
        return;

    // Both sessions are references to objects that outlive this method. That is why their answers
    // are reset here and their keys and card are cleared at the end.
    CaseCardSession &load = HandOverLoadSession(*m_kind, m_process);
    CaseCardSession &save = HandOverSaveSession(*m_kind);
    // An overwrite answer given in an earlier run must not decide this one.
    save.overwriteAnswer = 0;
    // The question's text travels through the application context. The lambda captures nothing, so
    // it can stay in the session after the wizard is gone.
    save.askOverwrite = [](const QString &text) {
        appContext().gszMsg1Text = text;
        return AskOverwrite();
    };
    const bool t01 = m_kindText == u"取引宅地";
    int split = 0;
    if (t01) {
        // For 取引宅地, process 6 has its work folder upgraded and the address is not asked about. The
        // other processes ask: Yes keeps location and lot number as they are (split 0), No splits
        // them (split 1), Cancel ends the run before any case is copied.
        if (m_process == 6) {
            UpgradeWorkFolder(nullptr, chosenFile());
        } else {
            const int answer = MsgBox(U("所在及び地番はそのまま取り込みます。\n分割する場合（小字は地番に含む）は[いいえ]を押して下さい。"),
                                      vbYesNoCancel | vbQuestion);
            if (answer == vbCancel) {
                requestStop();
                return;
            }
            split = answer == vbNo ? 1 : 0;
        }
    }
    // Kinds with drawingsAlways ignore the check box; kinds with neither flag ignore it too,
    // whatever its state.
    const bool drawings = m_kind->drawingsAlways || (m_kind->drawingOption && Check1_0->isChecked());
    const QString verb = HandOverVerb(m_process);
    CardBatchRun keepOpen;
    // Counts stored cases, while the bar counts rows dealt with. With three ticked rows, one
    // missing in the source and one whose save does not return Saved, count is 1, the bar stands
    // at 2 of 3 and one tick remains.
    int count = 0;
    QStringList missing;
    m_drawingsLeftBehind.clear();
    for (int r = 1; r <= g.MaxRows(); ++r) {
        // Asked before a row is begun, so a break leaves no case half copied and the rows not
        // reached keep their ticks.
        if (AskBreak())
            break;
        if (!IsListRowTicked(g, r))
            continue;
        // Columns 2 and 3 hold the two parts of the case key, and it is used unchanged for source
        // and target.
        const CaseKey key{g.GetText(2, r), Val(g.GetText(3, r))};
        ImText2_1->setText(U("ただ今、「") + key.kanri1 + U("－") + CStr(key.kanri2) + U("」") + verb + U("中・・・"));
        try {
            // A key the source does not hold would be saved as an empty case: it is left ticked.
            bool found = false;
            WithOpenDatabase(m_paths.sourceDb(), [&](Database &db) { found = CaseExists(db, load.kind(), key); });
            if (!found) {
                missing << key.kanri1 + U("－") + CStr(key.kanri2);
                continue;
            }
            // Key and path have to be set before Load, which is given nothing but the card to
            // fill.
            load.current = key;
            load.mdbPath = m_paths.sourceDb();
            load.Load(load.card);
            // Works on the card in memory between load and save, so the source keeps its undivided
            // address.
            if (split)
                ShozaiBunkatu(load.card, split);
            // Inside the loop on purpose: the target is prepared once a case has really been
            // found, so a run in which all are missing does not touch it.
            HandOverEnsureTarget(*m_kind, m_paths);
            save.current = key;
            save.mdbPath = m_paths.targetDb();
            // The save session writes the card held by the load session; there is no copy of its
            // own in between. Changes to load.card up to this point therefore reach the target.
            if (save.Save(load.card) == CaseSaveResult::Saved)
                ++count;
            if (drawings)
                MAP_SAVE(key.kanri1, key.kanri2);
        } catch (const DbError &e) {
            MsgBox(key.kanri1 + U("－") + CStr(key.kanri2) + U(" を") + verb + U("できませんでした。\n") + e.description,
                   vbCritical);
            // A database error ends the run, as the next case would meet the same files. The
            // request also suppresses the completion message; cases stored before stay in the
            // target and are unticked.
            requestStop();
            break;
        }
        // Reached by each row that raised no error, whether or not the save stored it. The
        // `continue` for a missing case skips this line.
        g.SetText(1, r, QStringLiteral("0"));
        CSMeter1->setValue(CSMeter1->value() + 1);
    }
    try {
        // Run once after the loop and not per case, also when the loop was broken off, because
        // cases may have been stored by then.
        HandOverFixTarget(*m_kind, m_paths);
    } catch (const DbError &) {
        // The fixes run again at the next upgrade of the folder.
    }
    // A kind may bring its own way to empty a card; otherwise the card clears itself. Without this
    // the last case would stay in the shared session.
    if (load.kind().clear)
        load.kind().clear(load.card);
    else
        load.card.clear();
    load.current = {};
    save.current = {};
    if (!missing.isEmpty())
        MsgBox(U("次の事例は読込元に見つからないため") + verb + U("しませんでした。\n") + missing.join(u'\n'),
               vbExclamation);
    if (!stopRequested())
        MsgBox(CStr(double(count)) + U("件データを") + verb + U("しました。") +
                   DrawingsLeftBehindText(m_drawingsLeftBehind, verb),
               vbInformation);
}

void SI_WizCRD::saveSettings() {
    // Without a kind, Open never filled the fields, and saving would replace the stored folders
    // with empty ones.
    if (!m_kind)
        return;
    WriteIni(U("事例表示順"), m_kindText, QString(), Combo1[0]->currentText());
    SaveHandOverFolders(enteredFolders());
    WriteIni(U("位置図も含む"), m_kindText, QString(), Check1_0->isChecked() ? U("1") : U("0"));
}

void SI_WizCRD::ToggleListTick(int row) {
    // Turns away the header row, a row number beyond the list and hidden rows. Both the mouse
    // click and the Space key come through here.
    if (row < 1 || row > list().MaxRows() || list().RowHidden(row))
        return;
    list().SetText(1, row, IsListRowTicked(list(), row) ? QStringLiteral("0") : QStringLiteral("1"));
}

bool SI_WizCRD::eventFilter(QObject *watched, QEvent *event) {
    if (watched == vaSpread1 && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space &&
        static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier) {
        ToggleListTick(list().ActiveRow());
        // The key is used up here; passed on, the grid could act on Space as well and undo the
        // toggle.
        return true;
    }
    return WizardFrame::eventFilter(watched, event);
}

void SI_WizCRD::closing() {
    // Written on closing however the wizard ends, so the folders and the order are remembered even
    // when nothing was copied.
    saveSettings();
    workFile().gvBatchMode = 0;
    SaveFormPosition(this);
}

} // namespace doza
