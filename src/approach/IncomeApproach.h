#pragma once
// The income-approach record of a lot ("SI_06.MDB" 主テーブル): the direct and indirect methods with their
// adopted cases, and its calculation.
#include <QString>

namespace doza {

struct ApproachScreen;

bool Load_SI_06(ApproachScreen &screen);
// True once the lot's record is committed; a failure has been told.
bool Save_SI_06(ApproachScreen &screen);
void Clear_SI_06(ApproachScreen &screen, int keepKey);
void Keisan_SI_06(ApproachScreen &screen);
void MokuhyoKakusa_SI_06(ApproachScreen &screen);
void GetCase_SI_06_S01(ApproachScreen &screen, const QString &kanri1, double kanri2);
void GetCase_SI_06_S02(ApproachScreen &screen, const QString &kanri1, double kanri2);

} // namespace doza
