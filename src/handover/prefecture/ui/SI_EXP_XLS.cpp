/*
 * Lists the lots or rate rows of one municipality in a grid and turns the ticked ones into a
 * request for a writer. Two column tables drive both layout and filling, so a title, its cell kind
 * and its database field stay in one entry. InitExportScreen fixes the mode, lays the grid out,
 * then listRows reads the title page for the municipality, opens the work database and fills the
 * grid through a callback. The municipality found there is kept in the form and goes into every
 * lot key and request later, so listing has to come before any output.
 */
#include "handover/prefecture/ui/SI_EXP_XLS.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <exception>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/ReportingErrors.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "grid/ColumnLayout.h"
#include "grid/GridTypes.h"
#include "grid/ui/SpreadWidget.h"
#include "handover/lottext/StandardLotText.h"
#include "handover/prefecture/PrefWorkDb.h"
#include "handover/prefecture/ui/SI_IMP_XLS.h"
#include "platform/cursor/Hourglass.h"
#include "platform/db/Recordset.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "storage/RateListDb.h"
#include "storage/RegisterDb.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("SI_EXP_XLS");
const QString kFolderSection = QStringLiteral("SaveExcelFolder");
constexpr int kTickCol = 1;
// Rows are counted with 16-bit integers.
constexpr int kMaxListRows = 32767;

// A text cell of a stored text, a text cell of a stored number, a number cell.
enum class Cell { Text, NumberText, Number };
enum Align { Left = 0, Right = 1 };

// One list column: its heading, width, cell kind and alignment, and the recordset field that fills
// it. An entry's place in its table decides its grid column, index + 2, because column 1 is the
// tick.
struct ListColumn {
    const char *title;
    double width;
    Cell cell;
    int align;
    const char16_t *field;
    bool hidden = false;
};

// The first three entries must stay the lot number, 番 and 号, in grid columns 2, 3 and 4, since
// TickedLotKeys reads them back by those numbers.
const ListColumn kLotColumns[] = {
    {"標準地番号", 10, Cell::Text, Left, u"標準宅地番号"}, {"番", 4, Cell::NumberText, Right, u"標準宅地番号１"},
    {"号", 4, Cell::NumberText, Right, u"標準宅地番号２"}, {"整理番号", 8, Cell::Text, Right, u"整理番号"},
    {"用途区分", 10, Cell::Text, Left, u"用途区分"},       {"所在地番", 30, Cell::Text, Left, u"所在地番"},
    {"担当鑑定士", 15, Cell::Text, Left, u"担当鑑定士"},
};

// Starts with the same three key columns as the lot list, so TickedLotKeys serves both layouts.
// The fourth rate and price, indexes 9 and 10, land in grid columns 11 and 12; they are filled
// like the others but hidden, and 備考 follows in column 13.
const ListColumn kRateColumns[] = {
    {"標準地番号", 10, Cell::Text, Left, u"標準宅地番号"},
    {"番", 4, Cell::NumberText, Right, u"標準宅地番号１"},
    {"号", 4, Cell::NumberText, Right, u"標準宅地番号２"},
    {"時点修正率1", 6, Cell::NumberText, Right, u"時点修正率1"},
    {"価格1", 7, Cell::Number, Right, u"価格1"},
    {"時点修正率2", 6, Cell::NumberText, Right, u"時点修正率2"},
    {"価格2", 7, Cell::Number, Right, u"価格2"},
    {"時点修正率3", 6, Cell::NumberText, Right, u"時点修正率3"},
    {"価格3", 7, Cell::Number, Right, u"価格3"},
    {"時点修正率4", 6, Cell::NumberText, Right, u"時点修正率4", true},
    {"価格4", 7, Cell::Number, Right, u"価格4", true},
    {"備考", 20, Cell::Text, Left, u"備考"},
};

