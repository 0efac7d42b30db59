// Load_SI_11: the parent lot of the inputs and its children from the lot setting, the register, the memo
// prices, the price summary, SI_11.MDB and the factor-item set.
#include "determination/FactorList.h"

#include "factors/FactorLookups.h"
#include "approach/ApproachScreen.h"
#include "approach/FactorRows.h"
#include "common/AddressText.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/TitleInfo.h"
#include "factors/FactorLookup.h"
#include "determination/IndividualityBatch.h"
#include "determination/LotBlockPrices.h"
#include "lots/LotOrder.h"
#include "lots/PriceSummary.h"
#include "lots/RegisterFactorItems.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/StrConv.h"
#include "platform/text/VbText.h"
#include "common/PrintFormat.h"
#include "common/SettingsRecord.h"
#include "storage/MemoPriceDbs.h"
#include "platform/text/TextLiterals.h"

namespace doza {

using namespace factorlist;

namespace {

// Returns a reference to the one stored function, so SetIndividualityBatch can swap it in place
// and the load picks up the replacement on its next run.
IndividualityBatch &batchRun() {
    // At this point the name still means the included function; the overload for FactorListScreen
    // is declared further down and would otherwise make this initialisation ambiguous.
    static IndividualityBatch run = RunIndividualityBatch;
    return run;
}

// The pattern # shows no digit for zero, so a missing or zero price leaves its cell blank, while
// 1234 gives 1234.
QString Whole(double v) {
    return VbFormat(v, U("#"));
}

// An open table-type record set of a file that may be missing; closes both at the end of the load.
struct OpenTable {
    Database db;
    Recordset rs;
    // On false the record set stays closed, so a caller may ignore the result and ask isOpen
    // later, as Load_SI_11 does with its four tables.
    bool open(const QString &path, const QString &table = U("主テーブル")) {
        if (!FileExists(path) || !DB_Open(db, path))
            return false;
        rs = db.OpenRecordset(table, RecordsetType::Table);
        return true;
    }
    bool isOpen() const { return rs.IsOpen(); }
    // The record set is closed before the database it was opened from.
    ~OpenTable() {
        if (rs.IsOpen())
            rs.Close();
        if (db.IsOpen())
            DB_Close(db);
    }
};

// One row of the lot tree; position decides which block of the factor grid a child gets.
struct ListedLot {
    bool parent = false;
    double position = 0;
    LotKey key;
};

// The key is bound twice, first to find the lot's own parent row and then to find the children
// that name it. Sorting 親 in descending order puts the parent first, which the load depends on:
// children take over missing prices from the parent's block, and their labels count on from it.
std::vector<ListedLot> ReadListedLots(const LotKey &lot) {
    std::vector<ListedLot> lots;
    WithOpenDatabase(LotTreeDbPath(), [&](Database &db) {
        const QString sql =
            U("SELECT 親, 位置, 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２ FROM 主テーブル "
              "WHERE (親 = 1 AND ") +
            LotKeyWhere() +
            U(") OR (親 = 0 AND 親市区町村№ = ? AND 親市区町村 = ? AND 親標準宅地番号 = ? AND 親標準宅地番号１ = ? "
              "AND 親標準宅地番号２ = ?) ORDER BY 親 DESC, 位置");
        Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot, lot.Values() + lot.Values());
        for (; !rs.IsEOF(); rs.MoveNext())
            lots.push_back({Nz_Num(rs.Value(U("親"))) == 1, Nz_Num(rs.Value(U("位置"))), LotKeyOfRow(rs)});
    });
    return lots;
}

// Step 7.5: what SI_11.MDB holds of the lot.
void ReadStoredBlock(GridModel &g, Recordset &main, Database &db, const LotKey &key, int c, bool parent) {
    // A lot without a stored row keeps the starting values that Init_SI_11_Grids gave its block.
    if (!SeekLot(main, key))
        return;
    g.SetText(c, kTrialStandardRow, Whole(Nz_Num(main.Value(parent ? U("標準価格１") : U("標準価格２")))));
    g.SetText(c, kTrialAppraisedRow, Whole(Nz_Num(main.Value(parent ? U("鑑定評価額１") : U("鑑定評価額２")))));
    g.SetText(c + 3, kTrialAppraisedRow, FormatPrintNum(Nz_Num(main.Value(U("格差率合計２"))), U("0.0")));
    // A stored rate of 0 counts as no rate and is shown as 100, which is also the starting value
    // of the block.
    const double rate = Nz_Num(main.Value(U("個性率")));
    g.SetText(c + 2, kStandardRow, rate == 0 ? U("100") : CStr(rate));
    Recordset rows = db.OpenRecordset(
        U("SELECT 行番号, データ１, データ２, 格差率１, 格差率２ FROM サブテーブル１ WHERE ") + LotKeyWhere(),
        RecordsetType::Snapshot, key.Values());
    for (; !rows.IsEOF(); rows.MoveNext()) {
        const int r = int(Nz_Num(rows.Value(0)));
        // Rows 44 to 46 hold the lot key that the load has just written and blockKey reads back,
        // so stored data must not overwrite them. Row 47 is let through on purpose of the last
        // step here: it carries the state of the 手動 box.
        if (r < kFirstFactorRow || r > g.MaxRows() || (r >= kKeyRow && r <= kKey2Row))
            continue;
        g.SetText(c, r, Nz_Str(rows.Value(1)));
        g.SetText(c + 1, r, GridNumberText(Nz_Num(rows.Value(2))));
        // The parent is what the children are compared with, so its two difference columns are
        // emptied whatever is stored.
        g.SetText(c + 2, r, parent ? QString() : FormatPrintNum(Nz_Num(rows.Value(3)), U("0.0")));
        g.SetText(c + 3, r, parent ? QString() : FormatPrintNum(Nz_Num(rows.Value(4)), U("0.0")));
    }
    // Copies the state from hidden row 47 into the visible check box: a stored 1 becomes the text
    // 1.0 there and 1 here. It has to follow the loop that fills row 47.
    if (!parent)
        g.SetText(c + 2, kMemoStandardRow, VbFormat(Val(g.GetText(c + 2, kHandRow)), U("0")));
}

// Step 9: the items of the use district's factor-item set and the groups' combination words.
bool FillItemColumns(FactorListScreen &s) {
    GridModel &g = s.factors;
    // Cleared first, because an item number missing from the set is skipped below and would
    // otherwise leave the previous district's item in its row.
    g.ClearText(GridBlock(2, kFirstFactorRow, 4, 43));
    const QString district = s.useDistrict();
    const bool filled = !district.isEmpty() && WithOpenDatabase(LotFilePath(U("SI_YOU_1.MDB")), [&](Database &db) {
        Recordset rs = db.OpenRecordset(U("サブテーブル1"), RecordsetType::Table);
        rs.SetIndex(U("IDX1"));
        for (int i = 1; i <= 33; ++i) {
            rs.Seek(U("="), district, gtSettings().AdoptedTableName, double(i));
            if (rs.NoMatch())
                continue;
            // Item 1 goes to row 10 and item 33 to row 42, the first and last factor rows.
            const int row = 9 + i;
            const QString registerItem = ChiikiShubetsuOfStyle(Nz_Str(rs.Value(U("標宅項目"))));
            g.SetText(2, row, ChiikiShubetsuOfStyle(Nz_Str(rs.Value(U("要因項目")))));
            g.SetText(3, row, registerItem);
            g.SetText(4, row, ToNarrow(Nz_Str(rs.Value(U("比準方法")))));
            // Dark blue marks an item that is tied to a register field; the others get colour 0.
            g.SetForeColor(GridBlock(2, row), registerItem.isEmpty() ? 0 : kDarkBlue);
        }
    });
    // An empty use district ends here as well, before the combination words are written.
    if (!filled)
        return false;
    for (int k = 1; k <= 4; ++k)
        g.SetText(1, kTotalRows[k - 1], gtSettings().FactorRules(k, 1));
    return true;
}

// Step 10: the lots' own values of the register items.
void ReadRegisterValues(FactorListScreen &s, Recordset &reg) {
    GridModel &g = s.factors;
    // Runs after the stored data has been put in, so a value from the register replaces what
    // SI_11.MDB held. A lot that is not in the register keeps its stored values.
    for (int c : s.blocks()) {
        if (!SeekLot(reg, s.blockKey(c)))
            continue;
        for (int r = kFirstFactorRow; r <= kLastFactorRow; ++r) {
            // Column 3 names the register item of the row, so FillItemColumns must have run. A row
            // without a matching field in the register is left alone.
            const QString f = Get_HyotakuFieldName(g.GetText(3, r));
            if (f.isEmpty() || reg.FieldIndex(f) < 0)
                continue;
            const QVariant value = reg.Value(f);
            // These rows take a text and a distance together. For a field X the distance comes
            // from Xm, or from X直線距離m when X直線印刷 is 1; 交通その他1 is exempt from that switch and stays
            // with its m field.
            if (r >= 17 && r <= 23) {
                QString numberField = f + U("m");
                if (f != U("交通その他1") && Nz_Num(FieldValueNz(reg, f + U("直線印刷"))) == 1)
                    numberField = f + U("直線距離m");
                g.SetText(c, r, Nz_Str(value));
                g.SetText(c + 1, r, GridNumberText(Nz_Num(FieldValueNz(reg, numberField))));
            } else if (value.isNull() || !IsNumberVariant(value)) {
                g.SetText(c, r, Nz_Str(value));
            } else {
                g.SetText(c + 1, r, GridNumberText(Nz_Num(value)));
            }
        }
    }
}

void RunIndividualityBatch(FactorListScreen &s) {
    if (!batchRun())
        return;
    ApproachContext &ctx = approachContext();
    ctx.gbSI12BatchMode = true;
    // Clears the batch flag on leaving the function, also when a computation throws, so that a
    // later use of the shared context does not still see batch mode.
    struct Reset {
        ~Reset() { approachContext().gbSI12BatchMode = false; }
    } reset;
    for (int c : s.blocks()) {
        // The computed rate comes back through TakeIndividualityRate, which finds its block from
        // the active column; without this step it would land in another lot's block.
        s.factors.SetActiveCell(c + 2, kLotNoRow);
        const LotKey key = s.blockKey(c);
        // The lot to compute is passed through the shared context, since the batch function itself
        // receives just the opener.
        ctx.si12LotNo = key.lotNo;
        ctx.si12LotNo1 = key.lotNo1;
        ctx.si12LotNo2 = key.lotNo2;
        batchRun()(s);
    }
}

} // namespace

