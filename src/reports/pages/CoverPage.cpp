/*
 * Sets the cover page's options from the calling dialog and registers the cover, lot and decision
 * blocks. The page number is handled for every call, while the stamp, title and captions need the
 * report print dialog. The installer wraps the blocks that take separate arguments in lambdas,
 * which unpack the page context for them.
 */
#include "reports/pages/CoverPage.h"

#include "platform/text/TextLiterals.h"
#include "reports/appraisal/ReportPrintOptions.h"
#include "reports/pages/IssuerBlocks.h"
#include "reports/pages/LotBlock.h"
#include "common/SettingsRecord.h"

namespace doza {

void H24_CoverOptions(PageContext &ctx) {
    const ReportPrintOptions *dialog = ctx.call.options;
    const auto set = [&](const QString &field, const QVariant &value) {
        Out_SetText(ctx.page, ctx.sheet, ctx.mode, field, value);
    };
    const auto prop = [&](const QString &field, int property, const QVariant &value) {
        Out_SetProp(ctx.page, ctx.sheet, ctx.mode, field, property, value);
    };
    // False without a dialog, so the page number then keeps its normal layout.
    const bool check10 = dialog && dialog->Check(10) == 1;
    if (ctx.call.pageNo) {
        if (check10) {
            prop(U(u"Label71"), kPropVisible, false);
            prop(U(u"頁"), kPropAlignment, kAlignCentre);
        }
        set(U(u"頁"), *ctx.call.pageNo);
    }
    // Any other dialog leaves the stamp, title and captions as the form has them.
    if (!dialog || dialog->formName != QLatin1String(kReportPrintForm))
        return;
    // 1 stamps 正本 and 2 stamps 副本; any other choice hides both the label and its box.
    const bool stamped = dialog->Option3 == 1 || dialog->Option3 == 2;
    if (stamped)
        set(U(u"lbl正本副本"), dialog->Option3 == 1 ? U(u"正本") : U(u"副本"));
    prop(U(u"lbl正本副本"), kPropVisible, stamped);
    prop(U(u"Box正本副本"), kPropVisible, stamped);
    // The form's own title stays unless a replacement was typed, its check is on and the standard
    // style is set.
    if (!dialog->ImText1_0.isEmpty() && dialog->Check(13) == 1 && gtSettings().SummaryStyleNo == kStyleStandard)
        set(U(u"Label1"), dialog->ImText1_0);
    if (check10) {
        set(U(u"Label53"), U(u" (4) １平方メートル \r\n 当たり標準価格\r\n\r\n"));
        set(U(u"Label55"), U(u"１平方メートル当たり\r\n 価　　　　　　 格 \r\n"));
    }
}

void InstallCoverBlocks() {
    SetPageBlock(QStringLiteral("CoverOptions"), H24_CoverOptions);
    SetPageBlock(QStringLiteral("IssuerHeader"),
                 [](PageContext &ctx) { H24_IssuerBlock(ctx.call.options, ctx.page, ctx.sheet, ctx.mode); });
    SetPageBlock(QStringLiteral("Conditions"), [](PageContext &ctx) {
        H24_ConditionsBlock(ctx.call.options, ctx.page, ctx.sheet, ctx.mode, ctx.call.key);
    });
    SetPageBlock(QStringLiteral("LotBlock"), H24_LotBlock);
    SetPageBlock(QStringLiteral("DecisionBlock"), H24_DecisionBlock);
}

} // namespace doza
