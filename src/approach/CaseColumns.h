#pragma once
// The standard lot's column and each adopted case's column of the correction grid, filled from the register
// and the case and point databases through the linked factor items.
#include <QString>
#include <array>

#include "lots/LotKey.h"

namespace doza {

class GridModel;
struct CorrectionScreen;

// Per distance target (station, bus stop, area centre, commercial centre, trunk road): 0 prints the road
// distance, non-zero the straight-line distance.
using StraightFlags = std::array<int, 5>;

StraightFlags Get_ChokusenFlags(const LotKey &key);

// Column 3 for the lot of the open work file's municipality.
void LoadHosei_Hyotaku(CorrectionScreen &hosei, const QString &lotNo, double lotNo1, double lotNo2);

// Slots 1 to 7 give column 4 × slot; 8 and 9 (the correction screen's spare sales slots) columns 16 and 20.
void LoadHosei_T01(CorrectionScreen &hosei, const QString &kanri1, double kanri2, int slot, const StraightFlags &flags,
                   int clear);
void LoadHosei_S02(CorrectionScreen &hosei, const QString &kanri1, double kanri2, const StraightFlags &flags,
                   int clear);
void LoadHosei_Z01(CorrectionScreen &hosei, const QString &kanri1, double kanri2, const StraightFlags &flags,
                   int clear);
// kind 1 official point (column 32), 2 benchmark point (column 36).
void LoadHosei_KJN(CorrectionScreen &hosei, int kind, double bangouNo, const QString &bangou, double bangou1,
                   double bangou2);

} // namespace doza