IndividualityBatch SetIndividualityBatch(IndividualityBatch batch) {
    // Hands back the previous function, so a caller can put it in again afterwards.
    return std::exchange(batchRun(), std::move(batch));
}

FactorListScreen::FactorListScreen() {
    SetupFactorListForm(*this);
}

// Changes the inputs alone; screenKey keeps the old lot until takeKeyFromInputs runs.
void FactorListScreen::setLotInputs(const QString &lotNo, double lotNo1, double lotNo2) {
    controls.setText(U("ImText1"), 0, lotNo);
    controls.setNumber(U("ImNumber1"), 0, lotNo1);
    controls.setNumber(U("ImNumber1"), 1, lotNo2);
}

LotKey FactorListScreen::takeKeyFromInputs() {
    screenKey =
        LotKey::FromInputs(titleInfo().gdShikuNo, titleInfo().gszCityName, lotNoInput(), lotNo1Input(), lotNo2Input());
    return screenKey;
}

std::vector<int> FactorListScreen::blocks() const {
    std::vector<int> out;
    // With 12 columns this gives blocks 5 and 9, the parent and one child.
    for (int c = kParentBlock; c <= factors.MaxCols(); c += 4)
        out.push_back(c);
    return out;
}

LotKey FactorListScreen::blockKey(int block) const {
    // The number parts were written as text and are parsed back; a block that no lot was loaded
    // into has blank key cells and gives an empty lot number with zeros.
    return LotKey{titleInfo().gdShikuNo, titleInfo().gszCityName, factors.GetText(block, kKeyRow),
                  Val(factors.GetText(block, kKey1Row)), Val(factors.GetText(block, kKey2Row))};
}

