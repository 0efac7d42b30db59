#include "reports/cards/t01/T01CardH30.h"

#include <memory>
#include <span>

#include "cases/CardBuffer.h"
#include "common/EraDate.h"
#include "common/IgnoringErrors.h"
#include "common/PrintFormat.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "reports/PrintTexts.h"
#include "reports/cards/CardPageTools.h"
#include "reports/cards/t01/T01CardOptions.h"
#include "reports/cards/t01/T01Drawers.h"
#include "reports/cards/t01/T01MapPage.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/ReportForm.h"

namespace doza {

namespace {

const QString kT1 = QStringLiteral("ImT_T01_1"), kN1 = QStringLiteral("ImN_T01_1");
const QString kT2 = QStringLiteral("ImT_T01_2"), kN2 = QStringLiteral("ImN_T01_2");
const QString kT3 = QStringLiteral("ImT_T01_3"), kN3 = QStringLiteral("ImN_T01_3");
constexpr const char *kYen = "#,###,###,###";

// The items printed as the card holds them or by one number format.
constexpr CardField kFields[] = {
    {"土地の種別", "ImT_T01_1", 11, CardRule::Text},
    {"現況地目", "ImT_T01_1", 14, CardRule::Text},
    {"総額", "ImN_T01_1", 17, CardRule::Format, kYen},
    {"土地価格", "ImN_T01_1", 11, CardRule::Format, kYen},
    {"土地単価", "ImN_T01_1", 12, CardRule::Format, kYen},
    {"その他価格", "ImN_T01_1", 16, CardRule::Format, kYen},
    {"地代価格", "ImN_T01_1", 40, CardRule::Format, kYen},
    {"相続税路線価", "ImN_T01_1", 42, CardRule::Format, kYen},
    {"建築面積", "ImN_T01_1", 20, CardRule::Format, "#,##0.00"},
    {"地上", "ImN_T01_1", 22, CardRule::Format, "#"},
    {"地下", "ImN_T01_1", 23, CardRule::Format, "#"},
    {"延床面積", "ImN_T01_1", 21, CardRule::Format, "#,##0.00"},
    {"用途", "ImT_T01_1", 19, CardRule::Text},
    {"事情の有無", "ImT_T01_1", 22, CardRule::Text},
    {"契約当事者", "ImT_T01_1", 26, CardRule::Text},
    {"自己取扱", "ImT_T01_1", 27, CardRule::Text},
    {"事例収集源その他", "ImT_T01_1", 28, CardRule::Text},
    {"買主", "ImT_T01_1", 31, CardRule::Text},
    {"売主", "ImT_T01_1", 32, CardRule::Text},
    {"地域の特性", "ImT_T01_2", 0, CardRule::Text},
    {"前面道路幅員", "ImN_T01_2", 0, CardRule::Format, "0.0"},
    {"駅前区分", "ImT_T01_2", 2, CardRule::Text},
    {"前面道路歩道の状態", "ImT_T01_2", 3, CardRule::Text},
    {"前面道路舗装の状態", "ImT_T01_2", 4, CardRule::Text},
    {"前面道路種類", "ImT_T01_2", 5, CardRule::Text},
    {"前面道路道路名", "ImT_T01_2", 6, CardRule::Text},
    {"前面道路系統連続性", "ImT_T01_2", 7, CardRule::Text},
    {"前面道路特定道路距離", "ImN_T01_2", 1, CardRule::Format, "0.0"},
    {"最寄駅路線名", "ImT_T01_2", 8, CardRule::Text},
    {"最寄駅駅名", "ImT_T01_2", 9, CardRule::Text},
    {"最寄駅方位", "ImT_T01_2", 10, CardRule::Text},
    {"最寄駅近接区分", "ImT_T01_2", 11, CardRule::Text},
    {"最寄駅道路距離", "ImN_T01_2", 2, CardRule::Distance},
    {"最寄駅直線距離", "ImN_T01_2", 3, CardRule::Distance},
    {"最寄バス停停留所名", "ImT_T01_2", 12, CardRule::Text},
    {"最寄バス停方位", "ImT_T01_2", 13, CardRule::Text},
    {"最寄バス停道路距離", "ImN_T01_2", 4, CardRule::Distance},
    {"最寄バス停直線距離", "ImN_T01_2", 5, CardRule::Distance},
    {"公共施設名", "ImT_T01_2", 14, CardRule::Text},
    {"公共施設名道路距離", "ImN_T01_2", 6, CardRule::Distance},
    {"商業施設名", "ImT_T01_2", 15, CardRule::Text},
    {"商業施設名道路距離", "ImN_T01_2", 7, CardRule::Distance},
    {"その他施設名", "ImT_T01_2", 16, CardRule::Text},
    {"その他施設名道路距離", "ImN_T01_2", 8, CardRule::Distance},
    {"日照・通風等", "ImT_T01_2", 17, CardRule::Text},
    {"地質・地盤・地勢等", "ImT_T01_2", 18, CardRule::Text},
    {"隣接不動産等周囲の状態", "ImT_T01_2", 19, CardRule::Text},
    {"水道", "ImT_T01_2", 20, CardRule::Text},
    {"公共下水道", "ImT_T01_2", 22, CardRule::Text},
    {"ガス", "ImT_T01_2", 21, CardRule::Text},
    {"危険・嫌悪施設名", "ImT_T01_2", 23, CardRule::Text},
    {"危険・嫌悪施設名道路距離", "ImN_T01_2", 9, CardRule::Distance},
    {"公簿", "ImN_T01_3", 0, CardRule::Format, "#,##0.00"},
    {"実測", "ImN_T01_3", 1, CardRule::Format, "#,##0.00"},
    {"うち私道", "ImN_T01_3", 2, CardRule::Format, "#,##0.00"},
    {"間口", "ImN_T01_3", 3, CardRule::Format, "0.0"},
    {"奥行", "ImN_T01_3", 4, CardRule::Format, "0.0"},
    {"傾斜度", "ImT_T01_3", 1, CardRule::Text},
    {"傾斜度方位", "ImT_T01_3", 2, CardRule::Text},
    {"傾斜度角度", "ImN_T01_3", 7, CardRule::Format, "#"},
    {"形状", "ImT_T01_3", 3, CardRule::Text},
    {"接面状況", "ImT_T01_3", 4, CardRule::Text},
    {"接面状況方位１", "ImT_T01_3", 5, CardRule::Text},
    {"接面状況距離１", "ImN_T01_3", 8, CardRule::Format, "0.0"},
    {"接面状況方位２", "ImT_T01_3", 7, CardRule::Text},
    {"接面状況距離２", "ImN_T01_3", 9, CardRule::Format, "0.0"},
    {"接面状況方位３", "ImT_T01_3", 9, CardRule::Text},
    {"接面状況距離３", "ImN_T01_3", 10, CardRule::Format, "0.0"},
    {"セットバックの有無", "ImT_T01_3", 11, CardRule::Text},
    {"セットバックの有無面積", "ImN_T01_3", 11, CardRule::Format, "#,##0.00"},
    {"画地条件その他", "ImT_T01_3", 12, CardRule::Text},
    {"区域区分", "ImT_T01_3", 13, CardRule::Text},
    {"主たる用途地域", "ImT_T01_3", 14, CardRule::Text},
    {"指定建蔽率", "ImN_T01_3", 18, CardRule::Format, "#"},
    {"基準建蔽率", "ImN_T01_3", 19, CardRule::Format, "#"},
    {"指定容積率", "ImN_T01_3", 20, CardRule::Format, "#"},
    {"基準容積率", "ImN_T01_3", 21, CardRule::Format, "#"},
    {"防火地域", "ImT_T01_3", 24, CardRule::Text},
    {"取引価格その他特記事項", "ImT_T01_1", 15, CardRule::Text},
};

QString Plain(double v) {
    return QString::number(v, 'g', 15);
}

// Era, then each part with its unit only when its number is set.
QString DatePartsText(const QString &era, double y, double m, double d) {
    QString s = era;
    if (y != 0)
        s += EraYearText(qint32(y), QStringLiteral("#")) + QStringLiteral("年");
    if (m != 0)
        s += FormatPrintNum(m, QStringLiteral("#")) + QStringLiteral("月");
    if (d != 0)
        s += FormatPrintNum(d, QStringLiteral("#")) + QStringLiteral("日");
    return s;
}

class H30Card {
public:
    H30Card(ReportPage &page, const T01CardCall &call) : page(page), c(*call.card), o(*call.options) {}

