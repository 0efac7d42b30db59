/*
 * Fills two grids: one with transaction cases, the other with the lots whose sales-comparison
 * record names one of those cases. DATA_KENSAKU, DATA_LOAD and LOAD_LOT_CASES fill the case grid
 * and share the same row and cell type helpers. FindAdoptingLots then reads ticks and keys back
 * from that grid, so the grid itself carries the state between the steps. Grid rows and columns
 * count from 1 with the captions in row 0, so list index i stands at row i + 1. Databases opened
 * here are closed by Closer when its scope ends.
 */
#include "reports/arealists/AdoptedCaseSearch.h"

#include <array>
#include <cmath>

#include "cases/search/CaseReader.h"
#include "cases/search/CaseSearch.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "common/TitleInfo.h"
#include "grid/GridModel.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "settings/ChoiceMasters.h"
#include "shell/ScreenSwitcher.h"

namespace doza::adopted_case {

namespace {

const QString kHeader = QStringLiteral("取引宅地１");
const QString kValues = QStringLiteral("取引宅地２");
const QString kCodes = QStringLiteral("取引宅地３");

// Layout of one case column: applyCaseCellTypes makes a text cell where maxLen is above 0,
// otherwise a whole-number cell limited to min and max. The tick column also has maxLen 0, so it
// must be tested before that rule.
struct CaseColumn {
    const char16_t *caption;
    double width;
    int maxLen;      // text cells; 0 for number cells
    double min, max; // number cells
};

// Entry c - 1 serves column c, so the order must follow CaseCol: index 6, 取引価格, is Price = 7. Too
// few entries would still compile and leave a null caption at the end.
constexpr CaseColumn kCaseColumns[kCaseCols] = {
    {u"印", 3, 0, 0, 0},
    {u"管　理", 10, 40, 0, 0},
    {u"番号", 6, 0, -99999, 999999},
    {u"事　　例", 8, 20, 0, 0},
    {u"番号", 6, 0, -99999, 999999},
    {u"所在及び地番", 24, 60, 0, 0},
    {u"取引価格", 10, 0, -999999999, 999999999},
    {u"補正後価格", 10, 0, -999999999, 999999999},
    {u"用途", 6, 6, 0, 0},
    {u"土地の種別", 10, 20, 0, 0},
    {u"評価員", 10, 20, 0, 0},
};

struct LotColumn {
    const char16_t *caption;
    double width;
};

// Ordered by LotCol in the same way: index 8, 事例記号, is SlotSymbol = 9.
constexpr LotColumn kLotColumns[kLotCols] = {
    {u"事例の管理", 10}, {u"番号", 6}, {u"市区町村No", 6}, {u"市区町村", 10}, {u"事例へ", 6},   {u"標準地", 10},
    {u"番", 5},          {u"号", 5},   {u"事例記号", 6},   {u"地域格差", 8},  {u"評価書へ", 8},
};

// Opens a database the way every command here does: a missing file gives false quietly, a refused or
// unreadable one after the opener's box.
bool openDb(Database &db, const QString &path) {
    if (!FileExists(path))
        return false;
    try {
        return DB_Open(db, path);
    } catch (const DbError &e) {
        ShowErrorBox(e, path);
        return false;
    }
}

// Declare it after the Database, so that it runs while db still exists, and before recordsets and
// readers, which are then destroyed ahead of the close.
struct Closer {
    Database &db;
    ~Closer() {
        if (db.IsOpen())
            db.Close();
    }
};

// A missing number gives an empty cell, while a stored 0 is shown as 0.
QString numberText(const std::optional<double> &v) {
    return v ? CStr(*v) : QString();
}

// Columns 2 to 11 of a row from the case (the key columns from the reader's key).
void fillCaseRow(GridModel &g, CaseReader &c, int row) {
    // The key is the one last set on the reader, so a caller with its own reader must call setKey
    // before each row.
    g.SetText(Kanri1, row, c.key().kanri1);
    g.SetText(Kanri2, row, CStr(c.key().kanri2));
    g.SetText(CaseNo, row, c.text(QStringLiteral("事例番号")));
    g.SetText(CaseNoNumber, row, numberText(c.V(1, 4)));
    g.SetText(Location, row, c.text(QStringLiteral("所在地番")));
    // Value 12 is also the one DATA_KENSAKU anchors the price bounds on, so the list shows the
    // figure that was searched.
    g.SetText(Price, row, numberText(c.V(1, 12)));
    g.SetText(CorrectedPrice, row, numberText(c.V(1, 13)));
    g.SetText(Zoning, row, c.text(QStringLiteral("主たる用途地域")));
    g.SetText(LandType, row, c.text(QStringLiteral("土地の種別")));
    g.SetText(Appraiser, row, c.text(QStringLiteral("評価員")));
}

// Writes an explicit 0, because FindAdoptingLots skips a row only when this cell reads exactly
// "0"; a blank cell counts as ticked there.
void tick(GridModel &g, int row, bool on) {
    g.SetText(Tick, row, on ? QStringLiteral("1") : QStringLiteral("0"));
}

// Gives the data rows their cell types without touching their texts.
void applyCaseCellTypes(GridModel &g) {
    if (g.MaxRows() < 1)
        return;
    for (int c = 1; c <= kCaseCols; ++c) {
        const CaseColumn &col = kCaseColumns[c - 1];
        const GridBlock cells(c, 1, c, g.MaxRows());
        if (c == Tick) {
            g.SetCellType(cells, kCellTypeCheckBox);
            g.SetTypeCheckCenter(cells, true);
        } else if (col.maxLen > 0) {
            g.SetCellType(cells, kCellTypeEdit);
            g.SetTypeMaxEditLen(cells, col.maxLen);
        } else {
            g.SetCellType(cells, kCellTypeFloat);
            g.SetTypeFloatDecimalPlaces(cells, 0);
            g.SetTypeFloatMin(cells, col.min);
            g.SetTypeFloatMax(cells, col.max);
        }
    }
}

// The conditions as fixed condition rows of the engine's search, one per text condition.
struct TextCondition {
    // Ties a search group to its text: the group in kGroups and the entry in plan.fixedRows carry
    // the same number, so each number may be used only once.
    int row;
    const char16_t *field;
    TermForm form;
    QString CaseConditions::*text;
};
// othersGiven, kGroups and DATA_KENSAKU all loop over this table, so a condition added here
// reaches the three of them together.
const TextCondition kTextConditions[] = {
    {1, u"管理１", TermForm::Matches, &CaseConditions::kanri},
    {2, u"所在地番", TermForm::Contains, &CaseConditions::location},
    {3, u"最寄り駅", TermForm::Contains, &CaseConditions::station},
    {4, u"最寄りバス停", TermForm::Contains, &CaseConditions::busStop},
    {5, u"主たる用途地域", TermForm::Equals, &CaseConditions::zoning},
    {6, u"評価員", TermForm::Equals, &CaseConditions::appraiser},
    {7, u"土地の種別", TermForm::Equals, &CaseConditions::landType},
};
const std::array<SearchConditionGroup, std::size(kTextConditions)> kGroups = [] {
    std::array<SearchConditionGroup, std::size(kTextConditions)> out{};
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = {kTextConditions[i].row, kTextConditions[i].field, kTextConditions[i].form};
    return out;
}();

} // namespace

// Text of blanks only counts as not given, as in DATA_KENSAKU. If the two differed, a stray blank
// would move the search off the municipality anchor without adding any condition.
bool CaseConditions::othersGiven() const {
    for (const TextCondition &t : kTextConditions)
        if (!Trim(this->*t.text).isEmpty())
            return true;
    return priceFrom != 0 || priceTo != 0;
}

QString CaseDbPath() {
    return LotFilePath(QStringLiteral("SI_T01.MDB"));
}

QString SalesComparisonDbPath() {
    return LotFilePath(QStringLiteral("SI_05.MDB"));
}

QString RegisterPath() {
    return RegisterDbPath(titleInfo().gdShikuNo);
}

void SetUpCaseGrid(GridModel &g) {
    g.SetMaxRows(0);
    g.SetMaxCols(kCaseCols);
    for (int c = 1; c <= kCaseCols; ++c) {
        g.SetText(c, 0, QString::fromUtf16(kCaseColumns[c - 1].caption));
        g.SetColWidth(c, kCaseColumns[c - 1].width);
    }
}

void SetUpLotGrid(GridModel &g) {
    g.SetMaxRows(0);
    g.SetMaxCols(kLotCols);
    for (int c = 1; c <= kLotCols; ++c) {
        g.SetText(c, 0, QString::fromUtf16(kLotColumns[c - 1].caption));
        g.SetColWidth(c, kLotColumns[c - 1].width);
        // The grid has no rows yet, so row -1 sets the type for the column as a whole. appendLot
        // relies on this, as it writes texts only.
        g.SetCellType(GridBlock(c, -1, c, -1), c == ToReport ? kCellTypeButton : kCellTypeStaticText);
    }
    g.SetTypeButtonText(GridBlock(ToReport, -1, ToReport, -1), QStringLiteral("評価書へ"));
    // Replaces the static text type the loop has just given this column, so it must come after the
    // loop.
    g.SetCellType(GridBlock(AreaDifference, -1, AreaDifference, -1), kCellTypeFloat);
    g.SetTypeFloatDecimalPlaces(GridBlock(AreaDifference, -1, AreaDifference, -1), 2);
    g.SetTypeFloatMin(GridBlock(AreaDifference, -1, AreaDifference, -1), -1e9);
    g.SetTypeFloatMax(GridBlock(AreaDifference, -1, AreaDifference, -1), 1e9);
}

// Blanks the tick column too, so callers set the row count first, then call this, and tick and
// fill the rows afterwards.
void SPREAD_INIT(GridModel &g) {
    if (g.MaxRows() < 1)
        return;
    g.ClearText(GridBlock(1, 1, g.MaxCols(), g.MaxRows()));
    applyCaseCellTypes(g);
}

int DATA_KENSAKU(const CaseConditions &cond, GridModel &cases) {
    CaseSearchPlan plan;
    plan.headerTable = kHeader;
    plan.valueTable = kValues;
    plan.codeTable = kCodes;
    plan.join = SearchJoin::ValuesLeftHeader;
    plan.condColFirst = 1;
    plan.condColLast = 2;
    // Chooses the value the search starts from. Prefecture 13 and municipality 7 alone give the
    // anchor {3, 7, 7}; with a lower price of 1000 added it becomes {12, 1000, 0}, and the
    // municipality moves to the accept test.
    const bool municipalityOnly = cond.municipalityApplies() && !cond.othersGiven();
    if (municipalityOnly) {
        // The municipality alone: its value row is the anchor, whatever the prefecture.
        plan.anchor = SearchAnchor{3, cond.municipality, cond.municipality};
    } else {
        plan.anchor = SearchAnchor{12, cond.priceFrom, cond.priceTo};
        plan.groups = kGroups;
        for (const TextCondition &t : kTextConditions) {
            const QString text = Trim(cond.*t.text);
            if (!text.isEmpty())
                plan.fixedRows.insert(t.row, {text});
        }
        // A prefecture without a municipality does not narrow the list, as municipalityApplies
        // needs both codes.
        if (cond.municipalityApplies()) {
            // A missing code row keeps the case.
            plan.accept = [pref = cond.prefecture, city = cond.municipality](CaseReader &c) {
                // Each code is tested on its own. For prefecture 13 and municipality 7, a case
                // without a prefecture code but with municipality 7 passes, while one with
                // municipality 8 is dropped whatever its prefecture.
                const std::optional<double> p = c.V(1, 2), m = c.V(1, 3);
                return !(p && *p != pref) && !(m && *m != city);
            };
        }
    }
    plan.fillRow = [](GridModel &g, CaseReader &c, int row) {
        tick(g, row, false);
        fillCaseRow(g, c, row);
    };
    // The conditions travel in plan.fixedRows, so the engine is handed an empty condition grid.
    const GridModel noGrid;
    const int listed = RunCaseSearch(CaseDbPath(), noGrid, cases, plan);
    // The types go on after the search, when the number of rows is known. SPREAD_INIT would not do
    // here, as it would clear the texts just written.
    applyCaseCellTypes(cases);
    return listed;
}

int DATA_LOAD(GridModel &cases) {
    // Taken before the grid is resized and refilled, so that the position can be restored at the
    // end.
    const int activeRow = cases.ActiveRow();
    Database db;
    if (!openDb(db, CaseDbPath()))
        return -1;
    Closer closer{db};
    std::vector<CaseKey> keys;
    try {
        Recordset rs = db.OpenRecordset(
            QStringLiteral("SELECT 管理１, 管理２ FROM [%1] WHERE 管理１ Is Not Null ORDER BY 管理１, 管理２")
                .arg(kHeader),
            RecordsetType::Snapshot);
        // All keys are gathered before the grid is touched, so an error while reading them leaves
        // the old rows in place. A null 管理２ becomes 0.
        for (; !rs.IsEOF(); rs.MoveNext())
            keys.push_back({Nz_Str(rs.Value(0)), Nz_Num(rs.Value(1))});
    } catch (const DbError &e) {
        ShowErrorBox(e, CaseDbPath());
        return -1;
    }
    if (keys.empty()) {
        Beep();
        QVariantMap &card = ScreenKeys(QStringLiteral("SI_T01"));
        card.insert(QStringLiteral("管理１"), QString());
        card.insert(QStringLiteral("管理２"), 0.0);
        MsgBox(QStringLiteral("対象データが存在しません！"), vbExclamation);
        return 0;
    }
    cases.SetMaxRows(int(keys.size()));
    SPREAD_INIT(cases);
    CaseReader reader(db, kHeader, kValues, kCodes);
    for (size_t i = 0; i < keys.size(); ++i) {
        reader.setKey(keys[i]);
        tick(cases, int(i) + 1, false);
        fillCaseRow(cases, reader, int(i) + 1);
    }
    const int last = cases.MaxRows();
    // With 10 rows an active row of 4 stays, while 0 (no active row) and 14 both give row 10.
    const int row = activeRow <= 0 || activeRow >= last ? last : activeRow;
    cases.SetActiveCell(1, row);
    cases.ShowCell(1, row);
    return last;
}

int LOAD_LOT_CASES(const QString &lotNo, double lotNo1, double lotNo2, GridModel &cases) {
    cases.SetMaxRows(0);
    std::vector<CaseKey> keys;
    {
        // The inner block closes the sales-comparison database before the case database is opened.
        Database db;
        if (!openDb(db, SalesComparisonDbPath()))
            return 0;
        Closer closer{db};
        try {
            Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM 主テーブル WHERE 標準宅地番号 = ? AND "
                                                           "標準宅地番号１ = ? AND 標準宅地番号２ = ?"),
                                            RecordsetType::Snapshot, {lotNo, lotNo1, lotNo2});
            if (!rs.IsEOF()) {
                for (int n = 1; n <= 5; ++n) {
                    const QString kanri = Nz_Str(rs.Value(QStringLiteral("管理%1").arg(n)));
                    const double number = Nz_Num(rs.Value(QStringLiteral("番号%1").arg(n)));
                    // Empty slots are left out, so with only slots 1 and 4 filled the cases stand
                    // in rows 1 and 2: the row does not tell the slot. A slot with just a name or
                    // just a number still counts.
                    if (!kanri.isEmpty() || number != 0)
                        keys.push_back({kanri, number});
                }
            }
        } catch (const DbError &e) {
            ShowErrorBox(e, SalesComparisonDbPath());
            return 0;
        }
    }
    if (keys.empty())
        return 0;
    cases.SetMaxRows(int(keys.size()));
    SPREAD_INIT(cases);
    // Ticks and keys are written for all rows before the case database is opened, so a case that
    // cannot be looked up still has its row and can be searched by FindAdoptingLots.
    for (size_t i = 0; i < keys.size(); ++i) {
        tick(cases, int(i) + 1, true);
        cases.SetText(Kanri1, int(i) + 1, keys[i].kanri1);
        cases.SetText(Kanri2, int(i) + 1, CStr(keys[i].kanri2));
    }
    Database db;
    if (!openDb(db, CaseDbPath()))
        return cases.MaxRows();
    Closer closer{db};
    try {
        CaseReader reader(db, kHeader, kValues, kCodes);
        for (size_t i = 0; i < keys.size(); ++i) {
            reader.setKey(keys[i]);
            // hasHeader answers for the key just set. A case without a header record keeps only
            // its tick and key.
            if (reader.hasHeader())
                fillCaseRow(cases, reader, int(i) + 1);
        }
    } catch (const DbError &e) {
        // Rows filled before the error stay as they are, and the full row count is still returned.
        ShowErrorBox(e, CaseDbPath());
    }
    return cases.MaxRows();
}

