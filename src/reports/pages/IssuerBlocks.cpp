/*
 * Writes two blocks of a report page: the issuer's header from SI_01.MDB and the appraisal
 * conditions from SI_10.MDB. Settings decide which block supplies the issue number and the issue
 * date: source 0 belongs to the issuer block and source 1 to the conditions block. Output goes
 * through Fields, which carries the page, the sheet and the print mode together. A database error
 * in the issuer header costs one item, while in the conditions block it ends the block at that
 * point.
 */
#include "reports/pages/IssuerBlocks.h"

#include "common/DbOpener.h"
#include "common/EraDate.h"
#include "common/RecordHelpers.h"
#include "common/SettingsRecord.h"
#include "lots/LotKey.h"
#include "lots/ReportConditionTexts.h"
#include "platform/db/DbError.h"
#include "platform/text/StrConv.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "reports/PrintTexts.h"
#include "reports/appraisal/ReportPrintOptions.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PrintJob.h"
#include "reports/pages/PageFrame.h"
#include "storage/RegisterDb.h"

#include <optional>

namespace doza {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// False for a null dialog too, so a caller can read the dialog right after this test without
// checking it again.
bool FromReportDialog(const ReportPrintOptions *dialog) {
    return dialog && dialog->formName == QLatin1String(kReportPrintForm);
}

// Writes fields of one block on the page or, in print mode 3, the sheet.
struct Fields {
    ReportPage *page;
    const SheetRef &sheet;
    int mode;
    void set(const QString &field, const QVariant &value) const { Out_SetText(page, sheet, mode, field, value); }
    void prop(const QString &field, int property, const QVariant &value) const {
        Out_SetProp(page, sheet, mode, field, property, value);
    }
    void show(const QString &field, bool visible) const { prop(field, kPropVisible, visible); }
    // Full-width and half-width characters have separate font names; setting one alone would leave
    // mixed text in two faces.
    void font(const QString &field, const QString &face) const {
        prop(field, kPropZenFontName, face);
        prop(field, kPropHanFontName, face);
    }
    void defaultFont() const {
        if (!page)
            return;
        QString face = DefaultReportFont();
        SetPrintFont(*page, 300, 300, face);
    }
};

// Runs one item of the issuer header; a failing item leaves only itself out.
template <class F> void Item(F &&f) {
    try {
        f();
    } catch (const DbError &) {
    }
}

QString IssueDateText(const Recordset &rs) {
    // An empty month or day counts as 0, and the "##" format turns 0 into no digits.
    const auto num = [&](const char16_t *name) { return Nz_Num(rs.Value(U(name))); };
    const QString text = Nz_Str(rs.Value(U(u"発行時点"))) + QStringLiteral(" ") +
                         EraYearText(qint32(num(u"発行年")), QStringLiteral("##")) + U(u"年 ") +
                         VbFormat(num(u"発行月"), QStringLiteral("##")) + U(u"月 ") +
                         VbFormat(num(u"発行日"), QStringLiteral("##")) + U(u"日 ");
    // The whole line is widened at the end, digits and blanks included, so month 4 prints as "４月".
    return ToWide(text);
}

} // namespace

// The row comes back as an open recordset already positioned on it, and the caller has to close
// it. No match gives an empty result, while a failure to open or seek is thrown as DbError.
std::optional<Recordset> SoughtRow(Database &db, const QString &table, const QVariantList &keys) {

    // Seek works only on a table-type recordset, and the index has to be chosen before the call.
    Recordset rs = db.OpenRecordset(table, RecordsetType::Table);
    rs.SetIndex(QStringLiteral("IDX1"));
    rs.Seek(QStringLiteral("="), keys);
    if (rs.NoMatch()) {
        rs.Close();
        return std::nullopt;
    }
    return rs;
}

