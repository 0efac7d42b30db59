/*
 * Moves one lot's individuality breakdown between the block's grids and the lot databases. A load
 * sets the key, empties the old cells and runs three readers in turn: summary prices, the stored
 * SI_12 rows, then the factor items with the register's conditions, so a later reader can
 * overwrite what an earlier one filled. Number cells show rounded text, so the exact figure is
 * kept in readFigures and saved as long as that text is unchanged. The save writes SI_12, the
 * register and the price summary ahead of one commit.
 */
#include "lots/IndividualityRecord.h"

#include <utility>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "common/TitleInfo.h"
#include "lots/LotTransaction.h"
#include "lots/PriceSummary.h"
#include "lots/RegisterFactorItems.h"
#include "platform/text/StrConv.h"
#include "platform/text/VbText.h"
#include "common/PrintFormat.h"
#include "common/SettingsRecord.h"
#include "storage/FactorDifferenceDbs.h"

namespace doza {

namespace {

using B = IndividualityBlock;

constexpr long kItemLinkedColor = 0xC00000; // RGB(0, 0, 192): the item names a register item
constexpr long kItemColor = 0;

// The Tokyo Bureau fields of 主テーブル, in the column order of vaSpread3.
constexpr const char16_t *kTokyoFields[B::kTokyoFactorCols] = {
    u"主税局街路", u"主税局交通", u"主税局環境", u"主税局行政", u"主税局その他", u"主税局個性率", u"主税局比準個性率"};

QString str(const char16_t *s) {
    return QString::fromUtf16(s);
}

// Takes the number the cell displays. The rate and price cells are saved this way, while columns 6
// and 8 go through BreakdownNumber to get their unrounded figure.
double cellNumber(const GridModel &grid, int col, int row) {
    return Nz_Num(grid.GetText(col, row));
}

// A figure into a number cell as the format shows it, kept whole beside it for the save.
void putFigure(B &block, int col, int row, double figure, const QString &format) {
    // The map must hold exactly the text put into the cell, because ReadFigure compares the two to
    // tell whether the cell has been changed since.
    const QString shown = FormatPrintNum(figure, format);
    block.breakdown.SetText(col, row, shown);
    block.readFigures[{col, row}] = {figure, shown};
}

void createSi12(const QString &path) {
    Database created;
    CreateDb_SI_12(workFile().glFileNo, path, created);
}

// The row number follows the key parts, so the order of values has to match the fields of the
// index in force. Callers set IDX1 on the table before the first seek.
bool seekRow(Recordset &rs, const LotKey &key, double rowNo) {
    QVariantList k = key.Values();
    k << rowNo;
    rs.Seek(QStringLiteral("="), k);
    return !rs.NoMatch();
}

// The readers below take their files from the load's save, so a load running inside a larger one (the
// decision screen's) reuses the handles and tables its other readers have open.
void loadSummaryPrices(LotTransaction &scope, B &block) {
    Database *db = scope.Open(LotFilePath(QStringLiteral("SI_00.MDB")));
    if (!db)
        return;
    {
        Recordset &rs = scope.Table(db, QStringLiteral("主テーブル"));
        if (!SeekLot(rs, block.key))
            return;
        block.breakdown.SetText(5, 2, VbFormat(Nz_Num(rs.Value(QStringLiteral("標準価格"))), QStringLiteral("#")));
        block.breakdown.SetText(7, 2, VbFormat(Nz_Num(rs.Value(QStringLiteral("鑑定価格"))), QStringLiteral("#")));
        // Only a first value for the total: if SI_12 holds a row 15 for the lot, loadStoredRows
        // replaces it with the stored column 10 total.
        block.breakdown.SetText(10, B::kTotalRow,
                                FormatPrintNum(Nz_Num(rs.Value(QStringLiteral("個性率"))), QStringLiteral("0.0")));
    }
}

void loadStoredRows(LotTransaction &scope, B &block) {
    Database *db = scope.Open(LotFilePath(QStringLiteral("SI_12.MDB")), createSi12);
    if (!db)
        return;
    {
        Recordset &main = scope.Table(db, QStringLiteral("主テーブル"));
        if (SeekLot(main, block.key)) {
            for (int c = 1; c <= B::kTokyoFactorCols; ++c)
                block.tokyoFactors.SetText(
                    c, 1, FormatPrintNum(Nz_Num(main.Value(str(kTokyoFields[c - 1]))), QStringLiteral("0.0")));
            block.tokyoBreakdownText = Nz_Str(main.Value(QStringLiteral("主税局内訳")));
        }
        Recordset &sub = scope.Table(db, QStringLiteral("サブテーブル１"));
        // The table may already be in use by another reader of the same scope, so the index is
        // switched only when a different one is in force.
        if (sub.Index().compare(QLatin1String("IDX1"), Qt::CaseInsensitive) != 0)
            sub.SetIndex(QStringLiteral("IDX1"));
        GridModel &g = block.breakdown;
        // Runs to row 15, not just over the ten factor rows, because the save stores the total row
        // as well. A row with no record keeps its cleared cells.
        for (int r = B::kFirstFactorRow; r <= g.MaxRows(); ++r) {
            if (!seekRow(sub, block.key, r))
                continue;
            g.SetText(5, r, Nz_Str(sub.Value(QStringLiteral("標準データ１"))));
            putFigure(block, 6, r, Nz_Num(sub.Value(QStringLiteral("標準データ２"))), QStringLiteral("0.00"));
            g.SetText(7, r, Nz_Str(sub.Value(QStringLiteral("対象データ１"))));
            putFigure(block, 8, r, Nz_Num(sub.Value(QStringLiteral("対象データ２"))), QStringLiteral("0.00"));
            g.SetText(9, r, FormatPrintNum(Nz_Num(sub.Value(QStringLiteral("対象格差率１"))), QStringLiteral("0.0")));
            g.SetText(10, r, FormatPrintNum(Nz_Num(sub.Value(QStringLiteral("対象格差率２"))), QStringLiteral("0.0")));
        }
        GridModel &t = block.tokyoRows;
        for (int n = 1; n <= t.MaxRows(); ++n) {
            // Grid rows 1 to 10 are stored as 101 to 110, which keeps them apart from breakdown
            // rows 5 to 15 in the same table. Column 2 is neither saved nor read back.
            if (!seekRow(sub, block.key, n + B::kTokyoRowBase))
                continue;
            t.SetText(1, n, Nz_Str(sub.Value(QStringLiteral("標準データ１"))));
            t.SetText(3, n, Nz_Str(sub.Value(QStringLiteral("対象データ１"))));
            t.SetText(4, n, FormatPrintNum(Nz_Num(sub.Value(QStringLiteral("対象格差率１"))), QStringLiteral("0.0")));
        }
    }
}

// The factor items of the lot's use district and comparison table, then the conditions the register holds.
void loadFactorItems(LotTransaction &scope, B &block) {
    GridModel &g = block.breakdown;
    const QString youPath = LotFilePath(QStringLiteral("SI_YOU_2.MDB"));
    // Leaves before the register is read too, so the conditions on show are then those stored in
    // SI_12.
    if (block.useDistrict.isEmpty() || !FileExists(youPath))
        return;
    WithOpenDatabase(youPath, [&](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("サブテーブル1"), RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        for (int j = 1; j <= B::kFactorItems; ++j) {
            rs.Seek(QStringLiteral("="), block.useDistrict, gtSettings().AdoptedTableName, double(j));
            if (rs.NoMatch())
                continue;
            // One item found is enough to hide the warning. If no item matches, the flag keeps the
            // state it had before the load.
            block.youinWarningShown = false;
            // Item 1 goes to row 5 and item 10 to row 14.
            const int r = j + B::kFirstFactorRow - 1;
            const QString registerItem = Nz_Str(rs.Value(QStringLiteral("標宅項目")));
            g.SetText(2, r, Nz_Str(rs.Value(QStringLiteral("要因項目"))));
            g.SetText(3, r, registerItem);
            g.SetText(4, r, ToNarrow(Nz_Str(rs.Value(QStringLiteral("比準方法")))));
            g.SetForeColor(GridBlock(2, r), registerItem.isEmpty() ? kItemColor : kItemLinkedColor);
        }
    });
    // The same settings word by which KoseiRitu_Total combines the factor rows, shown beside the
    // totals.
    g.SetText(1, B::kTotalRow, gtSettings().FactorRules(6, 1));

    Database *reg = scope.Open(RegisterDbPath(titleInfo().gdShikuNo));
    if (!reg)
        return;
    Recordset &rs = scope.Table(reg, QStringLiteral("主テーブル"));
    if (!SeekLot(rs, block.key))
        return;
    // Column 3 names the register item to read, so the loop above must have filled it first.
    // Figures reported by the reader are kept like those of putFigure, so a later save writes the
    // unrounded number for these cells too.
    for (int r = B::kFirstFactorRow; r < B::kFirstFactorRow + B::kFactorItems; ++r)
        ReadRegisterItem(rs, g.GetText(3, r), g, r, [&](int col, double figure, const QString &shown) {
            block.readFigures[{col, r}] = {figure, shown};
        });
}

} // namespace

// The load and save loops take their bounds from MaxRows, so these sizes decide which row numbers
// are read and written.
IndividualityBlock::IndividualityBlock() {
    breakdown.SetMaxCols(kBreakdownCols);
    breakdown.SetMaxRows(kBreakdownRows);
    tokyoFactors.SetMaxCols(kTokyoFactorCols);
    tokyoFactors.SetMaxRows(1);
    tokyoRows.SetMaxCols(kTokyoRowCols);
    tokyoRows.SetMaxRows(kTokyoRows);
}

void LoadIndividualityRecord(IndividualityBlock &block, const QString &lotNo, double lotNo1, double lotNo2) {
    // The destructor lowers the flag on each way out, so neither the early return for an empty key
    // nor a thrown error leaves the screen's grid events switched off.
    struct Loading {
        bool &flag;
        explicit Loading(bool &f) : flag(f) { flag = true; }
        ~Loading() { flag = false; }
    } loading(block.loading);

    // The key is replaced before it is checked. A title without a lot therefore leaves an empty
    // key, which makes SaveIndividualityRecord refuse, while the cells shown before stay
    // untouched.
    block.key = LotKey::FromInputs(titleInfo().gdShikuNo, titleInfo().gszCityName, lotNo, lotNo1, lotNo2);
    if (block.key.IsEmpty())
        return;
    if (block.resetGrids)
        block.resetGrids();
    ClearIndividualityRows(block);
    LotTransaction load;
    loadSummaryPrices(load, block);
    loadStoredRows(load, block);
    // Limited to columns 2 to 4, so the conditions and rates just read into columns 5 to 10
    // survive. Names then come back only in rows where the district has an item.
    block.breakdown.ClearText(GridBlock(2, B::kFirstFactorRow, 4, B::kTotalRow));
    loadFactorItems(load, block);
    load.Commit();
}

// Example: 12.346 is read and shown as "12.35". While the cell says "12.35" the result is 12.346;
// after the user types "12.40" there is none, and BreakdownNumber uses 12.4 from the text.
std::optional<double> ReadFigure(const IndividualityBlock &block, int col, int row) {
    const auto it = block.readFigures.find({col, row});
    if (it == block.readFigures.end() || it->second.second != block.breakdown.GetText(col, row))
        return std::nullopt;
    return it->second.first;
}

double BreakdownNumber(const IndividualityBlock &block, int col, int row) {
    return ReadFigure(block, col, row).value_or(Nz_Num(block.breakdown.GetText(col, row)));
}

void ClearIndividualityRows(IndividualityBlock &block) {
    // Kept figures must go with the cells. One left from another lot would be taken as the value
    // of a cell that happens to show the same text, such as "1.00".
    block.readFigures.clear();
    GridModel &g = block.breakdown;
    // Standard price, appraised value and second appraised value. The readers of the load refill
    // the first two but not the cell in row 3.
    for (const auto &[col, row] : {std::pair{5, 2}, std::pair{7, 2}, std::pair{7, 3}})
        g.SetText(col, row, QString());
    g.ClearText(GridBlock(2, B::kFirstFactorRow, B::kBreakdownCols, B::kTotalRow - 1));
    g.SetText(1, B::kTotalRow, QString());
    g.ClearText(GridBlock(9, B::kTotalRow, 10, B::kTotalRow));
    block.tokyoFactors.ClearText(GridBlock(1, 1, B::kTokyoFactorCols, 1));
    block.tokyoRows.ClearText(GridBlock(1, 1, B::kTokyoRowCols, B::kTokyoRows));
    block.tokyoBreakdownText.clear();
}

bool SaveIndividualityRecord(IndividualityBlock &block) {
    if (block.key.IsEmpty())
        return false;
    const GridModel &g = block.breakdown;
    const GridModel &t = block.tokyoRows;
    const GridModel &f = block.tokyoFactors;

    LotTransaction save;
    Database *db = save.Open(LotFilePath(QStringLiteral("SI_12.MDB")), createSi12);
    if (!db)
        return false;
    const QString registerPath = RegisterDbPath(titleInfo().gdShikuNo);
    // The register is not created here: when its file does not exist, the rows go to SI_12 alone.
    Database *reg = FileExists(registerPath) ? save.Open(registerPath) : nullptr;
    Recordset regRs;
    if (reg)
        regRs = reg->OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);

