/*
 * Runs a two-page import whose file-specific work is supplied from outside as three functions for
 * each mode. InitImportScreen picks the mode and has its grid laid out, CmdNext_Click checks the
 * path and has the file read into the grid, and CmdOk_Click has the ticked rows stored. The steps
 * sit in one table shared by all forms of the program, so they must be installed before a form is
 * set up. The path last read is remembered, so moving between the pages does not lose the ticks.
 * The grid styling functions also serve other screens, such as the export screen.
 */
#include "handover/prefecture/ui/SI_IMP_XLS.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

#include "common/IniFiles.h"
#include "common/Paths.h"
#include "controls/FormHelpers.h"
#include "grid/ColumnLayout.h"
#include "grid/GridTypes.h"
#include "grid/ui/SpreadWidget.h"
#include "handover/othersystems/ui/ImportFrame.h"
#include "handover/set/HandoverRuns.h"
#include "lots/RegisterChecks.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("SI_IMP_XLS");
constexpr int kTickCol = 1;
constexpr long kOddRowColour = VbRgb(245, 245, 235);
constexpr long kWhiteColour = VbRgb(255, 255, 255);

// A static inside the function is built at its first use, so steps can be installed at any moment
// of start-up. Entries not yet installed hold empty functions, which callers test before calling.
std::array<PrefImportMode, kPrefImportModes> &modeSteps() {
    static std::array<PrefImportMode, kPrefImportModes> steps;
    return steps;
}

// Guards every index into the step table and the caption arrays.
bool validMode(int mode) {
    return mode >= 0 && mode < kPrefImportModes;
}

} // namespace

PrefImportMode SetPrefImportMode(int mode, PrefImportMode steps) {
    if (!validMode(mode))
        return {};
    // The swap leaves the old steps in the parameter, which is then returned; a caller can put
    // them back with a second call. An invalid mode gets empty steps and leaves the table alone.
    std::swap(modeSteps()[size_t(mode)], steps);
    return steps;
}

QString PrefImportCaption(int mode) {
    // Needs one entry for each mode: validMode admits every index below kPrefImportModes, so
    // raising that number without adding a text here would read past the array. The same goes for
    // the instruction lines.
    static const char *const captions[] = {"鑑定評価価格一覧表取込", "標準宅地の時点修正率一覧表取込", "評価員txt取込",
                                           "文章登録txt取込",        "収益価格txt取込",                "標準宅地txt取込"};
    return validMode(mode) ? U(captions[mode]) : QString();
}

QString PrefImportInstruction(int mode) {
    static const char *const lines[] = {
        "取込を行う鑑定評価価格一覧表（Excelファイル）を指定してください。",
        "取込を行う標準宅地の時点修正率一覧表（Excelファイル）を指定してください。",
        "取込を行う 評価員.txt を指定してください。",
        "取込を行う 文章登録.txt を指定してください。",
        "取込を行う 収益価格.txt を指定してください。",
        "取込を行う 標準宅地.txt を指定してください。"};
    return validMode(mode) ? U(lines[mode]) : QString();
}

int PrefImportFileFilter(int mode) {
    return mode > 1 ? 4 : 3;
}

// Resets the grid to titles only. An empty column list gives a grid of just the tick column, since
// the loop from 2 to MaxCols then does not run.
void SetUpPrefImportGrid(GridModel &grid, const std::vector<std::pair<QString, double>> &columns) {
    const GridRedrawOff hold(&grid);
    grid.SetMaxRows(0);
    // One more than the list because of the tick: 12 columns make 13, and grid column 13 takes
    // columns[11].
    grid.SetMaxCols(int(columns.size()) + 1);
    grid.SetText(kTickCol, 0, U("印"));
    grid.SetColWidth(kTickCol, 4);
    const GridBlock tick(kTickCol, kGridAll, kTickCol, kGridAll);
    grid.SetCellType(tick, kCellTypeCheckBox);
    grid.SetTypeCheckCenter(tick, true);
    for (int c = 2; c <= grid.MaxCols(); ++c) {
        grid.SetText(c, 0, columns[size_t(c - 2)].first);
        grid.SetColWidth(c, columns[size_t(c - 2)].second);
        grid.SetCellType(GridBlock(c, kGridAll, c, kGridAll), kCellTypeStaticText);
    }
    // The user changes nothing but the tick, and that through the screen's double click.
    grid.SetLock(GridBlock(kGridAll, kGridAll, kGridAll, kGridAll), true);
    grid.SetForeColor(GridBlock(kGridAll, kGridAll, kGridAll, kGridAll), 0);
    grid.SetRowHeight(0, 20);
}

