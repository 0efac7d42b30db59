/*
 * Draws one transaction case onto a single form page. PRN_01_6 opens the page, binds it and the
 * card into a CardWriter, lets DrawHead and then DrawFields write the texts, shifts the first
 * layer and closes the page. Values are found by array name and index, so a field is right only
 * while its index matches the card's layout. Writes run as separate ignoringErrors steps named
 * after their field or object, while some conditions in DrawFields read the card outside such a
 * step.
 */
#include "reports/cards/t01/T01SupplementCard.h"

#include <functional>

#include "cases/CardBuffer.h"
#include "common/EraDate.h"
#include "common/IgnoringErrors.h"
#include "common/PrintFormat.h"
#include "common/TextBytes.h"
#include "platform/text/VbText.h"
#include "reports/PrintTexts.h"
#include "reports/cards/CardPageTools.h"
#include "reports/cards/t01/T01CardOptions.h"
#include "reports/cards/t01/T01Drawers.h"
#include "reports/cards/t01/T01MapPage.h"
#include "reports/output/PageDrawing.h"

namespace doza {

namespace {

// ImT arrays are read as text and ImN arrays as numbers. The same index in a pair does not mean
// the same item: text 12 of the first pair is the type of the land, number 12 is the unit price of
// the land.
const QString kT1 = QStringLiteral("ImT_T01_1");
const QString kN1 = QStringLiteral("ImN_T01_1");
const QString kT2 = QStringLiteral("ImT_T01_2");
const QString kN2 = QStringLiteral("ImN_T01_2");
const QString kT3 = QStringLiteral("ImT_T01_3");
const QString kN3 = QStringLiteral("ImN_T01_3");

// Holds references only, so the page and the card must outlive the writer. The const methods still
// change the page through its reference.
class CardWriter {
public:
    CardWriter(ReportPage &page, const CardBuffer &card) : page(page), card(card) {}

    // The field gets the text; with a narrow width the page font narrows for it when the text is longer than
    // `limit` bytes, and is the default again afterwards.
    void put(const char *field, const std::function<QString()> &text, int narrow = 0, int limit = 0) const {
        const QString name = QString::fromUtf8(field);
        // The callable runs inside the step, so looking up and formatting the value belong to the
        // same named step as writing it.
        ignoringErrors(name, [&] {
            const QString t = text();
            // The limit is in bytes, not characters, and is itself still allowed: with limit 22 a
            // text of 22 bytes keeps the default font and one of 23 is narrowed.
            if (narrow && AnsiByteLen(t) > limit) {
                QString face;
                SetPrintFont(page, narrow, 300, face);
                SetObjTextInPageFont(page, name, t);
            } else {
                SetObjText(page, name, t);
            }
            // The font is state of the page, so without this reset the next field would inherit
            // the narrow one.
            if (narrow)
                SetDefaultFont(page);
        });
    }
    void text(const char *field, const QString &array, int index, int narrow = 0, int limit = 0) const {
        put(
            field, [&] { return card.text(array, index); }, narrow, limit);
    }
    void num(const char *field, const QString &array, int index, const char *format) const {
        put(field, [&] { return FormatPrintNum(card.number(array, index), QString::fromLatin1(format)); });
    }
    // Plain reads for conditions and composed texts; they have no ignoringErrors step of their own
    // unless called inside a put callable.
    double n(const QString &array, int index) const { return card.number(array, index); }
    QString t(const QString &array, int index) const { return card.text(array, index); }

