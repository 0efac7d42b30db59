#pragma once
// The cells of each approach's part of the correction grids in its database: サブテーブル for numbers,
// サブテーブル２ for texts, one row per cell.
#include "lots/LotKey.h"

namespace doza {

struct CorrectionScreen;

// Each writes its approach's cells of the correction screen under the key (nothing for the empty key),
// inside the caller's LotTransaction when there is one.
void SaveHosei_SI_05(const CorrectionScreen &hosei, const LotKey &key);
void SaveHosei_SI_06(const CorrectionScreen &hosei, const LotKey &key);
void SaveHosei_SI_07(const CorrectionScreen &hosei, const LotKey &key);
void SaveHosei_SI_08(const CorrectionScreen &hosei, const LotKey &key);
// The four savers in order.
void SaveHoseiAll(const CorrectionScreen &hosei, const LotKey &key);

// Each reads its approach's cells of the lot back into the correction screen and reloads the case columns.
void LoadHosei_SI_05(CorrectionScreen &hosei, const LotKey &key);
void LoadHosei_SI_06(CorrectionScreen &hosei, const LotKey &key);
void LoadHosei_SI_07(CorrectionScreen &hosei, const LotKey &key);
void LoadHosei_SI_08(CorrectionScreen &hosei, const LotKey &key);
// The four loaders in order.
void LoadHoseiAll(CorrectionScreen &hosei, const LotKey &key);

} // namespace doza