void H24_IssuerBlock(const ReportPrintOptions *dialog, ReportPage *page, const SheetRef &sheet, int mode) {
    const Fields f{page, sheet, mode};
    // Comes before the data is read, so the font is set even when the block returns early.
    f.defaultFont();
    std::optional<Recordset> row;
    try {
        Database db = ReportDb(QStringLiteral("SI_01.MDB"));
        if (!db.IsOpen())
            return;
        row = SoughtRow(db, U(u"主テーブル"), {1.0});
    } catch (const DbError &e) {
        DB_ReportReadError(e, LotFilePath(QStringLiteral("SI_01.MDB")));
        return;
    }
    if (!row)
        return;
    const Recordset &rs = *row;
    // Both readers turn an empty column into a plain value, empty text or 0.
    const auto str = [&](const char16_t *name) { return Nz_Str(rs.Value(U(name))); };
    const auto num = [&](const char16_t *name) { return Nz_Num(rs.Value(U(name))); };
    const SettingsRecord &s = gtSettings();

    // The day is fixed: month 7 prints as "7月1日".
    Item([&] {
        f.set(U(u"価格時点"), str(u"価格時点") + EraYearText(qint32(num(u"価格年")), QString()) + U(u"年") +
                                  CStr(num(u"価格月")) + U(u"月1日"));
    });
    Item([&] { f.set(U(u"提出先"), Trim(str(u"提出先"))); });
    // Any other source leaves the number alone here, so that this block does not overwrite what
    // the conditions block prints.
    if (s.IssueNoSource == 0) { // "表題入力の番号"
        Item([&] {
            if (s.IssueNoCentred == 1)
                f.prop(U(u"発行番号"), kPropAlignment, kAlignCentre);
            f.set(U(u"発行番号"), str(u"発行番号"));
            if (s.IssueNoNoDaiGo == 1) {
                f.show(U(u"Label第"), false);
                f.show(U(u"Label号"), false);
            }
        });
    }
    if (s.IssueDateSource == 0)
        Item([&] { f.set(U(u"発行年月日"), IssueDateText(rs)); });
    Item([&] { f.set(U(u"不動産住所"), str(u"住所")); });
    Item([&] {
        // Three cases: the ordinary field without the setting, the ordinary field in a named font
        // on a workbook, and a field of its own on a printed page.
        if (s.CompanySpecialChars != 1) {
            f.set(U(u"不動産名称"), str(u"名称"));
        } else if (mode == kPrintWorkbook) {
            f.font(U(u"不動産名称"), U(u"HG丸ｺﾞｼｯｸM-PRO"));
            f.set(U(u"不動産名称"), str(u"名称"));
        } else {
            f.set(U(u"不動産名称特殊"), str(u"名称"));
        }
    });
    Item([&] {
        // Both lines are hidden first, so they show only if the branch below turns them on.
        f.show(U(u"Line鑑定士補1"), false);
        f.show(U(u"Line鑑定士補2"), false);
        if (s.AppraiserTitle == 1) { // "不動産鑑定士と印刷する"
            f.set(U(u"鑑定士資格"), str(u"資格"));
        } else {
            f.set(U(u"鑑定士資格"), U(u"不動産鑑定士(補)"));
            // The lines appear when the stored title is exactly "不動産鑑定士", trailing blanks aside;
            // any other title leaves the printed "(補)" form unmarked.
            const bool struck = RTrimBlanks(str(u"資格")) == U(u"不動産鑑定士");
            f.show(U(u"Line鑑定士補1"), struck);
            f.show(U(u"Line鑑定士補2"), struck);
        }
    });
    // Without a dialog the name is printed. When it is to be written by hand, neither the fonts
    // nor the name fields are touched.
    const bool handWritten = dialog && dialog->Check(2) == 1;
    if (!handWritten) {
        Item([&] {
            // No dialog counts as option 0, the Gothic face. All three fields get the font because
            // the choice between them is made further down.
            const QString face = (dialog ? dialog->Option2 : 0) == 0 ? U(u"ＭＳ ゴシック") : U(u"ＭＳ 明朝");
            for (const char16_t *field : {u"氏名", u"氏名1", u"氏名2"})
                f.font(U(field), face);
            const QString name = str(u"氏名");
            const QString second = str(u"氏名２");
            // A workbook holds both names in one cell, joined by a line break, while a page has
            // separate fields for two names. A second name made of blanks counts as none.
            if (mode == kPrintWorkbook)
                f.set(U(u"氏名"), Trim(second).isEmpty() ? name : name + kCrLf + second);
            else if (Trim(second).isEmpty())
                f.set(U(u"氏名"), name);
            else {
                f.set(U(u"氏名1"), name);
                f.set(U(u"氏名2"), second);
            }
        });
    }
    if (FromReportDialog(dialog) && dialog->Check(10) == 1)
        Item([&] { f.set(U(u"市区町村"), str(u"市区町村コード")); });
    // The page is tested first because the text box needs one, so a workbook does not get this
    // mark.
    if (page && num(u"県コード№") == 8 && num(u"市区町村コード№") == 214)
        DrawTextBox(*page, 2000, 1000, 1000, 0, 1, U(u"様式２"));
    row->Close();
}

