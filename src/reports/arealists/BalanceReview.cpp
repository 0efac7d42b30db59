/*
 * Compares the prices of comparison cases with the appraised prices of the standard lots.
 * LoadCases fills the case grid with A, DATA_LOAD adds the stored B, and keisan1 derives B or the
 * rate from the other. LOAD_SI_04 fills the lot grid, and for each ticked lot found in the
 * approach file keisan2 appends target rows, five for transaction cases or one for the indirect
 * method. Those rows take B from the store file and not from the case grid, so edits must be saved
 * before keisan2 runs, as Recalculate does. The kind given at construction decides the files,
 * columns and formulas.
 */
#include "reports/arealists/BalanceReview.h"

#include <QCoreApplication>
#include <cmath>
#include <optional>

#include "common/DbOpener.h"
#include "common/IgnoringErrors.h"
#include "common/Paths.h"
#include "common/Rounding.h"
#include "platform/text/TextLiterals.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "settings/ChoiceMasters.h"
#include "storage/CatalogueDbs.h"

namespace doza {

namespace {

using namespace balance_case;
namespace T = balance_target;
namespace L = balance_lot;

// openTargetDbs spells out the same table name, so the two have to be changed together.
const QString kStoreTable = QStringLiteral("地域格差バランス検討");

// The group heads of the area-factor grid (№ 2) and the target columns they feed, by kind.
struct AreaCell {
    int row;
    int transactionCol;
    int indirectCol;
};
// Four of the groups feed the difference columns E1 to E4 or G1 to G4. The one at row 36 goes to
// the 算定環境 column instead (16 or 19), where it stands beside the derived target environment for
// comparison and takes no part in the products.
constexpr AreaCell kAreaCells[] = {{3, 11, 13}, {19, 12, 14}, {36, 16, 19}, {55, 13, 15}, {73, 14, 16}};

// Derived columns of the transaction target rows.
namespace TT {
// Column 16 has no name because it is filled through kAreaCells alone. kG is the ratio worked out
// by KEISAN3, and kUsedArea next to it is the one read from the approach file.
constexpr int kE1 = 11, kE2 = 12, kE3 = 13, kE4 = 14, kF = 15, kG = 17, kUsedArea = 18, kH = 19, kI = 20, kPrice = 21,
              kKey1 = 22, kKey2 = 23;
}
// Derived columns of the indirect target rows.
namespace TI {
// Column 19 is filled through kAreaCells. The same name can mean another figure than in TT: kI is
// the price level from the store here, but the ratio D/H there.
constexpr int kE = 11, kF = 12, kG1 = 13, kG2 = 14, kG3 = 15, kG4 = 16, kG = 17, kH = 18, kTargetArea = 20,
              kUsedArea = 21, kI = 22, kKey1 = 23, kKey2 = 24;
}

// An empty cell reads as 0, so a blank and a zero look the same to the formulas.
double num(const GridModel &grid, int col, int row) {
    return Val(grid.GetText(col, row));
}

QString numberText(double v) {
    return CStr(v);
}

// An optional number as a cell: empty when absent.
QString optText(const std::optional<double> &v) {
    return v ? CStr(*v) : QString();
}

// (100 + x1)/100 × … × 100: the product of the differences in percent.
double productOfDifferences(std::initializer_list<double> diffs) {
    // Differences of 10 and -5 give 100 × 1.10 × 0.95 = 104.5. A difference of 0 leaves the
    // product as it is, and with nothing but zeros the result is 100.
    double v = 100;
    for (double d : diffs)
        v = v * (100 + d) / 100;
    return v;
}

struct ColumnFormat {
    int first, last;
    int type; // kCellTypeInteger or kCellTypeFloat
    int decimals;
    bool separator;
    int digits = 8; // integers: the most whole digits shown
};

void formatColumns(GridModel &grid, std::initializer_list<ColumnFormat> formats) {
    for (const ColumnFormat &f : formats) {
        // The row of -1 addresses whole columns. The lists have no rows yet when they are
        // formatted, so the format has to reach the rows added later.
        const GridBlock block(f.first, -1, f.last, -1);
        grid.SetCellType(block, f.type);
        if (f.type == kCellTypeFloat) {
            grid.SetTypeFloatDecimalPlaces(block, f.decimals);
            grid.SetTypeFloatSeparator(block, f.separator);
            // Rates up to 999.9999, other numbers up to eight whole digits.
            const double max = f.decimals == 4 ? 999.9999 : 99999999.999;
            grid.SetTypeFloatMax(block, max);
            grid.SetTypeFloatMin(block, -max);
        } else {
            // With digits = 3 the limit is 1000 - 1 = 999, and the column takes -999 to 999.
            const double max = std::pow(10.0, f.digits) - 1;
            grid.SetTypeFloatMax(block, max);
            grid.SetTypeFloatMin(block, -max);
        }
    }
}

void setTitles(GridModel &grid, std::initializer_list<const char *> titles) {
    // Titles go to row 0 from column 1 on, so the order of the list is the order of the columns.
    int col = 1;
    for (const char *t : titles)
        grid.SetText(col++, 0, U(t));
}

// The tick column and read-only look of a list grid: only the ticks (and the given columns) take input.
void setUpList(GridModel &grid, int cols) {
    grid.SetMaxCols(cols);
    grid.SetMaxRows(0);
    grid.SetColHeaderDisplay(0);
    // The whole grid is locked first and the tick column released afterwards; the other way round
    // the ticks would be locked again.
    grid.SetLock(GridBlock(-1, -1), true);
    grid.SetCellType(GridBlock(1, -1), kCellTypeCheckBox);
    grid.SetTypeCheckCenter(GridBlock(1, -1), true);
    grid.SetLock(GridBlock(1, -1), false);
    grid.SetColWidth(1, 3);
}

// The databases a target list reads, held open for its run.
} // namespace

struct BalanceDbs {
    Database store, approach, summary, cases;
    // approachMain and approachCells both belong to the approach database. The current record of
    // approachMain is shared state: keisan2 seeks the lot, and the append methods read their
    // fields from that record.
    Recordset storeRs, approachMain, approachCells, summaryRs, caseValues;
};

namespace {

// A value of the store for the case key, or none.
std::optional<double> storeValue(BalanceDbs &dbs, const QString &kanri1, double kanri2, int valueNo) {
    // Value 1 is B and value 2 the rate, on page 1, as DATA_SAVE writes them. A stored 0 comes
    // back as 0, while a case without a record comes back as none and shows as a blank cell.
    std::optional<double> out;
    ignoringErrors([&] {
        dbs.storeRs.Seek(QStringLiteral("="), {kanri1, kanri2, 1, valueNo});
        if (!dbs.storeRs.NoMatch())
            out = Nz_Num(dbs.storeRs.Value(QStringLiteral("値")));
    });
    return out;
}

// A value of the case card's value table, or none.
std::optional<double> caseValue(BalanceDbs &dbs, const QString &kanri1, double kanri2, int pageNo, int valueNo) {
    // The pairs of page and value number used here are the same ones LoadCases reads, so that A
    // agrees in the case grid and the target grid.
    std::optional<double> out;
    ignoringErrors([&] {
        dbs.caseValues.Seek(QStringLiteral("="), {kanri1, kanri2, pageNo, valueNo});
        if (!dbs.caseValues.NoMatch())
            out = Nz_Num(dbs.caseValues.Value(QStringLiteral("値")));
    });
    return out;
}

// D: the lot's appraised price per ㎡ over its individuality rate; empty when the lot has no summary row.
QString appraisedPerRate(BalanceDbs &dbs, const LotKey &key) {
    QString out;
    ignoringErrors([&] {
        if (!SeekLot(dbs.summaryRs, key))
            return;
        const double rate = Nz_Num(dbs.summaryRs.Value(QStringLiteral("個性率")));
        const double price = Nz_Num(dbs.summaryRs.Value(QStringLiteral("鑑定価格")));
        // A rate of 0 counts as 100 percent, which also keeps the division below defined. A price
        // of 100000 with a rate of 80 gives 100000 / 0.8 = 125000.
        const double ratio = rate == 0 ? 1 : rate / 100;
        out = numberText(price == 0 ? 0 : RoundValue(price / ratio, 1, 0));
    });
    return out;
}

// The five group totals of a case column of the area-factor grid into the target row.
void putAreaCells(BalanceDbs &dbs, GridModel &targets, int row, const LotKey &key, int caseCol, bool transaction) {
    for (const AreaCell &a : kAreaCells) {
        ignoringErrors([&] {
            // After the lot, the key goes on with grid 2, the column of the case and the head row
            // of the group. Without such a cell the target cell is left as it is. A value of 0 is
            // shown blank, which the products later read as no difference.
            if (!SeekLot(dbs.approachCells, key, {2, caseCol, a.row}))
                return;
            const double v = Nz_Num(dbs.approachCells.Value(QStringLiteral("値")));
            targets.SetText(transaction ? a.transactionCol : a.indirectCol, row, v != 0 ? numberText(v) : QString());
        });
    }
}

// The standardised net income of an indirect-method case: (8, 2) corrected by (8, 3), (8, 5) and (8, 6).
double indirectNetIncome(double income, double p3, double p5, double p6) {
    // A correction that is 0 or absent counts as 1. p3 and p6 divide while p5 multiplies: an
    // income of 1000000 with 125, 90 and 100 gives 1000000 × 0.8 × 0.9 × 1 = 720000.
    const double f3 = p3 == 0 ? 1 : 100 / p3;
    const double f5 = p5 == 0 ? 1 : p5 / 100;
    const double f6 = p6 == 0 ? 1 : 100 / p6;
    return RoundValue(income * f3 * f5 * f6, 1, 0);
}

bool openTable(Database &db, Recordset &rs, const QString &path, const QString &table) {
    if (!DB_OpenReadOnly(db, path))
        return false;
    // Seek works on a table-type recordset with an index selected, so both are settled here before
    // the first lookup.
    rs = db.OpenRecordset(table, RecordsetType::Table);
    rs.SetIndex(QStringLiteral("IDX1"));
    return true;
}

void lotKeyColumns(GridModel &targets, int row, const GridModel &lots, int lotRow) {
    // The lot grid's column numbers are used for the target grid as well, so the lot must stand in
    // the same columns of both.
    for (int c : {L::kLotNo, L::kLotNo1, L::kLotNo2})
        targets.SetText(c, row, lots.GetText(c, lotRow));
    // A lot number part of 0 is shown as blank; reading it back with num gives 0 again.
    for (int c : {L::kLotNo1, L::kLotNo2})
        if (num(targets, c, row) == 0)
            targets.SetText(c, row, QString());
}

void exclaim(const char *text) {
    MsgBox(U(text), vbExclamation);
}

} // namespace

// The form name has three digits, unlike the form and store file names with two, so none of them
// can be built from another. It is used for the paper settings in printing and for creating the
// store.
QString BalanceFormName(BalanceKind kind) {
    return kind == BalanceKind::Transaction ? QStringLiteral("SI_OPT_010") : QStringLiteral("SI_OPT_011");
}

QString BalanceStoreFile(BalanceKind kind) {
    return kind == BalanceKind::Transaction ? QStringLiteral("SI_OPT_10.MDB") : QStringLiteral("SI_OPT_11.MDB");
}

// Draws the line under the last row of a lot. The border settings are properties of the grid that
// ApplyCellBorder uses, so they have to be set before it.
void SetLotBottomBorder(GridModel &grid, int row) {
    grid.CellBorderType = kBorderBottom;
    grid.CellBorderStyle = kBorderStyleSolid;
    grid.CellBorderColor = 0x808080; // RGB(128, 128, 128)
    grid.ApplyCellBorder(GridBlock(1, row, grid.MaxCols(), row));
}

BalanceReview::BalanceReview(BalanceKind kind) : m_kind(kind) {
    setUpGrids();
}

void BalanceReview::setUpGrids() {
    const bool t = transaction();
    setUpList(cases, kCols);
    if (t)
        setTitles(cases, {"印", "管　理", "番号", "事　　　例", "番号", "所在及び地番", "土地の種別", "評価員",
                          "推定価格（Ａ）", "公示水準価格（Ｂ）", "率(B/A)"});
    else
        setTitles(cases, {"印", "管　理", "番号", "事　　例", "番号", "所在及び地番", "土地の種別", "評価員",
                          "標準化補正後純収益(A)", "公示水準価格(B)", "率(A/B)"});
    formatColumns(cases, {{kKanri2, kKanri2, kCellTypeInteger, 0, false, 6},
                          {kCaseNo, kCaseNo, kCellTypeInteger, 0, false, 6},
                          {kA, kB, kCellTypeFloat, 0, true},
                          {kRate, kRate, kCellTypeFloat, 4, false}});
    cases.SetCellType(GridBlock(kCaseName, -1), kCellTypeEdit);
    cases.SetTypeMaxEditLen(GridBlock(kKanri1, -1), 40);
    cases.SetTypeMaxEditLen(GridBlock(kAddress, -1), 60);
    for (int c : {kCaseName, kLandKind, kAppraiser})
        cases.SetTypeMaxEditLen(GridBlock(c, -1), 20);
    // setUpList has locked these columns, and B and the rate are the two a user may type into.
    // keisan1 then derives the one from the other.
    cases.SetLock(GridBlock(kB, -1, kRate, -1), false);
    cases.SetColWidth(kAddress, 30);
    cases.SetColWidth(kA, 14);
    cases.SetColWidth(kB, 14);

    setUpList(lots, L::kCols);
    setTitles(lots, {"印", "標準宅地番号", "区分", "連番", "", ""});
    formatColumns(lots, {{L::kLotNo1, L::kShikuNo, kCellTypeInteger, 0, false}});
    lots.SetColWidth(L::kLotNo, 16);

    if (t) {
        setUpList(targets, T::kTransactionCols);
        setTitles(targets, {"印",
                            "標準地",
                            "番",
                            "号",
                            "管　　理",
                            "番号",
                            "推定価格 （Ａ）",
                            "公示水準価格（Ｂ）",
                            "率（Ｃ）",
                            "1㎡価格/個性率(D)",
                            "街路 (E1)",
                            "交通 (E2)",
                            "行政 (E3)",
                            "他 (E4)",
                            "目標環境Ｆ=B/D/E",
                            "算定環境",
                            "目標地域格差G=E*F",
                            "算定地域格差",
                            "目標試算価格H=A*G",
                            "率 I=D/H",
                            "試算価格",
                            "管  理",
                            "番号"});
        // The column limits depend on the kind, since the figures behind column 10 differ. The
        // list stays read-only apart from the ticks.
        formatColumns(targets, {{3, 3, kCellTypeInteger, 0, false, 3},
                                {4, 4, kCellTypeInteger, 0, false, 4},
                                {6, 6, kCellTypeInteger, 0, false, 6},
                                {TT::kKey2, TT::kKey2, kCellTypeInteger, 0, false, 6},
                                {7, 8, kCellTypeFloat, 0, true},
                                {9, 9, kCellTypeFloat, 4, false},
                                {10, 10, kCellTypeFloat, 0, true},
                                {11, 18, kCellTypeFloat, 1, false},
                                {TT::kH, TT::kH, kCellTypeFloat, 0, true},
                                {TT::kI, TT::kI, kCellTypeFloat, 3, false},
                                {TT::kPrice, TT::kPrice, kCellTypeFloat, 0, true}});
    } else {
        setUpList(targets, T::kIndirectCols);
        setTitles(targets, {"印",
                            "標準地",
                            "番",
                            "号",
                            "事 例",
                            "番号",
                            "標準化補正後純収益 （Ａ）",
                            "(A)÷還元利回り（Ｂ）",
                            "Ｂ÷Ｉ（Ｃ）",
                            "1㎡価格/個性率(D)",
                            "目標純収益 DxCx利回り(E)",
                            "目標格差A÷E(Ｆ)",
                            "街路 (G1)",
                            "交通 (G2)",
                            "行政 (G3)",
                            "他 (G4)",
                            "環境以外の格差率(G)",
                            "目標環境Ｈ=Ｆ÷(Ｇ/100)X100-100.",
                            "算定環境",
                            "目標地域格差",
                            "算定地域格差",
                            "公示水準価格",
                            "管  理",
                            "番号"});
        formatColumns(targets, {{3, 3, kCellTypeInteger, 0, false, 3},
                                {4, 4, kCellTypeInteger, 0, false, 4},
                                {6, 6, kCellTypeInteger, 0, false, 6},
                                {TI::kKey2, TI::kKey2, kCellTypeInteger, 0, false, 6},
                                {7, 8, kCellTypeFloat, 0, true},
                                {9, 9, kCellTypeFloat, 4, false},
                                {10, 11, kCellTypeFloat, 0, true},
                                {TI::kF, TI::kF, kCellTypeFloat, 3, true},
                                {13, 21, kCellTypeFloat, 1, false},
                                {TI::kI, TI::kI, kCellTypeFloat, 0, true}});
        targets.SetColWidth(TI::kH, 12);
    }
    targets.SetColWidth(T::kLotNo, 12);
}

QString BalanceReview::StorePath() const {
    return LotFilePath(BalanceStoreFile(m_kind));
}

// An existing store is left alone, so calling this again does not lose saved values.
void BalanceReview::CreateStoreWhenMissing() {
    const QString path = StorePath();
    if (FileExists(path))
        return;
    Database db;
    // The creation applies the work folder's password policy (these files carry none).
    Create_MenuDB(BalanceFormName(m_kind), 1, path, db);
}

// Only the text "1" counts as ticked. A cell that was never written is not ticked, and keisan2
// writes no ticks into the target rows it adds.
bool BalanceReview::Ticked(const GridModel &grid, int row) {
    return grid.GetText(1, row) == u"1";
}

void BalanceReview::SetTicks(GridModel &grid, bool on) {
    // Without rows the block would run from row 1 to row 0, so an empty grid is skipped.
    if (grid.MaxRows() > 0)
        grid.SetText(GridBlock(1, 1, 1, grid.MaxRows()), on ? QStringLiteral("1") : QStringLiteral("0"));
}

// Refills the case grid from the case card file, one row per card in key order. A comes from the
// cards; B and the rate are left for DATA_LOAD, which needs these rows and their A to be in place.
// A missing or unopened file leaves the list empty without a message, while a file without cards
// is reported.
void BalanceReview::LoadCases() {
    cases.SetMaxRows(0);
    const bool t = transaction();
    const QString path = LotFilePath(t ? U("SI_T01.MDB") : U("SI_S02.MDB"));
    if (!FileExists(path))
        return;
    Database db;
    if (!DB_OpenReadOnly(db, path))
        return;
    const QString header = t ? U("取引宅地１") : U("間接法１");
    Recordset rs =
        db.OpenRecordset(U("SELECT * FROM ") + header + U(" WHERE 管理１ LIKE '*'") + U(" ORDER BY 管理１,管理２"),
                         RecordsetType::Snapshot);
    if (rs.IsEOF()) {
        Beep();
        exclaim("対象データが存在しません！");
        DB_Close(db);
        return;
    }
    Recordset values = db.OpenRecordset(t ? U("取引宅地２") : U("間接法２"), RecordsetType::Table);
    values.SetIndex(QStringLiteral("IDX1"));
    // Returns none for a missing record, so that the cell can stay blank instead of showing 0.
    auto value = [&](const QString &k1, double k2, int page, int no) -> std::optional<double> {
        values.Seek(QStringLiteral("="), {k1, k2, page, no});
        if (values.NoMatch())
            return std::nullopt;
        return Nz_Num(values.Value(QStringLiteral("値")));
    };
    cases.SetReDraw(false);
    int row = 0;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        ++row;
        cases.SetMaxRows(row);
        const QString k1 = Nz_Str(rs.Value(U("管理１")));
        const double k2 = Nz_Num(rs.Value(U("管理２")));
        cases.SetText(kKanri1, row, k1);
        cases.SetText(kKanri2, row, numberText(k2));
        cases.SetText(kCaseName, row, Nz_Str(rs.Value(U("事例番号"))));
        cases.SetText(kCaseNo, row, optText(value(k1, k2, 1, 4)));
        cases.SetText(kAddress, row, Nz_Str(rs.Value(U("所在地番"))));
        cases.SetText(kLandKind, row, Nz_Str(rs.Value(U("土地の種別"))));
        cases.SetText(kAppraiser, row, Nz_Str(rs.Value(U("評価員"))));
        if (t) {
            cases.SetText(kA, row, optText(value(k1, k2, 4, 7)));
        } else {
            // Absent values become 0 here, which indirectNetIncome takes as no correction and the
            // test below as no result.
            auto v = [&](int page, int no) { return value(k1, k2, page, no).value_or(0); };
            const double net = indirectNetIncome(v(8, 2), v(8, 3), v(8, 5), v(8, 6));
            const double yield = v(7, 8);
            // The net income is capitalised by the yield in percent: 720000 at 4.5 gives 720000 /
            // 0.045 = 16000000. Without income or yield A stays blank, and keisan1 then derives
            // nothing from it.
            cases.SetText(kA, row,
                          net == 0 || yield == 0 ? QString() : numberText(RoundValue(net / (yield / 100), 3, 0)));
        }
    }
    cases.SetReDraw(true);
    DB_Close(db);
}

