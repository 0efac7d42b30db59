/*
 * Draws a parent lot and its children as columns of one form, from the group-valuation
 * differences. The entry point opens the sources and SI_14.MDB and gives the shared paging helper
 * two callbacks: one prepares a page with its labels and the parent in column 0, the other fills
 * one child's column. Both work on the same GroupPage and write through its field writer, which
 * the helper receives too.
 */
#include "reports/pages/GroupBreakdown.h"

#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "common/TextBytes.h"
#include "platform/text/TextLiterals.h"
#include "reports/PrintTexts.h"
#include "reports/output/ReportFields.h"
#include "reports/pages/BreakdownParts.h"
#include "reports/pages/PageFrame.h"
#include "common/SettingsRecord.h"

namespace doza {

namespace {

using namespace breakdown;

// Rows 3 to 72 of the group-valuation set; the group rows hold the totals, その他条件 (73 on) is not printed.
constexpr int kFirstRow = 3, kLastRow = 72;
// The position in this array is the group number used in the field names: row 3 is group 1, row 55
// group 4.
constexpr int kGroupRows[] = {3, 19, 36, 55};

int GroupOf(int row) {
    for (int k = 0; k < 4; ++k)
        if (kGroupRows[k] == row)
            return k + 1;
    // 0 also serves as "not a group row" in the conditions below.
    return 0;
}

// The item index n of a row that is not a group row (1 to 66, in row order).
int ItemIndexOf(int row) {
    // Counts the rows up to this one without the group rows: row 4 gives 1, row 18 gives 15, row
    // 20 gives 16 and row 72 gives 66.
    int n = 0;
    for (int r = kFirstRow; r <= row; ++r)
        if (!GroupOf(r))
            ++n;
    return n;
}

// Holds the call, sources and options by reference, so it must not outlive the entry point's
// locals.
struct GroupPage {
    const PageDrawCall &call;
    const Sources &src;
    const Options &o;
    Database diffs;
    Fields f;

    void open() {
        // Set in both directions, so the lines are also hidden when the detail rates are off.
        for (int k = 1; k <= 5; ++k)
            f.prop(U("LineKakusa") + QString::number(k), kPropVisible, o.detail);
        PutLegend(f);
        SetDrawingFont(f);
        itemLabels();
        f.text(U("地域格差計算式"), FormulaText(o));
        PutParcelLabels(f, src.youto);
    }

    void itemLabels() {
        const QString format = gtSettings().AdoptedTableName;
        WithOpenDatabase(ItemSetPath("SI_YOU_4.MDB"), [&](Database &db) {
            Recordset rs = db.OpenRecordset(U("サブテーブル1"));
            rs.SetIndex(U("IDX1"));
            for (int r = kFirstRow; r <= kLastRow; ++r) {
                if (GroupOf(r))
                    continue;
                rs.Seek(U("="), src.youto, format, double(r));
                // An item unknown to this use district and table leaves its label field untouched.
                if (rs.NoMatch())
                    continue;
                const QString label = Nz_Str(rs.Value(U("項目名")));
                const QString name = U("要因項目") + QString::number(ItemIndexOf(r));
                f.text(name, label);
                // Up to 22 bytes, eleven full-width characters, keep the form's type size; longer
                // labels are set smaller.
                if (AnsiByteLen(label) > 22) {
                    f.prop(name, kPropHanFontHeight, 200);
                    f.prop(name, kPropZenFontHeight, 200);
                    f.prop(name, kPropHanFontWidth, 150);
                    f.prop(name, kPropZenFontWidth, 200);
                }
                f.prop(name, kPropZenFontName, o.labelFont);
                f.prop(name, kPropHanFontName, o.labelFont);
            }
        });
    }

    // Column 0 holds the parent (texts in 列 3); a child's texts are in 列 4p and its rates in 列 4p + 1.
    void column(const LotKey &key, int i, int sequence, double position) {
        // i is the column on the page and names the form fields, while position selects the stored
        // columns. A child with position 6 reads its texts from 列 24 and its rates from 列 25,
        // whichever page column it stands in.
        const QString c = QString::number(i);
        const bool child = i > 0;
        const QString heading = LotHeading(src, key, o);
        f.text(U("標準宅地番号") + c, child ? U("子") + QString::number(sequence) + U(" : ") + heading : heading);
        const double textCol = child ? 4 * position : 3;
        Recordset texts = diffs.OpenRecordset(U("サブテーブル２"));
        Recordset numbers = diffs.OpenRecordset(U("サブテーブル"));
        for (int r = kFirstRow; r <= kLastRow; ++r) {
            if (const int k = GroupOf(r)) {
                // Group rates are stored as differences and printed around 100, so -3 becomes 97.
                // The parent has no rate.
                if (child && SeekLot(numbers, key, {2.0, textCol + 1, double(r)}))
                    f.text(U("地域格差率") + c + U("_") + QString::number(k),
                           OneDecimalText(Nz_Num(numbers.Value(U("値"))) + 100, o));
                continue;
            }
            const QString n = QString::number(ItemIndexOf(r));
            if (SeekLot(texts, key, {2.0, textCol, double(r)}))
                f.text(U("地域要因") + c + U("_") + n, Nz_Str(texts.Value(U("値"))));
            // Item rates print as signed differences, only with the detail option, and a rate of 0
            // leaves the field alone.
            if (child && o.detail && SeekLot(numbers, key, {2.0, textCol + 1, double(r)})) {
                const double rate = Nz_Num(numbers.Value(U("値")));
                if (rate != 0)
                    f.text(U("地域格差") + c + U("_") + n,
                           SignedNumText(rate, o.minusMark, o.plusMark, o.oneDecimal, false));
            }
        }
        // The total comes from the main table and is printed as stored, without adding 100.
        if (child) {
            Recordset main = diffs.OpenRecordset(U("主テーブル"));
            if (SeekLot(main, key))
                f.text(U("地域格差合計") + c, OneDecimalText(Nz_Num(main.Value(U("格差率合計１"))), o));
        }
        PutPricesAndParcel(f, src, key, i, o, false);
    }
};

} // namespace

void H24_GroupFactorBreakdownPage(const PageDrawCall &call, const LotKey &parent) {
    Sources src;
    if (!OpenSources(parent, src))
        return;
    Database diffs = ReportDb(U("SI_14.MDB"));
    if (!diffs.IsOpen())
        return;
    const Options o = ReadOptions();
    // The writer starts without a page, so nothing may be written through it before the paging
    // helper calls back.
    GroupPage p{call, src, o, diffs, Fields{nullptr, call.mode}};
    PutChildPages(
        call, U("QvSI_F-14_A3.crf"), SlashRule{41200, 1300, 18000, 26900}, src, o, o.onePerPage ? 1 : 5, p.f,
        [&](int) {
            // Labels and fonts are prepared before the parent's column is filled.
            p.open();
            p.column(parent, 0, 0, 0);
        },
        [&](size_t k, int col) {
            // One child a page numbers every child 1.
            const int sequence = o.onePerPage ? 1 : int(k) + 1;
            // With five children a page the numbering runs on across pages: k = 5 prints as 子6.
            p.column(src.children[k].key, col, sequence, src.children[k].position);
        });
}

} // namespace doza
