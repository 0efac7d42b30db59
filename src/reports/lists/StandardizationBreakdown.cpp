/*
 * Turns a row's six factor items into category rates and a total, checks and formats them as text,
 * and moves them between a grid and plain arrays. ReadBreakdown supplies the items,
 * ComputeBreakdown makes the boxes from them and the rule, and WriteBreakdown stores both. The
 * order of the boxes ties these together: categoryIndex picks the slot, and the grid functions map
 * slot i to column firstFactor + i. WriteBreakdown neither recomputes the boxes nor checks
 * lengths, so the caller does both beforehand.
 */
#include "reports/lists/StandardizationBreakdown.h"

#include <optional>

#include "cases/points/PointRates.h"
#include "common/Rounding.h"
#include "common/SettingsRecord.h"
#include "grid/GridModel.h"
#include "platform/text/VbText.h"
#include "reports/PrintTexts.h"
#include "reports/lists/RateListStore.h"
#include "storage/OptionDbs.h"

namespace doza {

namespace {

// The position of 画地 in categoryIndex's name table and so in the boxes; if that table is
// reordered, this must follow.
constexpr int kLand = 3; // 画地 multiplies

double oneDecimal(double v) {
    return RoundValue(v, 1, -1);
}

// Matches exactly, so the caller trims first. An empty or unknown name gives -1, and
// ComputeBreakdown then adds the item to no box.
int categoryIndex(const QString &category) {
    static const char16_t *const kNames[] = {u"街路", u"交通", u"環境", u"画地", u"行政", u"その他"};
    for (int i = 0; i < 6; ++i)
        if (category == QString::fromUtf16(kNames[i]))
            return i;
    return -1;
}

} // namespace

BreakdownBoxes ComputeBreakdown(const BreakdownItems &items, const QString &rule) {
    std::array<double, 6> sums{};
    std::optional<double> land;
    for (const BreakdownItem &it : items) {
        if (it.rate == 0)
            continue;
        const int i = categoryIndex(it.category.trimmed());
        if (i < 0)
            continue;
        // 画地 items compound while the other categories add up. Rates of +10 and -5 give 1.1 and
        // then 1.045, that is +4.5, where adding would give +5.
        if (i == kLand)
            land = land.value_or(1) * (100 + it.rate) / 100;
        else
            sums[i] += it.rate;
    }
    BreakdownBoxes boxes{};
    // The factor is rounded as a percentage and again after 100 is taken off, because the
    // subtraction can leave binary residue: 108.2 - 100 is not exactly 8.2. No 画地 item at all
    // gives 0.
    for (int i = 0; i < 6; ++i)
        boxes[i] = i == kLand ? (land ? oneDecimal(oneDecimal(*land * 100) - 100) : 0) : oneDecimal(sums[i]);
    // The total is combined from the rounded boxes, so it agrees with the figures shown. The span
    // stops at six to keep the total's own slot out of the input.
    boxes[6] = oneDecimal(CombinePointRates(rule, std::span<const double>(boxes.data(), 6)));
    return boxes;
}

QString BreakdownRule() {
    return gtSettings().KijunRules(2, 1);
}

// Items with rate 0 are skipped whole, so unused positions leave no stray separators.
QString BreakdownText(const BreakdownItems &items) {
    QStringList pieces;
    for (const BreakdownItem &it : items)
        if (it.rate != 0)
            pieces << it.item.trimmed() + QStringLiteral(" ") + SignedRateText2(it.rate, 0);
    return pieces.join(QStringLiteral(" ，"));
}

// The size of the first field stands for all six positions; the item limit below works the same
// way.
int BreakdownCategoryChars() {
    return SI_OPT_9_TextSize(QStringLiteral("条件1"));
}

int BreakdownItemChars() {
    return SI_OPT_9_TextSize(QStringLiteral("項目1"));
}

int BreakdownTextChars() {
    return SI_OPT_9_TextSize(QStringLiteral("補正項目"));
}

// Reports only the first problem, going row by row with the category before the item, and the
// joined text last. Lengths are those of the untrimmed cell texts, in UTF-16 units. Row numbers in
// the message count from 1, so k = 2 is reported as 3行目.
QString BreakdownLengthProblem(const BreakdownItems &items) {
    for (int k = 0; k < int(items.size()); ++k) {
        if (items[k].category.size() > BreakdownCategoryChars())
            return QStringLiteral("%1行目の条件が%2文字を超えています。").arg(k + 1).arg(BreakdownCategoryChars());
        if (items[k].item.size() > BreakdownItemChars())
            return QStringLiteral("%1行目の内容が%2文字を超えています。").arg(k + 1).arg(BreakdownItemChars());
    }
    if (BreakdownText(items).size() > BreakdownTextChars())
        return QStringLiteral("補正項目(補正率の内訳)が%1文字を超えています。内容を短くしてください。")
            .arg(BreakdownTextChars());
    return {};
}

QStringList BreakdownCategories() {
    return {QStringLiteral("街路"), QStringLiteral("交通"), QStringLiteral("環境"), QStringLiteral("行政"),
            QStringLiteral("その他")};
}

// The names compared here must stay the same as those in categoryIndex, or a category could be
// picked from but not computed.
QStringList BreakdownItemsOf(const QString &category) {
    const QString c = category.trimmed();
    if (c == QStringLiteral("街路"))
        return {QStringLiteral("系統・連続性"), QStringLiteral("幅員"), QStringLiteral("舗装の状態"),
                QStringLiteral("歩道の状態")};
    if (c == QStringLiteral("交通"))
        return {QStringLiteral("最寄り駅への接近性"), QStringLiteral("最寄りバス停への接近性"),
                QStringLiteral("最寄り駅の性格"), QStringLiteral("商業施設への接近性"),
                QStringLiteral("公共施設への接近性")};
    if (c == QStringLiteral("環境"))
        return {QStringLiteral("日照・通風等"),           QStringLiteral("地質・地盤・地勢等"),
                QStringLiteral("隣接不動産等周囲の状態"), QStringLiteral("居住環境"),
                QStringLiteral("用途の多様性"),           QStringLiteral("繁華性の程度"),
                QStringLiteral("供給処理施設の状態"),     QStringLiteral("危険・嫌悪施設への接近性")};
    if (c == QStringLiteral("画地"))
        return {QStringLiteral("規模"),         QStringLiteral("間口・奥行の関係"), QStringLiteral("形状"),
                QStringLiteral("方位：北"),     QStringLiteral("方位：北東"),       QStringLiteral("方位：東"),
                QStringLiteral("方位：南東"),   QStringLiteral("方位：南"),         QStringLiteral("方位：南西"),
                QStringLiteral("方位：西"),     QStringLiteral("方位：北西"),       QStringLiteral("高低差"),
                QStringLiteral("角地"),         QStringLiteral("準角地"),           QStringLiteral("二方路"),
                QStringLiteral("三方路"),       QStringLiteral("四方路"),           QStringLiteral("中間画地"),
                QStringLiteral("セットバック"), QStringLiteral("間口狭小"),         QStringLiteral("奥行長大")};
    if (c == QStringLiteral("行政"))
        return {QStringLiteral("用途地域"), QStringLiteral("その他地域・地区等"), QStringLiteral("建蔽率"),
                QStringLiteral("容積率")};
    if (c == QStringLiteral("その他"))
        return {QStringLiteral("将来性"), QStringLiteral("市場性")};
    return {};
}

BreakdownItems ReadBreakdown(const GridModel &list, int row, int firstCondition) {
    BreakdownItems items;
    for (int k = 0; k < 6; ++k) {
        // Each item takes three neighbouring columns: category, item, rate. With firstCondition
        // 20, item k = 2 is read from columns 26, 27 and 28.
        const int c = firstCondition + 3 * k;
        items[k] = {list.GetText(c, row), list.GetText(c + 1, row), RateCell(list, c + 2, row)};
    }
    return items;
}

// Takes the seven stored figures as they are, the total included, without recomputing them from
// the items.
BreakdownBoxes ReadBreakdownBoxes(const GridModel &list, int row, int firstFactor) {
    BreakdownBoxes boxes{};
    for (int i = 0; i < 7; ++i)
        boxes[i] = RateCell(list, firstFactor + i, row);
    return boxes;
}

void WriteBreakdown(GridModel &list, int row, int firstCondition, int firstFactor, const BreakdownItems &items,
                    const BreakdownBoxes &boxes) {
    // Fifteen significant digits drop binary noise, so a rate is stored as 8.2 and not as a long
    // fraction.
    for (int i = 0; i < 7; ++i)
        list.SetText(firstFactor + i, row, QString::number(boxes[i], 'g', 15));
    for (int k = 0; k < 6; ++k) {
        const int c = firstCondition + 3 * k;
        list.SetText(c, row, items[k].category);
        list.SetText(c + 1, row, items[k].item);
        list.SetText(c + 2, row, QString::number(items[k].rate, 'g', 15));
    }
    list.SetText(firstFactor - 1, row, BreakdownText(items));
}

} // namespace doza