// Puts the stored B beside each case. Run it after LoadCases, because it looks up the keys that
// are in the grid.
void BalanceReview::DATA_LOAD() {
    const QString path = StorePath();
    if (FileExists(path)) {
        WithOpenDatabase(path, [&](Database &db) {
            Recordset rs = db.OpenRecordset(kStoreTable, RecordsetType::Table);
            rs.SetIndex(QStringLiteral("IDX1"));
            for (int row = 1; row <= cases.MaxRows(); ++row) {
                rs.Seek(QStringLiteral("="), {cases.GetText(kKanri1, row), num(cases, kKanri2, row), 1, 1});
                // A case with no record in the store keeps whatever its B cell holds.
                if (!rs.NoMatch())
                    cases.SetText(kB, row, numberText(Nz_Num(rs.Value(QStringLiteral("値")))));
            }
        });
    }
    // The stored rate is not read back. It is worked out again from A and B, so it follows an A
    // that has changed on the card since the last save.
    for (int row = 1; row <= cases.MaxRows(); ++row)
        keisan1(kB, row);
}

// Writes B and the rate of every case row, ticked or not, and creates the store first if there is
// none. Records of cases that are no longer in the grid stay in the store.
void BalanceReview::DATA_SAVE() {
    const QString path = StorePath();
    if (!FileExists(path))
        CreateStoreWhenMissing();
    WithOpenDatabase(path, [&](Database &db) {
        Recordset rs = db.OpenRecordset(kStoreTable, RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        // All rows are saved in one transaction: an error rolls back the whole save and is passed
        // on, so the store never holds half of a list.
        db.BeginTrans();
        try {
            for (int row = 1; row <= cases.MaxRows(); ++row) {
                const QString k1 = cases.GetText(kKanri1, row);
                const double k2 = num(cases, kKanri2, row);
                for (const auto &[valueNo, col] : {std::pair{1, kB}, std::pair{2, kRate}}) {
                    rs.Seek(QStringLiteral("="), {k1, k2, 1, valueNo});
                    // An existing record for the key is overwritten and only a missing one is
                    // added, so saving again makes no duplicates.
                    if (rs.NoMatch())
                        rs.AddNew();
                    else
                        rs.Edit();
                    rs.SetValue(U("管理番号１"), k1);
                    rs.SetValue(U("管理番号２"), k2);
                    rs.SetValue(U("頁番号"), 1);
                    rs.SetValue(U("値番号"), valueNo);
                    // A blank cell is stored as 0, since num reads it so. After loading, such a B
                    // shows as 0 and its rate stays blank.
                    rs.SetValue(U("値"), num(cases, col, row));
                    rs.Update();
                }
            }
            db.CommitTrans();
        } catch (...) {
            db.Rollback();
            throw;
        }
    });
}

// Derives the partner of the cell that changed: B gives the rate, and the rate gives B. Other
// columns and rows outside the list are ignored, and a missing or zero input blanks the partner.
void BalanceReview::keisan1(int col, int row) {
    if (row < 1 || row > cases.MaxRows())
        return;
    const bool t = transaction();
    const double a = num(cases, kA, row);
    if (col == kB) {
        const double b = num(cases, kB, row);
        // The ratio is turned round between the kinds, as the headings say: for transactions A =
        // 200000 and B = 210000 give B/A = 1.05, for the indirect method A = 210000 and B = 200000
        // give A/B = 1.05.
        cases.SetText(kRate, row, a == 0 || b == 0 ? QString() : numberText(RoundValue(t ? b / a : a / b, 1, -4)));
    } else if (col == kRate) {
        const double rate = num(cases, kRate, row);
        cases.SetText(kB, row, a == 0 || rate == 0 ? QString() : numberText(RoundValue(t ? rate * a : a / rate, 3, 0)));
    }
}

// Sets B from A and a rate. The factor must not be 0 for the indirect method, where it divides;
// MultiplyRate turns 0 away beforehand.
void BalanceReview::ApplyFactor(int row, double factor) {
    const double a = num(cases, kA, row);
    const double b = RoundValue(transaction() ? a * factor : a / factor, 3, 0);
    cases.SetText(kB, row, numberText(b));
    // The rate is taken from the rounded B and not copied from the factor, so it can differ
    // slightly from what was entered.
    if (a != 0 && b != 0)
        keisan1(kB, row);
}

void BalanceReview::MultiplyRate(double factor) {
    if (factor == 0)
        return;
    const QString what =
        transaction() ? U("印のついている事例の推定価格に「") : U("印のついている事例の標準化補正後価格に「");
    // Nothing is changed until the user confirms, as the B of every ticked case is overwritten.
    if (MsgBox(what + VbFormat(factor, QStringLiteral("0.0000")) + U("」を掛けても良いですか？"),
               vbOKCancel | vbQuestion) == vbCancel)
        return;
    for (int row = 1; row <= cases.MaxRows(); ++row)
        if (Ticked(cases, row))
            ApplyFactor(row, factor);
}

// Refills the lot grid with the main lots (親 = 1) of the parent-child file and ticks them all, so
// that a calculation covers every lot until the user takes ticks away.
void BalanceReview::LOAD_SI_04() {
    lots.ClearText(GridBlock(-1, -1));
    lots.SetMaxRows(0);
    const QString path = LotFilePath(U("SI_04.MDB"));
    if (!FileExists(path)) {
        exclaim("親子設定のデータが存在しません！");
        return;
    }
    WithOpenDatabase(path, [&](Database &db) {
        Recordset rs = db.OpenRecordset(
            U("SELECT 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１,標準宅地番号２ From 主テーブル ") +
                U("Where 親 = 1 ORDER BY 位置"),
            RecordsetType::Snapshot);
        if (rs.IsEOF()) {
            Beep();
            exclaim("主たる標準宅地のデータが存在しません！");
            return;
        }
        int row = 0;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            lots.SetMaxRows(++row);
            // Fields are read by their position in the SELECT above: 0 and 1 are the municipality,
            // 2 to 4 the lot. The order there and the numbers here have to change together.
            lots.SetText(L::kLotNo, row, Nz_Str(rs.Value(2)));
            lots.SetText(L::kLotNo1, row, numberText(Nz_Num(rs.Value(3))));
            lots.SetText(L::kLotNo2, row, numberText(Nz_Num(rs.Value(4))));
            lots.SetText(L::kShikuNo, row, numberText(Nz_Num(rs.Value(0))));
            lots.SetText(L::kShiku, row, Nz_Str(rs.Value(1)));
        }
    });
    if (lots.MaxRows() == 0)
        return;
    // Sorting comes before the zeros are blanked, so that the sort still sees a number in each
    // cell.
    lots.Sort(GridBlock(1, 1, L::kCols, lots.MaxRows()), kSortByRow,
              {{L::kLotNo1, kSortAscending}, {L::kLotNo2, kSortAscending}});
    for (int row = 1; row <= lots.MaxRows(); ++row)
        for (int c : {L::kLotNo1, L::kLotNo2})
            if (num(lots, c, row) == 0)
                lots.SetText(c, row, QString());
    SetTicks(lots, true);
}

