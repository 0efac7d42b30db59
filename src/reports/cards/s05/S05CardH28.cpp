#include "reports/cards/s05/S05CardH28.h"

#include "cases/CardBuffer.h"
#include "common/PrintFormat.h"
#include "platform/text/VbText.h"
#include "reports/PrintTexts.h"
#include "reports/cards/CardPageTools.h"
#include "reports/cards/s05/S05CardOptions.h"
#include "reports/output/ReportForm.h"

namespace doza {

namespace {

const QString kT1 = QStringLiteral("ImT_S05_1"), kN1 = QStringLiteral("ImN_S05_1");
const QString kT2 = QStringLiteral("ImT_S05_2"), kN2 = QStringLiteral("ImN_S05_2");

constexpr CardField kFields[] = {
    {"T_調査年月日_平成", "ImT_S05_1", 5, CardRule::Text},
    {"N_調査年月日_年", "ImN_S05_1", 5, CardRule::Format, "#"},
    {"N_調査年月日_月", "ImN_S05_1", 6, CardRule::Format, "#"},
    {"N_調査年月日_日", "ImN_S05_1", 7, CardRule::Format, "#"},
    {"T_住居表示", "ImT_S05_1", 9, CardRule::Text},
    {"T_ビル・アパート名", "ImT_S05_1", 10, CardRule::Text},
    {"T_土地の種別", "ImT_S05_1", 12, CardRule::Text},
    {"N_月額支払賃料", "ImN_S05_1", 17, CardRule::Format, "#,###"},
    {"N_月額支払賃料_単価", "ImN_S05_1", 18, CardRule::Format, "#,###"},
    {"N_保証金等", "ImN_S05_1", 21, CardRule::Format, "#,###"},
    {"N_保証金等_単価", "ImN_S05_1", 22, CardRule::Format, "#,###"},
    {"N_月額実質賃料", "ImN_S05_1", 19, CardRule::Format, "#,###"},
    {"N_月額実質賃料_単価", "ImN_S05_1", 20, CardRule::Format, "#,###"},
    {"N_権利金等", "ImN_S05_1", 23, CardRule::Format, "#,###"},
    {"N_権利金等_単価", "ImN_S05_1", 24, CardRule::Format, "#,###"},
    {"N_共益費", "ImN_S05_1", 29, CardRule::Format, "#,###"},
    {"N_共益費_単価", "ImN_S05_1", 28, CardRule::Format, "#,###"},
    {"N_月額駐車場料金", "ImN_S05_1", 30, CardRule::Format, "#,###"},
    {"T_賃貸時点_平成", "ImT_S05_1", 17, CardRule::Text},
    {"N_賃貸時点_年", "ImN_S05_1", 11, CardRule::Format, "#"},
    {"N_賃貸時点_月", "ImN_S05_1", 12, CardRule::Format, "#"},
    {"N_賃貸時点_日", "ImN_S05_1", 13, CardRule::Format, "#"},
    {"N_契約期間", "ImN_S05_1", 14, CardRule::Format, "#"},
    {"N_償却期間", "ImN_S05_1", 16, CardRule::Format, "#"},
    {"T_用途", "ImT_S05_1", 18, CardRule::Text},
    {"T_用途_その他", "ImT_S05_1", 19, CardRule::Text},
    {"T_階層1", "ImT_S05_1", 13, CardRule::Text},
    {"N_階層_1", "ImN_S05_1", 8, CardRule::Format, "#"},
    {"T_階層2", "ImT_S05_1", 14, CardRule::Text},
    {"N_階層_2", "ImN_S05_1", 9, CardRule::Format, "#"},
    {"N_契約面積", "ImN_S05_1", 10, CardRule::Format, "#,##0.00"},
    {"T_方位", "ImT_S05_1", 15, CardRule::Text},
    {"T_間取り", "ImT_S05_1", 16, CardRule::Text},
    {"T_賃貸形式", "ImT_S05_1", 20, CardRule::Text},
    {"T_賃貸形式_その他", "ImT_S05_1", 21, CardRule::Text},
    {"T_内装", "ImT_S05_1", 22, CardRule::Text},
    {"T_内装_その他", "ImT_S05_1", 23, CardRule::Text},
    {"ＯＡフロアー", "ImT_S05_1", 34, CardRule::Text},
    {"オートロック", "ImT_S05_1", 35, CardRule::Text},
    {"ＥＶ", "ImT_S05_1", 36, CardRule::Text},
    {"T_事情", "ImT_S05_1", 28, CardRule::Text},
    {"T_事情の内容", "ImT_S05_1", 29, CardRule::Text},
    {"T_全体建物_用途", "ImT_S05_2", 0, CardRule::Text},
    {"T_品等", "ImT_S05_2", 1, CardRule::Text},
    {"T_構造", "ImT_S05_2", 2, CardRule::Text},
    {"N_階層_3", "ImN_S05_2", 0, CardRule::Format, "#"},
    {"N_階層_4", "ImN_S05_2", 1, CardRule::Format, "#"},
    {"N_述床面積", "ImN_S05_2", 2, CardRule::Format, "#,##0.00"},
    {"T_建築時期_年号", "ImT_S05_2", 4, CardRule::Text},
    {"T_最寄り駅", "ImT_S05_2", 8, CardRule::Text},
    {"T_最寄り駅_駅名", "ImT_S05_2", 9, CardRule::Text},
    {"T_最寄り駅_方位", "ImT_S05_2", 10, CardRule::Text},
    {"N_最寄駅_道路距離", "ImN_S05_2", 9, CardRule::Distance},
    {"T_最寄りバス停", "ImT_S05_2", 11, CardRule::Text},
    {"T_最寄りバス停_方位", "ImT_S05_2", 12, CardRule::Text},
    {"N_最寄バス停_道路距離", "ImN_S05_2", 10, CardRule::Distance},
    {"自然環境", "ImT_S05_2", 13, CardRule::Text},
    {"周辺利用状況", "ImT_S05_2", 14, CardRule::Text},
    {"T_区域区分", "ImT_S05_2", 15, CardRule::Text},
    {"T_用途地域", "ImT_S05_2", 16, CardRule::Text},
    {"N_建蔽率_指定", "ImN_S05_2", 11, CardRule::Format, "#,###"},
    {"N_容積率_指定", "ImN_S05_2", 13, CardRule::Format, "#,###"},
    {"その他特記", "ImT_S05_2", 19, CardRule::Text},
};

} // namespace

S05CardPage OpenS05CardPage(const S05DrawCall &call, const char *form, int offsetX, int offsetY) {
    S05CardPage p;
    p.page = call.crfrm;
    if (p.page)
        return p;
    CardPageArgs args;
    args.form = QString::fromLatin1(form);
    args.mode = call.mode;
    args.offsetX = offsetX;
    args.offsetY = offsetY;
    args.duplex = call.duplex;
    args.printerKey = call.printerKey;
    args.pdfQuality = call.pdfQuality;
    p.own = OpenCardPage(args);
    p.page = p.own.get();
    return p;
}

void CloseS05CardPage(S05CardPage &p, const S05DrawCall &call) {
    if (p.own)
        CloseCardPage(p.own, call.mode);
    p.page = nullptr;
}

void BeginRentalCard(ReportPage &page, const S05DrawCall &call) {
    ignoringErrors(QStringLiteral("SetDefaultFont"), [&] { SetDefaultFont(page); });
    ignoringErrors(QStringLiteral("焼区分ラベル"), [&] { SetYakiLabelMark(page, call.options->SSOption5); });
}

void SetRentalCaseClassMark(ReportPage &page, const CardBuffer &card) {
    ignoringErrors(QStringLiteral("事例区分_秘"), [&] {
        const QString option = QStringLiteral("SSOption_S05_1"), field = QStringLiteral("N_事例区分1");
        const QString mark = QStringLiteral("事例区分_秘");
        if (card.number(option, 2) != 0) {
            SetObjText(page, field, QString());
            SetObjVisible(page, mark, false);
        } else if (card.number(option, 3) != 0) {
            SetObjText(page, field, QStringLiteral("Ｑ"));
            SetObjVisible(page, mark, false);
        } else if (card.number(option, 4) != 0) {
            SetObjText(page, field, QStringLiteral("秘"));
            SetObjVisible(page, mark, true);
        }
    });
}

QString CityCodeText(double prefecture, double city) {
    if (prefecture + city == 0)
        return QString();
    return FormatPrintNum(prefecture, QStringLiteral("00"), 1) + FormatPrintNum(city, QStringLiteral("000"), 1);
}

void S05_PRN_01_1(const S05DrawCall &call) {
    StepScope scope(QStringLiteral("PRN_01_1"));
    if (!call.card || !call.options)
        return;
    S05CardPage p = OpenS05CardPage(call, kS05H28CardForm, 500, 500);
    if (!p.page)
        return;
    ReportPage &page = *p.page;
    const CardBuffer &c = *call.card;
    const S05CardOptions &o = *call.options;
    auto t = [&](const QString &a, int i) { return c.text(a, i); };
    auto n = [&](const QString &a, int i) { return c.number(a, i); };
    BeginRentalCard(page, call);
    SetRentalCaseClassMark(page, c);
    if (o.SSCheck8) {
        PutCardText(page, "T_事例番号1", [&] { return t(kT1, 2); });
        PutCardText(page, "N_事例番号1", [&] { return FormatPrintNum(n(kN1, 4), QStringLiteral("#")); });
    }
    ignoringErrors(QStringLiteral("Line斜線事例番号"), [&] {
        SetObjVisible(page, QStringLiteral("Line斜線事例番号"), !o.SSCheck8);
        SetObjVisible(page, QStringLiteral("Labelハイフン事例番号"), o.SSCheck8);
    });
    if (!o.SSCheck14) {
        PutCardText(page, "T_整理番号1", [&] { return t(kT1, 0); });
        PutCardText(page, "N_整理番号1", [&] { return FormatPrintNum(n(kN1, 0), QStringLiteral("#")); });
    }
    const double pref = n(kN1, 2), city = n(kN1, 3);
    if (pref + city != 0)
        PutCardText(page, "N_市区町村コード1", [&] { return CityCodeText(pref, city); });
    if (!o.SSCheck18)
        PutCardText(page, "T_作成者1", [&] { return t(kT1, 3); });
    PutCardText(page, "T_所在及び地番1",
                [&] { return RTrimBlanks(CodePrintText(o.SSCheck1 ? 1 : 0, pref, city, t(kT1, 8))); });
    FillCardFields(page, c, kFields);
    PutCardText(page, "T_共益費との関係", [&] { return Trim(t(kT1, 30)); });
    PutCardText(page, "T_駐車場料金との関係", [&] { return Trim(t(kT1, 31)); });
    PutCardText(page, "T_賃貸水準", [&] { return Trim(t(kT1, 32)); });
    PutCardText(page, "T_契約形態", [&] { return Trim(t(kT1, 33)); });
    if (n(kN1, 15) != 0)
        PutCardText(page, "N_運用利回り", [&] { return FormatPrintNum(n(kN1, 15), QStringLiteral("#0.00")); });
    if (!Trim(t(kT1, 27)).isEmpty())
        PutCardText(page, "T_設備等_その他", [&] { return t(kT1, 27); });
    PutCardText(page, "N_補正率", [&] { return SignedRateText(n(kN1, 25), 0); });
    const QString otherStructure = RTrimBlanks(t(kT2, 3));
    if (!otherStructure.isEmpty())
        PutCardText(page, "T_構造_その他",
                    [&] { return QStringLiteral("（") + otherStructure + QStringLiteral("）"); });
    const QString year = FormatPrintNum(n(kN2, 3), QStringLiteral("#"));
    if (!year.isEmpty())
        PutCardText(page, "N_建築時期_年", [&] { return year + QStringLiteral("　年"); });
    const QString month = FormatPrintNum(n(kN2, 4), QStringLiteral("#"));
    if (!month.isEmpty())
        PutCardText(page, "N_建築時期_月", [&] { return month + QStringLiteral("　月"); });
    CloseS05CardPage(p, call);
}

} // namespace doza