QString SlotSymbolText(int slot, bool fourCases) {
    switch (slot) {
    case 1:
        return QStringLiteral("ａ");
    case 2:
        return QStringLiteral("ｂ");
    case 3:
        return QStringLiteral("ｃ");
    case 4:
        return fourCases ? QStringLiteral("ｄ") : QStringLiteral("予備1");
    case 5:
        return QStringLiteral("予備2");
    default:
        return QString();
    }
}

namespace {

// For key numbers where 0 means not set; Val turns the empty cell back into 0, so nothing is lost.
QString zeroEmpty(double v) {
    return v == 0 ? QString() : CStr(v);
}

// Adds one row at the end. Unlike the key numbers, a difference of 0 is written out, and the
// ToCase and ToReport columns get no text.
void appendLot(GridModel &lots, const CaseKey &kase, const LotKey &lot, const QString &symbol, double difference) {
    const int row = lots.MaxRows() + 1;
    lots.SetMaxRows(row);
    lots.SetText(CaseKanri1, row, kase.kanri1);
    lots.SetText(CaseKanri2, row, zeroEmpty(kase.kanri2));
    lots.SetText(ShikuNo, row, zeroEmpty(lot.shikuNo));
    lots.SetText(Shiku, row, lot.shiku);
    lots.SetText(LotNo, row, lot.lotNo);
    lots.SetText(LotNo1, row, zeroEmpty(lot.lotNo1));
    lots.SetText(LotNo2, row, zeroEmpty(lot.lotNo2));
    lots.SetText(SlotSymbol, row, symbol);
    lots.SetText(AreaDifference, row, CStr(difference));
}

} // namespace

