#pragma once
// The cost-approach record of a lot ("SI_07.MDB" 主テーブル) with its adopted development case and its
// calculation; its recompute in the lot check chain is chain/CostRecalc.
#include <QString>

#include "lots/LotKey.h"

namespace doza {

struct ApproachScreen;

bool Load_SI_07(ApproachScreen &screen);
// True once the lot's record is committed; a failure has been told.
bool Save_SI_07(ApproachScreen &screen);
void Clear_SI_07(ApproachScreen &screen, int keepKey);
void Keisan_SI_07(ApproachScreen &screen);
void MokuhyoKakusa_SI_07(ApproachScreen &screen);
void GetCase_SI_07(ApproachScreen &screen, const QString &kanri1, double kanri2);

} // namespace doza
