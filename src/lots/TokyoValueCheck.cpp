/*
 * Walks the output grid row by row, compares the text of selected items with fixed word lists and
 * records each mismatch both in the check list and as a coloured cell. The rule table, keyed by
 * item title, holds the accepted words; the item tables say which item number is tested under
 * which title. CheckTokyoOutputGrid picks the rows and cases, Checker turns an item into a column
 * and writes the finding, and CheckTokyoItemValue makes the decision and builds the message
 * without touching a grid.
 */
#include "lots/TokyoValueCheck.h"

#include <vector>

#include "common/RecordHelpers.h"
#include "grid/ClaSpread.h"
#include "grid/GridModel.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

enum class Match { Exact, HeightDifference };

// One word list shared by all its titles. A title should stand in one rule only, since the lookup
// stops at the first rule that holds it. The values are printed in the message in this order, and
// HeightDifference reads the first three by position.
struct Rule {
    QStringList titles;
    QStringList values;
    bool emptyAccepted;
    bool closingBracket = true; // the zoning list of the standard lot was never closed
    Match match = Match::Exact;
};

const std::vector<Rule> &rules() {
    static const std::vector<Rule> r = {
        {{"舗装", "上水道", "下水道", "公・嫌施設"}, {"有", "無"}, false},
        {{"路線の種別"}, {"国道", "都道", "区道", "私道", "その他"}, false},
        {{"道路の系統性"}, {"優", "普通", "劣", "その他"}, false},
        {{"地域の種別"},
         {"高度商業地域", "準高度商業地域", "普通商業地域", "近隣商業地域", "郊外路線商業地域", "その他"},
         true},
        {{"区画整理事業等"}, {"施行済", "施行中", "未施行", "事業計画なし", "計画中"}, false},
        {{"区域"}, {"市街化区域", "市街化調整区域", "非線引都市計画区域", "準都市計画地域", "都市計画地域外"}, false},
        {{"用途地域"},
         {"第一種低層住居専用地域", "第二種低層住居専用地域", "第一種中高層住居専用地域", "第二種中高層住居専用地域",
          "第一種住居地域", "第二種住居地域", "準住居地域", "近隣商業地域", "商業地域", "準工業地域", "工業地域",
          "工業専用地域", "用途地域指定なし", "田園住居地域"},
         false,
         false},
        {{"防火規制", "事例－行政防火規制"}, {"防火", "準防火", "無"}, false},
        {{"画地－形状", "対象－形状", "事例－画地形状"},
         {"正方形", "ほぼ正方形", "長方形", "ほぼ長方形", "台形", "ほぼ台形", "整形", "ほぼ整形", "袋地等", "不整形",
          "やや不整形", "その他"},
         false},
        {{"画地－接面関係１", "対象－接面関係１"}, {"中間画地", "角地", "準角地"}, true},
        {{"画地－接面関係２", "対象－接面関係２"}, {"二", "三", "四"}, true},
        {{"補足－用途地域", "事例－行政用途地域"},
         {"１低専", "２低専", "１中専", "２中専", "１住居", "２住居", "準住居", "近商", "商業", "準工", "工業", "工専",
          "田園住", "その他"},
         false},
        {{"事例－前面道路方位", "事例－接面状況方位", "事例－接面状況方位側道等1", "事例－接面状況方位側道等2"},
         {"北", "北東", "東", "南東", "南", "南西", "西", "北西", "その他"},
         true},
        // 等高, or any text whose first character is 高 or 低 (高1.0m).
        {{"事例－画地高低差"}, {"等高", "高", "低"}, false, true, Match::HeightDifference},
        {{"事例－行政区域区分"}, {"市街化区域", "市街化調整区域", "非線引都市計画区域", "その他"}, false},
    };
    return r;
}

bool accepts(const Rule &rule, const QString &value) {
    if (value.isEmpty())
        return rule.emptyAccepted;
    // 等高 must match as a whole, while 高 and 低 need only begin the text: "低0.5m" passes, "等高1" does
    // not.
    if (rule.match == Match::HeightDifference)
        return value == rule.values[0] || value.startsWith(rule.values[1]) || value.startsWith(rule.values[2]);
    return rule.values.contains(value);
}

// Items of every standard-lot row: item number and the title handed to the value check.
struct FixedItem {
    int item;
    const char *title;
};
constexpr FixedItem kFixedItems[] = {
    {198, "舗装"},       {199, "路線の種別"},       {202, "道路の系統性"},
    {218, "上水道"},     {219, "下水道"},           {220, "ガス"},
    {221, "公・嫌施設"}, {224, "地域の種別"},       {225, "区画整理事業等"},
    {227, "区域"},       {228, "用途地域"},         {233, "防火規制"},
    {237, "画地－形状"}, {238, "画地－接面関係１"}, {239, "画地－接面関係２"},
    {244, "対象－形状"}, {245, "対象－接面関係１"}, {246, "対象－接面関係２"},
};
constexpr FixedItem kSupplementZoning = {358, "補足－用途地域"}; // only for a lot with an income price