AdoptingResult FindAdoptingLots(const GridModel &cases, GridModel &lots, bool fourCases) {
    // Emptied before any check, so a missing file leaves an empty list and not the result of an
    // earlier search. A database error halfway leaves the lots found so far.
    lots.SetMaxRows(0);
    // openDb answers false both for a missing file and for a refused one, so the files are tested
    // first to give each its own result. When both are missing, the sales comparison is the one
    // reported.
    if (!FileExists(SalesComparisonDbPath()))
        return AdoptingResult::NoSalesComparison;
    if (!FileExists(RegisterPath()))
        return AdoptingResult::NoRegister;
    Database sales, reg;
    if (!openDb(sales, SalesComparisonDbPath()))
        return AdoptingResult::Failed;
    // Set up before the register is opened, so that the sales database is closed when that second
    // open fails.
    Closer closeSales{sales};
    if (!openDb(reg, RegisterPath()))
        return AdoptingResult::Failed;
    Closer closeRegister{reg};
    try {
        // Opened once for the whole search; each SeekLot call repositions it.
        Recordset known = reg.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        for (int r = 1; r <= cases.MaxRows(); ++r) {
            const CaseKey kase{cases.GetText(Kanri1, r), Val(cases.GetText(Kanri2, r))};
            // A row with an empty key is passed over even when ticked, since it could match
            // records whose slot holds an empty text and 0.
            if (cases.GetText(Tick, r) == u"0" || (Trim(kase.kanri1).isEmpty() && kase.kanri2 == 0))
                continue;
            for (int n = 1; n <= 5; ++n) {
                // One query per slot; arg replaces both %1, so n = 3 asks for 管理3 and 番号3. A lot
                // holding the case in slots 2 and 4 therefore gets two rows, ｂ and then ｄ or 予備1.
                Recordset rs = sales.OpenRecordset(
                    QStringLiteral("SELECT * FROM 主テーブル WHERE 管理%1 = ? AND 番号%1 = ? ORDER BY 標準宅地番号, "
                                   "標準宅地番号１, 標準宅地番号２")
                        .arg(n),
                    RecordsetType::Snapshot, {kase.kanri1, std::round(kase.kanri2)});
                for (; !rs.IsEOF(); rs.MoveNext()) {
                    const LotKey lot = LotKeyOfRow(rs);
                    if (!SeekLot(known, lot))
                        continue;
                    appendLot(lots, kase, lot, SlotSymbolText(n, fourCases),
                              Nz_Num(rs.Value(QStringLiteral("地域格差%1").arg(n))));
                }
            }
            // The test looks at the whole list, not at this case's own finds: a case without lots
            // draws the line under the previous group again, and nothing is drawn while the list
            // is empty.
            if (const int last = lots.MaxRows(); last > 0) {
                lots.CellBorderType = kBorderBottom;
                lots.CellBorderStyle = kBorderStyleSolid;
                lots.CellBorderColor = kGroupLineColor;
                lots.ApplyCellBorder(GridBlock(1, last, kLotCols, last));
            }
        }
    } catch (const DbError &e) {
        ShowErrorBox(e, SalesComparisonDbPath());
        return AdoptingResult::Failed;
    }
    return AdoptingResult::Done;
}

