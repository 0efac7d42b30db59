/*
 * Fills the issuer fields of a page from the title record, and the conditions and interest fields
 * from the lot's row and a shared row of texts. The issue number and the issue date can come from
 * either block: IssueNoSource and IssueDateSource give 0 to the issuer block and 1 to the
 * conditions block, so the two tests must stay exclusive. The issuer block guards its steps one by
 * one, while the conditions block has a single guard and stops at the first failed read. The
 * summary style chooses drawing positions, default texts and which of two boxes takes a long text.
 */
#include "reports/pages/H21IssuerBlocks.h"

#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "common/SettingsRecord.h"
#include "lots/ReportConditionTexts.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/text/StrConv.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "reports/PrintTexts.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/ReportForm.h"
#include "reports/pages/IssuerBlocks.h"

#include <optional>

namespace doza {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
constexpr int kWrapBytes = 58;

// One step of the issuer block: a step whose column the title page cannot give leaves only itself out, and
// is told (once per print run).
template <class F> void Step(F &&f) {
    // Statements after the failing read in the same step are skipped too, so fields that should
    // survive each other's failure belong in separate steps.
    try {
        f();
    } catch (const DbError &e) {
        DB_ReportReadError(e, LotFilePath(U(u"SI_01.MDB")));
    }
}

QString IssueDateText(const Recordset &rs) {
    // The pattern does not pad, so month 3 gives 3 and not 03; ToWide then turns the joined text
    // into full-width characters.
    const auto two = [&](const char16_t *name) { return VbFormat(Nz_Num(rs.Value(U(name))), QStringLiteral("##")); };
    return ToWide(Nz_Str(rs.Value(U(u"発行時点"))) + U(u" ") + two(u"発行年") + U(u"年 ") + two(u"発行月") + U(u"月 ") +
                  two(u"発行日") + U(u"日 "));
}

// The struck "(補)": where the two lines start and end and the upper one's height, by summary style.
struct StrikeLine {
    int x1, x2, y;
};
StrikeLine StrikeLineOf(int style) {
    if (style == kH21SumOldParent)
        return {23950, 24500, 8500};
    if (style == kH21SumPricesOnPage2)
        return {23950, 24500, 10100};
    return {23900, 24500, 9000};
}

// The sentence pattern a missing one stands for.
QString PatternOfStyle(int style) {
    // Used only when the stored pattern is empty. The result is the key for GetDefaultReportText,
    // so these strings must match the pattern names it looks up.
    switch (style) {
    case kH21SumTokyo:
        return U(u"rivuvi様式");
    case kH21SumRur:
        return U(u"熊本県様式");
    case kH21SumTama:
        return U(u"多摩島しょ様式");
    default:
        return U(u"標準様式");
    }
}

bool WrapsIntoFour(const QString &text) {
    // Counts the lines at 58 bytes each: a text of three lines stays in the first box, one of four
    // moves to the second.
    return WrapTextByBytes(text, kWrapBytes) >= 4;
}

} // namespace

MarkPoint H21_InterestMarkPoint(int style) {
    // The point is that of 無; H21_ConditionsBlock adds 950 to x to reach 有 on the same line.
    switch (style) {
    case kH21SumOldParent:
        return {9350, 9850};
    case kH21SumPricesOnPage2:
        return {9050, 13550};
    case kH21SumTokyo:
        return {8350, 11450};
    default:
        return {9650, 11850};
    }
}

