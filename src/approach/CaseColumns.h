#pragma once
// The standard lot's column and each adopted case's column of the correction grid, filled from the register
// and the case and point databases through the linked factor items.
#include <QString>
#include <array>
#include <functional>

#include "lots/LotKey.h"

namespace doza {

class GridModel;
class Recordset;
struct CorrectionScreen;

// Per distance target (station, bus stop, area centre, commercial centre, trunk road): 0 prints the road
// distance, non-zero the straight-line distance.
using StraightFlags = std::array<int, 5>;

StraightFlags Get_ChokusenFlags(const LotKey &key);

// For each factor row 1 to `rows` with a linked register field (gaszYouHyotakuField) and an item name, put(row,
// value) with the value of the current register row: a distance item gives the road or straight-line distance
// its print flag chooses; the nearest station is cut to its name under CutTrunkLineStdLot and loses its blanks,
// and with `cutEki` also its trailing "駅".
void ReadLinkedRegisterValues(const Recordset &reg, int rows, bool cutEki,
                              const std::function<void(int row, const QString &value)> &put);

// Column 3 for the lot of the open work file's municipality.
void LoadHosei_Hyotaku(CorrectionScreen &hosei, const QString &lotNo, double lotNo1, double lotNo2);
// The names the correction screen calls it by when the income, cost or published-point screen opened it.
void LoadHosei_Hyotaku_06(CorrectionScreen &hosei, const QString &lotNo, double lotNo1, double lotNo2);
void LoadHosei_Hyotaku_07(CorrectionScreen &hosei, const QString &lotNo, double lotNo1, double lotNo2);
void LoadHosei_Hyotaku_08(CorrectionScreen &hosei, const QString &lotNo, double lotNo1, double lotNo2);

// Slots 1 to 7 give column 4 × slot; 8 and 9 (the correction screen's spare sales slots) columns 16 and 20.
void LoadHosei_T01(CorrectionScreen &hosei, const QString &kanri1, double kanri2, int slot, const StraightFlags &flags,
                   int clear);
// The bulk area-factor input's grid (SI_OPT_008): the case column only, no case-list values.
void LoadHosei_T01(GridModel &grid, const QString &kanri1, double kanri2, int slot, const StraightFlags &flags,
                   int clear);
void LoadHosei_S02(CorrectionScreen &hosei, const QString &kanri1, double kanri2, const StraightFlags &flags,
                   int clear);
void LoadHosei_Z01(CorrectionScreen &hosei, const QString &kanri1, double kanri2, const StraightFlags &flags,
                   int clear);
// kind 1 official point (column 32), 2 benchmark point (column 36).
void LoadHosei_KJN(CorrectionScreen &hosei, int kind, double bangouNo, const QString &bangou, double bangou1,
                   double bangou2);

// Writes one linked value; when the corrections follow the master (masterLive 1) the cell is locked and blue.
// The first form takes the flag of the sales-comparison page.
void SetLinkedCell(GridModel &grid, int col, int row, const QString &value);
void SetLinkedCell(GridModel &grid, int col, int row, const QString &value, int masterLive);

} // namespace doza
