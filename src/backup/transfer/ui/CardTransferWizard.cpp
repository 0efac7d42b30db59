/*
 * Runs the three wizard steps of a card transfer: choosing the sibling folder, storage and data
 * set, ticking cases in a list, and moving the ticked rows. Open finds the kind from the caller
 * name, and that kind decides which grid, columns and card session are used. A change of folder,
 * storage option or data set clears mbListLoaded, so entering the second step loads the list
 * again. MoveTickedCards then takes the rows one by one through TransferCard and MAP_SAVE. Batch
 * mode is on from Open until closing.
 */
#include "backup/transfer/ui/CardTransferWizard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "cases/CaseCardSession.h"
#include "cases/calc/JitenPeriod.h"
#include "cases/drawingbackup/DrawingBackupSet.h"
#include "common/Context.h"
#include "common/Paths.h"
#include "controls/FileDialogs.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/RowRangeTick.h"
#include "controls/WindowPos.h"
#include "grid/GridModel.h"
#include "grid/GridTypes.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/SiblingFolder.h"
#include "shell/AppContext.h"
#include "shell/OverwriteQuestion.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

// Returning false lets a step check show its message and refuse in one statement.
bool fail(const char *text) {
    MsgBox(U(text), vbExclamation);
    return false;
}

} // namespace

