#pragma once
// The standard floor (基準階) of a direct-method case: which of the floor rows 1 to 5 of its floor grid covers
// the floor given as the standard floor, on the card or in a stored case.
#include <QString>
#include <span>

namespace doza {

class CardBuffer;

// One floor row: system category (区分, trimmed), lowest and highest floor.
struct FloorRow {
    QString kubun;
    double low = 0;
    double high = 0;
};

// The row (1-based) of `rows` covering the standard floor `above` (Ｆ) or `below` (Ｂ); the last covering row
// wins. 0 when both or neither are given, or when no row covers it. 塔屋 and 駐車 rows never count, 地下 rows
// only for a floor below ground, every other row only above ground.
int KijunKaiRow(double above, double below, std::span<const FloorRow> rows);

// On the card: ImN_S01_2(44)/(45) and rows 1 to 5 of vaSpread_S01_3, unsaved edits included.
int S01_FindKijunKai(const CardBuffer &card);

// For a stored case of the direct-method database of the current storage mode; 0 without the file or case.
int S01_ReadSanshutsuKubun(const QString &kanri1, double kanri2);

} // namespace doza
