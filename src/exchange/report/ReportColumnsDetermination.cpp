// Block 6, the determination of the prices and the individual factors.
#include "exchange/report/ReportColumnGroups.h"

namespace doza {

namespace {

constexpr ReportColumnRow kDetermination[] = {
    {u"標準価格", "Long", 0, 0, "9999999990", "0", 0, false},
    {u"総額", "Long", 0, 0, "999999999999", "0", 0, false},
    {u"鑑定価格", "Long", 0, 0, "999999999", "0", 0, false},
    {u"市場の特性", "Memo", 972, 2, "", "", 0, false},
    {u"試算価格の調整と標準価格の査定", "Memo", 1560, 2, "", "", 0, false},
    {u"評価額決定", "Memo", 672, 2, "", "", 0, false},
    {u"相続税路線価", "Long", 0, 0, "999999999", "0", 0, false},
    {u"相続税路時価線価", "Long", 0, 0, "999999999", "0", 0, false},
    {u"路線価比", "Currency", 0, 0, "999.9", "0", 0, false},
    {u"個別格差率", "Currency", 0, 0, "999.9", "0", 0, false},
    {u"鑑定－予備1", "String", 100, 2, "", "", 0, false},
    {u"鑑定－予備2", "String", 100, 2, "", "", 0, false},
    {u"鑑定－予備3", "String", 100, 2, "", "", 0, false},
    {u"鑑定－予備4", "String", 100, 2, "", "", 0, false},
    {u"鑑定－予備5", "String", 100, 2, "", "", 0, false},
    {u"鑑定－予備6", "String", 100, 2, "", "", 0, false},
    {u"個別格差率文章", "Memo", 120, 2, "", "", 0, false},
};

// Ten individual-factor rows.
constexpr ReportColumnRow kFactorRow[] = {
    {u"個別－行番号", "Long", 0, 0, "999", "0", 0, false},
    {u"個別－標準内容文字", "String", 100, 2, "", "", 0, false},
    {u"個別－標準内容数値", "Currency", 0, 0, "99999999.99", "0", 0, false},
    {u"個別－対象内容文字", "String", 100, 2, "", "", 0, false},
    {u"個別－対象内容数値", "Currency", 0, 0, "99999999.99", "0", 0, false},
    {u"個別－格差", "Currency", 0, 1, "999.9", "-999.9", 0, false},
    {u"個別－比準格差", "Currency", 0, 1, "999.9", "-999.9", 0, false},
};

constexpr ReportColumnRow kFactorTotals[] = {
    {u"個別－格差計", "Currency", 0, 0, "999.9", "0", 0, false},
    {u"個別－比準格差計", "Currency", 0, 0, "999.9", "0", 0, false},
    {u"個別－予備1", "String", 100, 2, "", "", 0, false},
    {u"個別－予備2", "String", 100, 2, "", "", 0, false},
    {u"個別－予備3", "String", 100, 2, "", "", 0, false},
    {u"個別－予備4", "String", 100, 2, "", "", 0, false},
    {u"個別－予備5", "String", 100, 2, "", "", 0, false},
    {u"個別－予備6", "String", 100, 2, "", "", 0, false},
    {u"個別－予備7", "String", 100, 2, "", "", 0, false},
    {u"個別－予備8", "String", 100, 2, "", "", 0, false},
    {u"個別－予備9", "String", 100, 2, "", "", 0, false},
    {u"個別－予備10", "String", 100, 2, "", "", 0, false},
    {u"個別－予備11", "String", 100, 2, "", "", 0, false},
};

} // namespace

void AddDeterminationColumns(ReportColumnList &columns)
{
    AppendReportColumns(columns, kDetermination);
    AppendNumberedRows(columns, kFactorRow, 10);
    AppendReportColumns(columns, kFactorTotals);
}

} // namespace doza
