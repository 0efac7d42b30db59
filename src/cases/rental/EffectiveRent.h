#pragma once
// The effective-rent calculator of the rental card (実質賃料計算表): the monthly effective rent from the paid
// rent, the deposit's yield and the key money amortised over the lease, with the per-㎡ values of every amount.
#include <array>

#include "cases/CardBuffer.h"

namespace doza {

// The inputs of the calculator by index: 0 Ａ 月額支払賃料, 1 Ａ per ㎡, 2 Ｃ 保証金等, 3 Ｃ per ㎡, 4 Ｄ 権利金等,
// 5 Ｄ per ㎡, 6 ｒ 運用利回り (%), 7 ｎ 償却期間 (years), 8 χ 契約面積, 9 Ｂ 月額実質賃料, 10 Ｂ per ㎡.
using ChintaiValues = std::array<double, 11>;

// KEISAN: writes 1, 3, 5, 9 and 10. A zero amount or area leaves its per-㎡ value; a zero yield leaves Ｂ.
void ChintaiKeisan(ChintaiValues &v);

// The rental card's 契約面積, 運用利回り, 償却期間, 月額支払賃料, 保証金等 and 権利金等 into a cleared calculator.
ChintaiValues ChintaiFromCard(const CardBuffer &card);
// OK: the eleven values into the rental card's ImN_S05_1(10), (15) to (24).
void ChintaiToCard(const ChintaiValues &v, CardBuffer &card);

} // namespace doza