bool FactorListScreen::OpenerUseDistrict(QString &text, double &number) const {
    text = useDistrict();
    number = useDistrictNo();
    return true;
}

void FactorListScreen::TakeIndividualityRate(double rate) {
    const int block = BlockOfColumn(factors.ActiveCol());
    // An active column outside the lot blocks, such as one of the four caption columns, drops the
    // rate without a message.
    if (block < kParentBlock || block > factors.MaxCols())
        return;
    // The rate is rounded to one decimal, so 98.26 is stored as 98.3, and the recomputation of
    // this block then works from the rounded text.
    factors.SetText(block + 2, kStandardRow, VbFormat(rate, U("0.0")));
    RecalcBlocks(*this, 2, block);
}

// The checks that can refuse a load come before Init_SI_11_Grids, so on false the grids are
// unchanged, though screenKey already holds the new inputs. From the initialisation on the result
// is true, even if the factor items cannot be filled.
bool Load_SI_11(FactorListScreen &s) {
    GridLoadingScope loading;
    GridModel &g = s.factors;
    g.SetReDraw(false);
    // Turns drawing back on at whichever return the load leaves by.
    struct Redraw {
        GridModel &g;
        ~Redraw() { g.SetReDraw(true); }
    } redraw{g};

    const LotKey lot = s.takeKeyFromInputs();
    if (lot.shikuNo == 0) {
        MsgBox(U("表題入力で、市区町村番号を入力して下さい。"), vbExclamation);
        return false;
    }
    if (lot.IsEmpty())
        return false;
    if (!FileExists(LotTreeDbPath())) {
        MsgBox(lot.shiku + U("の親子設定がありません！"), vbExclamation);
        return false;
    }
    const QString registerPath = RegisterDbPath(lot.shikuNo);
    if (!FileExists(registerPath)) {
        MsgBox(U("標準宅地調書のﾌｧｲﾙが存在しません！"), vbExclamation);
        return false;
    }
    // Needs the key just taken from the inputs, because it counts the lots of that key to size
    // both grids.
    Init_SI_11_Grids(s);

    const std::vector<ListedLot> lots = ReadListedLots(lot);
    {
        // Apart from the register, whose file was checked above, these files may be missing, so
        // each use below asks isOpen first.
        OpenTable stored, memo, summary, reg;
        stored.open(LotFilePath(U("SI_11.MDB")));
        memo.open(LotFilePath(MemoPriceDbFileName(long(lot.shikuNo), MemoPriceDb::M)));
        summary.open(LotFilePath(U("SI_00.MDB")));
        reg.open(registerPath);
        const QString areaField = LotAreaFieldName();
        int n = 0;
        for (const ListedLot &l : lots) {
            ++n;
            // A child at position 2 starts at column 5 + 4 * 2 = 13.
            const int c = l.parent ? kParentBlock : kParentBlock + 4 * int(l.position);
            if (c > g.MaxCols() || (!l.parent && c == kParentBlock))
                continue; // no block of its own: the children's positions leave a gap or start at 0
            const bool inRegister = reg.isOpen() && SeekLot(reg.rs, l.key);
            // The use district comes from the parent's register row; FillItemColumns and the
            // factor lookup depend on it later.
            if (l.parent && inRegister) {
                s.controls.setNumber(U("ImNumber1"), 2, Nz_Num(reg.rs.Value(U("用途区分№"))));
                s.controls.setText(U("ImText1"), 1, Nz_Str(reg.rs.Value(U("用途区分"))));
            }
            // A price still empty in this block starts from the parent's, already loaded as the
            // first lot. For the parent itself this changes nothing, and a summary row found below
            // replaces the value.
            for (int r : {kStandardRow, kAppraisedRow})
                if (Val(g.GetText(c, r)) == 0 && Val(g.GetText(kParentBlock, r)) != 0)
                    g.SetText(c, r, g.GetText(kParentBlock, r));
            const bool memoFound = memo.isOpen() && SeekLot(memo.rs, l.key);
            g.SetText(c, kMemoStandardRow, Whole(memoFound ? Nz_Num(memo.rs.Value(U("今回標準価格A"))) : 0));
            g.SetText(c, kMemoAppraisedRow, Whole(memoFound ? Nz_Num(memo.rs.Value(U("今回鑑定価格C"))) : 0));
            g.SetText(c, kKeyRow, l.key.lotNo);
            g.SetText(c, kKey1Row, VbFormat(l.key.lotNo1, U("0")));
            g.SetText(c, kKey2Row, VbFormat(l.key.lotNo2, U("0")));
            const QString display = LotNumberDisplay(l.key.lotNo, l.key.lotNo1, l.key.lotNo2);
            g.SetText(c, kLotNoRow, display);
            if (stored.isOpen())
                ReadStoredBlock(g, stored.rs, stored.db, l.key, c, l.parent);
            // Read after SI_11.MDB so that the summary wins: its individuality rate and area
            // difference replace the stored ones unless they are 0. The parent's area difference
            // is shown as 100 whatever number is stored.
            if (summary.isOpen() && SeekLot(summary.rs, l.key)) {
                g.SetText(c, kStandardRow, Whole(Nz_Num(summary.rs.Value(U("標準価格")))));
                g.SetText(c, kAppraisedRow, Whole(Nz_Num(summary.rs.Value(U("鑑定価格")))));
                if (const double rate = Nz_Num(summary.rs.Value(U("個性率"))); rate != 0)
                    g.SetText(c + 2, kStandardRow, CStr(rate));
                if (const double area = Nz_Num(summary.rs.Value(U("地域格差"))); area != 0)
                    g.SetText(c + 2, kTrialAppraisedRow, l.parent ? U("100") : CStr(area));
            }
            // Both recomputations come before FillBlockSummaryRows, which fills the price list
            // from this grid.
            RecalcBlocks(s, 1);
            RecalcBlocks(s, 2);

            // The price list rows of the block (3n for gapless positions).
            const int row = (c - kParentBlock) / 4 * 3 + 3;
            s.prices.SetText(1, row, display);
            s.prices.SetText(1, row + 1, l.parent ? U("    (親)") : U("    (子") + QString::number(n - 1) + U(")"));
            if (inRegister) {
                s.prices.SetText(2, row, Nz_Str(reg.rs.Value(U("所在地番"))));
                s.prices.SetText(2, row + 1, VbFormat(Nz_Num(reg.rs.Value(areaField)), U("0.00")));
            }
            FillBlockSummaryRows(g, s.prices, c);
        }
    }

    // Without an item set the load still counts as done, but register values, individuality rates
    // and the combo lists are skipped.
    if (!FillItemColumns(s))
        return true;
    {
        OpenTable reg;
        if (!reg.open(registerPath))
            return true;
        ReadRegisterValues(s, reg.rs);
    }
    // The register is closed first: the individuality screen opens it for every lot.
    RunIndividualityBatch(s);
    // The batch moved the active cell from block to block; it is put back to the first cell.
    g.SetActiveCell(1, 1);
    Set_SI_11_ComboList(g, s.useDistrict());
    return true;
}

bool ReloadFactorList(FactorListScreen &s) {
    if (!Load_SI_11(s))
        return false;
    // Needs the use district and the items that the load has just filled in; the recomputation
    // follows because the lookup changes the differences it works on.
    LookUpFactorRates(s);
    RecalcBlocks(s, 1);
    return true;
}

void LookUpFactorRates(FactorListScreen &s, std::optional<int> col, std::optional<int> row) {
    LookupTarget target;
    target.screen = LookupScreen::FactorList;
    // The lookup is given the screen's own grid, not a copy, so it works directly on the cells
    // shown.
    target.grid = &s.factors;
    target.useDistrict = s.useDistrict();
    target.tableName = gtSettings().AdoptedTableName;
    Get_Kakusa(target, col, row);
}

void RecalcBlocks(FactorListScreen &s, int mode, std::optional<int> col) {
    Kakusa_Recalc_SI_11(s.factors, s.prices, mode, col, gtSettings());
}

} // namespace doza
