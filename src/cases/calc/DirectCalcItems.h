#pragma once
// Inputs of the direct-method income card that its calculation and its checks both read.
#include <QString>

#include "cases/CardBuffer.h"
#include "cases/CaseCardStore.h"

namespace doza::direct {

inline const QString kP1 = QStringLiteral("ImN_S01_1"); // (３)-２ 想定建物の状況
inline const QString kP2 = QStringLiteral("ImN_S01_2"); // (３)-４ ㎡当たりの月額支払賃料算出根拠
inline const QString kP3 = QStringLiteral("ImN_S01_3"); // (３)-３ 総収益算出内訳
inline const QString kGrid = QStringLiteral("vaSpread_S01_3");
constexpr int kFloorRows = 5; // rows 1 to 5 of the breakdown
constexpr int kTotalRow = 8;

// A breakdown cell read by its leading number; an empty cell reads 0.
inline double Cell(const CardBuffer &card, int col, int row) {
    return CellNumber(card.cell(kGrid, col, row));
}

} // namespace doza::direct
