#include <gtest/gtest.h>

#include "cases/analysis/CaseAnalysis.h"
#include "cases/analysis/CaseAnalysisFixture.h"

namespace doza {
namespace {

using CaseAnalysisTest = test::CaseAnalysisFixture;

TEST_F(CaseAnalysisTest, SumsCountsAndAveragesTheThirteenQuantities) {
    addTwoCases();
    // A key without a case and an empty key are passed over.
    const CaseAnalysisTotals t = Bunseki_T01(m_file, {{"A", 1}, {"B", 2}, {"C", 3}, {"", 0}});
    ASSERT_TRUE(t.read);
    EXPECT_EQ(t.cases, 2);
    struct Row {
        const char16_t *caption;
        double total;
        int count;
        double average;
    };
    const Row rows[kCaseAnalysisRows] = {
        {u"推定価格", 401, 2, 201}, // page 5 value 6 for B; 200.5 rounds away from zero
        {u"取引価格", 600, 2, 300},       {u"補正後価格", 800, 2, 400},
        {u"相続税路線価格１", 50, 1, 50}, // B's 0 adds nothing to the count
        {u"建物価格", 0, 0, 0},           {u"土地総額", 3000, 2, 1500},
        {u"建物総額", 0, 0, 0},           {u"その他総額", 0, 0, 0},
        {u"取引総額", 4000, 2, 2000},     {u"幅員", 8.3, 2, 4.2}, // 4.15 to one decimal
        {u"地積", 100, 1, 100}, // A: value 8 less 10; B: value 9 less 10 is 0, not counted
        {u"間口", 21, 2, 10.5},           {u"奥行", 20, 1, 20},
    };
    for (int i = 0; i < kCaseAnalysisRows; ++i) {
        const Row &r = rows[i];
        EXPECT_EQ(QString::fromUtf16(CaseAnalysisItems()[size_t(i)].caption), QString::fromUtf16(r.caption));
        EXPECT_DOUBLE_EQ(t.total[size_t(i)], r.total) << i + 1;
        EXPECT_EQ(t.count[size_t(i)], r.count) << i + 1;
        EXPECT_DOUBLE_EQ(t.average[size_t(i)], r.average) << i + 1;
    }
}

TEST_F(CaseAnalysisTest, AMissingDatabaseOrNoCasesLeaveTheTableEmpty) {
    const CaseAnalysisTotals none = Bunseki_T01(path("missing.MDB"), {{"A", 1}});
    EXPECT_FALSE(none.read);
    EXPECT_FALSE(Bunseki_T01(QString(), {}).read);
    const CaseAnalysisTotals empty = Bunseki_T01(m_file, {});
    EXPECT_TRUE(empty.read);
    EXPECT_EQ(empty.cases, 0);
    for (int i = 0; i < kCaseAnalysisRows; ++i)
        EXPECT_EQ(empty.average[size_t(i)], 0);
}

} // namespace
} // namespace doza
