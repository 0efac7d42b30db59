/*
 * Opens each conversion dialog once, the value dialog once per kind, and checks its layout while
 * it is visible. checkShown() only prepares the check for the next dialog, so it has to come right
 * before each Disp.
 */
#include <gtest/gtest.h>

#include "cases/convert/ConvertFixture.h"
#include "cases/convert/ui/KAN_ATAICNV.h"
#include "cases/convert/ui/KAN_BUNKAKAI.h"
#include "cases/convert/ui/KAN_DLG_KANA.h"
#include "cases/convert/ui/KAN_JITENCNV.h"
#include "cases/convert/ui/KAN_SHUBETU.h"
#include "cases/convert/ui/KAN_SYUKUSYAKUCNV.h"
#include "cases/convert/ui/KAN_TATETUKE.h"
#include "cases/convert/ui/KAN_TUKIRITU.h"
#include "cases/convert/ui/KAN_YEAR.h"
#include "support/LayoutCheck.h"
#include "platform/text/TextLiterals.h"

using namespace doza;
using doza::U;
using doza::test::whenShown;

namespace {

using ConvertLayoutTest = test::ConvertFixture;

// Nothing is cut off, overlapped or too narrow for its caption.
void checkShown() {
    // The base class is enough here, so one function serves dialogs of different types.
    whenShown<ConvertDialogBase>([](ConvertDialogBase *w) {
        // Issues are reported without stopping, so one run lists them together and still reaches
        // the reject() that lets Disp return.
        for (const test::LayoutIssue &issue : test::CheckLayout(w))
            ADD_FAILURE() << issue.describe().toStdString();
        w->reject();
    });
}

TEST_F(ConvertLayoutTest, EveryDialogFits) {
    KAN_JITENCNV jiten;
    checkShown();
    jiten.Disp(U("固定"), U("取引宅地"));
    KAN_TUKIRITU tuki;
    checkShown();
    tuki.Disp();
    KAN_YEAR year;
    checkShown();
    year.Disp(U("調査年月日"), 1);
    KAN_YEAR_KJN point;
    checkShown();
    point.Disp(U("価格時点"), 0);
    KAN_BUNKAKAI committee;
    checkShown();
    committee.Disp();
    KAN_TATETUKE tate;
    checkShown();
    tate.Disp();
    KAN_SYUKUSYAKUCNV scale;
    checkShown();
    scale.Disp(U("公示"), U("取引宅地"));
    KAN_SHUBETU types;
    checkShown();
    // An empty database path is enough, as only the layout is looked at.
    types.Disp(QString(), U("取引宅地"));
    KAN_DLG_KANA kana;
    checkShown();
    kana.Disp();
    KAN_ATAICNV values;
    // The value dialog builds different items for each of these kinds, so each one is laid out and
    // checked on its own.
    for (const char *kind : {"直接法", "取引宅地", "賃貸"}) {
        checkShown();
        values.Disp(U(kind));
    }
}

} // namespace
