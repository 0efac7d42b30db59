#include "handover/report_text/ExportColumns.h"

#include <span>

#include "exchange/report/ReportTextRecord.h"
#include "handover/report_text/ExportReads.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

struct FieldColumn {
    const char16_t *column;
    const char16_t *field;
};

// SI_06's 主テーブル, in writing order.
constexpr FieldColumn kIncome[] = {
    {u"収益算定区分", u"算定方法"},
    {u"直接－管理番号1", u"直管理"},
    {u"直接－管理番号2", u"直番号"},
    {u"直接－総収益", u"直総収益"},
    {u"直接－総費用", u"直総費用"},
    {u"直接－純収益", u"直純収益"},
    {u"直接－建物等に帰属する純収益", u"直建物純収益"},
    {u"直接－標準的画地の純収益", u"直画地純収益"},
    {u"直接－α未収入期間を考慮した修正率", u"直純収益率"},
    {u"直接－未収入期間修正後の標準画地の純収益", u"直純収益総額"},
    {u"直接－１㎡当たり未収入純収益", u"直純収益単価"},
    {u"直接－r基本利率", u"r"},
    {u"直接－g賃料の変動率", u"G"},
    {u"直接－還元利回り", u"還元利回り"},
    {u"直接－収益価格", u"直収益価格総額"},
    {u"直接－求めることができなかった理由", u"理由"},
    {u"直接－標準的画地の地積", u"地積"},
};

using Src = CaseSource;

struct CaseColumn {
    const char16_t *column;
    Src src;
    const char16_t *field;
    int page = 0;
    int valueNo = 0;
};

// The adopted direct-method case: building items.
constexpr CaseColumn kBuilding[] = {
    {u"宅地区分", Src::Header, u"宅地区分"},
    {u"建物の状況－用途", Src::Header, u"用途２"},
    {u"建物の状況－建築面積", Src::Number, nullptr, 1, 7},
    {u"建物の状況－構造", Src::Code, nullptr, 1, 8},
    {u"建物の状況－階層F", Src::Number, nullptr, 1, 10},
    {u"建物の状況－階層B", Src::Number, nullptr, 1, 11},
    {u"建物の状況－延床面積", Src::Number, nullptr, 1, 13},
    {u"建物の状況－その他地域地区等1", Src::CodeIfFilled, u"地域地区", 1, 11},
    {u"建物の状況－その他地域地区等2", Src::CodeIfFilled, u"地域地区２", 1, 17},
    {u"建物の状況－その他地域地区等3", Src::Header, u"その他地域地区"},
    {u"建物の状況－基準建蔽率", Src::Number, nullptr, 1, 14},
    {u"建物の状況－特定道路までの距離", Src::Number, nullptr, 1, 21},
    {u"建物の状況－想定建物の概要", Src::Header, u"最有効使用の判定"},
    {u"建物の状況－有効率", Src::Number, nullptr, 1, 22},
    {u"建物の状況－有効率の理由", Src::Header, u"有効率の理由"},
};

// One floor band g = 1 to 5: columns + g; values l + the number with l = 100g on page 3; header fields + g.
constexpr CaseColumn kBand[] = {
    {u"総収益内訳－基準階区分", Src::Number, nullptr, 3, 1},
    {u"総収益内訳－種別", Src::Header, u"算出区分"},
    {u"総収益内訳－下階", Src::Number, nullptr, 3, 3},
    {u"総収益内訳－上階", Src::Number, nullptr, 3, 4},
    {u"総収益内訳－用途", Src::Header, u"収益用途"},
    {u"総収益内訳－床面積", Src::Number, nullptr, 3, 6},
    {u"総収益内訳－有効率", Src::Number, nullptr, 3, 7},
    {u"総収益内訳－有効面積区分", Src::Number, nullptr, 3, 8},
    {u"総収益内訳－有効面積", Src::Number, nullptr, 3, 9},
    {u"総収益内訳－㎡当たり月額賃料", Src::Number, nullptr, 3, 10},
    {u"総収益内訳－月額支払賃料", Src::Number, nullptr, 3, 11},
    {u"総収益内訳－保証金(月数)", Src::Number, nullptr, 3, 12},
    {u"総収益内訳－権利金(月数)", Src::Number, nullptr, 3, 13},
    {u"総収益内訳－保証金", Src::Number, nullptr, 3, 14},
    {u"総収益内訳－権利金", Src::Number, nullptr, 3, 15},
};
constexpr int kBands = 5;