    // One field: the text is worked out inside the step, so a failure skips only this field.
    template <class F> void put(const char *field, F &&text) {
        const QString name = QString::fromUtf8(field);
        ignoringErrors(name, [&] { SetObjText(page, name, text()); });
    }
    void header();
    void prices();
    void site();
    void remarks();
    void corrections();

private:
    QString t(const QString &a, int i) const { return c.text(a, i); }
    double n(const QString &a, int i) const { return c.number(a, i); }
    void text(int x, int y, int width, int align, const QString &s) {
        ignoringErrors(QStringLiteral("補正の内容"), [&] { DrawTextBox(page, x, y, width, 0, align, s); });
    }
    void calculationLine(const QString &pn, bool prospective);
    void priceLevelLine(const QString &pn, const QString &pt, bool prospective);
    void gridRows(const QString &grid);

    ReportPage &page;
    const CardBuffer &c;
    const TransactionCardOptions &o;
};

void H30Card::header() {
    if (!o.SSCheck7) {
        put("整理番号", [&] { return t(kT1, 0) + QStringLiteral(" － ") + Plain(n(kN1, 0)); });
        put("事例番号", [&] { return t(kT1, 2) + QStringLiteral(" － ") + Plain(n(kN1, 4)); });
    }
    ignoringErrors(QStringLiteral("事例区分_秘"), [&] {
        const QString option = QStringLiteral("SSOption_T01_1");
        if (n(option, 2) != 0) {
            SetObjText(page, QStringLiteral("N_事例区分"), QString());
            SetObjVisible(page, QStringLiteral("事例区分_秘"), false);
        } else if (n(option, 3) != 0) {
            SetObjText(page, QStringLiteral("N_事例区分"), QStringLiteral("秘"));
            SetObjVisible(page, QStringLiteral("事例区分_秘"), true);
        }
    });
    const double pref = n(kN1, 2), city = n(kN1, 3);
    put("市区町村ｺｰﾄﾞ", [&] {
        return pref + city == 0
                   ? QString()
                   : FormatPrintNum(pref, QStringLiteral("00"), 1) + FormatPrintNum(city, QStringLiteral("000"), 1);
    });
    put("調査年月日", [&] {
        return t(kT1, 5) + EraYearText(qint32(n(kN1, 5)), QStringLiteral("#")) + QStringLiteral("年") +
               FormatPrintNum(n(kN1, 6), QStringLiteral("#")) + QStringLiteral("月") +
               FormatPrintNum(n(kN1, 7), QStringLiteral("#")) + QStringLiteral("日");
    });
    put("所在及び地番", [&] {
        QString place = t(kT1, 6);
        if (!o.SSCheck22)
            place += t(kT1, 36) + t(kT1, 47);
        return CodePrintText(o.SSCheck1 ? 1 : 0, pref, city, place);
    });
    if (!o.SSCheck22) {
        put("住居表示", [&] { return CornerBracketText(t(kT1, 7)); });
        put("仮換地番号", [&] { return ParenText(t(kT1, 8)); });
    }
    if (!o.SSCheck6) {
        put("所有者（前）", [&] { return PartyNameForPrint(t(kT1, 9), t(kT1, 32), o.Option1); });
        put("所有者（後）", [&] { return PartyNameForPrint(t(kT1, 10), t(kT1, 31), o.Option1); });
    }
}

void H30Card::prices() {
    put("類型", [&] { return OtherOrText(t(kT1, 12), t(kT1, 13)); });
    put("T_配分法の適用", [&] { return OtherKindText(t(kT1, 37), t(kT1, 38)); });
    // A built-on lot prints its building price even when it is 0.
    auto building = [&](int i) {
        const QString k = RTrimBlanks(t(kT1, 12));
        const double v = n(kN1, i);
        if (v == 0 && (k == u"建付地" || k == u"貸家建付地"))
            return QStringLiteral("0");
        return FormatPrintNum(v, QString::fromLatin1(kYen));
    };
    put("建物価格", [&] { return building(14); });
    put("建物単価", [&] { return building(15); });
    put("更地価格等補正",
        [&] { return n(kN1, 13) == n(kN1, 12) ? QString() : FormatPrintNum(n(kN1, 13), QString::fromLatin1(kYen)); });
    put("T_地代区分", [&] { return Trim(t(kT1, 39)); });
    put("借地開始時期", [&] {
        const double y = n(kN1, 36);
        return t(kT1, 40) + (y != 0 ? EraYearText(qint32(y), QStringLiteral("#")) + QStringLiteral("年") : QString());
    });
    const QString roadYear = t(kT1, 42) + FormatPrintNum(n(kN1, 41), QStringLiteral("#"));
    if (!roadYear.isEmpty())
        put("相続税路線価年度", [&] { return roadYear + QStringLiteral("年度"); });
    put("建築時期", [&] {
        return t(kT1, 16) + EraYearText(qint32(n(kN1, 18)), QStringLiteral("#")) + QStringLiteral("年") +
               FormatPrintNum(n(kN1, 19), QStringLiteral("#")) + QStringLiteral("月");
    });
    put("構造", [&] { return OtherOrText(t(kT1, 17), t(kT1, 18)); });
    put("契約日", [&] { return DatePartsText(t(kT1, 41), n(kN1, 38), n(kN1, 37), n(kN1, 39)); });
    put("登記原因日", [&] { return DatePartsText(t(kT1, 20), n(kN1, 24), n(kN1, 25), n(kN1, 26)); });
    put("事情の内容", [&] { return PriceKindText(t(kT1, 23), t(kT1, 24), t(kT1, 25)); });
    put("事情補正率", [&] { return SignedRateText(n(kN1, 27), 1); });
}

void H30Card::site() {
    put("前面道路方位",
        [&] { return n(QStringLiteral("SSCheck_T01_2"), 0) != 0 ? QStringLiteral("接面道路なし") : t(kT2, 1); });
    put("高低差", [&] { return SlopeText(t(kT3, 0), n(kN3, 5), n(kN3, 6), 0); });
    const char *const paving[] = {"接面状況舗装１", "接面状況舗装２", "接面状況舗装３"};
    const char *const zone[] = {"その他地域・地区等１", "その他地域・地区等２", "その他地域・地区等３"};
    const char *const zoneKind[] = {"その他地域・地区等種類１", "その他地域・地区等種類２", "その他地域・地区等種類３"};
    const char *const zoneHeight[] = {"その他地域・地区等高低１", "その他地域・地区等高低２",
                                      "その他地域・地区等高低３"};
    const char *const zoneDistance[] = {"その他地域・地区等距離１", "その他地域・地区等距離２",
                                        "その他地域・地区等距離３"};
    for (int k = 0; k < 3; ++k) {
        put(paving[k], [&] { return DropNoneText(t(kT3, 6 + 2 * k)); });
        put(zone[k], [&] { return OtherOrText(t(kT3, 15 + 3 * k), t(kT3, 16 + 3 * k)); });
        put(zoneKind[k],
            [&] { return FormatPrintNum(n(kN3, 12 + 2 * k), QStringLiteral("#")) + QStringLiteral(" 種"); });
        put(zoneHeight[k], [&] { return DropNoneText(t(kT3, 17 + 3 * k)); });
        put(zoneDistance[k], [&] { return AppendUnitText(n(kN3, 13 + 2 * k), QStringLiteral(" m")); });
    }
}

void H30Card::remarks() {
    if (o.SSCheck3) {
        corrections();
        return;
    }
    put("その他特記事項1", [&] { return t(kT3, 26); });
    put("その他特記事項2", [&] { return t(kT3, 29); });
    put("その他特記事項3", [&] { return t(kT3, 30); });
    put("備考", [&] { return t(kT3, 25); });
}

void H30Card::calculationLine(const QString &pn, bool prospective) {
    const int y = 26300, v = 26600, w = 10000;
    text(2300, y, w, 1, QStringLiteral("　　取引価格"));
    text(1500, v, 2300, 2, VbFormat(n(pn, 1), QStringLiteral("###,###,##0")));
    text(4300, y, w, 1, QStringLiteral("　　事情補正"));
    text(4300, v, w, 1, QStringLiteral("×　100/") + VbFormat(n(pn, 2), QStringLiteral("##0.0")));
    text(6300, y, w, 1, QStringLiteral("　　時点修正(月率変動率)"));
    text(6300, v, w, 1,
         QStringLiteral("×　") + VbFormat(n(pn, 4), QStringLiteral("##0.0")) + QStringLiteral("/100 (") +
             VbFormat(n(pn, 3), QStringLiteral("#0.00")) + QStringLiteral("%)"));
    int x = 9300;
    if (!prospective) {
        text(x, y, w, 1, QStringLiteral("　　建付減価"));
        text(x, v, w, 1,
             n(QStringLiteral("SSCheck_T01_4"), 0) != 0
                 ? QStringLiteral("×　100/ －")
                 : QStringLiteral("×　100/") + VbFormat(n(pn, 5), QStringLiteral("##0.0")));
        x += 2000;
    }
    text(x, y, w, 1, QStringLiteral("　　標準化補正"));
    text(x, v, w, 1, QStringLiteral("×　100/") + VbFormat(n(pn, prospective ? 5 : 6), QStringLiteral("##0.0")));
    x += 2000;
    text(x, y, w, 1, QStringLiteral("　　推定価格(円/㎡) "));
    text(x, v, w, 1, QStringLiteral("＝　") + VbFormat(n(pn, prospective ? 6 : 7), QStringLiteral("###,###,##0")));
}

void H30Card::priceLevelLine(const QString &pn, const QString &pt, bool prospective) {
    const QString yen = QStringLiteral("###,###,##0");
    QString s;
    if (n(pn, 15) != 0 && n(pn, 14) != 0 && !t(pt, 5).isEmpty())
        s = QStringLiteral("路線価 価格年") + t(pt, 5) + VbFormat(n(pn, 14), QStringLiteral("0")) +
            QStringLiteral("年") + VbFormat(n(pn, 15), QStringLiteral("0")) + QStringLiteral("月 ");
    else
        s = QStringLiteral("相続税路線価");
    const QString level = VbFormat(n(pn, 21), yen);
    s += VbFormat(n(pn, 17), yen) + QStringLiteral("×補正率") + VbFormat(n(pn, 18), QStringLiteral("##0.00")) +
         QStringLiteral("×時点修正率(") + VbFormat(n(pn, 20), QStringLiteral("##0.0")) +
         QStringLiteral("/100)＝比準価格水準") + level + QStringLiteral("　推定価格") +
         VbFormat(n(pn, prospective ? 6 : 7), yen) + QStringLiteral("÷比準価格水準") + level +
         QStringLiteral("＝価格比") + VbFormat(n(pn, 22), QStringLiteral("##0.00"));
    text(2000, 28500, 20000, 1, s);
}

void H30Card::gridRows(const QString &grid) {
    int slot = 0, line = 1;
    for (int r = 1; r <= 12; ++r) {
        const QString condition = c.cell(grid, 1, r);
        if (condition.isEmpty())
            continue;
        if (++slot > 3) {
            slot = 1;
            ++line;
        }
        const int x = 5400 * slot, y = 27050 + 250 * line;
        text(x - 1700, y, 1500, 1, QStringLiteral("･") + condition);
        const QString other = Trim(c.cell(grid, 4, r));
        text(x - 500, y, 5000, 1,
             Trim(c.cell(grid, 3, r)) == u"その他" && !other.isEmpty() ? c.cell(grid, 4, r) : c.cell(grid, 3, r));
        text(0, y, x + 3500, 2, VbFormat(Nz_Num(c.cell(grid, 5, r)), QStringLiteral("0.0")));
    }
}

void H30Card::corrections() {
    ignoringErrors(QStringLiteral("補正の内容"), [&] {
        QString face;
        SetPrintFont(page, 250, 250, face);
    });
    const QString landKind = t(kT1, 11);
    const bool prospective = landKind == u"宅地見込地" || landKind == u"宅地見込地（森林）";
    const QString pn = prospective ? QStringLiteral("ImN_T01_5") : QStringLiteral("ImN_T01_4");
    const QString pt = prospective ? QStringLiteral("ImT_T01_5") : QStringLiteral("ImT_T01_4");
    if (!o.SSCheck14)
        calculationLine(pn, prospective);
    if (o.SSCheck21 && n(pn, 17) != 0)
        priceLevelLine(pn, pt, prospective);
    text(2000, 26950, 10000, 1, QStringLiteral("(相乗積)"));
    struct Factor {
        const char *caption;
        int index;
    };
    static constexpr Factor kLand[] = {{"◆街路  ", 8},  {"◆交通接近  ", 9}, {"◆環境  ", 10},
                                       {"◆画地  ", 11}, {"◆行政  ", 12},    {"◆その他  ", 13}};
    static constexpr Factor kProspective[] = {{"◆画地  ", 7}, {"◆行政  ", 8}, {"◆その他  ", 9}};
    int x = 3700;
    for (const Factor &f : prospective ? std::span<const Factor>(kProspective) : std::span<const Factor>(kLand)) {
        text(x, 26950, 10000, 1, QString::fromUtf8(f.caption) + VbFormat(n(pn, f.index), QStringLiteral("##0.0")));
        x += 2500;
    }
    text(2000, 27300, 10000, 1, QStringLiteral("(標準化補正)"));
    gridRows(prospective ? QStringLiteral("vaSpread_T01_5") : QStringLiteral("vaSpread_T01_4"));
}

} // namespace

void PRN_01_3(const T01CardCall &call) {
    StepScope scope(QStringLiteral("PRN_01_3"));
    if (!call.card || !call.options)
        return;
    DrawerPage p = OpenT01DrawerPage(call, kT01H30CardForm, 200, 0);
    if (!p.page)
        return;
    ReportPage *page = p.page;
    ignoringErrors(QStringLiteral("SetDefaultFont"), [&] { SetDefaultFont(*page); });
    ignoringErrors(QStringLiteral("焼区分ラベル"), [&] { SetYakiLabelMark(*page, call.options->SSOption5); });
    H30Card card(*page, call);
    card.header();
    FillCardFields(*page, *call.card, kFields);
    card.prices();
    card.site();
    card.remarks();
    CloseDrawerPage(p, call.mode);
}

} // namespace doza