// Lays out an empty grid from a column table; N is deduced from the array, so adding an entry
// widens the grid without another change here.
template <size_t N> void setUpListGrid(GridModel &grid, const ListColumn (&columns)[N]) {
    std::vector<std::pair<QString, double>> titles;
    for (const ListColumn &c : columns)
        titles.emplace_back(U(c.title), c.width);
    const GridRedrawOff hold(&grid);
    // Has to come before the loop: it drops the old rows and makes the list columns static text,
    // which would undo the number cells set below.
    SetUpPrefImportGrid(grid, titles);
    for (size_t i = 0; i < N; ++i) {
        const int col = int(i) + 2;
        const GridBlock cells(col, kGridAll, col, kGridAll);
        const ListColumn &c = columns[i];
        // Prices are whole numbers with a thousands separator, within plus or minus 999,999,999.
        // Rates and 番/号 are numbers in the database too, but keep text cells here.
        if (c.cell == Cell::Number) {
            grid.SetCellType(cells, kCellTypeFloat);
            grid.SetTypeFloatDecimalPlaces(cells, 0);
            grid.SetTypeFloatSeparator(cells, true);
            grid.SetTypeFloatMin(cells, -999999999.0);
            grid.SetTypeFloatMax(cells, 999999999.0);
        } else {
            grid.SetTypeMaxEditLen(cells, 255);
        }
        grid.SetTypeHAlign(cells, c.align);
        grid.SetColHidden(col, c.hidden);
    }
    grid.SetLock(GridBlock(kGridAll, kGridAll, kGridAll, kGridAll), true);
}

// Appends one row per record of the query, numbers as numbers (0 for null) and texts as texts.
template <size_t N> void fillListGrid(GridModel &grid, Recordset &rs, const ListColumn (&columns)[N]) {
    const GridRedrawOff hold(&grid);
    // Ends with the records or at row 32767, whichever comes first; records beyond that are not
    // listed. Rows are added after those already there, so the grid must have been laid out, and
    // thereby emptied, before the call.
    for (; !rs.IsEOF() && grid.MaxRows() < kMaxListRows; rs.MoveNext()) {
        const int r = grid.MaxRows() + 1;
        grid.SetMaxRows(r);
        // Every row starts unticked; the user picks the rows to output.
        grid.SetText(kTickCol, r, QStringLiteral("0"));
        for (size_t i = 0; i < N; ++i) {
            const QVariant v = rs.Value(U(columns[i].field));
            // Number and NumberText are converted alike and differ only in the cell type set by
            // the layout. A null 価格1 therefore shows as 0, while a null 備考 goes through Nz_Str.
            grid.SetText(int(i) + 2, r, columns[i].cell == Cell::Text ? Nz_Str(v) : CStr(Nz_Num(v)));
        }
    }
    // Comes last because it colours rows 1 to MaxRows, which must exist by then.
    ColourPrefImportRows(grid);
}

} // namespace

QString PrefExportCaption(int mode) {
    static const char *const captions[] = {"鑑定評価価格一覧表出力", "標準宅地の時点修正率一覧表出力",
                                           "標準宅地txt出力"};
    // A mode outside 0 to 2 gets a general caption instead of indexing past the array.
    return mode >= 0 && mode < 3 ? U(captions[mode]) : U("エクセル出力");
}

QString PrefExportFolderLine(int mode) {
    static const char *const lines[] = {"鑑定評価価格一覧表を出力するフォルダパスを指定します。",
                                        "標準宅地の時点修正率一覧表を出力するフォルダパスを指定します。",
                                        "標準宅地txtを出力するフォルダパスを指定します。"};
    return mode >= 0 && mode < 3 ? U(lines[mode]) : U("出力するフォルダパスを設定します。");
}

SI_EXP_XLS::SI_EXP_XLS(QWidget *parent) : PrefGridForm(kFormName, parent) {
    build();
    loaded();
}

SI_EXP_XLS::~SI_EXP_XLS() = default;

