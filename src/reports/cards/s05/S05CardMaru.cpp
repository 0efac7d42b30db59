// The H28 rental card with ○ marks: the printed choice words of the form carry one circle each, named item +
// "_" + word; the page starts with all of them hidden and shows the case's choices.
#include <QCoreApplication>
#include <functional>
#include <iterator>
#include <span>

#include "cases/CardBuffer.h"
#include "common/IgnoringErrors.h"
#include "common/PrintFormat.h"
#include "platform/text/VbText.h"
#include "reports/PrintTexts.h"
#include "reports/cards/CardMarkCircles.h"
#include "reports/cards/CardPageTools.h"
#include "reports/cards/s05/S05CardH28.h"
#include "reports/cards/s05/S05CardPrinter.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/ReportForm.h"

namespace doza {

namespace {

const QString kT1 = QStringLiteral("ImT_S05_1");
const QString kN1 = QStringLiteral("ImN_S05_1");
const QString kT2 = QStringLiteral("ImT_S05_2");
const QString kN2 = QStringLiteral("ImN_S05_2");

constexpr auto kCircles = JoinMarkNames({"土地の種別_高級",
                                         "土地の種別_共同",
                                         "土地の種別_戸建",
                                         "土地の種別_混在",
                                         "土地の種別_農家",
                                         "土地の種別_別荘その他",
                                         "土地の種別_高度",
                                         "土地の種別_オフィス街",
                                         "土地の種別_準高度",
                                         "土地の種別_普通",
                                         "土地の種別_近隣",
                                         "土地の種別_路線",
                                         "土地の種別_工場",
                                         "土地の種別_家内",
                                         "土地の種別_流通業務",
                                         "土地の種別_その他",
                                         "土地の種別TXT_M",
                                         "賃料水準_標準",
                                         "賃料水準_高い",
                                         "賃料水準_安い",
                                         "契約形態_普通借家",
                                         "契約形態_定期借家",
                                         "用途_居宅",
                                         "用途_事務所",
                                         "用途_店舗",
                                         "用途_倉庫",
                                         "用途_工場",
                                         "用途_その他",
                                         "階層_地上１",
                                         "階層_地下１",
                                         "階層_地上２",
                                         "階層_地下２",
                                         "賃貸形式_各階の部分",
                                         "賃貸形式_フロア貸し",
                                         "賃貸形式_１棟貸し",
                                         "賃貸形式_その他",
                                         "内装_標準的仕様",
                                         "内装_スケルトン",
                                         "内装_その他",
                                         "設備等_ＯＡフロアー",
                                         "設備等_オートロック",
                                         "設備等_ＥＶ",
                                         "設備等_その他",
                                         "事情の有無_無",
                                         "事情の有無_有",
                                         "品等_上位",
                                         "品等_中位",
                                         "品等_下位",
                                         "構造_ＳＲＣ",
                                         "構造_ＲＣ",
                                         "構造_Ｓ",
                                         "構造_ＬＳ",
                                         "構造_Ｗ",
                                         "構造_Ｂ",
                                         "構造_その他"},
                                        circles::kZoning, {"用途地域_田園住", "用途地域_準工"});
static_assert(std::size(kCircles) == 73);

constexpr MarkChoice kTenancy[] = {
    {"各階の部分", "賃貸形式_各階の部分"}, {"フロア貸し", "賃貸形式_フロア貸し"}, {"一棟貸し", "賃貸形式_１棟貸し"}};

// The items whose circle is named by the item and the value itself, with the values the form prints.
struct WordItem {
    const char *item;
    const char *array;
    int index;
    std::initializer_list<const char *> words;
};
const WordItem kWordItems[] = {
    {"賃料水準", "ImT_S05_1", 32, {"標準", "高い", "安い"}},
    {"契約形態", "ImT_S05_1", 33, {"普通借家", "定期借家"}},
};

void Step(const char *name, const std::function<void()> &f) {
    ignoringErrors(QString::fromUtf8(name), f);
}

QString Value(const CardBuffer &card, const QString &array, int index) {
    return Trim(card.text(array, index));
}

void ShowWord(ReportPage &page, const char *item, const QString &value, std::initializer_list<const char *> words) {
    for (const char *w : words)
        if (value == QString::fromUtf8(w)) {
            SetObjVisible(page, QString::fromUtf8(item) + u'_' + value, true);
            return;
        }
}

// The "その他" circle and its text follow whether the other-text holds anything but blanks.
void OtherText(ReportPage &page, const CardBuffer &card, const QString &array, int index, const char *circle,
               const char *field) {
    const QString text = card.text(array, index);
    if (Trim(text).isEmpty())
        return;
    if (circle)
        SetObjVisible(page, QString::fromUtf8(circle), true);
    SetObjText(page, QString::fromUtf8(field), text);
}

void FillHeader(ReportPage &page, const CardBuffer &card, const S05CardOptions &o) {
    SetRentalCaseClassMark(page, card);
    Step("整理番号", [&] {
        if (o.SSCheck14)
            return;
        SetObjText(page, QStringLiteral("T_整理番号1"), card.text(kT1, 0));
        SetObjText(page, QStringLiteral("N_整理番号1"), FormatPrintNum(card.number(kN1, 0), QStringLiteral("#")));
    });
    Step("事例番号", [&] {
        if (o.SSCheck8) {
            SetObjText(page, QStringLiteral("T_事例番号1"), card.text(kT1, 2));
            SetObjText(page, QStringLiteral("N_事例番号1"), FormatPrintNum(card.number(kN1, 4), QStringLiteral("#")));
        }
        SetObjVisible(page, QStringLiteral("Labelハイフン事例番号"), o.SSCheck8);
        SetObjVisible(page, QStringLiteral("Line斜線事例番号"), !o.SSCheck8);
    });
    // No codes at all leave the form's text.
    if (card.number(kN1, 2) + card.number(kN1, 3) != 0)
        PutCardText(page, "N_市区町村コード1", [&] { return CityCodeText(card.number(kN1, 2), card.number(kN1, 3)); });
    Step("T_作成者1", [&] {
        if (!o.SSCheck18)
            SetObjText(page, QStringLiteral("T_作成者1"), card.text(kT1, 3));
    });
    FillCardFields(page, card, s05::kSurveyFields);
    Step("T_所在及び地番1", [&] { SetObjText(page, QStringLiteral("T_所在及び地番1"), s05::LocationText(card, o)); });
    FillCardFields(page, card, s05::kAddressFields);
}

void FillLandClass(ReportPage &page, const CardBuffer &card) {
    Step("土地の種別", [&] { MarkLandClass(page, Value(card, kT1, 12)); });
}

void FillRent(ReportPage &page, const CardBuffer &card) {
    FillCardFields(page, card, s05::kRentFields);
    Step("T_共益費との関係", [&] { SetObjText(page, QStringLiteral("T_共益費との関係"), Value(card, kT1, 30)); });
    Step("T_駐車場料金との関係",
         [&] { SetObjText(page, QStringLiteral("T_駐車場料金との関係"), Value(card, kT1, 31)); });
    FillCardFields(page, card, s05::kChargeFields);
    for (const WordItem &w : kWordItems)
        Step(w.item, [&] { ShowWord(page, w.item, Value(card, QString::fromUtf8(w.array), w.index), w.words); });
}

void FillContract(ReportPage &page, const CardBuffer &card) {
    FillCardFields(page, card, s05::kLettingFields);
    Step("N_運用利回り", [&] {
        const double yield = card.number(kN1, 15);
        if (yield != 0)
            SetObjText(page, QStringLiteral("N_運用利回り"), FormatPrintNum(yield, QStringLiteral("#0.00")));
    });
    Step("N_償却期間", [&] {
        SetObjText(page, QStringLiteral("N_償却期間"), FormatPrintNum(card.number(kN1, 16), QStringLiteral("#")));
    });
    Step("用途", [&] {
        ShowWord(page, "用途", Value(card, kT1, 18), {"居宅", "事務所", "店舗", "倉庫", "工場"});
        OtherText(page, card, kT1, 19, "用途_その他", "T_用途_その他");
    });
    Step("階層", [&] {
        const QString first = Value(card, kT1, 13), last = Value(card, kT1, 14);
        if (first == u"地上" || first == u"地下")
            SetObjVisible(page, QStringLiteral("階層_") + first + QStringLiteral("１"), true);
        if (last == u"地上" || last == u"地下")
            SetObjVisible(page, QStringLiteral("階層_") + last + QStringLiteral("２"), true);
    });
    FillCardFields(page, card, s05::kFloorAreaFields);
    Step("賃貸形式", [&] {
        ShowMarkChoice(page, Value(card, kT1, 20), kTenancy);
        OtherText(page, card, kT1, 21, "賃貸形式_その他", "T_賃貸形式_その他");
    });
    Step("内装", [&] {
        ShowWord(page, "内装", Value(card, kT1, 22), {"標準的仕様", "スケルトン"});
        OtherText(page, card, kT1, 23, "内装_その他", "T_内装_その他");
    });
    Step("設備等", [&] {
        const char *const equipment[] = {"設備等_ＯＡフロアー", "設備等_オートロック", "設備等_ＥＶ"};
        for (int i = 0; i < 3; ++i)
            if (Value(card, kT1, 34 + i) == u"有")
                SetObjVisible(page, QString::fromUtf8(equipment[i]), true);
        OtherText(page, card, kT1, 27, "設備等_その他", "T_設備等_その他");
    });
    Step("事情の有無", [&] { ShowWord(page, "事情の有無", Value(card, kT1, 28), {"無", "有"}); });
    Step("T_事情の内容", [&] { SetObjText(page, QStringLiteral("T_事情の内容"), card.text(kT1, 29)); });
    Step("N_補正率", [&] { SetObjText(page, QStringLiteral("N_補正率"), SignedRateText(card.value({kN1, 25}), 0)); });
}

void FillBuilding(ReportPage &page, const CardBuffer &card) {
    Step("T_全体建物_用途", [&] { SetObjText(page, QStringLiteral("T_全体建物_用途"), card.text(kT2, 0)); });
    Step("品等", [&] { ShowWord(page, "品等", Value(card, kT2, 1), {"上位", "中位", "下位"}); });
    Step("構造", [&] {
        ShowWord(page, "構造", Value(card, kT2, 2), {"ＳＲＣ", "ＲＣ", "Ｓ", "ＬＳ", "Ｗ", "Ｂ"});
        OtherText(page, card, kT2, 3, "構造_その他", "T_構造_その他");
    });
    FillCardFields(page, card, s05::kBuildingFields);
    Step("建築時期", [&] {
        const QString year = FormatPrintNum(card.number(kN2, 3), QStringLiteral("#"));
        if (!year.isEmpty())
            SetObjText(page, QStringLiteral("N_建築時期_年"), year + QStringLiteral("　年"));
        const QString month = FormatPrintNum(card.number(kN2, 4), QStringLiteral("#"));
        if (!month.isEmpty())
            SetObjText(page, QStringLiteral("N_建築時期_月"), month + QStringLiteral("　月"));
    });
    FillCardFields(page, card, s05::kAccessFields);
    Step("区域区分", [&] { ShowMarkChoice(page, Value(card, kT2, 15), marks::kAreaDivision); });
    Step("用途地域", [&] {
        ShowWord(page, "用途地域", Value(card, kT2, 16),
                 {"１低専", "２低専", "１中専", "２中専", "１住居", "２住居", "準住居", "近商", "商業", "工専", "工業",
                  "準工", "田園住"});
    });
    FillCardFields(page, card, s05::kRatioFields);
}

} // namespace

namespace s05 {

QString LocationText(const CardBuffer &card, const S05CardOptions &o) {
    return RTrimBlanks(CodePrintText(o.SSCheck1 ? 1 : 0, card.number(kN1, 2), card.number(kN1, 3), card.text(kT1, 8)));
}

} // namespace s05

void S05_PRN_01_4_Cla(ReportPage &page) {
    HideMarkObjects(page, kCircles);
}

void S05_PRN_01_4(const S05DrawCall &call) {
    StepScope scope(QStringLiteral("PRN_01_4"));
    if (!call.card || !call.options)
        return;
    S05CardPage p = OpenS05CardPage(call, kS05MaruForm, 500, 500);
    if (!p.page)
        return;
    ReportPage &page = *p.page;
    const CardBuffer &card = *call.card;
    const S05CardOptions &o = *call.options;
    Step("PRN_01_4_Cla", [&] { S05_PRN_01_4_Cla(page); });
    BeginRentalCard(page, call);
    FillHeader(page, card, o);
    FillLandClass(page, card);
    FillRent(page, card);
    FillContract(page, card);
    FillBuilding(page, card);
    const bool own = p.own != nullptr;
    CloseS05CardPage(p, call);
    if (!own)
        QCoreApplication::processEvents();
}

} // namespace doza
