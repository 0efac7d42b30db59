#include "reports/arealists/AreaDiffFixture.h"

namespace doza::test {
namespace {

using AreaDiffRowsTest = AreaDiffFixture;

TEST_F(AreaDiffRowsTest, ItemRowsFollowTheirGroupsLinesAndMarkedRowsTakeNone) {
    struct Case {
        std::vector<int> marked;
        std::vector<std::tuple<int, int, int>> expected; // row, page, line
    };
    const Case cases[] = {
        // Unmarked: rows 4 to 44 on page 1 line r - 4, rows 45 to 83 on page 2 line r - 45.
        {{},
         {{4, 1, 0},
          {18, 1, 14},
          {20, 1, 16},
          {35, 1, 31},
          {37, 1, 33},
          {44, 1, 40},
          {45, 2, 0},
          {54, 2, 9},
          {56, 2, 11},
          {72, 2, 27},
          {74, 2, 29},
          {83, 2, 38},
          {3, 0, 0},
          {19, 0, 0},
          {36, 0, 0}}},
        // Street rows marked: the group shrinks, traffic still starts at line 16; a mark on a head changes nothing.
        {{3, 5, 6}, {{4, 1, 0}, {5, 0, 0}, {7, 1, 1}, {18, 1, 12}, {20, 1, 16}}},
        // Environment rows 37 to 44 marked: rows 45 and on move up onto page 1 from line 33.
        {{37, 38, 39, 40, 41, 42, 43, 44}, {{37, 0, 0}, {45, 1, 33}, {52, 1, 40}, {53, 2, 0}, {54, 2, 1}, {56, 2, 11}}},
    };
    for (const Case &c : cases) {
        reportFactorItems().Clear();
        for (int r : c.marked)
            reportFactorItems().gaFactorItemFlag[size_t(r)] = 1;
        const auto lines = AreaDiffItemLines();
        for (const auto &[row, pageNo, line] : c.expected) {
            EXPECT_EQ(lines[size_t(row)].page, pageNo) << "row " << row;
            if (pageNo != 0)
                EXPECT_EQ(lines[size_t(row)].line, line) << "row " << row;
        }
    }
    EXPECT_EQ(AreaDiffTotalLine(36).page, 2);
    EXPECT_EQ(AreaDiffTotalLine(36).line, 10);
    EXPECT_EQ(AreaDiffTotalLine(4).page, 0);
}

TEST_F(AreaDiffRowsTest, NamesColumnSkipsMarkedRowsAndNeedsBothFactorFiles) {
    gtSettings().SummaryStyleNo = 6;
    items({{4, U("幅員")}, {5, U("営業の種別（商）")}, {6, U("系統")}, {45, U("騒音")}});
    mark({5});
    LoadFactorItemRows(U("住宅"), U("2027標準"));
    LoadFactorNoPrintFlags(key);
    EXPECT_EQ(reportFactorItems().gaszFactorItemNames[5], U("地域の種別(商)"));
    auto p1 = page("SI_OPT_03_05.crf");
    auto p2 = page("SI_OPT_03_06.crf");
    ASSERT_TRUE(p1 && p2);
    PrintFactorItemNames(p1.get(), kPrintPreview, 1);
    PrintFactorItemNames(p2.get(), kPrintPreview, 2);
    EXPECT_EQ(at(*p1, U("項目"), 0), U("幅員"));
    EXPECT_EQ(at(*p1, U("項目"), 1), U("系統")); // row 5 marked
    EXPECT_EQ(at(*p1, U("項目"), 40), U(""));
    EXPECT_EQ(at(*p2, U("項目"), 0), U("騒音"));

    // Without the comparison tables the names stay empty; the marks still come from SI_05.
    QFile::remove(LotFilePath(U("SI_HJN.MDB")));
    LoadFactorItemRows(U("住宅"), U("2027標準"));
    LoadFactorNoPrintFlags(key);
    EXPECT_EQ(reportFactorItems().gaszFactorItemNames[4], U(""));
    EXPECT_EQ(reportFactorItems().gaFactorItemFlag[5], 1);
}

TEST_F(AreaDiffRowsTest, CaseBlockPrintsContentsDifferencesTotalsAndLabelsOfPresentCases) {
    main("SI_05.MDB", {{"取引価格1", 100},
                       {"管理1", "A12"},
                       {"番号1", 3},
                       {"取引価格2", 0},
                       {"管理2", "X"},
                       {"取引価格3", 50},
                       {"管理3", "B"},
                       {"番号3", 0}});
    cell("SI_05.MDB", 3, 7, U("普通")); // the lot's own content
    cell("SI_05.MDB", 4, 4, U("6.5"));  // case a: road width
    cell("SI_05.MDB", 4, 20, U("300")); // distance
    cell("SI_05.MDB", 4, 58, U("80"));  // ratio
    cell("SI_05.MDB", 4, 7, U("やや劣る"));
    cell("SI_05.MDB", 5, 7, -2.0);          // decided difference
    cell("SI_05.MDB", 5, 8, 0.0);           // 0 prints nothing
    cell("SI_05.MDB", 6, 7, 1.5);           // comparison difference
    cell("SI_05.MDB", 5, 3, -2.04);         // street total
    cell("SI_05.MDB", 5, 36, 4.0);          // environment total (page 2)
    cell("SI_05.MDB", 5, 2, 3.5);           // total area difference
    cell("SI_05.MDB", 8, 7, U("b の内容")); // case b is absent: nothing of it prints
    auto p1 = page("SI_OPT_03_05.crf");
    auto p2 = page("SI_OPT_03_06.crf");
    ASSERT_TRUE(p1 && p2);
    for (auto [p, no] : {std::pair{p1.get(), 1}, std::pair{p2.get(), 2}}) {
        AreaDiffMatrix_Print(p, kPrintPreview, key, kBlockLot, no, kVariantFull);
        AreaDiffMatrix_Print(p, kPrintPreview, key, kBlockCases, no, kVariantFull);
    }
    EXPECT_EQ(text(*p1, U("番号2")), U("取引事例　ａ"));
    EXPECT_EQ(text(*p1, U("番号4")), U("取引事例　ｃ"));
    EXPECT_EQ(text(*p1, U("管理番号2")), U("A12-3"));
    EXPECT_EQ(text(*p1, U("管理番号3")), U(""));
    EXPECT_EQ(text(*p1, U("管理番号4")), U("B"));
    EXPECT_EQ(at(*p1, U("内容1"), 3), U("普通"));
    EXPECT_EQ(at(*p1, U("内容2"), 0), U("6.5ｍ"));
    EXPECT_EQ(at(*p1, U("内容2"), 16), U("300ｍ"));
    EXPECT_EQ(at(*p1, U("内容2"), 3), U("やや劣る"));
    EXPECT_EQ(at(*p1, U("格差2"), 3), U("-2.0"));
    EXPECT_EQ(at(*p1, U("格差2"), 4), U(""));
    EXPECT_EQ(at(*p1, U("比準格差2"), 3), U("1.5"));
    EXPECT_EQ(at(*p1, U("格差2"), 15), U("-2.0"));
    EXPECT_EQ(at(*p1, U("格差2"), 32), U("0.0")); // a missing total prints 0.0
    EXPECT_EQ(at(*p1, U("比準格差2"), 15), U("0.0"));
    EXPECT_EQ(at(*p1, U("内容3"), 3), U(""));
    EXPECT_EQ(at(*p1, U("格差3"), 15), U(""));
    EXPECT_EQ(at(*p1, U("格差4"), 15), U("0.0"));
    EXPECT_EQ(at(*p2, U("内容2"), 13), U("80％")); // row 58: page 2 line 13
    EXPECT_EQ(at(*p2, U("格差2"), 10), U("4.0"));
    EXPECT_EQ(text(*p2, U("地域格差2")), U("3.5"));
    EXPECT_EQ(text(*p2, U("地域比準格差2")), U("／"));
    EXPECT_EQ(text(*p2, U("地域格差3")), U(""));
    EXPECT_EQ(text(*p2, U("地域格差4")), U("／"));
    // The lot's own column carries contents only.
    EXPECT_TRUE(p1->unknownNames().isEmpty()) << p1->unknownNames().join(",").toStdString();
    EXPECT_TRUE(p2->unknownNames().isEmpty()) << p2->unknownNames().join(",").toStdString();
}

TEST_F(AreaDiffRowsTest, VariantsDecideHeadersLabelsAndDifferenceColumns) {
    main("SI_08.MDB", {{"公価格1", 1000},
                       {"公番号", "住宅"},
                       {"公番号1", 1},
                       {"公番号2", 0},
                       {"基価格1", 900},
                       {"基番号", "基"},
                       {"基番号1", 2},
                       {"基番号2", 3}});
    main("SI_05.MDB", {{"取引価格5", 10}, {"管理5", "R2"}, {"番号5", 7}});
    for (int col : {33, 34, 35, 37, 38, 39})
        cell("SI_08.MDB", col, 4, double(col));
    cell("SI_05.MDB", 21, 4, 1.0);
    cell("SI_05.MDB", 22, 4, 2.0);
    cell("SI_05.MDB", 23, 4, 3.0);

    // 【北九州様式】: the points in columns 5 and 6, no headers, labels or comparison differences.
    auto plain = page("SI_OPT_03_03.crf");
    ASSERT_TRUE(plain);
    AreaDiffMatrix_Print(plain.get(), kPrintPreview, key, kBlockPoints, 1, kVariantPlain);
    EXPECT_EQ(at(*plain, U("格差5"), 0), U("33.0"));
    EXPECT_EQ(at(*plain, U("格差6"), 0), U("37.0"));
    EXPECT_TRUE(plain->unknownNames().isEmpty()) << plain->unknownNames().join(",").toStdString();

    // 【事例以外】: the points in columns 4 and 5 with their labels and the headers of the income block.
    auto full = page("SI_OPT_03_05.crf");
    AreaDiffMatrix_Print(full.get(), kPrintPreview, key, kBlockIncome, 1, kVariantFull); // no SI_06: headers only
    AreaDiffMatrix_Print(full.get(), kPrintPreview, key, kBlockPoints, 1, kVariantFull);
    EXPECT_EQ(text(*full, U("番号2")), U("収益（間接）"));
    EXPECT_EQ(text(*full, U("番号5")), U("基　 準　 地"));
    EXPECT_EQ(text(*full, U("管理番号4")), U("住宅 1-"));
    EXPECT_EQ(text(*full, U("管理番号5")), U("基 2-3"));
    EXPECT_EQ(at(*full, U("比準格差4"), 0), U("34.0"));
    EXPECT_TRUE(full->unknownNames().isEmpty()) << full->unknownNames().join(",").toStdString();

    // 親子格差: the reserve cases and the parent/child differences.
    auto oyako = page("SI_OPT_03_05_oyako.crf");
    AreaDiffMatrix_Print(oyako.get(), kPrintPreview, key, kBlockAllCases, 1, kVariantParentChild);
    EXPECT_EQ(text(*oyako, U("番号6")), U("取引事例　予備2"));
    EXPECT_EQ(text(*oyako, U("管理番号6")), U("R2-7"));
    EXPECT_EQ(at(*oyako, U("格差6"), 0), U("1.0"));
    EXPECT_EQ(at(*oyako, U("比準格差6"), 0), U("2.0"));
    EXPECT_EQ(at(*oyako, U("親子格差6"), 0), U("3.0"));
    EXPECT_EQ(at(*oyako, U("親子格差6"), 15), U("0.0"));
    EXPECT_EQ(text(*oyako, U("管理番号2")), U(""));
    EXPECT_TRUE(oyako->unknownNames().isEmpty()) << oyako->unknownNames().join(",").toStdString();
}

TEST_F(AreaDiffRowsTest, AMissingDatabaseOrLotLeavesOnlyTheHeaders) {
    auto p = page("SI_OPT_03_05.crf");
    AreaDiffMatrix_Print(p.get(), kPrintPreview, key, kBlockCases, 1, kVariantFull);
    EXPECT_EQ(text(*p, U("番号3")), U("取引事例　ｂ"));
    const LotKey other = lot("B", 2);
    main("SI_05.MDB", {{"取引価格1", 1}}, &other);
    cell("SI_05.MDB", 4, 7, U("内容"));
    AreaDiffMatrix_Print(p.get(), kPrintPreview, key, kBlockCases, 1, kVariantFull);
    EXPECT_EQ(at(*p, U("内容2"), 3), U(""));
    EXPECT_EQ(at(*p, U("格差2"), 15), U(""));
}

} // namespace
} // namespace doza::test
