#pragma once
// The city lists of published points: for the lots held by the replacement-forms screen, the official point
// ("公示地の補正率一覧表", and with its time correction "地価公示地の時点修正・補正率一覧表") or the benchmark point
// ("地価調査地の時点修正・補正率一覧表") each lot was compared with, its price, corrections and corrected price.
#include "handover/citylists/CityListDefs.h"

namespace doza {

enum class CityPointList { OfficialRates, OfficialTime, BenchmarkTime };
CityListDef CityPointListDef(const CityListSession &s, CityPointList kind);

// False when they refused for a missing database.
bool Kouji_Hoseiritu(CityListSession &s);
bool Kouji_JitenHosei(CityListSession &s);
bool Kijun_JitenHosei(CityListSession &s);

} // namespace doza