// Band totals (values 806 to 815), gross income, base rates and expenses.
constexpr CaseColumn kTotals[] = {
    {u"総収益内訳－床面積計", Src::Number, nullptr, 3, 806},
    {u"総収益内訳－有効率計", Src::Number, nullptr, 3, 807},
    {u"総収益内訳－有効面積計", Src::Number, nullptr, 3, 809},
    {u"総収益内訳－月額支払賃料計", Src::Number, nullptr, 3, 811},
    {u"総収益内訳－保証金計", Src::Number, nullptr, 3, 814},
    {u"総収益内訳－権利金計", Src::Number, nullptr, 3, 815},
    {u"総収益－年額支払賃料", Src::Number, nullptr, 3, 1},
    {u"総収益－共益費", Src::Number, nullptr, 3, 13},
    {u"総収益－年額共益費", Src::Number, nullptr, 3, 15},
    {u"総収益－共益費の算出根拠", Src::Header, u"共益費の算出根拠"},
    {u"総収益－駐車場使用料", Src::Number, nullptr, 3, 16},
    {u"総収益－台数", Src::Number, nullptr, 3, 17},
    {u"総収益－看板代等", Src::Number, nullptr, 3, 29},
    {u"総収益－その他収入計", Src::Number, nullptr, 3, 10},
    {u"総収益－貸倒れ損失根拠", Src::Header, u"貸倒損失の算出根拠"},
    {u"総収益－貸倒れ損失金額", Src::Number, nullptr, 3, 18},
    {u"総収益－空室率A", Src::Number, nullptr, 3, 20},
    {u"総収益－空室率B", Src::Number, nullptr, 3, 31},
    {u"総収益－空室等による損失額", Src::Number, nullptr, 3, 21},
    {u"総収益－小計", Src::Number, nullptr, 3, 22},
    {u"総収益－入居率A", Src::Number, nullptr, 3, 23},
    {u"総収益－運用利回り", Src::Number, nullptr, 3, 3},
    {u"総収益－保証金等の運用益", Src::Number, nullptr, 3, 4},
    {u"総収益－償却年数", Src::Number, nullptr, 3, 5},
    {u"総収益－年賦償還率", Src::Number, nullptr, 3, 8},
    {u"総収益－権利金等の運用益及び償却額", Src::Number, nullptr, 3, 9},
    {u"総収益－その他の収入に係る保証金等", Src::Number, nullptr, 3, 25},
    {u"総収益－入居率B", Src::Number, nullptr, 3, 26},
    {u"総収益－その他の収入に係る保証金等の運用益", Src::Number, nullptr, 3, 28},
    {u"総収益－総収益総額", Src::Number, nullptr, 3, 11},
    {u"総収益－総収益", Src::Number, nullptr, 3, 12},
    {u"基本利率等－躯体割合", Src::Number, nullptr, 4, 1},
    {u"基本利率等－仕上割合", Src::Number, nullptr, 4, 19},
    {u"基本利率等－設備割合", Src::Number, nullptr, 4, 2},
    {u"基本利率等－未収入期間", Src::Number, nullptr, 4, 3},
    {u"基本利率等－躯体の耐用年数", Src::Number, nullptr, 4, 5},
    {u"基本利率等－仕上の耐用年数", Src::Number, nullptr, 4, 20},
    {u"基本利率等－設備の耐用年数", Src::Number, nullptr, 4, 6},
    {u"基本利率等－未収入期間を考慮した修正率", Src::Number, nullptr, 4, 7},
    {u"基本利率等－建物等の初期投資総額", Src::Number, nullptr, 4, 11},
    {u"基本利率等－再調達原価", Src::Number, nullptr, 4, 8},
    {u"基本利率等－設計管理料率", Src::Number, nullptr, 4, 10},
    {u"基本利率等－元利逓増還元率", Src::Number, nullptr, 4, 16},
    {u"基本利率等－躯体部分元利逓減償還率", Src::Number, nullptr, 4, 12},
    {u"基本利率等－仕上部分元利逓減償還率", Src::Number, nullptr, 4, 21},
    {u"基本利率等－設備部分元利逓減償還率", Src::Number, nullptr, 4, 14},
    {u"基本利率等－建物等に帰属する純収益総額", Src::Number, nullptr, 4, 17},
    {u"基本利率等－建物等に帰属する純収益", Src::Number, nullptr, 4, 18},
    {u"総費用－修繕費実額相当額", Src::Number, nullptr, 5, 2},
    {u"総費用－修繕費算出根拠率", Src::Number, nullptr, 5, 1},
    {u"総費用－維持管理費実額相当額", Src::Number, nullptr, 5, 5},
    {u"総費用－維持管理費算出根拠率", Src::Number, nullptr, 5, 4},
    {u"総費用－公租公課土地実額相当額", Src::Number, nullptr, 5, 6},
    {u"総費用－公租公課土地算出根拠", Src::Header, u"公租公課"},
    {u"総費用－公租公課建物実額相当額", Src::Number, nullptr, 5, 10},
    {u"総費用－公租公課建物算出根拠率1", Src::Number, nullptr, 5, 8},
    {u"総費用－公租公課建物算出根拠率2", Src::Number, nullptr, 5, 9},
    {u"総費用－損害保険料実額相当額", Src::Number, nullptr, 5, 13},
    {u"総費用－損害保険料算出根拠率", Src::Number, nullptr, 5, 12},
    {u"総費用－建物等の取壊費用の積立金実額相当額", Src::Number, nullptr, 5, 20},
    {u"総費用－建物等の取壊費用の積立金算出根拠率", Src::Number, nullptr, 5, 19},
    {u"総費用－その他費用", Src::Number, nullptr, 5, 21},
    {u"総費用－その他費用算出根拠", Src::Header, u"その他費用"},
    {u"総費用－総費用総額", Src::Number, nullptr, 5, 22},
    {u"総費用－総費用", Src::Number, nullptr, 5, 23},
    {u"総費用－経費率", Src::Number, nullptr, 5, 24},
    {u"直接－１㎡当たり収益価格", Src::Number, nullptr, 6, 10},
};