// Works on the rows present at the call, so it has to follow the filling; row 1 gets the tint, row
// 2 white, and so on. Row 0, the titles, is left out.
void ColourPrefImportRows(GridModel &grid) {
    const GridRedrawOff hold(&grid);
    for (int r = 1; r <= grid.MaxRows(); ++r) {
        const GridBlock row(kGridAll, r, kGridAll, r);
        grid.SetBackColor(row, r % 2 == 1 ? kOddRowColour : kWhiteColour);
        grid.SetRowHeight(r, 10);
    }
}

SI_IMP_XLS::SI_IMP_XLS(QWidget *parent) : PrefGridForm(kFormName, parent) {
    build();
    loaded();
}

SI_IMP_XLS::~SI_IMP_XLS() = default;

// Both pages go into the same layout with the same stretch; ShowWizardPage hides one, and the
// other takes the whole space above the button bar.
void SI_IMP_XLS::build() {
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    auto panel = [this](const QString &name) { return MakePrefPanel(this, name); };

    // Page 0: the source file.
    PanWiz[0] = panel(QStringLiteral("PanWiz_0"));
    auto *file = new QVBoxLayout(PanWiz[0]);
    Label1[7] = new QLabel(PanWiz[0]);
    Label1[7]->setObjectName(QStringLiteral("Label1_7"));
    file->addWidget(Label1[7]);
    auto *pathRow = new QHBoxLayout;
    imTxt0 = new QLineEdit(PanWiz[0]);
    imTxt0->setObjectName(QStringLiteral("imTxt_0"));
    pathRow->addWidget(imTxt0, 1);
    Command1_0 = new QPushButton(U("参照(&R)..."), PanWiz[0]);
    Command1_0->setObjectName(QStringLiteral("Command1_0"));
    Command1_0->setAutoDefault(false);
    connect(Command1_0, &QPushButton::clicked, this, [this] { Command1_Click(); });
    pathRow->addWidget(Command1_0);
    file->addLayout(pathRow);
    auto *notes = new QHBoxLayout;
    SSPanel3[2] = panel(QStringLiteral("SSPanel3_2"));
    notes->addWidget(SSPanel3[2]);
    auto *noteLines = new QVBoxLayout;
    const std::pair<int, const char *> noteTexts[] = {
        {2, "当機能にてエクセルデータを取り込んでも、完全に再現できるものではありません。"},
        {3, "新規に手入力する際の入力支援としてご利用ください。"}};
    // The numbers 2 and 3 become map keys, and SetImportCaptions looks the notes up by them.
    for (const auto &[i, text] : noteTexts) {
        Label2[i] = new QLabel(U(text), PanWiz[0]);
        Label2[i]->setObjectName(QStringLiteral("Label2_%1").arg(i));
        noteLines->addWidget(Label2[i]);
    }
    notes->addLayout(noteLines, 1);
    file->addLayout(notes);
    Frame1 = new QGroupBox(U("時点修正率"), PanWiz[0]);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    file->addWidget(Frame1);
    file->addStretch(1);
    root->addWidget(PanWiz[0], 1);

    // Page 1: the rows read.
    PanWiz[1] = panel(QStringLiteral("PanWiz_1"));
    auto *list = new QVBoxLayout(PanWiz[1]);
    auto *listHead = new QHBoxLayout;
    Label1[0] = new QLabel(U("対象データの選択:"), PanWiz[1]);
    Label1[0]->setObjectName(QStringLiteral("Label1_0"));
    listHead->addWidget(Label1[0], 1);
    CmdCheck = AddPrefCheckButtons(PanWiz[1], listHead, [this](int i) { CmdCheck_Click(i); });
    list->addLayout(listHead);
    Spd = new SpreadWidget(PanWiz[1], &m_grid);
    Spd->setObjectName(QStringLiteral("Spd"));
    list->addWidget(Spd, 1);
    Spd->viewport()->installEventFilter(this);
    connect(Spd, &SpreadWidget::DblClick, this, [this](int col, int row) { Spd_DblClick(col, row); });
    root->addWidget(PanWiz[1], 1);

    // The button bar.
    PanCtl = panel(QStringLiteral("PanCtl"));
    auto *bar = new QHBoxLayout(PanCtl);
    SSPanel3[6] = panel(QStringLiteral("SSPanel3_6"));
    SSPanel3[7] = panel(QStringLiteral("SSPanel3_7"));
    bar->addWidget(SSPanel3[6]);
    bar->addWidget(SSPanel3[7]);
    bar->addStretch(1);
    // Each call appends to the bar, so the order of the four calls below is the order from left to
    // right.
    auto button = [this, bar](const char *caption, const QString &name) {
        auto *b = new QPushButton(U(caption), PanCtl);
        b->setObjectName(name);
        b->setAutoDefault(false);
        bar->addWidget(b);
        return b;
    };
    CmdBack = button("戻る", QStringLiteral("CmdBack"));
    CmdNext = button("次へ", QStringLiteral("CmdNext"));
    CmdOk = button("開始", QStringLiteral("CmdOk"));
    CmdCancel = button("閉じる", QStringLiteral("CmdCancel"));
    connect(CmdBack, &QPushButton::clicked, this, [this] { CmdBack_Click(); });
    connect(CmdNext, &QPushButton::clicked, this, [this] { CmdNext_Click(); });
    connect(CmdOk, &QPushButton::clicked, this, [this] { CmdOk_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { close(); });
    root->addWidget(PanCtl);
}

void SI_IMP_XLS::Disp(int mode) {
    InitImportScreen(mode);
    exec();
}

// An unknown mode falls back to 0, so m_mode is a valid index from here on and later table lookups
// need no check.
void SI_IMP_XLS::InitImportScreen(int mode) {
    m_mode = validMode(mode) ? mode : 0;
    SetImportCaptions();
    // Follows SetImportCaptions, which clears the path box, and needs m_mode, which is part of the
    // ini key.
    LoadHiroTorikomiPath();
    const PrefImportMode &steps = modeSteps()[size_t(m_mode)];
    // A mode without a layout step still gets a usable grid, and any rows of an earlier mode are
    // dropped.
    if (steps.initGrid)
        steps.initGrid(m_grid);
    else
        SetUpPrefImportGrid(m_grid, {});
    // The workbook modes hide it when their grid is laid out.
    Frame1->hide();
}

void SI_IMP_XLS::SetImportCaptions() {
    imTxt0->clear();
    setWindowTitle(PrefImportCaption(m_mode));
    Label1[7]->setText(PrefImportInstruction(m_mode));
    // Modes 0 and 1 read workbooks; the notes and the design panels are shown for them alone.
    const bool workbook = m_mode <= 1;
    for (QLabel *note : {Label2[2], Label2[3]})
        note->setVisible(workbook);
    for (auto &[i, p] : SSPanel3)
        p->setVisible(workbook);
    if (!workbook)
        Frame1->hide();
    ShowWizardPage(0);
    // Forgetting the path makes the first 次へ after a set-up read the file, even if it is the same
    // as before.
    m_lastRead.clear();
}

// Asks isHidden and not isVisible: a child of a window not yet shown is never visible, while
// isHidden tells which page was chosen even before exec.
int SI_IMP_XLS::visiblePage() const {
    for (int p = 0; p < 2; ++p)
        if (!PanWiz[size_t(p)]->isHidden())
            return p;
    return -1;
}

// Hides both pages first, so two are never shown together. A number other than 0 or 1 leaves both
// hidden and both buttons enabled, and visiblePage then gives -1.
void SI_IMP_XLS::ShowWizardPage(int page) {
    PanWiz[0]->hide();
    PanWiz[1]->hide();
    if (page == 0 || page == 1)
        PanWiz[size_t(page)]->show();
    CmdNext->setEnabled(page != 1);
    CmdBack->setEnabled(page != 0);
}

void SI_IMP_XLS::Command1_Click() {
    const QString path = ChooseImportFile(this, PrefImportFileFilter(m_mode));
    // An empty result leaves a path already in the box untouched; the message comes only when
    // there is nothing to fall back on.
    if (!path.isEmpty())
        imTxt0->setText(path);
    else if (imTxt0->text().isEmpty())
        MsgBox(U("ファイル名を指定してください"), vbExclamation);
}

void SI_IMP_XLS::CmdNext_Click() {
    if (visiblePage() < 0)
        return;
    const QString path = imTxt0->text();
    // Trimming serves only the blank test; the path is checked and read exactly as typed.
    if (path.trimmed().isEmpty() || !FileExists(path)) {
        MsgBox(U("選択したファイルは存在しません。指定しなおしてください。"), vbExclamation);
        return;
    }
    CmdNext->setEnabled(false);
    ShowWizardPage(1);
    // Only the path is compared, ignoring case: after reading D:\List.xls, d:\list.xls counts as
    // the same file, and the rows and ticks stay as they are.
    if (!m_lastRead.isEmpty() && path.compare(m_lastRead, Qt::CaseInsensitive) == 0)
        return;
    const PrefImportMode &steps = modeSteps()[size_t(m_mode)];
    try {
        // The reader gets the form itself, through which it reaches the grid and the list of
        // skipped lines.
        if (steps.read)
            steps.read(*this, path);
    } catch (const std::exception &) {
        // The reader has told what it could; a failure ends the step quietly and the next 次へ reads again.
        return;
    }
    // Remembered after the read, so that going back and on again keeps the rows and their ticks.
    m_lastRead = path;
}

// Only the page changes; the grid and the remembered path stay, so 次へ with the same path returns
// to the same ticks.
void SI_IMP_XLS::CmdBack_Click() {
    if (visiblePage() != 1)
        return;
    ShowWizardPage(0);
    CmdNext->setEnabled(true);
}

void SI_IMP_XLS::CmdOk_Click() {
    if (MsgBox(U("取込を開始しますか？"), vbOKCancel | vbQuestion) != vbOK)
        return;
    // ShowWizardPage does not disable the start button, so it can be pressed on the file page too;
    // with no rows read yet, this check ends the run.
    if (TickedRows(m_grid, kTickCol).empty()) {
        MsgBox(U("取込対象が選択されていません。"), vbExclamation);
        return;
    }
    const PrefImportMode &steps = modeSteps()[size_t(m_mode)];
    if (steps.store)
        steps.store(*this);
}

QString SI_IMP_XLS::iniKey() const {
    // Mode 4 gives SI_IMP_XLS4, so each kind of file remembers its own path.
    return kFormName + QString::number(m_mode);
}

void SI_IMP_XLS::LoadHiroTorikomiPath() {
    imTxt0->setText(ReadIni(QStringLiteral("HiroTorikomiPath"), iniKey()));
}

void SI_IMP_XLS::SaveHiroTorikomiPath() {
    WriteIni(QStringLiteral("HiroTorikomiPath"), iniKey(), QString(), imTxt0->text());
}

// Saves whatever the box holds, typed or chosen, under the key of the current mode.
void SI_IMP_XLS::keep() {
    SaveHiroTorikomiPath();
}

void RegisterSI_IMP_XLS() {
    // Done before the factory is registered, so a form made through it finds its steps in the
    // table.
    InstallPrefImportModes();
    RegisterFormFactory(kFormName, [] { return new SI_IMP_XLS; });
}

} // namespace doza