namespace {

// Opens what a target list reads; false (nothing open) when one cannot be opened.
bool openTargetDbs(BalanceDbs &dbs, const QString &store, const QString &approach, const QString &caseDb,
                   const QString &caseValues) {
    // The databases are opened in turn, and the first failure ends the attempt with the earlier
    // ones still open. TargetRun in keisan2 closes those.
    if (!openTable(dbs.store, dbs.storeRs, store, QStringLiteral("地域格差バランス検討")))
        return false;
    if (!openTable(dbs.approach, dbs.approachMain, approach, QStringLiteral("主テーブル")))
        return false;
    dbs.approachCells = dbs.approach.OpenRecordset(QStringLiteral("サブテーブル"), RecordsetType::Table);
    dbs.approachCells.SetIndex(QStringLiteral("IDX1"));
    if (!openTable(dbs.summary, dbs.summaryRs, LotFilePath(QStringLiteral("SI_00.MDB")), QStringLiteral("主テーブル")))
        return false;
    return openTable(dbs.cases, dbs.caseValues, caseDb, caseValues);
}

void closeTargetDbs(BalanceDbs &dbs) {
    // Tests each database because a run may have ended before all four were opened.
    for (Database *db : {&dbs.store, &dbs.approach, &dbs.summary, &dbs.cases})
        if (db->IsOpen())
            DB_Close(*db);
}

struct Prerequisite {
    QString path;
    const char *message;
};

bool prerequisitesMet(std::initializer_list<Prerequisite> list) {
    // Stops at the first missing file, so the user gets one message at a time, in the order of the
    // list.
    for (const Prerequisite &p : list) {
        if (!FileExists(p.path)) {
            exclaim(p.message);
            return false;
        }
    }
    return true;
}

// Rebuilds the lot's key from the cells. The number parts that were blanked for display turn back
// into 0, as they are stored.
LotKey lotRowKey(const GridModel &lots, int row) {
    return LotKey{Val(lots.GetText(L::kShikuNo, row)), lots.GetText(L::kShiku, row), lots.GetText(L::kLotNo, row),
                  Val(lots.GetText(L::kLotNo1, row)), Val(lots.GetText(L::kLotNo2, row))};
}

// What a target list reads besides the store and the summary: the approach file and the case file with the
// message of each missing one, and the case file's table of values.
struct TargetSource {
    const char *approachFile;
    const char *approachMessage;
    const char *caseFile;
    const char *caseMessage;
    const char *caseTable;
};
const TargetSource kTransactionTargets{"SI_05.MDB", "取引事例比較法を入力してください!", "SI_T01.MDB",
                                       "取引事例カード（宅地）を入力してください!", "取引宅地２"};
const TargetSource kIndirectTargets{"SI_06.MDB", "収益還元法を入力してください!", "SI_S02.MDB",
                                    "収益事例カード（間接法）を入力してください!", "間接法２"};

// The hourglass of a run, and its databases closed whatever happens.
struct TargetRun {
    BalanceDbs &dbs;
    explicit TargetRun(BalanceDbs &d) : dbs(d) {}
    // Runs on every way out of keisan2, also when opening failed halfway. The run is declared
    // after the databases there, so it is destroyed while they still exist.
    ~TargetRun() { closeTargetDbs(dbs); }
};

} // namespace

