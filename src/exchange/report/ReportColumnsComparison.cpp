// Block 3, the sales-comparison approach: five case slots of 490 items each, then the comparison price.
#include "exchange/report/ReportColumnGroups.h"

namespace doza {

namespace {

// Items 1 to 99 of a slot; the slot's name is "事例" + its letter + the item text.
constexpr ReportColumnRow kSlotItems[] = {
    {u"－管理番号1", "String", 40, 2, "", "", 0, false},
    {u"－管理番号2", "Long", 0, 0, "999999", "0", 0, false},
    {u"－事例番号1", "String", 40, 2, "", "", 0, false},
    {u"－事例番号2", "Long", 0, 0, "999999", "0", 0, false},
    {u"－評価員コード", "String", 20, 2, "", "", 0, false},
    {u"－県コード", "String", 3, 2, "", "", 0, true},
    {u"－市区町村コード", "String", 3, 2, "", "", 0, true},
    {u"－所在", "String", 60, 2, "", "", 0, false},
    {u"－地番", "String", 30, 2, "", "", 0, false},
    {u"－規模区分", "String", 1, 2, "", "", 0, true},
    {u"－地積公簿", "Currency", 0, 0, "99999999.99", "0", 0, false},
    {u"－地積実測", "Currency", 0, 0, "99999999.99", "0", 0, false},
    {u"－地積うち私道", "Currency", 0, 0, "999999.99", "0", 0, false},
    {u"－契約日(和暦)", "String", 4, 2, "", "", 0, false},
    {u"－契約日(和暦年)", "Integer", 0, 0, "99", "0", 0, false},
    {u"－契約日(月)", "Integer", 0, 0, "99", "0", 0, false},
    {u"－契約日(日)", "Integer", 0, 0, "99", "0", 0, false},
    {u"－登記原因日(和暦)", "String", 4, 2, "", "", 0, false},
    {u"－登記原因日(和暦年)", "Integer", 0, 0, "99", "0", 0, false},
    {u"－登記原因日(月)", "Integer", 0, 0, "99", "0", 0, false},
    {u"－登記原因日(日)", "Integer", 0, 0, "99", "0", 0, false},
    {u"－取引価格総額", "Long", 0, 0, "999999999999", "0", 0, false},
    {u"－取引価格", "Long", 0, 0, "99999999999", "0", 0, false},
    {u"－更地価格等補正", "Long", 0, 0, "999999999", "0", 0, false},
    {u"－事情の有無", "String", 1, 2, "", "", 44, true},
    {u"－事情の内容", "String", 1, 2, "", "", 54, true},
    {u"－限定価格", "String", 16, 2, "", "", 0, false},
    {u"－事情の内容その他", "String", 18, 2, "", "", 0, false},
    {u"－事情の内容補正率", "Currency", 0, 1, "999.9", "-999.9", 0, false},
    {u"－事情補正", "Currency", 0, 0, "999.9", "0", 0, false},
    {u"－時点修正", "Currency", 0, 0, "999.9", "0", 0, false},
    {u"－月率変動率", "Currency", 0, 1, "99.99", "-99.99", 0, false},
    {u"－建付減価", "Currency", 0, 0, "999.9", "0", 0, false},
    {u"－建付チェック", "Integer", 0, 0, "9", "0", 0, false},
    {u"－標準化補正", "Currency", 0, 0, "999.9", "0", 0, false},
    {u"－推定価格", "Currency", 0, 0, "999.9", "0", 0, false},
    {u"－地域要因", "Currency", 0, 0, "999.9", "0", 0, false},
    {u"－地域チェック", "Integer", 0, 0, "9", "0", 0, false},
    {u"－補正後価格", "Long", 0, 0, "999999999", "0", 0, false},
    {u"－目標格差", "Currency", 0, 0, "999.9", "0", 0, false},
    {u"－土地の種別", "String", 2, 2, "", "", 106, true},
    {u"－類型", "String", 1, 2, "", "", 52, true},
    {u"－類型その他", "String", 12, 2, "", "", 0, false},
    {u"－形状", "String", 1, 2, "", "", 4, true},
    {u"－前面道路接面区分", "String", 1, 2, "", "", 0, true},
    {u"－前面道路方位", "String", 1, 2, "", "", 7, true},
    {u"－前面道路幅員", "Currency", 0, 0, "999.9", "0", 0, false},
    {u"－前面道路駅前区分", "String", 1, 2, "", "", 9, true},
    {u"－前面道路舗装の状態", "String", 1, 2, "", "", 82, true},
    {u"－前面道路種類", "String", 2, 2, "", "", 10, true},
    {u"－側道１方位", "String", 1, 2, "", "", 7, true},
    {u"－側道１幅員", "Currency", 0, 0, "999.9", "0", 0, false},
    {u"－側道１舗装", "String", 1, 2, "", "", 8, true},
    {u"－側道１種類", "String", 2, 2, "", "", 10, true},
    {u"－側道２方位", "String", 1, 2, "", "", 7, true},
    {u"－側道２幅員", "Currency", 0, 0, "999.9", "0", 0, false},
    {u"－側道２舗装", "String", 1, 2, "", "", 8, true},
    {u"－側道２種類", "String", 2, 2, "", "", 10, true},
    {u"－側道３方位", "String", 1, 2, "", "", 7, true},
    {u"－側道３幅員", "Currency", 0, 0, "999.9", "0", 0, false},
    {u"－側道３舗装", "String", 1, 2, "", "", 8, true},
    {u"－側道３種類", "String", 2, 2, "", "", 10, true},
    {u"－接面状況", "String", 1, 2, "", "", 84, true},
    {u"－最寄り駅近接区分", "String", 1, 2, "", "", 15, true},
    {u"－最寄り駅路線名", "String", 20, 2, "", "", 0, false},
    {u"－最寄り駅名", "String", 20, 2, "", "", 0, false},
    {u"－最寄り駅方位", "String", 1, 2, "", "", 7, true},
    {u"－最寄り駅距離", "Long", 0, 0, "99999", "0", 0, false},
    {u"－最寄りバス停", "String", 20, 2, "", "", 0, false},
    {u"－最寄りバス停方位", "String", 1, 2, "", "", 7, true},
    {u"－最寄りバス停距離", "Long", 0, 0, "99999", "0", 0, false},
    {u"－区域区分", "String", 1, 2, "", "", 41, true},
    {u"－主たる用途地域", "String", 2, 2, "", "", 17, true},
    {u"－指定建ぺい率", "Long", 0, 0, "999", "0", 0, false},
    {u"－基準建ぺい率", "Long", 0, 0, "999", "0", 0, false},
    {u"－指定容積率", "Long", 0, 0, "9999", "0", 0, false},
    {u"－基準容積率", "Long", 0, 0, "9999", "0", 0, false},
    {u"－防火地域", "String", 1, 2, "", "", 18, true},
    {u"－地域地区1", "String", 2, 2, "", "", 107, true},
    {u"－地域地区その他1", "String", 16, 2, "", "", 0, false},
    {u"－地域地区種1", "Integer", 0, 0, "9", "0", 0, false},
    {u"－地域地区高度1", "String", 1, 2, "", "", 20, true},
    {u"－地域地区ｍ1", "Long", 0, 0, "999", "0", 0, false},
    {u"－地域地区2", "String", 2, 2, "", "", 107, true},
    {u"－地域地区その他2", "String", 16, 2, "", "", 0, false},
    {u"－地域地区種2", "Integer", 0, 0, "9", "0", 0, false},
    {u"－地域地区高度2", "String", 1, 2, "", "", 20, true},
    {u"－地域地区ｍ2", "Long", 0, 0, "999", "0", 0, false},
    {u"－地域地区3", "String", 2, 2, "", "", 107, true},
    {u"－地域地区その他3", "String", 16, 2, "", "", 0, false},
    {u"－地域地区種3", "Integer", 0, 0, "9", "0", 0, false},
    {u"－地域地区高度3", "String", 1, 2, "", "", 20, true},
    {u"－地域地区ｍ3", "Long", 0, 0, "999", "0", 0, false},
    {u"－標準化補正街路", "Currency", 0, 1, "999.9", "-999.9", 0, false},
    {u"－標準化補正交通", "Currency", 0, 1, "999.9", "-999.9", 0, false},
    {u"－標準化補正環境", "Currency", 0, 1, "999.9", "-999.9", 0, false},
    {u"－標準化補正画地", "Currency", 0, 1, "999.9", "-999.9", 0, false},
    {u"－標準化補正行政", "Currency", 0, 1, "999.9", "-999.9", 0, false},
    {u"－標準化補正その他", "Currency", 0, 1, "999.9", "-999.9", 0, false},
};

// Twelve standardization rows; the content code's limits are a lone double quote, as the format has them.
constexpr ReportColumnRow kSlotStandardRow[] = {
    {u"－標準化補正条件", "String", 20, 2, "", "", 0, false},
    {u"－標準化補正内容", "String", 4, 2, "\"", "\"", 0, true},
    {u"－標準化補正内容その他", "String", 30, 2, "", "", 0, false},
    {u"－標準化補正格差", "Currency", 0, 1, "999.9", "-999.9", 0, false},
};

// The slot's spares start at 4.
constexpr ReportColumnRow kSlotSpares[] = {
    {u"－予備4", "String", 100, 2, "", "", 0, false},
    {u"－予備5", "String", 100, 2, "", "", 0, false},
    {u"－予備6", "String", 100, 2, "", "", 0, false},
    {u"－予備7", "String", 100, 2, "", "", 0, false},
    {u"－予備8", "String", 100, 2, "", "", 0, false},
    {u"－予備9", "String", 100, 2, "", "", 0, false},
    {u"－予備10", "String", 100, 2, "", "", 0, false},
};

// 84 rows of the area-difference breakdown.
constexpr ReportColumnRow kSlotAreaRow[] = {
    {u"－地域格差内訳行", "Long", 0, 0, "999", "0", 0, false},
    {u"－地域格差内訳内容", "String", 24, 2, "", "", 0, false},
    {u"－地域格差内訳格差", "Currency", 0, 1, "999.9", "-999.9", 0, false},
    {u"－地域格差内訳格差予備", "String", 100, 2, "", "", 0, false},
};

constexpr ReportColumnRow kAfterSlots[] = {
    {u"比準価格決定の理由の要旨", "Memo", 588, 2, "", "", 0, false},
    {u"比準価格", "Long", 0, 0, "999999999", "0", 0, false},
    {u"取引-予備6", "String", 100, 2, "", "", 0, false},
    {u"取引-予備7", "String", 100, 2, "", "", 0, false},
    {u"取引-予備8", "String", 100, 2, "", "", 0, false},
    {u"取引-予備9", "String", 100, 2, "", "", 0, false},
    {u"取引-予備10", "String", 100, 2, "", "", 0, false},
    {u"取引-予備11", "String", 100, 2, "", "", 0, false},
    {u"取引-予備12", "String", 100, 2, "", "", 0, false},
    {u"取引-予備１3", "String", 100, 2, "", "", 0, false},
};

constexpr const char16_t *kSlotLetters[] = {u"ａ", u"ｂ", u"ｃ", u"ｄ", u"ｅ"};

} // namespace

void AddComparisonColumns(ReportColumnList &columns)
{
    for (const char16_t *letter : kSlotLetters) {
        const QString prefix = QStringLiteral(u"事例") + QString::fromUtf16(letter);
        AppendReportColumns(columns, kSlotItems, prefix);
        AppendNumberedRows(columns, kSlotStandardRow, 12, prefix);
        AppendReportColumns(columns, kSlotSpares, prefix);
        AppendNumberedRows(columns, kSlotAreaRow, 84, prefix);
    }
    AppendReportColumns(columns, kAfterSlots);
}

} // namespace doza
