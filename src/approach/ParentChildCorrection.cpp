/*
 * Derives a child lot's factor differences for one adopted case from its parent's decided
 * differences and writes them into the factor grid. Both public calculations end in Compute, which
 * finds the parent through the lot setting, reads the parent's and the child's figures into maps
 * and then walks the grid rows. The child's figures come either from the parent/child grid or from
 * the factor-difference rates, matched by item. The parent and its use district are remembered
 * between columns, so that loading a whole grid does not look them up for each one. Database
 * errors end the column without a message.
 */
#include "approach/ParentChildCorrection.h"

#include <map>
#include <optional>
#include <vector>

#include "factors/FactorItemArrays.h"
#include "factors/FactorLookups.h"
#include "approach/ApproachScreen.h"
#include "approach/CorrectionGrid.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/Rounding.h"
#include "common/TitleInfo.h"
#include "lots/LotOrder.h"
#include "lots/LotTransaction.h"
#include "platform/text/VbText.h"
#include "common/SettingsRecord.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

// Whether the case lists name a case for the column.
bool ColumnHasCase(const CorrectionScreen &hosei, int col) {
    auto num = [](const GridModel &g, int c, int r) { return Nz_Num(g.GetText(c, r)); };
    if (col >= 4 && col <= 20) {
        const GridModel &list = hosei.cases[CorrectionScreen::kSalesList];
        // Label columns are four apart, so column 4 reads list row 1 and column 20 reads row 5.
        const int row = col / 4;
        return !list.GetText(1, row).isEmpty() || num(list, 2, row) != 0;
    }
    if (col == 24 || col == 28) {
        const GridModel &list = hosei.cases[col == 24 ? CorrectionScreen::kIncomeList : CorrectionScreen::kCostList];
        return !list.GetText(1, 1).isEmpty() || num(list, 2, 1) != 0;
    }
    // Compute has already turned away columns without an approach file, so only 32 and 36 arrive
    // here. A point's key has four parts, and any one of them is enough.
    const GridModel &list = hosei.cases[CorrectionScreen::kPointList];
    const int row = col == 32 ? 1 : 2;
    return num(list, 1, row) != 0 || num(list, 3, row) != 0 || num(list, 4, row) != 0 ||
           !list.GetText(2, row).isEmpty();
}

// The position is the child's place in the parent/child grid; Compute turns it into a column
// number under group evaluation.
struct ChildOf {
    LotKey parent;
    double position = 0;
};

// The lot's parent from the lot setting; nothing when the lot has no row, is a parent or names no parent.
std::optional<ChildOf> ParentOf(LotTransaction &scope, const LotKey &key) {
    Database *tree = scope.Open(LotTreeDbPath());
    if (!tree)
        return std::nullopt;
    Recordset rs = tree->OpenRecordset(U("主テーブル"), RecordsetType::Table);
    if (!SeekLot(rs, key) || Nz_Num(rs.Value(U("親"))) == 1)
        return std::nullopt;
    ChildOf child;
    // The municipality comes from the current title and the row supplies just the lot number
    // parts, so a parent is always looked up in the same municipality.
    child.parent.shikuNo = titleInfo().gdShikuNo;
    child.parent.shiku = titleInfo().gszCityName;
    child.parent.lotNo = Nz_Str(rs.Value(U("親標準宅地番号")));
    child.parent.lotNo1 = Nz_Num(rs.Value(U("親標準宅地番号１")));
    child.parent.lotNo2 = Nz_Num(rs.Value(U("親標準宅地番号２")));
    child.position = Nz_Num(rs.Value(U("位置")));
    rs.Close();
    if (child.parent.lotNo.isEmpty() && child.parent.lotNo1 == 0 && child.parent.lotNo2 == 0)
        return std::nullopt;
    return child;
}

// The parent's 用途区分 from the municipality's register; empty when the file or the row is missing.
QString ParentUseDistrict(LotTransaction &scope, const LotKey &parent) {
    const QString path = RegisterDbPath(titleInfo().gdShikuNo);
    Database *db = scope.Open(path);
    if (!db)
        return {};
    Recordset rs = db->OpenRecordset(U("主テーブル"), RecordsetType::Table);
    QString district;
    if (SeekLot(rs, parent))
        district = Nz_Str(rs.Value(U("用途区分")));
    rs.Close();
    return district;
}

