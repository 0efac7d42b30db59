/*
 * Fills the transaction case card of one slot for the lot being printed. H24_CaseCardPage takes
 * the case key from the lot's sales-comparison record, opens that case with CaseCardReader and
 * lets WriteCard put its items into the form's fields. CardWriter stands between them and the page
 * or worksheet, and holds back the items meant for a check print. InstallCaseCardBlocks ties the
 * drawers to their block names and installs the case factor block, so it has to run before a page
 * using them is drawn.
 */
#include "reports/pages/CaseCard.h"

#include "common/EraDate.h"
#include "common/RecordHelpers.h"
#include "platform/text/TextLiterals.h"
#include "lots/LotKey.h"
#include "platform/db/DbError.h"
#include "platform/text/Cp932.h"
#include "platform/text/VbText.h"
#include "common/PrintFormat.h"
#include "reports/PrintTexts.h"
#include "reports/appraisal/ReportPrintOptions.h"
#include "reports/output/PageDrawing.h"
#include "reports/pages/BlockHooks.h"
#include "reports/pages/CaseFactorBlock.h"
#include "common/SettingsRecord.h"

namespace doza {

namespace {

// The case key of the slot in the lot's sales-comparison record; false when the database or the lot is missing.
bool AdoptedCaseKey(const LotKey &lot, int slot, QString &kanri1, double &kanri2) {
    // The lot's row names its cases in numbered field pairs: slot 2 is read from 管理2 and 番号2.
    std::optional<Recordset> rs = ReportLotRow(QStringLiteral("SI_05.MDB"), lot);
    if (!rs)
        return false;
    const QString n = QString::number(slot);
    kanri1 = RTrimBlanks(Nz_Str(FieldValueNz(*rs, U(u"管理") + n)));
    kanri2 = Nz_Num(FieldValueNz(*rs, U(u"番号") + n));
    rs->Close();
    // True says only that the lot has a record, not that the slot holds a case; that is found out
    // when the card is opened with the key.
    return true;
}

// Refers to the caller's page context without owning it, so a writer must not outlive the drawing
// call. The font methods do nothing when there is no page, as fonts are set on a page only.
struct CardWriter {
    PageContext &ctx;
    bool testPrint;