const char16_t *const kHeader = u"直接法１";

struct BuiltColumn {
    QString column;
    Src src;
    QString field;
    double page;
    double valueNo;
};

void addColumns(std::vector<BuiltColumn> &out, std::span<const CaseColumn> rows, int band = 0) {
    const QString g = band ? QString::number(band) : QString();
    for (const CaseColumn &c : rows)
        out.push_back({U(c.column) + g, c.src, c.field ? U(c.field) + g : QString(), double(c.page),
                       double(c.valueNo + (c.src == Src::Header ? 0 : 100 * band))});
}

// The case columns in writing order.
const std::vector<BuiltColumn> &caseColumns() {
    static const std::vector<BuiltColumn> built = [] {
        std::vector<BuiltColumn> v;
        addColumns(v, kBuilding);
        for (int g = 1; g <= kBands; ++g)
            addColumns(v, kBand, g);
        addColumns(v, kTotals);
        return v;
    }();
    return built;
}

} // namespace

void FillIncomeColumns(ClsTVovovFmt2024 &rec, const LotKey &key) {
    ExportSources sources;
    CaseCardTables cases(sources.Open(U("SI_S01.MDB")), U(kHeader), QString(), U(u"直接法２"), U(u"直接法３"));
    ExportRow income(sources.Open(U("SI_06.MDB")), U(u"主テーブル"), key);
    if (!income.Found())
        return;
    for (const FieldColumn &c : kIncome)
        rec.SetCOLDATA(U(c.column), income.Value(U(c.field)));
    // No case database or no adopted case: the case columns keep their cleared values.
    if (!cases.Seek(RTrimBlanks(income.Text(U(u"直管理"))), income.Number(U(u"直番号"))))
        return;
    for (const BuiltColumn &c : caseColumns())
        rec.SetCOLDATA(c.column, cases.Value(c.src, c.field, c.page, c.valueNo));
}

ExportMapListing ListIncomeMaps() {
    ExportMapListing listing;
    for (const FieldColumn &c : kIncome) {
        listing.columns.push_back(U(c.column));
        listing.fields.push_back({U("SI_06.MDB"), U(u"主テーブル"), U(c.field), U(c.column)});
    }
    for (const BuiltColumn &c : caseColumns()) {
        listing.columns.push_back(c.column);
        if (c.src == Src::Header || c.src == Src::CodeIfFilled)
            listing.fields.push_back(
                {U("SI_S01.MDB"), U(kHeader), c.field, c.src == Src::Header ? c.column : QString()});
    }
    return listing;
}

} // namespace doza