// Builds the page and, below it, the button bar. Widgets are handed to Qt parents, which delete
// them, so the form's pointers own nothing.
void SI_EXP_XLS::build() {
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    PanWiz0 = MakePrefPanel(this, QStringLiteral("PanWiz_0"));
    auto *page = new QVBoxLayout(PanWiz0);
    Label1[7] = new QLabel(PanWiz0);
    Label1[7]->setObjectName(QStringLiteral("Label1_7"));
    QFont bold = Label1[7]->font();
    bold.setBold(true);
    Label1[7]->setFont(bold);
    page->addWidget(Label1[7]);
    auto *folderRow = new QHBoxLayout;
    imTxt0 = new QLineEdit(PanWiz0);
    imTxt0->setObjectName(QStringLiteral("imTxt_0"));
    folderRow->addWidget(imTxt0, 1);
    Command1_0 = new QPushButton(U("参照(&R)..."), PanWiz0);
    Command1_0->setObjectName(QStringLiteral("Command1_0"));
    // Push buttons in a Qt dialog are auto-default, so without this Enter in the folder line could
    // click the browse button.
    Command1_0->setAutoDefault(false);
    connect(Command1_0, &QPushButton::clicked, this, [this] { Command1_Click(); });
    folderRow->addWidget(Command1_0);
    page->addLayout(folderRow);
    auto *checks = new QHBoxLayout;
    CmdCheck = AddPrefCheckButtons(PanWiz0, checks, [this](int i) { CmdCheck_Click(i); });
    checks->addStretch(1);
    page->addLayout(checks);
    // The widget is a view on m_grid: the listing code writes to the model and never to the
    // widget.
    Spd = new SpreadWidget(PanWiz0, &m_grid);
    Spd->setObjectName(QStringLiteral("Spd"));
    page->addWidget(Spd, 1);
    // Mouse events of a scrolling view arrive at its viewport, so the filter is installed there
    // and not on Spd itself.
    Spd->viewport()->installEventFilter(this);
    connect(Spd, &SpreadWidget::DblClick, this, [this](int col, int row) { Spd_DblClick(col, row); });
    root->addWidget(PanWiz0, 1);

    PanCtl = MakePrefPanel(this, QStringLiteral("PanCtl"));
    auto *bar = new QHBoxLayout(PanCtl);
    CmdCancel = new QPushButton(U("閉じる"), PanCtl);
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    CmdOk = new QPushButton(U("開始"), PanCtl);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    for (QPushButton *b : {CmdCancel, CmdOk})
        b->setAutoDefault(false);
    bar->addWidget(CmdCancel);
    bar->addStretch(1);
    bar->addWidget(CmdOk);
    connect(CmdOk, &QPushButton::clicked, this, [this] { CmdOk_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { close(); });
    root->addWidget(PanCtl);
}

void SI_EXP_XLS::Disp(int mode) {
    InitExportScreen(mode);
    exec();
}

// The order matters. The mode is set first because the captions depend on it, and the folder is
// loaded last because SetExportCaptions clears its box. A mode outside 0 to 2 lays out and lists
// nothing.
void SI_EXP_XLS::InitExportScreen(int mode) {
    m_mode = mode;
    SetExportCaptions();
    // The price list and the text output choose from the same register lots; only the writer
    // started by CmdOk_Click differs.
    if (m_mode == 0 || m_mode == 2) {
        InitLotGrid();
        ListRegisterLots();
    } else if (m_mode == 1) {
        InitRateGrid();
        ListRateLots();
    }
    LoadSaveExcelFolder();
}

void SI_EXP_XLS::SetExportCaptions() {
    imTxt0->clear();
    setWindowTitle(PrefExportCaption(m_mode));
    Label1[7]->setText(PrefExportFolderLine(m_mode));
}

void SI_EXP_XLS::InitLotGrid() {
    setUpListGrid(m_grid, kLotColumns);
}

void SI_EXP_XLS::InitRateGrid() {
    setUpListGrid(m_grid, kRateColumns);
}

// The municipality of the title page; false, after its message, when the list stays empty.
bool SI_EXP_XLS::loadMunicipality() {
    const QString titlePath = ResolvePath(LotFilePath(QStringLiteral("SI_01.MDB")));
    if (!FileExists(titlePath)) {
        MsgBox(U("表題入力を行ってから、Excelを取り込んでください。"), vbExclamation);
        return false;
    }
    WithOpenDatabase(titlePath, [this](Database &db) {
        Recordset rs = db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
        // Seek works on the current index, so the index is set first; the record wanted is the one
        // with key 1.
        rs.SetIndex(QStringLiteral("IDX1"));
        rs.Seek(QStringLiteral("="), QVariantList{1.0});
        if (!rs.NoMatch()) {
            // The number is read as a double and rounded to the nearest integer. A null becomes 0,
            // which the check below takes as no municipality entered.
            m_shikuNo = int(std::lround(Nz_Num(rs.Value(U("市区町村コード№")))));
            m_shikuCode = Nz_Str(rs.Value(U("市区町村コード")));
        }
        rs.Close();
    });
    if (m_shikuNo == 0) {
        MsgBox(U("表題入力で市区町村を入力してください。"), vbExclamation);
        return false;
    }
    return true;
}

// The register database has a name of its own for each municipality, so the name is worked out
// from the number only after the title page has been read. The two question marks are bound by
// listRows, number first and code second.
void SI_EXP_XLS::ListRegisterLots() {
    const long fileNo = workFile().glFileNo;
    listRows(
        [](int shikuNo) { return RegisterDbFileName(shikuNo); },
        [fileNo](const QString &p, Database &made) { CreateDb_H(fileNo, p, made, QFileInfo(p).fileName(), false); },
        U("SELECT * FROM 主テーブル WHERE 市区町村№ = ? AND 市区町村 = ? ORDER BY "
          "市区町村№, 整理番号, 標準宅地番号, 標準宅地番号１, 標準宅地番号２"),
        [this](Recordset &rs) { fillListGrid(m_grid, rs, kLotColumns); });
}

// Here the file name is the same for every municipality, and the WHERE clause alone narrows the
// rows. The sort leaves out 整理番号, which the register list puts ahead of the lot number.
void SI_EXP_XLS::ListRateLots() {
    const long fileNo = workFile().glFileNo;
    listRows([](int) { return QStringLiteral("SI_OPT_006.MDB"); },
             [fileNo](const QString &p, Database &made) { CreateDb_SI_OPT_006(fileNo, p, made); },
             U("SELECT * FROM サブテーブル WHERE 市区町村№ = ? AND 市区町村 = ? ORDER BY "
               "市区町村№, 標準宅地番号, 標準宅地番号１, 標準宅地番号２"),
             [this](Recordset &rs) { fillListGrid(m_grid, rs, kRateColumns); });
}

// The title page's municipality, then the rows of the query over the database of that municipality (made when
// missing) bound to it; the hourglass shows until every exit.
void SI_EXP_XLS::listRows(const std::function<QString(int shikuNo)> &dbName,
                          const std::function<void(const QString &, Database &)> &make, const QString &sql,
                          const std::function<void(Recordset &)> &fill) {
    // Restores the cursor in its destructor, so the early returns inside the lambda need no
    // cleanup of their own.
    const HourglassCursor wait;
    reportingErrors([&] {
        if (!loadMunicipality())
            return;
        Database db;
        if (!OpenPrefWorkDb(db, LotWorkFolder(), dbName(m_shikuNo), make))
            return;
        // A file that cannot be read is told, and none of its rows is offered for the output.
        const bool read = reportingErrors(
            [&] {
                // The values are bound in the order of the question marks in both queries;
                // swapping them would compare the number with the code.
                Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot, {double(m_shikuNo), m_shikuCode});
                fill(rs);
                rs.Close();
            },
            QDir(LotWorkFolder()).filePath(dbName(m_shikuNo)));
        // An error at the 40th record leaves earlier rows already in the grid, so they are
        // dropped. The inner reportingErrors gives false instead of passing the error on, which is
        // why the close below is still reached.
        if (!read)
            m_grid.SetMaxRows(0);
        DB_Close(db);
    });
}