void SortCases(GridModel &cases, int option) {
    if (cases.MaxRows() < 1)
        return;
    // Relies on CaseCol keeping each number right after its text: option 1 sorts by columns 4 and
    // 5, any other value by 2 and 3.
    const int first = option == 1 ? CaseNo : Kanri1;
    // Texts as the database orders them, so that "管理番号順" gives back the order the lists read.
    cases.Sort(GridBlock(1, 1, cases.MaxCols(), cases.MaxRows()), kSortByRow,
               {{first, kSortAscending}, {first + 1, kSortAscending}}, kTextOrderJapanese);
}

// Bounds outside the grid are cut to it: 3 to 50 in a grid of 10 rows ticks rows 3 to 10. Rows
// outside the range keep their ticks.
void TickRange(GridModel &cases, int from, int to) {
    for (int r = std::max(from, 1); r <= std::min(to, cases.MaxRows()); ++r)
        tick(cases, r, true);
}

void TickAll(GridModel &cases, bool on) {
    for (int r = 1; r <= cases.MaxRows(); ++r)
        tick(cases, r, on);
}

GridPrintOptions AdoptedLotPrintOptions() {
    GridPrintOptions o;
    o.jobName = QStringLiteral("採用事例一覧表");
    o.header = QStringLiteral("/c採　用　事　例　一　覧　表");
    o.footer = QString();
    o.border = o.colHeaders = o.rowHeaders = o.gridLines = o.shadows = true;
    o.color = false;
    o.marginTop = o.marginBottom = o.marginLeft = 1000;
    o.marginRight = 720;
    o.usedAreaOnly = true;
    return o;
}

} // namespace doza::adopted_case