// Rebuilds the target list from the ticked lots. The old rows go first, so a missing file leaves
// an empty list and not an outdated one. Indirect rows are complete afterwards, while transaction
// rows still need KEISAN3 for their derived columns.
void BalanceReview::keisan2() {
    targets.SetMaxRows(0);
    const bool tx = transaction();
    const TargetSource &source = tx ? kTransactionTargets : kIndirectTargets;
    const QString approachPath = LotFilePath(U(source.approachFile));
    const QString casePath = LotFilePath(U(source.caseFile));
    if (!prerequisitesMet({{StorePath(), "適正価格を入力してください!"},
                           {approachPath, source.approachMessage},
                           {LotFilePath(U("SI_00.MDB")), "個性率・鑑定評価額を入力してください!"},
                           {casePath, source.caseMessage}}))
        return;
    BalanceDbs dbs;
    TargetRun run(dbs);
    if (!openTargetDbs(dbs, StorePath(), approachPath, casePath, U(source.caseTable)))
        return;
    // Drawing is switched off only after the last early return, so none of them leaves the grid
    // frozen.
    targets.SetReDraw(false);
    for (int lotRow = 1; lotRow <= lots.MaxRows(); ++lotRow) {
        if (!Ticked(lots, lotRow))
            continue;
        const LotKey key = lotRowKey(lots, lotRow);
        bool found = false;
        // found starts as false, so a lot gets rows only after a successful seek. That seek also
        // sets the record the append methods read from.
        ignoringErrors([&] { found = SeekLot(dbs.approachMain, key); });
        if (found && tx)
            appendTransactionRows(key, lotRow, dbs);
        else if (found)
            appendIndirectRow(key, lotRow, dbs);
    }
    targets.SetReDraw(true);
}