// Builds the keys from grid columns 2 to 4. The municipality is not shown in the grid and comes
// from the members set while listing. The 番 and 号 texts go back to numbers through Val, so "12"
// gives 12. With nothing ticked the result is empty.
std::vector<LotKey> SI_EXP_XLS::TickedLotKeys() const {
    std::vector<LotKey> keys;
    for (int r : TickedRows(m_grid, kTickCol)) {
        LotKey k;
        k.shikuNo = m_shikuNo;
        k.shiku = m_shikuCode;
        k.lotNo = m_grid.GetText(2, r);
        k.lotNo1 = Val(m_grid.GetText(3, r));
        k.lotNo2 = Val(m_grid.GetText(4, r));
        keys.push_back(k);
    }
    return keys;
}

// Takes the folder and the ticks as they are at the click, so a fresh request is built for each
// output.
PrefExportRequest SI_EXP_XLS::request() const {
    PrefExportRequest r;
    r.workFolder = LotWorkFolder();
    r.outFolder = imTxt0->text();
    r.municipalityNo = m_shikuNo;
    r.municipalityCode = m_shikuCode;
    r.lots = TickedLotKeys();
    // The method is const but the request wants a changeable owner, hence the cast.
    r.owner = const_cast<SI_EXP_XLS *>(this);
    return r;
}

