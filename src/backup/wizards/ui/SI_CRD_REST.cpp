/*
 * Copies ticked official or benchmark point cards from the database of another work file into the
 * open one, in a three-step wizard. Open fixes the point kind from the caller and fills the file
 * box; choosing a file empties the list, and DISP_DATA finds that file's database, lists its
 * points and puts its path into Label1_0, where sourcePath reads it back. REST_START rebuilds the
 * key of each ticked point from the grid cells, loads the point through the shared pointMasterCard
 * and saves it with the card turned to the target database. m_loaded tells whether the list was
 * read since the source last changed.
 */
#include "backup/wizards/ui/SI_CRD_REST.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "backup/wizards/PointCardSource.h"
#include "cases/calc/JitenPeriod.h"
#include "cases/points/PointCard.h"
#include "common/Context.h"
#include "common/Paths.h"
#include "controls/FormHelpers.h"
#include "controls/RowRangeTick.h"
#include "controls/WindowPos.h"
#include "grid/GridModel.h"
#include "grid/GridTypes.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "shell/AppContext.h"
#include "storage/WorkFolderUpgrade.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("SI_CRD_REST");
constexpr int kPointList = 6;
constexpr int kCols = 8;

// The retry prompt of a failed open: true to try again.
bool askRetry(const DbError &e) {
    // Error 71 is Visual Basic's "Disk not ready" and gets a plain sentence; another number is
    // shown together with its description. Both texts end in the same question, and any answer but
    // OK returns false.
    const QString text = e.number == 71 ? U("ディスクがセットされていません！")
                                        : U("エラー番号") + QString::number(e.number) + U("が発生しました。\n\nエラー内容：") +
                                              e.description + U("\n\n");
    return MsgBox(text + U(" 継続しますか？"), vbOKCancel | vbQuestion, U("オープンエラー")) == vbOK;
}

QString numberCell(double v) {
    return CStr(v); // plain digits: the text read back gives the stored number
}

} // namespace

void RegisterSI_CRD_REST() {
    RegisterFormFactory(kFormName, [] { return new SI_CRD_REST; });
}

SI_CRD_REST::SI_CRD_REST(QWidget *parent)
    : WizardFrame(kFormName, U("別のファイルの読込ウィザード"), U("別のファイル選択行データを読込"),
                  {U("STEP 1 読込元ファイルを選択します。"), U("STEP 2 対象データを選択します。"), U("STEP 3 準備完了！")},
                  parent) {
    // The index ties together the object name, the slot in CSCmdBtn1 and the case in
    // CSCmdBtn1_Click. It must stay below 6, the size of that array.
    auto makeButton = [this](int index, const char *caption) {
        auto *b = new QPushButton(U(caption), this);
        b->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(index));
        // Push buttons in a dialog are auto-default, so Enter pressed in another field could click
        // one of them.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, index] { CSCmdBtn1_Click(index); });
        CSCmdBtn1[size_t(index)] = b;
        return b;
    };

    // Step 1: the work file. The root it is read below is the installation's own, so its field stays hidden.
    txtPath = new QLineEdit(this);
    txtPath->setObjectName(QStringLiteral("txtPath"));
    txtPath->hide();
    Combo1_1 = new QComboBox(this);
    Combo1_1->setObjectName(QStringLiteral("Combo1_1"));
    pageLayout(0)->addWidget(Combo1_1);
    pageLayout(0)->addWidget(makeButton(2, "事例表示"));
    pageLayout(0)->addStretch(1);
    connect(txtPath, &QLineEdit::editingFinished, this, &SI_CRD_REST::txtPath_Change);
    connect(Combo1_1, &QComboBox::activated, this, &SI_CRD_REST::Combo1_Click);

    // Step 2: the listed database and the points.
    auto *where = new QHBoxLayout;
    where->addWidget(new QLabel(U("場所："), this));
    Label1_0 = new QLabel(this);
    Label1_0->setObjectName(QStringLiteral("Label1_0"));
    where->addWidget(Label1_0, 1);
    pageLayout(1)->addLayout(where);
    // The other slots of the array stay null, so the grid has to be reached through kPointList, as
    // list() does.
    auto *grid = vaSpread1[kPointList] = new SpreadWidget(this);
    grid->setObjectName(QStringLiteral("vaSpread1_%1").arg(kPointList));
    grid->viewport()->installEventFilter(this);
    pageLayout(1)->addWidget(grid, 1);
    auto *listButtons = new QHBoxLayout;
    listButtons->addWidget(makeButton(0, "全印 On"));
    listButtons->addWidget(makeButton(1, "全印 Oｆｆ"));
    listButtons->addWidget(makeButton(3, "再表示"));
    listButtons->addStretch(1);
    pageLayout(1)->addLayout(listButtons);

    // Step 3.
    pageLayout(2)->addWidget(new QLabel(U("情報の収集が完了しました。『開始』ﾎﾞﾀﾝを押すと処理を開始します。"), this));
    pageLayout(2)->addStretch(1);

    // Column 1 is the tick, 2 to 5 are the four parts of the point key, 6 to 8 the price date as
    // era, year and month. LOAD_K01 writes them and REST_START reads 2 to 5 back by number, so a
    // moved column must be changed in both.
    GridModel &g = list();
    g.SetMaxCols(kCols);
    g.SetMaxRows(0);
    // Entry 0 is a filler, so that the index is the column number.
    const char *headers[kCols + 1] = {"", "印", "市区町村コード", "公（基）準地番号", "", "", "価格時点", "", ""};
    // Columns without a caption of their own stay blank (the grid would letter them); the point number stands
    // over columns 3 to 5, the price date over 6 to 8.
    g.SetColHeaderDisplay(0);
    for (int c = 1; c <= kCols; ++c)
        g.SetText(c, 0, U(headers[c]));
    g.AddCellSpan(3, 0, 3, 1);
    g.AddCellSpan(6, 0, 3, 1);
    m_range = new RowRangeTick({grid->viewport(), grid->frozenView()->viewport()},
                               {[this] { return list().MaxRows(); },
                                [this](int r) { return Val(list().GetText(1, r)) != 0; },
                                [this](int r) { list().SetText(1, r, QStringLiteral("1")); }, nullptr});
    // Passes on the row left and the row entered, the two ends ListShiftRelease works between.
    connect(&g, &GridModel::LeaveCell, this,
            [this](int, int row, int, int newRow, bool *) { m_range->RowChanged(row, newRow); });

    // At 15 twips to the pixel, 10005 / 15 = 667 and 8160 / 15 = 544.
    resize(667, 544); // 10005 by 8160 twips
    setFixedSize(size());
    CenterFormOnScreen(this);
    RestoreFormPosition(this);
}

