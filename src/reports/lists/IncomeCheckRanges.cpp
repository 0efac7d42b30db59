/*
 * Holds the input ranges of the income check in three grids and moves them to and from one ini
 * file per use. The constant tables give the grids their layout and default values, and
 * RangeInputCells maps each input cell to its ini key; loading and saving both walk that one list.
 * Loading and lookup prefer the work folder and fall back to the template folder, while a save
 * without a folder goes to the work folder. The file name comes from currentUse, so the use must
 * be set before a load or save, and the old use saved before it changes.
 */
#include "reports/lists/IncomeCheckRanges.h"

#include "common/Context.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"

#include <QDir>

namespace doza {

namespace {

constexpr long kLockedGrey = 0xC0C0C0;

// One row of the rent grid.
struct RentRow {
    const char *label;
    const char *stem;
    // One value instead of a range: the grid locks the upper cell and no 終了 key is stored, so the
    // check demands an exact match.
    bool single;
    int decimals;
    // Largest magnitude the cell takes; NumberCells applies it on both sides of zero.
    double limit;
    const char *from;
    const char *to;
};

// The order is the grid's row order. Row 1 is the common rent and rows 2 to 5 the municipal ones,
// and the grid builder, the key list and ValidateRentRows all rely on those positions. The stems
// are ini keys, so renaming one cuts it off from values already saved and from the check.
constexpr RentRow kRentRows[] = {
    {" 支払賃料（基準階） （円/ｍ2）", "支払賃料", false, 0, 999999999, "500", "2500"},
    {" 支払賃料（基準階） （円/ｍ2）", "支払賃料2", false, 0, 999999999, "", ""},
    {" 支払賃料（基準階） （円/ｍ2）", "支払賃料3", false, 0, 999999999, "", ""},
    {" 支払賃料（基準階） （円/ｍ2）", "支払賃料4", false, 0, 999999999, "", ""},
    {" 支払賃料（基準階） （円/ｍ2）", "支払賃料5", false, 0, 999999999, "", ""},
    {"敷金（月）", "敷金", false, 0, 999999999, "0", "2"},
    {"権利金（月）", "権利金", false, 0, 999999999, "0", "1"},
    {"一時金の運用利回り（％）", "一時金", true, 1, 99.9, "2.0", ""},
    {"償却期間（年）", "償却期間", false, 0, 999999999, "2", "2"},
    {"修繕費（％）", "修繕費", false, 1, 99.9, "0.3", "0.6"},
    {"維持管理費（％） 共益費あり", "維持管理費有", false, 1, 99.9, "0", "0"},
    {"共益費なし", "維持管理費無", false, 1, 99.9, "3", "5"},
    {"建物の課税割合（％） 非堅固(W,LS)", "建物の課税割合非堅固", true, 0, 99, "50", ""},
    {"堅　固 (S～)", "建物の課税割合堅固", true, 0, 99, "60", ""},
    {"空席率A（％）", "空室率", false, 0, 999, "4", "15"},
    {"基本利率（％）", "基本利率", true, 1, 99.9, "5.2", ""},
    {"賃料の変動率（％）", "賃料の変動率", true, 1, 99.9, "0", ""},
};
constexpr int kRentRowCount = int(std::size(kRentRows));

struct LifeRow {
    const char *label;
    const char *stem;
    // from, to for W, LS, S, RC, SRC
    const char *values[5][2];
};

// Row 7, 未収入期間, is addressed by number in BuildLifeGrid to give it a decimal place, so new rows
// must not shift it.
constexpr LifeRow kLifeRows[] = {
    {"経済的耐用年数 躯体", "耐用年数躯体", {{"25", "30"}, {"25", "45"}, {"25", "45"}, {"45", "50"}, {"45", "50"}}},
    {"経済的耐用年数 仕上", "耐用年数仕上", {{"15", "18"}, {"15", "27"}, {"27", "30"}, {"27", "30"}, {"27", "30"}}},
    {"経済的耐用年数 設備", "耐用年数設備", {{"15", "15"}, {"15", "15"}, {"15", "15"}, {"15", "15"}, {"15", "15"}}},
    {"割合 躯体", "割合躯体", {{"40", "45"}, {"40", "45"}, {"40", "45"}, {"40", "45"}, {"40", "45"}}},
    {"割合 仕上", "割合仕上", {{"40", "45"}, {"40", "40"}, {"40", "40"}, {"40", "40"}, {"40", "40"}}},
    {"割合 設備", "割合設備", {{"15", "20"}, {"15", "20"}, {"15", "20"}, {"15", "20"}, {"15", "20"}}},
    {"未収入期間（年）", "未収入期間", {{"0.5", "1"}, {"0.5", "1"}, {"0.5", "1"}, {"1", "1"}, {"1.5", "1.5"}}},
};
constexpr int kLifeRowCount = int(std::size(kLifeRows));

// Construction cost from, to and the design fee rate per structure. The W lower bound is ours to choose.
constexpr const char *kCostValues[5][3] = {{"120000", "140000", "2"},
                                           {"110000", "130000", "2"},
                                           {"150000", "160000", "2"},
                                           {"160000", "220000", "2"},
                                           {"170000", "220000", "2"}};

// The range runs from -limit to limit, so cells that must not go negative need their minimum set
// again afterwards.
void NumberCells(GridModel &g, const GridBlock &block, int decimals, double limit) {
    g.SetCellType(block, kCellTypeFloat);
    g.SetTypeFloatDecimalPlaces(block, decimals);
    g.SetTypeFloatMin(block, -limit);
    g.SetTypeFloatMax(block, limit);
    g.SetTypeHAlign(block, 1);
}

// Writes the text and locks the cell; grey marks cells that do not apply to their row.
void FixedText(GridModel &g, int col, int row, const QString &text, bool grey = false) {
    g.SetCellType(GridBlock(col, row), kCellTypeStaticText);
    g.SetTypeHAlign(GridBlock(col, row), 2);
    g.SetText(col, row, text);
    g.SetLock(GridBlock(col, row), true);
    if (grey)
        g.SetBackColor(GridBlock(col, row), kLockedGrey);
}

// Column 1 is the lower bound, 2 the "～" sign, 3 the upper bound, 4 and 5 the prefecture and
// municipality codes. Row 0 and column 0 carry the headings.
void BuildRentGrid(GridModel &g) {
    g.SetMaxCols(5);
    g.SetMaxRows(kRentRowCount);
    g.SetText(1, 0, QStringLiteral("設定値"));
    g.AddCellSpan(1, 0, 3, 1);
    g.SetText(4, 0, QStringLiteral("市区町村"));
    g.AddCellSpan(4, 0, 2, 1);
    for (int r = 1; r <= kRentRowCount; ++r) {
        const RentRow &row = kRentRows[r - 1];
        g.SetText(0, r, QString::fromUtf8(row.label));
        NumberCells(g, GridBlock(1, r), row.decimals, row.limit);
        g.SetText(1, r, QString::fromUtf8(row.from));
        if (row.single) {
            FixedText(g, 2, r, QString(), true);
            FixedText(g, 3, r, QString(), true);
        } else {
            FixedText(g, 2, r, QStringLiteral("～"));
            NumberCells(g, GridBlock(3, r), row.decimals, row.limit);
            g.SetText(3, r, QString::fromUtf8(row.to));
        }
        if (r == 1) {
            FixedText(g, 4, r, QStringLiteral("（共通）"));
            FixedText(g, 5, r, QStringLiteral("（共通）"));
        } else if (r <= 5) {
            // NumberCells would allow -99 to 99 here; codes start at 0, so the minimum is raised
            // in the next step.
            NumberCells(g, GridBlock(4, r), 0, 99);
            g.SetTypeFloatMin(GridBlock(4, r), 0);
            NumberCells(g, GridBlock(5, r), 0, 999);
            g.SetTypeFloatMin(GridBlock(5, r), 0);
        } else {
            FixedText(g, 4, r, QString(), true);
            FixedText(g, 5, r, QString(), true);
        }
    }
}

// Each structure takes three columns: lower bound, "～" and upper bound. S has index 2 and so fills
// columns 7 to 9.
void BuildLifeGrid(GridModel &g) {
    g.SetMaxCols(15);
    g.SetMaxRows(kLifeRowCount);
    for (int s = 0; s < 5; ++s) {
        g.SetText(3 * s + 1, 0, CheckStructures()[s]);
        g.AddCellSpan(3 * s + 1, 0, 3, 1);
    }
    for (int r = 1; r <= kLifeRowCount; ++r) {
        const LifeRow &row = kLifeRows[r - 1];
        g.SetText(0, r, QString::fromUtf8(row.label));
        for (int s = 0; s < 5; ++s) {
            const int c = 3 * s + 1;
            // Row 7 has defaults such as 0.5 and 1.5, which need one decimal; the other rows are
            // whole numbers.
            NumberCells(g, GridBlock(c, r), r == 7 ? 1 : 0, 99999999);
            NumberCells(g, GridBlock(c + 2, r), r == 7 ? 1 : 0, 99999999);
            FixedText(g, c + 1, r, QStringLiteral("～"));
            g.SetText(c, r, QString::fromUtf8(row.values[s][0]));
            g.SetText(c + 2, r, QString::fromUtf8(row.values[s][1]));
        }
    }
}

// Here each structure is one column and the range runs downwards: row 1 lower bound, row 2 "～",
// row 3 upper bound, row 4 the fee rate.
void BuildCostGrid(GridModel &g) {
    g.SetMaxCols(5);
    g.SetMaxRows(4);
    g.SetText(0, 1, QStringLiteral("建築単価（円／㎡）"));
    g.SetText(0, 4, QStringLiteral("設計管理料率（％）"));
    for (int s = 0; s < 5; ++s) {
        const int c = s + 1;
        g.SetText(c, 0, CheckStructures()[s]);
        NumberCells(g, GridBlock(c, 1), 0, 99999999);
        NumberCells(g, GridBlock(c, 3), 0, 99999999);
        NumberCells(g, GridBlock(c, 4), 2, 99.99);
        FixedText(g, c, 2, QStringLiteral("～"));
        g.SetText(c, 1, QString::fromUtf8(kCostValues[s][0]));
        g.SetText(c, 3, QString::fromUtf8(kCostValues[s][1]));
        g.SetText(c, 4, QString::fromUtf8(kCostValues[s][2]));
    }
}

// Keys are stem, then structure if there is one, then 開始 or 終了, for example "割合躯体RC終了".
// IsInCheckRange and TestCase assemble the same strings on their own, so a change here has to be
// made there as well.
std::vector<RangeCell> MakeInputCells() {
    std::vector<RangeCell> cells;
    const QString from = QStringLiteral("開始"), to = QStringLiteral("終了");
    for (int r = 1; r <= kRentRowCount; ++r) {
        const RentRow &row = kRentRows[r - 1];
        const QString stem = QString::fromUtf8(row.stem);
        cells.push_back({RangeGrid::Rent, 1, r, stem + from});
        // Leaving out the 終了 key is what makes the check treat the row as a single value.
        if (!row.single)
            cells.push_back({RangeGrid::Rent, 3, r, stem + to});
        if (r >= 2 && r <= 5) {
            // These two codes tie a municipal rent row to its place, as in "支払賃料2県" and
            // "支払賃料2市区町村"; row 1 is common and has none.
            cells.push_back({RangeGrid::Rent, 4, r, stem + QStringLiteral("県")});
            cells.push_back({RangeGrid::Rent, 5, r, stem + QStringLiteral("市区町村")});
        }
    }
    for (int s = 0; s < 5; ++s) {
        const QString structure = CheckStructures()[s];
        for (int r = 1; r <= kLifeRowCount; ++r) {
            const QString stem = QString::fromUtf8(kLifeRows[r - 1].stem) + structure;
            cells.push_back({RangeGrid::Life, 3 * s + 1, r, stem + from});
            cells.push_back({RangeGrid::Life, 3 * s + 3, r, stem + to});
        }
    }
    for (int s = 0; s < 5; ++s) {
        const QString structure = CheckStructures()[s];
        cells.push_back({RangeGrid::Cost, s + 1, 1, QStringLiteral("建築単価") + structure + from});
        cells.push_back({RangeGrid::Cost, s + 1, 3, QStringLiteral("建築単価") + structure + to});
        // The fee rate has only a 開始 key, so it too is checked for an exact match.
        cells.push_back({RangeGrid::Cost, s + 1, 4, QStringLiteral("設計管理料率") + structure + from});
    }
    return cells;
}

// An empty folder argument stands for the work folder.
QString FolderOrWork(const QString &folder) {
    return folder.isEmpty() ? IncomeCheckWorkFolder() : folder;
}

bool SameFolder(const QString &a, const QString &b) {
    return AddPathSep(a) == AddPathSep(b);
}

// An empty result means that the file does not exist; callers test for that instead of checking
// the disk again.
QString ExistingFile(const QString &folder, const QString &use) {
    const QString path = ResolvePath(AddPathSep(folder) + CheckRangesFileName(use));
    return FileExists(path) ? path : QString();
}

} // namespace

// The position in this list selects the grid columns and the entries of kLifeRows and kCostValues,
// and the names are part of the ini keys. They must stay equal to what StructureKey returns.
const QStringList &CheckStructures() {
    static const QStringList structures{QStringLiteral("W"), QStringLiteral("LS"), QStringLiteral("S"),
                                        QStringLiteral("RC"), QStringLiteral("SRC")};
    return structures;
}

QString CheckRangesFileName(const QString &use) {
    return QStringLiteral("SI_OPT_002_") + use + QStringLiteral(".ini");
}

QString IncomeCheckTemplateFolder() {
    return AddPathSep(folders().gszDataPath) + QStringLiteral("Kihon");
}

QString IncomeCheckWorkFolder() {
    QString folder = WorkFolderPath();
    // Strips every trailing separator of either kind, so "work//" becomes "work".
    while (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        folder.chop(1);
    return folder;
}

// Built on the first call and shared from then on, so the returned reference stays valid for
// callers.
const std::vector<RangeCell> &RangeInputCells() {
    static const std::vector<RangeCell> cells = MakeInputCells();
    return cells;
}

// The last cell is the last one open for input, not the grid's corner: the final rent row, 賃料の変動率,
// is a single value, so its only input is column 1. If a range row became the last one, this would
// have to be column 3.
bool IsLastInputCell(RangeGrid grid, int col, int row) {
    switch (grid) {
    case RangeGrid::Rent:
        return col == 1 && row == kRentRowCount;
    case RangeGrid::Life:
        return col == 15 && row == kLifeRowCount;
    case RangeGrid::Cost:
        return col == 5 && row == 4;
    }
    return false;
}

// A new object already holds the default values of the tables, before any file is read.
IncomeCheckSettings::IncomeCheckSettings() {
    BuildRentGrid(rent);
    BuildLifeGrid(life);
    BuildCostGrid(cost);
}

GridModel &IncomeCheckSettings::grid(RangeGrid which) {
    return which == RangeGrid::Rent ? rent : which == RangeGrid::Life ? life : cost;
}

const GridModel &IncomeCheckSettings::grid(RangeGrid which) const {
    return which == RangeGrid::Rent ? rent : which == RangeGrid::Life ? life : cost;
}

bool IncomeCheckSettings::LoadCheckRanges(const QString &folderIn) {
    if (currentUse.isEmpty()) {
        MsgBox(QStringLiteral("用途区分を選択してください！"), vbExclamation);
        return false;
    }
    const QString folder = FolderOrWork(folderIn);
    const QString file = ExistingFile(folder, currentUse);
    if (!file.isEmpty()) {
        // Replaces the content of every input cell, so unsaved edits in the grids are lost.
        for (const RangeCell &cell : RangeInputCells())
            grid(cell.grid).SetText(cell.col, cell.row, ReadIni(kCheckRangesSection, cell.key, file));
        if (onLoaded)
            onLoaded();
        return true;
    }
    const QString templates = IncomeCheckTemplateFolder();
    if (!SameFolder(folder, templates)) {
        // The nested call gets the template folder itself, so SameFolder ends the recursion there.
        // The templates are only read into the grids; a file in the work folder first appears with
        // the next save.
        LoadCheckRanges(templates);
        return true;
    }
    MsgBox(AddPathSep(templates) + QStringLiteral("にファイルがありません！"), vbExclamation);
    return false;
}

bool IncomeCheckSettings::SaveCheckRanges(const QString &folderIn) {
    if (currentUse.isEmpty()) {
        MsgBox(QStringLiteral("用途区分を選択してください！"), vbExclamation);
        return false;
    }
    // Validation comes before the folder is created, so a refused save leaves the disk untouched.
    if (!ValidateRentRows())
        return false;
    const QString folder = FolderOrWork(folderIn);
    QDir().mkpath(folder);
    const QString existing = ExistingFile(folder, currentUse);
    const QString file = existing.isEmpty() ? AddPathSep(folder) + CheckRangesFileName(currentUse) : existing;
    for (const RangeCell &cell : RangeInputCells()) {
        const QString text = grid(cell.grid).GetText(cell.col, cell.row);
        // A blank cell is stored as "0". It therefore comes back as the number 0, and a bound left
        // blank acts as 0 in the check and not as an open one.
        WriteIni(kCheckRangesSection, cell.key, file, text.isEmpty() ? QStringLiteral("0") : text);
    }
    return true;
}

// A municipal row with any nonzero rent bound needs both codes: 600 in column 1 with no
// municipality refuses the save. Blank text converts to 0, so an empty row passes, as does one
// holding only codes.
bool IncomeCheckSettings::ValidateRentRows() const {
    auto number = [this](int col, int row) { return rent.GetText(col, row).toDouble(); };
    for (int r = 2; r <= 5; ++r) {
        if (number(1, r) == 0 && number(3, r) == 0)
            continue;
        if (number(4, r) == 0 || number(5, r) == 0) {
            MsgBox(QStringLiteral("支払賃料で市区町村が指定されていない行があります。"), vbExclamation);
            return false;
        }
    }
    return true;
}

bool IncomeCheckSettings::SelectCheckUse(const QString &use) {
    // Choosing the use that is already current does not reload, so edits in the grids survive.
    if (use == currentUse)
        return true;
    // Must run before currentUse changes, or the old use's values would go into the new use's
    // file. If the save is refused, the use and the grids stay as they were.
    if (!currentUse.isEmpty() && !SaveCheckRanges())
        return false;
    currentUse = use;
    LoadCheckRanges();
    return true;
}

// Gives the file the check reads: the work folder's copy if there is one, else the template. An
// empty result makes CheckDirectCase abort the run.
QString IncomeCheckSettings::CheckRangesFile() const {
    if (currentUse.isEmpty())
        return QString();
    const QString work = ExistingFile(IncomeCheckWorkFolder(), currentUse);
    return work.isEmpty() ? ExistingFile(IncomeCheckTemplateFolder(), currentUse) : work;
}

void WriteInitialCheckRanges(const QString &folder) {
    for (const QString &use : {kResidentialUse, kCommercialUse}) {
        // A new object per use guarantees table defaults. The use is assigned directly because
        // SelectCheckUse would load an existing file over them. Both uses therefore start with the
        // same values.
        IncomeCheckSettings built;
        built.currentUse = use;
        built.SaveCheckRanges(folder);
    }
}

} // namespace doza
