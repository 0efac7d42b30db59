// Block 4, the cost approach.
#include "exchange/report/ReportColumnRows.h"

namespace doza {

namespace {

constexpr ReportColumnRow kCost[] = {
    {u"原価法算定区分", "Integer", 0, 0, "90", "0", 0, false},
    {u"原価－管理番号1", "String", 40, 2, "", "", 0, false},
    {u"原価－管理番号2", "Long", 0, 0, "999999", "0", 0, false},
    {u"原価－素地の取得原価", "Long", 0, 0, "999999999", "0", 0, false},
    {u"原価－素地の事情補正", "Currency", 0, 0, "999.9", "0", 0, false},
    {u"原価－素地の時点修正", "Currency", 0, 0, "999.9", "0", 0, false},
    {u"原価－素地の補正後の価格", "Long", 0, 0, "999999999", "0", 0, false},
    {u"原価－造成工事費", "Long", 0, 0, "999999999", "0", 0, false},
    {u"原価－造成工事費の事情標準化補正", "Currency", 0, 0, "999.9", "0", 0, false},
    {u"原価－造成工事費の時点修正", "Currency", 0, 0, "999.9", "0", 0, false},
    {u"原価－造成工事費の補正後の価格", "Long", 0, 0, "999999999", "0", 0, false},
    {u"原価－付帯費用", "Long", 0, 0, "999999999", "0", 0, false},
    {u"原価－付帯費用の事情標準化補正", "Currency", 0, 0, "999.9", "0", 0, false},
    {u"原価－付帯費用の時点修正", "Currency", 0, 0, "999.9", "0", 0, false},
    {u"原価－付帯費用の補正後の価格", "Long", 0, 0, "999999999", "0", 0, false},
    {u"原価－有効宅地化率", "Currency", 0, 0, "99.999", "0", 0, false},
    {u"原価－有効宅地化率で除した価格", "Long", 0, 0, "999999999", "0", 0, false},
    {u"原価－地域要因", "Currency", 0, 0, "999.9", "0", 0, false},
    {u"原価－地域チェック", "Integer", 0, 0, "9", "0", 0, false},
    {u"原価－再調達原価", "Long", 0, 0, "999999999", "0", 0, false},
    {u"原価－熟成度修正", "Currency", 0, 0, "999.9", "0", 0, false},
    {u"原価－積算価格", "Long", 0, 1, "999999999", "-999999999", 0, false},
    {u"原価－求めることができなかった理由", "Memo", 336, 2, "", "", 0, false},
    {u"原価－予備1", "String", 100, 2, "", "", 0, false},
    {u"原価－予備2", "String", 100, 2, "", "", 0, false},
    {u"原価－予備3", "String", 100, 2, "", "", 0, false},
    {u"原価－予備4", "String", 100, 2, "", "", 0, false},
    {u"原価－予備5", "String", 100, 2, "", "", 0, false},
    {u"原価－予備6", "String", 100, 2, "", "", 0, false},
    {u"原価－予備7", "String", 100, 2, "", "", 0, false},
};

} // namespace

void AddCostColumns(ReportColumnList &columns)
{
    AppendReportColumns(columns, kCost);
}

} // namespace doza