// Adds the five case slots of one lot. approachMain must stand on the lot's record. An unused slot
// still gets its row, so each lot takes up exactly five rows.
void BalanceReview::appendTransactionRows(const LotKey &key, int lotRow, BalanceDbs &dbs) {
    // D depends on the lot alone, so it is looked up once and repeated in the five rows.
    const QString d = appraisedPerRate(dbs, key);
    for (int n = 1; n <= 5; ++n) {
        const int row = targets.MaxRows() + 1;
        targets.SetMaxRows(row);
        lotKeyColumns(targets, row, lots, lotRow);
        QString k1;
        // The key starts empty and the fields are numbered 1 to 5 by slot. A case number of 0 is
        // shown as blank.
        double k2 = 0;
        ignoringErrors([&] {
            k1 = Nz_Str(dbs.approachMain.Value(QStringLiteral("管理%1").arg(n)));
            k2 = Nz_Num(dbs.approachMain.Value(QStringLiteral("番号%1").arg(n)));
        });
        for (int c : {T::kKanri1, TT::kKey1})
            targets.SetText(c, row, k1);
        for (int c : {T::kKanri2, TT::kKey2})
            targets.SetText(c, row, k2 != 0 ? numberText(k2) : QString());
        // Each case takes four columns of the area-factor grid, so slots 1 to 5 read columns 5, 9,
        // 13, 17 and 21. The indirect case follows at 25.
        putAreaCells(dbs, targets, row, key, 4 * n + 1, true);
        ignoringErrors([&] {
            targets.SetText(TT::kUsedArea, row,
                            numberText(Nz_Num(dbs.approachMain.Value(QStringLiteral("地域格差%1").arg(n)))));
            targets.SetText(TT::kPrice, row,
                            numberText(Nz_Num(dbs.approachMain.Value(QStringLiteral("補正後価格%1").arg(n)))));
        });
        targets.SetText(T::kD, row, d);
        // The lookups use the key as it stands in the hidden-from-print columns; a blank number
        // reads as 0 again.
        const QString key1 = targets.GetText(TT::kKey1, row);
        const double key2 = num(targets, TT::kKey2, row);
        targets.SetText(T::kB, row, optText(storeValue(dbs, key1, key2, 1)));
        targets.SetText(T::kC, row, optText(storeValue(dbs, key1, key2, 2)));
        targets.SetText(T::kA, row, optText(caseValue(dbs, key1, key2, 4, 7)));
    }
    SetLotBottomBorder(targets, targets.MaxRows());
}

