#include "reports/cards/CardPageTools.h"
#include "reports/cards/t01/T01MapPage.h"
#include "reports/cards/t01/T01SheetFixture.h"

namespace doza::test {
namespace {

class T01OneSheetTest : public T01SheetFixture {};

// Each one-sheet form carries its card on the left and the position map on the right: both drawers fill only
// names of the sheet, and the map's strip moves to the right half.
TEST_F(T01OneSheetTest, CardAndMapShareTheSheet) {
    struct Sheet {
        const char *form;
        void (*card)(const T01CardCall &);
        const char *mapCardForm;
    };
    const Sheet sheets[] = {
        {"QvCrd_T1_1_A3M_2027REA.crf", PRN_01_5_M, ""},
        {"QvCrd_T1_1_A3T_2027COREA.crf", PRN_01_5, ""},
        {"QvCrd_T1_3_A3T_H30CO.crf", PRN_01_3, "QvCrd_T1_3_A3T_H30CO.crf"},
        {"QvCrd_T1_4_A3T_H23KO.crf", PRN_01_4, ""},
    };
    const CardBuffer c = completeCase();
    TransactionCardOptions o;
    o.SSCheck3 = true;
    for (const Sheet &s : sheets) {
        SCOPED_TRACE(s.form);
        CardPageArgs args;
        args.form = U(s.form);
        args.mode = kPrintPreview;
        args.offsetY = 400;
        args.paper = U("A3");
        std::unique_ptr<ReportPage> page = OpenCardPage(args);
        ASSERT_TRUE(page);
        T01CardCall call;
        call.options = &o;
        call.card = &c;
        call.mode = kPrintPreview;
        call.crfrm = page.get();
        s.card(call);
        call.text = U(s.mapCardForm);
        PRN_01_2(call);
        CloseCardPage(page, kPrintPreview);
        const std::vector<ReportPage> pages = TakeRecordedPages();
        ASSERT_EQ(pageForms(pages), QStringList{U(s.form)});
        const ReportPage &p = pages[0];
        EXPECT_EQ(FieldText(p, U("T2_整理番号1")), U("中央"));
        EXPECT_GE(p.object(U("T2_整理番号1"))->startX, kT01MapSheetShift);
        // The card's own drawings may say "(相乗積)" too; the map's stands in the right half.
        QList<int> strip;
        for (const ReportPage::Placed &d : p.drawings())
            if (d.drawing.text == U("(相乗積)"))
                strip << d.drawing.x;
        EXPECT_TRUE(strip.contains(kT01MapSheetShift + 2200));
        EXPECT_FALSE(strip.contains(2200));
        EXPECT_EQ(p.form().orientation, 2);
        ExpectNoSkippedSteps();
        ClearSkippedSteps();
    }
}

} // namespace
} // namespace doza::test
