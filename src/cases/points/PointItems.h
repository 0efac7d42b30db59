#pragma once
// The item grid of the point card as its cells show values, and the 主テーブル fields behind the card slots.
// The store, the text backup and the screen share them.
#include <QString>
#include <vector>

namespace doza {

struct PointCard;

// The text a numeric item cell shows for a value: the cell's decimals, zero as the empty text.
QString PointItemCellText(int row, double value);
// A value read as text put into item row `row` as its cell shows it: a numeric cell takes the number
// (PointItemCellText), a text cell the text as it stands.
void SetPointItemRow(PointCard &card, int row, const QString &value);

// One field of 主テーブル and the card slot it fills: number input, text input or the confirmed check box.
struct PointFieldSlot {
    enum Kind { Number, Text, Check };
    QString field;
    Kind kind;
    int slot;
};
// Every field of 主テーブル, key fields first, in the order of creation.
const std::vector<PointFieldSlot> &PointFieldSlots();

} // namespace doza
