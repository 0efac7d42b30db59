#pragma once
// The city price lists: the summary table "総括表", the appraised-price list "鑑定価格一覧表" and the memo-price
// list "メモ価格", every lot of the lot setting in family order. Each reads the session's options when built;
// false when it refused for a missing database.
#include "handover/citylists/CityListDefs.h"

namespace doza {

CityListDef SoukatsuDef(const CityListSession &s);
CityListDef VireraKakakuDef(const CityListSession &s);
CityListDef MemoKakakuDef(const CityListSession &s);

bool Soukatsu(CityListSession &s);
bool VireraKakaku_Ichiran(CityListSession &s);
bool Memo_Kakaku(CityListSession &s);

// The register's road, planning and nearest-facility texts of the appraised-price list.
QString CityRoadText();
QString CityPlanningText();

} // namespace doza
