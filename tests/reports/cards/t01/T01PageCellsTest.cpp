// Every page of the transaction case-card print as it is painted, with its layer's shift: each value inside
// one cell of the form's rules, clear of the captions, and in the cell its caption names.
#include "reports/cards/CardPageTools.h"
#include "reports/cards/t01/T01SheetFixture.h"
#include "support/PageCells.h"

namespace doza::test {
namespace {

class T01PageCellsTest : public T01SheetFixture {};

constexpr CellOf kSame = CellOf::Same, kRow = CellOf::Row;

TEST_F(T01PageCellsTest, EveryCardPagePutsItsValuesInTheCellsOfTheirCaptions) {
    const CardBuffer c = completeCase();
    TransactionCardOptions plain;
    plain.SSCheck1 = false;
    plain.SSCheck22 = false;
    // Copied from plain, so both sets agree on everything except the two switches below.
    TransactionCardOptions corrections = plain;
    corrections.SSCheck3 = true; // the correction block in the remarks
    corrections.SSCheck21 = true;
    // One row is one drawer printing one form. The options pointer refers to one of the two local
    // sets above, which have to outlive the loop.
    struct Row {
        const char *form;
        void (*drawer)(const T01CardCall &);
        const TransactionCardOptions *options;
        bool oneSheet; // the card and its position map on one A3 sheet
        std::vector<ValueAt> values;
    };
    // These are completeCase values, so each can be traced to its input: 28 is 10 × 1 + 17 + 1,
    // item 17 of ImN_T01_1. Two values may share a caption, as T1-2 and 15 both belong to the row
    // of 事例番号.
    const std::vector<ValueAt> recordSheet = {
        {U("T1-2"), U("事例番号"), kRow},       {U("15"), U("事例番号"), kRow},
        {U("T1-6"), U("所在及び地番"), kRow},   {U("T1-9"), U("売主"), kSame},
        {U("T1-32"), U("属性(売)"), kSame},     {U("T1-30(県)"), U("基準地"), kSame},
        {U("28"), U("取引価格 総額"), kRow},    {U("T3-24"), U("防火地域"), kSame},
    };
    // The first list is taken by value, so adding the municipality code for one form leaves
    // recordSheet unchanged for the other rows.
    auto with = [](std::vector<ValueAt> a, const std::vector<ValueAt> &b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<ValueAt> correctionBlock = {
        {U("　　取引価格"), U("特記事項２"), kRow},
        {U("(相乗積)"), U("特記事項２"), kRow},
        {U("(標準化補正)"), U("特記事項３"), kRow},
    };
    // A row with an empty value list is still checked for its form name and still goes through
    // ExpectValuesInTheirCells; it just names no caption for a particular value.
    const Row rows[] = {
        {"QvCrd_T1_4_A4T_H23KO.crf", PRN_01_4, &plain, false, recordSheet},
        {"QvCrd_T1_4_A3T_H23KO.crf", PRN_01_4, &plain, true, recordSheet},
        {"QvCRD_T1_4.crf", PRN_01_1, &plain, false, with(recordSheet, {{U("13101"), U("市区町村コード"), kSame}})},
        {"QvCrd_T1_3_A4T_H30CO.crf", PRN_01_3, &corrections, false, correctionBlock},
        {"QvCrd_T1_3_A3T_H30CO.crf", PRN_01_3, &corrections, true, correctionBlock},
        {"QvCrd_T1_3_A4T_H30CO.crf", PRN_01_3, &plain, false, {}},
        {"QvCrd_T1_1_A4M_2021.crf", PRN_01_5_M, &corrections, false, {}},
        {"QvCrd_T1_1_A4T_H30CO.crf", PRN_01_5, &corrections, false, {}},
        {"QvCrd_T1_1_A3M_2027REA.crf", PRN_01_5_M, &corrections, true, {}},
        {"QvCrd_T1_1_A3T_2027COREA.crf", PRN_01_5, &corrections, true, {}},
        {"QvCrd_T1_2_A4T_H27REA.crf", PRN_01_2, &plain, false, {}},
        {"QvSI_F-8_13.crf", PRN_01_6, &corrections, false, {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.form);
        std::vector<ReportPage> pages;
        if (row.oneSheet) {
            CardPageArgs args;
            args.form = U(row.form);
            args.mode = kPrintPreview;
            args.offsetY = 400;
            args.paper = U("A3");
            std::unique_ptr<ReportPage> page = OpenCardPage(args);
            ASSERT_TRUE(page);
            T01CardCall call;
            call.options = row.options;
            call.card = &c;
            call.mode = kPrintPreview;
            call.crfrm = page.get();
            row.drawer(call);
            // The call is reused for the map, so the form name is set only after the card drawer
            // has run. PRN_01_2 receives it for the PRN_01_3 sheets and an empty text for the
            // others.
            call.text = row.drawer == PRN_01_3 ? U(row.form) : QString();
            PRN_01_2(call);
            // The page is closed once, after both drawers, and must be closed before the recorded
            // pages are taken; otherwise the sheet would not be among them.
            CloseCardPage(page, kPrintPreview);
            pages = TakeRecordedPages();
        } else {
            pages = drawOwn(row.drawer, c, *row.options);
        }
        ASSERT_FALSE(pages.empty());
        EXPECT_EQ(pageForms(pages).front(), U(row.form));
        for (const ReportPage &p : pages) {
            // A drawer may print more than one page, and the listed values belong to the first.
            // Since p refers to an element of pages, comparing addresses finds that one; later
            // pages are checked with an empty list.
            ExpectValuesInTheirCells(p, &p == &pages.front() ? row.values : std::vector<ValueAt>{});
        }
    }
}

} // namespace
} // namespace doza::test
