#pragma once
// Transaction cases for the sheets drawn at positions (map page, record sheet, supplement card): a complete
// case, every item the drawers read filled, and the drawings a page received.
#include "cases/TransactionCard.h"
#include "reports/cards/CardPrintFixture.h"
#include "reports/cards/t01/T01CardOptions.h"
#include "reports/cards/t01/T01Drawers.h"
#include "reports/output/PrintJob.h"

namespace doza::test {

class T01SheetFixture : public CardPrintFixture {
protected:
    // Every text input "T<array>-<index>", every number 10 × array + index + 1 (so none is 0), the case
    // confidential, both tabs' grids with rows 1 to 7.
    static CardBuffer completeCase() {
        CardBuffer c = card(transactionCardSession(), {U("中央"), 7});
        for (int a = 1; a <= 3; ++a) {
            for (int i = a == 1 ? 1 : 0; i <= 47; ++i) // ImT_T01_1(0) and ImN_T01_1(0) hold the key
                c.setText(U("ImT_T01_%1").arg(a), i, U("T%1-%2").arg(a).arg(i));
            for (int i = a == 1 ? 1 : 0; i <= 42; ++i)
                c.setNumber(U("ImN_T01_%1").arg(a), i, 10 * a + i + 1);
        }
        for (int a = 4; a <= 5; ++a)
            for (int i = 0; i <= 13; ++i)
                c.setNumber(U("ImN_T01_%1").arg(a), i, 100 * a + i);
        c.setText(U("ImT_T01_1"), 11, U("宅地"));
        c.setText(U("ImT_T01_1"), 12, U("更地"));
        c.setNumber(U("ImN_T01_1"), 2, 13);
        c.setNumber(U("ImN_T01_1"), 3, 101);
        c.setNumber(U("SSOption_T01_1"), 0, 1);
        c.setNumber(U("SSOption_T01_1"), 1, 0);
        c.setNumber(U("SSOption_T01_1"), 2, 0);
        c.setNumber(U("SSOption_T01_1"), 3, 1);
        for (const char *grid : {"vaSpread_T01_4", "vaSpread_T01_5"})
            for (int r = 1; r <= 7; ++r) {
                c.setCell(U(grid), 1, r, U("条件%1").arg(r));
                c.setCell(U(grid), 3, r, U("内容%1").arg(r));
                c.setCell(U(grid), 5, r, QString::number(100 - r));
            }
        return c;
    }
    // Draws with the options on the drawer's own page(s) and hands back the pages (checked: only form fields).
    static std::vector<ReportPage> drawOwn(void (*drawer)(const T01CardCall &), const CardBuffer &c,
                                           const TransactionCardOptions &o, const QString &text = QString()) {
        T01CardCall call;
        call.options = &o;
        call.card = &c;
        call.mode = kPrintPreview;
        call.text = text;
        drawer(call);
        return TakeRecordedPages();
    }
};

} // namespace doza::test
