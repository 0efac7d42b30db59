#include "handover/report_text/ExportColumns.h"

#include <array>
#include <span>

#include "common/RecordHelpers.h"
#include "exchange/report/ReportTextRecord.h"
#include "handover/report_text/ExportReads.h"
#include "platform/db/ForwardRows.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

struct FieldColumn {
    const char16_t *column;
    const char16_t *field;
};

const char16_t *const kMain = u"主テーブル";

// SI_07's 主テーブル, in writing order.
constexpr FieldColumn kCost[] = {
    {u"原価法算定区分", u"算定方法"},
    {u"原価－管理番号1", u"管理"},
    {u"原価－管理番号2", u"番号"},
    {u"原価－素地の取得原価", u"素地取得原価"},
    {u"原価－素地の事情補正", u"素地事情補正"},
    {u"原価－素地の時点修正", u"素地時点修正"},
    {u"原価－素地の補正後の価格", u"素地価格"},
    {u"原価－造成工事費", u"造成工事費"},
    {u"原価－造成工事費の事情標準化補正", u"造成標準化補正"},
    {u"原価－造成工事費の時点修正", u"造成時点修正"},
    {u"原価－造成工事費の補正後の価格", u"造成価格"},
    {u"原価－付帯費用", u"付帯費用"},
    {u"原価－付帯費用の事情標準化補正", u"付帯標準化補正"},
    {u"原価－付帯費用の時点修正", u"付帯時点修正"},
    {u"原価－付帯費用の補正後の価格", u"付帯価格"},
    {u"原価－有効宅地化率", u"有効宅地化率"},
    {u"原価－有効宅地化率で除した価格", u"有効価格"},
    {u"原価－地域要因", u"地域格差"},
    {u"原価－地域チェック", u"地域印"},
    {u"原価－再調達原価", u"再調達原価"},
    {u"原価－熟成度修正", u"熟成度修正"},
    {u"原価－積算価格", u"積算価格"},
    {u"原価－求めることができなかった理由", u"理由"},
};

// One point's columns after its prefix (公示, 基準) and fields after its mark (公, 基), in writing order.
constexpr FieldColumn kPointItems[] = {
    {u"－連動区分", u"連動"},
    {u"－番号No", u"番号№"},
    {u"－番号", u"番号"},
    {u"－番号1", u"番号１"},
    {u"－番号2", u"番号２"},
    {u"－価格時点(和暦)", u"和暦"},
    {u"－価格時点(和暦年)", u"年"},
    {u"－価格時点(月)", u"月"},
    {u"－価格", u"価格１"},
    {u"－時点修正", u"時点"},
    {u"－個別要因", u"標準化"},
    {u"－地域要因", u"地域格差"},
    {u"－地域チェック", u"地域印"},
    {u"－補正後価格", u"価格２"},
    {u"－前年価格", u"前年価格"},
    {u"－対前年変動率", u"対前年変動率"},
    {u"－月率変動率", u"月率変動率"},
};
constexpr FieldColumn kPointTimeRow[] = {{u"－時点修正内容", u"時点内訳"}, {u"－時点修正格差", u"時点格差"}};
constexpr FieldColumn kPointFactors[] = {
    {u"－標準化補正街路", u"標準化街路"}, {u"－標準化補正交通", u"標準化交通"},
    {u"－標準化補正環境", u"標準化環境"}, {u"－標準化補正画地", u"標準化画地"},
    {u"－標準化補正行政", u"標準化行政"}, {u"－標準化補正その他", u"標準化その他"},
};
constexpr FieldColumn kPointStandardRow[] = {
    {u"－標準化補正条件", u"標準化条件"},
    {u"－標準化補正内容", u"標準化内訳"},
    {u"－標準化補正格差", u"標準化格差"},
};
constexpr FieldColumn kPointAreaRow[] = {{u"－地域格差内容", u"地域内訳"}, {u"－地域格差格差", u"地域格差"}};