void H21_IssuerBlock(const H21Page &p) {
    p.defaultFont();
    const SettingsRecord &s = gtSettings();
    const int style = s.SummaryStyleNo;
    try {
        WithOpenDatabase(LotFilePath(U(u"SI_01.MDB")), [&](Database &db) {
            // Without this row the block writes nothing beyond the font set above.
            std::optional<Recordset> row = SoughtRow(db, U(u"主テーブル"), {1.0});
            if (!row)
                return;
            const Recordset &rs = *row;
            const auto str = [&](const char16_t *name) { return Nz_Str(rs.Value(U(name))); };
            Step([&] {
                p.set(U(u"価格和暦"), str(u"価格時点"));
                p.set(U(u"価格年"), str(u"価格年"));
                p.set(U(u"価格月"), str(u"価格月"));
                p.set(U(u"提出先"), Trim(str(u"提出先")));
            });
            if (s.IssueNoSource == 0) { // "表題入力の番号"
                Step([&] {
                    // The form has two fields for the number, and the setting picks the one to
                    // fill; the other keeps its form text.
                    p.set(s.IssueNoCentred == 1 ? U(u"発行番号中央") : U(u"発行番号"), str(u"発行番号"));
                    if (s.IssueNoNoDaiGo == 1) {
                        // Goes through the engine, so the label is also hidden on the worksheet
                        // when printing to a workbook.
                        p.show(U(u"Label第"), false);
                        p.show(U(u"Label号"), false);
                    }
                });
            }
            if (s.IssueDateSource == 0)
                Step([&] { p.set(U(u"発行年月日"), IssueDateText(rs)); });
            Step([&] {
                p.set(U(u"不動産住所"), str(u"住所"));
                p.set(s.CompanySpecialChars == 1 ? U(u"不動産名称特殊") : U(u"不動産名称"), str(u"名称"));
            });
            Step([&] {
                const QString title = RTrimBlanks(str(u"資格"));
                if (style == kH21SumTokyo) {
                    p.set(U(u"資格"), title);
                } else if (s.AppraiserTitle == 1) { // "不動産鑑定士と印刷する"
                    p.set(U(u"鑑定士資格"), str(u"資格"));
                } else { // "(補)を＝で消す"
                    // The text is written with (補) in it, and the lines drawn below cross that
                    // part out for a full 不動産鑑定士. With another stored title it stays unstruck.
                    p.set(U(u"鑑定士資格"), U(u"不動産鑑定士(補)"));
                    if (title == U(u"不動産鑑定士") && p.page) {
                        // In the standard style the two lines run from x 23900 to 24500 at y 9000
                        // and 9100. The coordinates belong to the form's layout and have to move
                        // with the field.
                        const StrikeLine l = StrikeLineOf(style);
                        SetLineStyleUnlessExcel(*p.page, 1, 30, 0);
                        DrawLine(*p.page, l.x1, l.y, l.x2, l.y);
                        DrawLine(*p.page, l.x1, l.y + 100, l.x2, l.y + 100);
                    }
                }
            });
            // With option 2 checked the name is neither read nor written, and the field stays as
            // the form has it.
            if (p.check(2) != 1)
                Step([&] { p.set(U(u"氏名"), str(u"氏名")); });
            if (s.PrintStyleNo == kH21PrintYokohama)
                Step([&] { p.set(U(u"市区町村"), str(u"市区町村コード")); });
            row->Close();
        });
    } catch (const DbError &e) {
        // an unreadable title page leaves the block's fields as the form has them
        DB_ReportReadError(e, LotFilePath(U(u"SI_01.MDB")));
    }
}

