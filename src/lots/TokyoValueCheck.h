#pragma once
// The data check of the Tokyo common format's output grid: items that must hold one word of a fixed list.
#include <QString>

namespace doza {

class ClaSpread;
class GridModel;

// Column of item n of the Tokyo common format in the output grid (column 1 the row number, 2 the tick 印).
constexpr int TokyoItemColumn(int item) {
    return item + 2;
}

// The empty text when the item accepts the value (or has no word list), else the message of the check list:
// title, ":", the accepted words and "中での内容を入力してください。". Values are compared exactly.
QString CheckTokyoItemValue(const QString &title, const QString &value);

// Checks every standard-lot row (種類区分 4) of the output grid: the fixed items, the supplementary zoning
// when the lot has an income price, and the items of each comparable case present (a, b, c in turn, stopping
// at the first missing one). Every failing cell gets the mark colour and one row of the check list
// (用途番号, 標宅番号, マッチング結果, 行, 列), which is emptied first. Returns the number of findings.
int CheckTokyoOutputGrid(ClaSpread &dataGrid, GridModel &checkList);

// The back colour of a failing cell: RGB(255, 192, 192).
inline constexpr long kTokyoCheckMarkColor = 0xC0C0FF;

} // namespace doza