// Expects text already trimmed, since the two plain answers are compared exactly.
InterestMark InterestMarkOf(const QString &relation) {
    if (relation == U(u"無"))
        return {U(u"無 ・ 有 (\u3000    \u3000\u3000\u3000)"), U(u"Circle無")};
    if (relation == U(u"有"))
        return {U(u"無 ・ 有 (\u3000\u3000\u3000    \u3000)"), U(u"Circle有")};
    // Any other text is taken as the relation itself and goes between the brackets: "親族" gives "無
    // ・ 有 ( 親族 )" with 有 circled.
    return {U(u"無 ・ 有 ( ") + relation + U(u" )"), U(u"Circle有")};
}

// The conditions block asks this as well as the check box, so a tick left over in that style adds
// no sentence.
bool ConditionsCheck5Enabled(int summaryStyle) {
    return summaryStyle != kStyleTokyo; // the dialog disables it in that style
}

void H24_ConditionsBlock(const ReportPrintOptions *dialog, ReportPage *page, const SheetRef &sheet, int mode,
                         const LotKey &key) {
    const Fields f{page, sheet, mode};
    f.defaultFont();
    if (page)
        SetLineStyleUnlessExcel(*page, 1, 30, 0);
    const SettingsRecord &s = gtSettings();
    const int style = s.SummaryStyleNo;
    // These three styles share the extra relation field and the tighter setting for long
    // conditions.
    const bool formSet = style == kStyleTokyo || style == kStyleStandard || style == kStyleFarmland;
    try {
        Database db = ReportDb(QStringLiteral("SI_10.MDB"));
        if (!db.IsOpen())
            return;
        // A missing row is not an error: its texts read as empty and the default texts take over.
        std::optional<Recordset> sub = SoughtRow(db, U(u"サブテーブル"), {1.0});
        const auto subText = [&](const char16_t *name) { return sub ? Nz_Str(sub->Value(U(name))) : QString(); };
        QString pattern = subText(u"文章パターン");
        // Has to be settled before the first default text is looked up, because the pattern
        // selects which defaults are used.
        if (pattern.isEmpty() && style == kStyleStandard)
            pattern = U(u"2027標準様式");
        // Without a lot, the font and line style are all that has been set so far; the texts stay
        // as the form has them.
        if (key.IsEmpty()) {
            if (sub)
                sub->Close();
            return;
        }
        Recordset lot = db.OpenRecordset(U(u"主テーブル"), RecordsetType::Table);
        // An unknown lot ends the block here, so even the texts that do not depend on the lot are
        // not written.
        if (!SeekLot(lot, key)) {
            lot.Close();
            if (sub)
                sub->Close();
            return;
        }
        const auto lotText = [&](const char16_t *name) { return Nz_Str(lot.Value(U(name))); };

        // Null and empty differ: a null number leaves the field as it is, while an empty one is
        // written over it.
        if (s.IssueNoSource == 1 && !lot.Value(U(u"発行番号")).isNull()) { // "評価書表紙登録の番号"
            const QString number = lotText(u"発行番号");
            // A number that brings its own 第, such as "宅第12", would otherwise print that character
            // twice.
            if (number.contains(U(u"第")))
                f.show(U(u"Label第"), false);
            if (s.IssueNoCentred == 1)
                f.prop(U(u"発行番号"), kPropAlignment, kAlignCentre);
            f.set(U(u"発行番号"), number);
            if (s.IssueNoNoDaiGo == 1) {
                f.show(U(u"Label第"), false);
                f.show(U(u"Label号"), false);
            }
        }
        // Printed as stored, unlike the issuer's date, which is put together from its parts and
        // widened.
        if (s.IssueDateSource == 1 && !lot.Value(U(u"発行年月日")).isNull())
            f.set(U(u"発行年月日"), lotText(u"発行年月日"));

        // The user's own text wins; an empty one is replaced by the default for this item and
        // pattern.
        const auto orDefault = [&](const QString &text, const char16_t *item) {
            return text.isEmpty() ? GetDefaultReportText(QString(), pattern, U(item)) : text;
        };
        f.set(U(u"依頼目的"), orDefault(subText(u"依頼目的"), u"依頼目的"));
        QString kind = orDefault(subText(u"不動産の種別"), u"不動産の種別");
        if (s.KindFromCover == 0) { // "文頭に(課税用途区分)をつける"
            // The register's text goes in front of the kind; if no row is found, the kind prints
            // without it.
            if (std::optional<Recordset> reg = ReportLotRowOrTell(RegisterDbFileName(long(key.shikuNo)), key)) {
                kind = Nz_Str(reg->Value(U(u"予備文字"))) + kind;
                reg->Close();
            }
        }
        f.set(U(u"不動産の種別"), kind);
        f.set(U(u"価格の種類"), orDefault(subText(u"価格の種類"), u"価格の種類"));

        // The text grows in a fixed order, each addition on a new line: the base conditions, the
        // fixed sentence, then the lot's own conditions.
        QString conditions = orDefault(subText(u"評価条件"), u"評価条件");
        if (dialog && dialog->Check(5) == 1 && ConditionsCheck5Enabled(style))
            conditions += kCrLf + U(u"本件標準宅地の個別的要因については、標準的画地としての鑑定評価");
        const QString other = lotText(u"その他評価条件");
        if (!other.isEmpty())
            conditions += kCrLf + other;
        // Measured after everything has been added, so a later addition must stay above this test.
        // A result of 7 keeps the form's own size, and 8 switches height, width and both pitches
        // to 240.
        if (formSet && WrapTextByBytes(conditions, 82) > 7) {
            const QString field = U(u"評価条件");
            f.prop(field, kPropZenFontHeight, 240);
            f.prop(field, kPropZenFontWidth, 240);
            f.prop(field, kPropZenCharacterPitch, 240);
            f.prop(field, kPropLinePitch, 240);
        }
        f.set(U(u"評価条件"), conditions);
        if (formSet)
            f.set(U(u"価格の種類との関係"), orDefault(subText(u"価格の種類との関係"), u"価格の種類との関係"));

        // Both circles are cleared first because the mark names just one of them to show.
        f.show(U(u"Circle無"), false);
        f.show(U(u"Circle有"), false);
        // Blanks on either side are cut so that a padded "無" still matches.
        const InterestMark mark = InterestMarkOf(Trim(lotText(u"縁故")));
        f.set(U(u"利害関係"), mark.text);
        f.show(mark.circle, true);

        // Pairs of report field and lot column whose text is copied unchanged; an empty column
        // writes empty text over the field. The names often differ, so a renamed form field is
        // changed on the left and a renamed column on the right.
        const struct {
            const char16_t *field, *column;
        } copies[] = {
            {u"鑑定評価日", u"評価日"},
            {u"実地調査日", u"調査日"},
            {u"実地調査を行った不動産鑑定士", u"調査鑑定士"},
            {u"立会人の氏名", u"氏名職業"},
            {u"実地調査を行った範囲", u"調査範囲"},
            {u"実地調査を実地できなかった理由", u"できない理由"},
            {u"確認資料", u"資料"},
            {u"照合結果", u"照合"},
        };
        for (const auto &c : copies)
            f.set(U(c.field), lotText(c.column));
        // Needs the row of the sub table as well as a number that is not null; otherwise the field
        // is left as the form has it.
        if (style == kStyleTokyo && sub && !sub->Value(U(u"評価員番号")).isNull())
            f.set(U(u"評価員番号"), subText(u"評価員番号"));
        lot.Close();
        if (sub)
            sub->Close();
    } catch (const DbError &e) {
        // what was written before stays; the rest of the block is left empty
        DB_ReportReadError(e, LotFilePath(QStringLiteral("SI_10.MDB")));
    }
}

} // namespace doza