SI_CRD_REST::~SI_CRD_REST() = default;

GridModel &SI_CRD_REST::list() const {
    return *vaSpread1[kPointList]->grid();
}

QString SI_CRD_REST::sourcePath() const {
    // The label is more than display: DISP_DATA writes the path here after a successful read, and
    // the step check and the copy both take their source from it. Shortening or decorating its
    // text would change what is copied.
    return Label1_0->text();
}

void SI_CRD_REST::Open() {
    workFile().gvBatchMode = 1;
    m_kind = PointKindOfCaller(gszCallerName());
    vaSpread1[kPointList]->setVisible(!m_kind.isEmpty());
    txtPath->setText(folders().gszRootPath);
    // setText does not raise editingFinished, so the handler is called by hand.
    txtPath_Change();
    ShowWizardStep(0);
}

void SI_CRD_REST::Disp() {
    Open();
    exec();
}

long SI_CRD_REST::chosenFile() const {
    // Index 0 is the prompt line and -1 an empty box. Both give 0, which DISP_DATA takes as no
    // file chosen; the other lines carry their file number as item data.
    return Combo1_1->currentIndex() <= 0 ? 0 : long(Combo1_1->currentData().toLongLong());
}

void SI_CRD_REST::clearList() {
    m_loaded = false;
    list().SetMaxRows(0);
}

void SI_CRD_REST::txtPath_Change() {
    // editingFinished also comes when the field just loses the focus, so an unchanged root returns
    // here and the list keeps its ticks. The count test lets the first call through even for an
    // empty root, since m_lastRoot starts empty too.
    if (txtPath->text() == m_lastRoot && Combo1_1->count() > 0)
        return;
    m_lastRoot = txtPath->text();
    clearList();
    Combo1_1->setFocus();
    KAN_LOAD_FILE();
}

void SI_CRD_REST::KAN_LOAD_FILE() {
    Combo1_1->clear();
    // The prompt line goes in before anything can fail, so the box has an entry on each way out
    // and chosenFile returns 0 until a file is picked.
    Combo1_1->addItem(U("（ファイルを選択してください）"), 0);
    Combo1_1->setCurrentIndex(0);
    std::optional<std::vector<WorkFileEntry>> entries;
    try {
        entries = ListWorkFiles(txtPath->text(), workFile().glFileNo);
    } catch (const DbError &e) {
        // A retry is a fresh call that clears and fills the box itself. The return below then ends
        // this older call, whose entries were never set.
        askRetry(e) ? KAN_LOAD_FILE() : void();
        return;
    }
    // No value and an empty catalogue differ: the first gives the message, the second leaves just
    // the prompt line in the box.
    if (!entries) {
        MsgBox(U("固定資産評価システムのデータが存在しません！\n参照先を確認してください。"), vbExclamation);
        return;
    }
    for (const WorkFileEntry &e : *entries)
        Combo1_1->addItem(e.label, qlonglong(e.number));
}

