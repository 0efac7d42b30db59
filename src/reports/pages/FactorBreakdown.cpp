/*
 * Prints the regional factor breakdown, which compares a parent lot with its child lots column by
 * column. The entry point picks the group or the single-lot variant and checks that its rate file
 * exists. The single-lot variant loads sources, options and factor items once and then lets a
 * shared pager call back for each page and each child column. The parent is drawn again as column
 * 0 of every page. Factor rows, print positions and item labels use different numberings, and the
 * conversions between them have to stay in step.
 */
#include "reports/pages/FactorBreakdown.h"

#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/PrintFormat.h"
#include "common/PrinterSettings.h"
#include "common/RecordHelpers.h"
#include "common/SettingsRecord.h"
#include "common/TextBytes.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "reports/PrintTexts.h"
#include "reports/appraisal/ReportPrintOptions.h"
#include "reports/output/ReportFields.h"
#include "reports/pages/BreakdownParts.h"
#include "reports/pages/GroupBreakdown.h"
#include "reports/pages/PageFrame.h"
#include "reports/pages/PageOpening.h"
#include "storage/RegisterDb.h"

#include <array>

namespace doza {

namespace {

using namespace breakdown;

// The label of item j: 17, 18 (sewage, gas) and 31 (second floor-area ratio) share the line before them.
void PutFactorLabels(const Fields &f, const FactorItems &items, const Options &o) {
    for (int j = 1; j <= items.count; ++j) {
        if (j == 17 || j == 18 || j == 31)
            continue;
        // Closes the gaps left by the skipped items: 16 stays 16, 19 becomes 17, 30 becomes 28 and
        // 32 becomes 29.
        const int m = j <= 16 ? j : j <= 30 ? j - 2 : j - 3;
        const bool found = items.found[size_t(j)];
        const QString label = j == 16 ? U("供給処理施設") : j == 30 ? U("容積率") : items.names[size_t(j)];
        const QString name = U("要因項目") + QString::number(m);
        // Items 16 and 30 head a combined line, so their fixed caption is printed even if the item
        // itself is not registered.
        if (found || j == 16 || j == 30)
            f.text(name, label);
        if (!found)
            continue;
        // More than 11 full-width characters do not get the normal font, so the label is made
        // smaller and narrower.
        if (AnsiByteLen(label) > 22) {
            f.prop(name, kPropHanFontHeight, 70);
            f.prop(name, kPropZenFontHeight, 70);
            f.prop(name, kPropHanFontWidth, 30);
            f.prop(name, kPropZenFontWidth, 50);
        }
        f.prop(name, kPropZenFontName, o.labelFont);
        f.prop(name, kPropHanFontName, o.labelFont);
    }
}

// Holds what the pager's callbacks share. The call, sources, options and items are references and
// must outlive it.
struct Page {
    const PageDrawCall &call;
    const Sources &src;
    const Options &o;
    const FactorItems &items;
    Database rates;
    Fields f;

    QString signedRate(double rate) const { return SignedNumText(rate, o.minusMark, o.plusMark, o.oneDecimal, false); }

    void open(int index) {
        for (int k = 1; k <= 3; ++k)
            f.prop(U("LineKakusa") + QString::number(k), kPropVisible, o.detail);
        if (call.pageNo) {
            // The caller's number counts for the first page: 5 with index 2 prints 6. A Null, zero
            // or negative number falls back to the index.
            const double given = Nz_Num(*call.pageNo);
            f.text(U("頁"), PlainNumber(given > 0 ? given + index - 1 : index));
        }
        PutLegend(f);
        f.text(U("地域格差計算式"), FormulaText(o));
        SetDrawingFont(f);
        PutFactorLabels(f, items, o);
        PutParcelLabels(f, src.youto);
    }

    // Draws one lot; i = 0 is the parent and higher numbers are children. The parent has no rates
    // or total, as it is the base of the comparison.
    void column(const LotKey &key, int i) {
        const QString c = QString::number(i);
        const bool child = i > 0;
        f.text(U("標準宅地番号") + c, LotHeading(src, key, o));
        Database reg = src.reg;
        Recordset rs = reg.OpenRecordset(U("主テーブル"));
        // A lot missing from the register loses only its neighbourhood and use texts; factors and
        // prices are still tried.
        if (SeekLot(rs, key)) {
            f.text(U("近隣") + c, Nz_Str(rs.Value(U("近隣地域"))));
            const std::pair<const char *, const char *> uses[] = {{"標準的使用", "標準標準的使用"},
                                                                  {"最有効使用", "対象最有効使用"}};
            for (const auto &[field, source] : uses) {
                const QString value = Nz_Str(rs.Value(U(source)));
                const QString name = U(field) + c;
                f.text(name, value);
                // Only the parent's column shrinks its font, from 20 full-width characters (40
                // bytes) on.
                if (!child && AnsiByteLen(value) > 38) {
                    f.prop(name, kPropZenFontHeight, 200);
                    f.prop(name, kPropZenFontWidth, 200);
                    f.prop(name, kPropZenCharacterPitch, 200);
                    f.prop(name, kPropLinePitch, 200);
                }
            }
        }
        factorRows(key, c, child);
        if (child) {
            Recordset main = rates.OpenRecordset(U("主テーブル"));
            if (SeekLot(main, key))
                f.text(U("地域格差合計") + c, OneDecimalText(Nz_Num(main.Value(U("格差率合計１"))), o));
        }
        PutPricesAndParcel(f, src, key, i, o, true);
    }

