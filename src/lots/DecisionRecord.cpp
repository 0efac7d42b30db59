/*
 * Loads, recalculates, clears and saves the decision record of one lot, held in a single
 * DecisionEntry that lives as long as the program. Loading fills the entry from the SI_09 record,
 * then the summary row, then the individuality block, and finishes with the calculation.
 * CalcRoutePriceRatio is the centre: it takes the standard price, the route price and the rates in
 * the grids and derives the other prices from them. Saving runs it again, then writes the record,
 * the children's copies, the summary and the block in one LotTransaction. The grids are therefore
 * inputs as well as display, and must be filled before the calculation runs.
 */
#include "lots/DecisionRecord.h"

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/RecordHelpers.h"
#include "common/Rounding.h"
#include "common/TitleInfo.h"
#include "lots/ChildLotCopy.h"
#include "lots/IndividualityTotal.h"
#include "lots/LotTransaction.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbText.h"
#include "settings/SettingsLoader.h"
#include "common/SettingsRecord.h"
#include "storage/DeterminationDbs.h"
#include "storage/SettingsDb.h"

namespace doza {

namespace {

// Slots of entry.number. The lot number parts come first because ClearDecisionScreen empties the
// run from kStandard to kRouteRatio and must not reach them; a new input belongs inside that run.
enum Input : int {
    kLotNo1 = 0,
    kLotNo2 = 1,
    kStandard = 2,
    kRate = 3,
    kTotal = 4,
    kAppraised = 5,
    kRoute = 6,
    kRouteMarket = 7,
    kRouteRatio = 8,
};
enum Text : int { kLotNo = 0, kStandardText = 1, kAppraisedText = 2, kRateText = 3, kMarket = 5 };

// The decision record's fields and the inputs that hold them.
enum class Kind { Check, Number, Text, TextAsStored };
// The index is a slot of entry.number for Number and of entry.text for both text kinds; Check
// ignores it. Text loses its trailing blanks on loading, TextAsStored does not, and both lose them
// on saving.
struct Item {
    const char16_t *field;
    Kind kind;
    int index;
};
// Loading and saving both walk this table, so a field added here is read and written alike. A name
// the table in the database lacks would affect both.
constexpr Item kItems[] = {
    {u"入力済", Kind::Check, 0},
    {u"標準価格", Kind::Number, kStandard},
    {u"標準価格文章", Kind::Text, kStandardText},
    {u"個性率", Kind::Number, kRate},
    {u"総額", Kind::Number, kTotal},
    {u"鑑定価格", Kind::Number, kAppraised},
    {u"鑑定価格文章", Kind::TextAsStored, kAppraisedText},
    {u"個性率文章", Kind::TextAsStored, kRateText},
    {u"市場の特性", Kind::Text, kMarket},
    {u"路線価", Kind::Number, kRoute},
    {u"路線時価", Kind::Number, kRouteMarket},
    {u"路線価比", Kind::Number, kRouteRatio},
};

QString Field(const char16_t *name) {
    return QString::fromUtf16(name);
}

QString DecisionDbPath() {
    return LotFilePath(QStringLiteral("SI_09.MDB"));
}

// Style 3 takes its rates from the tokyoFactors grid; other styles take them from the breakdown
// grid.
bool TokyoStyle() {
    return gtSettings().SummaryStyleNo == 3;
}

double CellNumber(const GridModel &grid, int col, int row) {
    return Nz_Num(grid.GetText(col, row));
}

// Prices in the breakdown: whole numbers without separators, 0 as an empty cell.
void SetWholeNumber(GridModel &grid, int col, int row, double value) {
    grid.SetText(col, row, value == 0 ? QString() : VbFormat(value, QStringLiteral("0")));
}

void SetNumber(GridModel &grid, int col, int row, double value) {
    grid.SetText(col, row, GridNumberText(value));
}

// The screen's key from the work file's municipality and the title inputs.
void TakeKey(DecisionEntry &entry) {
    entry.key = LotKey::FromInputs(titleInfo().gdShikuNo, titleInfo().gszCityName, entry.text[kLotNo],
                                   entry.number[kLotNo1], entry.number[kLotNo2]);
}

void FillFromRecord(DecisionEntry &entry, const Recordset &rs) {
    // The recordset must stand on a found row. Each listed slot is overwritten, and a null number
    // becomes 0.
    for (const Item &item : kItems) {
        const QVariant value = rs.Value(Field(item.field));
        switch (item.kind) {
        case Kind::Check:
            entry.entered = Nz_Num(value) == 1;
            break;
        case Kind::Number:
            entry.number[size_t(item.index)] = Nz_Num(value);
            break;
        case Kind::Text:
            entry.text[size_t(item.index)] = RTrimBlanks(Nz_Str(value));
            break;
        case Kind::TextAsStored:
            entry.text[size_t(item.index)] = Nz_Str(value);
            break;
        }
    }
}

// The caller has to have put the row into Edit or AddNew, and calls Update itself.
void WriteRecord(const DecisionEntry &entry, Recordset &rs) {
    WriteLotKey(rs, entry.key);
    for (const Item &item : kItems) {
        const QString field = Field(item.field);
        switch (item.kind) {
        case Kind::Check:
            rs.SetValue(field, entry.entered ? 1.0 : 0.0);
            break;
        case Kind::Number:
            rs.SetValue(field, entry.number[size_t(item.index)]);
            break;
        case Kind::Text:
        case Kind::TextAsStored:
            rs.SetValue(field, RTrimBlanks(entry.text[size_t(item.index)]));
            break;
        }
    }
}

} // namespace

DecisionEntry::DecisionEntry() {
    priceLine.SetMaxCols(9);
    priceLine.SetMaxRows(4);
    // The panel and the reset callback point back into this object, so an entry has to stay at one
    // address for as long as they are used.
    panel.grid = &priceLine;
    block.resetGrids = [this] { SetupDecisionGrid(*this, 1); };
}

DecisionEntry &decisionEntry() {
    // Allocated once and not deleted, so the pointers set up in the constructor stay valid until
    // the program ends.
    static DecisionEntry *entry = new DecisionEntry;
    return *entry;
}

void ResetDecisionEntry() {
    DecisionEntry &e = decisionEntry();
    e.key = LotKey{};
    e.number.fill(0);
    e.text.fill(QString());
    e.entered = false;
    e.tableCaption.clear();
    e.useCaption.clear();
    IndividualityBlock &b = e.block;
    // A grid without rows or columns is skipped, since the block from 1,1 to its size would be
    // empty.
    for (GridModel *g : {&b.breakdown, &b.tokyoFactors, &b.tokyoRows, &e.priceLine})
        if (g->MaxRows() > 0 && g->MaxCols() > 0)
            g->ClearText(GridBlock(1, 1, g->MaxCols(), g->MaxRows()));
    // A new panel forgets its grid, so it is given the price line again.
    e.panel = LotSummaryPanel{&e.priceLine};
    b.key = LotKey{};
    b.tokyoBreakdownText.clear();
    b.useDistrict.clear();
    b.useDistrictNo.clear();
    b.youinWarning.clear();
    b.youinWarningShown = true;
    e.parentChildTab = ParentChildTab{};
    // The lookup is dropped too; LoadDecision leaves that step out until one is set again.
    e.lookupDifferences = nullptr;
}

void LoadDecision(DecisionEntry &entry) {
    TakeKey(entry);
    if (entry.key.IsEmpty())
        return;
    const LotKey &k = entry.key;
    // Drawing stays off until the calculated prices are in the line.
    entry.priceLine.SetReDraw(false);
    // The whole load runs in one save so that the recomputation, the panel, the records and the block share
    // one handle (and one open table) per file instead of opening each file again for every reader.
    LotTransaction load;
    // The opener hands out files of this load, so the style name is read through the same handles
    // as everything after it.
    LoadStyleName(k.shikuNo, k.shiku, k.lotNo, k.lotNo1, k.lotNo2,
                  [&load](const QString &path) { return load.Open(path); });
    // The recomputation reloads the settings only when it runs on its own; it runs inside the load here.
    if (load.IsOutermost() && FileExists(SettingsDbPath()))
        LoadSettings();
    // The panel gets a copy of the key, so the key taken from the inputs stays as it is for the
    // seeks below.
    LotKey summaryKey = k;
    RefreshLotSummary(entry.panel, summaryKey, true);
    // The captions are taken only now, after the style name, the settings and the panel have been
    // read.
    entry.tableCaption = gtSettings().AdoptedTableName;
    entry.useCaption = entry.panel.useDistrict;

    // Clearing comes before the record is read, as it would wipe the values, and after the panel
    // is refreshed, because the warning text it builds names the panel's use district. The 1 keeps
    // the lot number.
    ClearDecisionScreen(entry, 1);
    if (Database *db = load.Open(DecisionDbPath())) {
        Recordset &rs = load.Table(db, QStringLiteral("主テーブル"));
        if (SeekLot(rs, k))
            FillFromRecord(entry, rs);
    }
    // The summary's prices win over the record's.
    if (Database *db = load.Open(LotFilePath(QStringLiteral("SI_00.MDB")))) {
        Recordset &rs = load.Table(db, QStringLiteral("主テーブル"));
        if (SeekLot(rs, k)) {
            // Without a summary row the record's figures stay. Of these four only 標準価格 feeds the
            // calculation below; CalcRoutePriceRatio derives the rate, the appraised price and the
            // total again from the grids.
            entry.number[kStandard] = Nz_Num(rs.Value(QStringLiteral("標準価格")));
            entry.number[kRate] = Nz_Num(rs.Value(QStringLiteral("個性率")));
            entry.number[kTotal] = Nz_Num(rs.Value(QStringLiteral("総額")));
            entry.number[kAppraised] = Nz_Num(rs.Value(QStringLiteral("鑑定価格")));
        }
    }

    // The block reads the use district the panel shows (Label5).
    entry.block.useDistrict = entry.panel.useDistrict;
    entry.block.useDistrictNo = entry.panel.useDistrictNo;
    LoadIndividualityRecord(entry.block, entry.text[kLotNo], entry.number[kLotNo1], entry.number[kLotNo2]);
    // The lookup runs between loading the block and totalling it, so what it changes there is
    // counted in the rates.
    if (entry.lookupDifferences)
        entry.lookupDifferences(entry);
    TotalDecisionRates(entry, 1);
    TotalDecisionRates(entry, 2);
    CalcRoutePriceRatio(entry);
    entry.priceLine.SetReDraw(true);
    entry.parentChildTab =
        ShowParentChildTab(QStringLiteral("SI_09"), entry.text[kLotNo], entry.number[kLotNo1], entry.number[kLotNo2]);
    load.Commit();
}

void TotalDecisionRates(DecisionEntry &entry, int which) {
    // The totals have to be in the grids first, because the calculation reads its rates from
    // there.
    KoseiRitu_Total(which, entry.block);
    CalcRoutePriceRatio(entry);
}

void CalcRoutePriceRatio(DecisionEntry &entry) {
    auto &n = entry.number;
    // The market value is the route price divided by 0.8: 80,000 gives 100,000. A route price of 0
    // gives 0.
    n[kRouteMarket] = n[kRoute] != 0 ? RoundValue(n[kRoute] / 0.8, 3, 0) : 0;

    const double standard = n[kStandard];
    SetWholeNumber(entry.block.breakdown, 5, 2, standard);
    // With a standard price of 120,000 against a market value of 100,000 the ratio is 120. If
    // either is 0 the ratio is 0, which also avoids dividing by zero.
    n[kRouteRatio] = n[kRouteMarket] != 0 && standard != 0 ? RoundValue(standard / n[kRouteMarket] * 100, 1, -1) : 0;

    const bool tokyo = TokyoStyle();
    double rate = tokyo ? CellNumber(entry.block.tokyoFactors, 6, 1) : CellNumber(entry.block.breakdown, 9, 15);
    // An empty or zero rate counts as 100, so the appraised price equals the standard price before
    // rounding. With 120,000 and a rate of 95 it is 114,000 before rounding.
    if (rate == 0)
        rate = 100;
    n[kRate] = rate;
    n[kAppraised] = RoundByMethodName(standard * rate / 100, 2);
    SetWholeNumber(entry.block.breakdown, 7, 2, n[kAppraised]);

    // The second rate has no such default: an empty cell gives a price of 0, which SetWholeNumber
    // shows as an empty cell.
    const double secondRate =
        tokyo ? CellNumber(entry.block.tokyoFactors, 7, 1) : CellNumber(entry.block.breakdown, 10, 15);
    SetWholeNumber(entry.block.breakdown, 7, 3, RoundByMethodName(standard * secondRate / 100, 2));

    // The total uses the appraised price already rounded, times column 1, row 4 of the price line.
    // That cell has to be filled beforehand; empty, it makes the total 0.
    n[kTotal] = RoundByMethodName(n[kAppraised] * CellNumber(entry.priceLine, 1, 4), 3);

    SetNumber(entry.priceLine, 6, 3, n[kStandard]);
    SetNumber(entry.priceLine, 7, 3, n[kRate]);
    SetNumber(entry.priceLine, 8, 3, n[kAppraised]);
    SetNumber(entry.priceLine, 9, 3, n[kTotal]);
}

bool SaveDecision(DecisionEntry &entry) {
    // The key is taken again from the title inputs, so the record goes to the lot number now on
    // the screen, which need not be the one loaded.
    TakeKey(entry);
    if (entry.key.IsEmpty())
        return false;
    // A file the opener refused has been reported; the save then keeps nothing.
    try {
        LotTransaction save;
        Database *db = save.Open(DecisionDbPath(), [](const QString &path) {
            Database created;
            CreateDb_SI_09(workFile().glFileNo, path, created);
        });
        if (!db)
            return false;
        // Recalculated before anything is written, so that the record and the summary get the same
        // figures as the grids.
        CalcRoutePriceRatio(entry);
        Recordset rs = db->OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        if (SeekLot(rs, entry.key))
            rs.Edit();
        else
            rs.AddNew();
        WriteRecord(entry, rs);
        // The copy stands between WriteRecord and Update because it reads the new texts from the
        // row in edit. If it throws, neither the parent's Update nor the Commit is reached.
        CopyToChildLots_SI09(*db, rs);
        rs.Update();
        rs.Close();

        const auto &n = entry.number;
        LotKey summaryKey = entry.key;
        // The total goes before the appraised price here, the reverse of their order in the price
        // line.
        UpdateLotSummary(QStringLiteral("SI_09"), summaryKey, n[kStandard], n[kRate], n[kTotal], n[kAppraised]);
        DeriveChildPrices(entry.key);
        // The block is saved with the use district the panel shows, so it takes it over first.
        entry.block.useDistrict = entry.panel.useDistrict;
        entry.block.useDistrictNo = entry.panel.useDistrictNo;
        SaveIndividualityRecord(entry.block);
        return save.Commit();
    } catch (const DbError &e) {
        ShowErrorBox(e);
        return false;
    }
}

// With keepKey 0 the lot number is emptied as well, while the municipality in the key stays. The
// same value goes on to SetupDecisionGrid as its mode, so 0 clears the block's lot number too.
void ClearDecisionScreen(DecisionEntry &entry, qint16 keepKey) {
    if (keepKey == 0) {
        entry.key.lotNo.clear();
        entry.key.lotNo1 = 0;
        entry.key.lotNo2 = 0;
        entry.text[kLotNo].clear();
        entry.number[kLotNo1] = 0;
        entry.number[kLotNo2] = 0;
    }
    for (int i = kStandard; i <= kRouteRatio; ++i)
        entry.number[size_t(i)] = 0;
    // The lot number's slot is left out on purpose; it was handled above according to keepKey.
    for (int i : {kStandardText, kAppraisedText, kRateText, kMarket})
        entry.text[size_t(i)].clear();
    entry.entered = false;
    SetupDecisionGrid(entry, keepKey);
}

void ClearUnreadDecision(DecisionEntry &entry) {
    ClearDecisionScreen(entry, 1);
    ClearIndividualityRows(entry.block);
    GridModel &line = entry.priceLine;
    // The first two rows of the price line are kept; the prices written by the calculation stand
    // in row 3.
    if (line.MaxRows() >= 3 && line.MaxCols() >= 1)
        line.ClearText(GridBlock(1, 3, line.MaxCols(), line.MaxRows()));
    // LoadDecision switches drawing back on only near its end, so a load that stopped earlier
    // leaves it off.
    line.SetReDraw(true);
    entry.panel.useDistrict.clear();
    entry.panel.useDistrictNo.clear();
    entry.panel.location.clear();
    entry.block.useDistrict.clear();
    entry.block.useDistrictNo.clear();
    entry.useCaption.clear();
}

// Mode 0 also clears the block's lot number, 1 keeps it, and 2 stops after the breakdown grid and
// leaves the Tokyo grids and the warning alone.
void SetupDecisionGrid(DecisionEntry &entry, int mode) {
    GridModel &b = entry.block.breakdown;
    const int last = b.MaxRows();
    // Columns 9 and 10 are cleared down to the last row. In a grid of 15 rows or more this
    // includes the rate cells of row 15, so the first rate counts as 100 until the totals are made
    // again.
    if (last >= 5)
        b.ClearText(GridBlock(9, 5, 10, last));
    for (int col : {5, 7}) {
        if (last - 1 < 5)
            break;
        // The last row is left out of the text cells: with 15 rows, rows 5 to 14 become
        // single-line edits of at most 16 characters. A grid with fewer than six rows gets none.
        const GridBlock cells(col, 5, col, last - 1);
        b.SetCellType(cells, kCellTypeEdit);
        b.SetTypeHAlign(cells, 0);
        b.SetTypeEditCharCase(cells, 1);
        b.SetTypeEditMultiLine(cells, false);
        b.SetTypeMaxEditLen(cells, 16);
    }
    b.SetActiveCell(1, 1);
    if (mode == 2)
        return;
    if (mode == 0) {
        entry.block.key.lotNo.clear();
        entry.block.key.lotNo1 = 0;
        entry.block.key.lotNo2 = 0;
    }
    // Only row 1 is cleared, the row from which CalcRoutePriceRatio takes the Tokyo rates.
    if (entry.block.tokyoFactors.MaxCols() > 0 && entry.block.tokyoFactors.MaxRows() > 0)
        entry.block.tokyoFactors.ClearText(GridBlock(1, 1, entry.block.tokyoFactors.MaxCols(), 1));
    entry.block.tokyoBreakdownText.clear();
    // The text is fixed here from the adopted table and the panel's use district, so both must be
    // current before the call; a later change does not reach it.
    entry.block.youinWarning = QStringLiteral("[") + gtSettings().AdoptedTableName + QStringLiteral("] ― [") +
                               entry.panel.useDistrict +
                               QStringLiteral("] の要因項目（個性率）シート未登録の為、要因項目が不明です。");
    entry.block.youinWarningShown = true;
    GridModel &t = entry.block.tokyoRows;
    if (t.MaxCols() > 0 && t.MaxRows() > 0)
        t.ClearText(GridBlock(1, 1, t.MaxCols(), t.MaxRows()));
    t.SetActiveCell(1, 1);
}

} // namespace doza