// Items of comparable case a; case b and c lie kCaseStride items later.
constexpr FixedItem kCaseItems[] = {
    {599, "事例－前面道路方位"},        {603, "事例－前面道路種類"},        {625, "事例－接面状況方位"},
    {627, "事例－接面状況方位側道等1"}, {629, "事例－接面状況方位側道等2"}, {631, "事例－画地形状"},
    {632, "事例－画地高低差"},          {635, "事例－行政区域区分"},        {636, "事例－行政用途地域"},
    {641, "事例－行政防火規制"},
};
// Item 599 of case a is item 672 (599 + 73) for case b and item 745 for case c, found in columns
// 674 and 747.
constexpr int kCaseStride = 73;

constexpr int kItemUseNo = 3;       // 用途番号
constexpr int kItemLotNo = 4;       // 標宅番号
constexpr int kItemKind = 8;        // 種類区分
constexpr int kStandardLotKind = 4; // standard lots
constexpr int kItemIncomePrice = 107;
constexpr int kCaseLocationItems[] = {56, 68, 80}; // 所在a, 所在b, 所在c
const char *const kCasePrefixes[] = {"a事例の", "b事例の", "c事例の"};

// Carries the row under test and the case prefix, both set by the caller before check runs. The
// two grids are borrowed, not owned.
struct Checker {
    ClaSpread &data;
    GridModel &list;
    int row = 0;
    QString prefix;

    QString text(int item) { return Nz_Str(data.CellValue(TokyoItemColumn(item), row)); }
    double number(int item) { return Nz_Num(data.CellValue(TokyoItemColumn(item), row)); }

    void check(int item, const char *title) {
        const QString message = CheckTokyoItemValue(QString::fromUtf8(title), text(item));
        if (message.isEmpty())
            return;
        const int col = TokyoItemColumn(item);
        // The finding goes below the last row, so the list must grow before its cells are set.
        // Item 198 failing in grid row 5 is written as "198：" plus prefix and message, with 5 and
        // 200 in the last two columns.
        const int finding = list.MaxRows() + 1;
        list.SetMaxRows(finding);
        list.SetText(1, finding, text(kItemUseNo));
        list.SetText(2, finding, text(kItemLotNo));
        list.SetText(3, finding, VbFormat(item, QStringLiteral("000")) + QStringLiteral("：") + prefix + message);
        list.SetText(4, finding, QString::number(row));
        list.SetText(5, finding, QString::number(col));
        data.CellBackColor(col, row, kTokyoCheckMarkColor);
    }
};

} // namespace

QString CheckTokyoItemValue(const QString &title, const QString &value) {
    for (const Rule &rule : rules()) {
        if (!rule.titles.contains(title))
            continue;
        if (accepts(rule, value))
            return QString();
        return title + QStringLiteral(":【") + rule.values.join(QStringLiteral(" or ")) +
               (rule.closingBracket ? QStringLiteral("】") : QString()) +
               QStringLiteral("中での内容を入力してください。");
    }
    // A title without a rule, such as "ガス", accepts any text.
    return QString();
}

int CheckTokyoOutputGrid(ClaSpread &dataGrid, GridModel &checkList) {
    // The list is only ever widened, so one with more columns keeps them. It is emptied before the
    // test for a sheet, so no earlier findings remain when there is none.
    if (checkList.MaxCols() < 5)
        checkList.SetMaxCols(5);
    checkList.SetMaxRows(0);
    if (!dataGrid.Spd)
        return 0;
    Checker c{dataGrid, checkList};
    const int rows = dataGrid.Spd->MaxRows();
    for (c.row = 1; c.row <= rows; ++c.row) {
        if (c.number(kItemKind) != kStandardLotKind)
            continue;
        // The row before may have left a case prefix here, which would then show up in the
        // messages of this lot's fixed items.
        c.prefix.clear();
        for (const FixedItem &f : kFixedItems)
            c.check(f.item, f.title);
        if (c.number(kItemIncomePrice) > 0)
            c.check(kSupplementZoning.item, kSupplementZoning.title);
        for (int k = 0; k < 3; ++k) {
            if (c.text(kCaseLocationItems[k]).isEmpty())
                break;
            c.prefix = QString::fromUtf8(kCasePrefixes[k]);
            for (const FixedItem &f : kCaseItems)
                c.check(f.item + kCaseStride * k, f.title);
        }
    }
    return checkList.MaxRows();
}

} // namespace doza
