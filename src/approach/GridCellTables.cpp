#include "approach/GridCellTables.h"

namespace doza {

void SaveHosei_SI_05(const CorrectionScreen &, const LotKey &) {}
void SaveHosei_SI_06(const CorrectionScreen &, const LotKey &) {}
void SaveHosei_SI_07(const CorrectionScreen &, const LotKey &) {}
void SaveHosei_SI_08(const CorrectionScreen &, const LotKey &) {}
void SaveHoseiAll(const CorrectionScreen &hosei, const LotKey &key) {
    SaveHosei_SI_05(hosei, key);
    SaveHosei_SI_06(hosei, key);
    SaveHosei_SI_07(hosei, key);
    SaveHosei_SI_08(hosei, key);
}
void LoadHosei_SI_05(CorrectionScreen &, const LotKey &) {}
void LoadHosei_SI_06(CorrectionScreen &, const LotKey &) {}
void LoadHosei_SI_07(CorrectionScreen &, const LotKey &) {}
void LoadHosei_SI_08(CorrectionScreen &, const LotKey &) {}
void LoadHoseiAll(CorrectionScreen &hosei, const LotKey &key) {
    LoadHosei_SI_05(hosei, key);
    LoadHosei_SI_06(hosei, key);
    LoadHosei_SI_07(hosei, key);
    LoadHosei_SI_08(hosei, key);
}

} // namespace doza