    ReportPage &page;
    const CardBuffer &card;
};

constexpr const char *kPrice = "#,###,###,###";

void DrawHead(const CardWriter &w, const TransactionCardOptions &o, const QString &lotNumber) {
    ReportPage &page = w.page;
    ignoringErrors(QStringLiteral("フォント"), [&] { SetDefaultFont(page); });
    w.put("Label1", [] { return QStringLiteral("取引事例カード"); });
    w.put("標準宅地番号", [&] { return lotNumber; });
    // The ring needs both the confidential case and the option; either alone draws nothing.
    if (IsConfidentialT01(w.card) && o.SSCheck2)
        ignoringErrors(QStringLiteral("秘"), [&] {
            DrawSecretRing(page, {400, 400, true, 2200, 2300, 2075, 2200, 2700, 2800});
        });
    if (o.SSCheck15) {
        w.text("T_整理番号1", kT1, 0);
        w.num("N_整理番号2", kN1, 0, "#");
    } else {
        // The caption is blanked along with both values, so no label is left standing beside empty
        // fields.
        for (const char *field : {"T_整理番号1", "N_整理番号2", "Label整理番号"})
            w.put(field, [] { return QString(); });
    }
    ignoringErrors(QStringLiteral("T_所在及び地番"), [&] {
        const QString name = QStringLiteral("T_所在及び地番");
        const QString text = CodePrintText(o.SSCheck1 ? 1 : 0, w.n(kN1, 2), w.n(kN1, 3), w.t(kT1, 6));
        ReportObject *field = page.object(name);
        // Written out instead of going through put because the field object itself is changed too.
        // From 61 bytes on its full-width glyphs get width 250 and its half-width ones 125, half
        // of that; a missing object skips only these settings.
        if (AnsiByteLen(text) > 60) {
            QString face;
            SetPrintFont(page, 250, 300, face);
            if (field) {
                field->font.zenWidth = 250;
                field->font.hanWidth = 125;
                field->font.zenHeight = field->font.hanHeight = 300;
            }
        }
        SetObjText(page, name, text);
        if (field)
            field->defaultPitch = false; // squeezed to fit, whatever the length
    });
}

void DrawFields(const CardWriter &w) {
    w.text("T_土地の種別", kT1, 11);
    w.put("T_類型", [&] { return OtherOrText(w.t(kT1, 12), w.t(kT1, 13)); });
    w.num("N_取引価格総額", kN1, 17, kPrice);
    w.num("N_取引価格土地総額", kN1, 11, kPrice);
    w.num("N_取引価格土地単価1", kN1, 12, kPrice);
    // Trailing blanks are cut first, since the comparison with the two built-on types is exact.
    // For those types a building price of 0 is written as "0"; for other types the 0 goes through
    // the price format.
    const QString type = RTrimBlanks(w.t(kT1, 12));
    const bool builtOn = type == QStringLiteral("建付地") || type == QStringLiteral("貸家建付地");
    for (const auto &[field, index] : {std::pair{"N_取引価格建物総額", 14}, std::pair{"N_取引価格建物単価1", 15}})
        w.put(field, [&, index = index] {
            const double v = w.n(kN1, index);
            return builtOn && v == 0 ? QStringLiteral("0") : FormatPrintNum(v, QString::fromLatin1(kPrice));
        });
    w.num("N_取引価格その他", kN1, 16, kPrice);
    // The adjusted unit price is written only where it differs from the plain one: 150000 in both
    // numbers leaves the field untouched.
    if (w.n(kN1, 13) != w.n(kN1, 12))
        w.num("N_更地価格等補正", kN1, 13, kPrice);
    w.put("T_建築時期", [&] {
        QString text = w.t(kT1, 16);
        // Year and month are tested separately, so year 0 with month 5 adds only "5月" to the
        // leading text.
        if (const double year = w.n(kN1, 18); year != 0)
            text += EraYearText(qint32(year), QStringLiteral("#")) + QStringLiteral("年");
        if (const double month = w.n(kN1, 19); month != 0)
            text += QString::number(month) + QStringLiteral("月");
        return text;
    });
    w.num("N_建築面積", kN1, 20, "#,##0.00");
    w.put("T_構造", [&] { return OtherOrText(w.t(kT1, 17), w.t(kT1, 18)); });
    w.num("N_階数_地上", kN1, 22, "#");
    w.num("N_階数_地下", kN1, 23, "#");
    w.num("N_延床面積", kN1, 21, "#,##0.00");
    w.text("T_用途", kT1, 19);
    w.text("T_契約日_年号", kT1, 41);
    // The contract date is stored month, year, day (37, 38, 39), unlike the registration date
    // below, which runs year, month, day (24, 25, 26).
    w.put("N_契約日_年", [&] { return EraYearText(qint32(w.n(kN1, 38)), QStringLiteral("#")); });
    w.num("N_契約日_月", kN1, 37, "#");
    w.num("N_契約日_日", kN1, 39, "#");
    w.text("T_登記原因日_年号", kT1, 20);
    w.put("N_登記原因日_年", [&] { return EraYearText(qint32(w.n(kN1, 24)), QStringLiteral("#")); });
    w.num("N_登記原因日_月", kN1, 25, "#");
    w.num("N_登記原因日_日", kN1, 26, "#");
    w.text("T_取引事情_事情の有無", kT1, 22);
    w.put("T_取引事情_限定価格", [&] { return PriceKindText(w.t(kT1, 23), w.t(kT1, 24), w.t(kT1, 25)); });
    w.put("N_補正率", [&] { return SignedRateText(w.card.value({kN1, 27}), 1); });
    w.text("T_取引当事者_売主", kT1, 32);
    w.text("T_取引当事者_買主", kT1, 31);
    w.text("T_地域の特性", kT2, 0);
    w.put("T_前面道路_方位",
          [&] { return w.n(QStringLiteral("SSCheck_T01_2"), 0) != 0 ? QStringLiteral("接面道路なし") : w.t(kT2, 1); });
    w.num("N_幅員", kN2, 0, "0.0");
    w.put("T_前面道路_駅前広場", [&] { return OtherOrText(w.t(kT2, 2), QString()); });
    w.text("T_歩道の有無", kT2, 3);
    w.text("T_舗装の状態", kT2, 4);
    w.text("T_前面道路_種類", kT2, 5);
    w.text("T_前面道路_名称", kT2, 6, 280, 22);
    w.text("T_系統連続性", kT2, 7);
    if (const double d = w.n(kN2, 1); d != 0)
        w.put("N_特定道路までの距離", [&] { return FormatPrintNum(d, QStringLiteral("0.0")) + QStringLiteral(" m"); });
    w.text("T_最寄駅", kT2, 8, 290, 18);
    w.text("T_最寄駅_駅名", kT2, 9, 290, 18);
    // A distance of 0 is written as "0" once a station name is present; with neither name nor
    // distance the field is not touched. The bus stop distances use "#,###", which shows nothing
    // for 0.
    for (const auto &[field, index] : {std::pair{"N_最寄駅_道路距離", 2}, std::pair{"N_最寄駅_直線距離", 3}})
        if (!w.t(kT2, 9).isEmpty() || w.n(kN2, index) != 0)
            w.put(field, [&, index = index] { return VbFormat(w.n(kN2, index), QStringLiteral("#,##0")); });
    w.text("T_最寄バス停", kT2, 12, 290, 18);
    w.put("N_最寄バス停_道路距離", [&] { return VbFormat(w.n(kN2, 4), QStringLiteral("#,###")); });
    w.put("N_最寄バス停_直線距離", [&] { return VbFormat(w.n(kN2, 5), QStringLiteral("#,###")); });
    const char *const environment[] = {"T_日照通風等", "T_地質地盤", "T_隣接不動産等周囲の状態", "T_水道",
                                       "T_ガス",       "T_下水道",   "T_危険・嫌悪施設の状態"};
    // Position in the list decides the index: the first name takes text 17, the seventh text 23,
    // so reordering the names would swap their values.
    for (int k = 0; k < 7; ++k)
        w.text(environment[k], kT2, 17 + k);
    w.put("N_危険･嫌悪施設道路距離", [&] { return DistanceText_Case(w.card.value({kN2, 9})); });
    // The first option wins and selects area number 0, the second selects number 1. With neither
    // set the field is not written.
    if (w.n(QStringLiteral("SSOption_T01_1"), 0) != 0)
        w.num("N_地積", kN3, 0, "#,##0.00");
    else if (w.n(QStringLiteral("SSOption_T01_1"), 1) != 0)
        w.num("N_地積", kN3, 1, "#,##0.00");
    w.num("N_私道", kN3, 2, "#,##0.00");
    w.num("N_間口", kN3, 3, "0.0");
    w.num("N_奥行", kN3, 4, "0.0");
    w.put("T_高低差", [&] { return SlopeText(w.t(kT3, 0), w.n(kN3, 5), w.n(kN3, 6), 0); });
    w.text("T_形状", kT3, 3);
    w.text("T_セットバックの有無", kT3, 11);
    w.num("N_セットバック", kN3, 11, "#,##0.00");
    w.text("T_接面状況", kT3, 4);
    for (int k = 0; k < 3; ++k) {
        const QByteArray no = QByteArray::number(k + 1);
        // The joined name is a temporary that lives until the call ends, so its constData()
        // pointer must not be kept beyond it. For k = 2 the fields numbered 3 take text 9 and
        // number 10.
        w.text(("T_接面状況_方位" + no).constData(), kT3, 5 + 2 * k);
        w.num(("N_接面状況_距離" + no).constData(), kN3, 8 + k, "0.0");
    }
    w.text("T_区域区分", kT3, 13);
    w.text("T_主たる用途区分", kT3, 14);
    // Each round uses three texts and two numbers. For k = 2 these are texts 21 to 23 and numbers
    // 16 and 17, ending just before text 24 and number 18 used below.
    for (int k = 0; k < 3; ++k) {
        const QByteArray no = QByteArray::number(k + 1);
        w.put(("T_その他の地域・地区等_地域" + no).constData(),
              [&] { return OtherOrText(w.t(kT3, 15 + 3 * k), w.t(kT3, 16 + 3 * k)); });
        if (const double kind = w.n(kN3, 12 + 2 * k); kind != 0)
            w.put(("N_その他の地域・地区等_種" + no).constData(),
                  [&] { return FormatPrintNum(kind, QStringLiteral("#")) + QStringLiteral(" 種"); });
        if (const QString height = DropNoneText(w.t(kT3, 17 + 3 * k)); !height.isEmpty())
            w.put(("T_その他の地域・地区等_高低" + no).constData(), [&] { return height; });
        w.put(("N_その他の地域・地区等_高低差" + no).constData(), [&] {
            return AppendUnitText(w.card.value({kN3, 13 + 2 * k}), QStringLiteral(" m"));
        });
    }
    w.num("N_指定建ぺい率", kN3, 18, "#");
    w.num("N_容積率_指定", kN3, 20, "#");
    w.num("N_容積率_基準", kN3, 21, "#");
    w.num("N_容積率_特例", kN3, 26, "#");
    w.text("T_防火地域", kT3, 24);
    w.text("T_その他特記事項", kT1, 15);
}

} // namespace

void PRN_01_6(const T01CardCall &call) {
    StepScope scope(QStringLiteral("PRN_01_6"));
    // Both pointers are checked before a page is opened, so this return leaves nothing to close.
    if (!call.card || !call.options)
        return;
    DrawerPage p = OpenT01DrawerPage(call, kT01SupplementForm, 0, 0);
    if (!p.page)
        return;
    ReportPage *page = p.page;
    const CardWriter w(*page, *call.card);
    DrawHead(w, *call.options, call.text);
    DrawFields(w);
    ignoringErrors(QStringLiteral("レイヤ1"), [&] { ShiftLayerPos(*page, kFirstLayer, 0, -100, 0); });
    CloseDrawerPage(p, call.mode);
}

} // namespace doza