    void put(const QString &field, const QString &text) const {
        Out_SetText(ctx.page, ctx.sheet, ctx.mode, field, text);
    }
    // Items a check print adds: the parties, the total price, the building and the surroundings.
    void putChecked(const QString &field, const QString &text) const {
        if (testPrint)
            put(field, text);
    }
    void prop(const QString &field, int property, const QVariant &value) const {
        Out_SetProp(ctx.page, ctx.sheet, ctx.mode, field, property, value);
    }
    // Only the width varies; the height stays 300, so narrowed text keeps its line height.
    void pageFont(int width) const {
        if (ctx.page) {
            QString face = DefaultReportFont();
            SetPrintFont(*ctx.page, width, 300, face);
        }
    }
    void resetFont() const {
        if (ctx.page)
            SetDefaultFont(*ctx.page);
    }
    // A long text is written with the page font narrowed to `width`, and the report font is reset after it.
    void putNarrowed(const QString &field, const QString &text, int overBytes, int width) const {
        // The limit is in CP932 bytes, where a kanji takes two: with a limit of 22, 11 kanji keep
        // the width and 12 are narrowed. The font is reset after a short text as well.
        if (Cp932ByteLength(text) > overBytes)
            pageFont(width);
        put(field, text);
        resetFont();
    }
};

const QString kMoney = QStringLiteral("#,###,###,###");
const QString kArea = QStringLiteral("#,##0.00");
const QString kOneDecimal = QStringLiteral("0.0");
const QString kWhole = QStringLiteral("#");
const QString kMetres = QStringLiteral("#,###");

// Writes the fields in the order of the form. An item sent through putChecked is left out of an
// ordinary print, so a new item that names parties or shows the total price belongs there and not
// in put.
void WriteCard(const CardWriter &w, CaseCardReader &card, int slot) {
    const SettingsRecord &s = gtSettings();
    // Value(p, n) addresses a number by group and index: group 1 holds price, building and dates,
    // 2 the street and the access distances, 3 the parcel and its zoning. Texts are fetched by
    // field name instead.
    auto num = [&card](double p, double n, const QString &format) { return FormatPrintNum(card.Value(p, n), format); };
    w.put(QStringLiteral("Label1"), U(u"取引事例補足資料") + CaseSlotLetter(slot));
    // The reference number and its label are emptied, so the card shows none.
    for (const char16_t *field : {u"T_整理番号1", u"N_整理番号2", u"Label整理番号"})
        w.put(U(field), QString());

    QString location = RTrimBlanks(card.RawText(U(u"所在地番")));
    location = CodePrintText(s.SalesCardAddCity != 0 ? 1 : 0, card.Value(1, 2), card.Value(1, 3), location);
    const QString locationField = U(u"T_所在及び地番");
    // 60 bytes are 30 full-width characters. A longer location gets width 250 on both the page
    // font and the field, with the height kept at 300.
    if (Cp932ByteLength(location) > 60) {
        w.pageFont(250);
        w.prop(locationField, kPropZenFontWidth, 250);
        w.prop(locationField, kPropZenFontHeight, 300);
    }
    w.put(locationField, location);
    w.prop(locationField, kPropDefaultPitch, true);

    w.putChecked(U(u"T_土地の種別"), card.Text(U(u"土地の種別")));
    // Kept apart from the wording that is printed, because the built-on test below compares it
    // with two exact words.
    const QString kind = card.Text(U(u"類型"));
    w.put(U(u"T_類型"), OtherOrText(kind, card.Text(U(u"その他類型"))));
    w.putChecked(U(u"N_取引価格総額"), num(1, 17, kMoney));
    w.put(U(u"N_取引価格土地総額"), num(1, 11, kMoney));
    w.put(U(u"N_取引価格土地単価1"), num(1, 12, kMoney));
    // A lot with a building on it shows a building price of 0 rather than nothing.
    const bool builtOn = kind == U(u"建付地") || kind == U(u"貸家建付地");
    const double building = card.Value(1, 14), buildingUnit = card.Value(1, 15);
    w.put(U(u"N_取引価格建物総額"), builtOn && building == 0 ? QStringLiteral("0") : FormatPrintNum(building, kMoney));
    w.put(U(u"N_取引価格建物単価1"),
          builtOn && buildingUnit == 0 ? QStringLiteral("0") : FormatPrintNum(buildingUnit, kMoney));
    w.putChecked(U(u"N_取引価格その他"), num(1, 16, kMoney));
    // The corrected unit price appears only where it differs from the land unit price: 150,000
    // against 150,000 writes nothing, 160,000 against 150,000 writes 160,000.
    if (card.Value(1, 13) != card.Value(1, 12))
        w.put(U(u"N_更地価格等補正"), num(1, 13, kMoney));

    // Starts from the era name and adds year and month, each with its unit. A part that is 0 is
    // dropped together with its unit, so no bare 年 or 月 is printed.
    QString built = card.Text(U(u"建築和暦"));
    if (const double year = card.Value(1, 18); year != 0)
        built += EraYearText(qint32(year), QString()) + U(u"年");
    if (const double month = card.Value(1, 19); month != 0)
        built += CStr(month) + U(u"月");
    w.putChecked(U(u"T_建築時期"), built);
    w.putChecked(U(u"N_建築面積"), num(1, 20, kArea));
    w.putChecked(U(u"T_構造"), OtherOrText(card.Text(U(u"構造")), card.Text(U(u"その他構造"))));
    w.putChecked(U(u"N_階数_地上"), num(1, 22, kWhole));
    w.putChecked(U(u"N_階数_地下"), num(1, 23, kWhole));
    w.putChecked(U(u"N_延床面積"), num(1, 21, kArea));
    w.putChecked(U(u"T_用途"), card.Text(U(u"用途")));

    w.put(U(u"T_契約日_年号"), card.Text(U(u"契約日和暦")));
    w.put(U(u"N_契約日_年"), EraYearText(qint32(card.Value(1, 38)), kWhole));
    w.put(U(u"N_契約日_月"), num(1, 37, kWhole));
    w.put(U(u"N_契約日_日"), num(1, 39, kWhole));
    w.put(U(u"T_登記原因日_年号"), card.Text(U(u"取引和暦")));
    w.put(U(u"N_登記原因日_年"), EraYearText(qint32(card.Value(1, 24)), kWhole));
    w.put(U(u"N_登記原因日_月"), num(1, 25, kWhole));
    w.put(U(u"N_登記原因日_日"), num(1, 26, kWhole));
    w.put(U(u"T_取引事情_事情の有無"), card.Text(U(u"事情の有無")));
    w.put(U(u"T_取引事情_限定価格"),
          PriceKindText(card.Text(U(u"事情の内容")), card.Text(U(u"限定価格")), card.Text(U(u"その他事情"))));
    w.put(U(u"N_補正率"), SignedRateText2(card.Value(1, 27), 1));
    w.putChecked(U(u"T_取引当事者_売主"), card.Text(U(u"属性売主")));
    w.putChecked(U(u"T_取引当事者_買主"), card.Text(U(u"属性買主")));
    w.put(U(u"T_地域の特性"), card.Text(U(u"地域の特性")));

    // A lot marked as having no adjoining road gets that statement in the place of the road's
    // direction.
    w.put(U(u"T_前面道路_方位"), card.Number(U(u"街路接面道路")) == 1 ? U(u"接面道路なし") : card.Text(U(u"街路方位")));
    w.put(U(u"N_幅員"), num(2, 0, kOneDecimal));
    const QString front = card.Text(U(u"街路駅前区分"));
    // An entry containing その他 is printed as nothing.
    w.put(U(u"T_前面道路_駅前広場"), front.contains(U(u"その他")) ? QString() : front);
    w.put(U(u"T_歩道の有無"), card.Text(U(u"歩道の状態")));
    w.put(U(u"T_舗装の状態"), card.Text(U(u"舗装の状態")));
    w.put(U(u"T_前面道路_種類"), card.Text(U(u"街路種類")));
    // Tested here because putNarrowed, unlike putChecked, writes in an ordinary print too.
    if (w.testPrint)
        w.putNarrowed(U(u"T_前面道路_名称"), card.Text(U(u"道路名")), 22, 280);
    w.put(U(u"T_系統連続性"), card.Text(U(u"系統連続性")));
    // Skipped at 0, since the unit is joined on by hand and would otherwise stand alone.
    if (const double toSpecified = card.Value(2, 1); toSpecified != 0)
        w.put(U(u"N_特定道路までの距離"), FormatPrintNum(toSpecified, kOneDecimal) + QStringLiteral(" m"));
    w.putNarrowed(U(u"T_最寄駅"), card.Text(U(u"最寄り駅線")), 18, 290);
    w.putNarrowed(U(u"T_最寄駅_駅名"), card.Text(U(u"最寄り駅")), 18, 290);
    w.put(U(u"N_最寄駅_道路距離"), num(2, 2, kMetres));
    w.put(U(u"N_最寄駅_直線距離"), num(2, 3, kMetres));
    const QString bus = card.Text(U(u"最寄りバス停"));
    // The field's font is fitted to the text before the text is written.
    H24_FitFieldFont(w.ctx.page, w.ctx.sheet, w.ctx.mode, U(u"T_最寄バス停"), bus);
    w.put(U(u"T_最寄バス停"), bus);
    w.put(U(u"N_最寄バス停_道路距離"), num(2, 4, kMetres));
    w.put(U(u"N_最寄バス停_直線距離"), num(2, 5, kMetres));

    w.putChecked(U(u"T_日照通風等"), card.Text(U(u"日照通風等")));
    w.putChecked(U(u"T_地質地盤"), card.Text(U(u"地質地盤地勢等")));
    w.putChecked(U(u"T_隣接不動産等周囲の状態"), card.Text(U(u"隣接不動産")));
    w.putChecked(U(u"T_水道"), card.Text(U(u"水道")));
    w.putChecked(U(u"T_ガス"), card.Text(U(u"ガス")));
    w.putChecked(U(u"T_下水道"), card.Text(U(u"下水道")));
    w.putChecked(U(u"T_危険・嫌悪施設の状態"), card.Text(U(u"嫌悪施設")));
    w.putChecked(U(u"N_危険･嫌悪施設道路距離"), DistanceText_Case(card.Value(2, 9)));

    // The size class picks which of two stored areas is printed: 1 takes the first, 2 the second,
    // and any other class passes 0.
    const double scale = card.Number(U(u"規模区分"));
    w.put(U(u"N_地積"), H24_CaseAreaText(scale == 1 ? card.Value(3, 0) : scale == 2 ? card.Value(3, 1) : 0, false));
    w.put(U(u"N_私道"), H24_CaseAreaText(card.Value(3, 2), false));
    w.put(U(u"N_間口"), num(3, 3, kOneDecimal));
    w.put(U(u"N_奥行"), num(3, 4, kOneDecimal));
    w.put(U(u"T_高低差"), SlopeText(card.RawText(U(u"高低差")), card.Value(3, 5), card.Value(3, 6), 0));
    w.put(U(u"T_形状"), card.Text(U(u"形状")));
    w.put(U(u"T_セットバックの有無"), card.Text(U(u"セットバック")));
    w.put(U(u"N_セットバック"), num(3, 11, kArea));
    w.put(U(u"T_接面状況"), card.Text(U(u"接面状況")));
    for (int k = 1; k <= 3; ++k) {
        const QString n = QString::number(k);
        w.put(U(u"T_接面状況_方位") + n, card.Text(U(u"接面方位") + n));
        // The distances of the three sides are items 8, 9 and 10 of group 3.
        w.put(U(u"N_接面状況_距離") + n, num(3, 7 + k, kOneDecimal));
    }
    w.put(U(u"T_区域区分"), card.Text(U(u"区域区分")));
    w.put(U(u"T_主たる用途区分"), card.Text(U(u"主たる用途地域")));
    // Class number and height figure alternate in group 3: district 1 uses 12 and 13, district 2
    // uses 14 and 15, district 3 uses 16 and 17. Another district would run into 18, the building
    // coverage ratio.
    for (int k = 1; k <= 3; ++k) {
        const QString n = QString::number(k);
        w.put(U(u"T_その他の地域・地区等_地域") + n,
              OtherOrText(card.Text(U(u"地域地区") + n), card.Text(U(u"その他の時") + n)));
        if (const double classNo = card.Value(3, 10 + 2 * k); classNo != 0)
            w.put(U(u"N_その他の地域・地区等_種") + n, FormatPrintNum(classNo, kWhole) + U(u" 種"));
        const QString height = card.Text(U(u"地域地区高度") + n);
        // A height entry containing 無 counts as no height district and is not printed.
        if (!height.isEmpty() && !height.contains(U(u"無")))
            w.put(U(u"T_その他の地域・地区等_高低") + n, height);
        w.put(U(u"N_その他の地域・地区等_高低差") + n, AppendUnitText(card.Value(3, 11 + 2 * k), QStringLiteral(" m")));
    }
    w.put(U(u"N_指定建ぺい率"), num(3, 18, kWhole));
    w.put(U(u"N_容積率_指定"), num(3, 20, kWhole));
    w.put(U(u"N_容積率_基準"), num(3, 21, kWhole));
    w.put(U(u"N_容積率_特例"), FormatPrintNum(card.Number(U(u"rivuvi特例容積率")), kWhole));
    w.put(U(u"T_防火地域"), card.Text(U(u"防火地域")));
    const ReportPrintOptions *options = w.ctx.call.options;
    // Option 14 is read only when the print dialog made the call; with null options the remarks
    // are not suppressed. They still need a check print to appear.
    const bool blankRemarks =
        options && options->formName == QLatin1String(kReportPrintForm) && options->Check(14) == 1;
    if (!blankRemarks)
        w.putChecked(U(u"T_その他特記事項"), card.Text(U(u"その他特記事項")));
}

} // namespace

// Slots outside 1 to 3 leave the form's own title. WriteCard puts a different heading into the
// same Label1 field.
void H24_CaseSuppTitle(PageContext &ctx) {
    const int slot = ctx.call.caseSlot;
    if (slot < 1 || slot > 3)
        return;
    Out_SetText(ctx.page, ctx.sheet, ctx.mode, QStringLiteral("Label1"), U(u"取引事例カード") + CaseSlotLetter(slot));
}

void H24_CaseCardPage(PageContext &ctx, int slot, bool testPrint) {
    if (slot < 1 || slot > 3)
        return;
    const CardWriter w{ctx, testPrint};
    // Set before the databases are looked at, so the page keeps this font even when no card
    // follows.
    w.pageFont(300);
    try {
        // If the case database does not open, the lot has no record or the case is not found, the
        // card's fields stay as the form has them and no message is given here.
        if (!ReportDb(QStringLiteral("SI_T01.MDB")).IsOpen())
            return;
        QString kanri1;
        double kanri2 = 0;
        if (!AdoptedCaseKey(ctx.call.key, slot, kanri1, kanri2))
            return;
        CaseCardReader card;
        if (!card.Open(kanri1, kanri2))
            return;
        WriteCard(w, card, slot);
    } catch (const DbError &) {
        // a damaged database leaves the card as far as it was written
    }
}

// The page blocks take slot and check-print flag from the call being drawn, not from the time of
// installing. Until this has run, H24_CaseFactorBlock draws nothing unless another drawer was set.
void InstallCaseCardBlocks() {
    SetPageBlock(QStringLiteral("CaseSuppTitle"), [](PageContext &ctx) { H24_CaseSuppTitle(ctx); });
    SetPageBlock(QStringLiteral("CaseCard"),
                 [](PageContext &ctx) { H24_CaseCardPage(ctx, ctx.call.caseSlot, ctx.call.testPrint); });
    SetCaseFactorBlock(DrawCaseFactorBlock);
}

} // namespace doza