    Recordset sub = db->OpenRecordset(QStringLiteral("サブテーブル１"), RecordsetType::Table);
    sub.SetIndex(QStringLiteral("IDX1"));
    auto writeSubRow = [&](double rowNo, const QString &standardText, double standardNumber, const QString &lotText,
                           double lotNumber, double rate1, double rate2) {
        // Updates the row if it exists, otherwise adds it, so saving twice leaves no duplicates.
        // The key and row number are written in both cases because a new record has neither.
        if (seekRow(sub, block.key, rowNo))
            sub.Edit();
        else
            sub.AddNew();
        WriteLotKey(sub, block.key);
        sub.SetValue(QStringLiteral("行番号"), rowNo);
        sub.SetValue(QStringLiteral("標準データ１"), standardText);
        sub.SetValue(QStringLiteral("標準データ２"), standardNumber);
        sub.SetValue(QStringLiteral("対象データ１"), lotText);
        sub.SetValue(QStringLiteral("対象データ２"), lotNumber);
        sub.SetValue(QStringLiteral("対象格差率１"), rate1);
        sub.SetValue(QStringLiteral("対象格差率２"), rate2);
        sub.Update();
    };
    // Includes total row 15, whose columns 9 and 10 are stored as its two rates. This is where the
    // next load gets both totals from.
    for (int r = B::kFirstFactorRow; r <= g.MaxRows(); ++r) {
        const QString standardText = g.GetText(5, r);
        const double standardNumber = BreakdownNumber(block, 6, r);
        const QString lotText = g.GetText(7, r);
        const double lotNumber = BreakdownNumber(block, 8, r);
        writeSubRow(r, standardText, standardNumber, lotText, lotNumber, cellNumber(g, 9, r), cellNumber(g, 10, r));
        if (reg) {
            SeekLot(regRs, block.key);
            Register_PutItem(regRs, g.GetText(3, r), standardText, standardNumber, lotText, lotNumber);
        }
    }
    // These rows have no number conditions and a single rate, so the remaining numeric fields are
    // set to 0.
    for (int n = 1; n <= t.MaxRows(); ++n)
        writeSubRow(n + B::kTokyoRowBase, t.GetText(1, n), 0, t.GetText(3, n), 0, cellNumber(t, 4, n), 0);