CardTransferWizard::CardTransferWizard(const Texts &texts, QWidget *parent)
    : WizardFrame(U(texts.formName), U(texts.title), U(texts.header),
                  {U(texts.step1), U("STEP 2 処理を選択します。"), U("STEP 3 準備完了！")}, parent),
      m_texts(texts) {
    // The index serves as object name, array slot and the value on which CSCmdBtn1_Click branches,
    // so the three must stay in step.
    auto makeButton = [this](int index, const char *caption) {
        auto *b = new QPushButton(U(caption), this);
        b->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(index));
        // In a dialog, Enter in the folder field would otherwise press an auto-default button.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, index] { CSCmdBtn1_Click(index); });
        CSCmdBtn1[size_t(index)] = b;
        return b;
    };

    // Step 1: the sibling folder, the storage option and the data set.
    auto *frame = new QGroupBox(U("【転送先】"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto *inFrame = new QVBoxLayout(frame);
    auto *folderRow = new QHBoxLayout;
    Pelmar_V1_Path = new QLineEdit(frame);
    Pelmar_V1_Path->setObjectName(QStringLiteral("Pelmar_V1_Path"));
    folderRow->addWidget(Pelmar_V1_Path, 1);
    folderRow->addWidget(makeButton(5, "参照"));
    inFrame->addLayout(folderRow);
    inFrame->addWidget(new QLabel(U("\\PELMAR_V1を指定して下さい！"), frame));
    auto *options = new QHBoxLayout;
    const char *captions[3] = {"地価公示", "地価調査", "カード"};
    for (int i = 0; i < 3; ++i) {
        Option1[size_t(i)] = new QRadioButton(U(captions[i]), frame);
        Option1[size_t(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        // clicked is emitted for the user's clicks only, so the setChecked call below selects the
        // first option without starting a load.
        connect(Option1[size_t(i)], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
        options->addWidget(Option1[size_t(i)]);
    }
    options->addStretch(1);
    inFrame->addLayout(options);
    Option1[0]->setChecked(true);
    Combo1_1 = new QComboBox(frame);
    Combo1_1->setObjectName(QStringLiteral("Combo1_1"));
    inFrame->addWidget(Combo1_1);
    Label1_0 = new QLabel(frame);
    Label1_0->setObjectName(QStringLiteral("Label1_0"));
    inFrame->addWidget(Label1_0);
    pageLayout(0)->addWidget(frame);
    pageLayout(0)->addStretch(1);
    // editingFinished also comes when the focus leaves an unedited field, hence the test of the
    // modified flag. The flag is cleared before FolderChanged, whose message box takes the focus
    // and could raise the signal again. Folders set by setText leave the flag off and are checked
    // by their own callers.
    connect(Pelmar_V1_Path, &QLineEdit::editingFinished, this, [this] {
        if (Pelmar_V1_Path->isModified()) {
            Pelmar_V1_Path->setModified(false);
            FolderChanged();
        }
    });
    // activated reports only a choice made by the user, so filling and resetting the box in
    // KAN_LOAD_FILE does not run Combo1_Click.
    connect(Combo1_1, &QComboBox::activated, this, &CardTransferWizard::Combo1_Click);

    // Step 2: the six list grids, of which only the kind's is shown.
    for (int i = 0; i < int(vaSpread1.size()); ++i) {
        auto *grid = vaSpread1[size_t(i)] = new SpreadWidget(this);
        grid->setObjectName(QStringLiteral("vaSpread1_%1").arg(i));
        grid->hide();
        pageLayout(1)->addWidget(grid, 1);
    }
    auto *listButtons = new QHBoxLayout;
    listButtons->addWidget(makeButton(0, "全印 On"));
    listButtons->addWidget(makeButton(1, "全印 Oｆｆ"));
    listButtons->addWidget(makeButton(2, "再表示"));
    listButtons->addStretch(1);
    pageLayout(1)->addLayout(listButtons);

    // Step 3.
    pageLayout(2)->addWidget(new QLabel(U("情報の収集が完了しました。『開始』\nを押すと処理を開始します。"), this));
    pageLayout(2)->addStretch(1);

    resize(667, 544);
    CenterFormOnScreen(this);
    RestoreFormPosition(this);
}

CardTransferWizard::~CardTransferWizard() = default;

GridModel &CardTransferWizard::list() const {
    // Grid 4 belongs to no kind; it keeps the reference valid before Open has found one.
    return *vaSpread1[size_t(m_kind ? m_kind->grid : 4)]->grid();
}

// The option index is cast to the enum, so the order of the captions must match its values 0 to 2.
SiblingStore CardTransferWizard::store() const {
    for (int i = 0; i < 3; ++i)
        if (Option1[size_t(i)]->isChecked())
            return SiblingStore(i);
    return SiblingStore::Kouji;
}

// Index 0 is the prompt entry and -1 an empty box; both give data set 0.
long CardTransferWizard::dataSet() const {
    return Combo1_1->currentIndex() <= 0 ? 0 : long(Combo1_1->currentData().toLongLong());
}

QString CardTransferWizard::sibling() const {
    return Pelmar_V1_Path->text();
}

// Returns false for a caller of no kind, with batch mode already on; Disp then closes the form,
// and closing turns it off.
bool CardTransferWizard::Open() {
    workFile().gvBatchMode = 1;
    for (SpreadWidget *grid : vaSpread1)
        grid->hide();
    // Filled first: closing writes the box back, also for a caller of no kind.
    Pelmar_V1_Path->setText(LoadSiblingFolder());
    m_kind = TransferKindOfCaller(gszCallerName());
    if (!m_kind)
        return false;
    SpreadWidget *grid = vaSpread1[size_t(m_kind->grid)];
    // Both the grid and its frozen part are watched, since each has a viewport of its own. The
    // functions supply the row count, test a tick and set one.
    m_range = new RowRangeTick({grid->viewport(), grid->frozenView()->viewport()},
                               {[this] { return list().MaxRows(); },
                                [this](int r) { return list().GetText(1, r) == u"1"; },
                                [this](int r) { list().SetText(1, r, QStringLiteral("1")); }, nullptr});
    connect(&list(), &GridModel::LeaveCell, this,
            [this](int, int row, int, int newRow, bool *) { m_range->RowChanged(row, newRow); });
    ShowWizardStep(0);
    FolderChanged();
    return true;
}

void CardTransferWizard::Disp() {
    if (!Open()) {
        close();
        return;
    }
    // Open runs FolderChanged, which can show messages and load a list. The form may already be
    // closed by then, and exec would bring it up again.
    if (!closed())
        exec();
}

void CardTransferWizard::Disp(const QVariantList &) {
    Disp();
}

// A cancelled dialog returns an empty text and leaves the folder as it was, with no new check.
// This is what ends the alternation with FolderChanged when no chosen folder holds the program
// file.
void CardTransferWizard::browse() {
    const QString chosen = BrowseFromTyped(this, sibling());
    if (!chosen.isEmpty()) {
        Pelmar_V1_Path->setText(chosen);
        FolderChanged();
    }
}

void CardTransferWizard::FolderChanged() {
    mbListLoaded = false;
    // No folder set reads as the bare separator, as the check of any other folder reads.
    if (!SiblingProgramPresent(sibling(), U(m_texts.programFile))) {
        MsgBox(AddPathSep(sibling()) + U("に鑑定評価システムがインストールされていません！"), vbExclamation);
        browse();
        return;
    }
    // The card store has no catalogue to choose from, so its list can be loaded at once.
    if (store() == SiblingStore::Card) {
        DISP_DATA();
        return;
    }
    SetFocusPair(this, Combo1_1);
    KAN_LOAD_FILE();
}

void CardTransferWizard::KAN_LOAD_FILE() {
    if (store() == SiblingStore::Card) {
        DISP_DATA();
        return;
    }
    // The box is reset before any check. Each early return below therefore leaves only the prompt
    // entry, dataSet gives 0, and the first step cannot be left.
    Combo1_1->clear();
    Combo1_1->addItem(U("（ファイルを選択してください）"), 0);
    Combo1_1->setCurrentIndex(0);
    hideList();
    const bool kouji = store() == SiblingStore::Kouji;
    if (!FolderExists(SiblingDataFolder(sibling(), store()))) {
        MsgBox(U(kouji ? "鑑定評価システムの地価公示のデータが存在しません！" : "鑑定評価システムの地価調査のデータが存在しません！") +
                   U("\n参照先を確認してください。"),
               vbExclamation);
        return;
    }
    // The optional holds a value here because the card store has already returned above.
    const HandOverCatalogue catalogue = *SiblingCatalogue(sibling(), store());
    if (!FileExists(catalogue.path)) {
        MsgBox(U("ファイルが見つかりません。\n[") + catalogue.path + U("]"), vbExclamation);
        return;
    }
    std::vector<WorkFileEntry> entries;
    // The result is assigned, not appended, so a repeated attempt cannot enter data sets twice.
    if (!Retrying([&] { entries = ReadHandOverCatalogue(catalogue); }))
        return;
    // The number kept with the entry is what dataSet returns; 5 leads to the store folder "0005".
    for (const WorkFileEntry &e : entries)
        Combo1_1->addItem(e.label, qlonglong(e.number));
}

// The index is not needed: the button is already checked when clicked arrives, and store reads the
// buttons.
void CardTransferWizard::Option1_Click(int) {
    mbListLoaded = false;
    KAN_LOAD_FILE();
}

// The rows go at once, so ticks made for the former data set cannot count for the new one.
void CardTransferWizard::Combo1_Click() {
    mbListLoaded = false;
    emptyList();
}

void CardTransferWizard::CSCmdBtn1_Click(int index) {
    if (!m_kind)
        return;
    GridModel &g = list();
    switch (index) {
    case 0:
    case 1:
        // An empty grid has no rows 1 to MaxRows, so no block is formed for it.
        if (g.MaxRows() > 0)
            g.SetText(GridBlock(1, 1, 1, g.MaxRows()), index == 0 ? QStringLiteral("1") : QStringLiteral("0"));
        break;
    case 2:
        DISP_DATA();
        break;
    case 5:
        browse();
        break;
    default:
        break;
    }
}

void CardTransferWizard::ListShiftRelease() {
    // m_range is created in Open only once the kind is known.
    if (m_range)
        m_range->Release(Qt::ShiftModifier);
}

// Hides the grid but keeps its rows, unlike emptyList; SPREAD_INIT shows it again once there are
// rows.
void CardTransferWizard::hideList() {
    if (m_kind)
        vaSpread1[size_t(m_kind->grid)]->hide();
}

void CardTransferWizard::emptyList() {
    if (m_kind)
        list().SetMaxRows(0);
}

// Repeats the whole step until it succeeds or the user declines, so a step must be able to start
// afresh. Only DbError is handled; other exceptions pass through. False means the user gave up.
bool CardTransferWizard::Retrying(const std::function<void()> &step) {
    for (;;) {
        try {
            step();
            return true;
        } catch (const DbError &e) {
            QApplication::beep();
            if (!DrawingRetryPrompt(e.number, e.description, true, vbQuestion))
                return false;
        }
    }
}

// False means only that the list was empty and the form has been closed. When the user gives up
// after a database error the result is still true, and the grid keeps its former rows.
bool CardTransferWizard::LoadList(const QString &db) {
    std::vector<TransferListRow> rows;
    if (!Retrying([&] { rows = ReadTransferList(db, *m_kind); }))
        return true;
    GridModel &g = list();
    if (rows.empty()) {
        QApplication::beep();
        CaseCardSession &s = TransferSession(*m_kind);
        // The session outlives this list, so the key and state of an earlier case are cleared.
        s.current = {};
        s.cardState = 0;
        g.SetMaxRows(0);
        MsgBox(U("対象データが存在しません！"), vbExclamation);
        close();
        return false;
    }
    // The row count must be set before SPREAD_INIT, which formats exactly these rows and stops
    // early when there are none. The texts follow, because SPREAD_INIT clears the cells.
    g.SetMaxRows(int(rows.size()));
    SPREAD_INIT();
    // Grid rows count from 1 with the header in row 0, while the vector counts from 0. The cells
    // start at column 4, after the tick and the two key columns.
    for (int r = 1; r <= int(rows.size()); ++r) {
        const TransferListRow &row = rows[size_t(r - 1)];
        g.SetText(2, r, row.key.kanri1);
        g.SetText(3, r, CStr(row.key.kanri2));
        for (int c = 0; c < int(row.cells.size()); ++c)
            g.SetText(4 + c, r, row.cells[c]);
    }
    // Row 0 is the header, so no case starts as the active row.
    g.SetActiveCell(0, 0);
    return true;
}

void CardTransferWizard::SPREAD_INIT() {
    GridModel &g = list();
    // Three fixed columns precede those of the kind: T01 has 6 in all, S01 has 7.
    const int cols = 3 + int(m_kind->columns.size());
    g.SetMaxCols(cols);
    const int rows = g.MaxRows();
    if (rows == 0)
        return;
    vaSpread1[size_t(m_kind->grid)]->show();
    // The suffix columns have no caption: they show none rather than their column letter.
    g.SetColHeaderDisplay(0);
    g.SetText(1, 0, U("印"));
    g.SetText(2, 0, U("管　　理"));
    g.SetText(3, 0, U("番号"));
    g.ClearText(GridBlock(1, 1, cols, rows));
    g.SetCellType(GridBlock(1, 1, 1, rows), kCellTypeCheckBox);
    g.SetTypeCheckCenter(GridBlock(1, 1, 1, rows), true);
    // Each load starts with all rows unticked; the texts "1" and "0" are what the tick tests
    // compare with.
    g.SetText(GridBlock(1, 1, 1, rows), QStringLiteral("0"));
    auto number = [&](int col, double min, double max) {
        g.SetCellType(GridBlock(col, 1, col, rows), kCellTypeNumber);
        g.SetTypeFloatDecimalPlaces(GridBlock(col, 1, col, rows), 0);
        g.SetTypeFloatMin(GridBlock(col, 1, col, rows), min);
        g.SetTypeFloatMax(GridBlock(col, 1, col, rows), max);
    };
    auto text = [&](int col, int length) {
        g.SetCellType(GridBlock(col, 1, col, rows), kCellTypeEdit);
        g.SetTypeMaxEditLen(GridBlock(col, 1, col, rows), length);
    };
    text(2, 40);
    number(3, -99999, 999999);
    for (int i = 0; i < int(m_kind->columns.size()); ++i) {
        const TransferColumn &c = m_kind->columns[size_t(i)];
        g.SetText(4 + i, 0, U(c.title));
        if (c.field)
            text(4 + i, c.length);
        else
            number(4 + i, c.min, c.max);
    }
}

// Adds 1 for each row whose tick cell is exactly "1"; an empty cell counts as unticked.
int CardTransferWizard::tickedRows() const {
    int n = 0;
    for (int r = 1; r <= list().MaxRows(); ++r)
        n += list().GetText(1, r) == u"1";
    return n;
}

// Clears the message and answer of an earlier run, then sizes the meter to the ticked rows. False
// means nothing is ticked.
bool CardTransferWizard::StartRun() {
    appContext().gszMsg1Text.clear();
    appContext().giMsg1Answer = 0;
    CSMeter1->setValue(0);
    CSMeter1->show();
    const int ticked = tickedRows();
    if (ticked == 0)
        return false;
    // Set only with at least one row, because a range of 0 to 0 turns a progress bar into a busy
    // indicator.
    CSMeter1->setRange(0, ticked);
    return true;
}

// Works down the list and unticks each row it has dealt with, so the ticks left after a break or
// an error mark the cases still to do. The returned counts separate the rows handled from the
// cards written.
CardTransferWizard::RowRun CardTransferWizard::MoveTickedCards(const QString &verb, const QString &from,
                                                              const QString &to, bool fromSibling) {
    RowRun run;
    CaseCardSession &s = TransferSession(*m_kind);
    // The session is shared between runs, so the previous overwrite answer is reset before the
    // first card.
    s.overwriteAnswer = 0;
    // The function stays in the session after the run; it captures nothing and so does not depend
    // on this wizard being alive.
    s.askOverwrite = [](const QString &text) {
        appContext().gszMsg1Text = text;
        return AskOverwrite();
    };
    GridModel &g = list();
    for (int r = 1; r <= g.MaxRows(); ++r) {
        if (AskBreak())
            break;
        if (g.GetText(1, r) != u"1")
            continue;
        // The key is rebuilt from the grid texts that LoadList wrote, with the number turned back
        // by Val.
        const CaseKey key{g.GetText(2, r), Val(g.GetText(3, r))};
        ImText2_1->setText(U("ただ今、「") + TransferKeyText(key) + U("」") + verb + U("中・・・"));
        CardMove moved = CardMove::Kept;
        try {
            moved = TransferCard(*m_kind, key, from, to, fromSibling);
            // Drawings follow only a written card, so a case kept in the target also keeps its
            // drawings there. A database error in either part ends the run and leaves the row
            // ticked.
            if (moved == CardMove::Written)
                for (const QString &name : MAP_SAVE(key.kanri1, key.kanri2))
                    run.missingDrawings << TransferKeyText(key) + U("　") + name;
        } catch (const DbError &e) {
            MsgBox(TransferKeyText(key) + U(" を") + verb + U("できませんでした。\n") + e.description, vbCritical);
            requestStop();
            break;
        }
        // The target is the same for every row, so the run ends at once and this row stays ticked.
        if (moved == CardMove::NoTarget) {
            run.targetGone = true;
            break;
        }
        // Reached for written and kept cards alike: a declined overwrite also counts as handled.
        g.SetText(1, r, QStringLiteral("0"));
        ++run.handled;
        if (moved == CardMove::Written)
            ++run.written;
        CSMeter1->setValue(fromSibling ? run.written : run.handled);
        // The current row is already unticked and counted when this answer requests the stop.
        if (s.overwriteAnswer == 3)
            requestStop();
        // Draws at once; update would wait for the event loop, which this loop does not return to
        // between rows.
        repaint();
    }
    return run;
}

QString CardTransferWizard::MissingDrawingsText(const RowRun &run, const QString &verb) {
    return DrawingsLeftBehindText(run.missingDrawings, verb);
}

// Created on first use and then shared by later stagings. The folder and its copies are removed
// when the QTemporaryDir is destroyed.
QString CardTransferWizard::stagingFolder() {
    if (!m_staging)
        m_staging = std::make_unique<QTemporaryDir>();
    return m_staging->path();
}

// Step numbers count from 0, so this is the list page. Going back and forth without changing the
// source keeps the list and its ticks.
void CardTransferWizard::enteringStep(int step) {
    if (step == 1 && !mbListLoaded)
        DISP_DATA();
}

// True lets the wizard leave the step. The folder is tested before the data set, since the data
// sets come from that folder.
bool CardTransferWizard::CheckWizardStep(int step) {
    if (step == 0) {
        if (sibling().trimmed().isEmpty() || !FolderExists(sibling()))
            return fail(m_texts.folderMissing);
        // The card store has one database per kind and no data sets.
        if (store() != SiblingStore::Card && Combo1_1->currentIndex() <= 0)
            return fail(m_texts.dataSetMissing);
    } else if (step == 1) {
        // The kind is tested first, as tickedRows would otherwise count in the fallback grid.
        if (!m_kind || tickedRows() == 0)
            return fail("データが選択されていません。");
    }
    return true;
}

// Ends the batch mode begun in Open. The folder is stored as it stands in the box, whether or not
// it passed a check.
void CardTransferWizard::closing() {
    SaveSiblingFolder(sibling());
    workFile().gvBatchMode = 0;
    SaveFormPosition(this);
}

} // namespace doza
