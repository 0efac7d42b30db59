#include "cases/convert/ValueItems.h"

namespace doza {

namespace {

constexpr ValueItem kDirectItems[] = {
    {0, u"ｒ：基本利率", u"％", 1, 99.9},          {1, u"ｇ：賃料の変動率", u"％", 1, 99.9},
    {2, u"ｍ：未収入期間", u"年", 1, 9.9},         {9, u"ｒ：運用利回り", u"％", 2, 99.99},
    {16, u"建物公租公課税率", u"/1000", 2, 99.99}, {17, u"建築費単価", u"円／㎡", 0, 999999, true},
    {18, u"躯体の経済的耐用年数", u"年", 0, 99},   {19, u"仕上の経済的耐用年数", u"年", 0, 99},
    {20, u"設備の経済的耐用年数", u"年", 0, 99},
};

constexpr ValueItem kTransactionItems[] = {
    {10, u"事例区分", nullptr},
    {11, u"相続税路線価①を価格水準へ複写", nullptr},
    {15, u"価格水準補正率", u"％", 2, 99.99, false, 1.25},
};
constexpr ValueOption kTransactionOptions[] = {{2, u"0.公開"}, {3, u"9.非公開"}};

constexpr ValueItem kRentalItems[] = {
    {14, u"事例区分", nullptr},
    {12, u"運用利回り", u"％", 1, 99.9},
    {13, u"月額実質賃料を再計算し代入する", nullptr},
};
constexpr ValueOption kRentalOptions[] = {{2, u"0.協会公開"}, {3, u"1.ネット公開"}, {4, u"9.非公開"}};

const ValueKind kKinds[] = {
    {u"直接法", kDirectItems, -1, {}, nullptr},
    {u"取引宅地", kTransactionItems, 10, kTransactionOptions, u"SSOption_T01_1"},
    {u"賃貸", kRentalItems, 14, kRentalOptions, u"SSOption_S05_1"},
};

} // namespace

const ValueKind *FindValueKind(const QString &kindName) {
    for (const ValueKind &kind : kKinds)
        if (kindName == QString::fromUtf16(kind.name))
            return &kind;
    return nullptr;
}

QString ValueConversionCheck(const QString &kindName, const std::set<int> &ticked, const std::map<int, double> &values,
                             int option) {
    const ValueKind *kind = FindValueKind(kindName);
    if (!kind)
        return QString();
    bool any = false;
    for (const ValueItem &item : kind->items)
        any = any || ticked.count(item.number) > 0;
    if (!any)
        return QStringLiteral("変換したい値にチェックをつけて下さい！");
    if (kind->categoryItem >= 0 && ticked.count(kind->categoryItem) && option == 0)
        return QStringLiteral("事例区分を選択して下さい！");
    if (kindName == u"取引宅地" && ticked.count(15)) {
        const auto it = values.find(15);
        if (it == values.end() || it->second == 0)
            return QStringLiteral("価格水準補正率を入力して下さい！");
    }
    return QString();
}

} // namespace doza