void SI_CRD_REST::Combo1_Click() {
    // The rows belong to the file chosen before. With m_loaded cleared as well, enteringStep reads
    // the new file.
    clearList();
}

void SI_CRD_REST::DISP_DATA() {
    if (chosenFile() == 0) {
        MsgBox(U("ファイルが選択されていません。"), vbExclamation);
        return;
    }
    // The path depends on the root, the file number and the caller's name. An empty one ends the
    // call without a message.
    const QString path = PointSourcePath(txtPath->text(), chosenFile(), gszCallerName());
    if (path.isEmpty())
        return;
    if (!FileExists(path)) {
        MsgBox(U(m_kind == U("公示地") ? "公示地カードの復元するファイルが存在しません！" : "基準地カードの復元するファイルが存在しません！") +
                   U("\n参照先を確認してください。"),
               vbExclamation);
        return;
    }
    // Repeats until the read succeeds or the user gives up. LOAD_K01 reads all rows before it
    // touches the grid, so a failed try leaves the list alone; giving up leaves Label1_0 and
    // m_loaded as they were.
    for (;;) {
        try {
            LOAD_K01(path);
            break;
        } catch (const DbError &e) {
            if (!askRetry(e))
                return;
        }
    }
    Label1_0->setText(path);
    // Set for a source without points too: LOAD_K01 has already told the user, and entering step 2
    // does not ask the file again.
    m_loaded = true;
}

void SI_CRD_REST::LOAD_K01(const QString &path) {
    const std::vector<PointListRow> rows = ReadPointList(path);
    GridModel &g = list();
    if (rows.empty()) {
        QApplication::beep();
        // Drops the point of the shared card, so that no earlier key stays current beside an empty
        // list.
        pointMasterCard().current = PointKey{};
        g.SetMaxRows(0);
        MsgBox(U("対象データが存在しません！"), vbExclamation);
        return;
    }
    // The row count comes first, because SPREAD_INIT formats rows 1 to MaxRows and does nothing at
    // 0.
    g.SetMaxRows(int(rows.size()));
    SPREAD_INIT();
    for (int r = 1; r <= int(rows.size()); ++r) {
        // Grid rows count from 1 and the vector from 0: row 1 shows rows[0].
        const PointListRow &p = rows[size_t(r - 1)];
        g.SetText(2, r, numberCell(p.key.bangouNo));
        g.SetText(3, r, p.key.bangou);
        g.SetText(4, r, numberCell(p.key.bangou1));
        g.SetText(5, r, numberCell(p.key.bangou2));
        g.SetText(6, r, p.era);
        g.SetText(7, r, numberCell(p.year));
        g.SetText(8, r, numberCell(p.month));
    }
    g.SetActiveCell(1, 1);
}

void SI_CRD_REST::SPREAD_INIT() {
    GridModel &g = list();
    if (g.MaxRows() == 0)
        return;
    vaSpread1[kPointList]->show();
    g.ClearText(GridBlock(1, 1, kCols, g.MaxRows()));
    g.SetCellType(GridBlock(1, 1, 1, g.MaxRows()), kCellTypeCheckBox);
    g.SetTypeCheckCenter(GridBlock(1, 1, 1, g.MaxRows()), true);
    // Static text cannot be edited, so the key that REST_START reads back is the one that was
    // listed.
    g.SetCellType(GridBlock(2, 1, kCols, g.MaxRows()), kCellTypeStaticText);
    // Ticks are the texts "0" and "1". tickedRows and REST_START compare with "1" exactly, so the
    // rows start unticked.
    g.SetText(GridBlock(1, 1, 1, g.MaxRows()), QStringLiteral("0"));
}

int SI_CRD_REST::tickedRows() const {
    int n = 0;
    for (int r = 1; r <= list().MaxRows(); ++r)
        n += list().GetText(1, r) == u"1";
    return n;
}

