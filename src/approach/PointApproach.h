#pragma once
// The published-point record of a lot ("SI_08.MDB" 主テーブル): the official and the benchmark point with
// their time adjustment, standardization and area difference, and its calculation.
#include <QString>

namespace doza {

struct ApproachScreen;

bool Load_SI_08(ApproachScreen &screen);
void Save_SI_08(ApproachScreen &screen);
void Clear_SI_08(ApproachScreen &screen, int keepKey);
void Keisan_SI_08(ApproachScreen &screen);
void MokuhyoKakusa_SI_08(ApproachScreen &screen);

} // namespace doza
