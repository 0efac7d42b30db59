#include "cases/points/PointCard.h"

#include "cases/points/PointItems.h"
#include "common/Context.h"
#include "common/PrintFormat.h"
#include "factors/FactorLookups.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza {

namespace {

const QString kOfficial = QStringLiteral("公示地");
const QString kBenchmark = QStringLiteral("基準地");

// Column 1 of the item grid; row 21 is named by the report format.
const char16_t *const kItemNames[kPointRows + 1] = {
    u"",
    u"　【　地　域　要　因　】",
    u"【街路条件】",
    u"道路幅員",
    u"舗装の有無",
    u"道路の種別",
    u"道路の系統・連続性",
    u"街路その他",
    u"【交通接近条件】",
    u"最寄り駅への距離",
    u"最寄りバス停への距離",
    u"圏域の中心（住）",
    u"商業中心への接近性（商）",
    u"幹線道路への距離（工）",
    u"交通その他",
    u"【環境条件】",
    u"上水道",
    u"下水道",
    u"都市ガス",
    u"公害嫌悪施設の影響（住）",
    u"自然的状態（住）",
    u"",
    u"土地区画整理事業等",
    u"環境その他",
    u"【行政的条件】",
    u"区域",
    u"用途地域",
    u"指定建蔽率",
    u"指定容積率",
    u"基準容積率",
    u"防火規制",
    u"行政その他",
    u"【交通接近条件】",
    u"最寄り駅名",
    u"最寄りバス停名",
    u"圏域の中心名",
    u"商業中心名",
    u"幹線道路名",
    u"交通その他名",
    u"最寄り駅路線名",
    u"交通その他２名",
    u"交通その他２",
    u"交通その他３名",
    u"交通その他３",
    u"交通その他４名",
    u"交通その他４",
    u"交通その他５名",
    u"交通その他５",
    u"",
};

} // namespace

QString PointNumberText(const PointKey &key) {
    return key.bangou + QLatin1Char(' ') + CStr(key.bangou1) + QLatin1Char('-') + CStr(key.bangou2);
}

PointKey PointCard::keyInputs() const {
    return {number[0], text[0], number[1], number[2]};
}

void PointCard::setKeyInputs(const PointKey &key) {
    number[0] = key.bangouNo;
    text[0] = key.bangou;
    number[1] = key.bangou1;
    number[2] = key.bangou2;
}

PointCard &pointMasterCard() {
    static PointCard card;
    return card;
}

void ResetPointMasterCard() {
    pointMasterCard() = PointCard{};
}

QString PointDbFileName(const QString &kind) {
    if (kind == kOfficial)
        return QStringLiteral("SI_KOUJI.MDB");
    if (kind == kBenchmark)
        return QStringLiteral("SI_KIJUN.MDB");
    return {};
}

QString PointDbPath(const QString &kind) {
    const QString name = PointDbFileName(kind);
    return name.isEmpty() ? QString() : WorkFolderPath() + name;
}

QString PointItemName(int row) {
    if (row < 1 || row > kPointRows)
        return {};
    if (row == 21)
        return Get_ChiikiShubetsuName();
    return QString::fromUtf16(kItemNames[row]);
}

bool PointItemNumeric(int row) {
    return row == 3 || (row >= 9 && row <= 14) || (row >= 27 && row <= 29) || row == 41 || row == 43 || row == 45 ||
           row == 47;
}

int PointItemDecimals(int row) {
    return row == 3 ? 1 : 0;
}

QString PointItemCellText(int row, double value) {
    return FormatPrintNum(value, PointItemDecimals(row) == 1 ? QStringLiteral("0.0") : QStringLiteral("0"));
}

void SetPointItemRow(PointCard &card, int row, const QString &value) {
    if (row < 1 || row > kPointRows)
        return;
    card.row[row] = PointItemNumeric(row) ? PointItemCellText(row, Nz_Num(value)) : value;
}

const std::vector<PointFieldSlot> &PointFieldSlots() {
    static const std::vector<PointFieldSlot> slots = [] {
        using K = PointFieldSlot::Kind;
        std::vector<PointFieldSlot> s;
        const auto add = [&](const QString &field, K kind, int slot) { s.push_back({field, kind, slot}); };
        add(QStringLiteral("番号№"), K::Number, 0);
        add(QStringLiteral("番号"), K::Text, 0);
        add(QStringLiteral("番号１"), K::Number, 1);
        add(QStringLiteral("番号２"), K::Number, 2);
        add(QStringLiteral("和暦№"), K::Number, 3);
        add(QStringLiteral("和暦"), K::Text, 1);
        add(QStringLiteral("年"), K::Number, 4);
        add(QStringLiteral("月"), K::Number, 5);
        add(QStringLiteral("価格１"), K::Number, 6);
        add(QStringLiteral("時点"), K::Number, 7);
        add(QStringLiteral("標準化"), K::Number, 8);
        int n = 31;
        for (const char16_t *g : {u"街路", u"交通", u"環境", u"画地", u"行政", u"その他"})
            add(QStringLiteral("標準化") + QString::fromUtf16(g), K::Number, n++);
        add(QStringLiteral("前年価格"), K::Number, 37);
        add(QStringLiteral("対前年変動率"), K::Number, 38);
        add(QStringLiteral("月率変動率"), K::Number, 39);
        add(QStringLiteral("備考"), K::Text, 19);
        for (int i = 1; i <= 5; ++i) {
            const QString r = QString::number(i);
            add(QStringLiteral("時点内訳№") + r, K::Number, 8 + i);
            add(QStringLiteral("時点内訳") + r, K::Text, 1 + i);
            add(QStringLiteral("時点格差") + r, K::Number, 13 + i);
        }
        for (int i = 1; i <= 6; ++i) {
            const QString r = QString::number(i);
            add(QStringLiteral("標準化条件") + r, K::Text, 12 + i);
            add(QStringLiteral("標準化内訳№") + r, K::Number, 18 + i);
            add(QStringLiteral("標準化内訳") + r, K::Text, 6 + i);
            add(QStringLiteral("標準化格差") + r, K::Number, 24 + i);
        }
        add(QStringLiteral("緯度"), K::Number, 41);
        add(QStringLiteral("経度"), K::Number, 42);
        add(QStringLiteral("所在地番"), K::Text, 20);
        add(QStringLiteral("住居表示"), K::Text, 22);
        add(QStringLiteral("所在地番カナ"), K::Text, 21);
        add(QStringLiteral("地積"), K::Number, 40);
        add(QStringLiteral("周辺利用状況"), K::Text, 23);
        add(QStringLiteral("確定フラグ"), K::Check, 0);
        return s;
    }();
    return slots;
}

} // namespace doza