void SI_CRD_REST::CSCmdBtn1_Click(int index) {
    GridModel &g = list();
    switch (index) {
    case 0:
    case 1:
        // With no rows the block would run from row 1 to row 0.
        if (g.MaxRows() > 0)
            g.SetText(GridBlock(1, 1, 1, g.MaxRows()), index == 0 ? QStringLiteral("1") : QStringLiteral("0"));
        break;
    case 2:
        // Read before the page changes, so that m_loaded is already set when step 2 is entered.
        DISP_DATA();
        ShowWizardStep(1);
        break;
    case 3:
        // A successful read also unticks the rows, as SPREAD_INIT resets column 1.
        DISP_DATA();
        break;
    default:
        break;
    }
}

void SI_CRD_REST::ListShiftRelease() {
    m_range->Release(Qt::ShiftModifier);
}

void SI_CRD_REST::enteringStep(int step) {
    // A list already read is kept, and the ticks with it, when the user goes back and forth
    // between the steps.
    if (step == 1 && !m_loaded)
        DISP_DATA();
}

bool SI_CRD_REST::CheckWizardStep(int step) {
    auto fail = [](const char *text) {
        MsgBox(U(text), vbExclamation);
        return false;
    };
    if (step == 0) {
        if (sourcePath().isEmpty())
            return fail("呼出元ファイルが選択されていません。");
        if (!FileExists(sourcePath()))
            return fail("呼出元ファイルが存在しないか正しくありません。");
        // An existing file can still be the wrong one: if the chosen number is the open work file
        // itself, each point would be read from and written to the same database.
        if (SameFolder(InstallationWorkFolder(txtPath->text(), chosenFile()), WorkFolderPath()))
            return fail("呼出元と読込先が同じ場所が指定されています。");
    } else if (step == 1) {
        if (tickedRows() == 0)
            return fail("データが選択されていません。");
    }
    return true;
}

void SI_CRD_REST::REST_START() {
    GridModel &g = list();
    CSMeter1->setValue(0);
    CSMeter1->show();
    const int ticked = tickedRows();
    if (ticked == 0)
        return;
    // One unit for each ticked row. A point missing in the source does not advance the bar: with 5
    // ticked and 1 missing it ends at 4.
    CSMeter1->setRange(0, ticked);
    // The chosen number's folder of this installation's data folder; one that does not exist is not made.
    const long source = chosenFile();
    // The folder name is the number padded to four digits, so file 12 is looked for as 0012.
    if (FolderExists(AddBackslash(folders().gszDataPath) + VbFormat(double(source), QStringLiteral("0000"))))
        UpgradeWorkFolder(nullptr, source);
    // Message text and answer are shared by the application, so what an earlier run left there is
    // cleared before the loop.
    appContext().gszMsg1Text.clear();
    appContext().giMsg1Answer = 0;

    const QString from = sourcePath();
    const QString target = PointDbPath(m_kind);
    PointCard &card = pointMasterCard();
    QStringList missing;
    for (int r = 1; r <= g.MaxRows(); ++r) {
        // Asked between two points, so a break does not fall between the load and the save of one.
        // Points already copied are unticked; the others keep their ticks for another run.
        if (AskBreak())
            break;
        if (g.GetText(1, r) != u"1")
            continue;
        // numberCell wrote the numbers as plain digits, and Val turns them back into the values of
        // the key.
        const PointKey key{Val(g.GetText(2, r)), g.GetText(3, r), Val(g.GetText(4, r)), Val(g.GetText(5, r))};
        ImText2_1->setText(U("ただ今、「") + key.bangou + U("－") + VbFormat(key.bangou1, QStringLiteral("######")) + U("－") +
                           VbFormat(key.bangou2, QStringLiteral("######")) + U("」読込中・・・"));
        card.current = key;
        card.mdbPath = from;
        // A point the source does not hold (an empty key part there) is not stored: it stays ticked.
        if (!KJN_LoadCard(card, m_kind, true, 0)) {
            missing << PointNumberText(key);
            continue;
        }
        // The same card now points at the open work file. Without this switch the save would go to
        // the database just read.
        card.mdbPath = target;
        KJN_SaveCard(card, m_kind);
        // Unticked after the save, so the ticks that remain mark what was not copied.
        g.SetText(1, r, QStringLiteral("0"));
        CSMeter1->setValue(CSMeter1->value() + 1);
        // repaint draws at once, where update would wait for the event loop that this loop holds
        // up.
        repaint();
    }
    ImText2_1->clear();
    if (!missing.isEmpty())
        MsgBox(U("次のデータは読込元に見つからないため読み込みませんでした。\n") + missing.join(u'\n'), vbExclamation);
    MsgBox(U("終了しました！"), vbInformation);
}

void SI_CRD_REST::closing() {
    workFile().gvBatchMode = 0;
    SaveFormPosition(this);
}

} // namespace doza