    // Prints the factor texts, measures and rates of one lot. Rates appear only for children and
    // only with the detail option on.
    void factorRows(const LotKey &key, const QString &c, bool child) {
        const RateRows rows = ReadRateRows(rates, key);
        const bool rated = child && o.detail;
        auto rateField = [&](int n) { return U("地域格差") + c + U("_") + QString::number(n); };
        auto valueField = [&](int n, int part) {
            return U("地域要因") + c + U("_") + QString::number(n) + U("_") + QString::number(part);
        };
        for (int r = 10; r <= 43; ++r) {
            const RateRow &row = rows[size_t(r)];
            // Rows 26 and 27 are merged into row 25, hence the shift: row 25 goes to position 16
            // and row 28 to position 17.
            const int n = r <= 25 ? r - 9 : r - 11;
            switch (r) {
            // These four rows are group subtotals. They need a child and a stored row but not the
            // detail option, and a rate of 0 is printed too.
            case 16:
            case 24:
            case 35:
            case 43: {
                const int k = r == 16 ? 1 : r == 24 ? 2 : r == 35 ? 3 : 4;
                if (child && row.found)
                    f.text(U("地域格差率") + c + U("_") + QString::number(k), OneDecimalText(row.rate, o));
                continue;
            }
            case 25: {
                if (rows[25].found || rows[26].found || rows[27].found)
                    f.text(valueField(16, 1), FacilityText(rows));
                // Three facility rows share one line, so their rates are merged by the environment
                // option before printing; the loop then passes over rows 26 and 27.
                const double combined = CombinedRate(o.envCombine, {rows[25].rate, rows[26].rate, rows[27].rate}, o);
                if (rated && combined != 0)
                    f.text(rateField(16), signedRate(combined));
                continue;
            }
            case 26:
            case 27:
                continue;
            // Rows 39 and 40 are the two floor-area ratios of one line. The first also shows the
            // comma between them and carries the rate merged from both.
            case 39: {
                if (row.found && row.value != 0) {
                    f.text(U("地域要因") + c + U("_28"), PlainNumber(row.value) + U("%"));
                    f.prop(U("lbl地域要因カンマ") + c, kPropVisible, true);
                }
                const double combined = CombinedRate(o.adminCombine, {rows[39].rate, rows[40].rate}, o);
                if (rated && combined != 0)
                    f.text(rateField(28), signedRate(combined));
                continue;
            }
            case 40:
                if (row.found && row.value != 0)
                    f.text(U("地域要因") + c + U("_29"), PlainNumber(row.value) + U("%"));
                continue;
            default:
                break;
            }
            if (!row.found)
                continue;
            f.text(valueField(n, 1), row.text);
            // A value of 0 counts as not entered: the text stays, without a measure. The unit
            // depends on the row, and r - 9 is the item number by which the coverage ratio is
            // recognised for its percent sign.
            if (row.value != 0) {
                QString v;
                if (r == 10)
                    v = PlainNumber(row.value) + U("ｍ");
                else if (r >= 17 && r <= 23)
                    v = DistanceText2(row.value);
                else
                    v = PlainNumber(row.value) + (items.registerItem(r - 9) == U("指定建ぺい率") ? U("%") : QString());
                f.text(valueField(n, 2), v);
            }
            if (rated && row.rate != 0)
                f.text(rateField(n), signedRate(row.rate));
        }
    }
};

} // namespace

// Draws nothing if the sources or the rate database cannot be opened; both are checked before
// anything is read from them.
void H24_FactorBreakdownPage(const PageDrawCall &call, const LotKey &parent) {
    Sources src;
    if (!OpenSources(parent, src))
        return;
    Database rates = ReportDb(U("SI_11.MDB"));
    if (!rates.IsOpen())
        return;
    const Options o = ReadOptions();
    const FactorItems items = ReadFactorItems("SI_YOU_1.MDB", src.youto);
    Page p{call, src, o, items, rates, Fields{nullptr, call.mode}};
    // One child per page or three, by option. The first callback starts a page and redraws the
    // parent, so every page can be read on its own.
    PutChildPages(
        call, U("QvSI_F-11.crf"), SlashRule{20000, 1500, 12500, 25100}, src, o, o.onePerPage ? 1 : 3, p.f,
        [&](int pageNo) {
            p.open(pageNo);
            p.column(parent, 0);
        },
        [&](size_t k, int col) { p.column(src.children[k].key, col); });
}

// Chooses the variant by the group evaluation setting and tests for that variant's own file, so a
// lot without rates prints no page.
void H24_FactorBreakdown(const PageDrawCall &call) {
    const bool group = gtSettings().GroupEvaluation == 1;
    if (!FileExists(LotFilePath(U(group ? "SI_14.MDB" : "SI_11.MDB"))))
        return;
    if (group)
        H24_GroupFactorBreakdownPage(call, call.key);
    else
        H24_FactorBreakdownPage(call, call.key);
}

void InstallFactorBreakdownPages() {
    SetPageDrawer(U("H24_FactorBreakdown"), [](const PageDrawCall &c) { H24_FactorBreakdown(c); });
}

} // namespace doza
