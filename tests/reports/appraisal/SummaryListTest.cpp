#include <gtest/gtest.h>

#include "SummaryFixture.h"
#include "common/SettingsRecord.h"

using namespace doza;
using namespace doza::test;

namespace {

TEST(SummaryPagesTest, PageCountFollowsTheRowsOfEachStyle) {
    struct Case {
        int style;
        bool ten;
        int rows;
        int pages;
    };
    const Case cases[] = {
        {1, false, 0, 1}, {1, false, 5, 1},  {1, false, 6, 2},  {1, false, 18, 2}, {1, false, 19, 3},
        {2, false, 0, 2}, {2, false, 13, 2}, {2, false, 14, 3}, {6, true, 0, 2},   {6, true, 10, 2},
        {6, true, 11, 3}, {3, false, 20, 2}, {3, false, 21, 3}, {7, true, 21, 4},  {0, false, 50, 1},
        {4, true, 50, 1}, {5, false, 50, 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SummaryPageCount(c.style, c.ten, c.rows), c.pages)
            << "style " << c.style << " ten " << c.ten << " rows " << c.rows;
}

TEST(SummaryPagesTest, ListPagesShowTheirRowsAndStopAtTheLast) {
    struct Case {
        int style;
        bool ten;
        int page;
        int rowCount;
        int first, last;
    };
    const Case cases[] = {
        {1, false, 1, 3, 1, 3},   {1, false, 2, 40, 6, 18},  {1, false, 3, 25, 19, 25},
        {2, false, 2, 40, 1, 13}, {2, false, 3, 40, 14, 26}, {6, true, 3, 40, 11, 20},
        {7, false, 2, 40, 1, 20}, {6, false, 3, 25, 21, 25}, {6, false, 3, 15, 21, 15}, // beyond the list: nothing
    };
    for (const Case &c : cases) {
        const SummaryRowRange r = SummaryPageRows(c.style, c.ten, c.page, c.rowCount);
        EXPECT_EQ(r.first, c.first) << "style " << c.style << " page " << c.page;
        EXPECT_EQ(r.last, c.last) << "style " << c.style << " page " << c.page;
    }
}

class SummaryListTest : public SummaryFixture {
protected:
    void SetUp() override {
        SummaryFixture::SetUp();
        SetupSummaryListGrid(summary);
    }
    GridModel summary;
};

TEST_F(SummaryListTest, CurrentFormSetTakesTheSiteListAsItStands) {
    const std::vector<LotKey> siteList{{7, "東町  ", "B ", 0, 0}, {7, "東町", "A", 3, 2}};
    ASSERT_TRUE(LoadSummaryList(summary, 6, 1, siteList));
    ASSERT_EQ(summary.MaxRows(), 2);
    EXPECT_EQ(summary.GetText(kSokCityNo, 1), "7");
    EXPECT_EQ(summary.GetText(kSokCity, 1), "東町");
    EXPECT_EQ(sites(summary), QStringList({"B", "A-3-2"}));
    for (int c = kSokParent; c <= kSokSiteCode; ++c)
        EXPECT_TRUE(summary.GetText(c, 2).isEmpty()) << c;
}

TEST_F(SummaryListTest, OldFormSetSortsByTreeOrNumberOrder) {
    makeSites();
    // A child without a parent row and a site without register record have empty codes and come first.
    struct Case {
        int order;
        QStringList sites;
        QStringList codes;
    };
    const Case cases[] = {
        {0, {"Z", "B", "C-12", "A", "A-1"}, {"", "001", "001002", "002", "002001"}},
        {1,
         {"Z", "C-12", "A-1", "A", "B"},
         {"", "000001C000012000000", "000003A000001000000", "000005A000000000000", "000009B000000000000"}},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(LoadSummaryList(summary, 1, c.order, {}));
        EXPECT_EQ(sites(summary), c.sites) << c.order;
        QStringList codes;
        for (int r = 1; r <= summary.MaxRows(); ++r)
            codes << summary.GetText(c.order == 0 ? kSokTreeCode : kSokSiteCode, r);
        EXPECT_EQ(codes, c.codes) << c.order;
    }
    EXPECT_EQ(summary.GetText(kSokParent, 4), "1"); // A in number order
    EXPECT_EQ(summary.GetText(kSokParent, 3), "0");
    EXPECT_EQ(summary.GetText(kSokCity, 1), "東町");
}

TEST_F(SummaryListTest, OldFormSetStopsWithoutItsDatabases) {
    makeSites();
    expectMissingFilesStop(
        {file("SI_04.MDB"), registerFile()},
        {{{registerFile()}, "標準宅地調書がありません。"}, {{file("SI_04.MDB")}, "親子設定を先に行って下さい！"}},
        summary, [&] { return LoadSummaryList(summary, 2, 0, {}); });
    // A setting without rows says the same as a missing one.
    QFile::remove(file("SI_04.MDB"));
    make(file("SI_04.MDB"));
    MsgBoxResponder r;
    r.answer(vbOK, "親子設定を先に行って下さい！");
    EXPECT_FALSE(LoadSummaryList(summary, 2, 0, {}));
}

} // namespace