// The two points: column prefix, field mark, the text column of its breakdown in the correction grid.
struct Point {
    const char16_t *prefix;
    const char16_t *mark;
    int gridColumn;
};
constexpr Point kPoints[] = {{u"公示", u"公", 32}, {u"基準", u"基", 36}};
constexpr int kPointBreakdownRows = 83;

// SI_09's 主テーブル.
constexpr FieldColumn kDecision[] = {
    {u"標準価格", u"標準価格"},
    {u"総額", u"総額"},
    {u"鑑定価格", u"鑑定価格"},
    {u"市場の特性", u"市場の特性"},
    {u"試算価格の調整と標準価格の査定", u"標準価格文章"},
    {u"評価額決定", u"鑑定価格文章"},
    {u"相続税路線価", u"路線価"},
    {u"相続税路時価線価", u"路線時価"},
    {u"路線価比", u"路線価比"},
    {u"個別格差率", u"個性率"},
    {u"個別格差率文章", u"個性率文章"},
};

// The rows of SI_12's サブテーブル１ in 行番号 order, x = 1 to 10: column + x from the field.
constexpr FieldColumn kIndividualityRow[] = {
    {u"個別－行番号", u"行番号"},
    {u"個別－標準内容文字", u"標準データ１"},
    {u"個別－標準内容数値", u"標準データ２"},
    {u"個別－対象内容文字", u"対象データ１"},
    {u"個別－対象内容数値", u"対象データ２"},
    {u"個別－格差", u"対象格差率１"},
    {u"個別－比準格差", u"対象格差率２"},
};
constexpr int kIndividualityRows = 10;
constexpr FieldColumn kIndividualityTotals[] = {{u"個別－格差計", u"対象個性率１"},
                                                {u"個別－比準格差計", u"対象個性率２"}};

struct BuiltColumn {
    QString column;
    QString field;
};

std::vector<BuiltColumn> builtColumns(std::span<const FieldColumn> rows, const QString &prefix = {},
                                      const QString &mark = {}, const QString &number = {}) {
    std::vector<BuiltColumn> out;
    for (const FieldColumn &c : rows)
        out.push_back({prefix + U(c.column) + number, mark + U(c.field) + number});
    return out;
}

template <class Rows>
void appendNumbered(std::vector<BuiltColumn> &out, const Rows &rows, int count, const QString &prefix,
                    const QString &mark) {
    // The columns of one k are written before the next k.
    for (int k = 1; k <= count; ++k) {
        const std::vector<BuiltColumn> b = builtColumns(rows, prefix, mark, QString::number(k));
        out.insert(out.end(), b.begin(), b.end());
    }
}

// A point's columns in writing order.
const std::vector<BuiltColumn> &pointColumns(int point) {
    static const std::array<std::vector<BuiltColumn>, 2> built = [] {
        std::array<std::vector<BuiltColumn>, 2> a;
        for (size_t p = 0; p < 2; ++p) {
            const QString prefix = U(kPoints[p].prefix), mark = U(kPoints[p].mark);
            std::vector<BuiltColumn> &v = a[p];
            v = builtColumns(kPointItems, prefix, mark);
            appendNumbered(v, kPointTimeRow, 5, prefix, mark);
            const std::vector<BuiltColumn> factors = builtColumns(kPointFactors, prefix, mark);
            v.insert(v.end(), factors.begin(), factors.end());
            appendNumbered(v, kPointStandardRow, 6, prefix, mark);
            appendNumbered(v, kPointAreaRow, 5, prefix, mark);
        }
        return a;
    }();
    return built[size_t(point)];
}

const std::vector<BuiltColumn> &individualityColumns() {
    static const std::vector<BuiltColumn> built = [] {
        // Row x of every field is named column + x; the fields keep their names.
        std::vector<BuiltColumn> v;
        for (int x = 1; x <= kIndividualityRows; ++x)
            for (const FieldColumn &c : kIndividualityRow)
                v.push_back({U(c.column) + QString::number(x), U(c.field)});
        return v;
    }();
    return built;
}

