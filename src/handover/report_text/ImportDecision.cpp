// The decision record (SI_09.MDB) and the individuality breakdown (SI_12.MDB) of an imported report.
#include "handover/report_text/ImportStores.h"

#include "common/SettingsRecord.h"
#include "exchange/report/ReportTextRecord.h"
#include "handover/report_text/ImportRows.h"
#include "lots/ChildLotCopy.h"
#include "lots/PriceSummary.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbVariant.h"
#include "storage/DeterminationDbs.h"
#include "storage/FactorDifferenceDbs.h"

namespace doza {

namespace {

using K = ColumnKind;

// "相続税路時価線価" is the column table's own spelling.
constexpr ColumnField kDecision[] = {
    {u"標準価格", u"標準価格", K::Number},       {u"試算価格の調整と標準価格の査定", u"標準価格文章", K::Text},
    {u"個別格差率", u"個性率", K::Number},       {u"総額", u"総額", K::Number},
    {u"鑑定価格", u"鑑定価格", K::Number},       {u"評価額決定", u"鑑定価格文章", K::Text},
    {u"個別格差率文章", u"個性率文章", K::Text}, {u"市場の特性", u"市場の特性", K::Text},
    {u"相続税路線価", u"路線価", K::Number},     {u"相続税路時価線価", u"路線時価", K::Number},
    {u"路線価比", u"路線価比", K::Number},
};

// 個別－格差計 is not read: 対象個性率１ is the decision's rate.
constexpr ColumnField kIndividuality[] = {
    {u"用途区分(比準表)", u"用途区域", K::Text},       {u"標準価格", u"標準価格", K::Number},
    {u"鑑定価格", u"鑑定評価額１", K::Number},         {u"個別格差率", u"対象個性率１", K::Number},
    {u"個別－比準格差計", u"対象個性率２", K::Number},
};

// Columns numbered r = 1 to 10 into the rows 行番号 r + 4.
constexpr ColumnField kFactorRow[] = {
    {u"個別－標準内容文字", u"標準データ１", K::Text}, {u"個別－標準内容数値", u"標準データ２", K::Number},
    {u"個別－対象内容文字", u"対象データ１", K::Text}, {u"個別－対象内容数値", u"対象データ２", K::Number},
    {u"個別－格差", u"対象格差率１", K::Number},       {u"個別－比準格差", u"対象格差率２", K::Number},
};
// Column number 1 belongs to 行番号 5 and column number 10 to 行番号 14; both loops over the rows derive
// from these two constants.
constexpr int kFirstFactorRow = 5;
constexpr int kFactorRows = 10;

// An empty column counts as 0, so the summary always gets a number.
double Number(const ImportLot &lot, const char16_t *column) {
    return Nz_Num(lot.rec.COLDATA(QString::fromUtf16(column)));
}

} // namespace

// Saves the decision row, then the summary, then the children's prices and last the individuality
// breakdown, so one call fills both databases.
void StoreDecisionRecord(ImportLot &lot) {
    if (HasNoLotKey(lot.key))
        return;
    Database &db = OpenImportDatabase(lot, QStringLiteral("SI_09.MDB"), CreateDb_SI_09);
    Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    EditOrAddRow(rs, lot.key);
    WriteColumns(rs, lot.rec, kDecision);
    // Under group evaluation the copy works from the row still being edited, so it must stay
    // between WriteColumns and Update.
    if (gtSettings().GroupEvaluation == 1)
        CopyToChildLots_SI09(db, rs);
    rs.Update();
    rs.Close();

    // The summary row and the children's totals go under the file's key, as the records do: a lot of another
    // ward keeps its own row.
    LotKey summaryKey = lot.key;
    // The four figures are read from the record again, because the row has been closed by now.
    // Their order is standard price, rate, total and appraised price.
    UpdateLotSummary(QStringLiteral("SI_09"), summaryKey, Number(lot, u"標準価格"), Number(lot, u"個別格差率"),
                     Number(lot, u"総額"), Number(lot, u"鑑定価格"));
    // Runs after the summary has been updated and uses the same key variable, so both calls work
    // on one key.
    DeriveChildPrices(summaryKey);
    // Given the lot itself, so this store uses lot.key and not the local copy above.
    StoreIndividualityRows(lot);
}

// Fills one main row and ten factor rows for the lot. It checks the key itself, so it can also be
// called apart from StoreDecisionRecord.
void StoreIndividualityRows(ImportLot &lot) {
    if (HasNoLotKey(lot.key))
        return;
    Database &db = OpenImportDatabase(lot, QStringLiteral("SI_12.MDB"), CreateDb_SI_12);
    Recordset main = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    Recordset rows = db.OpenRecordset(QStringLiteral("サブテーブル１"), RecordsetType::Table);
    EditOrAddRow(main, lot.key);
    WriteColumns(main, lot.rec, kIndividuality);
    for (int row = kFirstFactorRow; row < kFirstFactorRow + kFactorRows; ++row) {
        // The row number is part of the seek, so importing the same lot again edits its ten rows
        // instead of adding ten more.
        EditOrAddRow(rows, lot.key, {double(row)});
        rows.SetValue(QStringLiteral("行番号"), double(row));
        // Turns the row number back into the column number: row 5 reads 個別－格差1 and row 14 reads
        // 個別－格差10. The fields have no suffix, since each number has its own row.
        WriteColumns(rows, lot.rec, kFactorRow, {{}, QString::number(row - kFirstFactorRow + 1), {}, {}});
        rows.Update();
    }
    rows.Close();
    // The main row has been open since before the loop and is saved only after all factor rows are
    // in.
    main.Update();
    main.Close();
}

// 標準価格, 鑑定価格 and 個別格差率 feed both databases and so appear twice. The factor columns are listed with
// their numbers 1 to 10, not with the 行番号 they are stored under.
QStringList DecisionStoreColumns() {
    QStringList names;
    for (const ColumnField &m : kDecision)
        names << QString::fromUtf16(m.column);
    for (const ColumnField &m : kIndividuality)
        names << QString::fromUtf16(m.column);
    for (int r = 1; r <= kFactorRows; ++r)
        for (const ColumnField &m : kFactorRow)
            names << QString::fromUtf16(m.column) + QString::number(r);
    return names;
}

} // namespace doza
