#include "reports/cards/s05/S05CardH23.h"

#include "cases/CardBuffer.h"
#include "common/EraDate.h"
#include "common/PrintFormat.h"
#include "platform/text/VbText.h"
#include "reports/PrintTexts.h"
#include "reports/cards/CardPageTools.h"
#include "reports/cards/s05/S05CardH28.h"
#include "reports/cards/s05/S05CardOptions.h"
#include "reports/output/ReportForm.h"

namespace doza {

namespace {

const QString kT1 = QStringLiteral("ImT_S05_1"), kN1 = QStringLiteral("ImN_S05_1");
const QString kT2 = QStringLiteral("ImT_S05_2"), kN2 = QStringLiteral("ImN_S05_2");
constexpr const char *kYen = "#,###,###,###";
constexpr const char *kArea = "#,###,###,##0.00";

constexpr CardField kFields[] = {
    {"住居表示", "ImT_S05_1", 9, CardRule::Text},
    {"ビル・アパート名", "ImT_S05_1", 10, CardRule::Text},
    {"土地の種別", "ImT_S05_1", 12, CardRule::Text},
    {"月額支払賃料", "ImN_S05_1", 17, CardRule::Format, kYen},
    {"月額支払賃料単価", "ImN_S05_1", 18, CardRule::Format, kYen},
    {"保証金等", "ImN_S05_1", 21, CardRule::Format, kYen},
    {"保証金等単価", "ImN_S05_1", 22, CardRule::Format, kYen},
    {"月額実質賃料", "ImN_S05_1", 19, CardRule::Format, kYen},
    {"月額実質賃料単価", "ImN_S05_1", 20, CardRule::Format, kYen},
    {"権利金等", "ImN_S05_1", 23, CardRule::Format, kYen},
    {"権利金等単価", "ImN_S05_1", 24, CardRule::Format, kYen},
    {"共益費との関係", "ImT_S05_1", 30, CardRule::Text},
    {"共益費", "ImN_S05_1", 29, CardRule::Format, kYen},
    {"共益費単価", "ImN_S05_1", 28, CardRule::Format, kYen},
    {"駐車場料金との関係", "ImT_S05_1", 31, CardRule::Text},
    {"月額駐車場料金", "ImN_S05_1", 30, CardRule::Format, kYen},
    {"賃料水準", "ImT_S05_1", 32, CardRule::Text},
    {"契約形態", "ImT_S05_1", 33, CardRule::Text},
    {"契約期間", "ImN_S05_1", 14, CardRule::Format, "#"},
    {"運用利回り", "ImN_S05_1", 15, CardRule::Format, "#,###,###,##0.00"},
    {"償却期間", "ImN_S05_1", 16, CardRule::Format, "#"},
    {"用途", "ImT_S05_1", 18, CardRule::Text},
    {"用途その他", "ImT_S05_1", 19, CardRule::Text},
    {"契約面積", "ImN_S05_1", 10, CardRule::Format, kArea},
    {"方位", "ImT_S05_1", 15, CardRule::Text},
    {"間取り", "ImT_S05_1", 16, CardRule::Text},
    {"賃貸形式", "ImT_S05_1", 20, CardRule::Text},
    {"賃貸形式その他", "ImT_S05_1", 21, CardRule::Text},
    {"内装", "ImT_S05_1", 22, CardRule::Text},
    {"内装その他", "ImT_S05_1", 23, CardRule::Text},
    {"ＯＡフロアー", "ImT_S05_1", 34, CardRule::Text},
    {"オートロック", "ImT_S05_1", 35, CardRule::Text},
    {"ＥＶ", "ImT_S05_1", 36, CardRule::Text},
    {"その他", "ImT_S05_1", 27, CardRule::Text},
    {"事情の有無", "ImT_S05_1", 28, CardRule::Text},
    {"事情の内容", "ImT_S05_1", 29, CardRule::Text},
    {"建物用途", "ImT_S05_2", 0, CardRule::Text},
    {"品等", "ImT_S05_2", 1, CardRule::Text},
    {"階層地上", "ImN_S05_2", 0, CardRule::Format, "#"},
    {"階層地下", "ImN_S05_2", 1, CardRule::Format, "#"},
    {"延床面積", "ImN_S05_2", 2, CardRule::Format, kArea},
    {"最寄り駅路線名", "ImT_S05_2", 8, CardRule::Text},
    {"最寄り駅名", "ImT_S05_2", 9, CardRule::Text},
    {"最寄り駅方位", "ImT_S05_2", 10, CardRule::Text},
    {"最寄り駅道路距離", "ImN_S05_2", 9, CardRule::Distance},
    {"最寄りバス停名", "ImT_S05_2", 11, CardRule::Text},
    {"最寄りバス停方位", "ImT_S05_2", 12, CardRule::Text},
    {"最寄りバス停道路距離", "ImN_S05_2", 10, CardRule::Distance},
    {"日照・景観等の自然環境", "ImT_S05_2", 13, CardRule::Text},
    {"周辺の利用状況", "ImT_S05_2", 14, CardRule::Text},
    {"区域区分", "ImT_S05_2", 15, CardRule::Text},
    {"主たる用途地域", "ImT_S05_2", 16, CardRule::Text},
    {"指定建蔽率", "ImN_S05_2", 11, CardRule::Format, "#"},
    {"指定容積率", "ImN_S05_2", 13, CardRule::Format, "#"},
    {"その他特記事項", "ImT_S05_2", 19, CardRule::Text},
};

QString Num(double v, const char *format) {
    return FormatPrintNum(v, QString::fromLatin1(format));
}

// Era, era year "年", month "月", day "日": the units are printed even for parts that are 0.
QString FullDateText(const QString &era, double y, double m, double d) {
    return era + EraYearText(qint32(y), QStringLiteral("#")) + QStringLiteral("年") + Num(m, "#") +
           QStringLiteral("月") + Num(d, "#") + QStringLiteral("日");
}

void DrawCorrections(ReportPage &page, const CardBuffer &c) {
    const QString n3 = QStringLiteral("ImN_S05_3"), labels = QStringLiteral("Label2_S05_3");
    auto n = [&](int i) { return c.number(n3, i); };
    auto draw = [&](int x, int y, int width, int align, const QString &s) {
        ignoringErrors(QStringLiteral("補正の内容"), [&] { DrawTextBox(page, x, y, width, 0, align, s); });
    };
    ignoringErrors(QStringLiteral("補正の内容"), [&] {
        QString face;
        SetPrintFont(page, 250, 250, face);
    });
    const QString yen = QStringLiteral("###,###,##0");
    draw(2000, 26000, 10000, 1, QStringLiteral("　実質賃料(支払賃料)円/㎡"));
    draw(3000, 26300, 2000, 2, VbFormat(n(0), yen) + QStringLiteral(" (") + VbFormat(n(1), yen) + QStringLiteral(")"));
    draw(6000, 26000, 10000, 1, QStringLiteral("　　事情補正"));
    draw(6000, 26300, 10000, 1, QStringLiteral("×　100/") + VbFormat(n(2), QStringLiteral("##0.0")));
    draw(8000, 26000, 10000, 1, QStringLiteral("　　時点修正(月率変動率)"));
    draw(8000, 26300, 10000, 1,
         QStringLiteral("×　") + VbFormat(n(4), QStringLiteral("##0.0")) + QStringLiteral("/100 (") +
             VbFormat(n(3), QStringLiteral("#0.00")) + QStringLiteral("%)"));
    draw(11000, 26000, 10000, 1, QStringLiteral("　　標準化補正"));
    draw(11000, 26300, 10000, 1, QStringLiteral("×　100/") + VbFormat(n(5), QStringLiteral("##0.0")));
    draw(13000, 26000, 10000, 1, QStringLiteral("　　補正後価格(支払賃料)円/㎡ "));
    draw(13000, 26300, 20000, 1,
         QStringLiteral("＝　") + c.text(labels, 0) + QStringLiteral(" (") + c.text(labels, 1) + QStringLiteral(")"));
}

void FillH23Card(ReportPage &page, const CardBuffer &c, const S05CardOptions &o) {
    auto t = [&](const QString &a, int i) { return c.text(a, i); };
    auto n = [&](const QString &a, int i) { return c.number(a, i); };
    if (!o.SSCheck7) {
        PutCardText(page, "整理番号", [&] { return t(kT1, 0) + QStringLiteral(" － ") + Num(n(kN1, 0), "#"); });
        PutCardText(page, "事例番号",
                    [&] { return t(kT1, 2) + QStringLiteral(" － ") + QString::number(n(kN1, 4), 'g', 15); });
    }
    const double pref = n(kN1, 2), city = n(kN1, 3);
    PutCardText(page, "市区町村ｺｰﾄﾞ", [&] { return CityCodeText(pref, city); });
    PutCardText(page, "所在及び地番", [&] { return CodePrintText(o.SSCheck1 ? 1 : 0, pref, city, t(kT1, 8)); });
    PutCardText(page, "調査年月日", [&] { return FullDateText(t(kT1, 5), n(kN1, 5), n(kN1, 6), n(kN1, 7)); });
    PutCardText(page, "賃貸時点", [&] { return FullDateText(t(kT1, 17), n(kN1, 11), n(kN1, 12), n(kN1, 13)); });
    PutCardText(page, "階層１", [&] { return t(kT1, 13) + QStringLiteral(" ") + Num(n(kN1, 8), "#"); });
    PutCardText(page, "階層２", [&] { return t(kT1, 14) + QStringLiteral(" ") + Num(n(kN1, 9), "#"); });
    PutCardText(page, "補正率", [&] { return SignedRateText(n(kN1, 25), 0); });
    PutCardText(page, "構造", [&] { return t(kT2, 2) == u"その他" ? t(kT2, 3) : t(kT2, 2); });
    FillCardFields(page, c, kFields);
    // 建築時期: "不詳" alone; a year of 0 leaves the form's text.
    const QString era = t(kT2, 4);
    const QString year = Num(n(kN2, 3), "#");
    if (Trim(era) == u"不詳") {
        PutCardText(page, "建築時期", [&] { return era; });
    } else if (!year.isEmpty()) {
        PutCardText(page, "建築時期", [&] {
            QString s = era + EraYearText(qint32(n(kN2, 3)), QStringLiteral("#")) + QStringLiteral("年");
            const QString month = Num(n(kN2, 4), "#");
            if (!month.isEmpty())
                s += month + QStringLiteral("月　　");
            return s;
        });
    }
    if (o.SSCheck4)
        DrawCorrections(page, c);
    else
        PutCardText(page, "備考", [&] { return t(kT2, 20); });
}

} // namespace

void S05_PRN_01_3(const S05DrawCall &call) {
    DrawRentalCard(call, "PRN_01_3", kS05H23CardForm, 0, 0, FillH23Card);
}

} // namespace doza