void putRow(ClsTVovovFmt2024 &rec, ExportRow &row, std::span<const FieldColumn> rows) {
    for (const FieldColumn &c : rows)
        rec.SetCOLDATA(U(c.column), row.Value(U(c.field)));
}

} // namespace

void FillCostColumns(ClsTVovovFmt2024 &rec, const LotKey &key) {
    ExportSources sources;
    ExportRow cost(sources.Open(U("SI_07.MDB")), U(kMain), key);
    if (cost.Found())
        putRow(rec, cost, kCost);
}

void FillPublishedPointColumns(ClsTVovovFmt2024 &rec, const LotKey &key) {
    ExportSources sources;
    Database *si08 = sources.Open(U("SI_08.MDB"));
    ExportRow points(si08, U(kMain), key);
    if (!points.Found())
        return;
    for (int p = 0; p < 2; ++p)
        for (const BuiltColumn &c : pointColumns(p))
            rec.SetCOLDATA(c.column, points.Value(c.field));
    for (const Point &p : kPoints)
        PutGridBreakdown(rec, U(p.prefix), ReadGridBreakdown(*si08, key, p.gridColumn, kPointBreakdownRows));
}

void FillDecisionColumns(ClsTVovovFmt2024 &rec, const LotKey &key) {
    ExportSources sources;
    ExportRow decision(sources.Open(U("SI_09.MDB")), U(kMain), key);
    if (!decision.Found())
        return;
    putRow(rec, decision, kDecision);

    Database *si12 = sources.Open(U("SI_12.MDB"));
    if (!si12)
        return;
    {
        QString select;
        for (const FieldColumn &c : kIndividualityRow)
            select += (select.isEmpty() ? QString() : U(", ")) + U(c.field);
        ForwardRows rows(
            *si12, U("SELECT ") + select + U(" FROM サブテーブル１ WHERE ") + LotKeyWhere() + U(" ORDER BY 行番号"),
            key.Values());
        const std::vector<BuiltColumn> &columns = individualityColumns();
        const size_t perRow = std::size(kIndividualityRow);
        for (int x = 0; x < kIndividualityRows && rows.Next(); ++x)
            for (size_t f = 0; f < perRow; ++f)
                rec.SetCOLDATA(columns[size_t(x) * perRow + f].column, ForwardValueNz(rows, int(f)));
    }
    ExportRow totals(si12, U(kMain), key);
    if (totals.Found())
        putRow(rec, totals, kIndividualityTotals);
}

ExportMapListing ListCostMaps() {
    ExportMapListing listing;
    for (const FieldColumn &c : kCost) {
        listing.columns.push_back(U(c.column));
        listing.fields.push_back({U("SI_07.MDB"), U(kMain), U(c.field), U(c.column)});
    }
    return listing;
}

ExportMapListing ListPublishedPointMaps() {
    ExportMapListing listing;
    for (int p = 0; p < 2; ++p)
        for (const BuiltColumn &c : pointColumns(p)) {
            listing.columns.push_back(c.column);
            listing.fields.push_back({U("SI_08.MDB"), U(kMain), c.field, c.column});
        }
    for (const Point &p : kPoints)
        for (int r = 1; r <= kPointBreakdownRows; ++r)
            for (int part = 0; part < 3; ++part)
                listing.columns.push_back(GridBreakdownName(U(p.prefix), part, r));
    return listing;
}

ExportMapListing ListDecisionMaps() {
    ExportMapListing listing;
    for (const FieldColumn &c : kDecision) {
        listing.columns.push_back(U(c.column));
        listing.fields.push_back({U("SI_09.MDB"), U(kMain), U(c.field), U(c.column)});
    }
    for (const BuiltColumn &c : individualityColumns()) {
        listing.columns.push_back(c.column);
        listing.fields.push_back({U("SI_12.MDB"), U(u"サブテーブル１"), c.field, c.column});
    }
    for (const FieldColumn &c : kIndividualityTotals) {
        listing.columns.push_back(U(c.column));
        listing.fields.push_back({U("SI_12.MDB"), U(kMain), U(c.field), U(c.column)});
    }
    return listing;
}

} // namespace doza