void H21_ConditionsBlock(const H21Page &p) {
    p.defaultFont();
    if (p.page)
        SetLineStyleUnlessExcel(*p.page, 1, 30, 0);
    const SettingsRecord &s = gtSettings();
    const int style = s.SummaryStyleNo;
    try {
        WithOpenDatabase(LotFilePath(U(u"SI_10.MDB")), [&](Database &db) {
            Recordset lot = db.OpenRecordset(U(u"主テーブル"), RecordsetType::Table);
            // A lot without a row leaves all of this block's fields alone, and no circle is drawn.
            if (!SeekLot(lot, p.key)) {
                lot.Close();
                return;
            }
            const auto lotText = [&](const char16_t *name) { return Nz_Str(lot.Value(U(name))); };

            const MarkPoint at = H21_InterestMarkPoint(style);
            const QString relation = lotText(u"縁故");
            const QString trimmed = Trim(relation);
            const QString blank = U(u"無 ・ 有 (\u3000\u3000\u3000\u3000)");
            // A bare 無 or 有 is told by the circle alone, so the brackets stay blank. Another text
            // goes inside them: 親族 prints as 無 ・ 有 ( 親族 ).
            p.set(U(u"利害関係"),
                  trimmed == U(u"無") || trimmed == U(u"有") ? blank : U(u"無 ・ 有 ( ") + relation + U(u" )"));
            if (p.page)
                CircleWord(*p.page, trimmed == U(u"無") ? at.x : at.x + 950, at.y, 300);

            p.set(U(u"鑑定評価日"), lotText(u"評価日"));
            p.set(U(u"実地調査日"), lotText(u"調査日"));
            p.set(U(u"確認資料"), lotText(u"資料"));
            p.set(U(u"照合結果"), lotText(u"照合"));

            // A null number leaves the form's text, and the labels are not touched either.
            if (s.IssueNoSource == 1 && !lot.Value(U(u"発行番号")).isNull()) { // "評価書表紙登録の番号"
                const QString number = lotText(u"発行番号");
                // A number that brings its own 第 would otherwise print it twice, next to the
                // form's label.
                if (number.contains(U(u"第")) && p.page)
                    if (ReportObject *label = p.page->object(U(u"Label第")))
                        label->visible = false;
                p.set(s.IssueNoCentred == 1 ? U(u"発行番号中央") : U(u"発行番号"), number);
                if (s.IssueNoNoDaiGo == 1) {
                    p.show(U(u"Label第"), false);
                    p.show(U(u"Label号"), false);
                }
            }
            if (s.IssueDateSource == 1 && !lot.Value(U(u"発行年月日")).isNull())
                p.set(U(u"発行年月日"), lotText(u"発行年月日"));

            std::optional<Recordset> sub = SoughtRow(db, U(u"サブテーブル"), {1.0});
            // Without a shared row each text reads as empty, so the defaults below take over.
            const auto subText = [&](const char16_t *name) { return sub ? Nz_Str(sub->Value(U(name))) : QString(); };
            QString pattern = subText(u"文章パターン");
            if (pattern.isEmpty())
                pattern = PatternOfStyle(style);
            // A stored text wins over the default. The lambda refers to `pattern`, which therefore
            // has to be settled before the first call.
            const auto orDefault = [&](const char16_t *item) {
                const QString stored = subText(item);
                return stored.isEmpty() ? GetDefaultReportText(QString(), pattern, U(item)) : stored;
            };
            for (const char16_t *item : {u"依頼目的", u"不動産の種別", u"価格の種類"})
                p.set(U(item), orDefault(item));

            QString conditions = orDefault(u"評価条件");
            // The sentence for option 5 comes after the base text and before the lot's own
            // conditions, each on a new line. The box is chosen only after both are appended,
            // since they add to the line count.
            if (p.check(5) == 1 && ConditionsCheck5Enabled(style))
                conditions += kCrLf + U(u"本件標準宅地の個別的要因については、標準的画地としての鑑定評価");
            const QString other = lotText(u"その他評価条件");
            if (!other.isEmpty())
                conditions += kCrLf + other;
            const bool ownBox = style == kH21SumOldParent || style == kH21SumPricesOnPage2 || style == kH21SumTokyo;
            // kH21SumRur takes the second box whatever the length, the three ownBox styles keep
            // the first, and only the remaining styles are measured.
            const bool second = style == kH21SumRur || (!ownBox && WrapsIntoFour(conditions));
            p.set(second ? U(u"評価条件2") : U(u"評価条件"), conditions);

            const QString relationToKind = orDefault(u"価格の種類との関係");
            // Only the standard and kH21SumRur styles can move this text to the second box, and
            // not under the Yokohama print style.
            const bool secondRelation = (style == kH21SumStandard || style == kH21SumRur) &&
                                        s.PrintStyleNo != kH21PrintYokohama && WrapsIntoFour(relationToKind);
            p.set(secondRelation ? U(u"価格の種類との関係2") : U(u"価格の種類との関係"), relationToKind);

            if (style == kH21SumTokyo && sub && !sub->Value(U(u"評価員番号")).isNull())
                p.set(U(u"評価員番号"), subText(u"評価員番号"));
            if (sub)
                sub->Close();
            lot.Close();
        });
    } catch (const DbError &e) {
        // what was written stays; the rest of the block is left as the form has it
        DB_ReportReadError(e, LotFilePath(U(u"SI_10.MDB")));
    }
}

} // namespace doza
