/*
 * Sums thirteen quantities over a list of transaction cases and averages each over the cases where
 * it is not 0. Bunseki_T01 finds each key in the head table, gathers that case's values into one
 * array and adds them to the totals; Bunseki_Heikin then divides. Array index i, table row i + 1
 * and entry i of the caption table mean the same quantity, so their order must stay in step.
 */
#include "cases/analysis/CaseAnalysis.h"

#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/Rounding.h"
#include "platform/db/Recordset.h"

namespace doza {

namespace {

constexpr CaseAnalysisItem kItems[kCaseAnalysisRows] = {
    {u"推定価格", u"円／㎡", 0},   {u"取引価格", u"円／㎡", 0},
    {u"補正後価格", u"円／㎡", 0}, {u"相続税路線価格１", u"円／㎡", 0},
    {u"建物価格", u"円／㎡", 0},   {u"土地総額", u"円", 0},
    {u"建物総額", u"円", 0},       {u"その他総額", u"円", 0},
    {u"取引総額", u"円", 0},       {u"幅員", u"ｍ", 1},
    {u"地積", u"㎡", 2},           {u"間口", u"ｍ", 1},
    {u"奥行", u"ｍ", 1},
};

// Page and value number of the rows read straight from the value table (rows 4 to 10, 12 and 13).
struct ValuePlace {
    int row;
    int page;
    int valueNo;
};
constexpr ValuePlace kPlainValues[] = {{4, 1, 42}, {5, 1, 15}, {6, 1, 11}, {7, 1, 14}, {8, 1, 16},
                                       {9, 1, 17}, {10, 2, 0}, {12, 3, 3}, {13, 3, 4}};

// Prospective building land keeps its prices on page 5.
bool pricesOnPage5(const QString &landType) {
    // Only trailing half-width and full-width blanks are cut; a leading blank keeps the text from
    // matching and so leaves the prices on page 4.
    QString t = landType;
    while (t.endsWith(u' ') || t.endsWith(u'　'))
        t.chop(1);
    return t == u"宅地見込地" || t == u"宅地見込地（森林）";
}

} // namespace

std::span<const CaseAnalysisItem> CaseAnalysisItems() {
    return kItems;
}

CaseAnalysisTotals Bunseki_T01(const QString &caseDbPath, const std::vector<CaseKey> &cases) {
    CaseAnalysisTotals t;
    if (caseDbPath.isEmpty() || !FileExists(caseDbPath))
        return t;
    t.read = WithOpenDatabase(caseDbPath, [&](Database &db) {
        Recordset head = db.OpenRecordset(QStringLiteral("取引宅地１"), RecordsetType::Table);
        head.SetIndex(QStringLiteral("IDX1"));
        Recordset values = db.OpenRecordset(QStringLiteral("取引宅地２"), RecordsetType::Table);
        for (const CaseKey &key : cases) {
            if (key.kanri1.isEmpty() && key.kanri2 == 0)
                continue;
            head.Seek(QStringLiteral("="), key.kanri1, key.kanri2);
            if (head.NoMatch())
                continue;
            const auto value = [&](int page, int valueNo) {
                return Jirei_SeekValue(values, key.kanri1, key.kanri2, page, valueNo);
            };
            std::array<double, kCaseAnalysisRows> v{};
            const int pricePage = pricesOnPage5(Nz_Str(head.Value(QStringLiteral("土地の種別")))) ? 5 : 4;
            v[0] = value(pricePage, pricePage == 5 ? 6 : 7);
            v[1] = value(pricePage, 0);
            v[2] = value(pricePage, 1);
            // Row numbers count from 1, so {4, 1, 42} puts value 42 of page 1 into v[3].
            for (const ValuePlace &p : kPlainValues)
                v[size_t(p.row - 1)] = value(p.page, p.valueNo);
            // Row 11 is a difference: with size class 1, value 8 = 200 and value 10 = 15 it
            // becomes 185; in another class value 9 takes the place of value 8.
            const bool small = Nz_Num(head.Value(QStringLiteral("規模区分"))) == 1;
            v[10] = value(1, small ? 8 : 9) - value(1, 10);
            ++t.cases;
            for (size_t i = 0; i < v.size(); ++i) {
                t.total[i] += v[i];
                if (v[i] != 0)
                    ++t.count[i];
            }
        }
        values.Close();
        head.Close();
    });
    if (t.read)
        Bunseki_Heikin(t);
    return t;
}

void Bunseki_Heikin(CaseAnalysisTotals &t) {
    // Widths of 4 and 4.5 give 8.5 ÷ 2 = 4.25, which the row's one decimal turns into 4.3.
    for (size_t i = 0; i < size_t(kCaseAnalysisRows); ++i)
        t.average[i] = t.count[i] != 0 ? RoundValue(t.total[i] / t.count[i], 1, -kItems[i].decimals) : 0;
}

} // namespace doza