// Checks the folder before any writer starts; a folder typed by hand is accepted if it exists.
void SI_EXP_XLS::CmdOk_Click() {
    const QString folder = imTxt0->text();
    if (folder.isEmpty() || !FolderExists(folder)) {
        MsgBox(U("出力フォルダを指定してください。"), vbExclamation);
        return;
    }
    switch (m_mode) {
    case 0:
        ExportPriceList();
        break;
    case 1:
        ExportTimeRateList();
        break;
    case 2:
        ExportTakuchiText();
        break;
    default:
        break;
    }
}

void SI_EXP_XLS::ExportPriceList() {
    // The namespace is needed: inside the class the plain name finds the member, which hides the
    // free function and takes no argument.
    doza::ExportPriceList(request());
}

void SI_EXP_XLS::ExportTimeRateList() {
    doza::ExportTimeRateList(request());
}

void SI_EXP_XLS::ExportTakuchiText() {
    doza::ExportTakuchiText(request());
}

QString SI_EXP_XLS::PadRight(const QString &text, int length, const QString &fill) {
    // Without the namespace this would call itself with the same arguments and never end.
    return doza::PadRight(text, length, fill);
}

void SI_EXP_XLS::Command1_Click() {
    QString title;
    const QString chosen = BrowseForFolderAt2(this, QString(), title);
    // Set before saving, because SaveSaveExcelFolder takes the text from the box and not from a
    // parameter. An empty result also replaces the text, but only an existing folder is written to
    // the ini.
    imTxt0->setText(chosen);
    if (!chosen.isEmpty() && FolderExists(chosen))
        SaveSaveExcelFolder();
}

void SI_EXP_XLS::LoadSaveExcelFolder() {
    imTxt0->setText(ReadIni(kFolderSection, kFormName));
}

void SI_EXP_XLS::SaveSaveExcelFolder() {
    WriteIni(kFolderSection, kFormName, QString(), imTxt0->text());
}

void RegisterSI_EXP_XLS() {
    // Each call of the factory makes a new form without a parent; the mode is given afterwards
    // through Disp.
    RegisterFormFactory(kFormName, [] { return new SI_EXP_XLS; });
}

} // namespace doza
