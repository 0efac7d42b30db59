#pragma once
// The transaction card's two road calculators, run on its record.
class QWidget;

namespace doza {

class CardBuffer;

// "容積率算出" on 容積率 基準, 前面道路 幅員, 特定道路までの距離, 主たる用途地域 (with its code) and 容積率 主たる
// 指定; a confirmed result goes back into the ratio, the zoning, its code and the distance. True when taken.
bool T01_FloorAreaRatio(CardBuffer &card, QWidget *parent);
// "セットバック面積計算" on the card; afterwards its setback box reads "有" (code 1) when the area is not 0,
// else "無" (code 0).
void T01_Setback(CardBuffer &card, QWidget *parent);

} // namespace doza