void BalanceReview::KEISAN3() {
    if (!transaction())
        return;
    for (int row = 1; row <= targets.MaxRows(); ++row) {
        ignoringErrors([&] {
            auto v = [&](int c) { return num(targets, c, row); };
            const double e1 = v(TT::kE1), e2 = v(TT::kE2), e3 = v(TT::kE3), e4 = v(TT::kE4);
            const double a = v(T::kA), b = v(T::kB), d = v(T::kD);
            const double e = RoundValue(productOfDifferences({e1, e2, e3, e4}), 1, -2);
            double f = 0;
            // F is the environment difference needed for the case to meet D. With no other
            // differences (E = 100), B = 120000 and D = 100000 give 1.2, so F = 20. Without B or D
            // the cell is blank and F counts as 0 further on.
            if (b != 0 && d != 0 && e != 0) {
                const double x = RoundValue(b / d / (e / 100), 1, -2);
                f = RoundValue((x - 1) * 100, 1, -1);
                targets.SetText(TT::kF, row, numberText(f));
            } else {
                targets.SetText(TT::kF, row, QString());
            }
            // Takes in the F just found, so the order matters: E = 100 and F = 20 give G = 120.
            const double g = RoundValue(productOfDifferences({e1, e2, e3, e4, f}), 1, -1);
            targets.SetText(TT::kG, row, numberText(g));
            const double h = a == 0 || g == 0 ? 0 : RoundValue(a * (100 / g), 3, 0);
            targets.SetText(TT::kH, row, h == 0 ? QString() : numberText(h));
            targets.SetText(TT::kI, row, d == 0 || h == 0 ? QString() : numberText(RoundValue(d / h, 1, -3)));
        });
    }
}

