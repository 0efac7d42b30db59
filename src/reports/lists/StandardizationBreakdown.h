#pragma once
// The breakdown of a correction-rate list row's standardization: up to six factor items, each with its
// category and rate, combined into the rate of each category and the total by the settings' rule.
#include <QString>
#include <QStringList>
#include <array>

namespace doza {

class GridModel;

struct BreakdownItem {
    QString category; // 条件
    QString item;     // 項目 (内容)
    double rate = 0;  // 率 (格差), percent points
};
using BreakdownItems = std::array<BreakdownItem, 6>;
// 街路, 交通, 環境, 画地, 行政, その他, then the total.
using BreakdownBoxes = std::array<double, 7>;

// KEISAN: the category boxes and the total by the rule ("和" or "積"; any other rule gives the total 0).
BreakdownBoxes ComputeBreakdown(const BreakdownItems &items, const QString &rule);
// The settings' combination rule of the standardization.
QString BreakdownRule();
// The items with a rate, as "item +r.r" joined by " ，".
QString BreakdownText(const BreakdownItems &items);
// The characters the list's store keeps of a category (条件k), an item (項目k) and the breakdown text (補正項目).
int BreakdownCategoryChars();
int BreakdownItemChars();
int BreakdownTextChars();
// Empty when the store can keep the items and their breakdown text; else the message naming the first row (or the
// text) that is too long.
QString BreakdownLengthProblem(const BreakdownItems &items);

// The pick lists: the categories, and the items of a category (none for another category).
QStringList BreakdownCategories();
QStringList BreakdownItemsOf(const QString &category);

// The list row's breakdown (S = first condition column) and the boxes (F = first factor column).
BreakdownItems ReadBreakdown(const GridModel &list, int row, int firstCondition);
BreakdownBoxes ReadBreakdownBoxes(const GridModel &list, int row, int firstFactor);
// The write-back of "OK": the boxes at F..F+6, the items, and the breakdown text at F-1.
void WriteBreakdown(GridModel &list, int row, int firstCondition, int firstFactor, const BreakdownItems &items,
                    const BreakdownBoxes &boxes);

} // namespace doza
