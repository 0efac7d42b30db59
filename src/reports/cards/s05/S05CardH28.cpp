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

// The H28 card's fields in the order of the form: the groups it shares with the ○ card and the texts the ○ card
// rings instead.
constexpr CardField kLandClass[] = {{"T_土地の種別", "ImT_S05_1", 12, CardRule::Text}};
constexpr CardField kUseAndFloors[] = {
    {"N_償却期間", "ImN_S05_1", 16, CardRule::Format, "#"}, {"T_用途", "ImT_S05_1", 18, CardRule::Text},
    {"T_用途_その他", "ImT_S05_1", 19, CardRule::Text},     {"T_階層1", "ImT_S05_1", 13, CardRule::Text},
    {"T_階層2", "ImT_S05_1", 14, CardRule::Text},
};
constexpr CardField kRoomAndBuilding[] = {
    {"T_賃貸形式", "ImT_S05_1", 20, CardRule::Text},   {"T_賃貸形式_その他", "ImT_S05_1", 21, CardRule::Text},
    {"T_内装", "ImT_S05_1", 22, CardRule::Text},       {"T_内装_その他", "ImT_S05_1", 23, CardRule::Text},
    {"ＯＡフロアー", "ImT_S05_1", 34, CardRule::Text}, {"オートロック", "ImT_S05_1", 35, CardRule::Text},
    {"ＥＶ", "ImT_S05_1", 36, CardRule::Text},         {"T_事情", "ImT_S05_1", 28, CardRule::Text},
    {"T_事情の内容", "ImT_S05_1", 29, CardRule::Text}, {"T_全体建物_用途", "ImT_S05_2", 0, CardRule::Text},
    {"T_品等", "ImT_S05_2", 1, CardRule::Text},        {"T_構造", "ImT_S05_2", 2, CardRule::Text},
};
constexpr CardField kZoning[] = {
    {"T_区域区分", "ImT_S05_2", 15, CardRule::Text},
    {"T_用途地域", "ImT_S05_2", 16, CardRule::Text},
};
const std::span<const CardField> kFields[] = {
    s05::kSurveyFields, s05::kAddressFields,  kLandClass,         s05::kRentFields,
    s05::kChargeFields, s05::kLettingFields,  kUseAndFloors,      s05::kFloorAreaFields,
    kRoomAndBuilding,   s05::kBuildingFields, s05::kAccessFields, kZoning,
    s05::kRatioFields,
};

} // namespace

S05CardPage OpenS05CardPage(const S05DrawCall &call, const char *form, int offsetX, int offsetY) {
    CardPageArgs args;
    args.form = QString::fromLatin1(form);
    args.mode = call.mode;
    args.offsetX = offsetX;
    args.offsetY = offsetY;
    args.duplex = call.duplex;
    args.printerKey = call.printerKey;
    args.pdfQuality = call.pdfQuality;
    return OpenDrawerPage(call.crfrm, args);
}

void CloseS05CardPage(S05CardPage &p, const S05DrawCall &call) {
    CloseDrawerPage(p, call.mode);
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

namespace {

void FillH28Card(ReportPage &page, const CardBuffer &c, const S05CardOptions &o) {
    auto t = [&](const QString &a, int i) { return c.text(a, i); };
    auto n = [&](const QString &a, int i) { return c.number(a, i); };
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
    for (std::span<const CardField> fields : kFields)
        FillCardFields(page, c, fields);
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
}

} // namespace

void DrawRentalCard(const S05DrawCall &call, const char *scope, const char *form, int offsetX, int offsetY,
                    const std::function<void(ReportPage &, const CardBuffer &, const S05CardOptions &)> &fill) {
    StepScope steps(QString::fromLatin1(scope));
    if (!call.card || !call.options)
        return;
    S05CardPage p = OpenS05CardPage(call, form, offsetX, offsetY);
    if (!p.page)
        return;
    BeginRentalCard(*p.page, call);
    SetRentalCaseClassMark(*p.page, *call.card);
    fill(*p.page, *call.card, *call.options);
    CloseS05CardPage(p, call);
}

void S05_PRN_01_1(const S05DrawCall &call) {
    DrawRentalCard(call, "PRN_01_1", kS05H28CardForm, 500, 500, FillH28Card);
}

} // namespace doza
