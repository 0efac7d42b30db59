// Block 5, the official point ("公示") and the benchmark point ("基準"): the same 70 items each, then the
// area-difference breakdown of each point.
#include "exchange/report/ReportColumnGroups.h"

namespace doza {

namespace {

// Item 1's upper limit differs between the two points.
constexpr ReportColumnRow kLinkClass = {u"－連動区分", "Integer", 0, 0, "", "0", 0, false};

// Items 2 to 18.
constexpr ReportColumnRow kPointItems[] = {
    {u"－番号No", "Long", 0, 0, "999", "0", 0, false},
    {u"－番号", "String", 20, 2, "", "", 0, false},
    {u"－番号1", "String", 4, 2, "", "", 0, false},
    {u"－番号2", "Long", 0, 0, "999999", "0", 0, false},
    {u"－価格時点(和暦)", "String", 4, 2, "", "", 0, false},
    {u"－価格時点(和暦年)", "Integer", 0, 0, "99", "0", 0, false},
    {u"－価格時点(月)", "Integer", 0, 0, "99", "0", 0, false},
    {u"－価格時点(日)", "Integer", 0, 0, "99", "0", 0, false},
    {u"－価格", "Long", 0, 0, "999999999", "0", 0, false},
    {u"－時点修正", "Currency", 0, 0, "999.9", "0", 0, false},
    {u"－個別要因", "Currency", 0, 0, "999.9", "0", 0, false},
    {u"－地域要因", "Currency", 0, 0, "999.9", "0", 0, false},
    {u"－地域チェック", "Integer", 0, 0, "9", "0", 0, false},
    {u"－補正後価格", "Currency", 0, 0, "999.9", "0", 0, false},
    {u"－前年価格", "Currency", 0, 0, "999.9", "0", 0, false},
    {u"－対前年変動率", "Currency", 0, 1, "999.9", "-999.9", 0, false},
    {u"－月率変動率", "Currency", 0, 1, "999.99", "-999.99", 0, false},
};

// Five time-correction rows.
constexpr ReportColumnRow kTimeRow[] = {
    {u"－時点修正内容", "String", 20, 2, "", "", 0, false},
    {u"－時点修正格差", "Currency", 0, 1, "999.9", "-999.9", 0, false},
};

// Items 29 to 34: signed, yet with a lower limit of 0.
constexpr ReportColumnRow kStandardByFactor[] = {
    {u"－標準化補正街路", "Currency", 0, 1, "999.9", "0", 0, false},
    {u"－標準化補正交通", "Currency", 0, 1, "999.9", "0", 0, false},
    {u"－標準化補正環境", "Currency", 0, 1, "999.9", "0", 0, false},
    {u"－標準化補正画地", "Currency", 0, 1, "999.9", "0", 0, false},
    {u"－標準化補正行政", "Currency", 0, 1, "999.9", "0", 0, false},
    {u"－標準化補正その他", "Currency", 0, 1, "999.9", "0", 0, false},
};

// Six standardization rows.
constexpr ReportColumnRow kStandardRow[] = {
    {u"－標準化補正条件", "String", 20, 2, "", "", 0, false},
    {u"－標準化補正内容", "String", 20, 2, "", "", 0, false},
    {u"－標準化補正格差", "Currency", 0, 1, "999.9", "-999.9", 0, false},
};

// Five area-difference rows.
constexpr ReportColumnRow kAreaRow[] = {
    {u"－地域格差条件", "String", 20, 2, "", "", 0, false},
    {u"－地域格差内容", "String", 20, 2, "", "", 0, false},
    {u"－地域格差格差", "Currency", 0, 1, "999.9", "-999.9", 0, false},
};

constexpr ReportColumnRow kPointSpares[] = {
    {u"－予備1", "String", 100, 2, "", "", 0, false},
    {u"－予備2", "String", 100, 2, "", "", 0, false},
    {u"－予備3", "String", 100, 2, "", "", 0, false},
};

// 83 rows of the area-difference breakdown per point.
constexpr ReportColumnRow kBreakdownRow[] = {
    {u"－地域格差内訳行", "Long", 0, 0, "999", "0", 0, false},
    {u"－地域格差内訳内容", "String", 24, 2, "", "", 0, false},
    {u"－地域格差内訳格差", "Currency", 0, 1, "999.9", "-999.9", 0, false},
    {u"－地域格差内訳格差予備", "String", 100, 2, "", "", 0, false},
};

const QString kOfficial = QStringLiteral(u"公示");
const QString kBenchmark = QStringLiteral(u"基準");

void AppendPointItems(ReportColumnList &columns, const QString &prefix, const char *linkClassMax)
{
    ReportColumnRow linkClass = kLinkClass;
    linkClass.maxValue = linkClassMax;
    AppendReportColumns(columns, std::span<const ReportColumnRow>(&linkClass, 1), prefix);
    AppendReportColumns(columns, kPointItems, prefix);
    AppendNumberedRows(columns, kTimeRow, 5, prefix);
    AppendReportColumns(columns, kStandardByFactor, prefix);
    AppendNumberedRows(columns, kStandardRow, 6, prefix);
    AppendNumberedRows(columns, kAreaRow, 5, prefix);
    AppendReportColumns(columns, kPointSpares, prefix);
}

} // namespace

void AddPointColumns(ReportColumnList &columns)
{
    AppendPointItems(columns, kOfficial, "90");
    AppendPointItems(columns, kBenchmark, "9");
    AppendNumberedRows(columns, kBreakdownRow, 83, kOfficial);
    AppendNumberedRows(columns, kBreakdownRow, 83, kBenchmark);
}

} // namespace doza
