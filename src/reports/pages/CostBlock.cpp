/*
 * Fills the cost approach fields of a page from the lot's row in SI_07.MDB. One pass first settles
 * which strike lines show, then writes amounts and correction rates, and last the reason text. The
 * method code decides only the lines, while a non-zero land cost decides whether figures are
 * written at all. The installer at the end registers this block and the point price block under
 * the names by which pages draw them.
 */
#include "reports/pages/CostBlock.h"

#include "common/RecordHelpers.h"
#include "platform/text/TextLiterals.h"
#include "lots/LotKey.h"
#include "platform/text/VbText.h"
#include "common/PrintFormat.h"
#include "reports/appraisal/ReportPrintOptions.h"
#include "reports/pages/BlockHooks.h"
#include "reports/pages/PointPriceBlock.h"
#include "common/SettingsRecord.h"

namespace doza {

namespace {

enum CostMethod { kDirect = 1, kIndirect = 2, kNotComputable = 3, kStruckOut = 4 };

QString amountText(double v) {
    return FormatPrintNum(v, QStringLiteral("#,###"));
}

void setVisible(PageContext &ctx, const char16_t *line, bool visible) {
    Out_SetProp(ctx.page, ctx.sheet, ctx.mode, U(line), kPropVisible, visible);
}

} // namespace

void H24_CostBlock(PageContext &ctx) {
    // Comes before the record is looked up, so that a lot without a cost record also shows no
    // strike line.
    if (giPageKind() == kPageForm2)
        setVisible(ctx, u"Line原価法", false);
    std::optional<Recordset> row = ReportLotRow(QStringLiteral("SI_07.MDB"), ctx.call.key);
    if (!row)
        return;
    Recordset &rs = *row;
    auto num = [&](const char16_t *field) { return Nz_Num(rs.Value(U(field))); };
    auto put = [&](const char16_t *field, const QString &text) {
        Out_SetText(ctx.page, ctx.sheet, ctx.mode, U(field), text);
    };

    // All four lines are hidden first, so the switch only has to show the pair of the method not
    // used; any code without a case leaves all four hidden.
    for (const char16_t *line : {u"Line直接法1", u"Line直接法2", u"Line間接法1", u"Line間接法2"})
        setVisible(ctx, line, false);
    switch (static_cast<int>(num(u"算定方法"))) {
    case kDirect: // the indirect part is not used
        setVisible(ctx, u"Line間接法1", true);
        setVisible(ctx, u"Line間接法2", true);
        break;
    case kIndirect:
        setVisible(ctx, u"Line直接法1", true);
        setVisible(ctx, u"Line直接法2", true);
        break;
    case kStruckOut:
        setVisible(ctx, u"Line原価法", true);
        break;
    default:
        break;
    }

    // With a land cost of 0 or Null no amounts or rates are written, but the reason below still
    // is.
    if (num(u"素地取得原価") != 0) {
        const SettingsRecord &s = gtSettings();
        const bool oneDecimal = s.CostPrintOneDecimal == 1;
        // The site works' time correction alone also follows the time-correction option.
        const bool worksTimeOneDecimal = oneDecimal || s.TimeRateOneDecimal == 1;
        put(u"素地取得原価", amountText(num(u"素地取得原価")));
        put(u"素地-事情補正", CorrectionRateText(num(u"素地事情補正"), oneDecimal));
        put(u"素地-時点修正", CorrectionRateText(num(u"素地時点修正"), oneDecimal));
        put(u"素地-補修正後の価格", amountText(num(u"素地価格")));
        put(u"造成工事費", amountText(num(u"造成工事費")));
        put(u"造成-事情補正", CorrectionRateText(num(u"造成標準化補正"), oneDecimal));
        put(u"造成-時点修正", CorrectionRateText(num(u"造成時点修正"), worksTimeOneDecimal));
        put(u"造成-補修正後の価格", amountText(num(u"造成価格")));
        put(u"付帯費用", amountText(num(u"付帯費用")));
        put(u"付帯-事情補正", CorrectionRateText(num(u"付帯標準化補正"), oneDecimal));
        put(u"付帯-時点修正", CorrectionRateText(num(u"付帯時点修正"), oneDecimal));
        put(u"付帯-補修正後の価格", amountText(num(u"付帯価格")));
        // Stored as a fraction, printed as a percentage.
        put(u"有効宅地化率", CorrectionRateText(100 * num(u"有効宅地化率"), oneDecimal));
        put(u"有効宅地化率で除した価格", amountText(num(u"有効価格")));
        // A factor of 0 means none was set and prints the slash mark instead of a rate.
        const double regional = num(u"地域格差");
        put(u"造成-地域要因", regional == 0 ? SlashMarkText() : CorrectionRateText(regional, oneDecimal));
        put(u"造成-再調達原価", amountText(num(u"再調達原価")));
        put(u"造成-熟成度修正", CorrectionRateText(num(u"熟成度修正"), oneDecimal));
        if (YokohamaLayoutOn(ctx))
            H24_AreaDiffMatrix(ctx, ctx.call.key, 3, 1);
    }
    put(u"原価理由", RTrimBlanks(Nz_Str(rs.Value(U(u"理由")))));
    rs.Close();
}

void InstallCostAndPointBlocks() {
    SetPageBlock(QStringLiteral("Cost"), [](PageContext &ctx) { H24_CostBlock(ctx); });
    SetPageBlock(QStringLiteral("PointPrices"), [](PageContext &ctx) { H24_PublishedPointBlock(ctx); });
}

} // namespace doza