// The lot's parent and the parent's 用途区分, the same for every column of one load: read once for the running
// save while nothing is written.
struct ParentInSave {
    std::optional<ChildOf> child;
    QString district;
};
const ParentInSave &ParentOfInSave(LotTransaction &scope, const LotKey &key) {
    // Holds one result for the whole program, and a call for another lot overwrites it. Callers
    // should copy what they need from the returned reference, as Compute does.
    static struct {
        long run = 0;
        quint64 writes = 0;
        LotKey key;
        QString registerPath;
        ParentInSave parent;
    } memo;
    const long run = scope.RunSerial();
    const QString registerPath = RegisterDbPath(titleInfo().gdShikuNo);
    // A new run, any database write, another lot or another register file makes the remembered
    // parent stale. A lot found to have no parent is remembered as well.
    if (memo.run == run && memo.writes == Database::WriteSerial() && memo.key == key &&
        memo.registerPath == registerPath)
        return memo.parent;
    // The serial is cleared before the reads and set again after them, so a read that throws does
    // not leave the old serial beside a half-filled parent.
    memo.run = 0;
    memo.parent = {};
    memo.parent.child = ParentOf(scope, key);
    if (memo.parent.child)
        memo.parent.district = ParentUseDistrict(scope, memo.parent.child->parent);
    memo.run = run;
    memo.writes = Database::WriteSerial();
    memo.key = key;
    memo.registerPath = registerPath;
    return memo.parent;
}

// Row → 値 of one column of a lot's number cells (№ 2) in a grid-cell table.
std::map<int, double> GridColumn(Database &db, const LotKey &key, int col) {
    std::map<int, double> cells;
    // The parameters are bound by position: the lot key first, then № 2, then the column, in the
    // order of the question marks below.
    QVariantList params = key.Values();
    params << 2 << col;
    Recordset rs =
        db.OpenRecordset(U("SELECT 行, 値 FROM サブテーブル WHERE ") + LotKeyWhere() + U(" AND № = ? AND 列 = ?"),
                         RecordsetType::Snapshot, params);
    // emplace keeps the first value if a row number occurs twice.
    for (; !rs.IsEOF(); rs.MoveNext())
        cells.emplace(int(Nz_Num(rs.Value(0))), Nz_Num(rs.Value(1)));
    rs.Close();
    return cells;
}

// 行番号 → 格差率１ of the child's factor-difference rates.
std::map<int, double> ChildRates(Database &db, const LotKey &key) {
    std::map<int, double> rates;
    Recordset rs = db.OpenRecordset(U("SELECT 行番号, 格差率１ FROM サブテーブル１ WHERE ") + LotKeyWhere(),
                                    RecordsetType::Snapshot, key.Values());
    for (; !rs.IsEOF(); rs.MoveNext())
        rates.emplace(int(Nz_Num(rs.Value(0))), Nz_Num(rs.Value(1)));
    rs.Close();
    return rates;
}

// The lists run in parallel and are used from index 1, so position 0 is free to mean that nothing
// was found.
struct ItemSet {
    std::vector<QString> joken, youin, hyotaku, houhou;
    int count = 0;

    // The set's position of the row's item: by 要因項目 first, then by 標宅項目; 0 for none.
    int Find(const QString &group, const QString &item) const {
        for (int n = 1; n <= count && n < int(joken.size()); ++n)
            if (joken[size_t(n)] == group && youin[size_t(n)] == item)
                return n;
        // This second pass starts only after the first has failed throughout, so a match by 要因項目
        // late in the list still wins over an earlier one by 標宅項目.
        for (int n = 1; n <= count && n < int(joken.size()); ++n)
            if (joken[size_t(n)] == group && hyotaku[size_t(n)] == item)
                return n;
        return 0;
    }
};

// A result of 0 is not written, and neither is one for a child at -100; in both cases the cell
// keeps its present text.
void WriteDifference(GridModel &grid, int col, int row, double parent, double child) {
    double result = 0;
    if (ParentChildDifference(parent, child, result) && result != 0)
        grid.SetText(col + kParentChildOffset, row, CStr(result));
}

