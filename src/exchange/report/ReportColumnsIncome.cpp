// Blocks 7 and 8, the income approach by the direct method.
#include "exchange/report/ReportColumnGroups.h"

namespace doza {

namespace {

// Results of the direct method and the assumed building.
constexpr ReportColumnRow kIncome[] = {
    {u"収益算定区分", "Integer", 0, 0, "90", "0", 0, false},
    {u"直接－管理番号1", "String", 40, 2, "", "", 0, false},
    {u"直接－管理番号2", "Long", 0, 0, "999999", "0", 0, false},
    {u"直接－総収益", "Long", 0, 1, "999999999999", "-999999999999", 0, false},
    {u"直接－総費用", "Long", 0, 0, "999999999999", "0", 0, false},
    {u"直接－純収益", "Long", 0, 1, "999999999999", "-999999999999", 0, false},
    {u"直接－建物等に帰属する純収益", "Long", 0, 0, "999999999999", "0", 0, false},
    {u"直接－標準的画地の純収益", "Long", 0, 0, "999999999999", "0", 0, false},
    {u"直接－α未収入期間を考慮した修正率", "Currency", 0, 0, "9.9999", "0", 0, false},
    {u"直接－未収入期間修正後の標準画地の純収益", "Long", 0, 0, "999999999999", "0", 0, false},
    {u"直接－１㎡当たり未収入純収益", "Long", 0, 0, "999999999", "0", 0, false},
    {u"直接－r基本利率", "Currency", 0, 0, "99.9", "0", 0, false},
    {u"直接－g賃料の変動率", "Currency", 0, 1, "99.9", "-99.9", 0, false},
    {u"直接－還元利回り", "Currency", 0, 0, "99.9", "0", 0, false},
    {u"直接－収益価格", "Long", 0, 0, "999999999999", "0", 0, false},
    {u"直接－求めることができなかった理由", "Memo", 336, 2, "", "", 0, false},
    {u"直接－標準的画地の地積", "Currency", 0, 0, "999999999.99", "0", 0, false},
    {u"直接－１㎡当たり収益価格", "Long", 0, 1, "99999999999", "-99999999999", 0, false},
    {u"直接－予備1", "String", 100, 2, "", "", 0, false},
    {u"直接－予備2", "String", 100, 2, "", "", 0, false},
    {u"直接－予備3", "String", 100, 2, "", "", 0, false},
    {u"宅地区分", "Integer", 0, 0, "9", "0", 0, false},
    {u"建物の状況－用途", "String", 24, 2, "", "", 0, false},
    {u"建物の状況－建築面積", "Currency", 0, 0, "999999.99", "0", 0, false},
    {u"建物の状況－構造", "String", 1, 2, "", "", 0, true},
    {u"建物の状況－階層F", "Integer", 0, 0, "99", "0", 0, false},
    {u"建物の状況－階層B", "Integer", 0, 0, "9", "0", 0, false},
    {u"建物の状況－延床面積", "Currency", 0, 0, "999999.99", "0", 0, false},
    {u"建物の状況－その他地域地区等1", "String", 2, 2, "", "", 107, true},
    {u"建物の状況－その他地域地区等2", "String", 2, 2, "", "", 107, true},
    {u"建物の状況－その他地域地区等3", "String", 16, 2, "", "", 0, false},
    {u"建物の状況－基準建蔽率", "Long", 0, 0, "999", "0", 0, false},
    {u"建物の状況－特定道路までの距離", "Currency", 0, 0, "99.9", "0", 0, false},
    {u"建物の状況－想定建物の概要", "Memo", 120, 2, "", "", 0, false},
    {u"建物の状況－有効率", "Currency", 0, 0, "999.9", "0", 0, false},
    {u"建物の状況－有効率の理由", "Memo", 40, 2, "", "", 0, false},
};

// Five gross-income rows by floor.
constexpr ReportColumnRow kGrossIncomeRow[] = {
    {u"総収益内訳－基準階区分", "String", 1, 2, "", "", 0, true},
    {u"総収益内訳－種別", "String", 4, 2, "", "", 0, false},
    {u"総収益内訳－下階", "Integer", 0, 0, "99", "0", 0, false},
    {u"総収益内訳－上階", "Integer", 0, 0, "99", "0", 0, false},
    {u"総収益内訳－用途", "String", 24, 2, "", "", 0, false},
    {u"総収益内訳－床面積", "Currency", 0, 0, "999999.99", "0", 0, false},
    {u"総収益内訳－有効率", "Currency", 0, 0, "999.9", "0", 0, false},
    {u"総収益内訳－有効面積区分", "String", 1, 2, "", "", 0, true},
    {u"総収益内訳－有効面積", "Currency", 0, 0, "999999.99", "0", 0, false},
    {u"総収益内訳－㎡当たり月額賃料", "Long", 0, 0, "9999999", "0", 0, false},
    {u"総収益内訳－月額支払賃料", "Long", 0, 0, "9999999999", "0", 0, false},
    {u"総収益内訳－保証金(月数)", "Currency", 0, 0, "99.9", "0", 0, false},
    {u"総収益内訳－権利金(月数)", "Currency", 0, 0, "99.9", "0", 0, false},
    {u"総収益内訳－保証金", "Long", 0, 0, "999999999999", "0", 0, false},
    {u"総収益内訳－権利金", "Long", 0, 0, "999999999999", "0", 0, false},
};

// Totals of the rows, the gross-income items and spares.
constexpr ReportColumnRow kGrossIncome[] = {
    {u"総収益内訳－床面積計", "Currency", 0, 0, "999999.99", "0", 0, false},
    {u"総収益内訳－有効率計", "Currency", 0, 0, "999.9", "0", 0, false},
    {u"総収益内訳－有効面積計", "Currency", 0, 0, "999999.99", "0", 0, false},
    {u"総収益内訳－月額支払賃料計", "Long", 0, 0, "9999999999", "0", 0, false},
    {u"総収益内訳－保証金計", "Long", 0, 0, "999999999999", "0", 0, false},
    {u"総収益内訳－権利金計", "Long", 0, 0, "999999999999", "0", 0, false},
    {u"総収益－年額支払賃料", "Long", 0, 0, "999999999999", "0", 0, false},
    {u"総収益－共益費", "Long", 0, 0, "999999999999", "0", 0, false},
    {u"総収益－年額共益費", "Long", 0, 0, "999999999999", "0", 0, false},
    {u"総収益－共益費の算出根拠", "String", 64, 2, "", "", 0, false},
    {u"総収益－駐車場使用料", "Long", 0, 0, "999999", "0", 0, false},
    {u"総収益－台数", "Long", 0, 0, "999", "0", 0, false},
    {u"総収益－看板代等", "Long", 0, 0, "999999999", "0", 0, false},
    {u"総収益－その他収入計", "Long", 0, 0, "999999999999", "0", 0, false},
    {u"総収益－貸倒れ損失根拠", "String", 46, 2, "", "", 0, false},
    {u"総収益－貸倒れ損失金額", "Long", 0, 0, "999999999999", "0", 0, false},
    {u"総収益－空室率A", "Currency", 0, 0, "999.9", "0", 0, false},
    {u"総収益－空室率B", "Currency", 0, 0, "999.9", "0", 0, false},
    {u"総収益－空室等による損失額", "Long", 0, 0, "999999999999", "0", 0, false},
    {u"総収益－小計", "Long", 0, 1, "999999999999", "-999999999999", 0, false},
    {u"総収益－入居率A", "Currency", 0, 0, "999.9", "0", 0, false},
    {u"総収益－運用利回り", "Currency", 0, 0, "99.99", "0", 0, false},
    {u"総収益－保証金等の運用益", "Long", 0, 0, "999999999999", "0", 0, false},
    {u"総収益－償却年数", "Integer", 0, 0, "99", "0", 0, false},
    {u"総収益－年賦償還率", "Currency", 0, 0, "9.9999", "0", 0, false},
    {u"総収益－権利金等の運用益及び償却額", "Long", 0, 0, "999999999999", "0", 0, false},
    {u"総収益－その他の収入に係る保証金等", "Long", 0, 0, "999999999999", "0", 0, false},
    {u"総収益－入居率B", "Currency", 0, 0, "999.9", "0", 0, false},
    {u"総収益－その他の収入に係る保証金等の運用益", "Long", 0, 0, "999999999999", "0", 0, false},
    {u"総収益－総収益総額", "Long", 0, 0, "9999999999999", "0", 0, false},
    {u"総収益－総収益", "Long", 0, 0, "999999999999", "0", 0, false},
    {u"直接－予備4", "String", 100, 2, "", "", 0, false},
    {u"直接－予備5", "String", 100, 2, "", "", 0, false},
    {u"直接－予備6", "String", 100, 2, "", "", 0, false},
    {u"直接－予備7", "String", 100, 2, "", "", 0, false},
    {u"直接－予備8", "String", 100, 2, "", "", 0, false},
};

// Building returns, total expenses and the last spares.
constexpr ReportColumnRow kIncomeExpenses[] = {
    {u"基本利率等－躯体割合", "Long", 0, 0, "999", "0", 0, false},
    {u"基本利率等－仕上割合", "Long", 0, 0, "999", "0", 0, false},
    {u"基本利率等－設備割合", "Long", 0, 0, "999", "0", 0, false},
    {u"基本利率等－未収入期間", "Currency", 0, 0, "9.9", "0", 0, false},
    {u"基本利率等－躯体の耐用年数", "Integer", 0, 0, "99", "0", 0, false},
    {u"基本利率等－仕上の耐用年数", "Integer", 0, 0, "99", "0", 0, false},
    {u"基本利率等－設備の耐用年数", "Integer", 0, 0, "99", "0", 0, false},
    {u"基本利率等－未収入期間を考慮した修正率", "Currency", 0, 0, "9.9999", "0", 0, false},
    {u"基本利率等－建物等の初期投資総額", "Long", 0, 0, "999999999999", "0", 0, false},
    {u"基本利率等－再調達原価", "Long", 0, 0, "999999", "0", 0, false},
    {u"基本利率等－設計管理料率", "Currency", 0, 0, "99.99", "0", 0, false},
    {u"基本利率等－元利逓増還元率", "Currency", 0, 0, "9.9999", "0", 0, false},
    {u"基本利率等－躯体部分元利逓減償還率", "Currency", 0, 0, "9.9999", "0", 0, false},
    {u"基本利率等－仕上部分元利逓減償還率", "Currency", 0, 0, "9.9999", "0", 0, false},
    {u"基本利率等－設備部分元利逓減償還率", "Currency", 0, 0, "9.9999", "0", 0, false},
    {u"基本利率等－建物等に帰属する純収益総額", "Long", 0, 0, "999999999999", "0", 0, false},
    {u"基本利率等－建物等に帰属する純収益", "Long", 0, 0, "9999999999", "0", 0, false},
    {u"総費用－修繕費実額相当額", "Long", 0, 0, "9999999999", "0", 0, false},
    {u"総費用－修繕費算出根拠率", "Currency", 0, 0, "99.9", "0", 0, false},
    {u"総費用－維持管理費実額相当額", "Long", 0, 0, "9999999999", "0", 0, false},
    {u"総費用－維持管理費算出根拠率", "Currency", 0, 0, "99.9", "0", 0, false},
    {u"総費用－公租公課土地実額相当額", "Long", 0, 0, "9999999999", "0", 0, false},
    {u"総費用－公租公課土地算出根拠", "String", 50, 2, "", "", 0, false},
    {u"総費用－公租公課建物実額相当額", "Long", 0, 0, "9999999999", "0", 0, false},
    {u"総費用－公租公課建物算出根拠率1", "Currency", 0, 0, "99.9", "0", 0, false},
    {u"総費用－公租公課建物算出根拠率2", "Currency", 0, 0, "99.99", "0", 0, false},
    {u"総費用－損害保険料実額相当額", "Long", 0, 0, "9999999999", "0", 0, false},
    {u"総費用－損害保険料算出根拠率", "Currency", 0, 0, "9.99", "0", 0, false},
    {u"総費用－建物等の取壊費用の積立金実額相当額", "Long", 0, 0, "9999999999", "0", 0, false},
    {u"総費用－建物等の取壊費用の積立金算出根拠率", "Currency", 0, 0, "9.99", "0", 0, false},
    {u"総費用－その他費用", "Long", 0, 0, "9999999999", "0", 0, false},
    {u"総費用－その他費用算出根拠", "String", 40, 2, "", "", 0, false},
    {u"総費用－総費用総額", "Long", 0, 0, "999999999999", "0", 0, false},
    {u"総費用－総費用", "Long", 0, 0, "9999999999", "0", 0, false},
    {u"総費用－経費率", "Currency", 0, 0, "999.9", "0", 0, false},
    {u"直接－予備9", "String", 100, 2, "", "", 0, false},
    {u"直接－予備10", "String", 100, 2, "", "", 0, false},
    {u"直接－予備11", "String", 100, 2, "", "", 0, false},
    {u"直接－予備12", "String", 100, 2, "", "", 0, false},
    {u"直接－予備１3", "String", 100, 2, "", "", 0, false},
    {u"直接－予備１4", "String", 100, 2, "", "", 0, false},
    {u"直接－予備１5", "String", 100, 2, "", "", 0, false},
    {u"直接－予備１6", "String", 100, 2, "", "", 0, false},
    {u"直接－予備１7", "String", 100, 2, "", "", 0, false},
    {u"直接－予備１8", "String", 100, 2, "", "", 0, false},
    {u"直接－予備１9", "String", 100, 2, "", "", 0, false},
};

} // namespace

void AddIncomeColumns(ReportColumnList &columns)
{
    AppendReportColumns(columns, kIncome);
    AppendNumberedRows(columns, kGrossIncomeRow, 5);
    AppendReportColumns(columns, kGrossIncome);
}

void AddIncomeExpenseColumns(ReportColumnList &columns)
{
    AppendReportColumns(columns, kIncomeExpenses);
}

} // namespace doza