// Adds the single row of a lot and works out all its figures at once. As for transactions,
// approachMain must stand on the lot's record.
void BalanceReview::appendIndirectRow(const LotKey &key, int lotRow, BalanceDbs &dbs) {
    const int row = targets.MaxRows() + 1;
    targets.SetMaxRows(row);
    lotKeyColumns(targets, row, lots, lotRow);
    QString k1;
    double k2 = 0;
    ignoringErrors([&] {
        k1 = Nz_Str(dbs.approachMain.Value(QStringLiteral("間管理")));
        k2 = Nz_Num(dbs.approachMain.Value(QStringLiteral("間番号")));
    });
    for (int c : {T::kKanri1, TI::kKey1})
        targets.SetText(c, row, k1);
    for (int c : {T::kKanri2, TI::kKey2})
        targets.SetText(c, row, k2 != 0 ? numberText(k2) : QString());
    putAreaCells(dbs, targets, row, key, 25, false);
    ignoringErrors([&] {
        targets.SetText(TI::kUsedArea, row, numberText(Nz_Num(dbs.approachMain.Value(QStringLiteral("間地域格差")))));
    });
    // D and the area cells have to be in the grid before the calculation below, which reads them
    // back from there.
    targets.SetText(T::kD, row, appraisedPerRate(dbs, key));
    const std::optional<double> level = storeValue(dbs, k1, k2, 1);
    targets.SetText(TI::kI, row, optText(level));

    // Each step that lacks an input blanks its cell and passes on 0, so the steps resting on it go
    // blank too. A = 9000 with a yield of 5 gives B = 180000; a level of 200000 gives C = 0.9; D =
    // 160000 gives E = 160000 × 0.9 × 0.05 = 7200 and F = 9000 / 7200 = 1.25. Without differences
    // G = 100, so H = 25 and the target ratio is 125.
    ignoringErrors([&] {
        auto cv = [&](int page, int no) { return caseValue(dbs, k1, k2, page, no).value_or(0); };
        auto v = [&](int c) { return num(targets, c, row); };
        auto put = [&](int c, bool empty, double value) {
            targets.SetText(c, row, empty ? QString() : numberText(value));
        };
        const double a = indirectNetIncome(cv(8, 2), cv(8, 3), cv(8, 5), cv(8, 6));
        targets.SetText(T::kA, row, numberText(a));
        const double y = cv(7, 8);
        const double b = a == 0 || y == 0 ? 0 : RoundValue(a / (y / 100), 3, 0);
        put(T::kB, a == 0 || y == 0, b);
        const double i = level.value_or(0);
        const double c = b == 0 || i == 0 ? 0 : RoundValue(b / i, 1, -4);
        put(T::kC, b == 0 || i == 0, c);
        const double d = v(T::kD);
        const double e = y == 0 || d == 0 || c == 0 ? 0 : RoundValue(d * c * (y / 100), 1, 0);
        put(TI::kE, y == 0 || d == 0 || c == 0, e);
        const double f = a == 0 || e == 0 ? 0 : RoundValue(a / e, 1, -3);
        put(TI::kF, a == 0 || e == 0, f);
        const double g1 = v(TI::kG1), g2 = v(TI::kG2), g3 = v(TI::kG3), g4 = v(TI::kG4);
        const double g = RoundValue(productOfDifferences({g1, g2, g3, g4}), 1, -1);
        targets.SetText(TI::kG, row, numberText(g));
        double h = 0;
        if (f != 0 && g != 0) {
            // Halves go up, also below zero; the noise of the division is shed first.
            h = std::floor(RoundValue(f / (g / 100) * 100 - 100, 1, -9, 1) + 0.5);
            targets.SetText(TI::kH, row, numberText(h));
        } else {
            targets.SetText(TI::kH, row, QString());
        }
        // When H could not be found it enters as 0, and the target ratio is then the same as G.
        targets.SetText(TI::kTargetArea, row, numberText(RoundValue(productOfDifferences({g1, g2, g3, g4, h}), 1, -1)));
    });
    SetLotBottomBorder(targets, row);
}

// The saved B and rate are what keisan2 looks up, and KEISAN3 works on the rows keisan2 leaves, so
// the three steps cannot change places. Saving first also makes sure the store file exists, which
// keisan2 demands.
void BalanceReview::Recalculate() {
    DATA_SAVE();
    keisan2();
    KEISAN3();
}

} // namespace doza