// All figures are collected before the grid is touched, so an early return or a failed read leaves
// the column unchanged.
void Compute(CorrectionScreen &hosei, const LotKey &key, int col, bool group) {
    const QString approachFile = ApproachFileOfColumn(col);
    if (approachFile.isEmpty() || key.IsEmpty() || !ColumnHasCase(hosei, col))
        return;
    LotTransaction scope;
    const ParentInSave &parent = ParentOfInSave(scope, key);
    const std::optional<ChildOf> child = parent.child;
    if (!child)
        return;
    const QString district = parent.district;
    const QString tableName = gtSettings().AdoptedTableName;
    if (district.isEmpty() || tableName.isEmpty())
        return;
    ItemSet set;
    if (!group) {
        set.count = LoadAry_YOU_1(district, tableName, set.joken, set.youin, set.hyotaku, set.houhou);
        if (set.count <= 0)
            return;
    }
    Database *approach = scope.Open(LotFilePath(approachFile));
    if (!approach)
        return;
    const std::map<int, double> parentCells = GridColumn(*approach, child->parent, col + kDecidedOffset);
    Database *childDb = scope.Open(LotFilePath(group ? U("SI_14.MDB") : U("SI_11.MDB")));
    if (!childDb)
        return;
    // The child's columns are four apart: position 1 reads column 5 and position 2 reads column 9.
    const std::map<int, double> childCells =
        group ? GridColumn(*childDb, key, int(4 * child->position + 1)) : ChildRates(*childDb, key);
    scope.Commit();

    GridModel &grid = hosei.factor;
    const FactorItemArrays &rows = factorItems();
    for (int r = 3; r <= CorrectionScreen::kRows; ++r) {
        if (grid.CellType(col, r) == kCellTypeStaticText)
            continue;
        const auto p = parentCells.find(r);
        // A row the parent has no cell for counts as a difference of 0.
        const double parent = p == parentCells.end() ? 0 : p->second;
        if (group) {
            const auto c = childCells.find(r);
            // Under group evaluation a row without a child's cell is skipped, whereas the rates
            // below treat a missing figure as 0.
            if (c != childCells.end())
                WriteDifference(grid, col, r, parent, c->second);
            continue;
        }
        const QString item = FactorItemArrays::At(rows.gaszYouHikakuKomoku, r);
        if (item.isEmpty())
            continue;
        const int n = set.Find(FactorItemArrays::At(rows.gaszYouJoken, r), item);
        if (n == 0)
            continue;
        const auto c = childCells.find(n + 9);
        // Item n has its rate in row n + 9, so the first item reads row 10. Without a rate the
        // parent's difference passes through: 5 against 0 gives 5.
        WriteDifference(grid, col, r, parent, c == childCells.end() ? 0 : c->second);
    }
}

} // namespace

QString ApproachFileOfColumn(int col) {
    switch (col) {
    case 4:
    case 8:
    case 12:
    case 16:
    case 20:
        return QStringLiteral("SI_05.MDB");
    case 24:
        return QStringLiteral("SI_06.MDB");
    case 28:
        return QStringLiteral("SI_07.MDB");
    case 32:
    case 36:
        return QStringLiteral("SI_08.MDB");
    default:
        return {};
    }
}

// The differences are combined as ratios, not subtracted: parent 10 and child 5 give 110 / 105, or
// 4.76, which rounds to 5.
bool ParentChildDifference(double parent, double child, double &result) {
    if (100 + child == 0)
        return false; // no value for a child at -100: the cell keeps what it has
    result = RoundValue(((100 + parent) / (100 + child) - 1) * 100, 1, 0);
    return true;
}

void Calc_OyakoKakusa(CorrectionScreen &hosei, const LotKey &key, int col) {
    if (key.IsEmpty())
        return;
    if (gtSettings().GroupEvaluationInUse == 1) {
        Calc_OyakoKakusa_Group(hosei, key, col);
        return;
    }
    try {
        Compute(hosei, key, col, false);
    } catch (const DbError &) {
        // a file that cannot be read ends the column quietly; the load goes on
    }
}

// Works from the parent/child grid whatever the setting says, because only Calc_OyakoKakusa
// consults it. An empty key is turned away in Compute.
void Calc_OyakoKakusa_Group(CorrectionScreen &hosei, const LotKey &key, int col) {
    try {
        Compute(hosei, key, col, true);
    } catch (const DbError &) {
    }
}

} // namespace doza