    Recordset main = db->OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    if (SeekLot(main, block.key))
        main.Edit();
    else
        main.AddNew();
    WriteLotKey(main, block.key);
    main.SetValue(QStringLiteral("用途区域番号"), Nz_Num(block.useDistrictNo));
    main.SetValue(QStringLiteral("用途区域"), block.useDistrict);
    const double appraised = cellNumber(g, 7, 2);
    const double rate = cellNumber(g, 9, B::kTotalRow);
    main.SetValue(QStringLiteral("標準価格"), cellNumber(g, 5, 2));
    main.SetValue(QStringLiteral("鑑定評価額１"), appraised);
    main.SetValue(QStringLiteral("鑑定評価額２"), cellNumber(g, 7, 3));
    main.SetValue(QStringLiteral("対象個性率１"), rate);
    main.SetValue(QStringLiteral("対象個性率２"), cellNumber(g, 10, B::kTotalRow));
    // Grid column c pairs with kTokyoFields[c - 1], as in the load. Reordering the names without
    // the grid would store rates under the wrong factor.
    for (int c = 1; c <= B::kTokyoFactorCols; ++c)
        main.SetValue(str(kTokyoFields[c - 1]), cellNumber(f, c, 1));
    main.SetValue(QStringLiteral("主税局内訳"), block.tokyoBreakdownText);
    main.Update();

    // The summary takes the rate the determination uses: the Tokyo Bureau's under its form, 100 for none.
    double summaryRate = gtSettings().SummaryStyleNo == 3 ? cellNumber(f, 6, 1) : rate;
    if (summaryRate == 0)
        summaryRate = 100;
    // A copy is passed, so the block's own key stays as it is whatever the call does with its
    // argument.
    LotKey key = block.key;
    // Must come before the commit, so that the summary row changes together with the breakdown or
    // not at all.
    UpdateLotSummary(QStringLiteral("SI_12"), key, summaryRate, appraised);
    return save.Commit();
}

} // namespace doza
