// The cost-approach record (SI_07.MDB) and the published-point record (SI_08.MDB) of an imported report.
#include "handover/report_text/ImportStores.h"

#include "common/SettingsRecord.h"
#include "exchange/report/ReportTextRecord.h"
#include "handover/report_text/ImportRows.h"
#include "lots/ChildLotCopy.h"
#include "lots/PriceSummary.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbVariant.h"
#include "storage/CostApproachDb.h"
#include "storage/PointApproachDb.h"

namespace doza {

namespace {

using K = ColumnKind;

constexpr ColumnField kCost[] = {
    {u"原価法算定区分", u"算定方法", K::Number},
    {u"原価－管理番号1", u"管理", K::Text},
    {u"原価－管理番号2", u"番号", K::Number},
    {u"原価－素地の取得原価", u"素地取得原価", K::Number},
    {u"原価－素地の事情補正", u"素地事情補正", K::Number},
    {u"原価－素地の時点修正", u"素地時点修正", K::Number},
    {u"原価－素地の補正後の価格", u"素地価格", K::Number},
    {u"原価－造成工事費", u"造成工事費", K::Number},
    {u"原価－造成工事費の事情標準化補正", u"造成標準化補正", K::Number},
    {u"原価－造成工事費の時点修正", u"造成時点修正", K::Number},
    {u"原価－造成工事費の補正後の価格", u"造成価格", K::Number},
    {u"原価－付帯費用", u"付帯費用", K::Number},
    {u"原価－付帯費用の事情標準化補正", u"付帯標準化補正", K::Number},
    {u"原価－付帯費用の時点修正", u"付帯時点修正", K::Number},
    {u"原価－付帯費用の補正後の価格", u"付帯価格", K::Number},
    {u"原価－有効宅地化率", u"有効宅地化率", K::Number},
    {u"原価－有効宅地化率で除した価格", u"有効価格", K::Number},
    {u"原価－地域要因", u"地域格差", K::Number},
    {u"原価－地域チェック", u"地域印", K::Number},
    {u"原価－再調達原価", u"再調達原価", K::Number},
    {u"原価－熟成度修正", u"熟成度修正", K::Number},
    {u"原価－積算価格", u"積算価格", K::Number},
    {u"原価－求めることができなかった理由", u"理由", K::Text},
};

// One point's items: columns after "公示"/"基準", fields after "公"/"基".
constexpr ColumnField kPoint[] = {
    {u"－連動区分", u"連動", K::Number},
    {u"－番号No", u"番号№", K::Number},
    {u"－番号", u"番号", K::Text},
    {u"－番号1", u"番号１", K::Number}, // a text column, stored as its number
    {u"－番号2", u"番号２", K::Number},
    {u"－価格時点(和暦)", u"和暦№", K::EraCode},
    {u"－価格時点(和暦)", u"和暦", K::Text},
    {u"－価格時点(和暦年)", u"年", K::Number},
    {u"－価格時点(月)", u"月", K::Number},
    {u"－価格", u"価格１", K::Number},
    {u"－時点修正", u"時点", K::Number},
    {u"－個別要因", u"標準化", K::Number},
    {u"－地域要因", u"地域格差", K::Number},
    {u"－地域チェック", u"地域印", K::Number},
    {u"－補正後価格", u"価格２", K::Number},
    {u"－前年価格", u"前年価格", K::Number},
    {u"－対前年変動率", u"対前年変動率", K::Number},
    {u"－月率変動率", u"月率変動率", K::Number},
    {u"－標準化補正街路", u"標準化街路", K::Number},
    {u"－標準化補正交通", u"標準化交通", K::Number},
    {u"－標準化補正環境", u"標準化環境", K::Number},
    {u"－標準化補正画地", u"標準化画地", K::Number},
    {u"－標準化補正行政", u"標準化行政", K::Number},
    {u"－標準化補正その他", u"標準化その他", K::Number},
};

// The numbered breakdown rows of a point, i = 1 to `rows`.
struct PointRows {
    // The count of numbered columns in the record, which differs by breakdown: five for 時点修正 and
    // 地域格差, six for 標準化補正.
    int rows;
    ColumnField items[3];
    // How many of the three items are filled. The rest have null names, so loops must stop at
    // `count` and not at the array's size.
    int count;
};
constexpr PointRows kPointRows[] = {
    {5, {{u"－時点修正内容", u"時点内訳", K::Text}, {u"－時点修正格差", u"時点格差", K::Number}}, 2},
    {6,
     {{u"－標準化補正条件", u"標準化条件", K::Text},
      {u"－標準化補正内容", u"標準化内訳", K::Text},
      {u"－標準化補正格差", u"標準化格差", K::Number}},
     3},
    {5, {{u"－地域格差内容", u"地域内訳", K::Text}, {u"－地域格差格差", u"地域格差", K::Number}}, 2},
};

struct Point {
    const char16_t *column; // column prefix
    const char16_t *field;  // field prefix
    int slot;               // of its area-factor rows
};
// The order here is also the order of writing: the 公示 items and area factors first, then those of
// 基準, all into the same main row.
constexpr Point kPoints[] = {{u"公示", u"公", 8}, {u"基準", u"基", 9}};

QString S(const char16_t *text) {
    return QString::fromUtf16(text);
}

} // namespace

// Writes the lot's cost-approach row and then its summary. An edited row has its fields replaced
// by the report's columns, and a lot without a key is left out altogether.
void StoreCostRecord(ImportLot &lot) {
    if (HasNoLotKey(lot.key))
        return;
    Database &db = OpenImportDatabase(lot, QStringLiteral("SI_07.MDB"), CreateDb_SI_07);
    Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    EditOrAddRow(rs, lot.key);
    WriteColumns(rs, lot.rec, kCost);
    // The copy is given the row while it is still being edited, so it has to stand after
    // WriteColumns and before Update. It runs only when GroupEvaluation is 1.
    if (gtSettings().GroupEvaluation == 1)
        CopyToChildLots_SI07(db, rs);
    rs.Update();
    rs.Close();

    // The summary gets a copy of the key, so lot.key stays as it is for the stores that follow,
    // whatever the call does with its argument.
    LotKey summaryKey = lot.key;
    // The price comes from the record's column and not from the saved row, which is already
    // closed; an empty column counts as 0.
    UpdateLotSummary(QStringLiteral("SI_07"), summaryKey, Nz_Num(lot.rec.COLDATA(QStringLiteral("原価－積算価格"))));
}

// Both points share one main row, told apart by field prefix. The row stays open across the whole
// loop and is saved once, after both prefixes are written.
void StorePointRecord(ImportLot &lot) {
    if (HasNoLotKey(lot.key))
        return;
    Database &db = OpenImportDatabase(lot, QStringLiteral("SI_08.MDB"), CreateDb_SI_08);
    Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    EditOrAddRow(rs, lot.key);
    for (const Point &p : kPoints) {
        // The four parts are column prefix, column suffix, field prefix and field suffix. For the
        // first point "－価格" is thus read as 公示－価格 and stored in 公価格１; these items carry no suffix.
        WriteColumns(rs, lot.rec, kPoint, {S(p.column), {}, S(p.field), {}});
        for (const PointRows &r : kPointRows)
            for (int i = 1; i <= r.rows; ++i) {
                // The number goes on both sides as plain digits: for i = 2 the column 公示－時点修正内容2
                // feeds the field 公時点内訳2.
                const QString n = QString::number(i);
                WriteColumns(rs, lot.rec, std::span(r.items, size_t(r.count)), {S(p.column), n, S(p.field), n});
            }
        // The area factors have rows of their own in the same database, kept apart by slot: 8 for
        // 公示 and 9 for 基準. They are written while the main row is still open.
        StoreAreaFactorRows(lot, db, p.slot);
    }
    if (gtSettings().GroupEvaluation == 1)
        CopyToChildLots_SI08(db, rs);
    rs.Update();
    rs.Close();

    LotKey summaryKey = lot.key;
    // The summary takes both corrected prices, 公示 first and 基準 second; a point absent from the
    // report counts as 0.
    UpdateLotSummary(QStringLiteral("SI_08"), summaryKey, Nz_Num(lot.rec.COLDATA(QStringLiteral("公示－補正後価格"))),
                     Nz_Num(lot.rec.COLDATA(QStringLiteral("基準－補正後価格"))));
}

// Spells the column names as the two stores compose them: point prefix, item, then the row number
// if there is one. An entry added to the tables above is listed without further change.
QStringList CostPointStoreColumns() {
    QStringList names;
    for (const ColumnField &m : kCost)
        names << S(m.column);
    // Already listed through kCost, but named again because the summary reads it directly; the
    // same goes for 補正後価格 below. Repeated names are therefore normal in this list.
    names << QStringLiteral("原価－積算価格");
    for (const Point &p : kPoints) {
        for (const ColumnField &m : kPoint)
            names << S(p.column) + S(m.column);
        for (const PointRows &r : kPointRows)
            for (int i = 1; i <= r.rows; ++i)
                for (int k = 0; k < r.count; ++k)
                    names << S(p.column) + S(r.items[k].column) + QString::number(i);
        names << S(p.column) + QStringLiteral("－補正後価格");
    }
    return names;
}

} // namespace doza
